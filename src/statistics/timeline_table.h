// The timeline statistics table worked out without drawing: fifteen pages of
// exercise categories (eleven singing levels, note recognition, three of
// interval recognition), five date views of twenty days, the column labels
// and every text of a day row.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "userdata/users_file.h"

namespace vm {

inline constexpr int32_t kTimelinePages = 15;
inline constexpr int32_t kTimelineDateViews = 5;
inline constexpr int32_t kTimelineRowsPerView = 20;
inline constexpr int32_t kTimelineMaxColumns = 8;

// The fixed columns.
inline constexpr int32_t kTimelineDateX = 35;
inline constexpr int32_t kTimelineTotalHitsX = 115;
inline constexpr int32_t kTimelineTotalMissesX = 185;

// A page's columns: column c's hit numbers at 255 + c x columnStep, its miss
// numbers missesOffset further. Eight column pairs fit the 1124-pixel window
// only closer together (108 apart, the misses 54 after the hits), and their
// labels, up to twelve characters wide, then take two rows: the even
// columns' at y 650, the odd ones' at 630, with the "Succ", "Miss" and
// "Date:" headers of the page a row lower, at 610.
struct TimelinePageLayout {
    int32_t firstCategory;  // ExerciseCategory of column 0
    int32_t columns;        // 6, 7 or 8
    int32_t rightEdge;      // the table frame's right edge
    int32_t columnStep = 120;
    int32_t missesOffset = 60;
    bool labelsInTwoRows = false;
};
// Page 1..15 (a number outside is taken as the nearest page).
TimelinePageLayout timelinePageLayout(int32_t page);

constexpr int32_t timelineHitsX(const TimelinePageLayout& page, int32_t column) {
    return 255 + page.columnStep * column;
}
constexpr int32_t timelineMissesX(const TimelinePageLayout& page, int32_t column) {
    return timelineHitsX(page, column) + page.missesOffset;
}
constexpr int32_t timelineLabelY(const TimelinePageLayout& page, int32_t column) {
    return page.labelsInTwoRows && column % 2 == 1 ? 630 : 650;
}
// The row of "Date:" and of every "Succ" and "Miss".
constexpr int32_t timelineHeaderY(const TimelinePageLayout& page) { return page.labelsInTwoRows ? 610 : 630; }

// Column c's label, exactly as stored (several end in a blank).
std::string_view statisticsCategoryLabel(int32_t page, int32_t column);

// The first timeline entry of date view 1..5, and the base line of row k
// (0..19): the earliest day of the view at the bottom.
constexpr int32_t firstDayOfView(int32_t view) { return kTimelineRowsPerView * (view - 1); }
constexpr int32_t timelineRowY(int32_t k) { return 200 + 20 * k; }

// The texts of one day row: the date, the day's totals over all categories
// and each column's hits and misses, every number after one blank.
struct TimelineRow {
    bool blank = true;
    std::string date;
    std::string totalHits;
    std::string totalMisses;
    int32_t columns = 0;
    std::array<std::string, kTimelineMaxColumns> hits;
    std::array<std::string, kTimelineMaxColumns> misses;
};
TimelineRow timelineRow(const TimelineDay& day, int32_t page);

}  // namespace vm
