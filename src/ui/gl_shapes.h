// GL drawing shared by every screen that shows pictures.
#pragma once

namespace vm {

// The bound texture on the rectangle from (left, bottom), width by height, at
// depth. Pictures are stored top row first and the window's y runs up, so the
// texture's first row goes to the rectangle's top edge.
void texturedQuad(float left, float bottom, float width, float height, float depth);

}  // namespace vm
