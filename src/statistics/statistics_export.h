// The statistics export: the signed-in user's 100 timeline entries with the
// profile from the export form, written as the statistics file that the
// import of another installation reads back. The layout, date texts and
// check line come from the one shared definition (userdata/statistics_format.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "userdata/users_file.h"

namespace vm {

// Lines 4..6: used days, and all hits and misses of the used days.
struct ExportTotals {
    int64_t days = 0;
    int64_t hits = 0;
    int64_t misses = 0;
};

// Lines 7..12 as the form gives them.
struct ExportProfile {
    std::string gender;      // "Male" or "Female"
    std::string age;         // the digits as typed
    std::string instrument;  // an entry of experienceInstrumentNames
    std::string years;       // the digits as typed
    int32_t reportType = 0;  // 1..4
    int32_t reason = 0;      // 0..6
};

inline constexpr int32_t kStatisticsFileLines = 713;

// The whole file: 713 lines, each ending in CR LF, for a file written on the
// day `writtenOn` with `filler` as the check line's fifth character.
std::string statisticsExportText(std::string_view userName, std::span<const TimelineDay, kTimelineDays> timeline,
                                 const ExportTotals& totals, const ExportProfile& profile, int32_t writtenOn,
                                 char filler);

// Creates or replaces the file at path, atomically, for the signed-in user
// (currentUserNumber, currentUserName), dated today. False when the file
// cannot be created or written; then nothing is left at path but what was
// there before. An empty path stops the program (9502).
bool writeStatisticsExport(const std::string& path, const ExportTotals& totals, const ExportProfile& profile);

}  // namespace vm
