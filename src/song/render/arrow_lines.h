// Straight arrows that the narrated lessons draw over their pictures to point
// at notes, buttons and parts of diagrams.
#pragma once

#include <array>
#include <cstdint>

namespace vm {

struct ArrowPoint {
    double x = 0;
    double y = 0;
};

// The shaft's start, the tip and the two barb ends of an arrow with head length
// h and head half-width w. False when start and tip coincide (no direction).
bool arrowBarbs(double h, double w, int32_t x0, int32_t y0, int32_t x1, int32_t y1, ArrowPoint& barbA,
                ArrowPoint& barbB);

// colourKind 0 black, 1 red, 2 green, 3 yellow (alpha 0.4; another value keeps
// the current colour); width in pixels. Both leave the line width at 1 and the
// arrow's colour current. An arrow without direction draws nothing.
void drawArrow(int32_t colourKind, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t width);
void drawSmallArrow(int32_t colourKind, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t width);

}  // namespace vm
