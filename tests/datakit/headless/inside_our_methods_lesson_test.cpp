// Lesson 102 in the real program on a fresh copy of the generated data
// folder, one road through its frame (one start of the program keeps the
// suite short): a new user pages the lesson menu to lesson 102 and starts
// it; the preparation loads behind its progress bar while the waiting tune
// plays; the Welcome sings its A4; NextPage pages through every topic
// (the quiz questions among them) past the last one back to the menu, with
// the user's last lesson left as it was; a second start loads again, and
// Quit during that preparation leaves at once. Screenshots go to the
// artifact folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>

#include "default_folder.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "lesson_screens.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace inside_our_methods_lesson_test {

using namespace std::chrono_literals;

namespace {

using harness::isLessonMenu;
using harness::isLessonOverview;

using lesson_screens::drawnPixels;
using lesson_screens::isLessonPage;
using lesson_screens::isPreparation;

// The lesson menu, not a lesson page (both write at the top left): no
// legend frame's right edge at x 1103.
bool isMenu(const harness::Image& i) { return isLessonMenu(i) && drawnPixels(i, 1101, 30, 5, 30) < 10; }

constexpr int kMenuPageOfLesson102 = 13;  // eight lessons a page: 97..104
constexpr int kRowOfLesson102 = 6;

class InsideOurMethodsLessonRoad : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        default_folder::copyInto(home);
    }

    // From the lesson menu's page `page` to lesson 102's overview, then Start.
    std::optional<harness::Image> startLesson(harness::Program& program, const std::string& name, int fromPage) {
        for (int page = fromPage; page < kMenuPageOfLesson102; ++page) {
            harness::clickAt(program, 230, 363);
            if (!program.waitForFrames(3)) return std::nullopt;
        }
        const int rowBottom = 568 - 22 * (kRowOfLesson102 - 1) - (kRowOfLesson102 >= 7 ? 2 : 0);
        harness::clickAt(program, 160, rowBottom + 9);
        if (!harness::shownScreen(program, isLessonOverview, "lesson102-overview-" + name)) return std::nullopt;
        harness::clickAt(program, 720, 167);
        return harness::shownScreen(program, isPreparation, "lesson102-preparation-" + name);
    }

    harness::TempDataHome home;
};

TEST_F(InsideOurMethodsLessonRoad, ANewUserPagesThroughEveryTopicThenQuitsTheNextPreparation) {
    const std::string recordingPath = harness::artifactFolder() + "/lesson102-speaker.wav";
    harness::SpeakerRecording speaker(recordingPath);
    harness::Program program(home.path());
    ASSERT_TRUE(harness::installAndSignIn(program, "lesson102", "Anna", 90s));

    ASSERT_TRUE(startLesson(program, "first", 1));
    // The Welcome: its A4 from frame 21, the first sentence from 71.
    ASSERT_TRUE(harness::waitForScreen(program, isLessonPage, "lesson102-welcome"));
    ASSERT_TRUE(program.waitForFrames(90));
    ASSERT_TRUE(program.saveScreenshot(harness::artifactFolder() + "/lesson102-welcome-talking.png"));
    // NextPage until the menu: 24 topics from the Welcome to the last one,
    // each with a heading of its own. A topic takes a click from its own
    // first narration frame on; a click that came while it still loaded is
    // given again once 60 of its frames (more than a topic's entry) show the
    // topic unchanged: a second click while the first still waits would skip
    // a topic. Pages are counted by the heading changing from the last one
    // seen, whenever that shows.
    const auto heading = [&program] {
        const auto region = program.screenshotRegion(0, 45, 760, 25);
        return region ? region->rgb : std::vector<uint8_t>{};
    };
    auto last = heading();
    int pages = 0;
    const auto countChange = [&] {
        auto now = heading();
        if (now == last) return;
        ++pages;
        last = std::move(now);
    };
    for (int clicks = 0; clicks < 80; ++clicks) {
        countChange();
        const auto shot = program.screenshot();
        ASSERT_TRUE(shot);
        if (isMenu(*shot)) break;
        if (clicks % 6 == 0) shot->savePng(harness::artifactFolder() + "/lesson102-topic-" + std::to_string(pages) + ".png");
        harness::clickAt(program, 995, 59);
        for (int frames = 0; frames < 60 && heading() == last; frames += 2) ASSERT_TRUE(program.waitForFrames(2));
    }
    countChange();
    EXPECT_GE(pages, 24);

    // The media were released: the next start loads everything again, and
    // Quit during the loading leaves at once.
    ASSERT_TRUE(startLesson(program, "again", kMenuPageOfLesson102));  // the menu kept its page
    harness::clickAt(program, 834, 37);
    ASSERT_TRUE(harness::waitForScreen(program, isMenu, "lesson102-menu-after-quit-in-preparation", 20s));

    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
    speaker.stop();

    // The waiting tune, and somewhere the sung A4 at 440 Hz.
    int rate = 0;
    const auto recorded = harness::readWavSamples(recordingPath, &rate);
    ASSERT_TRUE(recorded);
    ASSERT_GT(rate, 0);
    const int16_t loudest = recorded->empty() ? 0
                                              : *std::max_element(recorded->begin(), recorded->end(),
                                                                  [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(loudest), 2000) << "the waiting tune was not heard";
    const std::size_t window = static_cast<std::size_t>(rate) / 5;
    bool sungA4 = false;
    for (std::size_t at = 0; at + window <= recorded->size() && !sungA4; at += window / 2) {
        const std::vector<int16_t> part(recorded->begin() + static_cast<long>(at),
                                        recorded->begin() + static_cast<long>(at + window));
        sungA4 = std::abs(harness::crossingFrequency(part, rate) - 440.0) < 12.0;
    }
    EXPECT_TRUE(sungA4) << "no 440 Hz stretch in the recording";
}

}  // namespace

}  // namespace inside_our_methods_lesson_test
