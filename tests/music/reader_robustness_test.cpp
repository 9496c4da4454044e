// Random lesson files built from the characters the readers react to: every
// one must end in a song or in one of the readers' own stops, and a song that
// is accepted must survive the passes that follow it. Run under the sanitizer
// build these also show that nothing reads or writes outside its table.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "music/song_fixtures.h"
#include "music/transposition.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace reader_robustness_test {

namespace {

using lesson_test::StopSeen;

// The index is a plain remainder, so the alphabet must not be empty, and a character listed twice
// in it is drawn about twice as often. A length of 0 gives an empty string.
std::string randomText(std::mt19937& random, std::string_view alphabet, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
    return text;
}

// The fixture resets the shared state once per test, not once per run, so each random text is read
// over whatever the run before it left in the tables.
class ReaderRobustness : public lesson_test::SongTest {};

TEST_F(ReaderRobustness, RandomAbcSongsLoadOrStop) {
    static constexpr std::string_view kMusic = "abcdefgABCDEFGzxzx^_=.~MLRHTuv',,''/2345<>-()(3(2[]||::\"\" \t\\%";
    // One of these goes in front of the fixed L: and Q: lines. The last two put a zero in the
    // metre and in the unit length, where a careless division would fail.
    static constexpr std::string_view kHeaders[] = {"", "M:3/4\n", "M:6/8\n", "K:Eb\n", "K:F#\n", "L:1/16\n",
                                                    "M:C\n", "Q:1/8=90\n", "M:4/0\n", "L:0\n"};
    std::mt19937 random(12345);
    // A stop with another number fails the test, so a random song may not trip a check that
    // belongs to some other part of the program.
    const std::set<int> readerStops{3501, 3502, 3503, 3504};
    int accepted = 0;
    for (int run = 0; run < 1500; ++run) {
        vm::session.currentUserTessitura = static_cast<int32_t>(random() % 4);
        std::string song = std::string(kHeaders[random() % std::size(kHeaders)]) + "L:1/8\nQ:60\n";
        int lines = 1 + static_cast<int>(random() % 4);
        for (int l = 0; l < lines; ++l) {
            song += randomText(random, kMusic, static_cast<int>(random() % 60)) + "\n";
            if (random() % 3 == 0) song += "w:" + randomText(random, "la-_*|~\\ ", 20) + "\n";
        }
        StopSeen stop = lesson_test::stopOf([&] { readMelody(song); });
        if (stop != StopSeen{}) {
            EXPECT_TRUE(readerStops.count(stop.stopNumber)) << song;
            continue;
        }
        ++accepted;
        const int count = vm::loadedNoteCount;
        ASSERT_GE(count, 1);
        ASSERT_LE(count, vm::kSongNoteCapacity);
        ASSERT_LE(vm::ballPathCount, vm::kBallPathCapacity);
        // The loop includes the entry after the last note: it too must point at a real ball point,
        // because the points of note i end where those of note i + 1 begin.
        for (int i = 0; i <= count; ++i) {
            const vm::LoadedNote& note = vm::loadedMelody[i];
            ASSERT_GE(note.firstBallPoint, 0);
            ASSERT_LT(note.firstBallPoint, vm::ballPathCount);
            ASSERT_GE(note.tupletPosition, 0);
            ASSERT_LE(note.tupletPosition, 3);
            ASSERT_GE(note.startUnits, 0);
        }

        // The passes that follow reading: copies, a shuffled and re-pitched
        // part, transposition and a new tempo.
        vm::copyLoadedNotes();
        // The melody text doubles as the chord track, so the chord reader meets the same odd
        // characters. It may stop where the melody reader did not.
        StopSeen chordStop = lesson_test::stopOf([&] { readChords(song); });
        if (chordStop != StopSeen{}) {
            EXPECT_TRUE(readerStops.count(chordStop.stopNumber)) << song;
            continue;
        }
        vm::copyLoadedChords();
        const char* modes = "fscrh";
        // One part spans the whole song in a random mode. With five notes and mode s the line
        // reads "0;4;s;12-40;r;1;u2." or ends in r5.
        std::string parts = "Pitch\n1\n0;" + std::to_string(count - 1) + ";" + modes[random() % 5] + ";12-40;r;1;" +
                            (random() % 2 ? "r5" : "u2") + ".\n";
        int32_t partCount = 0;
        StopSeen partStop = lesson_test::stopOf([&] {
            partCount = readParts(parts);
            vm::varyExerciseParts(partCount);
        });
        // The part line is well formed for any note count from 1 up, so here even a reader's own
        // stop is a failure.
        ASSERT_EQ(partStop, StopSeen{}) << song;
        vm::makeAtLoadCopies();
        vm::songOptions.transposition = static_cast<int32_t>(random() % 25) - 12;
        vm::transposeSong();
        // The divisor runs from 30 to 229, which gives beats from 2000 ms down to about 262 ms.
        vm::songTiming.beatDurationMs = 60000.0 / (30 + random() % 200);
        vm::rescaleSongTempo();
        for (int i = 0; i <= vm::melodyNoteCount; ++i) {
            ASSERT_GE(vm::melodyNotes[i].startMs, 0);
        }
    }
    // If nearly every song stopped, the checks in the loop would prove nothing, so a minimum of
    // accepted songs is required.
    EXPECT_GT(accepted, 100);
}

TEST_F(ReaderRobustness, RandomPartLinesReadOrStop) {
    static constexpr std::string_view kPart = "0123456789;;;;..--fscrhabcxrnudR \t\\";
    std::mt19937 random(777);
    // No song is read here. The count is set by hand because a part's note numbers are judged
    // against it: the last note must stay below 30.
    vm::melodyNoteCount = 30;
    int accepted = 0;
    for (int run = 0; run < 3000; ++run) {
        std::string file = "Pitch\n2\n";
        // Half of the files open with a valid part, so that random lines are also met as a later
        // part and not just as the first.
        if (random() % 2) file += "0;3;f;24-36;a;2;n.\n";
        int lines = 1 + static_cast<int>(random() % 3);
        for (int l = 0; l < lines; ++l) {
            std::string line = randomText(random, kPart, static_cast<int>(random() % 40));
            // A leading digit and semicolon give half of the lines a plausible first field, which
            // lets more of them get as far as the later fields.
            if (random() % 2) line = std::to_string(random() % 8) + ";" + line;
            file += line + "\n";
        }
        int32_t count = 0;
        StopSeen stop = lesson_test::stopOf([&] { count = readParts(file); });
        if (stop != StopSeen{}) {
            EXPECT_GE(stop.stopNumber, 7251) << file;
            EXPECT_LE(stop.stopNumber, 7269) << file;
            continue;
        }
        ++accepted;
        ASSERT_GE(count, 1);
        ASSERT_LE(count, vm::kPartCapacity);
        for (int p = 0; p < count; ++p) {
            const vm::ExercisePart& part = vm::exerciseParts[p];
            ASSERT_GE(part.lastNote, part.firstNote);
            ASSERT_LT(part.lastNote, 30);
            ASSERT_LE(part.lowNote, part.highNote);
            // The starting random note has to lie inside the part's own range, both ends included.
            ASSERT_GE(part.randomNote, part.lowNote);
            ASSERT_LE(part.randomNote, part.highNote);
            ASSERT_GE(part.transposition, 0);
            ASSERT_LE(part.transposition, 50);
        }
    }
    EXPECT_GT(accepted, 100);
}

}  // namespace

}  // namespace reader_robustness_test
