// Lesson 1 as the tests that play its script start it: the program's state
// as after the loading screen (the sound sources made), the lesson set up
// with fixed spoken lengths, and a microphone that always has the next block
// of a steady tone.
#pragma once

#include <AL/al.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>

#include "audio_input/capture.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/absolute_pitch/feedback_teachers.h"
#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/lesson_graphics.h"
#include "lessons/absolute_pitch/narration_table.h"
#include "lessons/absolute_pitch/script.h"
#include "lessons/absolute_pitch/script_output.h"
#include "lessons/spoken_lengths.h"
#include "media/media_tables.h"
#include "support/fresh_program.h"
#include "support/temp_folder.h"
#include "ui/message_area.h"
#include "ui/widgets.h"

namespace lesson_one {

// The spoken lengths (script frames) lesson 1's recorded roads were made
// with, narration k as element k - 1: the generated clips measured once, so
// the recordings do not move with every change of the data kit's voice.
inline constexpr std::array<int16_t, 278> kRecordedSpokenFrames{
    13,  17,  118, 30,  110, 40,  61,  49,  115, 50,  30,  43,  60,  89,  100, 54,  24,  43,  96,  69,  //   1.. 20
    102, 31,  72,  48,  16,  61,  82,  91,  66,  85,  49,  75,  38,  29,  60,  92,  79,  68,  31,  116,  //  21.. 40
    69,  88,  54,  47,  18,  23,  36,  154, 70,  59,  73,  105, 92,  100, 89,  104, 86,  119, 49,  61,  //  41.. 60
    45,  142, 101, 133, 142, 145, 98,  101, 63,  104, 33,  75,  64,  59,  67,  73,  107, 74,  78,  94,  //  61.. 80
    43,  53,  87,  50,  54,  54,  91,  119, 141, 54,  89,  96,  48,  173, 134, 35,  94,  86,  63,  79,  //  81..100
    62,  100, 45,  66,  96,  159, 140, 32,  103, 228, 69,  123, 147, 87,  123, 99,  56,  21,  48,  100,  // 101..120
    61,  27,  119, 40,  30,  91,  46,  131, 100, 60,  12,  21,  100, 77,  126, 116, 58,  94,  65,  87,  // 121..140
    32,  58,  69,  61,  54,  53,  40,  78,  17,  34,  52,  94,  18,  37,  126, 117, 39,  37,  31,  33,  // 141..160
    76,  62,  86,  87,  39,  85,  103, 22,  61,  64,  74,  71,  71,  31,  109, 101, 98,  140, 71,  110,  // 161..180
    151, 113, 95,  104, 55,  87,  84,  55,  167, 51,  94,  107, 73,  89,  95,  24,  43,  20,  81,  105,  // 181..200
    56,  51,  108, 71,  65,  59,  114, 67,  83,  106, 78,  85,  87,  50,  104, 56,  51,  38,  37,  82,  // 201..220
    70,  49,  19,  39,  50,  25,  110, 53,  61,  23,  62,  112, 72,  116, 121, 99,  43,  94,  76,  82,  // 221..240
    108, 41,  50,  141, 80,  44,  35,  134, 129, 89,  61,  87,  72,  44,  79,  112, 17,  62,  20,  9,   // 241..260
    10,  14,  9,   13,  6,   8,   14,  10,  14,  5,   8,   8,   8,   7,   9,   11,  11,  12,             // 261..278
};

// Loads them as the preparation loads the generated folder's table, and
// builds the teachers' timelines from them.
inline void useRecordedSpokenLengths() {
    vm::SpokenLengthTable table;
    for (int32_t k = 1; k <= vm::absolute_pitch::kNarrationCount; ++k)
        table.push_back({std::string(vm::absolute_pitch::narrationClip(k).fileName),
                         kRecordedSpokenFrames[static_cast<std::size_t>(k - 1)],
                         {}});
    testing_support::TempDataFolder folder;
    std::filesystem::create_directories(folder.path("Sounds"));
    std::ofstream(folder.path(vm::kSpokenLengthsPath), std::ios::binary) << vm::formatSpokenLengths(table);
    vm::loadSpokenLengths(vm::absolute_pitch::narrationClips, 7050);
    vm::absolute_pitch::buildFeedbackTimelines();
}

inline void setUpAsAfterLoading() {
    testing_support::startFromFreshProgram();
    vm::toolkit.inputPrompt.clear();
    // The lesson's set-up also starts its exercise state afresh.
    vm::absolute_pitch::createLessonButtons();
    // The sound sources, as after the loading screen; made once a process
    // (a device gives out only so many).
    if (!alIsSource(vm::soundSources[vm::kNarrationSource])) vm::loadSampleTables(320);
    useRecordedSpokenLengths();
}

// Back to the program's own hooks: the capture, the script's and the pages' outputs.
inline void tearDown() {
    vm::stopCapture();
    vm::useRealCaptureHooks();
    vm::absolute_pitch::lesson.output = vm::realScriptOutput();
    vm::absolute_pitch::useRealPageOutput();
    vm::setStopHandler(nullptr);
    vm::clearAlertLines();
}

// A steady tone at `hertz` (0: silence) into the capture, a block whenever asked.
struct SteadyMicrophone {
    static inline double hertz = 0;
    static inline int64_t produced = 0;
    static void install(double frequency) {
        hertz = frequency;
        produced = 0;
        vm::captureHooks.startDevice = [] {};
        vm::captureHooks.stopDevice = [] {};
        vm::captureHooks.pendingSamples = [] { return 4096; };
        vm::captureHooks.readSamples = [](int16_t* destination, int32_t count) {
            for (int32_t i = 0; i < count; ++i, ++produced)
                destination[i] =
                    hertz <= 0 ? 0
                               : static_cast<int16_t>(std::lround(
                                     12000.0 * std::sin(2 * std::numbers::pi * hertz * produced / 44100.0)));
        };
        vm::captureHooks.sleepOneMillisecond = [] {};
        vm::captureHooks.wallClockMs = [] { return int64_t{0}; };
        vm::captureHooks.deviceLost = [] {};
    }
};

}  // namespace lesson_one
