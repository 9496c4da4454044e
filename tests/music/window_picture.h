// Saves what a drawing test drew into the GL test window as a PNG in the
// artifact folder, for people to look at.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_state.h"
#include "harness/harness.h"
#include "support/gl_window.h"

namespace testing_support {

// What the GL test window holds, top row first.
inline harness::Image windowPicture() {
    harness::Image image;
    image.width = vm::windowState.windowWidth;
    image.height = vm::windowState.windowHeight;
    std::vector<Pixel> pixels = readPixels(0, 0, image.width, image.height);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Pixel& p = pixels[static_cast<std::size_t>(y) * image.width + x];
            image.rgb.insert(image.rgb.end(), {p.r, p.g, p.b});
        }
    }
    return image;
}

inline void saveWindowPicture(const std::string& name) {
    EXPECT_TRUE(windowPicture().savePng(harness::artifactFolder() + "/" + name)) << name;
}

}  // namespace testing_support
