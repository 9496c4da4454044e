// The screens that follow start-up, in the real program: the loading screen
// with its progress list, bar, corner animation and tune, "Exit" during
// loading, the start-up failure screen without a microphone, and the
// first-time installation. Screenshots go to the artifact folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

#include "harness/harness.h"
#include "harness/screens.h"
#include "support/data_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace start_screens_test {

using namespace std::chrono_literals;

namespace {

using harness::near;
using harness::top;

constexpr harness::Rgb kBackground{230, 230, 230};
constexpr harness::Rgb kPanel{255, 255, 255};
constexpr harness::Rgb kBarDone{255, 0, 77};
constexpr harness::Rgb kBarRest{128, 0, 77};
constexpr harness::Rgb kEditingField{153, 153, 230};
constexpr harness::Rgb kAlertFrame{255, 0, 0};
constexpr harness::Rgb kAnimationBlock{240, 140, 20};

bool pixelIs(const harness::Program& program, int x, int yUp, const harness::Rgb& c) {
    auto p = program.pixel(x, top(yUp));
    return p && near(*p, c);
}

::testing::AssertionResult shows(const harness::Image& image, int x, int yUp, const harness::Rgb& c) {
    const harness::Rgb p = image.pixel(x, top(yUp));
    if (near(p, c)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", y up " << yUp << ") is " << p.r << "," << p.g << ","
                                         << p.b << ", expected " << c.r << "," << c.g << "," << c.b;
}

// Nearly black pixels (text) in a box given with y up.
using harness::countDarkPixels;

// The left edge of the corner animation's moving block, or -1.
int animationBlockLeft(const harness::Image& image) {
    for (int x = 55; x < 300; ++x)
        if (near(image.pixel(x, top(150)), kAnimationBlock, 6)) return x;
    return -1;
}

std::string artifact(const std::string& name) { return harness::artifactFolder() + "/start-screens-" + name; }

// A data home holding a complete data folder written by the test.
class StartScreens : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        home.makeFolder("ResourceFiles");
        ASSERT_TRUE(testing_support::writeTestDataFolder(home.dataFolder()));
    }
    std::string dataFile(const std::string& relative) const { return home.dataFolder() + relative; }

    // Waits until loading draws its frames: the white panel shows.
    static bool waitForLoading(const harness::Program& program) {
        return harness::waitUntil([&] { return pixelIs(program, 700, 400, kPanel); }, harness::kScreenWaitLimit);
    }
    // Waits until the installation screen shows its name field being edited.
    static bool waitForInstallation(const harness::Program& program) {
        return harness::waitUntil([&] { return pixelIs(program, 260, 398, kEditingField); }, harness::kScreenWaitLimit);
    }

    harness::TempDataHome home;
};

TEST_F(StartScreens, LoadingShowsItsProgressAndTheTuneAndEndsOnTheInstallationScreen) {
    const std::string recording = artifact("loading-tune.wav");
    harness::SpeakerRecording speaker(recording);
    // The start-up times asked for on the way: they must not change what loading shows.
    harness::Program program(home.path(), {{"VELMAROC_STARTUP_TIMES", "1"}});
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(waitForLoading(program)) << program.log();

    // Screenshots of loading's frames, until the installation screen shows.
    std::vector<harness::Image> loadingShots;
    bool installationShown = false;
    const auto end = std::chrono::steady_clock::now() + harness::kScreenWaitLimit;
    while (std::chrono::steady_clock::now() < end) {
        auto shot = program.screenshot();
        ASSERT_TRUE(shot.has_value()) << program.log();
        if (near(shot->pixel(260, top(398)), kEditingField)) {
            installationShown = true;
            shot->savePng(artifact("installation-entered.png"));
            break;
        }
        if (near(shot->pixel(700, top(400)), kPanel)) loadingShots.push_back(std::move(*shot));
        program.waitForFrames(1);
    }
    speaker.stop();
    ASSERT_TRUE(installationShown) << "loading did not reach its end: " << program.log();
    ASSERT_GE(loadingShots.size(), 3u) << "loading ended too fast to watch";

    // A frame from the middle of loading: panel, list, bar, controls and animation.
    const harness::Image& middle = loadingShots[loadingShots.size() / 2];
    middle.savePng(artifact("loading-midway.png"));
    loadingShots.back().savePng(artifact("loading-late.png"));
    EXPECT_TRUE(shows(middle, 1050, 400, kBackground));
    EXPECT_TRUE(shows(middle, 700, 400, kPanel));
    EXPECT_TRUE(shows(middle, 347, 110, kBarDone));
    EXPECT_TRUE(shows(middle, 593, 110, kBarRest));
    EXPECT_GT(countDarkPixels(middle, 130, 578, 220, 15), 30) << "the first progress line";
    EXPECT_GT(countDarkPixels(middle, 130, 318, 450, 15), 100) << "the version text";
    EXPECT_GT(countDarkPixels(middle, 582, 160, 60, 15), 10) << "the Exit button";
    EXPECT_NE(animationBlockLeft(middle), -1) << "the corner animation";

    // The bar grows, the list grows and the animation moves.
    std::set<int> blockPositions;
    int previousBarEnd = 0, previousLines = 0;
    for (const harness::Image& shot : loadingShots) {
        blockPositions.insert(animationBlockLeft(shot));
        int barEnd = 345;
        while (barEnd < 600 && near(shot.pixel(barEnd + 1, top(110)), kBarDone)) ++barEnd;
        int lines = 0;
        while (lines < 6 && countDarkPixels(shot, 130, 578 - 20 * lines, 220, 15) > 30) ++lines;
        EXPECT_GE(barEnd, previousBarEnd);
        EXPECT_GE(lines, previousLines);
        previousBarEnd = barEnd;
        previousLines = lines;
    }
    EXPECT_GE(blockPositions.size(), 3u);
    EXPECT_GE(previousLines, 2);

    // The tune played while loading ran.
    auto samples = harness::readWavSamples(recording);
    ASSERT_TRUE(samples.has_value());
    double energy = 0;
    for (int16_t s : *samples) energy += static_cast<double>(s) * s;
    EXPECT_GT(std::sqrt(energy / std::max<std::size_t>(samples->size(), 1)), 300.0) << "no tune was heard";

    EXPECT_TRUE(program.running());
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();

    // The times name the steps from the launch to the first screen's first frame.
    const std::string log = program.log();
    for (const char* step : {"velmaroc start-up: launch to main", "velmaroc start-up: window ",
                             "velmaroc start-up: loading frames", "steps 4-85: Images6", "steps 320-357: sounds decoded",
                             "all frames: drawing and buffer swap", "velmaroc start-up: first screen: first frame"})
        EXPECT_NE(log.find(step), std::string::npos) << step << " missing from:\n" << log;
}

TEST_F(StartScreens, ExitDuringLoadingEndsTheProgramWithZero) {
    // Start-up times not asked for ("0" is off): nothing about them is written.
    harness::Program program(home.path(), {{"VELMAROC_STARTUP_TIMES", "0"}});
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(waitForLoading(program)) << program.log();
    program.click(611, top(167));
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
    EXPECT_FALSE(std::filesystem::exists(dataFile("ResourceFiles/UsersFile")));
    EXPECT_EQ(program.log().find("start-up:"), std::string::npos) << program.log();
}

TEST_F(StartScreens, WithoutACaptureDeviceTheFailureScreenSaysSoAndCloseEnds) {
    harness::Program program(home.path(), {{"ALSOFT_DRIVERS", "null"}});
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    // The screen is drawn once "Sorry" shows.
    std::optional<harness::Image> shot;
    ASSERT_TRUE(harness::waitUntil(
        [&] {
            shot = program.screenshot();
            return shot && near(shot->pixel(1050, top(400)), kBackground) && countDarkPixels(*shot, 130, 618, 50, 15) > 10;
        },
        harness::kScreenWaitLimit))
        << program.log();
    EXPECT_TRUE(program.waitForFrames(6)) << "a few frames more, to see the animation run";
    shot = program.screenshot();
    ASSERT_TRUE(shot.has_value());
    shot->savePng(artifact("failure-no-microphone.png"));
    EXPECT_TRUE(shows(*shot, 1050, 400, kBackground));
    EXPECT_TRUE(shows(*shot, 700, 500, kBackground));  // no panel: nothing was loaded
    EXPECT_GT(countDarkPixels(*shot, 130, 418, 360, 15), 100) << "the second line";
    // Only reason 1's third line reaches past x 700.
    EXPECT_GT(countDarkPixels(*shot, 700, 398, 150, 15), 50) << "the third line of reason 1";
    EXPECT_GT(countDarkPixels(*shot, 130, 288, 45, 15), 10) << "\"Exit \"";

    program.click(150, top(277));  // "Close"
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
    EXPECT_FALSE(std::filesystem::exists(dataFile("ResourceFiles/UsersFile")));
}

std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(StartScreens, TheInstallationTakesANameAndAPasswordAndCreatesBothFiles) {
    harness::Program program(home.path());
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(waitForInstallation(program)) << program.log();
    program.typeText("Ada Lovelace");
    program.pressKey("Return");
    program.typeText("Analytical+1");
    program.saveScreenshot(artifact("installation-typed.png"));
    program.pressKey("Return");
    program.saveScreenshot(artifact("installation-go-focused.png"));
    program.pressKey("Return");

    const std::string usersFile = dataFile("ResourceFiles/UsersFile");
    const std::string scoreFile = dataFile("ResourceFiles/ScoreFile");
    ASSERT_TRUE(harness::waitUntil([&] { return std::filesystem::exists(usersFile); }, harness::kScreenWaitLimit))
        << program.log();
    std::error_code error;
    ASSERT_TRUE(harness::waitUntil([&] { return std::filesystem::file_size(usersFile, error) == 2913760u; },
                                   harness::kScreenWaitLimit))
        << std::filesystem::file_size(usersFile, error) << " bytes written";
    EXPECT_EQ(std::filesystem::file_size(scoreFile), 14008u);
    const std::vector<uint8_t> users = readBytes(usersFile);
    ASSERT_EQ(users.size(), 2913760u);
    EXPECT_EQ(std::string(users.begin(), users.begin() + 13), "\x0c" "Ada Lovelace");
    const std::size_t adminRecord = 10 * 145688;
    EXPECT_EQ(users[adminRecord], 40);    // the password field is full:
    EXPECT_EQ(users[adminRecord + 1], 0xA1);  // a marker, salt and hash, never the text
    EXPECT_EQ(std::string(users.begin(), users.end()).find("Analytical"), std::string::npos);

    EXPECT_TRUE(program.running()) << "the program went on to the user selection";
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

TEST_F(StartScreens, AnEmptyNameIsRefusedWithTheInstallationsMessages) {
    harness::Program program(home.path());
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(waitForInstallation(program)) << program.log();

    program.pressKey("Return");  // the name field left empty
    ASSERT_TRUE(harness::waitUntil([&] { return pixelIs(program, 500, 94, kAlertFrame); }, harness::kScreenWaitLimit))
        << "no alert";
    program.saveScreenshot(artifact("installation-empty-name.png"));
    program.click(700, 500);  // the first release leaves the alert up,
    EXPECT_TRUE(pixelIs(program, 500, 94, kAlertFrame));
    program.click(700, 500);  // the second one dismisses it
    ASSERT_TRUE(harness::waitUntil([&] { return !pixelIs(program, 500, 94, kAlertFrame); }, harness::kScreenWaitLimit));

    program.click(152, top(319));  // Go without a name
    ASSERT_TRUE(harness::waitUntil([&] { return pixelIs(program, 500, 94, kAlertFrame); }, harness::kScreenWaitLimit))
        << "no alert for Go";
    program.saveScreenshot(artifact("installation-go-without-name.png"));
    program.pressKey("Return");  // dismissing it opens the name field
    EXPECT_TRUE(
        harness::waitUntil([&] { return pixelIs(program, 260, 398, kEditingField); }, harness::kScreenWaitLimit));
    EXPECT_FALSE(std::filesystem::exists(dataFile("ResourceFiles/UsersFile")));
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

}  // namespace

}  // namespace start_screens_test
