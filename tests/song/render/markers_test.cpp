/*
 * Checks the small markers drawn around the keys and staff: the count on a key, the arrows, and
 * the set-up of the two voices that play an interval. The counter look and the arrow barbs are
 * computed as plain values and compared directly. The drawing test needs a GL window and reads
 * pixels back. The interval test changes global voices and options, so it resets the shared state
 * before and after.
 */
#include "song/render/markers.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>

#include "music/song_options.h"
#include "song/render/arrow_lines.h"
#include "music/transposition.h"
#include "music/exercise_voices.h"
#include "support/gl_window.h"
#include "app/program_reset.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace markers_test {

namespace {

TEST(AnswerCounter, ColoursTheCountByHowFarTheNoteIsLearned) {
    using vm::AnswerCounterLook;
    // A 36 x 80 key from (100, 200), as the recognition keyboards have them.
    vm::Widget key;
    key.xLeft = 100;
    key.xRight = 136;
    key.yBottom = 200;
    key.yTop = 280;
    // The colour kind is 0 for no answers, 1 for 3 and 6, 2 for 7, and 3 for the counts outside
    // that range, 9 and -1. The text sits 19 right of the key's left edge and 11 below its top; at
    // 7, the one look here with the last field true, it moves 2 left and 10 down.
    EXPECT_EQ(vm::answerCounterLook(key, 3), (AnswerCounterLook{"3", 1, 119, 269, false}));
    EXPECT_EQ(vm::answerCounterLook(key, 7), (AnswerCounterLook{"7", 2, 117, 259, true}));
    EXPECT_EQ(vm::answerCounterLook(key, 0), (AnswerCounterLook{"0", 0, 119, 269, false}));
    EXPECT_EQ(vm::answerCounterLook(key, 6).colourKind, 1);
    EXPECT_EQ(vm::answerCounterLook(key, 9), (AnswerCounterLook{"9", 3, 119, 269, false}));
    EXPECT_EQ(vm::answerCounterLook(key, -1).colourKind, 3);
    // Every count stands on its own key, not on the one a row up.
    for (int32_t count : {0, 3, 7}) {
        const AnswerCounterLook look = vm::answerCounterLook(key, count);
        EXPECT_GT(look.x, key.xLeft) << count;
        EXPECT_LT(look.x, key.xRight) << count;
        EXPECT_GT(look.y, key.yBottom) << count;
        EXPECT_LT(look.y, key.yTop) << count;
    }
}

TEST(SetUpIntervalVoices, PutsTheIntervalIntoTheFirstTwoVoices) {
    vm::resetSharedState();
    // 5 serves as a mark: voices 3 and 4 must still carry it afterwards, which shows that only the
    // two interval voices get an instrument.
    for (int k = 1; k <= 4; ++k) vm::exerciseVoices[k].instrument = 5;
    vm::setUpIntervalVoices(27, 7, false);
    // The second voice is 27 + 7 = 34; the two unused voices fall back to the base note.
    const int notes[] = {27, 34, 27, 27};
    for (int k = 1; k <= 4; ++k) {
        const vm::ExerciseVoice& v = vm::exerciseVoices[k];
        EXPECT_EQ(v.voiceNumber, k);
        EXPECT_EQ(v.note, notes[k - 1]);
        EXPECT_EQ(v.step, vm::noteNumberToStep(notes[k - 1]));
        EXPECT_EQ(v.x, 332);
        EXPECT_EQ(v.active, k <= 2);
        EXPECT_EQ(v.instrument, k <= 2 ? 1 : 5);  // flute for the default voice
    }
    EXPECT_EQ(vm::soundingVoices[1].note, 27);
    EXPECT_EQ(vm::soundingVoices[2].note, 34);

    // With the last argument true the upper note comes first, in the exercise voices and in the
    // sounding ones alike.
    vm::setUpIntervalVoices(27, 7, true);
    EXPECT_EQ(vm::exerciseVoices[1].note, 34);
    EXPECT_EQ(vm::exerciseVoices[2].note, 27);
    EXPECT_EQ(vm::soundingVoices[1].note, 34);

    vm::setUpIntervalVoices(27, 1, false);
    EXPECT_EQ(vm::exerciseVoices[2].note, 28);
    EXPECT_EQ(vm::exerciseVoices[2].y, 190 + 270);  // C#4 placed where its flat spelling stands

    // An interval of 0 still uses two voices, both on the same note.
    vm::setUpIntervalVoices(27, 0, false);
    EXPECT_TRUE(vm::exerciseVoices[1].active && vm::exerciseVoices[2].active);
    EXPECT_EQ(vm::exerciseVoices[1].note, vm::exerciseVoices[2].note);

    // Pairs of assistance voice and expected instrument. The order matters: voice 4 leaves the
    // instrument alone, so its row passes only straight after the row for voice 3, which set 2.
    const int instruments[][2] = {{0, 0}, {1, 1}, {2, 7}, {3, 2}, {4, 2}};  // female keeps the last one
    for (const auto& [voice, instrument] : instruments) {
        vm::songOptions.assistanceVoice = voice;
        vm::setUpIntervalVoices(27, 4, false);
        EXPECT_EQ(vm::exerciseVoices[1].instrument, instrument) << "voice " << voice;
        EXPECT_EQ(vm::exerciseVoices[2].instrument, instrument) << "voice " << voice;
    }
    vm::resetSharedState();
}

TEST(ArrowBarbs, LieBesideTheTipByHeadLengthAndWidth) {
    vm::ArrowPoint a, b;
    // The tip is the second point. The barbs end 35 back along the shaft, 200 - 35 = 165, and 13
    // to either side, 87 and 113.
    ASSERT_TRUE(vm::arrowBarbs(35, 13, 100, 100, 200, 100, a, b));
    EXPECT_DOUBLE_EQ(a.x, 165);
    EXPECT_DOUBLE_EQ(a.y, 87);
    EXPECT_DOUBLE_EQ(b.x, 165);
    EXPECT_DOUBLE_EQ(b.y, 113);
    ASSERT_TRUE(vm::arrowBarbs(12, 4, 100, 100, 200, 100, a, b));
    EXPECT_DOUBLE_EQ(a.x, 188);
    EXPECT_DOUBLE_EQ(a.y, 96);
    EXPECT_DOUBLE_EQ(b.y, 104);
    ASSERT_TRUE(vm::arrowBarbs(35, 13, 50, 50, 50, 10, a, b));  // pointing down
    EXPECT_DOUBLE_EQ(a.y, 45);
    EXPECT_DOUBLE_EQ(b.y, 45);
    // Only the distance is checked, 2 * 13 = 26, which leaves open which barb lies on which side
    // when the arrow points down.
    EXPECT_DOUBLE_EQ(std::abs(a.x - b.x), 26);
    // Start and tip coincide, so there is no direction to lay the barbs along and the function
    // returns false.
    EXPECT_FALSE(vm::arrowBarbs(35, 13, 70, 70, 70, 70, a, b));
}

TEST(Arrows, DrawShaftAndBarbsThenRestoreTheLineWidth) {
    REQUIRE_GL_WINDOW();
    testing_support::clearGlWindow();
    glDisable(GL_DEPTH_TEST);
    vm::drawArrow(1, 100, 100, 200, 100, 3);
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 1.0f);
    EXPECT_FLOAT_EQ(colour[3], 0.4f);
    int redRows = 0;
    // Column 150 lies left of the barbs, which reach back only to x = 165, so just the rows of the
    // shaft are counted.
    for (int y = 94; y <= 106; ++y) redRows += testing_support::readPixel(150, y).r == 255 ? 1 : 0;
    EXPECT_EQ(redRows, 3);  // the shaft is 3 pixels wide
    EXPECT_EQ(testing_support::readPixel(150, 100).g, 0);
    // The barb runs from (200, 100) to (165, 87); at x = 170 it has dropped 13 * 30 / 35, about
    // 11, and so passes row 89.
    EXPECT_EQ(testing_support::readPixel(170, 89).r, 255);  // on the lower barb
    EXPECT_EQ(testing_support::readPixel(150, 110).g, 230); // background between the barbs' lines

    // colourKind 5 keeps the current colour.
    glColor4f(0, 0, 1, 1);
    vm::drawSmallArrow(5, 300, 300, 400, 300, 1);
    // A line of width 1 at y = 300 runs on the border between pixel rows 299 and 300, and either
    // may be filled, so one blue row is enough.
    auto below = testing_support::readPixel(350, 299);
    auto above = testing_support::readPixel(350, 300);
    bool blue = (below.b == 255 && below.r == 0) || (above.b == 255 && above.r == 0);
    EXPECT_TRUE(blue);
    // An arrow without direction draws nothing.
    vm::drawArrow(1, 500, 500, 500, 500, 5);
    EXPECT_EQ(testing_support::readPixel(500, 500).g, 230);
}

}  // namespace

}  // namespace markers_test
