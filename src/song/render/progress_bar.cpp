#include "song/render/progress_bar.h"

#include <cmath>

#include <GL/freeglut.h>

#include <string_view>

#include "core/glut_calls.h"
#include "core/program_state.h"

namespace vm {

namespace {

// The program's font numbers: 2 the 9 by 15 font, 5 Times Roman 24.
void* bitmapFont(int32_t font) { return font == 5 ? GLUT_BITMAP_TIMES_ROMAN_24 : GLUT_BITMAP_9_BY_15; }

// Bitmap text in the current colour, its base line starting at (x, y).
// TODO: use the screen-text routine drawTextAt once the widget toolkit lands.
void drawBarText(std::string_view text, float x, float y) {
    glDisable(GL_TEXTURE_2D);
    glRasterPos3f(x, y, -5);
    void* font = bitmapFont(lessonTextFont);
    for (char c : text) callGlutBitmapCharacter(font, static_cast<unsigned char>(c));
}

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
    drawBarText("Please wait while I recalculate the pitches and times", 465, 42);
    glColor4f(0.5f, 0, 0.3f, 0.9f);
    drawBarQuad(865, -9);
    glColor4f(1, 0, 0.3f, 0.9f);
    drawBarQuad(static_cast<float>(465 + static_cast<double>(done) / total * 400), -6);
    glFlush();
    callGlutSwapBuffers();
}

void exportProgress(double fraction) { drawProgressBar(static_cast<int32_t>(std::trunc(0.5 + fraction * 100.0)), 100); }

}  // namespace vm
