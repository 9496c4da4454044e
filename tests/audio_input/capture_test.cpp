#include "audio_input/capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "app/frame_timer.h"
#include "app/program_reset.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "ui/message_area.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace capture_test {

namespace {

// A scripted capture device. Either it answers pending-sample queries from a
// script (then the same count until a read takes them), or, as a live
// microphone, it captures 44.1 samples per millisecond of its clock from the
// moment it starts delivering. Sample n of what it captured has the value
// n mod 32768, so a test can tell which stretch of sound a read returned.
// A live device can start late and can pause: while paused it still captures
// but hands nothing over, and when it goes on the paused stretch arrives at
// once, as a busy sound server's late burst does.
struct FakeDevice {
    bool live = false;
    int64_t startsAtMs = 0;          // live: nothing captured before
    int64_t pausedFromMs = -1;       // live: nothing handed over from here ...
    int64_t pausedUntilMs = -1;      // ... until here (-1: for good)
    std::deque<int32_t> scriptedPending;
    int32_t leftOver = 0;   // live: old samples in the ring, read before the captured ones
    int64_t now = 0;        // ms
    int64_t taken = 0;      // samples read so far
    int starts = 0, stops = 0, queries = 0, sleeps = 0, lost = 0;
    std::vector<int32_t> reads;

    static int64_t samplesIn(int64_t ms) { return ms * 441 / 10; }
    int64_t captured(int64_t at) const { return at < startsAtMs ? 0 : samplesIn(at - startsAtMs); }
    bool paused() const { return pausedFromMs >= 0 && now >= pausedFromMs && (pausedUntilMs < 0 || now < pausedUntilMs); }
    int64_t handedOver() const { return paused() ? captured(pausedFromMs) : captured(now); }

    int32_t pending() {
        ++queries;
        if (live) return static_cast<int32_t>(std::min<int64_t>(leftOver + handedOver() - taken, vm::kCaptureRingSize));
        if (scriptedPending.empty()) return 0;
        int32_t answer = scriptedPending.front();
        scriptedPending.pop_front();
        return answer;
    }
    void read(int16_t* destination, int32_t count) {
        reads.push_back(count);
        const int32_t old = std::min(leftOver, count);
        leftOver -= old;
        count -= old;
        for (int32_t i = 0; i < count && old + i < 4096; ++i)
            destination[old + i] = static_cast<int16_t>((taken + i) % 32768);
        taken += count;
    }
    void sleep() {
        ++sleeps;
        ++now;
    }
};
FakeDevice device;

class Capture : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetSharedState();
        device = FakeDevice{};
        vm::captureHooks = {
            [] { ++device.starts; },
            [] { ++device.stops; },
            [] { return device.pending(); },
            [](int16_t* destination, int32_t count) { device.read(destination, count); },
            [] { device.sleep(); },
            [] { return device.now; },
            [] { ++device.lost; },
        };
        vm::setStopHandler(vm::throwProgramStopped);
    }
    void TearDown() override {
        vm::useRealCaptureHooks();
        vm::setStopHandler(nullptr);
        vm::resetSharedState();
    }
};

TEST_F(Capture, StartDropsEverythingWaitingWithoutWaitingForTheDevice) {
    device.scriptedPending = {500};
    vm::startCapture();
    EXPECT_TRUE(vm::frameClock.captureRunning);
    EXPECT_EQ(device.starts, 1);
    EXPECT_EQ(device.sleeps, 0);
    EXPECT_EQ(device.reads, std::vector<int32_t>{500});

    // Already running: no second start, but the backlog still goes.
    device.scriptedPending = {1200, 999};
    vm::startCapture();
    EXPECT_EQ(device.starts, 1);
    EXPECT_EQ(device.reads, (std::vector<int32_t>{500, 1200}));

    // A device with nothing yet: the start returns at once.
    SetUp();
    vm::startCapture();
    EXPECT_TRUE(vm::frameClock.captureRunning);
    EXPECT_EQ(device.sleeps, 0);
    EXPECT_TRUE(device.reads.empty());
}

TEST_F(Capture, BacklogsAreReadOnceOrDrainedByTheirSize) {
    struct Case {
        const char* name;
        std::deque<int32_t> pending;
        std::vector<int32_t> reads;
    };
    const Case cases[] = {
        // Below the ring's size: one read, later arrivals stay pending.
        {"220,499", {220499, 77}, {220499}},
        // A full ring: read, then drain until a query answers 0.
        {"220,500", {220500, 300, 41, 0, 99}, {220500, 300, 41}},
        {"882,000", {882000, 0}, {882000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        device.scriptedPending = c.pending;
        vm::startCapture();
        EXPECT_EQ(device.reads, c.reads);
    }
}

TEST_F(Capture, MorePendingThanTheDrainLimitStopsTheProgram) {
    for (std::deque<int32_t> pending : {std::deque<int32_t>{882001}, std::deque<int32_t>{220500, 882001}}) {
        SetUp();
        device.scriptedPending = pending;
        try {
            vm::startCapture();
            ADD_FAILURE() << "no stop";
        } catch (const vm::ProgramStopped& stop) {
            EXPECT_EQ(stop.stopNumber, 5001);
            EXPECT_EQ(stop.errorHint, 0);
        }
        EXPECT_EQ(device.reads.size(), pending.size() - 1);  // the oversized read never happens
    }
}

TEST_F(Capture, StopOnlyStopsARunningDevice) {
    vm::stopCapture();
    EXPECT_EQ(device.stops, 0);
    EXPECT_FALSE(vm::frameClock.captureRunning);
    device.scriptedPending = {10};
    vm::startCapture();
    vm::stopCapture();
    vm::stopCapture();
    EXPECT_EQ(device.stops, 1);
    EXPECT_FALSE(vm::frameClock.captureRunning);
}

TEST_F(Capture, ABlockIsReadAsSoonAs2048SamplesWaitAndALateOneIsWaitedForBriefly) {
    vm::frameClock.captureRunning = true;
    device.scriptedPending = {2048};
    EXPECT_TRUE(vm::readCaptureBlock());
    EXPECT_EQ(device.sleeps, 0);
    EXPECT_EQ(device.reads, std::vector<int32_t>{2048});

    // Due but not complete: the device has just delivered, so the read waits.
    device.reads.clear();
    device.scriptedPending = {2047, 2047, 4096};
    EXPECT_TRUE(vm::readCaptureBlock());
    EXPECT_EQ(device.sleeps, 2);
    EXPECT_EQ(device.reads, std::vector<int32_t>{2048});
}

TEST_F(Capture, TheFirstBlockAfterAStartIsFreshSound) {
    device.live = true;
    device.now = 1000;  // a second of old sound waiting
    vm::startCapture();
    const int64_t startedAt = device.taken;
    EXPECT_EQ(startedAt, 44100);
    ASSERT_TRUE(vm::readCaptureBlock());
    EXPECT_EQ(vm::captureBlock[0], startedAt % 32768);
    ASSERT_TRUE(vm::readCaptureBlock());
    EXPECT_EQ(vm::captureBlock[0], (startedAt + 2048) % 32768);  // gap-free
    EXPECT_EQ(vm::captureBlock[2047], (startedAt + 4095) % 32768);
    EXPECT_EQ(device.lost, 0);
}

// The frames of a take as the frame timer paces them: each frame reads one
// block (counted as consumed, sound or not), takes 5 ms to draw, and the next
// comes when the timer asks for it. What the take looked like.
struct TakeRun {
    int frames = 0;
    int soundBlocks = 0;
    int64_t longestReadMs = 0;       // the longest a read held its frame
    int64_t longestFrameGapMs = 0;   // between two frames' starts
    int64_t firstSoundAtMs = -1;
    int64_t consumed = 0;            // samples the frames counted
    int64_t lastBlockStart = -1;     // captured-sample index of the last sound block
    int64_t gaveUpAtMs = -1;
};

TakeRun runFrames(int64_t untilMs) {
    TakeRun run;
    int64_t previousStart = device.now;
    while (device.now < untilMs) {
        const int64_t start = device.now;
        run.longestFrameGapMs = std::max(run.longestFrameGapMs, start - previousStart);
        previousStart = start;
        const int givenUpBefore = vm::captureMark().giveUps;
        const bool sound = vm::readCaptureBlock();
        run.longestReadMs = std::max(run.longestReadMs, device.now - start);
        if (vm::captureMark().giveUps != givenUpBefore) run.gaveUpAtMs = device.now;
        ++run.frames;
        run.consumed += vm::kCaptureBlockSize;
        if (sound) {
            ++run.soundBlocks;
            if (run.firstSoundAtMs < 0) run.firstSoundAtMs = device.now;
            run.lastBlockStart = device.taken - vm::kCaptureBlockSize;
        }
        device.now += 5;
        const int32_t waiting = vm::frameClock.captureRunning ? vm::pendingCaptureSamples() : 0;
        device.now += std::max(vm::captureBlockInterval(waiting), 0);
    }
    return run;
}

TEST_F(Capture, ADeviceSlowToStartGetsSilentBlocksWhileTheFramesAndTheTakeGoOn) {
    for (int64_t startsAt : {3000, 8000}) {
        SCOPED_TRACE(startsAt);
        SetUp();
        device.live = true;
        device.startsAtMs = startsAt;
        vm::startCapture();
        const TakeRun run = runFrames(startsAt + 4000);
        // No frame waited for the device beyond its short patience.
        EXPECT_LE(run.longestReadMs, vm::kCaptureLateBlockWaitMs);
        EXPECT_LE(run.longestFrameGapMs, vm::kCaptureLateBlockWaitMs + 60);
        // Sound from the first blocks the device has, and no alarm.
        EXPECT_GE(run.firstSoundAtMs, startsAt);
        EXPECT_LE(run.firstSoundAtMs, startsAt + 100);
        EXPECT_GT(run.soundBlocks, 3500 / 47);
        EXPECT_TRUE(vm::frameClock.captureRunning);
        EXPECT_EQ(device.lost, 0);
        EXPECT_EQ(vm::captureMark().giveUps, 0);
        // The take kept its place in time: the blocks counted cover the
        // frames' time, and the newest block is the device's newest sound.
        EXPECT_NEAR(static_cast<double>(run.consumed), static_cast<double>(FakeDevice::samplesIn(device.now)),
                    3.0 * vm::kCaptureBlockSize);
        EXPECT_NEAR(static_cast<double>(run.lastBlockStart + vm::kCaptureBlockSize),
                    static_cast<double>(device.captured(device.now)), 2.0 * vm::kCaptureBlockSize);
    }
}

TEST_F(Capture, APauseInTheTakeKeepsTheFramesComingAndTheTakeInStep) {
    device.live = true;
    vm::startCapture();
    device.pausedFromMs = 2000;
    device.pausedUntilMs = 5000;  // then the paused 3 s arrive at once
    const TakeRun run = runFrames(8000);
    EXPECT_LE(run.longestReadMs, vm::kCaptureLateBlockWaitMs);
    EXPECT_LE(run.longestFrameGapMs, vm::kCaptureLateBlockWaitMs + 60);
    EXPECT_EQ(device.lost, 0);
    EXPECT_TRUE(vm::frameClock.captureRunning);
    // After the pause the frames read the device's newest sound again: the
    // late burst that silent blocks stood in for was dropped.
    EXPECT_NEAR(static_cast<double>(run.lastBlockStart + vm::kCaptureBlockSize),
                static_cast<double>(device.captured(device.now)), 2.0 * vm::kCaptureBlockSize);
    EXPECT_NEAR(static_cast<double>(run.consumed), static_cast<double>(FakeDevice::samplesIn(device.now)),
                3.0 * vm::kCaptureBlockSize);
}

TEST_F(Capture, ADeviceSilentForTheWholeLimitIsGivenUpThenAndSaysSo) {
    struct Case {
        const char* name;
        int64_t startsAt, pausedFrom;
        int64_t silentFrom;  // when the silence that reaches the limit began
    };
    const Case cases[] = {
        {"never starts", 1000000, -1, 0},
        {"stops in the take", 0, 3000, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        device.live = true;
        device.startsAtMs = c.startsAt;
        device.pausedFromMs = c.pausedFrom;
        vm::startCapture();
        const TakeRun run = runFrames(c.silentFrom + vm::kCaptureSilenceLimitMs + 2000);
        // The frames went on meanwhile, and the give-up came at the limit.
        EXPECT_LE(run.longestFrameGapMs, vm::kCaptureLateBlockWaitMs + 60);
        // (the last delivery before a pause is up to a frame before it).
        EXPECT_GE(run.gaveUpAtMs, c.silentFrom + vm::kCaptureSilenceLimitMs - 60);
        EXPECT_LE(run.gaveUpAtMs, c.silentFrom + vm::kCaptureSilenceLimitMs + 60);
        EXPECT_FALSE(vm::frameClock.captureRunning);
        EXPECT_EQ(device.stops, 1);
        EXPECT_EQ(device.lost, 1);
        EXPECT_EQ(vm::captureMark().giveUps, 1);
        // Stopped: later reads are silence at once, without asking the device.
        const int queries = device.queries;
        std::fill(vm::captureBlock.begin(), vm::captureBlock.begin() + 2048, int16_t{5});
        EXPECT_FALSE(vm::readCaptureBlock());
        EXPECT_EQ(device.queries, queries);
        EXPECT_EQ(vm::captureBlock[1000], 0);
        // A new start tries the device again.
        vm::startCapture();
        EXPECT_TRUE(vm::frameClock.captureRunning);
        EXPECT_EQ(device.starts, 2);
    }
}

TEST_F(Capture, ShortTakesOnADeadDeviceAddUpToTheLimit) {
    // Takes of 4 s with pauses between them: the device never delivers, and
    // old sound left in its ring at each start is no sign of life.
    device.live = true;
    device.startsAtMs = 1000000;
    int64_t runningMs = 0;
    int takes = 0;
    while (vm::captureMark().giveUps == 0 && takes < 10) {
        ++takes;
        device.leftOver = 500;
        vm::startCapture();
        const int64_t from = device.now;
        const TakeRun run = runFrames(device.now + 4000);
        runningMs += (run.gaveUpAtMs >= 0 ? run.gaveUpAtMs : device.now) - from;
        vm::stopCapture();
        device.now += 3000;
    }
    EXPECT_EQ(takes, 3);
    EXPECT_NEAR(static_cast<double>(runningMs), vm::kCaptureSilenceLimitMs, 60.0);
    EXPECT_EQ(device.lost, 1);
}

TEST_F(Capture, AMarkTellsWhetherATakeWasFullyHeard) {
    device.live = true;
    vm::startCapture();
    runFrames(1000);
    // A take in which every block came from the device.
    const vm::CaptureMark clean = vm::captureMark();
    runFrames(3000);
    EXPECT_FALSE(vm::captureFailedSince(clean));
    // A take in which the device paused for a second: silent blocks stood in.
    const vm::CaptureMark paused = vm::captureMark();
    device.pausedFromMs = 3500;
    device.pausedUntilMs = 4500;
    runFrames(6000);
    EXPECT_TRUE(vm::captureFailedSince(paused));
    EXPECT_EQ(device.lost, 0);
    // A take that ended with the device given up.
    const vm::CaptureMark lost = vm::captureMark();
    device.pausedFromMs = 6500;
    device.pausedUntilMs = -1;
    runFrames(6500 + vm::kCaptureSilenceLimitMs + 500);
    EXPECT_TRUE(vm::captureFailedSince(lost));
    EXPECT_EQ(device.lost, 1);
}

TEST_F(Capture, SilentBlocksAreZerosAndReportNoSound) {
    device.live = true;
    device.startsAtMs = 60000;
    vm::startCapture();
    std::fill(vm::captureBlock.begin(), vm::captureBlock.begin() + 2048, int16_t{5});
    EXPECT_FALSE(vm::readCaptureBlock());
    EXPECT_TRUE(std::all_of(vm::captureBlock.begin(), vm::captureBlock.begin() + 2048, [](int16_t v) { return v == 0; }));
    EXPECT_TRUE(vm::frameClock.captureRunning);
}

TEST_F(Capture, TheSilentDeviceAlertSaysWhatIsKnownAndWhatToCheck) {
    vm::toolkit.alertKind = 5;
    vm::reportCaptureDeviceLost();
    EXPECT_EQ(vm::toolkit.alertLines[0], "No sound arrives from the microphone");
    EXPECT_EQ(vm::toolkit.alertLines[1], "Check it is plugged in, switched on");
    EXPECT_EQ(vm::toolkit.alertLines[2], "and chosen as the sound input.");
    EXPECT_EQ(vm::toolkit.alertKind, 0);
    // The alert's frame reaches past its longest line, also in the narrow
    // frame of the lessons.
    const vm::MessageAreaLayout layout = vm::messageAreaLayout(vm::kPictureSinging, "Sing");
    ASSERT_TRUE(layout.alert);
    EXPECT_GE(vm::messageAreaFrameRight(vm::MessageAreaVariant::lesson, layout), 129 + 36 * 9);
    EXPECT_EQ(vm::messageAreaFrameRight(vm::MessageAreaVariant::standard, layout), 973);
    vm::clearAlertLines();
    EXPECT_EQ(vm::messageAreaFrameRight(vm::MessageAreaVariant::lesson, vm::messageAreaLayout(7, "Sing")), 439);
}

}  // namespace

}  // namespace capture_test
