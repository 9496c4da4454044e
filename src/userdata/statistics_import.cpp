#include "userdata/statistics_import.h"

#include <cstdio>
#include <memory>

#include "userdata/statistics_format.h"
#include "userdata/timeline.h"
#include "userdata/users_file.h"

namespace vm {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The file being read, one line at a time.
struct LineSource {
    std::FILE* file;
    bool failed = false;
};

// The next line without its line end. A line over the limit, a read error or
// the end of the file gives false, and so does every later call.
bool readLine(LineSource& source, std::string& line) {
    line.clear();
    if (source.failed) return false;
    int c;
    bool any = false;
    while ((c = std::getc(source.file)) != EOF) {
        any = true;
        if (c == '\n') break;
        if (line.size() == kStatisticsLineLimit) {
            source.failed = true;
            return false;
        }
        line.push_back(static_cast<char>(c));
    }
    if (std::ferror(source.file) || !any) {
        source.failed = true;
        return false;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

ImportResult readStatistics(LineSource& source, const std::string& userName,
                            std::array<TimelineDay, kTimelineDays>& timeline) {
    StatisticsCheckSums checkSums;
    std::string header, line;
    if (!readLine(source, header) || !header.starts_with(kStatisticsMagic)) return importNotStatisticsFile;
    if (!readLine(source, line)) return importManipulated;
    checkSums.add(line);
    if (!readLine(source, line)) return importManipulated;
    if (line != userName) return importUserMismatch;
    int64_t fileHits = 0, fileMisses = 0;
    if (!readLine(source, line)) return importManipulated;  // training days: not compared
    if (!readLine(source, line) || !parseTotalLine(line, fileHits)) return importManipulated;
    if (!readLine(source, line) || !parseTotalLine(line, fileMisses)) return importManipulated;
    int skipped = kProfileLines;
    if (header.size() >= kStatisticsMinorVersionPosition && header[kStatisticsMinorVersionPosition - 1] == '1')
        skipped += 2;  // report type and giving-up reason
    for (int i = 0; i < skipped; ++i)
        if (!readLine(source, line)) return importManipulated;

    int64_t hits = 0, misses = 0;
    for (TimelineDay& day : timeline) {
        if (!readLine(source, line)) return importManipulated;
        checkSums.add(line);
        DateLineReading date = parseDateLine(line);
        switch (date.status) {
            case DateLineStatus::valid: break;
            case DateLineStatus::missingSeparator: return importSeparatorError;
            case DateLineStatus::unknownMonth:
            case DateLineStatus::badDate: return importMonthError;
        }
        day.date = date.dayValue;
        for (std::span<int32_t> counters : dayBlockCounters(day))
            if (!readLine(source, line) || !parseCounterLine(line, counters)) return importManipulated;
        // The writer's totals count the used days only (sumTrainingTotals); an
        // unused day that carries counters must not make its own file fail.
        if (isUsedDay(day)) {
            hits += dayHits(day);
            misses += dayMisses(day);
        }
    }
    if (!readLine(source, line) || !checkLineMatches(line, checkSums)) return importManipulated;
    if (fileHits != hits || fileMisses != misses) return importManipulated;
    return importAccepted;
}

}  // namespace

ImportResult importStatistics(int32_t recordIndex, const std::string& fileName) {
    if (recordIndex < 0 || recordIndex >= kUserRecordsSearched) return importUserMismatch;
    UserRecord& record = users[recordIndex];
    if (record.number < 1 || record.number > 10) return importUserMismatch;
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    if (!file) return importNotStatisticsFile;
    LineSource source{file.get()};
    // About 80 kB: kept off the stack.
    auto scratch = std::make_unique<std::array<TimelineDay, kTimelineDays>>();
    ImportResult result = readStatistics(source, record.name, *scratch);
    if (result != importAccepted) return result;
    record.timeline = *scratch;
    writeUsersFile();
    return importAccepted;
}

}  // namespace vm
