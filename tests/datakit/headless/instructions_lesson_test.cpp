// Lesson 2 in the real program on a fresh copy of the generated data folder,
// one road through its frame (one start of the program keeps the suite
// short): a new user starts the lesson from the lesson menu, the preparation
// loads behind its progress bar while the waiting tune plays; the Welcome
// turns its word card, the options page gets its four notes clicked (each
// click and note heard) and its trainings widgets, and the singing screen's
// overview shows the tolerance; NextPage pages on through every page the
// buttons reach and past the last one back to the menu; a second start loads
// afresh, and Quit inside the embedded exercise goes on at the relative-pitch
// page (two pages before the end) instead of leaving. Screenshots go to the
// artifact folder.
#include <gtest/gtest.h>

#include <algorithm>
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

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace instructions_lesson_test {

using namespace std::chrono_literals;

namespace {

using harness::isLessonMenu;
using harness::isLessonOverview;

using harness::isWhite;
using harness::top;
using lesson_screens::drawnPixels;
using lesson_screens::isLessonPage;
using lesson_screens::isPreparation;

int luminance(const harness::Rgb& p) { return (p.r * 3 + p.g * 6 + p.b) / 10; }

// The word card half turned: its cover darkens its left end, not yet its right.
bool isCardTurning(const harness::Image& i) {
    return luminance(i.pixel(310, top(300))) < 140 && luminance(i.pixel(490, top(300))) > 170;
}
// The options page with the fourth chosen card (F4) and the trainings widgets
// (the accept-minimum field right of its label).
bool showsFourCardsAndTrainings(const harness::Image& i) {
    return drawnPixels(i, 960, 525, 40, 80) > 100 && drawnPixels(i, 572, 211, 36, 14) > 20;
}
// The singing screen's overview: its heading at x 300; past its loading
// stretch, the tolerance line in large type at (10, 230).
bool isOverview(const harness::Image& i) { return harness::countDarkPixels(i, 300, 698, 70, 14) > 20; }
bool showsBullsEye(const harness::Image& i) { return isOverview(i) && harness::countDarkPixels(i, 10, 226, 230, 22) > 60; }

// The share (0..1) of a stretch's energy at one frequency (Goertzel).
double toneShare(const int16_t* x, std::size_t n, double frequency) {
    const double w = 2.0 * std::acos(-1.0) * frequency / 44100.0;
    const double coefficient = 2.0 * std::cos(w);
    double s1 = 0, s2 = 0, energy = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const double s0 = x[k] + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
        energy += static_cast<double>(x[k]) * x[k];
    }
    if (energy <= 0) return 0;
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return 2.0 * power / (static_cast<double>(n) * energy);
}

// The teacher's four chosen notes as the speaker heard them: runs of at
// least 150 ms where one note's fundamental holds a good share of the sound
// (the flute's overtones hold the rest), C4, D4, E4
// and F4 one after another some 2.5 s apart (the rows of the four clicks:
// 0.75 to 12 s allows for a loaded machine's late or catching-up frames),
// each with the mouse click in the second before it. Where
// they start, in samples; empty when no such chain was heard.
std::vector<long> chosenNotesHeard(const std::vector<int16_t>& samples) {
    constexpr std::array<double, 4> kHz{261.63, 293.66, 329.63, 349.23};
    constexpr std::size_t kWindow = 2205;  // 50 ms
    constexpr int kRun = 3;
    std::array<std::vector<long>, 4> starts;
    for (std::size_t n = 0; n < kHz.size(); ++n) {
        int run = 0;
        for (std::size_t at = 0; at + kWindow < samples.size(); at += kWindow) {
            run = toneShare(samples.data() + at, kWindow, kHz[n]) >= 0.3 ? run + 1 : 0;
            if (run == kRun) starts[n].push_back(static_cast<long>(at - (kRun - 1) * kWindow));
        }
    }
    // The mouse click: a 30 ms burst at 2500 Hz some 280 ms (six frames) before its note.
    auto clickedBefore = [&samples](long at) {
        constexpr std::size_t kClickWindow = 441;
        for (long k = std::max(0L, at - 44100); k + static_cast<long>(kClickWindow) < at; k += 220) {
            const int16_t* x = samples.data() + k;
            const bool loud = std::any_of(x, x + kClickWindow, [](int16_t v) { return std::abs(v) > 2000; });
            if (loud && toneShare(x, kClickWindow, 2500.0) > 0.5) return true;
        }
        return false;
    };
    for (long first : starts[0]) {
        std::vector<long> chain{first};
        for (std::size_t n = 1; n < kHz.size(); ++n) {
            const long after = chain.back();
            const auto next = std::find_if(starts[n].begin(), starts[n].end(),
                                           [after](long at) { return at > after + 33075 && at < after + 529200; });
            if (next == starts[n].end()) break;
            chain.push_back(*next);
        }
        if (chain.size() == kHz.size() && std::all_of(chain.begin(), chain.end(), clickedBefore)) return chain;
    }
    return {};
}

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
    // The Welcome's word card turns 290 frames in; the options page's fourth
    // note is chosen and Training mode switched on 530 frames after its
    // start; the overview's tolerance line shows from its 40th frame.
    // Those are frames, 13 to 24 s on a quiet machine: the limits allow a
    // busy machine's frames four times as late.
    ASSERT_TRUE(harness::waitForScreen(program, isCardTurning, "lesson2-card-turning", 120s));
    harness::clickAt(program, 995, 59);
    ASSERT_TRUE(harness::waitForScreen(program, showsFourCardsAndTrainings, "lesson2-four-cards-trainings", 180s));
    harness::clickAt(program, 995, 59);
    ASSERT_TRUE(harness::waitForScreen(program, isOverview, "lesson2-overview-loading", 30s));
    ASSERT_TRUE(program.waitForFrames(50));  // its loading stretch is 40 frames, the line shows for 333
    ASSERT_TRUE(harness::waitForScreen(program, showsBullsEye, "lesson2-bulls-eye", 60s));
    // From the overview on: 5, 6, 12, 13, 14 (the exercise's answer page at
    // once), 18, 19, and past the last page to the menu.
    harness::clickAt(program, 995, 59);
    for (const char* page : {"relax", "count-off", "sing-feedback", "guess-intro", "exercise", "relative-pitch",
                             "to-the-cent"})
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

    const auto recorded = harness::readWavSamples(recordingPath);
    ASSERT_TRUE(recorded);
    const int16_t loudest = recorded->empty() ? 0
                                              : *std::max_element(recorded->begin(), recorded->end(),
                                                                  [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(loudest), 2000) << "the waiting tune was not heard";
    // The teacher's clicks on the options page, each followed by its note:
    // C4, D4, E4, F4 in this order.
    EXPECT_EQ(chosenNotesHeard(*recorded).size(), 4u) << "the clicks and the four chosen notes were not heard in order";
}

}  // namespace

}  // namespace instructions_lesson_test
