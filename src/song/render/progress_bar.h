// The progress bar shown while audio is rendered: the renderer keeps the
// thread busy, so the bar is drawn and shown at once, from inside the
// renderer's progress callback.
#pragma once

#include <cstdint>

namespace vm {

// Draws "Please wait while I recalculate the pitches and times", the bar's
// background and the part done / total of the bar over the current frame,
// then flushes and swaps the buffers. Nothing for total <= 0. A done above
// total draws a bar longer than its background.
void drawProgressBar(int32_t done, int32_t total);

// The program's progress display during a render (a RenderProgress): the
// bar filled to the rounded percentage of fraction, redrawn at once because
// the render keeps the only thread busy.
void exportProgress(double fraction);

}  // namespace vm
