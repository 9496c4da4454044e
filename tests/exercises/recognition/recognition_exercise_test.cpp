#include "exercises/recognition/recognition_exercise.h"

#include <gtest/gtest.h>

#include <string>

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace recognition_exercise_test {

namespace rc = vm::recognition;

namespace {

// The pitch and the interval exercise keep one count per note or interval
// key 3..51, in the half of the record of the mode in use.
TEST(RecognitionCounts, CountsRiseToSevenAndWrongAnswersZeroBothKeys) {
    constexpr int32_t kTimeOut = 74;
    for (uint8_t trainings : {0, 1}) {
        SCOPED_TRACE(static_cast<int>(trainings));
        vm::NoteSelectionRecord r;
        auto& counts = trainings ? r.trainingCounts : r.counts;
        const auto& other = trainings ? r.counts : r.trainingCounts;
        auto count = [&](int32_t key) { return counts[static_cast<std::size_t>(key - 3)]; };

        for (int i = 0; i < 9; ++i) rc::updateAnswerCounts(r, trainings, 30, 30);
        EXPECT_EQ(count(30), 7);  // learned, and stays there
        rc::updateAnswerCounts(r, trainings, 31, 31);
        rc::updateAnswerCounts(r, trainings, 31, 31);
        EXPECT_EQ(rc::answerPointSum(r, trainings), 9);

        rc::updateAnswerCounts(r, trainings, 40, 40);
        rc::updateAnswerCounts(r, trainings, 30, kTimeOut);  // time-out: only the tested key
        EXPECT_EQ(count(30), 0);
        EXPECT_EQ(count(31), 2);
        rc::updateAnswerCounts(r, trainings, 40, 31);  // wrong: the tested and the answered key
        EXPECT_EQ(count(40), 0);
        EXPECT_EQ(count(31), 0);

        // The ends of the range count; a tested key outside it changes nothing.
        rc::updateAnswerCounts(r, trainings, 3, 3);
        rc::updateAnswerCounts(r, trainings, 51, 51);
        EXPECT_EQ(count(3), 1);
        EXPECT_EQ(count(51), 1);
        rc::updateAnswerCounts(r, trainings, 2, 3);
        rc::updateAnswerCounts(r, trainings, 52, 51);
        EXPECT_EQ(count(3), 1);
        EXPECT_EQ(count(51), 1);
        for (int32_t c : other) EXPECT_EQ(c, 0);  // the halves never mix

        rc::resetAnswerCounts(r, trainings);
        EXPECT_EQ(rc::answerPointSum(r, trainings), 0);
    }
    vm::NoteSelectionRecord full;
    full.counts.fill(7);
    EXPECT_EQ(rc::answerPointSum(full, 0), 343);
    EXPECT_EQ(rc::answerPointSum(full, 1), 0);
}

TEST(RecognitionCounts, ScorePointsMoveLeftAsTheyGrow) {
    struct Case {
        int32_t sum;
        uint8_t trainings;
        rc::ScoreText expected;
    };
    const Case cases[] = {
        {0, 0, {"0", 940, false}},     {9, 0, {"9", 940, false}},        {10, 0, {"10", 925, false}},
        {99, 0, {"99", 925, false}},   {100, 0, {"100", 910, false}},    {343, 0, {"343", 910, false}},
        {5, 1, {"T  5", 910, true}},   {42, 1, {"T  42", 895, true}},    {100, 1, {"T  100", 880, true}},
    };
    for (const Case& c : cases) EXPECT_EQ(rc::scorePointsText(c.sum, c.trainings), c.expected) << c.sum;
}

TEST(RecognitionCounts, NoteNamesRunFromC2ToC6) {
    EXPECT_EQ(rc::noteName(3), "C2");
    EXPECT_EQ(rc::noteName(4), "C#2");
    EXPECT_EQ(rc::noteName(14), "B2");
    EXPECT_EQ(rc::noteName(27), "C4");
    EXPECT_EQ(rc::noteName(51), "C6");
    EXPECT_EQ(rc::noteName(2), "");
    EXPECT_EQ(rc::noteName(52), "");
}

TEST(RecognitionRunner, ASetCounterHoldsForOneAdvance) {
    rc::StateClock clock;
    rc::advanceFrameCounter(clock);
    EXPECT_EQ(clock.frameCounter, 1);
    rc::setFrameCounter(clock, 60);
    rc::advanceFrameCounter(clock);  // the frame that set it
    EXPECT_EQ(clock.frameCounter, 60);
    rc::advanceFrameCounter(clock);
    EXPECT_EQ(clock.frameCounter, 61);
}

}  // namespace

}  // namespace recognition_exercise_test
