// Lesson 78 walked frame by frame over the recording layer (no window, no
// real time): what the lesson sends out is noted as "what@frame", nothing
// plays or draws, the song list is a fixed one, and the song page's song is
// noted instead of loaded.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/ids.h"
#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_instructions/walk_through.h"
#include "music/song_options.h"
#include "support/lesson_recorder.h"

namespace intervals_instructions_frames {

namespace ii = vm::intervals_instructions;
using namespace testing_support::lesson_log;

// The song list's octave: up from one note, down from the note 14 above it.
inline constexpr int32_t kOctaveUpFrom = 30;
inline constexpr int32_t kOctaveDownFrom = 44;

class LessonFrames
    : public testing_support::LessonRecorder<ii::lesson, ii::createLessonButtons, vm::intervalsInstructionsScreen> {
protected:
    LessonFrames()
        : LessonRecorder(noted::say | noted::sound | noted::step | noted::pictureSet | noted::intervalKeys |
                         noted::lastLesson | noted::written) {}

    void SetUp() override {
        LessonRecorder::SetUp();
        // The keys' faces take three steps.
        ii::lesson.output.loadIntervalButtonStep = [](int32_t step) {
            note("keys" + std::to_string(step));
            return step == 2;
        };
        ii::readLessonMelodyNames = [](vm::MelodyNameTable& table) {
            note("songs");
            table = {};
            table[12].ascendingStartNote = kOctaveUpFrom;
            table[12].descendingStartNote = kOctaveDownFrom;
        };
        // The song page's song is noted, neither loaded nor played.
        ii::demoSongSound.load = [](int32_t code) { note("song" + std::to_string(code)); };
        ii::demoSongSound.play = [] { note("play"); };
        ii::lessonState.walkThrough = {};
        vm::songTiming.beatDurationMs = 1050.0;
    }
    void TearDown() override {
        ii::demoSongSound = ii::realDemoSongSound();
        LessonRecorder::TearDown();
    }
};

}  // namespace intervals_instructions_frames
