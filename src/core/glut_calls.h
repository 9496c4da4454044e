// The program's whole use of GLUT goes through these calls. Linux freeglut
// leaves the floating-point settings alone, so they call straight through;
// all floating-point exceptions stay masked for the program (start-up masks them).
#pragma once

#include <cstdint>

namespace vm {

using DisplayCallback = void (*)();
using ReshapeCallback = void (*)(int, int);
using KeyboardCallback = void (*)(unsigned char, int, int);
using SpecialCallback = void (*)(int, int, int);
using MouseCallback = void (*)(int, int, int, int);
using MotionCallback = void (*)(int, int);
using EntryCallback = void (*)(int);
using TimerCallback = void (*)(int);
using CloseCallback = void (*)();

inline constexpr int kGlutElapsedTime = 700;

void callGlutInit(int* argc, char** argv);
void callGlutInitDisplayMode(unsigned int mode);
void callGlutInitWindowPosition(int x, int y);
void callGlutInitWindowSize(int width, int height);
int callGlutCreateWindow(const char* title);
void callGlutMainLoop();
void callGlutPostRedisplay();
void callGlutSwapBuffers();
void callGlutDisplayFunc(DisplayCallback callback);
void callGlutReshapeFunc(ReshapeCallback callback);
void callGlutKeyboardFunc(KeyboardCallback callback);
void callGlutMouseFunc(MouseCallback callback);
void callGlutMotionFunc(MotionCallback callback);
void callGlutPassiveMotionFunc(MotionCallback callback);
void callGlutEntryFunc(EntryCallback callback);
void callGlutTimerFunc(unsigned int milliseconds, TimerCallback callback, int value);
void callGlutSpecialFunc(SpecialCallback callback);
int callGlutGet(int state);
// A clock in place of GLUT's elapsed time, for tests that run the program's
// frames without real time (none: GLUT's own).
extern int (*elapsedTimeForTests)();
void callGlutBitmapCharacter(void* font, int character);

// How a closed window is noticed here: freeglut keeps running after a close
// and reports it through the close callback.
void callGlutCloseFunc(CloseCallback callback);
void callGlutContinueAfterWindowClose();

}  // namespace vm
