/*
 * Scales progress onto a bar 400 units wide and presents it by swapping the buffers itself.
 */
#include "song/render/progress_bar.h"

#include <cmath>

#include <GL/freeglut.h>

#include "core/glut_calls.h"
#include "core/program_state.h"
#include "ui/screen_text.h"

namespace vm {

namespace {

void drawBarQuad(float right, float depth) {
    glBegin(GL_QUADS);
    glVertex3f(465, 12, depth);
    glVertex3f(right, 12, depth);
    glVertex3f(right, 32, depth);
    glVertex3f(465, 32, depth);
    glEnd();
}

}  // namespace

void drawProgressBar(int32_t done, int32_t total) {
    if (total <= 0) return;
    drawTextAt(session.lessonTextFont, "Please wait while I recalculate the pitches and times", 465, 42);
    glColor4f(0.5f, 0, 0.3f, 0.9f);
    drawBarQuad(865, -9);
    glColor4f(1, 0, 0.3f, 0.9f);
    // Converting done to double avoids an integer division, which would give 0 until the end: 25
    // of 100 ends the bar at 465 + 100 = 565.
    drawBarQuad(static_cast<float>(465 + static_cast<double>(done) / total * 400), -6);
    glFlush();
    callGlutSwapBuffers();
}

// Adding 0.5 before truncating rounds to the nearest percent: 0.456 becomes 46.1, then 46.
void exportProgress(double fraction) { drawProgressBar(static_cast<int32_t>(std::trunc(0.5 + fraction * 100.0)), 100); }

}  // namespace vm
