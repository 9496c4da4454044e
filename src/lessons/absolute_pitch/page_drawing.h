// Lesson 1's screens drawn from their plans: the loading screen of the
// preparation, the narrated pages, the humming pages and the question
// pages, each with the fixed parts every page has (heading, navigation
// legend, buttons, message area) and the buffer swap.
#pragma once

#include <cstdint>

#include "lessons/absolute_pitch/script_output.h"

namespace vm::absolute_pitch {

void drawPreparationScreen(int32_t frame);
// The same screens without the buffer swap, for reading them back.
void composePageFrame(const PageFrame& page);
void composeHummingScreen(const HummingFrame& page);

void drawPageFrame(const PageFrame& page);
void drawHummingScreen(const HummingFrame& page);
void drawQuestionScreen(const QuestionFrame& page);

// The grand staff of the pages: both staves across the screen with their
// clefs, or a short piece of it beside a tuning picture.
void drawLessonStaff();
void drawLessonStaffSegment(int32_t x0, int32_t x1);

}  // namespace vm::absolute_pitch
