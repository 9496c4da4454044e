#include "ui/screen_template.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include <string>

#include "core/program_state.h"
#include "app/program_reset.h"
#include "support/gl_window.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace screen_template_test {

namespace {

using vm::Widget;
using vm::WidgetKind;
using vm::WidgetState;

// A small screen built on the template: a button, a drop-down, a name field
// and a password field, with the screen's own codes 20..23.
namespace sample_screen {

vm::ScreenUnit unit;
Widget pressButton, voiceList, nameField, passwordField;
std::vector<int32_t> ranActions;
std::vector<std::pair<int32_t, int32_t>> chosenItems;
std::vector<std::pair<int32_t, std::string>> appliedFields;
constexpr std::array<std::string_view, 3> voices{"low", "medium", "high"};

void runSampleAction(int32_t action) {
    ranActions.push_back(action);
    switch (action) {
        case 21:
            vm::openDropDownList(unit, 1, voiceList, voices, "Choose your voice from the menu");
            return;
        case 22:
            vm::openFieldForEditing(unit, nameField, "Type your Name", vm::FieldCaret::atClick);
            return;
        case 23:
            vm::openFieldForEditing(unit, passwordField, "Type a Password", vm::FieldCaret::atEnd);
            return;
        default:
            unit.pendingAction = 0;
    }
}

bool applySampleField(int32_t field) {
    appliedFields.emplace_back(field, vm::editText());
    return true;
}

void createSampleWidgets() {
    vm::beginWidgetSetUp(unit);
    vm::defineWidget(0, pressButton, WidgetKind::button, 10, 60, 100, 120, WidgetState::idle, 1, "A", nullptr);
    vm::defineWidget(0, voiceList, WidgetKind::dropDown, 100, 200, 100, 120, WidgetState::idle, 1, "medium",
                     &pressButton);
    vm::defineWidget(1, nameField, WidgetKind::textField, 300, 500, 100, 116, WidgetState::idle, 1, "", &voiceList);
    vm::defineWidget(2, passwordField, WidgetKind::passwordField, 300, 500, 60, 76, WidgetState::idle, 1, "",
                     &nameField);
    unit.widgets = {{&pressButton, 20, "press A"},
                    {&voiceList, 21, "choose a voice"},
                    {&nameField, 22, "activate Name Input Field", "clear and activate Name Input Field"},
                    {&passwordField, 23, "activate Password Input Field"}};
    unit.hooks = {};
    unit.hooks.runAction = runSampleAction;
    unit.hooks.applyField = applySampleField;
    unit.hooks.applyListItem = [](int32_t owner, int32_t item) { chosenItems.emplace_back(owner, item); };
    unit.hooks.alertFollowUp = [](int32_t kind) { return kind == 2 ? 30 : 0; };
    unit.hooks.acceptsKey = [](int32_t field, unsigned char key) {
        return field == 2 ? vm::isPasswordKey(key) : vm::isNameKey(key);
    };
    unit.runningPhase = 2;
    unit.entryHint = {"Select a user by clicking on its name", "or click in the New User Field"};
    unit.keyHint = {"Click a field", "or \"Exit\"", ""};
    unit.defaultHint = "Click \"Exit\" to quit the program";
    unit.pendingAction = 0;
    unit.deferredAction = 0;
    unit.frameCounter = 0;
}

}  // namespace sample_screen

using namespace sample_screen;

class Template : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetSharedState();
        vm::resetWidgetToolkit();
        ranActions.clear();
        chosenItems.clear();
        appliedFields.clear();
        createSampleWidgets();
        vm::enterScreen(unit);  // the entering frame
    }
    // Mouse events in window pixels with y up.
    static int gy(int yUp) { return vm::windowState.windowHeight - yUp; }
    void press(int x, int yUp, int button = 0) { vm::templateMouse(unit, button, 0, x, gy(yUp)); }
    void release(int x, int yUp, int button = 0) { vm::templateMouse(unit, button, 1, x, gy(yUp)); }
    void click(int x, int yUp) {
        press(x, yUp);
        release(x, yUp);
    }
    void drag(int x, int yUp) { vm::templateMotion(unit, x, gy(yUp)); }
    void hover(int x, int yUp) { vm::templatePassiveMotion(unit, x, gy(yUp)); }
    void key(unsigned char k) { vm::templateKeyboard(unit, k, 0, 0); }
    void type(std::string_view text) {
        for (char c : text) key(static_cast<unsigned char>(c));
    }
    // What the display routine does with the actions at the start of a frame.
    void frame() {
        if (unit.pendingAction != 0 || unit.deferredAction != 0) vm::runTemplateAction(unit);
        ++unit.frameCounter;
    }
};

TEST_F(Template, TheEnteringFrameShowsTheHintAndStartsTheRunningPhase) {
    createSampleWidgets();
    vm::toolkit.alertKind = 5;
    vm::toolkit.helpLine = "old";
    release(30, 110);
    EXPECT_EQ(unit.pendingAction, 0) << "input is ignored before the first frame";
    EXPECT_EQ(pressButton.state, WidgetState::idle);
    vm::enterScreen(unit);
    EXPECT_EQ(unit.screenPhase, 2);
    EXPECT_EQ(vm::toolkit.alertKind, 0);
    EXPECT_EQ(vm::toolkit.helpLine, "");
    EXPECT_EQ(vm::toolkit.alertLines[0], "");
    EXPECT_EQ(vm::toolkit.alertLines[1], "Select a user by clicking on its name");
    EXPECT_FALSE(vm::alertIsUp()) << "hints do not block input";
}

TEST_F(Template, AReleaseRunsItsActionOnceEvenWhenTheMouseMovesOnBeforeTheFrame) {
    press(30, 110);
    EXPECT_EQ(pressButton.state, WidgetState::leftPressed);
    EXPECT_EQ(unit.pendingAction, 0);
    release(30, 110);
    EXPECT_EQ(unit.pendingAction, 20);
    EXPECT_EQ(unit.deferredAction, 20);
    hover(400, 108);  // over another widget: overwrites the pending action before the frame
    EXPECT_EQ(unit.pendingAction, 0);
    frame();
    frame();
    EXPECT_EQ(ranActions, std::vector<int32_t>{20});
}

TEST_F(Template, AReleaseOverAWidgetCountsEvenIfThePressWasElsewhere) {
    press(700, 700);
    release(30, 110);
    frame();
    EXPECT_EQ(ranActions, std::vector<int32_t>{20});
}

TEST_F(Template, HoverAndDragShowOneWidgetAndItsHelpLine) {
    hover(30, 110);
    EXPECT_EQ(pressButton.state, WidgetState::hovered);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to press A");
    hover(400, 108);
    EXPECT_EQ(pressButton.state, WidgetState::idle);
    EXPECT_EQ(nameField.state, WidgetState::hovered);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to clear and activate Name Input Field");
    vm::toolkit.mouseButtonDown = 1;
    drag(150, 110);
    EXPECT_EQ(nameField.state, WidgetState::idle);
    EXPECT_EQ(voiceList.state, WidgetState::leftPressed);
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to choose a voice");
    drag(700, 700);
    EXPECT_EQ(vm::toolkit.helpLine, "");
    EXPECT_EQ(voiceList.state, WidgetState::idle);
    click(30, 110);
    EXPECT_EQ(vm::toolkit.helpLine, "") << "a click that hits empties the help line";
}

TEST_F(Template, AClickOnNothingClearsHintsPromptAndHelp) {
    vm::setAlertText("", "hint 2", "hint 3");
    vm::toolkit.inputPrompt = "prompt";
    vm::toolkit.helpLine = "help";
    click(700, 700);
    EXPECT_EQ(vm::toolkit.alertLines[1], "");
    EXPECT_EQ(vm::toolkit.inputPrompt, "");
    EXPECT_EQ(vm::toolkit.helpLine, "");
    EXPECT_EQ(unit.pendingAction, 0);
}

TEST_F(Template, AnAlertTakesOnlyTheReleaseThatDismissesItAndRunsItsFollowUp) {
    vm::moveFocus(&pressButton);
    vm::setAlertText("AdminName must have at least 1 Character", "", "");
    vm::toolkit.alertKind = 2;
    press(30, 110);
    EXPECT_EQ(pressButton.state, WidgetState::idle) << "presses do nothing while an alert is up";
    EXPECT_TRUE(vm::alertIsUp());
    release(700, 700);
    EXPECT_FALSE(vm::alertIsUp());
    EXPECT_EQ(unit.pendingAction, 30);
    EXPECT_EQ(vm::toolkit.alertKind, 2) << "the kind is kept";
    EXPECT_EQ(vm::toolkit.focusedWidget, nullptr);
    EXPECT_FALSE(pressButton.focused);
}

TEST_F(Template, ReturnOrEscapeDismissAnAlertAndOtherKeysDoNothing) {
    for (unsigned char dismissing : {13, 27}) {
        vm::setAlertText("Please add a user first.", "", "");
        vm::toolkit.alertKind = 7;  // a kind the screen does not list
        unit.pendingAction = 99;
        key('x');
        EXPECT_TRUE(vm::alertIsUp());
        EXPECT_EQ(unit.pendingAction, 99);
        key(dismissing);
        EXPECT_FALSE(vm::alertIsUp());
        EXPECT_EQ(unit.pendingAction, 0);
    }
}

TEST_F(Template, MotionStillWorksWhileAnAlertIsUp) {
    vm::setAlertText("An alert", "", "");
    hover(30, 110);
    EXPECT_EQ(pressButton.state, WidgetState::hovered);
    EXPECT_TRUE(vm::alertIsUp());
}

TEST_F(Template, KeysWithNoFieldShowTheHintsAndReturnActsOnTheFocusedWidget) {
    vm::setAlertText("", "a hint", "");
    key('q');
    EXPECT_EQ(vm::toolkit.alertLines[0], "Click a field");
    EXPECT_EQ(vm::toolkit.alertLines[1], "or \"Exit\"");
    EXPECT_EQ(vm::toolkit.alertKind, 0);
    vm::clearAlertLines();
    vm::moveFocus(&pressButton);
    key(13);
    EXPECT_EQ(unit.pendingAction, 20);
    vm::setAlertText("", "hint", "hint");
    vm::templateSpecialKey(unit, vm::kKeyDown, 0, 0);
    EXPECT_EQ(vm::toolkit.alertLines[1], "") << "special keys clear the hints too";
}

class TemplateList : public Template {
protected:
    void SetUp() override {
        Template::SetUp();
        click(150, 110);  // release on the drop-down: action 21 opens the list
        frame();
        ASSERT_TRUE(vm::toolkit.dropDownOpen);
    }
    // Items lie 22 pixels apart below the opener (100..120): 78..98, 56..76, 34..54.
    static int itemY(int i) { return 88 - 22 * i; }
};

TEST_F(TemplateList, OpeningFillsTheListBelowTheOpener) {
    EXPECT_EQ(vm::toolkit.openListOwner, 1);
    EXPECT_EQ(vm::toolkit.dropDownItemCount, 3);
    EXPECT_EQ(vm::toolkit.dropDownFrame.xLeft, 100);
    EXPECT_EQ(vm::toolkit.dropDownFrame.caption, "medium");
    EXPECT_EQ(vm::toolkit.dropDownItems[1].caption, "medium");
    EXPECT_EQ(vm::toolkit.dropDownItems[1].yBottom, 56);
    EXPECT_EQ(vm::toolkit.inputPrompt, "Choose your voice from the menu");
    EXPECT_EQ(unit.pendingAction, 0);
}

TEST_F(TemplateList, AScreenMayHideTheOpenListFromItsFrame) {
    REQUIRE_GL_WINDOW();
    // Pixels of the list's backing, around and between its rows below the opener.
    auto backingPixels = [] {
        testing_support::clearGlWindow();
        vm::drawScreenFrame(unit);
        int n = 0;
        for (const testing_support::Pixel& p : testing_support::readPixels(96, 30, 110, 94))
            if (p.r > p.g + 20 && p.b > p.g + 10) ++n;  // its purple, blended or not
        return n;
    };
    EXPECT_GT(backingPixels(), 100) << "the open list is drawn";
    unit.showsOpenList = false;
    EXPECT_EQ(backingPixels(), 0) << "a hidden list draws nothing";
    EXPECT_TRUE(vm::toolkit.dropDownOpen) << "hiding it leaves the list open";
}

TEST_F(TemplateList, ALeftReleaseOnAnItemChoosesIt) {
    press(150, itemY(2));
    EXPECT_EQ(vm::toolkit.dropDownItems[2].state, WidgetState::leftPressed);
    EXPECT_EQ(vm::toolkit.dropDownHoverItem, 2);
    EXPECT_EQ(unit.pendingAction, 0);
    release(150, itemY(2));
    EXPECT_EQ(unit.pendingAction, vm::listItemChosen);
    frame();
    EXPECT_EQ(voiceList.caption, "high");
    EXPECT_EQ(chosenItems, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));
    EXPECT_FALSE(vm::toolkit.dropDownOpen);
    EXPECT_EQ(vm::toolkit.openListOwner, 0);
    EXPECT_EQ(vm::toolkit.inputPrompt, "");
    EXPECT_EQ(vm::toolkit.dropDownItems[2].value, 0);
    EXPECT_EQ(vm::toolkit.dropDownItems[0].value, 1);
    EXPECT_EQ(unit.pendingAction, 0);
}

TEST_F(TemplateList, TheReleasedItemIsChosenWhereverTheMouseGoesBeforeTheFrame) {
    release(150, itemY(0));
    hover(150, itemY(1));
    EXPECT_EQ(vm::toolkit.dropDownHoverItem, 1);
    frame();
    EXPECT_EQ(voiceList.caption, "low");
    click(150, 110);
    frame();
    release(150, itemY(2));
    hover(700, 700);  // off the list: the hover index becomes 999
    EXPECT_EQ(vm::toolkit.dropDownHoverItem, vm::kNoListItem);
    frame();
    EXPECT_EQ(voiceList.caption, "high");
}

TEST_F(TemplateList, PressingInAGapOrOutsideClosesWithoutChoosing) {
    for (int y : {77, 55, 33, 10}) {  // the gaps between items, below the last one, far away
        if (!vm::toolkit.dropDownOpen) {
            click(150, 110);
            frame();
        }
        press(150, y);
        EXPECT_EQ(unit.pendingAction, vm::clickOutsideList) << y;
        EXPECT_EQ(unit.deferredAction, vm::clickOutsideList) << y;
        frame();
        EXPECT_FALSE(vm::toolkit.dropDownOpen) << y;
        EXPECT_EQ(voiceList.caption, "medium");
        release(150, y);  // the release that follows lands on the screen as usual
        frame();
    }
    EXPECT_TRUE(chosenItems.empty());
}

TEST_F(TemplateList, PressingTheOpenerRowClosesTheList) {
    press(150, 110);
    EXPECT_EQ(unit.pendingAction, vm::listFramePressed);
    frame();
    EXPECT_FALSE(vm::toolkit.dropDownOpen);
    EXPECT_TRUE(chosenItems.empty());
}

TEST_F(TemplateList, HoverAndDragFollowTheItemUnderTheMouse) {
    hover(150, itemY(1));
    EXPECT_EQ(vm::toolkit.dropDownItems[1].state, WidgetState::hovered);
    EXPECT_EQ(vm::toolkit.dropDownItems[0].state, WidgetState::idle);
    EXPECT_EQ(vm::toolkit.dropDownHoverItem, 1);
    EXPECT_EQ(voiceList.state, WidgetState::leftReleased) << "the widgets are not tested while the list is open";
    vm::toolkit.mouseButtonDown = 1;
    drag(150, itemY(0));
    EXPECT_EQ(vm::toolkit.dropDownItems[0].state, WidgetState::leftPressed);
    EXPECT_EQ(vm::toolkit.dropDownItems[1].state, WidgetState::idle);
    EXPECT_EQ(vm::toolkit.dropDownHoverItem, 0);
    EXPECT_EQ(unit.pendingAction, 0);
    drag(700, 700);
    EXPECT_EQ(vm::toolkit.dropDownHoverItem, vm::kNoListItem);
}

class TemplateEdit : public Template {
protected:
    void SetUp() override {
        Template::SetUp();
        // A release 4 + 9 * 2 pixels into the name field puts the caret at 2.
        click(300 + 22, 108);
        frame();
        ASSERT_TRUE(vm::toolkit.textEditActive);
    }
};

TEST_F(TemplateEdit, AClickStartsEditingAtTheClickedCharacter) {
    EXPECT_EQ(vm::toolkit.editedWidget, &nameField);
    EXPECT_EQ(vm::toolkit.activeInputField, 1);
    EXPECT_EQ(nameField.state, WidgetState::editing);
    EXPECT_EQ(vm::toolkit.focusedWidget, &nameField);
    EXPECT_EQ(vm::toolkit.inputPrompt, "Type your Name");
    EXPECT_EQ(unit.pendingAction, vm::editInProgress);
    EXPECT_EQ(vm::toolkit.editCursor, 0) << "the field is empty";
}

TEST_F(TemplateEdit, TypedKeysPassTheScreensFilterAndShowEveryFrame) {
    type(" Ann e.");  // no leading blank, no point in a name
    EXPECT_EQ(nameField.caption, "Ann e");
    unit.frameCounter = 4;
    frame();
    EXPECT_EQ(vm::toolkit.caretLine.x, 300 + 4 + 9 * 5);
    vm::templateSpecialKey(unit, vm::kKeyLeft, 0, 0);
    vm::templateSpecialKey(unit, vm::kKeyLeft, 0, 0);
    type("-");
    EXPECT_EQ(nameField.caption, "Ann- e");
    key(13);
    frame();
    EXPECT_EQ(appliedFields, (std::vector<std::pair<int32_t, std::string>>{{1, "Ann- e"}}));
    EXPECT_FALSE(vm::toolkit.textEditActive);
    EXPECT_EQ(vm::toolkit.inputPrompt, "");
    EXPECT_EQ(unit.pendingAction, 0);
}

TEST_F(TemplateEdit, AClickInsideTheFieldMovesTheCaret) {
    type("abcdef");
    click(300 + 4 + 9 * 3 + 2, 108);
    EXPECT_EQ(vm::toolkit.editCursor, 3);
    EXPECT_EQ(nameField.state, WidgetState::editing);
    EXPECT_EQ(unit.pendingAction, vm::editInProgress);
    vm::toolkit.mouseButtonDown = 1;
    drag(300 + 4 + 9 * 5, 108);
    EXPECT_EQ(vm::toolkit.editCursor, 5);
}

TEST_F(TemplateEdit, AClickOnAnotherWidgetEndsTheEditAndDoesNotActivateIt) {
    type("Bo");
    press(30, 110);
    EXPECT_EQ(unit.pendingAction, vm::clickOutsideField);
    release(30, 110);
    EXPECT_EQ(pressButton.state, WidgetState::idle);
    frame();  // 4: the edit is finished, then 6
    EXPECT_EQ(unit.pendingAction, vm::editInProgress);
    EXPECT_TRUE(vm::toolkit.editFinished);
    EXPECT_EQ(nameField.state, WidgetState::idle);
    frame();  // 6: the field is applied
    EXPECT_EQ(appliedFields, (std::vector<std::pair<int32_t, std::string>>{{1, "Bo"}}));
    EXPECT_EQ(ranActions, std::vector<int32_t>{22}) << "the button's action did not run";
    EXPECT_FALSE(vm::toolkit.textEditActive);
}

TEST_F(TemplateEdit, DraggingOutOfTheFieldEndsTheEdit) {
    type("Bo");
    vm::toolkit.mouseButtonDown = 1;
    drag(30, 110);
    EXPECT_EQ(unit.pendingAction, vm::clickOutsideField);
    frame();
    frame();
    EXPECT_EQ(appliedFields.size(), 1u);
}

TEST_F(TemplateEdit, TabGoesOnToTheNextFieldOnceTheFocusHasLeft) {
    type("Bo");
    vm::dropFocus();  // as a screen does when it moves on
    key(9);
    frame();
    EXPECT_EQ(vm::toolkit.editedWidget, &passwordField);
    EXPECT_EQ(vm::toolkit.activeInputField, 2);
    EXPECT_EQ(unit.pendingAction, vm::editInProgress);
    type("p+ss w");
    EXPECT_EQ(passwordField.caption, "******");
    key(13);
    frame();
    EXPECT_EQ(appliedFields.back(), (std::pair<int32_t, std::string>{2, "p+ss w"}));
    EXPECT_FALSE(vm::toolkit.textEditActive);
}

TEST_F(TemplateEdit, EscapeEndsTheEditWithTheOldTextAndShowsTheDefaultHint) {
    type("zz");
    key(27);
    EXPECT_EQ(nameField.caption, "") << "the text the field had when editing began";
    frame();
    EXPECT_TRUE(appliedFields.empty()) << "no field is applied after Escape";
    EXPECT_EQ(vm::toolkit.alertLines[1], "Click \"Exit\" to quit the program");
    EXPECT_FALSE(vm::toolkit.textEditActive);
}

TEST_F(TemplateEdit, WhileEditingTheResolveRoutineKeepsTheFocusOnTheField) {
    pressButton.action = 0;
    pressButton.state = WidgetState::hovered;
    vm::moveFocus(&pressButton);
    EXPECT_EQ(vm::resolveWidgetAction(unit, pressButton), vm::editInProgress);
    EXPECT_EQ(vm::toolkit.focusedWidget, &nameField);
    EXPECT_EQ(nameField.state, WidgetState::editing);
    EXPECT_EQ(pressButton.state, WidgetState::hovered);
    EXPECT_FALSE(pressButton.focused);
}

TEST_F(TemplateEdit, PassiveMotionLeavesTheWidgetsAloneWhileEditing) {
    vm::toolkit.helpLine = "";
    hover(30, 110);
    EXPECT_EQ(pressButton.state, WidgetState::idle);
    EXPECT_EQ(vm::toolkit.helpLine, "");
}

TEST(TemplateResolve, OnlyTheHitWidgetKeepsItsState) {
    vm::resetWidgetToolkit();
    createSampleWidgets();
    vm::toolkit.inputPrompt = "a prompt";
    pressButton.state = WidgetState::hovered;
    nameField.state = WidgetState::leftPressed;
    nameField.action = 22;
    EXPECT_EQ(vm::resolveWidgetAction(unit, nameField), 22);
    EXPECT_EQ(nameField.state, WidgetState::leftPressed);
    EXPECT_EQ(pressButton.state, WidgetState::idle);
    EXPECT_EQ(vm::toolkit.inputPrompt, "");
}

TEST(TemplateDispatcher, OwnActionsGoToTheScreenAndTheDeferredCodeComesFirst) {
    vm::resetWidgetToolkit();
    createSampleWidgets();
    ranActions.clear();
    unit.pendingAction = 40;
    unit.deferredAction = 41;
    vm::runTemplateAction(unit);
    EXPECT_EQ(ranActions, std::vector<int32_t>{41});
    EXPECT_EQ(unit.deferredAction, 0);
    unit.pendingAction = -3;
    vm::runTemplateAction(unit);
    EXPECT_EQ(ranActions.size(), 1u) << "codes 0 and below do nothing";
    unit.hooks.runAction = nullptr;
    unit.pendingAction = 50;
    vm::runTemplateAction(unit);
    EXPECT_EQ(unit.pendingAction, 0);
}

// ---- What a screen changes through its hooks and flags ----

// A one-button screen that writes down, in order, which of its hooks ran.
namespace hooked_screen {

vm::ScreenUnit unit;
Widget button;
std::vector<std::string> calls;
int showsItself = -1;

void createHookedWidgets() {
    unit = {};
    vm::beginWidgetSetUp(unit);
    vm::defineWidget(0, button, WidgetKind::button, 10, 60, 100, 120, WidgetState::idle, 1, "B", nullptr);
    unit.widgets = {{&button, 20, "press B"}};
    unit.hooks.runAction = [](int32_t action) {
        calls.push_back("action " + std::to_string(action));
        unit.pendingAction = 0;
    };
    unit.hooks.runTemplateCode = [](int32_t action) {
        calls.push_back("template code " + std::to_string(action));
        return action == vm::clickOutsideField;
    };
    unit.hooks.afterActions = [] { calls.push_back("after actions"); };
    unit.hooks.keyboard = [](unsigned char key) { calls.push_back("key " + std::to_string(key)); };
    unit.hooks.specialKey = [](int key) { calls.push_back("special " + std::to_string(key)); };
    unit.hooks.enter = [] { calls.push_back("enter"); };
    unit.hooks.otherPhase = [] { calls.push_back("other phase"); };
    unit.hooks.frameWork = [] { calls.push_back("frame work"); };
    unit.hooks.drawContent = [] { calls.push_back("content"); };
    unit.hooks.drawOnTop = [] { calls.push_back("on top"); };
    unit.hooks.afterFrame = [] { calls.push_back("after frame"); };
    calls.clear();
}

}  // namespace hooked_screen

namespace hs = hooked_screen;
using Calls = std::vector<std::string>;

class TemplateHooks : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetSharedState();
        vm::resetWidgetToolkit();
        hs::createHookedWidgets();
        vm::enterScreen(hs::unit);
        hs::calls.clear();
    }
    static int gy(int yUp) { return vm::windowState.windowHeight - yUp; }
};

TEST_F(TemplateHooks, TheScreenTakesItsTemplateCodesFirstAndHearsAfterEveryRun) {
    vm::toolkit.dropDownOpen = true;
    hs::unit.pendingAction = vm::clickOutsideField;  // taken by the screen
    vm::runTemplateAction(hs::unit);
    EXPECT_TRUE(vm::toolkit.dropDownOpen) << "the template left it alone";
    hs::unit.deferredAction = vm::clickOutsideList;  // left to the template
    vm::runTemplateAction(hs::unit);
    EXPECT_FALSE(vm::toolkit.dropDownOpen);
    hs::unit.pendingAction = 21;
    vm::runTemplateAction(hs::unit);
    EXPECT_EQ(hs::calls, (Calls{"template code 4", "after actions", "template code 3", "after actions",
                                "action 21", "after actions"}));
}

TEST_F(TemplateHooks, OwnKeysComeAfterTheAlertTheHintsAndTheRunningCheck) {
    vm::setAlertText("An alert", "", "");
    vm::templateKeyboard(hs::unit, 'a', 0, 0);
    vm::templateSpecialKey(hs::unit, vm::kKeyUp, 0, 0);
    vm::templateKeyboard(hs::unit, vm::kEscapeKey, 0, 0);  // dismisses, the screen hears nothing
    EXPECT_TRUE(hs::calls.empty());
    EXPECT_FALSE(vm::alertIsUp());
    vm::setAlertText("", "a hint", "");
    vm::templateKeyboard(hs::unit, vm::kReturnKey, 0, 0);
    EXPECT_EQ(vm::toolkit.alertLines[1], "");
    vm::templateSpecialKey(hs::unit, vm::kKeyUp, 0, 0);
    hs::unit.screenPhase = 0;
    vm::templateKeyboard(hs::unit, 'b', 0, 0);
    EXPECT_EQ(hs::calls, (Calls{"key 13", "special 101"}));
}

TEST_F(TemplateHooks, AKeyAppliesAFinishedEditFirstWhenTheScreenAsks) {
    hs::unit.keysWaitForFinishedEdit = true;
    vm::toolkit.textEditActive = true;
    vm::toolkit.editFinished = true;
    hs::unit.pendingAction = vm::editInProgress;
    vm::templateKeyboard(hs::unit, 'x', 0, 0);
    EXPECT_EQ(hs::calls, (Calls{"template code 6", "after actions", "key 120"}));
}

TEST_F(TemplateHooks, AnAlertOfTheTwoReleaseKindStaysForOneRelease) {
    hs::unit.twoReleaseAlertKind = 1;
    hs::unit.hooks.alertFollowUp = [](int32_t kind) { return kind == 1 ? 30 : 0; };
    vm::setAlertText("Refused", "", "");
    vm::toolkit.alertKind = 1;
    vm::templateMouse(hs::unit, 0, 1, 500, gy(500));
    EXPECT_TRUE(vm::alertIsUp());
    EXPECT_EQ(vm::toolkit.alertKind, 0);
    EXPECT_EQ(hs::unit.pendingAction, 0);
    vm::templateMouse(hs::unit, 0, 1, 500, gy(500));
    EXPECT_FALSE(vm::alertIsUp());
}

TEST_F(TemplateHooks, HoverCanWaitForAReleasedAction) {
    vm::templateMouse(hs::unit, 0, 1, 30, gy(110));
    vm::templatePassiveMotion(hs::unit, 30, gy(110));
    EXPECT_EQ(vm::toolkit.helpLine, "Click to press B") << "the template's hover goes on";
    vm::toolkit.helpLine.clear();
    hs::unit.hoverWaitsForRelease = true;
    vm::templatePassiveMotion(hs::unit, 30, gy(110));
    EXPECT_EQ(vm::toolkit.helpLine, "");
    EXPECT_EQ(hs::unit.deferredAction, 20);
}

struct FrameCase {
    const char* what;
    int phase;            // the phase the display finds
    bool pending;         // an action waits
    bool onlyWidgets;     // actionFrameShowsOnlyWidgets
    bool drawnEntering;   // drawsEnteringFrame
    Calls calls;
    int counterAfter;
    int showsItself = -1;  // the screen's answer to showsFrameItself; -1: no such hook
};

TEST(TemplateFrame, TheTemplateKeepsTheFrameOrderAndTheScreenFillsIn) {
    REQUIRE_GL_WINDOW();
    const FrameCase cases[] = {
        {"entering", 0, false, false, false, {"enter"}, 0},
        {"a drawn entering frame", 0, false, false, true, {"enter", "content", "on top"}, 0},
        {"running", 2, false, false, false, {"frame work", "content", "on top", "after frame"}, 1},
        {"an action first", 2, true, false, false,
         {"action 21", "after actions", "frame work", "content", "on top", "after frame"}, 1},
        {"an action shown by the widgets only", 2, true, true, false, {"action 21", "after actions"}, 0},
        {"another phase", 3, true, false, false, {"other phase"}, 0},
        {"a frame the screen leaves to the template", 2, false, false, false,
         {"frame work", "shows itself? no", "content", "on top", "after frame"}, 1, 0},
        {"a frame the screen shows itself (or leaves undrawn)", 2, true, false, false,
         {"action 21", "after actions", "frame work", "shows itself? yes", "after frame"}, 1, 1},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.what);
        vm::resetWidgetToolkit();
        hs::createHookedWidgets();
        hs::unit.runningPhase = 2;
        hs::unit.screenPhase = c.phase;
        hs::unit.pendingAction = c.pending ? 21 : 0;
        hs::unit.actionFrameShowsOnlyWidgets = c.onlyWidgets;
        hs::unit.drawsEnteringFrame = c.drawnEntering;
        hs::showsItself = c.showsItself;
        if (c.showsItself >= 0) {
            hs::unit.hooks.showsFrameItself = [] {
                hs::calls.push_back(hs::showsItself ? "shows itself? yes" : "shows itself? no");
                return hs::showsItself == 1;
            };
        }
        vm::displayTemplateScreen(hs::unit);
        EXPECT_EQ(hs::calls, c.calls);
        EXPECT_EQ(hs::unit.frameCounter, c.counterAfter);
        EXPECT_EQ(hs::unit.screenPhase, c.phase == 0 ? 2 : c.phase);
    }
}

TEST(TemplateFrame, EnteringRestartsTheFrameGridOnlyWhenTheScreenAsks) {
    REQUIRE_GL_WINDOW();
    for (bool restarts : {false, true}) {
        hs::createHookedWidgets();
        hs::unit.restartsFrameGrid = restarts;
        vm::frameClock.frameCount = 7;
        hs::unit.screenPhase = 0;
        vm::displayTemplateScreen(hs::unit);
        EXPECT_EQ(vm::frameClock.frameCount, restarts ? 0 : 7);
    }
}

}  // namespace

}  // namespace screen_template_test
