#include "song/render/corner_animation.h"

#include <gtest/gtest.h>

#include "media/media_tables.h"
#include "song/render/progress_bar.h"
#include "support/gl_window.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace song_screen_routines_test {

namespace {

using testing_support::Pixel;
using testing_support::readPixel;

// Image set 8 as 38 one-colour pictures; picture i has red = 10 + 6 i.
class SongScreenRoutines : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GL_WINDOW();
        for (std::size_t i = 0; i < vm::imageSet8Textures.size(); ++i) {
            std::vector<uint8_t> rgba;
            for (int p = 0; p < 4 * 4; ++p) rgba.insert(rgba.end(), {uint8_t(10 + 6 * i), 200, 30, 255});
            glGenTextures(1, &vm::imageSet8Textures[i]);
            glBindTexture(GL_TEXTURE_2D, vm::imageSet8Textures[i]);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        }
        testing_support::clearGlWindow();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
    }
    void TearDown() override {
        glDeleteTextures(static_cast<GLsizei>(vm::imageSet8Textures.size()), vm::imageSet8Textures.data());
        vm::imageSet8Textures.fill(0);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_ALPHA_TEST);
    }
};

int shownPicture(Pixel pixel) { return pixel.g == 200 ? (pixel.r - 10) / 6 : -1; }

TEST_F(SongScreenRoutines, ShowsPictureFrameModulo38InItsCornerBox) {
    const std::pair<int32_t, int> frames[] = {{0, 0}, {5, 5}, {37, 37}, {38, 0}, {40, 2}, {189, 37}, {-1, 37}};
    for (auto [frame, picture] : frames) {
        testing_support::clearGlWindow();
        vm::drawCornerAnimation(frame);
        EXPECT_EQ(shownPicture(readPixel(175, 150)), picture) << "frame " << frame;
    }
    // The box covers x 60..290 and y 100..200.
    testing_support::clearGlWindow();
    vm::drawCornerAnimation(3);
    const std::pair<int, int> inside[] = {{61, 101}, {288, 198}, {61, 198}, {288, 101}};
    const std::pair<int, int> outside[] = {{58, 150}, {291, 150}, {175, 98}, {175, 201}};
    for (auto [x, y] : inside) EXPECT_EQ(shownPicture(readPixel(x, y)), 3) << x << "," << y;
    for (auto [x, y] : outside) EXPECT_EQ(shownPicture(readPixel(x, y)), -1) << x << "," << y;
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

// The bar is swapped to the screen at once; the virtual display's GL keeps the
// back buffer's content across a swap, so the drawing is read from there.
Pixel barPixel(int x, int y) { return readPixel(x, y); }

bool isBar(Pixel p) { return p.r > 240 && p.g < 10 && p.b > 60 && p.b < 90; }
bool isBarBackground(Pixel p) { return p.r > 120 && p.r < 135 && p.g < 10 && p.b > 60 && p.b < 90; }

TEST_F(SongScreenRoutines, ProgressBarFillsItsShareAndShowsAtOnce) {
    glColor4f(0, 0, 0, 1);
    vm::drawProgressBar(50, 100);
    EXPECT_TRUE(isBar(barPixel(466, 13)));
    EXPECT_TRUE(isBar(barPixel(663, 22)));
    EXPECT_TRUE(isBarBackground(barPixel(667, 22)));
    EXPECT_TRUE(isBarBackground(barPixel(863, 31)));
    EXPECT_FALSE(isBarBackground(barPixel(867, 22)));
    bool text = false;
    for (int x = 465; x < 900 && !text; ++x) {
        for (int y = 40; y < 56 && !text; ++y) text = barPixel(x, y).r < 40;
    }
    EXPECT_TRUE(text) << "no message above the bar";

    // More done than the total: the bar runs past its background.
    testing_support::clearGlWindow();
    vm::drawProgressBar(150, 100);
    EXPECT_TRUE(isBar(barPixel(1000, 22)));

    // Nothing at all for a total of 0.
    testing_support::clearGlWindow();
    glClearColor(0.2f, 0.2f, 0.2f, 1);
    testing_support::clearGlWindow();
    glClearColor(0.9f, 0.9f, 0.9f, 1);
    vm::drawProgressBar(5, 0);
    Pixel untouched = readPixel(500, 22);
    EXPECT_EQ(untouched.r, 51);
}

}  // namespace

}  // namespace song_screen_routines_test
