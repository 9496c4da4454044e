// Lesson 102's script rows, topic by topic: every stretch of each topic's
// timeline with the clip it starts, the teacher's place and the balloon
// with its lines as they stand. The quiz feedback pages have rows for a
// right, a wrong and a missing answer where the verdict divides them.
#pragma once

#include <cstdint>
#include <span>

#include "lessons/inside_our_methods/lesson.h"
#include "lessons/lesson_drawing.h"
#include "lessons/shell/script_rows.h"

namespace vm::inside_our_methods {

// The rows of a state's page; none for a state without a narrated page.
std::span<const ScriptRow> timelineRows(int32_t state);

// The teacher's timeline of each narrated page, one row per script row that
// shows him, talking for as long as its clip's words were measured to last.
// Made once the preparation has read the spoken lengths.
void buildTeacherTimelines();
std::span<const TimelineRow> teacherTimeline(int32_t state);

// The verdict of the quiz just answered, as the feedback rows' variants:
// 1 right, 2 wrong, 3 no answer.
Variant verdictVariant();
bool verdictHolds(Variant variant);

}  // namespace vm::inside_our_methods
