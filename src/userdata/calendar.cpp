#include "userdata/calendar.h"

#include <cmath>
#include <ctime>

namespace vm {

namespace {

// Day 0 of the civil-day count below is 1 January 1970, which is day value 25569.
constexpr int64_t kDayValueOfUnixEpoch = 25569;

// Days from 1970-01-01 to the given date (H. Hinnant's civil calendar algorithms).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

CalendarDate civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    const int64_t y = yoe + era * 400 + (m <= 2);
    return {static_cast<int32_t>(y), static_cast<int32_t>(m), static_cast<int32_t>(d)};
}

int32_t systemToday() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return dayValueOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

TodaySource todaySource = nullptr;

}  // namespace

bool isLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t daysInMonth(int32_t year, int32_t month) {
    static constexpr int32_t lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : lengths[month - 1];
}

bool isValidDate(int32_t year, int32_t month, int32_t day) {
    return day >= 1 && day <= daysInMonth(year, month);
}

int32_t dayValueOf(int32_t year, int32_t month, int32_t day) {
    return static_cast<int32_t>(daysFromCivil(year, month, day) + kDayValueOfUnixEpoch);
}

CalendarDate dateOfDayValue(double dayValue) {
    // A stored value comes from a file: keep nonsense within the range the
    // arithmetic and a 32-bit year can hold.
    if (!std::isfinite(dayValue)) dayValue = 0.0;
    dayValue = std::fmin(std::fmax(dayValue, -1.0e8), 1.0e8);
    return civilFromDays(static_cast<int64_t>(std::floor(dayValue)) - kDayValueOfUnixEpoch);
}

void setTodaySource(TodaySource source) { todaySource = source; }

int32_t todayDayValue() { return todaySource ? todaySource() : systemToday(); }

}  // namespace vm
