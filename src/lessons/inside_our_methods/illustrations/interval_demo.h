// The copy of the interval-recognition exercise screen the lesson's topics
// draw while the teacher explains: the grid of 52 interval answer buttons on
// the option screens' keyboard, the staff with the two notes of a third
// coming together or sliding down, the half-step bracket, the panel with its
// half-step scale, the interval's name and the interval song being revealed.
// The script sets it up once and changes its flags and notes; where the
// notes stand at a value of the animation is a plain function.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "exercises/options/option_keyboard.h"
#include "lessons/song_staff.h"
#include "ui/widgets.h"

namespace vm::inside_our_methods {

// The interval screen's own options and flags.
struct IntervalDemoState {
    std::array<uint8_t, kOptionKeyCount> intervalNoteSelected{};  // set: drawn as a plain key
    bool harmonicInterval = false, ascendingInterval = true, descendingInterval = false;
    bool rehearButtons = true;
    bool showNotesOnStaff = false;
    bool intervalDemoHighlightFirst = false;  // light the first note while the notes are hidden
    bool intervalDemoSounding = false;        // the voices are being played
    int32_t demoQuestionNote = 3;             // the interval song's code: 3 + half steps
    int32_t shownSongLength = 0;              // the song's notes shown so far
};
extern IntervalDemoState intervalDemo;

// Button k: k half steps (0..47 in four rows of twelve; 49, 50, 51 and 48
// close the rows with 12, 24, 36 and 48).
extern std::array<Widget, kOptionKeyCount> insideOurMethodsIntervalToggles;

// Resets the shared options as the sing options page does (voice: the
// flute), loads the interval keys' faces, marks buttons 0, 49 (and 26) as
// plain, defines the controls and the grid at the option screens' places and
// reads the song list.
void prepareIntervalExercise(bool trainingsMode, bool withButton26);
// Layout 1: everything 30 px lower; 2: the grid 500 px to the right, the
// controls but "Go" 30 px lower. Other layouts change nothing.
void placeIntervalAnswerButtons(int32_t layout);
void setIntervalToggleFaces(bool plainFaces);
GLuint intervalKeyFace(int32_t k, bool lit);

// The grid: plain keys where their flag is set, the others as live answer
// keys tinted by their state; a count of 0 on buttons 0 and 49.
void drawIntervalAnswerGrid();
void drawIntervalToggleButton(const Widget& button);
void drawIntervalNotesFrame();

// Where the two notes stand at a value (0..40, frames of the animation):
// kind 4 with a melodic interval keeps them apart and lowers both by
// stepDrop; otherwise they move together from 227 and 292 to 252; kind 9
// spreads notes less than 20 px apart by 10 px either side.
struct DemoNotePlaces {
    int32_t x1, x2, stepDrop;
    bool operator==(const DemoNotePlaces&) const = default;
};
DemoNotePlaces demoNotePlaces(int32_t kind, int32_t value, bool melodic, int32_t y1, int32_t y2);

// The half steps under the grid's columns in layout 2: drawn from x 299 in
// the 9 px font, the last digit of column c stands at x 551 + 45c.
inline constexpr std::string_view kHalfStepScale =
    "Simple Interval Halfsteps:  0    1    2    3    4    5    6    7    8    9   10   11   12";

// The label over the staff: kind 5 at value 40 "Harmonic", kinds 4 and 5
// otherwise "Ascending"; none for other kinds.
std::string_view demoModeLabel(int32_t kind, int32_t value);
// The name of an interval of 0..12 half steps; none beyond.
std::string_view demoIntervalName(int32_t halfSteps);
// Interval toggle k chosen (drawn as a plain key, value 0) or not (value 1).
void setIntervalToggleChosen(std::size_t k, bool chosen);

// The interval song of kind 8 as far as the quiz has written it out, on the
// lessons' song staff with the bracket over its first interval; no now line.
SongStaffPlan revealedSongPlan();

// The screen by kind: 1 and 2 the staff and the panel; 4 and 5 the staff
// with the half-step bracket; 8 the panel and the song being revealed; 9
// the panel, the voices as set with their bracket and name. Other kinds
// draw nothing. The exercise voices' x is 332 again afterwards.
void drawIntervalRecognitionDemo(int32_t kind, int32_t value);

}  // namespace vm::inside_our_methods
