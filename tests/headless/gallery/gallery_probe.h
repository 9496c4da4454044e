// Helpers of the gallery tests: read screenshot pixels in window coordinates
// with y up, wait for the frames after an input.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gallery_layout.h"
#include "harness/harness.h"
#include "support/widget_palette.h"

namespace gallery {

inline std::string galleryPath() { return VELMAROC_WIDGET_GALLERY_PATH; }

using Colour = testing_support::Colour;

// The pixel at window coordinates (x, yUp), y counted from the bottom.
inline harness::Rgb pixelAt(const harness::Image& image, int x, int yUp) {
    return image.pixel(x, image.height - 1 - yUp);
}

inline bool near(harness::Rgb p, Colour c, int tolerance = 3) {
    return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
}

inline ::testing::AssertionResult pixelIs(const harness::Image& image, int x, int yUp, Colour c,
                                          int tolerance = 3) {
    const harness::Rgb p = pixelAt(image, x, yUp);
    if (near(p, c, tolerance)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << "," << yUp << ") is " << p.r << "," << p.g << ","
                                         << p.b << ", expected " << c.r << "," << c.g << "," << c.b;
}

// A line drawn at integer coordinates lights one of the neighbouring rows or columns.
inline bool lineNear(const harness::Image& image, int x, int yUp, Colour c) {
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (near(pixelAt(image, x + dx, yUp + dy), c)) return true;
    return false;
}

// Dark text pixels (the captions' and message lines' colours) in a box.
inline int darkPixels(const harness::Image& image, int x, int yUp, int width, int height) {
    int dark = 0;
    for (int yy = yUp; yy < yUp + height; ++yy)
        for (int xx = x; xx < x + width; ++xx) {
            const harness::Rgb p = pixelAt(image, xx, yy);
            if (p.r < 60 && p.g < 60 && p.b < 60) ++dark;
        }
    return dark;
}

// Waits until the gallery has drawn two more frames: what it draws after the
// input the test gave it has then been drawn. A gallery that ended (Exit)
// draws none.
inline ::testing::AssertionResult settle(harness::Program& program) {
    if (program.waitForFrames(2) || !program.running()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the gallery drew no two frames within "
                                         << harness::Program::kFrameWaitLimit.count() / 1000 << " s";
}

// GLUT y (from the top) of a y-up coordinate.
inline int glutY(int yUp) { return 765 - yUp; }

}  // namespace gallery
