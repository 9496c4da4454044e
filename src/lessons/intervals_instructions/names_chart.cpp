/*
 * Turns a step and a progress value into a chart plan and draws it. Up to step 28 namesChartPlan
 * takes the full chart's plan and moves its focus mark into the highlighted index; from step 29
 * reducedPlan places the few columns itself. drawNamesChart hands the unlit columns to drawChart
 * and draws the highlighted one through the shared exerciseVoices, whose x positions it sets back
 * to the column's own afterwards.
 */
#include "lessons/intervals_instructions/names_chart.h"

#include <array>
#include <cmath>
#include <string_view>

#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_instructions/pages.h"
#include "lessons/shell/tracks.h"
#include "music/exercise_voices.h"
#include "song/render/markers.h"
#include "song/render/staff_voices.h"

namespace vm::intervals_instructions {

namespace {

// This lesson lights a chart column's notes all together as its example
// sounds (the highlight it plans), never note by note.
constexpr bool kFollowsNoSequencer = false;


constexpr int32_t kC4 = 27;
// Half-step counts of the scale columns: the value gives a column's open place through
// halfStepColumnX, the index its closed one.
constexpr std::array<int32_t, 8> kScale{0, 2, 4, 5, 7, 9, 11, 12};
// Where the scale columns stand once the gaps have closed (step 30).
constexpr int32_t closedColumnX(std::size_t k) { return 110 + 90 * static_cast<int32_t>(k); }
// Indexed by half steps, so a column's count must lie in 0..12; kScale and the fixed columns 0, 7
// and 12 keep to that.
constexpr std::array<std::string_view, 13> kCounts{"0", "1", "2", "3", "4", "5", "6",
                                                   "7", "8", "9", "10", "11", "12"};

int32_t rounded(double v) { return roundHalfEven(v); }

// A scale column with its two words and its half-step count, all at x.
void addColumn(ChartPlan& plan, int32_t halfSteps, int32_t x) {
    // A full array drops the column silently, as the text lambda does with a word that no longer
    // fits.
    if (plan.columnCount < static_cast<int32_t>(plan.columns.size()))
        plan.columns[static_cast<std::size_t>(plan.columnCount++)] = {halfSteps, x, false, false, false};
    auto text = [&plan](std::string_view t, float tx, float ty, ChartFont font) {
        if (!t.empty() && plan.textCount < static_cast<int32_t>(plan.texts.size()))
            plan.texts[static_cast<std::size_t>(plan.textCount++)] = {t, tx, ty, font, false};
    };
    const auto fx = static_cast<float>(x);
    text(qualityWord(halfSteps), wordXUnder(qualityWord(halfSteps), fx), 395, ChartFont::large);
    text(numberWord(halfSteps), wordXUnder(numberWord(halfSteps), fx), 370, ChartFont::large);
    text(kCounts[static_cast<std::size_t>(halfSteps)], fx + 32, 430, ChartFont::lessonText);
}

void addHalfstepsLabel(ChartPlan& plan) {
    if (plan.textCount < static_cast<int32_t>(plan.texts.size()))
        plan.texts[static_cast<std::size_t>(plan.textCount++)] = {"Halfsteps:", 35, 430, ChartFont::lessonText, false};
}

ChartPlan reducedPlan(int32_t step, double p) {
    ChartPlan plan;
    plan.staffEnd = 1300;
    if (step == 29 || step == 30) {
        for (std::size_t k = 0; k < kScale.size(); ++k) {
            const int32_t open = halfStepColumnX(kScale[k]);
            // At p = 0 nothing is taken off and the column stands open; at p = 1 the whole
            // distance is, and it stands at closedColumnX(k).
            const int32_t x = open - (step == 30 ? rounded((open - closedColumnX(k)) * p) : 0);
            addColumn(plan, kScale[k], x);
        }
    } else if (step == 31) {
        addColumn(plan, 0, 110);
        // 740 is the octave's closed place, 110 + 90 * 7, so step 31 takes over where step 30 left
        // it; p = 0.5 gives 470 and p = 1 gives 200, its place from step 32 on.
        addColumn(plan, 12, 740 - rounded(540 * p));
    } else if (step >= 32 && step <= kLastChartStep) {
        // The order matters: namesChartPlan picks these columns by index, 0 the unison, 1 the
        // octave, 2 the fifth.
        addColumn(plan, 0, 110);
        addColumn(plan, 12, 200);
        addColumn(plan, 7, 290);
    } else {
        // Leaves before the label is added, so nothing but the staff is planned.
        return plan;
    }
    addHalfstepsLabel(plan);
    return plan;
}

}  // namespace

NamesChart namesChartPlan(int32_t step, double progress, bool exampleSounds) {
    NamesChart chart;
    if (step <= 28) {
        chart.plan = intervalNamesChartPlan(step, progress);
        for (int32_t i = 0; i < chart.plan.columnCount; ++i) {
            ChartColumn& c = chart.plan.columns[static_cast<std::size_t>(i)];
            if (!c.focused) continue;
            // The mark is cleared in silence too, so that drawChart gets no focused column from
            // here; the index is kept only while an example sounds.
            c.focused = false;
            if (exampleSounds) chart = {chart.plan, i, c.x, c.x + 40};
        }
        return chart;
    }
    chart.plan = reducedPlan(step, progress);
    // The unison's heads stand apart, the octave's and the fifth's one above the other.
    switch (step) {
        // The unison's column is at 110, so its heads stand 10 and 30 to the right; the other two
        // put both heads 20 right of their column. These steps light up whether or not an example
        // sounds.
        case 33: return {chart.plan, 0, 120, 140};
        case 34: return {chart.plan, 1, 220, 220};
        case 35: return {chart.plan, 2, 310, 310};
        default: return chart;
    }
}

void drawNamesChart(int32_t step, double progress) {
    const NamesChart chart = namesChartPlan(step, progress, lessonState.exampleActive);
    if (chart.highlighted < 0) {
        drawChart(chart.plan, kFollowsNoSequencer);
        return;
    }
    // The other columns as the chart draws them, then the highlighted one.
    ChartPlan others = chart.plan;
    const ChartColumn column = others.columns[static_cast<std::size_t>(chart.highlighted)];
    // Closes the gap of the highlighted column: with index 1 of 3, column 2 moves to 1 and the
    // count drops to 2. The loop overwrites that entry, so the copy in column has to be taken
    // first.
    for (int32_t i = chart.highlighted; i + 1 < others.columnCount; ++i)
        others.columns[static_cast<std::size_t>(i)] = others.columns[static_cast<std::size_t>(i + 1)];
    --others.columnCount;
    drawChart(others, kFollowsNoSequencer);
    setUpIntervalVoices(kC4, column.halfSteps, false);
    // Placed after the set-up call, so that these positions hold whatever it does to the voices.
    exerciseVoices[1].x = chart.lowX;
    exerciseVoices[2].x = chart.highX;
    exerciseVoices[3].x = 332;
    exerciseVoices[4].x = 332;
    clearVoiceHighlights();
    highlightAllVoices();
    drawVoiceNotes(column.flats, 0, 0, 0, 0);
    // The highlight marks live in the shared voices; left on, they could light the next notes
    // drawn through them.
    clearVoiceHighlights();
    exerciseVoices[1].x = column.x;
    exerciseVoices[2].x = column.x + 40;
}

}  // namespace vm::intervals_instructions
