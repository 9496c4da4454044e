/*
 * Draws lines, rectangles and pictures with immediate-mode GL. Outlined and filled rectangles
 * share one helper that sends the four corners, while tintedTexture sets up the GL state around
 * texturedQuad and switches it off again. Filled and textured quads are also reported to
 * drawing_record before they are sent.
 */
#include "ui/gl_shapes.h"

#include "ui/drawing_record.h"

namespace vm::gl {

void setColour(const Rgba& c) { glColor4f(c.r, c.g, c.b, c.a); }

void line(const Rgba& c, float x1, float y1, float x2, float y2, float depth) {
    setColour(c);
    glBegin(GL_LINES);
    glVertex3f(x1, y1, depth);
    glVertex3f(x2, y2, depth);
    glEnd();
}

namespace {

// The corners run round the edge, so one order serves both a closed line loop and a filled quad;
// sent row by row, the shape would cross itself.
void rectangle(GLenum mode, const Rgba& c, float x1, float x2, float y1, float y2, float depth) {
    setColour(c);
    glBegin(mode);
    glVertex3f(x1, y1, depth);
    glVertex3f(x2, y1, depth);
    glVertex3f(x2, y2, depth);
    glVertex3f(x1, y2, depth);
    glEnd();
}

}  // namespace

void outline(const Rgba& c, float x1, float x2, float y1, float y2, float depth, float width) {
    // The width changes out here because GL refuses glLineWidth between glBegin and glEnd.
    if (width != 1) glLineWidth(width);
    rectangle(GL_LINE_LOOP, c, x1, x2, y1, y2, depth);
    if (width != 1) glLineWidth(1);
}

void quad(const Rgba& c, float x1, float x2, float y1, float y2, float depth) {
    drawing_record::noteQuad(x1, y1, x2, y2, depth);
    rectangle(GL_QUADS, c, x1, x2, y1, y2, depth);
}

}  // namespace vm::gl

namespace vm {

void texturedQuad(float left, float bottom, float width, float height, float depth) {
    drawing_record::noteQuad(left, bottom, left + width, bottom + height, depth);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex3f(left, bottom, depth);
    glTexCoord2f(1, 1);
    glVertex3f(left + width, bottom, depth);
    glTexCoord2f(1, 0);
    glVertex3f(left + width, bottom + height, depth);
    glTexCoord2f(0, 0);
    glVertex3f(left, bottom + height, depth);
    glEnd();
}

namespace gl {

void tintedTexture(GLuint texture, const Rgba& c, float left, float bottom, float width, float height, float depth) {
    setColour(c);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Fragments with alpha 0.1 or less are dropped before the depth write, so the clear parts of a
    // picture do not hide things drawn behind it later.
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
    glBindTexture(GL_TEXTURE_2D, texture);
    texturedQuad(left, bottom, width, height, depth);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

}  // namespace gl

}  // namespace vm
