// The state the whole program shares: which screen is live, the window, the
// frame clock the timer keeps and the song engine reads, the one random
// generator, and who is signed in to which lesson. All of it lives for the
// whole run; every value starts as given here.
#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "core/ids.h"

namespace vm {

// ---- Screen, user and lesson ----
struct Session {
    int32_t currentScreen = loadingScreen;
    int32_t failureReason = noFailure;
    int32_t currentUserIndex = -1;  // -1: no user signed in
    int32_t currentUserNumber = 0;
    std::string currentUserName;
    int32_t currentUserTessitura = 0;
    int32_t currentLesson = 0;
    // What the lesson and exercise screens show.
    std::string lessonProgressName;
    int32_t lessonTextFont = 2;  // bitmap font number of the lesson and exercise screens (2: 9 by 15)
};
extern Session session;

// ---- Window ----
struct WindowState {
    int32_t windowWidth = 1124;
    int32_t windowHeight = 765;
    bool inDisplay = false;
    bool allowNestedDisplay = false;
};
extern WindowState windowState;
// Stays loose: the window's close callback sets it, outside any frame.
extern bool windowClosed;

// ---- Frame clock (kept by the frame timer; see app/frame_timer.h) ----
struct FrameClock {
    int32_t frameStartTime = 0;
    int32_t lastTickTime = 0;
    bool captureRunning = false;
    int32_t samplesWaiting = 0;
    int32_t consumedSampleCount = 0;
    int32_t audioClock = 0;
    bool resyncPending = false;
    int32_t shortTickCount = 0;
    int32_t predictedTickTime = 0;
    int32_t nextTimerInterval = 0;
    // The last tick found its frame really late (the frame timer's rule): the
    // screens then say "processor speed too slow".
    bool frameLate = false;
    int32_t frameCount = 0;
    int32_t frameGridStart = 0;
    bool eventFrame = false;
    int32_t nextClickTime = 0;
    int32_t nextMelodyTime = 0;
    int32_t nextChordTime = 0;
    bool eventTimingActive = false;
    int32_t eventTimingBase = 0;
};
extern FrameClock frameClock;
// One capture block, 2048 samples at 44,100 Hz, in milliseconds (20480/441):
// the frame period of every capture-paced screen, the step of the song clock
// and of the recognition exercises' frame counts. Defined here once.
inline constexpr double kBlockPeriodMs = 2048.0 * 1000.0 / 44100.0;
// The block rounded to four places, the figure some timings are reckoned
// with: a count of blocks that rounds or truncates a length that need not be
// whole milliseconds lands on the other side of an edge with the exact
// period's last digits, and the screens' frames and sounds keep to this one.
inline constexpr double kRoundedBlockPeriodMs = 46.4399;
// The frame timer's grid period: one block. The grid reaches a whole
// millisecond again every 441 frames (20480 ms).
inline constexpr double kGridPeriodMs = kBlockPeriodMs;
// Frames count again from now: a screen's timing starts afresh after a wait.
void restartFrameGrid();

// The program's single pseudo-random generator, seeded once at start-up.
extern std::mt19937 randomGenerator;

// Puts every variable of this unit back to its start value.
void resetProgramState();

}  // namespace vm
