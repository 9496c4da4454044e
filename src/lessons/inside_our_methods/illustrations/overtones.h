// The overtone diagrams: the spectra of a sine and a flute C3, the overtone
// series of C3 built up beside a string divided into halves to fifths, the
// overtones of the overtones, the interval arithmetic tables, the grid of
// interval characteristics and the lines that relate them. Each is drawn
// from its step (and a sliding factor) alone; what a step shows is a plain
// function of it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "lessons/inside_our_methods/illustrations/diagrams.h"

namespace vm::inside_our_methods {

// ---- Brackets over two notes of the series ----
enum class BracketColour { red, darkGreen, blue };
struct SeriesBracket {
    int32_t lowNote, halfSteps;
    int32_t x1, x2, bottom;
    BracketColour colour;
    bool operator==(const SeriesBracket&) const = default;
};
// The label's place: halfway between the notes + 6 (halves stay), 25 below.
double bracketLabelX(const SeriesBracket& b);
struct SeriesNote {
    int32_t x, note, colourKind;
    bool operator==(const SeriesNote&) const = default;
};

// ---- The overtone series ----
struct SmallArrow {
    int32_t fromX, fromY, toX, toY;
};
struct SeriesPlan {
    int32_t shift = 0;          // how far the staff's head has slid left
    int32_t stringPicture = 0;  // 0: none
    std::array<SmallArrow, 4> arrows{};
    int32_t arrowCount = 0;
    std::array<std::string_view, 2> fractions{};
    std::array<int32_t, 2> fractionY{};
    int32_t fractionCount = 0;
    int32_t dividingLineY = 0;  // 0: none
    std::array<SeriesNote, 6> notes{};
    int32_t noteCount = 0;
    bool magnifier = false;
    DiagramPoint magnifierAt{};
    std::array<SeriesBracket, 6> brackets{};
    int32_t bracketCount = 0;
};
SeriesPlan intervalOvertoneSeries(int32_t step, double shift);
void drawIntervalOvertoneSeries(int32_t step, double shift);

// ---- Overtones of overtones ----
struct OvertonesPlan {
    int32_t shift = 0;
    bool secondTitle = false;
    std::array<SeriesNote, 9> notes{};
    int32_t noteCount = 0;
    std::array<SeriesBracket, 10> brackets{};
    int32_t bracketCount = 0;
};
OvertonesPlan overtonesOfOvertones(int32_t step, double progress);
void drawOvertonesOfOvertones(int32_t step, double progress);

// ---- Spectra ----
void drawSpectrumPicture(int32_t picture, int32_t x, int32_t y);
void drawStringDivisionPicture(int32_t kind);
void drawSpectrumComparison(int32_t step);

// ---- The arithmetic tables ----
struct ArithmeticPanels {
    bool subtraction = false, mixed = false;
    int32_t scaleKind = 0;  // 0: no scale; 1, 2 (also 3), 4
};
ArithmeticPanels arithmeticPanels(int32_t kind);
inline constexpr std::array<std::string_view, 6> kAdditionRows{
    " P5         7     +     P5         7         =      M9    12+2 = P8 + M2",
    " P5         7     +     P4         5         =      P8       12",
    " P5         7     +     M3        4         =      M7      11",
    " P4         5     +     P4         5         =      m7      10",
    " P4         5     +     M3        4         =      M6       9",
    " M3        4     +     M3        4         =      m6       8"};
inline constexpr std::array<std::string_view, 3> kSubtractionRows{
    " P5         7     -     P4          5         =      M2      2",
    " P5         7     -     M3         4         =      m3      3",
    " P4         5     -     M3         4         =      m2      1"};
inline constexpr std::string_view kMixedRow =
    " P4         5     +     P4         5          -     M3       4        =      Tritone   6";
void drawIntervalArithmeticTable(int32_t kind);

// ---- The characteristics grid ----
inline constexpr int32_t kGridCards = 13;
struct GridCard {
    int32_t x, y;
    std::string_view label;
    std::array<int32_t, kGridCards> symbols{};  // pictures 1..13 of the symbols set, drawn in order
    int32_t symbolCount = 0;
};
struct CharacteristicsGrid {
    bool firstTitle = false, secondTitle = false;
    std::array<GridCard, 2 * kGridCards> cards{};
    int32_t cardCount = 0;
};
CharacteristicsGrid overtoneCharacteristicsGrid(int32_t count);
void drawIntervalCard(int32_t x, int32_t y, std::string_view label);
void drawCharacteristicSymbol(int32_t symbol, int32_t x, int32_t y);
void drawOvertoneCharacteristicsGrid(int32_t count);

// ---- The relation lines ----
struct RelationLine {
    std::array<DiagramPoint, 7> vertices{};
    int32_t count = 0;
};
RelationLine overtoneRelationLine(int32_t step);
void drawOvertoneRelationLines(int32_t step);

}  // namespace vm::inside_our_methods
