/*
 * Draws the interval columns the lesson lays on a staff, with the shared exercise voices as its
 * pen. A plain function picks the columns for a step, or the pair of intervals for a kind; the
 * matching draw function then sets up voices 1 and 2 for each interval, moves them to its x and
 * draws them. One pair of voices serves the columns in turn, so both draw functions put the voices
 * at a known x again afterwards.
 */
#include "lessons/inside_our_methods/illustrations/chart.h"

#include <GL/gl.h>

#include "core/program_state.h"
#include "lessons/shell/staff_lines.h"
#include "music/exercise_voices.h"
#include "song/render/grand_staff.h"
#include "song/render/markers.h"
#include "song/render/staff_sprites.h"
#include "song/render/staff_voices.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"

namespace vm::inside_our_methods {

namespace {

constexpr int32_t kC4 = 27;

// x is the left note's place while the column is melodic; the stacked pair replaces it on step
// litAt.
struct ColumnRow {
    int32_t halfSteps, x, stackedX1, stackedX2, litAt;
    std::string_view name, count;
};
constexpr std::array<ColumnRow, 3> kColumns{{{0, 110, 120, 140, 33, "Unison", "0"},
                                             {12, 200, 220, 220, 34, "Octave", "12"},
                                             {7, 290, 310, 310, 35, "Fifth", "7"}}};

void placeVoices(int32_t x1, int32_t x2) {
    exerciseVoices[1].x = x1;
    exerciseVoices[2].x = x2;
}

}  // namespace

// Step 34 gives the unison at 110 and 150, the octave lit at 220 and 220, and the fifth at 290 and
// 330. Step 32 matches no litAt, so all three stay melodic.
ChartColumns intervalNamesChartColumns(int32_t step) {
    ChartColumns c;
    if (step < 32 || step > 35) return c;
    for (const ColumnRow& row : kColumns) {
        const bool lit = step == row.litAt;
        c.columns[static_cast<std::size_t>(c.count++)] = {row.halfSteps,  lit ? row.stackedX1 : row.x,
                                                          lit ? row.stackedX2 : row.x + 40,
                                                          lit,            "Perfect",
                                                          row.name,       row.count,
                                                          row.x + 2};
    }
    return c;
}

void drawIntervalNamesChart(int32_t step, double) {
    const ChartColumns chart = intervalNamesChartColumns(step);
    if (chart.count == 0) return;
    drawStaffLines(1, 1300, false);
    clearVoiceHighlights();
    for (int32_t i = 0; i < chart.count; ++i) {
        const ChartColumn& c = chart.columns[static_cast<std::size_t>(i)];
        if (c.highlighted) highlightAllVoices();
        else clearVoiceHighlights();
        // The set-up comes before placeVoices so that the column's own x values are the ones
        // drawn.
        setUpIntervalVoices(kC4, c.halfSteps, false);
        placeVoices(c.x1, c.x2);
        drawVoiceNotes(false, 0, 0, 0, 0);
        // labelX is the column's x plus 2, so this leaves the voices at the melodic places, 110
        // and 150 for the unison, even after a stacked draw.
        placeVoices(c.labelX - 2, c.labelX + 38);
    }
    gl::setColour({0.0f, 0.0f, 1.0f, 0.5f});
    for (int32_t i = 0; i < chart.count; ++i) {
        const ChartColumn& c = chart.columns[static_cast<std::size_t>(i)];
        drawLargeTextAtDepth(c.quality, -7, static_cast<float>(c.labelX), 395);
        drawLargeTextAtDepth(c.name, -7, static_cast<float>(c.labelX), 370);
    }
    // Each count stands 30 px right of its column's label x: 112, 292 and 202 give 142, 322 and
    // 232.
    drawTextAt(session.lessonTextFont, "0", 142, 430);
    drawTextAt(session.lessonTextFont, "7", 322, 430);
    drawTextAt(session.lessonTextFont, "12", 232, 430);
    drawTextAt(session.lessonTextFont, "Halfsteps:", 35, 430);
}

// A kind other than 0 keeps the colour that is current at the call.
void drawIntervalChartHighlight(int32_t x, int32_t colourKind) {
    if (colourKind == 0) gl::setColour({0.0f, 0.6f, 1.0f, 0.4f});
    glLineWidth(2);
    const auto left = static_cast<float>(x);
    glBegin(GL_LINE_STRIP);
    glVertex3f(left, 442, -6);
    glVertex3f(left + 85, 442, -6);
    glVertex3f(left + 85, 592, -6);
    glVertex3f(left, 592, -6);
    glVertex3f(left, 442, -6);
    glEnd();
    glLineWidth(1);
}

// On false the caller's intervals stay untouched.
bool twoIntervalsOfKind(int32_t kind, TwoIntervals& intervals) {
    if (kind == 2) intervals = {"Perfect Fifth", {27, 29}, 7};
    else if (kind == 3) intervals = {"Perfect Octave", {24, 27}, 12};
    else return false;
    return true;
}

void drawTwoIntervalsOnStaff(int32_t kind) {
    TwoIntervals intervals;
    if (!twoIntervalsOfKind(kind, intervals)) return;
    drawGrandStaffSegment(1, 500, 0);
    drawClefSprites();
    drawKeySignature();
    gl::setColour({0.0f, 0.0f, 0.0f, 0.4f});
    drawLargeTextAt(intervals.caption, 137, 570);
    drawLargeTextAt(intervals.caption, 342, 570);
    constexpr std::array<int32_t, 2> kLeft{172, 357};
    for (std::size_t i = 0; i < 2; ++i) {
        setUpIntervalVoices(intervals.lowNotes[i], intervals.halfSteps, false);
        placeVoices(kLeft[i], kLeft[i] + 40);
        drawVoiceNotes(false, 0, 0, 0, 0);
    }
    // The loop above moved voices 1 and 2; this returns them to 332, the x that
    // drawChromaticScaleWithKeyboard subtracts.
    for (int32_t v = 1; v <= kVoiceCount; ++v) exerciseVoices[static_cast<std::size_t>(v)].x = 332;
}

}  // namespace vm::inside_our_methods
