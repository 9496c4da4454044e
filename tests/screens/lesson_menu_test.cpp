/*
 * These tests drive the lesson menu through the same entry, click, key and frame calls the program
 * uses, then check the page shown, the focused widget, the pending action and the session state. A
 * click or key only records an action in the unit; the following frame carries it out and may turn
 * the page, start a lesson or leave for another screen. The menu keeps its page, rows and unit in
 * globals, so the fixture sets them up again for each test and many cases enter the menu anew. The
 * page and the focused row both follow from the last lesson stored for the user. The drawing tests
 * at the end read pixels back and need a real window.
 */
#include "screens/lesson_menu.h"

#include <gtest/gtest.h>

#include <string>

#include "screens/lesson_loader.h"
#include "screen_driver.h"
#include "support/gl_window.h"
#include "support/pixel_probe.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"
#include "userdata/userdata_fixture.h"
#include "core/vocabulary.h"
#include "music/song_options.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace lesson_menu_test {

namespace {

using namespace vm::lesson_menu;
using screen_testing::ScreenDriver;
using vm::Widget;

// The driver can be constexpr because it is built from the address of the unit, which has static
// storage, and not from the unit's contents.
constexpr ScreenDriver kScreen{&unit};

// Rows are numbered from 1 here, as in the case tables, while the array starts at 0: row(8) is
// rows[7]. There is no range check, and row(0) would turn -1 into a huge index, so callers must
// stay within 1 to 8.
LessonRow& row(int k) { return rows[static_cast<std::size_t>(k - 1)]; }

// The menu of user "Anna" (number 2), entered as the user selection does.
class LessonMenu : public userdata_testing::UserDataTest {
protected:
    // The base set-up has to run first, since addUser works on the user data it prepares. The new
    // user must get number 2, because the tests below use that number literally when they read
    // last lessons and skip flags; the ASSERT ends the set-up if it does not.
    void SetUp() override {
        UserDataTest::SetUp();
        vm::resetWidgetToolkit();
        ASSERT_EQ(vm::addUser("Anna"), 2);
        // The index counts from 0 and the user number from 1, so user 2 has index 1. The two must
        // be changed together.
        vm::session.currentUserIndex = 1;
        vm::session.currentUserNumber = 2;
        vm::session.currentUserName = "Anna";
        vm::session.currentUserTessitura = 2;
        vm::songOptions.showOptionScreens = false;
        vm::skipLessonOverview = false;
        // The unit is a global that outlives a test, so an action left over from an earlier test
        // would otherwise be carried out by the first frame here.
        unit.pendingAction = unit.deferredAction = 0;
        enterWithLastLesson(1);
    }
    // Enters the menu from the start, as often as a test likes. The last lesson has to be stored
    // before the other calls because page and focus are worked out from it; storing it afterwards
    // would leave the menu on the old page.
    void enterWithLastLesson(int lesson) {
        vm::setLastLesson(2, lesson);
        vm::session.currentScreen = vm::lessonMenuScreen;
        openLessonMenuForUser();
        vm::enterScreen(unit);
    }
    // The display defines the page again on the frame after a page change.
    void frameAndRedefine() {
        // The frame carries out the pending action. Phase 0 alone does not mean a page change:
        // starting a lesson or leaving also ends in phase 0, but with another current screen.
        // Without the second condition the menu would be entered again after it had been left.
        kScreen.frame();
        if (unit.screenPhase == 0 && vm::session.currentScreen == vm::lessonMenuScreen) vm::enterScreen(unit);
    }
};

// A focus target: row 1..8, 9 "PreviousPage", 10 "NextPage", 0 nothing.
Widget* target(int n) {
    if (n >= 1 && n <= 8) return &row(n).lesson;
    if (n == 9) return &previousPageButton;
    if (n == 10) return &nextPageButton;
    // Null serves both ways: passed to moveFocus it leaves nothing focused, and compared with
    // focusedWidget it expects nothing to be focused.
    return nullptr;
}

// ---- The page of the last lesson ----

struct EntryCase {
    int lastLesson;
    int page;
    int firstLesson;
    int focusedRow;  // 0: none
};

// A page holds eight lessons. Lesson 50 gives (50 - 1) / 8 = 6 full pages before it, so page 7,
// which begins with 6 * 8 + 1 = 49 and has lesson 50 in row 2. Lesson 103 also lands on page 13,
// but its place would be row 7, which is hidden there.
TEST_F(LessonMenu, EnteringShowsThePageAndRowOfTheLastLesson) {
    const EntryCase cases[] = {
        {1, 1, 1, 1}, {8, 1, 1, 8}, {9, 2, 9, 1}, {50, 7, 49, 2}, {102, 13, 97, 6}, {103, 13, 97, 0},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE("last lesson " + std::to_string(c.lastLesson));
        enterWithLastLesson(c.lastLesson);
        // Entering the menu clears the chosen lesson; it is set again only when a row is started.
        EXPECT_EQ(vm::session.currentLesson, 0);
        EXPECT_EQ(unit.screenPhase, 2);
        EXPECT_EQ(lessonMenuPage, c.page);
        EXPECT_EQ(lessonMenuFirstLesson, c.firstLesson);
        EXPECT_EQ(row(1).lesson.caption, vm::lessonTitles[static_cast<std::size_t>(c.firstLesson)]);
        if (c.focusedRow) EXPECT_EQ(vm::toolkit.focusedWidget, &row(c.focusedRow).lesson);
        else EXPECT_EQ(vm::toolkit.focusedWidget, nullptr) << "no hidden row takes the focus";
        EXPECT_FALSE(vm::frameClock.captureRunning);
    }
}

TEST_F(LessonMenu, APageOutsideTheAcceptedRangeStopsTheProgram) {
    for (int page : {0, 17}) {
        // The page is written straight into the global, because the paging buttons stop at pages 1
        // and 13 and cannot produce these values. The next test's set-up works the page out
        // afresh, so the bad value does not leak.
        lessonMenuPage = page;
        // stopOf runs the call and hands back the stop it ended in, so the test can check the stop
        // number and go on to the next page.
        auto stopped = userdata_testing::stopOf([] { vm::enterScreen(unit); });
        ASSERT_TRUE(stopped.has_value());
        EXPECT_EQ(stopped->stopNumber, kStopPageOutOfRange);
    }
}

// ---- Paging ----

struct PagingCase {
    int lastLesson;
    bool next;
    int pageAfter;
    int focusedRow;  // the last lesson's row, none where it is hidden
};

// The focus goes by the position the last lesson has within its own page, whichever page is shown.
// Lesson 97 has position 1, so going back to page 12 focuses row 1, although that row lists lesson
// 89. Lesson 96 has position 8, which is hidden on page 13, so nothing is focused there. The cases
// at pages 1 and 13 show that paging stops at both ends.
TEST_F(LessonMenu, PagingBothWays) {
    const PagingCase cases[] = {
        {1, true, 2, 1},     {1, false, 1, 1},  // "PreviousPage" is not drawn on page 1 but takes the click
        {9, false, 1, 1},    {96, true, 13, 0}, {97, true, 13, 1}, {97, false, 12, 1},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.lastLesson) + (c.next ? " NextPage" : " PreviousPage"));
        enterWithLastLesson(c.lastLesson);
        // Set to 1 first, so that the 0 expected below can only come from the menu action.
        vm::songOptions.trainingsMode = 1;
        kScreen.click(c.next ? nextPageButton : previousPageButton);
        // The click has only recorded the action at this point; the page is still the old one
        // until the frame runs.
        EXPECT_EQ(unit.pendingAction, c.next ? kNextPage : kPreviousPage);
        frameAndRedefine();
        EXPECT_EQ(lessonMenuPage, c.pageAfter);
        EXPECT_EQ(lessonMenuFirstLesson, 8 * (c.pageAfter - 1) + 1);
        EXPECT_EQ(vm::songOptions.trainingsMode, 0) << "every menu action clears trainings mode";
        // The row of the last lesson has the focus again on the new page.
        EXPECT_EQ(vm::toolkit.focusedWidget, target(c.focusedRow));
    }
}

TEST_F(LessonMenu, ReturnOnAFocusedPagingButtonTurnsThePage) {
    kScreen.special(vm::kKeyUp);  // row 1 of page 1: up to "NextPage"
    ASSERT_EQ(vm::toolkit.focusedWidget, &nextPageButton);
    kScreen.key(13);
    frameAndRedefine();
    EXPECT_EQ(lessonMenuPage, 2);
    // The last lesson is still 1, so row 1 has the focus again after the turn. On page 2 the way
    // up from it leads to "PreviousPage", on page 1 to "NextPage".
    kScreen.special(vm::kKeyUp);
    ASSERT_EQ(vm::toolkit.focusedWidget, &previousPageButton);
    kScreen.key(13);
    frameAndRedefine();
    EXPECT_EQ(lessonMenuPage, 1);
}

// Thirteen pages of eight rows have room for 104 lessons, but the menu lists 102, so rows 7 and 8
// of the last page have no lesson. They keep a caption and a place in the window, and must still
// refuse clicks on the lesson as well as on the skip toggle.
TEST_F(LessonMenu, TheLastPageListsLessons97To102Only) {
    enterWithLastLesson(100);
    EXPECT_TRUE(rowListed(6));
    EXPECT_FALSE(rowListed(7));
    EXPECT_FALSE(rowListed(8));
    EXPECT_EQ(row(6).lesson.caption, vm::lessonTitles[102]);
    EXPECT_EQ(row(7).lesson.caption, vm::lessonTitles[102]) << "hidden rows carry lesson 102's title";
    kScreen.click(row(7).lesson);
    kScreen.click(row(8).skip);
    EXPECT_EQ(unit.pendingAction, 0) << "hidden rows take no clicks";
    kScreen.frame();
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
}

// ---- Keys ----

struct ArrowCase {
    const char* how;
    int lastLesson;
    int from;  // row 1..8, 9 "PreviousPage", 10 "NextPage", 0 nothing
    int key;
    int to;    // the same numbering
};


// Which paging button the arrows reach depends on the page: "NextPage" on page 1, "PreviousPage"
// on page 13, where down from row 6 also passes over the hidden rows 7 and 8. The way back up from
// there ends on row 6, not row 8.
TEST_F(LessonMenu, ArrowKeysMoveTheFocusAndSkipHiddenRows) {
    const ArrowCase cases[] = {
        {"down a row", 1, 3, vm::kKeyDown, 4},
        {"up a row", 1, 3, vm::kKeyUp, 2},
        {"up from row 1 of page 1", 1, 1, vm::kKeyUp, 10},
        {"up from row 1 of page 2", 9, 1, vm::kKeyUp, 9},
        {"down from row 8", 1, 8, vm::kKeyDown, 10},
        {"down from row 6 of page 13", 97, 6, vm::kKeyDown, 9},
        {"up from the paging buttons of page 13", 97, 9, vm::kKeyUp, 6},
        {"down from the paging buttons", 1, 10, vm::kKeyDown, 1},
        {"up from the paging buttons", 1, 10, vm::kKeyUp, 8},
        {"from nothing", 1, 0, vm::kKeyDown, 1},
    };
    for (const ArrowCase& c : cases) {
        SCOPED_TRACE(c.how);
        enterWithLastLesson(c.lastLesson);
        // Entering has already focused the row of the last lesson, so the starting point of each
        // case is set explicitly.
        vm::moveFocus(target(c.from));
        kScreen.special(c.key);
        EXPECT_EQ(vm::toolkit.focusedWidget, target(c.to));
        EXPECT_EQ(unit.pendingAction, 0);
    }
}

struct MenuKeyCase {
    const char* how;
    int focus;  // as in ArrowCase
    unsigned char key;
    const char* alert;
    int action;
};

TEST_F(LessonMenu, ReturnStartsTheFocusedRowOtherwiseTheKeysExplain) {
    const MenuKeyCase cases[] = {
        {"Return on row 3", 3, 13, "", kStartLessonBase + 3},
        {"Return with nothing focused", 0, 13, "Click a leeson", 0},
        {"another key", 3, 'q', "Click a lesson or hit <Return>", 0},
    };
    for (const MenuKeyCase& c : cases) {
        SCOPED_TRACE(c.how);
        // The cases share one entry of the menu, so what the previous case left behind is removed
        // by hand. An alert still up would take the next key as its dismissal, and the case would
        // test nothing.
        unit.pendingAction = 0;
        vm::clearAlertLines();
        vm::moveFocus(target(c.focus));
        kScreen.key(c.key);
        EXPECT_EQ(vm::toolkit.alertLines[0], c.alert);
        // The case text is a plain C string, so its first character tells whether an alert is
        // expected at all. The second and third lines are the same for both alerts.
        if (*c.alert) {
            EXPECT_EQ(vm::toolkit.alertLines[1], "to start the lesson");
            EXPECT_EQ(vm::toolkit.alertLines[2], "or \"Quit\" to return");
        }
        EXPECT_EQ(unit.pendingAction, c.action);
    }
}

TEST_F(LessonMenu, ReturnOnAHiddenRowStartsNothing) {
    enterWithLastLesson(97);
    // Entering does not put the focus on a hidden row, so the test forces it there. Return is then
    // ignored silently, without the alert that Return with nothing focused raises.
    vm::moveFocus(&row(7).lesson);
    kScreen.key(13);
    EXPECT_EQ(unit.pendingAction, 0);
    EXPECT_FALSE(vm::alertIsUp());
}

// The first Return is used up by dismissing the alert and does not start row 1, which had the
// focus on entering. Since the dismissal leaves nothing focused, the second Return raises the
// alert for an unfocused menu.
TEST_F(LessonMenu, AfterAnAlertNothingIsFocused) {
    kScreen.key('x');
    ASSERT_TRUE(vm::alertIsUp());
    kScreen.key(13);  // dismisses
    EXPECT_FALSE(vm::alertIsUp());
    EXPECT_EQ(vm::toolkit.focusedWidget, nullptr);
    kScreen.key(13);
    EXPECT_EQ(vm::toolkit.alertLines[0], "Click a leeson");
}

// ---- Intro/skip and the options ----

TEST_F(LessonMenu, TheIntroSkipToggleIsStoredAtOnceAndReadBack) {
    // The toggle's value is the opposite of the stored flag: value 1 with "Intro" means flag 0,
    // value 0 with "skip" means flag 1. The flag table is indexed by row number from 1, unlike the
    // rows array.
    EXPECT_EQ(row(3).skip.caption, "Intro");
    EXPECT_EQ(row(3).skip.value, 1);
    kScreen.clickAndRun(row(3).skip);
    EXPECT_EQ(row(3).skip.caption, "skip");
    EXPECT_EQ(row(3).skip.value, 0);
    EXPECT_EQ(lessonRowSkipFlags[3], 1);
    // Reading the file again replaces what is in memory, so the two checks below answer from what
    // was stored by the click.
    vm::readScoreFile();
    EXPECT_EQ(vm::getSkipIntro(3, 2), 1) << "the score file holds the choice";
    EXPECT_EQ(vm::getSkipIntro(3, 1), 0) << "another user's choice is untouched";
    vm::enterScreen(unit);
    EXPECT_EQ(row(3).skip.caption, "skip");
    kScreen.clickAndRun(row(3).skip);
    EXPECT_EQ(row(3).skip.caption, "Intro");
    vm::readScoreFile();
    EXPECT_EQ(vm::getSkipIntro(3, 2), 0);
}

TEST_F(LessonMenu, ShowOptionsStartsOffAndSwitchesTheProgramWideFlag) {
    // As with the skip toggles, the value runs against the flag: 1 while the option screens are
    // off, 0 once they are on.
    EXPECT_EQ(showOptionsToggle.value, 1) << "not crossed at the first start";
    kScreen.clickAndRun(showOptionsToggle);
    EXPECT_TRUE(vm::songOptions.showOptionScreens);
    EXPECT_EQ(showOptionsToggle.value, 0);
    vm::enterScreen(unit);
    EXPECT_EQ(showOptionsToggle.value, 0) << "the page is defined from the flag";
    kScreen.clickAndRun(showOptionsToggle);
    EXPECT_FALSE(vm::songOptions.showOptionScreens);
}

// ---- Starting a lesson ----

struct StartCase {
    int lastLesson;
    int row;
    bool skip;
    int lesson;
};

// The lessons started here have no exercise set-up of their own: the singing,
// recognition and triad set-ups load pictures into a window (their own tests
// and the headless roads start those).
TEST_F(LessonMenu, StartingALessonHandsOverToTheLoader) {
    // The lesson is the page's first lesson plus the row minus 1: row 6 on the page of lesson 97
    // is 102. A skip case toggles a flag that is kept in the score file, so for lesson 102 the
    // case without skip has to come first, and a second skip case for the same lesson would switch
    // it back to "Intro".
    const StartCase cases[] = {{1, 1, false, 1}, {1, 2, true, 2}, {97, 6, false, 102}, {97, 6, true, 102}};
    for (const StartCase& c : cases) {
        SCOPED_TRACE("lesson " + std::to_string(c.lesson));
        enterWithLastLesson(c.lastLesson);
        if (c.skip) kScreen.clickAndRun(row(c.row).skip);
        vm::songOptions.trainingsMode = 1;
        kScreen.clickAndRun(row(c.row).lesson);
        EXPECT_EQ(vm::session.currentLesson, c.lesson);
        EXPECT_EQ(vm::skipLessonOverview, c.skip);
        EXPECT_EQ(vm::session.currentScreen, vm::lessonLoaderScreen);
        EXPECT_EQ(unit.screenPhase, 0);
        EXPECT_EQ(vm::toolkit.focusedWidget, nullptr);
        EXPECT_EQ(vm::songOptions.trainingsMode, 0);
        // The lesson is the user's last lesson, in the users file too.
        vm::readUsersFile();
        EXPECT_EQ(vm::getLastLesson(2), c.lesson);
        // User 1 keeps last lesson 1 through all cases, which shows that only the signed-in user's
        // entry is changed.
        EXPECT_EQ(vm::getLastLesson(1), 1);
    }
}

TEST_F(LessonMenu, TheNextEntryOpensOnTheStartedLesson) {
    // Lesson 90 is on page 12, which begins with 89, so one click on "NextPage" reaches page 13
    // and its row 6.
    enterWithLastLesson(90);
    kScreen.clickAndRun(nextPageButton);
    vm::enterScreen(unit);
    kScreen.clickAndRun(row(6).lesson);  // lesson 102
    // A wrong page is planted here, so that the 13 expected below must come from the stored last
    // lesson and not from a value left in the global.
    lessonMenuPage = 1;
    vm::session.currentScreen = vm::lessonMenuScreen;
    openLessonMenuForUser();
    vm::enterScreen(unit);
    EXPECT_EQ(lessonMenuPage, 13);
    EXPECT_EQ(vm::toolkit.focusedWidget, &row(6).lesson);
}

// ---- Leaving ----

struct LeaveCase {
    Widget* button;
    int screen;
};

// Quitting works like any other change of screen: the exit button only sets the current screen to
// quitProgram. Every case enters the menu again because the one before has left it.
TEST_F(LessonMenu, TheOtherButtonsLeaveForTheirScreens) {
    const LeaveCase cases[] = {{&statisticsButton, vm::statisticsPagesScreen},
                               {&timeLineGraphButton, vm::statisticsOverviewScreen},
                               {&timeLineNumbersButton, vm::timelineStatisticsScreen},
                               {&changeUserButton, vm::userScreen},
                               {&exitButton, vm::quitProgram}};
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.button->caption);
        enterWithLastLesson(1);
        kScreen.clickAndRun(*c.button);
        EXPECT_EQ(vm::session.currentScreen, c.screen);
        EXPECT_EQ(unit.screenPhase, 0);
        EXPECT_EQ(vm::toolkit.focusedWidget, nullptr);
    }
}

TEST_F(LessonMenu, HelpLines) {
    // Hovering and dragging give different texts for the same widget. The texts are compared
    // letter by letter, so a change of wording in the menu has to be made here too.
    kScreen.hover(row(2).skip);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to toggle intro <--> skip for this lesson");
    kScreen.hover(showOptionsToggle);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to set Show Options");
    kScreen.drag(showOptionsToggle);
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to set ShowOptions");
    kScreen.hover(exitButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to ext program");
    kScreen.hover(changeUserButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to return to the User selection dialog");
}

// ---- Drawing ----

int redPixels(int x, int y, int width, int height) {
    int red = 0;
    for (const testing_support::Pixel& p : testing_support::readPixels(x, y, width, height))
        red += testing_support::near(p, {255, 0, 0});
    return red;
}

// Heights count from the bottom of the window and the rows are 22 apart, so lesson 1 is read at
// 566 and lesson 2 at 544. The same high score is given to both lessons, so only the holder can
// make the colours of the names differ.
TEST_F(LessonMenu, TheHighScoreNamesItsHolderInBlackOnlyForTheSignedInUser) {
    REQUIRE_GL_WINDOW();
    for (int lesson : {1, 2}) {
        vm::scores[static_cast<std::size_t>(lesson)].highScore = 100000;  // far above the reference: red
        vm::scores[static_cast<std::size_t>(lesson)].highScoreTessitura = 3;
    }
    vm::scores[1].highScoreUser = 1;  // "Teacher", another user
    vm::scores[2].highScoreUser = 2;  // "Anna", signed in
    testing_support::clearGlWindow();
    drawHighScores();
    EXPECT_GT(redPixels(650, 566, 60, 14), 10) << "the score in its grade's colour";
    EXPECT_GT(redPixels(830, 566, 70, 14), 10) << "another holder in the grade's colour";
    EXPECT_EQ(testing_support::darkPixels(830, 566, 70, 14), 0);
    EXPECT_GT(testing_support::darkPixels(830, 544, 70, 14), 10) << "the signed-in holder in black";
    EXPECT_EQ(redPixels(830, 544, 70, 14), 0);
}

// With a step of 22, row 6 lies at 458 and rows 7 and 8 fall into the band from 410 to 456. The
// checks on row 6 and "PreviousPage" are needed beside the zero counts: they prove that something
// was drawn, since an empty window would also have no dark pixels in the hidden places.
TEST_F(LessonMenu, TheLastPageDrawsNeitherTheHiddenRowsNorNextPage) {
    REQUIRE_GL_WINDOW();
    enterWithLastLesson(100);
    testing_support::clearGlWindow();
    vm::drawScreenWidgets(unit);
    // Personal scores are drawn by a call of their own, apart from the widgets, so both must run
    // before the hidden rows are known to stay empty.
    drawPersonalScores();
    EXPECT_GT(testing_support::darkPixels(30, 458, 260, 18), 10) << "row 6";
    EXPECT_EQ(testing_support::darkPixels(25, 410, 400, 46), 0) << "rows 7 and 8";
    EXPECT_EQ(testing_support::darkPixels(170, 354, 120, 18), 0) << "NextPage";
    EXPECT_GT(testing_support::darkPixels(30, 354, 120, 18), 10) << "PreviousPage";
}

}  // namespace

}  // namespace lesson_menu_test
