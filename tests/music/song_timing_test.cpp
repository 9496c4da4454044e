#include "music/song_timing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "music/song_fixtures.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace song_timing_test {

namespace {

using vm::ballPath;
using vm::loadedMelody;

class SongTiming : public lesson_test::SongTest {
protected:
    // The syllables of the ball path, one character per record.
    std::string syllables() const {
        std::string s;
        for (int r = 0; r < vm::ballPathCount; ++r) s += ballPath[r].countSyllable;
        return s;
    }
    std::string noteSyllables(int count) const {
        std::string s;
        for (int i = 0; i < count; ++i) s += loadedMelody[i].countSyllable;
        return s;
    }
};

TEST_F(SongTiming, QuarterNotesCountOneEAndA) {
    readMelody("M:4/4\nL:1/4\nQ:60\nCDEF|GABc|\n");
    EXPECT_EQ(vm::pickupLength, 0);
    EXPECT_EQ(noteSyllables(8), "12341234");
    // 4 records per note, and 4 for the end entry's default quarter.
    EXPECT_EQ(vm::ballPathCount, 36);
    EXPECT_EQ(syllables().substr(0, 16), "1e+a2e+a3e+a4e+a");
    for (int i = 0; i < 8; ++i) {
        const vm::BallPathRecord& first = ballPath[loadedMelody[i].firstBallPoint];
        EXPECT_EQ(loadedMelody[i].firstBallPoint, 4 * i);
        EXPECT_EQ(first.attack, 1);
        EXPECT_EQ(first.kind, vm::beatStep);
        EXPECT_EQ(first.beatNumber, i % 4);
        EXPECT_EQ(first.positionUnits, 16 * i);
        EXPECT_EQ(ballPath[4 * i + 1].attack, 0);
        EXPECT_EQ(ballPath[4 * i + 1].noteIndex, i);
    }
    // The bar line before G marks G's first record.
    EXPECT_EQ(ballPath[16].barFlag, 1);
    EXPECT_EQ(ballPath[16].barSpace, 307);
    EXPECT_EQ(ballPath[16].x, 307);
    EXPECT_EQ(ballPath[17].barFlag, 0);
}

TEST_F(SongTiming, EighthsAndAHalfNote) {
    readMelody("M:4/4\nL:1/4\nQ:60\nC/D/E2|\n");
    const double positions[] = {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44};
    const int notes[] = {0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2};
    const int attacks[] = {1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(syllables().substr(0, 12), "1e+a2e+a3e+a");
    for (int r = 0; r < 12; ++r) {
        EXPECT_EQ(ballPath[r].positionUnits, positions[r]) << r;
        EXPECT_EQ(ballPath[r].noteIndex, notes[r]) << r;
        EXPECT_EQ(ballPath[r].attack, attacks[r]) << r;
    }
    EXPECT_EQ(noteSyllables(3), "1+2");
}

TEST_F(SongTiming, UpbeatCountsFromTheBarEnd) {
    struct Case {
        const char* music;
        int pickup;
        char firstSyllable;
    };
    const Case cases[] = {
        {"C|DEFG|", 48, '4'},     // a quarter-note upbeat
        {"C/|DEFG|", 56, '+'},    // an eighth: on the "and" of four
        {"CD|EFGA|", 32, '3'},
        {"CDEF|GABc|", 0, '1'},   // the first bar is full
        {"CDEFGA", 0, '1'},       // no bar line at all
        {"CDEFG|A|", 0, '1'},     // more than a bar before the first bar line
    };
    for (const Case& c : cases) {
        readMelody(std::string("M:4/4\nL:1/4\nQ:60\n") + c.music + "\n");
        EXPECT_EQ(vm::pickupLength, c.pickup) << c.music;
        EXPECT_EQ(loadedMelody[0].countSyllable, c.firstSyllable) << c.music;
    }
    readMelody("M:3/4\nL:1/4\nQ:60\nC|DEF|\n");
    EXPECT_EQ(vm::pickupLength, 32);
    EXPECT_EQ(noteSyllables(4), "3123");
}

TEST_F(SongTiming, SixEightStepsByTwoUnits) {
    readMelody("M:6/8\nL:1/8\nQ:60\nCDE FGA|\n");
    // The beat is an eighth (8 units) counted in steps of 2: six beats a bar.
    EXPECT_EQ(ballPath[1].positionUnits, 2);
    EXPECT_EQ(syllables().substr(0, 8), "1e+a2e+a");
    EXPECT_EQ(noteSyllables(6), "123456");
    EXPECT_EQ(loadedMelody[4].firstBallPoint, 16);
    EXPECT_EQ(ballPath[16].positionUnits, 32);
    EXPECT_EQ(ballPath[16].countSyllable, '5');
}

TEST_F(SongTiming, TripletRecordsSitBetweenTheSubdivisions) {
    readMelody("M:4/4\nL:1/8\nQ:60\n(3CDE F2G2|\n");
    struct Expect {
        double position;
        char syllable;
        int note;
    };
    const Expect expected[] = {{0, '1', 0},        {4, 'e', 0}, {16.0 / 3, 't', 1}, {8, '+', 1},
                               {32.0 / 3, 'l', 2}, {12, 'a', 2}, {16, '2', 3}};
    for (int r = 0; r < 7; ++r) {
        EXPECT_DOUBLE_EQ(ballPath[r].positionUnits, expected[r].position) << r;
        EXPECT_EQ(ballPath[r].countSyllable, expected[r].syllable) << r;
        EXPECT_EQ(ballPath[r].noteIndex, expected[r].note) << r;
    }
    EXPECT_EQ(ballPath[0].inTuplet, 1);
    EXPECT_EQ(ballPath[2].inTuplet, 1);
    EXPECT_EQ(ballPath[6].inTuplet, 0);
    EXPECT_EQ(noteSyllables(4), "1tl2");
    EXPECT_EQ(loadedMelody[3].startUnits, 16);
    // A triplet upbeat counts two of its three lengths: a half bar here.
    readMelody("M:4/4\nL:1/8\nQ:60\n(3CDE F2|G4|\n");
    EXPECT_EQ(vm::pickupLength, 32);
}

TEST_F(SongTiming, EndEntryStartsWhereTheWrittenLengthsEnd) {
    readMelody("L:1/8\nQ:60\nC3D (3EFG A4\n");
    EXPECT_EQ(vm::loadedNoteCount, 6);
    EXPECT_DOUBLE_EQ(loadedMelody[6].startUnits, 24 + 8 + 16 + 32);
}

TEST_F(SongTiming, SixteenthBeamsGetTheirOwnKinds) {
    readMelody("L:1/16\nQ:60\nCDEF G2AB cdef2\n");
    // C..F: first, inside, inside, last; G2AB: an eighth first, a sixteenth
    // after a longer note, last; cdef2: sixteenths, one before a longer note,
    // an eighth last.
    const int kinds[] = {2, 5, 5, 8, 1, 6, 8, 2, 5, 4, 7};
    for (int i = 0; i < 11; ++i) EXPECT_EQ(loadedMelody[i].beamKind, kinds[i]) << i;
}

}  // namespace

}  // namespace song_timing_test
