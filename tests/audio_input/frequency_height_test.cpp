#include "audio_input/frequency_height.h"

#include <gtest/gtest.h>

#include <cmath>

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace frequency_height_test {

namespace {

TEST(FrequencyToHeight, NotesLandOnTheirStaffHeights) {
    const std::pair<double, double> cases[] = {
        {55.0, 0.0},        {61.7354, 10.0},    {65.4064, 20.0},   {82.4069, 40.0},   {87.3071, 50.0},
        {110.0, 70.0},      {130.8128, 90.0},   {220.0, 140.0},    {261.6256, 160.0}, {440.0, 210.0},
        {523.2511, 230.0},  {880.0, 280.0},     {1046.5022, 300.0}, {1174.659, 310.0}, {277.18, 165.0},
    };
    for (auto [frequency, height] : cases) EXPECT_NEAR(vm::frequencyToHeight(frequency), height, 0.01) << frequency;
}

TEST(FrequencyToHeight, OutsideTheScaleAndPitchCodesGiveZero) {
    for (double f : {54.99, 0.0, -3.0, 1.0, 3.0, 5.0, 6.0, 1318.5102, 1318.52, 5000.0, std::nan("")})
        EXPECT_EQ(vm::frequencyToHeight(f), 0.0f) << f;
    EXPECT_GT(vm::frequencyToHeight(1318.5), 319.0f);
}

TEST(FrequencyToHeight, SemitonesAcrossEFAndBCAreTwiceAsTall) {
    // Inside a whole tone 5 units per semitone, across E-F and B-C 10.
    const double semitone = std::pow(2.0, 1.0 / 12.0);
    EXPECT_NEAR(vm::frequencyToHeight(329.6276) - vm::frequencyToHeight(329.6276 / semitone), 5.0, 0.01);  // D#4-E4
    EXPECT_NEAR(vm::frequencyToHeight(349.2282) - vm::frequencyToHeight(329.6276), 10.0, 0.01);            // E4-F4
    EXPECT_NEAR(vm::frequencyToHeight(261.6256) - vm::frequencyToHeight(246.9416), 10.0, 0.01);            // B3-C4
    // Continuous at a bound, from either side.
    EXPECT_NEAR(vm::frequencyToHeight(61.7354 - 1e-9), vm::frequencyToHeight(61.7354), 1e-4);
}

}  // namespace

}  // namespace frequency_height_test
