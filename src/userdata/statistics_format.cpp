#include "userdata/statistics_format.h"

#include "core/utilities.h"
#include "userdata/calendar.h"
#include "userdata/text_scrambler.h"

namespace vm {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string formatDayText(double dayValue) {
    CalendarDate date = dateOfDayValue(dayValue);
    int32_t yy = ((date.year % 100) + 100) % 100;
    std::string text = std::to_string(date.day);
    text += '-';
    text += monthAbbreviations[date.month - 1];
    text += '-';
    text += static_cast<char>('0' + yy / 10);
    text += static_cast<char>('0' + yy % 10);
    return text;
}

DateLineReading parseDateLine(std::string_view line) {
    // Positions are 1-based as in the file's description; every position read
    // must lie within the line.
    auto at = [&](std::size_t position) { return position <= line.size() ? line[position - 1] : '\0'; };
    DateLineReading reading;
    if (!isDigit(at(1)) || line.size() < 2) return reading;
    int32_t day = at(1) - '0';
    std::size_t monthStart = 3;
    if (at(2) != '-') {
        if (!isDigit(at(2))) return reading;
        day = day * 10 + (at(2) - '0');
        monthStart = 4;  // the character before the month is passed over
    }
    if (line.size() < monthStart + 2) return reading;
    std::string_view monthName = line.substr(monthStart - 1, 3);
    int32_t month = 0;
    for (std::size_t m = 0; m < monthAbbreviations.size(); ++m)
        if (monthAbbreviations[m] == monthName) month = static_cast<int32_t>(m) + 1;
    if (month == 0) {
        reading.status = DateLineStatus::unknownMonth;
        return reading;
    }
    if (line.size() < monthStart + 3) return reading;
    if (at(monthStart + 3) != '-') {
        reading.status = DateLineStatus::missingSeparator;
        return reading;
    }
    char tens = at(monthStart + 4), units = at(monthStart + 5);
    if (!isDigit(tens) || !isDigit(units)) return reading;
    int32_t year = 2000 + (tens - '0') * 10 + (units - '0');
    if (!isValidDate(year, month, day)) return reading;
    reading.status = DateLineStatus::valid;
    reading.dayValue = dayValueOf(year, month, day);
    return reading;
}

std::array<std::span<int32_t>, 6> dayBlockCounters(TimelineDay& day) {
    return {day.singMisses, day.singHits, day.noteMisses, day.noteHits, day.intervalMisses, day.intervalHits};
}

std::array<std::span<const int32_t>, 6> dayBlockCounters(const TimelineDay& day) {
    return {day.singMisses, day.singHits, day.noteMisses, day.noteHits, day.intervalMisses, day.intervalHits};
}

std::string formatCounterLine(std::span<const int32_t> values) {
    std::string line;
    for (int32_t v : values) {
        line += std::to_string(v);
        line += ' ';
    }
    return line;
}

bool parseCounterLine(std::string_view line, std::span<int32_t> values) {
    std::size_t i = 0, count = 0;
    for (;;) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i == line.size()) break;
        if (count == values.size()) return false;
        int64_t value = 0;
        std::size_t start = i;
        while (i < line.size() && isDigit(line[i])) {
            value = value * 10 + (line[i] - '0');
            if (value > INT32_MAX) return false;
            ++i;
        }
        if (i == start || (i < line.size() && !isBlank(line[i]))) return false;
        values[count++] = static_cast<int32_t>(value);
    }
    return count == values.size();
}

bool parseTotalLine(std::string_view line, int64_t& value) {
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    if (line.empty() || line.size() > 18) return false;
    value = 0;
    for (char c : line) {
        if (!isDigit(c)) return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

void StatisticsCheckSums::add(std::string_view line) {
    if (line.size() < kCheckSumCount) return;
    for (int k = 0; k < kCheckSumCount; ++k) sums[k] += static_cast<uint8_t>(line[k]);
}

char checkCharacter(int64_t sum) { return static_cast<char>('A' + ((sum % 26) + 26) % 26); }

std::string formatCheckLine(const StatisticsCheckSums& sums, char filler) {
    std::string line;
    for (int k = 0; k < 4; ++k) line += checkCharacter(sums.sums[k]);
    line += filler;
    for (int k = 4; k < kCheckSumCount; ++k) line += checkCharacter(sums.sums[k]);
    return line;
}

char randomCheckFiller() { return static_cast<char>('A' + randomBelow(26)); }

bool checkLineMatches(std::string_view line, const StatisticsCheckSums& sums) {
    if (line.size() < kCheckLineLength) return false;
    std::string expected = formatCheckLine(sums, line[4]);
    return line.substr(0, kCheckLineLength) == expected;
}

std::string formatStatisticsHeader(int32_t writtenOn) {
    return std::string(kStatisticsHeaderPrefix) + formatDayText(writtenOn);
}

std::string formatReservedLine(std::string_view reservedText) {
    std::string padded(reservedText);
    if (padded.size() < kReservedTextMinimumLength) padded.resize(kReservedTextMinimumLength, ' ');
    return encodeScrambled(padded);
}

}  // namespace vm
