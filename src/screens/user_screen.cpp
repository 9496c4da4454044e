// Contents:
//   Rows, focus and alerts
//   Actions
//   Keyboard and the template hooks
//   Set-up
#include "screens/user_screen.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/program_state.h"
#include "core/stop.h"
#include "platform/file_dialogs.h"
#include "screens/lesson_menu.h"
#include "screens/screen_drawing.h"
#include "song/render/corner_animation.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"
#include "ui/widget_drawing.h"
#include "userdata/admin_password.h"
#include "userdata/damaged_files.h"
#include "userdata/statistics_import.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

namespace vm::user_screen {

ScreenUnit unit;
std::array<UserRow, kRowCount> rows;
Widget aboutButton, newUserNameField, newUserTessituraList, addButton, adminPasswordField, authorizeButton,
    exitButton;
int32_t newUserTessitura = 3;
bool deletionAuthorised = false;
std::string typedAdminPassword;

namespace {

// ---- Rows, focus and alerts ----

// A user name and a password hold at most 40 characters; the fields take no more.
constexpr int32_t kFieldCharacterLimit = 40;

// The list items from the top: "high", "medium", "low".
constexpr std::array<std::string_view, 3> kTessituraItems{"high", "medium", "low"};

constexpr int32_t rowBaseline(int32_t row) { return 568 - 22 * (row - 1); }

UserRow& row(int32_t r) { return rows[static_cast<std::size_t>(r - 1)]; }
const UserRecord& rowRecord(int32_t r) { return users[static_cast<std::size_t>(r - 1)]; }

// The row whose name button has the focus, 0 when none has.
int32_t focusedRow() {
    for (int32_t r = 1; r <= kRowCount; ++r)
        if (toolkit.focusedWidget == &row(r).name && row(r).name.focused) return r;
    return 0;
}

void focusOn(Widget& widget) {
    moveFocus(&widget);
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

void focusRow(int32_t r) { focusOn(row(r).name); }

void showAlert(std::string_view text, int32_t kind) {
    setAlertText(text, "", "");
    toolkit.alertKind = kind;
}

void wipeEditBuffer() { sodium_memzero(toolkit.editBuffer.data(), toolkit.editBuffer.size()); }

// Deletion authority lasts only while the screen is shown: whoever comes to
// the screen next must give the password again.
void revokeDeletionAuthority() {
    authorizeButton.caption = "Authorize";
    authorizeButton.value = 1;
    deletionAuthorised = false;
    wipeText(typedAdminPassword);
}

void leaveScreen(int32_t screen) {
    revokeDeletionAuthority();
    dropFocus();
    toolkit.inputPrompt.clear();
    unit.screenPhase = 0;
    session.currentScreen = screen;
}

// The keyboard's way into a field: the caret at the end of its text.
void openFieldFromKeyboard(Widget& field, std::string_view prompt) {
    beginFieldEdit(field, static_cast<int32_t>(field.caption.size()));
    moveFocus(&field);
    toolkit.inputPrompt = shortString(prompt);
    unit.pendingAction = editInProgress;
}

void openNameFieldFromKeyboard() { openFieldFromKeyboard(newUserNameField, "Type a User Name"); }
void openPasswordFieldFromKeyboard() {
    openFieldFromKeyboard(adminPasswordField, "Type the TavrenicAdmin Password");
}

// An arrow key leaves the field: what was typed stays in the field's caption,
// but a password is not committed this way.
void endEditFromKeyboard() {
    if (toolkit.editLength >= 0 && toolkit.editLength < kEditBufferSize) toolkit.editBuffer[static_cast<std::size_t>(toolkit.editLength)] = 0;
    if (toolkit.editedWidget) toolkit.editedWidget->state = WidgetState::idle;
    toolkit.editFinished = true;
    toolkit.textEditActive = false;
    toolkit.activeInputField = 0;
    toolkit.editedWidget = nullptr;
    wipeEditBuffer();
    toolkit.editLength = 0;
    toolkit.editCursor = 0;
}

// ---- Actions ----

void signIn(int32_t r) {
    row(r).name.state = WidgetState::idle;
    const UserRecord& record = rowRecord(r);
    session.currentUserIndex = r - 1;
    session.currentUserNumber = record.number;
    session.currentUserName = record.name;
    session.currentUserTessitura = record.tessitura;
    if (record.number >= 1 && record.number <= 6) {
        lesson_menu::openLessonMenuForUser();
        leaveScreen(lessonMenuScreen);
    } else {
        showAlert("Please add a user first.", kAlertOpensNameField);
    }
    unit.pendingAction = 0;
}

void openTessituraList(int32_t owner, Widget& list, Widget& focusAfter) {
    list.value = 2;
    if (owner != kNewUserListOwner) list.state = WidgetState::idle;
    openDropDownList(unit, owner, list, kTessituraItems, "Choose your tesitura from the menu");
    moveFocus(&focusAfter);
}

// The template has put the item's caption into the list; here the choice is
// stored, or taken back for a row without a user.
void applyTessituraItem(int32_t owner, int32_t item) {
    const int32_t tessitura = 3 - item;
    if (owner >= 1 && owner <= kRowCount) {
        Widget& list = row(owner).tessitura;
        list.value = 1;
        const UserRecord& record = rowRecord(owner);
        if (record.number != 0) setUserTessitura(record.number, tessitura);
        else list.caption = std::string(tessituraText(record.tessitura));
    } else if (owner == kNewUserListOwner) {
        newUserTessituraList.value = 1;
        newUserTessitura = tessitura;
    }
}

// A click outside the edited field or the open list.
void endEditOrCloseList() {
    dropFocus();
    if (toolkit.textEditActive) {
        toolkit.editFinished = true;
        if (toolkit.editedWidget) toolkit.editedWidget->state = WidgetState::idle;
        toolkit.lastEditKey = 0;
        if (toolkit.activeInputField == kNameFieldNumber) newUserNameField.caption = applyEditKey(0);
        else if (toolkit.activeInputField == kPasswordFieldNumber) adminPasswordField.caption = applyEditKey(0);
        else if (toolkit.activeInputField != 0) stopProgram(0, kStopUnknownField);
        unit.pendingAction = editInProgress;
        return;
    }
    if (toolkit.dropDownOpen && toolkit.dropDownOpener) {
        toolkit.dropDownOpener->state = WidgetState::idle;
        toolkit.dropDownOpener->value = 1;
    }
    toolkit.dropDownOpen = false;
    unit.pendingAction = 0;
}

void runEditingStep() {
    if (!toolkit.editFinished) {
        if (toolkit.editedWidget) showEditText(*toolkit.editedWidget, unit.frameCounter);
        return;
    }
    const bool tab = toolkit.lastEditKey == kTabKey;
    const bool returnKey = toolkit.lastEditKey == kReturnKey;
    switch (toolkit.activeInputField) {
        case 0:
            toolkit.inputPrompt.clear();
            setAlertText("", "Click a user from the list to start the lessons", "or click \"Exit\" to quit the program");
            break;
        case kNameFieldNumber:
            newUserNameField.caption = shortString(editText());
            if (returnKey) moveFocus(&addButton);
            break;
        case kPasswordFieldNumber:
            wipeText(typedAdminPassword);
            typedAdminPassword.assign(toolkit.editBuffer.data(), static_cast<std::size_t>(std::max(toolkit.editLength, 0)));
            if (returnKey) moveFocus(&authorizeButton);
            break;
        default:
            break;
    }
    // Tab goes on along the widget ring to the other field, so the focus must
    // not hold it back on the field just left.
    if (tab && toolkit.activeInputField != 0) dropFocus();
    if (focusNextField()) {
        moveFocus(toolkit.editedWidget);
        toolkit.inputPrompt = toolkit.editedWidget == &adminPasswordField ? "Type the TavrenicAdmin Password" : "Type a User Name";
        unit.pendingAction = editInProgress;
    } else {
        toolkit.inputPrompt.clear();
        unit.pendingAction = 0;
    }
}

void deleteRow(int32_t r) {
    const int32_t number = rowRecord(r).number;
    row(r).del.state = WidgetState::idle;
    if (number < 1 || number > 10) {
        // A free row has nobody to delete.
        toolkit.inputPrompt.clear();
        unit.pendingAction = 0;
        return;
    }
    if (deletionAuthorised) {
        if (deleteUser(number)) fillUserRows();
    } else {
        showAlert("Please set AdminPassword to Activate User Deletion", kAlertOpensPasswordField);
    }
    moveFocus(&row(1).name);
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

void addNewUser() {
    addButton.state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
    if (newUserNameField.caption.empty()) {
        showAlert("UserName must have at least one Character", kAlertOpensNameField);
        return;
    }
    const int32_t number = addUser(newUserNameField.caption);
    session.currentUserNumber = number;
    if (number == 0) {
        showAlert("No more Users possible", 0);
        return;
    }
    setUserTessitura(number, newUserTessitura);
    const int32_t index = findUserIndex(number);
    if (index >= 0 && index < kRowCount) {
        UserRow& added = row(index + 1);
        added.name.caption = newUserNameField.caption;
        added.tessitura.caption = newUserTessituraList.caption;
        moveFocus(&added.name);
    }
}

void importForRow(int32_t r) {
    std::string path;
    chooseStatisticsFile(path);
    if (path.empty()) {
        showAlert("Import canceled", 0);
    } else {
        // A file that is not accepted changes nothing: the record and the
        // users file stay as they were.
        const ImportResult result = importStatistics(r - 1, path);
        if (result >= 0 && result < static_cast<int32_t>(importResultMessages.size()))
            showAlert(importResultMessages[static_cast<std::size_t>(result)], 0);
    }
    moveFocus(&row(1).name);
    row(r).import.state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

void switchAuthorisation() {
    toolkit.inputPrompt.clear();
    if (authorizeButton.value == 0) {
        authorizeButton.caption = "Authorize";
        authorizeButton.value = 1;
        deletionAuthorised = false;
        showAlert("User deletion prohibited", 0);
    } else if (verifyAdminPassword(typedAdminPassword)) {
        authorizeButton.caption = "Authorized";
        adminPasswordField.caption.clear();
        authorizeButton.value = 0;
        deletionAuthorised = true;
        showAlert("User deletion allowed", 0);
    } else {
        showAlert("wrong PassWord", kAlertOpensPasswordField);
    }
    // The typed password is needed only for this one check.
    wipeText(typedAdminPassword);
    wipeEditBuffer();
    moveFocus(&row(1).name);
    authorizeButton.state = WidgetState::idle;
    unit.pendingAction = 0;
}

void showAboutBox() {
    aboutButton.value = aboutButton.value == 1 ? 0 : 1;
    leaveScreen(aboutBoxScreen);
    aboutButton.state = WidgetState::idle;
    unit.pendingAction = 0;
}

void exitProgram() {
    exitButton.value = exitButton.value == 1 ? 0 : 1;
    leaveScreen(quitProgram);
    exitButton.state = WidgetState::idle;
    unit.pendingAction = 0;
}

// The name field keeps its text, so a click edits the previous entry, with
// the caret at the character clicked.
void openNameFieldAtClick() {
    const auto caret = static_cast<int32_t>(std::nearbyint((newUserNameField.relX - 4) / 9.0));
    beginFieldEdit(newUserNameField, caret);
    moveFocus(&newUserNameField);
    toolkit.inputPrompt = "Type a new Username and press <Return> or hit <Escape>";
    unit.pendingAction = editInProgress;
}

void openPasswordFieldEmpty() {
    adminPasswordField.caption.clear();
    beginFieldEdit(adminPasswordField, 0);
    moveFocus(&adminPasswordField);
    toolkit.inputPrompt = "Type a password and press <Return> or hit <Escape>";
    unit.pendingAction = editInProgress;
}

void runOwnAction(int32_t action) {
    if (action > kOpenRowListBase && action <= kOpenRowListBase + kRowCount) {
        const int32_t r = action - kOpenRowListBase;
        openTessituraList(r, row(r).tessitura, row(r).name);
    } else if (action == kOpenNewUserList) {
        openTessituraList(kNewUserListOwner, newUserTessituraList, addButton);
    } else if (action > kSignInBase && action <= kSignInBase + kRowCount) {
        signIn(action - kSignInBase);
    } else if (action > kDeleteBase && action <= kDeleteBase + kRowCount) {
        deleteRow(action - kDeleteBase);
    } else if (action == kAddUser) {
        addNewUser();
    } else if (action > kImportBase && action <= kImportBase + kRowCount) {
        importForRow(action - kImportBase);
    } else if (action == kSwitchAuthorisation) {
        switchAuthorisation();
    } else if (action == kExit) {
        exitProgram();
    } else if (action == kAbout) {
        showAboutBox();
    } else if (action == kOpenNameField) {
        openNameFieldAtClick();
    } else if (action == kOpenPasswordField) {
        openPasswordFieldEmpty();
    } else {
        unit.pendingAction = 0;
    }
}

// ---- Keyboard and the template hooks ----

int32_t alertFollowUp(int32_t kind) {
    if (kind == kAlertOpensNameField) return kOpenNameField;
    if (kind == kAlertOpensPasswordField) return kOpenPasswordField;
    return 0;
}

void showKeyAlert(std::string_view firstLine) {
    setAlertText(firstLine, "or click in the field NewUser", "or \"Exit\" to quit the program");
    toolkit.alertKind = 0;
}

void userScreenKeyboard(unsigned char key) {
    switch (toolkit.activeInputField) {
        case 0:
            if (key == kReturnKey) {
                if (int32_t r = focusedRow(); r != 0) unit.pendingAction = kSignInBase + r;
                else if (toolkit.focusedWidget == &addButton && addButton.focused) unit.pendingAction = kAddUser;
                else if (toolkit.focusedWidget == &authorizeButton && authorizeButton.focused)
                    unit.pendingAction = kSwitchAuthorisation;
                else showKeyAlert("Click a name to start,");
            } else {
                showKeyAlert("Click a name or hit <Return> to start,");
            }
            return;
        case kNameFieldNumber:
            if (const std::string_view refused = nameKeyRefusal(key); !refused.empty()) {
                // Said on a hint line: the edit goes on.
                setAlertText("", refused, "");
                toolkit.alertKind = 0;
            } else {
                newUserNameField.caption = applyEditKey(key);
            }
            return;
        case kPasswordFieldNumber:
            if (isPasswordKey(key)) adminPasswordField.caption = applyEditKey(key);
            return;
        default:
            return;
    }
}

void userScreenSpecialKey(int key) {
    const bool up = key == kKeyUp;
    const bool down = key == kKeyDown;
    const bool sideways = key == kKeyLeft || key == kKeyRight;
    switch (toolkit.activeInputField) {
        case 0: {
            if (!up && !down) return;
            const int32_t r = focusedRow();
            if (r == 0) focusRow(1);
            else if (r == 1 && up) openPasswordFieldFromKeyboard();
            else if (r == kRowCount && down) openNameFieldFromKeyboard();
            else focusRow(up ? r - 1 : r + 1);
            return;
        }
        case kNameFieldNumber:
            if (sideways) {
                newUserNameField.caption = applyEditCursorKey(key);
            } else if (up) {
                endEditFromKeyboard();
                focusRow(kRowCount);
            } else if (down) {
                endEditFromKeyboard();
                openPasswordFieldFromKeyboard();
            }
            return;
        case kPasswordFieldNumber:
            if (sideways) {
                adminPasswordField.caption = applyEditCursorKey(key);
            } else if (up) {
                endEditFromKeyboard();
                openNameFieldFromKeyboard();
            } else if (down) {
                endEditFromKeyboard();
                focusRow(1);
            }
            return;
        default:
            return;
    }
}

// A click outside the edited field or the open list, and the end of an edit,
// go the screen's own way: the list's opener is reset, and Return moves on to
// the field's button.
bool runOwnTemplateCode(int32_t action) {
    switch (action) {
        case clickOutsideList:
        case clickOutsideField:
            endEditOrCloseList();
            return true;
        case editInProgress:
            runEditingStep();
            return true;
        default:
            return false;
    }
}

void drawScreenContent() {
    drawCornerAnimation(unit.frameCounter / 5);
    drawScreenText(kBlackText, "Velmaroc ............................ ", 130, 680);
    drawRule(kOliveRule, 25, 675, 985, 675);
    drawGroup("User Management: Click your Name from the list or add a new user", 30, 617, 25, 983, 338, 610);
    drawScreenText(kBlackText, "User Name: ", 130, 590);
    drawScreenText(kBlackText, "Tessitura: ", 500, 590);
    drawScreenText(kBlackText, "Delete: ", 620, 590);
    drawScreenText(kBlackText, "Import TimeLine Stats: ", 720, 590);
    drawScreenText(kBlackText, "New User: ", 130, 410);
    drawScreenText(kBlackText, "Tessitura: ", 500, 410);
    drawScreenText(kBlackText, "Add User: ", 620, 410);
    drawScreenText(kBlackText, "Admin Password ", 130, 370);
    drawScreenText(kBlackText, "Activate (needed for delete Users)", 500, 370);
    drawGroup("Control:", 350, 185, 345, 983, 130, 178);
    drawScreenText(kBlackText, "Quit Program .............", 350, 158);
}

}  // namespace

// ---- Set-up ----

void fillUserRows() {
    for (int32_t r = 1; r <= kRowCount; ++r) {
        UserRow& current = row(r);
        const UserRecord& record = rowRecord(r);
        const int32_t y = rowBaseline(r);
        Widget* previous = r == 1 ? &aboutButton : &row(r - 1).del;
        defineWidget(0, current.name, WidgetKind::button, 130, 390, y, y + 18, WidgetState::idle, 1, record.name,
                     previous);
        defineWidget(0, current.tessitura, WidgetKind::dropDown, 500, 572, y, y + 18, WidgetState::idle, 1,
                     tessituraText(record.tessitura), &current.name);
        defineWidget(0, current.del, WidgetKind::button, 620, 657, y, y + 18, WidgetState::idle, 1, "Del",
                     &current.tessitura);
        defineWidget(0, current.import, WidgetKind::button, 720, 787, y, y + 18, WidgetState::idle, 1, "Import",
                     nullptr);
    }
}

void createUserScreenWidgets() {
    beginWidgetSetUp(unit);
    defineWidget(0, aboutButton, WidgetKind::button, 620, 683, 680, 698, WidgetState::idle, 1, "About", nullptr);
    fillUserRows();
    defineWidget(kNameFieldNumber, newUserNameField, WidgetKind::textField, 130, 390, 388, 406, WidgetState::idle,
                 1, "", &row(kRowCount).del);
    defineWidget(0, newUserTessituraList, WidgetKind::dropDown, 500, 572, 388, 406, WidgetState::idle, 1, "high",
                 &newUserNameField);
    defineWidget(0, addButton, WidgetKind::button, 620, 657, 388, 406, WidgetState::idle, 1, "Add",
                 &newUserTessituraList);
    defineWidget(kPasswordFieldNumber, adminPasswordField, WidgetKind::passwordField, 130, 470, 344, 362,
                 WidgetState::idle, 1, "", &addButton);
    defineWidget(0, authorizeButton, WidgetKind::button, 500, 609, 344, 362, WidgetState::idle, 1, "Authorize",
                 &adminPasswordField);
    defineWidget(0, exitButton, WidgetKind::button, 620, 669, 158, 176, WidgetState::idle, 1, "Exit",
                 &authorizeButton);
    exitButton.next = &aboutButton;  // the ring closes
    newUserNameField.maxLength = kFieldCharacterLimit;
    adminPasswordField.maxLength = kFieldCharacterLimit;

    // Hit-test order: "About", the rows, the "Import" buttons, the new-user
    // row, the password row, "Exit".
    std::vector<WidgetEntry> entries;
    entries.emplace_back(&aboutButton, kAbout, "display About-Info", "display About Info");
    for (int32_t r = 1; r <= kRowCount; ++r) {
        UserRow& current = row(r);
        entries.emplace_back(&current.name, kSignInBase + r, "start lesson with this user",
                             r == 1 ? "start the lessons with this user" : "start the lessons with this User");
        WidgetEntry list(&current.tessitura, 0, "set Tessitura for this user", "set the Tessitura for this User");
        list.leftPressAction = kOpenRowListBase + r;
        entries.push_back(list);
        entries.emplace_back(&current.del, kDeleteBase + r, "delete this user", "delete this User");
    }
    for (int32_t r = 1; r <= kRowCount; ++r)
        entries.emplace_back(&row(r).import, kImportBase + r, "import statistics for this user",
                             "import statistics for this User");
    entries.emplace_back(&newUserNameField, kOpenNameField, "clear the field and enter a new user name",
                         "enter a new user name");
    WidgetEntry newList(&newUserTessituraList, 0, "set Tessitura for the new user",
                        "set the Tessitura for the new User");
    newList.leftPressAction = kOpenNewUserList;
    entries.push_back(newList);
    entries.emplace_back(&addButton, kAddUser, "add the new user to the selection list");
    entries.emplace_back(&adminPasswordField, kOpenPasswordField, "enter the password for user deletions",
                         "clear and set the user deletion password");
    entries.emplace_back(&authorizeButton, kSwitchAuthorisation, "authorize/deauthorize user deletion",
                         "activate/deactivate the authorization for user deletion");
    entries.emplace_back(&exitButton, kExit, "exit the program");
    unit.widgets = std::move(entries);

    unit.runningPhase = kRunningPhase;
    unit.frameCounterLimit = kFrameCounterLimit;
    unit.hooks = {};
    unit.hooks.runAction = runOwnAction;
    unit.hooks.runTemplateCode = runOwnTemplateCode;
    unit.hooks.alertFollowUp = alertFollowUp;
    unit.hooks.applyListItem = applyTessituraItem;
    unit.hooks.keyboard = userScreenKeyboard;
    unit.hooks.specialKey = userScreenSpecialKey;
    unit.hooks.enter = [] {
        moveFocus(&row(1).name);
        // A score file made anew at start-up: the first visit says so.
        UserDataNotice notice;
        if (takeUserDataNotice(notice)) {
            setAlertText(notice[0], notice[1], notice[2]);
            toolkit.alertKind = 0;
        }
    };
    unit.hooks.drawContent = drawScreenContent;
    unit.restartsFrameGrid = true;
    unit.pictureIndex = kPictureChoosing;
    unit.title = "Make your Choice: Select a User or Add a new User";
    unit.entryHint = {"Select a user by clicking on its name", "or click in the New User Field to add a new User"};
}

}  // namespace vm::user_screen
