#include "exercises/recognition/interval_sing_training.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "audio_input/capture.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "exercises/recognition/interval_identification.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/engine_sound.h"
#include "song/engine/song_clock.h"
#include "song/render/song_panels.h"
#include "support/gl_window.h"
#include "ui/screen_template.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace interval_sing_training_test {

namespace st = vm::interval_sing_training;
namespace ii = vm::interval_identification;

namespace {

TEST(IntervalSingTraining, CountInFramesFollowTheTempoAndThePickup) {
    struct Case {
        double tempo;
        int32_t pickup, numerator, denominator, frames;
    };
    const Case cases[] = {
        {60, 32, 4, 4, 42},   // a half note at 60: 2000 ms, 43 frames, the first not counted
        {120, 32, 4, 4, 21},  // 1000 ms: 21.53 -> 22
        {60, 0, 4, 4, 85},    // a bar of 4/4: 4000 ms, 86.13 -> 86
        {60, 0, 3, 4, 64},    // a bar of 3/4: 3000 ms, 64.6 -> 65
        {60, 0, 6, 8, 64},    // 6/8 lasts as long as 3/4
        {90, 16, 4, 4, 13},   // a quarter at 90: 666.7 ms, 14.36 -> 14
        {60, 0, 4, 0, 0},     // no meter: no bar to count
    };
    for (const Case& c : cases)
        EXPECT_EQ(st::countInFrames(60000.0 / c.tempo, c.pickup, c.numerator, c.denominator), c.frames)
            << c.tempo << " " << c.pickup << " " << c.numerator << "/" << c.denominator;
}

TEST(IntervalSingTraining, PageSpanAndTurnTimeRoundToNearest) {
    // At tempo 60 with speed value 1: 2100 / 1000 x 0.034 pixels per ms.
    const double pixelsPerMs = 2100.0 / 1000.0 * 0.034;
    EXPECT_EQ(st::pageSpanMs(pixelsPerMs), 12605);  // 12605.04
    EXPECT_EQ(st::pageTurnMs(12605), 2521);
    EXPECT_EQ(st::pageSpanMs(0.5), 1800);
    EXPECT_EQ(st::pageTurnMs(1802), 360);  // 360.4
    EXPECT_EQ(st::pageTurnMs(1803), 361);  // 360.6
    EXPECT_EQ(st::pageSpanMs(360.0), 2);   // 2.5: halves to the even neighbour
    EXPECT_EQ(st::pageSpanMs(200.0), 4);   // 4.5
    EXPECT_EQ(st::pageSpanMs(0.0), 0) << "no speed: no span rather than a division by zero";
}

TEST(IntervalSingTraining, TheMessageNamesTheNotesToSingOrClap) {
    EXPECT_EQ(st::singMessage("2", false), (st::SingMessage{"Sing 2 notes", 7}));
    EXPECT_EQ(st::singMessage("1", false), (st::SingMessage{"Sing 1 note", 7}));
    EXPECT_EQ(st::singMessage("12", false), (st::SingMessage{"Sing 12 notes", 7}));
    EXPECT_EQ(st::singMessage("2", true), (st::SingMessage{"Clap 2 notes", 8}));
    EXPECT_EQ(st::singMessage("1", true), (st::SingMessage{"Clap 1 notes", 8}));
}

TEST(IntervalSingTraining, ThePanelNamesTheIntervalToSingAsTheStaffWritesIt) {
    struct Case {
        int32_t first, second;
        const char* name;
    };
    const Case cases[] = {
        {27, 34, "Perfect Fifth"},                // C4 G4
        {27, 30, "Minor Third"},                  // C4 Eb4: written in flats, not as C4 D#4
        {27, 33, "Tritone or Diminished Fifth"},  // C4 Gb4
        {27, 39, "Perfect Octave"},
        {34, 27, "Perfect Fifth"},                // sung downwards: named all the same
        {32, 40, "Minor Sixth"},                  // F4 Db5
    };
    for (const Case& c : cases) {
        ii::runner.singFirstNote = c.first;
        ii::runner.singSecondNote = c.second;
        vm::soundingVoices[1].note = 3;
        vm::soundingVoices[2].note = 51;
        const vm::PanelTexts texts = st::singIntervalPanelTexts();
        ASSERT_EQ(texts.size(), 1u) << c.first << " " << c.second;
        EXPECT_EQ(texts[0], (vm::PanelText{c.name, 645, 172, true})) << c.first << " " << c.second;
        EXPECT_EQ(vm::soundingVoices[1].note, 3) << "the sounding voices are given back";
        EXPECT_EQ(vm::soundingVoices[2].note, 51);
    }
}

TEST(IntervalSingTraining, AClickWaitsOnlyWhileTheTrainingPreparesOrShowsItsFeedback) {
    struct Case {
        int32_t state;
        bool waits, openList, actionFrameDrawn;
    };
    const Case cases[] = {
        {st::initSingTraining, true, true, true},     {st::PrepareBarCountOff, false, true, false},
        {st::BarCountOff, false, false, false},       {st::animation1, false, true, false},
        {st::showPitchCurve, true, false, true},      {ii::letUserRehear, false, true, false},
        {ii::getExerciseAnswer, false, true, false},  {ii::statistics, false, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(st::actionWaits(c.state), c.waits) << c.state;
        if (c.state >= st::initSingTraining && c.state <= st::showPitchCurve) {
            EXPECT_EQ(st::showsOpenList(c.state), c.openList) << c.state;
        }
        EXPECT_EQ(ii::actionFrameDrawn(c.state), c.actionFrameDrawn) << c.state;
    }
}

// ---- The training against a scripted microphone ----

// The singer follows the song from the take's first block: each note two
// seconds (a half note at tempo 60), the two notes in turn.
struct Singer {
    std::vector<double> notes;  // Hz; empty: silence
    int64_t taken = 0;
};
Singer singer;

// A1 = 0, so C4 = 27.
double noteHz(int32_t note) { return 55.0 * std::pow(2.0, note / 12.0); }

class IntervalSingTrainingRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!testing_support::openGlWindow()) GTEST_SKIP() << "no display for GL";
        ASSERT_TRUE(engine_test::openEngineSound());
        vm::captureHooks = {
            [] {},
            [] {},
            [] { return vm::kCaptureBlockSize; },
            [](int16_t* destination, int32_t count) {
                for (int32_t i = 0; i < count; ++i) {
                    const int64_t n = singer.taken + i;
                    double v = 0;
                    if (!singer.notes.empty()) {
                        const double f = singer.notes[static_cast<std::size_t>(n / (2 * 44100)) % singer.notes.size()];
                        v = 9000.0 * std::sin(2 * std::numbers::pi * f * static_cast<double>(n) / 44100.0);
                    }
                    destination[i] = static_cast<int16_t>(std::lround(v));
                }
                singer.taken += count;
            },
            [] {},
            [] { return int64_t{0}; },
            [] {},
        };
        singer = {};
        ii::runner = {};
        ii::runner.lessonprogress = ii::letUserRehear;
        ii::runner.singFirstNote = 27;   // C4
        ii::runner.singSecondNote = 34;  // G4
        // The take is judged by the option defaults (pitch sensitivity among them).
        savedOptions = vm::songOptions;
        vm::songOptions = {};
        vm::tempo = 60;
        vm::songTiming.beatDurationMs = 1000.0;
        vm::meterNumerator = 4;
        vm::meterDenominator = 4;
        vm::songTiming.pixelsPerMs = static_cast<float>(2100.0 / 1000.0 * 0.034);
        vm::songOptions.referenceNoteMode = 0;
        vm::songPlayhead.exerciseType = 0;
        vm::frameClock.nextTimerInterval = 46;
        vm::frameClock.eventFrame = false;
    }
    void TearDown() override {
        vm::interval_sing_training::stopSingTraining();
        vm::useRealCaptureHooks();
        vm::frameClock.captureRunning = false;
        vm::songOptions = savedOptions;
    }
    vm::SongOptions savedOptions;

    // Frames from "Go" until the rehear page is back; the frames each state
    // lasted, in order.
    struct Span {
        int32_t state, frames;
    };
    // One frame as the screen template runs it: the pending action, then the
    // frame's work; what the frame shows.
    enum class Shown { page, nothing, lateNotice };
    Shown templateFrame() {
        if (ii::unit.pendingAction != 0 || ii::unit.deferredAction != 0) vm::runTemplateAction(ii::unit);
        ii::runIntervalRecognitionFrame();
        if (!ii::showIntervalFrameItself()) return Shown::page;
        return st::training.frameShow == st::FrameShow::lateNotice ? Shown::lateNotice : Shown::nothing;
    }

    std::vector<Span> runTraining(const std::vector<double>& sung) {
        st::startSingTraining();
        std::vector<Span> spans;
        const int32_t start = vm::callGlutGet(vm::kGlutElapsedTime);
        for (int32_t frame = 0; frame < 2000 && ii::runner.lessonprogress != ii::letUserRehear; ++frame) {
            const int32_t state = ii::runner.lessonprogress;
            if (spans.empty() || spans.back().state != state) spans.push_back({state, 0});
            ++spans.back().frames;
            // The take's first frame starts the capture: the singer begins.
            if (state == st::animation1 && !ii::runner.intervalQuestionReady) singer = {sung, 0};
            vm::frameClock.frameStartTime = start + 46 * frame;
            st::runSingTrainingFrame();
        }
        return spans;
    }
};

TEST_F(IntervalSingTrainingRun, TheSungIntervalScoresPitchHitsAndSilenceNone) {
    const std::vector<Span> spans = runTraining({noteHz(27), noteHz(34)});
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].state, st::initSingTraining);
    EXPECT_EQ(spans[0].frames, 22);
    EXPECT_EQ(spans[1].state, st::PrepareBarCountOff);
    EXPECT_EQ(spans[2].state, st::BarCountOff);
    EXPECT_EQ(spans[2].frames, 43) << "a silent first frame and 42 at tempo 60";
    EXPECT_EQ(spans[3].state, st::animation1);
    // Six half notes at tempo 60: twelve seconds of 46.44 ms blocks.
    EXPECT_NEAR(spans[3].frames, 12000 / 46.44, 3);
    EXPECT_EQ(spans[4].state, st::showPitchCurve);
    EXPECT_EQ(spans[4].frames, 100);
    EXPECT_EQ(ii::runner.rehearVoiceCount, 3);
    EXPECT_FALSE(vm::frameClock.captureRunning) << "the capture ends with the take";

    const int32_t hits = vm::exercisePoints[vm::pitchHitPoints];
    EXPECT_GT(hits, 150) << "most of the 258 blocks on pitch";
    EXPECT_EQ(vm::pointsBar.pointsToEarn, hits);
    EXPECT_EQ(vm::melodyNoteCount, 6);

    // A wrong second note (a half step sharp) loses that note's hits.
    const std::vector<Span> sharp = runTraining({noteHz(27), noteHz(35)});
    ASSERT_EQ(sharp.size(), 5u);
    EXPECT_LT(vm::exercisePoints[vm::pitchHitPoints], hits * 2 / 3);
    EXPECT_GT(vm::exercisePoints[vm::pitchHitPoints], hits / 4) << "the first note still counts";

    const std::vector<Span> quiet = runTraining({});
    ASSERT_EQ(quiet.size(), 5u);
    EXPECT_EQ(vm::exercisePoints[vm::pitchHitPoints], 0) << "silence scores nothing";
}

TEST_F(IntervalSingTrainingRun, QuitSingTrainingStopsTheCaptureAndReturnsToTheRehearPage) {
    st::startSingTraining();
    const int32_t start = vm::callGlutGet(vm::kGlutElapsedTime);
    for (int32_t frame = 0; frame < 200 && ii::runner.lessonprogress != st::animation1; ++frame) {
        vm::frameClock.frameStartTime = start + 46 * frame;
        st::runSingTrainingFrame();
    }
    ASSERT_EQ(ii::runner.lessonprogress, st::animation1);
    EXPECT_TRUE(vm::frameClock.captureRunning) << "the count-in captures";
    ii::runIntervalRecognitionAction(ii::kQuitSingTrainingAction);
    EXPECT_EQ(ii::runner.lessonprogress, ii::letUserRehear);
    EXPECT_FALSE(vm::frameClock.captureRunning);
}

}  // namespace

namespace {

TEST_F(IntervalSingTrainingRun, OnlyTheFramesThatShowAPageAreDrawn) {
    ii::defineIntervalRecognitionWidgets();
    ii::runner.lessonprogress = ii::letUserRehear;
    st::startSingTraining();
    struct Seen {
        int32_t state = 0, pages = 0, nothing = 0, notices = 0;
        std::vector<int32_t> undrawnAt;  // frame numbers in the state
    };
    std::vector<Seen> seen;
    bool countInEvent = false, takeEvent = false, late = false;
    const int32_t start = vm::callGlutGet(vm::kGlutElapsedTime);
    for (int32_t frame = 0; frame < 2000 && ii::runner.lessonprogress != ii::letUserRehear; ++frame) {
        const int32_t state = ii::runner.lessonprogress;
        if (seen.empty() || seen.back().state != state) seen.push_back(Seen{state, 0, 0, 0, {}});
        if (state == st::animation1 && !ii::runner.intervalQuestionReady) singer = {{noteHz(27), noteHz(34)}, 0};
        vm::frameClock.frameStartTime = start + 46 * frame;
        vm::frameClock.eventFrame = false;
        // A frame cut short for a click of the count-in, one for a note of the
        // take, and one take frame that starts 60 ms late.
        if (state == st::BarCountOff && st::training.singCountInFrame == 9 && !countInEvent)
            vm::frameClock.eventFrame = countInEvent = true;
        if (state == st::animation1 && vm::songClock.takeBlockIndex == 20 && !takeEvent)
            vm::frameClock.eventFrame = takeEvent = true;
        if (state == st::animation1 && vm::songClock.takeBlockIndex == 40 && !late) {
            vm::frameClock.frameStartTime = vm::callGlutGet(vm::kGlutElapsedTime) - 60;
            late = true;
        }
        Seen& s = seen.back();
        switch (templateFrame()) {
            case Shown::page: ++s.pages; break;
            case Shown::nothing: s.undrawnAt.push_back(s.pages + s.nothing + s.notices); ++s.nothing; break;
            case Shown::lateNotice: ++s.notices; break;
        }
    }
    vm::frameClock.eventFrame = false;
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0].pages, 22) << "every frame of the preparation";
    EXPECT_EQ(seen[0].nothing, 0);
    EXPECT_EQ(seen[1].nothing, 0) << "the wait before the count-in";
    EXPECT_GE(seen[1].pages, 1);
    EXPECT_EQ(seen[2].undrawnAt, (std::vector<int32_t>{0, 10})) << "the count-in's first frame and its click";
    EXPECT_EQ(seen[2].pages, 42);
    EXPECT_EQ(seen[3].undrawnAt.size(), 2u) << "the take's first frame and its note event";
    EXPECT_EQ(seen[3].undrawnAt.front(), 0);
    EXPECT_EQ(seen[3].notices, 1) << "the late frame shows the notice alone";
    EXPECT_NEAR(seen[3].pages, 12000 / 46.44, 3);
    EXPECT_EQ(seen[4].pages, 100) << "every feedback frame";
    EXPECT_EQ(seen[4].nothing, 0);
    EXPECT_GT(vm::exercisePoints[vm::pitchHitPoints], 150) << "undrawn frames take their blocks all the same";
}

// "Quit Sing Training" clicked in a state: where it acts, and that the frame
// it acts in draws nothing.
TEST_F(IntervalSingTrainingRun, AClickWaitsForTheCountInOrTheRehearPage) {
    ii::defineIntervalRecognitionWidgets();
    struct Case {
        int32_t clickedIn, actsIn;
        bool waits;
    };
    const Case cases[] = {
        {st::initSingTraining, st::PrepareBarCountOff, true},
        {st::BarCountOff, st::BarCountOff, false},
        {st::animation1, st::animation1, false},
        {st::showPitchCurve, ii::letUserRehear, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clickedIn);
        ii::unit.pendingAction = ii::unit.deferredAction = 0;
        ii::runner.lessonprogress = ii::letUserRehear;
        st::startSingTraining();
        const int32_t start = vm::callGlutGet(vm::kGlutElapsedTime);
        int32_t framesInState = 0, previous = -1, waited = 0, actedIn = -1;
        bool clicked = false;
        Shown actingFrame = Shown::page;
        for (int32_t frame = 0; frame < 2000 && actedIn < 0; ++frame) {
            const int32_t state = ii::runner.lessonprogress;
            framesInState = state == previous ? framesInState + 1 : 0;
            previous = state;
            if (state == st::animation1 && !ii::runner.intervalQuestionReady) singer = {{noteHz(27)}, 0};
            if (state == c.clickedIn && framesInState == 5 && !clicked) {
                ii::unit.deferredAction = ii::kQuitSingTrainingAction;  // the release, before the frame
                clicked = true;
            }
            vm::frameClock.frameStartTime = start + 46 * frame;
            const bool pending = ii::unit.deferredAction != 0 || ii::unit.pendingAction != 0;
            const Shown shown = templateFrame();
            if (pending && ii::unit.pendingAction == 0) {
                actedIn = state;
                actingFrame = shown;
            } else if (pending) {
                ++waited;
                EXPECT_EQ(shown, Shown::page) << "a waiting click leaves the page drawn";
            }
        }
        EXPECT_EQ(actedIn, c.actsIn);
        EXPECT_EQ(waited > 0, c.waits) << waited << " frames waited";
        EXPECT_EQ(actingFrame, Shown::nothing) << "the frame is the action's";
        EXPECT_EQ(ii::runner.lessonprogress, ii::letUserRehear);
        EXPECT_FALSE(vm::frameClock.captureRunning);
    }
}

// The feedback page: the notes on the grand staff with the sung pitch line
// (green where it hit), and the red panel naming the interval.
TEST_F(IntervalSingTrainingRun, TheFeedbackPageDrawsTheSungLineOnTheGrandStaff) {
    auto greenPixels = [] {
        int n = 0;
        for (const testing_support::Pixel& p : testing_support::readPixels(150, 280, 900, 340))
            if (p.g > p.r + 60 && p.g > p.b + 60) ++n;
        return n;
    };
    auto drawFeedbackPage = [] {
        testing_support::clearGlWindow();
        st::drawSingTrainingPage(st::showPitchCurve, 0);
    };
    // The page without any take block: the notes alone.
    runTraining({});
    drawFeedbackPage();
    const int silent = greenPixels();
    vm::songClock.takeBlockIndex = -1;
    drawFeedbackPage();
    EXPECT_EQ(silent, greenPixels()) << "silence draws no pitch line";

    runTraining({noteHz(27), noteHz(34)});
    drawFeedbackPage();
    EXPECT_GT(greenPixels(), silent + 300) << "the sung line, green where it hit";
    const testing_support::Pixel panel = testing_support::readPixel(990, 145);
    EXPECT_GT(panel.r, panel.g + 40) << "the interval's panel";
}

// The panel naming the interval is translucent red (alpha 0.4): the page shows
// through it, on the take's page as on the feedback page, and the page's
// blending is as it was after it.
TEST_F(IntervalSingTrainingRun, TheIntervalPanelIsTranslucentAndLeavesBlendingAsItWas) {
    runTraining({});
    for (const int32_t state : {st::animation1, st::showPitchCurve}) {
        SCOPED_TRACE(state);
        testing_support::clearGlWindow();
        glDisable(GL_BLEND);
        st::drawSingTrainingPage(state, 0);
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        // Beside the panel, inside the instructions' outline: the page alone.
        const testing_support::Pixel page = testing_support::readPixel(1012, 145);
        const testing_support::Pixel panel = testing_support::readPixel(990, 145);
        EXPECT_NEAR(panel.r, 0.4 * 204 + 0.6 * page.r, 3) << "page " << int(page.r) << " panel " << int(panel.r);
        EXPECT_NEAR(panel.g, 0.6 * page.g, 3) << "page " << int(page.g) << " panel " << int(panel.g);
        EXPECT_NEAR(panel.b, 0.6 * page.b, 3) << "page " << int(page.b) << " panel " << int(panel.b);

        testing_support::clearGlWindow();
        glEnable(GL_BLEND);
        st::drawSingTrainingPage(state, 0);
        EXPECT_TRUE(glIsEnabled(GL_BLEND)) << "a caller's blending stays on";
        glDisable(GL_BLEND);
    }
}

}  // namespace

}  // namespace interval_sing_training_test
