/*
 * Tests how exercise chords are built, from snapping a single note to a scale, through placing one
 * chord tone, up to whole items drawn for an exercise part. The builders leave most of their
 * results in shared state such as exerciseVoices, soundingVoices and melodyNotes, and the tests
 * read them there. The fixture therefore resets shared state before each test and seeds the random
 * generator, so the random rounds repeat exactly. Notes are numbered in half steps with 27 as C4,
 * which makes note % 12 equal 0 for A and 3 for C.
 */
#include "music/exercise_items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/program_state.h"
#include "music/chord_analysis.h"
#include "music/exercise_parts.h"
#include "music/song_tables.h"
#include "music/current_note.h"
#include "theory_fixtures.h"
#include "app/program_reset.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace exercise_items_test {

namespace {

using Q = vm::ChordPatternQuality;

class ExerciseItems : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetSharedState();
        vm::resetSongTables();
        vm::exerciseParts.fill(vm::ExercisePart{});
        vm::randomGenerator.seed(20240611);
        // Voices are numbered from 1, so the loop starts there and leaves index 0 alone.
        for (int k = 1; k <= 4; ++k) vm::exerciseVoices[k] = vm::ExerciseVoice{};
    }

    // Sets only these four fields; others, such as lastNote, keep what an earlier build wrote.
    static void setPart(int part, int mode, int low, int high, int shape) {
        vm::ExercisePart& p = vm::exerciseParts[part];
        p.playMode = mode;
        p.lowNote = low;
        p.highNote = high;
        p.shape = shape;
    }

    // Returns the notes in voice order, not by pitch, so an inverted chord can give a list that
    // does not rise, such as 39, 30, 34.
    static std::vector<int> notesOfVoices(int count) {
        std::vector<int> notes;
        for (int k = 1; k <= count; ++k) notes.push_back(vm::exerciseVoices[k].note);
        return notes;
    }
};

TEST_F(ExerciseItems, SnapToScaleMovesOffScaleNotesByAHalfStep) {
    struct Case {
        int note, key, low, high, snapped;
    };
    const Case cases[] = {
        {28, 0, 12, 51, 29},  // C#4 up to D4
        {28, 0, 12, 28, 27},  // no room above: down to C4
        {49, 5, 12, 51, 49},  // A#5 is Bb, in F major
        {27, 0, 12, 51, 27},
        {28, 2, 12, 51, 28},  // Db major holds C#
        {27, 12, 12, 51, 27}, // C# major holds B# (C)
        {31, 12, 12, 51, 32}, // but not E
        {28, 20, 12, 51, 29}, // an unknown key is C major
        {1, 0, 10, 0, 2},     // below 5 the step up is taken whatever high says
        {52, 0, 12, 60, 51},  // from C6 up the snap goes down
        {52, 0, 52, 60, 52},  // unless that leaves the range
        {28, 0, 28, 28, 28},  // no room on either side
    };
    for (const Case& c : cases) {
        EXPECT_EQ(vm::snapToScale(c.note, c.key, c.low, c.high), c.snapped) << c.note << " key " << c.key;
    }
}

TEST_F(ExerciseItems, ChordVoicesArePlacedByQualityAndPosition) {
    struct Case {
        int itemKind, quality, position;
        std::vector<int> notes;  // voices 2.. (voices 1..4 start as setUpFourVoiceChord(27) makes them)
    };
    // An inversion keeps the root at 27 and drops by an octave the tones that belong below it. The
    // half-diminished chord is 27, 30, 33, 37, so its second inversion moves 33 to 21 and 37 to 25
    // and leaves the third at 30.
    const Case cases[] = {
        {vm::seventhChordItem, Q::halfDiminished, vm::SecondInversion, {30, 21, 25}},
        {vm::seventhChordItem, Q::dominant, vm::RootPosition, {31, 34, 37}},
        {vm::seventhChordItem, Q::major, vm::FirstInversion, {19, 22, 26}},
        {vm::seventhChordItem, Q::minorMajor, vm::ThirdInversion, {30, 34, 26}},
        {vm::seventhChordItem, Q::diminished, vm::RootPosition, {30, 33, 36}},
        {vm::triadItem, Q::minor, vm::FirstInversion, {18, 22}},
        {vm::triadItem, Q::augmented, vm::ThirdInversion, {31, 35}},  // a triad treats it as root position
        {vm::triadItem, Q::augmentedMajor, vm::RootPosition, {31, 34}},  // no triad of this quality: unchanged
    };
    for (const Case& c : cases) {
        vm::setUpFourVoiceChord(27);
        vm::ExerciseVoice copy;
        // Voice 4 is requested for triads too, since the builder has to accept that call and the
        // check below expects the voice to be inactive.
        for (int k = 2; k <= 4; ++k) {
            vm::buildChordVoice(0, 12, 51, false, k, c.itemKind, c.quality, c.position, 27, copy);
        }
        EXPECT_EQ(notesOfVoices(static_cast<int>(c.notes.size()) + 1).back(), c.notes.back());
        // The expected notes start at voice 2, hence the offset of 2 between list index and voice
        // number.
        for (size_t i = 0; i < c.notes.size(); ++i) {
            const vm::ExerciseVoice& v = vm::exerciseVoices[i + 2];
            EXPECT_EQ(v.note, c.notes[i]) << "quality " << c.quality << " voice " << i + 2;
            EXPECT_TRUE(v.active);
            EXPECT_EQ(v.step, vm::noteNumberToStep(v.note));
            EXPECT_EQ(v.y, v.step + 270);
        }
        if (c.itemKind == vm::triadItem) {
            EXPECT_FALSE(vm::exerciseVoices[4].active);  // voice 4 of a triad: nothing
        }
    }
    // Chord tones never leave the notes 0..74.
    vm::setUpFourVoiceChord(27);
    vm::ExerciseVoice copy;
    // The third of root 2 is 5, and the inversion would drop it to -7, so it stays at 5.
    vm::buildChordVoice(0, 12, 51, false, 2, vm::seventhChordItem, Q::minor, vm::FirstInversion, 2, copy);
    EXPECT_EQ(copy.note, 5);
    // The major seventh of root 70 is 81, above the limit of 74, so it comes down an octave to 69.
    vm::buildChordVoice(0, 12, 51, false, 4, vm::seventhChordItem, Q::major, vm::RootPosition, 70, copy);
    EXPECT_EQ(copy.note, 69);
}

TEST_F(ExerciseItems, RandomVoicesStayInRangeAndNeverRepeat) {
    vm::ExerciseVoice copy;
    for (int round = 0; round < 300; ++round) {
        vm::setUpFourVoiceChord(27);
        // The low limit is exclusive and the high one inclusive: 20 and 26 allow the six notes 21
        // to 26. The starting chord has voices 2 and 3 at 31 and 34, so a voice that was not
        // redrawn would fail the range check.
        vm::buildChordVoice(0, 20, 26, true, 1, vm::seventhChordItem, 0, 0, 0, copy);
        int root = copy.note;
        // The root passed here is the note just drawn for voice 1, and the other voices must
        // differ from it as well as from each other.
        for (int k = 2; k <= 4; ++k) vm::buildChordVoice(0, 20, 26, true, k, vm::seventhChordItem, 0, 0, root, copy);
        std::set<int> distinct;
        for (int k = 1; k <= 4; ++k) {
            int note = vm::exerciseVoices[k].note;
            ASSERT_GE(note, 21);
            ASSERT_LE(note, 26);
            distinct.insert(note);
        }
        EXPECT_EQ(distinct.size(), 4u);
        vm::buildChordVoice(0, 20, 22, true, 2, vm::intervalItem, 0, 0, 22, copy);
        EXPECT_EQ(copy.note, 21);  // the only note of 21..22 that is not the root
    }
}

TEST_F(ExerciseItems, ChordVoiceBuilderStopsOnVoicesTheItemDoesNotHave) {
    using theory_test::stopOf;
    using theory_test::StopSeen;
    vm::ExerciseVoice copy;
    // A single note has no voice 2 and an interval has no voice 3, so each request ends in a stop
    // with its own code instead of writing a voice.
    EXPECT_EQ(stopOf([&] { vm::buildChordVoice(0, 12, 51, false, 2, vm::singleNoteItem, 2, 0, 27, copy); }),
              (StopSeen{0, 18016}));
    EXPECT_EQ(stopOf([&] { vm::buildChordVoice(0, 12, 51, false, 3, vm::intervalItem, 2, 0, 27, copy); }),
              (StopSeen{0, 18017}));
    vm::ExerciseVoice tmpl;
    tmpl.note = 27;
    // The fourth argument selects the chord, 2 for a triad and 3 for a seventh chord; 4 is neither
    // and stops.
    EXPECT_EQ(stopOf([&] { vm::buildChordExerciseItem(false, 0, false, 4, 0, false, tmpl, 2, 0); }),
              (StopSeen{9, 15}));
}

TEST_F(ExerciseItems, ChordItemIsBuiltOnTheTemplateRoot) {
    vm::ExerciseVoice tmpl;
    tmpl.note = 27;
    tmpl.x = 100;
    tmpl.active = true;
    tmpl.voiceNumber = 3;
    // Position 0 with octaveFlag moves the root down; inversions without it move it up.
    vm::buildChordExerciseItem(false, 0, false, 2, 0, true, tmpl, Q::major, vm::RootPosition);
    // The flag takes the root from 27 to 15, and the major third and fifth follow at 15 + 4 and 15
    // + 7.
    EXPECT_EQ(notesOfVoices(3), (std::vector<int>{15, 19, 22}));
    EXPECT_EQ(vm::exerciseVoices[1].voiceNumber, 1);
    EXPECT_EQ(vm::exerciseVoices[1].x, 100);
    EXPECT_EQ(vm::exerciseVoices[2].x, 332);
    vm::buildChordExerciseItem(false, 0, false, 2, 0, false, tmpl, Q::minor, vm::FirstInversion);
    // The root moves up to 39, then the inversion drops the other tones below it: 39 + 3 - 12 = 30
    // and 39 + 7 - 12 = 34.
    EXPECT_EQ(notesOfVoices(3), (std::vector<int>{39, 30, 34}));
    vm::buildChordExerciseItem(false, 0, false, 2, 0, true, tmpl, Q::minor, vm::SecondInversion);
    EXPECT_EQ(notesOfVoices(3), (std::vector<int>{27, 30, 22}));
    vm::buildChordExerciseItem(false, 0, false, 3, 0, false, tmpl, Q::dominant, vm::RootPosition);
    EXPECT_EQ(notesOfVoices(4), (std::vector<int>{27, 31, 34, 37}));
    EXPECT_TRUE(vm::exerciseVoices[4].active);

    // Spread: the voices stand left to right in the order of the sounding slots.
    vm::collectActiveVoices();  // slots: 1 (27), 2 (31), 3 (34), 4 (37)
    vm::buildChordExerciseItem(true, 0, false, 3, 0, false, tmpl, Q::dominant, vm::RootPosition);
    // Spread voices share the width from 236 to 428 evenly: four voices stand 64 apart, three
    // stand 96 apart.
    EXPECT_EQ(vm::exerciseVoices[1].x, 236);
    EXPECT_EQ(vm::exerciseVoices[2].x, 300);
    EXPECT_EQ(vm::exerciseVoices[3].x, 364);
    EXPECT_EQ(vm::exerciseVoices[4].x, 428);
    // The item is built twice because spreading takes its order from the sounding slots. The first
    // build supplies the voices to collect; without it the slots would still hold the seventh
    // chord. The second build then places voice 3, the lowest, on the left.
    vm::buildChordExerciseItem(false, 0, false, 2, 0, false, tmpl, Q::major, vm::SecondInversion);
    vm::collectActiveVoices();  // G3 (voice 3), C4 moved to C5 (voice 1), E5 (voice 2)
    vm::buildChordExerciseItem(true, 0, false, 2, 0, false, tmpl, Q::major, vm::SecondInversion);
    EXPECT_EQ(notesOfVoices(3), (std::vector<int>{39, 43, 34}));
    EXPECT_EQ(vm::exerciseVoices[3].x, 236);
    EXPECT_EQ(vm::exerciseVoices[1].x, 332);
    EXPECT_EQ(vm::exerciseVoices[2].x, 428);
}

TEST_F(ExerciseItems, PartChordItemOfModeFIsAMajorTriadWithTheSungNoteAsASong) {
    setPart(0, vm::keepMode, 20, 40, 0);
    for (int shape = 0; shape < 4; ++shape) {
        vm::exerciseParts[0].shape = shape;
        vm::ExerciseVoice rootVoice;
        // Starting at -1 makes the checks fail if the builder leaves either output unwritten.
        int32_t quality = -1, position = -1;
        int rank = vm::buildPartChordItem(false, false, 3, 0, rootVoice, quality, position);
        EXPECT_EQ(quality, Q::major);
        EXPECT_EQ(position, vm::RootPosition);
        const int expectedRanks[] = {1, 2, 3, 3};
        // These are indexes from 0, while the returned rank counts from 1. Shape 3 returns rank 3
        // although its song holds the middle note, so the rank does not always point at the sung
        // note.
        const int sungRanks[] = {0, 1, 2, 1};
        EXPECT_EQ(rank, expectedRanks[shape]);
        std::vector<int> notes = notesOfVoices(3);
        // The root is drawn at random, so the chord is checked by its intervals: 4 and 7 half
        // steps above the root make a major triad.
        EXPECT_EQ(notes[1] - notes[0], 4);
        EXPECT_EQ(notes[2] - notes[0], 7);
        // The sung note (lowest, middle, top, middle by shape) is the one-note song.
        int sung = notes[sungRanks[shape]];
        EXPECT_EQ(vm::melodyNoteCount, 1);
        EXPECT_EQ(vm::melodyNotes[0].noteNumber, sung);
        EXPECT_EQ(rootVoice.note, notes[0]);
        EXPECT_EQ(rootVoice.voiceNumber, 1);  // the root sits in sounding slot 1
        EXPECT_EQ(vm::currentNoteIndex, 0);
        EXPECT_EQ(vm::currentPartShape, shape);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(vm::exerciseVoices[k].instrument, 1);
    }
}

TEST_F(ExerciseItems, PartChordItemAsSongBreaksTheChordUp) {
    setPart(2, vm::keepMode, 20, 40, 2);
    vm::ExerciseVoice rootVoice;
    int32_t quality = 0, position = 0;
    EXPECT_EQ(vm::buildPartChordItem(false, true, 3, 2, rootVoice, quality, position), 3);
    ASSERT_EQ(vm::melodyNoteCount, 3);
    std::vector<int> notes = notesOfVoices(3);
    // The song runs from the lowest note to the highest, whatever the voice order, so the notes
    // are sorted before comparing.
    std::sort(notes.begin(), notes.end());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(vm::melodyNotes[i].noteNumber, notes[i]);
    EXPECT_EQ(vm::melodyNotes[0].syllable, "0");
    // lastNote is an index from 0, so a song of three notes ends at 2.
    EXPECT_EQ(vm::exerciseParts[2].lastNote, 2);

    setPart(2, vm::keepMode, 20, 40, 2);
    // Shape 2 picks the top note, so its rank grows with the chord from 3 to 4, and the meter here
    // has as many beats as the song has notes.
    EXPECT_EQ(vm::buildPartChordItem(false, true, 4, 2, rootVoice, quality, position), 4);
    EXPECT_EQ(vm::melodyNoteCount, 4);
    EXPECT_EQ(vm::meterNumerator, 4);
}

TEST_F(ExerciseItems, PartChordItemOfModeHDrawsThreeDifferentUnsnappedNotes) {
    setPart(0, vm::otherMode, 20, 40, 0);
    bool sawBlackKey = false;
    for (int round = 0; round < 200; ++round) {
        vm::ExerciseVoice rootVoice;
        int32_t quality = -1, position = -1;
        vm::buildPartChordItem(false, false, 3, 0, rootVoice, quality, position);
        EXPECT_EQ(quality, 0);
        EXPECT_EQ(position, vm::RootPosition);
        std::set<int> notes;
        for (int k = 1; k <= 3; ++k) {
            int note = vm::exerciseVoices[k].note;
            ASSERT_GE(note, 21);
            ASSERT_LE(note, 40);
            notes.insert(note);
            // These remainders are A#, C#, D#, F# and G#, none of which is in C major, so meeting
            // one shows that the drawn notes were not snapped to the scale.
            int pc = note % 12;
            if (pc == 1 || pc == 4 || pc == 6 || pc == 9 || pc == 11) sawBlackKey = true;
        }
        EXPECT_EQ(notes.size(), 3u);
    }
    EXPECT_TRUE(sawBlackKey);
}

TEST_F(ExerciseItems, PartRangeFollowsTheUsersVoiceRange) {
    struct Case {
        int tessitura, low, high;
    };
    // Tessitura 2 lowers both ends by 12, from 20..40 to 8..28. Tessitura 1 lowers the top by 24
    // but the bottom only by 12, giving 8..16.
    const Case cases[] = {{2, 8, 28}, {0, 20, 40}, {3, 20, 40}, {1, 8, 16}};
    for (const Case& c : cases) {
        vm::session.currentUserTessitura = c.tessitura;
        // Low: 20 - 12 (24 would pass below 0) and 40 - 24.
        setPart(0, vm::otherMode, 20, 40, 0);
        int lowest = 99, highest = -1;
        // The checks need both ends of the range to turn up exactly. Each case makes 900 draws
        // from at most 20 notes, and the fixed seed keeps the outcome the same on every run.
        for (int round = 0; round < 300; ++round) {
            vm::ExerciseVoice rootVoice;
            int32_t quality = 0, position = 0;
            vm::buildPartChordItem(false, false, 3, 0, rootVoice, quality, position);
            for (int k = 1; k <= 3; ++k) {
                lowest = std::min(lowest, vm::exerciseVoices[k].note);
                highest = std::max(highest, vm::exerciseVoices[k].note);
            }
        }
        // The low limit itself is never drawn, so the lowest note seen is one above it.
        EXPECT_EQ(lowest, c.low + 1) << "tessitura " << c.tessitura;
        EXPECT_EQ(highest, c.high) << "tessitura " << c.tessitura;
    }
}

TEST_F(ExerciseItems, PartChordItemsOfEveryModeStayPlayable) {
    for (int noteCount : {3, 4}) {
        for (int mode = 0; mode <= 4; ++mode) {
            for (int shape = 0; shape <= 4; ++shape) {
                for (bool fitRoot : {false, true}) {
                    for (int range = 0; range < 3; ++range) {
                        // The ranges sit near the bottom, in the middle and high up, to push chord
                        // tones towards the limits. Notes are held to 0..74 rather than to the
                        // part's range, because a chord tone may lie outside that range.
                        const int lows[] = {0, 12, 30};
                        const int highs[] = {14, 40, 51};
                        setPart(0, mode, lows[range], highs[range], shape);
                        vm::ExerciseVoice rootVoice;
                        int32_t quality = 0, position = 0;
                        int rank = vm::buildPartChordItem(fitRoot, false, noteCount, 0, rootVoice, quality, position);
                        ASSERT_GE(rank, 1);
                        ASSERT_LE(rank, noteCount);
                        for (int k = 1; k <= noteCount; ++k) {
                            const vm::ExerciseVoice& v = vm::exerciseVoices[k];
                            ASSERT_GE(v.note, 0) << mode << " " << shape;
                            ASSERT_LE(v.note, 74) << mode << " " << shape;
                            ASSERT_EQ(v.step, vm::noteNumberToStep(v.note));
                            ASSERT_TRUE(v.active);
                        }
                        ASSERT_GE(rootVoice.voiceNumber, 1);
                        ASSERT_LE(rootVoice.voiceNumber, noteCount);
                        // voiceNumber in rootVoice is the root's slot among the sounding voices,
                        // not its index in exerciseVoices.
                        EXPECT_EQ(vm::soundingVoices[rootVoice.voiceNumber].note, rootVoice.note);
                        // This mode draws unrelated notes, which need not form any chord.
                        if (mode != vm::otherMode) {
                            // The chord is what the builder reports.
                            int32_t sk, pattern, q, pos, lo, mi, hi, root, s3, s5, s7;
                            // analyseChord takes no notes as arguments; it works on the shared
                            // sounding voices, so this also checks that the builder left them up
                            // to date.
                            bool recognised = vm::analyseChord(0, sk, pattern, q, pos, lo, mi, hi, root, s3, s5, s7);
                            ASSERT_TRUE(recognised) << "quality " << quality << " position " << position;
                            // Chords that divide the octave evenly take their root from the key.
                            bool evenChord = quality == Q::augmented && noteCount == 3;
                            // The note count matters: steps of 3 fill the octave only with four
                            // notes. A diminished triad has steps 3 and 3 with 6 left over, so its
                            // root is unambiguous and is still checked.
                            evenChord = evenChord || (quality == Q::diminished && noteCount == 4);
                            if (!evenChord) {
                                // Only the pitch class is compared, so a root reported in another
                                // octave would also pass.
                                EXPECT_EQ(root % 12, rootVoice.note % 12) << "quality " << quality;
                                EXPECT_EQ(pos, position) << "quality " << quality;
                            }
                        }
                    }
                }
            }
        }
    }
}

}  // namespace

}  // namespace exercise_items_test
