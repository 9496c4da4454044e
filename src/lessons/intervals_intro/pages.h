// The narrated pages of lesson 77 as the page table names them: each
// topic's script (its rows and events) and the page frame every narrated
// page draws around its own work. The pages' own content is still to come:
// each runs from its first to its last frame with the teacher's timeline
// and moves on as the lesson's script does.
#pragma once

#include <cstdint>

#include "lessons/shell/lesson_shell.h"

namespace vm::intervals_intro {

// The rows and events of a narrated topic's page.
NarratedScript pageScript(int32_t topic);

// The page frame: heading and its rules, the navigation legend, the
// teacher where the timeline has him, the message area and the navigation
// buttons (no swap).
void drawPageFrame(const PageRow& page, int32_t frame);

// Where the teacher stands on the pages without a place of their own yet.
inline constexpr int32_t kTeacherX = 880;
inline constexpr int32_t kTeacherY = 140;

}  // namespace vm::intervals_intro
