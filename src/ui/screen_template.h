// The screen template: every screen of the program is a unit with a widget
// set-up, five input handlers (keyboard, special key, mouse, motion, passive
// motion), a resolve routine (hit widget -> action code), a display routine
// and an action dispatcher. A click or key only records a pending action; the
// dispatcher runs it at the start of the next displayed frame.
//
// The routines below are that template once, parameterised by a ScreenUnit
// that each screen owns. A screen unit keeps its routines under its own names
// in its own namespace and hands them to the template:
//
//   namespace vm::example_screen {
//
//   ScreenUnit unit;
//   Widget nameField, goButton, exitButton;
//   std::string enteredName;
//
//   void runExampleAction(int32_t action) {          // the screen's own codes, 7 and up
//       switch (action) {
//           case 31: /* Go */ break;
//           case 35: openFieldForEditing(unit, nameField, "Type your Name", FieldCaret::atClick); return;
//       }
//       unit.pendingAction = 0;                        // done; leave it set to run again next frame
//   }
//   bool applyExampleField(int32_t field) {          // an edit has ended
//       if (field == 1) enteredName = editText();
//       return true;                                   // Tab goes on to the next field
//   }
//
//   void createExampleWidgets() {                      // set-up
//       beginWidgetSetUp(unit);
//       defineWidget(1, nameField, WidgetKind::textField, 130, 390, 390, 406, WidgetState::idle, 1, "", nullptr);
//       defineWidget(0, goButton, WidgetKind::button, 130, 175, 310, 328, WidgetState::idle, 1, "Go", &nameField);
//       defineWidget(0, exitButton, WidgetKind::button, 130, 175, 270, 288, WidgetState::idle, 1, "Exit", &goButton);
//       nameField.maxLength = 40;
//       unit.widgets = {{&nameField, 35, "activate Name Input Field"},   // hit-test and drawing order,
//                       {&goButton, 31, "start"},                        // left-release code, and the
//                       {&exitButton, 32, "exit program"}};              // purpose behind "Click to "
//       unit.hooks.runAction = runExampleAction;                         // and "Release Button to "
//       unit.hooks.applyField = applyExampleField;
//       unit.hooks.acceptsKey = [](int32_t, unsigned char key) { return isNameKey(key); };
//       unit.pictureIndex = kPictureChoosing;                            // the message area's picture
//                                                                        // and title
//       unit.title = "Enter your name";
//       unit.keyHint = {"Click a field to change it", "or \"Exit\" to quit", ""};
//   }
//
//   int32_t resolveExampleAction(Widget& w) { return resolveWidgetAction(unit, w); }   // hit test
//   void exampleKeyboard(unsigned char k, int x, int y) { templateKeyboard(unit, k, x, y); }
//   void exampleSpecialKey(int k, int x, int y) { templateSpecialKey(unit, k, x, y); }
//   void exampleMouse(int b, int s, int x, int y) { templateMouse(unit, b, s, x, y); }
//   void exampleMotion(int x, int y) { templateMotion(unit, x, y); }
//   void examplePassiveMotion(int x, int y) { templatePassiveMotion(unit, x, y); }
//   void runExampleScreenActions() { runTemplateAction(unit); }    // dispatcher (the display runs it)
//   void drawExampleScreen() { displayTemplateScreen(unit); }      // display
//
//   }  // namespace vm::example_screen
//
// The display routine goes in the dispatch switch (app/dispatch.cpp) with the
// five handlers. A screen that differs from the template in one step (an
// alert that needs two clicks, a help line left out while a field is edited)
// writes that handler itself from the steps below (alertIsUp, dismissAlert,
// mouseOnOpenList, mouseOnEditedField, mouseOnWidgets, ...), in the order the
// template uses: an alert that is up, the open list, the edited field, then
// the widgets in the screen's order, first hit winning.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/message_area.h"
#include "ui/text_editing.h"
#include "ui/widgets.h"

namespace vm {

inline constexpr std::string_view kClickHelpPrefix = "Click to ";
inline constexpr std::string_view kReleaseHelpPrefix = "Release Button to ";

// One widget that the screen hit-tests and draws, with its action codes and
// the purpose its help lines name.
struct WidgetEntry {
    WidgetEntry() = default;
    WidgetEntry(Widget* widget_, int32_t releaseAction_, std::string purpose_ = {}, std::string clickPurpose_ = {},
                bool (*shown_)() = nullptr)
        : widget(widget_),
          releaseAction(releaseAction_),
          purpose(std::move(purpose_)),
          clickPurpose(std::move(clickPurpose_)),
          shown(shown_) {}

    Widget* widget = nullptr;
    int32_t releaseAction = 0;    // left release; Return on the focused widget too
    std::string purpose;          // "exit program": "Click to exit program", "Release Button to exit program"
    std::string clickPurpose;     // when the hover line names something else than the drag line
    bool (*shown)() = nullptr;    // tested and drawn only while it returns true; none: always
    int32_t leftPressAction = 0;
    int32_t rightPressAction = 0;
    int32_t rightReleaseAction = 0;
    int32_t leftDragAction = 0;
    int32_t rightDragAction = 0;
    int32_t hoverAction = 0;
};

// What a screen adds to the template; every hook may be left empty.
struct ScreenHooks {
    void (*runAction)(int32_t action) = nullptr;              // the screen's own codes (7 and up)
    void (*applyListItem)(int32_t owner, int32_t item) = nullptr;  // the setting behind a chosen item
    // A finished edit of field 1..4 (the text is editText()). Return true to go
    // on as the template does (Tab starts the next field), false when the hook
    // has set the unit's pendingAction itself.
    bool (*applyField)(int32_t field) = nullptr;
    bool (*acceptsKey)(int32_t field, unsigned char key) = nullptr;  // none: every key
    int32_t (*alertFollowUp)(int32_t alertKind) = nullptr;    // the action after a dismissed alert
    bool (*acceptsInput)() = nullptr;   // screens with a state machine; none: the running phase
    void (*mouse)(int button, int state, int x, int y) = nullptr;  // the screen's own mouse handler
    void (*enter)() = nullptr;          // the entering frame: initial focus and widget states
    void (*drawContent)() = nullptr;    // the screen's drawing below its widgets
    void (*drawOnTop)() = nullptr;      // drawn after the message area
};

// The state a screen unit owns, and how the template treats the screen.
struct ScreenUnit {
    int32_t screenPhase = 0;       // 0 = entering
    int32_t frameCounter = 0;      // +1 per displayed frame; drives the caret blink
    int32_t font = kFont9By15;
    int32_t pendingAction = 0;
    int32_t deferredAction = 0;    // a release's code; survives motion before the next frame

    int32_t runningPhase = 1;
    int32_t frameCounterLimit = 0; // the counter goes back to 0 on reaching it; 0: never
    std::vector<WidgetEntry> widgets;
    ScreenHooks hooks;
    MessageAreaVariant messageArea = MessageAreaVariant::standard;
    int32_t pictureIndex = kPictureWaiting;
    std::string title;
    std::array<std::string, 2> entryHint;  // alert lines 2 and 3 shown on entering
    std::array<std::string, 3> keyHint;    // shown for a key when no field takes the keyboard
    std::string defaultHint;               // alert line 2 after an edit that ended with no field
};

// ---- Set-up ----
// screenPhase := 0, the unit's font := 2, no widgets yet.
void beginWidgetSetUp(ScreenUnit& unit);

// ---- Steps of the handlers ----
bool screenAcceptsInput(const ScreenUnit& unit);
// The resolve routine: every widget of the screen idle but the one hit; while
// a field is edited the focus goes back to it and a code of 0 becomes 6.
int32_t resolveWidgetAction(ScreenUnit& unit, Widget& widget);
// The release that dismisses an alert: editing stops, lines, prompt, help and
// focus cleared, pendingAction := the follow-up of alertKind.
void dismissAlert(ScreenUnit& unit);
// Each returns true when its case applied (the list is open, a field is edited).
bool mouseOnOpenList(ScreenUnit& unit, int button, int state, int x, int y);
bool mouseOnEditedField(ScreenUnit& unit, int button, int state, int x, int y);
void mouseOnWidgets(ScreenUnit& unit, int button, int state, int x, int y);
bool motionOnOpenList(ScreenUnit& unit, int x, int y);
bool motionOnEditedField(ScreenUnit& unit, int x, int y);
void motionOnWidgets(ScreenUnit& unit, int x, int y);
bool hoverOnOpenList(ScreenUnit& unit, int x, int y);
void hoverOnWidgets(ScreenUnit& unit, int x, int y);
// The widgets entry that names `widget`, or none.
const WidgetEntry* findWidgetEntry(const ScreenUnit& unit, const Widget* widget);

// ---- The five handlers ----
void templateMouse(ScreenUnit& unit, int button, int state, int x, int y);
void templateMotion(ScreenUnit& unit, int x, int y);
void templatePassiveMotion(ScreenUnit& unit, int x, int y);
void templateKeyboard(ScreenUnit& unit, unsigned char key, int x, int y);
void templateSpecialKey(ScreenUnit& unit, int key, int x, int y);

// ---- Action dispatcher ----
// deferredAction moves into pendingAction; codes 1..6 are the list and
// editing steps below, 7 and up go to hooks.runAction.
void runTemplateAction(ScreenUnit& unit);
// Codes 1..6 only; false for any other code.
bool runListAndEditAction(ScreenUnit& unit);
// Action 6: refresh the edited field every frame; once the edit is finished,
// apply the field and go on to the next one after a Tab.
void runEditStep(ScreenUnit& unit);

// ---- Opening the list and starting an edit (from a screen's own action) ----
// Opens the program's one list below `opener` with one item per text (at
// most 17), shows `prompt`; pendingAction := 0. The chosen item's caption
// goes into the opener when it is chosen.
void openDropDownList(ScreenUnit& unit, int32_t owner, Widget& opener, std::span<const std::string_view> items,
                      std::string_view prompt);
// Starts editing `field` with the caret at the clicked character or at the
// end of the text, moves the focus to it, shows `prompt`; pendingAction := 6.
enum class FieldCaret { atClick, atEnd };
void openFieldForEditing(ScreenUnit& unit, Widget& field, std::string_view prompt, FieldCaret caret);

// ---- Display ----
// The entering frame: alertKind, help line and prompt cleared, the entry
// hint shown, hooks.enter; screenPhase := the running value. Draws nothing.
void enterScreen(ScreenUnit& unit);
// One frame: the entering step, or the pending actions, then the screen's
// content, widgets, open list, caret and message area, then swap.
void displayTemplateScreen(ScreenUnit& unit);
void drawScreenWidgets(const ScreenUnit& unit);
void drawScreenMessageArea(const ScreenUnit& unit);
// Clear the colour buffer; depth test on with "less".
void beginScreenFrame();
// Flush, swap, frame counter + 1.
void finishScreenFrame(ScreenUnit& unit);

}  // namespace vm
