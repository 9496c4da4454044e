// Lesson 1's script: the display routine of screen 9. Each frame it runs the
// pending action, or plays one frame of the current state: the preparation
// (one loader step a frame), the wait for the frame timer, a narrated page
// (its rows and the decisions at single frames), a humming page (one
// microphone block a frame) or a question page.
#pragma once

#include <cstdint>
#include <string_view>

#include "lessons/narrated_capture.h"

namespace vm::absolute_pitch {

void runAbsolutePitchIntroLesson();

// The name of a script state, as the headings show it; empty for the values
// without one.
std::string_view progressName(int32_t state);

// The narrated pages' own variables.
struct ScriptVariables {
    int32_t hummedNoteOutcome = 0;  // 0 paged past, 1 no steady pitch, 2 measured
    bool sameNoteSung = false;
    double recognizedNoteFrequency = 0;
    int32_t deviationCents = 0;
    int32_t tomorrowOffset = 0;
    int32_t nextStableCheck = 0;  // the humming page's next look for a steady pitch
};
extern ScriptVariables scriptVariables;

// The humming pages' take.
extern NarratedTake hummingTake;

// The verdict on a hummed frequency: exactly 1.0 (the page was paged past)
// 0, exactly 0.0 (no steady pitch) 1, else 2.
int32_t hummedNoteOutcome(double frequency);

// The spoken name of a pitch class (0 A .. 11 G#): its clip and its frames;
// none (0) for a frequency without a name.
int32_t noteNameNarration(int32_t pitchClass);
int32_t noteNameFrames(int32_t pitchClass);
// The clip of an octave number 1..6; 0 for any other.
int32_t octaveNarration(int32_t octave);

// Names the first hummed note: recognizedNote and the written note's frequency.
void recognizeFirstNote();

// The notes of a question page (topics 8, 10, 12) and of its answer page.
struct QuestionNotes {
    int32_t low, high;
};
QuestionNotes questionNotes(int32_t topic);

}  // namespace vm::absolute_pitch
