// Leaving a narrated lesson gives back what it took, so a second visit needs
// no more: Anna opens the lesson from the menu, pages through its first
// topics and quits, then does the same again; the second visit's peak resident memory (measured from the
// menu on, each time) stays within 5 % of the first's.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "default_folder.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "lesson_memory.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace lesson_memory_test {

using namespace std::chrono_literals;

namespace {

// The topics each visit pages through: past the pages that load the
// lessons' largest pictures, short of the whole lesson.
constexpr int kTopics = 6;

}  // namespace

class LessonMemoryRoad : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { REQUIRE_HEADLESS(); }
    harness::TempDataHome home;
};

TEST_P(LessonMemoryRoad, ASecondVisitPeaksWithinFivePercentOfTheFirst) {
    default_folder::installWithAnna(home);
    harness::Program program(home.path());
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(harness::waitForScreen(program, harness::isUserSelection, "lesson-memory-users", 120s));
    harness::clickAt(program, 260, 555);  // Anna
    ASSERT_TRUE(harness::waitForScreen(program, harness::isLessonMenu, "lesson-memory-menu"));
    const auto place = lesson_memory::placeOf(GetParam());
    ASSERT_TRUE(place);
    int menuPage = 1;
    const lesson_memory::Visit first = lesson_memory::visitLesson(program, *place, menuPage, kTopics);
    ASSERT_TRUE(first.completed) << program.log();
    const lesson_memory::Visit second = lesson_memory::visitLesson(program, *place, menuPage, kTopics);
    ASSERT_TRUE(second.completed) << program.log();
    std::printf("lesson %d: peaks %.1f and %.1f MB over %d and %d pages; on the menu %.1f MB before, %.1f and %.1f MB "
                "after\n",
                GetParam(), first.peakKb / 1024.0, second.peakKb / 1024.0, first.pages, second.pages,
                first.menuBeforeKb / 1024.0, first.menuAfterKb / 1024.0, second.menuAfterKb / 1024.0);
    EXPECT_LE(second.peakKb, first.peakKb * 105 / 100);
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

INSTANTIATE_TEST_SUITE_P(NarratedLessons, LessonMemoryRoad, ::testing::Values(2, 77, 78, 102),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Lesson" + std::to_string(info.param);
                         });

}  // namespace lesson_memory_test
