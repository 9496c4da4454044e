/*
 * Computes the two barbs of an arrow head and draws shaft and barbs as three separate lines in
 * immediate-mode OpenGL. The two public draw calls fix the head size and depth and share one
 * routine, which asks arrowBarbs first and returns before touching GL state when the arrow has no
 * direction.
 */
#include "song/render/arrow_lines.h"

#include <GL/gl.h>

#include <cmath>

namespace vm {

namespace {

void setArrowColour(int32_t colourKind) {
    switch (colourKind) {
        case 0: glColor4f(0.0f, 0.0f, 0.0f, 0.4f); break;
        case 1: glColor4f(1.0f, 0.0f, 0.0f, 0.4f); break;
        case 2: glColor4f(0.0f, 1.0f, 0.0f, 0.4f); break;
        case 3: glColor4f(1.0f, 1.0f, 0.0f, 0.4f); break;
        default: break;  // the arrow takes the colour that is current
    }
}

void drawArrowWithHead(double h, double w, float depth, int32_t colourKind, int32_t x0, int32_t y0, int32_t x1,
                       int32_t y1, int32_t width) {
    ArrowPoint barbA, barbB;
    if (!arrowBarbs(h, w, x0, y0, x1, y1, barbA, barbB)) return;
    setArrowColour(colourKind);
    // Set before glBegin, because OpenGL rejects glLineWidth between glBegin and glEnd.
    glLineWidth(static_cast<GLfloat>(width));
    glBegin(GL_LINES);
    glVertex3f(static_cast<float>(x0), static_cast<float>(y0), depth);
    glVertex3f(static_cast<float>(x1), static_cast<float>(y1), depth);
    glVertex3f(static_cast<float>(barbA.x), static_cast<float>(barbA.y), depth);
    glVertex3f(static_cast<float>(x1), static_cast<float>(y1), depth);
    glVertex3f(static_cast<float>(barbB.x), static_cast<float>(barbB.y), depth);
    glVertex3f(static_cast<float>(x1), static_cast<float>(y1), depth);
    glEnd();
    glLineWidth(1.0f);
}

}  // namespace

bool arrowBarbs(double h, double w, int32_t x0, int32_t y0, int32_t x1, int32_t y1, ArrowPoint& barbA,
                ArrowPoint& barbB) {
    const double length = std::hypot(static_cast<double>(x1 - x0), static_cast<double>(y1 - y0));
    if (length == 0) return false;
    // (dx, dy) is the arrow's direction scaled to length h; stepping back by it from the tip and
    // sideways by w gives the barbs, so h must not be 0. From (0, 0) to (100, 0) with h 35 and w
    // 13 the barbs are (65, -13) and (65, 13).
    const double dx = h * (x1 - x0) / length;
    const double dy = h * (y1 - y0) / length;
    barbA = {x1 - dx + dy * w / h, y1 - dy - dx * w / h};
    barbB = {x1 - dx - dy * w / h, y1 - dy + dx * w / h};
    return true;
}

void drawArrow(int32_t colourKind, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t width) {
    drawArrowWithHead(35, 13, -7.0f, colourKind, x0, y0, x1, y1, width);
}

void drawSmallArrow(int32_t colourKind, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t width) {
    drawArrowWithHead(12, 4, -6.0f, colourKind, x0, y0, x1, y1, width);
}

}  // namespace vm
