// Test tones for the pitch benchmarks: a plain sine and a voice-like tone
// (harmonics with falling amplitudes, vibrato, breath noise), 16-bit at
// 44.1 kHz, with the true instantaneous frequency of every sample.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace pitch_bench {

inline constexpr double kRate = 44100.0;

struct TestSignal {
    std::vector<int16_t> samples;
    std::vector<double> frequency;  // instantaneous, per sample
};

// Frequency of NoteNumber n (0 = A1, 55 Hz; C2 = 3, C6 = 51).
inline double noteFrequency(int note) { return 55.0 * std::pow(2.0, note / 12.0); }

inline TestSignal sineSignal(double frequency, int count, double peak = 12000.0) {
    TestSignal s;
    s.samples.resize(static_cast<std::size_t>(count));
    s.frequency.assign(static_cast<std::size_t>(count), frequency);
    for (int i = 0; i < count; ++i)
        s.samples[static_cast<std::size_t>(i)] =
            static_cast<int16_t>(std::lround(peak * std::sin(2 * std::numbers::pi * frequency * i / kRate + 0.4)));
    return s;
}

// Six harmonics at 1, 0.6, 0.36, ... of the fundamental's amplitude (above
// 20 kHz left out), a 5.5 Hz vibrato of +-30 cents and white breath noise
// 30 dB below the tone, scaled to the given peak.
inline TestSignal voiceLikeSignal(double frequency, int count, uint32_t seed, double peak = 12000.0) {
    TestSignal s;
    s.frequency.resize(static_cast<std::size_t>(count));
    std::vector<double> tone(static_cast<std::size_t>(count));
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = i / kRate;
        const double f = frequency * std::pow(2.0, 30.0 / 1200.0 * std::sin(2 * std::numbers::pi * 5.5 * t));
        s.frequency[static_cast<std::size_t>(i)] = f;
        double v = 0.0, amplitude = 1.0;
        for (int h = 1; h <= 6; ++h, amplitude *= 0.6)
            if (h * f < 20000.0) v += amplitude * std::sin(h * phase + 0.3 * h);
        tone[static_cast<std::size_t>(i)] = v;
        phase += 2 * std::numbers::pi * f / kRate;
    }
    double rms = 0.0, top = 0.0;
    for (double v : tone) {
        rms += v * v;
        top = std::max(top, std::abs(v));
    }
    rms = std::sqrt(rms / count);
    std::mt19937 random(seed);
    std::normal_distribution<double> noise(0.0, rms * std::pow(10.0, -30.0 / 20.0));
    const double scale = peak / (top * 1.05);
    s.samples.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double v = (tone[static_cast<std::size_t>(i)] + noise(random)) * scale;
        s.samples[static_cast<std::size_t>(i)] = static_cast<int16_t>(std::lround(std::clamp(v, -32768.0, 32767.0)));
    }
    return s;
}

// The reference pitch of a window: the mean of the instantaneous pitch, in
// the log domain, over its samples.
inline double windowReference(const TestSignal& s, int start, int length) {
    double sum = 0.0;
    for (int i = start; i < start + length; ++i) sum += std::log2(s.frequency[static_cast<std::size_t>(i)]);
    return std::exp2(sum / length);
}

}  // namespace pitch_bench
