#include "audio_input/block_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "app/program_reset.h"
#include "audio_input/capture.h"
#include "audio_input/pitch_analysis.h"
#include "core/program_state.h"
#include "core/stop.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace block_analysis_test {

namespace {

// A microphone that always has a block waiting and sings a sine of the chosen
// frequency; sample n of the stream is the sine's sample n.
struct SingingDevice {
    double frequency = 440.0;
    double peak = 9000.0;
    int64_t taken = 0;

    int16_t sample(int64_t n) const {
        return static_cast<int16_t>(std::lround(peak * std::sin(2 * std::numbers::pi * frequency * n / 44100.0)));
    }
};
SingingDevice device;

class BlockAnalysis : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetSharedState();
        device = SingingDevice{};
        vm::captureHooks = {
            [] {},
            [] {},
            [] { return vm::kCaptureRingSize; },
            [](int16_t* destination, int32_t count) {
                for (int32_t i = 0; i < count; ++i) destination[i] = device.sample(device.taken + i);
                device.taken += count;
            },
            [] {},
            [] { return int64_t{0}; },
            [] {},
        };
        vm::frameClock.captureRunning = true;
        vm::setStopHandler(vm::throwProgramStopped);
    }
    void TearDown() override {
        vm::useRealCaptureHooks();
        vm::setStopHandler(nullptr);
        vm::resetSharedState();
    }
};

TEST_F(BlockAnalysis, ATakeIsRecordedBlockByBlockAndEachBlockGivesOneReading) {
    vm::PitchTake take;
    take.period = 77.0;
    std::fill(vm::recordingBuffer.begin(), vm::recordingBuffer.begin() + 8192, int16_t{5});
    vm::beginPitchTake(take);
    EXPECT_EQ(take.recordPosition, vm::kTakeStartPosition);
    EXPECT_EQ(take.period, 0.0);
    EXPECT_EQ(vm::recordingBuffer[8191], 0);

    std::vector<vm::PitchReading> readings;
    for (int block = 0; block < 8; ++block) readings.push_back(vm::nextPitchReading(take));

    EXPECT_EQ(vm::frameClock.consumedSampleCount, 8 * 2048);
    EXPECT_EQ(take.recordPosition, 2048 + 8 * 2048);
    // The take holds the captured sound in order behind the silent head.
    EXPECT_EQ(vm::recordingBuffer[2047], 0);
    for (int64_t n : {int64_t{0}, int64_t{2047}, int64_t{2048}, int64_t{8 * 2048 - 1}})
        EXPECT_EQ(vm::recordingBuffer[static_cast<std::size_t>(2048 + n)], device.sample(n)) << n;
    // Every window after the first holds the tone only.
    for (std::size_t i = 0; i < readings.size(); ++i) {
        EXPECT_TRUE(readings[i].soundCaptured);
        if (i == 0) continue;
        ASSERT_TRUE(readings[i].hasPitch()) << i;
        EXPECT_NEAR(readings[i].frequency, 440.0, 0.5) << i;
        EXPECT_NEAR(readings[i].level, 9000, 200) << i;
    }
    EXPECT_NEAR(take.period, 44100.0 / 440.0, 0.2);
}

TEST_F(BlockAnalysis, ATakeReadBackGivesTheReadingsItGaveLive) {
    device.frequency = 196.0;
    vm::PitchTake live;
    vm::beginPitchTake(live);
    std::vector<vm::PitchReading> heard;
    for (int block = 0; block < 10; ++block) heard.push_back(vm::nextPitchReading(live));

    // The recording is left as it is; its windows start one block apart.
    double period = 0.0;
    for (std::size_t b = 0; b < heard.size(); ++b) {
        const vm::PitchReading& reading = heard[b];
        const vm::PitchReading again = vm::analyseWindow(static_cast<int32_t>(2048 * b), period);
        EXPECT_EQ(again.frequency, reading.frequency);
        EXPECT_EQ(again.level, reading.level);
        EXPECT_EQ(again.peakPosition, reading.peakPosition);
        EXPECT_EQ(again.absoluteSum, reading.absoluteSum);
    }
}

TEST_F(BlockAnalysis, AtTheEndOfTheRecordingTheTakeStartsAgainWithItsLastBlockInTheHead) {
    vm::PitchTake take;
    vm::beginPitchTake(take);
    // The last block position is reached: 2048 x 6458 is the first multiple
    // of a block at or beyond it.
    take.recordPosition = 2048 * 6458;
    ASSERT_GE(take.recordPosition, vm::kLastRecordPosition);
    ASSERT_LE(take.recordPosition + 2048, vm::kRecordingBufferSize);
    vm::nextPitchReading(take);  // the first block, written at the end
    EXPECT_EQ(take.recordPosition, vm::kTakeStartPosition);
    EXPECT_EQ(vm::recordingBuffer[2048 * 6458], device.sample(0));
    EXPECT_EQ(vm::recordingBuffer[0], device.sample(0));
    EXPECT_EQ(vm::recordingBuffer[2047], device.sample(2047));

    // The next block goes behind it, and its window is again the previous
    // block and the newest: the tone, unbroken.
    const vm::PitchReading afterRestart = vm::nextPitchReading(take);
    EXPECT_EQ(take.recordPosition, vm::kTakeStartPosition + 2048);
    EXPECT_EQ(vm::recordingBuffer[2048], device.sample(2048));
    EXPECT_EQ(take.analysisStart, 2048);
    ASSERT_TRUE(afterRestart.hasPitch());
    EXPECT_NEAR(afterRestart.frequency, 440.0, 0.5);
}

TEST_F(BlockAnalysis, WithoutCaptureTheBlockIsSilenceAndSaysSo) {
    vm::frameClock.captureRunning = false;
    vm::PitchTake take;
    vm::beginPitchTake(take);
    const vm::PitchReading reading = vm::nextPitchReading(take);
    EXPECT_FALSE(reading.soundCaptured);
    EXPECT_EQ(reading.frequency, vm::PitchCode::tooSoft);
    EXPECT_EQ(reading.level, 0);
    EXPECT_EQ(vm::frameClock.consumedSampleCount, 2048);  // counted as any block
    EXPECT_EQ(device.taken, 0);
}

}  // namespace

}  // namespace block_analysis_test
