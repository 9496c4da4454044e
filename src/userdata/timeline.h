// Each user's timeline of up to 100 training days: the finished exercises of
// a day add their misses and hits to that day's entry, under their category.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "userdata/users_file.h"

namespace vm {

inline constexpr int32_t kQualifyingDayMoves = 50;      // misses + hits of a qualifying day
inline constexpr double kQualifyingDayHitPercent = 8.0;  // hits must be above this share
inline constexpr int32_t kRequiredTrainingDays = 5;

// Adds the result of a finished exercise to today's entry (or the next unused
// one, or a new last entry after the oldest day is dropped) and writes the
// users file. Trainings mode records nothing. True when this call used the
// 100th entry for the first time.
bool recordTimelineResult(int32_t userNumber, uint8_t trainingsMode, int32_t category, int32_t misses,
                          int32_t hits);
bool setHundredthDayReached(int32_t userNumber, uint8_t flag);

// One entry as the statistics screens show it: its day text (d-Mon-yy) and
// a copy of the entry with its six counter arrays.
void getTimelineDay(int32_t userNumber, int32_t day, std::string& dateText, TimelineDay& counters);

// Used entries, and all hits and all misses of the used entries.
void sumTrainingTotals(int32_t userNumber, int64_t& days, int64_t& hits, int64_t& misses);
// The days with at least 50 moves and more than 8 % hits, with their hits and
// misses; true when there are at least five of them.
bool countQualifyingTrainingDays(int32_t userNumber, int64_t& days, int64_t& hits, int64_t& misses);

// The misses and hits of one entry over all three families.
int64_t dayMisses(const TimelineDay& day);
int64_t dayHits(const TimelineDay& day);
bool isUsedDay(const TimelineDay& day);

}  // namespace vm
