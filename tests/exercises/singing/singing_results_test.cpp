#include "exercises/singing/singing_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/vocabulary.h"

namespace vm::singing {
// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace singing_results_test {
namespace {

TEST(SingingStatistics, NearMeansStrictlyBetweenTheNeighbours) {
    const int32_t n = 27;  // C4
    const double below = noteFrequencies[24];
    const double above = noteFrequencies[31];
    struct Case {
        double f;
        bool near;
    };
    const Case cases[] = {{below, false}, {std::nextafter(below, 1e9), true}, {noteFrequencies[27], true},
                          {std::nextafter(above, 0.0), true}, {above, false}, {0.0, false}};
    for (const Case& c : cases) EXPECT_EQ(isNearNote(c.f, n), c.near) << c.f;
}

TEST(SingingStatistics, TakeAddsSamplesHitsAndVoicedSums) {
    NoteStatistics stats;
    stats.presentations = 2;
    stats.samples = 10;
    const int32_t n = 27;
    const double f = noteFrequencies[27];
    const std::vector<double> frequencies = {0.0, f, f, noteFrequencies[31], 2.0};
    const std::vector<int32_t> results = {0, 2, 2, 3, 1};
    addTakeToStatistics(stats, n, frequencies, results);
    EXPECT_EQ(stats.presentations, 3);
    EXPECT_EQ(stats.samples, 15);
    EXPECT_EQ(stats.hits, 2);
    EXPECT_EQ(stats.voicedSamples, 2);
    EXPECT_DOUBLE_EQ(stats.sumFreq, 2 * f);
    EXPECT_DOUBLE_EQ(stats.sumLogFreq, 2 * std::log(f));
    EXPECT_DOUBLE_EQ(stats.sumLogFreqSquared, 2 * std::log(f) * std::log(f));
}

TEST(SingingStatistics, NotesOutsideTheTableCountNothing) {
    for (int32_t n : {2, 64}) {
        NoteStatistics stats;
        addTakeToStatistics(stats, n, std::vector<double>{440.0}, std::vector<int32_t>{2});
        EXPECT_EQ(stats.presentations, 0);
        EXPECT_EQ(stats.samples, 0);
    }
}

}  // namespace
}  // namespace singing_results_test
}  // namespace vm::singing
