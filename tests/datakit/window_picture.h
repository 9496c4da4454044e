// The whole test window read back after a drawing: its pixels to count marks
// in, and a PNG of it in the artifact folder for people to look at.
#pragma once

#include <GL/gl.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "harness/harness.h"
#include "support/gl_window.h"

namespace window_picture {

using testing_support::Pixel;

inline constexpr int kWidth = 1124;
inline constexpr int kHeight = 765;

struct WindowPicture {
    std::vector<Pixel> pixels;

    // The pixels of a rectangle (y up) that pass `test`.
    int count(int x0, int y0, int w, int h, const std::function<bool(const Pixel&)>& test) const {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(kHeight, y0 + h); ++y)
            for (int x = std::max(0, x0); x < std::min(kWidth, x0 + w); ++x)
                if (test(pixels[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)])) ++n;
        return n;
    }
};

// Reads the window once the drawing is done and leaves <fileName> in the
// artifact folder; the save's failure is the test's.
inline WindowPicture readWindow(const std::string& fileName) {
    glFinish();
    WindowPicture picture{testing_support::readPixels(0, 0, kWidth, kHeight)};
    harness::Image image;
    image.width = kWidth;
    image.height = kHeight;
    for (int y = kHeight - 1; y >= 0; --y)
        for (int x = 0; x < kWidth; ++x) {
            const Pixel& p = picture.pixels[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
            image.rgb.insert(image.rgb.end(), {p.r, p.g, p.b});
        }
    std::filesystem::create_directories(harness::artifactFolder());
    EXPECT_TRUE(image.savePng(harness::artifactFolder() + "/" + fileName));
    return picture;
}

}  // namespace window_picture
