// Lesson 1's screens drawn from their plans: the narrated pages, the humming
// pages and the question pages, each with the fixed parts every page has
// (heading, navigation legend, buttons, message area). The lesson engine
// shows each frame once it is drawn.
#pragma once

#include <cstdint>

#include "lessons/absolute_pitch/script_output.h"

namespace vm::absolute_pitch {

void composePageFrame(const PageFrame& page);
void composeHummingScreen(const HummingFrame& page);
void composeQuestionScreen(const QuestionFrame& page);

// The navigation legend of lesson 1's pages and its loading screen, a few
// pixels lower than the later lessons' one.
void drawLessonLegend();

// The grand staff of the pages: both staves across the screen with their
// clefs, or a short piece of it beside a tuning picture.
void drawLessonStaff();
void drawLessonStaffSegment(int32_t x0, int32_t x1);

}  // namespace vm::absolute_pitch
