// Which screen is live is one number, currentScreen; the GLUT callbacks are
// thin dispatchers that hand every event to the live screen's row of the
// screen registry (screens/registry.h): a template screen's unit goes to the
// template's handlers, a display-only screen gets its display routine, and a
// narrated lesson's row sends them to the lesson's own handlers.
#pragma once

#include <cstdint>

#include "screens/registry.h"

namespace vm {

// The five handlers of a narrated lesson on the lesson shell, and its display.
struct NarratedLessonHandlers {
    int32_t screen;
    void (*display)();
    void (*keyboard)(unsigned char, int, int);
    void (*specialKey)(int, int, int);
    void (*mouse)(int, int, int, int);
    void (*motion)(int, int);
    void (*passiveMotion)(int, int);
};

// The handlers of the narrated lesson on a screen; none for another screen.
// Every registry row that the lesson shell runs has them.
const NarratedLessonHandlers* findNarratedLesson(int32_t screen);

void displayScreen();
// displayScreen with the given row in place of the live screen's.
void displayScreenWith(const ScreenRow* row);
void dispatchKeyboard(unsigned char key, int x, int y);
void dispatchSpecialKey(int key, int x, int y);
void dispatchMouse(int button, int state, int x, int y);
void dispatchMotion(int x, int y);
void dispatchPassiveMotion(int x, int y);
void ignoreEntry(int state);
void reshapeWindow(int width, int height);
void setupProjection();
void noteWindowClosed();  // the window's close callback

}  // namespace vm
