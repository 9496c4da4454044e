#include "userdata/timeline.h"

#include <algorithm>
#include <numeric>

#include "userdata/calendar.h"
#include "userdata/statistics_format.h"
#include "userdata/user_management.h"

namespace vm {

namespace {

template <std::size_t N>
int64_t sum(const std::array<int32_t, N>& values) {
    return std::accumulate(values.begin(), values.end(), int64_t{0});
}

// Counters never wrap: a day that somehow reaches the 32-bit limit stays there.
void addTo(int32_t& counter, int32_t amount) {
    int64_t total = static_cast<int64_t>(counter) + amount;
    counter = static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

}  // namespace

int64_t dayMisses(const TimelineDay& day) { return sum(day.singMisses) + sum(day.noteMisses) + sum(day.intervalMisses); }
int64_t dayHits(const TimelineDay& day) { return sum(day.singHits) + sum(day.noteHits) + sum(day.intervalHits); }
bool isUsedDay(const TimelineDay& day) { return day.date != kUnusedDayValue; }

bool recordTimelineResult(int32_t userNumber, uint8_t trainingsMode, int32_t category, int32_t misses,
                          int32_t hits) {
    if (trainingsMode != 0) return false;
    UserRecord* record = userRecordOf(userNumber);
    if (!record) return false;
    auto& timeline = record->timeline;
    const double today = todayDayValue();
    int k = -1;
    for (int d = 0; d < kTimelineDays && k < 0; ++d)
        if (timeline[d].date == today) k = d;
    for (int d = 0; d < kTimelineDays && k < 0; ++d)
        if (timeline[d].date == kUnusedDayValue) k = d;
    bool firstHundredthDay = false;
    if (k == kTimelineDays - 1 && record->hundredthDayReached == 0) {
        firstHundredthDay = true;
        record->hundredthDayReached = 1;
    }
    if (k < 0) {
        std::move(timeline.begin() + 1, timeline.end(), timeline.begin());
        timeline[kTimelineDays - 1] = TimelineDay{};
        k = kTimelineDays - 1;
    }
    TimelineDay& day = timeline[k];
    day.date = today;
    if (category >= 0 && category < kSingCategories) {
        addTo(day.singMisses[category], misses);
        addTo(day.singHits[category], hits);
    } else if (category >= kFirstNoteCategory && category < kFirstNoteCategory + kNoteCategories) {
        addTo(day.noteMisses[category - kFirstNoteCategory], misses);
        addTo(day.noteHits[category - kFirstNoteCategory], hits);
    } else if (category >= kFirstIntervalCategory && category < kFirstIntervalCategory + kIntervalCategories) {
        addTo(day.intervalMisses[category - kFirstIntervalCategory], misses);
        addTo(day.intervalHits[category - kFirstIntervalCategory], hits);
    }
    writeUsersFile();
    return firstHundredthDay;
}

bool setHundredthDayReached(int32_t userNumber, uint8_t flag) {
    UserRecord* record = userRecordOf(userNumber);
    if (!record) return false;
    record->hundredthDayReached = flag;
    writeUsersFile();
    return true;
}

void getTimelineDay(int32_t userNumber, int32_t day, std::string& dateText, TimelineDay& counters) {
    dateText.clear();
    counters = TimelineDay{};
    UserRecord* record = userRecordOf(userNumber);
    if (!record || day < 0 || day >= kTimelineDays) return;
    counters = record->timeline[day];
    dateText = formatDayText(counters.date);
}

void sumTrainingTotals(int32_t userNumber, int64_t& days, int64_t& hits, int64_t& misses) {
    days = hits = misses = 0;
    UserRecord* record = userRecordOf(userNumber);
    if (!record) return;
    for (const TimelineDay& day : record->timeline) {
        if (!isUsedDay(day)) continue;
        ++days;
        hits += dayHits(day);
        misses += dayMisses(day);
    }
}

bool countQualifyingTrainingDays(int32_t userNumber, int64_t& days, int64_t& hits, int64_t& misses) {
    days = hits = misses = 0;
    UserRecord* record = userRecordOf(userNumber);
    if (!record) return false;
    for (const TimelineDay& day : record->timeline) {
        if (!isUsedDay(day)) continue;
        int64_t m = dayMisses(day), h = dayHits(day);
        if (m + h >= kQualifyingDayMoves &&
            static_cast<double>(h) / static_cast<double>(m + h) * 100.0 > kQualifyingDayHitPercent) {
            ++days;
            hits += h;
            misses += m;
        }
    }
    return days >= kRequiredTrainingDays;
}

}  // namespace vm
