/*
 * Checks how a song moves from the staging tables into the live melody, chord and ball-path
 * tables, and what exercise parts then do to it: shuffles, new pitches, shifts, reference notes
 * and hidden notes. Short ABC and part texts go through the fixture's loaders, and the tests
 * compare the global tables that result. The melody is copied before the chord track, whose end
 * entry takes its time from the melody's end. Each load overwrites the same tables, so a test that
 * compares before and after copies the old values out first.
 */
#include "music/song_copies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "music/song_fixtures.h"
#include "music/transposition.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace song_copies_test {

namespace {

using vm::ballPath;
using vm::chordNotes;
using vm::exerciseParts;
using vm::melodyNotes;

// Both ends are included. The result is a copy, so it outlives the next load.
std::vector<int> pitches(int first, int last) {
    std::vector<int> p;
    for (int i = first; i <= last; ++i) p.push_back(melodyNotes[i].noteNumber);
    return p;
}

class SongCopies : public lesson_test::SongTest {};

TEST_F(SongCopies, MelodyTimesInMillisecondsAndTheStaffLayout) {
    readMelody("L:1/8\nQ:120\nK:F\n(3abc d2 z2\n");
    vm::copyLoadedNotes();
    EXPECT_DOUBLE_EQ(vm::songTiming.beatDurationMs, 1000);
    EXPECT_DOUBLE_EQ(vm::songTiming.halfBeatMs, 500);
    EXPECT_DOUBLE_EQ(vm::songTiming.markerSpeed, 0.06);
    EXPECT_EQ(vm::melodyNoteCount, 5);
    EXPECT_EQ(vm::tempoAtLoad, 60);
    EXPECT_EQ(vm::songKeyAtLoad, 5);
    EXPECT_EQ(vm::songTiming.staffNotesX, 164);
    EXPECT_EQ(vm::songTiming.staffHeadX, 104);
    EXPECT_TRUE(vm::songPlayhead.keyPrefersFlats);
    // The triplet fills one beat of 1000 ms. Its lengths add up to exactly 1000, while each start
    // is rounded by itself, so lengths are not the differences of starts: 667 + 334 is 1001. The
    // sixth value in each row belongs to the end entry.
    const int starts[] = {0, 333, 667, 1000, 2000, 3000};
    const int lengths[] = {333, 333, 334, 1000, 1000, 1000};
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(melodyNotes[i].startMs, starts[i]) << i;
        EXPECT_EQ(melodyNotes[i].lengthMs, lengths[i]) << i;
        EXPECT_EQ(melodyNotes[i].playedAt, -1);
        EXPECT_EQ(melodyNotes[i].hidden, 0);
    }
    EXPECT_EQ(melodyNotes[3].accidental, ' ');
    EXPECT_EQ(melodyNotes[1].rawStep, 305);  // b flat in F
    // The upper limit lies 50 cents above the note: for a, 880 Hz, that is about 905.8 Hz.
    EXPECT_NEAR(melodyNotes[0].freqHigh, 880 * std::pow(2.0, 50.0 / 1200), 1e-9);
}

TEST_F(SongCopies, ChordTrackAndBallPathTimes) {
    readMelody("M:4/4\nL:1/4\nQ:90\nCDEF|GABc|\n");
    vm::copyLoadedNotes();
    // A mark planted beyond the last used point, after the melody copy. It must be gone at the
    // end, which shows that the chord steps clear played times past the count as well.
    vm::ballPath[vm::ballPathCount + 5].playedAt = 77;
    readChords("L:1/2\n\"C\"C \"F\"F \"G7\"G2\n");
    vm::copyLoadedChords();
    EXPECT_EQ(vm::chordNoteCount, 3);
    EXPECT_EQ(chordNotes[0].startMs, 0);
    EXPECT_EQ(chordNotes[1].startMs, 1333);
    // At Q:90 two beats last 1333.33 ms. The third chord starts at 2666, not at the 2667 that
    // rounding 2666.67 would give; the ball path times below are rounded.
    EXPECT_EQ(chordNotes[2].startMs, 2666);
    EXPECT_EQ(chordNotes[2].startUnits, 64);
    // The last chord has no successor to end it, so it gets a length longer than any of these
    // songs.
    EXPECT_EQ(chordNotes[2].lengthMs, 999999);
    EXPECT_EQ(chordNotes[2].chordCode, 197);
    // The end entry closes the chord track where the melody ends: eight beats of 16 units are 128.
    EXPECT_EQ(chordNotes[3].startMs, melodyNotes[8].startMs);
    EXPECT_EQ(chordNotes[3].startUnits, 128);
    for (int r = 0; r < vm::ballPathCount; ++r) {
        EXPECT_EQ(ballPath[r].playedAt, -1);
        EXPECT_EQ(ballPath[r].timeMs, vm::roundToInt32(vm::songTiming.beatDurationMs * ballPath[r].positionUnits / 16));
        if (r > 0) {
            EXPECT_EQ(ballPath[r - 1].spanMs, ballPath[r].timeMs - ballPath[r - 1].timeMs);
        }
    }
    EXPECT_EQ(ballPath[vm::ballPathCount + 5].playedAt, -1);
}

TEST_F(SongCopies, ModeFKeepsEveryNote) {
    const char* melody = "M:4/4\nL:1/4\nQ:60\nCDEF|GABc|\n";
    loadSong(melody, "L:1/1\nC\n");
    // Nine entries: the eight notes and the end entry, whose start must not move either.
    std::vector<vm::SongNote> before(melodyNotes.begin(), melodyNotes.begin() + 9);
    loadExercise(melody, "L:1/1\nC\n", "Song\n1\n0;3;f;0-51;a;5;n.\n4;7;f;0-51;a;5;n.\n");
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(melodyNotes[i].noteNumber, before[i].noteNumber) << i;
        EXPECT_EQ(melodyNotes[i].startMs, before[i].startMs) << i;
        EXPECT_EQ(melodyNotes[i].syllable, before[i].syllable) << i;
    }
}

TEST_F(SongCopies, ShuffleKeepsTheRhythmAndTheCounting) {
    const char* melody = "M:4/4\nL:1/4\nQ:60\n|CD|EF GABc|\n";
    // A shuffle may happen to return the written order, so no single seed has to change anything;
    // one of the twelve must.
    bool anyChange = false;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        vm::randomGenerator.seed(seed);
        loadSong(melody, "L:1/1\nC\n");
        std::vector<vm::SongNote> before(melodyNotes.begin(), melodyNotes.begin() + 9);
        std::vector<vm::BallPathRecord> pathBefore(ballPath.begin(), ballPath.begin() + vm::ballPathCount);
        // Seeding again just before the load ties the shuffle to the seed, whatever the first load
        // may have drawn.
        vm::randomGenerator.seed(seed);
        loadExercise(melody, "L:1/1\nC\n", "Song\n1\n0;3;s;0-51;a;5;n.\n4;7;f;0-51;a;5;n.\n");

        std::vector<int> now = pitches(0, 3);
        std::vector<int> was{27, 29, 31, 32};
        anyChange = anyChange || now != was;
        std::sort(now.begin(), now.end());
        EXPECT_EQ(now, was) << seed;
        // All four shuffled notes are quarters, so any order gives the same starts, counting
        // syllables and ball points.
        for (int i = 0; i <= 8; ++i) {
            EXPECT_EQ(melodyNotes[i].startUnits, before[i].startUnits) << i;
            EXPECT_EQ(melodyNotes[i].startMs, before[i].startMs) << i;
            EXPECT_EQ(melodyNotes[i].countSyllable, before[i].countSyllable) << i;
            EXPECT_EQ(melodyNotes[i].firstBallPoint, before[i].firstBallPoint) << i;
        }
        // The first slot keeps the bar line before the part; the bar line
        // between D and E travels with E; spacing totals stay as they were.
        EXPECT_EQ(melodyNotes[0].barLine, 1);
        for (int i = 1; i <= 3; ++i) {
            bool isE = melodyNotes[i].noteNumber == 31;
            EXPECT_EQ(melodyNotes[i].barLine, isE ? 1 : 0) << seed << " slot " << i;
        }
        EXPECT_EQ(melodyNotes[4].x, before[4].x);
        // The end entry's first point bounds the loop, so just the points of the eight notes are
        // compared. Each must name the note whose range it lies in, and only the first point of a
        // note is an attack or may carry a bar flag.
        for (int r = 0; r < melodyNotes[8].firstBallPoint; ++r) {
            EXPECT_EQ(ballPath[r].countSyllable, pathBefore[r].countSyllable) << r;
            EXPECT_EQ(ballPath[r].positionUnits, pathBefore[r].positionUnits) << r;
            EXPECT_EQ(ballPath[r].timeMs, pathBefore[r].timeMs) << r;
            int note = ballPath[r].noteIndex;
            EXPECT_GE(r, melodyNotes[note].firstBallPoint);
            EXPECT_LT(r, melodyNotes[note + 1].firstBallPoint);
            EXPECT_EQ(ballPath[r].attack, r == melodyNotes[note].firstBallPoint ? 1 : 0) << r;
            EXPECT_EQ(ballPath[r].barFlag, ballPath[r].attack && melodyNotes[note].barLine != 0 ? 1 : 0) << r;
        }
    }
    EXPECT_TRUE(anyChange);
}

// C lasts 32 units, D and E 16 each, so here the starts depend on the order: D, E, C would start
// at 0, 16 and 32. The sum stays 64, which is why F keeps its place.
TEST_F(SongCopies, ShuffleMovesNotesOfDifferentLengths) {
    const char* melody = "M:4/4\nL:1/4\nQ:60\nC2 D E|F4|\n";
    bool moved = false;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        vm::randomGenerator.seed(seed);
        loadExercise(melody, "L:1/1\nC\n", "Song\n1\n0;2;s;0-51;a;5;n.\n3;3;f;0-51;a;5;n.\n");
        moved = moved || melodyNotes[0].noteNumber != 27;
        // Starts follow the new order of lengths; the bar stays where it was.
        EXPECT_EQ(melodyNotes[1].startUnits, melodyNotes[0].lengthUnits);
        EXPECT_EQ(melodyNotes[2].startUnits, melodyNotes[0].lengthUnits + melodyNotes[1].lengthUnits);
        EXPECT_EQ(melodyNotes[3].startUnits, 64);
        for (int i = 0; i < 3; ++i) {
            // The length travels with the pitch: 27 is the C, the one long note.
            EXPECT_EQ(melodyNotes[i].lengthUnits, melodyNotes[i].noteNumber == 27 ? 32 : 16);
            EXPECT_EQ(ballPath[melodyNotes[i].firstBallPoint].noteIndex, i);
            EXPECT_EQ(melodyNotes[i].countSyllable,
                      ballPath[melodyNotes[i].firstBallPoint].countSyllable);
            EXPECT_EQ(melodyNotes[i].startMs, vm::roundToInt32(melodyNotes[i].startUnits * 1000 / 16));
        }
    }
    EXPECT_TRUE(moved);
}

// Each first part holds one such group: a beam, a slur, a tie or a triplet. Mode r would otherwise
// shuffle and re-pitch it, and moving single notes would tear the group apart.
TEST_F(SongCopies, PartsWithBeamsSlursTiesOrTupletsStayAsWritten) {
    const char* melodies[] = {"L:1/4\nQ:60\nC/D/ EF G\n", "L:1/4\nQ:60\n(CD) EF G\n", "L:1/4\nQ:60\nC-C EF G\n",
                              "L:1/8\nQ:60\n(3CDE F2 G2\n"};
    for (const char* melody : melodies) {
        loadSong(melody, "L:1/1\nC\n");
        std::vector<int> before = pitches(0, 3);
        loadExercise(melody, "L:1/1\nC\n", "Song\n1\n0;3;r;0-51;a;5;n.\n4;4;f;0-51;a;5;n.\n");
        EXPECT_EQ(pitches(0, 3), before) << melody;
    }
}

TEST_F(SongCopies, RandomPitchesFollowTheRangeAndTheVoice) {
    const char* melody = "L:1/4\nQ:60\nCDEF GABc\n";
    vm::session.currentUserTessitura = 3;
    // A range of one note makes the random choice predictable: 24 is A3, 220 Hz, at step 160.
    loadExercise(melody, "L:1/1\nC\n", "Song\n1\n0;3;r;24-24;a;5;n.\n4;7;f;0-51;a;5;n.\n");
    EXPECT_EQ(pitches(0, 3), (std::vector<int>{24, 24, 24, 24}));
    EXPECT_EQ(melodyNotes[0].rawStep, 160);
    EXPECT_EQ(melodyNotes[0].spelledStep, 160);
    EXPECT_EQ(melodyNotes[0].ledgerCount, 0);
    EXPECT_NEAR(melodyNotes[0].freqHigh, 220 * std::pow(2.0, 50.0 / 1200), 1e-9);
    // The written letters stay with their (shuffled) notes.
    std::string letters;
    for (int i = 0; i < 4; ++i) letters += melodyNotes[i].letter;
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, "CDEF");

    // The range is lowered to suit the voice: 36 becomes 24 for tessitura 2, an octave down, and
    // 48 becomes 24 for tessitura 1, two octaves down.
    vm::session.currentUserTessitura = 2;
    loadExercise(melody, "L:1/1\nC\n", "Song\n1\n0;3;r;36-36;a;5;n.\n4;7;f;0-51;a;5;n.\n");
    EXPECT_EQ(pitches(0, 3), (std::vector<int>{24, 24, 24, 24}));
    vm::session.currentUserTessitura = 1;
    loadExercise(melody, "L:1/1\nC\n", "Song\n1\n0;3;r;48-48;a;5;n.\n4;7;f;0-51;a;5;n.\n");
    EXPECT_EQ(pitches(0, 3), (std::vector<int>{24, 24, 24, 24}));

    vm::session.currentUserTessitura = 3;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        vm::randomGenerator.seed(seed);
        loadExercise(melody, "L:1/1\nC\n", "Song\n1\n0;7;c;24-36;a;5;n.\n");
        for (int n : pitches(0, 7)) {
            EXPECT_TRUE(n >= 24 && n <= 36) << n;
            // Pitch classes count from A, so the five refused ones are A#, C#, D#, F# and G#. Mode
            // c must leave only notes of the key, here C major.
            int pc = n % 12;
            EXPECT_TRUE(pc != 1 && pc != 4 && pc != 6 && pc != 9 && pc != 11) << n;
        }
    }
}

TEST_F(SongCopies, RepitchedNotesGetSolfegeAndChordNames) {
    vm::session.currentUserTessitura = 3;
    const char* melody = "L:1/4\nQ:60\nK:Bb\nCDEF\n";
    loadExercise(melody, "L:1/4\nCDEF\n", "Pitch\n1\n0;3;r;28-28;a;5;n.\n");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(melodyNotes[i].noteNumber, 28);
        EXPECT_EQ(melodyNotes[i].accidental, '_');  // Db in a flat key
        // Syllables count from C and not from the key's tonic: the same note 28 is Ra in B flat
        // major and, spelled as C#, Di in D major.
        EXPECT_EQ(melodyNotes[i].syllable, "Ra");
        EXPECT_EQ(chordNotes[i].chordSymbol, "Db");
        EXPECT_EQ(chordNotes[i].chordCode, 165);
    }
    loadExercise("L:1/4\nQ:60\nK:D\nCDEF\n", "L:1/4\nCDEF\n", "Pitch\n1\n0;3;r;28-28;a;5;n.\n");
    EXPECT_EQ(melodyNotes[0].syllable, "Di");
    EXPECT_EQ(chordNotes[0].chordSymbol, "C#");
    // Chord tracks of another length are not renamed.
    loadExercise(melody, "L:1/4\nCD\n", "Pitch\n1\n0;3;r;28-28;a;5;n.\n");
    EXPECT_EQ(chordNotes[0].chordSymbol, "");
}

TEST_F(SongCopies, EverySecondNoteBecomesItsPredecessorMoved) {
    const char* melody = "L:1/4\nQ:60\nCDEF GABc de fafa c'd'\n";
    loadSong(melody, "L:1/1\nC\n");
    std::vector<int> before = pitches(0, 15);
    loadExercise(melody, "L:1/1\nC\n", "Song\n1\n0;9;f;0-51;a;5;n.\n10;13;f;0-51;a;5;u2.\n14;15;f;0-51;a;5;R3.\n");
    std::vector<int> after = pitches(0, 15);
    for (int i = 0; i <= 15; ++i) {
        // The second and fourth notes of the u2 part. Each is the note before it plus 2, so the
        // written a, 48, becomes 46 after f, 44. The capital R part leaves its notes alone.
        if (i == 11 || i == 13) {
            EXPECT_EQ(after[i], after[i - 1] + 2) << i;
            EXPECT_NE(after[i], before[i]) << i;
        } else {
            EXPECT_EQ(after[i], before[i]) << i;
        }
    }
    EXPECT_EQ(melodyNotes[11].transposedDown, 0);

    // Downwards never below 0; a shift of 0 repeats the predecessor; "r" goes
    // up or down by the amount.
    loadExercise("L:1/4\nQ:60\n^A,,,C z D EF\n", "L:1/1\nC\n",
                 "Song\n1\n0;1;f;0-5;a;0;d3.\n2;3;f;0-5;a;0;u0.\n4;5;f;0-5;a;0;r4.\n");
    // The first note is 1, and 3 below it would be -2, so the second is held at 0 and still marked
    // as moved down.
    EXPECT_EQ(melodyNotes[0].noteNumber, 1);
    EXPECT_EQ(melodyNotes[1].noteNumber, 0);
    EXPECT_EQ(melodyNotes[1].transposedDown, 1);
    // The predecessor is a rest here, and its note number is repeated all the same.
    EXPECT_EQ(melodyNotes[3].noteNumber, melodyNotes[2].noteNumber);
    EXPECT_TRUE(melodyNotes[5].noteNumber == 31 + 4 || melodyNotes[5].noteNumber == 31 - 4);
}

TEST_F(SongCopies, TransposedPartsNameTheChordTrackAfterTheNotes) {
    // An "R" transposition moves no note but still names the chord track.
    loadExercise("L:1/4\nQ:60\nK:F\nCDEB\n", "L:1/4\n\"F\"CDEF\n", "Song\n1\n0;3;f;0-51;a;0;R3.\n");
    // The names come from the melody, not from the chord track's own notes or its written "F": the
    // fourth is Bb because the melody has B in F major.
    const char* names[] = {"C", "D", "E", "Bb"};
    // The codes rise by 5 per semitone from C at 160, so Bb, ten semitones up, has 210.
    const int codes[] = {160, 170, 180, 210};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(chordNotes[i].chordSymbol, names[i]) << i;
        EXPECT_EQ(chordNotes[i].chordCode, codes[i]) << i;
    }
    EXPECT_EQ(chordNotes[3].lengthMs, 999999);
}

TEST_F(SongCopies, ReferenceNotesAreTheLastSoundingNoteAfterTheFirst) {
    int32_t count = loadExercise("L:1/4\nQ:60\nCDEz Gzz A Bc\n", "L:1/1\nC\n",
                                 "Song\n1\n0;3;f;0-51;a;0;n.\n4;6;f;0-51;a;0;n.\n7;7;f;0-51;a;0;n.\n8;9;f;0-51;a;0;n.\n");
    ASSERT_EQ(count, 4);
    EXPECT_EQ(exerciseParts[0].referenceNote, 31);  // E: the rest after it does not count
    // 36 is the fallback when nothing sounds after the first note; G itself would be 34.
    EXPECT_EQ(exerciseParts[1].referenceNote, 36);  // only rests after G: the first note never counts
    EXPECT_EQ(exerciseParts[2].referenceNote, 36);  // a one-note part
    EXPECT_EQ(exerciseParts[3].referenceNote, 39);  // c
    EXPECT_EQ(exerciseParts[4].referenceNote, 36);  // the end entry
}

TEST_F(SongCopies, IntervalExercisesHideAllButOneNoteOfEachPart) {
    const char* melody = "L:1/4\nQ:60\nCDEF GAB\n";
    const char* parts = "\n1\n0;3;f;0-51;a;0;n.\n4;6;f;0-51;a;0;n.\n";
    loadExercise(melody, "L:1/1\nC\n", std::string("IntervalLast") + parts);
    // The eighth value is the end entry, which belongs to no part and stays visible.
    const int last[] = {1, 1, 1, 0, 1, 1, 0, 0};
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(melodyNotes[i].hidden, last[i]) << i;
    loadExercise(melody, "L:1/1\nC\n", std::string("IntervalFirst") + parts);
    const int first[] = {0, 1, 1, 1, 0, 1, 1, 0};
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(melodyNotes[i].hidden, first[i]) << i;
    // The load before this one left notes hidden, so this also shows that a fresh load clears the
    // flags.
    loadExercise(melody, "L:1/1\nC\n", std::string("Song") + parts);
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(melodyNotes[i].hidden, 0) << i;
}

}  // namespace

}  // namespace song_copies_test
