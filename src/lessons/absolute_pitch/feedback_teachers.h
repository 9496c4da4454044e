// The teacher of lesson 1's feedback pages: for every frame on which a page
// shows him, the figure and whether his mouth moves. His mouth moves while
// the clip of the row speaks, and rests from the end of its last word, so
// each page's timeline is built from its script rows and the length of the
// words in the generated narration. A frame the timeline does not cover
// stops the program with the page's own number.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "lessons/absolute_pitch/script_rows.h"
#include "lessons/lesson_drawing.h"
#include "lessons/shell/teacher_timelines.h"

namespace vm::absolute_pitch {

// Frames from narration k's start to the end of its last word, as the data
// kit measured the generated clip (lessons/spoken_lengths.h, loaded by the
// preparation); 0 for no clip and for the silent cues.
int32_t spokenFrames(int32_t narration);
// The feedback teachers' timelines from the spoken lengths loaded now: the
// preparation builds them once it has read the lengths, a first use before
// that builds them from what is loaded.
void buildFeedbackTimelines();

// The page teachers: the Welcome page's and the six feedback pages'.
enum class Teacher : uint8_t { welcome, movingBall, repeat, scaleNote, lowOrHigh, octave, semitone };
Teacher teacherOfPage(Page page);
// The stop of a frame outside the teacher's table: 7017 and 7026..7031.
int32_t teacherStopNumber(Teacher teacher);

// A feedback teacher's rows: one per script row that shows him, talking
// until its clip's words end (the longer of two variants; for the spoken
// note name and octave the longest clip they may play), resting with the
// row's rest mouth after. The Welcome teacher has the table of its own
// in teacher.h.
std::span<const TimelineRow> feedbackTimeline(Teacher teacher);

// What the teacher shows on a frame (on the Welcome page, its walk-in
// pictures of "Images1" first).
TeacherPose teacherPose(Teacher teacher, int32_t frame);

void drawMovingBallFeedbackTeacher(int32_t x, int32_t y, int32_t frame);
void drawRepeatFeedbackTeacher(int32_t x, int32_t y, int32_t frame);
void drawScaleNoteFeedbackTeacher(int32_t x, int32_t y, int32_t frame);
void drawLowOrHighFeedbackTeacher(int32_t x, int32_t y, int32_t frame);
void drawOctaveFeedbackTeacher(int32_t x, int32_t y, int32_t frame);
void drawSemitoneFeedbackTeacher(int32_t x, int32_t y, int32_t frame);
// The page's teacher, by the routine of its page.
void drawPageTeacher(Teacher teacher, int32_t x, int32_t y, int32_t frame);

}  // namespace vm::absolute_pitch
