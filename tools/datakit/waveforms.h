// Small signal tools of the generator: every sound is built as mono float
// samples at 44,100 Hz in -1..1 and only turned into 16-bit or Vorbis at the end.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vm::datakit {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

// Equal temperament with A4 = 440 Hz; midiKey 69 is A4, 36 is C2.
double keyFrequency(int midiKey);

int secondsToSamples(double seconds);

// Linear fade-in over the first and fade-out over the last samples (of a
// sound at rate samples a second).
void applyFades(Samples& samples, double fadeInSeconds, double fadeOutSeconds, int rate = kSampleRate);

// Scales so that the largest magnitude is peak (silence stays silence).
void normalizePeak(Samples& samples, float peak);

// Adds source into target starting at offset, growing target as needed.
void mixInto(Samples& target, const Samples& source, std::size_t offset, float gain);

// Rounded to the nearest 16-bit value with clipping.
std::vector<int16_t> toPcm16(const Samples& samples);

// Resamples by an exact factor of two (for 22,050 Hz speech) with a
// windowed-sinc half-band filter.
Samples upsampleTwice(const Samples& samples);

// Resamples from one rate to another with a windowed-sinc filter whose cut-off
// lies just below half the lower of the two rates.
Samples resample(const Samples& samples, int fromRate, int toRate);

// A steady sine of the given frequency.
Samples sineTone(double frequency, double seconds, float amplitude);

// A sine whose frequency falls exponentially from startHz to endHz.
Samples sineGlide(double startHz, double endHz, double seconds, float amplitude);

// A short percussive click: a decaying tone burst with a noise transient.
Samples clickSound(double toneHz, double seconds, float amplitude, uint32_t noiseSeed);

// A deterministic white-noise source (xorshift), values in -1..1.
struct NoiseSource {
    uint32_t state;
    float next();
};

// The frequency of a steady periodic signal between from and to (sample
// indices), measured by normalised autocorrelation at a lag spanning many
// periods near the expected frequency; 0 when no clear period is found.
double measureFrequency(std::span<const float> samples, std::size_t from, std::size_t to,
                        double expectedHz);

// Distance in cents from reference to frequency.
double centsBetween(double frequency, double reference);

}  // namespace vm::datakit
