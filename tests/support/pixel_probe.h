// Pixel probes for drawing tests in the GL test window (gl_window.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/gl_window.h"
#include "support/widget_palette.h"

namespace testing_support {

inline bool near(const Pixel& p, Colour c, int tolerance = 2) {
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
}

// The pixel at (x, y), y up, has the colour.
inline ::testing::AssertionResult pixelIs(int x, int y, Colour c, int tolerance = 2) {
    const Pixel p = readPixel(x, y);
    if (near(p, c, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << int(p.r) << "," << int(p.g)
                                         << "," << int(p.b) << ", expected " << c.r << "," << c.g << "," << c.b;
}

// A pixel within one of (x, y) has the colour: a line at integer coordinates
// lights either neighbouring row or column.
inline bool lineNear(int x, int y, Colour c) {
    for (const Pixel& p : readPixels(x - 1, y - 1, 3, 3))
        if (near(p, c)) return true;
    return false;
}

// How many nearly black pixels (text) a box holds.
inline int darkPixels(int x, int y, int width, int height) {
    int dark = 0;
    for (const Pixel& p : readPixels(x, y, width, height))
        if (p.r < 60 && p.g < 60 && p.b < 60) ++dark;
    return dark;
}

}  // namespace testing_support
