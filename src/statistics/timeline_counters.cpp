/*
 * Looks up one counter of a training day by its category number and recognises entries that were
 * never used.
 */
#include "statistics/timeline_counters.h"

#include "userdata/statistics_format.h"

namespace vm {

namespace {

template <typename Array>
int32_t at(const Array& values, int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(values.size())) return 0;
    return values[static_cast<std::size_t>(index)];
}

// Each family's first number is subtracted, so 67 reads element 0. The gap numbers miss the
// arrays, 66 giving index -1 and 75 index 8, and at answers 0 for them.
int32_t counter(const TimelineDay& day, int32_t category, bool hits) {
    if (category < kSingCategories) return at(hits ? day.singHits : day.singMisses, category);
    if (category < kFirstIntervalCategory)
        return at(hits ? day.noteHits : day.noteMisses, category - kFirstNoteCategory);
    return at(hits ? day.intervalHits : day.intervalMisses, category - kFirstIntervalCategory);
}

}  // namespace

int32_t categoryMisses(const TimelineDay& day, int32_t category) { return counter(day, category, false); }
int32_t categoryHits(const TimelineDay& day, int32_t category) { return counter(day, category, true); }

bool isFreeEntry(const TimelineDay& day) { return formatDayText(day.date) == "5-May-00"; }

}  // namespace vm
