/*
 * Builds the statistics file as one string and writes it in a single step. writeStatisticsExport
 * loads the signed-in user's days and hands them, with the form's values, today's date and a
 * filler, to statisticsExportText. While that function adds the lines it feeds the check sums
 * alongside, and the line made from them closes the file.
 */
#include "statistics/statistics_export.h"

#include <memory>

#include "core/program_state.h"
#include "core/stop.h"
#include "platform/files.h"
#include "statistics/version_text.h"
#include "userdata/calendar.h"
#include "userdata/statistics_format.h"
#include "userdata/timeline.h"

namespace vm {

namespace {

void addLine(std::string& text, std::string_view line) {
    text += line;
    text += kStatisticsLineEnd;
}

}  // namespace

std::string statisticsExportText(std::string_view userName, std::span<const TimelineDay, kTimelineDays> timeline,
                                 const ExportTotals& totals, const ExportProfile& profile, int32_t writtenOn,
                                 char filler) {
    StatisticsCheckSums sums;
    std::string text;
    text.reserve(64 * 1024);
    addLine(text, formatStatisticsHeader(writtenOn));
    // The reserved line carries the program's version; no reader interprets it.
    const std::string reserved = formatReservedLine(statistics_pages::kProgramVersionText);
    // The sums take the text without its line end; of the lines written here, only this one and
    // the dates go in.
    sums.add(reserved);
    addLine(text, reserved);
    addLine(text, userName);
    addLine(text, std::to_string(totals.days));
    addLine(text, std::to_string(totals.hits));
    addLine(text, std::to_string(totals.misses));
    addLine(text, profile.gender);
    addLine(text, profile.age);
    addLine(text, profile.instrument);
    addLine(text, profile.years);
    addLine(text, std::to_string(profile.reportType));
    addLine(text, std::to_string(profile.reason));
    // Twelve lines stand above and the check line follows, so the 100 days fill 700 of the 713
    // lines: seven each, the date and six counter lines.
    for (const TimelineDay& day : timeline) {
        const std::string date = formatDayText(day.date);
        sums.add(date);
        addLine(text, date);
        for (std::span<const int32_t> counters : dayBlockCounters(day)) addLine(text, formatCounterLine(counters));
    }
    // Has to come last, after every date has gone into the sums.
    addLine(text, formatCheckLine(sums, filler));
    return text;
}

bool writeStatisticsExport(const std::string& path, const ExportTotals& totals, const ExportProfile& profile) {
    if (path.empty()) stopProgram(0, 9502);
    // About 80 kB: kept off the stack.
    auto timeline = std::make_unique<std::array<TimelineDay, kTimelineDays>>();
    std::string dateText;
    for (int32_t d = 0; d < kTimelineDays; ++d)
        getTimelineDay(session.currentUserNumber, d, dateText, (*timeline)[static_cast<std::size_t>(d)]);
    const std::string text =
        statisticsExportText(session.currentUserName, *timeline, totals, profile, todayDayValue(), randomCheckFiller());
    // A view of text, not a copy, so text has to live until the write returns.
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    // A place the user cannot write to (a read-only folder, a full disk) is
    // the user's choice to correct, not a reason to end the program.
    return writeFileAtomically(path, bytes);
}

}  // namespace vm
