#include "audio_input/pitch_analysis.h"
#include "audio_input/block_analysis.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>
#include <numbers>
#include <vector>

#include "core/stop.h"
#include "audio_input/frequency_height.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace pitch_analysis_test {

namespace {

using vm::recordingBuffer;

// Writes a sine of the given peak into recordingBuffer[from .. from + count - 1].
void writeSine(int32_t from, int32_t count, double frequency, double peak, double phase = 0.3) {
    for (int32_t i = 0; i < count; ++i) {
        double v = peak * std::sin(2 * std::numbers::pi * frequency * i / 44100.0 + phase);
        recordingBuffer[static_cast<std::size_t>(from + i)] = static_cast<int16_t>(std::lround(v));
    }
}

void writeWindow(int32_t start, const std::vector<int16_t>& samples) {
    std::copy(samples.begin(), samples.end(), recordingBuffer.begin() + start);
}

double cents(double measured, double expected) { return 1200.0 * std::log2(measured / expected); }

class PitchAnalysis : public ::testing::Test {
protected:
    void SetUp() override {
        std::fill(recordingBuffer.begin(), recordingBuffer.begin() + 200000, 0);
        vm::setStopHandler(vm::throwProgramStopped);
    }
    void TearDown() override { vm::setStopHandler(nullptr); }
};

// ---- smoothAndMeasure ------------------------------------------------------

TEST_F(PitchAnalysis, SmoothingTruncatesTowardZeroAndRepeatsTheEdgeSamples) {
    std::vector<int16_t> ramp(4096);
    for (int i = 0; i < 4096; ++i) ramp[static_cast<std::size_t>(i)] = static_cast<int16_t>(i);
    writeWindow(100, ramp);
    std::array<int16_t, 4096> smoothed{};
    vm::smoothAndMeasure(100, smoothed.data());
    EXPECT_EQ(smoothed[0], 1);        // (6 x 0 + 1 + 2 + 3 + 4 + 5) / 11
    EXPECT_EQ(smoothed[1], 1);        // (5 x 0 + 1 + ... + 6) / 11 = 21 / 11
    EXPECT_EQ(smoothed[2000], 2000);
    EXPECT_EQ(smoothed[4095], 4093);  // (4090 + ... + 4094 + 6 x 4095) / 11 = 4093.6
    EXPECT_EQ(smoothed[4091], 4090);  // (4086 + ... + 4094 + 2 x 4095) / 11 = 4090.9

    std::vector<int16_t> constant(4096, -1234);
    writeWindow(0, constant);
    vm::smoothAndMeasure(0, smoothed.data());
    for (int i : {0, 1, 4, 5, 2048, 4090, 4095}) EXPECT_EQ(smoothed[static_cast<std::size_t>(i)], -1234) << i;

    // A lone -10 among zeros averages to -0.9, which truncates to 0, not -1.
    std::vector<int16_t> dip(4096, 0);
    dip[50] = -10;
    dip[60] = -11;
    writeWindow(0, dip);
    vm::smoothAndMeasure(0, smoothed.data());
    EXPECT_EQ(smoothed[45], 0);
    EXPECT_EQ(smoothed[55], -1);  // -21 / 11
    EXPECT_EQ(smoothed[65], -1);  // only the -11 is in reach
    EXPECT_EQ(smoothed[66], 0);
}

TEST_F(PitchAnalysis, OffsetLevelAndPeakFollowTheExtremes) {
    struct Case {
        int16_t maximum, minimum;
        int16_t offset;
        int32_t level;
        bool peakAtMinimum;
    };
    const Case cases[] = {
        {32767, -32768, 0, 32767, true},   // full scale both ways: level 32,768 capped
        {3000, -1000, -1000, 2000, false}, // the maximum dominates
        {1000, -3000, 1000, 2000, true},   // the minimum dominates: its distance from the centre
        {2000, -2000, 0, 2000, true},      // a tie goes to the minimum
        {100, -32768, 16334, 16434, true},
        {-200, -500, 350, 150, true},      // all negative
        {32767, -101, -16333, 16434, false},
        {500, 200, -350, 150, false},      // all positive
    };
    for (const Case& c : cases) {
        std::vector<int16_t> w(4096, static_cast<int16_t>((c.maximum + c.minimum) / 2));
        w[700] = c.maximum;
        w[900] = c.maximum;  // only the first occurrence counts
        w[1300] = c.minimum;
        w[3000] = c.minimum;
        writeWindow(0, w);
        const vm::WindowMeasure m = vm::smoothAndMeasure(0, vm::analysisBuffer.data());
        SCOPED_TRACE(testing::Message() << c.maximum << " / " << c.minimum);
        EXPECT_EQ(m.offset, c.offset);
        EXPECT_EQ(m.level, c.level);
        EXPECT_EQ(m.peakPosition, c.peakAtMinimum ? 1300 : 700);
    }
}

TEST_F(PitchAnalysis, AbsoluteSumCoversTheRawWindow) {
    std::vector<int16_t> w(4096, 0);
    w[0] = -32768;
    w[4095] = 32767;
    w[10] = -5;
    writeWindow(0, w);
    EXPECT_EQ(vm::smoothAndMeasure(0, vm::analysisBuffer.data()).absoluteSum, 32768.0 + 32767.0 + 5.0);
}

// ---- detectPitch: the codes ----------------------------------------------

TEST_F(PitchAnalysis, LevelBelow4000IsTooSoftAndChangesNothingElse) {
    std::array<int16_t, 4096> smoothed{};
    double period = 123.0;
    vm::WindowMeasure window{3999, 3000, 0, 1e6};
    double frequency = vm::detectPitch(smoothed.data(), window, period);
    EXPECT_EQ(frequency, vm::PitchCode::tooSoft);
    EXPECT_EQ(period, 123.0);
    EXPECT_EQ(window.peakPosition, 3000);

    window.level = 4000;
    frequency = vm::detectPitch(smoothed.data(), window, period);
    EXPECT_NE(frequency, vm::PitchCode::tooSoft);
    EXPECT_EQ(window.peakPosition, 3000 - 2048);
}

TEST_F(PitchAnalysis, ALoudClickInASilentWindowIsAQuietWindow) {
    std::vector<int16_t> w(4096, 0);
    for (int i = 0; i < 5; ++i) w[static_cast<std::size_t>(1000 + i)] = 9000;  // abs sum 45,000
    writeWindow(0, w);
    double period = 100.0;
    vm::PitchReading a = vm::analyseWindow(0, period);
    EXPECT_GE(a.level, 4000);
    EXPECT_EQ(a.frequency, vm::PitchCode::quietWindow);
    EXPECT_EQ(period, 0.0);
    EXPECT_EQ(a.peakPosition, 1000 - 2048);
}

TEST_F(PitchAnalysis, OneMaximumIsTooFewEventsAndKeepsThePeriod) {
    // Half a slow sine: one swell, one maximum.
    std::vector<int16_t> w(4096);
    for (int i = 0; i < 4096; ++i)
        w[static_cast<std::size_t>(i)] = static_cast<int16_t>(12000 * std::sin(std::numbers::pi * i / 4096.0) - 6000);
    writeWindow(0, w);
    double period = 250.0;
    vm::PitchReading a = vm::analyseWindow(0, period);
    EXPECT_EQ(vm::waveMaxima.count, 1);
    EXPECT_EQ(a.frequency, vm::PitchCode::tooFewEvents);
    EXPECT_EQ(period, 250.0);
}

TEST_F(PitchAnalysis, AToneBelowTheSpacingLimitHasNoStablePeriod) {
    // 40 Hz: like events lie 1102 samples apart, beyond the 832 of the votes,
    // so no candidate gets support and nothing is confirmed.
    writeSine(0, 8192, 40.0, 12000.0);
    double period = 180.0;
    vm::PitchReading a = vm::analyseWindow(2048, period);
    EXPECT_GE(vm::waveMaxima.count, 2);
    EXPECT_EQ(vm::candidatePeriod, 0);
    EXPECT_EQ(a.frequency, vm::PitchCode::noStablePeriod);
    EXPECT_EQ(period, 0.0);
}

// ---- detectPitch: measured pitches ----------------------------------------

TEST_F(PitchAnalysis, A440SineAtPeak12000MeasuresWithinATenthOfAHertz) {
    writeSine(0, 8192, 440.0, 12000.0);
    double period = 0;
    vm::PitchReading a = vm::analyseWindow(2048, period);
    EXPECT_EQ(vm::candidatePeriod, 100);
    EXPECT_NEAR(a.frequency, 440.0, 0.1);
    EXPECT_NEAR(period, 44100.0 / 440.0, 0.03);
    EXPECT_NEAR(vm::frequencyToHeight(a.frequency), 210.0, 0.1);
}

TEST_F(PitchAnalysis, A82HertzToneNeedsARunOfOnlyThree) {
    writeSine(0, 8192, 82.4, 12000.0);
    double period = 0;
    vm::PitchReading a = vm::analyseWindow(2048, period);
    EXPECT_NEAR(vm::candidatePeriod, 535, 2);
    EXPECT_EQ(vm::requiredRunLength(vm::candidatePeriod), 3);
    EXPECT_NEAR(a.frequency, 82.4, 0.2);
}

TEST_F(PitchAnalysis, EverySemitoneFromC2ToC6IsMeasuredWithinFiveCents) {
    // A take as the engines see it: 2048 zeros, then the tone, windows
    // advancing by one block with the period carried from block to block.
    for (int note = 3; note <= 51; ++note) {  // NoteNumber: C2 = 3 .. C6 = 51, A1 = 0 at 55 Hz
        const double f = 55.0 * std::pow(2.0, note / 12.0);
        std::fill(recordingBuffer.begin(), recordingBuffer.begin() + 2048, 0);
        writeSine(2048, 2048 * 8, f, 9000.0, 0.1 * note);
        double period = 0;
        for (int block = 1; block <= 6; ++block) {
            vm::PitchReading a = vm::analyseWindow(2048 * block, period);
            ASSERT_GE(a.frequency, 10.0) << "note " << note << " block " << block;
            EXPECT_LT(std::abs(cents(a.frequency, f)), 5.0) << "note " << note << " block " << block << ": " << a.frequency;
        }
    }
}

TEST_F(PitchAnalysis, TheHeadOfTheTakeIsClearedForEightThousandSamples) {
    std::fill(recordingBuffer.begin(), recordingBuffer.begin() + 9000, 77);
    vm::clearRecordingHead();
    EXPECT_EQ(recordingBuffer[0], 0);
    EXPECT_EQ(recordingBuffer[8191], 0);
    EXPECT_EQ(recordingBuffer[8192], 77);
}

TEST_F(PitchAnalysis, MarksOfTheScopeAreClearedAtEveryCall) {
    vm::periodMarks[10] = 3;
    vm::periodMarks[1999] = 4;
    vm::periodMarks[2000] = 4;
    std::array<int16_t, 4096> smoothed{};
    double period = 0;
    vm::WindowMeasure quiet{100, 0, 0, 0};
    vm::detectPitch(smoothed.data(), quiet, period);
    EXPECT_EQ(vm::periodMarks[10], 0);
    EXPECT_EQ(vm::periodMarks[1999], 0);
    EXPECT_EQ(vm::periodMarks[2000], 4);

    writeSine(0, 8192, 440.0, 12000.0);
    vm::analyseWindow(0, period);
    int marked = 0;
    for (int i = 0; i < 1000; ++i) marked += vm::periodMarks[static_cast<std::size_t>(i)] != 0;
    EXPECT_GE(marked, 36);  // about ten periods, four events each
    EXPECT_LE(marked, 40);
    for (int i = 0; i < 1000; ++i) EXPECT_LE(vm::periodMarks[static_cast<std::size_t>(i)], 4);
}

// ---- votes, candidates and runs --------------------------------------------

TEST_F(PitchAnalysis, TheLastEventOfEachListCastsNoVotes) {
    auto setList = [](vm::WaveEventList& list, std::initializer_list<double> positions) {
        list.count = 0;
        for (double p : positions) list.events[static_cast<std::size_t>(list.count++)].exactPosition = p;
    };
    setList(vm::waveMaxima, {10.0, 110.0});  // two events: no pair counts
    setList(vm::waveMinima, {});
    setList(vm::risingCrossings, {5.0, 105.4, 205.6, 900.0});  // pairs 100, 201 and 100
    setList(vm::fallingCrossings, {0.0, 840.0, 850.0});        // 840 is past the limit
    vm::voteSpacings();
    auto votes = [](int spacing) { return vm::spacingVotes[static_cast<std::size_t>(spacing + 5)]; };
    EXPECT_EQ(votes(100), 10);  // 5 + 5, from (5, 105.4) and (105.4, 205.6)
    EXPECT_EQ(votes(96), 2);
    EXPECT_EQ(votes(104), 2);
    EXPECT_EQ(votes(95), 0);
    EXPECT_EQ(votes(201), 5);   // (5, 205.6) rounds to 201
    int total = 0;
    for (int v : vm::spacingVotes) total += v;
    EXPECT_EQ(total, 3 * 25);
}

TEST_F(PitchAnalysis, CandidatesKeepTheSmallerSpacingOnTiesAndFollowThePreviousPeriod) {
    auto votesAt = [](std::initializer_list<std::pair<int, int>> peaks) {
        vm::spacingVotes.fill(0);
        for (auto [spacing, v] : peaks) vm::spacingVotes[static_cast<std::size_t>(spacing + 5)] = v;
    };
    // Two isolated spacings with equal votes: entry 1 keeps the smaller one.
    votesAt({{100, 50}, {200, 50}});
    EXPECT_EQ(vm::chooseCandidatePeriod(0), 100);
    EXPECT_EQ(vm::periodCandidates[0].spacing, 100);

    // Nearly equal support: the previous period within two samples decides.
    votesAt({{100, 50}, {200, 49}});
    EXPECT_EQ(vm::chooseCandidatePeriod(0), 100);
    EXPECT_EQ(vm::chooseCandidatePeriod(201.6), 200);  // rounds to 202: 197 < 202 < 203
    EXPECT_EQ(vm::chooseCandidatePeriod(202.6), 100);  // rounds to 203: outside

    // Three peaks rising: each new best pushes the others down.
    votesAt({{50, 10}, {150, 20}, {250, 30}});
    vm::chooseCandidatePeriod(0);
    EXPECT_EQ(vm::periodCandidates[0].spacing, 250);
    EXPECT_EQ(vm::periodCandidates[1].spacing, 150);
    EXPECT_EQ(vm::periodCandidates[2].spacing, 50);

    // An entry 2 as strong as entry 1 is not moved down; it is overwritten.
    votesAt({{50, 10}, {150, 10}, {250, 30}});
    vm::chooseCandidatePeriod(0);
    EXPECT_EQ(vm::periodCandidates[0].votes, 30);
    EXPECT_EQ(vm::periodCandidates[0].spacing, 250);
    EXPECT_EQ(vm::periodCandidates[1].spacing, 150);
    EXPECT_EQ(vm::periodCandidates[2].spacing, 0);

    // Scores add the neighbours: a broad hill beats a higher spike.
    votesAt({{100, 40}, {300, 30}, {301, 30}, {299, 30}});
    EXPECT_EQ(vm::chooseCandidatePeriod(0), 299);
}

TEST_F(PitchAnalysis, RequiredRunLengthFallsWithLongerPeriods) {
    const std::pair<int, int> cases[] = {{831, 3}, {501, 3}, {500, 4}, {338, 4}, {337, 6}, {251, 6},
                                         {250, 7}, {174, 7}, {173, 10}, {0, 10}};
    for (auto [period, run] : cases) EXPECT_EQ(vm::requiredRunLength(period), run) << period;
}

using T = vm::WaveEventType;

void setEvents(std::initializer_list<std::tuple<double, T, int>> events, std::initializer_list<double> marginalAt = {}) {
    vm::waveEventCount = 0;
    for (auto [at, type, value] : events) {
        vm::WaveEvent& e = vm::waveEvents[static_cast<std::size_t>(vm::waveEventCount++)];
        e = {};
        e.exactPosition = at;
        e.type = type;
        e.value = value;
        e.marginal = std::find(marginalAt.begin(), marginalAt.end(), at) != marginalAt.end();
    }
}

TEST_F(PitchAnalysis, RunsPassOverFirmMissesBreakOnMarginalOnesAndPreferTheLaterOfEqualRuns) {
    // A firm maximum without a repeat (150) leaves the run of crossings whole.
    setEvents({{0, T::risingCrossing, 0}, {100, T::risingCrossing, 0}, {150, T::maximum, 9000},
               {200, T::risingCrossing, 0}, {300, T::risingCrossing, 0}, {400, T::risingCrossing, 0}});
    vm::PeriodRun run = vm::longestPeriodRun(100, 12000);
    EXPECT_EQ(run.length, 4);
    EXPECT_DOUBLE_EQ(run.spacingSum, 400.0);

    // A marginal one (250) ends it; the run after it is as long and, being
    // later, is the one that counts.
    setEvents({{0, T::risingCrossing, 0}, {100, T::risingCrossing, 0}, {200, T::risingCrossing, 0},
               {250, T::maximum, 9000}, {350, T::risingCrossing, 0}, {451, T::risingCrossing, 0},
               {552, T::risingCrossing, 0}},
              {250});
    run = vm::longestPeriodRun(100, 12000);
    EXPECT_EQ(run.length, 2);
    EXPECT_DOUBLE_EQ(run.spacingSum, 202.0);
}

TEST_F(PitchAnalysis, PeriodMatchWindowsAndWhatEndsTheSearch) {
    double spacing = 0;
    // Crossings match within 0.11 P of the target, strictly.
    setEvents({{0, T::risingCrossing, 0}, {110.9, T::risingCrossing, 0}});
    EXPECT_EQ(vm::findPeriodMatch(0, 100, 12000, spacing), 1);
    EXPECT_DOUBLE_EQ(spacing, 110.9);
    setEvents({{0, T::risingCrossing, 0}, {111.0, T::risingCrossing, 0}});
    EXPECT_EQ(vm::findPeriodMatch(0, 100, 12000, spacing), -1);
    // An earlier event of the same type is passed over.
    setEvents({{0, T::risingCrossing, 0}, {50, T::risingCrossing, 0}, {99, T::risingCrossing, 0}});
    EXPECT_EQ(vm::findPeriodMatch(0, 100, 12000, spacing), 2);
    // Another type at target + 0.09 P ends a crossing's search before its own window does.
    setEvents({{0, T::risingCrossing, 0}, {109.0, T::maximum, 9000}, {110.0, T::risingCrossing, 0}});
    EXPECT_EQ(vm::findPeriodMatch(0, 100, 12000, spacing), -1);
    setEvents({{0, T::risingCrossing, 0}, {108.9, T::maximum, 9000}, {110.0, T::risingCrossing, 0}});
    EXPECT_EQ(vm::findPeriodMatch(0, 100, 12000, spacing), 2);
    // Extrema: within 0.09 P, and values within level div 3 + 2400 (6400 at 12000).
    setEvents({{0, T::maximum, 10000}, {108.9, T::maximum, 16399}});
    EXPECT_EQ(vm::findPeriodMatch(0, 100, 12000, spacing), 1);
    setEvents({{0, T::maximum, 10000}, {100, T::maximum, 16400}});
    EXPECT_EQ(vm::findPeriodMatch(0, 100, 12000, spacing), -1);
    setEvents({{0, T::maximum, 10000}, {91.0, T::maximum, 10000}});
    EXPECT_EQ(vm::findPeriodMatch(0, 100, 12000, spacing), -1);
    // The end of the list is no match.
    setEvents({{0, T::minimum, -9000}, {10, T::risingCrossing, 0}});
    EXPECT_EQ(vm::findPeriodMatch(0, 100, 12000, spacing), -1);
}

}  // namespace

}  // namespace pitch_analysis_test
