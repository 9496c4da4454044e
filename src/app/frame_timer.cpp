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
    if (captureRunning) {
        samplesWaiting = hooks.waitingSamples();
        frameStartTime = hooks.elapsedTime();
        if (resyncPending) {
            audioClock = nearest((consumedSampleCount + samplesWaiting) / 44100.0 * 1000.0);
            resyncPending = false;
        } else {
            audioClock += t0 - lastTickTime;
        }
        hooks.display();
        int32_t n = hooks.waitingSamples();
        int32_t t1 = hooks.elapsedTime();
        nextTimerInterval = captureBlockInterval(n);
        audioClock += t1 - t0;
        predictedTickTime = audioClock + nextTimerInterval;
        eventFrame = false;
        ++shortTickCount;
        // The earliest event; on equal times the later-named event wins
        // (chord before melody before click), so only strict tests are used.
        int32_t earliest = nextClickTime < nextMelodyTime
                               ? (nextClickTime < nextChordTime ? nextClickTime : nextChordTime)
                               : (nextMelodyTime < nextChordTime ? nextMelodyTime : nextChordTime);
        int32_t interval;
        bool toDeadline = false;
        if (earliest <= predictedTickTime) {
            eventFrame = true;
            toDeadline = true;
            interval = earliest - audioClock;
        } else {
            shortTickCount = 0;
            resyncPending = true;
            interval = nextTimerInterval;
        }
        if (shortTickCount > 2) {
            eventFrame = false;
            shortTickCount = 0;
            resyncPending = true;
            toDeadline = false;
            interval = nextTimerInterval;
        }
        if (eventTimingActive) {
            toDeadline = true;
            interval = nextClickTime - (eventTimingBase + (t1 - t0));
        }
        // Silence standing in for a device that is late is the device's
        // delay, not the frame's.
        frameLate = n - captureSilenceWaiting() >= kCaptureBlockSize || (toDeadline && interval <= -kLateByMs);
        nextTimerInterval = interval + 1;
    } else {
        frameStartTime = hooks.elapsedTime();
        hooks.display();
        frameStartTime = hooks.elapsedTime();
        if (captureRunning) {
            nextTimerInterval = captureBlockInterval(hooks.waitingSamples());
            predictedTickTime = audioClock + nextTimerInterval;
            frameLate = false;
        } else {
            ++frameCount;
            nextTimerInterval = nearest((frameCount - 1) * kGridPeriodMs + frameGridStart - hooks.elapsedTime());
            frameLate = nextTimerInterval <= -kLateByMs;
            eventFrame = false;
        }
    }
    if (nextTimerInterval < 0) nextTimerInterval = 0;
    if (nextTimerInterval > kIntervalCapTestMs) nextTimerInterval = kIntervalCapMs;
    lastTickTime = hooks.elapsedTime();
    hooks.arm(nextTimerInterval, value);
}

}  // namespace vm
