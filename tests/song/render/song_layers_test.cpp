// The rules of the song screen's moving layers, checked without a window:
// the ball's heights and waits, the trail's bar-line gaps and its cap, the
// pitch trace's breaks, the scope's readout and trigger, the teacher's pose,
// the text rows, the on-beat hints, the points bar's flash and the
// composers' layer order.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "app/program_reset.h"
#include "core/program_state.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/render/ball_trail.h"
#include "song/render/song_panels.h"
#include "song/render/song_screens.h"
#include "song/render/song_texts.h"
#include "song/render/teacher_figures.h"
#include "song/render/voice_traces.h"
#include "staff_song_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace song_layers_test {

namespace {

// Both helpers return references into the global tables, so a test that writes through them
// changes what the code under test reads.
vm::BallPathRecord& record(int32_t k) { return vm::ballPath[static_cast<std::size_t>(k)]; }
vm::SongNote& note(int32_t k) { return vm::melodyNotes[static_cast<std::size_t>(k)]; }

// ---- Ball trail ----

class BallTrailTest : public ::testing::Test {
protected:
    // The ball code works on globals, so each of them goes back to its start value before the few
    // fields these tests rely on are filled in.
    void SetUp() override {
        vm::resetSharedState();
        vm::resetSongTables();
        vm::songClock = {};
        vm::ballTrail = {};
        // This makes 0.12 height units per ms, so the ball covers its full height of 30 in one 250
        // ms span. The expected heights below use the 0.12 directly.
        vm::songTiming.markerSpeed = 30.0 / 250;  // a half beat of 250 ms
        // One note over the whole path, played at 0.
        vm::melodyNoteCount = 1;
        note(0).playedAt = 0;
        note(0).letter = 'c';
    }
    void TearDown() override {
        vm::resetSongTables();
        vm::resetSharedState();
        vm::songClock = {};
    }

    // Records of the given kinds every span ms from 0; the first played
    // ones reached on time.
    static void makePath(const std::vector<int32_t>& kinds, int32_t span, int32_t played) {
        // makePath({1, 2, 1, 2}, 250, 2) gives records due at 0, 250, 500 and 750, of which the
        // last two have playedAt -1, not reached yet. Offsets and bar fields are not written here;
        // a test that needs them sets them after this call.
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            vm::BallPathRecord& r = record(static_cast<int32_t>(i));
            r.kind = kinds[i];
            r.timeMs = static_cast<int32_t>(i) * span;
            r.spanMs = span;
            r.playedAt = static_cast<int32_t>(i) < played ? r.timeMs : -1;
        }
        vm::ballPathCount = static_cast<int32_t>(kinds.size());
    }

    struct Point {
        double x, height;
        bool startsStrip;
    };
    // Gathers the trail's three parallel arrays into one list of points, up to pointCount; entries
    // beyond it are not part of the trail.
    static std::vector<Point> points() {
        std::vector<Point> out;
        for (int32_t i = 0; i < vm::ballTrail.pointCount; ++i) {
            const auto u = static_cast<std::size_t>(i);
            out.push_back({vm::ballTrail.pointX[u], vm::ballTrail.pointHeight[u], vm::ballTrail.startsStrip[u] != 0});
        }
        return out;
    }
    static void expectPoints(const std::vector<Point>& expected) {
        const std::vector<Point> got = points();
        // Has to be an ASSERT: with a differing number of points the loop below would index past
        // the shorter list.
        ASSERT_EQ(got.size(), expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "point " << i);
            EXPECT_DOUBLE_EQ(got[i].x, expected[i].x);
            EXPECT_NEAR(got[i].height, expected[i].height, 1e-9);
            EXPECT_EQ(got[i].startsStrip, expected[i].startsStrip);
        }
    }
};

TEST_F(BallTrailTest, HeightsOfTheSyllables) {
    struct Case {
        int32_t kind, before;
        double height;
    };
    // Kinds 5 and 6 appear after several predecessors because their height depends on the kind
    // before: 5 is 25 after a 1 but 5 after a 2. The 7.5 passed along as the previous height comes
    // back only for a 6 after a 5.
    const Case cases[] = {
        {1, 2, 30}, {2, 1, 0}, {3, 1, 15}, {4, 2, 15},
        {5, 1, 25}, {5, 2, 5}, {5, 3, 10}, {5, 4, 20},
        {6, 1, 20}, {6, 2, 10}, {6, 3, 5}, {6, 4, 25},
        {6, 5, 7.5},  // the third of a triplet after its second: the height before
    };
    for (const Case& c : cases)
        EXPECT_EQ(vm::ballHeightOfRecord(c.kind, c.before, 7.5), c.height) << c.kind << " after " << c.before;
}

TEST_F(BallTrailTest, NothingBeforeTheFirstSyllableIsReached) {
    // With 0 records played the whole path is still to come, even though the clock at 100 is past
    // the due time of the first.
    makePath({1, 2, 1, 2}, 250, 0);
    vm::frameClock.audioClock = 100;
    vm::updateBallPosition();
    EXPECT_EQ(vm::ballTrail.pointCount, 0);
}

TEST_F(BallTrailTest, OnTimeTheBallBouncesAndMovesOnFromTheLastSyllable) {
    // Four of the five records are reached, so at 800 the ball is 50 ms on its way from the record
    // at 750 to the one still to come. It has risen 0.12 * 50 = 6 by then.
    makePath({1, 2, 1, 2, 1}, 250, 4);
    vm::frameClock.audioClock = 800;
    vm::updateBallPosition();
    // Point 0 keeps its height: a beat followed by "+" has no page-start value.
    expectPoints({{0, 0, false}, {250, 0, false}, {500, 30, false}, {750, 0, false}, {800, 0 + 0.12 * 50, false}});
}

TEST_F(BallTrailTest, HeldSongRunsLevelAndWaitsAfter200Ms) {
    makePath({1, 2, 1, 2, 1}, 250, 4);
    // The late syllable leaves two points of equal height, one where it fell due at 750 and one
    // where it was reached at 900. The rise then counts from 900, giving 0.12 * 100 = 12 at 1000.
    record(3).playedAt = 900;  // reached 150 ms late: the song was held
    vm::frameClock.audioClock = 1000;
    vm::updateBallPosition();
    expectPoints({{0, 0, false}, {250, 0, false}, {500, 30, false}, {750, 0, false}, {900, 0, false},
                  {1000, 0.12 * 100, false}});

    // The next syllable is more than 200 ms overdue: the ball waits level.
    vm::frameClock.audioClock = 1400;
    vm::updateBallPosition();
    const std::vector<Point> got = points();
    ASSERT_EQ(got.size(), 7u);
    EXPECT_EQ(got[5].x, 1150);
    EXPECT_EQ(got[5].height, 0);
    EXPECT_EQ(got[6].x, 1400);
    EXPECT_EQ(got[6].height, 0);
}

TEST_F(BallTrailTest, MovingAndWaitingHeightsByKind) {
    struct Case {
        int32_t kindBefore, kind;
        double moving;   // at 50 ms after the syllable
        double waiting;  // more than 200 ms overdue
    };
    // The moving height starts from the height of the kind and changes by 0.12 * 50 = 6. For kinds
    // 4 to 6 the waiting height is a different one: a 5 after a 1 moves on from 10 but waits at 0.
    const Case cases[] = {
        {2, 1, 30 - 6, 30}, {1, 2, 0 + 6, 0},  {1, 3, 15 - 6, 15}, {2, 4, 15 + 6, 30},
        {1, 5, 10 - 6, 0},  {2, 5, 20 + 6, 30}, {3, 6, 20 - 6, 15}, {5, 6, 10 + 6, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " after " << c.kindBefore);
        // The kind under test is record 2, reached at 500, with a plain beat to come after it at
        // 750.
        makePath({1, c.kindBefore, c.kind, 1}, 250, 3);
        vm::frameClock.audioClock = 550;
        vm::updateBallPosition();
        ASSERT_GE(vm::ballTrail.pointCount, 1);
        EXPECT_NEAR(vm::ballTrail.pointHeight[static_cast<std::size_t>(vm::ballTrail.pointCount - 1)], c.moving, 1e-9);
        // The next record was due at 750, so 951 is 201 ms late, just past the 200 ms limit. The
        // point before the last must then be the due time itself.
        vm::frameClock.audioClock = 951;
        vm::updateBallPosition();
        EXPECT_EQ(vm::ballTrail.pointHeight[static_cast<std::size_t>(vm::ballTrail.pointCount - 1)], c.waiting);
        EXPECT_EQ(vm::ballTrail.pointX[static_cast<std::size_t>(vm::ballTrail.pointCount - 2)], 750);
    }
}

TEST_F(BallTrailTest, BarLineLeavesAGapAndTheBeatMarkGoesAfterIt) {
    makePath({1, 2, 1, 2}, 250, 4);
    // The records from the bar line on are shifted right by the width of the bar space, so their
    // points land at time + 150: 750 becomes 900 and the clock at 760 becomes 910.
    for (int32_t k = 2; k < 4; ++k) record(k).x = 150;
    record(2).barFlag = 1;
    // A record with a bar line gives two points of the same height, one at 500 that ends the old
    // strip and one at 500 + 150 = 650 that starts the new one. The space between them stays
    // empty.
    record(2).barSpace = 150;
    vm::frameClock.audioClock = 760;
    vm::updateBallPosition();
    expectPoints({{0, 0, false}, {250, 0, false}, {500, 30, false}, {650, 30, true}, {900, 0, false},
                  {910, 0.12 * 10, false}});
    // Points 2 and 3 both stand at the top height of 30, yet the beat may carry just one mark.
    // Point 2 gives way because the point after it starts a new strip; point 4 is simply not at
    // the top.
    EXPECT_FALSE(vm::ballTrailMarkAt(vm::ballTrail, 2)) << "the beat before the gap";
    EXPECT_TRUE(vm::ballTrailMarkAt(vm::ballTrail, 3)) << "the beat after the gap";
    EXPECT_FALSE(vm::ballTrailMarkAt(vm::ballTrail, 4));
}

TEST_F(BallTrailTest, MarksOnlyExactlyAtTheTop) {
    vm::BallTrail trail;
    trail.pointCount = 3;
    trail.pointHeight = {};
    trail.pointHeight[0] = 30;
    // Close to the top is not enough: the height is compared with 30 itself, so a point of a
    // passing ball at 29.999 gets no mark.
    trail.pointHeight[1] = 29.999;
    trail.pointHeight[2] = 30;
    EXPECT_TRUE(vm::ballTrailMarkAt(trail, 0));
    EXPECT_FALSE(vm::ballTrailMarkAt(trail, 1));
    EXPECT_TRUE(vm::ballTrailMarkAt(trail, 2));
}

TEST_F(BallTrailTest, PageStartPointFromTheSyllableOnItsWayOrWaiting) {
    // Quarter syllables 1 e + a every 125 ms; the page starts at 1060 while
    // the ball is on its way from the beat at 1000 to the "e" at 1125.
    std::vector<int32_t> kinds;
    for (int i = 0; i < 4; ++i) kinds.insert(kinds.end(), {1, 3, 2, 4});
    // Sixteen records 125 ms apart, ten of them reached: record 8 is the beat at 1000 and record 9
    // the "e" at 1125.
    makePath(kinds, 125, 10);
    vm::melodyNoteCount = 3;
    note(0) = {};
    note(0).playedAt = 0;
    note(0).firstBallPoint = 0;
    note(1).playedAt = 500;
    note(1).firstBallPoint = 4;
    // firstBallPoint links a note to its first record. Note 2 begins with record 9, and was played
    // at 1100, before the ball record's own time of 1125.
    note(2).playedAt = 1100;
    note(2).firstBallPoint = 9;
    vm::songClock.pageStartTime = 1060;
    vm::songClock.displayOriginTime = 1060;
    vm::frameClock.audioClock = 1200;
    vm::updateBallPosition();
    ASSERT_GE(vm::ballTrail.pointCount, 2);
    EXPECT_EQ(vm::ballTrail.pointX[0], 1060);
    // The page cuts the way from height 30 to height 15 after 60 of its 125 ms, so the first point
    // lies at 30 - 15 * 0.48 = 22.8.
    EXPECT_NEAR(vm::ballTrail.pointHeight[0], 30 + (15 - 30) * (60.0 / 125), 1e-9);
    EXPECT_EQ(vm::ballTrail.pointX[1], 1125) << "the \"e\" where it fell due";

    // The song is held before the "e": the ball waits at the "e"'s height.
    record(9).playedAt = -1;
    // The page now starts 35 ms after the "e" fell due, with the "e" itself not reached.
    vm::songClock.pageStartTime = 1160;
    vm::songClock.displayOriginTime = 1160;
    vm::updateBallPosition();
    EXPECT_EQ(vm::ballTrail.pointHeight[0], 15);
}

TEST_F(BallTrailTest, PageStartRecordWithABarLineStartsLeftOfTheNoteArea) {
    makePath({1, 3, 2, 4, 1, 3}, 125, 6);
    record(4).barFlag = 1;
    record(4).barSpace = 150;
    vm::melodyNoteCount = 2;
    note(1).playedAt = 500;
    note(1).firstBallPoint = 4;
    // The page starts just after the bar-line record at 500, so that record supplies the
    // page-start points. The strip begins one bar space to the left, 520 - 150 = 370, and runs on
    // to 520 without a break.
    vm::songClock.pageStartTime = 520;
    vm::songClock.displayOriginTime = 520;
    vm::frameClock.audioClock = 700;
    vm::updateBallPosition();
    ASSERT_GE(vm::ballTrail.pointCount, 3);
    EXPECT_EQ(vm::ballTrail.pointX[0], 370);
    EXPECT_TRUE(vm::ballTrail.startsStrip[0]);
    EXPECT_EQ(vm::ballTrail.pointX[1], 520);
    EXPECT_FALSE(vm::ballTrail.startsStrip[1]) << "joined to the page-start point";
}

TEST_F(BallTrailTest, TrailStopsGrowingAt502Points) {
    std::vector<int32_t> kinds(1200, 1);
    for (std::size_t i = 1; i < kinds.size(); i += 2) kinds[i] = 2;
    // The 1100 reached records, 367 of them with a second point for a bar line, would make far
    // more points than the trail can hold.
    makePath(kinds, 10, 1100);
    for (int32_t k = 1; k < 1100; k += 3) record(k).barFlag = 1;  // two points each
    vm::frameClock.audioClock = 20000;
    vm::updateBallPosition();
    EXPECT_EQ(vm::ballTrail.pointCount, vm::kBallTrailCapacity);
}

// ---- Pitch and loudness traces, scope ----

class TraceTest : public ::testing::Test {
protected:
    // New blocks for each test. make_unique value-initialises them, so a test fills in only the
    // entries it is about.
    void SetUp() override { blocks_ = std::make_unique<vm::TakeBlocks>(); }
    // Block i at 100 + 46 i ms, pitched at height h, amplitude 3, judged a hit.
    void block(int32_t i, float h, int32_t amplitude = 3) {
        const auto u = static_cast<std::size_t>(i);
        blocks_->blockTimeMs[u] = 100 + 46 * i;
        blocks_->blockPitchHeight[u] = h;
        blocks_->blockAmplitude[u] = amplitude;
        blocks_->blockPitchResult[u] = vm::blockHit;
    }
    // One pixel per ms and no offsets, so the x of a piece equals its time in ms. The default page
    // and song time take in each block the tests make. The returned reference is to the fixture's
    // one list: a second call overwrites what the first returned.
    vm::PitchPieceList& compose(int32_t last, int32_t pageStart = 0, int32_t songTime = 100000) {
        view_.takeBlockIndex = last;
        view_.pageStartTime = pageStart;
        view_.songTimeMs = songTime;
        view_.pixelsPerMs = 1;
        view_.staffNotesX = 0;
        view_.displayOriginTime = 0;
        vm::composePitchTrace(*blocks_, blocks_->blockPitchResult, blocks_->onsetPitchResult, view_, *pieces_);
        return *pieces_;
    }
    std::unique_ptr<vm::TakeBlocks> blocks_;
    std::unique_ptr<vm::PitchPieceList> pieces_ = std::make_unique<vm::PitchPieceList>();
    vm::TraceView view_;
};

TEST_F(TraceTest, JumpsSilenceAndTheFirstBlockBreakTheLine) {
    const float heights[] = {200, 210, 272, 300, 0, 290, 300};
    for (int32_t i = 0; i < 7; ++i) block(i, heights[i]);
    const vm::PitchPieceList& p = compose(6);
    // Block 4 is unpitched and draws nothing.
    ASSERT_EQ(p.count, 6);
    // The step from 210 to 272 is 62 and breaks the line, the one from 272 to 300 is 28 and does
    // not. Piece 4 belongs to block 5, as the silent block 4 made no piece, and it starts afresh
    // after that silence.
    const bool joined[] = {false, true, false, true, false, true};
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(p.pieces[static_cast<std::size_t>(i)].joined, joined[i]) << "piece " << i;
    EXPECT_EQ(p.pieces[1].startHeight, 200);
    EXPECT_EQ(p.pieces[1].startX, 100);
    EXPECT_EQ(p.pieces[1].x, 146);
    EXPECT_EQ(p.pieces[3].startHeight, 272) << "a step of 28 after a point is joined";
}

TEST_F(TraceTest, JumpLimitIs62) {
    block(0, 200);
    block(1, 210);
    // 271.9 lies 61.9 above the block before, and the next block falls by the same amount, so the
    // limit is tried in both directions before the step of exactly 62.
    block(2, 271.9f);
    block(3, 210);
    block(4, 272);
    const vm::PitchPieceList& p = compose(4);
    ASSERT_EQ(p.count, 5);
    EXPECT_TRUE(p.pieces[2].joined) << "61.9 apart";
    EXPECT_TRUE(p.pieces[3].joined);
    EXPECT_FALSE(p.pieces[4].joined) << "62 apart";
}

// Over the grand staff the same blocks make the same pieces one pixel to the
// right, and every step between two pitched blocks is joined, leaps too;
// silence and the first block still stand alone.
TEST_F(TraceTest, GrandStaffTraceJoinsLeapsOnePixelRight) {
    vm::resetSharedState();
    // Both view functions read the global clock, playhead and timing, so these are set here rather
    // than in the fixture's own view.
    vm::songClock = {};
    vm::songClock.takeBlockIndex = 6;
    vm::songClock.displayOriginTime = 50;
    vm::songPlayhead.songTimeMs = 100000;
    vm::songTiming.pixelsPerMs = 0.5f;
    vm::songTiming.staffNotesX = 40;
    const float heights[] = {200, 300, 210, 0, 290, 100, 140};
    for (int32_t i = 0; i < 7; ++i) block(i, heights[i]);
    const vm::TraceView song = vm::currentTraceView();
    const vm::TraceView grand = vm::grandStaffTraceView();
    EXPECT_EQ(grand.staffNotesX, 41);
    // The two traces go into separate lists so that they can be compared piece by piece.
    auto songPieces = std::make_unique<vm::PitchPieceList>();
    vm::composePitchTrace(*blocks_, blocks_->blockPitchResult, blocks_->onsetPitchResult, song, *songPieces);
    vm::composePitchTrace(*blocks_, blocks_->blockPitchResult, blocks_->onsetPitchResult, grand, *pieces_);
    ASSERT_EQ(pieces_->count, 6);
    ASSERT_EQ(songPieces->count, 6);
    // The steps between pitched blocks are 100, 90, then 190 after the silence has been passed,
    // and 40. Only the 40 is below the song screen's limit; the grand staff joins the leaps as
    // well and breaks only at the first block and after the silent one.
    const bool songJoined[] = {false, false, false, false, false, true};
    const bool grandJoined[] = {false, true, true, false, true, true};
    for (int32_t i = 0; i < 6; ++i) {
        const auto u = static_cast<std::size_t>(i);
        EXPECT_EQ(songPieces->pieces[u].joined, songJoined[i]) << "song screen, piece " << i;
        EXPECT_EQ(pieces_->pieces[u].joined, grandJoined[i]) << "grand staff, piece " << i;
        EXPECT_EQ(pieces_->pieces[u].x, songPieces->pieces[u].x + 1) << "piece " << i;
        // A piece that is not joined has no start worth comparing. Piece 1 is joined on the grand
        // staff alone, so the song list must carry a start position there too.
        if (grandJoined[i]) {
            EXPECT_EQ(pieces_->pieces[u].startX, songPieces->pieces[u].startX + 1) << "piece " << i;
        }
    }
    EXPECT_EQ(pieces_->pieces[1].startHeight, 200) << "a leap of 100 is one line";
}

TEST_F(TraceTest, SilentBlockBreaksTheLineEvenWithAPitch) {
    block(0, 200);
    // Amplitude 0 makes the block silent although it has a height of 200. It draws nothing, and
    // the block after it must not be tied to the one before.
    block(1, 200, 0);
    block(2, 200);
    const vm::PitchPieceList& p = compose(2);
    ASSERT_EQ(p.count, 2);
    EXPECT_FALSE(p.pieces[1].joined);
}

TEST_F(TraceTest, PageBoundsAreInclusive) {
    for (int32_t i = 0; i < 6; ++i) block(i, 200);
    // The page runs from 146 to 284, the exact times of blocks 1 and 4. Both still count, blocks 0
    // and 5 do not.
    const vm::PitchPieceList& p = compose(5, 100 + 46, 100 + 46 * 4);
    ASSERT_EQ(p.count, 4);
    EXPECT_EQ(p.pieces[0].x, 146);
    EXPECT_EQ(p.pieces[3].x, 100 + 46 * 4);
}

TEST_F(TraceTest, NoteStartInsideABlockDrawsTwoPiecesInTheirOwnColours) {
    block(0, 200);
    block(1, 200);
    block(2, 205);
    // A block's time marks its end: 130 lies between the 100 of block 0 and the 146 of block 1, so
    // the start falls inside block 1 and splits it.
    blocks_->onsetLog[1] = 130;  // inside block 1 (at 146)
    blocks_->onsetPitchHeight[1] = 240;
    blocks_->onsetPitchResult[1] = vm::tooHigh;
    // The new note has an offset of its own, which is first stored with block 2. The second half
    // of block 1 has to use it, 130 + 150 = 280 to 146 + 150 = 296, or it would not meet the piece
    // of block 2.
    blocks_->blockNoteX[2] = 150;
    blocks_->blockNoteX[1] = 0;
    const vm::PitchPieceList& p = compose(2);
    ASSERT_EQ(p.count, 4);
    EXPECT_EQ(p.pieces[1].x, 130) << "the old note up to the start";
    EXPECT_EQ(p.pieces[1].result, vm::blockHit);
    EXPECT_EQ(p.pieces[2].startX, 130 + 150) << "the new note from the start, with the next block's offset";
    EXPECT_EQ(p.pieces[2].x, 146 + 150);
    EXPECT_EQ(p.pieces[2].height, 240);
    EXPECT_EQ(p.pieces[2].result, vm::tooHigh);
    EXPECT_TRUE(p.pieces[2].joined);
    // The block after starts from the block before with its own offset.
    EXPECT_EQ(p.pieces[3].startX, 146 + 150);
    // The line continues from the new note's height at the start, 240, and not from the 200 stored
    // for block 1 as a whole.
    EXPECT_EQ(p.pieces[3].startHeight, 240);

    // In the newest block the next offset is not known yet: the started note's.
    view_.newestStartX = 70;
    // With block 1 as the last there is no block 2 to take an offset from, so newestStartX stands
    // in: 130 + 70 = 200. This call refills the list that p refers to.
    const vm::PitchPieceList& q = compose(1);
    ASSERT_EQ(q.count, 3);
    EXPECT_EQ(q.pieces[2].startX, 130 + 70);
}

TEST_F(TraceTest, LoudnessBarsSkipUnjudgedAndSilentBlocks) {
    for (int32_t i = 0; i < 4; ++i) {
        block(i, 200);
        // A level of 20480 makes a bar 20 high, that is 1024 levels to one pixel, hence the
        // expected top of 622 + 20.
        blocks_->blockPeakLevel[static_cast<std::size_t>(i)] = 20480;
        blocks_->blockLoudnessResult[static_cast<std::size_t>(i)] = vm::blockHit;
    }
    // Block 1 is judged but silent, block 2 loud but not judged. Either is enough to leave the bar
    // out, so blocks 0 and 3 remain.
    blocks_->blockPeakLevel[1] = 0;
    blocks_->blockLoudnessResult[2] = 0;
    auto bars = std::make_unique<vm::LoudnessBarList>();
    view_.takeBlockIndex = 3;
    view_.songTimeMs = 100000;
    view_.pixelsPerMs = 1;
    vm::composeLoudnessBars(*blocks_, view_, 622, *bars);
    ASSERT_EQ(bars->count, 2);
    EXPECT_EQ(bars->bars[0].x, 101);
    EXPECT_EQ(bars->bars[0].top, 622 + 20);
    EXPECT_EQ(bars->bars[1].x, 100 + 46 * 3 + 1);
}

TEST(Scope, Readouts) {
    // Two decimals, with rounding that can carry into the whole part: 99.999 shows as 100.00.
    // 261.625 is exact in binary, a true tie, and goes to the even digit, 261.62.
    const std::pair<double, const char*> cases[] = {
        {440.5, "f= 440.50"}, {82.41, "f=  82.41"}, {1046.5, "f=1046.50"}, {0, "f=    0.00"},
        {5.5, "f=    0.50"},  {9.25, "f=    9.25"}, {99.999, "f= 100.00"}, {261.625, "f= 261.62"},
        {110.07, "f= 110.07"},
    };
    for (const auto& [hz, text] : cases) EXPECT_EQ(vm::scopeReadout(hz).view(), text) << hz;
}

TEST(Scope, TriggerKeepsToItsKindOfMark) {
    std::vector<int32_t> marks(1000, 0);
    // The trigger is passed by reference: it names the kind of mark to hold on to, and the search
    // may change it.
    int32_t trigger = 3;
    EXPECT_EQ(vm::scopeStart(marks, trigger), 0) << "no mark at all";
    marks[40] = 1;
    marks[90] = 3;
    EXPECT_EQ(vm::scopeStart(marks, trigger), 90) << "the kept kind after the first 1";
    EXPECT_EQ(trigger, 3);
    // The kept kind 3 is now gone from the marks, so the search falls back to the first 1 and the
    // trigger becomes 1 with it. The repeated call then stays at 40 and ignores the 2 at 90.
    marks[90] = 2;
    EXPECT_EQ(vm::scopeStart(marks, trigger), 40) << "not found: start at the first 1";
    EXPECT_EQ(trigger, 1);
    EXPECT_EQ(vm::scopeStart(marks, trigger), 40);
}

// ---- Teacher ----

TEST(Teacher, PoseFromTheClock) {
    vm::resetSongTables();
    vm::melodyNoteCount = 3;
    note(0).letter = 'c';
    note(1).letter = 'd';
    note(1).startMs = 1000;
    note(2).letter = 'e';
    note(2).startMs = 2000;
    using F = vm::TeacherFamily;
    using P = vm::TeacherPlacement;
    struct Case {
        int32_t clock;
        bool kick;
        char before;   // letter of note 0
        int32_t tie;   // of note 1
        P placement;
        F family;
    };
    // Note 1 starts at 1000, so the clock gives the lead: 880 is 120 ms ahead. The learning box
    // treats a rest differently from the song: without a kick it already sings at 120 ms ahead and
    // rests only further off, at 300 ms, while the song keeps resting.
    const Case cases[] = {
        {880, true, 'c', 0, P::song, F::onset},     // 120 ms ahead
        {970, true, 'c', 0, P::song, F::sing},      // 30 ms ahead
        {930, true, 'c', 0, P::song, F::prepare},   // 70 ms ahead
        {830, true, 'c', 0, P::song, F::prepare},   // 170 ms ahead
        {814, true, 'c', 0, P::song, F::sing},      // outside the four blocks
        {1050, true, 'c', 1, P::song, F::prepare},  // overdue
        {880, false, 'c', 0, P::song, F::sing},
        {880, false, 'r', 0, P::song, F::rest},
        {700, true, 'r', 0, P::song, F::rest},
        {880, true, 'c', 2, P::song, F::sing},      // a tied continuation is no new start
        {880, true, 'r', 3, P::song, F::rest},
        {880, false, 'r', 0, P::learningBox, F::sing},
        {700, false, 'r', 0, P::learningBox, F::rest},
        {880, true, 'r', 0, P::learningBox, F::onset},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "clock " << c.clock << " kick " << c.kick << " before " << c.before
                                          << " tie " << c.tie);
        note(0).letter = c.before;
        note(1).tieState = c.tie;
        // The leading 30 is what becomes frame 3 in each case; the call after the loop shows that
        // -1 gives frame 0.
        const vm::TeacherMoment moment{30, c.clock, 0, 1, c.kick};
        const vm::TeacherPose pose = vm::chooseTeacherPose(moment, c.placement);
        EXPECT_EQ(pose.family, c.family);
        EXPECT_EQ(pose.frame, 3);
    }
    EXPECT_EQ(vm::chooseTeacherPose({-1, 0, 0, 0, false}, P::song).frame, 0);
    // A rest to come is no kick either.
    note(0).letter = 'c';
    // The timing matches the first case, 120 ms ahead with the kick on, so only the letter of the
    // coming note keeps this from being an onset.
    note(1).letter = 'r';
    note(1).tieState = 0;
    EXPECT_EQ(vm::chooseTeacherPose({0, 880, 0, 1, true}, P::song).family, F::sing);
    vm::resetSongTables();
}

TEST(Teacher, Pictures) {
    using F = vm::TeacherFamily;
    using P = vm::TeacherPlacement;
    // Each family has 27 pictures, frames 0 to 26. Singing starts at 0, preparing at 27 (27 + 26 =
    // 53), the onset at 54 (54 + 1 = 55) and the rest at 82. Played backwards, frame 0 of the rest
    // is its last picture, 82 + 26 = 108.
    EXPECT_EQ(vm::teacherPicture({F::sing, 0}, P::song), 0);
    EXPECT_EQ(vm::teacherPicture({F::prepare, 26}, P::song), 53);
    EXPECT_EQ(vm::teacherPicture({F::onset, 1}, P::learningBox), 55);
    EXPECT_EQ(vm::teacherPicture({F::rest, 0}, P::song), 82);
    EXPECT_EQ(vm::teacherPicture({F::rest, 0}, P::learningBox), 108) << "played backwards";
    EXPECT_EQ(vm::teacherPicture({F::rest, 26}, P::learningBox), 82);
    // The beat runs forwards and back over twelve pictures: phases 0 to 11 give 163 to 174, phases
    // 12 to 23 the same in reverse. Phase 24 stays on the first picture, and a phase outside 0 to
    // 24 gives -1 for no picture.
    const std::pair<int32_t, int32_t> beats[] = {{0, 163}, {11, 174}, {12, 174}, {23, 163}, {24, 163}, {25, -1}, {-1, -1}};
    for (const auto& [phase, picture] : beats) EXPECT_EQ(vm::teacherBeatPicture(phase), picture) << phase;
}

// ---- Text rows ----

class SongTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        staff_test::loadFixtureSong();
        // Gives each note a syllable that names its index, so that no note is left out of the
        // lyrics for want of a text.
        for (int32_t k = 0; k < vm::melodyNoteCount; ++k) note(k).syllable = "s" + std::to_string(k);
    }
    void TearDown() override { staff_test::unloadFixtureSong(); }
    // Reduces the list to index and colour, so that one comparison covers which entries were
    // drawn, in which order and in which colour.
    std::vector<std::pair<int32_t, vm::SongTextColour>> rows(const vm::SongTextList& list) {
        std::vector<std::pair<int32_t, vm::SongTextColour>> out;
        for (const vm::SongText& t : list.view()) out.emplace_back(t.index, t.colour);
        return out;
    }
    std::unique_ptr<vm::SongTextList> texts_ = std::make_unique<vm::SongTextList>();
};

TEST_F(SongTextTest, LyricsBySungCurrentAndComingOnThePage) {
    using C = vm::SongTextColour;
    staff_test::playThrough(17);
    staff_test::turnPageTo(staff_test::kSecondPageFirstNote);
    // A note transposed down gets one underscore for each letter of its syllable, so "lo" gets
    // two. It is the third entry in the list, behind notes 16 and 17.
    note(18).transposedDown = 1;
    note(18).syllable = "lo";
    vm::composeLyrics(vm::currentStaffView(), 18, false, *texts_);
    // Sung notes before the page are left out; 17 is current; all coming
    // notes lie on the page.
    const std::vector<std::pair<int32_t, C>> expected = {
        {16, C::sung}, {17, C::current}, {18, C::coming}, {19, C::coming},
        {20, C::coming}, {21, C::coming}, {22, C::coming}, {23, C::coming},
    };
    EXPECT_EQ(rows(*texts_), expected);
    EXPECT_EQ(texts_->texts[2].underscores, 2);
    EXPECT_EQ(texts_->texts[0].underscores, 0);
    EXPECT_EQ(texts_->texts[1].y, vm::kLyricsY);
    const vm::StaffView view = vm::currentStaffView();
    EXPECT_DOUBLE_EQ(texts_->texts[0].x, vm::playedX(note(16), view) + 10);

    // The current syllable is drawn even when it began before the page.
    vm::composeLyrics(view, 16, false, *texts_);
    EXPECT_EQ(texts_->texts[0].index, 15);
    EXPECT_EQ(texts_->texts[0].colour, C::current);

    // With the flag set, sung and current syllables lose their colours too and the whole row looks
    // as if it were still to come.
    vm::composeLyrics(view, 18, true, *texts_);
    for (const vm::SongText& t : texts_->view()) EXPECT_EQ(t.colour, C::coming);
}

TEST_F(SongTextTest, ComingSyllablesBeyondThePageAreSkippedButLaterOnesTested) {
    // The first page: notes from 16 on start beyond it.
    vm::composeLyrics(vm::currentStaffView(), 0, false, *texts_);
    ASSERT_FALSE(texts_->view().empty());
    EXPECT_EQ(texts_->texts[0].index, 0);
    EXPECT_EQ(texts_->texts[0].colour, vm::SongTextColour::current) << "placed where the score puts it";
    EXPECT_EQ(texts_->view().back().index, 16) << "the last note starting before 5000 ms";
    // A chord entry out of order is still tested after one beyond the page.
    vm::chordNoteCount = 3;
    vm::chordNotes[0].chordSymbol = "G";
    vm::chordNotes[1].chordSymbol = "C";
    vm::chordNotes[1].startMs = 9000;
    vm::chordNotes[2].chordSymbol = "D";
    vm::chordNotes[2].startMs = 1000;
    // The entry at 9000 ms is beyond the page and left out, but the search goes on to the third at
    // 1000 ms. Stopping at the first one too late would lose the "D".
    vm::composeChordSymbols(vm::currentStaffView(), 1, *texts_);
    ASSERT_EQ(texts_->count, 2);
    EXPECT_EQ(texts_->texts[1].text, "D");
    EXPECT_EQ(texts_->texts[1].y, vm::kChordSymbolsY);
}

TEST_F(SongTextTest, CountingHintsMarkAttacksAndBeatsAndStopAtThePageEnd) {
    using C = vm::SongTextColour;
    // Beats every 500 ms with a "+" between; notes start on 0, 1 ("+") and 4.
    for (int32_t k = 0; k < 30; ++k) {
        vm::BallPathRecord& r = record(k);
        r.kind = k % 2 == 0 ? 1 : 2;
        // Even records count the beats 1 to 4 and start again: records 0, 2, 4, 6 are '1' to '4',
        // record 8 is '1' again.
        r.countSyllable = k % 2 == 0 ? static_cast<char>('1' + (k / 2) % 4) : '+';
        r.timeMs = 250 * k;
        r.spanMs = 250;
        r.noteIndex = k < 4 ? 0 : 12;  // note 12 is a rest
        r.attack = k == 0 || k == 1 || k == 4 ? 1 : 0;
    }
    vm::ballPathCount = 30;
    note(0).letter = 'c';
    // Only the first three records, due at 0, 250 and 500, are reached by the time of 600 used
    // below.
    for (int32_t k = 0; k < 3; ++k) record(k).playedAt = record(k).timeMs;
    vm::composeCountingHints(vm::currentStaffView(), 600, *texts_);
    // Record 3 is missing because a "+" without an attack gets no hint. Record 4 has its attack
    // flag set, but its note is a rest, so the flag does not count.
    std::vector<std::pair<int32_t, C>> expected = {{0, C::attackReached}, {1, C::attackReached}, {2, C::beatReached},
                                                   {4, C::beatComing}};
    // Record 18 at 4500 ms is the last beat on the page; record 20 would fall on 5000 ms exactly
    // and is left out.
    for (int32_t k = 6; k < 20; k += 2) expected.emplace_back(k, C::beatComing);
    EXPECT_EQ(rows(*texts_), expected) << "record 4 starts a rest: a plain beat; the page ends at 5000 ms";
}

// ---- On-beat hints ----

class OnBeatTest : public ::testing::Test {
protected:
    // The notes are written 1000 ms apart and the song starts at 200, so note 1 belongs at 1200.
    // Each has a different x, 10 times its index, so a line shows by its position which note's
    // offset was used.
    void SetUp() override {
        vm::resetSongTables();
        vm::melodyNoteCount = 4;
        for (int32_t k = 0; k < 4; ++k) {
            note(k).letter = 'c';
            note(k).startMs = 1000 * k;
            note(k).playedAt = 1000 * k + 200;
            note(k).endSongStartTime = 200;
            note(k).x = 10 * k;
        }
        view_.currentNoteIndex = 2;
        view_.songStartTime = 200;
        view_.pixelsPerMs = 1;
        view_.staffNotesX = 0;
        view_.displayOriginTime = 0;
    }
    void TearDown() override { vm::resetSongTables(); }
    // Note 1 (finished, written start at 1200 ms) attacked at ms with level,
    // and a later attack in it.
    const vm::OnBeatLineList& markNote1(double ms, int32_t level, int32_t holdLevel = 0, double holdMs = 0) {
        // Peak positions are kept in samples, 44.1 to the ms, so 1210 ms becomes 53361. The tests
        // compare within 1e-6 rather than exactly because of this conversion.
        note(1).onsetPeakPos = static_cast<int32_t>(std::lround(ms * 44.1));
        note(1).onsetPeakLevel = level;
        note(1).holdPeakPos = static_cast<int32_t>(std::lround(holdMs * 44.1));
        note(1).holdPeakLevel = holdLevel;
        vm::composeOnBeatHints(view_, 5, *lines_);  // tolerance 50 ms
        return *lines_;
    }
    // Picks out the lines of one note, as the composer marks the other notes on the page as well.
    std::vector<vm::OnBeatLine> linesOf(int32_t k) const {
        std::vector<vm::OnBeatLine> out;
        for (const vm::OnBeatLine& l : lines_->view())
            if (l.note == k) out.push_back(l);
        return out;
    }
    vm::StaffView view_;
    std::unique_ptr<vm::OnBeatLineList> lines_ = std::make_unique<vm::OnBeatLineList>();
};

TEST_F(OnBeatTest, ClassifiesTheAttackAgainstTheWrittenStart) {
    struct Case {
        const char* name;
        double ms;
        int32_t holdLevel;
        std::vector<std::array<float, 3>> colours;
        double x;  // of the main line
    };
    // Note 1 belongs at 1200 with a tolerance of 50. 10 off is within half the tolerance and adds
    // a second line for the bull's eye, 30 off is only in time, 60 off is early or late. An attack
    // before the written start takes the offset of the note before, 0, one after it the note's
    // own, 10; the last 1 is a fixed shift of one pixel.
    const Case cases[] = {
        {"bull's eye late side", 1210, 0, {vm::kInTimeColour, vm::kBullsEyeColour}, 1210 + 10 + 1},
        {"bull's eye early side", 1190, 0, {vm::kInTimeColour, vm::kBullsEyeColour}, 1190 + 0 + 1},
        {"in time, past half the tolerance", 1230, 0, {vm::kInTimeColour}, 1230 + 10 + 1},
        {"early, before the previous note's bar line", 1140, 0, {vm::kEarlyColour}, 1140 + 0 + 1},
        {"late", 1260, 0, {vm::kLateColour}, 1260 + 10 + 1},
        {"second attack", 1210, 9000, {vm::kSecondAttackColour, vm::kHoldColour}, 1210 + 10 + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        markNote1(c.ms, 12288, c.holdLevel, 1500);
        const std::vector<vm::OnBeatLine> got = linesOf(1);
        ASSERT_EQ(got.size(), c.colours.size());
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i].colour, c.colours[i]) << "line " << i;
        EXPECT_NEAR(got[0].x, c.x, 1e-6);
        EXPECT_EQ(got[0].top, 620 + 12);
    }
    // The lines are still those of the last case, the second attack. Its level of 9000 makes 9000
    // / 1024 = 8 whole pixels.
    const std::vector<vm::OnBeatLine> hold = linesOf(1);
    EXPECT_NEAR(hold[1].x, 1500 + 10 + 1, 1e-6);
    EXPECT_EQ(hold[1].top, 620 + 8);
}

TEST_F(OnBeatTest, RestsAndUnstartedNotes) {
    note(1).letter = 'r';
    // Level 0 means nothing was heard during the rest, so the peak position is ignored and the
    // line goes to 1200. With a level of 12288 the same rest counts as sounding.
    markNote1(1210, 0);
    std::vector<vm::OnBeatLine> got = linesOf(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].colour, vm::kInTimeColour) << "a silent rest";
    EXPECT_NEAR(got[0].x, 1200 + 10 + 1, 1e-6) << "at its written start";
    markNote1(1210, 12288);
    got = linesOf(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].colour, vm::kSoundingRestColour);

    // Notes before the page and not yet started are not marked.
    view_.pageStartTime = 1300;
    markNote1(1210, 12288);
    EXPECT_TRUE(linesOf(1).empty());
    EXPECT_EQ(linesOf(2).size(), 1u);
    note(2).playedAt = -1;
    view_.pageStartTime = 0;
    markNote1(1210, 12288);
    EXPECT_TRUE(linesOf(2).empty());
}

TEST_F(OnBeatTest, FirstNoteHasNoOffsetAndAWiderEarlyBullsEye) {
    // The offset of 40 is there to be ignored: if the first note used it, its line would not land
    // at -30 + 1.
    note(0).x = 40;
    note(0).onsetPeakPos = static_cast<int32_t>(std::lround(-30 * 44.1));
    note(0).onsetPeakLevel = 8000;
    vm::composeOnBeatHints(view_, 5, *lines_);
    const std::vector<vm::OnBeatLine> got = linesOf(0);
    ASSERT_EQ(got.size(), 2u) << "an attack at exactly 8000 counts for the first note";
    EXPECT_EQ(got[1].colour, vm::kBullsEyeColour);
    EXPECT_NEAR(got[0].x, -30 + 1, 1e-6);
}

TEST(OnBeatPanel, BullsEyeRoundsHalfToEven) {
    EXPECT_EQ(vm::bullsEyeText(50).view(), "Bull's eye: +/- 50 cents");
    // 12.5 and 13.5 are both exact ties; one goes down to 12 and the other up to 14, which
    // rounding half up would not do.
    EXPECT_EQ(vm::bullsEyeText(12.5).view(), "Bull's eye: +/- 12 cents");
    EXPECT_EQ(vm::bullsEyeText(13.5).view(), "Bull's eye: +/- 14 cents");
    // The label of 9 characters and this title come to 409 together, which the joined text cuts
    // off at 255.
    const std::string longTitle(400, 'x');
    EXPECT_EQ(vm::joinedText("Title:   ", longTitle).view().size(), 255u);
}

// ---- Points-to-earn bar ----

TEST(PointsBar, FlashCycle) {
    struct Case {
        int32_t start;
        int32_t red, green, blue;
    };
    // The counter starts at 0, so the starting state lasts a single frame, and each state after it
    // lasts 25. From state 1 that makes 1 + 25 + 25 = 51 frames, after which the bar stays in
    // state 0.
    const Case cases[] = {{1, 1, 25, 25}, {2, 0, 1, 25}, {3, 0, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "state " << c.start);
        vm::PointsBar bar{20, c.start, 0};
        std::vector<int32_t> shown;
        for (int frame = 0; frame < 60; ++frame) {
            // Noted before the advance, so that the starting state itself appears as frame 0.
            shown.push_back(bar.pointsBarState);
            vm::advancePointsBar(bar);
        }
        std::vector<int32_t> expected;
        expected.insert(expected.end(), static_cast<std::size_t>(c.red), 1);
        expected.insert(expected.end(), static_cast<std::size_t>(c.green), 2);
        expected.insert(expected.end(), static_cast<std::size_t>(c.blue), 3);
        expected.resize(60, 0);
        EXPECT_EQ(shown, expected);
    }
}

// ---- Composers ----

TEST(SongComposers, LayerOrderOfTheScreens) {
    using L = vm::SongLayer;
    using C = vm::SongComposer;
    // Position (from 1) of layers in each composer's list; 0: not drawn.
    struct Row {
        L layer;
        int replay, singing, overlay, playback, replayPlayback, plain, noteLayers;
    };
    // The rows follow the drawing order: read downwards and without the zeros, each column rises.
    // A composer draws either the full or the plain form of notes and lyrics, never both, so
    // moving a layer in one list shifts the numbers below it in that column.
    const Row rows[] = {
        {L::pageTurnBar, 2, 0, 0, 2, 2, 0, 0},
        {L::shortGrandStaffLines, 0, 2, 2, 0, 0, 2, 0},
        {L::songTitle, 7, 0, 0, 7, 7, 0, 0},
        {L::nowLine, 10, 8, 7, 10, 10, 8, 0},
        {L::ballTrail, 11, 0, 0, 0, 0, 0, 0},
        {L::countingHints, 12, 0, 0, 11, 11, 0, 0},
        {L::notes, 13, 9, 8, 12, 0, 0, 1},
        {L::plainNotes, 0, 0, 0, 0, 12, 9, 0},
        {L::barLines, 18, 14, 13, 17, 17, 14, 6},
        {L::lyrics, 19, 15, 14, 18, 0, 0, 7},
        {L::plainLyrics, 0, 0, 0, 0, 18, 15, 0},
        {L::chordDecorations, 21, 0, 0, 20, 20, 0, 0},
        {L::loudnessTraceCompact, 0, 16, 15, 0, 0, 16, 0},
        {L::onBeatHints, 23, 0, 0, 0, 0, 0, 0},
        {L::singingTeacher, 24, 17, 16, 0, 0, 0, 0},
        {L::partShades, 25, 0, 0, 21, 21, 0, 0},
        {L::scope, 26, 18, 17, 0, 0, 0, 0},
        {L::pitchTrace, 27, 0, 0, 0, 0, 0, 0},
        {L::pitchTraceByResult, 0, 19, 18, 0, 0, 0, 0},
        {L::scoresPanel, 28, 0, 0, 22, 22, 0, 0},
        {L::bullsEyePanel, 0, 20, 19, 0, 0, 17, 0},
        {L::lateFrameMessage, 29, 21, 20, 0, 0, 0, 0},
    };
    // Searches the composer's list and counts from 1, which frees 0 to mean that the layer is
    // absent.
    auto position = [](C composer, L layer) {
        const auto list = vm::songScreenLayers(composer);
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == layer) return static_cast<int>(i) + 1;
        return 0;
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "layer " << static_cast<int>(r.layer));
        EXPECT_EQ(position(C::replay, r.layer), r.replay);
        EXPECT_EQ(position(C::singing, r.layer), r.singing);
        EXPECT_EQ(position(C::overlay, r.layer), r.overlay);
        EXPECT_EQ(position(C::playback, r.layer), r.playback);
        EXPECT_EQ(position(C::replayPlayback, r.layer), r.replayPlayback);
        EXPECT_EQ(position(C::plain, r.layer), r.plain);
        EXPECT_EQ(position(C::noteLayers, r.layer), r.noteLayers);
    }
    // The lengths close the gap the table leaves: each equals the highest position in its column,
    // so no layer can follow the last one listed.
    const std::pair<C, std::size_t> lengths[] = {{C::replay, 29}, {C::singing, 21}, {C::overlay, 20}, {C::playback, 22},
                                                 {C::replayPlayback, 22}, {C::plain, 17}, {C::noteLayers, 7}};
    for (const auto& [composer, length] : lengths) EXPECT_EQ(vm::songScreenLayers(composer).size(), length);
}

TEST(SongComposers, BlindExerciseSkipsExactlyTheFiveNoteLayers) {
    using C = vm::SongComposer;
    for (C composer : {C::replay, C::singing, C::overlay, C::playback, C::replayPlayback, C::plain, C::noteLayers}) {
        SCOPED_TRACE(::testing::Message() << "composer " << static_cast<int>(composer));
        // layersToDraw fills the array it is given and returns how many entries count. 64 is ample
        // for the longest list of 29; entries past the returned number mean nothing.
        std::array<vm::SongLayer, 64> seeing{};
        std::array<vm::SongLayer, 64> blind{};
        const int32_t all = vm::layersToDraw(composer, false, seeing);
        const int32_t left = vm::layersToDraw(composer, true, blind);
        EXPECT_EQ(all, static_cast<int32_t>(vm::songScreenLayers(composer).size()));
        // The composer of the note layers alone is exempt and draws its full list even in a blind
        // exercise, so the check for left-over note layers skips it.
        EXPECT_EQ(left, composer == C::noteLayers ? all : all - 5);
        if (composer != C::noteLayers) {
            for (int32_t i = 0; i < left; ++i) EXPECT_FALSE(vm::isNoteLayer(blind[static_cast<std::size_t>(i)]));
        }
        // Bar lines and lyrics stay.
        bool barLines = false;
        for (int32_t i = 0; i < left; ++i) barLines = barLines || blind[static_cast<std::size_t>(i)] == vm::SongLayer::barLines;
        EXPECT_TRUE(barLines);
    }
}

TEST(SongComposers, NowLineUsesTheOffsetOfTheNoteBeforeTheCursor) {
    vm::resetSongTables();
    vm::songClock = {};
    vm::songTiming.pixelsPerMs = 0.5f;
    vm::songTiming.staffNotesX = 245;
    vm::songClock.displayOriginTime = 100;
    note(0).x = 40;
    note(2).x = 300;
    // The offset comes from the note before the cursor, so cursor 3 takes the 300 of note 2: (500
    // + 300 - 100) * 0.5 + 245 = 595. Cursor 0 has no note before it and uses note 0 itself,
    // giving 465.
    EXPECT_DOUBLE_EQ(vm::nowLineX(500, 0), (500 + 40 - 100) * 0.5 + 245) << "cursor 0: note 0's offset";
    EXPECT_DOUBLE_EQ(vm::nowLineX(500, 3), (500 + 300 - 100) * 0.5 + 245);
    vm::resetSongTables();
    vm::resetSharedState();
}

}  // namespace

}  // namespace song_layers_test
