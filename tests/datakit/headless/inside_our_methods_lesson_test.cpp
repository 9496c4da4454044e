// Lesson 102 in the real program on a fresh copy of the generated data
// folder, one road through its frame (one start of the program keeps the
// suite short): a new user pages the lesson menu to lesson 102 and starts
// it; the preparation loads behind its progress bar while the waiting tune
// plays; the Welcome sings its A4; NextPage pages through every topic (the
// quiz questions among them), staying on the overtones topic until its sine
// C3 and its flute C3 have sounded, to the last topic, where Quit goes back
// to the menu without storing the lesson; a second start loads again, and
// Quit during that preparation leaves at once. Screenshots go to the
// artifact folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "default_folder.h"
#include "harness/by_ear.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "inside_our_methods_road.h"
#include "lesson_screens.h"
#include "userdata/users_file.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace inside_our_methods_lesson_test {

using namespace std::chrono_literals;

namespace {

using lesson_screens::isLessonPage;
using lesson_screens::isMenu;

using inside_our_methods_road::kMenuPageOfLesson102;
using inside_our_methods_road::startLesson;
using inside_our_methods_road::TopicPager;

// Headings changed since the Welcome, on the overtones topic and on the last.
constexpr int kOvertonesTopicPage = 18;
constexpr int kLastTopicPage = 23;

constexpr double kC3 = 130.81;

// Where a tone of `hz` holding at least `share` of the sound in every 100 ms
// window for half a second starts, from `after` on; -1 when none.
long heldToneFrom(const std::vector<int16_t>& samples, double hz, double share, long after) {
    constexpr long kWindow = 4410;
    constexpr int kRun = 5;
    int run = 0;
    for (long at = std::max(0L, after); at + kWindow <= static_cast<long>(samples.size()); at += kWindow) {
        run = harness::toneShare(samples.data() + at, kWindow, hz) >= share ? run + 1 : 0;
        if (run == kRun) return at - (kRun - 1) * kWindow;
    }
    return -1;
}

// The overtones topic's two C3s as heard: the sine alone (nothing but
// 130.8 Hz), then the flute, whose C3 also sounds its octave and twelfth
// (261.6 and 392 Hz).
struct OvertoneC3s {
    long sine = -1;
    long flute = -1;
    double fluteShares[3] = {};  // at 130.8, 261.6 and 392 Hz
};

OvertoneC3s overtoneC3sHeard(const std::vector<int16_t>& samples) {
    OvertoneC3s heard;
    heard.sine = heldToneFrom(samples, kC3, 0.95, 0);
    if (heard.sine < 0) return heard;
    // The flute: after the sine's end, half a second in which all three
    // partials hold (its octave is the loudest: some 0.2, 0.67 and 0.04 of
    // the sound measured; speech has none of them for long).
    constexpr long kWindow = 8820;
    constexpr long kStep = kWindow / 4;
    constexpr int kRun = 8;
    long at = heard.sine;
    while (at + kWindow <= static_cast<long>(samples.size()) &&
           harness::toneShare(samples.data() + at, kWindow, kC3) >= 0.95)
        at += kStep;
    int run = 0;
    for (; at + kWindow <= static_cast<long>(samples.size()); at += kStep) {
        double shares[3];
        for (int k = 0; k < 3; ++k) shares[k] = harness::toneShare(samples.data() + at, kWindow, kC3 * (k + 1));
        const bool flute = shares[0] >= 0.1 && shares[1] >= 0.3 && shares[2] >= 0.015 &&
                           shares[0] + shares[1] + shares[2] >= 0.8;
        run = flute ? run + 1 : 0;
        if (run == kRun) {
            heard.flute = at - (kRun - 1) * kStep;
            std::copy(shares, shares + 3, heard.fluteShares);
            return heard;
        }
    }
    return heard;
}

class InsideOurMethodsLessonRoad : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        default_folder::copyInto(home);
    }

    harness::TempDataHome home;
};

TEST_F(InsideOurMethodsLessonRoad, AnnaPagesThroughTheTopicsHearsTheOvertoneC3sAndQuitsTheLastTopicAndTheNextPreparation) {
    const std::string recordingPath = harness::artifactFolder() + "/lesson102-speaker.wav";
    harness::SpeakerRecording speaker(recordingPath);
    harness::Program program(home.path());
    ASSERT_TRUE(harness::installAndSignIn(program, "lesson102", "Anna", 90s));

    ASSERT_TRUE(startLesson(program, "first", 1));
    // The Welcome: its A4 from frame 21, the first sentence from 71.
    ASSERT_TRUE(harness::waitForScreen(program, isLessonPage, "lesson102-welcome"));
    ASSERT_TRUE(program.waitForFrames(90));
    ASSERT_TRUE(program.saveScreenshot(harness::artifactFolder() + "/lesson102-welcome-talking.png"));
    TopicPager pager{program, "lesson102"};
    // The overtones topic plays a sine C3, then the flute's C3 (some 10 and
    // 16 s in): listen until both were heard, a second of sound at a time.
    ASSERT_NO_FATAL_FAILURE(pager.pageTo(kOvertonesTopicPage));
    OvertoneC3s heard;
    harness::listenUntil(speaker, recordingPath, 45, [&heard](const std::vector<int16_t>& sofar) {
        heard = overtoneC3sHeard(sofar);
        return heard.flute >= 0;
    });
    ASSERT_TRUE(program.saveScreenshot(harness::artifactFolder() + "/lesson102-overtones-flute.png"));
    ASSERT_GE(heard.sine, 0) << "no sine C3 alone in the recording";
    ASSERT_GE(heard.flute, 0) << "no flute C3 with its octave and twelfth after the sine";
    std::printf("sine C3 at %.2f s, flute C3 at %.2f s: shares %.3f, %.3f, %.3f\n", heard.sine / 44100.0,
                heard.flute / 44100.0, heard.fluteShares[0], heard.fluteShares[1], heard.fluteShares[2]);

    // Quit on the last topic: the menu, and the users file as the lesson's
    // start left it (only the natural end stores the lesson).
    ASSERT_NO_FATAL_FAILURE(pager.pageTo(kLastTopicPage));
    const default_folder::UsersFileStamp users(home);
    ASSERT_EQ(users.unread(), "");
    ASSERT_TRUE(program.waitForFrames(60));
    harness::clickAt(program, 834, 37);
    ASSERT_TRUE(harness::waitForScreen(program, isMenu, "lesson102-menu-after-quit-on-the-last-topic", 20s));
    EXPECT_FALSE(users.rewritten()) << "Quit stored the lesson";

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

// The last topic runs out (some two and a half minutes): the lesson stores
// itself as the user's last lesson, the menu comes back, and the next start
// loads again from the first step. Labelled long: run by hand.
TEST_F(InsideOurMethodsLessonRoad, LongTheLastTopicRunsOutStoresTheLessonAndTheNextStartLoadsAgain) {
    harness::Program program(home.path());
    ASSERT_TRUE(harness::installAndSignIn(program, "lesson102-end", "Anna", 90s));
    ASSERT_TRUE(startLesson(program, "end", 1));
    ASSERT_TRUE(harness::waitForScreen(program, isLessonPage, "lesson102-end-welcome"));
    TopicPager pager{program, "lesson102"};
    ASSERT_NO_FATAL_FAILURE(pager.pageTo(kLastTopicPage));
    const default_folder::UsersFileStamp users(home);
    ASSERT_EQ(users.unread(), "");
    const auto lastTopic = std::chrono::steady_clock::now();
    ASSERT_TRUE(harness::waitForScreen(program, isMenu, "lesson102-end-menu", 400s));
    std::printf("the last topic ran %.1f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - lastTopic).count());
    EXPECT_TRUE(users.rewritten()) << "the lesson's end stored nothing";
    EXPECT_EQ(default_folder::lastLessonStored(home, "Anna"), 102);

    ASSERT_TRUE(startLesson(program, "after-the-end", kMenuPageOfLesson102));
    ASSERT_TRUE(harness::waitForScreen(program, isLessonPage, "lesson102-welcome-after-the-end"));
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

}  // namespace

}  // namespace inside_our_methods_lesson_test
