// The teacher of lesson 78: its figures (the talking figures 0..4 of
// "Images0") and the timeline that says, for every frame of the lesson's
// one script from frame 4 to 15585, which figure stands there and whether it
// talks. A frame outside that stretch stops the program.
#pragma once

#include <cstdint>
#include <span>

#include "lessons/intervals_instructions/lesson.h"
#include "lessons/lesson_drawing.h"

namespace vm::intervals_instructions {

inline constexpr int32_t kFirstTeacherFrame = 4;
inline constexpr int32_t kLastTeacherFrame = 15585;
inline constexpr int32_t kTeacherStop = kStopBase + 17;

const FigureTable& figureTable();
std::span<const TimelineRow> teacherTimeline();

// Draws the teacher at (x, y) for the frame (stop 19017 outside the timeline).
void drawTeacherTimeline(int32_t x, int32_t y, int32_t frame);

// What narration k's words should last for the teacher's mouth to stop with
// them, by the lesson's timeline (talkFramesOfClip); 0 outside 1..kNarrationCount.
int32_t talkFrames(int32_t narration);

}  // namespace vm::intervals_instructions
