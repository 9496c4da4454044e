#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "harness/harness.h"
#include "harness/screens.h"
#include "support/data_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace startup_test {

using namespace std::chrono_literals;

namespace {

// A data home with the folder start-up loads, so the program runs its loading screen.
void makeDataFolder(const harness::TempDataHome& home) {
    home.makeFolder("ResourceFiles");
    ASSERT_TRUE(testing_support::writeTestDataFolder(home.dataFolder()));
}

TEST(Startup, OpensItsFixedSizeWindowAndEndsCleanlyOnWindowManagerClose) {
    REQUIRE_HEADLESS();
    harness::TempDataHome home;
    makeDataFolder(home);
    harness::Program program(home.path());
    ASSERT_NE(program.findWindow("velmaroc"), 0u) << program.log();
    int width = 0, height = 0;
    ASSERT_TRUE(program.windowSize(&width, &height));
    EXPECT_EQ(width, 1124);
    EXPECT_EQ(height, 765);
    ASSERT_TRUE(program.closeLikeWindowManager());
    auto status = program.waitForExit(60s);
    ASSERT_TRUE(status.has_value()) << "still running after the close";
    EXPECT_EQ(*status, 0) << program.log();
    // Nothing on standard output or error: no library complains of what the
    // program left open (its sound devices are closed before it ends).
    EXPECT_EQ(program.log(), "");
}

TEST(Startup, WindowManagerCloseEndsWithZeroTwentyTimesOutOfTwenty) {
    REQUIRE_HEADLESS();
    harness::TempDataHome home;
    makeDataFolder(home);
    for (int round = 0; round < 20; ++round) {
        harness::Program program(home.path());
        ASSERT_NE(program.findWindow("velmaroc"), 0u) << "round " << round << ": " << program.log();
        // Some input just before the close: a due timer or event must not
        // reach GLUT once the window is gone.
        program.clickWithoutWaiting(300, 300);
        ASSERT_TRUE(program.closeLikeWindowManager());
        auto status = program.waitForExit(60s);
        ASSERT_TRUE(status.has_value()) << "round " << round << " still running";
        EXPECT_EQ(*status, 0) << "round " << round << ": " << program.log();
        EXPECT_EQ(program.log(), "") << "round " << round;
    }
}

TEST(Startup, WithoutItsDataFolderSaysWhichFolderIsMissingAndEndsWithCodeEight) {
    REQUIRE_HEADLESS();
    harness::TempDataHome home;  // no data folder at all
    harness::Program program(home.path());
    const unsigned long message = harness::findTopLevelWindow("Velmaroc cannot start");
    ASSERT_NE(message, 0u) << program.log();
    program.useWindow(message);
    EXPECT_TRUE(harness::DrawCount(message).waitUntilStill(300ms, harness::kScreenWaitLimit)) << "still drawing";
    program.saveScreenshot(harness::artifactFolder() + "/startup-no-data-folder.png");
    EXPECT_TRUE(program.running()) << "the window waits for its reader";
    program.pressKey("Return");  // "Close"
    auto status = program.waitForExit(60s);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 8);
    EXPECT_NE(program.log().find("Velmaroc cannot start: Its data folder is missing:\n    " + home.dataFolder()),
              std::string::npos)
        << program.log();
    EXPECT_FALSE(std::filesystem::exists(home.dataFolder())) << "nothing is made";
}

TEST(Startup, RewritesTheDebugLogAtEveryStart) {
    REQUIRE_HEADLESS();
    harness::TempDataHome home;
    makeDataFolder(home);
    std::string log = home.dataFolder() + "ResourceFiles/debug.txt";
    std::ofstream(log) << "old content\r\n";
    harness::Program program(home.path());
    ASSERT_NE(program.findWindow("velmaroc"), 0u) << program.log();
    EXPECT_EQ(std::filesystem::file_size(log), 0u);
    program.closeLikeWindowManager();
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0));
}

}  // namespace

}  // namespace startup_test
