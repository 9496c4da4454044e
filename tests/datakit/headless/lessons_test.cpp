// The real program on the generated data folder, from the installation to the
// lesson menu, starting lessons of several families: the lesson loader reads
// their content and finds their cached accompaniments (so nothing is rendered),
// and each lesson's overview follows. Screenshots go to the artifact folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "harness/harness.h"

using namespace std::chrono_literals;

namespace {

constexpr int kWindowHeight = 765;
int top(int yUp) { return kWindowHeight - yUp; }

// Nearly black pixels (text) in a box given by its lower left corner, y up.
int darkPixels(const harness::Image& image, int x, int yUp, int width, int height) {
    int dark = 0;
    for (int y = top(yUp + height); y < top(yUp); ++y)
        for (int xx = x; xx < x + width; ++xx) {
            const harness::Rgb p = image.pixel(xx, y);
            if (p.r < 80 && p.g < 80 && p.b < 80) ++dark;
        }
    return dark;
}
bool white(const harness::Image& i, int x, int yUp) {
    const harness::Rgb p = i.pixel(x, top(yUp));
    return p.r > 252 && p.g > 252 && p.b > 252;
}
bool isInstallation(const harness::Image& i) {
    const harness::Rgb p = i.pixel(260, top(398));
    return std::abs(p.r - 153) <= 3 && std::abs(p.g - 153) <= 3 && std::abs(p.b - 230) <= 3;
}
bool isUserSelection(const harness::Image& i) {
    return darkPixels(i, 350, 155, 110, 12) > 20 && !white(i, 500, 600) && darkPixels(i, 20, 700, 150, 12) == 0;
}
bool isLessonMenu(const harness::Image& i) { return darkPixels(i, 20, 700, 200, 12) > 30 && !white(i, 500, 450); }
bool isLessonOverview(const harness::Image& i) {
    return darkPixels(i, 20, 700, 150, 12) > 20 && white(i, 850, 450) && !white(i, 500, 600);
}

template <typename Shows>
::testing::AssertionResult waitFor(harness::Program& program, Shows shows, const std::string& name,
                                   std::chrono::seconds timeout = 15s) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    std::optional<harness::Image> shot;
    while (std::chrono::steady_clock::now() < end && program.running()) {
        shot = program.screenshot();
        if (shot && shows(*shot)) {
            shot->savePng(harness::artifactFolder() + "/datakit-" + name + ".png");
            return ::testing::AssertionSuccess();
        }
        std::this_thread::sleep_for(50ms);
    }
    if (shot) shot->savePng(harness::artifactFolder() + "/datakit-" + name + "-unexpected.png");
    return ::testing::AssertionFailure() << name << " not shown; log: " << program.log();
}

void clickAndWait(const harness::Program& program, int x, int yUp) {
    program.click(x, top(yUp));
    std::this_thread::sleep_for(200ms);
}
void keyAndWait(const harness::Program& program, const std::string& key) {
    program.pressKey(key);
    std::this_thread::sleep_for(150ms);
}

TEST(DataKitProgram, StartsLessonsOfEveryFamilyFromTheGeneratedFolderWithoutRendering) {
    REQUIRE_HEADLESS();
    harness::TempDataHome home;
    std::filesystem::create_directories(home.dataFolder());
    std::filesystem::copy(VELMAROC_DATAKIT_FOLDER, home.dataFolder(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    harness::Program program(home.path());
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(waitFor(program, isInstallation, "lessons-installation", 90s));
    program.typeText("Teacher");
    keyAndWait(program, "Return");
    program.typeText("Secret+Word 1");
    keyAndWait(program, "Return");
    keyAndWait(program, "Return");  // "Go"
    ASSERT_TRUE(waitFor(program, isUserSelection, "lessons-users"));
    clickAndWait(program, 260, 397);  // the new-user name field
    program.typeText("Anna");
    keyAndWait(program, "Return");
    keyAndWait(program, "Return");  // "Add"
    clickAndWait(program, 260, 555);  // Anna, below the administrator, signs in
    ASSERT_TRUE(waitFor(program, isLessonMenu, "lessons-menu"));

    // Lesson 3 (a singing lesson), 70 (note recognition), 79 (intervals) and
    // 101 (triads): page, row.
    struct Start {
        int lesson, page, row;
    };
    int page = 1;
    for (const Start s : {Start{3, 1, 3}, Start{70, 9, 6}, Start{79, 10, 7}, Start{101, 13, 5}}) {
        SCOPED_TRACE("lesson " + std::to_string(s.lesson));
        for (; page < s.page; ++page) clickAndWait(program, 230, 363);  // NextPage
        ASSERT_TRUE(waitFor(program, isLessonMenu, "lessons-menu-page-" + std::to_string(page)));
        static constexpr int baselines[] = {568, 546, 524, 502, 480, 458, 438, 416};
        clickAndWait(program, 160, baselines[s.row - 1] + 9);
        ASSERT_TRUE(waitFor(program, isLessonOverview, "lessons-overview-" + std::to_string(s.lesson)));
        clickAndWait(program, 720, 147);  // ChangeLesson
        ASSERT_TRUE(waitFor(program, isLessonMenu, "lessons-back-from-" + std::to_string(s.lesson)));
    }
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(10s), std::optional<int>(0)) << program.log();

    // Every accompaniment came from its cache: nothing was rendered.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.dataFolder())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name != "ConvAccompaniment.mid" && name != "Accompaniment.aif") << entry.path();
    }
}

}  // namespace
