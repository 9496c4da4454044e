// Lesson 2 in the real program on a fresh copy of the generated data folder,
// one road through its frame (one start of the program keeps the suite
// short): a new user starts the lesson from the lesson menu, the preparation
// loads behind its progress bar while the waiting tune plays, NextPage pages
// from the Welcome through every page the buttons reach and past the last
// one back to the menu; a second start loads afresh, and Quit inside the
// embedded exercise goes on at the relative-pitch page (two pages before
// the end) instead of leaving. Screenshots go to the artifact folder.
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
namespace instructions_lesson_test {

using namespace std::chrono_literals;

namespace {

using harness::isLessonMenu;
using harness::isLessonOverview;

using lesson_screens::isLessonPage;
using lesson_screens::isPreparation;

class InstructionsLessonRoad : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        default_folder::copyInto(home);
    }

    std::optional<harness::Image> startLessonTwo(harness::Program& program, const std::string& name) {
        harness::clickAt(program, 160, 555);
        if (!harness::shownScreen(program, isLessonOverview, "lesson2-overview-" + name)) return std::nullopt;
        harness::clickAt(program, 720, 167);
        return harness::shownScreen(program, isPreparation, "lesson2-preparation-" + name);
    }

    // NextPage once the page shows; the page's screenshot is kept.
    ::testing::AssertionResult pageOn(harness::Program& program, const std::string& name) {
        auto shown = harness::waitForScreen(program, isLessonPage, "lesson2-" + name);
        if (!shown) return shown;
        if (!program.waitForFrames(3)) return ::testing::AssertionFailure() << "no frames on " << name;
        harness::clickAt(program, 995, 59);
        return ::testing::AssertionSuccess();
    }

    harness::TempDataHome home;
};

TEST_F(InstructionsLessonRoad, ANewUserPagesThroughTheLessonLoadsItAgainAndQuitsTheExerciseOnly) {
    const std::string recordingPath = harness::artifactFolder() + "/lesson2-speaker.wav";
    harness::SpeakerRecording speaker(recordingPath);
    harness::Program program(home.path());
    ASSERT_TRUE(harness::installAndSignIn(program, "lesson2", "Anna", 90s));

    ASSERT_TRUE(startLessonTwo(program, "first"));
    // From the Welcome on: 3, 4, 5, 6, 12, 13, 14 (the exercise's answer
    // page at once), 18, 19, and past the last page to the menu.
    for (const char* page : {"welcome", "select-notes", "sing-exercise", "relax", "count-off", "sing-feedback",
                             "guess-intro", "exercise", "relative-pitch", "to-the-cent"})
        ASSERT_TRUE(pageOn(program, page));
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "lesson2-menu-after-last-page"));

    // The media were released: the next start loads everything again.
    ASSERT_TRUE(startLessonTwo(program, "again"));
    for (const char* page : {"welcome-again", "select-notes-again", "sing-exercise-again", "relax-again",
                             "count-off-again", "sing-feedback-again", "guess-intro-again"})
        ASSERT_TRUE(pageOn(program, page));
    // Quit on the exercise's answer page closes the exercise: the
    // relative-pitch page follows, two pages before the menu.
    ASSERT_TRUE(harness::waitForScreen(program, isLessonPage, "lesson2-exercise-again"));
    ASSERT_TRUE(program.waitForFrames(3));
    harness::clickAt(program, 834, 37);
    ASSERT_TRUE(program.waitForFrames(5));
    const auto afterQuit = program.screenshot();
    ASSERT_TRUE(afterQuit);
    afterQuit->savePng(harness::artifactFolder() + "/lesson2-after-exercise-quit.png");
    EXPECT_TRUE(isLessonPage(*afterQuit)) << "Quit left the lesson";
    ASSERT_TRUE(pageOn(program, "relative-pitch-after-quit"));
    ASSERT_TRUE(pageOn(program, "to-the-cent-after-quit"));
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "lesson2-menu-at-the-end"));

    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
    speaker.stop();

    // The pages say nothing yet: what the speaker heard is the waiting tune.
    const auto recorded = harness::readWavSamples(recordingPath);
    ASSERT_TRUE(recorded);
    const int16_t loudest = recorded->empty() ? 0
                                              : *std::max_element(recorded->begin(), recorded->end(),
                                                                  [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(loudest), 2000) << "the waiting tune was not heard";
}

}  // namespace

}  // namespace instructions_lesson_test
