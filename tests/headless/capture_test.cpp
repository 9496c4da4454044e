// The program's own capture and pitch analysis against the virtual microphone
// of the headless environment: the device is opened as start-up opens it,
// blocks are read by the capture routine every exercise uses, and windows are
// analysed as the singing engines analyse them.
#include <gtest/gtest.h>

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "core/program_state.h"
#include "app/startup.h"
#include "audio_input/block_analysis.h"
#include "audio_input/capture.h"
#include "harness/harness.h"
#include "ui/message_area.h"
#include "ui/widgets.h"
#include "app/program_reset.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace capture_test {

using namespace std::chrono_literals;

namespace {

int lostReports = 0;

class VirtualMicrophone : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetSharedState();
        vm::useRealCaptureHooks();
        lostReports = 0;
    }
    void TearDown() override {
        vm::stopCapture();
        vm::useRealCaptureHooks();
        if (vm::captureDevice) alcCaptureCloseDevice(vm::captureDevice);
        if (ALCcontext* context = alcGetCurrentContext()) {
            ALCdevice* device = alcGetContextsDevice(context);
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
            alcCloseDevice(device);
        }
        vm::resetSharedState();
        vm::clearAlertLines();
    }

    static void openLikeStartUp() {
        vm::openPlaybackDevice();
        vm::openCaptureDevice();
    }

};

TEST_F(VirtualMicrophone, A440HertzToneIsCapturedInBlocksAndMeasuredAt440) {
    REQUIRE_HEADLESS();
    openLikeStartUp();
    ASSERT_NE(vm::captureDevice, nullptr);
    EXPECT_EQ(vm::session.failureReason, vm::noFailure);
    EXPECT_EQ(vm::session.currentScreen, vm::loadingScreen);

    const std::string wav = harness::artifactFolder() + "/microphone-440.wav";
    std::filesystem::create_directories(harness::artifactFolder());
    ASSERT_TRUE(harness::writeSineWav(wav, 440.0, 4.0, 0.4));

    vm::PitchTake take;
    vm::beginPitchTake(take);
    vm::startCapture();
    vm::frameClock.consumedSampleCount = 0;
    ASSERT_TRUE(vm::frameClock.captureRunning);
    harness::MicrophoneFeed feed(wav);

    std::vector<double> pitched;
    std::ostringstream trace;
    const auto started = std::chrono::steady_clock::now();
    for (int block = 0; block < 70; ++block) {
        const vm::PitchReading reading = vm::nextPitchReading(take);
        ASSERT_TRUE(reading.soundCaptured) << "block " << block;
        const double f = reading.frequency;
        trace << f << ' ';
        if (f >= 10.0) pitched.push_back(f);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    vm::stopCapture();
    EXPECT_FALSE(vm::frameClock.captureRunning);

    // 70 blocks are 3.25 s of sound: reading them is paced by the device.
    EXPECT_GT(seconds, 2.5);
    ASSERT_GE(pitched.size(), 40u) << trace.str();
    // The first two pitched windows can straddle the tone's onset (silence in
    // one half, tone in the other) and read a little off; every later window
    // holds the steady tone only.
    for (size_t i = 0; i < pitched.size(); ++i)
        EXPECT_NEAR(pitched[i], 440.0, i < 2 ? 3.0 : 0.5) << "window " << i << ": " << trace.str();
    std::sort(pitched.begin(), pitched.end());
    std::printf("captured 70 blocks in %.2f s; %zu windows pitched, %.3f .. %.3f Hz, median %.3f Hz\n", seconds,
                pitched.size(), pitched.front(), pitched.back(), pitched[pitched.size() / 2]);
}

TEST_F(VirtualMicrophone, AMicrophoneThatStopsDeliveringGetsSilentBlocksThenEndsCaptureAfterTenSeconds) {
    REQUIRE_HEADLESS();
    openLikeStartUp();
    ASSERT_NE(vm::captureDevice, nullptr);
    vm::startCapture();
    ASSERT_TRUE(vm::readCaptureBlock());
    vm::captureHooks.deviceLost = [] {
        ++lostReports;
        vm::reportCaptureDeviceLost();
    };

    // Suspending the microphone's sink (and so its monitor, the capture
    // source) is what an unplugged microphone looks like to the program. The
    // reads come at the pace of frames: a block whenever one is due.
    const char* mic = std::getenv("HEADLESS_MIC_SINK");
    const std::string sink = mic ? mic : "mic";
    ASSERT_EQ(std::system(("pactl suspend-sink " + sink + " 1").c_str()), 0);
    const auto before = std::chrono::steady_clock::now();
    const auto since = [](std::chrono::steady_clock::time_point t) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
    };
    int sounding = 0, silent = 0;
    double longestRead = 0;
    while (vm::frameClock.captureRunning && since(before) < 30) {
        if (vm::pendingCaptureSamples() < 2048) {
            std::this_thread::sleep_for(1ms);  // a frame's wait for its block
            continue;
        }
        const auto readFrom = std::chrono::steady_clock::now();
        (vm::readCaptureBlock() ? sounding : silent)++;
        longestRead = std::max(longestRead, since(readFrom));
    }
    const double waited = since(before);
    EXPECT_EQ(std::system(("pactl suspend-sink " + sink + " 0").c_str()), 0);

    EXPECT_FALSE(vm::frameClock.captureRunning);
    EXPECT_EQ(lostReports, 1);
    EXPECT_EQ(vm::toolkit.alertLines[0], "No sound arrives from the microphone");
    EXPECT_EQ(vm::toolkit.alertKind, 0);
    // Whatever was still buffered, then ten seconds of silent blocks, each
    // read holding its frame no longer than the wait for a late block.
    EXPECT_GT(waited, 9.5);
    EXPECT_LT(waited, 14.0);
    EXPECT_GT(silent, 150) << sounding << " blocks of sound first";
    EXPECT_LT(longestRead, 0.7);
    EXPECT_TRUE(std::all_of(vm::captureBlock.begin(), vm::captureBlock.begin() + 2048, [](int16_t s) { return s == 0; }));

    // Plugged in again, the next start captures as before.
    vm::useRealCaptureHooks();
    vm::startCapture();
    EXPECT_TRUE(vm::readCaptureBlock());
    EXPECT_TRUE(vm::frameClock.captureRunning);
}

TEST_F(VirtualMicrophone, WithoutACaptureDeviceStartUpRecordsReasonOne) {
    REQUIRE_HEADLESS();
    // OpenAL Soft reads its driver list once per process, so the start-up runs
    // in a fresh process that knows only the null driver (playback only).
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "null", 1);
            openLikeStartUp();
            std::fprintf(stderr, "failureReason=%d currentScreen=%d device=%s\n", vm::session.failureReason,
                         vm::session.currentScreen, vm::captureDevice ? "open" : "none");
            // Nothing captures: reads are silence at once.
            vm::startCapture();
            const bool sound = vm::readCaptureBlock();
            std::fprintf(stderr, "sound=%d\n", sound);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0),
        "failureReason=1 currentScreen=1 device=none\nsound=0");
}

TEST(NoCaptureDevice, TheProgramStillOpensItsWindowAndClosesCleanly) {
    REQUIRE_HEADLESS();
    harness::TempDataHome home;
    home.makeFolder("ResourceFiles");
    harness::Program program(home.path(), {{"ALSOFT_DRIVERS", "null"}});
    ASSERT_NE(program.findWindow("velmaroc"), 0u) << program.log();
    EXPECT_TRUE(program.waitForFrames(10)) << "the window is drawn on";
    EXPECT_TRUE(program.running());
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

}  // namespace

}  // namespace capture_test
