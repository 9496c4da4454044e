// The statistics file that carries one user's timeline to another
// installation: its line layout, date texts, check sums and scrambled line,
// shared by the writer (the timeline statistics export) and the reader (the
// statistics import). The constants are part of the file format: never change
// them, or files of other installations stop being read.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "userdata/users_file.h"

namespace vm {

inline constexpr std::string_view kStatisticsHeaderPrefix = "VMCStats v1.1 ";
inline constexpr std::string_view kStatisticsMagic = "VMCSt";  // what a reader tests of line 1
// 1-based position in line 1 of the digit after the version's point: "1"
// means the file has the report-type and giving-up-reason lines.
inline constexpr std::size_t kStatisticsMinorVersionPosition = 13;
inline constexpr std::string_view kStatisticsLineEnd = "\r\n";
inline constexpr std::string_view kStatisticsDefaultFileName = "VMCStats.txt";
inline constexpr std::size_t kReservedTextMinimumLength = 35;
inline constexpr int kProfileLines = 4;  // gender, age, instrument, years
inline constexpr int kCheckSumCount = 8;
inline constexpr std::size_t kCheckLineLength = 9;
// The longest line a reader accepts; a day block's longest line is 66 numbers
// of at most ten digits with their blanks.
inline constexpr std::size_t kStatisticsLineLimit = 4096;

inline constexpr std::array<std::string_view, 12> monthAbbreviations{
    "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The day text of a day value: d-Mon-yy (5-May-00, 31-Dec-14).
std::string formatDayText(double dayValue);

// Reading a date line of a day block.
enum class DateLineStatus { valid, badDate, unknownMonth, missingSeparator };
struct DateLineReading {
    DateLineStatus status = DateLineStatus::badDate;
    int32_t dayValue = 0;
};
DateLineReading parseDateLine(std::string_view line);

// The six counter lines of a day block, in file order: singMisses, singHits,
// noteMisses, noteHits, intervalMisses, intervalHits (66, 66, 8, 8, 22, 22 numbers).
std::array<std::span<int32_t>, 6> dayBlockCounters(TimelineDay& day);
std::array<std::span<const int32_t>, 6> dayBlockCounters(const TimelineDay& day);

// A counter line: every number followed by one blank.
std::string formatCounterLine(std::span<const int32_t> values);
// Exactly values.size() unsigned decimals of at most 2^31 - 1, separated by
// blanks; false for anything else.
bool parseCounterLine(std::string_view line, std::span<int32_t> values);
// One unsigned decimal, blanks around it allowed (lines 4..6).
bool parseTotalLine(std::string_view line, int64_t& value);

// The eight running sums behind the check line: line 2 and every date line,
// each only when it has at least eight characters, add their first eight
// character codes.
struct StatisticsCheckSums {
    std::array<int64_t, kCheckSumCount> sums{};
    void add(std::string_view line);
};
// A sum as a check character: 'A' + sum mod 26.
char checkCharacter(int64_t sum);
// Characters 1..4 from sums 1..4, the filler, characters 6..9 from sums 5..8.
std::string formatCheckLine(const StatisticsCheckSums& sums, char filler);
// The random fifth character of a check line: 'A' + randomBelow(26).
char randomCheckFiller();
// Whether a check line fits the sums (its fifth character is not compared).
bool checkLineMatches(std::string_view line, const StatisticsCheckSums& sums);

// Line 1 for a file written on the given day.
std::string formatStatisticsHeader(int32_t writtenOn);
// Line 2: the reserved text padded with blanks to 35 characters and scrambled.
std::string formatReservedLine(std::string_view reservedText);

}  // namespace vm
