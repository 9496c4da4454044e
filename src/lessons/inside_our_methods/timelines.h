// Lesson 102's script rows, topic by topic: every stretch of each topic's
// timeline with the clip it starts, the teacher's place and the balloon
// with its lines as they stand. The quiz feedback pages have rows for a
// right, a wrong and a missing answer where the verdict divides them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "lessons/inside_our_methods/lesson.h"
#include "lessons/lesson_drawing.h"
#include "lessons/shell/script_rows.h"
#include "lessons/shell/teacher_timelines.h"
#include "lessons/spoken_lengths.h"

namespace vm::inside_our_methods {

// The rows of a state's page; none for a state without a narrated page.
std::span<const ScriptRow> timelineRows(int32_t state);

// The teacher's table for the whole lesson, frames 11..55521 without a gap:
// a row per script row that shows him, talking for as long as its clip's
// words were measured to last; the rows the script fixes whatever the clips
// measure; and the frames that no row shows him on, resting. Made once the
// preparation has read the spoken lengths.
void buildTeacherTimelines();
// Its two halves: frames 11..38219 and 38220..55521.
inline constexpr int32_t kFirstTeacherFrame = 11;
inline constexpr int32_t kLastEarlyTeacherFrame = 38219;
inline constexpr int32_t kLastTeacherFrame = 55521;
inline constexpr int32_t kTeacherStop = 19017;
std::span<const TimelineRow> teacherTimeline(bool late);
// The row the teacher follows on a frame (after a quiz's verdict where the
// feedback divides), and his pose there; a frame outside 11..55521 gives the
// stop.
TeacherPose teacherPoseAt(int32_t frame);
// The teacher at (x, y) as the table has him on the frame; each serves its
// half and stops the program (19017) on a frame of the other.
void drawTeacherTimeline(int32_t x, int32_t y, int32_t frame);
void drawTeacherTimelineLate(int32_t x, int32_t y, int32_t frame);

// How the script has the teacher say a clip where its row fixes his talking
// rather than the clip's measure: the frames he talks and his pauses between
// the phrases, which the clip is then spoken to; nothing for other clips.
std::optional<SpokenLength> toldSpeechOfClip(int32_t narration);

// The verdict of the quiz just answered, as the feedback rows' variants:
// 1 right, 2 wrong, 3 no answer.
Variant verdictVariant();
bool verdictHolds(Variant variant);

}  // namespace vm::inside_our_methods
