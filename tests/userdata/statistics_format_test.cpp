/*
 * Checks the pieces of text a statistics file is made of: dates, counter lines, the check line,
 * the header and the scrambled reserved line. The first tests give the parsers and formatters
 * literal input and need no user data. The last one joins the pieces in file order into an export
 * of the first user, empties the timeline and lets importStatistics read it back, which ties the
 * writing side to the reading side. StatisticsCheckSums carries state through that run: the
 * reserved line and each day's date must be added before formatCheckLine closes the file.
 */
#include "userdata/statistics_format.h"

#include <gtest/gtest.h>

#include "userdata/statistics_import.h"
#include "userdata/timeline.h"
#include "userdata_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace statistics_format_test {

namespace {

using vm::DateLineStatus;

TEST(StatisticsFormat, DateLinesAreReadByPosition) {
    struct Case {
        const char* line;
        DateLineStatus status;
        int32_t year, month, day;
    };
    // Two-digit years mean 2000 to 2099, so 99 is 2099. Month names must match in case, and text
    // after the year is ignored. A line that ends before its separator, such as "1-Apr", counts as
    // a bad date; missingSeparator needs a different character in that place.
    const Case cases[] = {
        {"5-May-00", DateLineStatus::valid, 2000, 5, 5},
        {"31-Dec-14", DateLineStatus::valid, 2014, 12, 31},
        {"29-Feb-16", DateLineStatus::valid, 2016, 2, 29},
        {"1-Jan-99", DateLineStatus::valid, 2099, 1, 1},
        {"07-Jul-15", DateLineStatus::valid, 2015, 7, 7},
        {"12xJun-15", DateLineStatus::valid, 2015, 6, 12},  // the character before the month is not tested
        {"3-Jun-15 and more", DateLineStatus::valid, 2015, 6, 3},
        {"3-Mai-15", DateLineStatus::unknownMonth, 0, 0, 0},
        {"3-jun-15", DateLineStatus::unknownMonth, 0, 0, 0},
        {"3-Jun+15", DateLineStatus::missingSeparator, 0, 0, 0},
        {"3-Jun 15", DateLineStatus::missingSeparator, 0, 0, 0},
        {"29-Feb-15", DateLineStatus::badDate, 0, 0, 0},
        {"31-Apr-15", DateLineStatus::badDate, 0, 0, 0},
        {"0-Apr-15", DateLineStatus::badDate, 0, 0, 0},
        {"x-Apr-15", DateLineStatus::badDate, 0, 0, 0},
        {"1x-Apr-15", DateLineStatus::badDate, 0, 0, 0},
        {"1-Apr-1", DateLineStatus::badDate, 0, 0, 0},
        {"1-Apr-", DateLineStatus::badDate, 0, 0, 0},
        {"1-Apr", DateLineStatus::badDate, 0, 0, 0},
        {"1-Ap", DateLineStatus::badDate, 0, 0, 0},
        {"1", DateLineStatus::badDate, 0, 0, 0},
        {"", DateLineStatus::badDate, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        vm::DateLineReading reading = vm::parseDateLine(c.line);
        EXPECT_EQ(reading.status, c.status);
        // A day value is compared for valid lines alone; the zeros in the other rows are fillers.
        if (c.status == DateLineStatus::valid) {
            EXPECT_EQ(reading.dayValue, vm::dayValueOf(c.year, c.month, c.day));
        }
    }
}

TEST(StatisticsFormat, CounterLinesHoldExactlyTheirNumbers) {
    struct Case {
        const char* line;
        bool valid;
    };
    // Blanks and tabs may surround the numbers, but the count must be exactly three. Signs are
    // refused, even '+', and 2147483647 is the largest value taken: one more, or a number far too
    // long, makes the line invalid.
    const Case cases[] = {
        {"1 2 3 ", true},          {"1 2 3", true},           {"  1\t2 3  ", true},  {"0 0 2147483647 ", true},
        {"1 2 ", false},           {"1 2 3 4 ", false},       {"1 2 x ", false},     {"1 2 3x ", false},
        {"1 -2 3 ", false},        {"1 +2 3 ", false},        {"1 2 2147483648 ", false},
        {"1 2 99999999999999999999 ", false},                 {"", false},
    };
    for (const Case& c : cases) {
        std::array<int32_t, 3> values{};
        EXPECT_EQ(vm::parseCounterLine(c.line, values), c.valid) << c.line;
    }
    std::array<int32_t, 3> values{};
    ASSERT_TRUE(vm::parseCounterLine("7 0 2147483647 ", values));
    EXPECT_EQ(values, (std::array<int32_t, 3>{7, 0, 2147483647}));
    EXPECT_EQ(vm::formatCounterLine(values), "7 0 2147483647 ");
    // The blank after the last number stays, so 66 zeros give 132 characters.
    EXPECT_EQ(vm::formatCounterLine(std::array<int32_t, 66>{}), [] {
        std::string zeros;
        for (int i = 0; i < 66; ++i) zeros += "0 ";
        return zeros;
    }());
}

TEST(StatisticsFormat, CheckLinesComeFromTheSums) {
    vm::StatisticsCheckSums sums;
    sums.add("short");  // fewer than eight characters add nothing
    EXPECT_EQ(sums.sums, (std::array<int64_t, 8>{}));
    // Only the first eight characters count; "xyz" leaves the sums alone.
    sums.add("ABCDEFGHxyz");
    sums.add("5-May-00");
    // 'A' (65) + '5' (53) = 118 -> 118 mod 26 = 14 -> 'O', ...
    std::string expected;
    const char* first = "ABCDEFGH";
    const char* second = "5-May-00";
    // The filler goes in before the fifth sum, which makes nine characters with the filler at
    // index 4. The last pair is 'H' (72) + '0' (48) = 120, and 120 mod 26 = 16 gives 'Q'.
    for (int k = 0; k < 8; ++k) {
        if (k == 4) expected += '*';
        expected += static_cast<char>('A' + (first[k] + second[k]) % 26);
    }
    EXPECT_EQ(vm::formatCheckLine(sums, '*'), expected);
    EXPECT_TRUE(vm::checkLineMatches(expected, sums));
    // Index 4 holds the filler, so any letter there still matches.
    EXPECT_TRUE(vm::checkLineMatches(expected.substr(0, 4) + "Z" + expected.substr(5), sums));
    EXPECT_FALSE(vm::checkLineMatches(expected.substr(0, 8), sums));
    std::string wrong = expected;
    // Picks a letter sure to differ from the right one, so that the last check character is shown
    // to count.
    wrong[8] = wrong[8] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(vm::checkLineMatches(wrong, sums));
    for (int i = 0; i < 100; ++i) {
        char filler = vm::randomCheckFiller();
        EXPECT_TRUE(filler >= 'A' && filler <= 'Z');
    }
}

TEST(StatisticsFormat, HeaderAndReservedLine) {
    EXPECT_EQ(vm::formatStatisticsHeader(vm::dayValueOf(2015, 1, 9)), "VMCStats v1.1 9-Jan-15");
    // The position counts from 1, hence the - 1 to index the string.
    EXPECT_EQ(vm::formatStatisticsHeader(42005)[vm::kStatisticsMinorVersionPosition - 1], '1');
    // The lengths fit four characters out for every three in, rounded up: 35 give 47, 40 give 54
    // and the 51 of the version text give 68.
    EXPECT_EQ(vm::formatReservedLine("short").size(), 47u);  // padded to 35 characters
    EXPECT_EQ(vm::formatReservedLine(std::string(35, 'v')).size(), 47u);
    EXPECT_EQ(vm::formatReservedLine(std::string(40, 'v')).size(), 54u);
    EXPECT_EQ(vm::formatReservedLine("Velmaroc version 1.16 (Windows) 2014/08/31 22:43:56"),
              "R6PxPfzv/cARUJX4RkfRK5Gq2sRYA/5jqPPPPPznLX6USz00lA0++8AlcX94cIsv+nHX");
}

// A file put together from this module's building blocks, as the timeline export
// does, is accepted by the import.
class StatisticsFormatWithUsers : public userdata_testing::UserDataTest {};

TEST_F(StatisticsFormatWithUsers, AFileBuiltFromTheSharedBuildingBlocksImports) {
    vm::UserRecord& admin = vm::users[0];
    admin.timeline[0].date = vm::dayValueOf(2014, 12, 24);
    admin.timeline[0].noteHits[3] = 17;
    admin.timeline[0].singMisses[9] = 4;
    // A copy, because resetTimeline below empties the record that admin refers to.
    const vm::UserRecord exported = admin;
    int64_t days, hits, misses;
    // This call takes the user number 1, while resetTimeline and importStatistics below take the
    // record index 0 for the same user.
    vm::sumTrainingTotals(1, days, hits, misses);
    vm::StatisticsCheckSums sums;
    std::string file;
    auto line = [&](const std::string& text) { file += text + std::string(vm::kStatisticsLineEnd); };
    line(vm::formatStatisticsHeader(vm::dayValueOf(2015, 1, 2)));
    std::string reserved = vm::formatReservedLine("Velmaroc version 1.16 (Windows) 2014/08/31 22:43:56");
    // The sums take the text as it stands in the file, that is, already scrambled and without its
    // line end.
    sums.add(reserved);
    line(reserved);
    for (const std::string& text : {admin.name, std::to_string(days), std::to_string(hits), std::to_string(misses),
                                    std::string("Male"), std::string("40"), std::string("Keyboard"),
                                    std::string("3"), std::string("1"), std::string("0")})
        line(text);
    // All 100 days are written, used or not, each as a date line and six counter lines. Only the
    // date goes into the sums; the counters are covered by the totals near the top of the file.
    for (const vm::TimelineDay& day : admin.timeline) {
        std::string date = vm::formatDayText(day.date);
        sums.add(date);
        line(date);
        for (auto counters : vm::dayBlockCounters(day)) line(vm::formatCounterLine(counters));
    }
    line(vm::formatCheckLine(sums, vm::randomCheckFiller()));
    data_.folder().write("export.txt", file);
    // Without this the old timeline would still be there, and the checks after the import would
    // prove nothing.
    vm::resetTimeline(0);
    ASSERT_EQ(vm::importStatistics(0, data_.path("export.txt")), vm::importAccepted);
    EXPECT_EQ(vm::users[0].timeline[0].date, exported.timeline[0].date);
    EXPECT_EQ(vm::users[0].timeline[0].noteHits[3], 17);
    // 12 lines before the days, 100 * 7 for the days and 1 check line make 713.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 713);
}

}  // namespace

}  // namespace statistics_format_test
