// A real GL window for unit tests of drawing routines: the same projection as
// the program's window (0..1124 x 0..765, y up, depth 0..16), so a test can
// draw and read back pixels. Needs a display (the virtual one of scripts/test).
#pragma once

#include <cstdint>
#include <vector>

namespace testing_support {

struct Pixel {
    uint8_t r, g, b, a;
};

// Opens the window once per test process; false when there is no display.
bool openGlWindow();

// Puts the window's GL state back to the program's start: every capability a
// drawing routine turns on off again, its functions and sizes at their
// defaults, the matrices the window's own. Tests sharing one process then
// draw from the same state whichever test ran before.
void startFromPlainGl();

// Clears to the program's light grey with depth cleared.
void clearGlWindow();

// Reads the pixel at window coordinates (x, y) with y up, from the back buffer.
Pixel readPixel(int x, int y);

// Reads a rectangle (y up), row by row from the bottom.
std::vector<Pixel> readPixels(int x, int y, int width, int height);

// A texture of width x height RGBA texels, first stored row first, sampled
// without filtering (each texel stays a block of its own colour).
unsigned int nearestTexture(int width, int height, const std::vector<uint8_t>& rgba);

}  // namespace testing_support

// At the top of a test that draws.
#define REQUIRE_GL_WINDOW()                                                                  \
    do {                                                                                     \
        if (!testing_support::openGlWindow()) {                                              \
            const char* required = std::getenv("VELMAROC_REQUIRE_HEADLESS");                 \
            if (required && *required && required[0] != '0') FAIL() << "no display for GL"; \
            GTEST_SKIP() << "no display for GL";                                             \
        }                                                                                    \
        testing_support::startFromPlainGl();                                                 \
    } while (0)
