/*
 * Checks the screen shown when the program cannot go on: its text for each reason, its single way
 * out, and its drawing. Input goes through the shared template functions, which work on the
 * screen's global unit; a click first leaves an action there, and running the action changes the
 * current screen. The unit's screenPhase decides whether input counts, so tests of input set it to
 * 1 themselves. The drawing tests read pixels back from a GL window.
 */
#include "screens/failure_screen.h"

#include <gtest/gtest.h>

#include "app/dispatch.h"
#include "core/program_state.h"
#include "media/media_tables.h"
#include "support/gl_window.h"
#include "support/pixel_probe.h"
#include "app/program_reset.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace failure_screen_test {

namespace {

namespace screen = vm::failure_screen;

class FailureScreen : public ::testing::Test {
protected:
    // The unit is global and outlives a test, so leftover actions and the frame counter are
    // cleared by hand once the widgets exist.
    void SetUp() override {
        vm::resetSharedState();
        vm::resetWidgetToolkit();
        vm::session.currentScreen = vm::failureScreen;
        screen::createFailureScreenWidgets();
        screen::unit.pendingAction = screen::unit.deferredAction = 0;
        screen::unit.frameCounter = 0;
    }
    // Mouse events count y from the top of the window, while the layout counts from the bottom;
    // this converts the second into the first.
    static int gy(int yUp) { return vm::windowState.windowHeight - yUp; }
    // A full click: state 0 presses the left button and state 1 releases it, both at the same
    // point on the close button.
    void releaseOnClose() {
        vm::templateMouse(screen::unit, 0, 0, 150, gy(277));
        vm::templateMouse(screen::unit, 0, 1, 150, gy(277));
    }
};

// A reason without a text of its own, such as 3 or -1, gives three empty lines and does not fall
// back to the text of reason 0.
TEST_F(FailureScreen, EachReasonHasItsThreeLines) {
    struct Row {
        int32_t reason;
        std::array<std::string_view, 3> lines;
    };
    const Row rows[] = {
        {0, {"Sorry", "Should never come here", "For Testing only"}},
        {1,
         {"Sorry", "Your sound input device is not supported",
          "Try using a different input source from the System Preferences --> Sound --> Input"}},
        {2,
         {"Sorry", "This program needs QuickTime to process midi files.",
          "Go to  download and install Quicktime version 7 or higher"}},
        {3, {"", "", ""}},
        {-1, {"", "", ""}},
    };
    for (const Row& row : rows) EXPECT_EQ(screen::failureMessage(row.reason), row.lines) << "reason " << row.reason;
}

// Return, Escape and a special key must leave no action behind, and running the actions then must
// not change the screen. Only the click further down may end the program.
TEST_F(FailureScreen, OnlyTheCloseButtonQuits) {
    screen::unit.screenPhase = 1;
    vm::templateKeyboard(screen::unit, 13, 0, 0);
    vm::templateKeyboard(screen::unit, 27, 0, 0);
    vm::dispatchSpecialKey(100, 0, 0);
    EXPECT_EQ(screen::unit.pendingAction, 0);
    vm::runTemplateAction(screen::unit);
    EXPECT_EQ(vm::session.currentScreen, vm::failureScreen);

    // Moving without a button explains the click; moving with the button held explains the
    // release.
    vm::templatePassiveMotion(screen::unit, 150, gy(277));
    EXPECT_EQ(vm::toolkit.helpLine, "Click to terminate program");
    vm::templateMotion(screen::unit, 150, gy(277));
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to terminate program");
    releaseOnClose();
    vm::runTemplateAction(screen::unit);
    EXPECT_EQ(vm::session.currentScreen, vm::quitProgram);
    // The button is also put back to its resting state, so it does not look pressed if the screen
    // is shown again.
    EXPECT_EQ(screen::failureCloseButton.value, 0);
    EXPECT_EQ(screen::failureCloseButton.state, vm::WidgetState::idle);
}

// screenPhase is not set to 1 here, so the screen is still being entered and a complete click must
// leave no deferred action.
TEST_F(FailureScreen, TheEnteringFrameTakesNoInput) {
    releaseOnClose();
    EXPECT_EQ(screen::unit.deferredAction, 0);
}

// Starting from 3, Return leaves the value alone and any other character, here 'a', resets it to
// 0.
TEST_F(FailureScreen, AKeySetsNoAlertKindOnlyWhenItIsReturn) {
    screen::unit.screenPhase = 1;
    vm::toolkit.alertKind = 3;
    vm::templateKeyboard(screen::unit, 13, 0, 0);
    EXPECT_EQ(vm::toolkit.alertKind, 3);
    vm::templateKeyboard(screen::unit, 'a', 0, 0);
    EXPECT_EQ(vm::toolkit.alertKind, 0);
}

// A special key is ignored entirely, while an ordinary key clears the alert lines; the second half
// shows that the text was there to be cleared.
TEST_F(FailureScreen, SpecialKeysLeaveEvenTheHintsAlone) {
    screen::unit.screenPhase = 1;
    vm::setAlertText("", "Click \"Exit\" to terminate the program", "");
    vm::dispatchSpecialKey(vm::kKeyDown, 0, 0);
    EXPECT_EQ(vm::toolkit.alertLines[1], "Click \"Exit\" to terminate the program");
    vm::templateKeyboard(screen::unit, 'a', 0, 0);
    EXPECT_EQ(vm::toolkit.alertLines[1], "") << "other keys clear them";
}

// The first call only completes the entering and raises screenPhase to 1. After that each frame
// adds one, so the counter runs through 0..189, and 189 is followed by 0.
TEST_F(FailureScreen, TheAnimationCounterWrapsAfter189) {
    REQUIRE_GL_WINDOW();
    vm::displayTemplateScreen(screen::unit);  // entering: nothing drawn, no count
    EXPECT_EQ(screen::unit.screenPhase, 1);
    EXPECT_EQ(screen::unit.frameCounter, 0);
    screen::unit.frameCounter = 189;
    vm::displayTemplateScreen(screen::unit);
    EXPECT_EQ(screen::unit.frameCounter, 0);
    vm::displayTemplateScreen(screen::unit);
    EXPECT_EQ(screen::unit.frameCounter, 1);
}

// The checks count dark pixels in small areas against a low threshold instead of comparing exact
// pictures, so small differences in the rendering of text do not matter.
TEST_F(FailureScreen, TheReasonDecidesTheTextThatIsDrawn) {
    REQUIRE_GL_WINDOW();
    screen::unit.screenPhase = 1;
    // The third line of reason 1 reaches much further right than that of reason 2.
    for (int32_t reason : {1, 2}) {
        vm::session.failureReason = reason;
        testing_support::clearGlWindow();
        vm::drawScreenFrame(screen::unit);
        EXPECT_TRUE(testing_support::pixelIs(1050, 500, {229, 229, 229}));
        EXPECT_GT(testing_support::darkPixels(130, 618, 60, 16), 10) << "Sorry";
        EXPECT_GT(testing_support::darkPixels(130, 418, 300, 16), 50);
        // An area far to the right on the third line: the long text of reason 1 reaches into it,
        // and that of reason 2 must leave it empty.
        const int farEnd = testing_support::darkPixels(700, 398, 150, 16);
        if (reason == 1) EXPECT_GT(farEnd, 30);
        else EXPECT_EQ(farEnd, 0);
    }
}

TEST_F(FailureScreen, PicturesThatWereNeverLoadedAreLeftOutNotDrawnAsWhiteBoxes) {
    // Texture name 0 stands for no loaded picture; drawing with it would paint a plain box over
    // the background.
    REQUIRE_GL_WINDOW();
    // The loading screen never ran: no picture of the animation or the message area exists.
    const auto animation = vm::imageSet8Textures;
    const auto pictures = vm::imageSet9Textures;
    vm::imageSet8Textures.fill(0);
    vm::imageSet9Textures.fill(0);
    screen::unit.screenPhase = 1;
    vm::session.failureReason = 1;
    testing_support::clearGlWindow();
    vm::drawScreenFrame(screen::unit);
    const testing_support::Colour background{229, 229, 229};
    EXPECT_TRUE(testing_support::pixelIs(175, 150, background)) << "the corner animation's place";
    EXPECT_TRUE(testing_support::pixelIs(100, 130, background));
    EXPECT_TRUE(testing_support::pixelIs(70, 50, background)) << "the message area's picture";
    EXPECT_GT(testing_support::darkPixels(130, 618, 60, 16), 10) << "the rest of the screen is drawn";
    // The tables are global, so the saved names go back for later tests. The checks above are
    // EXPECT and not ASSERT, so this point is reached even when one of them fails.
    vm::imageSet8Textures = animation;
    vm::imageSet9Textures = pictures;
}

}  // namespace

}  // namespace failure_screen_test
