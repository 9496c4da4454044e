// The interval names chart as lesson 78 shows it: lesson 77's chart of the
// thirteen intervals in half-step order (steps 1..28), then reduced to the
// intervals the lesson's exercises start with: the eight scale intervals
// (29), closing their gaps (30), the unison and the octave alone (31), and
// the unison, octave and fifth side by side (32), each of them in turn
// highlighted with its notes as its example sounds (33..35). Worked out as a
// plan without a window, then drawn through the exercise voices.
#pragma once

#include <cstdint>

#include "lessons/interval_charts.h"

namespace vm::intervals_instructions {

inline constexpr int32_t kLastChartStep = 35;

struct NamesChart {
    ChartPlan plan;
    // The column drawn highlighted (all voices) with its note heads at
    // lowX and highX; -1 none.
    int32_t highlighted = -1;
    int32_t lowX = 0, highX = 0;
};

// The chart at a step and the progress 0..1 of a moving step; above 35 the
// staff only. Up to step 28 the newest column is highlighted while one of
// the lesson's examples plays (exampleSounds).
NamesChart namesChartPlan(int32_t step, double progress, bool exampleSounds);

// Draws the chart; the highlighted column's voices go back to the column's
// own x positions afterwards.
void drawNamesChart(int32_t step, double progress);

}  // namespace vm::intervals_instructions
