// A timeline day's counters by ExerciseCategory, as the overview grid and the
// timeline table read them: the singing categories 0..65, note recognition
// 67..74 and interval recognition 76..97 each keep their own pair of arrays.
#pragma once

#include <cstdint>

#include "userdata/users_file.h"

namespace vm {

// The misses or hits of one category on the day; 0 for a number outside the
// three families (66, 75 and the rest are not kept).
int32_t categoryMisses(const TimelineDay& day, int32_t category);
int32_t categoryHits(const TimelineDay& day, int32_t category);

// An entry whose date reads "5-May-00" was never used: the screens leave its row blank.
bool isFreeEntry(const TimelineDay& day);

}  // namespace vm
