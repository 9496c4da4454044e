// Lesson 1 as the tests that play its script start it: the program's state
// as after the loading screen (the sound sources made), the lesson set up,
// and a microphone that always has the next block of a steady tone.
#pragma once

#include <AL/al.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "audio_input/capture.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/lesson_graphics.h"
#include "lessons/absolute_pitch/script.h"
#include "media/media_tables.h"
#include "ui/message_area.h"
#include "ui/widgets.h"

namespace lesson_one {

inline void setUpAsAfterLoading() {
    vm::setStopHandler(vm::throwProgramStopped);
    vm::resetProgramState();
    vm::resetWidgetToolkit();
    vm::clearAlertLines();
    vm::helpLine.clear();
    vm::inputPrompt.clear();
    vm::absolute_pitch::createLessonButtons();
    // The sound sources, as after the loading screen; made once a process
    // (a device gives out only so many).
    if (!alIsSource(vm::soundSources[vm::kNarrationSource])) vm::loadSampleTables(320);
    vm::absolute_pitch::scriptVariables = {};
    vm::absolute_pitch::recognizedNote = {};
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
