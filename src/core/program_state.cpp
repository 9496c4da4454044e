/*
 * Holds the program-wide state and puts it back to its start values.
 */
#include "core/program_state.h"
#include "core/glut_calls.h"

namespace vm {

Session session;
WindowState windowState;
bool windowClosed = false;
FrameClock frameClock;

std::mt19937 randomGenerator;

void resetProgramState() {
    session = {};
    windowState = {};
    windowClosed = false;
    frameClock = {};
    // The default seed makes the number sequence after a reset the same each time.
    randomGenerator.seed(std::mt19937::default_seed);
}

void restartFrameGrid() {
    frameClock.frameCount = 0;
    frameClock.frameGridStart = callGlutGet(kGlutElapsedTime);
}

}  // namespace vm
