#include "singing_voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace vm::datakit {

namespace {

constexpr double kPi = std::numbers::pi;

// A parameter that moves in straight lines between breakpoints (seconds).
struct Track {
    std::vector<std::pair<double, double>> points;

    Track& at(double t, double v) {
        points.emplace_back(t, v);
        return *this;
    }
    double value(double t) const {
        if (t <= points.front().first) return points.front().second;
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (t <= points[i].first) {
                auto [t0, v0] = points[i - 1];
                auto [t1, v1] = points[i];
                return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
            }
        }
        return points.back().second;
    }
};

struct Formants {
    double f1, f2, f3, b1, b2, b3;
};

Formants vowelFormants(char vowel) {
    switch (vowel) {
        case 'a': return {720, 1150, 2600, 90, 100, 140};
        case 'e': return {440, 1900, 2550, 70, 100, 140};
        case 'i': return {290, 2250, 2950, 60, 100, 150};
        case 'o': return {460, 820, 2550, 80, 90, 140};
    }
    throw std::invalid_argument("unknown vowel");
}

// Klatt's two-pole resonator with unity gain at 0 Hz.
struct Resonator {
    double a = 1, b = 0, c = 0, y1 = 0, y2 = 0;
    void set(double f, double bw) {
        double t = 1.0 / kSampleRate;
        c = -std::exp(-2 * kPi * bw * t);
        b = 2 * std::exp(-kPi * bw * t) * std::cos(2 * kPi * f * t);
        a = 1 - b - c;
    }
    double run(double x) {
        double y = a * x + b * y1 + c * y2;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// A constant-peak band-pass biquad for the noise bands.
struct BandPass {
    double b0 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void set(double f, double bw) {
        double w = 2 * kPi * f / kSampleRate;
        double q = f / bw;
        double alpha = std::sin(w) / (2 * q);
        double a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    double run(double x) {
        double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// How much stronger the source's fundamental is than in the plain pulse: a
// soft, rounded voice (a high open quotient) whose waveform has one clear
// peak per period, so that the program's own pitch analysis, which follows
// waveform peaks and crossings, hears the note and not a formant.
constexpr double kFundamentalBoost = 14.0;
// A low note rings with many harmonics inside each period, and its
// waveform then shows several peaks a period, between which the analysis
// wavers by a few cents: below kRoundFromHz the fundamental is raised more,
// up to four times as much.
constexpr double kRoundFromHz = 330;
double fundamentalBoostAt(double frequency) {
    return kFundamentalBoost * std::clamp(kRoundFromHz / frequency, 1.0, 4.0);
}
// Lifts above 1.5 and 3 kHz for some presence.
constexpr double kLiftA = 1.0, kLiftB = 0.5;
// Cycle-to-cycle change of the period (jitter), as in a real voice. A low
// note has few cycles in one window of the program's analysis, and their
// jitter would make the window read the note a few cents off: below
// kSteadyFromHz the jitter shrinks with the frequency.
constexpr double kJitter = 0.008;
constexpr double kSteadyFromHz = 220;
double jitterAt(double frequency) { return kJitter * std::clamp(frequency / kSteadyFromHz, 0.2, 1.0); }

// One period of the derivative of a Rosenberg glottal pulse, rebuilt from
// its harmonics below 0.45 of the sample rate so that high notes do not alias.
std::vector<double> glottalWavetable(double frequency) {
    constexpr int kFine = 4096;
    constexpr int kTable = 2048;
    std::vector<double> pulse(kFine);
    const double open = 0.40, close = 0.16;
    for (int i = 0; i < kFine; ++i) {
        double t = static_cast<double>(i) / kFine;
        double flow = 0;
        if (t < open)
            flow = 0.5 * (1 - std::cos(kPi * t / open));
        else if (t < open + close)
            flow = std::cos(kPi * (t - open) / (2 * close));
        pulse[i] = flow;
    }
    std::vector<double> derivative(kFine);
    for (int i = 0; i < kFine; ++i) derivative[i] = pulse[(i + 1) % kFine] - pulse[i];

    int harmonics = std::max(1, static_cast<int>(0.45 * kSampleRate / frequency));
    harmonics = std::min(harmonics, kTable / 2 - 1);
    std::vector<double> table(kTable, 0.0);
    for (int k = 1; k <= harmonics; ++k) {
        double re = 0, im = 0;
        for (int i = 0; i < kFine; ++i) {
            double angle = 2 * kPi * k * i / kFine;
            re += derivative[i] * std::cos(angle);
            im -= derivative[i] * std::sin(angle);
        }
        double gain = k == 1 ? fundamentalBoostAt(frequency) : 1.0;
        for (int j = 0; j < kTable; ++j) {
            double angle = 2 * kPi * k * j / kTable;
            table[j] += gain * 2 * (re * std::cos(angle) - im * std::sin(angle)) / kFine;
        }
    }
    double peak = 0;
    for (double v : table) peak = std::max(peak, std::fabs(v));
    for (double& v : table) v /= peak;
    return table;
}

// Everything that moves during one syllable.
struct Score {
    Track f1, f2, f3, b1, b2, b3;
    Track voicing;     // glottal source level
    Track aspiration;  // breath noise through the vocal tract
    Track nasal;       // 0 mouth, 1 nose (the murmur of M)
    Track frication;   // noise band level
    Track noiseHz, noiseWidth;
};

Score scoreFor(char consonant, char vowel, double seconds) {
    Formants v = vowelFormants(vowel);
    Score s;
    double vowelStart = 0;  // where the formants reach the vowel
    double voiceOn = 0;     // where full voicing is reached
    // Consonant loci (formant targets at the release) and the noise shapes.
    Formants locus = v;
    s.frication.at(0, 0);
    s.noiseHz.at(0, 4000);
    s.noiseWidth.at(0, 3000);
    s.aspiration.at(0, 0);
    s.nasal.at(0, 0);
    switch (consonant) {
        case 'T':
            locus = {260, 1800, 2700, 120, 150, 200};
            s.voicing.at(0, 0).at(0.095, 0).at(0.115, 1);
            s.frication.at(0.050, 0).at(0.052, 1.4).at(0.062, 0.3).at(0.080, 0);
            s.aspiration.at(0.055, 0).at(0.060, 0.35).at(0.100, 0.08).at(0.120, 0.02);
            s.noiseHz.at(0, 4200);
            s.noiseWidth.at(0, 3500);
            vowelStart = 0.17;
            voiceOn = 0.115;
            break;
        case 'D':
            locus = {220, 1750, 2650, 80, 120, 180};
            s.voicing.at(0, 0.10).at(0.045, 0.12).at(0.070, 1);
            s.frication.at(0.044, 0).at(0.046, 0.7).at(0.055, 0);
            s.noiseHz.at(0, 3500);
            s.noiseWidth.at(0, 3000);
            vowelStart = 0.12;
            voiceOn = 0.07;
            break;
        case 'R':
            locus = {330, 1060, 1450, 90, 110, 140};
            s.voicing.at(0, 0.45).at(0.07, 0.6).at(0.14, 1);
            vowelStart = 0.16;
            voiceOn = 0.14;
            break;
        case 'L':
            locus = {340, 1000, 2700, 110, 150, 200};
            s.voicing.at(0, 0.40).at(0.07, 0.5).at(0.10, 1);
            vowelStart = 0.12;
            voiceOn = 0.10;
            break;
        case 'M':
            locus = {280, 1000, 2200, 90, 110, 150};
            s.voicing.at(0, 0.6).at(0.08, 0.7).at(0.095, 1);
            s.nasal.at(0, 1).at(0.08, 1).at(0.095, 0);
            vowelStart = 0.14;
            voiceOn = 0.095;
            break;
        case 'F':
            locus = {300, 1300, 2400, 100, 130, 180};
            s.voicing.at(0, 0).at(0.115, 0).at(0.135, 1);
            s.frication.at(0.0, 0).at(0.02, 0.15).at(0.11, 0.15).at(0.125, 0);
            s.noiseHz.at(0, 4500);
            s.noiseWidth.at(0, 6000);
            vowelStart = 0.19;
            voiceOn = 0.135;
            break;
        case 'S':
            locus = {300, 1700, 2700, 100, 130, 180};
            s.voicing.at(0, 0).at(0.135, 0).at(0.155, 1);
            s.frication.at(0.0, 0).at(0.03, 1.0).at(0.13, 1.0).at(0.145, 0);
            s.noiseHz.at(0, 6200);
            s.noiseWidth.at(0, 2600);
            vowelStart = 0.21;
            voiceOn = 0.155;
            break;
        default:
            throw std::invalid_argument("unknown consonant");
    }
    double release = voiceOn > 0.1 ? voiceOn - 0.02 : std::max(voiceOn - 0.03, 0.0);
    if (consonant == 'R' || consonant == 'L' || consonant == 'M') release = vowelStart - 0.07;
    s.f1.at(0, locus.f1).at(release, locus.f1).at(vowelStart, v.f1);
    s.f2.at(0, locus.f2).at(release, locus.f2).at(vowelStart, v.f2);
    s.f3.at(0, locus.f3).at(release, locus.f3).at(vowelStart, v.f3);
    s.b1.at(0, locus.b1).at(release, locus.b1).at(vowelStart, v.b1);
    s.b2.at(0, locus.b2).at(release, locus.b2).at(vowelStart, v.b2);
    s.b3.at(0, locus.b3).at(release, locus.b3).at(vowelStart, v.b3);
    // The sung vowel: a slow, small decay, then the release at the end.
    double end = seconds;
    s.voicing.at(vowelStart + 0.1, 1).at(end - 0.45, 0.82).at(end - 0.05, 0).at(end, 0);
    s.aspiration.at(vowelStart, 0.02).at(end - 0.05, 0.01).at(end, 0);
    s.frication.at(end, 0);
    s.nasal.at(end, 0);
    return s;
}

double rms(const std::vector<double>& x, std::size_t from, std::size_t to) {
    double sum = 0;
    to = std::min(to, x.size());
    if (to <= from) return 0;
    for (std::size_t i = from; i < to; ++i) sum += x[i] * x[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

}  // namespace

Samples singSyllable(std::string_view syllable, double frequency, double seconds) {
    if (syllable.size() != 2) throw std::invalid_argument("a syllable is one consonant and one vowel");
    char consonant = syllable[0];
    char vowel = syllable[1];
    Score score = scoreFor(consonant, vowel, seconds);
    std::vector<double> table = glottalWavetable(frequency);

    std::size_t count = static_cast<std::size_t>(secondsToSamples(seconds));
    std::vector<double> oral(count), nasalPath(count), noiseBand(count);
    std::vector<double> nasalMix(count), fricationLevel(count);
    Resonator r1, r2, r3, r4, r5, r6, n1, n2;
    r4.set(3300, 250);
    r5.set(3850, 300);
    r6.set(4950, 800);
    n1.set(260, 100);
    n2.set(2100, 300);
    BandPass bandA, bandA2, bandB;
    // A sixth resonator stands in for the formants above the fifth that the
    // chain leaves out.
    double lowA = 0, lowB = 0;
    const double liftA = 1 - std::exp(-2 * kPi * 1500.0 / kSampleRate);
    const double liftB = 1 - std::exp(-2 * kPi * 3000.0 / kSampleRate);
    NoiseSource breath{0x9e3779b9u ^ static_cast<uint32_t>(frequency * 1000)};
    NoiseSource hiss{0x85ebca6bu ^ static_cast<uint32_t>(frequency * 997)};

    const double lowestFirstFormant = frequency * 1.15;
    double phase = 0;
    const double step = frequency / kSampleRate;
    double cycleStep = step, previousDraw = 0;
    NoiseSource jitterSource{0x27d4eb2fu ^ static_cast<uint32_t>(frequency * 1009)};
    const double jitter = jitterAt(frequency);
    for (std::size_t i = 0; i < count; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        if (i % 32 == 0) {
            // Singers raise the first formant above the note when the note
            // climbs past it, which keeps the fundamental strong on high
            // notes; it also keeps a formant from sweeping across the
            // fundamental during the consonant and ringing it up.
            double f1 = std::max(score.f1.value(t), lowestFirstFormant);
            double f2 = std::max(score.f2.value(t), f1 + 400);
            double f3 = std::max(score.f3.value(t), f2 + 500);
            r1.set(f1, std::max(score.b1.value(t), 0.12 * f1));
            r2.set(f2, score.b2.value(t));
            r3.set(f3, score.b3.value(t));
            double hz = score.noiseHz.value(t), width = score.noiseWidth.value(t);
            bandA.set(hz, width);
            bandA2.set(hz, width);
            bandB.set(std::min(hz * 1.45, 0.45 * kSampleRate), width * 1.2);
        }
        double position = phase * table.size();
        std::size_t k = static_cast<std::size_t>(position);
        double fraction = position - static_cast<double>(k);
        double glottal = table[k] + (table[(k + 1) % table.size()] - table[k]) * fraction;
        bool openPhase = phase < 0.56;
        phase += cycleStep;
        if (phase >= 1) {
            // A new glottal cycle: a voice never repeats its period exactly.
            // The change of each period (jitter) is the difference of two
            // random draws, so the changes add up to almost nothing and even a
            // low note holds its pitch over a few cycles, without the cycles
            // falling into a pattern of their own.
            phase -= std::floor(phase);
            double draw = jitterSource.next();
            cycleStep = step / (1 + jitter * (draw - previousDraw));
            previousDraw = draw;
        }

        double voicing = score.voicing.value(t);
        double breathNoise = breath.next() * (openPhase ? 1.0 : 0.4);
        double source = voicing * glottal + score.aspiration.value(t) * breathNoise;
        double tract = r6.run(r5.run(r4.run(r3.run(r2.run(r1.run(source))))));
        lowA += liftA * (tract - lowA);
        lowB += liftB * (tract - lowB);
        oral[i] = tract + kLiftA * (tract - lowA) + kLiftB * (tract - lowB);
        nasalPath[i] = n1.run(voicing * glottal) + 0.15 * n2.run(voicing * glottal);
        double noise = hiss.next();
        noiseBand[i] = bandA2.run(bandA.run(noise)) + 0.4 * bandB.run(noise);
        nasalMix[i] = score.nasal.value(t);
        fricationLevel[i] = score.frication.value(t);
    }

    // Balance the three paths against the steady vowel, whatever the note.
    std::size_t steadyFrom = static_cast<std::size_t>(secondsToSamples(0.5));
    std::size_t steadyTo = static_cast<std::size_t>(secondsToSamples(std::max(0.6, seconds - 0.6)));
    double vowelLevel = rms(oral, steadyFrom, steadyTo);
    double nasalLevel = rms(nasalPath, steadyFrom, steadyTo);
    double noiseLevel = rms(noiseBand, 0, count);
    double nasalGain = nasalLevel > 0 ? 0.35 * vowelLevel / nasalLevel : 0;
    double noiseGain = noiseLevel > 0 ? 0.55 * vowelLevel / noiseLevel : 0;

    Samples out(count);
    for (std::size_t i = 0; i < count; ++i) {
        double m = nasalMix[i];
        double v = (1 - m) * oral[i] + m * nasalGain * nasalPath[i] + fricationLevel[i] * noiseGain * noiseBand[i];
        out[i] = static_cast<float>(v);
    }
    // Every note equally loud in its sustained part, without clipping the onset.
    double level = 0;
    for (std::size_t i = steadyFrom; i < steadyTo; ++i) level += static_cast<double>(out[i]) * out[i];
    level = std::sqrt(level / static_cast<double>(steadyTo - steadyFrom));
    if (level > 0)
        for (float& v : out) v = static_cast<float>(v * 0.25 / level);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    if (peak > 0.95f) normalizePeak(out, 0.95f);
    applyFades(out, 0.002, 0.01);
    return out;
}

}  // namespace vm::datakit
