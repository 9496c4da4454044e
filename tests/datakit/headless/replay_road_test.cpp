// The real program on the generated data folder: Anna sings lesson 3's card
// (C4 or D4) with an A4 instead, through the virtual microphone, and stops the
// lesson after the first take. The score overview offers "Replay"; the replay
// options' "Replay" plays the take back, heard on the virtual speaker at the
// sung A4. Pause freezes it, a release on the analysis strip seeks, Resume
// plays on to the take's end, which hands back to the replay options. "Export"
// opens the desktop's save dialog, and the WAV file written holds the take
// file's samples behind its 44-byte header. Screenshots go to the artifact
// folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "default_folder.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "platform/paths.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace replay_road_test {

using namespace std::chrono_literals;

namespace {

using harness::isLessonMenu;
using harness::isUserSelection;
using harness::top;
constexpr int C4 = 27, D4 = 29;
constexpr double kSungHz = 440.0;

// The options screen of the singing lesson: the green "Go" and the first key's face.
bool isSingOptions(const harness::Image& i) {
    const harness::Rgb go = i.pixel(780, top(149));
    const harness::Rgb c2 = i.pixel(48, top(340));
    return go.g > go.r + 20 && go.g > go.b + 20 && c2.r > 200 && harness::countDarkPixels(i, 20, 700, 400, 14) > 80;
}

bool greenish(const harness::Image& i, int x, int yUp) {
    const harness::Rgb p = i.pixel(x, top(yUp));
    return p.g > p.r + 15 && p.g > p.b + 15;
}
// The score overview: "Exit", "ChangeLesson" and "Replay", one above the other.
bool isScoreOverview(const harness::Image& i) {
    return greenish(i, 790, 239) && greenish(i, 790, 217) && greenish(i, 790, 190);
}
// The replay options: "Quit" and "Export" in the control box.
bool isReplayOptions(const harness::Image& i) { return greenish(i, 790, 147) && greenish(i, 860, 125); }
// The replay: its Quit and Pause buttons, one above the other.
bool isReplay(const harness::Image& i) { return greenish(i, 695, 50) && greenish(i, 695, 25) && !isReplayOptions(i); }

std::string artifact(const std::string& name) { return harness::artifactFolder() + "/replay-road-" + name + ".png"; }


// The lesson's two notes on cards of one compartment.
vm::LearningBoxGrid boxWithCards(int first, int second) {
    vm::LearningBoxGrid grid{};
    for (auto& compartment : grid) compartment.fill(74);
    grid[1][1] = first;
    grid[1][2] = second;
    return grid;
}

std::optional<std::vector<uint8_t>> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The 100 ms stretches of the sound whose pitch is the sung one.
int stretchesAt(const std::vector<int16_t>& sound, double hz) {
    constexpr std::size_t kStretch = 4410;
    int count = 0;
    for (std::size_t at = 0; at + kStretch <= sound.size(); at += kStretch) {
        const std::vector<int16_t> part(sound.begin() + static_cast<std::ptrdiff_t>(at),
                                        sound.begin() + static_cast<std::ptrdiff_t>(at + kStretch));
        if (std::abs(harness::crossingFrequency(part, 44100, 500) - hz) < hz * 0.02) ++count;
    }
    return count;
}

}  // namespace

TEST(DataKitProgram, ASungTakeIsReplayedFrozenSeekedAndExportedAsWav) {
    REQUIRE_HEADLESS();
    harness::TempDataHome home;
    ASSERT_EQ(default_folder::installWithAnna(home), 2);
    ASSERT_TRUE(vm::saveLearningBox(2, 0, 0, boxWithCards(C4, D4)));
    vm::setSkipIntro(3, 2, 1);
    const std::string takeFile = home.dataFolder() + "ResourceFiles/soundout.raw";
    std::filesystem::remove(takeFile);
    const std::string exportFolder = home.path() + "/exports";
    std::filesystem::create_directories(exportFolder);
    const std::string exported = exportFolder + "/take.wav";
    const std::string voice = home.path() + "/a4.wav";
    ASSERT_TRUE(harness::writeSineWav(voice, kSungHz, 60, 0.5));

    harness::Program program(home.path(), {{"GSETTINGS_BACKEND", "memory"}});
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(harness::waitForScreen(program, isUserSelection, "replay-road-users"));
    harness::clickAt(program, 260, 555);  // Anna
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "replay-road-menu"));
    harness::clickAt(program, 515, 312);  // Show Options
    harness::clickAt(program, 160, 533);  // lesson 3
    ASSERT_TRUE(harness::waitForScreen(program, isSingOptions, "replay-road-options"));

    // The first take, sung through the microphone; Stop once it is stored.
    harness::MicrophoneFeed singer(voice);
    harness::clickAt(program, 761, 149);  // Go
    int shot = 0;
    auto lastShot = std::chrono::steady_clock::now();
    const bool taken = harness::waitUntil(
        [&] {
            if (std::chrono::steady_clock::now() - lastShot > 4s) {
                program.saveScreenshot(artifact("lesson-" + std::to_string(shot++)));
                lastShot = std::chrono::steady_clock::now();
            }
            return std::filesystem::exists(takeFile);
        },
        2 * harness::kScreenWaitLimit);
    ASSERT_TRUE(taken) << program.log();
    program.saveScreenshot(artifact("take-judged"));
    singer.stop();
    harness::clickAt(program, 664, 50);  // Stop
    ASSERT_TRUE(harness::waitForScreen(program, isScoreOverview, "replay-road-score-overview"));
    const auto takeBytes = std::filesystem::file_size(takeFile);
    std::printf("take of %.2f s\n", static_cast<double>(takeBytes) / 88200.0);

    // Replay from the overview, then "Replay" on the replay options.
    harness::clickAt(program, 770, 195);
    ASSERT_TRUE(harness::waitForScreen(program, isReplayOptions, "replay-road-replay-options"));
    const std::string heard = home.path() + "/speaker.wav";
    {
        harness::SpeakerRecording speaker(heard);
        harness::clickAt(program, 781, 169);
        ASSERT_TRUE(harness::waitForScreen(program, isReplay, "replay-road-replay-started"));
        // The replay's frames: 1.5 s of playing, then 0.7 s each paused and
        // after the seek.
        ASSERT_TRUE(program.waitForFrames(32));
        program.saveScreenshot(artifact("replay-playing"));
        harness::clickAt(program, 671, 25);  // Pause
        ASSERT_TRUE(program.waitForFrames(15));
        program.saveScreenshot(artifact("replay-frozen"));
        harness::clickAt(program, 490 + 150, 80);  // a third into the take
        ASSERT_TRUE(program.waitForFrames(15));
        program.saveScreenshot(artifact("replay-seeked"));
        harness::clickAt(program, 671, 25);  // Resume
        ASSERT_TRUE(harness::waitForScreen(program, isReplayOptions, "replay-road-replay-ended"));
        speaker.stop();
    }
    const auto sound = harness::readWavSamples(heard);
    ASSERT_TRUE(sound.has_value());
    EXPECT_GE(stretchesAt(*sound, kSungHz), 5) << "the take's A4 not heard in the replay";

    // Export through the desktop's save dialog.
    program.clickOpeningDialog(810, top(125));
    const unsigned long dialog = harness::findTopLevelWindow("Save Recording as .wav", harness::kScreenWaitLimit);
    ASSERT_NE(dialog, 0u) << program.log();
    const unsigned long main = program.window();
    program.useWindow(dialog);
    // It lists its first folder after it shows: wait until it has stopped drawing.
    ASSERT_TRUE(harness::DrawCount(dialog).waitUntilStill(500ms, harness::kScreenWaitLimit)) << "still drawing";
    program.saveScreenshot(artifact("export-dialog"));
    program.pressKey("ctrl+a");
    program.typeText(exported);
    program.pressKey("Return");
    ASSERT_TRUE(harness::waitUntil([&] { return std::filesystem::exists(exported); }, harness::kScreenWaitLimit))
        << program.log();
    program.useWindow(main);
    ASSERT_TRUE(program.waitForFrames(10));
    program.saveScreenshot(artifact("exported"));

    const auto take = fileBytes(takeFile);
    const auto wav = fileBytes(exported);
    ASSERT_TRUE(take && wav);
    ASSERT_EQ(wav->size(), take->size() + 44);
    EXPECT_EQ(std::memcmp(wav->data(), "RIFF", 4), 0);
    EXPECT_TRUE(std::equal(take->begin(), take->end(), wav->begin() + 44)) << "the WAV holds the take's samples";
    const auto samples = harness::readWavSamples(exported);
    ASSERT_TRUE(samples.has_value());
    EXPECT_GE(stretchesAt(*samples, kSungHz), 10) << "the exported take is not the sung A4";

    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

}  // namespace replay_road_test
