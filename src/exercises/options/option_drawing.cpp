/*
 * Draws the option screens' texts, lines and closed outlines with immediate-mode OpenGL, setting
 * the colour anew in each call. Rectangles go through the polygon routine. The line and polygon
 * routines switch texturing off and leave it off, so textured drawing that follows has to enable
 * it again.
 */
#include "exercises/options/option_drawing.h"

#include <GL/gl.h>

#include "ui/screen_text.h"
#include "ui/widgets.h"

namespace vm {

namespace {

void setColour(const Rgba& c) { glColor4f(c.r, c.g, c.b, c.a); }

constexpr float kLineDepth = -6.0f;

}  // namespace

void drawOptionText(const Rgba& colour, std::string_view text, int32_t x, int32_t y) {
    setColour(colour);
    drawTextAt(kFont9By15, text, static_cast<float>(x), static_cast<float>(y));
}

void drawOptionLine(const Rgba& colour, int32_t x0, int32_t y0, int32_t x1, int32_t y1, float z) {
    glDisable(GL_TEXTURE_2D);
    setColour(colour);
    glBegin(GL_LINES);
    glVertex3f(static_cast<float>(x0), static_cast<float>(y0), z);
    glVertex3f(static_cast<float>(x1), static_cast<float>(y1), z);
    glEnd();
}

void drawOptionPolygon(const Rgba& colour, std::initializer_list<std::pair<int32_t, int32_t>> points) {
    glDisable(GL_TEXTURE_2D);
    setColour(colour);
    glBegin(GL_LINE_LOOP);
    for (const auto& [x, y] : points) glVertex3f(static_cast<float>(x), static_cast<float>(y), kLineDepth);
    glEnd();
}

void drawOptionOutline(const Rgba& colour, int32_t left, int32_t right, int32_t bottom, int32_t top) {
    // The corners run round the edge, so the loop closes from top left to bottom left; another
    // order could draw crossing diagonals.
    drawOptionPolygon(colour, {{left, bottom}, {right, bottom}, {right, top}, {left, top}});
}

}  // namespace vm
