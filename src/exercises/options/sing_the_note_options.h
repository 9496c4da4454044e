// Screen 15, the options of the learning-box singing lessons 3..68: the notes
// of the user's learning box shown as chosen keys and as cards, the keys to
// choose other notes (in both modes), and in trainings mode the voice, the
// accept minimum, the random pick, the tempo and four display switches. "Go"
// brings the learning box in line with the chosen notes, stores it when it
// changed, and then checks the lesson's note count before the exercise
// (lesson + 19) starts.
#pragma once

#include <array>
#include <cstdint>

#include "exercises/options/option_frame.h"
#include "exercises/options/option_keyboard.h"
#include "exercises/options/sing_the_note_choice.h"
#include "ui/widgets.h"

namespace vm::sing_the_note_options {

extern OptionScreen screen;

struct Widgets {
    Widget acceptMinimumField;
    Widget randomPickField;
    Widget tempoField;
    Widget pitchPlotToggle;
    Widget amplitudePlotToggle;
    Widget scopeToggle;
    Widget shortPauseToggle;
    std::array<Widget, kOptionKeyCount> noteButtons;
};
extern Widgets widgets;

extern ChosenNotes choice;

// Action codes of this screen beside the frame's.
inline constexpr int32_t kOpenAcceptMinimumField = 37;
inline constexpr int32_t kOpenRandomPickField = 38;
inline constexpr int32_t kOpenTempoField = 39;
inline constexpr int32_t kPitchPlotAction = 41;
inline constexpr int32_t kScopeAction = 46;
inline constexpr int32_t kShortPauseAction = 47;
inline constexpr int32_t kAmplitudePlotAction = 48;

inline constexpr std::string_view kTooManyNotesAlert = "Too many notes selecteded";

// The place of key k on this screen: rows at y 300 + 90r, keys at x 30 + 45i,
// the closing key at 570..606; the release actions as on every option screen.
KeyPlace singKeyPlace(int32_t k);

// Set-up, from the lesson menu's start of a lesson, the lesson overview's
// Start and ChangeLesson, and the trainings-mode switch: the lesson row's
// sing-the-note share (lesson 0 or above 103 stops, 7751), the learning box
// of the lesson and mode turned into the chosen notes (singing lessons
// only), and the widgets.
void setUpSingTheNoteOptions();

// Whether the box as the set-up loaded it already suits the lesson, so that
// the screen need not be shown when the options are switched off.
bool boxSuitsLesson();

// Where card `slot` (1..18) of the chosen notes lies: three columns 45 px
// apart from x 960, six rows 83 px apart down from y 604.
struct CardPlace {
    int32_t x, y;
};
CardPlace chosenCardPlace(int32_t slot);

// The card of a slot: the plain face of its note (C2..C6; any other note
// draws nothing) at the slot's place, 128 x 128 at depth -12, blended; the
// copies of this page in the lessons also leave the nearly clear texels out.
void drawChosenNoteCard(int32_t note, int32_t slot, bool alphaTested = false);
// The large learning-box picture, 512 x 512 from (650, 340) at depth -12.
void drawLearningBoxPicture();

}  // namespace vm::sing_the_note_options
