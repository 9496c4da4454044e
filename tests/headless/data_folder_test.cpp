// The data folder as the real program shares it: a second copy started on the
// folder of a running one says so and ends without touching anything, so the
// users the first one adds are all kept; and the statistics import's own
// dialog shows an exported statistics file in a folder beside MIDI files, so
// that it is the file a user picks. Screenshots go to the artifact folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "harness/harness.h"
#include "harness/screens.h"
#include "platform/file_dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "statistics/version_text.h"
#include "support/statistics_file.h"
#include "support/data_folder.h"
#include "userdata/calendar.h"
#include "userdata/score_file.h"
#include "userdata/statistics_format.h"
#include "userdata/timeline.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace data_folder_test {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

using harness::isUserSelection;
using harness::top;

// The second row's name field holds a name (inside its frame).
bool showsSecondUser(const harness::Image& i) { return harness::countDarkPixels(i, 136, 550, 190, 10) > 10; }

// Each file of ResourceFiles/ with its content and its time of last change.
using FileState = std::pair<std::vector<uint8_t>, fs::file_time_type>;
std::map<std::string, FileState> resourceFiles(const std::string& folder) {
    std::map<std::string, FileState> files;
    for (const auto& entry : fs::directory_iterator(folder + "ResourceFiles"))
        files[entry.path().filename()] = {vm::readWholeFile(entry.path()).value_or(std::vector<uint8_t>{}),
                                          entry.last_write_time()};
    return files;
}

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        home_.makeFolder("ResourceFiles");
        vm::dataFolder = home_.dataFolder();
        vm::createScoreFile();
        vm::createUsersFile("Teacher", "Secret+Word 1");
    }
    void TearDown() override { vm::dataFolder.clear(); }
    harness::TempDataHome home_;
};

TEST_F(DataFolder, ASecondCopySaysSoAndEndsAndEveryUserTheFirstAddsIsKept) {
    ASSERT_TRUE(testing_support::writeTestDataFolder(home_.dataFolder()));
    harness::Program first(home_.path());
    ASSERT_NE(first.findWindow(), 0u) << first.log();
    ASSERT_TRUE(harness::waitForScreen(first, isUserSelection, "data-folder-first-copy"));
    const auto filesBefore = resourceFiles(home_.dataFolder());

    harness::Program second(home_.path());
    const unsigned long message = harness::findTopLevelWindow("Velmaroc");
    ASSERT_NE(message, 0u) << second.log();
    second.useWindow(message);
    EXPECT_TRUE(harness::DrawCount(message).waitUntilStill(300ms, harness::kScreenWaitLimit)) << "still drawing";
    second.saveScreenshot(harness::artifactFolder() + "/data-folder-second-copy.png");
    second.pressKey("Return");
    EXPECT_EQ(second.waitForExit(60s), std::optional<int>(0)) << second.log();
    EXPECT_NE(second.log().find("Velmaroc is already running with this data folder"), std::string::npos)
        << second.log();
    EXPECT_EQ(resourceFiles(home_.dataFolder()), filesBefore) << "the second copy touched nothing, its log included";
    EXPECT_EQ(harness::findTopLevelWindow("velmaroc", 500ms), first.window()) << "only the first copy's window";

    // The first copy goes on: Ben is added.
    first.click(260, top(397));  // the new-user name field
    first.typeText("Ben");
    first.pressKey("Return");
    first.pressKey("Return");  // "Add"
    ASSERT_TRUE(harness::waitForScreen(first, showsSecondUser, "data-folder-first-copy-added-ben"));
    first.click(644, top(167));  // Exit
    ASSERT_EQ(first.waitForExit(60s), std::optional<int>(0)) << first.log();

    vm::readUsersFile();
    EXPECT_EQ(vm::users[0].name, "Teacher");
    EXPECT_EQ(vm::users[1].name, "Ben");
}


TEST_F(DataFolder, TheStatisticsImportDialogShowsTheExportBesideMidiFiles) {
    // The user's folder: an exported timeline between MIDI and karaoke files.
    const std::string documents = home_.path() + "/documents";
    fs::create_directories(documents);
    auto exported = std::make_unique<vm::UserRecord>(vm::users[0]);
    exported->timeline[0].date = vm::dayValueOf(2014, 12, 24);
    exported->timeline[0].noteHits[2] = 42;
    std::ofstream(documents + "/VMCStats.txt", std::ios::binary) << testing_support::statisticsFile(*exported, exported->name);
    for (const char* name : {"Amazing Grace.mid", "Greensleeves.mid", "Scarborough Fair.kar"})
        std::ofstream(documents + "/" + name) << "MThd";

    // The user selection on its own, with the dialog starting in the user's folder.
    harness::Program program(home_.path(), {{"HOME", documents}, {"GSETTINGS_BACKEND", "memory"}},
                             {VELMAROC_NAVIGATION_SCREENS_PATH, "3", "1", "1"});
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(harness::waitForScreen(program, isUserSelection, "data-folder-import-users"));
    program.clickOpeningDialog(750, top(577));  // "Import" of the first row
    const unsigned long dialog = harness::findTopLevelWindow(vm::kStatisticsImportTitle, harness::kScreenWaitLimit);
    ASSERT_NE(dialog, 0u) << program.log();
    program.useWindow(dialog);
    // It lists its folder after it shows: wait until it has stopped drawing.
    EXPECT_TRUE(harness::DrawCount(dialog).waitUntilStill(500ms, harness::kScreenWaitLimit)) << "still drawing";
    program.saveScreenshot(harness::artifactFolder() + "/data-folder-import-dialog.png");
    // The dialog selects the first file it lists: with the statistics filter
    // that is the export, and none of the MIDI files is listed above it.
    program.pressKey("Return");

    program.useWindow(0);
    ASSERT_NE(program.findWindow(), 0u);
    harness::waitUntil(
        [] {
            vm::readUsersFile();
            return vm::users[0].timeline[0].noteHits[2] == 42;
        },
        harness::kScreenWaitLimit, 100ms);
    EXPECT_EQ(vm::users[0].timeline[0].noteHits[2], 42) << "the export was chosen and imported";
    EXPECT_EQ(vm::users[0].timeline[0].date, vm::dayValueOf(2014, 12, 24));
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

}  // namespace

}  // namespace data_folder_test
