/*
 * Turns sounding voices into drawable note marks and half-step brackets, and checks the
 * coordinates, spelling and colours that come out. In the voice tests, voicesOn loads pitches into
 * the shared exerciseVoices, and composeVoiceNotes reads those voices with a layout and returns a
 * mark for each voice drawn. It also writes the spelled step back into the voice unless the layout
 * turns that off, so some tests plant a value first and look at it afterwards. The bracket tests
 * pass plain numbers to the shape functions, or sound a chord and let halfStepCountBrackets pair
 * its voices.
 */
#include "song/render/staff_voices.h"

#include <gtest/gtest.h>

#include "music/key_spelling.h"
#include "song/render/voice_shake.h"
#include "music/theory_fixtures.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace staff_voices_test {

namespace {

using vm::VoiceNoteMarks;

class StaffVoices : public ::testing::Test {
protected:
    // Key and shake offset are globals that outlive a test: the shake test below leaves
    // shakeOffset at {1, 1}.
    void SetUp() override {
        vm::setKeyAccidentals(0);
        vm::shakeOffset = {0, 0};
    }
    static void voicesOn(const std::vector<int>& notes) {
        theory_test::soundNotes(notes);
        // Voices are numbered from 1, so slot 0 is left alone. All four get the same x even if
        // fewer notes sound; tests that need another x set it after this call.
        for (int k = 1; k <= 4; ++k) vm::exerciseVoices[k].x = 332;
    }
};

TEST_F(StaffVoices, ATriadIsDrawnAsHeadsWithTheirLedgerLinesAndDots) {
    voicesOn({27, 31, 34});
    std::vector<VoiceNoteMarks> marks = vm::composeVoiceNotes({});
    ASSERT_EQ(marks.size(), 3u);
    // A head's y is its written step plus 300, and neighbouring letters are 10 apart: C is step
    // 180, E 200 and G 220, giving 480, 500 and 520.
    const int heads[] = {480, 500, 520};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(marks[i].headY, heads[i]);
        EXPECT_EQ(marks[i].headX, 332);
        EXPECT_EQ(marks[i].colourKind, i);
        EXPECT_EQ(marks[i].accidental, ' ');
        EXPECT_EQ(marks[i].dotY, heads[i]);  // naturals: the dot beside the head
        EXPECT_EQ(vm::exerciseVoices[i + 1].spelledStep, heads[i] - 300);
    }
    // Only the C at step 180 lies low enough for a ledger line. The line's y is 20 less than the
    // head's, so the two must not be taken for one coordinate.
    EXPECT_EQ(marks[0].ledgerCount, 1);
    EXPECT_EQ(marks[0].ledgerY, 460);
    EXPECT_EQ(marks[1].ledgerCount, 0);
    EXPECT_EQ(marks[2].ledgerCount, 0);
}

TEST_F(StaffVoices, ABlackKeyIsWrittenBySharpOrFlatModeAndItsDotStaysAtItsPitch) {
    voicesOn({28});
    vm::VoiceNotesLayout layout;
    std::vector<VoiceNoteMarks> marks = vm::composeVoiceNotes(layout);
    ASSERT_EQ(marks.size(), 1u);
    // Note 28 lies between C and D. As a sharp it takes C's step 180, as a flat D's step 190. The
    // dot's 485 is halfway between the heads' heights 480 and 490, so it shows the pitch and not
    // the spelling.
    EXPECT_EQ(marks[0].spelledStep, 180);
    EXPECT_EQ(marks[0].accidental, '^');
    EXPECT_EQ(marks[0].dotY, 485);
    // Only the mode changes; the same sounding voice is composed again. On D's step 190 the ledger
    // line that C needs is gone.
    layout.flatMode = true;
    marks = vm::composeVoiceNotes(layout);
    EXPECT_EQ(marks[0].spelledStep, 190);
    EXPECT_EQ(marks[0].accidental, '_');
    EXPECT_EQ(marks[0].ledgerCount, 0);
}

TEST_F(StaffVoices, ChordsOnTheTonicAreSpelledAsStacksOfThirds) {
    voicesOn({27, 30, 34, 37});  // C Eb G Bb in C major: flats, though key 0 writes sharps
    vm::VoiceNotesLayout layout;
    std::vector<VoiceNoteMarks> marks = vm::composeVoiceNotes(layout);
    ASSERT_EQ(marks.size(), 4u);
    // Thirds are 20 steps apart, so from C at 180 the chord stacks to 200, 220 and 240. Written by
    // sharps, notes 30 and 37 would sit one letter lower, at 190 and 230.
    EXPECT_EQ(marks[1].spelledStep, 200);
    EXPECT_EQ(marks[1].accidental, '_');
    EXPECT_EQ(marks[3].spelledStep, 240);
    EXPECT_EQ(marks[3].accidental, '_');
    // F A C in C major: recognised, but spelled in F major, so note by note.
    voicesOn({32, 36, 39});
    marks = vm::composeVoiceNotes(layout);
    EXPECT_EQ(marks[0].spelledStep, 210);
}

TEST_F(StaffVoices, SkippedVoicesAreNeitherDrawnNorRespelled) {
    voicesOn({27, 31, 34});
    // 999 is a step no spelling of this E gives (it would be 200), so finding it unchanged shows
    // that the skipped voice was not written to.
    vm::exerciseVoices[2].spelledStep = 999;
    vm::VoiceNotesLayout layout;
    // The skip list holds voice numbers counted from 1, and 0 fills the unused places.
    layout.skips = {2, 0, 0};
    std::vector<VoiceNoteMarks> marks = vm::composeVoiceNotes(layout);
    ASSERT_EQ(marks.size(), 2u);
    // The marks close up over a skipped voice: index 1 now holds voice 3. Code that needs the
    // voice must read voiceNumber and not count on the index.
    EXPECT_EQ(marks[0].voiceNumber, 1);
    EXPECT_EQ(marks[1].voiceNumber, 3);
    EXPECT_EQ(vm::exerciseVoices[2].spelledStep, 999);
}

TEST_F(StaffVoices, HighlightedHeadsShakeEachVoiceItsOwnWay) {
    voicesOn({27, 31, 34, 37});
    for (int k = 1; k <= 4; ++k) vm::exerciseVoices[k].highlighted = 1;
    vm::shakeOffset = {1, 1};
    std::vector<VoiceNoteMarks> marks = vm::composeVoiceNotes({});
    // One shared offset is given a different pair of signs for each voice: (+,+), (-,-), (-,+) and
    // (+,-) for voices 1 to 4, so no two heads move together.
    const int dx[] = {1, -1, -1, 1};
    const int dy[] = {1, -1, 1, -1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(marks[i].headX, 332 + dx[i]) << i;
        EXPECT_EQ(marks[i].headY, marks[i].spelledStep + 300 + dy[i]) << i;
        EXPECT_EQ(marks[i].x, 332);  // ledger lines and dots stay
    }
}

TEST_F(StaffVoices, VariantsPlaceHeadsAtStoredHeightsOrAtOneX) {
    voicesOn({27, 31});
    // The written C would put the head at 480, so 600 can only come from the stored y. The second
    // voice's own x of 250 shows that this layout still takes x from each voice.
    vm::exerciseVoices[1].y = 600;
    vm::exerciseVoices[2].x = 250;
    vm::VoiceNotesLayout stored;
    stored.atStoredHeights = true;
    std::vector<VoiceNoteMarks> marks = vm::composeVoiceNotes(stored);
    EXPECT_EQ(marks[0].headY, 600);
    EXPECT_EQ(marks[0].dotY, 600);
    EXPECT_EQ(marks[0].ledgerY, 460);  // ledger lines still follow the written step
    EXPECT_EQ(marks[1].x, 250);

    // Cleared so that a write-back would show: composing this C with storing on would leave 180
    // here.
    vm::exerciseVoices[1].spelledStep = 0;
    vm::VoiceNotesLayout oneX;
    oneX.oneX = true;
    oneX.x = 400;
    oneX.storeSpelledSteps = false;
    marks = vm::composeVoiceNotes(oneX);
    // The layout's x replaces both the 332 of voice 1 and the 250 given to voice 2 above.
    EXPECT_EQ(marks[0].x, 400);
    EXPECT_EQ(marks[1].x, 400);
    EXPECT_EQ(vm::exerciseVoices[1].spelledStep, 0);
}

TEST(HalfStepBrackets, StandBesideTheNotesWithTheirHalfStepCount) {
    vm::BracketShape shape = vm::halfStepBracketShape(0, 1, 2, 538, 180, 20, 31, 27);
    // The bottom is step 180 + 280 = 460 and the top is 20 higher; the box is 20 wide. The corners
    // run from bottom left to bottom right, top right and top left. The label is the distance 31 -
    // 27 without its sign, placed 5 right of the box and 5 below its middle: 460 + 10 - 5 = 465.
    EXPECT_EQ(shape.vertices, (std::array<std::array<int32_t, 2>, 4>{{{538, 460}, {558, 460}, {558, 480}, {538, 480}}}));
    EXPECT_EQ(shape.colours, (std::array<int32_t, 4>{0, 0, 1, 2}));
    EXPECT_EQ(shape.label, "4");
    EXPECT_EQ(shape.labelX, 563);
    EXPECT_EQ(shape.labelY, 465);

    shape = vm::staffHalfStepBracketShape(1, 1, 1, 400, 300, 180, 40, 27, 34);
    // Each inner corner stands 36 right of its own note, 436 for x 400 and 336 for x 300. The
    // outer side is measured from the note further right, 400 + 36 + 20 = 456, whichever end that
    // note is on; the second shape swaps the ends to show it.
    EXPECT_EQ(shape.vertices[0], (std::array<int32_t, 2>{436, 460}));
    EXPECT_EQ(shape.vertices[1], (std::array<int32_t, 2>{456, 460}));
    EXPECT_EQ(shape.vertices[3], (std::array<int32_t, 2>{336, 500}));
    EXPECT_EQ(shape.label, "7");
    EXPECT_EQ(shape.labelX, 461);
    shape = vm::staffHalfStepBracketShape(1, 1, 1, 300, 400, 180, 40, 27, 34);
    EXPECT_EQ(shape.vertices[2], (std::array<int32_t, 2>{456, 500}));
    EXPECT_EQ(shape.vertices[3], (std::array<int32_t, 2>{436, 500}));
    // Half of -15 is taken as -7, towards zero; rounding down would give -8 and a label one pixel
    // lower.
    EXPECT_EQ(vm::halfStepBracketShape(0, 0, 0, 0, 0, -15, 0, 0).labelY, 280 - 7 - 5);  // div truncates
}

TEST(HalfStepBrackets, CountBracketsEveryNeighbouringPairInPitchOrder) {
    // Sounded out of pitch order on purpose: by pitch the voices run 2, 1, 3, so pairing them by
    // voice number would give other labels and colours.
    theory_test::soundNotes({31, 27, 34});
    std::vector<vm::BracketShape> brackets = vm::halfStepCountBrackets(3);
    ASSERT_EQ(brackets.size(), 2u);
    EXPECT_EQ(brackets[0].label, "4");  // C4 (voice 2) to E4 (voice 1)
    // A colour index is the voice number less one, with the lower note's colour on the two bottom
    // corners and the upper note's on the top two.
    EXPECT_EQ(brackets[0].colours, (std::array<int32_t, 4>{1, 1, 0, 0}));
    EXPECT_EQ(brackets[0].vertices[0], (std::array<int32_t, 2>{538, 460}));
    EXPECT_EQ(brackets[1].label, "3");  // E4 to G4 (voice 3)
    EXPECT_EQ(brackets[1].colours, (std::array<int32_t, 4>{0, 0, 2, 2}));
    EXPECT_TRUE(vm::halfStepCountBrackets(1).empty());
    using theory_test::StopSeen;
    // One voice is a valid count that gives no pair, but 0 and 5 stop the call instead of
    // returning an empty list.
    EXPECT_EQ(theory_test::stopOf([] { vm::halfStepCountBrackets(5); }), (StopSeen{0, 18015}));
    EXPECT_EQ(theory_test::stopOf([] { vm::halfStepCountBrackets(0); }), (StopSeen{0, 18015}));
}

}  // namespace

}  // namespace staff_voices_test
