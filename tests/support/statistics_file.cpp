#include "support/statistics_file.h"

#include <cstdint>
#include <vector>

#include "statistics/version_text.h"
#include "userdata/statistics_format.h"
#include "userdata/timeline.h"

namespace testing_support {

std::string statisticsFile(const vm::UserRecord& user, const std::string& name) {
    std::vector<std::string> lines{vm::formatStatisticsHeader(42005),
                                   vm::formatReservedLine(vm::statistics_pages::kProgramVersionText), name};
    int64_t days = 0, hits = 0, misses = 0;
    for (const vm::TimelineDay& day : user.timeline) {
        if (!vm::isUsedDay(day)) continue;
        ++days;
        hits += vm::dayHits(day);
        misses += vm::dayMisses(day);
    }
    for (int64_t total : {days, hits, misses}) lines.push_back(std::to_string(total));
    for (const char* profile : {"Female", "34", "Voice", "12", "2", "0"}) lines.push_back(profile);
    vm::StatisticsCheckSums sums;
    sums.add(lines[1]);
    for (const vm::TimelineDay& day : user.timeline) {
        lines.push_back(vm::formatDayText(day.date));
        sums.add(lines.back());
        for (auto counters : vm::dayBlockCounters(day)) lines.push_back(vm::formatCounterLine(counters));
    }
    lines.push_back(vm::formatCheckLine(sums, 'Q'));
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

}  // namespace testing_support
