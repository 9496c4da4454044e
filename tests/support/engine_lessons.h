// Every narrated lesson on the lesson engine, for the tests that run over
// all their tables (tests/lessons, and the generated clips in tests/datakit):
// a new lesson joins them by one line here.
#pragma once

#include <cctype>
#include <string>

#include "lessons/absolute_pitch/lesson.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/instructions/lesson.h"
#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_intro/lesson.h"
#include "lessons/shell/fixture_lesson.h"
#include "lessons/shell/lesson_shell.h"

namespace testing_support {

struct EngineLesson {
    const char* name;
    vm::Lesson* lesson;
    void (*setUp)();  // its registry row's set-up: the definition and the buttons
};

// The lesson's name as a test name: its letters and digits.
inline std::string testNameOf(const EngineLesson& lesson) {
    std::string name;
    for (const char* c = lesson.name; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    return name;
}

inline const EngineLesson kLessonsOnTheEngine[] = {
    {"absolute-pitch introduction", &vm::absolute_pitch::lesson, vm::absolute_pitch::createLessonButtons},
    {"program instructions", &vm::instructions::lesson, vm::instructions::createLessonButtons},
    {"intervals introduction", &vm::intervals_intro::lesson, vm::intervals_intro::createLessonButtons},
    {"intervals instructions", &vm::intervals_instructions::lesson, vm::intervals_instructions::createLessonButtons},
    {"inside our methods", &vm::inside_our_methods::lesson, vm::inside_our_methods::createLessonButtons},
};

// Lessons of the tests' own, checked with the program's.
inline const EngineLesson kTestLessons[] = {
    {"fixture lesson", &fixture_lesson::lesson, fixture_lesson::createLessonButtons},
};

}  // namespace testing_support
