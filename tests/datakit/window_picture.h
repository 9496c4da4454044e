// The whole test window read back after a drawing: its pixels to count marks
// in, and a PNG of it in the artifact folder for people to look at; and the
// fixture the drawing tests of the lessons' pages and pictures start from.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "harness/harness.h"
#include "music/song_options.h"
#include "music/window_picture.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"
#include "ui/message_area.h"
#include "ui/widgets.h"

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

// The window as an image, top row first, once the drawing is done; left as
// <fileName> in the artifact folder, the save's failure the test's.
inline harness::Image readWindowImage(const std::string& fileName) {
    glFinish();
    harness::Image image = testing_support::windowPicture();
    std::filesystem::create_directories(harness::artifactFolder());
    EXPECT_TRUE(image.savePng(harness::artifactFolder() + "/" + fileName));
    return image;
}

// A drawing test of a lesson's pages or pictures: the generated folder in use
// (a stop throws), the widgets fresh, the lessons' text font, the song
// options put back after the test. A lesson's fixture makes its buttons and
// loads its pictures after this SetUp, unless it skipped or failed.
class LessonPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GL_WINDOW();
        vm::resetWidgetToolkit();
        vm::clearAlertLines();
        vm::session.lessonTextFont = 2;
        savedOptions = vm::songOptions;
    }
    void TearDown() override { vm::songOptions = savedOptions; }
    bool windowMissing() const { return IsSkipped() || HasFatalFailure(); }

    // Draws into the cleared window with `draw`, keeps the pixels as `shot`
    // and leaves <fileName>.
    void picture(const std::string& fileName, const std::function<void()>& draw) {
        testing_support::clearGlWindow();
        draw();
        shot = readWindow(fileName);
    }
    int count(int x0, int y0, int w, int h, const std::function<bool(const Pixel&)>& test) const {
        return shot.count(x0, y0, w, h, test);
    }

    WindowPicture shot;
    vm::SongOptions savedOptions;
    testing_support::GeneratedFolderInUse folder;
};

}  // namespace window_picture
