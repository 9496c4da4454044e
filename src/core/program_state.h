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

// ---- Screen and window ----
extern int32_t currentScreen;
extern int32_t failureReason;
extern int32_t windowWidth;
extern int32_t windowHeight;
extern bool inDisplay;
extern bool allowNestedDisplay;
extern bool windowClosed;  // set by the window's close callback

// ---- Frame clock (kept by the frame timer; see app/frame_timer.h) ----
extern int32_t frameStartTime;
extern int32_t lastTickTime;
extern bool captureRunning;
extern int32_t samplesWaiting;
extern int32_t consumedSampleCount;
extern int32_t audioClock;
extern bool resyncPending;
extern int32_t shortTickCount;
extern int32_t predictedTickTime;
extern int32_t nextTimerInterval;
// The last tick found its frame really late (the frame timer's rule): the
// screens then say "processor speed too slow".
extern bool frameLate;
extern int32_t frameCount;
extern int32_t frameGridStart;
// One capture block, 2048 samples at 44,100 Hz, in milliseconds (20480/441):
// the frame period of every capture-paced screen, the step of the song clock
// and of the recognition exercises' frame counts. Defined here once.
inline constexpr double kBlockPeriodMs = 2048.0 * 1000.0 / 44100.0;
// The frame timer's grid period: one block. The grid reaches a whole
// millisecond again every 441 frames (20480 ms).
inline constexpr double kGridPeriodMs = kBlockPeriodMs;
// Frames count again from now: a screen's timing starts afresh after a wait.
void restartFrameGrid();
extern bool eventFrame;
extern int32_t nextClickTime;
extern int32_t nextMelodyTime;
extern int32_t nextChordTime;
extern bool eventTimingActive;
extern int32_t eventTimingBase;

// The program's single pseudo-random generator, seeded once at start-up.
extern std::mt19937 randomGenerator;

// ---- The signed-in user and the chosen lesson ----
extern int32_t currentUserIndex;     // -1: no user signed in
extern int32_t currentUserNumber;
extern std::string currentUserName;
extern int32_t currentUserTessitura;
extern int32_t currentLesson;

// ---- What the lesson and exercise screens show ----
extern std::string lessonProgressName;
extern int32_t lessonTextFont;  // bitmap font number of the lesson and exercise screens (2: 9 by 15)

// Puts every variable of this unit back to its start value.
void resetProgramState();

}  // namespace vm
