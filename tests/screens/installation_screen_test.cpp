/*
 * Plays an administrator's way through the installation screen with key presses and mouse events,
 * from the open name field over the password to Go or Exit. The helpers hand an event to the
 * template handlers and then run frames, in which the action waiting in screen::unit is carried
 * out. Results are read from the shared toolkit, session and users state and from the files in a
 * temporary data folder. That state is global, so the fixture sets it up anew before each test. Go
 * with a valid name and password writes the users file and the score file, while Exit and refused
 * input must leave neither.
 */
#include "screens/installation_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "core/program_state.h"
#include "core/stop.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/gl_window.h"
#include "support/temp_folder.h"
#include "userdata/admin_password.h"
#include "userdata/damaged_files.h"
#include "userdata/score_file.h"
#include "userdata/users_file.h"
#include "app/program_reset.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace installation_screen_test {

namespace {

namespace screen = vm::installation_screen;
using vm::Widget;

// The installation screen driven through its handlers and action runner, as
// the dispatcher and the display routine do, without drawing.
class InstallationScreen : public ::testing::Test {
protected:
    // One test calls this again by hand, so it has to bring the shared state back by itself and
    // cannot count on a new fixture object. The stop handler goes in first, so that a program stop
    // in the later steps already reaches it.
    void SetUp() override {
        vm::setStopHandler(vm::throwProgramStopped);
        vm::resetSharedState();
        vm::dataFolder = data.folder().path() + "/";
        vm::resetWidgetToolkit();
        vm::session.currentScreen = vm::installationScreen;
        vm::defaultAdminPassword = std::string(vm::kBuiltInDefaultAdminPassword);
        screen::adminNameEntry.clear();
        screen::adminPasswordEntry.clear();
        screen::createInstallationWidgets();
        // An action left over from earlier use would otherwise be run by the first frame() after
        // entering.
        screen::unit.pendingAction = screen::unit.deferredAction = 0;
        // The entering frame.
        vm::enterScreen(screen::unit);
        frame();
    }
    // The stop handler is global; without this, tests of other fixtures in the same program would
    // inherit it.
    void TearDown() override { vm::setStopHandler(nullptr); }

    // Widgets measure y upwards from the bottom of the window, mouse events downwards from its
    // top. In a window 800 high, yUp 600 becomes 200.
    static int gy(int yUp) { return vm::windowState.windowHeight - yUp; }
    // Calls the action runner only when an action is pending or deferred; the frame counter goes
    // up either way.
    void frame() {
        if (screen::unit.pendingAction != 0 || screen::unit.deferredAction != 0) vm::runTemplateAction(screen::unit);
        ++screen::unit.frameCounter;
    }
    // A key and the frames until the screen waits again.
    void key(unsigned char k) {
        // The first frame applies the key and the second runs what that left to do. After the
        // Return of a password, for example, the first frame confirms the change and the second
        // puts the hint for Go in its place.
        vm::templateKeyboard(screen::unit, k, 0, 0);
        frame();
        frame();
    }
    // A key and the one frame that applies it.
    void keyAndOneFrame(unsigned char k) {
        vm::templateKeyboard(screen::unit, k, 0, 0);
        frame();
    }
    void type(const std::string& text) {
        // Each character gets its own two frames here. A test that needs keys arriving faster has
        // to call the keyboard handler directly.
        for (char c : text) key(static_cast<unsigned char>(c));
    }
    void releaseAt(int x, int yUp) {
        // Button 0 with state 1 is GLUT's left button going up. No press precedes it, which is
        // enough to dismiss an alert.
        vm::templateMouse(screen::unit, 0, 1, x, gy(yUp));
        frame();
        frame();
    }
    void click(const Widget& w) {
        const int x = (w.xLeft + w.xRight) / 2, yUp = (w.yBottom + w.yTop) / 2;
        // State 0 is the press and state 1 the release. Both reach the handler before a frame
        // runs, at the middle of the widget.
        vm::templateMouse(screen::unit, 0, 0, x, gy(yUp));
        vm::templateMouse(screen::unit, 0, 1, x, gy(yUp));
        frame();
        frame();
    }
    static bool fileThere(const char* name) { return vm::fileExists(vm::resolvePath(name)); }

    // GoogleTest builds a new fixture object for each test, so no test finds files written by
    // another. A second SetUp() within one test keeps the same folder.
    testing_support::TempDataFolder data;
};

TEST_F(InstallationScreen, TheNameFieldTakesTheKeyboardFromTheFirstFrame) {
    EXPECT_TRUE(vm::toolkit.textEditActive);
    EXPECT_EQ(vm::toolkit.activeInputField, screen::kNameField);
    EXPECT_EQ(vm::toolkit.editedWidget, &screen::adminNameField);
    EXPECT_EQ(vm::toolkit.focusedWidget, &screen::adminNameField);
    EXPECT_EQ(vm::toolkit.inputPrompt, "Please type your Name and press <Return>");
    // An open field keeps this action pending for as long as it is edited, so frame() calls the
    // action runner each time.
    EXPECT_EQ(screen::unit.pendingAction, vm::editInProgress);
    // The widgets form a ring, so Tab can walk from any field to the next.
    EXPECT_EQ(screen::installExitButton.next, &screen::adminNameField);
    EXPECT_EQ(screen::adminNameField.next, &screen::adminPasswordField);
}

// The first Return stores the name and opens the password field, the second keeps the default
// password and moves the focus to Go, and the third presses Go.
TEST_F(InstallationScreen, NameAndThreeReturnsCreateBothFilesWithTheDefaultPassword) {
    type("Ada");
    key(13);
    EXPECT_EQ(vm::toolkit.alertLines[1], "AdminName set to: ");
    EXPECT_EQ(vm::toolkit.alertLines[2], "Ada");
    EXPECT_EQ(vm::toolkit.activeInputField, screen::kPasswordField);
    EXPECT_EQ(vm::toolkit.inputPrompt, "Type a password and press <Return> or hit <Escape>");
    key(13);  // the empty password keeps the default
    EXPECT_EQ(vm::toolkit.focusedWidget, &screen::installGoButton);
    EXPECT_FALSE(vm::toolkit.textEditActive);
    EXPECT_EQ(vm::toolkit.alertLines[1], "Click \"Go\" to finish the Installation");
    EXPECT_EQ(vm::toolkit.alertLines[2], "or click \"Exit\" to quit the program unchanged");
    // Both entries are complete here, yet nothing may be on disk until Go is pressed.
    EXPECT_FALSE(fileThere(vm::kUsersFileName));
    key(13);

    EXPECT_EQ(vm::session.currentScreen, vm::userScreen);
    ASSERT_TRUE(fileThere(vm::kUsersFileName));
    ASSERT_TRUE(fileThere(vm::kScoreFileName));
    // With the name cleared in memory, the check below can only pass if the name comes back from
    // the file.
    vm::users[0].name.clear();
    vm::readUsersFile();
    vm::readScoreFile();
    EXPECT_EQ(vm::users[0].name, "Ada");
    EXPECT_EQ(vm::users[0].number, 1);
    EXPECT_TRUE(vm::verifyAdminPassword("TeacherKey"));
    EXPECT_FALSE(vm::verifyAdminPassword("Ada"));
}

TEST_F(InstallationScreen, ATypedPasswordIsStoredHashedAndWipedFromMemory) {
    type("Ada Lovelace");
    key(9);  // Tab goes on to the password like Return
    type("s3cret+Word x");
    // The field shows one star for each of the 13 characters typed, not the text itself.
    EXPECT_EQ(screen::adminPasswordField.caption, std::string(13, '*'));
    // A second frame would already replace the confirmation and the prompt checked next, so key()
    // cannot be used here.
    keyAndOneFrame(13);
    EXPECT_EQ(vm::toolkit.alertLines[1], "AdminPassword changed 1");
    EXPECT_EQ(vm::toolkit.inputPrompt, "Click Go to Finish or hit <Return>");
    frame();  // then the hint for Go replaces both
    // The plain text is still held at this point, because Go needs it; the wipe belongs to the
    // successful Go.
    EXPECT_EQ(screen::adminPasswordEntry, "s3cret+Word x");
    key(13);
    ASSERT_EQ(vm::session.currentScreen, vm::userScreen);
    EXPECT_TRUE(screen::adminPasswordEntry.empty());
    // The whole buffer is checked, since a zero in the first place alone would end the string but
    // leave the other characters in memory.
    EXPECT_TRUE(std::all_of(vm::toolkit.editBuffer.begin(), vm::toolkit.editBuffer.end(), [](char c) { return c == 0; }));
    vm::readUsersFile();
    EXPECT_EQ(vm::users[0].name, "Ada Lovelace");
    EXPECT_TRUE(vm::verifyAdminPassword("s3cret+Word x"));
    EXPECT_FALSE(vm::verifyAdminPassword("TeacherKey"));
}

TEST_F(InstallationScreen, KeysTypedFasterThanTheFramesGoWhereTheFinishedEditLeads) {
    // Fifteen keys arrive with no frame between them: three for the name, nine for the password
    // and three Returns. Each key after a Return has to go where the finished edit leads, not into
    // the field just left.
    for (char c : std::string("Ada\rpass word\r\r")) vm::templateKeyboard(screen::unit, static_cast<unsigned char>(c), 0, 0);
    frame();
    EXPECT_EQ(vm::session.currentScreen, vm::userScreen);
    vm::readUsersFile();
    EXPECT_EQ(vm::users[0].name, "Ada");
    EXPECT_TRUE(vm::verifyAdminPassword("pass word"));
}

TEST_F(InstallationScreen, FieldsKeepTheirOwnKeysAndAtMostFortyCharacters) {
    // The name drops both plus signs and the leading blank but keeps the blank between A and b.
    // The password further down accepts the same blank and plus sign even at its start.
    type(" +A b+");  // a leading blank and "+" are not name keys
    EXPECT_EQ(screen::adminNameField.caption, "A b");
    type(std::string(45, 'x'));
    // Three characters are already in the field, so 37 of the 45 fit and the last 8 are dropped.
    EXPECT_EQ(screen::adminNameField.caption, "A b" + std::string(37, 'x'));
    key(13);
    EXPECT_EQ(screen::adminNameEntry.size(), 40u);
    type(" +" + std::string(45, 'y'));
    key(13);
    // Blank and plus sign count towards the limit: 2 + 38 = 40, so 7 of the 45 are dropped.
    EXPECT_EQ(screen::adminPasswordEntry, " +" + std::string(38, 'y'));
    key(13);
    ASSERT_EQ(vm::session.currentScreen, vm::userScreen);
    vm::readUsersFile();
    EXPECT_EQ(vm::users[0].name, "A b" + std::string(37, 'x'));
    EXPECT_TRUE(vm::verifyAdminPassword(" +" + std::string(38, 'y')));
}

TEST_F(InstallationScreen, AnEmptyNameIsRefusedAndItsAlertNeedsTwoReleases) {
    key(13);
    EXPECT_EQ(vm::toolkit.alertLines[0], "AdminName must have at least 1 character");
    EXPECT_EQ(vm::toolkit.alertKind, screen::kAlertStaysOnce);
    EXPECT_FALSE(vm::toolkit.textEditActive);
    // An alert of the kind kAlertStaysOnce outlives the first release and goes with the second.
    releaseAt(600, 600);
    EXPECT_EQ(vm::toolkit.alertLines[0], "AdminName must have at least 1 character");
    releaseAt(600, 600);
    EXPECT_TRUE(vm::toolkit.alertLines[0].empty());
    EXPECT_EQ(vm::session.currentScreen, vm::installationScreen);
    EXPECT_FALSE(fileThere(vm::kUsersFileName));
    EXPECT_FALSE(fileThere(vm::kScoreFileName));
}

TEST_F(InstallationScreen, GoWithoutANameShowsItsAlertAndTheDismissalOpensTheNameField) {
    key(27);  // Escape leaves the name field
    EXPECT_EQ(vm::toolkit.alertLines[1], "Click \"Go\" to finish the Installation");
    click(screen::installGoButton);
    // The capital C tells this alert, raised by Go, from the one the name field raises when Return
    // is pressed on an empty name.
    EXPECT_EQ(vm::toolkit.alertLines[0], "AdminName must have at least 1 Character");
    EXPECT_EQ(vm::toolkit.alertKind, screen::kAlertNameMissing);
    key(13);  // Return dismisses the alert as a release would
    EXPECT_TRUE(vm::toolkit.alertLines[0].empty());
    EXPECT_TRUE(vm::toolkit.textEditActive);
    EXPECT_EQ(vm::toolkit.activeInputField, screen::kNameField);
    // The reopened field offers Escape, which the prompt shown on entering the screen does not.
    EXPECT_EQ(vm::toolkit.inputPrompt, "Type your Name and press <Return> or hit <Escape>");
    EXPECT_FALSE(fileThere(vm::kUsersFileName));
}

TEST_F(InstallationScreen, AShortPasswordIsRefusedAndGoThenReopensThePasswordField) {
    type("Ada");
    key(13);
    // Four characters are one short of the minimum of five.
    type("abcd");
    key(13);
    EXPECT_EQ(vm::toolkit.alertLines[0], "AdminPassword must have at least 5 characters");
    EXPECT_EQ(vm::toolkit.alertKind, screen::kAlertStaysOnce);
    releaseAt(10, 10);
    releaseAt(10, 10);
    // The alert has to be gone first, or the click on Go could be taken as its dismissal.
    ASSERT_FALSE(vm::alertIsUp());
    click(screen::installGoButton);
    EXPECT_EQ(vm::toolkit.alertLines[0], "AdminPassword must have at least 5 characters");
    // The text is the same as after Return in the field; only the kind differs. This kind goes
    // with a single release, which also opens the password field again.
    EXPECT_EQ(vm::toolkit.alertKind, screen::kAlertPasswordShort);
    releaseAt(10, 10);
    EXPECT_EQ(vm::toolkit.activeInputField, screen::kPasswordField);
    EXPECT_EQ(screen::adminPasswordField.caption, "");  // reopened empty, never from the mask
    type("longer");
    key(13);
    // The Return before this one accepts the password and moves on to Go; this one presses it.
    key(13);
    EXPECT_EQ(vm::session.currentScreen, vm::userScreen);
    vm::readUsersFile();
    EXPECT_TRUE(vm::verifyAdminPassword("longer"));
}

TEST_F(InstallationScreen, ExitQuitsWithoutCreatingAnyFile) {
    type("Ada");
    key(13);
    key(27);
    click(screen::installExitButton);
    EXPECT_EQ(vm::session.currentScreen, vm::quitProgram);
    EXPECT_FALSE(fileThere(vm::kUsersFileName));
    EXPECT_FALSE(fileThere(vm::kScoreFileName));
}

TEST_F(InstallationScreen, ExitQuitsWhateverTheFieldsHoldAndWhateverAlertIsUp) {
    struct Case {
        const char* state;
        // Brings the screen from its state just after SetUp() into the one described by the text
        // beside it.
        std::function<void()> reach;
    };
    const Case cases[] = {
        {"the empty name field open, as on entering", [] {}},
        {"a name typed, the field still open", [this] { type("Ada"); }},
        {"a short password typed",
         [this] {
             type("Ada");
             key(13);
             type("abc");
         }},
        {"the empty name refused, its alert up", [this] { key(13); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Starts each case from a newly entered screen. The folder stays the same, so a file
        // created by one case would also fail the cases after it.
        SetUp();
        c.reach();
        // One click has to be enough even with an alert up, where a release elsewhere would only
        // count towards dismissing the alert.
        click(screen::installExitButton);
        EXPECT_EQ(vm::session.currentScreen, vm::quitProgram);
        EXPECT_FALSE(fileThere(vm::kUsersFileName));
        EXPECT_FALSE(fileThere(vm::kScoreFileName));
    }
}

TEST_F(InstallationScreen, ADamagedUsersFileThatWasPutAsideIsToldOnEntering) {
    REQUIRE_GL_WINDOW();  // the entering frame draws
    vm::userDataNotice = {"The users file was damaged; the installation starts anew.",
                          "The old users file is kept as ResourceFiles/UsersFile.damaged-20250314-093015", ""};
    // Phase 0 makes the display routine treat the coming frame as the entering one again, this
    // time with a notice waiting.
    screen::unit.screenPhase = 0;
    vm::displayTemplateScreen(screen::unit);
    EXPECT_EQ(vm::toolkit.alertLines[0], "The users file was damaged; the installation starts anew.");
    EXPECT_EQ(vm::toolkit.alertLines[1], "The old users file is kept as ResourceFiles/UsersFile.damaged-20250314-093015");
    // Showing the notice empties it, so entering the screen again does not repeat it.
    EXPECT_TRUE(vm::userDataNotice[0].empty()) << "told once";
    key(13);  // Return dismisses it and the name field is open for typing
    EXPECT_FALSE(vm::alertIsUp());
    EXPECT_EQ(vm::toolkit.activeInputField, screen::kNameField);
    type("Ada");
    EXPECT_EQ(screen::adminNameField.caption, "Ada");
}

// Escape leaves the name field without giving Go the focus. Return therefore has no button to
// press, unlike after an accepted password.
TEST_F(InstallationScreen, KeysWithNoFieldShowTheHintAndReturnOnlyActsOnGo) {
    type("Ada");
    key(27);
    key('x');
    EXPECT_EQ(vm::toolkit.alertLines[0], "Click a field to change it");
    EXPECT_EQ(vm::toolkit.alertLines[2], "or \"Exit\" to quit the program without changes");
    key(13);  // dismisses the hint alert; nothing is pending
    EXPECT_FALSE(vm::alertIsUp());
    key(13);  // no focus on Go: the hint again, no installation
    EXPECT_TRUE(vm::alertIsUp());
    EXPECT_EQ(vm::session.currentScreen, vm::installationScreen);
}

TEST_F(InstallationScreen, HelpLinesNameEachWidgetAndNoneWhileAReleaseWaits) {
    key(27);
    const Widget& go = screen::installGoButton;
    const int x = (go.xLeft + go.xRight) / 2, y = gy((go.yBottom + go.yTop) / 2);
    // Passive motion is the mouse moving with no button down, plain motion is moving with one
    // held. The help line says "Click" for the first and "Release Button" for the second.
    vm::templatePassiveMotion(screen::unit, x, y);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to finish Installation and begin using the program");
    vm::templateMotion(screen::unit, x, y);
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to finish Installation and begin using the program");
    vm::templatePassiveMotion(screen::unit, 200, gy(398));
    EXPECT_EQ(vm::toolkit.helpLine, "Click to clear and activate Name Input Field");
    vm::templateMotion(screen::unit, 200, gy(398));
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to activate Name Input Field");
    // No frame() follows, so the release is still waiting when the mouse moves on, and the help
    // line has to stay empty.
    vm::templateMouse(screen::unit, 0, 1, 200, gy(398));  // a release waits for the next frame
    vm::templatePassiveMotion(screen::unit, x, y);
    EXPECT_EQ(vm::toolkit.helpLine, "");
}

TEST_F(InstallationScreen, TextsShowTheDefaultPasswordInUse) {
    // A value other than the built-in one shows that the texts are put together from the variable
    // and not written out in full.
    vm::defaultAdminPassword = "OtherWord1";
    EXPECT_EQ(screen::installationTexts(0)[1],
              "Admin Password (the default Password is \"OtherWord1\" - hit Return to keep it)");
    EXPECT_EQ(screen::installationTexts(2)[1],
              "Set Teacher Admin Password (the default Password is \"OtherWord1\" - hit Return to keep it)");
    EXPECT_EQ(screen::installationTexts(2)[3], "quit Programm");
}

}  // namespace

}  // namespace installation_screen_test
