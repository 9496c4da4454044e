/*
 * Feeds short ABC texts to the reader through the SongTest fixture and checks the tables and song
 * globals it fills. readMelody loads vm::loadedMelody together with the ball path, readChords
 * loads vm::loadedChords, and melodyStop yields the stop that a faulty text ends in. These results
 * are shared globals, so a test looks at them before its next read, or saves a value first when it
 * must compare across two reads. Lengths and start times count 64 units to a whole note.
 */
#include "music/abc_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "music/song_fixtures.h"
#include "music/song_timing.h"
#include "music/transposition.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace abc_reader_test {

namespace {

using lesson_test::SongTest;
using lesson_test::StopSeen;
using vm::loadedMelody;

class AbcReader : public SongTest {};

TEST_F(AbcReader, NoteLengthsFollowTheUnitField) {
    struct Case {
        const char* header;
        const char* note;
        int length;
    };
    // With no "L:" the unit is a whole note, 64. A multiplier and divisors apply in turn: C3/2 is
    // 8 * 3 / 2 = 12 and C/2/ is 8 / 2 / 2 = 2. A multiplier of 0 counts as 1, "L:3/8" gives the
    // same 8 as "L:1/8", and "L:C" gives a quarter note.
    const Case cases[] = {
        {"", "C", 64},         {"L:1/8", "C", 8},    {"L:1/8", "C2", 16},  {"L:1/8", "C/", 4},
        {"L:1/8", "C//", 2},   {"L:1/8", "C3/2", 12}, {"L:1/8", "C0", 8},   {"L:1/4", "C/4", 4},
        {"L:3/8", "C", 8},     {"L:C", "C", 16},      {"L:1/16", "C3", 12}, {"L:1/8", "C/2/", 2},
    };
    for (const Case& c : cases) {
        readMelody(std::string("Q:60\n") + c.header + "\n" + c.note + "\n");
        EXPECT_EQ(loadedMelody[0].lengthUnits, c.length) << c.header << " " << c.note;
    }
}

TEST_F(AbcReader, TempoIsAlwaysInQuarterNotes) {
    struct Case {
        const char* fields;
        int tempo;
    };
    // A bare number counts "L:" units, so 120 eighths a minute are 60 quarters. A fraction names
    // its own unit, but its numerator has no effect: 3/8=40 gives 40 / 2 = 20. Halves round to
    // even, so 75 eighths, 37.5 quarters, become 38.
    const Case cases[] = {
        {"L:1/8\nQ:120", 60},      {"L:1/8\nQ:1/4=120", 120}, {"L:1/8\nQ:3/8=40", 20},
        {"L:1/4\nQ:90", 90},       {"L:1/8\nQ: 1/4 = 100", 100}, {"L:1/16\nQ:1/8=75", 38},
        {"L:1/16\nQ:1/8=73", 36},  // 36.5 rounds to the even neighbour
        {"Q:120", 480},  // without "L:" the unit is a whole note
    };
    for (const Case& c : cases) {
        readMelody(std::string(c.fields) + "\nC\n");
        EXPECT_EQ(vm::tempo, c.tempo) << c.fields;
    }
}

TEST_F(AbcReader, ExplicitAccidentalsAddToTheKeySignature) {
    struct Case {
        const char* key;
        const char* note;
        int spelled;
        int raw;
        char accidental;
    };
    // Neighbouring letters lie 10 apart and an accidental moves the raw step by 5, or by 10 where
    // no black key lies between, as from B to C. In G, F is already 215, so ^F adds 5 more and
    // reaches 220, while =F goes back to 210. In Bb, _E goes from 195 down to 190. The spelled
    // step stays on the written letter throughout.
    const Case cases[] = {
        {"G", "F", 210, 215, ' '},  {"G", "=F", 210, 210, '='}, {"G", "^F", 210, 220, '^'},
        {"C", "^B", 240, 250, '^'}, {"C", "_C", 180, 170, '_'}, {"F", "B", 240, 235, ' '},
        {"Bb", "_E", 200, 190, '_'}, {"C#", "E", 200, 210, ' '}, {"Cb", "F", 210, 200, ' '},
        {"Am", "A", 230, 230, ' '}, {"D", "c", 250, 255, ' '},  {"G major", "F", 210, 210, ' '},
    };
    // The D case sharpens F and comes just before "G major", which is not a known key name. The
    // 210 expected there therefore also needs the accidentals cleared between two reads.
    for (const Case& c : cases) {
        readMelody(std::string("L:1/4\nQ:60\nK:") + c.key + "\n" + c.note + "\n");
        const vm::LoadedNote& n = loadedMelody[0];
        EXPECT_EQ(n.spelledStep, c.spelled) << c.key << " " << c.note;
        EXPECT_EQ(n.rawStep, c.raw) << c.key << " " << c.note;
        EXPECT_EQ(n.accidental, c.accidental) << c.key << " " << c.note;
        EXPECT_EQ(n.noteNumber, vm::stepToNoteNumber(c.raw));
    }
}

TEST_F(AbcReader, KeyNamesSelectTheKeyIndex) {
    const char* names[15][2] = {{"C", "Am"},  {"D", "Bm"},  {"Db", "Bbm"}, {"E", "C#m"},  {"Eb", "Cm"},
                                {"F", "Dm"},  {"G", "Em"},  {"Gb", "Ebm"}, {"A", "F#m"},  {"Ab", "Fm"},
                                {"B", "G#m"}, {"Bb", "Gm"}, {"C#", "A#m"}, {"Cb", "Abm"}, {"F#", "D#m"}};
    // A major key and its relative minor share a signature, and so one index.
    for (int key = 0; key < 15; ++key)
        for (const char* name : names[key]) EXPECT_EQ(vm::abcKeySignature(name), key) << name;
    // Blanks are dropped from the field; an unknown text gives 0 and keeps the accidentals.
    readMelody("L:1/4\nQ:60\nK: B b\nE\n");
    EXPECT_EQ(vm::songKey, 11);
    // Leaves F and C sharp in the shared table. The unknown "Hm" has to come next, because the two
    // checks after it look for what "D" left behind.
    EXPECT_EQ(vm::abcKeySignature("D"), 1);
    EXPECT_EQ(vm::abcKeySignature("Hm"), 0);
    EXPECT_EQ(vm::abcKeyAccidentals[5], 1);  // F still sharp
    EXPECT_EQ(vm::abcKeyAccidentals[2], 1);  // C still sharp
}

TEST_F(AbcReader, OctaveMarksAndTheVoiceRange) {
    readMelody("L:1/4\nQ:60\nC c c' C, A a z\n");
    // An octave is seven letters of 10 steps, 70: C, lies at 110, C at 180, c at 250 and c' at
    // 320.
    const int expected[] = {180, 250, 320, 110, 230, 300};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(loadedMelody[i].spelledStep, expected[i]) << i;
    EXPECT_EQ(loadedMelody[5].noteNumber, 48);  // A5
    EXPECT_EQ(loadedMelody[6].letter, 'r');
    EXPECT_EQ(loadedMelody[6].spelledStep, 300);  // a rest sits on the previous note's step

    struct Case {
        int tessitura;
        int noteStep;
        int restStep;
    };
    // The tessitura moves notes by whole octaves: C at 180 drops by 140 for 1 and by 70 for 2, and
    // stays put for 3 and 0. The rest follows the previous note only for 0; otherwise it has a
    // fixed place, 100 for 1 and 2 and 220 for 3.
    for (Case c : {Case{1, 40, 100}, Case{2, 110, 100}, Case{3, 180, 220}, Case{0, 180, 180}}) {
        // Has to be set before the read, since the steps are stored already shifted.
        vm::session.currentUserTessitura = c.tessitura;
        readMelody("L:1/4\nQ:60\nC z\n");
        EXPECT_EQ(loadedMelody[0].spelledStep, c.noteStep) << c.tessitura;
        EXPECT_EQ(loadedMelody[0].rawStep, c.noteStep) << c.tessitura;
        EXPECT_EQ(loadedMelody[1].spelledStep, c.restStep) << c.tessitura;
    }
    vm::session.currentUserTessitura = 1;
    readMelody("L:1/4\nQ:60\nC D\n");
    // Ledger lines are counted from the shifted position: C at 40 needs two, D one step higher
    // only one.
    EXPECT_EQ(loadedMelody[0].ledgerCount, 2);
    EXPECT_EQ(loadedMelody[0].ledgerStep, 20);
    EXPECT_EQ(loadedMelody[1].ledgerCount, 1);
    EXPECT_EQ(loadedMelody[1].ledgerStep, 40);
}

TEST_F(AbcReader, BrokenRhythmShiftsHalfTheLength) {
    readMelody("L:1/8\nQ:60\na>b a<b c>d>e\n");
    // Each mark changes a note by half of that note's own length. In c>d>e the d is both halved
    // and lengthened by half, 8 / 2 * 3 / 2 = 6, and e drops from 8 to 4, so the three add up to
    // 22 and not to 24.
    const int expected[] = {12, 4, 4, 12, 12, 6, 4};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(loadedMelody[i].lengthUnits, expected[i]) << i;
}

TEST_F(AbcReader, BarLineKindsAndTheirSpacing) {
    struct Case {
        const char* bar;
        int kind;
        int space;
    };
    const Case cases[] = {
        {"|", 1, 307},  {"||", 2, 307},  {"|:", 3, 307},  {"|::", 4, 614}, {"||:", 5, 614}, {"|]", 6, 307},
        {"]|", 6, 307}, {"|]:", 7, 614}, {"::", 8, 307},  {":|", 9, 307},  {"[|", 10, 307}, {"[", 0, 0},
        {"]", 0, 0},    {":", 0, 0},     {"| |", 1, 614},
    };
    for (const Case& c : cases) {
        // Two notes first: a line opening "C:" would be a composer field.
        readMelody(std::string("L:1/4\nQ:60\nGC") + c.bar + "D E\n");
        // A bar line is stored with the note after it, here D, the third note. A single sign takes
        // 307 and the wide ones 614. In "| |" the two bars add up to 614 while the kind stays 1. A
        // lone bracket or colon is no bar and takes no space.
        EXPECT_EQ(loadedMelody[2].barLine, c.kind) << c.bar;
        EXPECT_EQ(loadedMelody[2].barSpace, c.space) << c.bar;
        EXPECT_EQ(loadedMelody[2].x, c.space) << c.bar;
        EXPECT_EQ(loadedMelody[3].x, c.space) << c.bar;  // the running total
    }
}

TEST_F(AbcReader, BeamGroupsJoinShortNotes) {
    readMelody("L:1/8\nQ:60\nCEDF G2 A/B/ c\n");
    // C..F one group of four eighths hanging from F, the highest; G2 unbeamed;
    // A/B/ a group of two sixteenths.
    const int kinds[] = {1, 3, 3, 7, 0, 2, 8, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(loadedMelody[i].beamKind, kinds[i]) << i;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(loadedMelody[i].beamFirst, 0);
        EXPECT_EQ(loadedMelody[i].beamLast, 3);
        EXPECT_EQ(loadedMelody[i].beamTop, 3);
    }
    EXPECT_EQ(loadedMelody[5].beamLast, 6);
    EXPECT_EQ(loadedMelody[6].beamTop, 6);

    // Sixteenths inside a group; a group left open at the end of the file closes.
    readMelody("L:1/16\nQ:60\nCDEF2G\n");
    // F2 is 2 * 4 = 8 units, an eighth among sixteenths, and takes the same 3 as an eighth inside
    // the first group. G has no blank after it, and the end of the text closes the group with 8.
    const int sixteenths[] = {2, 5, 4, 3, 8};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(loadedMelody[i].beamKind, sixteenths[i]) << i;
    EXPECT_EQ(loadedMelody[0].beamLast, 4);
}

TEST_F(AbcReader, TiesAndSlurs) {
    readMelody("L:1/4\nQ:60\nC-C (DE) F-G\n");
    // State 1 marks the note where an arc starts and 3 the one where it ends. A tie sets tieState
    // as well, which stays 0 for a slur.
    EXPECT_EQ(loadedMelody[0].arcState, 1);
    EXPECT_EQ(loadedMelody[1].arcState, 3);
    EXPECT_EQ(loadedMelody[0].tieState, 1);
    EXPECT_EQ(loadedMelody[1].tieState, 3);
    EXPECT_EQ(loadedMelody[0].arcLinks[0].first, 0);
    EXPECT_EQ(loadedMelody[1].arcLinks[0].last, 1);
    EXPECT_EQ(loadedMelody[2].arcState, 1);  // a slur between different pitches
    EXPECT_EQ(loadedMelody[3].arcState, 3);
    EXPECT_EQ(loadedMelody[2].tieState, 0);
    EXPECT_EQ(loadedMelody[4].tieState, 0);  // F-G joins different pitches: a slur
    EXPECT_EQ(loadedMelody[5].arcState, 3);

    // The tied note starts no syllable and no attack.
    EXPECT_EQ(loadedMelody[1].countSyllable, 'Z');
    // firstBallPoint is the note's index into the ball path, so this looks at the moment the tied
    // note begins.
    EXPECT_EQ(vm::ballPath[loadedMelody[1].firstBallPoint].attack, 0);
    EXPECT_EQ(vm::ballPath[loadedMelody[0].firstBallPoint].attack, 1);

    // Nested slurs link at level 1; notes inside an arc become 2.
    readMelody("L:1/4\nQ:60\n(C (DE) F)\n");
    // The inner slur takes level 0 and the outer one level 1, although the outer one opens first.
    // D and E lie under the outer slur but keep the 1 and 3 of their own.
    EXPECT_EQ(loadedMelody[0].arcState, 1);
    EXPECT_EQ(loadedMelody[1].arcState, 1);
    EXPECT_EQ(loadedMelody[2].arcState, 3);
    EXPECT_EQ(loadedMelody[3].arcState, 3);
    EXPECT_EQ(loadedMelody[1].arcLinks[0].first, 1);
    EXPECT_EQ(loadedMelody[0].arcLinks[1].first, 0);
    EXPECT_EQ(loadedMelody[3].arcLinks[1].last, 3);
}

TEST_F(AbcReader, StrayMarksAreIgnored) {
    // A slur end with no open slur, a decoration and an accidental with no note,
    // a tie still open at the end.
    readMelody("L:1/4\nQ:60\n) C . D ^ E F-\n");
    // The blank after "." and "^" cuts them off from the note that follows, so they are dropped.
    // The next text writes the marks against the note and they count: ^D is 190 + 5 = 195.
    EXPECT_EQ(vm::loadedNoteCount, 4);
    EXPECT_EQ(loadedMelody[0].arcState, 0);
    EXPECT_EQ(loadedMelody[1].decoration, ' ');
    EXPECT_EQ(loadedMelody[2].accidental, ' ');
    EXPECT_EQ(loadedMelody[3].arcState, 0);
    EXPECT_EQ(loadedMelody[3].arcLevel, 0);
    readMelody("L:1/4\nQ:60\nLC .^D\n");
    EXPECT_EQ(loadedMelody[0].decoration, 'L');
    EXPECT_EQ(loadedMelody[1].decoration, '.');
    EXPECT_EQ(loadedMelody[1].rawStep, 195);
}

TEST_F(AbcReader, LyricsGoToThePreviousLinesNotes) {
    readMelody("L:1/4\nQ:60\nCDEF\nw:Twin-kle twin-kle\nGz AB c\nw:a~b * lit\\-tle_\n");
    // "~" joins two words under one note, "*" leaves its note a single blank, an escaped hyphen
    // does not split the word, and "_" takes a note for itself. The rest z uses up no syllable, so
    // its text stays empty and "*" falls to A.
    const char* syllables[] = {"Twin-", "kle", "twin-", "kle", "a b", "", " ", "lit-tle", "_"};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(loadedMelody[i].syllable, syllables[i]) << i;
}

TEST_F(AbcReader, ChordSymbolsBelongToTheNextNote) {
    // The blank between "G7" and z does not lose the symbol, and a rest can carry a chord as well
    // as a note can.
    readMelody("L:1/4\nQ:60\n\"Am\"A \"Cdim\"C \"G7\" z\n");
    EXPECT_EQ(loadedMelody[0].chordSymbol, "Am");
    EXPECT_EQ(loadedMelody[0].chordCode, 206);
    EXPECT_EQ(loadedMelody[1].chordSymbol, "Cdim");
    EXPECT_EQ(loadedMelody[1].chordCode, 0);  // extended qualities have no samples
    EXPECT_EQ(loadedMelody[2].chordCode, 197);
}

TEST_F(AbcReader, HeaderFields) {
    readMelody("X:1\nT:Twinkle\nC:Trad.\nS:Book 2\n% a comment CDEF\nM:3/4\nL:1/4\nQ:80\nK:D\nV:1\nCDE\n");
    EXPECT_EQ(vm::songTitle, "Twinkle");
    EXPECT_EQ(vm::songComposer, "Trad.");
    EXPECT_EQ(vm::songSource, "Book 2");
    EXPECT_EQ(vm::meterNumerator, 3);
    EXPECT_EQ(vm::meterDenominator, 4);
    EXPECT_EQ(vm::tempo, 80);
    EXPECT_EQ(vm::songKey, 1);
    // Only CDE counts; the letters in the "%" line give no notes.
    EXPECT_EQ(vm::loadedNoteCount, 3);
    readMelody("M:C\nL:1/4\nQ:60\nC\n");
    EXPECT_EQ(vm::meterNumerator, 4);
    // The end entry: a default rest behind the last note, at the song's end.
    EXPECT_EQ(loadedMelody[1].letter, 'r');
    EXPECT_EQ(loadedMelody[1].startUnits, 16);
}

TEST_F(AbcReader, TupletMembersGetTheirPositions) {
    readMelody("L:1/8\nQ:60\n(3abc d\n");
    EXPECT_EQ(loadedMelody[0].tupletSize, 3);
    const int positions[] = {1, 2, 3, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(loadedMelody[i].tupletPosition, positions[i]) << i;
    // Each member lasts 8 * 2 / 3 units. Thirds have no exact binary value, hence the comparison
    // with a small tolerance.
    EXPECT_DOUBLE_EQ(loadedMelody[1].startUnits, 16.0 / 3);
    EXPECT_DOUBLE_EQ(loadedMelody[2].startUnits, 32.0 / 3);
    EXPECT_DOUBLE_EQ(loadedMelody[3].startUnits, 16);  // three in the time of two
}

TEST_F(AbcReader, ChordFilesBuildNoBallPathAndKeepTheSongHeader) {
    readMelody("M:3/4\nL:1/4\nQ:72\nK:G\nT:Song\nCDE|FGA|\n");
    // Saved now, because the chord read that follows must leave the count as it is.
    const int ballCount = vm::ballPathCount;
    readChords("M:4/4\nL:1/2\nQ:200\nK:F\nT:Chords\n\"G\"G3 \"D7\"D3\n");
    EXPECT_EQ(vm::chordNoteCount, 2);
    EXPECT_EQ(vm::loadedChords[0].chordCode, 195);
    EXPECT_EQ(vm::loadedChords[1].chordCode, 172);
    // The chord file's own "L:1/2" does apply: G3 is 3 * 32 = 96 units, so D7 starts there. Its
    // tempo, key, meter and title leave the song's values alone.
    EXPECT_EQ(vm::loadedChords[1].startUnits, 96);
    EXPECT_EQ(vm::tempo, 72);
    EXPECT_EQ(vm::songKey, 6);
    EXPECT_EQ(vm::meterNumerator, 3);
    EXPECT_EQ(vm::songTitle, "Song");
    EXPECT_EQ(vm::ballPathCount, ballCount);
    EXPECT_FALSE(vm::chordMode);
}

TEST_F(AbcReader, LineEndingsAndContinuations) {
    readMelody("L:1/4\r\nQ:60\r\nC D\\\r\nE F\r\nw:a b c d\r\n");
    EXPECT_EQ(vm::loadedNoteCount, 4);
    EXPECT_EQ(vm::tempo, 60);
    // The fourth syllable reaches F only if the backslash joined both lines into one, since lyrics
    // go to the notes of the line before.
    EXPECT_EQ(loadedMelody[3].syllable, "d");
    EXPECT_EQ(loadedMelody[2].x, 0);
}

TEST_F(AbcReader, RefusesMalformedFilesWithItsStops) {
    struct Case {
        const char* name;
        std::string text;
        StopSeen stop;
    };
    const std::string longLine(1001, 'C');
    // Text faults share 3504 and differ in the first number: 0 when there are no notes, 1 when the
    // note table is full, 2 when the ball path is full, and 3 for bad values, tuplets and overlong
    // lines. The two continued lines of 600 fit singly but not joined.
    const Case cases[] = {
        {"only header lines", "T:Nothing\nL:1/4\nQ:60\n", {0, 3504}},
        {"empty file", "", {0, 3504}},
        {"lyrics only", "w:la la\n", {0, 3504}},
        {"meter denominator 0", "M:4/0\nL:1/4\nQ:60\nC\n", {3, 3504}},
        {"meter without numbers", "M:\nL:1/4\nQ:60\nC\n", {3, 3504}},
        {"meter too fine to step", "M:4/32\nL:1/4\nQ:60\nC\n", {3, 3504}},
        {"unit denominator 0", "L:1/0\nQ:60\nC\n", {3, 3504}},
        {"length divisor 0", "L:1/4\nQ:60\nC/0\n", {3, 3504}},
        {"tempo fraction over 0", "L:1/4\nQ:1/0=60\nC\n", {3, 3504}},
        {"tempo 0", "L:1/4\nQ:0\nC\n", {3, 3504}},
        {"no tempo at all", "L:1/4\nC\n", {3, 3504}},
        {"tuplet past the last note", "L:1/8\nQ:60\nCD(3EF\n", {3, 3504}},
        {"line longer than 1000", "L:1/4\nQ:60\n" + longLine + "\n", {3, 3504}},
        {"continued line longer than 1000", "L:1/4\nQ:60\n" + std::string(600, 'C') + "\\\n" +
                                                 std::string(600, 'D') + "\n", {3, 3504}},
        {"ball path beyond its table", "L:1/4\nQ:60\nC999999\n", {2, 3504}},
        {"more notes than the table", "L:1/4\nQ:60\n" + [] {
             // 5011 rests are one more than the table takes. A break after every 500 keeps the
             // lines under 1000 characters, which would otherwise end the read with the line stop.
             std::string s;
             for (int i = 0; i < 5011; ++i) s += (i % 500 == 499) ? "z\n" : "z";
             return s;
         }() + "\n", {1, 3504}},
    };
    for (const Case& c : cases) {
        // The tempo is a global, so "no tempo at all" could otherwise run on the value of an
        // earlier case.
        vm::tempo = 0;
        EXPECT_EQ(melodyStop(c.text), c.stop) << c.name;
    }

    // The file's own faults, before any text is read.
    testing_support::TempDataFolder data;
    EXPECT_EQ(lesson_test::stopOf([] {
                  vm::readAbcChordFile("missing/ABC-Chords.txt", vm::loadedChords, vm::kSongNoteCapacity);
              }),
              (StopSeen{0, 3503}));
    // A stop leaves the reader halfway, yet chord mode must be off again for the next melody.
    EXPECT_FALSE(vm::chordMode);
    EXPECT_EQ(lesson_test::stopOf([] {
                  vm::readAbcChordFile("", vm::loadedChords, vm::kSongNoteCapacity);
              }),
              (StopSeen{0, 3502}));
}

TEST_F(AbcReader, FullTablesAreAcceptedUpToTheirCapacity) {
    std::string notes;
    for (int i = 0; i < 5010; ++i) notes += (i % 400 == 399) ? "C\n" : "C";
    readChords("L:1/4\n" + notes + "\n");
    EXPECT_EQ(vm::chordNoteCount, 5010);
    // The entry behind the last note holds the end time, so the table needs one place more than
    // its 5010 notes.
    EXPECT_EQ(vm::loadedChords[5010].startUnits, 5010 * 16);
    // 20043 ball-path records are room for 5010 quarter notes of 4 steps and
    // the end entry's 3 steps, the last record prepared but not counted.
    std::string melody;
    // D3/4 lasts 12 units, 3 steps instead of 4. The notes take 5009 * 4 + 3 = 20039 steps and the
    // end entry 3 more, 20042, which leaves one record for the uncounted last one.
    for (int i = 0; i < 5009; ++i) melody += (i % 400 == 399) ? "C\n" : "C";
    readMelody("L:1/4\nQ:60\n" + melody + "D3/4\n");
    EXPECT_EQ(vm::loadedNoteCount, 5010);
    EXPECT_LE(vm::ballPathCount, vm::kBallPathCapacity);
}

}  // namespace

}  // namespace abc_reader_test
