// Lesson 1's teacher: its talking figures (bodies and mouths from its
// pictures) and the Welcome page's timeline of who talks on which frame.
#pragma once

#include <cstdint>
#include <span>

#include "lessons/lesson_drawing.h"

namespace vm::absolute_pitch {

// Figures 0..4: body 5f, mouths 5f + 1 .. 5f + 4; figure 5 one whole
// picture (entry 25); figures 6 and 7: the bodies of "Images14" with figure
// 1's mouths and their own rest mouth (rest kind 5). Bodies at depth -6
// (figures 6 and 7 at -4), mouths at -5; stops 7008..7015.
const FigureTable& figureTable();

// The Welcome page's talking rows, frames 50..853.
std::span<const TimelineRow> welcomeTimeline();

// The teacher of the Welcome page at (x, y) for the page's frame: frames
// 4..49 walk in (one picture of "Images1" each), 50..853 talk by the
// timeline; any other frame stops the program (7017).
void drawTeacherFigure(int32_t x, int32_t y, int32_t frame);

// What drawTeacherFigure shows: a walking picture (index into the walking
// pictures) or a timeline row; neither outside 4..853.
struct WelcomeTeacherFrame {
    int32_t walkingPicture = -1;
    const TimelineRow* row = nullptr;
};
WelcomeTeacherFrame welcomeTeacherFrame(int32_t frame);

}  // namespace vm::absolute_pitch
