/*
 * Makes, shapes, converts and measures mono sounds held as vectors of floats. The tone makers turn
 * seconds into a sample count at kSampleRate, and their results can then be faded, scaled, mixed
 * and finally rounded to 16 bits. Both rate converters sum source samples under a
 * Blackman-windowed sinc. The frequency measurement rests on two local helpers, one that scores a
 * single lag and one that searches a range of lags. Nothing is kept between calls except the state
 * inside a NoiseSource.
 */
#include "waveforms.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vm::datakit {

double keyFrequency(int midiKey) { return 440.0 * std::pow(2.0, (midiKey - 69) / 12.0); }

int secondsToSamples(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

void applyFades(Samples& samples, double fadeInSeconds, double fadeOutSeconds, int rate) {
    const auto length = [rate](double seconds) { return static_cast<std::size_t>(std::lround(seconds * rate)); };
    // Both lengths are cut to the sound, so a fade longer than the sound stays in bounds. Where
    // the two overlap their gains multiply. A fade starts at exactly 0, on the first sample for
    // the fade-in and on the last for the fade-out.
    std::size_t in = std::min<std::size_t>(length(fadeInSeconds), samples.size());
    std::size_t out = std::min<std::size_t>(length(fadeOutSeconds), samples.size());
    for (std::size_t i = 0; i < in; ++i) samples[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / out;
}

void normalizePeak(Samples& samples, float peak) {
    float largest = 0;
    for (float s : samples) largest = std::max(largest, std::fabs(s));
    // Dividing by a peak of zero would turn silence into NaN.
    if (largest <= 0) return;
    float scale = peak / largest;
    for (float& s : samples) s *= scale;
}

void mixInto(Samples& target, const Samples& source, std::size_t offset, float gain) {
    // New room is filled with silence, also between the old end and offset. Sums may pass 1 here;
    // nothing is clipped.
    if (target.size() < offset + source.size()) target.resize(offset + source.size(), 0.0f);
    for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += gain * source[i];
}

std::vector<int16_t> toPcm16(const Samples& samples) {
    std::vector<int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double v = std::nearbyint(static_cast<double>(samples[i]) * 32767.0);
        // The clamp works on the double, since casting a value outside the 16-bit range would be
        // undefined.
        pcm[i] = static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
    }
    return pcm;
}

Samples upsampleTwice(const Samples& samples) {
    // Half-band low-pass at a quarter of the new rate, Blackman window.
    constexpr int kHalf = 32;
    std::vector<double> taps(2 * kHalf + 1);
    for (int k = -kHalf; k <= kHalf; ++k) {
        double x = k / 2.0;
        double sinc = k == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
        // Dividing by kHalf + 1 puts the window's zero one step beyond the last tap, so the
        // outermost taps still count.
        double w = 0.42 + 0.5 * std::cos(std::numbers::pi * k / (kHalf + 1)) +
                   0.08 * std::cos(2 * std::numbers::pi * k / (kHalf + 1));
        taps[k + kHalf] = sinc * w;
    }
    Samples out(samples.size() * 2, 0.0f);
    for (std::size_t n = 0; n < out.size(); ++n) {
        double acc = 0;
        for (int k = -kHalf; k <= kHalf; ++k) {
            long long m = static_cast<long long>(n) - k;
            // An odd m is one of the zeros that stand between the source samples at the new rate.
            // At even n only even k remain, where the sinc is zero except at k = 0, so the source
            // samples come through unchanged and only the odd outputs are interpolated.
            if (m < 0 || (m & 1)) continue;
            std::size_t src = static_cast<std::size_t>(m / 2);
            if (src >= samples.size()) continue;
            acc += taps[k + kHalf] * samples[src];
        }
        out[n] = static_cast<float>(acc);
    }
    return out;
}

Samples resample(const Samples& samples, int fromRate, int toRate) {
    if (fromRate == toRate || samples.empty()) return samples;
    constexpr int kHalfWidth = 24;  // zero crossings of the sinc on each side
    const double ratio = static_cast<double>(toRate) / fromRate;
    // From 44,100 to 16,000 Hz the ratio is 0.363 and the cutoff 0.345, which is 7,600 Hz. The
    // reach then grows to about 70 source samples on each side, so that the stretched sinc keeps
    // its 24 zero crossings.
    const double cutoff = 0.95 * std::min(1.0, ratio);  // relative to the source's Nyquist
    const std::size_t outCount =
        static_cast<std::size_t>(static_cast<double>(samples.size()) * ratio + 0.5);
    const double reach = kHalfWidth / cutoff;  // source samples on each side
    Samples out(outCount, 0.0f);
    for (std::size_t n = 0; n < outCount; ++n) {
        const double centre = static_cast<double>(n) / ratio;
        const long long first = static_cast<long long>(std::ceil(centre - reach));
        const long long last = static_cast<long long>(std::floor(centre + reach));
        double acc = 0;
        // Beyond either end the source counts as silence.
        for (long long m = std::max(0LL, first); m <= last && m < static_cast<long long>(samples.size()); ++m) {
            const double x = (static_cast<double>(m) - centre) * cutoff;
            const double sinc = x == 0 ? 1.0 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            const double u = (static_cast<double>(m) - centre) / reach;  // -1..1 across the window
            const double w = 0.42 + 0.5 * std::cos(std::numbers::pi * u) + 0.08 * std::cos(2 * std::numbers::pi * u);
            // The factor cutoff keeps the level: a lower cutoff spreads the sinc over more
            // samples, whose sum would otherwise grow.
            acc += cutoff * sinc * w * samples[static_cast<std::size_t>(m)];
        }
        out[n] = static_cast<float>(acc);
    }
    return out;
}

Samples sineTone(double frequency, double seconds, float amplitude) {
    Samples out(secondsToSamples(seconds));
    double step = 2 * std::numbers::pi * frequency / kSampleRate;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * static_cast<float>(std::sin(step * static_cast<double>(i)));
    return out;
}

Samples sineGlide(double startHz, double endHz, double seconds, float amplitude) {
    Samples out(secondsToSamples(seconds));
    double phase = 0;
    // Equal times give equal frequency ratios: from 200 to 50 Hz the middle of the glide is at 100
    // Hz. Both frequencies must be above zero.
    double ratio = std::log(endHz / startHz);
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / out.size();
        double f = startHz * std::exp(ratio * t);
        out[i] = amplitude * static_cast<float>(std::sin(phase));
        // The phase is summed step by step because multiplying the changing frequency by the time
        // would bend the pitch away from f.
        phase += 2 * std::numbers::pi * f / kSampleRate;
    }
    return out;
}

float NoiseSource::next() {
    // The state must start non-zero: shifts and exclusive-ors keep zero at zero, and each value
    // would be -1.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

Samples clickSound(double toneHz, double seconds, float amplitude, uint32_t noiseSeed) {
    Samples out(secondsToSamples(seconds));
    NoiseSource noise{noiseSeed};
    double step = 2 * std::numbers::pi * toneHz / kSampleRate;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double body = std::sin(step * static_cast<double>(i)) * std::exp(-t / 0.012);
        // The noise fades eight times as fast as the tone, so it colours only the attack.
        double snap = noise.next() * std::exp(-t / 0.0015);
        out[i] = amplitude * static_cast<float>(0.8 * body + 0.35 * snap);
    }
    return out;
}

namespace {

double correlationAt(std::span<const float> x, std::size_t from, std::size_t to, std::size_t lag) {
    // The value -1 for a range too short or silent lets any better match win.
    if (to <= from + lag) return -1;
    double xy = 0, xx = 0, yy = 0;
    for (std::size_t n = from; n + lag < to; ++n) {
        xy += static_cast<double>(x[n]) * x[n + lag];
        xx += static_cast<double>(x[n]) * x[n];
        yy += static_cast<double>(x[n + lag]) * x[n + lag];
    }
    if (xx <= 0 || yy <= 0) return -1;
    return xy / std::sqrt(xx * yy);
}

// The best lag in [low, high] refined by a parabola through its neighbours.
double bestLag(std::span<const float> x, std::size_t from, std::size_t to, long low, long high,
               double* score) {
    // The refinement also reads best - 1, and a lag of 0 would match itself perfectly.
    low = std::max(low, 2L);
    long best = -1;
    double bestValue = -2;
    for (long lag = low; lag <= high; ++lag) {
        double r = correlationAt(x, from, to, static_cast<std::size_t>(lag));
        if (r > bestValue) {
            bestValue = r;
            best = lag;
        }
    }
    *score = bestValue;
    if (best < 0) return 0;
    double a = correlationAt(x, from, to, static_cast<std::size_t>(best - 1));
    double c = correlationAt(x, from, to, static_cast<std::size_t>(best + 1));
    double denominator = a - 2 * bestValue + c;
    // The denominator is negative only at a real peak. With neighbours 0.8 and 0.9 around 1.0 it
    // is -0.3, and the lag moves by 0.17 towards the better neighbour.
    double shift = denominator < 0 ? 0.5 * (a - c) / denominator : 0.0;
    return best + std::clamp(shift, -0.5, 0.5);
}

}  // namespace

double measureFrequency(std::span<const float> samples, std::size_t from, std::size_t to,
                        double expectedHz) {
    to = std::min(to, samples.size());
    if (from >= to || expectedHz <= 0) return 0;
    double period = kSampleRate / expectedHz;
    double score = 0;
    double lag = bestLag(samples, from, to, static_cast<long>(std::floor(period * 0.94)),
                         static_cast<long>(std::ceil(period * 1.06)), &score);
    if (lag <= 0 || score < 0.5) return 0;
    period = lag;
    std::size_t window = to - from;
    // An error in the lag is divided by the multiple, so longer spans measure finer. At 440 Hz the
    // period is about 100 samples, and one second allows the multiples 4, 16 and 64. The limit of
    // a third of the window leaves enough sound to compare.
    for (int multiple = 4; multiple * period < window / 3.0; multiple *= 4) {
        double centre = multiple * period;
        // Staying within a quarter of a period keeps the search off the neighbouring multiple, a
        // whole period away.
        long low = static_cast<long>(std::floor(centre - std::max(2.0, period * 0.25)));
        long high = static_cast<long>(std::ceil(centre + std::max(2.0, period * 0.25)));
        double refined = bestLag(samples, from, to, low, high, &score);
        // A span that no longer matches ends the loop and the last good period stands.
        if (refined <= 0 || score < 0.5) break;
        period = refined / multiple;
    }
    return kSampleRate / period;
}

double centsBetween(double frequency, double reference) {
    return 1200.0 * std::log2(frequency / reference);
}

}  // namespace vm::datakit
