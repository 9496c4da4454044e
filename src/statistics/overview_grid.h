// The statistics overview's grid worked out without drawing: a thin row per
// timeline entry (the oldest at the bottom), fifteen columns of exercise
// categories, a 7 x 5 success cell per category and day, and a label with the
// date and the day's totals beside every third row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "userdata/users_file.h"

namespace vm {

struct OverviewColumn {
    int32_t x;                // the first cell's left edge; cell k lies at x + 8k
    std::string_view upper;   // header lines at y 730 and 710
    std::string_view lower;
    int32_t firstCategory;    // ExerciseCategory of cell 0
    int32_t cells;
};

// Spaced so that the last column, its header included, ends inside the
// 1124-pixel window (by x 1120): six-cell singing columns 54 apart, each
// column's separator 6 pixels left of it and just clear of the cells before.
inline constexpr std::array<OverviewColumn, 15> kOverviewColumns{{
    {244, "Sing", "S_480", 0, 6},       {298, "Sing", "S_220", 6, 6},     {352, "Sing", "S_120", 12, 6},
    {406, "Sing", "S_75 ", 18, 6},      {460, "Sing", "S_50", 24, 6},     {514, "Sing", "S_33", 30, 6},
    {568, "Sing", "S_25", 36, 6},       {622, "Sing", "S_20", 42, 6},     {676, "Sing", "S_16", 48, 6},
    {730, "Sing", "S_12", 54, 6},       {784, "Sing", "S_7", 60, 6},      {838, "Single ", "Notes", 67, 8},
    {908, "Ascend", "Intv", 76, 7},     {970, "Harmonic", "Intv", 83, 7}, {1048, "Compound", "Intv", 90, 8},
}};

inline constexpr int32_t kOverviewCellWidth = 7;
inline constexpr int32_t kOverviewCellHeight = 5;
inline constexpr int32_t kOverviewClosingLineX = 1112;  // just clear of the last column's cells
inline constexpr int32_t kOverviewRightEdge = 1120;
// "Total Attempts" ends left of the first column's separator, which reaches
// up between the header lines.
inline constexpr int32_t kOverviewTotalsHeaderX = 110;
// The navigation box, whole inside the window.
inline constexpr int32_t kOverviewNavigationRight = 1118;

// The base line of entry d's row: 100 + 6d.
constexpr int32_t overviewRowY(int32_t day) { return 100 + 6 * day; }
// Rows 0, 3, 6, ... 99 carry the date and the totals.
constexpr bool overviewRowLabelled(int32_t day) { return day % 3 == 0; }
// The separator left of a column runs from y 100 to 705 at x - 6; the first
// one reaches up to 745, between the header lines.
constexpr int32_t separatorTop(std::size_t column) { return column == 0 ? 745 : 705; }

// A cell: red from its bottom up to redHeight, green above; a cell with
// neither misses nor hits is not drawn.
struct SuccessCell {
    bool drawn = false;
    int32_t redHeight = 0;  // 0..5
};
// red = misses / (misses + hits) x 5, rounded half to even (1 miss and
// 3 hits: 1; 1 and 1: 2; 3 and 1: 4).
SuccessCell successCell(int64_t misses, int64_t hits);

// The label of a used entry: its date text, and one blank before each of the
// day's total hits and misses (drawn at x 35, 125 and 185).
struct OverviewLabel {
    std::string date;
    std::string hits;
    std::string misses;
};
OverviewLabel overviewLabel(const TimelineDay& day);

}  // namespace vm
