// The interval names chart of the step-by-step topic (unison, octave and
// fifth above C4 on a treble staff, one of them stacked and lit while it
// sounds), the box the teacher puts around a column, and the grand staff
// with two fifths or two octaves side by side.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vm::inside_our_methods {

// A column of the chart: its interval, where its two notes stand and
// whether it is the lit one.
struct ChartColumn {
    int32_t halfSteps;
    int32_t x1, x2;
    bool highlighted;
    std::string_view quality, name, count;
    int32_t labelX;
    bool operator==(const ChartColumn&) const = default;
};
// Steps 32..35: all three melodic, or the unison, octave or fifth stacked
// and lit. Other steps: no columns (count 0).
struct ChartColumns {
    std::array<ChartColumn, 3> columns{};
    int32_t count = 0;
};
ChartColumns intervalNamesChartColumns(int32_t step);

void drawIntervalNamesChart(int32_t step, double shift);
// A light blue box 85 x 150 from (x, 442) around one column (kind 0).
void drawIntervalChartHighlight(int32_t x, int32_t colourKind);

// Kind 2: two perfect fifths (C4-G4, D4-A4); 3: two octaves (A3-A4, C4-C5).
struct TwoIntervals {
    std::string_view caption;
    std::array<int32_t, 2> lowNotes;
    int32_t halfSteps;
};
bool twoIntervalsOfKind(int32_t kind, TwoIntervals& intervals);
void drawTwoIntervalsOnStaff(int32_t kind);

}  // namespace vm::inside_our_methods
