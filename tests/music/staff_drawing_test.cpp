// Where the grand-staff sprite routines put their pictures, measured with
// stand-in pictures of known shape for image set 7 (the real pictures on a
// real staff: staff_pictures_test.cpp).
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "media/media_tables.h"
#include "song/render/grand_staff_sprites.h"
#include "support/gl_window.h"
#include "app/program_reset.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace staff_drawing_test {

namespace {

using testing_support::Pixel;
using testing_support::readPixel;

struct Rgba {
    uint8_t r, g, b, a;
};

// A picture of width x height, first row on top, painted by a function of
// (column, row from the bottom).
template <typename Paint>
GLuint makePicture(int width, int height, Paint paint) {
    std::vector<uint8_t> rgba;
    for (int row = height - 1; row >= 0; --row) {
        for (int column = 0; column < width; ++column) {
            Rgba p = paint(column, row);
            rgba.insert(rgba.end(), {p.r, p.g, p.b, p.a});
        }
    }
    return testing_support::nearestTexture(width, height, rgba);
}

constexpr Rgba kindColours[4] = {{0, 0, 0, 255}, {200, 0, 0, 255}, {0, 150, 0, 255}, {0, 0, 200, 255}};
constexpr Rgba clear{0, 0, 0, 0};

// A whole-note head: a ring centred 21 right of and 14 above the sprite's corner,
// so that it sits on the height of its staff step.
Rgba headPaint(int column, int row, Rgba colour) {
    double dx = (column - 21) / 12.0, dy = (row - 14) / 8.5;
    double r = dx * dx + dy * dy;
    return r <= 1.0 && r >= 0.45 ? colour : clear;
}

// Sharp, flat and natural signs on 20 x 28.
Rgba accidentalPaint(char kind, int column, int row, Rgba colour) {
    bool on = false;
    if (kind == '^') on = column == 6 || column == 13 || row == 10 || row == 17;
    if (kind == '_') on = column == 5 || (row <= 10 && (column == 14 || row == 10 || row == 2) && column >= 5);
    if (kind == '=') {
        on = (column == 6 && row >= 8) || (column == 13 && row <= 19) ||
             ((row == 10 || row == 17) && column >= 6 && column <= 13);
    }
    if (column < 3 || column > 16 || row < 2 || row > 25) on = false;
    return on ? colour : clear;
}

class StaffDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GL_WINDOW();
        vm::resetSharedState();
        for (int kind = 0; kind < 4; ++kind) {
            vm::imageSet7Textures[85 + kind] =
                makePicture(50, 67, [&](int c, int r) { return headPaint(c, r, kindColours[kind]); });
        }
        const char signs[] = {'^', '_', '='};
        for (int s = 0; s < 3; ++s) {
            for (int kind = 0; kind < 3; ++kind) {
                vm::imageSet7Textures[44 + 3 * s + kind] = makePicture(
                    20, 28, [&](int c, int r) { return accidentalPaint(signs[s], c, r, kindColours[kind]); });
            }
        }
        testing_support::clearGlWindow();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
    }
    void TearDown() override {
        glDeleteTextures(static_cast<GLsizei>(vm::imageSet7Textures.size()), vm::imageSet7Textures.data());
        vm::imageSet7Textures.fill(0);
        glDisable(GL_DEPTH_TEST);
        vm::resetSharedState();
    }
};

bool isColour(Pixel p, Rgba c) { return std::abs(p.r - c.r) < 8 && std::abs(p.g - c.g) < 8 && std::abs(p.b - c.b) < 8; }

int pixelsOfColour(int x, int y, int width, int height, Rgba c) {
    int count = 0;
    for (const Pixel& p : testing_support::readPixels(x, y, width, height)) count += isColour(p, c) ? 1 : 0;
    return count;
}

TEST(GrandStaffSprites, PicturesFollowDurationColourKindAndBeams) {
    EXPECT_EQ(vm::noteSpritePicture(64, 3, 0), 88);
    EXPECT_EQ(vm::noteSpritePicture(32, 3, 0), -1);
    EXPECT_EQ(vm::noteSpritePicture(8, 1, 1), 74);
    EXPECT_EQ(vm::noteSpritePicture(12, 2, 1), 78);
    EXPECT_EQ(vm::noteSpritePicture(6, 0, 0), 64);
    EXPECT_EQ(vm::noteSpritePicture(6, 1, 0), 64);  // 65 and 66 are never loaded
    EXPECT_EQ(vm::noteSpritePicture(6, 2, 0), 64);
    EXPECT_EQ(vm::noteSpritePicture(16, 2, 1), 75);
    EXPECT_EQ(vm::noteSpritePicture(5, 0, 0), 73);
    EXPECT_EQ(vm::noteSpritePicture(64, -1, 0), -1);
    EXPECT_EQ(vm::accidentalSpritePicture('^', 3), 44);
    EXPECT_EQ(vm::accidentalSpritePicture('_', 1), 48);
    EXPECT_EQ(vm::accidentalSpritePicture('=', 2), 52);
    EXPECT_EQ(vm::accidentalSpritePicture(' ', 0), -1);
    EXPECT_EQ(vm::accidentalSpritePicture('^', 4), -1);
}

TEST_F(StaffDrawing, SpritesSitWhereTheirStepsAre) {
    // A whole note on C4 (height 480): ring around (x + 19, 460), one ledger line at 460.
    vm::drawLedgerLines(1, 300, 460);
    vm::drawNoteSprite(64, 1, 0, 300, 480, 100);
    EXPECT_TRUE(isColour(readPixel(319 - 11, 460), kindColours[1]));  // left side of the ring
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    // The ledger line: black from x + 4 to x + 34.
    EXPECT_TRUE(isColour(readPixel(306, 460), kindColours[0]) || isColour(readPixel(306, 459), kindColours[0]));
    EXPECT_FALSE(isColour(readPixel(302, 460), kindColours[0]));
    // Opacity 0 draws nothing visible.
    testing_support::clearGlWindow();
    vm::drawNoteSprite(64, 0, 0, 300, 480, 0);
    EXPECT_EQ(pixelsOfColour(290, 430, 60, 70, kindColours[0]), 0);
    // The accidental spans x - 15 .. x + 5 and y - 33 .. y - 5.
    vm::drawAccidentalSprite(300, 480, '^', 2);
    EXPECT_GT(pixelsOfColour(285, 447, 20, 28, kindColours[2]), 20);
    EXPECT_EQ(pixelsOfColour(306, 440, 40, 60, kindColours[2]), 0);
    int before = pixelsOfColour(0, 0, 600, 600, kindColours[2]);
    vm::drawAccidentalSprite(100, 480, ' ', 2);
    EXPECT_EQ(pixelsOfColour(0, 0, 600, 600, kindColours[2]), before);
    // Pitch dots: kinds 0..2, nothing for 3.
    testing_support::clearGlWindow();
    vm::drawStaffNoteDot(100, 300, 1);
    Pixel dot = readPixel(118, 280);
    EXPECT_EQ(dot.r, 128);
    EXPECT_EQ(dot.b, 255);
    GLfloat size = 0;
    glGetFloatv(GL_POINT_SIZE, &size);
    EXPECT_EQ(size, 1.0f);
    vm::drawStaffNoteDot(200, 300, 3);
    EXPECT_EQ(readPixel(218, 280).r, 230);
}

}  // namespace

}  // namespace staff_drawing_test
