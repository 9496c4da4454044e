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
#include <filesystem>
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

int countPixels(const harness::Image& i, int x, int yUp, int w, int h, bool (*match)(const harness::Rgb&)) {
    int n = 0;
    for (int yy = yUp; yy < yUp + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) n += match(i.pixel(xx, top(yy))) ? 1 : 0;
    return n;
}

// The loading screen: the white panel and the progress bar part-way.
bool isPreparation(const harness::Image& i) {
    return isWhite(i, 500, 400) && harness::near(at(i, 620, 110), {255, 0, 77}, 6) &&
           harness::near(at(i, 860, 110), {128, 0, 77}, 6);
}
// A narrated page: its heading at x 20 and none of the exercise's magenta
// line above the message area (the teacher stands where each row puts him).
bool isTeacherPage(const harness::Image& i);
// The exercise screen's elapsed-time bar at (300, 269), dark (128, 0, 77) or
// filled (255, 0, 77), and the magenta line at (300, 120) of the answer and
// feedback pages.
bool elapsedBarColour(const harness::Rgb& p) { return p.g < 20 && p.b > 65 && p.b < 90 && p.r > 115; }
bool magentaColour(const harness::Rgb& p) { return harness::near(p, {255, 0, 255}, 8); }
bool elapsedBar(const harness::Image& i) { return elapsedBarColour(at(i, 300, 269)); }
bool magentaLine(const harness::Image& i) { return magentaColour(at(i, 300, 120)); }
bool isTeacherPage(const harness::Image& i) {
    return !isWhite(i, 500, 400) && harness::countDarkPixels(i, 20, 698, 70, 14) > 20 && !magentaLine(i);
}
bool isFeedback(const harness::Image& i) { return magentaLine(i) && !elapsedBar(i); }
// The answer box in the staff's "Your Answer" column (x 145..240), at the
// height of the answered interval's upper note: green when right, yellow
// when wrong.
bool greenBox(const harness::Rgb& p) { return harness::near(p, {0, 136, 0}, 10); }
bool yellowBox(const harness::Rgb& p) { return harness::near(p, {255, 255, 0}, 10); }
// "Time-Limit" blinks between (255, 178, 178) and (255, 128, 128).
bool timeLimitPink(const harness::Rgb& p) { return p.r > 250 && p.g == p.b && p.g > 100 && p.g < 200; }

// The speaker from now until the screen shows and `more` of sound after it.
std::vector<int16_t> recordSpeakerUntil(harness::Program& program, const std::string& path,
                                        bool (*shown)(const harness::Image&), std::chrono::milliseconds more) {
    {
        harness::SpeakerRecording recording(path);
        harness::waitUntil(
            [&] {
                const auto shot = program.screenshot();
                return (shot && shown(*shot)) || !program.running();
            },
            harness::kScreenWaitLimit, 10ms);
        recording.waitForMoreRecorded(more);
    }
    int rate = 0;
    auto samples = harness::readWavSamples(path, &rate);
    if (!samples || rate != kRate) return {};
    return *samples;
}

// The half steps of the asked interval, from the second note's pitch: the
// lowest candidate over C4 (0..12 half steps, the tritone never asked) whose
// fundamental holds a fair share of the sound. The lowest, not the
// strongest: the voice's second harmonic is louder than its fundamental, so
// a unison's C4 holds more at C5 than at C4 (a real C5 holds nothing at C4).
int halfStepsHeard(const std::vector<int16_t>& secondNote) {
    for (int h = 0; h <= 12; ++h)
        if (h != 6 && toneShare(secondNote, kC4Hz * std::pow(2.0, h / 12.0)) >= 0.03) return h;
    return -1;
}

// An item's question as the speaker played it: the first note 2 frames after
// the item page shows, held 45 frames, then the second note. The answer
// time counts the program's frames (about 112 of them), so the listening
// does too: it records from before the page shows until the program has
// drawn kHeardFrames frames of it, a second of them after the second note's
// start however late the frames come, and leaves the answer time.
constexpr long kHeardFrames = 72;
struct HeardItem {
    std::vector<int16_t> sound;
    std::size_t secondNoteEnd = 0;  // the sample where the recording reached frame kHeardFrames
};
// The page's screenshot goes beside the recording, named as it with .png.
std::optional<HeardItem> listenToItem(harness::Program& program, const std::string& wavPath) {
    using Clock = std::chrono::steady_clock;
    std::optional<long> shownAt;
    Clock::duration heard{};
    {
        harness::SpeakerRecording recording(wavPath);
        const auto started = Clock::now();
        const bool reached = harness::waitUntil(
            [&] {
                if (!program.running()) return true;
                const long frames = program.framesDrawn();
                if (!shownAt) {
                    const auto magenta = program.pixel(300, top(120));
                    const auto bar = program.pixel(300, top(269));
                    // The answer page's bar still dark there (its first 36 frames):
                    // the pause page before it shows the same screen with the bar full.
                    if (magenta && bar && magentaColour(*magenta) && elapsedBarColour(*bar) && bar->r < 160) {
                        shownAt = frames;
                        program.saveScreenshot(wavPath.substr(0, wavPath.size() - 4) + ".png");
                    }
                    return false;
                }
                if (frames - *shownAt < kHeardFrames) return false;
                heard = Clock::now() - started;
                return true;
            },
            harness::kScreenWaitLimit, 10ms);
        if (!reached || heard == Clock::duration{}) return std::nullopt;
        // The server hands the recorder its sound a little late: wait until
        // the file holds the sound up to that frame.
        const auto bytes = 44 + 2 * static_cast<std::uintmax_t>(
                                        std::chrono::duration_cast<std::chrono::milliseconds>(heard).count() * kRate / 1000);
        std::error_code error;
        harness::waitUntil([&] { return std::filesystem::file_size(wavPath, error) >= bytes; },
                           harness::kScreenWaitLimit, 10ms);
    }
    HeardItem item;
    int rate = 0;
    auto samples = harness::readWavSamples(wavPath, &rate);
    if (!samples || rate != kRate) return std::nullopt;
    item.sound = std::move(*samples);
    item.secondNoteEnd = std::min(item.sound.size(), static_cast<std::size_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(heard).count() * kRate / 1000));
    return item;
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
        const auto heard = listenToItem(program, folder + "/" + name + ".wav");
        ASSERT_TRUE(heard.has_value()) << "the item page did not show, or its frames stopped";
        const double end = static_cast<double>(heard->secondNoteEnd) / kRate;
        const int halfSteps = halfStepsHeard(stretch(heard->sound, end - 0.5, end - 0.1));
        ASSERT_GE(halfSteps, 0) << "no interval heard";
        if (item.answer == Item::none) {
            // Unanswered: the time limit passes and the tone falls, after the
            // second note has ended.
            const auto after = recordSpeakerUntil(program, folder + "/" + name + "-time-limit.wav", isFeedback, 1200ms);
            const std::size_t window = kRate / 20;
            std::size_t onset = 0;
            while (onset + window < after.size() && rms(stretch(after, static_cast<double>(onset) / kRate,
                                                                  static_cast<double>(onset + window) / kRate)) >= 300)
                onset += window;
            while (onset + window < after.size() && rms(stretch(after, static_cast<double>(onset) / kRate,
                                                                  static_cast<double>(onset + window) / kRate)) < 300)
                onset += window;
            ASSERT_LT(onset + 2 * window, after.size()) << "no sound after the time limit";
            const double start = static_cast<double>(onset) / kRate;
            const double early = strongestFrequency(stretch(after, start, start + 0.15));
            const double late = strongestFrequency(stretch(after, start + 0.6, start + 0.8));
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
            right ? +[](const harness::Image& i) { return isFeedback(i) && countPixels(i, 145, 320, 95, 300, greenBox) > 400; }
                  : +[](const harness::Image& i) { return isFeedback(i) && countPixels(i, 145, 320, 95, 300, yellowBox) > 400; },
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
