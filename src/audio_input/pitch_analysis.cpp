#include "audio_input/pitch_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/stop.h"

namespace vm {

std::array<int16_t, kRecordingBufferSize> recordingBuffer{};
std::array<int16_t, kAnalysisBufferSize> analysisBuffer{};
std::array<int32_t, kSpacingVoteBins> spacingVotes{};
std::array<PeriodCandidate, 3> periodCandidates{};
int32_t candidatePeriod = 0;

namespace {

constexpr int32_t kSmoothingRadius = 5;
constexpr int32_t kLoudEnoughLevel = 4000;
constexpr double kQuietAbsoluteSum = 50000.0;
constexpr int32_t kSpacingLimit = 832;
constexpr int32_t kSpacingBinOffset = 5;
constexpr int32_t kVoteWeights[9] = {1, 2, 3, 4, 5, 4, 3, 2, 1};

bool analysisRunning = false;  // detectPitch is not reentrant
std::array<int32_t, kAnalysisWindowSize> offsetWindow{};

struct AnalysisGuardRelease {
    ~AnalysisGuardRelease() { analysisRunning = false; }
};

// Halves go to the even neighbour, as the floating-point default rounding does.
int64_t nearest(double x) { return static_cast<int64_t>(std::nearbyint(x)); }

bool isCrossing(WaveEventType type) {
    return type == WaveEventType::risingCrossing || type == WaveEventType::fallingCrossing;
}

void voteList(const WaveEventList& list) {
    const int32_t n = list.count;
    for (int32_t i = 0; i <= n - 2; ++i) {
        const double from = list.events[static_cast<std::size_t>(i)].exactPosition;
        for (int32_t j = i + 1; j <= n - 2; ++j) {
            const int64_t d = nearest(list.events[static_cast<std::size_t>(j)].exactPosition - from);
            if (d >= kSpacingLimit) break;
            for (int w = 0; w < 9; ++w) {
                spacingVotes[static_cast<std::size_t>(d - 4 + w + kSpacingBinOffset)] += kVoteWeights[w];
            }
        }
    }
}

int32_t votesOf(int32_t spacing) { return spacingVotes[static_cast<std::size_t>(spacing + kSpacingBinOffset)]; }

}  // namespace

void clearRecordingHead() { std::fill(recordingBuffer.begin(), recordingBuffer.begin() + kRecordingHeadSize, 0); }

WindowMeasure smoothAndMeasure(int32_t start, int16_t* smoothed) {
    const int16_t* x = recordingBuffer.data() + start;
    const int32_t last = kAnalysisWindowSize - 1;

    // Eleven-sample moving sum; indices outside the window take the edge sample.
    int32_t sum = 0;
    for (int32_t j = -kSmoothingRadius; j <= kSmoothingRadius; ++j) sum += x[std::clamp(j, 0, last)];
    for (int32_t i = 0; i < kAnalysisWindowSize; ++i) {
        smoothed[i] = static_cast<int16_t>(sum / 11);
        sum += x[std::min(i + kSmoothingRadius + 1, last)] - x[std::max(i - kSmoothingRadius, 0)];
    }

    double absolute = 0.0;
    int32_t maximum = x[0], minimum = x[0];
    int32_t maximumIndex = 0, minimumIndex = 0;
    for (int32_t i = 0; i < kAnalysisWindowSize; ++i) {
        const int32_t v = x[i];
        absolute += std::abs(v);
        if (v > maximum) {
            maximum = v;
            maximumIndex = i;
        }
        if (v < minimum) {
            minimum = v;
            minimumIndex = i;
        }
    }
    WindowMeasure window;
    window.absoluteSum = absolute;

    int32_t centring = 0;
    if (!(maximum == 32767 && minimum == -32768)) centring = -(maximum + minimum) / 2;
    if (centring >= 0 && maximum + centring > 32767) centring = 32767 - maximum;
    if (centring < 0 && minimum + centring < -32768) centring = -32768 - minimum;
    window.offset = static_cast<int16_t>(centring);

    // The level is the dominant peak's distance from the centre line. For the
    // minimum that is |minimum + offset|: adding the offset to |minimum| would
    // count the centring twice and, for a wave whose negative half is the
    // larger one, report up to twice its real loudness.
    if (std::abs(maximum) > std::abs(minimum)) {
        window.level = std::abs(maximum) + centring;
        window.peakPosition = maximumIndex;
    } else {
        window.level = std::min(std::abs(minimum + centring), 32767);
        window.peakPosition = minimumIndex;
    }
    return window;
}

void voteSpacings() {
    spacingVotes.fill(0);
    voteList(waveMaxima);
    voteList(waveMinima);
    voteList(risingCrossings);
    voteList(fallingCrossings);
}

int32_t chooseCandidatePeriod(double previousPeriod) {
    std::array<PeriodCandidate, 3>& entry = periodCandidates;
    entry.fill({0, 0});
    for (int32_t s = 0; s < kSpacingLimit; ++s) {
        const int32_t v = votesOf(s);
        int r = 0;
        while (r < 3 && !(entry[static_cast<std::size_t>(r)].votes < v)) ++r;
        if (r == 3) continue;
        // Only a strictly weaker next entry is kept by moving it down.
        if (r <= 1 && entry[static_cast<std::size_t>(r + 1)].votes < entry[static_cast<std::size_t>(r)].votes) {
            for (int q = 2; q > r; --q) entry[static_cast<std::size_t>(q)] = entry[static_cast<std::size_t>(q - 1)];
        }
        entry[static_cast<std::size_t>(r)] = {v, s};
    }

    const int64_t previous = nearest(previousPeriod);
    int32_t score[3];
    for (int r = 0; r < 3; ++r) {
        const int32_t s = entry[static_cast<std::size_t>(r)].spacing;
        int32_t total = 0;
        for (int32_t d = s - 3; d <= s + 3; ++d) total += votesOf(d);
        if (s - 3 < previous && previous < s + 3) total += entry[static_cast<std::size_t>(r)].votes / 16;
        score[r] = total;
    }
    if (score[0] >= score[1] && score[0] >= score[2]) return candidatePeriod = entry[0].spacing;
    if (score[1] >= score[0] && score[1] >= score[2]) return candidatePeriod = entry[1].spacing;
    return candidatePeriod = entry[2].spacing;
}

int32_t findPeriodMatch(int32_t k, int32_t period, int32_t level, double& spacing) {
    const int32_t valueTolerance = level / 3 + 2400;
    const double crossingTolerance = 0.11 * period;
    const double extremumTolerance = 0.09 * period;
    const WaveEvent& from = waveEvents[static_cast<std::size_t>(k)];
    const double target = from.exactPosition + period;
    for (int32_t m = k + 1; m < waveEventCount; ++m) {
        const WaveEvent& e = waveEvents[static_cast<std::size_t>(m)];
        const double at = e.exactPosition;
        if (e.type == from.type && isCrossing(from.type)) {
            if (target - crossingTolerance < at && at < target + crossingTolerance) {
                spacing = at - from.exactPosition;
                return m;
            }
            if (at < target + crossingTolerance) continue;
            return -1;
        }
        if (e.type == from.type) {
            if (target - extremumTolerance < at && at < target + extremumTolerance &&
                from.value - valueTolerance < e.value && e.value < from.value + valueTolerance) {
                spacing = at - from.exactPosition;
                return m;
            }
            if (at < target + extremumTolerance) continue;
            return -1;
        }
        // Another type: its position alone can end the search, even inside a
        // crossing's wider window.
        if (at < target + extremumTolerance) continue;
        return -1;
    }
    return -1;
}

PeriodRun longestPeriodRun(int32_t period, int32_t level) {
    // Of two equally long runs the later counts. A marginal event without a
    // match breaks the run; a firm one is passed over.
    PeriodRun current{0, 0.0}, longest{0, 0.0};
    for (int32_t k = 0; k < waveEventCount; ++k) {
        double spacing = 0.0;
        if (findPeriodMatch(k, period, level, spacing) >= 0) {
            ++current.length;
            current.spacingSum += spacing;
            if (current.length >= longest.length) longest = current;
        } else if (waveEvents[static_cast<std::size_t>(k)].marginal) {
            current = {0, 0.0};
        }
    }
    return longest;
}

int32_t requiredRunLength(int32_t period) {
    if (period > 500) return 3;
    if (period >= 338) return 4;
    if (period >= 251) return 6;
    if (period >= 174) return 7;
    return 10;
}

double detectPitch(const int16_t* smoothed, WindowMeasure& window, double& period) {
    if (analysisRunning) stopProgram(0, 3754);
    analysisRunning = true;
    AnalysisGuardRelease release;

    std::fill(periodMarks.begin(), periodMarks.begin() + 2000, 0);
    const int32_t level = window.level;
    if (level < kLoudEnoughLevel) return PitchCode::tooSoft;
    for (int32_t i = 0; i < kAnalysisWindowSize; ++i)
        offsetWindow[static_cast<std::size_t>(i)] = smoothed[i] + window.offset;
    collectWaveEvents(offsetWindow.data(), level);
    window.peakPosition -= 2048;
    if (window.absoluteSum <= kQuietAbsoluteSum) {
        period = 0.0;
        return PitchCode::quietWindow;
    }
    if (waveMaxima.count < 2 || risingCrossings.count < 2) return PitchCode::tooFewEvents;
    mergeWaveEvents(offsetWindow.data());
    voteSpacings();
    const int32_t p = chooseCandidatePeriod(period);

    const PeriodRun run = longestPeriodRun(p, level);
    if (run.length >= requiredRunLength(p)) {
        period = run.spacingSum / run.length;
        return 44100.0 / period;
    }
    period = 0.0;
    return PitchCode::noStablePeriod;
}

}  // namespace vm
