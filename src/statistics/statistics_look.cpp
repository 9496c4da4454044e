/*
 * Small immediate-mode OpenGL helpers for coloured text, lines, outlines and filled areas, and the
 * user header built from them. The shapes set their own colour, but they also turn texturing off
 * and leave it off, so textured drawing that follows cannot count on it being enabled. Callers
 * choose the depth of each shape.
 */
#include "statistics/statistics_look.h"

#include <GL/gl.h>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "ui/screen_text.h"
#include "ui/widgets.h"

namespace vm::statistics_look {

namespace {

void vertex(double x, double y, float z) { glVertex3f(static_cast<float>(x), static_cast<float>(y), z); }

std::string_view tessituraName(int32_t tessitura) {
    // An out-of-range number gives an empty name, so the header then shows the caption with
    // nothing after it.
    if (tessitura < 0 || tessitura >= static_cast<int32_t>(tessituraNames.size())) return {};
    return tessituraNames[static_cast<std::size_t>(tessitura)];
}

}  // namespace

void setColour(const Rgba& colour) { glColor4f(colour.r, colour.g, colour.b, colour.a); }

void drawText(const Rgba& colour, std::string_view text, int32_t x, int32_t y) {
    setColour(colour);
    drawTextAt(kFont9By15, text, static_cast<float>(x), static_cast<float>(y));
}

void drawLine(const Rgba& colour, double x0, double y0, double x1, double y1, float z) {
    glDisable(GL_TEXTURE_2D);
    setColour(colour);
    glBegin(GL_LINES);
    vertex(x0, y0, z);
    vertex(x1, y1, z);
    glEnd();
}

void drawOutline(const Rgba& colour, int32_t left, int32_t bottom, int32_t right, int32_t top, float z) {
    glDisable(GL_TEXTURE_2D);
    setColour(colour);
    // The loop joins the last corner back to the first, so four vertices draw all four sides.
    glBegin(GL_LINE_LOOP);
    vertex(left, top, z);
    vertex(right, top, z);
    vertex(right, bottom, z);
    vertex(left, bottom, z);
    glEnd();
}

void fillRectangle(const Rgba& colour, double left, double bottom, double right, double top, float z) {
    fillGradient(colour, colour, left, bottom, right, top, z);
}

void fillGradient(const Rgba& leftColour, const Rgba& rightColour, double left, double bottom, double right,
                  double top, float z) {
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    // The colour in force at each vertex belongs to that corner. It is switched twice because the
    // corners run round the edge: left, right, right, left.
    setColour(leftColour);
    vertex(left, bottom, z);
    setColour(rightColour);
    vertex(right, bottom, z);
    vertex(right, top, z);
    setColour(leftColour);
    vertex(left, top, z);
    glEnd();
}

void drawUserHeader(int32_t y) {
    drawText(kText, "User:", 130, y);
    drawText(kText, session.currentUserName, 190, y);
    drawText(kText, "Tessitura:", 330, y);
    drawText(kText, tessituraName(session.currentUserTessitura), 430, y);
    // The rule is placed relative to y, so it moves with the text.
    drawLine(kOliveRule, 25, y - 8, 980, y - 8, kDepthLines);
}

}  // namespace vm::statistics_look
