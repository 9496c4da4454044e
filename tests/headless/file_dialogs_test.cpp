// The desktop's file chooser, shown from a screen's action of the gallery and
// driven like a user would: a save dialog that takes a new name, an open
// dialog that is cancelled, a save over an existing file that asks first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "gallery_layout.h"
#include "gallery_probe.h"
#include "harness/harness.h"
#include "harness/screens.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace file_dialogs_test {

using namespace std::chrono_literals;
using namespace gallery;

namespace {

// A dialog that has drawn nothing for this long has settled.
constexpr auto kDialogQuiet = 500ms;

class FileDialog : public ::testing::Test {
protected:
    void SetUp() override { folder = home.path() + "/exports"; }
    void start(const std::vector<std::string>& arguments) {
        std::vector<std::string> command{galleryPath()};
        command.insert(command.end(), arguments.begin(), arguments.end());
        // GTK keeps the chooser's settings in memory here: no settings daemon in the test.
        program = std::make_unique<harness::Program>(
            home.path(), std::map<std::string, std::string>{{"GSETTINGS_BACKEND", "memory"}}, command);
    }
    // Finds the dialog and makes the program's input go to it.
    bool useDialog(const std::string& title) {
        const unsigned long dialog = harness::findTopLevelWindow(title, harness::kScreenWaitLimit);
        if (!dialog) return false;
        program->useWindow(dialog);
        // It lists its first folder after it shows, and keys typed before
        // that may be lost: wait until it has stopped drawing.
        EXPECT_TRUE(harness::DrawCount(dialog).waitUntilStill(kDialogQuiet, harness::kScreenWaitLimit))
            << "the dialog was still drawing after " << harness::kScreenWaitLimit.count() / 1000 << " s";
        program->saveScreenshot(harness::artifactFolder() + "/dialog-" + title.substr(0, 4) + ".png");
        return true;
    }
    std::string result() {
        const std::string log = program->log();
        const std::size_t at = log.find("dialog result=[");
        if (at == std::string::npos) return "(none)";
        const std::size_t from = at + 15;
        return log.substr(from, log.find("]\n", from) - from);
    }
    void TearDown() override {
        if (!program || !program->running()) return;
        program->useWindow(0);
        if (program->findWindow(kWindowTitle)) program->closeLikeWindowManager();
        EXPECT_EQ(program->waitForExit(60s), std::optional<int>(0)) << program->log();
    }
    harness::TempDataHome home;
    std::string folder;
    std::unique_ptr<harness::Program> program;
};

TEST_F(FileDialog, SaveTakesANewNameInTheGivenFolder) {
    REQUIRE_HEADLESS();
    std::filesystem::create_directories(folder);
    start({"save-dialog", folder + "/"});
    ASSERT_TRUE(useDialog("Save TimeLineStatistics-File as")) << program->log();
    program->pressKey("ctrl+a");
    program->typeText("newstats.txt");
    program->pressKey("Return");
    ASSERT_TRUE(harness::waitForOutput(*program, "dialog result="));
    EXPECT_EQ(result(), folder + "/newstats.txt");
    EXPECT_FALSE(std::filesystem::exists(folder + "/newstats.txt")) << "choosing writes nothing";
    EXPECT_TRUE(program->findWindow(kWindowTitle)) << "the program runs on after the dialog";
}

TEST_F(FileDialog, CancellingTheOpenDialogGivesAnEmptyPath) {
    REQUIRE_HEADLESS();
    start({"open-dialog"});
    ASSERT_TRUE(useDialog("Choose Midi or Karaoke File")) << program->log();
    program->pressKey("Escape");
    ASSERT_TRUE(harness::waitForOutput(*program, "dialog result="));
    EXPECT_EQ(result(), "");
}

TEST_F(FileDialog, SavingOverAnExistingFileAsksFirst) {
    REQUIRE_HEADLESS();
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/VMCStats.txt") << "an earlier export\n";
    start({"save-dialog", folder + "/"});
    ASSERT_TRUE(useDialog("Save TimeLineStatistics-File as")) << program->log();
    const unsigned long saveDialog = program->window();
    const std::vector<unsigned long> before = harness::topLevelWindows();
    // The question is a new window of its own, without a title.
    auto waitForQuestion = [&]() -> unsigned long {
        unsigned long question = 0;
        harness::waitUntil(
            [&] {
                for (unsigned long w : harness::topLevelWindows())
                    if (std::find(before.begin(), before.end(), w) == before.end()) question = w;
                return question != 0;
            },
            harness::kScreenWaitLimit, 50ms);
        // Shown, it draws itself: keys before that may be lost.
        if (question) {
            EXPECT_TRUE(harness::DrawCount(question).waitUntilStill(kDialogQuiet, harness::kScreenWaitLimit));
        }
        return question;
    };

    program->pressKey("Return");  // the default name, which exists
    unsigned long question = waitForQuestion();
    ASSERT_NE(question, 0u) << "no question before overwriting";
    program->useWindow(question);
    program->saveScreenshot(harness::artifactFolder() + "/dialog-overwrite-question.png");
    program->pressKey("Escape");  // no: back to the save dialog
    // Back in the save dialog, which redraws when the question has gone.
    harness::waitUntil([&] { return harness::topLevelWindows().size() < before.size() + 1; },
                       harness::kScreenWaitLimit);
    EXPECT_TRUE(harness::DrawCount(saveDialog).waitUntilStill(kDialogQuiet, harness::kScreenWaitLimit));
    const std::vector<unsigned long> shown = harness::topLevelWindows();
    EXPECT_NE(std::find(shown.begin(), shown.end(), saveDialog), shown.end()) << "the save dialog is still open";
    EXPECT_EQ(harness::countInOutput(*program, "dialog result="), 0) << "the save dialog gave no answer yet";

    program->useWindow(saveDialog);
    program->pressKey("Return");
    question = waitForQuestion();
    ASSERT_NE(question, 0u);
    program->useWindow(question);
    program->pressKey("Return");  // "Replace"
    ASSERT_TRUE(harness::waitForOutput(*program, "dialog result="));
    EXPECT_EQ(result(), folder + "/VMCStats.txt");
    std::ifstream in(folder + "/VMCStats.txt");
    std::string kept;
    std::getline(in, kept);
    EXPECT_EQ(kept, "an earlier export") << "the dialog itself writes nothing";
}

}  // namespace

}  // namespace file_dialogs_test
