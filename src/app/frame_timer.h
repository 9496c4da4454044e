// The one repeating timer that drives the program. While the microphone is
// captured it paces frames by the capture buffer (one frame per 2048 samples)
// and keeps audioClock in step with the sample count, bringing a tick forward
// to meet the song engine's next click, melody or chord time; without capture
// it runs on a fixed grid of 2048 samples' duration. It also judges whether
// the frame came really late (frameLate): a whole block was already waiting
// when the frame ended, or the deadline or grid point it aimed at had passed
// by kLateByMs or more.
#pragma once

#include <cstdint>

#include "core/program_state.h"

namespace vm {

inline constexpr double kIntervalCapTestMs = 464.3990929705216;  // ten grid periods
inline constexpr int32_t kIntervalCapMs = 464;
inline constexpr int32_t kFirstTimerDelayMs = 46;
// A deadline or grid point passed by this much makes a frame late (frameLate):
// less is a timer's ordinary lateness. The timer runs at once on any passed
// deadline all the same.
inline constexpr int32_t kLateByMs = 10;

// Where the timer gets its readings and hands its work; tests replace them so
// the timer runs without a clock, a window or a microphone.
struct FrameTimerHooks {
    int32_t (*elapsedTime)();      // milliseconds since GLUT started
    int32_t (*waitingSamples)();   // captured samples waiting in the device
    void (*display)();             // draw one frame of the live screen
    void (*arm)(int32_t milliseconds, int32_t value);  // re-arm the timer
    void (*quit)();                // close the log and end with 0
};
extern FrameTimerHooks frameTimerHooks;
void useRealFrameTimerHooks();

void scheduleFrame(int value);

// nearest((2048 - waiting) / 44.1 + 1): time until the next block is full, plus 1 ms.
int32_t captureBlockInterval(int32_t waiting);

}  // namespace vm
