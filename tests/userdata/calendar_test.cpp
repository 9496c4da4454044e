/*
 * Checks the conversion between dates and day values, where 0 is 30 December 1899 and each day
 * adds one. Day values are also accepted as floating-point numbers, whose fraction is ignored. The
 * rest covers which dates are valid, where today's date comes from, and the text made from a day
 * value.
 */
#include "userdata/calendar.h"

#include <gtest/gtest.h>

#include <ctime>
#include <limits>

#include "userdata/statistics_format.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace calendar_test {

namespace {

TEST(Calendar, DayValuesCountFromTheThirtiethOfDecember1899) {
    struct Case {
        int32_t year, month, day, value;
        const char* text;
    };
    // 31 December 1899 is day 1, so 1 January 1900 is day 2. The text keeps only two digits of the
    // year: 1899 and 2099 both end in 99, so a date cannot be recovered from its text.
    const Case cases[] = {
        {1899, 12, 30, 0, "30-Dec-99"},     {1900, 1, 1, 2, "1-Jan-00"},       {2000, 5, 5, 36651, "5-May-00"},
        {2000, 2, 29, 36585, "29-Feb-00"},  {2014, 12, 31, 42004, "31-Dec-14"}, {2015, 1, 1, 42005, "1-Jan-15"},
        {2024, 2, 29, 45351, "29-Feb-24"},  {2099, 12, 31, 73050, "31-Dec-99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(vm::dayValueOf(c.year, c.month, c.day), c.value);
        vm::CalendarDate date = vm::dateOfDayValue(c.value);
        EXPECT_EQ(date.year, c.year);
        EXPECT_EQ(date.month, c.month);
        EXPECT_EQ(date.day, c.day);
        EXPECT_EQ(vm::formatDayText(c.value), c.text);
    }
    EXPECT_EQ(vm::kUnusedDayValue, vm::dayValueOf(2000, 5, 5));
}

TEST(Calendar, EveryDayOfTwoCenturiesRoundTrips) {
    // The value is worked out once and then only counted up, so about 73,000 consecutive days must
    // follow each other without a gap or a repeat across every month end and leap day.
    int32_t value = vm::dayValueOf(1950, 1, 1);
    for (int32_t year = 1950; year < 2150; ++year) {
        for (int32_t month = 1; month <= 12; ++month) {
            for (int32_t day = 1; day <= vm::daysInMonth(year, month); ++day, ++value) {
                ASSERT_EQ(vm::dayValueOf(year, month, day), value);
                vm::CalendarDate date = vm::dateOfDayValue(value + 0.75);  // the whole day counts
                // Packing the date into one number, such as 20000229, compares all three parts at
                // once.
                ASSERT_EQ(date.year * 10000 + date.month * 100 + date.day, year * 10000 + month * 100 + day);
            }
        }
    }
}

TEST(Calendar, ImpossibleDatesAreNotValid) {
    EXPECT_FALSE(vm::isValidDate(2015, 2, 29));
    EXPECT_TRUE(vm::isValidDate(2016, 2, 29));
    // 2100 is divisible by 100 but not by 400, so it is no leap year.
    EXPECT_FALSE(vm::isValidDate(2100, 2, 29));
    EXPECT_FALSE(vm::isValidDate(2015, 4, 31));
    EXPECT_FALSE(vm::isValidDate(2015, 1, 0));
    EXPECT_FALSE(vm::isValidDate(2015, 13, 1));
}

TEST(Calendar, TodayIsTheLocalDateOrTheInjectedOne) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // localtime_r gives years since 1900 and months from 0. The clock is read before todayDayValue
    // is called, so the result can be one day ahead but not behind.
    int32_t expected = vm::dayValueOf(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    int32_t today = vm::todayDayValue();
    EXPECT_TRUE(today == expected || today == expected + 1);  // midnight may pass in between
    vm::setTodaySource([] { return int32_t{42004}; });
    EXPECT_EQ(vm::todayDayValue(), 42004);
    // The injected source is global and would otherwise fix the date for later tests as well.
    vm::setTodaySource(nullptr);
}

// Converting NaN or a number beyond the integer's range to an integer is undefined in C++, so the
// formatter must deal with these values before it converts. Only a text that is not empty is asked
// for.
TEST(Calendar, StoredNonsenseStillGivesADayText) {
    EXPECT_FALSE(vm::formatDayText(std::numeric_limits<double>::quiet_NaN()).empty());
    EXPECT_FALSE(vm::formatDayText(1e300).empty());
    EXPECT_FALSE(vm::formatDayText(-1e300).empty());
}

}  // namespace

}  // namespace calendar_test
