// GL drawing shared by every screen: plain shapes in window pixels at a
// depth, and pictures.
#pragma once

#include <GL/gl.h>

namespace vm {

struct Rgba {
    float r, g, b, a;
};

// The shapes live in a namespace of their own, so that calls with an Rgba do
// not meet same-named helpers of the screens by argument-dependent lookup.
namespace gl {

void setColour(const Rgba& c);

// A line from (x1, y1) to (x2, y2).
void line(const Rgba& c, float x1, float y1, float x2, float y2, float depth);
// The rectangle x1..x2 by y1..y2, outlined (with a line width, put back to 1
// afterwards) or filled: the one filled quad of the program's screens.
void outline(const Rgba& c, float x1, float x2, float y1, float y2, float depth, float width = 1);
void quad(const Rgba& c, float x1, float x2, float y1, float y2, float depth);

// A texture tinted by c, blended, its nearly clear pixels left out.
void tintedTexture(GLuint texture, const Rgba& c, float left, float bottom, float width, float height, float depth);

}  // namespace gl

// The bound texture on the rectangle from (left, bottom), width by height, at
// depth. Pictures are stored top row first and the window's y runs up, so the
// texture's first row goes to the rectangle's top edge.
void texturedQuad(float left, float bottom, float width, float height, float depth);

}  // namespace vm
