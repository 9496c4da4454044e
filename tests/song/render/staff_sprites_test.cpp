// The sprite procedure and where the furniture and note sprites land, drawn in
// the GL test window with one-colour stand-ins for image set 7 (picture i is
// painted red = 10 + 2 i), so that every edge of every quad can be read back
// to the pixel.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "media/media_tables.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/render/song_notes.h"
#include "song/render/staff_sprites.h"
#include "support/gl_window.h"
#include "support/pixel_probe.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace staff_sprites_test {

namespace {

using testing_support::Pixel;
using testing_support::readPixel;

// The picture shown at a pixel, or -1 for none of them.
int pictureAt(int x, int y) {
    const Pixel p = readPixel(x, y);
    if (p.g != 200 || p.b != 30 || p.r < 10 || (p.r - 10) % 2 != 0) return -1;
    return (p.r - 10) / 2;
}

GLuint makeTexture(int width, int height, const std::vector<uint8_t>& rgba) {
    return testing_support::nearestTexture(width, height, rgba);
}

class StaffSprites : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GL_WINDOW();
        for (std::size_t i = 0; i < vm::imageSet7Textures.size(); ++i) {
            std::vector<uint8_t> rgba;
            for (int p = 0; p < 4 * 4; ++p) rgba.insert(rgba.end(), {uint8_t(10 + 2 * i), 200, 30, 255});
            vm::imageSet7Textures[i] = makeTexture(4, 4, rgba);
        }
        vm::resetSongOptions();
        vm::resetSongTables();
        vm::songClock = {};
        vm::songClock.currentNoteIndex = -1;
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

    // The picture fills exactly the pixels of [left, right) x [bottom, top).
    static void expectQuad(int picture, int left, int bottom, int right, int top) {
        SCOPED_TRACE(::testing::Message() << "picture " << picture << " over " << left << ".." << right << " x "
                                          << bottom << ".." << top);
        const int midX = (left + right) / 2, midY = (bottom + top) / 2;
        EXPECT_EQ(pictureAt(left, midY), picture);
        EXPECT_EQ(pictureAt(right - 1, midY), picture);
        EXPECT_EQ(pictureAt(midX, bottom), picture);
        EXPECT_EQ(pictureAt(midX, top - 1), picture);
        EXPECT_NE(pictureAt(left - 1, midY), picture);
        EXPECT_NE(pictureAt(right, midY), picture);
        EXPECT_NE(pictureAt(midX, bottom - 1), picture);
        EXPECT_NE(pictureAt(midX, top), picture);
    }
};

TEST_F(StaffSprites, TheProcedureShowsThePictureUprightAndCutsFaintTexels) {
    // Two rows: the first (the picture's top) red, then blue with one faint
    // texel and one half-faint one. The fragment's alpha is 0.4 x the texel's,
    // and passes above 0.1.
    const GLuint texture = makeTexture(
        4, 2, {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255,  //
               0, 0, 255, 255, 0, 0, 255, 60, 0, 0, 255, 70, 0, 0, 255, 255});
    vm::drawSpritePicture(texture, 100, 100, 40, 20, -10);
    EXPECT_TRUE(testing_support::pixelIs(105, 115, {255, 0, 0}));
    EXPECT_TRUE(testing_support::pixelIs(105, 105, {0, 0, 255}));
    EXPECT_TRUE(testing_support::pixelIs(115, 105, {230, 230, 230})) << "alpha 60: 0.094 is cut";
    EXPECT_TRUE(testing_support::pixelIs(125, 105, {0, 0, 255})) << "alpha 70: 0.11 passes";
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    GLint cull = 0;
    glGetIntegerv(GL_CULL_FACE_MODE, &cull);
    EXPECT_EQ(cull, GL_BACK);
    glDeleteTextures(1, &texture);
}

TEST_F(StaffSprites, FurnitureAtItsPlaces) {
    vm::songKey = 1;  // D major: picture 3 at height 487
    vm::meterNumerator = 5;
    vm::meterDenominator = 4;
    vm::songTiming.staffHeadX = 185;
    vm::drawClefSprites();
    vm::drawKeySignature();
    vm::drawTimeSignature();
    // The upper clef 90 x 150.698 at (20, 445); the lower 70 x 70 at (29, 377.5).
    expectQuad(0, 20, 445, 110, 596);
    for (auto [x, y] : {std::pair{30, 380}, std::pair{98, 440}}) EXPECT_EQ(pictureAt(x, y), 1) << x << "," << y;
    for (auto [x, y] : {std::pair{28, 400}, std::pair{99, 400}, std::pair{60, 376}, std::pair{60, 449}})
        EXPECT_NE(pictureAt(x, y), 1) << x << "," << y;
    // D major's signature at (100, 487) and (100, 347), 95 x 115; the upper
    // clef covers its left end.
    for (auto [x, y] : {std::pair{100, 600}, std::pair{194, 600}, std::pair{150, 487}, std::pair{150, 601},
                        std::pair{100, 400}, std::pair{150, 347}, std::pair{150, 461}})
        EXPECT_EQ(pictureAt(x, y), 3) << x << "," << y;
    for (auto [x, y] : {std::pair{99, 600}, std::pair{195, 600}, std::pair{150, 486}, std::pair{150, 602},
                        std::pair{150, 346}, std::pair{150, 462}})
        EXPECT_NE(pictureAt(x, y), 3) << x << "," << y;
    // 5/4 and the time signature's two places (it covers the key signature's
    // right end).
    EXPECT_EQ(pictureAt(200, 520), 36);
    EXPECT_EQ(pictureAt(244, 400), 36);
    EXPECT_EQ(pictureAt(245, 400), -1);
    EXPECT_EQ(pictureAt(200, 329), -1);
    EXPECT_EQ(pictureAt(200, 330), 36);
    EXPECT_EQ(pictureAt(200, 589), 36);
    EXPECT_EQ(pictureAt(200, 590), -1);

    // C major draws no key signature; the grand staff's furniture moves with x.
    testing_support::clearGlWindow();
    vm::songKey = 0;
    vm::drawKeySignature();
    EXPECT_EQ(pictureAt(150, 520), -1);
    vm::songKey = 13;
    vm::drawClefAt(300);
    vm::drawKeySignatureAt(300);
    expectQuad(0, 300, 445, 390, 596);
    EXPECT_EQ(pictureAt(309, 400), 1);
    EXPECT_EQ(pictureAt(308, 400), -1);
    expectQuad(16, 400, 470, 495, 585);
}

TEST_F(StaffSprites, NoteRestAndCoverSprites) {
    vm::drawSongNoteSprite(16, 1, 0, 300, 500);  // a current quarter: picture 74
    expectQuad(74, 298, 466, 348, 533);
    vm::drawSongNoteSprite(8, 2, 7, 420.4, 500);  // a sung beamed eighth: the quarter's stem, 75
    EXPECT_EQ(pictureAt(418, 480), 75);
    EXPECT_EQ(pictureAt(417, 480), -1);
    vm::drawRestSprite(4, 500, 540, 2);  // a sixteenth rest 12 lower
    expectQuad(91, 498, 495, 548, 562);
    vm::drawRestSprite(32, 600, 545, 0);  // a half rest at an odd height 10 lower
    expectQuad(107, 598, 502, 648, 569);
    vm::drawHiddenNoteCover(700);
    expectQuad(59, 698, 365, 748, 564);
    // A state without a picture draws nothing.
    vm::drawSongNoteSprite(16, 3, 0, 800, 500);
    vm::drawRestSprite(16, 900, 540, 5);
    EXPECT_EQ(pictureAt(820, 490), -1);
    EXPECT_EQ(pictureAt(920, 530), -1);
}

TEST_F(StaffSprites, TheNotesLayerKeepsTheUnroundedXForLedgerLinesAndRoundsHalvesToEvenForHeads) {
    // Two notes at x 300.5 and 301.5 (halves go to the even neighbour), both
    // middle C with its ledger line.
    vm::songTiming.pixelsPerMs = 0.5f;
    vm::songTiming.staffNotesX = 300;
    vm::viewTimeSpan = 10000;
    for (int k = 0; k < 2; ++k) {
        vm::SongNote& n = vm::melodyNotes[static_cast<std::size_t>(k)];
        n.startMs = 1 + 2 * k;
        n.letter = 'c';
        n.lengthUnits = 16;
        n.spelledStep = n.rawStep = 180;
        n.ledgerCount = 1;
        n.ledgerStep = 160;
    }
    vm::melodyNoteCount = 2;
    auto marks = std::make_unique<vm::NoteMarkList>();
    vm::composeSongNotes(vm::currentStaffView(), false, *marks);
    ASSERT_EQ(marks->count, 2);
    EXPECT_DOUBLE_EQ(marks->marks[0].x, 300.5);
    EXPECT_EQ(marks->marks[0].wholeX, 300);
    EXPECT_DOUBLE_EQ(marks->marks[1].x, 301.5);
    EXPECT_EQ(marks->marks[1].wholeX, 302);

    // Drawn: the head's sprite from the whole x 300 (corner 298).
    vm::melodyNoteCount = 1;
    vm::drawSongNotes(0);
    EXPECT_EQ(pictureAt(298, 470), 73);
    EXPECT_EQ(pictureAt(297, 470), -1);
}

}  // namespace

}  // namespace staff_sprites_test
