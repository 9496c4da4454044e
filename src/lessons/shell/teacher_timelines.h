// A teacher's timeline built from a page's script rows: one timeline row per
// script row that shows the teacher, talking from the row's first frame for
// as long as its clip speaks (the longer of two variants of one stretch) and
// resting with the row's rest mouth after. So the teacher's mouth follows
// the generated clips without a table of its own, and has no gap wherever
// the script shows him.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "lessons/lesson_drawing.h"
#include "lessons/shell/script_rows.h"

namespace vm {

// The frames a row's clip speaks: a clip number, or one of the lesson's own cues.
using TalkFrames = int32_t (*)(int32_t narration);
std::vector<TimelineRow> timelineFromRows(std::span<const ScriptRow> rows, TalkFrames talkFrames);

// What the teacher shows on a frame.
struct TeacherPose {
    int32_t walkingPicture = -1;  // a page's walk-in: a picture of its walking teacher
    int32_t figure = -1;
    bool talking = false;
    int32_t mouth = 0;  // talking: shape 0..2; resting: the rest kind
    int32_t stop = 0;   // non-zero: no row covers the frame
};
TeacherPose poseOfRow(const TimelineRow& row, int32_t frame);
// The pose of a frame in a timeline; a frame it does not cover gives the stop.
TeacherPose poseOnTimeline(std::span<const TimelineRow> rows, int32_t frame, int32_t stopNumber);

}  // namespace vm
