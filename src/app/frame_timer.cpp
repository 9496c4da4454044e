#include "app/frame_timer.h"

#include <cmath>

#include "app/dispatch.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "audio_input/capture.h"

namespace vm {

namespace {

int32_t realElapsedTime() { return callGlutGet(kGlutElapsedTime); }

void realArm(int32_t milliseconds, int32_t value) {
    callGlutTimerFunc(static_cast<unsigned int>(milliseconds), scheduleFrame, value);
}

void realQuit() {
    closeDebugLog();
    stopProgram(0, 0);
}

// Halves go to the even neighbour, as the floating-point default rounding does.
int32_t nearest(double x) { return static_cast<int32_t>(std::nearbyint(x)); }

}  // namespace

FrameTimerHooks frameTimerHooks{realElapsedTime, pendingCaptureSamples, displayScreen, realArm, realQuit};

void useRealFrameTimerHooks() {
    frameTimerHooks = {realElapsedTime, pendingCaptureSamples, displayScreen, realArm, realQuit};
}

int32_t captureBlockInterval(int32_t waiting) {
    return nearest((2048 - waiting) / 44100.0 * 1000.0 + 1.0);
}

void scheduleFrame(int value) {
    // A timer that was already due may fire after the window closed: it must
    // not touch GLUT any more, only end the program.
    if (windowClosed) {
        frameTimerHooks.quit();
        return;
    }
    const FrameTimerHooks& hooks = frameTimerHooks;
    int32_t t0 = hooks.elapsedTime();
    if (frameClock.captureRunning) {
        frameClock.samplesWaiting = hooks.waitingSamples();
        frameClock.frameStartTime = hooks.elapsedTime();
        if (frameClock.resyncPending) {
            frameClock.audioClock = nearest((frameClock.consumedSampleCount + frameClock.samplesWaiting) / 44100.0 * 1000.0);
            frameClock.resyncPending = false;
        } else {
            frameClock.audioClock += t0 - frameClock.lastTickTime;
        }
        hooks.display();
        int32_t n = hooks.waitingSamples();
        int32_t t1 = hooks.elapsedTime();
        frameClock.nextTimerInterval = captureBlockInterval(n);
        frameClock.audioClock += t1 - t0;
        frameClock.predictedTickTime = frameClock.audioClock + frameClock.nextTimerInterval;
        frameClock.eventFrame = false;
        ++frameClock.shortTickCount;
        // The earliest event; on equal times the later-named event wins
        // (chord before melody before click), so only strict tests are used.
        int32_t earliest = frameClock.nextClickTime < frameClock.nextMelodyTime
                               ? (frameClock.nextClickTime < frameClock.nextChordTime ? frameClock.nextClickTime : frameClock.nextChordTime)
                               : (frameClock.nextMelodyTime < frameClock.nextChordTime ? frameClock.nextMelodyTime : frameClock.nextChordTime);
        int32_t interval;
        bool toDeadline = false;
        if (earliest <= frameClock.predictedTickTime) {
            frameClock.eventFrame = true;
            toDeadline = true;
            interval = earliest - frameClock.audioClock;
        } else {
            frameClock.shortTickCount = 0;
            frameClock.resyncPending = true;
            interval = frameClock.nextTimerInterval;
        }
        if (frameClock.shortTickCount > 2) {
            frameClock.eventFrame = false;
            frameClock.shortTickCount = 0;
            frameClock.resyncPending = true;
            toDeadline = false;
            interval = frameClock.nextTimerInterval;
        }
        if (frameClock.eventTimingActive) {
            toDeadline = true;
            interval = frameClock.nextClickTime - (frameClock.eventTimingBase + (t1 - t0));
        }
        // Silence standing in for a device that is late is the device's
        // delay, not the frame's.
        frameClock.frameLate = n - captureSilenceWaiting() >= kCaptureBlockSize || (toDeadline && interval <= -kLateByMs);
        frameClock.nextTimerInterval = interval + 1;
    } else {
        frameClock.frameStartTime = hooks.elapsedTime();
        hooks.display();
        frameClock.frameStartTime = hooks.elapsedTime();
        if (frameClock.captureRunning) {
            frameClock.nextTimerInterval = captureBlockInterval(hooks.waitingSamples());
            frameClock.predictedTickTime = frameClock.audioClock + frameClock.nextTimerInterval;
            frameClock.frameLate = false;
        } else {
            ++frameClock.frameCount;
            frameClock.nextTimerInterval = nearest((frameClock.frameCount - 1) * kGridPeriodMs + frameClock.frameGridStart - hooks.elapsedTime());
            frameClock.frameLate = frameClock.nextTimerInterval <= -kLateByMs;
            frameClock.eventFrame = false;
        }
    }
    if (frameClock.nextTimerInterval < 0) frameClock.nextTimerInterval = 0;
    if (frameClock.nextTimerInterval > kIntervalCapTestMs) frameClock.nextTimerInterval = kIntervalCapMs;
    frameClock.lastTickTime = hooks.elapsedTime();
    hooks.arm(frameClock.nextTimerInterval, value);
}

}  // namespace vm
