/*
 * Feeds short texts to the reader of exercise parts and checks what lands in shared state, or
 * which stop ends the read. A text has a keyword line, a line with a number, then part lines of
 * the form first;last;mode;low-high;shape;repeats;transposition and a full stop. A good read
 * returns the number of parts, fills exerciseParts and songPlayhead, and takes the current part's
 * range and shape from the first part. The last test drives the line scanner directly.
 */
#include "music/exercise_parts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "music/song_fixtures.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace exercise_parts_test {

namespace {

using lesson_test::StopSeen;
using vm::exerciseParts;

class ExerciseParts : public lesson_test::SongTest {
protected:
    // Last notes are checked against this count, so 19 is the highest a part may name and 0;20 is
    // refused with 7261. gtest builds a new fixture object for each test, which sets the count
    // again each time.
    ExerciseParts() { vm::melodyNoteCount = 20; }

    int32_t read(const std::string& text) { return readParts(text); }
    StopSeen stopOf(const std::string& text) {
        return lesson_test::stopOf([&] { read(text); });
    }
};

TEST_F(ExerciseParts, KeywordsAreComparedExactly) {
    const char* keywords[] = {"Pitch",        "Rhythm",      "Loudness",        "NoteOk",      "Song",
                              "IntervalFirst", "IntervalLast", "NameInterval",   "LeftOrRight", "HowManyNotes",
                              "WhichNote",    "NoteInChord", "SingleChordNote", "EarTraining", "Triad",
                              "SeventhChord", "MoveNotes",   "LearningBox",     "SingleNoteRecognition",
                              "IntervalRecognition"};
    // Runs beside the keywords by index and skips 7 and 8: IntervalLast gives 6, NameInterval 9. A
    // new keyword needs its number at the same place.
    const int types[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    for (int k = 0; k < 20; ++k) {
        read(std::string(keywords[k]) + "\n1\n0;3;f;24-36;a;2;n.\n");
        EXPECT_EQ(vm::songPlayhead.exerciseType, types[k]) << keywords[k];
    }
    read("Song\r\n1\r\n0;3;f;24-36;a;2;n.\r\n");
    EXPECT_EQ(vm::songPlayhead.exerciseType, vm::songExercise);
    for (const char* wrong : {"pitch", "Pitch ", " Pitch", "", "7"}) {
        EXPECT_EQ(stopOf(std::string(wrong) + "\n1\n0;3;f;24-36;a;2;n.\n"), (StopSeen{0, 7254})) << wrong;
        // A refused keyword leaves the type at 22, one above the highest in the table, so the type
        // of an earlier read doesn't linger.
        EXPECT_EQ(vm::songPlayhead.exerciseType, 22);
    }
}

TEST_F(ExerciseParts, ValueLineReadsTheNumberInIt) {
    read("Pitch\n1.5x\n0;3;f;24-36;a;2;n.\n");
    EXPECT_DOUBLE_EQ(vm::songPlayhead.exerciseValue, 1.5);
    read("Pitch\nspeed 0.1\n0;3;f;24-36;a;2;n.\n");
    EXPECT_DOUBLE_EQ(vm::songPlayhead.exerciseValue, 0.1);
    read("Pitch\n4.5\n0;3;f;24-36;a;2;n.\n");
    EXPECT_DOUBLE_EQ(vm::songPlayhead.exerciseValue, 4.5);
    // Both ends of the range, 0.1 and 4.5, were accepted above; 0.09 and 4.51 fall just outside. A
    // line without a number gets the same stop as one out of range.
    for (const char* value : {"letters only", "0.09", "4.51", "", "45"})
        EXPECT_EQ(stopOf(std::string("Pitch\n") + value + "\n0;3;f;24-36;a;2;n.\n"), (StopSeen{4, 7256})) << value;
}

TEST_F(ExerciseParts, OnePartLine) {
    exerciseParts[0].passed = 0;
    EXPECT_EQ(read("Pitch\n1\n0;3;f;24-36;a;2;n.\n"), 1);
    const vm::ExercisePart& p = exerciseParts[0];
    EXPECT_EQ(p.firstNote, 0);
    EXPECT_EQ(p.lastNote, 3);
    EXPECT_EQ(p.playMode, 0);
    EXPECT_EQ(p.lowNote, 24);
    EXPECT_EQ(p.highNote, 36);
    EXPECT_EQ(p.shape, 0);
    EXPECT_EQ(p.repeatCount, 2);
    EXPECT_EQ(p.transposition, 0);
    // 9 marks the last part of the list; a part with another after it gets 5, as the next test
    // shows.
    EXPECT_EQ(p.partKind, 9);
    EXPECT_EQ(p.passed, 1);
    EXPECT_GE(p.randomNote, 24);
    EXPECT_LE(p.randomNote, 36);
    // The entry behind the last part is filled too, though not counted: it starts and ends one
    // past the last note, here 3 + 1 = 4.
    EXPECT_EQ(exerciseParts[1].firstNote, 4);
    EXPECT_EQ(exerciseParts[1].lastNote, 4);
    EXPECT_EQ(exerciseParts[1].playMode, 0);
    EXPECT_EQ(exerciseParts[1].transposition, 0);
    EXPECT_EQ(vm::currentPartFirst, 0);
    EXPECT_EQ(vm::currentPartLast, 3);
    EXPECT_EQ(vm::currentPartShape, 0);
}

TEST_F(ExerciseParts, FieldsLettersAndBlanks) {
    exerciseParts[1].passed = 1;
    exerciseParts[2].passed = 0;
    // These lines vary what the reader tolerates: blanks and tabs around fields, the sign between
    // low and high (-, + or /), and a blank inside the transposition. They also touch limits: high
    // note 51, repeat counts 0 and 50.
    int32_t count = read("Pitch\n1\n"
                         " 0 ;1; s ;3-5;b;0;u 3 .\n"
                         "2;3;c;24+30;c;50;d12.\n"
                         "\t4 ; 9 ; r ; 10/10 ; x ; 7 ; r0 .\n"
                         "0;2;h;0-51;r;1;R12.\n");
    ASSERT_EQ(count, 4);
    // In line order the mode letters are s, c, r, h and the shape letters b, c, x, r, so r is mode
    // 3 but shape 4.
    const int modes[] = {1, 2, 3, 4};
    const int shapes[] = {1, 2, 3, 4};
    const int codes[] = {8, 36, 1, 50};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(exerciseParts[i].playMode, modes[i]) << i;
        EXPECT_EQ(exerciseParts[i].shape, shapes[i]) << i;
        EXPECT_EQ(exerciseParts[i].transposition, codes[i]) << i;
        EXPECT_EQ(exerciseParts[i].partKind, i == 3 ? 9 : 5) << i;
    }
    EXPECT_EQ(exerciseParts[2].randomNote, 10);
    EXPECT_EQ(exerciseParts[1].repeatCount, 50);
    EXPECT_EQ(exerciseParts[4].firstNote, 3);
    // The first part's flag is set; the others keep what they had.
    EXPECT_EQ(exerciseParts[1].passed, 1);
    EXPECT_EQ(exerciseParts[2].passed, 0);
    EXPECT_EQ(vm::currentPartShape, 1);
}

TEST_F(ExerciseParts, TranspositionCodes) {
    struct Case {
        const char* field;
        int code;
    };
    // For a number n from 1 to 12 the codes follow 3n - 1 for u, 3n for d, 3n + 1 for r and 38 + n
    // for R: u2 gives 5, d12 gives 36, r12 gives 37, R12 gives 50. With n = 0 the letter no longer
    // matters and the code is 1; a letter without a number counts as 0.
    const Case cases[] = {{"n", 0},   {"u0", 1},  {"d0", 1},  {"r0", 1},  {"R0", 1},  {"u1", 2},  {"d1", 3},
                          {"r1", 4},  {"R1", 39}, {"u2", 5},  {"u12", 35}, {"d12", 36}, {"r12", 37}, {"R12", 50},
                          {"u", 1},   {"d 7", 21}};
    for (const Case& c : cases) {
        read(std::string("Pitch\n1\n0;3;f;24-36;a;2;") + c.field + ".\n");
        EXPECT_EQ(exerciseParts[0].transposition, c.code) << c.field;
    }
    struct Refused {
        const char* field;
        int stop;
    };
    for (Refused r : {Refused{"u13", 7265}, Refused{"d13", 7266}, Refused{"r99", 7267}, Refused{"R13", 7268}})
        EXPECT_EQ(stopOf(std::string("Pitch\n1\n0;3;f;24-36;a;2;") + r.field + ".\n"), (StopSeen{0, r.stop}))
            << r.field;
}

TEST_F(ExerciseParts, RandomNotesStayInRangeAndModeCTakesWhiteKeys) {
    std::set<int> seenS;
    // Note 24 is a white key and 25 a black one, so mode c has one choice and mode s two. If both
    // are drawn evenly, 40 rounds make it very unlikely that s misses one.
    for (int k = 0; k < 40; ++k) {
        read("Pitch\n1\n0;3;c;24-25;a;2;n.\n");
        EXPECT_EQ(exerciseParts[0].randomNote, 24);
        read("Pitch\n1\n0;3;s;24-25;a;2;n.\n");
        seenS.insert(exerciseParts[0].randomNote);
    }
    EXPECT_EQ(seenS, (std::set<int>{24, 25}));
    for (int k = 0; k < 40; ++k) {
        read("Pitch\n1\n0;3;c;3-15;a;2;n.\n");
        int n = exerciseParts[0].randomNote;
        // From 3, a C, up to 15, the next C, the black keys are 4, 6, 9, 11 and 13.
        EXPECT_TRUE(n >= 3 && n <= 15 && n != 4 && n != 6 && n != 9 && n != 11 && n != 13) << n;
    }
}

TEST_F(ExerciseParts, ContinuationsAndTheEndOfTheList) {
    EXPECT_EQ(read("Pitch\n1\n0;3;f;24-36;\\\na;2;n.\n4;7;f;24-36;a;2;n.\n"), 2);
    EXPECT_EQ(exerciseParts[0].shape, 0);
    EXPECT_EQ(exerciseParts[1].firstNote, 4);
    // A blank line or a comment ends the list quietly.
    EXPECT_EQ(read("Pitch\n1\n0;3;f;24-36;a;2;n.\n\n4;7;f;24-36;a;2;n.\n"), 1);
    EXPECT_EQ(read("Pitch\n1\n0;3;f;24-36;a;2;n.\n// parts below are off\n4;7;f;24-36;a;2;n.\n"), 1);
    // This line is longer than a part line may be, yet it ends the list like a comment because it
    // doesn't begin as a part.
    EXPECT_EQ(read("Pitch\n1\n0;3;f;24-36;a;2;n.\n" + std::string(1500, '%') + "\n"), 1);
    EXPECT_EQ(exerciseParts[0].partKind, 9);
    // Parts start at 0 or right after the previous part.
    EXPECT_EQ(read("Pitch\n1\n0;3;f;24-36;a;2;n.\n4;7;f;24-36;a;2;n.\n0;2;f;24-36;a;2;n.\n"), 3);
    EXPECT_EQ(exerciseParts[3].firstNote, 3);
}

TEST_F(ExerciseParts, RefusesMalformedFilesWithItsStops) {
    const std::string head = "Pitch\n1\n";
    const std::string part = "0;3;f;24-36;a;2;n.\n";
    std::string tooMany = head;
    // 1025 parts are one over the limit; starting each at 0 keeps the rule on where parts begin.
    for (int k = 0; k < 1025; ++k) tooMany += "0;1;f;24-36;a;2;n.\n";
    struct Case {
        const char* name;
        std::string text;
        StopSeen stop;
    };
    // The first number of a pair tells apart faults that share stop 7256: 1 for no part, 2 for no
    // white key, 3 for low above high, 6 for last before first. In the spaced-out case the blanks
    // around the dash of 24 - 36 are refused, since FieldsLettersAndBlanks reads blanks around
    // semicolons. The huge number is refused as too high, like 52, rather than wrapping into
    // range.
    const Case cases[] = {
        {"empty file", "", {0, 7253}},
        {"no value line", "Pitch\n", {0, 7255}},
        {"no part line", head, {1, 7256}},
        {"only a comment", head + "no parts\n", {1, 7256}},
        {"blanks before the separator", head + "0 ; 3 ; s ; 24 - 36 ; a ; 2 ; u 3 .\n", {0, 7269}},
        {"gap between parts", head + part + "5;7;f;24-36;a;2;n.\n", {0, 7258}},
        {"first part not at 0", head + "1;3;f;24-36;a;2;n.\n", {0, 7258}},
        {"more than 1024 parts", tooMany, {0, 7260}},
        {"last at the note count", head + "0;20;f;24-36;a;2;n.\n", {0, 7261}},
        {"last before first", head + part + "4;2;f;24-36;a;2;n.\n", {6, 7256}},
        {"high above C6", head + "0;3;f;24-52;a;2;n.\n", {0, 7263}},
        {"repeat count above 50", head + "0;3;f;24-36;a;51;n.\n", {0, 7264}},
        {"mode letter", head + "0;3;F;24-36;a;2;n.\n", {0, 7269}},
        {"shape letter", head + "0;3;f;24-36;d;2;n.\n", {0, 7269}},
        {"transposition letter", head + "0;3;f;24-36;a;2;x.\n", {0, 7269}},
        {"missing terminator", head + "0;3;f;24-36;a;2;n\n", {0, 7269}},
        {"missing separator", head + "0;3f;24-36;a;2;n.\n", {0, 7269}},
        {"truncated line", head + "0;3;f;24\n", {0, 7269}},
        {"part line longer than 1000", head + "0;3;f;24-36;a;2;n." + std::string(990, ' ') + "\n", {0, 7269}},
        {"mode c without a white key", head + "0;3;c;25-25;a;2;n.\n", {2, 7256}},
        {"low above high", head + "0;3;s;30-20;a;2;n.\n", {3, 7256}},
        {"huge numbers", head + "0;3;f;24-99999999999999999999;a;2;n.\n", {0, 7263}},
    };
    for (const Case& c : cases) EXPECT_EQ(stopOf(c.text), c.stop) << c.name;
    // The file's own faults, before any text is read.
    testing_support::TempDataFolder data;
    EXPECT_EQ(lesson_test::stopOf([] {
                  int32_t count = 0;
                  vm::readExerciseParts("lesson9/ExerciseParts.txt", count, vm::songPlayhead.exerciseValue);
              }),
              (StopSeen{0, 7252}));
    EXPECT_EQ(lesson_test::stopOf([] {
                  int32_t count = 0;
                  vm::readExerciseParts("", count, vm::songPlayhead.exerciseValue);
              }),
              (StopSeen{0, 7251}));
}

TEST(ExercisePartScan, ReadNumberAndSkipBlanks) {
    vm::PartLineScan scan;
    scan.text.fill(' ');
    const std::string line = "  \t12x 99999999999999";
    std::copy(line.begin(), line.end(), scan.text.begin());
    // On a blank, readNumber gives 0 and stays put, so blanks have to be skipped before a number
    // is read.
    EXPECT_EQ(vm::readNumber(scan), 0);
    EXPECT_EQ(scan.position, 0);
    vm::skipBlanks(scan);
    EXPECT_EQ(scan.position, 3);
    EXPECT_EQ(vm::readNumber(scan), 12);
    EXPECT_EQ(scan.position, 5);
    scan.position = 7;
    EXPECT_EQ(vm::readNumber(scan), INT32_MAX);
    scan.position = 500;
    vm::skipBlanks(scan);
    EXPECT_EQ(scan.position, 999);
    scan.text.fill('7');
    scan.position = 0;
    EXPECT_EQ(vm::readNumber(scan), INT32_MAX);
    // The two scanners stop at different bounds: readNumber runs to 1001 through unbroken digits,
    // skipBlanks only to 999.
    EXPECT_EQ(scan.position, 1001);
}

}  // namespace

}  // namespace exercise_parts_test
