// The teacher of lesson 77: its figures (the talking figures of "Images0"
// and the two of "Images14") and the timeline that says, for every frame of
// the lesson's one script from frame 4 to 27895, which figure stands there
// and whether it talks: laid from the pages' rows (the figure of each) and
// the stretches in which he talks. A frame outside it stops the program.
#pragma once

#include <cstdint>
#include <span>

#include "lessons/intervals_intro/lesson.h"
#include "lessons/lesson_drawing.h"

namespace vm::intervals_intro {

inline constexpr int32_t kFirstTeacherFrame = 4;
inline constexpr int32_t kLastTeacherFrame = 27895;
inline constexpr int32_t kTeacherStop = kStopBase + 17;

const FigureTable& figureTable();
std::span<const TimelineRow> teacherTimeline();

// What narration k's words should last for the teacher's mouth to stop with
// them, by the lesson's timeline (talkFramesOfClip); 0 outside 1..kNarrationCount.
int32_t talkingFrames(int32_t narration);

// Draws the teacher at (x, y) for the frame (stop 19017 outside the timeline).
void drawTeacherTimeline(int32_t x, int32_t y, int32_t frame);

}  // namespace vm::intervals_intro
