/*
 * Runs the first set-up of the administrator account: a name field, a password field and the Go
 * and Exit buttons, tied to the shared screen template by hooks. Entering opens the name field and
 * leaves editInProgress pending, so runEditingStep is called until the edit is finished and the
 * field's text is copied into its entry string. Go checks both entries, writes the two files and
 * switches to the user screen; Exit leaves without writing them. The steps pass control to each
 * other through unit.pendingAction and the toolkit's edit state, which both fields share.
 */
#include "screens/installation_screen.h"

#include <GL/gl.h>
#include <sodium.h>

#include "core/program_state.h"
#include "screens/user_screen.h"
#include "song/render/corner_animation.h"
#include "ui/screen_text.h"
#include "ui/text_editing.h"
#include "userdata/admin_password.h"
#include "userdata/damaged_files.h"
#include "userdata/score_file.h"
#include "userdata/users_file.h"

namespace vm::installation_screen {

ScreenUnit unit;
std::string adminNameEntry;
std::string adminPasswordEntry;
Widget adminNameField, adminPasswordField, installGoButton, installExitButton;

namespace {

constexpr const char* kEnteringTitle = "First Time Use: Finishing installation";
constexpr const char* kRunningTitle = "First Time Use: Finish installation";

// Tab and Return mean that the user moves on to the next item; an edit finished in another way is
// handed to continueAsTemplate.
bool lastKeyEndsWithMove() { return toolkit.lastEditKey == kTabKey || toolkit.lastEditKey == kReturnKey; }

void wipeEditBuffer() {
    // sodium_memzero is not optimised away, as a plain memset of memory nobody reads again may be.
    // The whole buffer is cleared, not just editLength characters, so no tail of a longer earlier
    // text stays behind.
    sodium_memzero(toolkit.editBuffer.data(), toolkit.editBuffer.size());
    toolkit.editLength = 0;
    toolkit.editCursor = 0;
}

// Editing stops after a refused entry; the alert waits for two releases.
void endEditAfterRefusal() {
    // With activeInputField at 0, installationKeyboard sends no more keys to a field, and with
    // pendingAction at 0 no further edit step runs.
    toolkit.textEditActive = false;
    toolkit.activeInputField = 0;
    wipeEditBuffer();
    toolkit.alertKind = kAlertStaysOnce;
    unit.pendingAction = 0;
}

// What the template does after an edit that did not end with a move onward.
void continueAsTemplate() {
    if (focusNextField()) {
        unit.pendingAction = editInProgress;
    } else {
        toolkit.inputPrompt.clear();
        unit.pendingAction = 0;
    }
}

void applyNameField() {
    // The entry is replaced before it is checked, so a refused empty text also empties a name
    // accepted earlier, and go() will then refuse it too.
    adminNameEntry = editText();
    if (adminNameEntry.empty()) {
        setAlertText("AdminName must have at least 1 character", "", "");
        endEditAfterRefusal();
        return;
    }
    toolkit.alertLines[0].clear();
    toolkit.alertLines[1] = "AdminName set to: ";
    toolkit.alertLines[2] = shortString(adminNameEntry);
    toolkit.inputPrompt.clear();
    if (!lastKeyEndsWithMove()) {
        continueAsTemplate();
        return;
    }
    // Return or Tab go on to the password, which always starts empty: its
    // caption only shows the mask, never the characters.
    beginFieldEdit(adminPasswordField, 0);
    moveFocus(&adminPasswordField);
    toolkit.inputPrompt = "Type a password and press <Return> or hit <Escape>";
    unit.pendingAction = editInProgress;
}

// Three outcomes by length: 0 is accepted and stays empty, so that go() puts in the default; 1 to
// 4 is refused; 5 or more is accepted. The text has to be read from the edit state before
// wipeEditBuffer clears it.
void applyPasswordField() {
    wipeText(adminPasswordEntry);
    adminPasswordEntry = editText();
    const std::size_t length = adminPasswordEntry.size();
    if (length >= 1 && length <= 4) {
        setAlertText("AdminPassword must have at least 5 characters", "", "");
        endEditAfterRefusal();
        return;
    }
    if (length > 4) {
        toolkit.alertLines[0].clear();
        toolkit.alertLines[1] = "AdminPassword changed 1";
        toolkit.alertLines[2].clear();
        toolkit.inputPrompt.clear();
    }
    if (!lastKeyEndsWithMove()) {
        continueAsTemplate();
        return;
    }
    // The edit is closed by hand here. Since activeInputField is 0 and editFinished is true, the
    // next runEditingStep takes its default branch, which shows the hint about Go and Exit.
    toolkit.textEditActive = false;
    toolkit.activeInputField = 0;
    toolkit.editFinished = true;
    wipeEditBuffer();
    moveFocus(&installGoButton);
    toolkit.inputPrompt = "Click Go to Finish or hit <Return>";
    unit.pendingAction = editInProgress;
}

// Action 6: the edit goes on every frame until it is finished; then the
// field is applied.
void runEditingStep() {
    if (!toolkit.editFinished) {
        if (toolkit.editedWidget) showEditText(*toolkit.editedWidget, unit.frameCounter);
        return;
    }
    switch (toolkit.activeInputField) {
        case kNameField:
            applyNameField();
            return;
        case kPasswordField:
            applyPasswordField();
            return;
        default:
            toolkit.inputPrompt.clear();
            toolkit.alertLines[0].clear();
            toolkit.alertLines[1] = "Click \"Go\" to finish the Installation";
            toolkit.alertLines[2] = "or click \"Exit\" to quit the program unchanged";
            continueAsTemplate();
            return;
    }
}

void go() {
    dropFocus();
    if (adminNameEntry.empty()) {
        setAlertText("AdminName must have at least 1 Character", "", "");
        toolkit.alertKind = kAlertNameMissing;
    } else {
        if (adminPasswordEntry.empty()) {
            // The default goes through the same length check below as a typed password, so it
            // needs at least 5 characters itself or Go could not finish.
            adminPasswordEntry = defaultAdminPassword;
            clearAlertLines();
        }
        // Checked again because a refused password stays in adminPasswordEntry: after "abcd" the
        // size is 4, and Go shows the alert whose dismissal reopens the password field.
        if (adminPasswordEntry.size() < 5) {
            setAlertText("AdminPassword must have at least 5 characters", "", "");
            toolkit.alertKind = kAlertPasswordShort;
        } else {
            // The score file first: a users file is what tells the next start
            // that the installation is done, so it must never exist without
            // its score file.
            createScoreFile();
            createUsersFile(adminNameEntry, adminPasswordEntry);
            // The password may be wiped only after createUsersFile has used it. The edit buffer is
            // cleared as well, since it can still hold typed characters.
            wipeText(adminPasswordEntry);
            wipeEditBuffer();
            user_screen::createUserScreenWidgets();
            session.currentScreen = userScreen;
        }
    }
    // Reached after a refusal as well as after success, so that the button can be used again and
    // the same action does not run a second time.
    installGoButton.state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

void exitProgram() {
    dropFocus();
    installExitButton.value = installExitButton.value == 0 ? 1 : 0;
    session.currentScreen = quitProgram;
    installExitButton.state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

// A damaged users file put aside at start-up: the alert says where it went;
// dismissing it opens the name field again.
void showUserDataNotice() {
    UserDataNotice notice;
    if (!takeUserDataNotice(notice)) return;
    setAlertText(notice[0], notice[1], notice[2]);
    toolkit.alertKind = kAlertNameMissing;
}

// Exit quits whatever the fields hold: its click never ends an edit (an
// empty name would be refused first) nor only dismisses an alert.
bool exitFirst(int button, int state, int x, int y) {
    // Only button 0, the left one, over Exit is taken. Both its press and its release return true
    // and go no further, but the action is set only once handleWidgetClick reports kExitAction.
    if (button != 0 || !widgetHit(installExitButton, x, y)) return false;
    int32_t released = 0;
    handleWidgetClick(button, state, x, y, installExitButton, 0, 0, kExitAction, 0, released);
    if (released == kExitAction) {
        unit.pendingAction = kExitAction;
        unit.deferredAction = 0;
    }
    return true;
}

// Turns the kind of a dismissed alert into the action that reopens the field at fault. Other
// kinds, kAlertStaysOnce among them, give 0, so no field opens.
int32_t alertFollowUp(int32_t kind) {
    if (kind == kAlertNameMissing) return kEditNameAction;
    if (kind == kAlertPasswordShort) return kEditPasswordAction;
    return 0;
}

bool runOwnTemplateCode(int32_t action) {
    // Only the edit step is handled here; false leaves other action codes, such as kGoAction, to
    // be dealt with elsewhere.
    if (action != editInProgress) return false;
    runEditingStep();
    return true;
}

void runOwnAction(int32_t action) {
    switch (action) {
        case kGoAction:
            go();
            return;
        case kExitAction:
            exitProgram();
            return;
        case kEditNameAction:
            openFieldForEditing(unit, adminNameField, "Type your Name and press <Return> or hit <Escape>",
                                FieldCaret::atClick);
            return;
        case kEditPasswordAction:
            openFieldForEditing(unit, adminPasswordField, "Type a Password and press <Return> or hit <Escape>",
                                FieldCaret::atClick);
            return;
        default:
            unit.pendingAction = 0;
            return;
    }
}

// Routes a key by the field being edited. A refused name key leaves the text unchanged and shows
// the reason, while a key that isPasswordKey rejects is dropped without a message. With no field
// active, Return starts Go if that button has the focus; other keys bring up the hint.
void installationKeyboard(unsigned char key) {
    if (toolkit.activeInputField == kNameField) {
        if (const std::string_view refused = nameKeyRefusal(key); !refused.empty()) {
            // Said on a hint line: the edit goes on.
            setAlertText("", refused, "");
            toolkit.alertKind = 0;
        } else {
            adminNameField.caption = applyEditKey(key);
        }
        return;
    }
    if (toolkit.activeInputField == kPasswordField) {
        if (isPasswordKey(key)) adminPasswordField.caption = applyEditKey(key);
        return;
    }
    if (key == kReturnKey && toolkit.focusedWidget == &installGoButton) {
        unit.pendingAction = kGoAction;
        return;
    }
    setAlertText("Click a field to change it", "Click \"Go\" to finish the Installation",
                 "or \"Exit\" to quit the program without changes");
    toolkit.alertKind = 0;
}

// The texts above the fields, those of the entering frame first.
void drawTexts() {
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    const std::array<std::string, 4> texts = installationTexts(unit.screenPhase);
    // Each row is 40 lower than the one before: 410, 370, 330, 290. That puts each text just above
    // its widget, whose upper edge is at 406, 366, 328 or 288, so both sets of numbers have to be
    // changed together.
    for (std::size_t i = 0; i < texts.size(); ++i)
        drawTextAt(unit.font, texts[i], 130, static_cast<float>(410 - 40 * static_cast<int32_t>(i)));
}

}  // namespace

std::array<std::string, 4> installationTexts(int32_t phase) {
    // Built from the constant that go() falls back on, so the password shown is the one stored
    // when the field is left empty.
    const std::string quotedDefault = "\"" + defaultAdminPassword + "\"";
    if (phase == 0) {
        return {"Admin User: ",
                "Admin Password (the default Password is " + quotedDefault + " - hit Return to keep it)",
                "Finish Initialisation", "Quit Program"};
    }
    return {"New User: ",
            "Set Teacher Admin Password (the default Password is " + quotedDefault + " - hit Return to keep it)",
            "Finish Initialisation", "quit Programm"};
}

void createInstallationWidgets() {
    beginWidgetSetUp(unit);
    // The last argument links each widget to the one defined before it, and the name field to
    // Exit, which closes the ring: name, Exit, Go, password, name. A new widget has to be fitted
    // into this ring.
    defineWidget(kNameField, adminNameField, WidgetKind::textField, 130, 390, 390, 406, WidgetState::idle, 1, "",
                 &installExitButton);
    defineWidget(kPasswordField, adminPasswordField, WidgetKind::passwordField, 130, 390, 350, 366,
                 WidgetState::idle, 1, "", &adminNameField);
    defineWidget(0, installGoButton, WidgetKind::button, 130, 175, 310, 328, WidgetState::idle, 1, "Go",
                 &adminPasswordField);
    defineWidget(0, installExitButton, WidgetKind::button, 130, 175, 270, 288, WidgetState::idle, 1, "Exit",
                 &installGoButton);
    // The users file keeps 40 characters of a name; a longer password could never be typed again.
    adminNameField.maxLength = kFieldCapacity;
    adminPasswordField.maxLength = kFieldCapacity;
    unit.widgets = {
        {&adminNameField, kEditNameAction, "activate Name Input Field", "clear and activate Name Input Field"},
        {&adminPasswordField, kEditPasswordAction, "activate Password Input Field",
         "clear and activate Password Input Field"},
        {&installGoButton, kGoAction, "finish Installation and begin using the program"},
        {&installExitButton, kExitAction, "Exit the program"},
    };
    unit.runningPhase = kRunningPhase;
    unit.frameCounterLimit = 190;
    // Resets the hooks first, so those not assigned below keep their defaults even when the set-up
    // runs again.
    unit.hooks = {};
    unit.hooks.runAction = runOwnAction;
    unit.hooks.runTemplateCode = runOwnTemplateCode;
    unit.hooks.alertFollowUp = alertFollowUp;
    unit.hooks.keyboard = installationKeyboard;
    unit.hooks.enter = [] {
        // The order matters: enterInstallationScreen clears the alert lines, so a notice set
        // before it would be lost.
        enterInstallationScreen();
        showUserDataNotice();
    };
    unit.hooks.mouseFirst = exitFirst;
    unit.hooks.drawContent = [] {
        // The counter runs from 0 to 189, so the division gives steps 0 to 37, each held for 5
        // frames.
        drawCornerAnimation(unit.frameCounter / 5);
        drawTexts();
    };
    unit.drawsEnteringFrame = true;
    unit.restartsFrameGrid = true;
    unit.twoReleaseAlertKind = kAlertStaysOnce;
    unit.hoverWaitsForRelease = true;
    unit.keysWaitForFinishedEdit = true;
    unit.pictureIndex = kPictureInstallation;
    unit.title = kRunningTitle;
    unit.enteringTitle = kEnteringTitle;
}

void enterInstallationScreen() {
    // Opens the name field empty, whatever an earlier visit left in its caption. The pending
    // action set at the end is what makes runEditingStep run; without it the field would be open
    // but never applied.
    beginFieldEdit(adminNameField, 0);
    toolkit.editLength = 0;
    toolkit.editCursor = 0;
    adminNameField.caption.clear();
    moveFocus(&adminNameField);
    toolkit.helpLine.clear();
    toolkit.inputPrompt = "Please type your Name and press <Return>";
    clearAlertLines();
    unit.pendingAction = editInProgress;
}

}  // namespace vm::installation_screen
