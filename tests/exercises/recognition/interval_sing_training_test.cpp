#include "exercises/recognition/interval_sing_training.h"

#include <gtest/gtest.h>

namespace st = vm::interval_sing_training;

namespace {

TEST(IntervalSingTraining, CountInFramesFollowTheTempoAndThePickup) {
    struct Case {
        double tempo;
        int32_t pickup, numerator, denominator, frames;
    };
    const Case cases[] = {
        {60, 32, 4, 4, 42},   // a half note at 60: 2000 ms, 43 frames, the first not counted
        {120, 32, 4, 4, 21},  // 1000 ms: 21.53 -> 22
        {60, 0, 4, 4, 85},    // a bar of 4/4: 4000 ms, 86.13 -> 86
        {60, 0, 3, 4, 64},    // a bar of 3/4: 3000 ms, 64.6 -> 65
        {60, 0, 6, 8, 64},    // 6/8 lasts as long as 3/4
        {90, 16, 4, 4, 13},   // a quarter at 90: 666.7 ms, 14.36 -> 14
        {60, 0, 4, 0, 0},     // no meter: no bar to count
    };
    for (const Case& c : cases)
        EXPECT_EQ(st::countInFrames(60000.0 / c.tempo, c.pickup, c.numerator, c.denominator), c.frames)
            << c.tempo << " " << c.pickup << " " << c.numerator << "/" << c.denominator;
}

TEST(IntervalSingTraining, PageSpanAndTurnTimeRoundToNearest) {
    // At tempo 60 with speed value 1: 2100 / 1000 x 0.034 pixels per ms.
    const double pixelsPerMs = 2100.0 / 1000.0 * 0.034;
    EXPECT_EQ(st::pageSpanMs(pixelsPerMs), 12605);  // 12605.04
    EXPECT_EQ(st::pageTurnMs(12605), 2521);
    EXPECT_EQ(st::pageSpanMs(0.5), 1800);
    EXPECT_EQ(st::pageTurnMs(1802), 360);  // 360.4
    EXPECT_EQ(st::pageTurnMs(1803), 361);  // 360.6
    EXPECT_EQ(st::pageSpanMs(360.0), 2);   // 2.5: halves to the even neighbour
    EXPECT_EQ(st::pageSpanMs(200.0), 4);   // 4.5
    EXPECT_EQ(st::pageSpanMs(0.0), 0) << "no speed: no span rather than a division by zero";
}

TEST(IntervalSingTraining, TheMessageNamesTheNotesToSingOrClap) {
    EXPECT_EQ(st::singMessage("2", false), (st::SingMessage{"Sing 2 notes", 7}));
    EXPECT_EQ(st::singMessage("1", false), (st::SingMessage{"Sing 1 note", 7}));
    EXPECT_EQ(st::singMessage("12", false), (st::SingMessage{"Sing 12 notes", 7}));
    EXPECT_EQ(st::singMessage("2", true), (st::SingMessage{"Clap 2 notes", 8}));
    EXPECT_EQ(st::singMessage("1", true), (st::SingMessage{"Clap 1 notes", 8}));
}

}  // namespace
