// The three statistics screens driven through their own handlers: keys,
// clicks and frames as GLUT and the display would deliver them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/program_state.h"
#include "platform/file_dialogs.h"
#include "platform/paths.h"
#include "screens/screen_driver.h"
#include "statistics/statistics_overview.h"
#include "statistics/statistics_pages.h"
#include "statistics/timeline_statistics.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"
#include "userdata/user_management.h"
#include "userdata/userdata_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace statistics_screens_test {

namespace {

using screen_testing::ScreenDriver;
using vm::WidgetState;

namespace pages = vm::statistics_pages;
namespace overview = vm::statistics_overview;
namespace timeline = vm::timeline_statistics;

constexpr ScreenDriver kPages{&pages::unit};
constexpr ScreenDriver kOverview{&overview::unit};
constexpr ScreenDriver kTimeline{&timeline::unit};

// Collects the three alert lines into one value, so a test compares them together and also sees
// lines that should have been left blank.
std::vector<std::string> alert() { return {vm::toolkit.alertLines[0], vm::toolkit.alertLines[1], vm::toolkit.alertLines[2]}; }

// Gives the three screens a signed-in user with one training day and builds their widgets anew for
// each test. The enter helpers switch straight to a screen without going through the menu.
class StatisticsScreens : public userdata_testing::UserDataTest {
protected:
    void SetUp() override {
        UserDataTest::SetUp();
        // The toolkit's state is shared by the screens, so focus, alerts and edits left by an
        // earlier test are cleared before the widgets are created.
        vm::resetWidgetToolkit();
        ASSERT_EQ(vm::addUser("Anna"), 2);
        // One day with 4 hits and 3 misses: the export test expects these as the totals 1, 4 and
        // 3.
        vm::users[1].timeline[0].date = vm::dayValueOf(2015, 3, 2);
        vm::users[1].timeline[0].singHits[0] = 4;
        vm::users[1].timeline[0].noteMisses[1] = 3;
        vm::session.currentUserIndex = 1;
        vm::session.currentUserNumber = 2;
        vm::session.currentUserName = "Anna";
        vm::programFolder = data_.folder().path() + "/";
        pages::createStatisticsPagesWidgets();
        overview::createStatisticsOverviewWidgets();
        timeline::createTimelineStatisticsWidgets();
    }
    void TearDown() override {
        // The runner set by answerDialogsWith holds a pointer to this fixture, so it has to go
        // before the fixture does.
        vm::setFileDialogRunner(nullptr);
        vm::programFolder.clear();
        vm::session.currentUserIndex = -1;
        vm::session.currentUserNumber = 0;
        vm::session.currentUserName.clear();
        UserDataTest::TearDown();
    }
    static void enterPages() {
        // enterScreen does not take the place of setting currentScreen: tests compare it later to
        // see whether the user is still here or back in the menu.
        vm::session.currentScreen = vm::statisticsPagesScreen;
        vm::enterScreen(pages::unit);
    }
    static void enterOverview() {
        vm::session.currentScreen = vm::statisticsOverviewScreen;
        vm::enterScreen(overview::unit);
    }
    static void enterTimeline() {
        vm::session.currentScreen = vm::timelineStatisticsScreen;
        vm::enterScreen(timeline::unit);
    }
    // The table's Export, and the frame that opens the form.
    static void openForm() {
        kTimeline.clickAndRun(timeline::exportButton);
        // A failed ASSERT leaves this helper but not the test that called it, so the test's later
        // checks would then fail as well.
        ASSERT_EQ(timeline::timelineScreenMode, timeline::kExportForm);
    }
    // Types into the field being edited, after clearing what it shows.
    static void retype(const std::string& text) {
        // Key 8 is backspace. Five are more than the longest entry used here, "250", needs; the
        // surplus ones reach an empty field and must change nothing.
        for (int i = 0; i < 5; ++i) kTimeline.key(8);
        kTimeline.type(text);
    }
    // Every dialog answers with `path` and the request is kept.
    void answerDialogsWith(const std::string& path) {
        // The path is captured by value, because the runner is called later, when the caller's
        // string may be gone. An empty path is how a dialog reports a cancel.
        vm::setFileDialogRunner([this, path](const vm::FileDialogRequest& request) {
            requests.push_back(request);
            return path;
        });
    }
    std::vector<vm::FileDialogRequest> requests;
};

// ---- Statistics pages ----

TEST_F(StatisticsScreens, PagesReturnRightAfterEnteringGoesBackToTheMenu) {
    enterPages();
    EXPECT_EQ(pages::statisticsPage, 1);
    // Entering puts the focus on Quit, which is why Return leaves the screen without a click. The
    // key only asks for it; the next frame carries it out.
    EXPECT_EQ(vm::toolkit.focusedWidget, &pages::quitButton);
    kPages.key(13);
    kPages.frame();
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    EXPECT_EQ(pages::unit.screenPhase, 0);
    EXPECT_EQ(vm::toolkit.focusedWidget, nullptr);
}

TEST_F(StatisticsScreens, PagesTurnFromOneToSixAndHiddenButtonsChangeNothing) {
    enterPages();
    kPages.clickAndRun(pages::previousPageButton);  // not drawn on page 1
    EXPECT_EQ(pages::statisticsPage, 1);
    // Five clicks lead from page 1 to page 6. The button must be idle again after each, or the
    // next click would not count as a new one.
    for (int page = 2; page <= 6; ++page) {
        kPages.clickAndRun(pages::nextPageButton);
        EXPECT_EQ(pages::statisticsPage, page);
        EXPECT_EQ(pages::nextPageButton.state, WidgetState::idle);
    }
    kPages.clickAndRun(pages::nextPageButton);  // not drawn on page 6
    EXPECT_EQ(pages::statisticsPage, 6);
    kPages.clickAndRun(pages::previousPageButton);
    EXPECT_EQ(pages::statisticsPage, 5);
    // Leaving and coming back starts on page 1 again.
    kPages.clickAndRun(pages::quitButton);
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    enterPages();
    EXPECT_EQ(pages::statisticsPage, 1);
}

TEST_F(StatisticsScreens, PagesKeysOtherThanReturnOnQuitDoNothing) {
    enterPages();
    vm::setAlertText("", "a hint", "");
    kPages.key('x');
    kPages.frame();
    EXPECT_EQ(alert(), (std::vector<std::string>{"", "", ""})) << "a key clears the hint lines";
    EXPECT_EQ(vm::session.currentScreen, vm::statisticsPagesScreen);
    // Hover and hold: the help lines, also over a button that is not drawn.
    kPages.hover(pages::previousPageButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to get to the previous statistics page");
    // Pressed and dragged but never released: the help line changes to the release text, and the
    // frame afterwards must not leave the screen.
    kPages.press(pages::quitButton);
    kPages.drag(pages::quitButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to return to the lessons choice menu");
    kPages.frame();
    EXPECT_EQ(vm::session.currentScreen, vm::statisticsPagesScreen) << "a press chooses nothing";
}

// ---- Statistics overview ----

TEST_F(StatisticsScreens, OverviewKeysAndQuit) {
    enterOverview();
    kOverview.key('a');
    EXPECT_EQ(alert(), (std::vector<std::string>{"Click \"Quit\" or hit <Return>", "to end exercise", ""}));
    kOverview.key('b');  // ignored while the alert is up
    kOverview.key(27);   // dismisses it, and the focus goes
    EXPECT_FALSE(vm::alertIsUp());
    // Return finds no focus now, because dismissing the alert took it away. It therefore shows a
    // hint, whose text no longer offers Return as a way out.
    kOverview.key(13);
    EXPECT_EQ(alert(), (std::vector<std::string>{"Click \"Quit\"", "to end exercise", ""}));
    kOverview.clickAt(500, 400);  // dismisses
    // A frame after the dismissing click shows that the click closed the alert and asked for
    // nothing else.
    kOverview.frame();
    EXPECT_FALSE(vm::alertIsUp());
    EXPECT_EQ(vm::session.currentScreen, vm::statisticsOverviewScreen);
    kOverview.hover(overview::quitButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to return to the lessons choice menu");
    kOverview.clickAndRun(overview::quitButton);
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    EXPECT_EQ(overview::unit.screenPhase, 0);
    // The next visit: Return leaves at once.
    enterOverview();
    // Entering again has set the focus back to Quit, although the dismissed alert had removed it
    // during the last visit.
    kOverview.key(13);
    kOverview.frame();
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
}

// ---- Timeline table ----

TEST_F(StatisticsScreens, TimelinePagesAndDateViewsStayWithinTheirBounds) {
    enterTimeline();
    EXPECT_EQ(timeline::timelineScreenMode, timeline::kTableView);
    kTimeline.clickAndRun(timeline::previousPageButton);
    kTimeline.clickAndRun(timeline::previousDatesButton);
    EXPECT_EQ(timeline::timelinePage, 1);
    EXPECT_EQ(timeline::timelineDateView, 1);
    // From page 1 the first 14 clicks reach page 15 and the other six must change nothing.
    for (int i = 0; i < 20; ++i) kTimeline.clickAndRun(timeline::nextPageButton);
    EXPECT_EQ(timeline::timelinePage, 15);
    EXPECT_EQ(timeline::timelineDateView, 1) << "pages keep the date view";
    // Four clicks lead from date view 1 to 5, and the remaining three test the upper bound.
    for (int i = 0; i < 7; ++i) kTimeline.clickAndRun(timeline::nextDatesButton);
    EXPECT_EQ(timeline::timelineDateView, 5);
    EXPECT_EQ(timeline::timelinePage, 15) << "date views keep the page";
    kTimeline.clickAndRun(timeline::previousPageButton);
    kTimeline.clickAndRun(timeline::previousDatesButton);
    EXPECT_EQ(timeline::timelinePage, 14);
    EXPECT_EQ(timeline::timelineDateView, 4);
    // Quit, and the next visit starts again at page 1, dates 1, the focus on Quit.
    kTimeline.clickAndRun(timeline::quitButton);
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    // The mode goes back to kEntering on leaving, so the next visit starts afresh and does not
    // resume the page and dates reached before.
    EXPECT_EQ(timeline::timelineScreenMode, timeline::kEntering);
    enterTimeline();
    EXPECT_EQ(timeline::timelinePage, 1);
    EXPECT_EQ(timeline::timelineDateView, 1);
    kTimeline.key(13);
    kTimeline.frame();
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
}

TEST_F(StatisticsScreens, TimelineKeysShowTheirHints) {
    enterTimeline();
    kTimeline.key('q');
    EXPECT_EQ(alert(), (std::vector<std::string>{"Click \"Quit\" or hit <Return>", "to to return exercise", ""}));
    kTimeline.key('w');
    EXPECT_TRUE(vm::alertIsUp()) << "other keys do nothing while the alert is up";
    // While the alert is up, Return dismisses it and does nothing more, even though the focus was
    // on Quit.
    kTimeline.key(13);
    EXPECT_FALSE(vm::alertIsUp());
    kTimeline.key(13);  // the dismissal took the focus away
    EXPECT_EQ(alert(), (std::vector<std::string>{"Click \"Quit\"", "to return to exercise", ""}));
    kTimeline.special(vm::kKeyUp);
    EXPECT_TRUE(vm::alertIsUp()) << "special keys are ignored while the alert is up";
    // Releasing the button at a free spot is enough to dismiss the alert; no press has to come
    // first.
    kTimeline.releaseAt(10, 700);
    EXPECT_FALSE(vm::alertIsUp());
    kTimeline.hover(timeline::nextDatesButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to see more dates");
    kTimeline.hover(timeline::exportButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to export and save your progress statistics");
}

// ---- Export form ----

TEST_F(StatisticsScreens, OpeningTheFormStartsTheAgeAtZero) {
    enterTimeline();
    // Values left over from before: an age of 41 and Male chosen. In these toggles 0 means chosen
    // and 1 not chosen, so opening the form must turn maleToggle back to 1.
    timeline::ageField.caption = "41";
    timeline::maleToggle.value = 0;
    openForm();
    EXPECT_EQ(timeline::ageField.caption, "0");
    EXPECT_EQ(vm::editText(), "0");
    // The caret stands after the single character "0", so typing would add to it; that is why
    // retype sends backspaces first.
    EXPECT_EQ(vm::toolkit.editCursor, 1);
    EXPECT_EQ(vm::toolkit.activeInputField, timeline::kAgeFieldNumber);
    EXPECT_EQ(vm::toolkit.focusedWidget, &timeline::ageField);
    EXPECT_EQ(vm::toolkit.inputPrompt, "Please type your age and press <Return>");
    // The open edit occupies pendingAction. It returns to 0 when Escape has ended the edit and a
    // frame has run.
    EXPECT_EQ(timeline::unit.pendingAction, vm::editInProgress);
    EXPECT_EQ(timeline::maleToggle.value, 1);
    EXPECT_EQ(timeline::femaleToggle.value, 1);
    // Escape puts back what the field held before and leaves the status lines.
    kTimeline.key(27);
    kTimeline.frame();
    EXPECT_EQ(timeline::ageField.caption, "41");
    EXPECT_EQ(alert(), (std::vector<std::string>{"", "Click \"Next\" or \"Previous\" to view all statistics",
                                                 "or click \"Quit\" to return to the lesson selection menu"}));
    EXPECT_FALSE(vm::toolkit.textEditActive);
    EXPECT_EQ(timeline::unit.pendingAction, 0);
}

// Walks through the form from age to instrument to years to Export, with Return leading from one
// to the next. Each Return is followed by a frame, because the entry is examined there and not in
// the key handler.
TEST_F(StatisticsScreens, TheKeyboardPathThroughTheForm) {
    enterTimeline();
    openForm();
    kTimeline.frame();
    retype("34");
    EXPECT_EQ(timeline::ageField.caption, "34");
    kTimeline.key('x');  // not a digit: ignored
    kTimeline.key(13);
    kTimeline.frame();
    EXPECT_EQ(alert(), (std::vector<std::string>{"", "Age set to: 34", ""}));
    // The focus is on the list already, but the list opens one frame later, so the two frames have
    // to be run separately.
    EXPECT_EQ(vm::toolkit.focusedWidget, &timeline::instrumentList);
    EXPECT_EQ(vm::toolkit.inputPrompt, "Select your musical experience");
    kTimeline.frame();  // the list opens
    ASSERT_TRUE(vm::toolkit.dropDownOpen);
    // The list's value is 2 while it is open and 1 when it is closed, unlike the toggles, where 0
    // means chosen.
    EXPECT_EQ(timeline::instrumentList.value, 2);
    EXPECT_EQ(vm::toolkit.dropDownItemCount, 8);
    EXPECT_EQ(vm::toolkit.dropDownItems[3].caption, "plucked String");
    EXPECT_EQ(vm::toolkit.inputPrompt, "Choose your Instrument from the menu");
    kTimeline.key(13);  // nothing hovered yet: ignored
    EXPECT_TRUE(vm::toolkit.dropDownOpen);
    // Return takes the item under the pointer, so one has to be hovered first. Item 1 is "Voice",
    // and its index is kept in experienceInstrumentIndex.
    kTimeline.hover(vm::toolkit.dropDownItems[1]);
    kTimeline.key(13);
    EXPECT_FALSE(vm::toolkit.dropDownOpen);
    EXPECT_EQ(timeline::instrumentList.caption, "Voice");
    EXPECT_EQ(timeline::instrumentList.value, 1);
    EXPECT_EQ(timeline::experienceInstrumentIndex, 1);
    // Choosing an instrument from the keyboard path starts the edit of the years at once, without
    // a click on that field.
    EXPECT_EQ(vm::toolkit.activeInputField, timeline::kYearsFieldNumber);
    EXPECT_EQ(vm::toolkit.inputPrompt, "Please enter your number of years of experience");
    kTimeline.frame();
    retype("12");
    kTimeline.key(13);
    kTimeline.frame();
    EXPECT_EQ(alert(), (std::vector<std::string>{"", "No of years set to: 12", ""}));
    EXPECT_EQ(vm::toolkit.focusedWidget, &timeline::exportButton);
    EXPECT_FALSE(vm::toolkit.textEditActive);
    // Age, instrument and years are set, so the missing gender is what stops the export. The form
    // stays open and no dialog runner is needed.
    kTimeline.key(13);
    kTimeline.frame();
    EXPECT_EQ(alert(), (std::vector<std::string>{"Please set your gender", "", ""}));
    EXPECT_EQ(timeline::timelineScreenMode, timeline::kExportForm);
}

TEST_F(StatisticsScreens, ChoicesOfGenderReportAndReason) {
    enterTimeline();
    openForm();
    // Ends the age edit that opening the form started, so the clicks below act on the toggles with
    // no edit in progress.
    kTimeline.key(27);
    kTimeline.frame();
    kTimeline.clickAndRun(timeline::maleToggle);
    EXPECT_EQ(timeline::maleToggle.value, 0);
    EXPECT_EQ(timeline::femaleToggle.value, 1);
    // Clicking the chosen gender hands the choice to the other one: male goes from 0 to 1 and
    // female from 1 to 0. After the first click one of the two stays chosen.
    kTimeline.clickAndRun(timeline::maleToggle);  // a second click chooses Female
    EXPECT_EQ(timeline::maleToggle.value, 1);
    EXPECT_EQ(timeline::femaleToggle.value, 0);
    // Report items behave differently from the gender toggles: a second click on the chosen one
    // keeps it, and choosing another one releases it.
    kTimeline.clickAndRun(timeline::reportItems[1]);
    kTimeline.clickAndRun(timeline::reportItems[1]);  // stays chosen
    EXPECT_EQ(timeline::reportItems[1].value, 0);
    kTimeline.clickAndRun(timeline::reportItems[3]);
    EXPECT_EQ(timeline::reportItems[1].value, 1);
    EXPECT_EQ(timeline::reportItems[3].value, 0);
    kTimeline.clickAndRun(timeline::ageField);
    retype("30");
    kTimeline.key(10);  // line feed: the age is taken, the list does not open
    kTimeline.frame();
    EXPECT_EQ(alert()[1], "Age set to: 30");
    EXPECT_FALSE(vm::toolkit.textEditActive);
    kTimeline.frame();
    EXPECT_FALSE(vm::toolkit.dropDownOpen);
    // Gender and age are valid, and the report chosen at index 3 needs a reason. The export is
    // refused with a message until one is picked.
    kTimeline.clickAndRun(timeline::exportButton);
    EXPECT_EQ(alert()[0], "Please choose a reason for giving up");
    kTimeline.clickAt(600, 600);  // dismiss
    kTimeline.clickAndRun(timeline::reasonItems[5]);
    EXPECT_EQ(timeline::reasonItems[5].value, 0);
    kTimeline.hover(timeline::instrumentList);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to select the field of your longest musical experience");
    // Press and drag without a release show the release text; the blank at its end is part of the
    // expected string.
    kTimeline.press(timeline::instrumentList);
    kTimeline.drag(timeline::instrumentList);
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to select the field of your longest musical experience ");
}

TEST_F(StatisticsScreens, ExportWritesTheFileThroughTheSaveDialog) {
    const std::string path = data_.folder().file("out/VMCStats.txt");
    // The folder is made first, since the export does not create missing folders and would report
    // the place as unwritable.
    std::filesystem::create_directories(data_.folder().file("out"));
    answerDialogsWith(path);
    enterTimeline();
    openForm();
    retype("34");
    kTimeline.key(13);
    kTimeline.frame();  // examined
    kTimeline.frame();  // the list opens
    // Picks the item at index 6 from the open list. The years are then left as they are, which is
    // why the file shows "0" for them.
    kTimeline.chooseItem(6);  // "Percussion"
    EXPECT_EQ(timeline::instrumentList.caption, "Percussion");
    kTimeline.clickAndRun(timeline::femaleToggle);
    kTimeline.clickAndRun(timeline::reportItems[0]);
    kTimeline.clickAndRun(timeline::reasonItems[2]);  // written even with report type 1
    kTimeline.clickAndRun(timeline::exportButton);

    // Exactly one request shows that the dialog came up once, and its fields show what the user
    // was offered: file name, start folder and filter.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_TRUE(requests[0].save);
    EXPECT_EQ(requests[0].title, "Save TimeLineStatistics-File as");
    EXPECT_EQ(requests[0].name, "VMCStats.txt");
    EXPECT_EQ(requests[0].folder, vm::programFolder);
    ASSERT_FALSE(requests[0].filters.empty());
    EXPECT_EQ(requests[0].filters[0].first, "Text Files (*.txt)");
    EXPECT_EQ(requests[0].filters[0].second, "*.txt");
    EXPECT_EQ(alert(), (std::vector<std::string>{"File exported successfully to " + path, "", ""}));
    // A finished export returns to the table with its message still up as an alert.
    EXPECT_EQ(timeline::timelineScreenMode, timeline::kTableView);

    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    // getline cuts at LF, so the CR of each line end stays in the string and appears in the
    // comparisons below.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 713u);
    EXPECT_EQ(lines[2], "Anna\r");
    EXPECT_EQ(lines[3], "1\r");
    EXPECT_EQ(lines[4], "4\r");
    EXPECT_EQ(lines[5], "3\r");
    EXPECT_EQ(lines[6], "Female\r");
    EXPECT_EQ(lines[7], "34\r");
    EXPECT_EQ(lines[8], "Percussion\r");
    EXPECT_EQ(lines[9], "0\r");
    // Report and reason are written counted from 1: reportItems[0] gives "1" and reasonItems[2]
    // gives "3".
    EXPECT_EQ(lines[10], "1\r");
    EXPECT_EQ(lines[11], "3\r");
    EXPECT_EQ(lines[12], "2-Mar-15\r");
}

TEST_F(StatisticsScreens, ACancelledDialogKeepsTheChoicesButGenderAndAge) {
    // The empty path makes the dialog answer like a cancel, after the form has passed its checks.
    answerDialogsWith("");
    enterTimeline();
    openForm();
    retype("51");
    kTimeline.key(13);
    // The first frame examines the age, the second opens the list; chooseItem needs it open.
    kTimeline.frame();
    kTimeline.frame();
    kTimeline.chooseItem(2);
    kTimeline.clickAndRun(timeline::yearsField);
    retype("7");
    kTimeline.key(13);
    kTimeline.frame();
    kTimeline.clickAndRun(timeline::maleToggle);
    kTimeline.clickAndRun(timeline::reportItems[2]);
    kTimeline.clickAndRun(timeline::exportButton);
    EXPECT_EQ(requests.size(), 1u);
    EXPECT_EQ(alert()[0], "Export canceled");
    EXPECT_EQ(timeline::timelineScreenMode, timeline::kTableView);
    // The cancel message is still up over the table. It has to be dismissed first, or the click on
    // Export in openForm would go to the alert.
    kTimeline.clickAt(600, 600);
    openForm();
    // Years, instrument and report type outlast the cancel. Opening the form resets gender and
    // age, so these two have to be entered again before the next export.
    EXPECT_EQ(timeline::yearsField.caption, "7");
    EXPECT_EQ(timeline::instrumentList.caption, "Keyboard");
    EXPECT_EQ(timeline::reportItems[2].value, 0);
    EXPECT_EQ(timeline::maleToggle.value, 1);
    EXPECT_EQ(timeline::ageField.caption, "0");
}

// A save place that cannot be written is reported like a cancel, and the
// program goes on: another place can be chosen at once.
TEST_F(StatisticsScreens, ASavePlaceThatCannotBeWrittenIsReportedAndAnotherCanBeChosen) {
    const std::string unwritable = data_.folder().file("no such folder/VMCStats.txt");
    const std::string writable = data_.folder().file("VMCStats.txt");
    enterTimeline();
    for (const std::string& path : {unwritable, writable}) {
        SCOPED_TRACE(path);
        // Replaces the runner with one for this round's path. The requests of both rounds are
        // gathered in the same vector, hence the two expected at the end.
        answerDialogsWith(path);
        openForm();
        retype("34");
        kTimeline.key(13);
        kTimeline.frame();
        kTimeline.frame();
        kTimeline.chooseItem(1);
        kTimeline.clickAndRun(timeline::maleToggle);
        kTimeline.clickAndRun(timeline::reportItems[1]);
        // Becomes false when the click has returned, so a stop of the program during the failed
        // save would leave it true.
        bool stopped = true;
        EXPECT_FALSE(userdata_testing::stopOf([&] {
                         kTimeline.clickAndRun(timeline::exportButton);
                         stopped = false;
                     }).has_value());
        EXPECT_FALSE(stopped);
        EXPECT_EQ(alert()[0],
                  (path == unwritable ? "File could not be written to " : "File exported successfully to ") + path);
        // Failure and success end alike: the form closes, the table is shown and the user stays on
        // the timeline screen.
        EXPECT_EQ(timeline::timelineScreenMode, timeline::kTableView);
        EXPECT_EQ(vm::session.currentScreen, vm::timelineStatisticsScreen);
        kTimeline.clickAt(600, 600);  // dismiss
    }
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(unwritable));
    EXPECT_TRUE(std::filesystem::exists(writable));
}

TEST_F(StatisticsScreens, ARejectedAgeStaysInItsFieldAndNeedsTwoClicksInTheTable) {
    answerDialogsWith(data_.folder().file("age.txt"));
    enterTimeline();
    openForm();
    // The 0 that opening the form puts into the field is outside 1 to 200, so accepting it
    // unchanged is refused and the edit ends.
    kTimeline.key(13);  // the untouched "0"
    kTimeline.frame();
    EXPECT_EQ(alert()[0], "Age must be between 1 and 200");
    EXPECT_EQ(timeline::ageField.caption, "0");
    // Kind 1 marks the alert of a rejected entry. It makes no difference to dismissing in the
    // form, but it does in the table further down.
    EXPECT_EQ(vm::toolkit.alertKind, 1);
    EXPECT_FALSE(vm::toolkit.textEditActive);
    kTimeline.clickAt(600, 600);  // in the form one click dismisses
    EXPECT_FALSE(vm::alertIsUp());
    kTimeline.clickAndRun(timeline::femaleToggle);
    kTimeline.clickAndRun(timeline::reportItems[0]);
    // The rejected 0 is still in the field, so the export asks for the age before a dialog is
    // shown.
    kTimeline.clickAndRun(timeline::exportButton);
    EXPECT_EQ(alert()[0], "Please set your age");
    kTimeline.clickAt(600, 600);
    kTimeline.clickAndRun(timeline::ageField);
    retype("250");
    // Key 9 is Tab, which has the entry examined just as Return does. 250 is above the limit of
    // 200, yet it stays in the field.
    kTimeline.key(9);
    kTimeline.frame();
    EXPECT_EQ(alert()[0], "Age must be between 1 and 200");
    EXPECT_EQ(timeline::ageField.caption, "250");
    kTimeline.clickAt(600, 600);
    kTimeline.clickAndRun(timeline::exportButton);  // only 0 is refused
    // rfind with start position 0 can match at the beginning alone, so this tests the prefix and
    // leaves the path open.
    EXPECT_EQ(alert()[0].rfind("File exported successfully to ", 0), 0u);
    EXPECT_EQ(timeline::timelineScreenMode, timeline::kTableView);
    // The table view's alert: the first release only acknowledges the rejected entry.
    EXPECT_EQ(vm::toolkit.alertKind, 1);
    // The rejected age left the kind at 1, and the export message did not change it. This click
    // lowers the kind to 0 and keeps the alert; the second one closes it.
    kTimeline.clickAt(600, 600);
    EXPECT_TRUE(vm::alertIsUp());
    EXPECT_EQ(vm::toolkit.alertKind, 0);
    kTimeline.clickAt(600, 600);
    EXPECT_FALSE(vm::alertIsUp());
    std::ifstream in(data_.folder().file("age.txt"));
    std::string line;
    // The age is the eighth line, after header, version, name, the three totals and gender.
    for (int i = 0; i < 8; ++i) std::getline(in, line);
    EXPECT_EQ(line, "250\r");
}

TEST_F(StatisticsScreens, ArrowKeysMoveBetweenTheFieldsWithoutChecking) {
    enterTimeline();
    openForm();
    retype("");
    // Moving on with an arrow key starts the edit of the years with a shorter prompt than the one
    // shown after an instrument is chosen.
    kTimeline.special(vm::kKeyDown);  // the empty age is not examined
    EXPECT_FALSE(vm::alertIsUp());
    EXPECT_EQ(timeline::ageField.caption, "");
    EXPECT_EQ(vm::toolkit.activeInputField, timeline::kYearsFieldNumber);
    EXPECT_EQ(vm::toolkit.inputPrompt, "Type your number of experience");
    EXPECT_EQ(vm::toolkit.editCursor, 1) << "the caret after the years' text";
    kTimeline.special(vm::kKeyUp);
    EXPECT_EQ(vm::toolkit.activeInputField, timeline::kAgeFieldNumber);
    EXPECT_EQ(vm::toolkit.inputPrompt, "Type your age");
    // Up from the age, the first field, ends the edit and wraps round to the Export button.
    kTimeline.special(vm::kKeyUp);
    EXPECT_FALSE(vm::toolkit.textEditActive);
    EXPECT_EQ(vm::toolkit.focusedWidget, &timeline::exportButton);
    EXPECT_EQ(timeline::unit.pendingAction, 0);
    // An emptied years field is examined as "0".
    kTimeline.clickAndRun(timeline::yearsField);
    retype("");
    kTimeline.key(13);
    kTimeline.frame();
    EXPECT_EQ(alert()[1], "No of years set to: 0");
    EXPECT_EQ(timeline::yearsField.caption, "0");
}

TEST_F(StatisticsScreens, FormKeysWithoutAFieldAndQuitFromTheForm) {
    enterTimeline();
    openForm();
    // Without an open edit, a letter key goes to the form itself and brings up its hint in place
    // of being typed or ignored.
    kTimeline.key(27);
    kTimeline.frame();
    kTimeline.key('g');
    EXPECT_EQ(alert(),
              (std::vector<std::string>{"Set your gender and age", "and click \"Export\"", "or \"Quit\" to return"}));
    kTimeline.key(13);  // dismisses
    // The list: opened by a press, closed again by Escape.
    kTimeline.openListOf(timeline::instrumentList);
    ASSERT_TRUE(vm::toolkit.dropDownOpen);
    // Escape closes the list without a choice: its value goes back to 1, and the focus is dropped
    // and not passed on to the years.
    kTimeline.key(27);
    EXPECT_FALSE(vm::toolkit.dropDownOpen);
    EXPECT_EQ(timeline::instrumentList.value, 1);
    EXPECT_EQ(vm::toolkit.focusedWidget, nullptr);
    // Quit works from the form as it does from the table, and sets the mode to kEntering, so the
    // next visit starts with the table.
    kTimeline.clickAndRun(timeline::quitButton);
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    EXPECT_EQ(timeline::timelineScreenMode, timeline::kEntering);
}

TEST_F(StatisticsScreens, AClickAwayEndsTheEditAndExaminesIt) {
    enterTimeline();
    openForm();
    retype("45");
    // Takes two frames where Return takes one: the click has to end the edit first, and the text
    // is examined in the frame after that.
    kTimeline.clickAt(900, 600);  // outside the field
    kTimeline.frame();            // the edit ends
    kTimeline.frame();            // and is examined
    EXPECT_EQ(alert()[1], "Age set to: 45");
    EXPECT_FALSE(vm::toolkit.textEditActive);
    // The age is accepted, but the focus goes nowhere, so the following frames do not carry the
    // user on through the form.
    EXPECT_EQ(vm::toolkit.focusedWidget, nullptr);
    EXPECT_FALSE(vm::toolkit.dropDownOpen) << "only Return and Tab go on to the list";
}

}  // namespace

}  // namespace statistics_screens_test
