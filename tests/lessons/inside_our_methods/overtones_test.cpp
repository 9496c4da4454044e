// Lesson 102's overtone diagrams without a window: what each step of the
// series, the overtones of overtones, the grid and the relation lines shows,
// and the arithmetic rows as they are written.
#include "lessons/inside_our_methods/illustrations/overtones.h"

#include <gtest/gtest.h>

#include <vector>

namespace overtones_test {

namespace {

namespace io = vm::inside_our_methods;
using io::DiagramPoint;

// Runs the plan builder over chosen step and shift pairs. The pixel shift follows the shift
// argument alone at 200 pixels per unit, so 0.5 gives 100, while the picture, arrows, notes and
// brackets follow the step. From step 15 to 16 the string picture, arrows, line and magnifier go,
// but the six notes stay and the sixth bracket appears.
TEST(OvertoneSeries, StringNotesMagnifierAndBracketsByStep) {
    const struct {
        int32_t step;
        double shift;
        int32_t shiftPx, picture, arrows, line, notes, brackets;
        bool magnifier;
        DiagramPoint magnifierAt;
    } cases[] = {
        {0, 0.0, 0, 0, 0, 0, 0, 0, false, {}},
        {0, 0.5, 100, 0, 0, 0, 0, 0, false, {}},
        {1, 1.0, 200, 1, 2, 0, 0, 0, false, {}},
        {2, 1.0, 200, 1, 2, 0, 1, 0, true, {653, 120}},
        {4, 1.0, 200, 2, 4, 418, 2, 1, false, {}},
        {12, 1.0, 200, 4, 4, 342, 5, 4, true, {772, 120}},
        {15, 1.0, 200, 5, 4, 328, 6, 5, true, {811, 120}},
        {16, 1.0, 200, 0, 0, 0, 6, 6, false, {}},
        {17, 1.0, 200, 0, 0, 0, 6, 6, false, {}},
    };
    for (const auto& c : cases) {
        const io::SeriesPlan p = io::intervalOvertoneSeries(c.step, c.shift);
        SCOPED_TRACE(c.step);
        EXPECT_EQ(p.shift, c.shiftPx);
        EXPECT_EQ(p.stringPicture, c.picture);
        EXPECT_EQ(p.arrowCount, c.arrows);
        EXPECT_EQ(p.dividingLineY, c.line);
        EXPECT_EQ(p.noteCount, c.notes);
        EXPECT_EQ(p.bracketCount, c.brackets);
        EXPECT_EQ(p.magnifier, c.magnifier);
        // The position is compared only for rows that show the magnifier; in the other rows the
        // empty point is just a filler.
        if (c.magnifier) {
            EXPECT_EQ(p.magnifierAt, c.magnifierAt);
        }
    }
    // Halves to even: a shift of 0.0025 is half a pixel.
    EXPECT_EQ(io::intervalOvertoneSeries(0, 0.0025).shift, 0);
    // 0.0075 times 200 is 1.5 and goes up to 2, while 0.5 above goes down to 0. Rounding halves
    // upwards would fail the first check and truncating would fail this one, so the pair pins the
    // rounding to the even neighbour.
    EXPECT_EQ(io::intervalOvertoneSeries(0, 0.0075).shift, 2);
    // The labels keep their halves.
    const io::SeriesPlan all = io::intervalOvertoneSeries(16, 1.0);
    const std::vector<double> labels{675, 746.5, 816.5, 886.5, 956.5, 922.5};
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_DOUBLE_EQ(io::bracketLabelX(all.brackets[i]), labels[i]);
}

// Half a shift is 150 pixels here, so a full one is 300. The notes and brackets of the series are
// expected with the 150 subtracted, while those added by the later steps are given as fixed
// positions with nothing subtracted.
TEST(OvertonesOfOvertones, TheSeriesMovesTheAdditionsStay) {
    const io::OvertonesPlan half = io::overtonesOfOvertones(7, 0.5);
    EXPECT_EQ(half.shift, 150);
    EXPECT_FALSE(half.secondTitle);
    EXPECT_EQ(half.notes[0].x, 635 - 150);
    EXPECT_EQ(half.brackets[3].x1, 851 - 150);  // the fourth starts 3 px further right
    // 888 is 1.5 more than the 886.5 of the same bracket in the series test, half of the 3 pixels
    // by which its start moved.
    EXPECT_DOUBLE_EQ(io::bracketLabelX(io::overtonesOfOvertones(0, 0).brackets[3]), 888);
    EXPECT_DOUBLE_EQ(io::bracketLabelX(io::overtonesOfOvertones(0, 0).brackets[5]), 924);
    // Stops the test here unless there are ten brackets, because index 9 is read below. Brackets 6
    // to 9 are the additions, on top of the six present at step 0.
    ASSERT_EQ(half.bracketCount, 10);
    EXPECT_EQ(half.brackets[6], (io::SeriesBracket{34, 12, 545, 753, 390, io::BracketColour::darkGreen}));
    EXPECT_EQ(half.brackets[9], (io::SeriesBracket{51, 2, 828, 893, 550, io::BracketColour::red}));
    EXPECT_EQ(half.noteCount, 9);
    EXPECT_EQ(half.notes[7], (io::SeriesNote{825, 53, 2}));
    EXPECT_FALSE(io::overtonesOfOvertones(0, 0.99).secondTitle);
    EXPECT_TRUE(io::overtonesOfOvertones(0, 1.0).secondTitle);
    // A finished shift alone adds no bracket: at step 0 there are still six, so the additions
    // depend on the step and the second title on the shift.
    EXPECT_EQ(io::overtonesOfOvertones(0, 1.0).bracketCount, 6);
}

// The scale is not simply the kind number: kind 3 gives scale 2 and kind 4 gives scale 4. Kind 6
// is both subtraction and mixed.
TEST(IntervalArithmetic, PanelsByKindAndTheRowsAsWritten) {
    const struct {
        int32_t kind;
        bool subtraction, mixed;
        int32_t scale;
    } cases[] = {{0, false, false, 0}, {1, false, false, 1}, {3, false, false, 2},
                 {4, false, false, 4}, {5, true, false, 0},  {6, true, true, 0}};
    for (const auto& c : cases) {
        const io::ArithmeticPanels p = io::arithmeticPanels(c.kind);
        EXPECT_EQ(p.subtraction, c.subtraction) << c.kind;
        EXPECT_EQ(p.mixed, c.mixed) << c.kind;
        EXPECT_EQ(p.scaleKind, c.scale) << c.kind;
    }
    // The rows are compared character by character, so the runs of spaces that form the columns
    // count too. Changing the spacing in the header means changing it here.
    EXPECT_EQ(io::kAdditionRows[0], " P5         7     +     P5         7         =      M9    12+2 = P8 + M2");
    EXPECT_EQ(io::kAdditionRows[2], " P5         7     +     M3        4         =      M7      11");
    EXPECT_EQ(io::kSubtractionRows[0], " P5         7     -     P4          5         =      M2      2");
    EXPECT_EQ(io::kMixedRow, " P4         5     +     P4         5          -     M3       4        =      Tritone   6");
}

// Copies only the first symbolCount entries, so whatever sits in the remaining slots cannot affect
// a comparison.
std::vector<int32_t> symbolsOf(const io::GridCard& c) {
    return {c.symbols.begin(), c.symbols.begin() + c.symbolCount};
}

// Follows the count through three stretches: by 13 the upper row is filled, by 26 its symbols are
// turned, and from 27 to 39 the lower row stands and gathers symbols.
TEST(CharacteristicsGrid, SymbolsTurnThenGather) {
    EXPECT_EQ(io::overtoneCharacteristicsGrid(0).cardCount, 0);
    EXPECT_FALSE(io::overtoneCharacteristicsGrid(0).firstTitle);
    const io::CharacteristicsGrid first = io::overtoneCharacteristicsGrid(13);
    ASSERT_EQ(first.cardCount, 13);
    for (int32_t i = 0; i < 13; ++i) EXPECT_EQ(symbolsOf(first.cards[static_cast<std::size_t>(i)]), std::vector<int32_t>{i + 1});
    EXPECT_EQ(first.cards[12].x, 20 + 90 * 12);
    EXPECT_EQ(first.cards[12].label, "TT");
    const io::CharacteristicsGrid turned = io::overtoneCharacteristicsGrid(26);
    ASSERT_EQ(turned.cardCount, 13);
    EXPECT_FALSE(turned.secondTitle);
    EXPECT_EQ(symbolsOf(turned.cards[0]), std::vector<int32_t>{1});
    // Starts at 1 because card 0 keeps its symbol 1. The others are reversed: card 1 holds 13 and
    // card 12 holds 2.
    for (int32_t i = 1; i < 13; ++i) EXPECT_EQ(symbolsOf(turned.cards[static_cast<std::size_t>(i)]), std::vector<int32_t>{14 - i});
    const io::CharacteristicsGrid lower = io::overtoneCharacteristicsGrid(27);
    // All thirteen lower cards arrive together at count 27, each with one symbol at first; card 5
    // has 14 - 5 = 9. Lower cards are stored after the upper ones, hence the 13 + i indexes.
    ASSERT_EQ(lower.cardCount, 26);
    EXPECT_TRUE(lower.secondTitle);
    EXPECT_EQ(lower.cards[13 + 5].y, 310);
    EXPECT_EQ(symbolsOf(lower.cards[13 + 5]), std::vector<int32_t>{9});
    const io::CharacteristicsGrid full = io::overtoneCharacteristicsGrid(39);
    EXPECT_EQ(symbolsOf(full.cards[13 + 0]), std::vector<int32_t>{1});
    // A lower card ends with its own symbol followed by those of the cards before it, in order.
    // Card 2 has its own 12, then 1 from card 0 and 13 from card 1.
    EXPECT_EQ(symbolsOf(full.cards[13 + 2]), (std::vector<int32_t>{12, 1, 13}));
    EXPECT_EQ(symbolsOf(full.cards[13 + 12]), (std::vector<int32_t>{2, 1, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3}));
    // Count 38 has not yet added card 11's symbol to card 12.
    EXPECT_EQ(io::overtoneCharacteristicsGrid(38).cards[13 + 12].symbolCount, 12);
}

// Steps 1 to 6 have a line; 0 and 7, just outside, give an empty one. The vertex count varies by
// step, so it is asserted before the last vertex is read, index 2 of three and index 6 of seven.
TEST(RelationLines, OneLinePerStepNoneOutside) {
    EXPECT_EQ(io::overtoneRelationLine(0).count, 0);
    EXPECT_EQ(io::overtoneRelationLine(7).count, 0);
    const io::RelationLine one = io::overtoneRelationLine(1);
    ASSERT_EQ(one.count, 3);
    EXPECT_EQ(one.vertices[2], (DiagramPoint{140, 230}));
    const io::RelationLine six = io::overtoneRelationLine(6);
    ASSERT_EQ(six.count, 7);
    EXPECT_EQ(six.vertices[0], (DiagramPoint{240, 270}));
    EXPECT_EQ(six.vertices[6], (DiagramPoint{40, 263}));
    EXPECT_EQ(io::overtoneRelationLine(5).vertices[3], (DiagramPoint{140, 270}));
}

}  // namespace

}  // namespace overtones_test
