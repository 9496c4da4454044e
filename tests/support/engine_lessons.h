// Every narrated lesson on the lesson engine, for the tests that run over
// all their tables (tests/lessons, and the generated clips in tests/datakit):
// the program's own list of them (lessons/narrated_lessons.h), and the
// tests' own lessons beside it.
#pragma once

#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "lessons/narrated_lessons.h"
#include "lessons/shell/fixture_lesson.h"
#include "lessons/shell/lesson_shell.h"

namespace testing_support {

struct EngineLesson {
    std::string_view name;
    vm::Lesson* lesson;
    void (*setUp)();  // its registry row's set-up: the definition and the buttons
    int32_t number = 0;  // its lesson number; 0 for a lesson of the tests' own
};

// The lesson's name as a test name: its letters and digits.
inline std::string testNameOf(const EngineLesson& lesson) {
    std::string name;
    for (char c : lesson.name)
        if (std::isalnum(static_cast<unsigned char>(c))) name += c;
    return name;
}

inline constexpr auto kLessonsOnTheEngine = [] {
    std::array<EngineLesson, vm::kNarratedLessonParts.size()> lessons{};
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        const vm::NarratedLesson& lesson = vm::kNarratedLessonParts[i];
        lessons[i] = {lesson.name, lesson.lesson, lesson.createButtons, lesson.number};
    }
    return lessons;
}();

// Lessons of the tests' own, checked with the program's.
inline const EngineLesson kTestLessons[] = {
    {"fixture lesson", &fixture_lesson::lesson, fixture_lesson::createLessonButtons},
};

}  // namespace testing_support
