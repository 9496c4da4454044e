/*
 * Checks that repeating a phrase inserts a copy of its notes directly behind it and shifts what
 * follows. The melody, ball path, chords and exercise parts live in global tables, where an end
 * entry sits just behind the counted entries of the first three. makeSong rewrites the start of
 * those tables and their counts, so it has to run before repeatPhrase; the part table is filled
 * separately for insertRepeatedPart. The tests then read the same tables back and compare times,
 * positions and links between entries.
 */
#include "exercises/singing/phrase_repeat.h"

#include <gtest/gtest.h>

#include <vector>

#include "music/exercise_parts.h"
#include "music/song_tables.h"

namespace vm::singing {
// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace phrase_repeat_test {
namespace {

// Three notes of 1000 ms at x 100, 150, 200 (end entry at 3000 ms, x 250),
// two ball-path records of 500 ms per note, and the given chord starts
// (each chord 1000 ms long, the end entry behind them at 3000 ms).
void makeSong(const std::vector<int32_t>& chordStarts) {
    melodyNoteCount = 3;
    // The loop includes index 3, the end entry, which is not counted in melodyNoteCount but has a
    // start time and position like a note.
    for (int32_t i = 0; i <= 3; ++i) {
        SongNote& note = melodyNotes[static_cast<std::size_t>(i)];
        note = SongNote{};
        note.startMs = 1000 * i;
        note.lengthMs = 1000;
        note.lengthUnits = 16;
        note.x = 100 + 50 * i;
        note.noteNumber = 30 + i;
        note.letter = 'c';
        note.firstBallPoint = 2 * i;
        // Any value other than -1 would do here; it lets the tests see that a copy is marked as
        // not yet played.
        note.playedAt = 5;
    }
    ballPathCount = 6;
    for (int32_t r = 0; r <= 6; ++r) {
        BallPathRecord& record = ballPath[static_cast<std::size_t>(r)];
        record = BallPathRecord{};
        // Records 0 and 1 belong to note 0, 2 and 3 to note 1, and so on; the end record 6 points
        // at the end note 3.
        record.noteIndex = r / 2;
        record.timeMs = 500 * r;
        record.spanMs = 500;
        record.beatNumber = r;
        record.x = 100 + 25 * r;
        record.playedAt = 7;
    }
    chordNoteCount = static_cast<int32_t>(chordStarts.size());
    for (std::size_t j = 0; j <= chordStarts.size(); ++j) {
        SongNote& entry = chordNotes[j];
        entry = SongNote{};
        // With no chords the loop still runs once and writes the end entry at index 0.
        entry.startMs = j < chordStarts.size() ? chordStarts[j] : 3000;
        entry.lengthMs = 1000;
        entry.chordCode = static_cast<int32_t>(j) + 1;
        entry.x = 100 + static_cast<int32_t>(j) * 50;
    }
}

TEST(PhraseRepeat, TwoNotePhraseIsCopiedBehindItselfWithItsBallPath) {
    makeSong({});
    // The arguments are the last note of the phrase and its length in notes, so (2, 2) repeats
    // notes 1 and 2. The copies become notes 3 and 4, and the end entry moves from index 3 to 5.
    ASSERT_TRUE(repeatPhrase(2, 2));
    EXPECT_EQ(melodyNoteCount, 5);
    const int32_t starts[] = {0, 1000, 2000, 3000, 4000, 5000};
    const int32_t xs[] = {100, 150, 200, 250, 300, 350};
    const int32_t notes[] = {30, 31, 32, 31, 32};
    const int32_t firstBalls[] = {0, 2, 4, 6, 8, 10};
    for (int32_t i = 0; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const SongNote& note = melodyNotes[static_cast<std::size_t>(i)];
        EXPECT_EQ(note.startMs, starts[i]);
        EXPECT_EQ(note.x, xs[i]);
        EXPECT_EQ(note.firstBallPoint, firstBalls[i]);
        // Entry 5 is the end entry, so no pitch is expected of it.
        if (i < 5) {
            EXPECT_EQ(note.noteNumber, notes[i]);
        }
    }
    EXPECT_EQ(melodyNotes[3].playedAt, -1);
    EXPECT_EQ(melodyNotes[4].playedAt, -1);
    // Two notes bring four records along: 2 to 5 are copied to 6 to 9, and the end record moves to
    // 10.
    EXPECT_EQ(ballPathCount, 10);
    for (int32_t r = 0; r <= 10; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(ballPath[static_cast<std::size_t>(r)].timeMs, 500 * r);  // no gaps
        EXPECT_EQ(ballPath[static_cast<std::size_t>(r)].noteIndex, r / 2);
    }
    EXPECT_EQ(ballPath[6].beatNumber, 2);  // copied from the phrase's first record
    EXPECT_EQ(ballPath[10].playedAt, -1);
}

TEST(PhraseRepeat, OneNotePhraseGetsItsChordCopiedAndLaterChordsMoved) {
    makeSong({0, 1000, 2000});
    // Repeats note 1 alone. Its chord, code 2 at 1000 ms, is copied to 2000 ms; the chord with
    // code 3 moves on to 3000 ms and the end entry to 4000 ms.
    ASSERT_TRUE(repeatPhrase(1, 1));
    EXPECT_EQ(chordNoteCount, 4);
    const int32_t starts[] = {0, 1000, 2000, 3000, 4000};
    const int32_t codes[] = {1, 2, 2, 3, 4};
    for (int32_t j = 0; j <= 4; ++j) {
        SCOPED_TRACE(j);
        EXPECT_EQ(chordNotes[static_cast<std::size_t>(j)].startMs, starts[j]);
        EXPECT_EQ(chordNotes[static_cast<std::size_t>(j)].chordCode, codes[j]);
    }
    // The copied chord has to stand under the copied note, not at the place of its source.
    EXPECT_EQ(chordNotes[2].x, melodyNotes[2].x);
    EXPECT_EQ(melodyNotes[2].noteNumber, 31);
}

TEST(PhraseRepeat, NoChordIsInventedForANoteWithoutOne) {
    makeSong({0, 2000});
    ASSERT_TRUE(repeatPhrase(1, 1));
    EXPECT_EQ(chordNoteCount, 2);
    // Note 1 starts at 1000 ms, where no chord begins, so nothing is copied. The chord from 2000
    // ms still moves back by the length of the inserted note.
    EXPECT_EQ(chordNotes[1].startMs, 3000);
    EXPECT_EQ(chordNotes[1].chordCode, 2);
}

TEST(PhraseRepeat, SlurAndBeamKeepTheirRelativeLinksInTheCopy) {
    makeSong({});
    SongNote& first = melodyNotes[1];
    SongNote& second = melodyNotes[2];
    first.arcState = 1;
    second.arcState = 3;
    // Links are indexes into the whole note table, so a plain copy would still point at the source
    // phrase. Behind a two-note phrase they must all grow by 2: 1 becomes 3 and 2 becomes 4.
    first.arcLinks[0] = second.arcLinks[0] = {1, 2};
    first.beamKind = 1;
    second.beamKind = 3;
    first.beamFirst = second.beamFirst = 1;
    first.beamLast = second.beamLast = 2;
    first.beamTop = second.beamTop = 1;
    first.tupletSize = 3;
    ASSERT_TRUE(repeatPhrase(2, 2));
    for (int32_t i : {3, 4}) {
        SCOPED_TRACE(i);
        const SongNote& copy = melodyNotes[static_cast<std::size_t>(i)];
        EXPECT_EQ(copy.arcLinks[0].first, 3);
        EXPECT_EQ(copy.arcLinks[0].last, 4);
        EXPECT_EQ(copy.beamFirst, 3);
        EXPECT_EQ(copy.beamLast, 4);
        EXPECT_EQ(copy.beamTop, 3);
    }
    EXPECT_EQ(melodyNotes[3].tupletSize, 3);  // a full copy of its source
}

TEST(PhraseRepeat, FullTablesRefuseTheRepeatUntouched) {
    makeSong({});
    // Only the count is raised; the refusal has to come from it, before any entry is shifted past
    // the end of the table.
    melodyNoteCount = kSongNoteCapacity;
    EXPECT_FALSE(repeatPhrase(2, 1));
    EXPECT_EQ(melodyNoteCount, kSongNoteCapacity);
    makeSong({});
    // Three notes ending at note 1 would begin at 1 - 3 + 1 = -1.
    EXPECT_FALSE(repeatPhrase(1, 3));  // the phrase would start before note 0
}

TEST(PhraseRepeat, PartTableGetsTheCopyAsItsNextPart) {
    exerciseParts.fill(ExercisePart{});
    exerciseParts[0] = {.firstNote = 0, .lastNote = 0, .partKind = kPlainPartKind, .passed = 1};
    exerciseParts[1] = {.firstNote = 1, .lastNote = 2, .repeatCount = 4, .randomNote = 40,
                        .partKind = kLastPartKind, .passed = 0};
    // Part 1 covers notes 1 and 2, so its copy covers 3 and 4. The copy takes over the last-part
    // mark and the source becomes a plain part, which keeps the mark at the end of the table.
    ASSERT_TRUE(insertRepeatedPart(1, 2));
    EXPECT_EQ(exerciseParts[1].partKind, kPlainPartKind);
    EXPECT_EQ(exerciseParts[2].firstNote, 3);
    EXPECT_EQ(exerciseParts[2].lastNote, 4);
    EXPECT_EQ(exerciseParts[2].repeatCount, 4);
    EXPECT_EQ(exerciseParts[2].randomNote, 40);
    EXPECT_EQ(exerciseParts[2].partKind, kLastPartKind);
    // The copy counts as passed even though its source does not.
    EXPECT_EQ(exerciseParts[2].passed, 1);

    exerciseParts.fill(ExercisePart{});
    exerciseParts[1023].partKind = kLastPartKind;
    // The last part already occupies index 1023, so there is no row left to shift into; part 1000
    // must stay untouched.
    EXPECT_FALSE(insertRepeatedPart(1000, 1));
    EXPECT_EQ(exerciseParts[1000].partKind, 0);
    exerciseParts[1022].partKind = kLastPartKind;
    // With the last part at 1022 one row is free behind it, which is just enough.
    EXPECT_TRUE(insertRepeatedPart(1022, 1));
    EXPECT_EQ(exerciseParts[1023].partKind, kLastPartKind);
}

}  // namespace
}  // namespace phrase_repeat_test
}  // namespace vm::singing
