#include "app/dispatch.h"

#include <GL/gl.h>

#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/startup_times.h"
#include "app/registry.h"
#include "media/held_samples.h"
#include "ui/screen_template.h"

namespace vm {

namespace {

const ScreenRow* liveRow() { return windowClosed ? nullptr : findScreenRow(session.currentScreen); }

// The unit of the live screen, for the input events; none for a screen
// without input.
ScreenUnit* liveUnit() {
    const ScreenRow* row = liveRow();
    return row ? row->unit : nullptr;
}

// The start-up times end with the first screen after loading: its entering
// display and its first drawn frame.
int32_t firstScreenDisplaysNoted = 0;

void noteFirstScreenDisplay(const ScreenRow* row) {
    if (firstScreenDisplaysNoted >= 2 || !startupTimesWanted() || row == findScreenRow(loadingScreen)) return;
    noteStartupStep(firstScreenDisplaysNoted == 0 ? "first screen: entering display" : "first screen: first frame");
    ++firstScreenDisplaysNoted;
}

}  // namespace

void displayScreenWith(const ScreenRow* row) {
    if (windowClosed) return;
    // A display that meets a running one (a modal dialog's own event loop) is
    // dropped unless the running screen asked for nested displays.
    if (windowState.inDisplay && !windowState.allowNestedDisplay) return;
    windowState.inDisplay = true;
    glClear(GL_DEPTH_BUFFER_BIT);
    // Before the screen's own work: a screen that plays samples finds them
    // in their buffers from its entering frame on.
    holdSamplesFor(row ? sampleUseNow(*row) : SampleUse::none);
    if (row && row->unit) displayTemplateScreen(*row->unit);
    else if (row && row->display) row->display();
    windowState.inDisplay = false;
    noteFirstScreenDisplay(row);
}

void displayScreen() { displayScreenWith(findScreenRow(session.currentScreen)); }

void dispatchKeyboard(unsigned char key, int x, int y) {
    if (ScreenUnit* unit = liveUnit()) templateKeyboard(*unit, key, x, y);
}

void dispatchSpecialKey(int key, int x, int y) {
    const ScreenRow* row = liveRow();
    if (!row || row->specialKeys != SpecialKeys::taken) return;
    if (row->unit) templateSpecialKey(*row->unit, key, x, y);
}

void dispatchMouse(int button, int state, int x, int y) {
    if (ScreenUnit* unit = liveUnit()) templateMouse(*unit, button, state, x, y);
}

void dispatchMotion(int x, int y) {
    if (ScreenUnit* unit = liveUnit()) templateMotion(*unit, x, y);
}

void dispatchPassiveMotion(int x, int y) {
    if (ScreenUnit* unit = liveUnit()) templatePassiveMotion(*unit, x, y);
}

void ignoreEntry(int) {}

void reshapeWindow(int width, int height) {
    if (windowClosed) return;
    windowState.windowWidth = width;
    windowState.windowHeight = height;
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, 0, height, 0, 16);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    callGlutPostRedisplay();
}

void setupProjection() {
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, windowState.windowWidth, 0, windowState.windowHeight, 0, 16);
    glMatrixMode(GL_MODELVIEW);
}

void noteWindowClosed() { windowClosed = true; }

}  // namespace vm
