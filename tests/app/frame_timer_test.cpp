#include "app/frame_timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "audio_input/capture.h"
#include "core/program_state.h"
#include "app/program_reset.h"
#include "screens/loading_screen.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace frame_timer_test {

namespace {

// A fake world for the timer: a millisecond clock, a capture device whose
// waiting-sample count the test sets, and a display that takes some time.
struct FakeWorld {
    int32_t now = 0;
    int32_t waiting = 0;
    int32_t displayCost = 0;
    int displays = 0;
    int quits = 0;
    std::vector<int32_t> armed;
};
FakeWorld world;

class FrameTimer : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetSharedState();
        world = FakeWorld{};
        vm::frameTimerHooks = {
            [] { return world.now; },
            [] { return world.waiting; },
            [] {
                ++world.displays;
                world.now += world.displayCost;
            },
            [](int32_t ms, int32_t value) {
                EXPECT_EQ(value, 1);
                world.armed.push_back(ms);
            },
            [] { ++world.quits; },
        };
    }
    void TearDown() override { vm::useRealFrameTimerHooks(); }

    // Runs one tick at the time the previous one asked for.
    int32_t tick() {
        if (!world.armed.empty()) world.now += world.armed.back();
        vm::scheduleFrame(1);
        return world.armed.back();
    }

    static void setDeadlines(int32_t click, int32_t melody, int32_t chord) {
        vm::frameClock.nextClickTime = click;
        vm::frameClock.nextMelodyTime = melody;
        vm::frameClock.nextChordTime = chord;
    }
};

TEST_F(FrameTimer, CapturePacedTicksFollowTheBlockAndResyncFromTheSampleCount) {
    vm::frameClock.captureRunning = true;
    setDeadlines(1000000, 1000000, 1000000);
    world.displayCost = 5;
    vm::frameClock.consumedSampleCount = 44100;  // one second already analysed
    vm::frameClock.resyncPending = true;
    world.waiting = 2048;
    tick();
    EXPECT_EQ(vm::frameClock.audioClock, 1046 + 5);  // nearest((44100 + 2048) / 44.1) = 1046, then the display time
    EXPECT_FALSE(vm::frameClock.eventFrame);
    EXPECT_TRUE(vm::frameClock.resyncPending);
    // The device still holds the block the display did not take: 2048 - 2048 waiting.
    EXPECT_EQ(world.armed.back(), 1 + 1);
    world.waiting = 0;
    vm::frameClock.consumedSampleCount += 2048;
    EXPECT_EQ(tick(), 47 + 1);  // nearest(2048 / 44.1 + 1) = 47, plus the added 1
    EXPECT_EQ(vm::frameClock.samplesWaiting, 0);
    EXPECT_EQ(vm::frameClock.audioClock, 1046 + 5);  // resynchronised: nearest(46148 / 44.1) = 1046
}

TEST_F(FrameTimer, AnEventTenMillisecondsAheadBringsTheTickForward) {
    vm::frameClock.captureRunning = true;
    world.waiting = 0;
    vm::frameClock.audioClock = 5000;
    vm::frameClock.lastTickTime = 0;
    setDeadlines(1000000, 5010, 1000000);
    vm::scheduleFrame(1);
    EXPECT_TRUE(vm::frameClock.eventFrame);
    EXPECT_EQ(world.armed.back(), 11);
}

TEST_F(FrameTimer, DeadlinesStuckInThePastGiveTwoEventTicksThenAResync) {
    vm::frameClock.captureRunning = true;
    world.waiting = 0;
    setDeadlines(-100, -100, -100);
    std::vector<std::pair<int32_t, bool>> ticks;
    for (int i = 0; i < 6; ++i) {
        int32_t interval = tick();
        ticks.push_back({interval, vm::frameClock.eventFrame});
    }
    std::vector<std::pair<int32_t, bool>> expected{{0, true}, {0, true}, {48, false},
                                                   {0, true}, {0, true}, {48, false}};
    EXPECT_EQ(ticks, expected);
}

TEST_F(FrameTimer, EqualEventTimesGoToTheLaterNamedEvent) {
    struct Case {
        int32_t click, melody, chord, expectedInterval;
    };
    // audioClock 0: the chosen time plus 1 is the interval.
    const Case cases[] = {
        {20, 30, 20, 21},   // click == chord: the chord (same time)
        {20, 20, 40, 21},   // click == melody, later chord: the melody
        {30, 10, 20, 11},   // melody earliest
        {10, 30, 20, 11},   // click earliest
        {30, 30, 5, 6},     // chord earliest
    };
    for (const Case& c : cases) {
        SetUp();
        vm::frameClock.captureRunning = true;
        setDeadlines(c.click, c.melody, c.chord);
        vm::scheduleFrame(1);
        EXPECT_EQ(world.armed.back(), c.expectedInterval) << c.click << " " << c.melody << " " << c.chord;
        EXPECT_TRUE(vm::frameClock.eventFrame);
    }
}

TEST_F(FrameTimer, WithoutCaptureTicksFollowTheFixedGrid) {
    // A screen starts during a frame at 10000 ms; each frame takes 7 ms to draw.
    world.now = 10000;
    vm::frameTimerHooks.display = [] {
        vm::frameClock.frameGridStart = world.now;
        vm::frameClock.frameCount = 0;
        world.now += 7;
    };
    vm::scheduleFrame(1);
    vm::frameTimerHooks.display = [] { world.now += 7; };
    std::vector<int32_t> tickTimes;
    for (int i = 0; i < 4; ++i) {
        world.now += world.armed.back();
        tickTimes.push_back(world.now - 10000);
        vm::scheduleFrame(1);
    }
    // The grid points 0, 46.4, 92.9 and 139.3 ms, the first one late by the frame's own time.
    EXPECT_EQ(tickTimes, (std::vector<int32_t>{7, 46, 93, 139}));
    EXPECT_FALSE(vm::frameClock.eventFrame);
}

TEST_F(FrameTimer, LoadingGridGivesBackToBackTicksAndLongIntervalsAreCapped) {
    vm::frameClock.frameGridStart = -20000;
    world.now = 500;
    vm::scheduleFrame(1);
    EXPECT_EQ(world.armed.back(), 0);

    vm::frameClock.frameGridStart = 2000;  // grid point far ahead
    vm::frameClock.frameCount = 0;
    vm::scheduleFrame(1);
    EXPECT_EQ(world.armed.back(), 464);
}

TEST_F(FrameTimer, EventTimingMeasuresTheIntervalFromItsBase) {
    vm::frameClock.captureRunning = true;
    world.displayCost = 4;
    vm::frameClock.eventTimingActive = true;
    vm::frameClock.eventTimingBase = 60;
    setDeadlines(150, 1000000, 1000000);
    vm::scheduleFrame(1);
    EXPECT_EQ(world.armed.back(), 150 - (60 + 4) + 1);
}

TEST_F(FrameTimer, AClosedWindowEndsTheProgramWithoutDrawing) {
    vm::windowClosed = true;
    vm::scheduleFrame(1);
    EXPECT_EQ(world.quits, 1);
    EXPECT_EQ(world.displays, 0);
    EXPECT_TRUE(world.armed.empty());
}

TEST_F(FrameTimer, CaptureStartedDuringTheDisplayPacesTheNextTickByTheBlock) {
    vm::frameTimerHooks.display = [] { vm::frameClock.captureRunning = true; };
    world.waiting = 1024;
    vm::scheduleFrame(1);
    EXPECT_EQ(world.armed.back(), vm::captureBlockInterval(1024));
    EXPECT_EQ(vm::captureBlockInterval(1024), 24);  // nearest(1024 / 44.1 + 1) = nearest(24.22)
}

TEST_F(FrameTimer, IntervalsAreClampedToZeroAndCappedAt464) {
    // Without capture the interval aims at the grid point: frameGridStart -
    // now for the first frame of a grid.
    struct Case {
        int32_t gridStart;
        int32_t expected;
    };
    const Case cases[] = {
        {1000 + 463, 463}, {1000 + 464, 464}, {1000 + 465, 464}, {1000 + 5000, 464},
        {1000, 0},         {1000 - 1, 0},     {1000 - 400, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        world.now = 1000;
        vm::frameClock.frameGridStart = c.gridStart;
        vm::frameClock.frameCount = 0;
        vm::scheduleFrame(1);
        EXPECT_EQ(world.armed.back(), c.expected) << c.gridStart;
        EXPECT_EQ(vm::frameClock.nextTimerInterval, c.expected);
    }
}

// After the last loading step the frames go on at the grid's pace at once on
// a machine that loaded fast, and back to back until caught up on one that
// loaded slower than the loading frames' own grid time (361 periods, 16.8 s).
TEST_F(FrameTimer, AfterLoadingTheNextFramesNeitherIdleNorRace) {
    struct Case {
        int32_t loadedAt;  // elapsed ms at the last loading step
        // Of the next ticks, each display taking 5 ms: a grid point every
        // 46.44 ms from the last step's own, less the display.
        std::vector<int32_t> intervals;
    };
    const Case cases[] = {
        {3000, {0, 36, 42, 41}},
        {16000, {0, 36, 42, 41}},
        {16900, {0, 0, 0, 0}},  // 135 ms behind the grid: three frames catch up
        {20000, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        world.displayCost = 5;
        world.now = c.loadedAt;
        vm::frameClock.frameCount = 361;
        vm::frameClock.frameGridStart = vm::loading_screen::loadedGridStart(c.loadedAt, vm::frameClock.frameCount);
        EXPECT_LE(vm::frameClock.frameGridStart, 0);
        std::vector<int32_t> got;
        for (std::size_t i = 0; i < c.intervals.size(); ++i) got.push_back(tick());
        EXPECT_EQ(got, c.intervals) << "loaded at " << c.loadedAt;
    }
}

TEST_F(FrameTimer, MoreThanABlockWaitingGivesAnImmediateTick) {
    vm::frameClock.captureRunning = true;
    setDeadlines(1000000, 1000000, 1000000);
    world.waiting = 4096;  // nearest(-2048 / 44.1 + 1) = -45
    EXPECT_EQ(vm::captureBlockInterval(4096), -45);
    vm::scheduleFrame(1);
    EXPECT_EQ(world.armed.back(), 0);
    EXPECT_FALSE(vm::frameClock.eventFrame);
}

TEST_F(FrameTimer, FarDeadlinesKeepTheBlockRhythmAndResyncEveryTick) {
    vm::frameClock.captureRunning = true;
    setDeadlines(1000000, 1000000, 1000000);
    world.displayCost = 6;
    vm::frameClock.resyncPending = true;
    // Each tick the display takes one block, and about one block arrives until the next tick.
    for (int tickNumber = 0; tickNumber < 5; ++tickNumber) {
        world.waiting = 2100;
        vm::frameTimerHooks.display = [] {
            world.now += world.displayCost;
            world.waiting -= 2048;
            vm::frameClock.consumedSampleCount += 2048;
        };
        tick();
        EXPECT_FALSE(vm::frameClock.eventFrame);
        EXPECT_TRUE(vm::frameClock.resyncPending);
        EXPECT_EQ(vm::frameClock.shortTickCount, 0);
        // The clock came from the count of captured samples, plus the display's time.
        const int32_t fromSamples =
            static_cast<int32_t>(std::nearbyint((vm::frameClock.consumedSampleCount - 2048 + 2100) / 44.1));
        EXPECT_EQ(vm::frameClock.audioClock, fromSamples + 6) << tickNumber;
        EXPECT_EQ(world.armed.back(), vm::captureBlockInterval(2100 - 2048) + 1);
    }
}

TEST_F(FrameTimer, EventTimingOverridesTheIntervalButKeepsTheEventFlags) {
    vm::frameClock.captureRunning = true;
    vm::frameClock.audioClock = 1000;
    vm::frameClock.lastTickTime = 0;
    world.now = 0;
    vm::frameClock.eventTimingActive = true;
    vm::frameClock.eventTimingBase = 900;
    setDeadlines(1300, 1010, 1000000);  // the melody is due first
    vm::scheduleFrame(1);
    EXPECT_TRUE(vm::frameClock.eventFrame);
    EXPECT_FALSE(vm::frameClock.resyncPending);
    EXPECT_EQ(world.armed.back(), 1300 - 900 + 1);
}

// "processor speed too slow" only for a frame that was really late: a whole
// block already waiting when it ended, or the deadline or grid point it aimed
// at passed by 10 ms or more. A timer's ordinary lateness of a few
// milliseconds still gives an immediate tick, but no warning.
TEST_F(FrameTimer, AFrameIsLateOnlyByAWholeBlockOrTenMilliseconds) {
    struct Case {
        const char* name;
        bool capture;
        int32_t waitingAfterDisplay;
        int32_t deadline;       // the melody's, with the audio clock at 1000 (capture)
        bool eventTiming;
        int32_t gridBehindMs;   // without capture: how far the grid point lies behind
        bool late;
    };
    const Case cases[] = {
        {"block nearly full", true, 2047, 1000000, false, 0, false},
        {"a whole block waiting", true, 2048, 1000000, false, 0, true},
        {"deadline passed by 4 ms", true, 0, 996, false, 0, false},
        {"deadline passed by 9 ms", true, 0, 991, false, 0, false},
        {"deadline passed by 10 ms", true, 0, 990, false, 0, true},
        {"click timing passed by 10 ms", true, 0, 1000000, true, 0, true},
        {"click timing passed by 3 ms", true, 0, 1000000, true, -7, false},
        {"grid point passed by 9 ms", false, 0, 0, false, 9, false},
        {"grid point passed by 10 ms", false, 0, 0, false, 10, true},
        {"grid point passed by 40 ms", false, 0, 0, false, 40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        world.now = 5000;
        vm::frameClock.lastTickTime = 5000;
        if (c.capture) {
            vm::frameClock.captureRunning = true;
            vm::frameClock.audioClock = 1000;
            setDeadlines(1000000, c.deadline, 1000000);
            if (c.eventTiming) {
                vm::frameClock.eventTimingActive = true;
                // The click is due 10 ms (or, with the offset, 3 ms) before the frame ends.
                vm::frameClock.eventTimingBase = 0;
                vm::frameClock.nextClickTime = -10 - c.gridBehindMs;
            }
            world.waiting = c.waitingAfterDisplay;
        } else {
            vm::frameClock.frameGridStart = world.now - c.gridBehindMs;
            vm::frameClock.frameCount = 0;
        }
        vm::scheduleFrame(1);
        EXPECT_EQ(vm::frameClock.frameLate, c.late);
        if (c.deadline < 1000 || c.eventTiming || c.gridBehindMs > 0) {
            EXPECT_EQ(world.armed.back(), 0);  // the timer still runs at once
        }
    }
}

// Silence standing in for a microphone that is slow to deliver paces the
// frames but is the device's delay: it never makes a frame late.
TEST_F(FrameTimer, SilenceStandingInForALateMicrophoneIsNotALateFrame) {
    int64_t deviceClock = 0;
    static int64_t* clock = nullptr;
    clock = &deviceClock;
    vm::captureHooks = {[] {}, [] {}, [] { return 0; }, [](int16_t*, int32_t) {}, [] { ++*clock; },
                        [] { return *clock; }, [] {}};
    vm::frameTimerHooks.waitingSamples = vm::pendingCaptureSamples;
    vm::startCapture();
    deviceClock = 1000;  // a second without a sample
    ASSERT_GT(vm::captureSilenceWaiting(), 2048);
    vm::frameClock.captureRunning = true;
    setDeadlines(1000000, 1000000, 1000000);
    vm::scheduleFrame(1);
    EXPECT_FALSE(vm::frameClock.frameLate);
    EXPECT_EQ(world.armed.back(), 0);  // the silent blocks are due: the frames catch up
    vm::useRealCaptureHooks();
    vm::resetSharedState();
}

}  // namespace

}  // namespace frame_timer_test
