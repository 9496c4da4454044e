// Lesson 2's singing demonstration as plain values: the count-off's length,
// the relax page's sprite and arrow, the arrow's flight during the take for
// scripted block results, and the card's move through the learning box after
// a success or a failure.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/program_state.h"
#include "exercises/singing/learning_box.h"
#include "exercises/singing/singing_lesson.h"
#include "lessons/instructions/lesson_state.h"
#include "lessons/instructions/sing_demo.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace sing_demo_test {

namespace {

namespace in = vm::instructions;
namespace sg = vm::singing;

TEST(InstructionsSingDemo, TheCountOffLastsThePickupOrOneBar) {
    struct Case {
        double beatMs;
        int32_t pickup, numerator, denominator;
        int32_t length;
    };
    const Case cases[] = {
        {1000.0, 32, 4, 4, 42},  // two beats at tempo 60: 43 blocks
        {1000.0, 0, 4, 4, 85},   // no pickup: the whole 4/4 bar, 4 s
        {1000.0, 0, 3, 4, 64},   // a 3/4 bar
        {500.0, 32, 4, 4, 21},   // two beats at tempo 120
    };
    for (const Case& c : cases)
        EXPECT_EQ(in::demoCountOffLength(c.beatMs, c.pickup, c.numerator, c.denominator), c.length) << c.pickup;
}

TEST(InstructionsSingDemo, TheRelaxPageOpensTheBoxWhileTheArrowDrawsBack) {
    const std::pair<int32_t, int32_t> expected[] = {{1, 197}, {2, 191}, {3, 185}, {4, 180}, {5, 171}, {6, 161}};
    const int32_t steps[] = {0, 20, 22, 24, 26, 28};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        EXPECT_EQ(in::relaxSpriteKind(steps[i]), expected[i].first) << steps[i];
        EXPECT_EQ(in::relaxArrowX(steps[i]), expected[i].second) << steps[i];
        EXPECT_EQ(in::relaxSpriteKind(steps[i] + 1), expected[i].first) << steps[i] + 1;
    }
    EXPECT_EQ(in::relaxArrowX(500), 161);  // a page that waits for the frames to settle
}

TEST(InstructionsSingDemo, TheArrowsPictureFollowsTheFirstBlockAndItsDriftTheFirstMiss) {
    // A hit first, then too-low blocks: the straight picture drifts down a
    // pixel a block, drawn at most 36 px away.
    in::demos.singDemo.arrowDirection = 2;
    in::demos.singDemo.arrowDeviation = 0;
    std::vector<int32_t> results{vm::blockHit};
    results.resize(45, vm::tooLow);
    std::vector<in::DemoArrow> arrows;
    for (std::size_t b = 0; b < results.size(); ++b)
        arrows.push_back(in::stepDemoArrow(static_cast<int32_t>(b), results[b], results[0], true, 60));
    EXPECT_EQ(in::demos.singDemo.arrowDirection, 1);
    EXPECT_EQ(arrows[0].picture, 1);
    EXPECT_EQ(arrows[0].y, 640);
    EXPECT_EQ(arrows[1].y, 639);
    EXPECT_EQ(arrows[10].y, 630);
    EXPECT_EQ(arrows[36].y, 604);
    EXPECT_EQ(arrows[44].y, 604);   // clamped where it is drawn
    EXPECT_EQ(in::demos.singDemo.arrowDeviation, -44);
    EXPECT_EQ(arrows[44].picture, 1);
    EXPECT_EQ(arrows[44].x, 197 + 9 * 44);
    EXPECT_TRUE(arrows[3].drawsTrace);

    // Too high first: the rising picture, drifting up; later hits keep it.
    in::demos.singDemo.arrowDirection = 2;
    in::demos.singDemo.arrowDeviation = 0;
    in::stepDemoArrow(10, vm::tooHigh, vm::tooHigh, true, 60);
    const in::DemoArrow high = in::stepDemoArrow(11, vm::blockHit, vm::tooHigh, true, 60);
    EXPECT_EQ(high.picture, 3);
    EXPECT_EQ(high.y, 641);
    // Silence first: the falling picture.
    EXPECT_EQ(in::stepDemoArrow(12, vm::notJudged, vm::notJudged, true, 60).picture, 2);

    // Without trainings mode the first ten blocks fly straight without a
    // trace; the tempo scales the step afterwards.
    in::demos.singDemo.arrowDirection = 2;
    in::demos.singDemo.arrowDeviation = 0;
    const in::DemoArrow early = in::stepDemoArrow(9, vm::tooLow, vm::tooLow, false, 90);
    EXPECT_EQ(early.x, 197 + 81);
    EXPECT_EQ(early.y, 640);
    EXPECT_FALSE(early.drawsTrace);
    EXPECT_EQ(in::demos.singDemo.arrowDirection, 1);  // the direction is fixed all the same
    const in::DemoArrow later = in::stepDemoArrow(10, vm::tooLow, vm::tooLow, false, 90);
    EXPECT_EQ(later.x, 197 + 135);
    EXPECT_EQ(later.y, 639);
}

TEST(InstructionsSingDemo, TheListeningTeacherKicksOverTheFourBlocksBeforeTheNoteAtTheCursor) {
    using enum in::DemoPose;
    // The note at the cursor starts 2000 ms into the song, the song 100 ms
    // in: its kick begins when the clock passes 2100 - 185.76, truncated.
    vm::melodyNoteCount = 1;
    vm::SongNote& note = vm::melodyNotes[1];
    note = {};
    note.startMs = 2000;
    note.letter = 'C';
    struct Case {
        int32_t clock;
        char letter;
        int32_t tie;
        bool kick;
        in::DemoPose pose;
    };
    const Case cases[] = {
        {0, 'C', 0, true, boxSing},           // far ahead: singing on
        {0, 'r', 0, true, boxRest},           // a rest ahead: resting
        {1913, 'C', 0, true, boxSing},        // just before the window
        {1914, 'C', 0, true, boxPrepare},     // four blocks and a bit ahead
        {2000, 'C', 0, true, boxOnset},       // two blocks and a bit
        {2030, 'C', 0, true, boxPrepare},     // one block and a bit
        {2080, 'C', 0, true, boxSing},        // inside the last block
        {2100, 'C', 0, true, boxSing},        // the note's start
        {2150, 'C', 0, true, songPrepare},    // the note has begun
        {2000, 'C', 2, true, boxSing},        // tied to the note before: no kick
        {2000, 'C', 1, true, boxOnset},       // the first of a tie kicks
        {2000, 'r', 0, true, boxRest},        // a rest: no kick
        {2000, 'C', 0, false, boxSing},       // the rhythm kick off
    };
    for (const Case& c : cases) {
        note.letter = c.letter;
        note.tieState = c.tie;
        EXPECT_EQ(in::demoTeacherPose(31, c.clock, 100, 1, c.kick), (in::DemoTeacherPose{c.pose, 3}))
            << c.clock << " " << c.letter << " tie " << c.tie << " kick " << c.kick;
    }
    // The picture steps through 14 frames with the block; none before the take.
    note.letter = 'C';
    note.tieState = 0;
    EXPECT_EQ(in::demoTeacherPose(-1, 0, 100, 1, true).frame, 0);
    EXPECT_EQ(in::demoTeacherPose(13, 0, 100, 1, true).frame, 13);
    EXPECT_EQ(in::demoTeacherPose(14, 0, 100, 1, true).frame, 0);
    // A cursor past the song reads its end entry.
    EXPECT_EQ(in::demoTeacherPose(0, 0, 100, 7, true).pose, boxSing);
}

class InstructionsCardMove : public ::testing::Test {
protected:
    void SetUp() override {
        in::buildDemoSong();
        vm::exercisePoints[vm::singing_lesson::kLearningBoxPointsEntry] = 0;  // as the pages set it
    }
    struct Sound {
        int32_t step;
        sg::FlightSound sound;
        int32_t note;
        bool operator==(const Sound&) const = default;
    };
    // The move from its first step to its end; the sounds it asks for.
    static std::vector<Sound> move(bool accepted) {
        in::startDemoCardMove(accepted);
        std::vector<Sound> sounds;
        for (int32_t step = 1; step < sg::kFlightEndFrame; ++step) {
            const sg::FlightFrame f = in::stepDemoCardMove(step, false);
            if (f.sound != sg::FlightSound::none) sounds.push_back({step, f.sound, f.note});
            step = f.frame;
        }
        return sounds;
    }
};

TEST_F(InstructionsCardMove, ASuccessPlaysTheMajorArpeggioAndMovesTheCardUp) {
    using enum sg::FlightSound;
    EXPECT_EQ(move(true), (std::vector<Sound>{{41, fluteNote, 27}, {51, fluteNote, 31}, {61, fluteNote, 34},
                                              {71, fluteNote, 39}, {81, stopMelody, 0}}));
    EXPECT_EQ(sg::learningBox.grid[1][1], 27);
    EXPECT_EQ(sg::learningBox.counts, (std::array<int32_t, 5>{3, 1, 0, 0, 0}));
    EXPECT_EQ(sg::learningBox.points, 1);
    // The others closed up behind it.
    EXPECT_EQ(sg::learningBox.grid[0][1], 29);
    EXPECT_EQ(sg::learningBox.grid[0][3], 32);
    EXPECT_EQ(sg::learningBox.grid[0][4], sg::kEmptySlot);
    EXPECT_EQ(in::demos.singDemo.demoCard, sg::kEmptySlot);
}

TEST_F(InstructionsCardMove, AFailurePlaysTheFallingToneAndTheNoteTwiceAndGoesToTheBack) {
    using enum sg::FlightSound;
    EXPECT_EQ(move(false),
              (std::vector<Sound>{{41, sinusDown, 0}, {61, fluteNote, 27}, {71, fluteNote, 27}, {81, stopMelody, 0}}));
    EXPECT_EQ(sg::learningBox.grid[0][4], 27);
    EXPECT_EQ(sg::learningBox.grid[0][1], 29);
    EXPECT_EQ(sg::learningBox.counts, (std::array<int32_t, 5>{4, 0, 0, 0, 0}));
    EXPECT_EQ(sg::learningBox.points, 0);  // compartment 0 costs no points
}

TEST_F(InstructionsCardMove, ExactlyTheMinimumIsAFailureForTheCard) {
    EXPECT_FALSE(in::demoCardAccepted(75, 75));
    EXPECT_TRUE(in::demoCardAccepted(76, 75));
}

TEST_F(InstructionsCardMove, TrainingWithShortPauseJumpsThroughTheMove) {
    in::startDemoCardMove(true);
    std::vector<int32_t> visited;
    for (int32_t step = 1; step < sg::kFlightEndFrame; ++step) {
        step = in::stepDemoCardMove(step, true).frame;
        visited.push_back(step);
    }
    EXPECT_LT(visited.size(), 100u);
    EXPECT_EQ(sg::learningBox.grid[1][1], 27);
}

}  // namespace

}  // namespace sing_demo_test
