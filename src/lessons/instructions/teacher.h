// Lesson 2's teacher: his talking figures and his timeline over the whole
// script, frames 4..28007. The timeline keeps the rows whose timing stands
// out as they are (the Welcome's first rows, the silent stretch of the card
// animation, the figure flips, the two answers to the user's take, the
// relative-pitch page's first words); every
// other row follows a script row that shows him, talking for as long as its
// clip speaks, and rest rows fill what no row covers.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "lessons/lesson_drawing.h"
#include "lessons/shell/teacher_timelines.h"

namespace vm::instructions {

inline constexpr int32_t kFirstTeacherFrame = 4;
inline constexpr int32_t kLastTeacherFrame = 28007;
inline constexpr int32_t kTeacherStop = 19017;
// The answers' rows after the take: they talk on their accepted or their
// failed timing.
inline constexpr int32_t kTakeAnswerFrame = 7047;
inline constexpr int32_t kTakeExplanationFrame = 7279;

// Figures 0..4 of "Images0" (body 5f, mouths 5f + 1 .. 5f + 4).
const FigureTable& figureTable();

// Frames from narration k's start to the end of its last word, as the data
// kit measured it; 0 for none.
int32_t spokenFrames(int32_t narration);

// The timeline, built from the spoken lengths loaded now (the preparation
// rebuilds it once it has read them). `accepted`: the last take reached the
// accept minimum, which chooses the answers' timing.
std::span<const TimelineRow> teacherTimeline(bool accepted);
void buildTeacherTimeline();

// The frames the teacher talks while narration k plays, where a row kept as
// it is times him (the data kit speaks the clip to that length); 0 where his
// talking follows the clip's words.
int32_t givenTalkFrames(int32_t narration);

// What the teacher shows on a frame; a frame outside 4..28007 gives the stop.
TeacherPose teacherPose(int32_t frame);

// The teacher at (x, y) for the frame; outside 4..28007 the program stops (19017).
void drawTeacherTimeline(int32_t x, int32_t y, int32_t frame);

}  // namespace vm::instructions
