// Lesson 77's narrated pages in the real program on a fresh copy of the
// generated data folder. One road: a new user opens the intervals
// introduction, hears the Welcome's two fifths (C4 then G4, D4 then A4),
// pages on to the inversion and hears its harmonic C4 with A4, pages through
// every later topic to the last page and leaves it by Quit: the lesson
// stored is still 77. A long road (label long, not run by CI) waits out the
// last page instead: its natural end stores lesson 78.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "default_folder.h"
#include "harness/by_ear.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "platform/paths.h"
#include "userdata/users_file.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace intervals_intro_pages_road_test {

using namespace std::chrono_literals;

namespace {

using harness::isLessonMenu;
using harness::isLessonOverview;
using harness::isWhite;
using harness::top;

constexpr int kRate = 44100;
constexpr double kC4 = 261.63, kD4 = 293.66, kG4 = 392.0, kA4 = 440.0;

harness::Rgb at(const harness::Image& i, int x, int yUp) { return i.pixel(x, top(yUp)); }
bool skin(const harness::Rgb& p) { return p.r > 200 && p.r > p.b + 20 && p.g > p.b + 5; }
int countPixels(const harness::Image& i, int x, int yUp, int w, int h, bool (*match)(const harness::Rgb&)) {
    int n = 0;
    for (int yy = yUp; yy < yUp + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) n += match(i.pixel(xx, top(yy))) ? 1 : 0;
    return n;
}
bool isPreparation(const harness::Image& i) {
    return isWhite(i, 500, 400) && harness::near(at(i, 620, 110), {255, 0, 77}, 6);
}
bool heading(const harness::Image& i) { return harness::countDarkPixels(i, 20, 698, 70, 14) > 20; }
// The Welcome: its heading, the small grand staff from x 1 and the teacher beside it.
bool isWelcome(const harness::Image& i) {
    return !isWhite(i, 500, 400) && heading(i) && harness::countDarkPixels(i, 40, 420, 50, 150) > 100 &&
           countPixels(i, 150, 260, 410, 260, skin) > 200;
}
// The inversion page: its heading at x 20, the numbers chart and the teacher at (750, 260).
bool isInversionEntry(const harness::Image& i) { return heading(i) && countPixels(i, 750, 260, 190, 210, skin) > 200; }
// The last page: the exercise's screen with the teacher at (730, 100).
bool isLastPage(const harness::Image& i) {
    return heading(i) && harness::near(at(i, 300, 269), {255, 0, 77}, 40) && countPixels(i, 730, 100, 190, 210, skin) > 200;
}

// The windows of 0.25 s in which a tone holds the largest share, with that share.
double shareIn(const std::vector<int16_t>& s, std::size_t from, std::size_t n, double f) {
    if (from + n > s.size()) return 0;
    return harness::toneShare(s.data() + from, n, f);
}
// The first window from `from` in which `f` holds more than `least` of the sound; -1 for none.
long firstWindowWith(const std::vector<int16_t>& s, long from, double f, double least) {
    const std::size_t n = kRate / 4;
    for (std::size_t a = static_cast<std::size_t>(std::max(from, 0L)); a + n <= s.size(); a += n / 2)
        if (shareIn(s, a, n, f) > least) return static_cast<long>(a);
    return -1;
}

int lastLessonOf(const harness::TempDataHome& home, const std::string& name) {
    vm::dataFolder = home.dataFolder();
    vm::readUsersFile();
    vm::dataFolder.clear();
    for (const vm::UserRecord& u : vm::users)
        if (u.name == name) return u.lastLesson;
    return -1;
}

class IntervalsIntroPagesRoad : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_HEADLESS();
        default_folder::copyInto(home);
    }

    // A new user, lesson 77 from the menu, up to its preparation.
    ::testing::AssertionResult openLesson(harness::Program& program, const std::string& user) {
        if (auto r = harness::installAndSignIn(program, "lesson77pages", user, 90s); !r) return r;
        for (int page = 1; page < 10; ++page) harness::clickAt(program, 230, 363);
        if (auto r = harness::waitForScreen(program, isLessonMenu, "lesson77pages-menu"); !r) return r;
        harness::clickAt(program, 160, 480 + 9);
        if (auto r = harness::waitForScreen(program, isLessonOverview, "lesson77pages-overview"); !r) return r;
        harness::clickAt(program, 720, 167);
        return harness::waitForScreen(program, isPreparation, "lesson77pages-preparation");
    }
    // NextPage until the last page shows (the exercise's pages also move on
    // by themselves, so the clicks are not counted).
    static bool showsWithin(harness::Program& program, bool (*shows)(const harness::Image&),
                            std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        do {
            if (auto shot = program.screenshot(); shot && shows(*shot)) return true;
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }
    // NextPage until the last page shows. Each click is awaited by its
    // page's heading before the next, so that no click is still on its way
    // when the last page comes (the exercise's pages also move on by
    // themselves, so the clicks are not counted).
    static bool pageToTheLastPage(harness::Program& program) {
        for (int click = 0; click < 20; ++click) {
            if (showsWithin(program, isLastPage, 300ms)) return true;
            const auto before = program.screenshotRegion(0, 45, 460, 25);
            harness::clickAt(program, 995, 59);
            const auto end = std::chrono::steady_clock::now() + 5s;
            while (std::chrono::steady_clock::now() < end) {
                const auto now = program.screenshotRegion(0, 45, 460, 25);
                if (before && now && now->rgb != before->rgb) break;
            }
            if (!program.waitForFrames(5)) return false;
        }
        return false;
    }
    static void nextPage(harness::Program& program, int times) {
        for (int i = 0; i < times; ++i) {
            ASSERT_TRUE(program.waitForFrames(3));
            harness::clickAt(program, 995, 59);
        }
    }

    harness::TempDataHome home;
};

TEST_F(IntervalsIntroPagesRoad, TheFifthsAndTheInvertedSixthAreHeardEveryTopicPagesAndQuitStoresNoNewLesson) {
    const std::string folder = harness::artifactFolder();
    harness::Program program(home.path());
    ASSERT_TRUE(openLesson(program, "Anna"));

    // From the preparation on: the loading tune, then the Welcome's C4-G4
    // (from its frame 72) and D4-A4 (from 241), 7.8 s apart. The preparation
    // takes some 10 s on a quiet machine and twice that on a busy one; the
    // recording holds the fifths either way.
    const auto heard = harness::recordSpeaker(folder + "/lesson77pages-welcome.wav", 40000ms);
    ASSERT_TRUE(harness::waitForScreen(program, isWelcome, "lesson77pages-welcome"));
    bool fifths = false;
    for (long c4 = firstWindowWith(heard, 0, kC4, 0.2); c4 >= 0 && !fifths; c4 = firstWindowWith(heard, c4 + kRate / 8, kC4, 0.2)) {
        const long g4 = firstWindowWith(heard, c4, kG4, 0.2);
        const long d4 = firstWindowWith(heard, c4 + 6 * kRate, kD4, 0.2);
        const long a4 = d4 < 0 ? -1 : firstWindowWith(heard, d4, kA4, 0.2);
        auto within = [](long from, long to, double least, double most) {
            const double s = static_cast<double>(to - from) / kRate;
            return from >= 0 && to >= 0 && s >= least && s <= most;
        };
        fifths = within(c4, g4, 1.5, 3.0) && within(c4, d4, 6.5, 9.5) && within(d4, a4, 1.5, 3.0);
    }
    EXPECT_TRUE(fifths) << "C4 then G4, D4 then A4 were not heard";

    // Welcome -> 3 -> 4 -> 11 -> 12 -> 13 -> 14 -> 15 -> 16, the inversion:
    // its harmonic C4 with A4 about 22.5 s after the page begins.
    nextPage(program, 8);
    ASSERT_TRUE(harness::waitForScreen(program, isInversionEntry, "lesson77pages-inversion"));
    // The generated instrument's C4 sounds its octave louder than itself
    // (measured: 0.1 of the chord's sound at 261.6 Hz, 0.3 at 523.3 Hz, A4
    // 0.3): C4 is the two together. A busy machine's frames bring the chord
    // later: after 26 s of sound, listen on a second at a time.
    const auto chordIn = [](const std::vector<int16_t>& sound) {
        const std::size_t n = kRate / 4;
        for (std::size_t from = 18 * kRate; from + n <= sound.size(); from += n / 2)
            if (shareIn(sound, from, n, kC4) + shareIn(sound, from, n, 2 * kC4) > 0.2 &&
                shareIn(sound, from, n, kA4) > 0.15)
                return true;
        return false;
    };
    const std::string inversionPath = folder + "/lesson77pages-inversion.wav";
    bool chord = false;
    {
        harness::SpeakerRecording recording(inversionPath);
        recording.waitForMoreRecorded(26000ms, 60s);
        chord = harness::listenUntil(recording, inversionPath, 30, chordIn);
    }
    EXPECT_TRUE(chord) << "C4 and A4 were not heard together";

    // 16 -> 17 -> 18 -> 19 -> 20 -> 21 -> 22 -> 23 -> 25, the last page.
    ASSERT_TRUE(pageToTheLastPage(program));
    ASSERT_TRUE(harness::waitForScreen(program, isLastPage, "lesson77pages-last-page"));
    if (auto shot = program.screenshot()) {
        EXPECT_FALSE(isLessonMenu(*shot)) << "the last page taken for the menu";
    }
    harness::clickAt(program, 833, 37);
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "lesson77pages-after-quit"));
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
    // Choosing the lesson stored 77; leaving early stores nothing more.
    EXPECT_EQ(lastLessonOf(home, "Anna"), 77);
}

TEST_F(IntervalsIntroPagesRoad, LongTheLastPageRunsToItsEndAndStoresLessonSeventyEight) {
    harness::Program program(home.path());
    ASSERT_TRUE(openLesson(program, "Bert"));
    ASSERT_TRUE(harness::waitForScreen(program, isWelcome, "lesson77pages-long-welcome"));
    ASSERT_TRUE(pageToTheLastPage(program));
    ASSERT_TRUE(harness::waitForScreen(program, isLastPage, "lesson77pages-long-last-page"));
    // The last page must not pass for the menu, or the wait below ends at once.
    if (auto shot = program.screenshot()) {
        ASSERT_FALSE(isLessonMenu(*shot)) << "the last page taken for the menu";
    }
    // About 3 minutes: 3881 frames at 46.44 ms.
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "lesson77pages-natural-end", 240s));
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
    EXPECT_EQ(lastLessonOf(home, "Bert"), 78);
}

}  // namespace

}  // namespace intervals_intro_pages_road_test
