// Which screen is live is one number, currentScreen; the GLUT callbacks are
// thin dispatchers that hand every event to the live screen's handlers.
#pragma once

#include <cstdint>

namespace vm {

// One screen's handlers; a missing entry means the screen ignores that event.
struct ScreenHandlers {
    void (*display)();
    void (*keyboard)(unsigned char key, int x, int y);
    void (*specialKey)(int key, int x, int y);
    void (*mouse)(int button, int state, int x, int y);
    void (*motion)(int x, int y);
    void (*passiveMotion)(int x, int y);
};

// The handlers of a screen number, or nullptr when the number has none.
const ScreenHandlers* screenHandlers(int32_t screen);

// The display handler of the quit screen (147): closes the log and ends with 0.
void quitProgramDisplay();

void displayScreen();
// displayScreen with the given handlers in place of the live screen's.
void displayScreenWith(const ScreenHandlers* handlers);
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
