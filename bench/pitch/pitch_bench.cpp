// Cost of one block's analysis: smoothAndMeasure + detectPitch over a
// 4096-sample window, on silence, a sine and a voice-like tone; and the whole
// step of a singing frame (nextPitchReading: the captured block into the take,
// then its window), with the heap allocations it makes per block, which must
// stay 0.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "audio_input/block_analysis.h"
#include "audio_input/capture.h"
#include "audio_input/pitch_analysis.h"
#include "core/program_state.h"
#include "test_signals.h"

namespace {

std::atomic<int64_t> heapAllocations{0};

}  // namespace

// Every allocation of the process is counted. (GCC takes the free of a
// replaced delete for a mismatch with new.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    heapAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void analyseWindows(benchmark::State& state, const pitch_bench::TestSignal& signal) {
    std::copy(signal.samples.begin(), signal.samples.end(), vm::recordingBuffer.begin());
    const int32_t windows = static_cast<int32_t>(signal.samples.size() - 4096) / 2048 + 1;
    int32_t k = 0;
    double period = 0.0;
    vm::PitchReading reading;
    for (auto _ : state) {
        // The whole record is kept: GCC may pass a lone double to
        // DoNotOptimize through a general register and spoil it.
        reading = vm::analyseWindow(2048 * k, period);
        benchmark::DoNotOptimize(reading);
        k = (k + 1) % windows;
    }
    state.counters["frequency"] = reading.frequency;
}

// The microphone of BM_CaptureBlock: a voice-like A4, block after block.
pitch_bench::TestSignal capturedVoice;
std::size_t capturedAt = 0;

void BM_CaptureBlock(benchmark::State& state) {
    capturedVoice = pitch_bench::voiceLikeSignal(pitch_bench::noteFrequency(36), 44100, 1);
    capturedAt = 0;
    vm::captureHooks = {
        [] {},
        [] {},
        [] { return vm::kCaptureRingSize; },
        [](int16_t* destination, int32_t count) {
            for (int32_t i = 0; i < count; ++i) {
                destination[i] = capturedVoice.samples[capturedAt];
                capturedAt = (capturedAt + 1) % capturedVoice.samples.size();
            }
        },
        [] {},
        [] { return int64_t{0}; },
        [] {},
    };
    vm::frameClock.captureRunning = true;
    vm::PitchTake take;
    vm::beginPitchTake(take);
    vm::PitchReading reading;
    const int64_t allocationsBefore = heapAllocations.load();
    for (auto _ : state) {
        reading = vm::nextPitchReading(take);
        benchmark::DoNotOptimize(reading);
    }
    const int64_t allocations = heapAllocations.load() - allocationsBefore;
    vm::frameClock.captureRunning = false;
    vm::useRealCaptureHooks();
    state.counters["frequency"] = reading.frequency;
    state.counters["allocations_per_block"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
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
BENCHMARK(BM_CaptureBlock);
