/*
 * Sets up chords, single notes and intervals in exerciseVoices and checks how the active ones
 * reach soundingVoices, the list of slots. Both are shared arrays whose entries 1 to 4 are used
 * here, so a test first writes or clears the entries it relies on. The later tests save and swap
 * whole sets of both arrays, where a save has to come before the swap in and that before the swap
 * back, and set or clear the highlight marks.
 */
#include "music/exercise_voices.h"

#include <gtest/gtest.h>

#include <vector>

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace exercise_voices_test {

namespace {

// Voice k takes pair k - 1, and the list must hold at least four pairs because the index isn't
// checked. Clearing the voice first drops what an earlier test left in it.
void setVoices(const std::vector<std::pair<int, bool>>& noteAndActive) {
    for (int k = 1; k <= 4; ++k) {
        vm::exerciseVoices[k] = vm::ExerciseVoice{};
        vm::exerciseVoices[k].voiceNumber = k;
        vm::exerciseVoices[k].note = noteAndActive[k - 1].first;
        vm::exerciseVoices[k].active = noteAndActive[k - 1].second;
    }
}

std::vector<int> slotVoiceNumbers(int n) {
    std::vector<int> numbers;
    for (int k = 1; k <= n; ++k) numbers.push_back(vm::soundingVoices[k].voiceNumber);
    return numbers;
}

TEST(SetUpFourVoiceChord, BuildsAnInactiveDominantSeventhOnTheRoot) {
    // Leftovers of an earlier exercise: the set-up has to clear the active flag and the tone
    // frequency but keep the instrument.
    vm::exerciseVoices[2].instrument = 7;
    vm::exerciseVoices[3].active = true;
    vm::exerciseVoices[4].toneFrequency = 440;
    vm::setUpFourVoiceChord(27);
    const int notes[] = {27, 31, 34, 37};
    const int steps[] = {180, 200, 220, 235};
    // y is 270 plus the step the note is written on, not the step it sounds on: the top note
    // sounds at 235 but is written at 230, so its y is 500 and not 505.
    const int ys[] = {450, 470, 490, 500};  // key-0 spelling: Bb4 is written as A#4
    for (int k = 1; k <= 4; ++k) {
        const vm::ExerciseVoice& v = vm::exerciseVoices[k];
        EXPECT_EQ(v.voiceNumber, k);
        EXPECT_EQ(v.note, notes[k - 1]);
        EXPECT_EQ(v.step, steps[k - 1]);
        EXPECT_EQ(v.y, ys[k - 1]);
        EXPECT_EQ(v.x, 332);
        EXPECT_EQ(v.gain, 100);
        EXPECT_EQ(v.size, 100);
        EXPECT_FALSE(v.active);
        EXPECT_EQ(v.toneFrequency, 0);
        EXPECT_FLOAT_EQ(v.sourcePosition[1], 1.5f);
        EXPECT_FLOAT_EQ(v.sourcePosition[2], 1.0f);
    }
    EXPECT_EQ(vm::exerciseVoices[2].instrument, 7);  // instruments are the caller's
}

TEST(CollectActiveVoices, CopiesActiveVoicesInAscendingNoteOrder) {
    struct Case {
        std::vector<std::pair<int, bool>> voices;
        std::vector<int> slots;
    };
    // The expected slots list voice numbers from the lowest note up. In the first case voices 2
    // and 4 are active with notes 40 and 20, which gives 4, 2.
    const Case cases[] = {
        {{{30, false}, {40, true}, {50, false}, {20, true}}, {4, 2}},
        {{{30, true}, {20, true}, {25, true}, {1, false}}, {2, 3, 1}},
        {{{34, true}, {27, true}, {37, true}, {31, true}}, {2, 4, 1, 3}},
        // Equal notes keep voice order; with four, the first of the highest goes on top.
        {{{27, true}, {27, true}, {20, true}, {0, false}}, {3, 1, 2}},
        {{{40, true}, {40, true}, {30, true}, {20, true}}, {4, 3, 2, 1}},
        {{{0, false}, {0, false}, {0, false}, {0, false}}, {}},
    };
    for (const Case& c : cases) {
        setVoices(c.voices);
        // With all flags raised beforehand, a false flag above the count must come from the call
        // itself.
        for (int k = 1; k <= 4; ++k) vm::soundingVoices[k].active = true;
        int n = vm::collectActiveVoices();
        ASSERT_EQ(n, static_cast<int>(c.slots.size()));
        EXPECT_EQ(slotVoiceNumbers(n), c.slots);
        for (int k = n + 1; k <= 4; ++k) EXPECT_FALSE(vm::soundingVoices[k].active) << k;
    }
}

// Two active voices fill slots 1 and 2. In slot 3 just the active flag is cleared, so the old note
// 61 stays readable and the flag or the count must decide whether a slot sounds.
TEST(CollectActiveVoices, LeavesTheSlotsAboveTheCountAsTheyWere) {
    vm::soundingVoices[3].note = 61;
    vm::soundingVoices[3].voiceNumber = 3;
    setVoices({{30, false}, {40, true}, {50, false}, {20, true}});
    EXPECT_EQ(vm::collectActiveVoices(), 2);
    EXPECT_EQ(vm::soundingVoices[3].note, 61);
    EXPECT_FALSE(vm::soundingVoices[3].active);
}

}  // namespace

namespace {

TEST(SetUpVoices, ASingleNoteIsAnActiveFluteInVoiceAndSlotOne) {
    vm::exerciseVoices = {};
    vm::soundingVoices = {};
    vm::exerciseVoices[1].highlighted = 1;
    vm::setUpSingleNote(28);  // C sharp 4, written as the sharp of C in key 0
    const vm::ExerciseVoice& v = vm::exerciseVoices[1];
    EXPECT_EQ(v.voiceNumber, 1);
    EXPECT_EQ(v.note, 28);
    EXPECT_EQ(v.step, 185);
    // The head stands on the C line at 180, although the note sounds at step 185.
    EXPECT_EQ(v.y, 180 + 270);
    EXPECT_EQ(v.instrument, vm::fluteInstrument);
    EXPECT_TRUE(v.active);
    EXPECT_EQ(v.highlighted, 1);  // marks are not the set-up's
    EXPECT_EQ(vm::soundingVoices[1].note, 28);
    EXPECT_TRUE(vm::soundingVoices[1].active);
    EXPECT_FALSE(vm::exerciseVoices[2].active);
}

TEST(SetUpVoices, AnIntervalPutsTheUpperNoteFirstWhenDescending) {
    struct Case {
        int32_t direction;
        int32_t first, second;
    };
    // Direction 0 plays 27 and then 27 + 7 = 34; direction 1 swaps them. The slots follow this
    // playing order, so a descending interval has its higher note in slot 1, unlike the sorted
    // result of collectActiveVoices.
    for (const Case& c : {Case{0, 27, 34}, Case{1, 34, 27}}) {
        vm::exerciseVoices = {};
        vm::soundingVoices = {};
        vm::setUpInterval(27, 7, c.direction);
        EXPECT_EQ(vm::exerciseVoices[1].note, c.first);
        EXPECT_EQ(vm::exerciseVoices[2].note, c.second);
        for (int k = 1; k <= 2; ++k) {
            EXPECT_TRUE(vm::exerciseVoices[k].active);
            EXPECT_EQ(vm::exerciseVoices[k].instrument, vm::fluteInstrument);
            EXPECT_EQ(vm::soundingVoices[k].voiceNumber, k);
            EXPECT_EQ(vm::soundingVoices[k].note, vm::exerciseVoices[k].note);
        }
        EXPECT_FALSE(vm::exerciseVoices[3].active);
    }
    vm::exerciseVoices = {};
    // Any direction but 0 and 1 would need its own case: with 2 the voices stay as cleared.
    vm::setUpInterval(27, 7, 2);
    EXPECT_EQ(vm::exerciseVoices[1].note, 0);
    EXPECT_FALSE(vm::exerciseVoices[1].active);
}

TEST(SetUpVoices, AVoiceIsSpelledFlatWhenItsHeadStandsAboveItsPitch) {
    vm::ExerciseVoice v;
    // Step 185 is the black key between C at 180 and D at 190. Written on 190 it is D flat, on 180
    // C sharp; equal steps mean a white key.
    v.step = 185;
    v.spelledStep = 190;
    EXPECT_TRUE(vm::isSpelledFlat(v));
    v.spelledStep = 180;
    EXPECT_FALSE(vm::isSpelledFlat(v));
    v.step = v.spelledStep = 180;
    EXPECT_FALSE(vm::isSpelledFlat(v));
}

TEST(SavedVoiceSets, ASetPlayedForOneTickIsSwappedInAndBack) {
    vm::exerciseVoices = {};
    vm::soundingVoices = {};
    vm::setUpInterval(27, 4, 0);  // the played set
    vm::saveVoiceSet();
    vm::setUpSingleNote(40);      // what the screen draws meanwhile
    // A marker in a slot that neither set-up fills shows that the swap covers soundingVoices as
    // well: it reads 0 while the played set is in and 99 again afterwards.
    vm::soundingVoices[3].note = 99;

    vm::swapInVoiceSet();
    EXPECT_EQ(vm::exerciseVoices[1].note, 27);
    EXPECT_EQ(vm::exerciseVoices[2].note, 31);
    EXPECT_EQ(vm::soundingVoices[3].note, 0);
    vm::exerciseVoices[1].highlighted = 1;  // marks made during the tick go with the played set
    vm::swapBackVoiceSet();
    EXPECT_EQ(vm::exerciseVoices[1].note, 40);
    EXPECT_EQ(vm::exerciseVoices[1].highlighted, 0);
    EXPECT_EQ(vm::soundingVoices[3].note, 99);

    vm::saveSpareVoiceSet();
    // Both arrays are wiped so that the values found after the restore can come only from the
    // spare copy.
    vm::exerciseVoices = {};
    vm::soundingVoices = {};
    vm::restoreSpareVoiceSet();
    EXPECT_EQ(vm::exerciseVoices[1].note, 40);
    EXPECT_EQ(vm::soundingVoices[3].note, 99);
}

TEST(VoiceHighlights, OneAllAndNone) {
    vm::exerciseVoices = {};
    vm::highlightVoice(3);
    EXPECT_EQ(vm::exerciseVoices[3].highlighted, 1);
    EXPECT_EQ(vm::exerciseVoices[2].highlighted, 0);
    // 0 and 5 lie just outside the voice numbers 1 to 4; the calls must return and leave the steps
    // below working.
    vm::highlightVoice(0);
    vm::highlightVoice(5);
    vm::highlightAllVoices();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(vm::exerciseVoices[k].highlighted, 1);
    vm::clearVoiceHighlights();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(vm::exerciseVoices[k].highlighted, 0);
}

}  // namespace

}  // namespace exercise_voices_test
