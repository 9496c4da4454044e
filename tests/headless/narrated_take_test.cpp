// A narrated lesson listening to the virtual microphone: a hummed 220 Hz note
// (a WAV played into the microphone) goes through the lesson's take block by
// block, as a humming page takes it, and the lesson's search for a steady
// pitch finds it at 220 Hz.
#include <gtest/gtest.h>

#include <AL/alc.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/program_reset.h"
#include "app/startup.h"
#include "audio_input/capture.h"
#include "core/program_state.h"
#include "harness/harness.h"
#include "lessons/narrated_capture.h"
#include "ui/message_area.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace narrated_take_test {

namespace {

class NarratedTakeOnTheMicrophone : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetSharedState();
        vm::useRealCaptureHooks();
    }
    void TearDown() override {
        vm::stopCapture();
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
};

TEST_F(NarratedTakeOnTheMicrophone, AHummed220HertzNoteIsMeasuredAt220WithinOnePercent) {
    REQUIRE_HEADLESS();
    vm::openPlaybackDevice();
    vm::openCaptureDevice();
    ASSERT_NE(vm::captureDevice, nullptr);

    const std::string wav = harness::artifactFolder() + "/hummed-220.wav";
    std::filesystem::create_directories(harness::artifactFolder());
    ASSERT_TRUE(harness::writeSineWav(wav, 220.0, 4.0, 0.4));

    // The humming page's first frame: a fresh take, then the capture.
    auto take = std::make_unique<vm::NarratedTake>();
    vm::beginNarratedTake(*take);
    vm::startCapture();
    ASSERT_TRUE(vm::frameClock.captureRunning);
    harness::MicrophoneFeed feed(wav);

    // One block per frame, checked every 30 frames as the repeat pages do.
    double hummed = 0;
    bool found = false;
    int frame = 0;
    while (frame < 80 && !found) {
        ++frame;
        ++take->takeBlockIndex;
        vm::captureTakeBlock(*take);
        vm::analyseCaptureBlock(*take);
        if (frame % 30 == 0) found = vm::findStablePitchRun(*take, frame, 80, 30, hummed);
    }
    vm::stopCapture();
    ASSERT_TRUE(found) << "no steady pitch in " << frame << " blocks";
    EXPECT_NEAR(hummed, 220.0, 2.2);
    std::printf("hummed note measured at %.3f Hz after %d blocks\n", hummed, frame);
}

}  // namespace

}  // namespace narrated_take_test
