/*
 * Drives the user screen through simulated clicks and keys and checks the user records, the
 * widgets, the alert lines and the users file. An input usually just leaves an action pending on
 * unit, and the next frame() carries it out, so a missing frame shows up as a step that never
 * happened. Some alerts have a sequel: dismissing them opens the field the user has to fill in.
 * The screen keeps its state in globals, which SetUp resets; tests that loop over a table call
 * SetUp and TearDown again for each case.
 */
#include "screens/user_screen.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_dialogs.h"
#include "screens/lesson_menu.h"
#include "screen_driver.h"
#include "statistics/version_text.h"
#include "support/statistics_file.h"
#include "support/temp_folder.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"
#include "userdata/statistics_format.h"
#include "userdata/timeline.h"
#include "userdata/user_management.h"
#include "userdata/userdata_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace user_screen_test {

namespace {

using namespace vm::user_screen;
using screen_testing::ScreenDriver;
using vm::users;
using vm::WidgetState;

constexpr ScreenDriver kScreen{&unit};

// Rows are counted from 1 here while users[] is counted from 0, so row(2) shows users[1]. Passing
// 0 would index outside the rows.
UserRow& row(int r) { return rows[static_cast<std::size_t>(r - 1)]; }

class UserScreen : public userdata_testing::UserDataTest {
protected:
    // The order matters: the base class prepares the user data, the toolkit and the screen's
    // globals are reset, the widgets are created, and only then is the screen entered, which fills
    // and focuses those widgets. Pending actions are cleared before entering so that none left by
    // an earlier test runs in the first frame. Tessitura 3 is the one shown as "high".
    void SetUp() override {
        UserDataTest::SetUp();
        vm::resetWidgetToolkit();
        vm::session.currentScreen = vm::userScreen;
        newUserTessitura = 3;
        deletionAuthorised = false;
        typedAdminPassword.clear();
        createUserScreenWidgets();
        unit.pendingAction = unit.deferredAction = 0;
        vm::enterScreen(unit);
    }
    // The dialog runner is global and may hold references to a test's local variables, so it is
    // removed before they go out of scope.
    void TearDown() override {
        vm::setFileDialogRunner(nullptr);
        UserDataTest::TearDown();
    }

    // Expects no alert on screen and an empty name field, since opening the field keeps its old
    // text for editing. The first Return commits the name, the second presses "Add"; each needs
    // its own frame because the focus only moves when the first action runs.
    void addUserNamed(const std::string& name) {
        kScreen.clickAndRun(newUserNameField);
        kScreen.type(name);
        kScreen.key(13);
        kScreen.frame();  // the name is committed and "Add" takes the focus
        kScreen.key(13);
        kScreen.frame();
    }
    // Leaves an alert up whether the password was right or wrong, so the caller has to dismiss it
    // before going on. As with the name, one Return commits the text and another presses the
    // button.
    void typePasswordAndAuthorise(const std::string& password) {
        kScreen.clickAndRun(adminPasswordField);
        kScreen.type(password);
        kScreen.key(13);
        kScreen.frame();
        kScreen.key(13);  // "Authorize" has the focus now
        kScreen.frame();
    }
    // The frame is needed for the alert's sequel: where dismissing leads into a field, the field
    // is opened there.
    void dismissAlert() {
        kScreen.key(13);
        kScreen.frame();
    }
};

// ---- Entering ----

TEST_F(UserScreen, EnteringFocusesTheFirstNameAndShowsTheHintLines) {
    EXPECT_EQ(unit.screenPhase, 2);
    EXPECT_TRUE(row(1).name.focused);
    EXPECT_EQ(vm::toolkit.focusedWidget, &row(1).name);
    EXPECT_FALSE(vm::alertIsUp());
    EXPECT_EQ(vm::toolkit.alertLines[1], "Select a user by clicking on its name");
    EXPECT_EQ(vm::toolkit.alertLines[2], "or click in the New User Field to add a new User");
    EXPECT_EQ(row(1).name.caption, userdata_testing::kAdminName);
    EXPECT_EQ(row(1).tessitura.caption, "high");
    // Only the admin exists at this point, so row 2 is free, and a free row shows neither a name
    // nor a tessitura.
    EXPECT_EQ(row(2).name.caption, "");
    EXPECT_EQ(row(2).tessitura.caption, "");
    EXPECT_EQ(newUserTessituraList.caption, "high");
}

// ---- Signing in ----

struct SignInCase {
    const char* how;
    int row;
    bool byKey;
    int screen;
    const char* alert;
};

TEST_F(UserScreen, SigningIn) {
    const SignInCase cases[] = {
        {"click on the admin", 1, false, vm::lessonMenuScreen, ""},
        {"Return on the focused first row", 1, true, vm::lessonMenuScreen, ""},
        {"click on a free row", 3, false, vm::userScreen, "Please add a user first."},
    };
    for (const SignInCase& c : cases) {
        SCOPED_TRACE(c.how);
        // The framework has already called SetUp once and calls TearDown once more at the end, so
        // both must put up with being repeated. Without this call a case would start on the screen
        // the previous one left.
        SetUp();
        // Grants the right to delete directly, without the password, so that the check below can
        // show that signing in takes it away.
        deletionAuthorised = true;
        authorizeButton.value = 0;
        if (c.byKey) kScreen.key(13);
        else kScreen.click(row(c.row).name);
        kScreen.frame();
        EXPECT_EQ(vm::session.currentScreen, c.screen);
        EXPECT_EQ(vm::toolkit.alertLines[0], c.alert);
        // A free row becomes the current user too, although signing in is refused: a click on row
        // 3 sets index 2 and takes over the number and name of that unused record.
        EXPECT_EQ(vm::session.currentUserIndex, c.row - 1);
        EXPECT_EQ(vm::session.currentUserNumber, users[c.row - 1].number);
        EXPECT_EQ(vm::session.currentUserName, users[c.row - 1].name);
        if (c.screen == vm::lessonMenuScreen) {
            EXPECT_EQ(unit.screenPhase, 0) << "the next visit enters anew";
            EXPECT_EQ(vm::lesson_menu::unit.screenPhase, 0);
            EXPECT_EQ(vm::lesson_menu::lessonMenuPage, 1);
            EXPECT_FALSE(deletionAuthorised) << "leaving the screen ends the right to delete";
            EXPECT_EQ(authorizeButton.caption, "Authorize");
        }
        TearDown();
    }
}

TEST_F(UserScreen, DismissingTheFreeRowAlertOpensTheNameFieldWhereTheMouseTouchedIt) {
    newUserNameField.caption = "Bernadette";
    // The mouse passes over the field near the sixth character: the toolkit records where.
    kScreen.passiveMotion(newUserNameField.xLeft + 4 + 9 * 5, ScreenDriver::glutY(ScreenDriver::centreY(newUserNameField)));
    // With only the admin present, row 4 is free, so the click raises the alert whose dismissal
    // opens the name field.
    kScreen.clickAndRun(row(4).name);
    ASSERT_EQ(vm::toolkit.alertLines[0], "Please add a user first.");
    dismissAlert();
    EXPECT_TRUE(vm::toolkit.textEditActive);
    EXPECT_EQ(vm::toolkit.activeInputField, kNameFieldNumber);
    EXPECT_EQ(vm::toolkit.inputPrompt, "Type a new Username and press <Return> or hit <Escape>");
    // The mouse was 4 + 9 * 5 = 49 to the right of the field's edge. Taking off the margin of 4
    // and dividing by 9 per character gives position 5, which the field uses although it was
    // opened by the alert and not by a click.
    EXPECT_EQ(vm::toolkit.editCursor, 5);
    EXPECT_EQ(newUserNameField.caption, "Bernadette") << "the previous entry is edited";
}

// ---- Adding users ----

struct TessituraCase {
    // The list runs from high to low while the stored values run the other way: item 0 stores 3,
    // item 1 stores 2 and item 2 stores 1.
    int item;
    int tessitura;
    const char* caption;
};

TEST_F(UserScreen, AddingAUserWithEachTessitura) {
    const TessituraCase cases[] = {{0, 3, "high"}, {1, 2, "medium"}, {2, 1, "low"}};
    for (const TessituraCase& c : cases) {
        SCOPED_TRACE(c.caption);
        SetUp();
        kScreen.openListOf(newUserTessituraList);
        ASSERT_TRUE(vm::toolkit.dropDownOpen);
        EXPECT_EQ(vm::toolkit.inputPrompt, "Choose your tesitura from the menu");
        EXPECT_EQ(vm::toolkit.dropDownItems[0].caption, "high");
        EXPECT_EQ(vm::toolkit.dropDownItems[2].caption, "low");
        // Opening the list already moves the focus to "Add", so that Return can add the user once
        // a tessitura is chosen.
        EXPECT_EQ(vm::toolkit.focusedWidget, &addButton);
        kScreen.chooseItem(c.item);
        EXPECT_FALSE(vm::toolkit.dropDownOpen);
        EXPECT_EQ(newUserTessitura, c.tessitura);
        EXPECT_EQ(newUserTessituraList.caption, c.caption);

        addUserNamed("Anna");
        EXPECT_FALSE(vm::alertIsUp()) << vm::toolkit.alertLines[0];
        EXPECT_EQ(users[1].name, "Anna");
        EXPECT_EQ(users[1].number, 2);
        EXPECT_EQ(users[1].tessitura, c.tessitura);
        EXPECT_EQ(row(2).name.caption, "Anna");
        EXPECT_EQ(row(2).tessitura.caption, c.caption);
        EXPECT_EQ(vm::toolkit.focusedWidget, &row(2).name);
        EXPECT_EQ(newUserNameField.caption, "Anna") << "the field keeps the name for the next addition";
        // The users file holds the new user.
        vm::readUsersFile();
        // users[] now holds what was read back from disk, so these checks repeat the earlier ones
        // on the stored data.
        EXPECT_EQ(users[1].name, "Anna");
        EXPECT_EQ(users[1].tessitura, c.tessitura);
        TearDown();
    }
}

// Works without typing again because the field keeps its text after an addition. Names need not be
// unique; the number tells the two users apart.
TEST_F(UserScreen, AddTwiceGivesTwoUsersOfTheSameName) {
    addUserNamed("Anna");
    kScreen.clickAndRun(addButton);
    EXPECT_EQ(users[2].name, "Anna");
    EXPECT_EQ(users[2].number, 3);
    EXPECT_EQ(row(3).name.caption, "Anna");
}

TEST_F(UserScreen, AddWithAnEmptyNameAsksForOneAndLeadsIntoTheField) {
    kScreen.clickAndRun(addButton);
    EXPECT_EQ(vm::toolkit.alertLines[0], "UserName must have at least one Character");
    // Number 0 marks an unused record, so this shows that nothing was added.
    EXPECT_EQ(users[1].number, 0);
    dismissAlert();
    EXPECT_EQ(vm::toolkit.activeInputField, kNameFieldNumber);
}

TEST_F(UserScreen, AddWithSixUsersSaysNoMoreUsers) {
    // Five users and the admin fill all six places. They are added directly, not through the
    // screen, and the caption is set by hand, so the click on "Add" is the only step under test.
    for (int i = 0; i < 5; ++i) vm::addUser("User" + std::to_string(i));
    newUserNameField.caption = "Seventh";
    kScreen.clickAndRun(addButton);
    EXPECT_EQ(vm::toolkit.alertLines[0], "No more Users possible");
    EXPECT_EQ(vm::toolkit.alertKind, 0);
    dismissAlert();
    // Unlike the alert for an empty name, this one has no sequel, since another name would not
    // help.
    EXPECT_FALSE(vm::toolkit.textEditActive);
}

TEST_F(UserScreen, TheNameFieldTakesFortyCharactersAndOnlyNameKeys) {
    kScreen.clickAndRun(newUserNameField);
    kScreen.type(" ");  // a leading blank is refused, and the hint line says so
    EXPECT_EQ(newUserNameField.caption, "");
    EXPECT_EQ(vm::toolkit.alertLines[1], vm::kLeadingBlankHint);
    EXPECT_FALSE(vm::alertIsUp()) << "a hint, not an alert: the edit goes on";
    kScreen.type("a+");  // punctuation too
    EXPECT_EQ(vm::toolkit.alertLines[1], vm::kNameCharacterHint);
    // The "b" is taken, the dot refused with a hint, and the "c" taken, which clears that hint
    // again.
    kScreen.type("b.c");
    EXPECT_EQ(newUserNameField.caption, "abc");
    EXPECT_EQ(vm::toolkit.alertLines[1], "") << "the next key taken clears the hint";
    kScreen.type(" d");
    EXPECT_EQ(newUserNameField.caption, "abc d");
    // Five characters are already there, so 35 of the 60 fit and the other 25 are refused. The
    // text is cut at the limit and editing goes on.
    kScreen.type(std::string(60, 'x'));
    EXPECT_EQ(newUserNameField.caption.size(), 40u);
    EXPECT_EQ(vm::toolkit.alertLines[1], vm::kNameFullHint);
    EXPECT_TRUE(vm::toolkit.textEditActive);
    kScreen.key(13);
    kScreen.frame();
    kScreen.key(13);
    kScreen.frame();
    EXPECT_EQ(users[1].name.size(), 40u);
}

TEST_F(UserScreen, ANameKeepsItsLatinOneLettersInTheUsersFile) {
    kScreen.clickAndRun(newUserNameField);
    // A hex escape in C++ runs on for as long as hex digits follow. Here each one is followed by a
    // blank, a backslash, an "l" or the closing quote; a name with a letter from a to f right
    // after an escape would have to be split into two literals.
    kScreen.type("Jos\xE9 M\xFCller \xD7\xC6\xF8");  // the multiplication sign is no letter
    EXPECT_EQ(newUserNameField.caption, "Jos\xE9 M\xFCller \xC6\xF8");
    kScreen.key(13);
    kScreen.frame();
    kScreen.key(13);
    kScreen.frame();
    EXPECT_EQ(users[1].name, "Jos\xE9 M\xFCller \xC6\xF8");
    EXPECT_EQ(row(2).name.caption, "Jos\xE9 M\xFCller \xC6\xF8");
    // Stored byte for byte: the name's length byte and its Latin-1 bytes.
    vm::readUsersFile();
    EXPECT_EQ(users[1].name, "Jos\xE9 M\xFCller \xC6\xF8");
}

// ---- Row tessituras ----

TEST_F(UserScreen, ARowListStoresTheTessituraOfItsUserAndIgnoresAFreeRow) {
    kScreen.openListOf(row(1).tessitura);
    // The list widget's value is 2 while its list is open and goes back to 1 once it is closed.
    EXPECT_EQ(row(1).tessitura.value, 2);
    EXPECT_EQ(vm::toolkit.focusedWidget, &row(1).name);
    kScreen.chooseItem(2);  // "low"
    EXPECT_EQ(users[0].tessitura, 1);
    EXPECT_EQ(row(1).tessitura.caption, "low");
    EXPECT_EQ(row(1).tessitura.value, 1);
    vm::readUsersFile();
    EXPECT_EQ(users[0].tessitura, 1);

    const auto fileBefore = usersFile();
    // The list of a free row does open, but the choice is dropped: the caption stays empty, the
    // record keeps 0 and the users file does not change.
    kScreen.openListOf(row(2).tessitura);
    kScreen.chooseItem(1);
    EXPECT_EQ(row(2).tessitura.caption, "");
    EXPECT_EQ(users[1].tessitura, 0);
    EXPECT_EQ(usersFile(), fileBefore);
}

// The click on "Exit" is used up by closing the list, so the program stays on this screen.
TEST_F(UserScreen, WhileAListIsOpenAClickElsewhereOnlyClosesIt) {
    kScreen.openListOf(row(1).tessitura);
    kScreen.clickAndRun(exitButton);
    EXPECT_FALSE(vm::toolkit.dropDownOpen);
    EXPECT_EQ(vm::session.currentScreen, vm::userScreen);
    EXPECT_EQ(row(1).tessitura.value, 1);
}

// ---- Deleting ----

struct DeleteCase {
    const char* how;
    bool authorise;
    int row;
    const char* alert;
    std::vector<std::string> namesAfter;  // rows 1..4
};

// A free row raises no alert even without authorisation, so "Del" must look at the row before it
// asks for the password. Deleting Anna moves the later users up by one, which leaves row 4 empty.
TEST_F(UserScreen, DeletingUsers) {
    const DeleteCase cases[] = {
        {"without authorisation", false, 2, "Please set AdminPassword to Activate User Deletion",
         {"Teacher", "Anna", "Ben", "Cleo"}},
        {"with authorisation", true, 2, "", {"Teacher", "Ben", "Cleo", ""}},
        {"a free row, authorised", true, 5, "", {"Teacher", "Anna", "Ben", "Cleo"}},
        {"a free row, not authorised", false, 5, "", {"Teacher", "Anna", "Ben", "Cleo"}},
    };
    for (const DeleteCase& c : cases) {
        SCOPED_TRACE(c.how);
        SetUp();
        for (const char* name : {"Anna", "Ben", "Cleo"}) vm::addUser(name);
        // vm::addUser changes only the records, so the rows have to be filled again before the new
        // users can be seen.
        fillUserRows();
        if (c.authorise) {
            typePasswordAndAuthorise(userdata_testing::kAdminPassword);
            ASSERT_EQ(vm::toolkit.alertLines[0], "User deletion allowed");
            ASSERT_TRUE(deletionAuthorised);
            dismissAlert();
        }
        // Taken after the authorisation, so a difference can only come from the click on "Del".
        const auto fileBefore = usersFile();
        kScreen.clickAndRun(row(c.row).del);
        EXPECT_EQ(vm::toolkit.alertLines[0], c.alert);
        for (int r = 1; r <= 4; ++r) {
            EXPECT_EQ(users[r - 1].name, c.namesAfter[r - 1]) << "record " << r - 1;
            EXPECT_EQ(row(r).name.caption, c.namesAfter[r - 1]) << "row " << r;
        }
        // Anna leaves the second place only when a deletion took place, and the file has to change
        // in that case and in no other.
        const bool deleted = c.namesAfter[1] != "Anna";
        EXPECT_EQ(usersFile() != fileBefore, deleted);
        TearDown();
    }
}

TEST_F(UserScreen, TheAlertOfAnUnauthorisedDeleteLeadsIntoAnEmptyPasswordField) {
    vm::addUser("Anna");
    fillUserRows();
    kScreen.clickAndRun(row(2).del);
    dismissAlert();
    EXPECT_EQ(vm::toolkit.activeInputField, kPasswordFieldNumber);
    EXPECT_EQ(vm::toolkit.editLength, 0);
    EXPECT_EQ(vm::toolkit.inputPrompt, "Type a password and press <Return> or hit <Escape>");
    kScreen.type(userdata_testing::kAdminPassword);
    // The field shows one asterisk per character typed, while the password itself is kept apart in
    // typedAdminPassword.
    EXPECT_EQ(adminPasswordField.caption, std::string(std::strlen(userdata_testing::kAdminPassword), '*'));
    kScreen.key(13);
    kScreen.frame();
    EXPECT_EQ(vm::toolkit.focusedWidget, &authorizeButton);
    kScreen.key(13);
    kScreen.frame();
    EXPECT_EQ(vm::toolkit.alertLines[0], "User deletion allowed");
    EXPECT_EQ(authorizeButton.caption, "Authorized");
    EXPECT_EQ(adminPasswordField.caption, "");
    EXPECT_TRUE(typedAdminPassword.empty()) << "the password is forgotten after the check";
}

TEST_F(UserScreen, AWrongPasswordIsRefusedAndTheFieldOpensAgain) {
    typePasswordAndAuthorise("not the password");
    EXPECT_EQ(vm::toolkit.alertLines[0], "wrong PassWord");
    EXPECT_FALSE(deletionAuthorised);
    EXPECT_EQ(authorizeButton.caption, "Authorize");
    dismissAlert();
    EXPECT_EQ(vm::toolkit.activeInputField, kPasswordFieldNumber);
}

// The button works as a switch: with the right granted, a click takes it back without looking at a
// password. The next click checks again and fails, because the password was dropped after its
// first use.
TEST_F(UserScreen, AuthorizeAgainProhibitsAndForgetsThePassword) {
    typePasswordAndAuthorise(userdata_testing::kAdminPassword);
    dismissAlert();
    kScreen.clickAndRun(authorizeButton);
    EXPECT_EQ(vm::toolkit.alertLines[0], "User deletion prohibited");
    EXPECT_FALSE(deletionAuthorised);
    EXPECT_EQ(authorizeButton.caption, "Authorize");
    EXPECT_EQ(authorizeButton.value, 1);
    dismissAlert();
    kScreen.clickAndRun(authorizeButton);
    EXPECT_EQ(vm::toolkit.alertLines[0], "wrong PassWord");
}

// Return commits the password, an arrow key does not. The later click on "Authorize" therefore
// finds no password to check and refuses.
TEST_F(UserScreen, APasswordLeftWithAnArrowKeyIsNotCommitted) {
    kScreen.clickAndRun(adminPasswordField);
    kScreen.type(userdata_testing::kAdminPassword);
    kScreen.special(vm::kKeyDown);  // ends the edit and focuses row 1
    EXPECT_FALSE(vm::toolkit.textEditActive);
    EXPECT_EQ(vm::toolkit.focusedWidget, &row(1).name);
    kScreen.clickAndRun(authorizeButton);
    EXPECT_EQ(vm::toolkit.alertLines[0], "wrong PassWord");
}

TEST_F(UserScreen, TheRightToDeleteEndsWhenTheScreenIsLeft) {
    vm::addUser("Anna");
    fillUserRows();
    typePasswordAndAuthorise(userdata_testing::kAdminPassword);
    dismissAlert();
    kScreen.clickAndRun(aboutButton);
    EXPECT_EQ(vm::session.currentScreen, vm::aboutBoxScreen);
    EXPECT_FALSE(deletionAuthorised);
    // Back on the screen, "Del" asks for the password again.
    vm::session.currentScreen = vm::userScreen;
    // Enters the screen again by hand, as SetUp does, but leaves the globals alone, so the right
    // to delete must have gone when the screen was left.
    vm::enterScreen(unit);
    kScreen.clickAndRun(row(2).del);
    EXPECT_EQ(vm::toolkit.alertLines[0], "Please set AdminPassword to Activate User Deletion");
    EXPECT_EQ(users[1].name, "Anna");
}

// ---- Importing statistics ----


struct ImportCase {
    const char* how;
    bool cancel;
    int fileKind;  // 0 valid, 1 not a statistics file, 2 other user, 3 bad month, 4 bad check line
    const char* alert;
};

TEST_F(UserScreen, ImportingStatistics) {
    const ImportCase cases[] = {
        {"cancelled", true, 0, "Import canceled"},
        {"accepted", false, 0, "Statistics Successfully imported"},
        {"not a statistics file", false, 1, "Not a VMC Statistics File"},
        {"another user's file", false, 2, "User in File does not match selected user"},
        {"a bad month", false, 3, "Date Format error"},
        {"a changed file", false, 4, "File Manipulation error"},
    };
    for (const ImportCase& c : cases) {
        SCOPED_TRACE(c.how);
        SetUp();
        vm::addUser("Anna");
        fillUserRows();
        // Anna's own history, which a failed import must leave alone.
        users[1].timeline[0].date = vm::dayValueOf(2015, 3, 1);
        // The old count is 7 and the file will hold 42, so the value found afterwards tells
        // whether the import took effect.
        users[1].timeline[0].noteHits[2] = 7;
        vm::writeUsersFile();

        // Works on a copy of Anna's record, so preparing the file does not alter the history that
        // a refused import must preserve.
        auto exported = std::make_unique<vm::UserRecord>(users[1]);
        exported->timeline[0].date = vm::dayValueOf(2014, 12, 24);
        exported->timeline[0].noteHits[2] = 42;
        std::string text = testing_support::statisticsFile(*exported, c.fileKind == 2 ? "Somebody" : "Anna");
        if (c.fileKind == 1) text = "Dear diary,\r\n";
        // The date above lies in December so that the text contains "-Dec-". The replacement has
        // the same length, so only the month name is wrong. If the text were not found, replace
        // would throw and the test would fail.
        if (c.fileKind == 3) text.replace(text.find("-Dec-"), 5, "-Dez-");
        if (c.fileKind == 4) text.replace(text.size() - 11, 4, "ZZZZ");
        testing_support::TempFolder outside;
        outside.write("VMCStats.txt", text);

        std::vector<std::string> titles;
        // Stands in for the system's file dialog, and an empty string means that the user
        // cancelled. The lambda refers to variables of this pass, so TearDown has to remove it
        // before the pass ends.
        vm::setFileDialogRunner([&](const vm::FileDialogRequest& request) {
            titles.push_back(request.title);
            return c.cancel ? std::string() : outside.file("VMCStats.txt");
        });
        const auto fileBefore = usersFile();
        kScreen.clickAndRun(row(2).import);
        // Comparing the whole list also shows that the dialog was opened exactly once.
        EXPECT_EQ(titles, std::vector<std::string>{vm::kStatisticsImportTitle});
        EXPECT_EQ(vm::toolkit.alertLines[0], c.alert);
        EXPECT_EQ(vm::toolkit.focusedWidget, &row(1).name);
        const bool accepted = !c.cancel && c.fileKind == 0;
        EXPECT_EQ(users[1].timeline[0].noteHits[2], accepted ? 42 : 7);
        if (accepted) EXPECT_NE(usersFile(), fileBefore);
        else EXPECT_EQ(usersFile(), fileBefore) << "a refused file changes nothing";
        EXPECT_EQ(users[0].timeline[0].date, vm::kUnusedDayValue) << "no other record is touched";
        TearDown();
    }
}

// ---- Keys ----

TEST_F(UserScreen, ArrowKeysWalkTheRowsAndBothFields) {
    kScreen.special(vm::kKeyDown);
    EXPECT_EQ(vm::toolkit.focusedWidget, &row(2).name);
    // Four steps, from row 2 to row 6. One more leads into the name field, then comes the password
    // field, and after that the walk starts again at row 1.
    for (int r = 3; r <= 6; ++r) kScreen.special(vm::kKeyDown);
    EXPECT_EQ(vm::toolkit.focusedWidget, &row(6).name);
    kScreen.special(vm::kKeyDown);
    EXPECT_EQ(vm::toolkit.activeInputField, kNameFieldNumber);
    EXPECT_EQ(vm::toolkit.inputPrompt, "Type a User Name");
    kScreen.type("Ida");
    kScreen.special(vm::kKeyDown);
    EXPECT_EQ(newUserNameField.caption, "Ida") << "the typed text stays in the field";
    EXPECT_EQ(vm::toolkit.activeInputField, kPasswordFieldNumber);
    EXPECT_EQ(vm::toolkit.inputPrompt, "Type the TavrenicAdmin Password");
    kScreen.special(vm::kKeyDown);
    EXPECT_FALSE(vm::toolkit.textEditActive);
    EXPECT_EQ(vm::toolkit.focusedWidget, &row(1).name);
    // Going up from row 1 wraps round to the password field, the reverse of the way down.
    kScreen.special(vm::kKeyUp);
    EXPECT_EQ(vm::toolkit.activeInputField, kPasswordFieldNumber);
    kScreen.special(vm::kKeyUp);
    EXPECT_EQ(vm::toolkit.activeInputField, kNameFieldNumber);
    kScreen.special(vm::kKeyUp);
    EXPECT_EQ(vm::toolkit.focusedWidget, &row(6).name);
    kScreen.special(vm::kKeyUp);
    EXPECT_EQ(vm::toolkit.focusedWidget, &row(5).name);
}

// Key 9 is Tab and 27 is Escape. The second pass repeats the steps after a deletion has closed up
// the list, since Tab must still find both fields then.
TEST_F(UserScreen, TabMovesEditingBetweenTheTwoFieldsAlsoAfterADeletion) {
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "as created" : "after a deletion");
        kScreen.clickAndRun(newUserNameField);
        kScreen.key(9);
        kScreen.frame();
        EXPECT_EQ(vm::toolkit.activeInputField, kPasswordFieldNumber);
        EXPECT_EQ(vm::toolkit.editedWidget, &adminPasswordField);
        kScreen.key(9);
        kScreen.frame();
        EXPECT_EQ(vm::toolkit.activeInputField, kNameFieldNumber);
        kScreen.key(27);
        kScreen.frame();
        EXPECT_FALSE(vm::toolkit.textEditActive);
        EXPECT_EQ(vm::toolkit.alertLines[1], "Click a user from the list to start the lessons");
        EXPECT_EQ(vm::toolkit.alertLines[2], "or click \"Exit\" to quit the program");
        // Delete a user and try again.
        vm::addUser("Anna");
        deletionAuthorised = true;
        fillUserRows();
        kScreen.clickAndRun(row(2).del);
        // Anna was the only user added, so her record is free again and the second pass starts
        // with the same list as the first.
        ASSERT_EQ(users[1].number, 0);
    }
}

struct KeyAlertCase {
    const char* how;
    unsigned char key;
    bool unfocus;
    const char* first;
    int action;
};

// No frame runs here, so a sign-in is still pending and can be read from the unit: the base number
// plus the row, counted from 1. The keys that only explain leave no action behind.
TEST_F(UserScreen, KeysWithoutAFieldActOnTheFocusOrExplain) {
    const KeyAlertCase cases[] = {
        {"Return on the focused row", 13, false, "", kSignInBase + 1},
        {"Return with nothing focused", 13, true, "Click a name to start,", 0},
        {"another key", 'x', false, "Click a name or hit <Return> to start,", 0},
    };
    for (const KeyAlertCase& c : cases) {
        SCOPED_TRACE(c.how);
        SetUp();
        if (c.unfocus) vm::dropFocus();
        kScreen.key(c.key);
        EXPECT_EQ(vm::toolkit.alertLines[0], c.first);
        // An empty first line means that no alert is expected, and then the other two lines are
        // not compared.
        if (*c.first) {
            EXPECT_EQ(vm::toolkit.alertLines[1], "or click in the field NewUser");
            EXPECT_EQ(vm::toolkit.alertLines[2], "or \"Exit\" to quit the program");
        }
        EXPECT_EQ(unit.pendingAction, c.action);
        TearDown();
    }
}

// Hovering is motion without a button and dragging is motion with one held, so the same row gives
// two different texts. The lines are compared exactly, and row 1 has "user" where row 2 has
// "User".
TEST_F(UserScreen, HelpLinesNameTheWidgetUnderTheMouse) {
    kScreen.hover(row(1).name);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to start the lessons with this user");
    kScreen.hover(row(2).name);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to start the lessons with this User");
    kScreen.drag(row(2).name);
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to start lesson with this user");
    kScreen.hover(aboutButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to display About Info");
    kScreen.hover(authorizeButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to activate/deactivate the authorization for user deletion");
}

// ---- Leaving ----

TEST_F(UserScreen, AboutAndExitLeaveTheScreen) {
    kScreen.clickAndRun(aboutButton);
    EXPECT_EQ(vm::session.currentScreen, vm::aboutBoxScreen);
    // Phase 0 and no focus are what a screen leaves behind, so that the next enterScreen starts
    // from the beginning.
    EXPECT_EQ(unit.screenPhase, 0);
    EXPECT_EQ(vm::toolkit.focusedWidget, nullptr);
    vm::session.currentScreen = vm::userScreen;
    vm::enterScreen(unit);
    kScreen.clickAndRun(exitButton);
    EXPECT_EQ(vm::session.currentScreen, vm::quitProgram);
}

}  // namespace

}  // namespace user_screen_test
