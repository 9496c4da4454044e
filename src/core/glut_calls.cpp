/*
 * Hands window, input and timer calls on to freeglut, so that a caller needs neither the GLUT
 * headers nor their types. The query for the elapsed time is the exception: a test clock or a
 * fixed start value can answer it in place of the library.
 */
#include "core/glut_calls.h"

#include <GL/freeglut.h>

namespace vm {

void callGlutInit(int* argc, char** argv) { glutInit(argc, argv); }
void callGlutInitDisplayMode(unsigned int mode) { glutInitDisplayMode(mode); }
void callGlutInitWindowPosition(int x, int y) { glutInitWindowPosition(x, y); }
void callGlutInitWindowSize(int width, int height) { glutInitWindowSize(width, height); }
int callGlutCreateWindow(const char* title) { return glutCreateWindow(title); }
void callGlutMainLoop() { glutMainLoop(); }
void callGlutPostRedisplay() { glutPostRedisplay(); }
void callGlutSwapBuffers() { glutSwapBuffers(); }
void callGlutDisplayFunc(DisplayCallback callback) { glutDisplayFunc(callback); }
void callGlutReshapeFunc(ReshapeCallback callback) { glutReshapeFunc(callback); }
void callGlutKeyboardFunc(KeyboardCallback callback) { glutKeyboardFunc(callback); }
void callGlutMouseFunc(MouseCallback callback) { glutMouseFunc(callback); }
void callGlutMotionFunc(MotionCallback callback) { glutMotionFunc(callback); }
void callGlutPassiveMotionFunc(MotionCallback callback) { glutPassiveMotionFunc(callback); }
void callGlutEntryFunc(EntryCallback callback) { glutEntryFunc(callback); }
// A GLUT timer fires once, so a callback that wants a steady beat has to register itself again.
void callGlutTimerFunc(unsigned int milliseconds, TimerCallback callback, int value) {
    glutTimerFunc(milliseconds, callback, value);
}
void callGlutSpecialFunc(SpecialCallback callback) { glutSpecialFunc(callback); }
int (*elapsedTimeForTests)() = nullptr;

int callGlutGet(int state) {
    // The test clock is asked first, so it also holds before glutInit. It replaces the elapsed
    // time alone; other states still reach freeglut.
    if (state == kGlutElapsedTime && elapsedTimeForTests) return elapsedTimeForTests();
    // Before glutInit freeglut answers the elapsed time from the wall clock
    // cast to int, whose sign flips every few weeks. Until GLUT starts, its
    // clock stands at its first millisecond.
    if (state == kGlutElapsedTime && glutGet(GLUT_INIT_STATE) == 0) return 1;
    return glutGet(static_cast<GLenum>(state));
}
void callGlutBitmapCharacter(void* font, int character) { glutBitmapCharacter(font, character); }
void callGlutCloseFunc(CloseCallback callback) { glutCloseFunc(callback); }
// By default freeglut exits the process when the window is closed, and the caller would get no
// chance to finish its own work.
void callGlutContinueAfterWindowClose() {
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_CONTINUE_EXECUTION);
}

}  // namespace vm
