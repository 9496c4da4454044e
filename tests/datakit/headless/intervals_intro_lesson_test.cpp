// Lesson 77 in the real program on a fresh copy of the generated data
// folder, one road: a new user starts the intervals introduction from the
// lesson menu, the preparation loads behind its bar while the waiting tune
// plays, the teacher stands on the Welcome, NextPage pages on to the
// narrow/wide exercise, and its five items are answered by ear (the second
// note above or below a tritone over C4, as the speaker plays it): right,
// wrong on purpose, not at all (the time runs out and the falling tone
// sounds), then right twice; the lesson goes on past the exercise.
// Screenshots go to the artifact folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "default_folder.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "lesson_sounds.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace intervals_intro_lesson_test {

using namespace std::chrono_literals;

namespace {

using harness::isLessonMenu;
using harness::isLessonOverview;
using harness::isWhite;
using harness::top;
using lesson_sounds::kRate;
using lesson_sounds::recordSpeaker;
using lesson_sounds::rms;
using lesson_sounds::stretch;
using lesson_sounds::strongestFrequency;
using lesson_sounds::toneShare;

constexpr double kC4Hz = 261.6256;

harness::Rgb at(const harness::Image& i, int x, int yUp) { return i.pixel(x, top(yUp)); }
bool background(const harness::Image& i, int x, int yUp) { return harness::near(at(i, x, yUp), {230, 230, 230}, 3); }

int countPixels(const harness::Image& i, int x, int yUp, int w, int h, bool (*match)(const harness::Rgb&)) {
    int n = 0;
    for (int yy = yUp; yy < yUp + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) n += match(i.pixel(xx, top(yy))) ? 1 : 0;
    return n;
}
int drawnPixels(const harness::Image& i, int x, int yUp, int w, int h) {
    int n = 0;
    for (int yy = yUp; yy < yUp + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) n += background(i, xx, yy) ? 0 : 1;
    return n;
}

// The loading screen: the white panel and the progress bar part-way.
bool isPreparation(const harness::Image& i) {
    return isWhite(i, 500, 400) && harness::near(at(i, 620, 110), {255, 0, 77}, 6) &&
           harness::near(at(i, 860, 110), {128, 0, 77}, 6);
}
// A narrated page with the teacher standing at (880, 140).
bool isTeacherPage(const harness::Image& i) {
    return !isWhite(i, 500, 400) && harness::countDarkPixels(i, 20, 698, 70, 14) > 20 &&
           drawnPixels(i, 900, 160, 150, 180) > 2000;
}
// The exercise screen's elapsed-time bar, dark (128, 0, 77) or filled (255, 0, 77).
bool elapsedBar(const harness::Image& i) {
    const harness::Rgb p = at(i, 300, 269);
    return p.g < 20 && p.b > 65 && p.b < 90 && p.r > 115;
}
// The magenta line of the answer and feedback pages.
bool magentaLine(const harness::Image& i) { return harness::near(at(i, 300, 120), {255, 0, 255}, 8); }
bool isItemPage(const harness::Image& i) { return magentaLine(i) && elapsedBar(i); }
bool isFeedback(const harness::Image& i) { return magentaLine(i) && !elapsedBar(i); }
// The answer box left of the staff in the replay: green when right, yellow when wrong.
bool greenBox(const harness::Rgb& p) { return harness::near(p, {0, 136, 0}, 10); }
bool yellowBox(const harness::Rgb& p) { return harness::near(p, {255, 255, 0}, 10); }
// "Time-Limit" blinks between (255, 178, 178) and (255, 128, 128).
bool timeLimitPink(const harness::Rgb& p) { return p.r > 250 && p.g == p.b && p.g > 100 && p.g < 200; }

// The half steps of the asked interval, from the second note's pitch: the
// candidate over C4 (0..12 half steps, the tritone never asked) whose
// fundamental holds the largest share of the sound.
int halfStepsHeard(const std::vector<int16_t>& secondNote) {
    int best = -1;
    double bestShare = 0;
    for (int h = 0; h <= 12; ++h) {
        if (h == 6) continue;
        const double share = toneShare(secondNote, kC4Hz * std::pow(2.0, h / 12.0));
        if (share > bestShare) {
            bestShare = share;
            best = h;
        }
    }
    return best;
}

class IntervalsIntroRoad : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        default_folder::copyInto(home);
    }
    harness::TempDataHome home;
};

TEST_F(IntervalsIntroRoad, ANewUserReachesTheExerciseAndAnswersItsItemsByEar) {
    const std::string folder = harness::artifactFolder();
    harness::Program program(home.path());
    ASSERT_TRUE(harness::installAndSignIn(program, "lesson77", "Anna", 90s));

    // Lesson 77: page 10 of the menu, row 5.
    for (int page = 1; page < 10; ++page) harness::clickAt(program, 230, 363);
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "lesson77-menu-page-10"));
    harness::clickAt(program, 160, 480 + 9);
    ASSERT_TRUE(harness::waitForScreen(program, isLessonOverview, "lesson77-overview"));
    harness::clickAt(program, 720, 167);
    ASSERT_TRUE(harness::waitForScreen(program, isPreparation, "lesson77-preparation"));
    const std::vector<int16_t> tune = recordSpeaker(folder + "/lesson77-tune.wav", 600ms);
    EXPECT_GT(rms(tune), 300.0) << "the waiting tune was not heard";

    ASSERT_TRUE(harness::waitForScreen(program, isTeacherPage, "lesson77-welcome"));
    // Welcome -> 3 -> 4 -> 11 -> 12 .. 20 -> 21, the exercise.
    for (int click = 0; click < 13; ++click) {
        ASSERT_TRUE(program.waitForFrames(3));
        harness::clickAt(program, 995, 59);
    }

    struct Item {
        const char* name;
        enum { right, wrong, none } answer;
    };
    const Item items[] = {{"first", Item::right},
                          {"second", Item::wrong},
                          {"third", Item::none},
                          {"fourth", Item::right},
                          {"fifth", Item::right}};
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        const std::string name = std::string("lesson77-item-") + item.name;
        ASSERT_TRUE(harness::waitForScreen(program, isItemPage, name));
        // The first note after 2 ticks, held 45; the second from about 2.3 s.
        const auto heard = recordSpeaker(folder + "/" + name + ".wav", item.answer == Item::none ? 7000ms : 3400ms);
        const int halfSteps = halfStepsHeard(stretch(heard, 2.6, 3.3));
        ASSERT_GE(halfSteps, 0) << "no interval heard";
        if (item.answer == Item::none) {
            // Unanswered: the time limit passes and the tone falls.
            const double start = lesson_sounds::onsetAfter(heard, 4.6);
            ASSERT_GE(start, 0) << "no sound after the time limit";
            ASSERT_LT((start + 0.1) * kRate, static_cast<double>(heard.size())) << "no sound after the time limit";
            const double early = strongestFrequency(stretch(heard, start, start + 0.15));
            const double late = strongestFrequency(stretch(heard, start + 0.6, start + 0.8));
            EXPECT_GT(early, late + 150) << "the tone did not fall: " << early << " Hz, then " << late << " Hz";
            harness::Image shot;
            ASSERT_TRUE(harness::waitForScreen(
                program, [](const harness::Image& i) { return isFeedback(i) && countPixels(i, 145, 456, 160, 45, timeLimitPink) > 30; },
                "lesson77-time-limit", &shot));
            continue;
        }
        const bool narrow = halfSteps < 6;
        const bool clickNarrow = item.answer == Item::right ? narrow : !narrow;
        harness::clickAt(program, clickNarrow ? 661 : 976, 342);
        const bool right = item.answer == Item::right;
        harness::Image shot;
        ASSERT_TRUE(harness::waitForScreen(
            program,
            right ? +[](const harness::Image& i) { return isFeedback(i) && countPixels(i, 152, 455, 80, 80, greenBox) > 400; }
                  : +[](const harness::Image& i) { return isFeedback(i) && countPixels(i, 152, 455, 80, 80, yellowBox) > 400; },
            std::string("lesson77-feedback-") + item.name, &shot))
            << halfSteps << " half steps heard";
    }
    // After the fifth item the lesson goes on: the teacher's page again.
    ASSERT_TRUE(harness::waitForScreen(program, isTeacherPage, "lesson77-after-exercise"));
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

}  // namespace

}  // namespace intervals_intro_lesson_test
