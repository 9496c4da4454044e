// The screen template: every screen of the program is a unit that supplies
// its widgets, its action dispatcher and hooks for what differs; the template
// owns the rest. A click or key only records a pending action; the template's
// display runs it at the start of the next frame, then draws the frame in its
// one order (the screen's content, its widgets, the open list, the caret, the
// message area, what goes on top) and swaps. Input goes through the template's
// handlers in their one order: an alert that is up, the open list, the edited
// field, then the widgets in the screen's order, first hit winning.
//
// A new screen is a unit, its set-up and one row of the screen registry
// (app/registry.cpp), which hands the unit to these routines:
//
//   namespace vm::example_screen {
//
//   ScreenUnit unit;
//   Widget nameField, goButton, exitButton;
//   std::string enteredName;
//
//   namespace {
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
//   void drawExampleTexts() { drawScreenText(kBlackText, "Name:", 30, 395); }
//   }  // namespace
//
//   void createExampleWidgets() {                      // set-up, once: the registry row's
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
//       unit.hooks.enter = [] { moveFocus(&nameField); };               // the entering frame
//       unit.hooks.drawContent = drawExampleTexts;                       // below the widgets
//       unit.pictureIndex = kPictureChoosing;                            // the message area's picture
//       unit.title = "Enter your name";                                  // and title
//       unit.keyHint = {"Click a field to change it", "or \"Exit\" to quit", ""};
//   }
//
//   }  // namespace vm::example_screen
//
//   // app/registry.cpp:  {exampleScreen, exampleScreen, "example", &example_screen::unit, nullptr,
//   //                     SpecialKeys::taken, createExampleWidgets},
//
// Where a screen differs from the template in one step, the unit says so with
// a hook or a flag below (an alert that needs two releases, keys of its own,
// a frame that carries out an action and shows only the widgets, ...); no
// screen spells the frame, the deferred release or the alert prologue again.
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
    bool (*drawn)() = nullptr;    // drawn only while it (and shown) returns true; none: as shown
    // The help lines are whole in purpose (held) and clickPurpose (hovered),
    // for the few that begin otherwise ("Click if ...", "Click for ...").
    bool wholeHelpLines = false;
    int32_t leftPressAction = 0;
    int32_t rightPressAction = 0;
    int32_t rightReleaseAction = 0;
    int32_t leftDragAction = 0;
    int32_t rightDragAction = 0;
    int32_t hoverAction = 0;
    bool hintsOnly = false;          // shows its help lines when hovered or held, never takes a click
    bool idledByOtherHits = true;    // the resolve routine returns it to idle when another widget is hit
};

// A widget a screen tests in its current state (its hit set), with the help
// lines it shows there when they differ from the entry's own.
struct LiveWidget {
    int32_t entry = 0;            // index into the unit's widgets
    std::string_view hoverText;   // whole lines; empty: the entry's
    std::string_view dragText;
};

// What a screen adds to the template; every hook may be left empty.
struct ScreenHooks {
    // ---- Actions ----
    void (*runAction)(int32_t action) = nullptr;              // the screen's own codes (7 and up)
    // A list or edit code (1..6) that the screen treats its own way: return
    // true when the hook has dealt with it, false to leave it to the template.
    bool (*runTemplateCode)(int32_t action) = nullptr;
    void (*afterActions)() = nullptr;   // after every run of the dispatcher, whatever the code
    void (*applyListItem)(int32_t owner, int32_t item) = nullptr;  // the setting behind a chosen item
    // A finished edit of field 1..4 (the text is editText()). Return true to go
    // on as the template does (Tab starts the next field), false when the hook
    // has set the unit's pendingAction itself.
    bool (*applyField)(int32_t field) = nullptr;
    int32_t (*alertFollowUp)(int32_t alertKind) = nullptr;    // the action after a dismissed alert

    // ---- Input ----
    bool (*acceptsInput)() = nullptr;   // screens with a state machine; none: the running phase
    bool (*acceptsKey)(int32_t field, unsigned char key) = nullptr;  // none: every key
    // The screen's own keys, once the template has dealt with an alert that is
    // up, cleared the alert lines and found the screen running. None: the
    // template's (the edited field takes the key, Return acts on the focused
    // widget, any other key shows keyHint).
    void (*keyboard)(unsigned char key) = nullptr;
    void (*specialKey)(int key) = nullptr;  // the same for special keys; none: left and right move the caret
    // A click the screen deals with before the template's order, an alert
    // that is up included (a button that acts whatever the fields hold):
    // return true when it took the click.
    bool (*mouseFirst)(int button, int state, int x, int y) = nullptr;
    // Screens whose live widgets change with their state (the narrated
    // lessons' hit sets): the widgets the handlers test now, in this order.
    // None: every shown entry, in the entries' order.
    std::span<const LiveWidget> (*liveWidgets)() = nullptr;
    // The focus stays where it is when a click dismisses an alert.
    bool (*alertKeepsFocus)() = nullptr;

    // ---- The frame ----
    void (*enter)() = nullptr;          // the entering frame: initial focus and widget states
    // A screen whose frames are a script of its own (the narrated lessons):
    // every running frame is this hook's, which runs the pending action when
    // its script says so (runTemplateAction), draws and swaps.
    void (*runFrame)() = nullptr;
    // A display in a phase that is neither entering nor running (the loading
    // screen's last phase hands over to the next screen); none: a running frame.
    void (*otherPhase)() = nullptr;
    void (*frameWork)() = nullptr;      // after the pending action, before anything is drawn
    // After frameWork: true when the screen has shown the frame itself, or
    // leaves it undrawn (a frame cut short for a sound event); the template
    // then neither draws nor swaps it. None: the template draws every frame.
    bool (*showsFrameItself)() = nullptr;
    void (*drawContent)() = nullptr;    // the screen's drawing below its widgets
    void (*drawOnTop)() = nullptr;      // drawn after the message area
    void (*afterFrame)() = nullptr;     // after the swap
};

// The state a screen unit owns, and how the template treats the screen.
struct ScreenUnit {
    int32_t screenPhase = 0;       // 0 = entering
    int32_t frameCounter = 0;      // +1 per displayed frame; drives the caret blink
    int32_t font = kFont9By15;
    int32_t pendingAction = 0;
    int32_t deferredAction = 0;    // a release's code; survives motion before the next frame
    // A button went down while an alert was up: the click, its drag and its
    // release belong to the alert and reach no widget.
    bool clickHeldByAlert = false;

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

    // ---- Where the screen differs from the template ----
    bool restartsFrameGrid = false;     // entering restarts the frame timer's grid
    bool drawsEnteringFrame = false;    // the entering frame is drawn (without the caret) and swapped
    bool showsOpenList = true;          // the open list is drawn over the page (a screen may hide it by state)
    std::string enteringTitle;          // that frame's title; empty: the title
    // The frame that carries out an action shows only the widgets, drawn over
    // the last picture, and does not count.
    bool actionFrameShowsOnlyWidgets = false;
    // An alert of this kind (not 0) needs two releases: the first only clears the kind.
    int32_t twoReleaseAlertKind = 0;
    bool hoverWaitsForRelease = false;  // no hover help while a release waits for its frame
    // A key that finds an edit finished but not yet applied (keys typed faster
    // than the frames) has it applied first, so the key goes where the edit leads.
    bool keysWaitForFinishedEdit = false;
    // An alert that is up when the screen is entered stays up (a message the
    // screen before raised on leaving); otherwise entering clears it.
    bool keepsAlertOnEntry = false;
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
// focus cleared, pendingAction := the follow-up of toolkit.alertKind. The click that
// dismisses does nothing else: its press, its drag and its release never
// reach the widgets.
void dismissAlert(ScreenUnit& unit);
// The widgets entry that names `widget`, or none.
const WidgetEntry* findWidgetEntry(const ScreenUnit& unit, const Widget* widget);

// ---- The five handlers (the registry's rows hand them the live screen's unit) ----
void templateMouse(ScreenUnit& unit, int button, int state, int x, int y);
void templateMotion(ScreenUnit& unit, int x, int y);
void templatePassiveMotion(ScreenUnit& unit, int x, int y);
void templateKeyboard(ScreenUnit& unit, unsigned char key, int x, int y);
void templateSpecialKey(ScreenUnit& unit, int key, int x, int y);

// ---- Action dispatcher ----
// deferredAction moves into pendingAction; codes 1..6 are the list and
// editing steps below (unless hooks.runTemplateCode takes them), 7 and up go
// to hooks.runAction; then hooks.afterActions.
void runTemplateAction(ScreenUnit& unit);
// A press or a release is waiting for runTemplateAction.
inline bool actionWaiting(const ScreenUnit& unit) { return unit.pendingAction != 0 || unit.deferredAction != 0; }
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
// The display routine of every template screen. The entering frame (phase 0)
// does enterScreen's work, draws nothing unless drawsEnteringFrame, restarts
// the frame grid if the unit asks, and starts the running phase. A running
// frame runs the pending action, hooks.frameWork, draws the frame and swaps
// (unless hooks.showsFrameItself says the screen did or leaves it undrawn).
void displayTemplateScreen(ScreenUnit& unit);
// The entering frame's work without drawing: toolkit.alertKind, help line and prompt
// cleared, the entry hint shown, hooks.enter; screenPhase := the running value.
void enterScreen(ScreenUnit& unit);
// One frame's drawing without the action and the swap: clear, the screen's
// content, widgets, open list (unless the screen hides it), caret (not on the
// entering frame), message area, what goes on top.
void drawScreenFrame(const ScreenUnit& unit);
// drawWidget on each entry that is drawn, in the entries' order.
void drawScreenWidgets(const ScreenUnit& unit);
// Clear the colour buffer; depth test on with "less".
void beginScreenFrame();

}  // namespace vm
