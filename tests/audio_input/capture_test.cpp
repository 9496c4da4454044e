#include "audio_input/capture.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "core/program_state.h"
#include "core/stop.h"
#include "ui/message_area.h"
#include "ui/widgets.h"
#include "app/program_reset.h"

namespace {

// A scripted capture device. Either it answers pending-sample queries from a
// script (then the same count until a read takes them), or, as a live
// microphone, it produces 44.1 samples per millisecond of its clock; sample n
// of the stream has the value n mod 32768, so a test can tell which stretch
// of sound a read returned.
struct FakeDevice {
    bool live = false;
    bool silent = false;  // a live device that stopped delivering (unplugged)
    std::deque<int32_t> scriptedPending;
    int64_t now = 0;        // ms
    int64_t produced = 0;   // live: samples captured so far
    int64_t taken = 0;      // samples read so far
    int starts = 0, stops = 0, queries = 0, sleeps = 0, lost = 0;
    std::vector<int32_t> reads;

    int32_t pending() {
        ++queries;
        if (live) return static_cast<int32_t>(std::min<int64_t>(produced - taken, vm::kCaptureRingSize));
        if (scriptedPending.empty()) return 0;
        int32_t answer = scriptedPending.front();
        scriptedPending.pop_front();
        return answer;
    }
    void read(int16_t* destination, int32_t count) {
        reads.push_back(count);
        for (int32_t i = 0; i < count && i < 4096; ++i) destination[i] = static_cast<int16_t>((taken + i) % 32768);
        taken += count;
    }
    void sleep() {
        ++sleeps;
        ++now;
        if (live && !silent) produced = now * 441 / 10;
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

TEST_F(Capture, StartDropsEverythingPendingAndStartsTheDeviceOnce) {
    device.scriptedPending = {0, 0, 500};
    vm::startCapture();
    EXPECT_TRUE(vm::captureRunning);
    EXPECT_EQ(device.starts, 1);
    EXPECT_EQ(device.sleeps, 2);  // two empty answers, a millisecond each
    EXPECT_EQ(device.reads, std::vector<int32_t>{500});

    // Already running: no second start, but the backlog still goes.
    device.scriptedPending = {1200, 999};
    vm::startCapture();
    EXPECT_EQ(device.starts, 1);
    EXPECT_EQ(device.reads, (std::vector<int32_t>{500, 1200}));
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
    EXPECT_FALSE(vm::captureRunning);
    device.scriptedPending = {10};
    vm::startCapture();
    vm::stopCapture();
    vm::stopCapture();
    EXPECT_EQ(device.stops, 1);
    EXPECT_FALSE(vm::captureRunning);
}

TEST_F(Capture, ABlockIsReadAsSoonAs2048SamplesWait) {
    vm::captureRunning = true;
    device.scriptedPending = {2048};
    EXPECT_TRUE(vm::readCaptureBlock());
    EXPECT_EQ(device.sleeps, 0);
    EXPECT_EQ(device.reads, std::vector<int32_t>{2048});

    device.reads.clear();
    device.scriptedPending = {2047, 0, 4096};
    EXPECT_TRUE(vm::readCaptureBlock());
    EXPECT_EQ(device.sleeps, 2);
    EXPECT_EQ(device.queries, 4);
    EXPECT_EQ(device.reads, std::vector<int32_t>{2048});
}

TEST_F(Capture, TheFirstBlockAfterAStartIsFreshSound) {
    device.live = true;
    device.now = 1000;
    device.produced = 44100;  // a second of old sound waiting
    vm::startCapture();
    const int64_t startedAt = device.produced;
    ASSERT_TRUE(vm::readCaptureBlock());
    EXPECT_EQ(vm::captureBlock[0], startedAt % 32768);
    ASSERT_TRUE(vm::readCaptureBlock());
    EXPECT_EQ(vm::captureBlock[0], (startedAt + 2048) % 32768);  // gap-free
    EXPECT_EQ(vm::captureBlock[2047], (startedAt + 4095) % 32768);
    EXPECT_EQ(device.lost, 0);
}

TEST_F(Capture, AMicrophoneThatFallsSilentStopsCaptureAfterTwoSeconds) {
    device.live = true;
    device.produced = 100;
    vm::startCapture();
    ASSERT_TRUE(vm::readCaptureBlock());
    device.silent = true;  // unplugged: nothing arrives any more
    device.produced = device.taken + 1000;
    const int64_t before = device.now;
    std::fill(vm::captureBlock.begin(), vm::captureBlock.begin() + 2048, int16_t{5});
    EXPECT_FALSE(vm::readCaptureBlock());
    EXPECT_EQ(device.now - before, 2000);
    EXPECT_FALSE(vm::captureRunning);
    EXPECT_EQ(device.stops, 1);
    EXPECT_EQ(device.lost, 1);
    for (int i = 0; i < 2048; ++i) ASSERT_EQ(vm::captureBlock[static_cast<std::size_t>(i)], 0) << i;

    // Stopped: later reads are silence at once, without asking the device.
    const int queries = device.queries;
    std::fill(vm::captureBlock.begin(), vm::captureBlock.begin() + 2048, int16_t{5});
    EXPECT_FALSE(vm::readCaptureBlock());
    EXPECT_EQ(device.queries, queries);
    EXPECT_EQ(vm::captureBlock[1000], 0);
    EXPECT_EQ(device.lost, 1);
}

TEST_F(Capture, AStartThatNeverHearsASampleGivesUpAfterTwoSeconds) {
    device.live = true;
    device.silent = true;
    vm::startCapture();
    EXPECT_EQ(device.now, 2000);
    EXPECT_FALSE(vm::captureRunning);
    EXPECT_EQ(device.starts, 1);
    EXPECT_EQ(device.stops, 1);
    EXPECT_EQ(device.lost, 1);
    EXPECT_FALSE(vm::readCaptureBlock());
}

TEST_F(Capture, JustUnderTwoSecondsOfWaitingIsStillAWait) {
    vm::captureRunning = true;
    for (int i = 0; i < 1999; ++i) device.scriptedPending.push_back(2047);
    device.scriptedPending.push_back(2048);
    EXPECT_TRUE(vm::readCaptureBlock());
    EXPECT_EQ(device.now, 1999);
    EXPECT_TRUE(vm::captureRunning);
    EXPECT_EQ(device.lost, 0);
}

TEST_F(Capture, TheLostDeviceAlertSaysSorryAndLeadsNowhere) {
    vm::alertKind = 5;
    vm::reportCaptureDeviceLost();
    EXPECT_EQ(vm::alertLines[0], "Sorry");
    EXPECT_EQ(vm::alertLines[1], "Your sound input device is not supported");
    EXPECT_EQ(vm::alertLines[2], "");
    EXPECT_EQ(vm::alertKind, 0);
    vm::clearAlertLines();
}

}  // namespace
