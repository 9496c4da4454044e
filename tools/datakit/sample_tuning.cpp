#include "sample_tuning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <mutex>
#include <numbers>

#include "audio_input/block_analysis.h"
#include "audio_input/pitch_analysis.h"

namespace vm::datakit {

namespace {

constexpr int kWindow = 4096;
// The highest note the program's analysis is built for (C6); above it the
// autocorrelation measures.
constexpr double kHighestAnalysedHz = 1046.6;
constexpr int kRounds = 8;
constexpr double kGoodEnoughCents = 0.6;
constexpr int kInterpolationHalfWidth = 16;
// No reference is this far off its note: such a reading is the analysis
// mistaking a noise or a consonant, not the note.
constexpr double kBelievableCents = 60;

// The program's analysis keeps its window in one recording buffer: the
// generator's workers take turns.
std::mutex analysisTurn;

double foldedCents(double hz, double noteHz) {
    double cents = 1200 * std::log2(hz / noteHz);
    while (cents > 600) cents -= 1200;
    while (cents < -600) cents += 1200;
    return std::fabs(cents) <= kBelievableCents ? cents : std::numeric_limits<double>::quiet_NaN();
}

std::vector<double> programTrack(const Samples& samples, double noteHz) {
    std::vector<double> track;
    const std::lock_guard<std::mutex> turn(analysisTurn);
    const std::size_t count = std::min<std::size_t>(samples.size(), kRecordingBufferSize);
    const std::vector<int16_t> pcm = toPcm16(samples);
    std::copy(pcm.begin(), pcm.begin() + static_cast<long>(count), recordingBuffer.begin());
    double period = 0;
    for (std::size_t start = 0; start + kWindow <= count; start += kTrackHop) {
        const PitchReading reading = analyseWindow(static_cast<int32_t>(start), period);
        track.push_back(reading.hasPitch() ? foldedCents(reading.frequency, noteHz)
                                           : std::numeric_limits<double>::quiet_NaN());
    }
    return track;
}

std::vector<double> autocorrelationTrack(const Samples& samples, double noteHz) {
    std::vector<double> track;
    for (std::size_t start = 0; start + kWindow <= samples.size(); start += kTrackHop) {
        const double hz = measureFrequency(samples, start, start + kWindow, noteHz);
        track.push_back(hz > 0 ? foldedCents(hz, noteHz) : std::numeric_limits<double>::quiet_NaN());
    }
    return track;
}

// The track at every window, gaps filled from their neighbours (held at the
// ends); empty when no window has a pitch.
std::vector<double> filledTrack(std::vector<double> track) {
    std::size_t known = 0;
    while (known < track.size() && std::isnan(track[known])) ++known;
    if (known == track.size()) return {};
    for (std::size_t i = 0; i < known; ++i) track[i] = track[known];
    for (std::size_t i = known + 1; i < track.size(); ++i) {
        if (!std::isnan(track[i])) continue;
        std::size_t next = i;
        while (next < track.size() && std::isnan(track[next])) ++next;
        const double from = track[i - 1];
        const double to = next < track.size() ? track[next] : from;
        for (std::size_t k = i; k < next; ++k)
            track[k] = from + (to - from) * static_cast<double>(k - i + 1) / static_cast<double>(next - i + 1);
        i = next;
    }
    return track;
}

// The track averaged over an analysis window's span: a window's reading
// already stands for its 4096 samples, and following the window-to-window
// wobble of a low note's reading would only put it into the sound.
std::vector<double> smoothedTrack(const std::vector<double>& track) {
    constexpr int kReach = kWindow / kTrackHop / 2;
    std::vector<double> smooth(track.size());
    for (std::size_t i = 0; i < track.size(); ++i) {
        double sum = 0;
        int count = 0;
        for (int k = -kReach; k <= kReach; ++k) {
            const long long j = static_cast<long long>(i) + k;
            if (j < 0 || j >= static_cast<long long>(track.size())) continue;
            sum += track[static_cast<std::size_t>(j)];
            ++count;
        }
        smooth[i] = sum / count;
    }
    return smooth;
}

// The deviation at a sample position: between the windows' centres.
double deviationAt(const std::vector<double>& track, double position) {
    const double at = (position - kWindow / 2.0) / kTrackHop;
    if (at <= 0) return track.front();
    const auto below = static_cast<std::size_t>(at);
    if (below + 1 >= track.size()) return track.back();
    const double fraction = at - static_cast<double>(below);
    return track[below] + (track[below + 1] - track[below]) * fraction;
}

// The window's and the sinc's angles at the whole steps k of the kernel.
struct KernelSteps {
    std::array<double, 2 * kInterpolationHalfWidth> cosine{}, sine{};
};

const KernelSteps& kernelSteps() {
    static const KernelSteps steps = [] {
        KernelSteps s;
        for (int k = -kInterpolationHalfWidth + 1; k <= kInterpolationHalfWidth; ++k) {
            const double angle = std::numbers::pi * k / kInterpolationHalfWidth;
            s.cosine[static_cast<std::size_t>(k + kInterpolationHalfWidth - 1)] = std::cos(angle);
            s.sine[static_cast<std::size_t>(k + kInterpolationHalfWidth - 1)] = std::sin(angle);
        }
        return s;
    }();
    return steps;
}

// The sample's value between two samples (a windowed sinc). Every step of the
// kernel shares the fraction, so the sines and cosines of the steps come from
// the table and one angle of the fraction: this runs for every sample of
// every tuned note, and the trigonometry was most of the data kit's time.
double valueAt(const Samples& samples, double position) {
    const auto centre = static_cast<long long>(std::floor(position));
    const double fraction = position - static_cast<double>(centre);
    const KernelSteps& steps = kernelSteps();
    // sin(pi (k - f)) = -(-1)^k sin(pi f);
    // cos(pi (k - f) / h) = cos(pi k / h) cos(pi f / h) + sin(pi k / h) sin(pi f / h).
    const double sinFraction = std::sin(std::numbers::pi * fraction);
    const double windowCos = std::cos(std::numbers::pi * fraction / kInterpolationHalfWidth);
    const double windowSin = std::sin(std::numbers::pi * fraction / kInterpolationHalfWidth);
    double sum = 0;
    for (long long k = -kInterpolationHalfWidth + 1; k <= kInterpolationHalfWidth; ++k) {
        const long long m = centre + k;
        if (m < 0 || m >= static_cast<long long>(samples.size())) continue;
        const double x = static_cast<double>(k) - fraction;
        const double sign = (k % 2 == 0) ? -1.0 : 1.0;
        const double sinc = x == 0 ? 1.0 : sign * sinFraction / (std::numbers::pi * x);
        const auto step = static_cast<std::size_t>(k + kInterpolationHalfWidth - 1);
        const double window = 0.5 + 0.5 * (steps.cosine[step] * windowCos + steps.sine[step] * windowSin);
        sum += sinc * window * samples[static_cast<std::size_t>(m)];
    }
    return sum;
}

Samples readAtPitchRate(const Samples& samples, const std::vector<double>& track) {
    Samples out;
    out.reserve(samples.size() + samples.size() / 50);
    const double last = static_cast<double>(samples.size() - 1);
    for (double position = 0; position <= last;) {
        out.push_back(static_cast<float>(valueAt(samples, position)));
        position += std::exp2(-deviationAt(track, position) / 1200.0);
    }
    return out;
}

}  // namespace

std::vector<double> pitchTrackCents(const Samples& samples, double noteHz) {
    return noteHz <= kHighestAnalysedHz ? programTrack(samples, noteHz) : autocorrelationTrack(samples, noteHz);
}

void tuneToNote(Samples& samples, double noteHz) {
    for (int round = 0; round < kRounds; ++round) {
        const std::vector<double> track = smoothedTrack(filledTrack(pitchTrackCents(samples, noteHz)));
        if (track.empty()) return;
        const double worst = *std::max_element(track.begin(), track.end(),
                                               [](double a, double b) { return std::fabs(a) < std::fabs(b); });
        if (std::fabs(worst) < kGoodEnoughCents) return;
        samples = readAtPitchRate(samples, track);
    }
}

}  // namespace vm::datakit
