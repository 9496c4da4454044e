// Screen 17 (also shown for 96, 97 and 140), the options of the interval
// lessons 79..100: the note-recognition screen with interval keys (key k is
// k half steps; keys 49..51 are second keys of 12, 24 and 36), whose
// switching on plays the interval, the "Play test interval: " choice of
// Harmonic, Ascending or Descending, and the "Show Notes on Staff" check box.
// Its selection has its own flags, record and users-file slots.
#pragma once

#include <array>
#include <cstdint>

#include "exercises/options/option_frame.h"
#include "exercises/options/option_preview.h"
#include "ui/widgets.h"
#include "userdata/users_file.h"

namespace vm::interval_recognition_options {

extern OptionScreen screen;

struct Widgets {
    Widget timeLimitField;
    Widget tempoField;
    Widget notesOnStaffToggle;
    Widget rehearToggle;
    std::array<Widget, 3> testIntervalModeButtons;  // Harmonic, Ascending, Descending
    std::array<Widget, 4> excludeOctaveButtons;     // octaves 2..5
    std::array<Widget, 4> cMajorButtons;
    std::array<Widget, 52> intervalButtons;
};
extern Widgets widgets;

// What the interval identification exercise reads and works on.
struct Choice {
    NoteSelectionRecord intervalRecognitionSelection{};
    std::array<uint8_t, 52> intervalNoteSelected{};  // by key, 1 = the interval is tested
    uint8_t harmonicInterval = 0;                    // exactly one of the three after a set-up
    uint8_t ascendingInterval = 0;
    uint8_t descendingInterval = 0;
    uint8_t showNotesOnStaff = 0;
};
extern Choice choice;

// The users-file slot of a lesson's interval selection: 75 for lesson 2,
// L - 3 for 79..100, 0 for a lesson without one.
int32_t intervalSelectionSlot(int32_t lesson);

// The half steps of key k, and the lower note its preview starts from (C4
// for the first two rows, C3 for the third, C2 for the fourth), so that every
// interval stays within C2..C6.
int32_t keyHalfSteps(int32_t k);
int32_t previewLowNote(int32_t k);
// The chosen way of playing the test interval.
IntervalPlayMode chosenPlayMode();

// Set-up, from the lesson menu's start of a lesson and the lesson overview's
// Start. Lesson 0 or above 102 stops the program (7751).
void setUpIntervalRecognitionOptions();

// Every key included, then the user's stored record read (when the lesson
// has a slot) and the keys excluded in the given half switched off.
void loadIntervalSelection(uint8_t half);

}  // namespace vm::interval_recognition_options
