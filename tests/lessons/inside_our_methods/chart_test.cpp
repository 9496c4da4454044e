// Lesson 102's interval names chart and two-interval staff without a window.
#include "lessons/inside_our_methods/illustrations/chart.h"

#include <gtest/gtest.h>

namespace chart_test {

namespace {

namespace io = vm::inside_our_methods;

TEST(IntervalNamesChart, OneColumnStackedAndLitPerStep) {
    // Steps 32 to 35 show the same three columns, and lit names the one whose two notes have moved
    // together. Each note goes half of its interval's screen gap at most: step 33 draws column 0
    // at 120 and 140 instead of 110 and 150, while steps 34 and 35 bring columns 1 and 2 onto a
    // single x, 220 and 310.
    const struct {
        int32_t step;
        std::array<std::array<int32_t, 2>, 3> notesX;
        int32_t lit;  // column, -1 none
    } cases[] = {
        {32, {{{110, 150}, {200, 240}, {290, 330}}}, -1},
        {33, {{{120, 140}, {200, 240}, {290, 330}}}, 0},
        {34, {{{110, 150}, {220, 220}, {290, 330}}}, 1},
        {35, {{{110, 150}, {200, 240}, {310, 310}}}, 2},
    };
    for (const auto& c : cases) {
        const io::ChartColumns chart = io::intervalNamesChartColumns(c.step);
        ASSERT_EQ(chart.count, 3);
        for (std::size_t i = 0; i < 3; ++i) {
            const io::ChartColumn& col = chart.columns[i];
            EXPECT_EQ(col.x1, c.notesX[i][0]) << c.step << " " << i;
            EXPECT_EQ(col.x2, c.notesX[i][1]) << c.step << " " << i;
            // With lit at -1 no index matches, so step 32 demands that all three columns are
            // unlit.
            EXPECT_EQ(col.highlighted, static_cast<int32_t>(i) == c.lit) << c.step << " " << i;
        }
    }
    const io::ChartColumns chart = io::intervalNamesChartColumns(32);
    EXPECT_EQ(chart.columns[0].count, "0");
    EXPECT_EQ(chart.columns[1].count, "12");
    EXPECT_EQ(chart.columns[2].count, "7");
    EXPECT_EQ(chart.columns[1].name, "Octave");
    EXPECT_EQ(chart.columns[2].labelX, 292);
    // 31 and 36 lie just outside the chart's steps and must give an empty chart, not the nearest
    // one.
    EXPECT_EQ(io::intervalNamesChartColumns(31).count, 0);
    EXPECT_EQ(io::intervalNamesChartColumns(36).count, 0);
}

TEST(TwoIntervalsOnStaff, FifthsOrOctaves) {
    io::TwoIntervals t{};
    ASSERT_TRUE(io::twoIntervalsOfKind(2, t));
    EXPECT_EQ(t.caption, "Perfect Fifth");
    // The outer parentheses keep the comma of the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ(t.lowNotes, (std::array<int32_t, 2>{27, 29}));
    EXPECT_EQ(t.halfSteps, 7);
    // The same t is filled again, so kind 3 has to overwrite what kind 2 left in it.
    ASSERT_TRUE(io::twoIntervalsOfKind(3, t));
    EXPECT_EQ(t.lowNotes, (std::array<int32_t, 2>{24, 27}));
    EXPECT_EQ(t.halfSteps, 12);
    EXPECT_FALSE(io::twoIntervalsOfKind(1, t));
}

}  // namespace

}  // namespace chart_test
