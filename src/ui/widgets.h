// The program's own controls. There are no native widgets: every button,
// toggle, text field and drop-down list is a Widget record of its screen unit,
// hit-tested here and drawn by widget_drawing.h.
//
// Coordinates are window pixels with the origin at the bottom left and y
// growing upwards. GLUT reports mouse positions with y from the top; the hit
// routines flip them with windowHeight.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/utilities.h"

namespace vm {

enum class WidgetKind : int32_t {
    button = 0,            // state-coloured box with an inner dark frame
    radioItem = 1,         // box with a cross (value 0) or two upright bars
    toggle = 2,            // box with a double frame, dark blue (value 0) or light blue
    cursorStrip = 3,       // strip with a cursor line at relX
    dropDown = 6,          // box with a down-pointing triangle at its right end
    textField = 7,         // box with a thin outline, red when focused
    passwordField = 8,     // like textField; the caption shows one "*" per character
    yellowButton = 10,     // kinds 10, 11, 14 and 15 mark answers at run time
    greenButton = 11,
    imageToggle = 12,      // picture 0 or 1 by value, tinted by state
    markerArea = 13,       // area far behind the other drawing
    yellowMarkerArea = 14,
    greenMarkerArea = 15,
};

enum class WidgetState : int32_t {
    idle = 0,
    hovered = 1,
    leftPressed = 2,
    leftReleased = 4,
    rightPressed = 5,
    rightReleased = 7,
    editing = 8,
};

// One on-screen control. Every control is a global of its screen unit; the
// widgets of one screen are chained through next (the chain may close into a
// ring, which the Tab walk of the text fields relies on).
struct Widget {
    WidgetKind kind = WidgetKind::button;
    int32_t xLeft = 0;
    int32_t xRight = 0;
    int32_t yBottom = 0;
    int32_t yTop = 0;
    int32_t mouseX = 0;  // last mouse position seen over the widget, y already flipped
    int32_t mouseY = 0;
    WidgetState state = WidgetState::idle;
    int32_t value = 0;   // on/off of a toggle or radioItem, picture choice of an imageToggle
    int32_t relX = 0;    // mouseX - xLeft and mouseY - yBottom at the last hit
    int32_t relY = 0;
    std::string caption;  // at most 255 characters; the shown text of a text field
    int32_t action = 0;   // the action code recorded by the last hit
    int32_t style = 0;    // text fields: the field's number on its screen (1..4), 0 = skipped by Tab
    Widget* next = nullptr;
    bool focused = false;
    uint32_t image0Texture = 0;
    int32_t image0Width = 0;
    int32_t image0Height = 0;
    uint32_t image1Texture = 0;
    int32_t image1Width = 0;
    int32_t image1Height = 0;
    // Text fields: the most characters the field takes (0: as many as the edit
    // buffer holds). A screen sets it after defineWidget; keys past it are ignored.
    int32_t maxLength = 0;
};

// An entry of the program's one drop-down list; it is drawn like a button.
using ListItem = Widget;

// ---- Codes of the template's pending actions; each screen's own start at 7 ----
inline constexpr int32_t listItemChosen = 1;
inline constexpr int32_t listFramePressed = 2;
inline constexpr int32_t clickOutsideList = 3;
inline constexpr int32_t clickOutsideField = 4;
inline constexpr int32_t editInProgress = 6;
inline constexpr int32_t firstScreenAction = 7;

// ---- GLUT bitmap fonts by the numbers the screens use ----
inline constexpr int32_t kFont9By15 = 2;
inline constexpr int32_t kFontTimesRoman24 = 5;

inline constexpr int32_t kEditBufferSize = 128;   // characters 0..126 hold text
inline constexpr int32_t kEditTextLimit = 127;
inline constexpr int32_t kListItemCapacity = 17;
inline constexpr int32_t kNoListItem = 999;

struct CaretLine {
    int32_t x = 0;  // 0: no caret this frame
    int32_t yBottom = 0;
    int32_t yTop = 0;
};

// ---- Toolkit state, one set shared by all screens ----
// One set, because only one screen is up at a time and an alert, an open list or an
// edited field outlives the frame that opened it.
struct WidgetToolkit {
    int32_t widgetFont = kFont9By15;
    bool textEditActive = false;
    bool dropDownOpen = false;
    int32_t alertKind = 0;
    std::array<char, kEditBufferSize> editBuffer{};
    int32_t editLength = 0;
    std::string editSavedText;
    int32_t editCursor = 0;
    bool editFinished = false;
    Widget* editedWidget = nullptr;
    unsigned char lastEditKey = 0;
    int32_t activeInputField = 0;  // 0 none, else the style of the field taking the keyboard
    int32_t mouseButtonDown = 0;   // 1 left held, 2 other held, 0 released
    int32_t openListOwner = 0;
    int32_t dropDownItemCount = 0;
    ListItem dropDownFrame;
    int32_t dropDownHoverItem = kNoListItem;
    std::array<ListItem, kListItemCapacity> dropDownItems{};
    std::string helpLine;
    std::string inputPrompt;
    Widget* focusedWidget = nullptr;
    CaretLine caretLine;
    std::array<std::string, 3> alertLines;
    // The widget whose caption the chosen list item replaces, and the item that a
    // left release chose; both are set by the list's own routines (screen_template.h).
    Widget* dropDownOpener = nullptr;
    int32_t dropDownChosenItem = kNoListItem;
    bool wordsDrawnAtOnce = false;  // see WordsDrawnAtOnce (screen_text.h)
};
extern WidgetToolkit toolkit;

// Fills a widget; see the header comment of screen_template.h for its use.
// previous given: previous->next := &widget (widget.next is left as it is);
// previous none: widget.next := none. Fields not named here stay untouched.
void defineWidget(int32_t style, Widget& widget, WidgetKind kind, int32_t xLeft, int32_t xRight,
                  int32_t yBottom, int32_t yTop, WidgetState state, int32_t value, std::string_view caption,
                  Widget* previous);

// Fills item `index` of the list, `(index + 1) * 22` pixels below the given
// bounds (the caller passes the opener's). Indexes outside the list are ignored.
void defineListItem(int32_t index, WidgetKind kind, int32_t xLeft, int32_t xRight, int32_t yBottom,
                    int32_t yTop, WidgetState state, int32_t value, std::string_view caption);

// Start-of-run state: empty edit buffer, no caret, no focus.
void initWidgetUnit();

// Puts every toolkit variable back to its start value (tests start from it).
void resetWidgetToolkit();

// ---- Focus ----
// The old focused widget loses its flag, then `widget` (may be none) takes it.
void moveFocus(Widget* widget);
void dropFocus();

// ---- Hit routines ----
// GLUT buttons and states: button 0 left, 1 middle, anything else right;
// state 0 pressed, anything else released. x, y are GLUT window coordinates.

// True when (x, yUp) lies strictly inside the bounds; yUp = windowHeight - y.
bool widgetHit(const Widget& widget, int32_t x, int32_t y);

// Press or release. Only a release writes outAction.
bool handleWidgetClick(int32_t button, int32_t state, int32_t x, int32_t y, Widget& widget,
                       int32_t leftPressAction, int32_t rightPressAction, int32_t leftReleaseAction,
                       int32_t rightReleaseAction, int32_t& outAction);

// Motion with a button held; a miss makes the widget idle.
bool handleWidgetDrag(int32_t x, int32_t y, Widget& widget, int32_t leftDragAction, int32_t rightDragAction);

// Motion with no button held; a miss makes the widget idle.
bool handleWidgetHover(int32_t x, int32_t y, Widget& widget, int32_t hoverAction);

}  // namespace vm
