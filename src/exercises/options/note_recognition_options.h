// Screen 16, the options of the note-recognition lessons 69..76 (and of the
// triad-quality lesson 101): the notes C2..C6 the exercise tests, the voice,
// the rehear buttons and, in trainings mode, the notes themselves, the
// answer time limit and the tempo. "Go" stores the user's note selection of
// the lesson and enters the exercise (lesson + 19).
#pragma once

#include <array>
#include <cstdint>

#include "exercises/options/option_frame.h"
#include "ui/widgets.h"
#include "userdata/users_file.h"

namespace vm::note_recognition_options {

extern OptionScreen screen;

struct Widgets {
    Widget timeLimitField;
    Widget tempoField;
    Widget rehearToggle;
    std::array<Widget, 4> excludeOctaveButtons;  // octaves 2..5
    std::array<Widget, 4> cMajorButtons;
    std::array<Widget, 52> noteButtons;
};
extern Widgets widgets;

// The user's note selection of the lesson, both halves; Go hands a copy to
// the pitch identification exercise, which stores its counts itself.
struct Selection {
    NoteSelectionRecord noteRecognitionSelection{};
};
extern Selection selection;

// The users-file category of a lesson's note selection: lesson - 2 for
// 69..76, 0 for a lesson without one.
int32_t noteSelectionCategory(int32_t lesson);

// Set-up, from the lesson menu's start of a lesson and the lesson overview's
// Start: the lesson's options, the stored selection's regular half, and the
// widgets. Lesson 0 or above 102 stops the program (7751).
void setUpNoteRecognitionOptions();

// Every key selected, then the user's stored record read (lessons 69..76) and
// the keys excluded in the given half (0 regular, 1 trainings) switched off.
void loadNoteSelection(uint8_t half);

}  // namespace vm::note_recognition_options
