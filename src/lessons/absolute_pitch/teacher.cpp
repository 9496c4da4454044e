/*
 * Draws the Welcome page's teacher for a given frame, either as a textured walking picture or as a
 * talking figure driven by a timeline of rows. welcomeTeacherFrame makes that choice and
 * drawTeacherFigure acts on it, handing talking frames to drawTeacherTimeline together with the
 * shared figure table. The figures and their table are built once, during static initialisation,
 * from the lesson's media.
 */
#include "lessons/absolute_pitch/teacher.h"

#include <GL/gl.h>

#include <array>

#include "core/stop.h"
#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/lesson_media.h"

namespace vm::absolute_pitch {

namespace {

constexpr int32_t kFirstWalkingFrame = 4;
constexpr int32_t kLastWalkingFrame = 49;
constexpr int32_t kRestClosed = 3;

const std::array<TalkingFigure, 8> figures =
    images0TalkingFigures(media.images0, media.extraFigureTextures, TalkingFigure{}.bodyDepth);
// Must stay below figures: objects of one source file are initialised in the order of their
// definitions, and this one is built from it.
const FigureTable table{figures, -5.0f, 7000};

// Rows of one stretch: figure, talking until, resting with kind 3 after.
constexpr TimelineRow row(int32_t first, int32_t last, int32_t figure, int32_t talkEnd) {
    // talkEnd counts within the row, not in page frames: row(107, 231, 0, 111) spans 125 frames.
    return {first, last, figure, {talkEnd, kRestClosed, 0, 0, kRestClosed, 0, 0, kRestClosed}};
}

constexpr std::array<TimelineRow, 13> kWelcomeRows{{
    row(50, 75, 0, 9),
    row(76, 106, 0, 19),
    row(107, 231, 0, 111),
    row(232, 269, 0, 25),
    row(270, 283, 0, 0),
    {284, 402, 0, {42, kRestClosed, 46, 105, kRestClosed, 0, 0, kRestClosed}},
    row(403, 451, 0, 42),
    row(452, 518, 1, 54),
    row(519, 577, 1, 47),
    row(578, 699, 0, 108),
    row(700, 753, 0, 50),
    row(754, 794, 0, 24),
    row(795, 853, 0, 0),
}};

}  // namespace

const FigureTable& figureTable() { return table; }

std::span<const TimelineRow> welcomeTimeline() { return kWelcomeRows; }

WelcomeTeacherFrame welcomeTeacherFrame(int32_t frame) {
    WelcomeTeacherFrame result;
    // Frame 4 gives picture 0 and frame 49 picture 45; row stays null for both.
    if (frame >= kFirstWalkingFrame && frame <= kLastWalkingFrame) result.walkingPicture = frame - kFirstWalkingFrame;
    else result.row = findTimelineRow(kWelcomeRows, frame);
    return result;
}

void drawTeacherFigure(int32_t x, int32_t y, int32_t frame) {
    const WelcomeTeacherFrame shown = welcomeTeacherFrame(frame);
    // Has to come before the texture lookup, where a walkingPicture of -1 would turn into a huge
    // index.
    if (shown.walkingPicture < 0 && !shown.row) stopProgram(0, kStopBase + 17);
    if (shown.row) {
        drawTeacherTimeline(table, kWelcomeRows, x, y, frame, kStopBase + 17);
        return;
    }
    glPushMatrix();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 0.4f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    drawFigureQuad(media.welcomeTeacherTextures[static_cast<std::size_t>(shown.walkingPicture)], -6.0f);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

}  // namespace vm::absolute_pitch
