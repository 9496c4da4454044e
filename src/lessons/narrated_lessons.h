// Every narrated lesson with what the program, the data kit and the tests
// need of it. Their numbers and screens are core's list (core/lesson_kinds.h),
// which the layers below the lessons read; this list follows it line by line
// (the compiler holds that), so a new narrated lesson is its folder, its line
// there and its line here: the registry's row, the data kit's narration and
// every test over the lessons' tables follow from these two lines.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/lesson_kinds.h"
#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/narration_table.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/narration_table.h"
#include "lessons/inside_our_methods/timelines.h"
#include "lessons/instructions/lesson.h"
#include "lessons/instructions/narration_table.h"
#include "lessons/instructions/teacher.h"
#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_instructions/narration_table.h"
#include "lessons/intervals_instructions/teacher.h"
#include "lessons/intervals_intro/lesson.h"
#include "lessons/intervals_intro/narration_table.h"
#include "lessons/intervals_intro/teacher.h"
#include "lessons/narration_clips.h"
#include "lessons/shell/lesson_shell.h"
#include "lessons/spoken_lengths.h"

namespace vm {

// How the teacher's voice speaks a lesson's clips: the data kit makes them so.
struct LessonVoice {
    std::span<const NarrationClip> clips;  // narration k is clips[k - 1]
    // Frames the teacher talks while narration k plays, where the lesson's
    // timeline gives them itself; 0 for a clip whose talking follows its words.
    int32_t (*talkFrames)(int32_t narration) = nullptr;
    double slowestPace = kSlowestTalkingPace;
    // The lesson's teacher closes his mouth between the phrases of a clip:
    // its clips are spoken a phrase at a time, with silent frames between.
    bool phrasesApart = false;
    // Where a row fixes how the teacher says a clip (his talking frames and
    // pauses), the clip is spoken to them; nothing elsewhere.
    std::optional<SpokenLength> (*toldSpeech)(int32_t narration) = nullptr;
};

struct NarratedLesson {
    int32_t number;
    std::string_view name;  // its screen's name in the registry
    Lesson* lesson;
    void (*createButtons)();  // its screen's set-up: the definition and the buttons
    LessonVoice voice;
};

inline constexpr std::array<NarratedLesson, kNarratedLessons.size()> kNarratedLessonParts{{
    {kAbsolutePitchLesson, "absolute-pitch introduction lesson", &absolute_pitch::lesson,
     absolute_pitch::createLessonButtons, {absolute_pitch::narrationClips}},
    {kInstructionsLesson, "instructions lesson", &instructions::lesson, instructions::createLessonButtons,
     {instructions::narrationClips, instructions::givenTalkFrames}},
    // Lesson 77's teacher talks as its timeline says; his words keep to it,
    // spoken no slower than the pace that still sounds natural.
    {77, "intervals introduction", &intervals_intro::lesson, intervals_intro::createLessonButtons,
     {intervals_intro::narrationClips, intervals_intro::talkingFrames, 0.8}},
    {78, "intervals instructions", &intervals_instructions::lesson, intervals_instructions::createLessonButtons,
     {intervals_instructions::narrationClips, intervals_instructions::talkFrames}},
    // Lesson 102's teacher pauses between phrases; a few of its rows say where.
    {102, "inside-our-methods lesson", &inside_our_methods::lesson, inside_our_methods::createLessonButtons,
     {inside_our_methods::narrationClips, nullptr, kSlowestTalkingPace, true, inside_our_methods::toldSpeechOfClip}},
}};

static_assert([] {
    for (std::size_t i = 0; i < kNarratedLessons.size(); ++i)
        if (kNarratedLessonParts[i].number != kNarratedLessons[i].lesson) return false;
    return true;
}(), "the narrated lessons here and in core/lesson_kinds.h differ");

// The screen the lesson plays on, from core's list.
constexpr int32_t screenOf(const NarratedLesson& lesson) { return narratedLessonScreen(lesson.number); }

}  // namespace vm
