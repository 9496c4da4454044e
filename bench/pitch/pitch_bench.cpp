// Cost of one block's analysis: smoothAndMeasure + detectPitch over a
// 4096-sample window, on silence, a sine and a voice-like tone.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "audio_input/pitch_analysis.h"
#include "test_signals.h"

namespace {

void analyseWindows(benchmark::State& state, const pitch_bench::TestSignal& signal) {
    std::copy(signal.samples.begin(), signal.samples.end(), vm::recordingBuffer.begin());
    const int32_t windows = static_cast<int32_t>(signal.samples.size() - 4096) / 2048 + 1;
    int32_t k = 0;
    double period = 0.0, frequency = 0.0;
    for (auto _ : state) {
        int32_t level = 0, peak = 0;
        int16_t offset = 0;
        double absoluteSum = 0.0;
        vm::smoothAndMeasure(2048 * k, vm::analysisBuffer.data(), level, peak, offset, absoluteSum);
        vm::detectPitch(vm::analysisBuffer.data(), frequency, absoluteSum, level, peak, offset, period);
        benchmark::DoNotOptimize(frequency);
        k = (k + 1) % windows;
    }
    state.counters["frequency"] = frequency;
}

void BM_Silence(benchmark::State& state) {
    pitch_bench::TestSignal silence;
    silence.samples.assign(44100, 0);
    analyseWindows(state, silence);
}

void BM_Sine(benchmark::State& state) {
    analyseWindows(state, pitch_bench::sineSignal(pitch_bench::noteFrequency(static_cast<int>(state.range(0))), 44100));
}

void BM_VoiceLike(benchmark::State& state) {
    analyseWindows(state, pitch_bench::voiceLikeSignal(pitch_bench::noteFrequency(static_cast<int>(state.range(0))),
                                                       44100, 1));
}

}  // namespace

BENCHMARK(BM_Silence);
// NoteNumber 3 = C2 (65 Hz), 36 = A4 (440 Hz), 51 = C6 (1047 Hz).
BENCHMARK(BM_Sine)->Arg(3)->Arg(36)->Arg(51);
BENCHMARK(BM_VoiceLike)->Arg(3)->Arg(36)->Arg(51);
