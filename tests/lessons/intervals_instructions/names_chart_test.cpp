// Lesson 78's names chart beyond lesson 77's steps: the eight scale
// intervals, their gaps closing, the unison and octave alone, and the three
// columns each highlighted with its own note heads.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "lessons/intervals_instructions/names_chart.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace names_chart_test {

namespace {

namespace ii = vm::intervals_instructions;
using vm::ChartPlan;

std::vector<int32_t> columnXs(const ChartPlan& plan) {
    std::vector<int32_t> xs;
    for (int32_t i = 0; i < plan.columnCount; ++i) xs.push_back(plan.columns[static_cast<std::size_t>(i)].x);
    return xs;
}
std::vector<int32_t> halfSteps(const ChartPlan& plan) {
    std::vector<int32_t> hs;
    for (int32_t i = 0; i < plan.columnCount; ++i) hs.push_back(plan.columns[static_cast<std::size_t>(i)].halfSteps);
    return hs;
}
// Where a text stands (x -1 when it is not in the plan).
float textX(const ChartPlan& plan, std::string_view text, float y) {
    for (int32_t i = 0; i < plan.textCount; ++i) {
        const auto& t = plan.texts[static_cast<std::size_t>(i)];
        if (t.text == text && t.y == y) return t.x;
    }
    return -1;
}

TEST(NamesChart, TheReducingStepsPlaceTheirColumns) {
    const std::vector<int32_t> scale{0, 2, 4, 5, 7, 9, 11, 12};
    struct Case {
        int32_t step;
        double progress;
        std::vector<int32_t> halfSteps, xs;
    };
    const Case cases[] = {
        {29, 1.0, scale, {110, 264, 418, 495, 649, 803, 957, 1034}},  // the half-step places, 77 apart
        {30, 0.0, scale, {110, 264, 418, 495, 649, 803, 957, 1034}},  // as step 29
        {30, 0.5, scale, {110, 232, 354, 437, 559, 681, 803, 887}},
        {30, 1.0, scale, {110, 200, 290, 380, 470, 560, 650, 740}},
        {31, 0.0, {0, 12}, {110, 740}},
        {31, 0.25, {0, 12}, {110, 605}},
        {31, 1.0, {0, 12}, {110, 200}},  // where the octave stays from here on
        {32, 1.0, {0, 12, 7}, {110, 200, 290}},
        {35, 1.0, {0, 12, 7}, {110, 200, 290}},
        {36, 1.0, {}, {}},
    };
    for (const Case& c : cases) {
        const ii::NamesChart chart = ii::namesChartPlan(c.step, c.progress, false);
        EXPECT_EQ(halfSteps(chart.plan), c.halfSteps) << c.step << " " << c.progress;
        EXPECT_EQ(columnXs(chart.plan), c.xs) << c.step << " " << c.progress;
        EXPECT_EQ(chart.plan.staffEnd, 1300) << c.step;
    }
}

TEST(NamesChart, WordsAndCountsMoveWithTheirColumns) {
    const ChartPlan half = ii::namesChartPlan(30, 0.5, false).plan;
    // The fifth moved by round(179 x 0.5) = 90 from 649; its 47-px word centred under x + 37.
    EXPECT_FLOAT_EQ(textX(half, "Fifth", 370), 559 + 37 - 23.5f);
    EXPECT_FLOAT_EQ(textX(half, "7", 430), 591);
    EXPECT_FLOAT_EQ(textX(half, "Halfsteps:", 430), 35);
    const ChartPlan three = ii::namesChartPlan(32, 1.0, false).plan;
    EXPECT_FLOAT_EQ(textX(three, "Unison", 370), 110 + 37 - 36);
    EXPECT_FLOAT_EQ(textX(three, "Octave", 370), 200 + 37 - 34.5f);
    EXPECT_FLOAT_EQ(textX(three, "Fifth", 370), 290 + 37 - 23.5f);
    EXPECT_FLOAT_EQ(textX(three, "12", 430), 232);
    EXPECT_EQ(three.textCount, 3 * 3 + 1);
    // The chromatic columns and their words are gone.
    EXPECT_FLOAT_EQ(textX(ii::namesChartPlan(29, 1.0, false).plan, "minor", 395), -1);
}

TEST(NamesChart, EachOfTheLastStepsHighlightsOneColumnWithItsOwnHeads) {
    struct Case {
        int32_t step, column, lowX, highX;
    };
    const Case cases[] = {{32, -1, 0, 0}, {33, 0, 120, 140}, {34, 1, 220, 220}, {35, 2, 310, 310}};
    for (const Case& c : cases) {
        const ii::NamesChart chart = ii::namesChartPlan(c.step, 1.0, false);
        EXPECT_EQ(chart.highlighted, c.column) << c.step;
        EXPECT_EQ(chart.lowX, c.lowX) << c.step;
        EXPECT_EQ(chart.highX, c.highX) << c.step;
    }
}

TEST(NamesChart, LessonSeventySevensStepsHighlightTheirNewestColumnOnlyWhileAnExampleSounds) {
    // Step 28: the minor seventh is the newest column.
    const ii::NamesChart quiet = ii::namesChartPlan(28, 1.0, false);
    EXPECT_EQ(quiet.highlighted, -1);
    EXPECT_EQ(columnXs(quiet.plan), columnXs(vm::intervalNamesChartPlan(28, 1.0)));
    const ii::NamesChart sounding = ii::namesChartPlan(28, 1.0, true);
    ASSERT_GE(sounding.highlighted, 0);
    const auto& column = sounding.plan.columns[static_cast<std::size_t>(sounding.highlighted)];
    EXPECT_EQ(column.halfSteps, 10);
    EXPECT_EQ(sounding.lowX, column.x);
    EXPECT_EQ(sounding.highX, column.x + 40);
    for (int32_t i = 0; i < sounding.plan.columnCount; ++i)
        EXPECT_FALSE(sounding.plan.columns[static_cast<std::size_t>(i)].focused);
}

}  // namespace

}  // namespace names_chart_test
