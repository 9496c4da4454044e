#include "core/program_state.h"
#include "core/glut_calls.h"

namespace vm {

int32_t currentScreen = loadingScreen;
int32_t failureReason = noFailure;
int32_t windowWidth = 1124;
int32_t windowHeight = 765;
bool inDisplay = false;
bool allowNestedDisplay = false;
bool windowClosed = false;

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
bool frameLate = false;
int32_t frameCount = 0;
int32_t frameGridStart = 0;
bool eventFrame = false;
int32_t nextClickTime = 0;
int32_t nextMelodyTime = 0;
int32_t nextChordTime = 0;
bool eventTimingActive = false;
int32_t eventTimingBase = 0;

std::mt19937 randomGenerator;

int32_t currentUserIndex = -1;
int32_t currentUserNumber = 0;
std::string currentUserName;
int32_t currentUserTessitura = 0;
int32_t currentLesson = 0;

std::string lessonProgressName;
int32_t lessonTextFont = 2;

void resetProgramState() {
    failureReason = noFailure;
    windowWidth = 1124;
    windowHeight = 765;
    currentScreen = loadingScreen;
    inDisplay = allowNestedDisplay = windowClosed = false;
    frameStartTime = lastTickTime = 0;
    captureRunning = false;
    samplesWaiting = consumedSampleCount = audioClock = 0;
    resyncPending = false;
    shortTickCount = predictedTickTime = nextTimerInterval = 0;
    frameLate = false;
    frameCount = frameGridStart = 0;
    eventFrame = false;
    nextClickTime = nextMelodyTime = nextChordTime = 0;
    eventTimingActive = false;
    eventTimingBase = 0;
    randomGenerator.seed(std::mt19937::default_seed);
    currentUserIndex = -1;
    currentUserNumber = 0;
    currentUserName.clear();
    currentUserTessitura = 0;
    currentLesson = 0;
    lessonProgressName.clear();
    lessonTextFont = 2;
}

void restartFrameGrid() {
    frameCount = 0;
    frameGridStart = callGlutGet(kGlutElapsedTime);
}

}  // namespace vm
