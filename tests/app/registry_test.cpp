#include "app/registry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/ids.h"
#include "lessons/absolute_pitch/lesson.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace registry_test {

namespace {

TEST(ScreenRegistry, EveryRowIsOneKindOfScreenOverItsOwnNumbers) {
    std::set<std::string_view> names;
    int previousLast = -1;
    for (const vm::ScreenRow& row : vm::screenRegistry()) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_FALSE(row.name.empty());
        EXPECT_TRUE(names.insert(row.name).second) << "names are unique";
        EXPECT_GT(row.first, previousLast) << "rows in number order, none overlapping";
        EXPECT_LE(row.first, row.last);
        EXPECT_LT(row.last, vm::kScreenCount);
        previousLast = row.last;
        EXPECT_EQ((row.unit ? 1 : 0) + (row.display ? 1 : 0), 1) << "a unit or a display routine, one of them";
        for (int32_t screen = row.first; screen <= row.last; ++screen) EXPECT_EQ(vm::findScreenRow(screen), &row);
    }
}

TEST(ScreenRegistry, NumbersOutsideTheScreensHaveNoRow) {
    for (int32_t screen : {-1, vm::kScreenCount, 5000}) EXPECT_EQ(vm::findScreenRow(screen), nullptr);
    EXPECT_EQ(vm::findScreenRow(5), nullptr);
}

// Screen 21 runs the singing lessons' unit without their special keys.
TEST(ScreenRegistry, OnlyTheFailureScreenAndScreen21LeaveOutTheSpecialKeys) {
    for (const vm::ScreenRow& row : vm::screenRegistry())
        EXPECT_EQ(row.specialKeys == vm::SpecialKeys::ignored, row.first == vm::failureScreen || row.first == 21)
            << row.name;
}

// A narrated lesson is one row like every screen: its set-up, run with the
// others when loading is done, makes its unit and its buttons.
TEST(ScreenRegistry, TheRowsSetUpsMakeTheirUnitsAtTheirMoments) {
    namespace ap = vm::absolute_pitch;
    const vm::ScreenRow* lessonRow = vm::findScreenRow(vm::absolutePitchIntroScreen);
    ASSERT_NE(lessonRow, nullptr);
    EXPECT_EQ(lessonRow->unit, &ap::lesson.unit);
    EXPECT_EQ(lessonRow->setUpAt, vm::SetUpMoment::loadingDone);
    vm::resetWidgetToolkit();
    ap::lesson.unit.widgets.clear();
    ap::buttons.nextPage.caption.clear();
    vm::runScreenSetUps(vm::SetUpMoment::programStart);
    EXPECT_TRUE(ap::lesson.unit.widgets.empty()) << "not yet at the program's start";
    lessonRow->setUp();
    EXPECT_EQ(ap::lesson.unit.widgets.size(), 5u);
    EXPECT_EQ(ap::buttons.nextPage.caption, "NextPage");
    // The loading and failure screens are set up before the first frame, the
    // installation screen at its loading step.
    EXPECT_EQ(vm::findScreenRow(vm::loadingScreen)->setUpAt, vm::SetUpMoment::programStart);
    EXPECT_EQ(vm::findScreenRow(vm::failureScreen)->setUpAt, vm::SetUpMoment::programStart);
    EXPECT_EQ(vm::findScreenRow(vm::installationScreen)->setUpAt, vm::SetUpMoment::installationStep);
    vm::resetWidgetToolkit();
}

}  // namespace

}  // namespace registry_test
