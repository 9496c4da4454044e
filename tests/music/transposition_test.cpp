/*
 * Checks the scale arithmetic behind the staff and the transposition of a whole loaded song. The
 * first tests call pure conversions between note numbers, staff steps and solfege names; the later
 * ones load a small ABC song through the fixture and inspect the global melodyNotes and
 * chordNotes. Transposition and tempo rescaling start from copies taken right after loading, so
 * the copies have to exist before either is called. Several tests run the same operation
 * repeatedly to prove that results depend on the loaded song and not on the previous result.
 */
#include "music/transposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "music/song_fixtures.h"
#include "core/vocabulary.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace transposition_test {

namespace {

using vm::chordNotes;
using vm::melodyNotes;

// An octave is 12 note numbers but 70 steps: a natural lies 10 steps from the next one, and a
// black key sits 5 above the natural below it. Note 27 is 180, note 28 is 185, and note 36 is 20 +
// 3 * 70 = 230. B to C is one half step yet 10 steps (notes 2 and 3: 30 and 40), which is why a
// rise may be 5 or 10.
TEST(NoteScales, StepsOfNoteNumbersAndBack) {
    struct Case {
        int note;
        int step;
    };
    const Case cases[] = {{0, 20},   {1, 25},   {2, 30},   {3, 40},   {7, 60},   {8, 70},
                          {27, 180}, {28, 185}, {36, 230}, {51, 320}, {74, 450}, {110, 660}};
    for (Case c : cases) {
        EXPECT_EQ(vm::noteNumberToStep(c.note), c.step) << c.note;
        EXPECT_EQ(vm::stepToNoteNumber(c.step), c.note) << c.step;
    }
    // Every note is the inverse of its step, and one half step is 5 or 10 steps.
    for (int n = 0; n <= 110; ++n) {
        EXPECT_EQ(vm::stepToNoteNumber(vm::noteNumberToStep(n)), n);
        if (n > 0) {
            int rise = vm::noteNumberToStep(n) - vm::noteNumberToStep(n - 1);
            EXPECT_TRUE(rise == 5 || rise == 10) << n;
        }
    }
    // Below the scale the two functions are no longer inverses: note -1 gives step 10, while step
    // -7 gives note -1.
    EXPECT_EQ(vm::noteNumberToStep(-1), 10);
    EXPECT_EQ(vm::stepToNoteNumber(-7), -1);
}

// The syllable depends on the note number plus 9, modulo 12: 27 + 9 = 36 gives 0, Do, and 0 + 9 =
// 9 gives La. Only the five black keys differ between the sharp and the flat names.
TEST(NoteScales, SolfegeSyllablesByPitchClass) {
    struct Case {
        int note;
        const char* sharp;
        const char* flat;
    };
    const Case cases[] = {{27, "Do", "Do"}, {28, "Di", "Ra"}, {30, "Ri", "Me"}, {33, "Fi", "Se"},
                          {35, "Si", "Le"}, {36, "La", "La"}, {37, "Li", "Te"}, {38, "Ti", "Ti"},
                          {0, "La", "La"},  {-9, "Do", "Do"}};
    for (Case c : cases) {
        std::string text;
        vm::solfegeSyllable(false, c.note, text);
        EXPECT_EQ(text, c.sharp) << c.note;
        vm::solfegeSyllable(true, c.note, text);
        EXPECT_EQ(text, c.flat) << c.note;
    }
    // Note -9 is the lowest that gets a name; from -10 the output string is left as it was, so a
    // caller keeps its old text.
    std::string untouched = "keep";
    vm::solfegeSyllable(false, -10, untouched);
    EXPECT_EQ(untouched, "keep");
}

class Transposition : public lesson_test::SongTest {};

// Step 185 lies between two naturals. With sharps it is written on 180 with '^' and needs a ledger
// line; with flats it moves up to 190 with '_' and needs none. The accidental thus changes the
// ledger lines too, and step 320, a natural, must clear the accidental left by the call before it.
TEST_F(Transposition, PlaceNoteOnStaffSpellsBlackKeysByTheKey) {
    vm::songPlayhead.keyPrefersFlats = false;
    vm::placeNoteOnStaff(0, 185);
    EXPECT_EQ(melodyNotes[0].spelledStep, 180);
    EXPECT_EQ(melodyNotes[0].accidental, '^');
    EXPECT_EQ(melodyNotes[0].ledgerCount, 1);
    EXPECT_EQ(melodyNotes[0].ledgerStep, 160);
    vm::songPlayhead.keyPrefersFlats = true;
    vm::placeNoteOnStaff(0, 185);
    EXPECT_EQ(melodyNotes[0].spelledStep, 190);
    EXPECT_EQ(melodyNotes[0].accidental, '_');
    EXPECT_EQ(melodyNotes[0].ledgerCount, 0);
    vm::placeNoteOnStaff(0, 320);
    EXPECT_EQ(melodyNotes[0].accidental, ' ');
    EXPECT_EQ(melodyNotes[0].ledgerCount, 2);
    EXPECT_EQ(melodyNotes[0].ledgerStep, 280);
}

// The window is the note's frequency times 2 to the power of plus or minus cents / 1200. Note 36
// is 440 Hz, so 50 cents give 452.89 and 427.47, and 1200 cents give exactly one octave each way,
// 880 and 220.
TEST_F(Transposition, PitchWindows) {
    melodyNotes[0].noteNumber = 36;
    vm::pitchWindowCents = 50;
    vm::setPitchWindow(0);
    EXPECT_NEAR(melodyNotes[0].freqHigh, 452.89, 0.01);
    EXPECT_NEAR(melodyNotes[0].freqLow, 427.47, 0.01);
    vm::pitchWindowCents = 1200;
    vm::setPitchWindow(0);
    EXPECT_DOUBLE_EQ(melodyNotes[0].freqHigh, 880);
    EXPECT_DOUBLE_EQ(melodyNotes[0].freqLow, 220);
    // Notes 2, 63 and -4 get no window: the markers 7 and 6 must survive, so such a note keeps
    // whatever limits it had before.
    for (int n : {2, 63, -4}) {
        melodyNotes[1].noteNumber = n;
        melodyNotes[1].freqHigh = 7;
        melodyNotes[1].freqLow = 6;
        vm::setPitchWindow(1);
        EXPECT_EQ(melodyNotes[1].freqHigh, 7) << n;
        EXPECT_EQ(melodyNotes[1].freqLow, 6) << n;
    }
}

// Within a slur the first note's window grows only on the side of the next note. In (CE) the C
// takes over the upper limit of E but keeps its own lower one, below 262 Hz; in (EC) the E takes
// over the lower limit of C and keeps its upper one, above 330 Hz.
TEST_F(Transposition, SlurredNotesStretchTowardsTheNextNote) {
    loadSong("L:1/4\nQ:60\n(CE) (EC) G\n", "L:1/1\nC\n");
    EXPECT_DOUBLE_EQ(melodyNotes[0].freqHigh, melodyNotes[1].freqHigh);
    EXPECT_LT(melodyNotes[0].freqLow, 262);
    EXPECT_DOUBLE_EQ(melodyNotes[2].freqLow, melodyNotes[3].freqLow);
    EXPECT_GT(melodyNotes[2].freqHigh, 330);
    // Not slurred: its own window.
    EXPECT_DOUBLE_EQ(melodyNotes[4].freqHigh, vm::noteFrequencies[34] * std::pow(2.0, 50.0 / 1200));
}

class SongTransposition : public lesson_test::SongTest {
protected:
    // The copies must be made straight after loading, because transposeSong and rescaleSongTempo
    // work from them.
    void load(const std::string& melody, const std::string& chords) {
        loadSong(melody, chords);
        vm::makeAtLoadCopies();
    }
    // The amount counts from the loaded song, not from the current one: transposeBy(-1) followed
    // by transposeBy(3) ends 3 half steps above the loaded notes, not 2.
    void transposeBy(int halfSteps) {
        vm::songOptions.transposition = halfSteps;
        vm::transposeSong();
    }
    // Each symbol is followed by one space, and a rest has an empty symbol, so a rest at the end
    // shows up as a second trailing space.
    std::string chordNames() const {
        std::string names;
        for (int k = 0; k < vm::chordNoteCount; ++k) names += chordNotes[k].chordSymbol + " ";
        return names;
    }
};

// Every derived field is compared after the return to 0, not just the pitch, because spelling,
// ledger lines, windows and syllables are worked out anew for the transposed notes. The
// frequencies are compared for exact equality, so no rounding may remain from the trip up.
TEST_F(SongTransposition, UpAndBackGivesTheLoadedSongExactly) {
    vm::songPlayhead.exerciseType = vm::noteOkExercise;
    load("L:1/4\nQ:60\nK:D\nw:x\nC (DF) ^G z c\nw:a b c d e\n", "L:1/2\n\"D\"D \"A7\"A \"Bm\"B\n");
    transposeBy(2);
    EXPECT_EQ(vm::songKey, 0);
    // The loop includes index melodyNoteCount, the entry behind the last counted note, which also
    // has to be kept up to date. Rests are passed over since they carry no pitch to move.
    for (int i = 0; i <= vm::melodyNoteCount; ++i) {
        if (vm::melodyNotesAtLoad[i].letter == 'r') continue;
        EXPECT_EQ(melodyNotes[i].noteNumber, vm::melodyNotesAtLoad[i].noteNumber + 2) << i;
    }
    EXPECT_EQ(melodyNotes[0].syllable, "Ri");  // C# + 2: D#, solfege of the new pitch
    EXPECT_EQ(chordNames(), "E B7 C#m ");
    transposeBy(0);
    EXPECT_EQ(vm::songKey, 1);
    for (int i = 0; i <= vm::melodyNoteCount; ++i) {
        const vm::SongNote& now = melodyNotes[i];
        const vm::SongNote& loaded = vm::melodyNotesAtLoad[i];
        EXPECT_EQ(now.noteNumber, loaded.noteNumber) << i;
        EXPECT_EQ(now.rawStep, loaded.rawStep) << i;
        EXPECT_EQ(now.spelledStep, loaded.spelledStep) << i;
        EXPECT_EQ(now.accidental, loaded.accidental) << i;
        EXPECT_EQ(now.ledgerCount, loaded.ledgerCount) << i;
        EXPECT_EQ(now.freqHigh, loaded.freqHigh) << i;
        EXPECT_EQ(now.freqLow, loaded.freqLow) << i;
        EXPECT_EQ(now.syllable, loaded.syllable) << i;
    }
    EXPECT_EQ(chordNames(), "D A7 Bm ");
}

// The same chord is spelled differently according to the transposition: C moved by -1 gives B, D
// gives Db, and C moved by 3 gives D# and not Eb.
TEST_F(SongTransposition, ChordNamesFollowTheDirectionAndKey) {
    load("L:1/4\nQ:60\nCDEF\n", "L:1/4\n\"D\"D \"C\"C \"Am\"A z\n");
    transposeBy(-1);
    EXPECT_EQ(chordNames(), "Db B Abm  ");
    EXPECT_TRUE(vm::songPlayhead.keyPrefersFlats);
    transposeBy(3);
    EXPECT_EQ(chordNames(), "F D# Cm  ");

    load("L:1/4\nQ:60\nK:F\nFGAB\n", "L:1/4\n\"Bb\"B \"F\"F\n");
    transposeBy(2);
    EXPECT_EQ(chordNames(), "C G ");
    transposeBy(0);
    EXPECT_EQ(chordNames(), "A# F ");  // the key read at the start of the call is 0
}

// A note that leaves 0..74 is shifted by an octave until it fits. c'' is 63, and 63 + 12 = 75 is
// one too high, so it falls back to 63, while b' reaches 62 + 12 = 74 and stays. C,, is 3, and 3 -
// 12 = -9 returns to 3. The rest stays a rest.
TEST_F(SongTransposition, NotesComeBackIntoTheNoteRangeByOctaves) {
    load("L:1/4\nQ:60\nc'' b' C,, z\n", "L:1/1\nC\n");
    EXPECT_EQ(vm::melodyNotesAtLoad[0].noteNumber, 63);
    transposeBy(12);
    EXPECT_EQ(melodyNotes[0].noteNumber, 63);
    EXPECT_EQ(melodyNotes[1].noteNumber, 74);
    transposeBy(-12);
    EXPECT_EQ(melodyNotes[2].noteNumber, 3);
    EXPECT_EQ(melodyNotes[3].letter, 'r');
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(melodyNotes[i].noteNumber, 0);
        EXPECT_LE(melodyNotes[i].noteNumber, 74);
    }
}

// Up by one, C becomes Di with a sharp; down by one, D becomes Ra with a flat. Both are the same
// key, note 28, so the direction alone decides the name.
TEST_F(SongTransposition, SolfegeOfTransposedNotesFollowsTheDirection) {
    vm::songPlayhead.exerciseType = vm::pitchExercise;
    load("L:1/4\nQ:60\nCD\n", "L:1/1\nC\n");
    transposeBy(1);
    EXPECT_EQ(melodyNotes[0].syllable, "Di");
    EXPECT_EQ(melodyNotes[0].accidental, '^');
    transposeBy(-1);
    EXPECT_EQ(melodyNotes[1].syllable, "Ra");
    EXPECT_EQ(melodyNotes[1].accidental, '_');
}

// A quarter note lasts 1000 ms here, and the triplet shares 1000 ms as 333 + 333 + 334.
TEST_F(SongTransposition, TempoRescalingStartsFromTheLoadedTimes) {
    load("M:4/4\nL:1/8\nQ:120\nC2 (3DEF G4|\n", "L:1/4\n\"C\"C2 \"G\"G2\n");
    ASSERT_DOUBLE_EQ(vm::songTiming.beatDurationMs, 1000);
    EXPECT_EQ(melodyNotes[1].lengthMs, 333);
    EXPECT_EQ(melodyNotes[3].lengthMs, 334);
    // The last of the three tempos, 60, gives 60000 / 60 = 1000 ms, the loaded beat. Exact
    // equality afterwards shows that rounding does not pile up over repeated rescaling.
    for (int tempo : {120, 90, 60}) {
        vm::songTiming.beatDurationMs = 60000.0 / tempo;
        vm::rescaleSongTempo();
    }
    for (int i = 0; i <= vm::melodyNoteCount; ++i) {
        EXPECT_EQ(melodyNotes[i].startMs, vm::melodyNotesAtLoad[i].startMs) << i;
        EXPECT_EQ(melodyNotes[i].lengthMs, vm::melodyNotesAtLoad[i].lengthMs) << i;
    }
    vm::songTiming.beatDurationMs = 500;
    // A play mark is set so that the rescaling can be seen to clear it back to -1.
    vm::ballPath[3].playedAt = 1234;
    vm::rescaleSongTempo();
    for (int i = 0; i <= vm::melodyNoteCount; ++i)
        EXPECT_NEAR(melodyNotes[i].startMs, vm::melodyNotesAtLoad[i].startMs / 2.0, 1) << i;
    // The lengths are not simply the loaded lengths halved: 334 becomes 166, not 167, so that
    // starts and ends keep fitting together in whole milliseconds.
    EXPECT_EQ(melodyNotes[0].lengthMs, 500);
    EXPECT_EQ(melodyNotes[1].lengthMs, 167);
    EXPECT_EQ(melodyNotes[3].lengthMs, 166);
    for (int r = 0; r < vm::ballPathCount; ++r) {
        EXPECT_NEAR(vm::ballPath[r].timeMs, vm::ballPathAtLoad[r].timeMs / 2.0, 1) << r;
        EXPECT_EQ(vm::ballPath[r].playedAt, -1);
    }
    EXPECT_EQ(vm::ballPath[0].spanMs, vm::ballPath[1].timeMs);
    EXPECT_EQ(chordNotes[1].startMs, 1000);
    // The last chord keeps its open-ended length of 999999 instead of being scaled, and the entry
    // behind it starts where the melody ends.
    EXPECT_EQ(chordNotes[1].lengthMs, 999999);
    EXPECT_EQ(chordNotes[2].startMs, melodyNotes[vm::melodyNoteCount].startMs);
}

}  // namespace

}  // namespace transposition_test
