// Where the widget gallery puts things: shared by the gallery program and the
// headless tests that probe its screenshots. Window pixels, y up.
#pragma once

#include <array>
#include <cstdint>

namespace gallery {

inline constexpr const char* kWindowTitle = "velmaroc-gallery";

// ---- Page "widgets": one row per kind (and value), one column per state ----
inline constexpr std::array<int32_t, 7> kStates{0, 1, 2, 4, 5, 7, 8};
inline constexpr int kFocusedColumn = 7;  // the idle widget with the focus
inline constexpr int kColumnCount = 8;
inline constexpr int32_t columnLeft(int column) { return 130 + column * 100; }
inline constexpr int32_t kCellWidth = 80;
inline constexpr int32_t kCellHeight = 22;

struct Row {
    const char* label;
    int32_t kind;
    int32_t value;
    int32_t bottom;  // yBottom of the row's widgets
};
// The cursor strip's long line reaches 40 above and 20 below its row, so its
// row keeps the room free.
inline constexpr std::array<Row, 13> kRows{{
    {"button", 0, 1, 728},
    {"radioItem 0", 1, 0, 696},
    {"radioItem 1", 1, 1, 664},
    {"toggle 0", 2, 0, 632},
    {"toggle 1", 2, 1, 600},
    {"dropDown", 6, 1, 568},
    {"textField", 7, 1, 536},
    {"passwordField", 8, 1, 504},
    {"imageToggle 0", 12, 0, 472},
    {"imageToggle 1", 12, 1, 440},
    {"markerArea", 13, 1, 408},
    {"cursorStrip", 3, 1, 320},
    {"answers", 10, 1, 250},  // yellowButton, greenButton, yellowMarkerArea, greenMarkerArea
}};
inline constexpr std::array<int32_t, 4> kAnswerKinds{10, 11, 14, 15};
inline constexpr int32_t kCursorRelX = 30;    // the strip's cursor line, from its left end
inline constexpr int32_t kCursorMouseX = 60;  // the long line, from its left end

// The open list, right of the grid: an opener and four items, item 2 hovered.
inline constexpr int32_t kListLeft = 960;
inline constexpr int32_t kListRight = 1100;
inline constexpr int32_t kListBottom = 700;
inline constexpr int32_t kListTop = 720;
inline constexpr int kListItems = 4;
inline constexpr int kHoveredItem = 2;
// A label drawn with drawTextAt under the items: the list hides it.
inline constexpr int32_t kHiddenLabelX = 970;
inline constexpr int32_t kHiddenLabelY = 640;

// The edited text field with its caret, below the list.
inline constexpr int32_t kCaretFieldLeft = 960;
inline constexpr int32_t kCaretFieldBottom = 560;
inline constexpr int kCaretColumn = 3;

// ---- Page "messages": message areas stacked 90 pixels apart ----
// Each is drawn with its origin moved up by offset (the area adds its own 12, 12).
struct MessageCase {
    const char* what;
    int32_t variant;   // the frame's right end: 973, 439, 589 or 1244
    bool alert;
    bool help;
    bool prompt;
    int32_t picture;
    int32_t offset;
};
inline constexpr std::array<MessageCase, 8> kMessageCases{{
    {"alert", 973, true, true, true, 4, 0},
    {"help and prompt", 973, false, true, true, 5, 90},
    {"help only", 973, false, true, false, 6, 180},
    {"prompt only", 973, false, false, true, 7, 270},
    {"neither", 973, false, false, false, 8, 360},
    {"lesson alert", 439, true, false, false, 9, 450},
    {"narration", 589, false, true, false, 10, 540},
    {"overview alert", 1244, true, false, false, 11, 630},
}};

// The colour of message picture i (each one plain colour).
inline constexpr std::array<int, 3> pictureColour(int i) { return {i * 16, 255 - i * 16, 128}; }

// ---- Page "interactive": a screen on the template ----
struct Box {
    int32_t left, right, bottom, top;
    constexpr int32_t centreX() const { return (left + right) / 2; }
    constexpr int32_t centreY() const { return (bottom + top) / 2; }
};
inline constexpr Box kGoButton{130, 175, 500, 518};
inline constexpr Box kSoundToggle{200, 280, 500, 518};
inline constexpr Box kVoiceList{300, 420, 500, 520};
inline constexpr Box kNameField{130, 490, 440, 456};
inline constexpr Box kPasswordField{130, 490, 400, 416};
inline constexpr Box kAlertButton{130, 200, 340, 358};
inline constexpr Box kExitButton{580, 643, 158, 176};

}  // namespace gallery
