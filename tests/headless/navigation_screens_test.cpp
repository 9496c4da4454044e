// The start and navigation screens in the real program, driven by the mouse
// and keys: from a fresh data folder through the loading screen and the
// installation to the user selection (adding two users, signing one in), the
// lesson menu (paging, a skip choice, ShowOptions, starting a lesson), the
// lesson loader and the lesson overview with its description, back to the
// menu and the user selection, the about box, and the end with exit code 0.
// The song information screen, which nothing opens, runs in the test program
// velmaroc_navigation_screens entered at its number. Screenshots go to the
// artifact folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "platform/paths.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "support/data_folder.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace navigation_screens_test {

using namespace std::chrono_literals;

namespace {

using harness::countDarkPixels;
using harness::isLessonMenu;
using harness::isLessonOverview;
using harness::isUserSelection;
using harness::top;

using harness::isWhite;

bool isAboutBox(const harness::Image& i) { return isWhite(i, 500, 600) && isWhite(i, 500, 450); }

// The open list of the new user's tessitura: its backing below the field.
bool showsTessituraList(const harness::Image& i) {
    int backing = 0;
    for (int yUp = 300; yUp < 390; ++yUp)
        for (int x = 495; x < 580; ++x) backing += harness::near(i.pixel(x, top(yUp)), {153, 76, 128});
    return backing > 20;
}


class NavigationScreens : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        home_.makeFolder("ResourceFiles");
        ASSERT_TRUE(testing_support::writeTestDataFolder(home_.dataFolder()));
        vm::dataFolder = home_.dataFolder();
        // Lesson 3's files and its accompaniment at the song's tempo.
        home_.makeFolder("lesson1");
        writeText("lesson1/ABC-Notes.txt", "T:Little tune\nM:4/4\nL:1/4\nQ:60\nK:F\n|zFGA|B2c2|\n");
        writeText("lesson1/ABC-Chords.txt", "L:1/1\n\"F\"F \"Bb\"B\n");
        writeText("lesson1/ExerciseParts.txt", "Song\n1.25\n0;3;f;24-36;a;2;n.\n4;5;f;24-36;a;2;n.\n");
        ASSERT_TRUE(harness::writeSineWav(home_.dataFolder() + "lesson1/A060_00_Accompaniment.wav", 440, 0.2));
    }
    void writeText(const std::string& relative, const std::string& text) const {
        std::ofstream(home_.dataFolder() + relative, std::ios::binary) << text;
    }

    std::vector<std::string> command(const std::vector<std::string>& arguments) const {
        std::vector<std::string> c{VELMAROC_NAVIGATION_SCREENS_PATH};
        c.insert(c.end(), arguments.begin(), arguments.end());
        return c;
    }

    harness::TempDataHome home_;
};

TEST_F(NavigationScreens, FromInstallationToALessonOverviewAndTheAboutBoxAndOut) {
    harness::Program program(home_.path());
    // Loading ends on the installation: the administrator and the password.
    ASSERT_TRUE(harness::installAsTeacher(program, "navigation"));

    // A first user with the list's "high"...
    harness::clickAt(program, 260, 397);  // the new-user name field
    program.typeText("Anna");
    program.pressKey("Return");  // the name is taken, "Add" has the focus
    program.pressKey("Return");  // "Add"
    // ...and a second one with "low": the list opens on the press.
    program.click(536, top(397));
    ASSERT_TRUE(harness::waitForScreen(program, showsTessituraList, "navigation-users-tessitura-list"));
    harness::clickAt(program, 536, 331);  // "low", the third item
    ASSERT_TRUE(harness::waitForScreen(
        program, [](const harness::Image& i) { return !showsTessituraList(i); }, "navigation-users-tessitura-chosen"));
    harness::clickAt(program, 385, 397);  // the name field again, caret after "Anna"
    for (int i = 0; i < 4; ++i) program.pressKey("BackSpace");
    program.typeText("Ben");
    program.pressKey("Return");
    program.pressKey("Return");
    ASSERT_TRUE(harness::waitForScreen(
        program,
        [](const harness::Image& i) { return isUserSelection(i) && countDarkPixels(i, 130, 526, 260, 14) > 20; },
        "navigation-users-added"));

    // Ben signs in; the menu opens on page 1.
    harness::clickAt(program, 260, 533);
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "navigation-menu-page-1"));
    const auto page1 = program.screenshot();
    harness::clickAt(program, 230, 363);  // NextPage
    harness::clickAt(program, 230, 363);
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "navigation-menu-page-3"));
    const auto page3 = program.screenshot();
    harness::clickAt(program, 90, 363);  // PreviousPage
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "navigation-menu-page-2"));
    ASSERT_TRUE(page1 && page3);
    // The row captions differ from page to page.
    EXPECT_NE(countDarkPixels(*page1, 30, 568, 260, 18), countDarkPixels(*page3, 30, 568, 260, 18));
    harness::clickAt(program, 350, 555);  // row 2 (lesson 10): skip its overview
    harness::clickAt(program, 515, 312);  // ShowOptions
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "navigation-menu-page-2-choices"));

    // Lesson 3 on page 1: the loader reads its files and the overview follows.
    harness::clickAt(program, 90, 363);  // PreviousPage
    harness::clickAt(program, 160, 533);  // row 3
    ASSERT_TRUE(harness::waitForScreen(program, isLessonOverview, "navigation-overview-lesson-3"));
    auto overview = program.screenshot();
    ASSERT_TRUE(overview.has_value());
    // Fourteen description lines in the white panel, the last at y 280.
    EXPECT_GT(countDarkPixels(*overview, 130, 538, 600, 14), 100);
    EXPECT_GT(countDarkPixels(*overview, 130, 278, 600, 14), 100);
    EXPECT_EQ(countDarkPixels(*overview, 130, 255, 600, 12), 0);
    harness::clickAt(program, 720, 147);  // ChangeLesson
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "navigation-menu-after-overview"));

    // Back to the user selection, the about box, and the end.
    harness::clickAt(program, 700, 145);  // ChangeUser
    ASSERT_TRUE(harness::waitForScreen(program, isUserSelection, "navigation-users-again"));
    harness::clickAt(program, 650, 689);  // About
    ASSERT_TRUE(harness::waitForScreen(program, isAboutBox, "navigation-about-box"));
    harness::clickAt(program, 610, 167);  // Close
    ASSERT_TRUE(harness::waitForScreen(program, isUserSelection, "navigation-users-after-about"));
    harness::clickAt(program, 644, 167);  // Exit
    auto status = program.waitForExit(60s);
    ASSERT_TRUE(status.has_value()) << program.log();
    EXPECT_EQ(*status, 0) << program.log();

    // What the program stored.
    vm::readUsersFile();
    vm::readScoreFile();
    EXPECT_EQ(vm::users[1].name, "Anna");
    EXPECT_EQ(vm::users[1].tessitura, 3);
    EXPECT_EQ(vm::users[2].name, "Ben");
    EXPECT_EQ(vm::users[2].tessitura, 1);
    EXPECT_EQ(vm::getSkipIntro(10, vm::users[2].number), 1);
    EXPECT_EQ(vm::getSkipIntro(10, vm::users[1].number), 0);
    EXPECT_EQ(vm::users[2].lastLesson, 3);
}

TEST_F(NavigationScreens, TheSongInformationScreenByItsNumber) {
    vm::createScoreFile();
    vm::createUsersFile("Teacher", "Secret+Word 1");
    harness::Program program(home_.path(), {}, command({"19", "5", "1"}));
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(harness::waitForScreen(
        program,
        [](const harness::Image& i) { return isWhite(i, 850, 450) && countDarkPixels(i, 130, 538, 500, 14) > 50; },
        "navigation-song-information-lesson-5"));
    ASSERT_TRUE(program.closeLikeWindowManager());
    auto status = program.waitForExit(60s);
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(*status, 0);
}

}  // namespace

}  // namespace navigation_screens_test
