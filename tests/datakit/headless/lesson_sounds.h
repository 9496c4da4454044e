// What the narrated lessons play in the real program, as the lesson roads
// hear it from the speaker: stretches of a recording, their loudness, and the
// share of their energy at a frequency.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "harness/harness.h"

namespace lesson_sounds {

inline constexpr int kRate = 44100;

// The share of a stretch's energy at one frequency (Goertzel); 0 for silence.
inline double toneShare(const std::vector<int16_t>& x, double frequency) {
    const double coeff = 2 * std::cos(2 * M_PI * frequency / kRate);
    double s1 = 0, s2 = 0, energy = 0;
    for (int16_t v : x) {
        const double s = v + coeff * s1 - s2;
        s2 = s1;
        s1 = s;
        energy += static_cast<double>(v) * v;
    }
    if (energy < static_cast<double>(x.size()) * 300.0 * 300.0) return 0;
    return 2 * (s1 * s1 + s2 * s2 - coeff * s1 * s2) / (static_cast<double>(x.size()) * energy);
}

// The speaker recorded from before `act` runs until `length` after it, so
// that what the act starts is heard from its beginning.
template <typename Act>
std::vector<int16_t> recordSpeakerAround(const std::string& path, Act act, std::chrono::milliseconds length) {
    {
        harness::SpeakerRecording recording(path);
        act();
        recording.waitForMoreRecorded(length);
    }
    int rate = 0;
    auto samples = harness::readWavSamples(path, &rate);
    if (!samples || rate != kRate) return {};
    return *samples;
}

// The speaker recorded for `length` from now.
inline std::vector<int16_t> recordSpeaker(const std::string& path, std::chrono::milliseconds length) {
    return recordSpeakerAround(path, [] {}, length);
}

// The part of a recording from `from` to `to` seconds.
inline std::vector<int16_t> stretch(const std::vector<int16_t>& s, double from, double to) {
    const auto a = std::min(s.size(), static_cast<std::size_t>(from * kRate));
    const auto b = std::min(s.size(), static_cast<std::size_t>(to * kRate));
    return {s.begin() + static_cast<std::ptrdiff_t>(a), s.begin() + static_cast<std::ptrdiff_t>(b)};
}

inline double rms(const std::vector<int16_t>& s) {
    double sum = 0;
    for (int16_t v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// The strongest of a grid of frequencies in a stretch.
inline double strongestFrequency(const std::vector<int16_t>& s, double lowest = 200, double highest = 900,
                                 double step = 10) {
    double best = 0, bestShare = 0;
    for (double f = lowest; f <= highest; f += step) {
        const double share = toneShare(s, f);
        if (share > bestShare) {
            bestShare = share;
            best = f;
        }
    }
    return best;
}

// The first second (in steps of 1/20 s) from `from` on at which the sound
// gets louder than `level`; below 0 when it never does.
inline double onsetAfter(const std::vector<int16_t>& s, double from, double level = 300) {
    const double window = 0.05;
    for (double at = from; (at + window) * kRate < static_cast<double>(s.size()); at += window)
        if (rms(stretch(s, at, at + window)) >= level) return at;
    return -1;
}

}  // namespace lesson_sounds
