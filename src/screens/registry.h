// The screen registry: one row per screen, naming its number (or a range of
// numbers that share one unit), what it is, and the unit that runs it. The
// dispatcher (app/dispatch.cpp) reads it for every display and input event.
// A template screen's row names its unit and the template drives it; a screen
// that only displays (the lesson loader, quit) names its display routine.
//
// A new screen is its unit, in its subsystem's folder (screens/, exercises/,
// statistics/ or lessons/), and one row here. A family of screens is one row
// over its numbers (the singing lessons 22..87: {firstSingLessonScreen,
// lastSingLessonScreen, ...}); numbers that share another screen's unit are
// rows of their own naming the same unit (21: the singing lessons' unit
// without special keys).
//
// A narrated lesson runs on the lesson shell (lessons/shell) with its own
// five handlers. Its layer lies above this one, so its row names neither a
// unit nor a display routine but says the lesson shell runs it; the
// dispatcher finds the lesson's handlers by the screen number in its table of
// narrated lessons (app/dispatch.cpp), one entry per such row.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ui/screen_template.h"

namespace vm {

// Whether the row's special keys (arrows, function keys) reach its unit.
enum class SpecialKeys : uint8_t { taken, ignored };

// What runs the row's screen: the template (its unit) or its display
// routine, as the row names; or a narrated lesson on the lesson shell.
enum class ScreenRunner : uint8_t { ownRow, lessonShell };

struct ScreenRow {
    int32_t first;             // the screen numbers of the row, first..last
    int32_t last;
    std::string_view name;
    ScreenUnit* unit = nullptr;   // the template runs it
    void (*display)() = nullptr;  // or, for a screen without input, its display routine
    SpecialKeys specialKeys = SpecialKeys::taken;
    ScreenRunner runner = ScreenRunner::ownRow;
};

// Every row, in screen-number order; no number is in two rows.
std::span<const ScreenRow> screenRegistry();

// The row of a screen number; none for a number without a screen (it draws
// nothing and ignores input).
const ScreenRow* findScreenRow(int32_t screen);

// The display routine of the quit screen (147): closes the log and ends with 0.
void quitProgramDisplay();

}  // namespace vm
