// The real program on the generated data folder, from the installation to the
// lesson menu, starting lessons of several families: the lesson loader reads
// their content and finds their cached accompaniments (so nothing is rendered),
// and each lesson's overview follows. Screenshots go to the artifact folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "default_folder.h"
#include "harness/harness.h"
#include "harness/screens.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace lessons_test {

using namespace std::chrono_literals;

namespace {

using harness::isLessonMenu;
using harness::isLessonOverview;
using harness::top;


TEST(DataKitProgram, StartsLessonsOfEveryFamilyFromTheGeneratedFolderWithoutRendering) {
    REQUIRE_HEADLESS();
    harness::TempDataHome home;
    default_folder::copyInto(home);
    harness::Program program(home.path());
    ASSERT_TRUE(harness::installAndSignIn(program, "datakit-lessons", "Anna", 90s));

    // Lesson 3 (a singing lesson), 70 (note recognition), 79 (intervals) and
    // 101 (triads): page, row.
    struct Start {
        int lesson, page, row;
    };
    int page = 1;
    for (const Start s : {Start{3, 1, 3}, Start{70, 9, 6}, Start{79, 10, 7}, Start{101, 13, 5}}) {
        SCOPED_TRACE("lesson " + std::to_string(s.lesson));
        for (; page < s.page; ++page) harness::clickAt(program, 230, 363);  // NextPage
        ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "datakit-lessons-menu-page-" + std::to_string(page)));
        static constexpr int baselines[] = {568, 546, 524, 502, 480, 458, 438, 416};
        harness::clickAt(program, 160, baselines[s.row - 1] + 9);
        ASSERT_TRUE(harness::waitForScreen(program, isLessonOverview, "datakit-lessons-overview-" + std::to_string(s.lesson)));
        harness::clickAt(program, 720, 147);  // ChangeLesson
        ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "datakit-lessons-back-from-" + std::to_string(s.lesson)));
    }
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();

    // Every accompaniment came from its cache: nothing was rendered.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.dataFolder())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name != "ConvAccompaniment.mid" && name != "Accompaniment.aif") << entry.path();
    }
}

}  // namespace

}  // namespace lessons_test
