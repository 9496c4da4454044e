/*
 * The first half of these tests enters the lesson overview for a given lesson and checks where its
 * two buttons, the Return key and the alerts lead. The second half needs no fixture: it reads the
 * description table and the layout made from it, and checks line counts, chosen wordings,
 * quotation marks and drawing heights. Lessons count from 1 throughout, with entry 0 of the table
 * left empty. Clicks and keys record an action that the next frame carries out, so a change of
 * screen shows only after that frame.
 */
#include "screens/lesson_overview.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "screen_driver.h"
#include "screens/lesson_descriptions.h"
#include "screens/lesson_routing.h"
#include "ui/message_area.h"
#include "app/program_reset.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace lesson_overview_test {

namespace {

using namespace vm::lesson_overview;
using screen_testing::ScreenDriver;

constexpr ScreenDriver kScreen{&unit};

// Each test starts from reset program state on the overview of lesson 5. That lesson belongs to
// the group from 3 to 68, and the tests that expect singOptionsScreen without entering a lesson
// themselves rely on this choice.
class LessonOverview : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetSharedState();
        vm::resetWidgetToolkit();
        createLessonOverviewWidgets();
        unit.pendingAction = unit.deferredAction = 0;
        enter(5);
    }
    // The lesson must be set before the screen is entered. Phase 0 is the state in which a screen
    // is left, so setting it lets a test enter again from any point.
    void enter(int lesson) {
        vm::session.currentLesson = lesson;
        vm::session.currentScreen = vm::lessonOverviewScreen;
        unit.screenPhase = 0;
        vm::enterScreen(unit);
    }
};

// ---- Start and ChangeLesson ----

struct RouteCase {
    int lesson;
    int screen;
};

// The cases take both ends of each run of lessons that share a screen, such as 3 and 68 or 79 and
// 100, and the single lessons between them. Lesson 101 returns to the screen of 69 to 76, so the
// routing is not a plain ascending list. Screens are written as numbers, so renumbering one makes
// this test fail.
TEST_F(LessonOverview, StartOpensTheLessonsOwnScreen) {
    const RouteCase cases[] = {{1, 9},   {2, 10},  {3, 15},  {68, 15}, {69, 16}, {76, 16},  {77, 11},
                               {78, 12}, {79, 17}, {100, 17}, {101, 16}, {102, 13}, {103, 140}};
    for (const RouteCase& c : cases) {
        SCOPED_TRACE("lesson " + std::to_string(c.lesson));
        enter(c.lesson);
        kScreen.clickAndRun(startButton);
        EXPECT_EQ(vm::session.currentScreen, c.screen);
        EXPECT_EQ(unit.screenPhase, 0);
        EXPECT_EQ(vm::toolkit.focusedWidget, nullptr);
        // The click must be used up completely: a button still pressed or an action still pending
        // would act again on the next screen visit.
        EXPECT_EQ(startButton.state, vm::WidgetState::idle);
        EXPECT_EQ(unit.pendingAction, 0);
    }
}

TEST_F(LessonOverview, ChangeLessonGoesBackToTheMenu) {
    // These three lessons start on different screens, but the way back is the same for all of
    // them.
    for (int lesson : {1, 5, 101}) {
        enter(lesson);
        kScreen.clickAndRun(changeLessonButton);
        EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
        EXPECT_EQ(unit.screenPhase, 0);
    }
}

TEST_F(LessonOverview, ReturnRightAfterEnteringStartsTheLesson) {
    // Return works here only because entering puts the focus on the start button; the key records
    // the action and the frame after it changes the screen.
    EXPECT_EQ(vm::toolkit.focusedWidget, &startButton);
    kScreen.key(13);
    kScreen.frame();
    EXPECT_EQ(vm::session.currentScreen, vm::singOptionsScreen);
}

// Dismissing the alert takes the focus from the start button. Return then no longer starts the
// lesson but raises an alert of its own, whose first line leaves out the mention of Return.
TEST_F(LessonOverview, KeysExplainAndAfterAnAlertOnlyTheMouseStarts) {
    kScreen.key('a');
    EXPECT_EQ(vm::toolkit.alertLines[0], "Click \"Quit\" or hit <Return>");
    EXPECT_EQ(vm::toolkit.alertLines[1], "to return");
    EXPECT_EQ(vm::toolkit.alertLines[2], "");
    kScreen.key(27);  // dismisses
    EXPECT_FALSE(vm::alertIsUp());
    EXPECT_EQ(vm::toolkit.focusedWidget, nullptr);
    kScreen.key(13);
    EXPECT_EQ(vm::toolkit.alertLines[0], "Click \"Quit\"");
    EXPECT_EQ(unit.pendingAction, 0);
    // The second alert must be gone before the arrow key is sent, or the key would meet the alert
    // and not the screen.
    kScreen.clickAt(10, 10);  // a click on empty space dismisses and clears
    kScreen.special(vm::kKeyDown);
    EXPECT_EQ(vm::toolkit.focusedWidget, nullptr) << "the arrow keys move nothing";
    kScreen.clickAndRun(startButton);
    EXPECT_EQ(vm::session.currentScreen, vm::singOptionsScreen);
}

TEST_F(LessonOverview, HelpLines) {
    kScreen.hover(startButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to start the lesson");
    kScreen.drag(startButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to start lesson");
    kScreen.hover(changeLessonButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to return to the lesson select menu");
}

// ---- Descriptions ----

TEST(LessonDescriptions, EveryEntryHasItsSizeAndNoLineIsTooLong) {
    // Maps a number of lines to the number of lessons that have it. The expected counts add up to
    // 103, one for each lesson. Adding a line to a four-line entry changes two of them: 44 becomes
    // 43 and the 13 for five lines becomes 14.
    std::map<std::size_t, int> sizes;
    for (int lesson = 1; lesson <= vm::kLessonCount; ++lesson) {
        const auto& lines = vm::lessonDescriptions[static_cast<std::size_t>(lesson)];
        ++sizes[lines.size()];
        for (const std::string& line : lines)
            EXPECT_LE(line.size(), vm::kDescriptionLineLimit) << "lesson " << lesson << ": " << line;
    }
    const std::map<std::size_t, int> expected{{1, 2}, {4, 44}, {5, 13}, {6, 10}, {7, 24},
                                              {8, 4}, {9, 1},  {11, 4}, {14, 1}};
    EXPECT_EQ(sizes, expected);
    EXPECT_TRUE(vm::lessonDescriptions[0].empty());
}

struct DescriptionLineCase {
    int lesson;
    std::size_t line;  // from 1
    const char* text;
};

TEST(LessonDescriptions, TellingLines) {
    // The literals are split after \xD2 because a hex escape takes in every hex digit that
    // follows: without the break, the "ab" of "absolute" would become part of the escape.
    const DescriptionLineCase cases[] = {
        {4, 1, "This lesson is the same as the lesson \xD2" "absolute pitch 480 cents\xD3. "},
        {4, 2, "But this time you have to select 3 notes."},
        {8, 2, "But this time you have to select 18 notes."},
        {8, 4, ""},
        {9, 2, "But the tolerance allowed is only 220 cents."},
        {20, 2, "But the tolerance allowed is only 120 cents. Select 2 notes"},
        {20, 4, "We recommend you start with 18 notes you can do best."},
        {27, 5, "50 cents is the minimum requirement to claim absolute pitch"},
        {38, 6, "lays within a note"},
        {45, 5, "This is probably the highest level you can reach without special voice training"},
        {68, 2, "But the tolerance allowed is only 7 cents."},
        {68, 7, "to suppress this natural vibrato. This takes the richness out of your voice."},
        {80, 1, "In this lesson you are going to extend the learnt repertoire by the Perfect Fifith."},
        {84, 1, "In this lesson you are going to extend the learnt repertoire by the Major Second"},
        {99, 1, "In this lesson you are going to extend the learnt repertoire by the Major Seventh."},
        {92, 7, "comfortable again."},
        {2, 1, "This Lesson introduces you to the \"dererar ezerar method\""},
        {86, 2, "the interval is played harmonically. This should not be difficult if you have mastered"},
        {93, 2, "you have to differentiate compound intervals. That is, you have to recognize the"},
        {102, 1, "In this lesson we give you an overview, why we do the things"},
        {74, 1, "The Ds fill the lower gap of the C Major scale."},
        {3, 7, "Select 2 notes from the 48 notesavailable. The criteria for these notes should be"},
    };
    for (const DescriptionLineCase& c : cases) {
        const auto& lines = vm::lessonDescriptions[static_cast<std::size_t>(c.lesson)];
        // Ends the test before the element below is read, since a line number beyond the entry
        // would index past its end.
        ASSERT_LE(c.line, lines.size()) << "lesson " << c.lesson;
        EXPECT_EQ(lines[c.line - 1], c.text) << "lesson " << c.lesson << " line " << c.line;
    }
}

TEST(LessonDescriptions, TheQuoteBytesAreDrawnAsQuotationMarksAndApostrophes) {
    // The table keeps the bytes; what is drawn shows the marks they stand for.
    EXPECT_EQ(vm::lessonDescriptions[4][0], "This lesson is the same as the lesson \xD2" "absolute pitch 480 cents\xD3. ");
    // Only the layout replaces the quote bytes. The table keeps them, and the trailing blank
    // survives in both.
    EXPECT_EQ(vm::lessonDescriptionLayout(4)[0].text, "This lesson is the same as the lesson \"absolute pitch 480 cents\". ");
    // D5 becomes an apostrophe; D2 and D3, the opening and closing marks, both become the same
    // straight quotation mark.
    EXPECT_EQ(vm::withPlainQuotes("A\xD5s and \xD2" "B\xD3"), "A's and \"B\"");
    // Other Latin-1 letters stay as they are.
    EXPECT_EQ(vm::withPlainQuotes("Jos\xE9 M\xFCller \xD1"), "Jos\xE9 M\xFCller \xD1");
    // No drawn line of any lesson keeps one of the three bytes.
    for (int lesson = 1; lesson <= vm::kLessonCount; ++lesson)
        for (const vm::DescriptionLine& line : vm::lessonDescriptionLayout(lesson))
            for (unsigned char c : line.text) EXPECT_TRUE(c != 0xD2 && c != 0xD3 && c != 0xD5) << lesson;
}

TEST(LessonDescriptions, LayoutLeavesEmptyLinesOutAndFallsBackForUnknownLessons) {
    // Collects only the heights, which show both how many lines are drawn and where.
    auto heights = [](int lesson) {
        std::vector<int> ys;
        for (const vm::DescriptionLine& line : vm::lessonDescriptionLayout(lesson)) ys.push_back(line.y);
        return ys;
    };
    // The first line is at 540 and each further one 20 lower, so six lines end at 440. The 280 of
    // lesson 3 is the place of a fourteenth line: 540 - 13 * 20.
    EXPECT_EQ(heights(100), (std::vector<int>{540, 520, 500, 480, 460, 440}));
    EXPECT_EQ(heights(3).back(), 280);
    EXPECT_EQ(heights(103), (std::vector<int>{540}));
    EXPECT_EQ(heights(4), (std::vector<int>{540, 520, 500}));

    // Lesson 0 and lesson 104, one past the last, have no description and get two fixed lines
    // lower down, at 420 and 400. For 0 the second line ends in "NoLessonSelected"; for 104
    // nothing follows the colon.
    const auto none = vm::lessonDescriptionLayout(0);
    ASSERT_EQ(none.size(), 2u);
    EXPECT_EQ(none[0].text, "No Introdutory Informaion available yet");
    EXPECT_EQ(none[0].y, 420);
    EXPECT_EQ(none[1].text, "for this Lesson:NoLessonSelected");
    EXPECT_EQ(none[1].y, 400);
    EXPECT_EQ(vm::lessonDescriptionLayout(104)[1].text, "for this Lesson:");
}

}  // namespace

}  // namespace lesson_overview_test
