// The working copies of the exercise screens in lesson 2 as plain values:
// where the chosen cards and the learning box's cards stand, how an
// unselected key is tinted, the pitch-band bars, and the bull's-eye arrow's
// deviation and path.
#include <gtest/gtest.h>

#include "lessons/instructions/mock_panels.h"
#include "music/song_options.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace mock_panels_test {

namespace {

namespace in = vm::instructions;
using in::Point;

TEST(InstructionsMockPanels, CardsStandThreeToARowAndEmptySlotsHoldNothing) {
    struct Case {
        int32_t slot;
        Point chosen, box0, box4;
    };
    for (const Case& c : {Case{1, {960, 604}, {393, 538}, {993, 538}}, Case{3, {1050, 604}, {483, 538}, {1083, 538}},
                          Case{4, {960, 521}, {393, 455}, {993, 455}}, Case{18, {1050, 189}, {483, 123}, {1083, 123}}}) {
        EXPECT_EQ(in::chosenCardSlot(c.slot), c.chosen) << c.slot;
        EXPECT_EQ(in::learningBoxCardPosition(0, c.slot), c.box0) << c.slot;
        EXPECT_EQ(in::learningBoxCardPosition(4, c.slot), c.box4) << c.slot;
    }
}

TEST(InstructionsMockPanels, AnUnselectedKeyIsTintedByItsStateAndFramesByTheirKind) {
    using S = vm::WidgetState;
    EXPECT_EQ(in::noteButtonTint(S::idle), (in::Colour{1.0f, 0.0f, 0.0f, 0.6f}));
    EXPECT_EQ(in::noteButtonTint(S::hovered), (in::Colour{1.0f, 0.8f, 0.9f, 0.4f}));
    EXPECT_EQ(in::noteButtonTint(S::leftPressed), (in::Colour{1.0f, 0.8f, 0.3f, 0.4f}));
    EXPECT_EQ(in::noteButtonTint(S::leftReleased), (in::Colour{1.0f, 0.8f, 0.5f, 0.4f}));
    EXPECT_EQ(in::noteButtonTint(S::editing), (in::Colour{0.6f, 0.6f, 0.9f, 0.4f}));
    EXPECT_EQ(in::noteButtonTint(S::rightPressed), (in::Colour{1.0f, 1.0f, 1.0f, 1.0f}));
    in::Colour c;
    EXPECT_TRUE(in::frameColour(2, c));
    EXPECT_EQ(c, (in::Colour{0.0f, 1.0f, 0.0f, 1.0f}));
    EXPECT_FALSE(in::frameColour(3, c));  // the current colour stays
}

TEST(InstructionsMockPanels, PitchBandBarsByKindAndKindSevenOnlySwitchesTheLoudnessOff) {
    const in::PitchBands one = in::pitchBandDiagram(1);
    ASSERT_EQ(one.count, 3);
    EXPECT_EQ(one.quads[1].y0, 445);
    EXPECT_EQ(one.quads[1].y1, 475);
    EXPECT_EQ(one.quads[0].x0, 150);
    EXPECT_EQ(one.quads[0].x1, 360);
    EXPECT_EQ(in::pitchBandDiagram(5).quads[1].y0, 593);
    const in::PitchBands six = in::pitchBandDiagram(6);
    ASSERT_EQ(six.count, 6);
    EXPECT_EQ(six.quads[5].y0, 635);
    EXPECT_EQ(six.quads[5].y1, 640);
    for (int32_t kind : {0, 7, 8}) EXPECT_EQ(in::pitchBandDiagram(kind).count, 0) << kind;
    vm::songOptions.showAmplitudeProgression = true;
    in::drawPitchBandDiagram(7);  // draws nothing, so no window is needed
    EXPECT_FALSE(vm::songOptions.showAmplitudeProgression);
}

TEST(InstructionsMockPanels, TheArrowsDeviationIsClampedOnlyWhereItIsShown) {
    int32_t deviation = 35;
    EXPECT_EQ(in::stepArrowDeviation(deviation, 0, 3), 36);
    EXPECT_EQ(in::stepArrowDeviation(deviation, 1, 3), 36);
    EXPECT_EQ(deviation, 37);                                  // the variable keeps its value
    EXPECT_EQ(in::stepArrowDeviation(deviation, 2, 1), 36);    // a hit does not move it
    EXPECT_EQ(in::stepArrowDeviation(deviation, 0, 0), 36);    // nor does a direction not yet set
    deviation = -36;
    EXPECT_EQ(in::stepArrowDeviation(deviation, 3, 1), -36);
    EXPECT_EQ(deviation, -37);
    EXPECT_EQ(in::arrowStartOffset(0), -1);
    EXPECT_EQ(in::arrowStartOffset(1), -1);
    EXPECT_EQ(in::arrowStartOffset(2), 0);
    EXPECT_EQ(in::arrowStartOffset(3), 1);
    EXPECT_EQ(in::arrowTraceOffset(36, 0, 3), 36);
    EXPECT_EQ(in::arrowTraceOffset(-2, 1, 1), -3);
    EXPECT_FLOAT_EQ(in::arrowTraceX(60, 1), 306.0f);  // 9 px a block at tempo 60
    EXPECT_FLOAT_EQ(in::arrowTraceX(120, 2), 333.0f);
}

TEST(InstructionsMockPanels, AfterTheTakeTheBullsEyeAndTheSungCardsFrameTellTheResult) {
    EXPECT_EQ(in::bullsEyeOverlayKind(0), 2);  // no pitch: moving away
    EXPECT_EQ(in::bullsEyeOverlayKind(1), 2);
    EXPECT_EQ(in::bullsEyeOverlayKind(2), 1);  // a hit: straight
    EXPECT_EQ(in::bullsEyeOverlayKind(3), 3);
    EXPECT_EQ(in::bullsEyeOverlayKind(4), 0);
    // Hits equal to the accept minimum are not enough; one more is.
    EXPECT_EQ(in::sungCardFrameColour(75, 75), 1);
    EXPECT_EQ(in::sungCardFrameColour(76, 75), 2);
}

}  // namespace

}  // namespace mock_panels_test
