// The screen registry: one row per screen, naming its number (or a range of
// numbers that share one unit), what it is, the unit that runs it and its
// one-time set-up. The dispatcher (app/dispatch.cpp) reads it for every
// display and input event, and the program's start and the loading screen run
// the set-ups of the rows (runScreenSetUps). A template screen's row names its
// unit and the template drives it; a screen that only displays (the lesson
// loader, quit) names its display routine. A narrated lesson is a unit on the
// lesson engine (lessons/shell), so its row is like every other.
//
// A new screen is its unit, in its subsystem's folder (screens/, exercises/,
// statistics/ or lessons/), and one row here. A family of screens is one row
// over its numbers (the singing lessons 22..87: {firstSingLessonScreen,
// lastSingLessonScreen, ...}); numbers that share another screen's unit are
// rows of their own naming the same unit (21: the singing lessons' unit
// without special keys, and no set-up of its own).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "media/held_samples.h"
#include "screens/loading_screen.h"
#include "ui/screen_template.h"

namespace vm {

using loading_screen::SetUpMoment;

// Whether the row's special keys (arrows, function keys) reach its unit.
enum class SpecialKeys : uint8_t { taken, ignored };

struct ScreenRow {
    int32_t first;             // the screen numbers of the row, first..last
    int32_t last;
    std::string_view name;
    ScreenUnit* unit = nullptr;   // the template runs it
    void (*display)() = nullptr;  // or, for a screen without input, its display routine
    SpecialKeys specialKeys = SpecialKeys::taken;
    void (*setUp)() = nullptr;    // its widgets defined, once
    SetUpMoment setUpAt = SetUpMoment::loadingDone;
    // What it does with the sample table's decoded sounds
    // (media/held_samples.h): the screens before a user has signed in and the
    // lesson menu play none and lead to none directly; the information
    // screens play none but lead to the players; the narrated lessons play a
    // few, decoded as they start; every other screen may play any.
    SampleUse samples = SampleUse::plays;
    // A screen on the way into the chosen lesson (its loader and overview):
    // with a narrated lesson chosen it plays none and leads to none that
    // plays them all, so it holds none.
    bool noneForNarratedLesson = false;
};

// Every row, in screen-number order; no number is in two rows.
std::span<const ScreenRow> screenRegistry();

// The row of a screen number; none for a number without a screen (it draws
// nothing and ignores input).
const ScreenRow* findScreenRow(int32_t screen);

// What a screen does with the sample table's decoded sounds: its row's;
// a number without a screen plays none.
SampleUse sampleUseOf(int32_t screen);
// The use of a row for the lesson chosen now.
SampleUse sampleUseNow(const ScreenRow& row);

// Runs the set-ups of the rows whose moment it is, in row order.
void runScreenSetUps(SetUpMoment moment);

// The display routine of the quit screen (147): closes the log and ends with 0.
void quitProgramDisplay();

}  // namespace vm
