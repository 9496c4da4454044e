// Lesson 2 in the real program on a fresh copy of the generated data folder,
// one road through its frame (one start of the program keeps the suite
// short): a new user starts the lesson from the lesson menu, the preparation
// loads behind its progress bar while the waiting tune plays; the Welcome
// turns its word card, the options page gets its four notes clicked (each
// click and note heard) and its trainings widgets, and the singing screen's
// overview shows the tolerance; NextPage pages on through every page the
// buttons reach and past the last one back to the menu; a second start loads
// afresh, and Quit inside the embedded exercise goes on at the relative-pitch
// page (two pages before the end) instead of leaving. A second road pages on
// to the singing demonstration and sings C4 into the virtual microphone: the
// count-off clicks, the take hits, the card flies to the second compartment
// with the major arpeggio and the teacher talks about the success; back on
// the demonstration a silent take sends the card to the end of the first
// compartment with the failure tone and the note twice. A third road, on
// flute samples made sines, answers three of the embedded exercise's
// questions by ear (one wrong on purpose), reads the counters the program
// stored after each, and leaves from the last page without a last lesson
// stored. Screenshots go to the artifact folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "default_folder.h"
#include "harness/by_ear.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "lesson_screens.h"
#include "lesson_sounds.h"
#include "media/media_tables.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"
#include "singing_screen.h"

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
// Blue text pixels of the card's upper line ("English" or "French") from x0 to x1.
int cardLabelPixels(const harness::Image& i, int x0, int x1) {
    int n = 0;
    for (int y = 434; y < 458; ++y)
        for (int x = x0; x < x1; ++x) {
            const harness::Rgb p = i.pixel(x, y);
            n += p.b > 150 && p.r < 100 && p.g < 100 ? 1 : 0;
        }
    return n;
}
// The card turned over: light again, its upper line the shorter "French".
bool showsCardTurnedOver(const harness::Image& i) {
    return luminance(i.pixel(310, top(300))) > 170 && cardLabelPixels(i, 321, 373) > 90 &&
           cardLabelPixels(i, 376, 390) == 0;
}
// The turn seen while it lasts (20 frames) or just after it (some 130 frames
// before the card goes): a screenshot of a busy machine may come too late for
// the turn itself.
bool isCardTurningOrTurned(const harness::Image& i) { return isCardTurning(i) || showsCardTurnedOver(i); }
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

// Where notes of one pitch start, in samples. A flute's fundamental holds
// most of its sound only in the note's attack: within 200 ms its octave takes
// over (more so for the generated C4, whose fundamental falls under 0.3 of the
// sound). So a start is an attack, the fundamental at least 0.4 of the sound
// in two 50 ms windows a 25 ms step apart, that holds on: in the 150 ms from
// it the fundamental keeps at least 0.1 and, in two of its three windows, the
// fundamental and its octave together at least half. Attacks less than 250 ms
// apart are one note's (two notes of one pitch in a row still start apart).
std::vector<long> toneStarts(const std::vector<int16_t>& samples, double frequency) {
    constexpr long kWindow = 2205;  // 50 ms
    constexpr long kStep = 1102;
    const long size = static_cast<long>(samples.size());
    const auto share = [&](long at, double f) { return toneShare(samples.data() + at, kWindow, f); };
    const auto holds = [&](long at) {
        int full = 0;
        for (long k = 0; k < 3; ++k) {
            const long w = at + k * kWindow;
            if (share(w, frequency) < 0.1) return false;
            if (share(w, frequency) + share(w, 2 * frequency) >= 0.5) ++full;
        }
        return full >= 2;
    };
    std::vector<long> starts;
    long lastAttack = -1'000'000;
    bool attacking = false;
    for (long at = 0; at + kStep + 3 * kWindow <= size; at += kStep) {
        const bool attack = attacking ? share(at + kStep, frequency) >= 0.4
                                      : share(at, frequency) >= 0.4 && share(at + kStep, frequency) >= 0.4;
        attacking = attack;
        if (!attack) continue;
        if (at - lastAttack <= 11025) {
            lastAttack = at;
        } else if (holds(at)) {
            starts.push_back(at);
            lastAttack = at;
        }
    }
    return starts;
}


// Tones one after another (starts[n] are where tone n was heard), each
// starting between minGap and maxGap samples after the one before, the first
// from `after` on: the first such chain that `accept` takes; empty when none.
std::vector<long> toneChain(const std::vector<std::vector<long>>& starts, long minGap, long maxGap, long after,
                            const std::function<bool(const std::vector<long>&)>& accept) {
    for (long first : starts[0]) {
        if (first < after) continue;
        std::vector<long> chain{first};
        for (std::size_t n = 1; n < starts.size(); ++n) {
            const long at = chain.back();
            const auto next = std::find_if(starts[n].begin(), starts[n].end(),
                                           [&](long s) { return s > at + minGap && s < at + maxGap; });
            if (next == starts[n].end()) break;
            chain.push_back(*next);
        }
        if (chain.size() == starts.size() && accept(chain)) return chain;
    }
    return {};
}

// The teacher's four chosen notes as the speaker heard them: C4, D4, E4 and
// F4 one after another some 2.5 s apart (the rows of the four clicks: 0.75
// to 12 s allows for a loaded machine's late or catching-up frames), each
// with the mouse click in the second before it. Where they start, in
// samples; empty when no such chain was heard.
std::vector<long> chosenNotesHeard(const std::vector<int16_t>& samples) {
    std::vector<std::vector<long>> starts;
    for (double hz : {261.63, 293.66, 329.63, 349.23}) starts.push_back(toneStarts(samples, hz));
    // The mouse click: a 30 ms burst at 2500 Hz some 280 ms (six frames) before its note.
    // A loaded machine's sound server may play it cut short and quieter (a
    // peak of 1,579 where 9,562 is usual): any audible burst that is mostly
    // 2500 Hz counts.
    auto clickedBefore = [&samples](long at) {
        constexpr std::size_t kClickWindow = 441;
        for (long k = std::max(0L, at - 44100); k + static_cast<long>(kClickWindow) < at; k += 220) {
            const int16_t* x = samples.data() + k;
            const bool loud = std::any_of(x, x + kClickWindow, [](int16_t v) { return std::abs(v) > 1000; });
            if (loud && toneShare(x, kClickWindow, 2500.0) > 0.5) return true;
        }
        return false;
    };
    return toneChain(starts, 33075, 529200, 0, [&](const std::vector<long>& chain) {
        return std::all_of(chain.begin(), chain.end(), clickedBefore);
    });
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
    // Those are frames (13 to 24 s on a quiet machine, minutes on a busy one),
    // so the waits are bounded in frames: some four times as many as the page
    // needs (the preparation before the Welcome takes about 80).
    ASSERT_TRUE(harness::waitForScreen(program, isCardTurningOrTurned, "lesson2-card-turning", harness::FrameBound{1500}));
    harness::clickAt(program, 995, 59);
    ASSERT_TRUE(harness::waitForScreen(program, showsFourCardsAndTrainings, "lesson2-four-cards-trainings",
                                       harness::FrameBound{2200}));
    harness::clickAt(program, 995, 59);
    ASSERT_TRUE(harness::waitForScreen(program, isOverview, "lesson2-overview-loading", harness::FrameBound{160}));
    ASSERT_TRUE(program.waitForFrames(50));  // its loading stretch is 40 frames, the line shows for 333
    ASSERT_TRUE(harness::waitForScreen(program, showsBullsEye, "lesson2-bulls-eye", harness::FrameBound{250}));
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

// The demonstration's learning box: pixels of a card frame's colour around
// (compartment, slot), where the lesson places its cards.
int frameAround(const harness::Image& i, int compartment, int slot, harness::Rgb colour) {
    const int x = 393 + 150 * compartment + 45 * ((slot - 1) % 3);
    const int y = 538 - 83 * ((slot - 1) / 3);
    return singing_screen::countColour(i, x - 3, y - 3, 44, 88, colour);
}
constexpr harness::Rgb kYellowFrame{204, 204, 0};
constexpr harness::Rgb kGreenFrame{0, 255, 0};
constexpr harness::Rgb kRedFrame{255, 0, 0};

// The relax page: the four cards, C4 framed in yellow, "Relax" as the
// message area's title (shorter than the count-off's and the take's).
bool isRelaxPage(const harness::Image& i) {
    return frameAround(i, 0, 1, kYellowFrame) > 100 && lesson_screens::drawnPixels(i, 438, 538, 36, 80) > 300 &&
           singing_screen::titleReaches(i, 140, 30) && !singing_screen::titleReaches(i, 195, 45);
}
// The count-off with the teacher beating time left of the staff.
bool isCountOffWithTeacher(const harness::Image& i) {
    return singing_screen::isCountOff(i) && lesson_screens::drawnPixels(i, 20, 150, 150, 150) > 2000;
}
// The arrow's trace: green where the sung blocks hit, from x 297 on.
int traceHits(const harness::Image& i) {
    int n = 0;
    for (int y = top(716); y < top(636); ++y)
        for (int x = 297; x < 1030; ++x) {
            const harness::Rgb p = i.pixel(x, y);
            n += p.g > 100 && p.r < 60 && p.b < 60 ? 1 : 0;
        }
    return n;
}
// The take a good way in: "Sing 1 note", the trace and the pitch line on the staff.
bool isTakeWithTrace(const harness::Image& i) { return singing_screen::isTake(i) && traceHits(i) > 200; }
// The feedback's first balloon: white from x 440 to x 1100 after a success
// (its long lines), to about x 990 after a failure.
bool balloonReaches(const harness::Image& i, int x) { return isWhite(i, x, 572) && isWhite(i, x, 560); }
bool showsSuccessBalloon(const harness::Image& i) { return balloonReaches(i, 700) && balloonReaches(i, 1100); }
bool showsFailureBalloon(const harness::Image& i) { return balloonReaches(i, 800) && !balloonReaches(i, 1100); }

// Where notes one after another start, each 0.25 to 4 s after the one
// before (about half a second apart, later on a busy machine's late frames),
// from `after` on; empty when the speaker did not play them so.
std::vector<long> melodyHeard(const std::vector<int16_t>& samples, const std::vector<double>& notes, long after = 0) {
    std::vector<std::vector<long>> starts;
    for (double f : notes) starts.push_back(toneStarts(samples, f));
    return toneChain(starts, 11025, 176400, after, [](const std::vector<long>&) { return true; });
}

// The loudest sample of a stretch.
int peakOf(const std::vector<int16_t>& samples, long from, long length) {
    int peak = 0;
    for (long k = std::max(0L, from); k < std::min(from + length, static_cast<long>(samples.size())); ++k)
        peak = std::max(peak, std::abs(static_cast<int>(samples[static_cast<std::size_t>(k)])));
    return peak;
}
// A stretch's shares at a note's fundamental and octave, one line per 50 ms
// of sound: shown when a note was not heard, to see how near it came.
std::string sharesAt(const std::vector<int16_t>& samples, double frequency, long from, long until) {
    std::string lines;
    int shown = 0;
    for (long at = std::max(0L, from); at + 2205 <= std::min(until, static_cast<long>(samples.size())) && shown < 300;
         at += 2205) {
        const int peak = peakOf(samples, at, 2205);
        if (peak < 500) continue;
        const int16_t* x = samples.data() + at;
        char line[96];
        std::snprintf(line, sizeof line, "%.2f s: %.3f %.3f peak %d\n", at / 44100.0, toneShare(x, 2205, frequency),
                      toneShare(x, 2205, 2 * frequency), peak);
        lines += line;
        ++shown;
    }
    return lines;
}

// The count-off's clicks: short loud bursts out of silence (quiet again
// within 100 ms: a burst may straddle two 50 ms windows), in the stretch
// before `until`; where they start.
std::vector<long> clicksBefore(const std::vector<int16_t>& samples, long from, long until) {
    constexpr long kWindow = 2205;
    std::vector<long> clicks;
    for (long at = std::max(from, kWindow); at + 2 * kWindow < until; at += kWindow)
        if (peakOf(samples, at, kWindow) > 12000 && peakOf(samples, at - kWindow, kWindow) < 3000 &&
            peakOf(samples, at + 2 * kWindow, kWindow) < 5000)
            clicks.push_back(at);
    return clicks;
}

TEST_F(InstructionsLessonRoad, TheDemonstrationHearsASungC4AndMovesTheCardUpThenASilentTakeSendsItBack) {
    const auto started = std::chrono::steady_clock::now();
    const auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    const std::string recordingPath = harness::artifactFolder() + "/lesson2-demo-speaker.wav";
    harness::SpeakerRecording speaker(recordingPath);
    harness::Program program(home.path());
    ASSERT_TRUE(harness::installAndSignIn(program, "lesson2-demo", "Anna", 90s));
    ASSERT_TRUE(startLessonTwo(program, "demo"));
    // Past the Welcome, the options page and the overview to the relax page.
    for (const char* page : {"demo-welcome", "demo-select-notes", "demo-overview"}) ASSERT_TRUE(pageOn(program, page));
    const std::string wav = harness::artifactFolder() + "/lesson2-demo-c4.wav";
    ASSERT_TRUE(harness::writeSineWav(wav, 261.63, 20.0, 0.4));
    ASSERT_TRUE(harness::waitForScreen(program, isRelaxPage, "lesson2-demo-relax"));
    std::printf("relax page after %.1f s\n", seconds());
    std::optional<harness::MicrophoneFeed> singer(wav);

    ASSERT_TRUE(harness::waitForScreen(program, isCountOffWithTeacher, "lesson2-demo-count-off"));
    ASSERT_TRUE(harness::waitForScreen(program, isTakeWithTrace, "lesson2-demo-take"));
    // The take is judged: the card's frame turns green, the card lifts out of
    // its slot and flies to the second compartment.
    ASSERT_TRUE(harness::waitForScreen(
        program,
        [](const harness::Image& i) {
            return frameAround(i, 0, 1, kGreenFrame) > 100 && lesson_screens::isLessonPage(i) &&
                   lesson_screens::showsDemonstrationTarget(i);
        },
        "lesson2-demo-judged"));
    ASSERT_TRUE(program.waitForFrames(70));  // lifted at step 50, lands at step 222
    const auto flight = program.screenshot();
    ASSERT_TRUE(flight);
    flight->savePng(harness::artifactFolder() + "/lesson2-demo-card-in-flight.png");
    EXPECT_LT(frameAround(*flight, 0, 1, kGreenFrame), 40) << "the card is not in flight";
    EXPECT_LT(frameAround(*flight, 1, 1, kGreenFrame), 40) << "the card is not in flight";
    ASSERT_TRUE(harness::waitForScreen(
        program, [](const harness::Image& i) { return frameAround(i, 1, 1, kGreenFrame) > 100; },
        "lesson2-demo-landed"));
    singer.reset();
    const auto success = harness::shownScreen(program, showsSuccessBalloon, "lesson2-demo-success-balloon");
    ASSERT_TRUE(success);
    EXPECT_GT(frameAround(*success, 1, 1, kGreenFrame), 40) << "the frozen screen lost the landed card";
    std::printf("success balloon after %.1f s\n", seconds());

    // Back to the demonstration, silent this time: the card goes back to the
    // end of the first compartment.
    ASSERT_TRUE(program.waitForFrames(3));
    harness::clickAt(program, 868, 59);  // PreviousPage
    ASSERT_TRUE(harness::waitForScreen(program, singing_screen::isCountOff, "lesson2-demo-count-off-silent"));
    ASSERT_TRUE(harness::waitForScreen(
        program, [](const harness::Image& i) { return frameAround(i, 0, 4, kRedFrame) > 100; },
        "lesson2-demo-landed-silent"));
    ASSERT_TRUE(harness::waitForScreen(program, showsFailureBalloon, "lesson2-demo-failure-balloon"));
    std::printf("failure balloon after %.1f s\n", seconds());
    ASSERT_TRUE(harness::waitForScreen(
        program, [](const harness::Image& i) { return frameAround(i, 0, 4, kRedFrame) > 40; },
        "lesson2-demo-failure-frozen"));

    // The balloon shows as the failure tone starts; C4 twice follows it, later
    // still on a busy machine: listen until both tunes are in the recording
    // (a second of sound at a time) before the window closes.
    harness::listenUntil(speaker, recordingPath, 20, [](const std::vector<int16_t>& sofar) {
        const std::vector<long> heard = melodyHeard(sofar, {261.63, 329.63, 392.00, 523.25});
        return heard.size() == 4 && melodyHeard(sofar, {261.63, 261.63}, heard.back() + 5 * 44100).size() == 2;
    });
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
    speaker.stop();
    const auto recorded = harness::readWavSamples(recordingPath);
    ASSERT_TRUE(recorded);
    // The major arpeggio on C4 after the sung take, then after the silent one
    // the note twice.
    const std::vector<long> arpeggio = melodyHeard(*recorded, {261.63, 329.63, 392.00, 523.25});
    ASSERT_EQ(arpeggio.size(), 4u) << "C4, E4, G4, C5 were not heard in order";
    // Before it, the count-off's two clicks a beat (1 s) apart, with the
    // take (4 s) and the card's lift between them and the arpeggio. The
    // first click sounds as the microphone starts, the second a beat of
    // captured sound later: a busy machine's sound server starts capturing
    // late, by at most the half second after which silence stands in.
    // They are the last two bursts before the arpeggio; how long before it
    // depends on how fast the machine draws the card's flight, and a wider
    // stretch may hold the mouse's click on NextPage before them.
    std::vector<long> clicks = clicksBefore(*recorded, arpeggio.front() - 60 * 44100, arpeggio.front());
    std::string heardAt;
    for (long c : clicks) heardAt += " " + std::to_string(static_cast<double>(arpeggio.front() - c) / 44100.0);
    ASSERT_GE(clicks.size(), 2u) << "the count-off's two clicks were not heard before the arpeggio; bursts at (s "
                                    "before it):"
                                 << heardAt;
    clicks.erase(clicks.begin(), clicks.end() - 2);
    std::printf("bursts before the arpeggio (s):%s\n", heardAt.c_str());
    const double beat = static_cast<double>(clicks[1] - clicks[0]) / 44100.0;
    EXPECT_GT(beat, 0.85);
    EXPECT_LT(beat, 1.6);
    std::printf("count-off clicks %.2f s apart\n", beat);
    EXPECT_GT(arpeggio.front() - clicks[1], 4 * 44100);
    const std::vector<long> twice = melodyHeard(*recorded, {261.63, 261.63}, arpeggio.back() + 5 * 44100);
    ASSERT_EQ(twice.size(), 2u) << "C4 twice was not heard after the silent take; C4 and C5 shares from 5 s after "
                                   "the arpeggio:\n"
                                << sharesAt(*recorded, 261.63, arpeggio.back() + 5 * 44100, 1L << 40);
    // The failure tone sounds just before them, where no card's note sounds.
    EXPECT_GT(peakOf(*recorded, twice.front() - 44100 / 2, 44100 / 4), 2000) << "no failure tone before C4 twice";
    for (long e4 : toneStarts(*recorded, 329.63))
        EXPECT_FALSE(e4 > twice.front() - 2 * 44100 && e4 < twice.back() + 44100) << "an arpeggio after the silent take";
    std::printf("ended after %.1f s\n", seconds());
}

// ---- The embedded note exercise by ear ----

// The flute samples of C2..C6 as sines at their notes' pitches, so that a
// played note is found by its frequency alone.
bool fluteAsSines(const harness::TempDataHome& home) {
    for (int32_t note = 3; note <= 51; ++note) {
        const std::string name = vm::soundFileName(vm::kFirstFluteSound + note - 3);
        const double hz = 440.0 * std::pow(2.0, (note - 36) / 12.0);
        const bool written = name.ends_with(".wav")
                                 ? harness::writeSineWav(home.dataFolder() + name, hz, 3.0, 0.5)
                                 : harness::writeBytes(home.dataFolder() + name, harness::oggTone(hz, 3.0, 16000));
        if (!written) return false;
    }
    return true;
}

// The C (3, 15, 27, 39, 51) nearest a frequency.
int32_t nearestC(double hz) {
    const double octavesAboveC2 = std::log2(hz / 65.406);
    return 3 + 12 * std::clamp(static_cast<int32_t>(std::lround(octavesAboveC2)), 0, 4);
}

// An answer key's centre on the exercise's screen (keys right of the staff).
void clickNoteKey(const harness::Program& program, int32_t note) {
    const int32_t key = note - 3;
    const int x = key == 48 ? 1070 : 530 + 45 * (key % 12);
    const int y = key == 48 ? 540 : 270 + 90 * (key / 12);
    harness::clickAt(program, x + 18, y + 40);
}

// The user's stored note exercise record (read as the program reads it).
std::optional<vm::NoteSelectionRecord> storedExerciseRecord(const harness::TempDataHome& home, const std::string& name,
                                                            int32_t* lastLesson = nullptr) {
    vm::dataFolder = home.dataFolder();
    vm::readUsersFile();
    vm::dataFolder.clear();
    for (const vm::UserRecord& user : vm::users)
        if (user.name == name) {
            if (lastLesson) *lastLesson = user.lastLesson;
            return user.noteSelections[66 - vm::kFirstSelectionCategory];
        }
    return std::nullopt;
}

TEST_F(InstructionsLessonRoad, ThreeNotesAnsweredByEarAreCountedAndStoredThenQuitLeavesWithoutALastLesson) {
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(fluteAsSines(home));
    harness::Program program(home.path());
    ASSERT_TRUE(harness::installAndSignIn(program, "lesson2-guess", "Anna", 90s));
    ASSERT_TRUE(startLessonTwo(program, "guess"));
    for (const char* page : {"guess-welcome", "guess-select-notes", "guess-overview", "guess-relax", "guess-count-off",
                             "guess-sing-feedback", "guess-introduction"})
        ASSERT_TRUE(pageOn(program, page));
    std::array<int32_t, 49> counts{};
    for (int q = 0; q < 3; ++q) {
        // The question's note: four beats of it from the page's second frame.
        const std::string wav = harness::artifactFolder() + "/lesson2-guess-question-" + std::to_string(q) + ".wav";
        const std::vector<int16_t> heard = lesson_sounds::recordSpeaker(wav, 1500ms);
        ASSERT_FALSE(heard.empty());
        const std::size_t from = heard.size() / 2;
        const double hz = harness::crossingFrequency(
            std::vector<int16_t>(heard.begin() + static_cast<long>(from), heard.end()), 44100, 300);
        const int32_t asked = nearestC(hz);
        const bool wrong = q == 1;
        const int32_t answer = wrong ? (asked == 27 ? 39 : 27) : asked;
        std::printf("question %d: heard %.1f Hz, note %d, answered %d\n", q, hz, asked, answer);
        if (q == 0) {
            const auto page = harness::shownScreen(program, isLessonPage, "lesson2-guess-exercise");
            ASSERT_TRUE(page);
        }
        clickNoteKey(program, answer);
        // The comparison stores the counters some 60 frames in.
        ASSERT_TRUE(program.waitForFrames(90));
        if (q == 0) {
            ASSERT_TRUE(harness::shownScreen(program, isLessonPage, "lesson2-guess-comparison"));
        }
        const auto record = storedExerciseRecord(home, "Anna");
        ASSERT_TRUE(record);
        auto& count = counts[static_cast<std::size_t>(asked - 3)];
        count = wrong ? 0 : count + 1;
        if (wrong) counts[static_cast<std::size_t>(answer - 3)] = 0;
        for (int32_t c : {3, 15, 27, 39, 51})
            EXPECT_EQ(record->trainingCounts[static_cast<std::size_t>(c - 3)], counts[static_cast<std::size_t>(c - 3)])
                << "question " << q << " note " << c;
        // The rest of the comparison and the pause before the next question.
        if (q < 2) {
            ASSERT_TRUE(program.waitForFrames(165));
        }
    }
    // Quit closes the exercise: the relative-pitch page follows.
    harness::clickAt(program, 834, 37);
    ASSERT_TRUE(program.waitForFrames(10));
    ASSERT_TRUE(harness::shownScreen(program, isLessonPage, "lesson2-guess-relative-pitch"));
    ASSERT_TRUE(pageOn(program, "guess-to-the-cent"));
    ASSERT_TRUE(program.waitForFrames(5));
    harness::clickAt(program, 834, 37);
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "lesson2-guess-menu"));
    int32_t lastLesson = 0;
    ASSERT_TRUE(storedExerciseRecord(home, "Anna", &lastLesson));
    EXPECT_NE(lastLesson, 3) << "leaving early names no next lesson";
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
    std::printf("ended after %.1f s\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}

// Waits out the last page (some 5½ minutes): its end names lesson 3 as the
// one to play next and returns to the menu.
TEST_F(InstructionsLessonRoad, LongTheLastPageRunsOutAndNamesLessonThree) {
    harness::Program program(home.path());
    ASSERT_TRUE(harness::installAndSignIn(program, "lesson2-end", "Anna", 90s));
    ASSERT_TRUE(startLessonTwo(program, "end"));
    for (const char* page : {"end-welcome", "end-select-notes", "end-overview", "end-relax", "end-count-off",
                             "end-sing-feedback", "end-introduction"})
        ASSERT_TRUE(pageOn(program, page));
    ASSERT_TRUE(harness::waitForScreen(program, isLessonPage, "lesson2-end-exercise"));
    ASSERT_TRUE(program.waitForFrames(3));
    harness::clickAt(program, 834, 37);  // Quit closes the exercise only
    ASSERT_TRUE(program.waitForFrames(5));
    ASSERT_TRUE(pageOn(program, "end-relative-pitch"));
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(harness::waitForScreen(program, isLessonMenu, "lesson2-end-menu", 540s));
    std::printf("the last page ran %.1f s\n", std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    int32_t lastLesson = 0;
    ASSERT_TRUE(storedExerciseRecord(home, "Anna", &lastLesson));
    EXPECT_EQ(lastLesson, 3);
    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

// ---- What a quick road does not wait for ----

// Pixels of a colour test in a rectangle placed as the program places things.
template <typename Test>
int countIn(const harness::Image& i, int x, int yUp, int w, int h, Test test) {
    int n = 0;
    for (int y = yUp; y < yUp + h; ++y)
        for (int xx = x; xx < x + w; ++xx) n += test(i.pixel(xx, top(y))) ? 1 : 0;
    return n;
}
bool blue(const harness::Rgb& p) { return p.b > p.r + 80 && p.b > p.g + 80; }
bool red(const harness::Rgb& p) { return p.r > 180 && p.g < 90 && p.b < 90; }
bool green(const harness::Rgb& p) { return p.g > 120 && p.r < 100 && p.b < 100; }
bool yellowish(const harness::Rgb& p) { return p.r > 200 && p.g > 180 && p.b < 150; }

// The learning box's compartment whose back wall (x 204 + 84(c - 1), 84
// wide, from the floor at y 497 to y 575) is lit: the one the animation is
// about; 0 when none is.
int litCompartment(const harness::Image& i) {
    int lit = 0, most = 200;
    for (int c = 1; c <= 5; ++c) {
        const int n = countIn(i, 204 + 84 * (c - 1) + 4, 500, 76, 72, yellowish);
        if (n > most) {
            most = n;
            lit = c;
        }
    }
    return lit;
}
// Cards (blue lines from (x, 497) to (x + 30, 587)) resting in compartments 3 to 5.
int cardPixelsPastTheSecondCompartment(const harness::Image& i) { return countIn(i, 376, 497, 250, 90, blue); }
// The teacher's balloon right of him over the box, as in the rows before and
// after the fast stretch: its half-white body lighter than the background.
bool balloonRightOfTheTeacher(const harness::Image& i) {
    return countIn(i, 700, 442, 150, 16, [](const harness::Rgb& p) { return luminance(p) > 237; }) > 1500;
}
// The Welcome's fast stretch: cards carried on through the later
// compartments, the teacher silent.
bool isFastStretch(const harness::Image& i) {
    return isLessonPage(i) && litCompartment(i) >= 3 && cardPixelsPastTheSecondCompartment(i) > 150 &&
           !balloonRightOfTheTeacher(i);
}

// The overview's large arrow pictures: only their lowest 138 rows show, from
// y 627 to the window's top, with the bull's-eye target's red rings about
// (904, 696) and the arrow's path along y 696 from x 300: green and straight
// within the tolerance; red and bending away from the centre line from about
// x 494 on when it moves away; and for the cumulated error the same with the
// error between the path and the centre line filled in light red (right of
// the page's heading, under the path).
int targetPixels(const harness::Image& i) { return countIn(i, 854, 646, 100, 100, red); }
int straightGreenPath(const harness::Image& i) { return countIn(i, 300, 690, 500, 12, green); }
int redPathStart(const harness::Image& i) { return countIn(i, 300, 690, 180, 12, red); }
int filledError(const harness::Image& i) {
    return countIn(i, 680, 699, 120, 13, [](const harness::Rgb& p) { return p.r > p.g + 20 && p.r > p.b + 20; });
}
bool showsLargeStraightArrow(const harness::Image& i) { return targetPixels(i) > 1500 && straightGreenPath(i) > 2500; }
bool showsLargeArrowMovingAway(const harness::Image& i) {
    return targetPixels(i) > 1500 && redPathStart(i) > 900 && straightGreenPath(i) < 200 && filledError(i) < 100;
}
bool showsLargeCumulatedError(const harness::Image& i) {
    return targetPixels(i) > 1500 && redPathStart(i) > 900 && straightGreenPath(i) < 200 && filledError(i) > 800;
}

// Waits out the Welcome's fast stretch (from some 40 s in) and the singing
// screen's overview up to its arrow pictures (some 100 s after its start):
// the card animation runs through the later compartments, some 1,640 of its
// frames in about 140 drawn ones, and the large arrow pictures show over the
// window's top one after another.
TEST_F(InstructionsLessonRoad, LongTheWelcomesFastStretchAndTheOverviewsLargeArrowPictures) {
    const auto started = std::chrono::steady_clock::now();
    const auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    harness::Program program(home.path());
    ASSERT_TRUE(harness::installAndSignIn(program, "lesson2-long", "Anna", 90s));
    ASSERT_TRUE(startLessonTwo(program, "long"));

    // The slow start: the five cards in the first compartment, lit.
    const auto slow = harness::shownScreen(program, isCardTurning, "lesson2-long-card-turning", 120s);
    ASSERT_TRUE(slow);
    EXPECT_EQ(litCompartment(*slow), 1);
    EXPECT_LT(cardPixelsPastTheSecondCompartment(*slow), 20);
    // The fast stretch starts 580 frames after the card turned.
    ASSERT_TRUE(program.waitForFrames(500, 120s));
    const auto fast = harness::shownScreen(program, isFastStretch, "lesson2-fast-stretch", 120s);
    ASSERT_TRUE(fast);
    const long fastSeen = program.framesDrawn();
    std::printf("fast stretch after %.1f s, compartment %d lit\n", seconds(), litCompartment(*fast));
    // The box's picture and its cards are another than on the slow start.
    int differing = 0;
    for (int y = top(587); y < top(497); ++y)
        for (int x = 204; x < 624; ++x) {
            const harness::Rgb a = slow->pixel(x, y), b = fast->pixel(x, y);
            differing += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60 ? 1 : 0;
        }
    EXPECT_GT(differing, 2000) << "the box looks as on the slow start";
    // The teacher speaks again at 2536, a frame of its own pace after the
    // stretch's end at 2511: the rest of the stretch took some 100 frames
    // (at one a frame it would be more than 1,200).
    ASSERT_TRUE(harness::waitForScreen(program, balloonRightOfTheTeacher, "lesson2-after-fast-stretch", 60s));
    const long stretchFrames = program.framesDrawn() - fastSeen;
    std::printf("the rest of the fast stretch: %ld frames\n", stretchFrames);
    EXPECT_LT(stretchFrames, 300);

    // NextPage to the options page, and again to the overview.
    harness::clickAt(program, 995, 59);
    ASSERT_TRUE(pageOn(program, "long-select-notes"));
    ASSERT_TRUE(harness::waitForScreen(program, isOverview, "lesson2-long-overview", 30s));
    // The arrow pictures from 2,161 frames after the overview's start.
    ASSERT_TRUE(program.waitForFrames(2050, 400s));
    const auto straight = harness::shownScreen(program, showsLargeStraightArrow, "lesson2-large-straight-arrow", 60s);
    ASSERT_TRUE(straight);
    std::printf("straight arrow picture after %.1f s\n", seconds());
    // Its small copy left of the staff: the target's red rings there too.
    EXPECT_GT(countIn(*straight, 323, 545, 70, 60, red), 200) << "no small arrow picture";
    ASSERT_TRUE(harness::waitForScreen(program, showsLargeArrowMovingAway, "lesson2-large-arrow-moving-away", 60s));
    std::printf("moving-away picture after %.1f s\n", seconds());
    ASSERT_TRUE(harness::waitForScreen(program, showsLargeCumulatedError, "lesson2-large-cumulated-error-arrow", 60s));
    std::printf("cumulated error picture after %.1f s\n", seconds());

    ASSERT_TRUE(program.closeLikeWindowManager());
    EXPECT_EQ(program.waitForExit(60s), std::optional<int>(0)) << program.log();
}

}  // namespace

}  // namespace instructions_lesson_test
