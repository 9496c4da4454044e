/*
 * Checks the table of screens against its lookup: rows must be uniquely named, in ascending order,
 * free of overlaps and served by one kind of runner, and findScreenRow must return the row that
 * covers a number, or null.
 */
#include "screens/registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ids.h"

namespace {

TEST(ScreenRegistry, EveryRowIsOneKindOfScreenOverItsOwnNumbers) {
    std::set<std::string_view> names;
    // Starts at -1 so that a first row beginning at screen 0 still passes the strict comparison.
    int previousLast = -1;
    for (const vm::ScreenRow& row : vm::screenRegistry()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_FALSE(row.name.empty());
        EXPECT_TRUE(names.insert(row.name).second) << "names are unique";
        EXPECT_GT(row.first, previousLast) << "rows in number order, none overlapping";
        EXPECT_LE(row.first, row.last);
        EXPECT_LT(row.last, vm::kScreenCount);
        previousLast = row.last;
        const int runners = (row.unit ? 1 : 0) + (row.display ? 1 : 0) +
                            (row.runner == vm::ScreenRunner::lessonShell ? 1 : 0);
        EXPECT_EQ(runners, 1) << "a unit, a display routine or the lesson shell, one of them";
        for (int32_t screen = row.first; screen <= row.last; ++screen) EXPECT_EQ(vm::findScreenRow(screen), &row);
    }
}

TEST(ScreenRegistry, NumbersOutsideTheScreensHaveNoRow) {
    for (int32_t screen : {-1, vm::kScreenCount, 5000}) EXPECT_EQ(vm::findScreenRow(screen), nullptr);
    // Number 5 lies inside the valid range but no row covers it, so the lookup has to notice gaps
    // as well as the outer limits.
    EXPECT_EQ(vm::findScreenRow(5), nullptr);
}

// Screen 21 runs the singing lessons' unit without their special keys.
TEST(ScreenRegistry, OnlyTheFailureScreenAndScreen21LeaveOutTheSpecialKeys) {
    for (const vm::ScreenRow& row : vm::screenRegistry())
        EXPECT_EQ(row.specialKeys == vm::SpecialKeys::ignored, row.first == vm::failureScreen || row.first == 21)
            << row.name;
}

}  // namespace
