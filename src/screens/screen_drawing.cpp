#include "screens/screen_drawing.h"

#include <GL/gl.h>

#include "ui/screen_text.h"
#include "ui/widgets.h"

namespace vm {

namespace {

void vertex(int32_t x, int32_t y, float z) { glVertex3f(static_cast<float>(x), static_cast<float>(y), z); }

}  // namespace

void setDrawColour(const Rgba& colour) { glColor4f(colour.r, colour.g, colour.b, colour.a); }

void drawScreenText(const Rgba& colour, std::string_view text, int32_t x, int32_t y) {
    setDrawColour(colour);
    drawTextAt(kFont9By15, text, static_cast<float>(x), static_cast<float>(y));
}

void drawRule(const Rgba& colour, int32_t x0, int32_t y0, int32_t x1, int32_t y1, float z) {
    glDisable(GL_TEXTURE_2D);
    setDrawColour(colour);
    glBegin(GL_LINES);
    vertex(x0, y0, z);
    vertex(x1, y1, z);
    glEnd();
}

void drawFrame(const Rgba& colour, int32_t left, int32_t right, int32_t bottom, int32_t top, float z) {
    glDisable(GL_TEXTURE_2D);
    setDrawColour(colour);
    glBegin(GL_LINE_LOOP);
    vertex(left, bottom, z);
    vertex(right, bottom, z);
    vertex(right, top, z);
    vertex(left, top, z);
    glEnd();
}

void drawGroup(std::string_view label, int32_t textX, int32_t textY, int32_t left, int32_t right, int32_t bottom,
               int32_t top) {
    drawScreenText(kGroupGreen, label, textX, textY);
    drawFrame(kGroupGreen, left, right, bottom, top);
}

void drawPanel(const Rgba& colour, int32_t left, int32_t right, int32_t bottom, int32_t top, float z) {
    glDisable(GL_TEXTURE_2D);
    setDrawColour(colour);
    glBegin(GL_QUADS);
    vertex(left, bottom, z);
    vertex(right, bottom, z);
    vertex(right, top, z);
    vertex(left, top, z);
    glEnd();
}

}  // namespace vm
