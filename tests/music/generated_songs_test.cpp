/*
 * Builds short songs from staff steps and checks the shared tables that a build fills. Notes go
 * into melodyNotes with one end entry behind the last, and ballPath gets the timed records that
 * count the beats; a note holds the index of its first record, and a record names its note. A
 * build also sets the meter, the exercise parts, the current part and an empty chord list. The
 * fixture resets this state before each test, as the tables outlive a song.
 */
#include "music/generated_songs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "music/song_options.h"
#include "music/exercise_parts.h"
#include "music/song_tables.h"
#include "music/key_spelling.h"
#include "app/program_reset.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace generated_songs_test {

namespace {

class GeneratedSongs : public ::testing::Test {
protected:
    // The beat is set after the resets so that they can't overwrite it. At 1050 ms a quarter,
    // which is 16 length units, a half note takes 2100 ms and a whole note 4200 ms.
    void SetUp() override {
        vm::resetSharedState();
        vm::resetSongTables();
        vm::exerciseParts.fill(vm::ExercisePart{});
        vm::songTiming.beatDurationMs = 1050;
    }
};

// Joins the count syllables of one note's records in playing order. It stops at ballPathCount, so
// records beyond the song in use don't add to the text.
std::string syllablesOfNote(int noteIndex) {
    std::string out;
    for (int r = 0; r < vm::ballPathCount; ++r) {
        if (vm::ballPath[r].noteIndex == noteIndex) out += vm::ballPath[r].countSyllable;
    }
    return out;
}

TEST_F(GeneratedSongs, OneNoteSongIsAWholeNoteCountedInSixteenSteps) {
    // The part's shape is an input: the build leaves it alone and copies it to currentPartShape,
    // checked below.
    vm::exerciseParts[0].shape = 2;
    vm::makeOneNoteSong(180, '0', 0);
    ASSERT_EQ(vm::melodyNoteCount, 1);
    const vm::SongNote& c4 = vm::melodyNotes[0];
    EXPECT_EQ(c4.noteNumber, 27);
    EXPECT_EQ(c4.rawStep, 180);
    EXPECT_EQ(c4.spelledStep, 180);
    EXPECT_EQ(c4.letter, 'C');
    EXPECT_EQ(c4.accidental, ' ');
    EXPECT_EQ(c4.ledgerCount, 1);
    EXPECT_EQ(c4.ledgerStep, 160);
    EXPECT_EQ(c4.lengthUnits, 64);
    EXPECT_EQ(c4.lengthMs, 4200);
    EXPECT_EQ(c4.startMs, 0);
    EXPECT_EQ(c4.barLine, 1);
    EXPECT_EQ(c4.syllable, "0");
    EXPECT_EQ(c4.countSyllable, '1');
    EXPECT_EQ(c4.firstBallPoint, 0);
    EXPECT_EQ(c4.playedAt, -1);
    EXPECT_GT(c4.freqHigh, c4.freqLow);

    // The end entry sits one past the note count. Its start is the song's total length, 4200 ms,
    // and its x is the width of one bar, 307.
    const vm::SongNote& end = vm::melodyNotes[1];
    EXPECT_EQ(end.startMs, 4200);
    EXPECT_EQ(end.lengthUnits, 64);
    EXPECT_EQ(end.x, 307);
    EXPECT_EQ(end.rawStep, 180);
    EXPECT_EQ(end.spelledStep, 180);

    // The note's sixteen records count the bar in quarter beats.
    EXPECT_EQ(syllablesOfNote(0), "1e+a2e+a3e+a4e+a");
    for (int r = 0; r < 16; ++r) {
        // Records are 4200 / 16 = 262.5 ms apart, so odd ones fall on a half. In the default
        // rounding mode nearbyint takes halves to the even number: record 1 is at 262, record 3 at
        // 788.
        EXPECT_EQ(vm::ballPath[r].timeMs, static_cast<int>(std::nearbyint(1050.0 * 4 * r / 16))) << r;
        // For record 15 this reads record 16, so a record with the end time must follow the last
        // one of the note.
        EXPECT_EQ(vm::ballPath[r].spanMs, vm::ballPath[r + 1].timeMs - vm::ballPath[r].timeMs) << r;
        EXPECT_EQ(vm::ballPath[r].playedAt, -1);
    }
    EXPECT_EQ(vm::ballPath[0].barFlag, 1);
    EXPECT_EQ(vm::ballPath[0].barSpace, 307);
    EXPECT_EQ(vm::ballPath[0].attack, 1);
    EXPECT_EQ(vm::ballPath[1].attack, 0);

    EXPECT_EQ(vm::exerciseParts[0].firstNote, 0);
    EXPECT_EQ(vm::exerciseParts[0].lastNote, 0);
    EXPECT_EQ(vm::exerciseParts[0].passed, 1);
    EXPECT_EQ(vm::currentPartFirst, 0);
    EXPECT_EQ(vm::currentPartLast, 0);
    EXPECT_EQ(vm::currentPartShape, 2);
    EXPECT_EQ(vm::referenceNote.noteNumber, 27);
    EXPECT_EQ(vm::songTitle, "No Title");
    EXPECT_EQ(vm::songKey, 0);
    EXPECT_EQ(vm::songTiming.staffNotesX, 150);
    EXPECT_EQ(vm::songTiming.staffHeadX, 90);
    EXPECT_EQ(vm::meterNumerator, 4);
    EXPECT_EQ(vm::meterDenominator, 4);
    EXPECT_EQ(vm::chordNoteCount, 0);
    // Even with no chords, entry 0 is filled as an end entry that starts where the song ends.
    EXPECT_EQ(vm::chordNotes[0].startMs, 4200);
    EXPECT_EQ(vm::chordNotes[0].lengthMs, 1050);
    EXPECT_EQ(vm::chordNotes[0].chordSymbol, "");
}

TEST_F(GeneratedSongs, TriadSongIsThreeQuartersInThreeFour) {
    // The last argument of the build picks the part to fill, here 3, so that part's shape is the
    // one that becomes current.
    vm::exerciseParts[3].shape = 1;
    vm::makeTriadSong(180, 200, 220, '0', 3);
    ASSERT_EQ(vm::melodyNoteCount, 3);
    EXPECT_EQ(vm::meterNumerator, 3);
    const int starts[] = {0, 1050, 2100, 3150};
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(vm::melodyNotes[i].startMs, starts[i]) << i;
    EXPECT_EQ(vm::melodyNotes[3].rawStep, 180);      // the end entry sounds note 0
    EXPECT_EQ(vm::melodyNotes[3].spelledStep, 220);  // and is written as the last note
    EXPECT_EQ(vm::melodyNotes[3].letter, 'G');
    EXPECT_EQ(vm::melodyNotes[0].countSyllable, '1');
    EXPECT_EQ(vm::melodyNotes[1].countSyllable, '2');
    EXPECT_EQ(vm::melodyNotes[2].countSyllable, '3');
    EXPECT_EQ(vm::exerciseParts[3].firstNote, 0);
    EXPECT_EQ(vm::exerciseParts[3].lastNote, 2);
    EXPECT_EQ(vm::currentPartLast, 2);
    EXPECT_EQ(vm::currentPartShape, 1);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(vm::melodyNotes[i].startUnits, 16 * i);
}

TEST_F(GeneratedSongs, SeventhSongIsFourQuarters) {
    vm::makeSeventhSong(180, 200, 220, 235, '2', 0);
    ASSERT_EQ(vm::melodyNoteCount, 4);
    EXPECT_EQ(vm::melodyNotes[4].startMs, 4200);
    EXPECT_EQ(vm::melodyNotes[3].spelledStep, 230);  // A#4 in key 0
    EXPECT_EQ(vm::melodyNotes[3].accidental, '^');
    EXPECT_EQ(vm::melodyNotes[3].syllable, "2");
    // The end entry is written like the last note, sharp included.
    EXPECT_EQ(vm::melodyNotes[4].accidental, '^');
    EXPECT_EQ(syllablesOfNote(3), "4e+a");
}

TEST_F(GeneratedSongs, TwoPitchSongIsSpelledWithFlatsInThreeParts) {
    vm::songOptions.PitchSensitivity = 33;
    // The shape is taken from part 1, named in the call, but the current range is the first pair,
    // notes 0 and 1, whatever part was named.
    vm::exerciseParts[1].shape = 3;
    vm::makeTwoPitchSong(235, 240, 1);
    ASSERT_EQ(vm::melodyNoteCount, 6);
    for (int i = 0; i < 6; ++i) {
        const vm::SongNote& n = vm::melodyNotes[i];
        // Both pitches stand on the B line: 235 is written as B flat on 240, and 240 is B itself.
        // So the accidental and the syllable tell them apart, not the height.
        EXPECT_EQ(n.spelledStep, 240) << i;
        EXPECT_EQ(n.accidental, i % 2 == 0 ? '_' : ' ') << i;
        EXPECT_EQ(n.letter, 'B') << i;
        EXPECT_EQ(n.syllable, i % 2 == 0 ? "Te" : "Ti") << i;
        EXPECT_EQ(n.lengthUnits, 32);
        EXPECT_EQ(n.startMs, 2100 * i);
    }
    // Two half notes fill a bar and share its x, which grows by 307 a bar: notes 4 and 5 are at
    // 614 and the end entry at 921.
    const int xs[] = {0, 0, 307, 307, 614, 614, 921};
    const int bars[] = {0, 0, 1, 0, 1, 0, 2};
    for (int i = 0; i <= 6; ++i) {
        EXPECT_EQ(vm::melodyNotes[i].x, xs[i]);
        EXPECT_EQ(vm::melodyNotes[i].barLine, bars[i]);
    }
    EXPECT_EQ(vm::melodyNotes[6].syllable, "Te");
    EXPECT_EQ(vm::melodyNotes[6].noteNumber, vm::melodyNotes[0].noteNumber);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(vm::exerciseParts[p].firstNote, 2 * p);
        EXPECT_EQ(vm::exerciseParts[p].lastNote, 2 * p + 1);
        EXPECT_EQ(vm::exerciseParts[p].passed, 1);
        EXPECT_EQ(vm::exerciseParts[p].partKind, p == 2 ? 9 : 5);
    }
    EXPECT_EQ(vm::currentPartFirst, 0);
    EXPECT_EQ(vm::currentPartLast, 1);
    EXPECT_EQ(vm::currentPartShape, 3);
    EXPECT_EQ(vm::pitchWindowCents, 33);
    // The notes after a bar line start their records with it.
    EXPECT_EQ(vm::ballPath[vm::melodyNotes[2].firstBallPoint].barFlag, 1);
    EXPECT_EQ(vm::ballPath[vm::melodyNotes[2].firstBallPoint].x, 307);
    EXPECT_EQ(vm::ballPath[vm::melodyNotes[1].firstBallPoint].barFlag, 0);
}

TEST_F(GeneratedSongs, ABuildReplacesEverythingOfTheSongBefore) {
    // A long earlier song with ties, chords and played records.
    vm::makeTwoPitchSong(180, 200, 0);
    for (int r = 0; r < vm::ballPathCount; ++r) vm::ballPath[r].playedAt = 500;
    vm::melodyNotes[0].tieState = 1;
    vm::melodyNotes[0].tupletPosition = 1;
    vm::chordNoteCount = 3;
    vm::chordNotes[0].chordCode = 160;
    vm::chordNotes[0].chordSymbol = "C";
    int earlierCount = vm::ballPathCount;
    // Key 13 has all seven letters flat, so step 185 would be written as D flat on 190 if the
    // build used the key in force. The C sharp on 180 shows that it doesn't.
    vm::setKeyAccidentals(13);

    vm::makeOneNoteSong(185, '1', 0);
    EXPECT_EQ(vm::melodyNotes[0].spelledStep, 180);  // spelled in key 0, whatever key is in force
    EXPECT_EQ(vm::melodyNotes[0].accidental, '^');
    EXPECT_EQ(vm::keyAccidentals[vm::letterF], -1);  // the screen's signature is left in force
    EXPECT_EQ(syllablesOfNote(0), "1e+a2e+a3e+a4e+a");
    EXPECT_LT(vm::ballPathCount, earlierCount);
    // Goes far past ballPathCount, since played marks of the longer song would otherwise remain
    // behind the shorter one. ASSERT stops at the first bad record instead of printing thousands.
    for (int r = 0; r < 20044; ++r) ASSERT_EQ(vm::ballPath[r].playedAt, -1) << r;
    EXPECT_EQ(vm::chordNoteCount, 0);
    EXPECT_EQ(vm::chordNotes[0].chordCode, 0);
    EXPECT_EQ(vm::chordNotes[0].chordSymbol, "");
}

TEST_F(GeneratedSongs, BallPathKeepsTheSyllableOfATiedNote) {
    vm::makeTriadSong(180, 180, 200, '0', 0);
    // The tie is set by hand after the build, so the ball path has to be built again to see it.
    // Without the tie note 1 would be given syllable 2; tied, it has no attack and keeps its Z,
    // while the count runs on and note 2 still gets 3.
    vm::melodyNotes[1].tieState = 3;
    vm::melodyNotes[1].countSyllable = 'Z';
    vm::buildBallPath(3);
    EXPECT_EQ(vm::ballPath[vm::melodyNotes[1].firstBallPoint].attack, 0);
    EXPECT_EQ(vm::melodyNotes[1].countSyllable, 'Z');
    EXPECT_EQ(vm::melodyNotes[2].countSyllable, '3');
}

}  // namespace

}  // namespace generated_songs_test
