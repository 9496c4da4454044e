/*
 * Draws the semitone figures in immediate-mode OpenGL at fixed screen places. A note number is
 * turned into a height by a table, and the bars are drawn at that height, so they line up with the
 * ladder's lines, whose places come from a formula in the header. Line width and colour are GL
 * state shared with all other drawing: the functions that widen the lines set the width back to 1,
 * while the colour stays as last set.
 */
#include "lessons/intervals_intro/figures.h"

#include <GL/gl.h>

#include <array>

#include "core/program_state.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"

namespace vm::intervals_intro {

namespace {

constexpr int32_t kFirstBarNote = 27;
// G#4 stands 10 px above its ladder line; the others lie within a pixel.
constexpr std::array<int32_t, 18> kBarHeights{167, 197, 227, 258, 288, 318, 348, 378, 419,
                                              439, 471, 501, 531, 561, 591, 622, 652, 682};

constexpr Rgba kBlue{0.0f, 0.6f, 1.0f, 0.4f};
constexpr Rgba kPurple{0.6f, 0.2f, 0.6f, 0.4f};
constexpr std::array<bool, 13> kLeftPurple{false, false, true, false, true, false, true,
                                           false, false, true, false, true, false};
// The left table read backwards: this side counts the octave's keys upwards from the top line, the
// left side downwards.
constexpr std::array<bool, 13> kRightPurple{false, true, false, true, false, false, true,
                                            false, true, false, true, false, false};

// Any other kind leaves the current colour as it was.
void setKindColour(int32_t kind) {
    if (kind == 0) gl::setColour({0.0f, 1.0f, 0.0f, 0.4f});
    else if (kind == 1) gl::setColour({1.0f, 0.0f, 0.0f, 0.4f});
    else if (kind == 2) gl::setColour({0.0f, 0.0f, 0.0f, 0.4f});
}

}  // namespace

// Note 35 is entry 8, height 419; note 45 would be entry 18, past the end, and gives -1.
int32_t pitchBarHeight(int32_t noteNumber) {
    const int32_t index = noteNumber - kFirstBarNote;
    if (index < 0 || index >= static_cast<int32_t>(kBarHeights.size())) return -1;
    return kBarHeights[static_cast<std::size_t>(index)];
}

void drawSemitoneLadder(double progress) {
    glLineWidth(4);
    for (int32_t k = 0; k <= 12; ++k) {
        const auto y = static_cast<float>(ladderLineY(k));
        const auto i = static_cast<std::size_t>(k);
        gl::line(kLeftPurple[i] ? kPurple : kBlue, 237, y, static_cast<float>(237 + 353 * progress), y, -6.0f);
        gl::line(kRightPurple[i] ? kPurple : kBlue, 675, y, static_cast<float>(675 - 85 * progress), y, -6.0f);
    }
    glLineWidth(1);
}

void drawPitchBar(bool whiskers, int32_t x, int32_t y, int32_t colourKind, int32_t shape) {
    glLineWidth(4);
    setKindColour(colourKind);
    const float fx = static_cast<float>(x);
    const float fy = static_cast<float>(y);
    // The sign bends the bar up or down; 0 leaves out the inner points, giving a straight line.
    const float lift = shape == 1 ? 1.0f : (shape == 3 ? -1.0f : 0.0f);
    glBegin(GL_LINE_STRIP);
    glVertex3f(fx, fy, -6.0f);
    if (lift != 0.0f) {
        glVertex3f(fx + 4, fy + 2 * lift, -6.0f);
        glVertex3f(fx + 10, fy + 3 * lift, -6.0f);
        glVertex3f(fx + 46, fy + 3 * lift, -6.0f);
        glVertex3f(fx + 52, fy + 2 * lift, -6.0f);
    }
    glVertex3f(fx + 56, fy, -6.0f);
    glEnd();
    if (whiskers) {
        // The whiskers' outer ends bend against the bar: below y for an arch, above it for a dip,
        // level for a straight bar.
        const float yEnd = fy - 2 * lift;
        glBegin(GL_LINES);
        glVertex3f(fx - 55, yEnd, -6.0f);
        glVertex3f(fx - 35, fy, -6.0f);
        glVertex3f(fx + 85, fy, -6.0f);
        glVertex3f(fx + 108, yEnd, -6.0f);
        glEnd();
    }
    glLineWidth(1);
}

// Both notes must lie within 27 to 44, as a height of -1 is not caught here.
void drawTwoPitchBars(int32_t noteA, int32_t kindA, int32_t noteB, int32_t kindB, int32_t shape) {
    drawPitchBar(true, 243, pitchBarHeight(noteA), kindA, shape);
    drawPitchBar(true, 243, pitchBarHeight(noteB), kindB, shape);
}

void drawHalfStepsBox() {
    gl::outline({0.0f, 0.0f, 1.0f, 0.4f}, 450, 505, 312, 620, -6.0f);
    drawTextAt(session.lessonTextFont, "half", 448, 650);
    drawTextAt(session.lessonTextFont, "steps", 448, 634);
}

// One unbroken line: three sides of a box open to the left, then an arrowhead whose tip is the end
// of the top side. With dx and dy 0 the tip is at (769, 530).
void drawArrowBox(int32_t dx, int32_t dy) {
    static constexpr std::array<std::array<int32_t, 2>, 7> kPoints{
        {{769, 460}, {789, 460}, {789, 530}, {769, 530}, {777, 522}, {777, 538}, {769, 530}}};
    gl::setColour({0.0f, 1.0f, 0.0f, 1.0f});
    glBegin(GL_LINE_STRIP);
    for (const auto& p : kPoints) glVertex3f(static_cast<float>(p[0] + dx), static_cast<float>(p[1] + dy), -6.0f);
    glEnd();
}

}  // namespace vm::intervals_intro
