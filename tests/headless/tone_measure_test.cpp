// The harness's measure of a recorded tone, on tones made here: what the
// tests that hear the program's sounds judge by.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "harness/harness.h"

namespace tone_measure_test {

namespace {

std::vector<int16_t> tone(double hz, double seconds) {
    std::vector<int16_t> samples(static_cast<std::size_t>(seconds * 44100));
    for (std::size_t n = 0; n < samples.size(); ++n)
        samples[n] = static_cast<int16_t>(12000 * std::sin(2 * std::numbers::pi * hz * static_cast<double>(n) / 44100));
    return samples;
}

// A busy machine's sound server drops a stretch of a tone it records: the
// tone is still read at its pitch (a count over the whole span read 65.4 Hz
// with 20 ms missing as 58 Hz), and a tone without a dropout as precisely.
TEST(ToneMeasure, ADropoutInsideTheToneLeavesItsFrequency) {
    struct Case {
        double hz;
        double dropoutMs;
    };
    for (const Case c : {Case{65.4, 0}, Case{65.4, 20}, Case{65.4, 45}, Case{440, 0}, Case{880, 0}, Case{880, 30}}) {
        std::vector<int16_t> samples = tone(c.hz, 0.3);
        const auto gap = static_cast<std::size_t>(c.dropoutMs * 44.1);
        std::fill(samples.begin() + 4000, samples.begin() + 4000 + static_cast<std::ptrdiff_t>(gap), int16_t{0});
        EXPECT_NEAR(harness::crossingFrequency(samples, 44100, 1000), c.hz, c.hz * 0.003)
            << c.hz << " Hz, " << c.dropoutMs << " ms missing";
    }
    EXPECT_EQ(harness::crossingFrequency(std::vector<int16_t>(13230, 0), 44100, 1000), 0.0) << "silence";
}

}  // namespace

}  // namespace tone_measure_test
