// Runs our pitch detector and aubio's (yin, yinfft, mcomb) over the same
// tones: a sine and a voice-like tone for every semitone C2..C6, one second
// each, analysed in 4096-sample windows with a hop of 2048 at 44.1 kHz. Prints
// one table: per detector and kind of tone, the windows with a pitch, the gross
// errors (more than 50 cents off the window's true pitch), the median absolute
// error in cents and the time per window.
#include <aubio/aubio.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "audio_input/block_analysis.h"
#include "audio_input/pitch_analysis.h"
#include "test_signals.h"

namespace {

constexpr int kWindow = 4096;
constexpr int kHop = 2048;
constexpr int kSignalLength = 44100;
constexpr int kWindowsPerSignal = (kSignalLength - kWindow) / kHop + 1;

struct Tally {
    int windows = 0;
    int pitched = 0;
    int gross = 0;
    std::vector<double> absCents;
    double seconds = 0.0;

    void add(double measured, double reference) {
        ++windows;
        if (!(measured > 0.0)) return;
        ++pitched;
        const double c = std::abs(1200.0 * std::log2(measured / reference));
        absCents.push_back(c);
        if (c > 50.0) ++gross;
    }
};

using Clock = std::chrono::steady_clock;

// Ours, as a singing engine runs it: windows advance by one block and the
// period is carried from window to window of the same tone.
void runOurs(const pitch_bench::TestSignal& s, Tally& tally) {
    std::copy(s.samples.begin(), s.samples.end(), vm::recordingBuffer.begin());
    double period = 0.0;
    for (int k = 0; k < kWindowsPerSignal; ++k) {
        const auto t0 = Clock::now();
        const vm::PitchReading reading = vm::analyseWindow(k * kHop, period);
        tally.seconds += std::chrono::duration<double>(Clock::now() - t0).count();
        tally.add(reading.hasPitch() ? reading.frequency : 0.0, pitch_bench::windowReference(s, k * kHop, kWindow));
    }
}

// aubio keeps its own window: after hop h it holds samples (h - 1) * 2048 ..
// h * 2048 + 2047, the same window as ours for k = h - 1. The first hop, half
// zeros, is fed but not counted.
void runAubio(const char* method, const pitch_bench::TestSignal& s, Tally& tally) {
    aubio_pitch_t* detector = new_aubio_pitch(method, kWindow, kHop, 44100);
    aubio_pitch_set_unit(detector, "Hz");
    fvec_t* input = new_fvec(kHop);
    fvec_t* output = new_fvec(1);
    for (int h = 0; h <= kWindowsPerSignal; ++h) {
        for (int i = 0; i < kHop; ++i) input->data[i] = s.samples[static_cast<std::size_t>(h * kHop + i)] / 32768.0f;
        const auto t0 = Clock::now();
        aubio_pitch_do(detector, input, output);
        const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
        if (h == 0) continue;
        tally.seconds += seconds;
        tally.add(output->data[0], pitch_bench::windowReference(s, (h - 1) * kHop, kWindow));
    }
    del_fvec(output);
    del_fvec(input);
    del_aubio_pitch(detector);
}

double median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

void printRow(const std::string& detector, const char* kind, const Tally& t) {
    std::printf("| %-8s | %-10s | %7d | %5d (%5.1f%%) | %4d (%5.1f%%) | %23.2f | %13.1f |\n", detector.c_str(), kind,
                t.windows, t.pitched, 100.0 * t.pitched / t.windows, t.gross,
                t.pitched ? 100.0 * t.gross / t.pitched : 0.0, median(t.absCents), 1e6 * t.seconds / t.windows);
}

}  // namespace

int main() {
    const std::vector<std::string> detectors = {"ours", "yin", "yinfft", "mcomb"};
    std::vector<Tally> sine(detectors.size()), voice(detectors.size());
    for (int note = 3; note <= 51; ++note) {  // C2 .. C6
        const double f = pitch_bench::noteFrequency(note);
        const pitch_bench::TestSignal sineTone = pitch_bench::sineSignal(f, kSignalLength + kHop);
        const pitch_bench::TestSignal voiceTone =
            pitch_bench::voiceLikeSignal(f, kSignalLength + kHop, static_cast<uint32_t>(note));
        for (std::size_t d = 0; d < detectors.size(); ++d) {
            if (detectors[d] == "ours") {
                runOurs(sineTone, sine[d]);
                runOurs(voiceTone, voice[d]);
            } else {
                runAubio(detectors[d].c_str(), sineTone, sine[d]);
                runAubio(detectors[d].c_str(), voiceTone, voice[d]);
            }
        }
    }
    std::printf("Windows of 4096 samples, hop 2048, 44.1 kHz; %d windows per tone, 49 semitones C2..C6.\n",
                kWindowsPerSignal);
    std::printf("Gross error: more than 50 cents off the window's mean true pitch (its share of the pitched windows).\n\n");
    std::printf("| detector | tone       | windows | with a pitch   | gross errors  | median abs error, cents | us per window |\n");
    std::printf("|----------|------------|--------:|---------------:|--------------:|------------------------:|--------------:|\n");
    for (std::size_t d = 0; d < detectors.size(); ++d) {
        printRow(detectors[d], "sine", sine[d]);
        printRow(detectors[d], "voice-like", voice[d]);
    }
    return 0;
}
