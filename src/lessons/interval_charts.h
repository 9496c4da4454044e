// The two staff charts the interval lessons teach with (lesson 78 shows the
// names chart again, reduced to the intervals its exercises start with). The interval
// numbers chart builds the eight intervals of the C major scale over C4
// column by column, counts their letters with dots, numbers them 1 to 8 and
// names them "Perfect" or "Major". The interval names chart starts from those
// eight named intervals with their half-step counts, compresses them and
// opens gaps into which the five chromatic intervals slide, until all
// thirteen stand in half-step order. Each chart is worked out for a step
// (and the progress of a moving step) as a plan, without a window, and then
// drawn through the exercise voices.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "song/render/staff_voices.h"

namespace vm {

// One column: the interval of halfSteps over C4, its lower note head at x and
// the upper at x + 40; its words stand centred under x + 37, its count at x + 32.
struct ChartColumn {
    int32_t halfSteps = 0;
    int32_t x = 0;
    bool flats = false;     // spelled with flats (the minor intervals and the tritone)
    bool bracket = false;   // the half-step bracket over its two notes
    bool focused = false;   // highlighted while its example sounds
    bool operator==(const ChartColumn&) const = default;
};

enum class ChartFont : uint8_t { lessonText, large };

struct ChartText {
    std::string_view text;
    float x = 0;
    float y = 0;
    ChartFont font = ChartFont::large;
    bool pink = false;  // a word still being put in place
    bool operator==(const ChartText&) const = default;
};

// Counting dots: the natural notes from C4 up to `upTo` at x.
struct ChartDots {
    int32_t x = 0;
    int32_t upTo = 27;
    int32_t skipped = 0;  // a natural note not yet counted (0: none)
    bool operator==(const ChartDots&) const = default;
};

struct ChartPlan {
    int32_t staffEnd = 1100;
    std::array<ChartColumn, 16> columns{};
    int32_t columnCount = 0;
    std::array<ChartText, 48> texts{};
    int32_t textCount = 0;
    std::array<ChartDots, 8> dots{};
    int32_t dotCount = 0;
};

// The half-step layout: thirteen columns evenly spaced from x 110, close
// enough that the octave's notes and words end well inside the 1124-pixel
// window (the scale layout keeps its 130).
inline constexpr int32_t kHalfStepSpacing = 77;
constexpr int32_t halfStepColumnX(int32_t halfSteps) { return 110 + kHalfStepSpacing * halfSteps; }

// The advance of a chart text in pixels (Times Roman 24 or the 9 by 15 font),
// without a window; 0 for a word the charts never draw large.
float chartTextWidth(const ChartText& text);
// The left end of a large word centred under a column at x.
float wordXUnder(std::string_view word, double columnX);

// Large words of one row that would run into each other move apart (4 px at
// least) and stay 10 px inside the window; words in place stay centred.
void keepWordsApart(ChartPlan& plan);

// A chart's half-step brackets as drawn: a label that would pass the window's
// right edge stands inside its bracket instead, left of the upright.
std::vector<BracketShape> chartBrackets(const ChartPlan& plan, int32_t windowWidth);

// The interval names chart for step 1..28 at progress 0..1; any other step
// draws only the staff.
ChartPlan intervalNamesChartPlan(int32_t step, double progress);
// The interval numbers chart for step 0..45; -1 only the staff; above 45 the
// eight columns with brackets and no texts.
ChartPlan intervalNumbersChartPlan(int32_t step);

// The words of a column of h half steps.
std::string_view qualityWord(int32_t halfSteps);
std::string_view numberWord(int32_t halfSteps);

// Drawn through the exercise voices. While `followSequencer` holds, a
// focused column's notes light up as the voice sequencer sounds them.
void drawIntervalNamesChart(int32_t step, double progress, bool followSequencer);
void drawIntervalNumbersChart(int32_t step, bool followSequencer);
void drawChart(const ChartPlan& plan, bool followSequencer);

// The treble staff the charts stand on, with its clef picture.
void drawIntervalStaff(int32_t xLeft, int32_t xRight, bool ledgerLines);

}  // namespace vm
