/*
 * Turns hit and miss counters into the split of one grid cell, and a day into its label texts.
 */
#include "statistics/overview_grid.h"

#include <algorithm>
#include <cmath>

#include "userdata/statistics_format.h"
#include "userdata/timeline.h"

namespace vm {

SuccessCell successCell(int64_t misses, int64_t hits) {
    SuccessCell cell;
    // Counters below zero only come from a damaged record; they count as none.
    misses = std::max<int64_t>(misses, 0);
    hits = std::max<int64_t>(hits, 0);
    // Comes after the clamping so that the division below cannot be 0 / 0.
    if (misses == 0 && hits == 0) return cell;
    cell.drawn = true;
    const double share = static_cast<double>(misses) / static_cast<double>(misses + hits);
    // One miss and 19 hits give 0.25, rounded to 0: the cell is drawn, but all green.
    cell.redHeight = static_cast<int32_t>(std::nearbyint(share * kOverviewCellHeight));
    return cell;
}

OverviewLabel overviewLabel(const TimelineDay& day) {
    return {formatDayText(day.date), " " + std::to_string(dayHits(day)), " " + std::to_string(dayMisses(day))};
}

}  // namespace vm
