// Lesson 78 in the real program on a fresh copy of the generated data
// folder, one road: a new user starts the intervals instructions from the
// lesson menu; the Welcome shows its perfect fifth and plays three unisons,
// each a single pitch (C4, D4, E4); NextPage leads to the three intervals,
// of which the one holding two pitches an octave apart is found by ear
// against the unison on its note; a
// wrong button first gets the falling tone and "Sorry, try again!" and the
// intervals page again; NextPage to the question, the right button, the
// ding-dong and the notes shown. A second road pages on to the song page,
// hears the song that begins with the octave and sees it written out, then
// leaves the last topic by Quit without storing the lesson; started again on
// a folder without that song's wave and notes, the lesson renders both. A
// long road waits out the last topic: the lesson stores lesson 79 as the
// user's next. Screenshots go to the artifact folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "default_folder.h"
#include "exercises/recognition/interval_melody_cache.h"
#include "harness/by_ear.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "lesson_screens.h"
#include "lesson_sounds.h"
#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_instructions/pages.h"
#include "lessons/intervals_instructions/walk_through.h"
#include "userdata/users_file.h"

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
using lesson_screens::isMenu;
using lesson_screens::isPreparation;
using lesson_screens::TopicPager;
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
// What stands over interval k's place on the staff, above where the teacher
// reaches: the hidden marker (50 pixels wide from x - 2, y 365 to 564), or
// the notes with the staff lines alone.
constexpr std::array<int, 3> kIntervalX{172, 357, 542};
int markerInk(const harness::Image& i, std::size_t k) { return drawnPixels(i, kIntervalX[k] - 2, 450, 50, 110); }
// A balloon's white inside over the figure, right of where the teacher stands.
// A balloon whose lower edge is at y (its right end from x + width).
bool balloonAt(const harness::Image& i, int x, int width, int y = 255) {
    return whitePixels(i, x + width - 60, y + 3, 50, 20) > 700;
}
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

namespace ii = vm::intervals_instructions;
namespace fs = std::filesystem;

// From the lesson menu's page `fromPage` to lesson 78's overview, then Start:
// the preparation shows.
::testing::AssertionResult startLesson(harness::Program& program, const std::string& name, int fromPage) {
    for (int page = fromPage; page < kMenuPageOfLesson78; ++page) {
        harness::clickAt(program, 230, 363);
        if (!program.waitForFrames(3)) return ::testing::AssertionFailure() << "the menu did not page";
    }
    if (auto shown = harness::waitForScreen(program, isLessonMenu, name + "-menu-page-10"); !shown) return shown;
    harness::clickAt(program, 160, 568 - 22 * (kRowOfLesson78 - 1) + 9);
    if (auto shown = harness::waitForScreen(program, isLessonOverview, name + "-overview"); !shown) return shown;
    harness::clickAt(program, 720, 167);
    return harness::waitForScreen(program, isPreparation, name + "-preparation");
}

// A topic takes NextPage (and Quit) from its first narrated frame on; a click
// before it would wait for it, and the pager's second click then skip a
// topic. Its frames from the topic's start, and two to spare.
long framesBeforeClicks(int32_t topic) {
    return ii::firstScriptFrame(topic) - ii::topicStartFrame(topic) + 2;
}

// The song page's song: the one that begins with the octave (3 + its half
// steps).
constexpr int32_t kOctaveSongCode = 3 + 12;

// The topics NextPage leads through from the Welcome.
constexpr std::array<int32_t, 10> kTopicsAfterWelcome{5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

// The topic a pager that started on the Welcome has reached.
int32_t topicReached(const TopicPager& pager) {
    return pager.pages == 0 ? ii::welcome : kTopicsAfterWelcome[static_cast<std::size_t>(pager.pages - 1)];
}

// Waits until the topic reached takes clicks (counting from when its
// heading was seen) and keeps a screenshot of it as it is left.
void untilTheTopicTakesClicks(harness::Program& program, const TopicPager& pager) {
    const int32_t topic = topicReached(pager);
    ASSERT_TRUE(program.waitForFrames(framesBeforeClicks(topic))) << "topic " << topic;
    ASSERT_TRUE(program.saveScreenshot(harness::artifactFolder() + "/" + pager.name + "-leaving-topic-" +
                                       std::to_string(topic) + ".png"));
}

// NextPage from the topic reached, which takes clicks: the next topic's
// heading shows.
void nextPage(TopicPager& pager) {
    SCOPED_TRACE("NextPage from topic " + std::to_string(topicReached(pager)));
    ASSERT_LT(pager.pages, static_cast<int>(kTopicsAfterWelcome.size()));
    ASSERT_NO_FATAL_FAILURE(pager.pageTo(pager.pages + 1));
}

void pageOn(harness::Program& program, TopicPager& pager) {
    ASSERT_NO_FATAL_FAILURE(untilTheTopicTakesClicks(program, pager));
    ASSERT_NO_FATAL_FAILURE(nextPage(pager));
}

// From the topic reached on to `topic`.
void pageToTopic(harness::Program& program, TopicPager& pager, int32_t topic) {
    while (topicReached(pager) < topic) ASSERT_NO_FATAL_FAILURE(pageOn(program, pager));
}

// The song's notes as heard: the pitch of a stretch is the lowest note
// (semitones from G2 to C6) that holds at least an eighth of its energy. The
// song may be played on an instrument whose octave partial is stronger than
// its first (the cached song's C4 sounds some 0.3 at C4 and 0.55 at C5), but
// the fundamental still holds its share, and an octave higher there is
// nothing below the upper note.
double lowestStrongNote(const int16_t* x, std::size_t n) {
    for (int note = 43; note <= 84; ++note) {
        const double hz = 440.0 * std::pow(2.0, (note - 69) / 12.0);
        if (harness::toneShare(x, n, hz) >= 0.125) return hz;
    }
    return 0;
}

struct SongOpening {
    double first = 0, second = 0;        // Hz; 0 when not heard
    double firstAt = -1, secondAt = -1;  // seconds into the recording
};

// The first pitch held for a quarter second, then the next other pitch held
// for 175 ms: the song's first two notes (its opening C4 lasts 750 ms in
// the cached song, the C5 after it 375 ms).
SongOpening songOpening(const std::vector<int16_t>& s) {
    constexpr std::size_t kWindow = 4410, kHop = 1102;
    std::vector<double> pitch;
    for (std::size_t at = 0; at + kWindow <= s.size(); at += kHop) pitch.push_back(lowestStrongNote(s.data() + at, kWindow));
    SongOpening o;
    const auto heldFrom = [&](std::size_t from, std::size_t run, double other, std::size_t* end) -> double {
        for (std::size_t k = from; k < pitch.size(); ++k) {
            if (pitch[k] == 0 || pitch[k] == other) continue;
            std::size_t e = k;
            while (e < pitch.size() && pitch[e] == pitch[k]) ++e;
            if (e - k >= run) {
                *end = e;
                return static_cast<double>(k);
            }
            k = e - 1;
        }
        return -1;
    };
    std::size_t end = 0;
    const double first = heldFrom(0, 7, -1, &end);
    if (first < 0) return o;
    o.first = pitch[static_cast<std::size_t>(first)];
    o.firstAt = first * kHop / lesson_sounds::kRate;
    const double second = heldFrom(end, 4, o.first, &end);
    if (second < 0) return o;
    o.second = pitch[static_cast<std::size_t>(second)];
    o.secondAt = second * kHop / lesson_sounds::kRate;
    return o;
}

// The song page's staff (left of x 520, from y 285 up to 600) shows the
// song's notes grey, and colours each as the song reaches it: green the
// one sounding, blue those played. Its coloured ink, leaving out the
// violet now line and the red bracket.
constexpr int kStaffTop = harness::top(600);
constexpr int kStaffWidth = 520, kStaffHeight = 600 - 285;
int playedNoteInk(const harness::Image& region) {
    int n = 0;
    for (int y = 0; y < region.height; ++y)
        for (int x = 0; x < region.width; ++x) {
            const harness::Rgb p = region.pixel(x, y);
            const bool blue = p.r < 60 && p.g > 120 && p.b > 180;
            const bool green = p.r > 100 && p.r < 180 && p.g > 170 && p.b < 100;
            n += blue || green ? 1 : 0;
        }
    return n;
}

// What the song page showed and played: the staff's coloured ink every few
// frames while the song is written out, and the speaker from before NextPage.
struct SongPage {
    std::vector<int> ink;
    SongOpening opening;
};

// NextPage from the feedback topic to the song page, listening from just
// before the click: the staff's coloured ink every third frame of the first
// 90 of the song being written out (the staff's pictures kept in memory
// meanwhile: a screenshot saved between them would take frames), and half a
// second more of the song.
void pageToTheSong(harness::Program& program, TopicPager& pager, const std::string& name, SongPage* page) {
    const std::string folder = harness::artifactFolder() + "/" + name;
    ASSERT_EQ(topicReached(pager), ii::feedbackCycle);
    ASSERT_NO_FATAL_FAILURE(untilTheTopicTakesClicks(program, pager));
    std::vector<harness::Image> staff;
    {
        harness::SpeakerRecording speaker(folder + "-song.wav");
        ASSERT_NO_FATAL_FAILURE(nextPage(pager));
        const long shown = program.framesDrawn();
        while (program.framesDrawn() < shown + 90) {
            auto region = program.screenshotRegion(0, kStaffTop, kStaffWidth, kStaffHeight);
            ASSERT_TRUE(region);
            page->ink.push_back(playedNoteInk(*region));
            staff.push_back(std::move(*region));
            ASSERT_TRUE(program.waitForFrames(3));
        }
        ASSERT_TRUE(program.saveScreenshot(folder + "-song-written.png"));
        ASSERT_TRUE(speaker.waitForMoreRecorded(500ms));
    }
    for (std::size_t k : {std::size_t{0}, staff.size() / 8, staff.size() / 4})
        ASSERT_TRUE(staff[k].savePng(folder + "-song-staff-" + std::to_string(k) + ".png"));
    int rate = 0;
    const auto heard = harness::readWavSamples(folder + "-song.wav", &rate);
    ASSERT_TRUE(heard) << folder << "-song.wav";
    ASSERT_EQ(rate, lesson_sounds::kRate);
    page->opening = songOpening(*heard);
}

// The song heard opens with an octave, and the staff wrote it out note by
// note: its coloured ink grew several times.
void expectTheOctaveSongWrittenOut(const SongPage& page) {
    std::string inks;
    for (int n : page.ink) inks += " " + std::to_string(n);
    std::printf("song opening: %.1f Hz at %.2f s, %.1f Hz at %.2f s; coloured staff ink:%s\n", page.opening.first,
                page.opening.firstAt, page.opening.second, page.opening.secondAt, inks.c_str());
    ASSERT_GT(page.opening.first, 0) << "no held pitch heard after NextPage";
    ASSERT_GT(page.opening.second, 0) << "only " << page.opening.first << " Hz held, no second note";
    EXPECT_NEAR(page.opening.second / page.opening.first, 2.0, 0.03)
        << page.opening.first << " Hz, then " << page.opening.second << " Hz";
    int growths = 0;
    for (std::size_t k = 1; k < page.ink.size(); ++k) growths += page.ink[k] > page.ink[k - 1] + 20 ? 1 : 0;
    ASSERT_FALSE(page.ink.empty());
    EXPECT_GE(growths, 3) << "coloured staff ink:" << inks;
    EXPECT_GT(page.ink.back(), page.ink.front()) << "coloured staff ink:" << inks;
}

class IntervalsInstructionsRoad : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        default_folder::copyInto(home);
        // The pages' frames that the pager counts come from the lesson's
        // page table, which its set-up builds (no window needed).
        ii::createLessonButtons();
    }
    // A first start: the installation, Anna signs in and starts lesson 78
    // from the menu's first page; its Welcome.
    static void firstStart(harness::Program& program, const std::string& name) {
        ASSERT_TRUE(harness::installAndSignIn(program, name, "Anna", 90s));
        ASSERT_TRUE(startLesson(program, name, 1));
        ASSERT_NO_FATAL_FAILURE(welcomeShown(program, name));
    }
    // The Welcome shown and past its first frame (whose heading is its own):
    // a pager counting from its heading.
    static void welcomeShown(harness::Program& program, const std::string& name) {
        ASSERT_TRUE(harness::waitForScreen(program, isLessonPage, name + "-welcome"));
        ASSERT_TRUE(program.waitForFrames(framesBeforeClicks(ii::welcome)));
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

    ASSERT_TRUE(startLesson(program, "lesson78", 1));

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
    const auto question = harness::shownScreen(program, isQuestion, "lesson78-question-again");
    ASSERT_TRUE(question);
    const auto praised = lesson_sounds::recordSpeakerAround(
        folder + "/lesson78-right.wav", [&] { harness::clickAt(program, kButtonX[octave], kButtonY); }, 1500ms);
    EXPECT_GT(rms(stretch(praised, 0.0, 1.5)), 300.0) << "no ding-dong";
    const std::array<int, 3> balloonX{120, 260, 490};
    const std::array<int, 3> balloonWidth{230, 235, 230};
    const auto answer = harness::shownScreen(
        program,
        [&](const harness::Image& i) {
            // Under the teacher, who stands under the answer buttons.
            return isQuestion(i) && balloonAt(i, balloonX[octave], balloonWidth[octave], 120);
        },
        "lesson78-answer");
    ASSERT_TRUE(answer);
    // Each interval's tall hidden marker has made way for its two heads.
    for (std::size_t k = 0; k < 3; ++k) {
        const int hidden = markerInk(*question, k), shown = markerInk(*answer, k);
        std::printf("interval %zu: %d pixels drawn over it on the question, %d on the answer\n", k + 1, hidden, shown);
        EXPECT_LT(shown, hidden * 2 / 3) << "interval " << k + 1 << " still hidden";
    }

    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

// NextPage from the Welcome on to the song page: the song that begins with
// the octave is heard (its first two notes an octave apart) and written out
// note by note; on to the last topic, where Quit goes back to the menu and
// stores nothing. Started again on the folder without that song's wave and
// notes, the song page renders both, writes them and plays the song.
TEST_F(IntervalsInstructionsRoad, TheOctaveSongIsHeardAndWrittenOutQuitStoresNothingAndAMissingSongIsRendered) {
    harness::Program program(home.path());
    ASSERT_NO_FATAL_FAILURE(firstStart(program, "lesson78-song"));
    TopicPager pager{program, "lesson78-song"};
    ASSERT_NO_FATAL_FAILURE(pageToTopic(program, pager, ii::feedbackCycle));
    SongPage cached;
    ASSERT_NO_FATAL_FAILURE(pageToTheSong(program, pager, "lesson78-cached", &cached));
    ASSERT_NO_FATAL_FAILURE(expectTheOctaveSongWrittenOut(cached));

    // The last topic, left by Quit: the menu, and the users file as the
    // lesson's start left it.
    ASSERT_NO_FATAL_FAILURE(pageOn(program, pager));
    const default_folder::UsersFileStamp users(home);
    ASSERT_EQ(users.unread(), "");
    ASSERT_TRUE(program.waitForFrames(framesBeforeClicks(ii::initSingTraining)));
    harness::clickAt(program, 834, 37);
    ASSERT_TRUE(harness::waitForScreen(program, isMenu, "lesson78-song-menu-after-quit", 20s));
    EXPECT_FALSE(users.rewritten()) << "Quit stored the lesson";

    // Without the song's wave and notes the song page renders them.
    const std::string base = home.dataFolder() + ii::demoSongBase(kOctaveSongCode);
    const fs::path wave = vm::melodyWaveName(base), notes = vm::melodyNotesName(base);
    ASSERT_TRUE(fs::remove(wave)) << wave;
    ASSERT_TRUE(fs::remove(notes)) << notes;
    ASSERT_TRUE(startLesson(program, "lesson78-render", kMenuPageOfLesson78));  // the menu kept its page
    ASSERT_NO_FATAL_FAILURE(welcomeShown(program, "lesson78-render"));
    TopicPager again{program, "lesson78-render"};
    ASSERT_NO_FATAL_FAILURE(pageToTopic(program, again, ii::feedbackCycle));
    SongPage rendered;
    ASSERT_NO_FATAL_FAILURE(pageToTheSong(program, again, "lesson78-render", &rendered));
    std::error_code error;
    EXPECT_GT(fs::file_size(wave, error), 44u * 1000) << wave << " not written";
    EXPECT_GT(fs::file_size(notes, error), 0u) << notes << " not written";
    ASSERT_NO_FATAL_FAILURE(expectTheOctaveSongWrittenOut(rendered));

    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

// The last topic runs out (some two minutes): the singing picture and the
// lesson menu's picture on the way, then the menu, and the users file holds
// lesson 79 as the user's last lesson. Labelled long: run by hand.
TEST_F(IntervalsInstructionsRoad, LongTheLastTopicRunsOutAndStoresLesson79) {
    harness::Program program(home.path());
    ASSERT_NO_FATAL_FAILURE(firstStart(program, "lesson78-end"));
    TopicPager pager{program, "lesson78-end"};
    ASSERT_NO_FATAL_FAILURE(pageToTopic(program, pager, ii::initSingTraining));
    const default_folder::UsersFileStamp users(home);
    ASSERT_EQ(users.unread(), "");
    const auto lastTopic = std::chrono::steady_clock::now();
    const long topicShown = program.framesDrawn();
    const auto shotAt = [&](int32_t frame, const std::string& name) {
        const long frames = topicShown + frame - ii::topicStartFrame(ii::initSingTraining) - program.framesDrawn();
        ASSERT_TRUE(frames <= 0 || program.waitForFrames(frames, 60s)) << name;
        ASSERT_TRUE(program.saveScreenshot(harness::artifactFolder() + "/" + name + ".png"));
    };
    ASSERT_NO_FATAL_FAILURE(shotAt(13100, "lesson78-end-singing-picture"));
    ASSERT_NO_FATAL_FAILURE(shotAt(13600, "lesson78-end-exercise-again"));
    ASSERT_NO_FATAL_FAILURE(shotAt(14800, "lesson78-end-menu-picture"));
    ASSERT_TRUE(harness::waitForScreen(program, isMenu, "lesson78-end-menu", 300s));
    std::printf("the last topic ran %.1f s\n",
                std::chrono::duration<double>(std::chrono::steady_clock::now() - lastTopic).count());
    EXPECT_TRUE(users.rewritten()) << "the lesson's end stored nothing";
    EXPECT_EQ(default_folder::lastLessonStored(home, "Anna"), 79);

    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

}  // namespace

}  // namespace intervals_instructions_lesson_test
