// Lesson 2's pages after the singing demonstration: the note exercise's
// introduction on a copy of its options page, where the teacher switches
// training mode on, leaves out C#4 and four octaves and picks the five Cs,
// then shows the exercise's screen; and the relative-pitch pages to the end
// (a melody in two keys, frequencies and note names, a flute on a hot day,
// the goals of the method), whose last frame ends the lesson.
#pragma once

#include <array>
#include <cstdint>

#include "lessons/shell/narrated_frame.h"
#include "lessons/shell/script_rows.h"
#include "ui/widgets.h"

namespace vm::instructions {

NarratedScript introGuessScript();
NarratedScript relativePitchScript();
NarratedScript toTheCentScript();

// The teacher's height on a frame of the introduction: by the octave button
// he clicks, one pixel higher on a click frame.
int32_t introTeacherLift(int32_t frame);
bool introOctaveRowsAt(int32_t frame, int32_t& teacherY);
// A teacher who drops down the wide pictures partway through his row.
inline constexpr uint8_t kDropsDown = 2;
int32_t droppedTeacherY(int32_t rowFirst, int32_t frame, int32_t y);

// The widgets of the recognition options page's copy.
struct RecognitionOptionsDemo {
    Widget goButton, voiceList, trainingsModeToggle, timeLimitField, tempoField, rehearToggle;
    std::array<Widget, 4> excludeOctaveButtons{};  // rows C2.., C3.., C4.., C5..
    std::array<Widget, 4> onlyCMajorButtons{};
    bool created = false;
};
void createRecognitionOptionsDemo();

// The flute picture sequence's phase on a frame of its row (0..60).
inline constexpr int8_t kCycleStands = 0;
inline constexpr int8_t kCycleRuns = 1;
inline constexpr int8_t kCycleEnd = 2;
int32_t flutePhase(int8_t step, int32_t rowFirst, int32_t frame);
// The first wide picture slides up before the second joins it.
inline constexpr int32_t kWideScrollStart = 15616;
inline constexpr int32_t kBothWideFrom = 15640;
int32_t wideScrollDy(int32_t frame);

// ---- Drawing ----
void drawRecognitionOptionsDemo();
void drawNoteFrequencyTable();
void drawHertzReadouts(int32_t count);
void drawSentencePanel(int32_t sentence);
void drawC6OnItsLedgerLines();

}  // namespace vm::instructions
