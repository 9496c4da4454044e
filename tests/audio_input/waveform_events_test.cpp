#include "audio_input/waveform_events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "core/stop.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace waveform_events_test {

namespace {

using vm::WaveEventType;

std::vector<int32_t> sineWindow(double frequency, double peak, double phase = 0.3) {
    std::vector<int32_t> y(4096);
    for (int i = 0; i < 4096; ++i)
        y[static_cast<std::size_t>(i)] =
            static_cast<int32_t>(std::lround(peak * std::sin(2 * std::numbers::pi * frequency * i / 44100.0 + phase)));
    return y;
}

// A window made of straight segments through the given (index, value) points,
// flat after the last one.
std::vector<int32_t> polyline(std::initializer_list<std::pair<int, int>> points) {
    std::vector<int32_t> y(4096);
    auto it = points.begin();
    auto [x0, v0] = *it;
    for (int i = 0; i <= x0; ++i) y[static_cast<std::size_t>(i)] = v0;
    for (++it; it != points.end(); ++it) {
        auto [x1, v1] = *it;
        for (int i = x0 + 1; i <= x1; ++i)
            y[static_cast<std::size_t>(i)] = v0 + (v1 - v0) * (i - x0) / (x1 - x0);
        x0 = x1;
        v0 = v1;
    }
    for (int i = x0 + 1; i < 4096; ++i) y[static_cast<std::size_t>(i)] = v0;
    return y;
}

TEST(WaveformEvents, ThresholdsScaleWithTheLevel) {
    vm::SwingThresholds t = vm::swingThresholds(12000);
    EXPECT_EQ(t.strongDrop, 8000);
    EXPECT_EQ(t.confirmDrop, 7998);
    EXPECT_EQ(t.crossingSwing, 2666);
    EXPECT_EQ(t.strongCrossingSwing, 4000);
    t = vm::swingThresholds(4001);
    EXPECT_EQ(t.strongDrop, 2667);  // 8002 div 3
    EXPECT_EQ(t.confirmDrop, 2665);
    EXPECT_EQ(t.crossingSwing, 888);
    EXPECT_EQ(t.strongCrossingSwing, 1333);
}

TEST(WaveformEvents, ASineGivesOneFirmEventOfEachKindPerPeriod) {
    std::vector<int32_t> y = sineWindow(440.0, 12000.0);
    vm::collectWaveEvents(y.data(), 12000);
    // 4096 samples hold 40.9 periods; the machines need the first swing to start.
    for (const vm::WaveEventList* list : {&vm::waveMaxima, &vm::waveMinima, &vm::risingCrossings, &vm::fallingCrossings}) {
        EXPECT_GE(list->count, 39);
        EXPECT_LE(list->count, 41);
        for (int i = 0; i < list->count; ++i) EXPECT_FALSE(list->events[static_cast<std::size_t>(i)].marginal);
        for (int i = 1; i < list->count; ++i) {
            int spacing = list->events[static_cast<std::size_t>(i)].sample - list->events[static_cast<std::size_t>(i - 1)].sample;
            EXPECT_NEAR(spacing, 100, 1);
        }
    }
    for (int i = 0; i < vm::waveMaxima.count; ++i) {
        const vm::WaveEvent& e = vm::waveMaxima.events[static_cast<std::size_t>(i)];
        EXPECT_EQ(e.value, y[static_cast<std::size_t>(e.sample)]);
        EXPECT_GE(e.value, 11990);
        EXPECT_EQ(e.type, WaveEventType::maximum);
    }
    // Each rising crossing comes before its maximum, at the first non-negative sample.
    for (int i = 0; i < vm::risingCrossings.count; ++i) {
        int at = vm::risingCrossings.events[static_cast<std::size_t>(i)].sample;
        EXPECT_LT(y[static_cast<std::size_t>(at - 1)], 0);
        EXPECT_GE(y[static_cast<std::size_t>(at)], 0);
    }

    vm::mergeWaveEvents(y.data());
    ASSERT_EQ(vm::waveEventCount,
              vm::waveMaxima.count + vm::waveMinima.count + vm::risingCrossings.count + vm::fallingCrossings.count);
    for (int i = 1; i < vm::waveEventCount; ++i)
        EXPECT_LE(vm::waveEvents[static_cast<std::size_t>(i - 1)].sample, vm::waveEvents[static_cast<std::size_t>(i)].sample);
    // Crossings are interpolated to a fraction of a sample: the true zeros lie
    // 100.227 samples apart.
    for (int i = 1; i < vm::risingCrossings.count; ++i) {
        double spacing = vm::risingCrossings.events[static_cast<std::size_t>(i)].exactPosition -
                         vm::risingCrossings.events[static_cast<std::size_t>(i - 1)].exactPosition;
        EXPECT_NEAR(spacing, 44100.0 / 440.0, 0.01);
    }
}

TEST(WaveformEvents, ExactPositionsOfPlateausAndCrossings) {
    // Level 10,000: confirmDrop 6664. A rise through zero to a plateau of three
    // samples at 200..202, down through zero to a trough, and up again.
    std::vector<int32_t> y = polyline({{0, -8000}, {100, -8000}, {200, 8000}, {202, 8000}, {300, -8000}, {400, 8000}});
    y[150] = 0;    // the first non-negative sample of the rise is exactly 0
    y[149] = -80;
    vm::collectWaveEvents(y.data(), 10000);
    vm::mergeWaveEvents(y.data());
    ASSERT_GE(vm::waveMaxima.count, 1);
    EXPECT_EQ(vm::waveMaxima.events[0].sample, 200);
    EXPECT_EQ(vm::waveMaxima.events[0].exactPosition, 201.0);
    ASSERT_GE(vm::risingCrossings.count, 1);
    EXPECT_EQ(vm::risingCrossings.events[0].sample, 150);
    EXPECT_EQ(vm::risingCrossings.events[0].exactPosition, 150.0);
    ASSERT_GE(vm::fallingCrossings.count, 1);
    // The falling crossing is placed by the zero of the line through its two samples.
    const vm::WaveEvent& falling = vm::fallingCrossings.events[0];
    const double expected = falling.sample - 1 +
                            static_cast<double>(-y[static_cast<std::size_t>(falling.sample - 1)]) /
                                (y[static_cast<std::size_t>(falling.sample)] - y[static_cast<std::size_t>(falling.sample - 1)]);
    EXPECT_DOUBLE_EQ(falling.exactPosition, expected);
    EXPECT_EQ(vm::periodMarks[201], static_cast<int32_t>(WaveEventType::maximum));
    EXPECT_EQ(vm::periodMarks[150], static_cast<int32_t>(WaveEventType::risingCrossing));
}

TEST(WaveformEvents, TheFirstSampleIsNeverACrossing) {
    // Starts at 0 (not below it), rises, falls, rises: no crossing at 0.
    std::vector<int32_t> y = polyline({{0, 0}, {100, 9000}, {200, -9000}, {300, 9000}, {400, -9000}});
    vm::collectWaveEvents(y.data(), 9000);
    for (int i = 0; i < vm::risingCrossings.count; ++i) EXPECT_NE(vm::risingCrossings.events[static_cast<std::size_t>(i)].sample, 0);
    for (int i = 0; i < vm::fallingCrossings.count; ++i) EXPECT_NE(vm::fallingCrossings.events[static_cast<std::size_t>(i)].sample, 0);
}

TEST(WaveformEvents, ARippleLeavesAMarginalMaximumUnlessTheFallGoesOn) {
    // Level 10,000: strongDrop 6666, confirmDrop 6664. The peak at 9000 falls to
    // 2335 (a drop of 6665: confirmed, not strong).
    struct Case {
        const char* name;
        std::vector<int32_t> y;
        int maxima;
        bool marginal;
    };
    const Case cases[] = {
        {"ripple then a rise of confirmDrop",
         polyline({{0, -9000}, {100, -9000}, {200, 9000}, {210, 2335}, {220, 9000}, {230, 9000}, {300, -9000}}), 2,
         true},
        // The settling low follows the fall (to 2334), so a rise of confirmDrop
        // from there ends the settling, and the later fall leaves the maximum marginal.
        {"settling low follows the fall",
         polyline({{0, -9000}, {100, -9000}, {200, 9000}, {210, 2335}, {211, 2334}, {220, 8998}, {230, 8998},
                   {300, -9000}}),
         1, true},
        {"the fall goes on beyond strongDrop",
         polyline({{0, -9000}, {100, -9000}, {200, 9000}, {210, 2335}, {215, 2340}, {300, -9000}}), 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vm::collectWaveEvents(c.y.data(), 10000);
        ASSERT_GE(vm::waveMaxima.count, 1);
        EXPECT_EQ(vm::waveMaxima.events[0].sample, 200);
        EXPECT_EQ(vm::waveMaxima.events[0].marginal, c.marginal);
        EXPECT_EQ(vm::waveMaxima.count, c.maxima);
    }
}

TEST(WaveformEvents, FourEventsAtOneSampleMergeInTheFixedOrder) {
    std::vector<int32_t> y(4096, 0);
    auto one = [](vm::WaveEventList& list, WaveEventType type) {
        list.count = 1;
        list.events[0] = {};
        list.events[0].sample = 77;
        list.events[0].type = type;
    };
    one(vm::waveMaxima, WaveEventType::maximum);
    one(vm::waveMinima, WaveEventType::minimum);
    one(vm::risingCrossings, WaveEventType::risingCrossing);
    one(vm::fallingCrossings, WaveEventType::fallingCrossing);
    vm::mergeWaveEvents(y.data());
    ASSERT_EQ(vm::waveEventCount, 4);
    EXPECT_EQ(vm::waveEvents[0].type, WaveEventType::risingCrossing);
    EXPECT_EQ(vm::waveEvents[1].type, WaveEventType::fallingCrossing);
    EXPECT_EQ(vm::waveEvents[2].type, WaveEventType::minimum);
    EXPECT_EQ(vm::waveEvents[3].type, WaveEventType::maximum);
}

TEST(WaveformEvents, AFlatWindowYieldsNoEvents) {
    std::vector<int32_t> y(4096, 500);
    vm::collectWaveEvents(y.data(), 4000);
    EXPECT_EQ(vm::waveMaxima.count + vm::waveMinima.count + vm::risingCrossings.count + vm::fallingCrossings.count, 0);
}

}  // namespace

}  // namespace waveform_events_test
