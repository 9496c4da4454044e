// Which screen is live is one number, currentScreen; the GLUT callbacks are
// thin dispatchers that hand every event to the live screen's row of the
// screen registry (app/registry.h): a template screen's unit goes to the
// template's handlers (a narrated lesson's too), a display-only screen gets
// its display routine.
#pragma once

#include <cstdint>

#include "app/registry.h"

namespace vm {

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
