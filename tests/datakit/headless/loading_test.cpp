// The real program starting on the generated data folder: the loading screen
// reads every picture and sound, plays a start-up tune and ends on the
// first-time installation screen. Screenshots and the recorded tune go to the
// artifact folder for people to look at and listen to.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <thread>

#include "default_folder.h"
#include "harness/harness.h"
#include "harness/screens.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace loading_test {

using namespace std::chrono_literals;

namespace {

using harness::near;
using harness::top;

constexpr harness::Rgb kLoadingPanel{255, 255, 255};
constexpr harness::Rgb kEditingField{153, 153, 230};  // the installation screen's name field

TEST(DataKitProgram, LoadsTheGeneratedFolderWithItsTuneAndReachesTheInstallationScreen) {
    REQUIRE_HEADLESS();
    harness::TempDataHome home;
    default_folder::copyInto(home);

    const std::string folder = harness::artifactFolder();
    harness::SpeakerRecording speaker(folder + "/datakit-loading-tune.wav");
    harness::Program program(home.path());
    ASSERT_NE(program.findWindow(), 0u) << program.log();

    bool loadingSeen = false, installationSeen = false;
    std::optional<harness::Image> loadingShot;
    const auto end = std::chrono::steady_clock::now() + 90s;
    while (std::chrono::steady_clock::now() < end && program.running()) {
        auto shot = program.screenshot();
        if (!shot) break;
        if (near(shot->pixel(260, top(398)), kEditingField)) {
            installationSeen = true;
            shot->savePng(folder + "/datakit-installation.png");
            break;
        }
        if (near(shot->pixel(700, top(400)), kLoadingPanel)) {
            if (!loadingSeen) loadingShot = std::move(shot);
            loadingSeen = true;
        }
        program.waitForFrames(1);
    }
    speaker.stop();
    if (loadingShot) loadingShot->savePng(folder + "/datakit-loading.png");
    ASSERT_TRUE(program.running()) << "the program ended while loading: " << program.log();
    EXPECT_TRUE(loadingSeen);
    ASSERT_TRUE(installationSeen) << "loading did not end on the installation screen: " << program.log();

    // The start-up tune sounded while loading ran.
    auto samples = harness::readWavSamples(folder + "/datakit-loading-tune.wav");
    ASSERT_TRUE(samples.has_value());
    double energy = 0;
    for (int16_t s : *samples) energy += static_cast<double>(s) * s;
    EXPECT_GT(std::sqrt(energy / std::max<std::size_t>(samples->size(), 1)), 300.0) << "no tune was heard";

    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

}  // namespace

}  // namespace loading_test
