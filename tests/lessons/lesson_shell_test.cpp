// The lesson shell through lesson 1's data: the frame counter, the topic
// table, which buttons each script state tests, paging, Quit, Return, and the
// executor's treatment of codes nobody handles.
#include <gtest/gtest.h>

#include <vector>

#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/absolute_pitch/lesson.h"
#include "media/media_tables.h"
#include "support/al_device.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"
#include "screens/screen_driver.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace lesson_shell_test {

namespace {

namespace ap = vm::absolute_pitch;

using Input = screen_testing::ScreenDriver;
// Widget rectangles count y upwards from the bottom, while GLUT mouse events count it downwards
// from the top, so each y taken from a widget must be converted once before it goes into the input
// helpers.
int glutY(int yUp) { return Input::glutY(yUp); }
int centreX(const vm::Widget& w) { return Input::centreX(w); }
// The result is already in mouse coordinates; passing it through glutY again would turn it back
// and miss the button.
int centreY(const vm::Widget& w) { return Input::glutY(Input::centreY(w)); }

// Runs each test on the one global lesson. Tests write the shell's state and topic directly, feed
// input through the lesson's unit, and let runFrame perform what the input recorded, so no window
// or main loop takes part.
class LessonShell : public ::testing::Test {
protected:
    // The throwing stop handler goes in first, so a stop during the rest of the set-up already
    // arrives as an exception. The buttons are created only after the toolkit is reset, so they
    // start from a clean toolkit.
    void SetUp() override {
        vm::setStopHandler(vm::throwProgramStopped);
        vm::resetProgramState();
        vm::resetWidgetToolkit();
        vm::clearAlertLines();
        ap::createLessonButtons();
        // The media release needs the sound layer; these tests only see that it ran.
        releases = 0;
        ap::lesson.definition.freeLessonMedia = [] { ++releases; };
    }
    void TearDown() override {
        vm::setStopHandler(nullptr);
        vm::clearAlertLines();
    }

    // The lesson's input goes through the screen template, as the dispatcher hands it on.
    static inline const Input input{&ap::lesson.unit};
    // The numbers are GLUT's own: button 0 is the left one, state 0 a press and state 1 a release.
    static void mouse(int b, int s, int x, int y) { input.mouse(b, s, x, y); }
    static void motion(int x, int y) { input.motion(x, y); }
    static void hover(int x, int y) { input.passiveMotion(x, y); }
    static void key(unsigned char k, int x, int y) { input.keyboard(k, x, y); }
    static void click(const vm::Widget& w) { input.click(w); }
    // Stands for the action part of a frame only. The frame counter is not advanced here, so a
    // test can expect it to keep its value across a call.
    static void runFrame() {
        if (unit().pendingAction != 0 || unit().deferredAction != 0) vm::executePendingAction(ap::lesson);
    }
    static vm::LessonShellState& shell() { return ap::lesson.shell; }
    static vm::ScreenUnit& unit() { return ap::lesson.unit; }
    // Returns 0 when f ends without a stop. It takes a plain function pointer, so a lambda passed
    // in cannot capture: its input has to go through the shared shell state.
    static int stopOf(void (*f)()) {
        try {
            f();
        } catch (const vm::ProgramStopped& stop) {
            return stop.stopNumber;
        }
        return 0;
    }

    // Static because the release hook is a lambda without captures and can reach no fixture
    // object. SetUp zeroes it, since it would otherwise carry over from test to test.
    static inline int releases = 0;
};

TEST_F(LessonShell, ButtonsAreDefinedOnceWithTheirRectanglesAndTheLessonStartsAtTopicOne) {
    EXPECT_EQ(shell().currentTopic, 1);
    EXPECT_EQ(shell().lessonprogress, 0);
    EXPECT_EQ(vm::session.lessonTextFont, 2);
    struct Expected {
        const vm::Widget* widget;
        const char* caption;
        int x0, x1, y0, y1;
    };
    // The numbers run left, right, bottom, top. With y counted upwards, the paging row at 50 to 68
    // lies above Quit at 28 to 46.
    for (const Expected& e : std::vector<Expected>{{&ap::buttons.previousPage, "PreviousPage", 810, 930, 50, 68},
                                                   {&ap::buttons.nextPage, "NextPage", 935, 1055, 50, 68},
                                                   {&ap::buttons.quit, "Quit", 810, 859, 28, 46},
                                                   {&ap::buttons.lowNote, "LowNote", 650, 740, 313, 331},
                                                   {&ap::buttons.highNote, "HighNote", 650, 740, 593, 611}}) {
        EXPECT_EQ(e.widget->caption, e.caption);
        EXPECT_EQ(e.widget->xLeft, e.x0);
        EXPECT_EQ(e.widget->xRight, e.x1);
        EXPECT_EQ(e.widget->yBottom, e.y0);
        EXPECT_EQ(e.widget->yTop, e.y1);
        EXPECT_EQ(e.widget->value, 1);
    }
    // The buttons are also linked through next in the order they are listed: PreviousPage leads to
    // NextPage, and Quit to LowNote.
    EXPECT_EQ(ap::buttons.previousPage.next, &ap::buttons.nextPage);
    EXPECT_EQ(ap::buttons.quit.next, &ap::buttons.lowNote);
}

TEST_F(LessonShell, ASetFrameIsTheFrameShownAndAdvancingResumesAfterIt) {
    shell().frameCounter = 10;
    vm::advanceFrameCounter(ap::lesson);
    EXPECT_EQ(shell().frameCounter, 11);
    // Setting a frame makes the next advance keep it, so the frame jumped to is not skipped: after
    // 793 is set, the first advance still gives 793 and the second 794.
    vm::setFrameCounter(ap::lesson, 793);
    vm::advanceFrameCounter(ap::lesson);  // the frame that jumped ends
    EXPECT_EQ(shell().frameCounter, 793);
    vm::advanceFrameCounter(ap::lesson);
    EXPECT_EQ(shell().frameCounter, 794);
}

TEST_F(LessonShell, EveryTopicGoesToItsStateAndFirstFrame) {
    struct Row {
        int topic, state, frame;
    };
    // The state is the topic plus one throughout. Even topics start at frame 0 and odd ones at a
    // place in the script, with topics 9, 11 and 13 sharing frame 14291.
    const std::vector<Row> rows = {{1, 2, 1},     {2, 3, 0},      {3, 4, 788},  {4, 5, 0},     {5, 6, 1754},
                                   {6, 7, 0},     {7, 8, 3239},   {8, 9, 0},    {9, 10, 14291}, {10, 11, 0},
                                   {11, 12, 14291}, {12, 13, 0}, {13, 14, 14291}};
    for (const Row& r : rows) {
        shell().currentTopic = r.topic;
        // Set before each jump, so that finding it false afterwards proves that gotoTopic cleared
        // it.
        shell().pageStarted = true;
        vm::gotoTopic(ap::lesson, false);
        EXPECT_EQ(shell().lessonprogress, r.state) << "topic " << r.topic;
        EXPECT_EQ(shell().frameCounter, r.frame) << "topic " << r.topic;
        EXPECT_FALSE(shell().frameHold);
        // Every page starts afresh.
        EXPECT_FALSE(shell().pageStarted) << "topic " << r.topic;
    }
    EXPECT_EQ(vm::frameClock.frameCount, 0);
}

TEST_F(LessonShell, TopicFourteenLeavesForTheLessonMenuAndOutsideTheTableStops) {
    shell().lessonprogress = 14;
    shell().currentTopic = 14;
    vm::moveFocus(&ap::buttons.nextPage);
    vm::gotoTopic(ap::lesson, true);
    EXPECT_EQ(vm::session.currentScreen, 6);
    EXPECT_EQ(shell().lessonprogress, 0);
    // Leaving by way of the topic table puts the counter at -1, whereas leaving with the Quit
    // button ends with it at 0.
    EXPECT_EQ(shell().frameCounter, -1);
    EXPECT_EQ(vm::toolkit.focusedWidget, nullptr);
    EXPECT_EQ(releases, 1);

    // The values just outside both ends of the table, 0 and 15, and a negative one; each must stop
    // with 7005 and not index the table.
    for (int topic : {0, 15, -3}) {
        shell().currentTopic = topic;
        EXPECT_EQ(stopOf([] { vm::gotoTopic(ap::lesson, false); }), 7005) << topic;
    }
}

// The second argument of gotoTopic tells paging by hand (true) from the script's own move (false).
// Only by hand is a result filled in, since the user has skipped the exercise: 1.0 for a hummed
// frequency, the correct answer for a low or high question.
TEST_F(LessonShell, PagingIntoAFeedbackPageByHandStoresItsPlaceholderAndTheScriptDoesNot) {
    ap::exercise.results = {};
    ap::exercise.results.firstHummedFrequency = 261.6;
    ap::exercise.results.secondHummedFrequency = 262.0;
    ap::exercise.results.lowHighCorrectAnswer = 2;
    shell().currentTopic = 3;
    vm::gotoTopic(ap::lesson, false);
    EXPECT_DOUBLE_EQ(ap::exercise.results.firstHummedFrequency, 261.6);
    shell().currentTopic = 3;
    vm::gotoTopic(ap::lesson, true);
    EXPECT_DOUBLE_EQ(ap::exercise.results.firstHummedFrequency, 1.0);
    for (int topic : {5, 7}) {
        // Put back on each pass; otherwise the 1.0 stored for topic 5 would make topic 7 pass
        // without storing anything.
        ap::exercise.results.secondHummedFrequency = 262.0;
        shell().currentTopic = topic;
        vm::gotoTopic(ap::lesson, true);
        EXPECT_DOUBLE_EQ(ap::exercise.results.secondHummedFrequency, 1.0) << topic;
    }
    for (int topic : {9, 11, 13}) {
        // Starts at 1, which differs from the correct answer 2 set above, so reading 2 shows that
        // the answer was overwritten.
        ap::exercise.results.lowHighAnswer = 1;
        shell().currentTopic = topic;
        vm::gotoTopic(ap::lesson, true);
        EXPECT_EQ(ap::exercise.results.lowHighAnswer, 2) << topic;
    }
}

TEST_F(LessonShell, EachStateTestsItsOwnButtons) {
    const std::vector<const vm::Widget*> navigation = {&ap::buttons.previousPage, &ap::buttons.nextPage, &ap::buttons.quit};
    const std::vector<const vm::Widget*> question = {&ap::buttons.previousPage, &ap::buttons.nextPage, &ap::buttons.lowNote,
                                                     &ap::buttons.highNote, &ap::buttons.quit};
    // Runs past the last page state, 14, to show that higher states test no buttons. State 1 tests
    // none either.
    for (int state = 0; state <= 25; ++state) {
        shell().lessonprogress = state;
        const vm::HitSet* hitSet = vm::currentHitSet(ap::lesson);
        std::vector<const vm::Widget*> tested;
        // A state may have no hit set at all, which counts here the same as an empty one. The
        // vectors are compared in order, so the order of testing is checked too.
        if (hitSet)
            for (const vm::HitButton& b : hitSet->buttons)
                tested.push_back(ap::lesson.definition.buttons[static_cast<std::size_t>(b.button)].widget);
        if (state == 9 || state == 11 || state == 13) EXPECT_EQ(tested, question) << state;
        else if (state == 0 || (state >= 2 && state <= 14)) EXPECT_EQ(tested, navigation) << state;
        else EXPECT_TRUE(tested.empty()) << state;
    }
}

TEST_F(LessonShell, AClickRecordsItsActionAndTheNextFramePerformsIt) {
    shell().lessonprogress = 9;
    shell().currentTopic = 8;
    ap::buttons.lowNote.state = vm::WidgetState::idle;
    mouse(0, 0, centreX(ap::buttons.highNote), centreY(ap::buttons.highNote));
    EXPECT_EQ(unit().pendingAction, 0);  // a press records nothing
    mouse(0, 1, centreX(ap::buttons.highNote), centreY(ap::buttons.highNote));
    // The release writes the code to both fields, and the answer changes only when runFrame
    // performs it; both must then be 0, or the action would run again.
    EXPECT_EQ(unit().pendingAction, 62);
    EXPECT_EQ(unit().deferredAction, 62);
    runFrame();
    EXPECT_EQ(ap::exercise.results.lowHighAnswer, 2);
    EXPECT_EQ(unit().pendingAction, 0);
    EXPECT_EQ(unit().deferredAction, 0);

    // The answer buttons are not tested on a narrated page.
    shell().lessonprogress = 10;
    click(ap::buttons.lowNote);
    EXPECT_EQ(unit().pendingAction, 0);
    // Still 2 from the HighNote click, so the click on LowNote changed nothing.
    EXPECT_EQ(ap::exercise.results.lowHighAnswer, 2);
}

TEST_F(LessonShell, PagingMovesBetweenTopicsAndPastTheLastOneLeaves) {
    shell().lessonprogress = 2;
    shell().currentTopic = 1;
    // There is no topic before the first, so going back from topic 1 restarts it and does not
    // reach topic 0, which would stop the program.
    click(ap::buttons.previousPage);
    runFrame();
    EXPECT_EQ(shell().currentTopic, 1);  // Welcome again, from frame 1
    EXPECT_EQ(shell().lessonprogress, 2);
    EXPECT_EQ(shell().frameCounter, 1);
    EXPECT_EQ(ap::buttons.previousPage.state, vm::WidgetState::idle);

    shell().currentTopic = 13;
    shell().lessonprogress = 14;
    // Topic 13 plus one is 14, the table's entry for leaving, so this takes the same way out as
    // gotoTopic with topic 14.
    click(ap::buttons.nextPage);
    runFrame();
    EXPECT_EQ(vm::session.currentScreen, 6);
    EXPECT_EQ(shell().lessonprogress, 0);
    EXPECT_EQ(releases, 1);
}

TEST_F(LessonShell, DuringPreparationPagingOnlyResetsTheButton) {
    shell().lessonprogress = 0;
    shell().currentTopic = 1;
    shell().frameCounter = 40;
    click(ap::buttons.nextPage);
    // The click is recorded and performed as usual, but in state 0 performing it only returns the
    // button to idle; topic and frame stay as they were.
    runFrame();
    EXPECT_EQ(shell().currentTopic, 1);
    EXPECT_EQ(shell().frameCounter, 40);
    EXPECT_EQ(ap::buttons.nextPage.state, vm::WidgetState::idle);
    EXPECT_EQ(ap::buttons.nextPage.value, 1);  // lesson 1 does not flip its paging buttons
}

TEST_F(LessonShell, WaitingForTheTimerIgnoresTheMouseAndReturn) {
    shell().lessonprogress = 1;
    click(ap::buttons.quit);
    hover(centreX(ap::buttons.quit), centreY(ap::buttons.quit));
    EXPECT_EQ(unit().pendingAction, 0);
    EXPECT_EQ(unit().deferredAction, 0);
    EXPECT_TRUE(vm::toolkit.helpLine.empty());
    // Return acts on the focused button, so the focus is set first. The same key and focus give
    // code 54 in state 2, which shows that state 1 is what blocks it.
    vm::moveFocus(&ap::buttons.nextPage);
    key(vm::kReturnKey, 0, 0);
    EXPECT_EQ(unit().pendingAction, 0);

    shell().lessonprogress = 2;
    key(vm::kReturnKey, 0, 0);
    EXPECT_EQ(unit().pendingAction, 54);
    // Cleared by hand because no frame runs here; the 54 left over would otherwise be mistaken for
    // an effect of the x key.
    unit().pendingAction = 0;
    key('x', 0, 0);
    EXPECT_EQ(unit().pendingAction, 0);
}

TEST_F(LessonShell, ReturnAndEscapeDismissAnAlertOnlyWhereClicksAreHandled) {
    vm::setAlertText("Sorry", "something", "");
    shell().lessonprogress = 1;
    key(vm::kReturnKey, 0, 0);
    EXPECT_TRUE(vm::alertIsUp());
    shell().lessonprogress = 4;
    key('a', 0, 0);
    EXPECT_TRUE(vm::alertIsUp());
    key(vm::kEscapeKey, 0, 0);
    EXPECT_FALSE(vm::alertIsUp());
    // The key that dismisses the alert is used up by it and records no action.
    EXPECT_EQ(unit().pendingAction, 0);
}

TEST_F(LessonShell, HoverAndDragShowTheButtonsHelpLines) {
    shell().lessonprogress = 9;
    hover(centreX(ap::buttons.quit), centreY(ap::buttons.quit));
    EXPECT_EQ(vm::toolkit.helpLine, "Click to return to the lessons choice menu");
    EXPECT_EQ(ap::buttons.quit.state, vm::WidgetState::hovered);
    // motion is movement with a button held down, so the help line speaks of releasing; hovering
    // gives the text about clicking.
    motion(centreX(ap::buttons.lowNote), centreY(ap::buttons.lowNote));
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button if you think a LowNote is playing the melody");
    // The point lies left of all five rectangles, the leftmost of which begins at x 650, so the
    // help line is emptied.
    hover(5, 5);
    EXPECT_TRUE(vm::toolkit.helpLine.empty());
}

TEST_F(LessonShell, APressDraggedOffItsButtonPerformsNothing) {
    shell().lessonprogress = 4;
    shell().currentTopic = 3;
    mouse(0, 0, centreX(ap::buttons.nextPage), centreY(ap::buttons.nextPage));
    // Only the place of the release counts: 500, 500 is outside the rectangles, so the press on
    // NextPage is dropped and the topic stays 3.
    motion(500, glutY(500));
    mouse(0, 1, 500, glutY(500));
    runFrame();
    EXPECT_EQ(shell().currentTopic, 3);
    EXPECT_EQ(unit().pendingAction, 0);
}

TEST_F(LessonShell, QuitLeavesFromAnyStateThatTakesInput) {
    REQUIRE_AL_DEVICE();
    vm::loadSampleTables(320);  // the sound table's buffers and sources, as after the loading screen
    for (int state : {0, 4, 9}) {
        shell().lessonprogress = state;
        shell().frameCounter = 30;
        // Set to something other than 6 on each pass, so that the 6 found later comes from this
        // Quit and not from the one before.
        vm::session.currentScreen = 9;
        releases = 0;
        click(ap::buttons.quit);
        EXPECT_EQ(unit().pendingAction, 55);
        runFrame();
        EXPECT_EQ(vm::session.currentScreen, 6) << state;
        EXPECT_EQ(shell().lessonprogress, 0);
        EXPECT_EQ(shell().frameCounter, 0);
        EXPECT_EQ(unit().pendingAction, 0);
        EXPECT_EQ(releases, 1);
    }
}

TEST_F(LessonShell, ACodeNobodyHandlesIsClearedSoTheScriptGoesOn) {
    for (int code : {1, 5, 7, 60, 99, 162}) {
        // Only the deferred code is set, which is enough for runFrame to call the executor. A code
        // left standing would be tried again on each later frame and hold up the script.
        unit().deferredAction = code;
        runFrame();
        EXPECT_EQ(unit().pendingAction, 0) << code;
        EXPECT_EQ(unit().deferredAction, 0) << code;
    }
}

}  // namespace

}  // namespace lesson_shell_test
