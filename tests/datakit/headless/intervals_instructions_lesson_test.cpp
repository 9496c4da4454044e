// Lesson 78 in the real program on a fresh copy of the generated data
// folder, one road: a new user starts the intervals instructions from the
// lesson menu; the Welcome shows its perfect fifth and plays three unisons,
// each a single pitch (C4, D4, E4); NextPage leads to the three intervals,
// of which the one holding two pitches an octave apart is found by ear
// against the unison on its note; a
// wrong button first gets the falling tone and "Sorry, try again!" and the
// intervals page again; NextPage to the question, the right button, the
// ding-dong and the notes shown. Screenshots go to the artifact folder.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "default_folder.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "lesson_screens.h"
#include "lesson_sounds.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace intervals_instructions_lesson_test {

using namespace std::chrono_literals;

namespace {

using harness::isLessonMenu;
using harness::isLessonOverview;
using harness::top;
using lesson_screens::drawnPixels;
using lesson_screens::isLessonPage;
using lesson_screens::isPreparation;
using lesson_sounds::recordSpeaker;
using lesson_sounds::rms;
using lesson_sounds::stretch;
using lesson_sounds::strongestFrequency;
using lesson_sounds::toneShare;

constexpr int kMenuPageOfLesson78 = 10;  // eight lessons a page: 73..80
constexpr int kRowOfLesson78 = 6;

// The low notes of the three intervals (C4, D4, E4).
constexpr std::array<double, 3> kLowHz{261.6256, 293.6648, 329.6276};
// The interval buttons' centres.
constexpr std::array<int, 3> kButtonX{205, 385, 565};
constexpr int kButtonY = 322;

int whitePixels(const harness::Image& i, int x, int yUp, int w, int h) {
    int n = 0;
    for (int yy = yUp; yy < yUp + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) n += harness::near(i.pixel(xx, top(yy)), {255, 255, 255}, 3) ? 1 : 0;
    return n;
}

// The three interval buttons under the figure (the question and the answer).
bool showsButtons(const harness::Image& i) {
    for (int x : kButtonX)
        if (drawnPixels(i, x - 70, 315, 140, 14) < 600) return false;
    return true;
}
bool isQuestion(const harness::Image& i) { return isLessonPage(i) && showsButtons(i); }
// A balloon's white inside over the figure, right of where the teacher stands.
bool balloonAt(const harness::Image& i, int x, int width) { return whitePixels(i, x + width - 60, 258, 50, 20) > 700; }
bool sorryShown(const harness::Image& i) { return isQuestion(i) && balloonAt(i, 630, 180); }
// The intervals page: the figure without the buttons.
bool isIntervalsPage(const harness::Image& i) { return isLessonPage(i) && !showsButtons(i); }

// The flute's strongest partial is its second: an octave above the low
// note adds the upper note's second partial, two octaves above the low one.
// Against the unison on the same note that partial weighs about as much; in
// the octave several times more.
double upperPartialWeight(const std::vector<int16_t>& s, double lowHz) {
    const double low = toneShare(s, lowHz);
    return low > 0 ? toneShare(s, 4 * lowHz) / low : 0;
}

// One pitch: the low note's partials, nothing at the other two low notes.
bool onePitch(const std::vector<int16_t>& s, std::size_t note) {
    const double share = toneShare(s, kLowHz[note]);
    for (std::size_t k = 0; k < 3; ++k)
        if (k != note && toneShare(s, kLowHz[k]) * 50 > share) return false;
    const double strongest = strongestFrequency(s, 200, 700, 2);
    return std::abs(strongest - kLowHz[note]) < kLowHz[note] * 0.02 ||
           std::abs(strongest - 2 * kLowHz[note]) < kLowHz[note] * 0.04;
}

class IntervalsInstructionsRoad : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        default_folder::copyInto(home);
    }
    // Waits until `frames` frames have been drawn since `since`.
    static bool waitUntilFrame(const harness::Program& program, long since, long frames) {
        const long left = since + frames - program.framesDrawn();
        return left <= 0 || program.waitForFrames(left);
    }
    harness::TempDataHome home;
};

TEST_F(IntervalsInstructionsRoad, TheUnisonsThenTheOctaveFoundByEarAfterOneWrongTry) {
    const std::string folder = harness::artifactFolder();
    harness::Program program(home.path());
    ASSERT_TRUE(harness::installAndSignIn(program, "lesson78", "Anna", 90s));

    for (int page = 1; page < kMenuPageOfLesson78; ++page) {
        harness::clickAt(program, 230, 363);
        ASSERT_TRUE(program.waitForFrames(3));
    }
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "lesson78-menu-page-10"));
    harness::clickAt(program, 160, 568 - 22 * (kRowOfLesson78 - 1) + 9);
    ASSERT_TRUE(harness::waitForScreen(program, isLessonOverview, "lesson78-overview"));
    harness::clickAt(program, 720, 167);
    ASSERT_TRUE(harness::waitForScreen(program, isPreparation, "lesson78-preparation"));

    // The Welcome: the perfect fifth with its label, then three unisons at
    // its frames 655, 805 and 965, each sounding for four beats.
    ASSERT_TRUE(harness::waitForScreen(program, isLessonPage, "lesson78-welcome-start"));
    const long welcome = program.framesDrawn();
    ASSERT_TRUE(waitUntilFrame(program, welcome, 60));
    ASSERT_TRUE(program.saveScreenshot(folder + "/lesson78-welcome-fifth.png"));
    const std::array<long, 3> unisons{655, 805, 965};
    std::array<std::vector<int16_t>, 3> unisonHeard;
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        ASSERT_TRUE(waitUntilFrame(program, welcome, unisons[k] + 12));
        const auto heard = recordSpeaker(folder + "/lesson78-unison-" + std::to_string(k + 1) + ".wav", 1800ms);
        unisonHeard[k] = stretch(heard, 0.2, 1.6);
        ASSERT_GT(rms(unisonHeard[k]), 300.0) << "no unison heard";
        EXPECT_TRUE(onePitch(unisonHeard[k], k)) << "not one pitch on the unison's note";
    }
    ASSERT_TRUE(program.saveScreenshot(folder + "/lesson78-welcome-third-unison.png"));

    // NextPage: the three intervals, each from C4, D4 and E4; the one that
    // sounds the upper note's partials besides the unison's is the octave.
    harness::clickAt(program, 995, 59);
    const long present = program.framesDrawn();
    // Frames 2379..2381, then from 2399 on: the intervals at 2467, 2604, 2734.
    const std::array<long, 3> intervals{3 + 2467 - 2399, 3 + 2604 - 2399, 3 + 2734 - 2399};
    std::array<double, 3> weights{};
    for (std::size_t k = 0; k < 3; ++k) {
        ASSERT_TRUE(waitUntilFrame(program, present, intervals[k] + 12));
        if (k == 0) {
            ASSERT_TRUE(program.saveScreenshot(folder + "/lesson78-intervals.png"));
        }
        const auto heard = recordSpeaker(folder + "/lesson78-interval-" + std::to_string(k + 1) + ".wav", 1800ms);
        const auto middle = stretch(heard, 0.2, 1.6);
        ASSERT_GT(rms(middle), 300.0) << "interval " << k + 1 << " not heard";
        EXPECT_GT(toneShare(middle, kLowHz[k]) * 50, toneShare(middle, kLowHz[(k + 1) % 3])) << "interval " << k + 1;
        const double unisonWeight = upperPartialWeight(unisonHeard[k], kLowHz[k]);
        ASSERT_GT(unisonWeight, 0);
        weights[k] = upperPartialWeight(middle, kLowHz[k]) / unisonWeight;
    }
    std::size_t octave = 0;
    for (std::size_t k = 1; k < 3; ++k)
        if (weights[k] > weights[octave]) octave = k;
    for (std::size_t k = 0; k < 3; ++k) {
        if (k == octave) continue;
        EXPECT_GT(weights[octave], 2 * weights[k]) << weights[0] << " " << weights[1] << " " << weights[2];
    }

    // The question; a wrong button first.
    ASSERT_TRUE(harness::waitForScreen(program, isQuestion, "lesson78-question"));
    const std::size_t wrong = (octave + 1) % 3;
    const auto judged = lesson_sounds::recordSpeakerAround(
        folder + "/lesson78-wrong.wav", [&] { harness::clickAt(program, kButtonX[wrong], kButtonY); }, 1500ms);
    // The recording may begin with what played before the click: the tone
    // starts where the highest pitch is heard.
    double start = -1, early = 0;
    for (double at = 0; at < 1.0; at += 0.05) {
        const auto part = stretch(judged, at, at + 0.1);
        if (rms(part) < 300) continue;
        const double f = strongestFrequency(part);
        if (f > early) {
            early = f;
            start = at;
        }
    }
    ASSERT_GE(start, 0) << "no sound after the wrong answer";
    const double late = strongestFrequency(stretch(judged, start + 0.6, start + 0.8));
    EXPECT_GT(early, late + 150) << "the tone did not fall: " << early << " Hz, then " << late << " Hz";
    ASSERT_TRUE(harness::waitForScreen(program, sorryShown, "lesson78-sorry"));
    ASSERT_TRUE(harness::waitForScreen(program, isIntervalsPage, "lesson78-intervals-again"));

    // NextPage to the question, and the right button: the ding-dong, then
    // the notes shown under a balloon over the chosen interval.
    harness::clickAt(program, 995, 59);
    ASSERT_TRUE(harness::waitForScreen(program, isQuestion, "lesson78-question-again"));
    const auto praised = lesson_sounds::recordSpeakerAround(
        folder + "/lesson78-right.wav", [&] { harness::clickAt(program, kButtonX[octave], kButtonY); }, 1500ms);
    EXPECT_GT(rms(stretch(praised, 0.0, 1.5)), 300.0) << "no ding-dong";
    const std::array<int, 3> balloonX{120, 260, 490};
    const std::array<int, 3> balloonWidth{230, 235, 230};
    ASSERT_TRUE(harness::waitForScreen(
        program,
        [&](const harness::Image& i) { return isQuestion(i) && balloonAt(i, balloonX[octave], balloonWidth[octave]); },
        "lesson78-answer"));

    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

}  // namespace

}  // namespace intervals_instructions_lesson_test
