// Calendar days as the stored files keep them: whole days counted from
// 30 December 1899, held in a 64-bit real.
#pragma once

#include <cstdint>

namespace vm {

// 5 May 2000: the date of a timeline entry that was never used.
inline constexpr double kUnusedDayValue = 36651.0;

struct CalendarDate {
    int32_t year;
    int32_t month;  // 1..12
    int32_t day;    // 1..31
};

bool isLeapYear(int32_t year);
int32_t daysInMonth(int32_t year, int32_t month);  // 0 for a month outside 1..12
bool isValidDate(int32_t year, int32_t month, int32_t day);

// The day value of a (proleptic Gregorian) date and back. dateOfDayValue takes
// the whole day of the value.
int32_t dayValueOf(int32_t year, int32_t month, int32_t day);
CalendarDate dateOfDayValue(double dayValue);

// Today's local calendar date as a day value. Tests set their own source of
// "today"; nullptr puts the system clock back.
using TodaySource = int32_t (*)();
void setTodaySource(TodaySource source);
int32_t todayDayValue();

}  // namespace vm
