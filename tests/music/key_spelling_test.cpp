/*
 * Checks how a key number becomes a signature, how a staff step is written as a line plus a sharp
 * or flat mark, which letter a step has, and how the shake offset moves. setKeyAccidentals and
 * advanceShakeOffset put their results in shared variables, while the spellers return the step and
 * set the mark through a reference.
 */
#include "music/key_spelling.h"

#include <gtest/gtest.h>

#include <array>

#include "song/render/voice_shake.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace key_spelling_test {

namespace {

TEST(SetKeyAccidentals, FillsEachKeysSignatureInLetterOrder) {
    struct Case {
        int key;
        std::array<int32_t, 7> abcdefg;
    };
    // Values run from A to G, with 1 for a sharp and -1 for a flat: key 1 has C and F sharp, which
    // is D major.
    const Case cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0}},    {1, {0, 0, 1, 0, 0, 1, 0}},     {2, {-1, -1, 0, -1, -1, 0, -1}},
        {3, {0, 0, 1, 1, 0, 1, 1}},    {4, {-1, -1, 0, 0, -1, 0, 0}},  {5, {0, -1, 0, 0, 0, 0, 0}},
        {6, {0, 0, 0, 0, 0, 1, 0}},    {7, {-1, -1, -1, -1, -1, 0, -1}}, {8, {0, 0, 1, 0, 0, 1, 1}},
        {9, {-1, -1, 0, -1, -1, 0, 0}}, {10, {1, 0, 1, 1, 0, 1, 1}},   {11, {0, -1, 0, 0, -1, 0, 0}},
        {12, {1, 1, 1, 1, 1, 1, 1}},   {13, {-1, -1, -1, -1, -1, -1, -1}}, {14, {1, 0, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        vm::setKeyAccidentals(c.key);
        EXPECT_EQ(vm::keyAccidentals, c.abcdefg) << "key " << c.key;
    }
}

TEST(SetKeyAccidentals, IgnoresKeysOutsideTheTable) {
    // Key 5 has B flat alone, so a B still at -1 shows that the refused keys, with 15 the first
    // past the table, changed nothing.
    vm::setKeyAccidentals(5);
    for (int key : {-1, 15, 1000}) {
        vm::setKeyAccidentals(key);
        EXPECT_EQ(vm::keyAccidentals[vm::letterB], -1) << key;
    }
}

TEST(StepSpellers, WriteBlackKeysBySharpOrFlatKeys) {
    struct Case {
        int step, key;
        bool flat;
        int spelled;
        char mark;
    };
    const Case cases[] = {
        {45, 1, false, 40, '^'},   // C#2 on the C line in D major
        {45, 2, false, 50, '_'},   // Db2 in Db major
        {45, 1, true, 50, '_'},    // the flat speller ignores the key
        {40, 2, false, 40, ' '},   // a white key keeps its step
        {185, 14, false, 180, '^'},
        {185, 13, false, 190, '_'},
        {235, 0, true, 240, '_'},
        {230, 0, true, 230, ' '},
    };
    for (const Case& c : cases) {
        // The question mark shows that the speller writes the mark even for a white key, where it
        // must become a blank.
        char mark = '?';
        int spelled = c.flat ? vm::spellStepFlat(c.step, c.key, mark) : vm::spellStepForKey(c.step, c.key, mark);
        EXPECT_EQ(spelled, c.spelled) << c.step << " in key " << c.key;
        EXPECT_EQ(mark, c.mark) << c.step << " in key " << c.key;
    }
    for (int key = 0; key < 15; ++key) {
        // Key 0 has no accidentals but counts as a sharp key, so its black keys are written as
        // sharps.
        bool sharp = key == 0 || key == 1 || key == 3 || key == 6 || key == 8 || key == 10 || key == 12 || key == 14;
        EXPECT_EQ(vm::isSharpKey(key), sharp) << key;
    }
}

TEST(StepToLetter, NamesTheLetterOfEveryStaffStep) {
    EXPECT_EQ(vm::stepToLetter(20), 'A');
    EXPECT_EQ(vm::stepToLetter(30), 'B');
    EXPECT_EQ(vm::stepToLetter(40), 'C');
    EXPECT_EQ(vm::stepToLetter(180), 'C');
    EXPECT_EQ(vm::stepToLetter(230), 'A');
    EXPECT_EQ(vm::stepToLetter(450), 'B');
    // Steps below A1 still name a letter, so no table is read outside its bounds.
    EXPECT_EQ(vm::stepToLetter(10), 'G');
    // Letters are 10 steps apart and A is at 20, so -50 lies exactly seven letters below A. In C++
    // the remainder of a negative number isn't positive, so steps under 20 need care when the
    // letter is worked out.
    EXPECT_EQ(vm::stepToLetter(-50), 'A');
}

TEST(AdvanceShakeOffset, CirclesThroughTenPhases) {
    // The first phase is the centre, the next eight go round it, and the tenth returns to the
    // place of the second.
    const int expected[10][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
    int32_t phase = 0;
    for (int round = 0; round < 2; ++round) {
        for (const auto& offset : expected) {
            vm::advanceShakeOffset(phase);
            EXPECT_EQ(vm::shakeOffset.dx, offset[0]);
            EXPECT_EQ(vm::shakeOffset.dy, offset[1]);
        }
        EXPECT_EQ(phase, 0);  // 9 wrapped to 0
    }
    // Past the ten phases the counter still goes up by one, but the offset keeps its last value
    // and nothing wraps.
    phase = 12;
    vm::shakeOffset = {1, -1};
    vm::advanceShakeOffset(phase);
    EXPECT_EQ(phase, 13);
    EXPECT_EQ(vm::shakeOffset.dx, 1);
    EXPECT_EQ(vm::shakeOffset.dy, -1);
}

}  // namespace

}  // namespace key_spelling_test
