// Lesson 102's own staves as a musician reads them: each has its clef, and
// none but metred music carries a time signature (the anchor notes, the
// overtone series and the scale the combinations fill have no metre). Drawn
// in the GL test window with one-colour stand-ins for image set 7 (picture i
// painted red = 10 + 2 i), so that the pictures a staff shows can be read
// back from the pixels.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "lessons/inside_our_methods/illustrations/diagrams.h"
#include "lessons/inside_our_methods/illustrations/overtones.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/render/staff_sprites.h"
#include "support/gl_window.h"

namespace inside_our_methods_staves_test {

namespace {

namespace io = vm::inside_our_methods;

constexpr int kWidth = 1124, kHeight = 765;
constexpr int kTrebleClef = 0;

// The image set 7 pictures shown in the window's columns [left, right).
std::set<int> picturesShown(int left, int right) {
    std::set<int> shown;
    const std::vector<testing_support::Pixel> pixels = testing_support::readPixels(left, 0, right - left, kHeight);
    for (const testing_support::Pixel& p : pixels)
        if (p.g == 200 && p.b == 30 && p.r >= 10 && (p.r - 10) % 2 == 0) shown.insert((p.r - 10) / 2);
    return shown;
}

// Every picture a time signature can show.
std::set<int> meterPictures() {
    std::set<int> meters;
    for (int32_t denominator : {1, 2, 4, 8, 16})
        for (int32_t numerator = 1; numerator <= 16; ++numerator)
            meters.insert(vm::timeSignaturePicture(numerator, denominator));
    meters.erase(-1);
    return meters;
}

class InsideOurMethodsStaves : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GL_WINDOW();
        for (std::size_t i = 0; i < vm::imageSet7Textures.size(); ++i) {
            std::vector<uint8_t> rgba;
            for (int p = 0; p < 4 * 4; ++p)
                rgba.insert(rgba.end(), {static_cast<uint8_t>(10 + 2 * i), uint8_t{200}, uint8_t{30}, uint8_t{255}});
            vm::imageSet7Textures[i] = testing_support::nearestTexture(4, 4, rgba);
        }
        vm::resetSongOptions();
        vm::resetSongTables();
        // A song in 4/4 was the last the user played: its metre must not
        // reach these staves.
        vm::meterNumerator = 4;
        vm::meterDenominator = 4;
        testing_support::clearGlWindow();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
    }
    void TearDown() override {
        glDeleteTextures(static_cast<GLsizei>(vm::imageSet7Textures.size()), vm::imageSet7Textures.data());
        vm::imageSet7Textures.fill(0);
        glDisable(GL_DEPTH_TEST);
        vm::resetSongTables();
        vm::resetSongOptions();
    }
};

TEST_F(InsideOurMethodsStaves, EachHasItsClefAndNoTimeSignature) {
    struct Case {
        std::string name;
        std::function<void()> draw;
        int clefLeft, clefRight;  // the columns the staff's clef stands in
    };
    const std::vector<Case> cases = {
        {"the anchor pitches' columns", [] { io::drawAnchorPitchStaff(3); }, 20, 110},
        {"the overtone series", [] { io::drawIntervalOvertoneSeries(16, 1.0); }, 0, kWidth},
        {"the overtones of overtones", [] { io::drawOvertonesOfOvertones(7, 1.0); }, 0, kWidth},
        // The scale beside the arithmetic table, on a treble staff of its own
        // right of the table.
        {"the already selected intervals", [] { io::drawIntervalArithmeticTable(4); }, 736, 820},
    };
    const std::set<int> meters = meterPictures();
    ASSERT_FALSE(meters.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::clearGlWindow();
        c.draw();
        EXPECT_TRUE(picturesShown(c.clefLeft, c.clefRight).contains(kTrebleClef)) << "no clef";
        for (int picture : picturesShown(0, kWidth))
            EXPECT_FALSE(meters.contains(picture)) << "a time signature, picture " << picture;
    }
}

}  // namespace

}  // namespace inside_our_methods_staves_test
