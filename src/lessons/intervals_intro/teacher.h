// The teacher of lesson 77: its figures (the talking figures of "Images0"
// and the two of "Images14") and the timeline that says, for every frame of
// the lesson's one script from frame 4 to 27895, which figure stands there
// and whether it talks. A frame outside that stretch stops the program.
#pragma once

#include <cstdint>
#include <span>

#include "lessons/lesson_drawing.h"

namespace vm::intervals_intro {

inline constexpr int32_t kFirstTeacherFrame = 4;
inline constexpr int32_t kLastTeacherFrame = 27895;
inline constexpr int32_t kTeacherStop = 19017;

const FigureTable& figureTable();
std::span<const TimelineRow> teacherTimeline();

// Frames from the first frame of the row that plays narration k (its
// shortest, as the clip is fitted to) to the end of the teacher's last
// talking span begun inside that row: what the clip's words should last for
// his mouth to stop with them. 0 for a clip no row plays or a row he does not
// talk in.
int32_t talkingFrames(int32_t narration);

// Draws the teacher at (x, y) for the frame (stop 19017 outside the timeline).
void drawTeacherTimeline(int32_t x, int32_t y, int32_t frame);

}  // namespace vm::intervals_intro
