// The narrated lessons' pitch measurement: the comparison of two hummed
// notes, the search for a steady hummed pitch, and the block analysis of a
// take (through a scripted capture device that delivers a pure tone).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "audio_input/capture.h"
#include "audio_input/pitch_analysis.h"
#include "core/program_state.h"
#include "lessons/narrated_capture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace narrated_capture_test {

namespace {

using vm::NarratedTake;

TEST(CompareHummedPitches, SortsAMeasuredPitchAgainstTheBandOfTheReference) {
    const double top = 220.0 * std::pow(2.0, 70 / 1200.0);
    const double bottom = 220.0 / std::pow(2.0, 70 / 1200.0);
    struct Case {
        double measured;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{220.0, 2},
                                           {230.0, 3},
                                           {100.0, 1},
                                           {40.0, 0},
                                           {top, 3},        // the band's edges lie outside it
                                           {bottom, 1},
                                           {std::nextafter(top, 0.0), 2},
                                           {55.0, 0},       // too low needs more than 55 Hz
                                           {55.1, 1},
                                           {0.0, 0},
                                           {1000.0, 3}})
        EXPECT_EQ(vm::compareHummedPitches(70, 220.0, c.measured), c.expected) << c.measured;
}

class StablePitchRuns : public ::testing::Test {
protected:
    void SetUp() override { take = std::make_unique<NarratedTake>(); }
    // Fills blocks from `first` on with the frequencies.
    void put(int first, const std::vector<double>& frequencies) {
        for (std::size_t i = 0; i < frequencies.size(); ++i) take->blockFrequency[first + i] = frequencies[i];
    }
    void steady(int first, int count, double f) { put(first, std::vector<double>(count, f)); }
    std::unique_ptr<NarratedTake> take;
};

TEST_F(StablePitchRuns, TheLongestRunWinsAndItsMeanIsTheHummedPitch) {
    steady(0, 10, 200.0);
    put(10, {0.0});
    steady(11, 35, 300.0);
    put(20, {301.0, 299.0});  // wobbles inside 80 cents
    double f = -1;
    ASSERT_TRUE(vm::findStablePitchRun(*take, 60, 80, 30, f));
    EXPECT_NEAR(f, 300.0, 1e-9);
}

TEST_F(StablePitchRuns, OfEqualRunsTheFirstWins) {
    steady(0, 30, 200.0);
    put(30, {5.0});  // no pitch ends the run
    steady(31, 30, 400.0);
    double f = 0;
    ASSERT_TRUE(vm::findStablePitchRun(*take, 60, 80, 30, f));
    EXPECT_DOUBLE_EQ(f, 200.0);
}

TEST_F(StablePitchRuns, PitchesAtOrBelowFiftyHertzNeverCount) {
    steady(0, 100, 50.0);
    double f = -1;
    EXPECT_FALSE(vm::findStablePitchRun(*take, 60, 80, 30, f));
    EXPECT_EQ(f, 0.0);
    steady(0, 29, 220.0);  // one block short
    EXPECT_FALSE(vm::findStablePitchRun(*take, 60, 80, 30, f));
    EXPECT_EQ(f, 0.0);
}

TEST_F(StablePitchRuns, ARunMayGoOnPastTheLastBlockExamined) {
    steady(50, 40, 250.0);
    double f = 0;
    EXPECT_TRUE(vm::findStablePitchRun(*take, 55, 80, 30, f));
    EXPECT_DOUBLE_EQ(f, 250.0);
}

TEST_F(StablePitchRuns, ARunLeavesWhenAPitchDriftsOutOfItsFirstBlocksBand) {
    // A glide of 10 cents a block: each block stays near the last, but only
    // eight stay within 80 cents of the first.
    std::vector<double> glide;
    for (int i = 0; i < 40; ++i) glide.push_back(200.0 * std::pow(2.0, 10.0 * i / 1200.0));
    put(0, glide);
    double f = 0;
    EXPECT_FALSE(vm::findStablePitchRun(*take, 40, 80, 30, f));
    EXPECT_TRUE(vm::findStablePitchRun(*take, 40, 80, 8, f));
}

TEST_F(StablePitchRuns, ARunNearTheReferenceWinsOverALongerOneElsewhere) {
    steady(0, 18, 221.0);  // near 220
    put(18, {0.0});
    steady(19, 40, 330.0);
    double f = 0;
    ASSERT_TRUE(vm::findStablePitchRunNear(*take, 60, 70, 220.0, 18, 28, f));
    EXPECT_DOUBLE_EQ(f, 221.0);
    // Too short near the reference: the longest steady run elsewhere counts.
    put(17, {0.0});
    ASSERT_TRUE(vm::findStablePitchRunNear(*take, 60, 70, 220.0, 18, 28, f));
    EXPECT_DOUBLE_EQ(f, 330.0);
    // Neither: false and 0.
    take = std::make_unique<NarratedTake>();
    steady(0, 17, 221.0);
    EXPECT_FALSE(vm::findStablePitchRunNear(*take, 60, 70, 220.0, 18, 28, f));
    EXPECT_EQ(f, 0.0);
}

TEST_F(StablePitchRuns, TheLastBlockExaminedIsHeldWithinTheRunTable) {
    steady(6000, 40, 220.0);
    double f = 0;
    EXPECT_FALSE(vm::findStablePitchRun(*take, 6400, 80, 30, f));  // only blocks up to 960 start runs
    steady(930, 40, 220.0);
    EXPECT_TRUE(vm::findStablePitchRun(*take, 6400, 80, 30, f));
}

TEST(BlockLevels, AQuietWindowWithAPitchStillHasLevelOne) {
    EXPECT_EQ(vm::blockAmplitudeOf(0.0, 220.0), 1);
    EXPECT_EQ(vm::blockAmplitudeOf(0.0, 6.0), 0);
    EXPECT_EQ(vm::blockAmplitudeOf(4096 * 3200.0, 220.0), 1);
    EXPECT_EQ(vm::blockAmplitudeOf(4096 * 3200.0 * 2.5, 0.0), 2);  // halves to even
    EXPECT_EQ(vm::blockAmplitudeOf(4096 * 3200.0 * 3.5, 0.0), 4);
    EXPECT_EQ(vm::blockTimeOf(44100), 1000);
    EXPECT_EQ(vm::blockTimeOf(2048), 46);
}

// A capture device that always has blocks of a steady sine waiting.
struct ToneDevice {
    static inline double hertz = 220.0;
    static inline int64_t produced = 0;
    static void install() {
        produced = 0;
        vm::captureHooks.startDevice = [] {};
        vm::captureHooks.stopDevice = [] {};
        vm::captureHooks.pendingSamples = [] { return 4096; };
        vm::captureHooks.readSamples = [](int16_t* destination, int32_t count) {
            for (int32_t i = 0; i < count; ++i, ++produced)
                destination[i] = static_cast<int16_t>(
                    std::lround(12000.0 * std::sin(2 * std::numbers::pi * hertz * produced / 44100.0)));
        };
        vm::captureHooks.sleepOneMillisecond = [] {};
        vm::captureHooks.wallClockMs = [] { return int64_t{0}; };
        vm::captureHooks.deviceLost = [] {};
    }
};

class NarratedTakeAnalysis : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetProgramState();
        ToneDevice::install();
        vm::startCapture();
        take = std::make_unique<NarratedTake>();
        vm::beginNarratedTake(*take);
    }
    void TearDown() override {
        vm::stopCapture();
        vm::useRealCaptureHooks();
    }
    double nextBlock() {
        ++take->takeBlockIndex;
        vm::captureTakeBlock(*take);
        return vm::analyseCaptureBlock(*take);
    }
    std::unique_ptr<NarratedTake> take;
};

TEST_F(NarratedTakeAnalysis, AHummedToneIsMeasuredBlockByBlockAndFoundSteady) {
    ToneDevice::hertz = 220.0;
    for (int block = 0; block < 40; ++block) nextBlock();
    EXPECT_EQ(take->recordPosition, 2048 + 40 * 2048);
    EXPECT_EQ(take->analysisStart, 2048 + 39 * 2048);
    EXPECT_EQ(vm::frameClock.consumedSampleCount, 40 * 2048);
    for (int block = 2; block < 40; ++block) {
        EXPECT_NEAR(take->blockFrequency[block], 220.0, 2.2) << block;
        EXPECT_GT(take->blockPitchHeight[block], 0.0f);
        EXPECT_GE(take->blockAmplitude[block], 1);
    }
    EXPECT_EQ(take->blockTimeMs[39], 40 * 2048 * 1000 / 44100);
    double f = 0;
    ASSERT_TRUE(vm::findStablePitchRun(*take, 39, 80, 30, f));
    EXPECT_NEAR(f, 220.0, 2.2);
}

TEST_F(NarratedTakeAnalysis, AtTheRecordingsEndTheTakeStartsAgainWithoutLosingTheWindow) {
    ToneDevice::hertz = 330.0;
    take->recordPosition = vm::kLastRecordPosition - 2048;
    take->analysisStart = take->recordPosition - 2048;
    nextBlock();
    nextBlock();  // written at the last position: the recording restarts
    EXPECT_EQ(take->recordPosition, 2048);
    EXPECT_EQ(take->analysisStart, 0);
    for (int block = 0; block < 5; ++block) {
        const double f = nextBlock();
        EXPECT_NEAR(f, 330.0, 3.3) << block;
    }
    EXPECT_EQ(take->recordPosition, 2048 + 5 * 2048);
}

TEST_F(NarratedTakeAnalysis, TheBlockIndexIsHeldWithinTheArrays) {
    take->takeBlockIndex = vm::kLastTakeBlock + 5;
    vm::captureTakeBlock(*take);
    vm::analyseCaptureBlock(*take);
    EXPECT_NE(take->blockTimeMs[vm::kLastTakeBlock], 0);
}

}  // namespace

}  // namespace narrated_capture_test
