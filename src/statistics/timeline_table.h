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

// The fixed columns and the x of column c's hit and miss numbers.
inline constexpr int32_t kTimelineDateX = 35;
inline constexpr int32_t kTimelineTotalHitsX = 115;
inline constexpr int32_t kTimelineTotalMissesX = 185;
constexpr int32_t timelineHitsX(int32_t column) { return 255 + 120 * column; }
constexpr int32_t timelineMissesX(int32_t column) { return 315 + 120 * column; }

struct TimelinePageLayout {
    int32_t firstCategory;  // ExerciseCategory of column 0
    int32_t columns;        // 6, 7 or 8
    int32_t rightEdge;      // the table frame's right edge
};
// Page 1..15 (a number outside is taken as the nearest page).
TimelinePageLayout timelinePageLayout(int32_t page);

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
