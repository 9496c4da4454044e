// The two staff charts of the interval lessons, placed without a window:
// every word, count and bracket label they plan lies inside the 1124-pixel
// window, the thirteen half-step columns end well inside it, and the words
// of neighbouring columns never run into each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lessons/interval_charts.h"
#include "lessons/intervals_instructions/names_chart.h"
#include "support/gl_window.h"
#include "ui/screen_text.h"

namespace interval_chart_layout_test {

namespace {

constexpr float kWindowWidth = 1124;

struct Box {
    float left, right, bottom, top;
};

// A planned text's ink box: Times Roman 24 stands about 17 px above its base
// line and 5 below, the 9 by 15 font 10 above and 3 below.
Box boxOf(const vm::ChartText& t) {
    const float width = vm::chartTextWidth(t);
    if (t.font == vm::ChartFont::large) return {t.x, t.x + width, t.y - 5, t.y + 17};
    return {t.x, t.x + width, t.y - 3, t.y + 10};
}

bool overlap(const Box& a, const Box& b) {
    return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

std::string describe(const vm::ChartText& t) {
    return "\"" + std::string(t.text) + "\" at " + std::to_string(t.x) + "," + std::to_string(t.y);
}

// Every text inside the window, known to the width table, and apart from the others.
void expectReadable(const vm::ChartPlan& plan, const std::string& where) {
    for (int32_t i = 0; i < plan.textCount; ++i) {
        const vm::ChartText& t = plan.texts[static_cast<std::size_t>(i)];
        const Box b = boxOf(t);
        EXPECT_GT(b.right, b.left) << where << ": no width for " << describe(t);
        EXPECT_GE(b.left, 0) << where << ": " << describe(t);
        EXPECT_LE(b.right, kWindowWidth) << where << ": " << describe(t);
        for (int32_t j = i + 1; j < plan.textCount; ++j) {
            const vm::ChartText& u = plan.texts[static_cast<std::size_t>(j)];
            if (t.pink != u.pink) continue;  // a word still sliding into place crosses the others
            EXPECT_FALSE(overlap(b, boxOf(u))) << where << ": " << describe(t) << " runs into " << describe(u);
        }
    }
    for (const vm::BracketShape& bracket : vm::chartBrackets(plan, static_cast<int32_t>(kWindowWidth))) {
        EXPECT_GE(bracket.labelX, 0) << where;
        EXPECT_LE(bracket.labelX + 9 * static_cast<float>(bracket.label.size()), kWindowWidth - 10)
            << where << ": bracket label " << bracket.label;
    }
}

TEST(IntervalChartLayout, TheThirteenHalfStepColumnsEndTenPixelsInsideTheWindow) {
    const vm::ChartPlan done = vm::intervalNamesChartPlan(28, 1.0);
    ASSERT_EQ(done.columnCount, 13);
    std::vector<int32_t> xs(13, -1);
    for (int32_t i = 0; i < done.columnCount; ++i)
        xs[static_cast<std::size_t>(done.columns[static_cast<std::size_t>(i)].halfSteps)] =
            done.columns[static_cast<std::size_t>(i)].x;
    EXPECT_EQ(xs.front(), 110);
    for (std::size_t h = 1; h < xs.size(); ++h) EXPECT_EQ(xs[h] - xs[h - 1], xs[1] - xs[0]) << h;
    // The octave: its upper head (sprite from x + 38, head to x + 68), its words and its count.
    const int32_t octave = xs.back();
    EXPECT_LE(octave + 40 + 28, kWindowWidth - 10);
    for (int32_t i = 0; i < done.textCount; ++i) {
        const vm::ChartText& t = done.texts[static_cast<std::size_t>(i)];
        if (t.x >= static_cast<float>(octave) - 10) {
            EXPECT_LE(boxOf(t).right, kWindowWidth - 10) << describe(t);
        }
    }
    // Lesson 78 starts its reduction from the same places.
    const vm::ChartPlan reduced = vm::intervals_instructions::namesChartPlan(29, 1.0, false).plan;
    ASSERT_EQ(reduced.columnCount, 8);
    EXPECT_EQ(reduced.columns[7].x, octave);
    EXPECT_EQ(reduced.columns[4].x, xs[7]);
}

TEST(IntervalChartLayout, EveryStepKeepsItsWordsInsideTheWindowAndApart) {
    for (int32_t step = 1; step <= 28; ++step)
        for (double progress : {0.0, 0.25, 0.5, 1.0})
            expectReadable(vm::intervalNamesChartPlan(step, progress),
                           "names step " + std::to_string(step) + " at " + std::to_string(progress));
    for (int32_t step = 0; step <= 46; ++step)
        expectReadable(vm::intervalNumbersChartPlan(step), "numbers step " + std::to_string(step));
    for (int32_t step = 29; step <= 35; ++step)
        for (double progress : {0.0, 0.5, 1.0})
            expectReadable(vm::intervals_instructions::namesChartPlan(step, progress, false).plan,
                           "reduced step " + std::to_string(step) + " at " + std::to_string(progress));
}

TEST(IntervalChartLayout, TheOctaveBracketsCountStaysInsideTheWindow) {
    const std::vector<vm::BracketShape> brackets = vm::chartBrackets(vm::intervalNumbersChartPlan(46), 1124);
    ASSERT_EQ(brackets.size(), 8u);
    // Every other label stands right of its upright; the octave's "12" would
    // pass the edge there, so it stands inside its bracket, clear of the upright.
    for (std::size_t k = 0; k + 1 < brackets.size(); ++k)
        EXPECT_EQ(brackets[k].labelX, brackets[k].vertices[1][0] + 5) << k;
    const vm::BracketShape& octave = brackets.back();
    EXPECT_EQ(octave.label, "12");
    EXPECT_LT(octave.labelX + 18, octave.vertices[1][0]);
    EXPECT_GT(octave.labelX, 1020 + 40 + 28);  // right of the upper head
}

// The widths the plans reckon with are the ones GLUT draws.
TEST(IntervalChartLayout, TheWordWidthsAreTimesRoman24s) {
    REQUIRE_GL_WINDOW();
    for (int32_t h = 0; h <= 12; ++h)
        for (std::string_view word : {vm::qualityWord(h), vm::numberWord(h)})
            if (!word.empty()) {
                EXPECT_EQ(vm::chartTextWidth({word, 0, 0, vm::ChartFont::large, false}), vm::textWidth(5, word)) << word;
            }
    for (std::string_view number : {"1", "8"})
        EXPECT_EQ(vm::chartTextWidth({number, 0, 0, vm::ChartFont::large, false}), vm::textWidth(5, number));
    EXPECT_EQ(vm::chartTextWidth({"12", 0, 0, vm::ChartFont::lessonText, false}), vm::textWidth(2, "12"));
}

}  // namespace

}  // namespace interval_chart_layout_test
