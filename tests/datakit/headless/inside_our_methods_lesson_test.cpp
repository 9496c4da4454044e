// Lesson 102 in the real program on a fresh copy of the generated data
// folder, one road through its frame (one start of the program keeps the
// suite short): Anna, who had left notes out of an exercise, pages the
// lesson menu to lesson 102 and starts it; the preparation loads behind its
// progress bar while the waiting tune plays, and the tune ends with it; the
// Welcome sings its A4; NextPage pages through every topic but the three
// quiz questions, which a song button answers, staying on the overtones
// topic until its sine C3 and its flute C3 have sounded, to the last topic, where Quit goes back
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
#include "userdata/user_management.h"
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
// The three quiz questions (topics 13, 16 and 19).
constexpr int kQuestionPages[] = {9, 12, 15};
constexpr int kLastTopicPage = 23;
constexpr int kAnchorTopicPage = 6;

constexpr double kC3 = 130.81;

// Where a tone of `hz` holding at least `share` of the sound in five 100 ms
// windows starts, from `after` on; -1 when none. A busy machine's sound
// server may drop a few milliseconds now and then: a window where the tone
// still holds most of the sound neither counts nor breaks the run.
long heldToneFrom(const std::vector<int16_t>& samples, double hz, double share, long after) {
    constexpr long kWindow = 4410;
    constexpr int kRun = 5;
    constexpr double kDropout = 0.6;
    int run = 0;
    long start = -1;
    for (long at = std::max(0L, after); at + kWindow <= static_cast<long>(samples.size()); at += kWindow) {
        const double held = harness::toneShare(samples.data() + at, kWindow, hz);
        if (held >= share) {
            if (run++ == 0) start = at;
            if (run == kRun) return start;
        } else if (held < kDropout || run == 0) {
            run = 0;
        }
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

// A flute C3 held in 100 ms windows (its three partials hold most of the
// sound; speech holds them only for moments): where the first such
// stretch of at least half a second starts, and where it ends; -1 for either
// not (yet) heard.
struct HeldC3 {
    long start = -1;
    long end = -1;
};

HeldC3 heldC3(const std::vector<int16_t>& samples) {
    constexpr long kWindow = 4410;
    constexpr int kRun = 5;
    HeldC3 held;
    int run = 0;
    for (long at = 0; at + kWindow <= static_cast<long>(samples.size()); at += kWindow) {
        double shares[3];
        for (int k = 0; k < 3; ++k) shares[k] = harness::toneShare(samples.data() + at, kWindow, kC3 * (k + 1));
        // Under half where a window straddles its start or a click.
        const bool c3 = shares[0] >= 0.05 && shares[0] + shares[1] + shares[2] >= 0.45;
        if (c3) {
            ++run;
            if (run == kRun && held.start < 0) held.start = at - (kRun - 1) * kWindow;
        } else {
            if (held.start >= 0 && run >= kRun) {
                held.end = at;
                return held;
            }
            run = 0;
        }
    }
    return held;
}

class InsideOurMethodsLessonRoad : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        default_folder::copyInto(home);
    }

    // A new user, installed through the program, pages lesson 102 from its
    // Welcome to the topic `page` headings on.
    void openTopicOfANewUser(harness::Program& program, const std::string& name, int page) {
        ASSERT_TRUE(harness::installAndSignIn(program, "lesson102-" + name, "Anna", 90s));
        ASSERT_TRUE(startLesson(program, name, 1));
        ASSERT_TRUE(harness::waitForScreen(program, isLessonPage, "lesson102-" + name + "-welcome"));
        TopicPager pager{program, "lesson102-" + name};
        ASSERT_NO_FATAL_FAILURE(pager.pageTo(page));
    }

    // The exercise selection the lesson rewrites, as the users file holds it.
    vm::NoteSelectionRecord storedSelection(int user) const {
        vm::dataFolder = home.dataFolder();
        vm::readUsersFile();
        vm::dataFolder.clear();
        vm::NoteSelectionRecord record;
        vm::readNoteSelectionRecord(user, vm::kFirstSelectionCategory, record);
        return record;
    }

    harness::TempDataHome home;
};

TEST_F(InsideOurMethodsLessonRoad, AnnaPagesThroughTheTopicsHearsTheOvertoneC3sAndQuitsTheLastTopicAndTheNextPreparation) {
    const std::string recordingPath = harness::artifactFolder() + "/lesson102-speaker.wav";
    // Anna had left notes out of the exercise whose keys the lesson's
    // simulated screens light: the lesson enables them all again.
    const int anna = default_folder::addTeacherAndAnna(home);
    vm::NoteSelectionRecord leftOut;
    for (std::size_t note : {3u, 15u, 40u}) leftOut.excluded[note] = 1;
    leftOut.trainingExcluded[20] = 1;
    leftOut.counts[15] = 7;
    ASSERT_TRUE(vm::writeNoteSelectionRecord(anna, vm::kFirstSelectionCategory, leftOut));
    vm::dataFolder.clear();

    harness::SpeakerRecording speaker(recordingPath);
    harness::Program program(home.path());
    ASSERT_NE(program.findWindow(), 0u) << program.log();
    ASSERT_TRUE(harness::waitForScreen(program, harness::isUserSelection, "lesson102-users", 90s));
    harness::clickAt(program, 260, 555);  // Anna
    ASSERT_TRUE(harness::waitForScreen(program, harness::isLessonMenu, "lesson102-menu"));

    ASSERT_TRUE(startLesson(program, "first", 1));
    // The Welcome: its A4 from frame 21, the first sentence from 71.
    ASSERT_TRUE(harness::waitForScreen(program, isLessonPage, "lesson102-welcome"));
    ASSERT_TRUE(program.waitForFrames(90));
    ASSERT_TRUE(program.saveScreenshot(harness::artifactFolder() + "/lesson102-welcome-talking.png"));
    TopicPager pager{program, "lesson102"};
    // The first topic after the Welcome writes Anna's selection back with
    // nothing left out; what she counted stays.
    const default_folder::UsersFileStamp installed(home);
    ASSERT_EQ(installed.unread(), "");
    ASSERT_NO_FATAL_FAILURE(pager.pageTo(1));
    ASSERT_TRUE(harness::waitUntil([&] { return installed.rewritten(); }, 30s))
        << "the users file was not written on the first topic";
    const vm::NoteSelectionRecord stored = storedSelection(anna);
    EXPECT_EQ(stored.excluded, vm::NoteSelectionRecord{}.excluded);
    EXPECT_EQ(stored.trainingExcluded, vm::NoteSelectionRecord{}.trainingExcluded);
    EXPECT_EQ(stored.counts[15], 7);
    // Each quiz question answered with the song button of the first row: the
    // feedback follows the click, well before the timed questions' five
    // seconds (108 frames) could run out.
    // Each question's page is led into by a page that shows the question
    // for one or two seconds and moves on by itself: a NextPage given on
    // it as it moves on (a busy machine's screenshots may take that long)
    // would skip the question, so the pager stops there and waits.
    for (int question : kQuestionPages) {
        ASSERT_NO_FATAL_FAILURE(pager.pageTo(question - 1));
        for (int frames = 0; frames < 120 && pager.heading() == pager.last; frames += 2)
            ASSERT_TRUE(program.waitForFrames(2));
        ASSERT_NO_FATAL_FAILURE(pager.countChange());
        ASSERT_EQ(pager.pages, question) << "the page before question " << question << " did not lead into it";
        harness::clickAt(program, 770, 550);
        for (int frames = 0; frames < 60 && pager.heading() == pager.last; frames += 2)
            ASSERT_TRUE(program.waitForFrames(2));
        ASSERT_NO_FATAL_FAILURE(pager.countChange());
        ASSERT_EQ(pager.pages, question + 1) << "the answer on page " << question << " led to no feedback";
    }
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

    // The waiting tune, and somewhere the sung A4 at 440 Hz: held for well
    // over half a second, which a passing A4 of the tune is not.
    int rate = 0;
    const auto recorded = harness::readWavSamples(recordingPath, &rate);
    ASSERT_TRUE(recorded);
    ASSERT_GT(rate, 0);
    const int16_t loudest = recorded->empty() ? 0
                                              : *std::max_element(recorded->begin(), recorded->end(),
                                                                  [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(loudest), 2000) << "the waiting tune was not heard";
    const std::size_t window = static_cast<std::size_t>(rate) / 5;
    // Counted, not required in a row: a busy sound server's dropouts break
    // a held note into pieces.
    std::vector<bool> a4;
    for (std::size_t at = 0; at + window <= recorded->size(); at += window / 2) {
        const std::vector<int16_t> part(recorded->begin() + static_cast<long>(at),
                                        recorded->begin() + static_cast<long>(at + window));
        a4.push_back(std::abs(harness::crossingFrequency(part, rate) - 440.0) < 12.0);
    }
    const auto a4Windows = std::count(a4.begin(), a4.end(), true);
    EXPECT_GE(a4Windows, 6) << "no held 440 Hz in the recording (" << a4Windows << " windows of 0.2 s, 0.1 s apart)";

    // The tune stops with the loading: the Welcome's first twenty frames,
    // before its A4, are quiet. Where six of ten windows from one on read
    // 440 Hz the A4 is held (the tune's notes pass in single windows); in
    // the second and a half before it, 0.4 s of quiet in a row.
    std::size_t a4Start = a4.size();
    for (std::size_t k = 0; k + 10 <= a4.size() && a4Start == a4.size(); ++k)
        if (a4[k] && std::count(a4.begin() + static_cast<long>(k), a4.begin() + static_cast<long>(k + 10), true) >= 6)
            a4Start = k;
    ASSERT_LT(a4Start, a4.size()) << "no held A4 found";
    const long a4Sample = static_cast<long>(a4Start * window / 2);
    const long quietWindow = rate / 20;
    int quiet = 0, longestQuiet = 0;
    for (long at = std::max(0L, a4Sample - 3 * rate / 2); at + quietWindow <= a4Sample; at += quietWindow) {
        double energy = 0;
        for (long i = at; i < at + quietWindow; ++i) {
            const double x = (*recorded)[static_cast<std::size_t>(i)];
            energy += x * x;
        }
        quiet = std::sqrt(energy / static_cast<double>(quietWindow)) < 300.0 ? quiet + 1 : 0;
        longestQuiet = std::max(longestQuiet, quiet);
    }
    std::printf("the A4 from %.2f s, %.2f s of quiet before it\n", static_cast<double>(a4Sample) / rate,
                longestQuiet * 0.05);
    EXPECT_GE(longestQuiet, 8) << "the waiting tune sounds on into the Welcome";
}

// The anchor pitches topic asks its question some 54 s in: the question's C3
// (the second voice's flute, which sounds its octave and twelfth too) until
// the scripted answer clicks it, some 2 s later. Labelled long: run by hand.
TEST_F(InsideOurMethodsLessonRoad, LongTheAnchorTopicsQuestionSoundsItsC3UntilTheScriptedAnswer) {
    harness::Program program(home.path());
    ASSERT_NO_FATAL_FAILURE(openTopicOfANewUser(program, "anchor", kAnchorTopicPage));
    const std::string recordingPath = harness::artifactFolder() + "/lesson102-anchor-speaker.wav";
    harness::SpeakerRecording topic(recordingPath);
    harness::listenUntil(topic, recordingPath, 120,
                         [](const std::vector<int16_t>& sofar) { return heldC3(sofar).end >= 0; });
    ASSERT_TRUE(program.saveScreenshot(harness::artifactFolder() + "/lesson102-anchor-question.png"));
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
    topic.stop();
    const auto recorded = harness::readWavSamples(recordingPath);
    ASSERT_TRUE(recorded);
    const HeldC3 held = heldC3(*recorded);
    ASSERT_GE(held.start, 0) << "no C3 held in the topic";
    ASSERT_GE(held.end, 0) << "the C3 did not end";
    const double seconds = static_cast<double>(held.end - held.start) / 44100.0;
    std::printf("C3 from %.2f s for %.2f s\n", held.start / 44100.0, seconds);
    EXPECT_NEAR(static_cast<double>(held.start) / 44100.0, 54.3, 15.0) << "the question came at the wrong time";
    EXPECT_NEAR(seconds, 1.8, 0.4) << "the C3 was not cut by the scripted answer";
}

// The last topic runs out (some two and a half minutes): the lesson stores
// itself as the user's last lesson, the menu comes back, and the next start
// loads again from the first step. Labelled long: run by hand.
TEST_F(InsideOurMethodsLessonRoad, LongTheLastTopicRunsOutStoresTheLessonAndTheNextStartLoadsAgain) {
    harness::Program program(home.path());
    ASSERT_NO_FATAL_FAILURE(openTopicOfANewUser(program, "end", kLastTopicPage));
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
