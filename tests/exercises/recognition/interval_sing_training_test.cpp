#include "exercises/recognition/interval_sing_training.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "audio_input/capture.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "exercises/recognition/interval_identification.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/engine_sound.h"
#include "song/engine/song_clock.h"
#include "song/render/song_panels.h"
#include "support/gl_window.h"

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
        vm::tempo = 60;
        vm::beatDurationMs = 1000.0;
        vm::meterNumerator = 4;
        vm::meterDenominator = 4;
        vm::pixelsPerMs = static_cast<float>(2100.0 / 1000.0 * 0.034);
        vm::referenceNoteMode = 0;
        vm::exerciseType = 0;
        vm::nextTimerInterval = 46;
        vm::eventFrame = false;
    }
    void TearDown() override {
        vm::interval_sing_training::stopSingTraining();
        vm::useRealCaptureHooks();
        vm::captureRunning = false;
    }

    // Frames from "Go" until the rehear page is back; the frames each state
    // lasted, in order.
    struct Span {
        int32_t state, frames;
    };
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
            vm::frameStartTime = start + 46 * frame;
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
    EXPECT_FALSE(vm::captureRunning) << "the capture ends with the take";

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
        vm::frameStartTime = start + 46 * frame;
        st::runSingTrainingFrame();
    }
    ASSERT_EQ(ii::runner.lessonprogress, st::animation1);
    EXPECT_TRUE(vm::captureRunning) << "the count-in captures";
    ii::runIntervalRecognitionAction(ii::kQuitSingTrainingAction);
    EXPECT_EQ(ii::runner.lessonprogress, ii::letUserRehear);
    EXPECT_FALSE(vm::captureRunning);
}

}  // namespace
