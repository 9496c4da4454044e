// Render speed of the in-process MIDI renderer, as a multiple of real time,
// for a 60-second five-part accompaniment (piano, bass, strings, flute, drums)
// at 120 beats a minute. Run: build/bench/midi-render/bench_midi_render
// The "realtime" counter of the median row (seconds of accompaniment per
// second of wall time) is the figure.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "music/midi_render.h"
#include "music/midi_test_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/midi_synth.h"

namespace {

using namespace midi_test;

constexpr int kQuarter = 480;
constexpr int kBars = 30;  // 30 bars of 4/4 at 120: 60 seconds
constexpr double kSeconds = 60.0;

Bytes accompaniment() {
    static constexpr int kChords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};  // C Am F G
    std::vector<Note> piano, bass, strings, flute;
    Track drums;
    drums.program(0, 9, 0);
    uint32_t drumTime = 0;
    for (int bar = 0; bar < kBars; ++bar) {
        const int* chord = kChords[bar % 4];
        const uint32_t start = static_cast<uint32_t>(bar * 4 * kQuarter);
        for (int beat = 0; beat < 4; ++beat) {
            const uint32_t at = start + static_cast<uint32_t>(beat * kQuarter);
            for (int i = 0; i < 3; ++i) piano.push_back({chord[i], at, kQuarter - 40, 70});
            bass.push_back({chord[0] - 24 + (beat % 2) * 7, at, kQuarter - 20, 90});
            for (int half = 0; half < 2; ++half)
                flute.push_back({chord[(beat + half) % 3] + 12, at + static_cast<uint32_t>(half * kQuarter / 2),
                                 kQuarter / 2 - 10, 80});
        }
        for (int i = 0; i < 3; ++i) strings.push_back({chord[i] - 12, start, 4 * kQuarter - 10, 50});
        for (int eighth = 0; eighth < 8; ++eighth) {
            const uint32_t at = start + static_cast<uint32_t>(eighth * kQuarter / 2);
            const int drum = eighth % 4 == 0 ? 36 : (eighth % 4 == 2 ? 38 : 42);
            drums.noteOn(at - drumTime, 9, drum, 100).noteOn(0, 9, 42, 60);
            drums.noteOff(kQuarter / 4, 9, drum).noteOff(0, 9, 42);
            drumTime = at + kQuarter / 4;
        }
    }
    Track conductor;
    conductor.timeSignature(0, 4, 2).tempo(0, 500000).end();
    auto voice = [](const std::vector<Note>& notes, int channel, int program) {
        Track t;
        t.program(0, channel, program);
        return melody(notes, channel, t);
    };
    return midiFile(1, kQuarter,
                    {conductor, voice(piano, 0, 0), voice(bass, 1, 33), voice(strings, 2, 48), voice(flute, 3, 73),
                     drums.end()});
}

void renderAccompaniment(benchmark::State& state) {
    if (!vm::startMidiRenderer()) {
        state.SkipWithError("the synthesizer or its sound font is missing");
        return;
    }
    // The temporary folder stands in for the data folder, below which the
    // renderer names its files.
    vm::dataFolder = std::filesystem::temp_directory_path().string() + "/";
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "velmaroc-bench-midi-render";
    std::filesystem::create_directories(folder);
    vm::writeFileAtomically((folder / "Accompaniment.mid").string(), accompaniment());
    for (auto _ : state)
        vm::exportWithQuickTime("velmaroc-bench-midi-render/Accompaniment.mid",
                                "velmaroc-bench-midi-render/Accompaniment.aif", nullptr);
    state.counters["realtime"] =
        benchmark::Counter(kSeconds * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    std::filesystem::remove_all(folder);
}

BENCHMARK(renderAccompaniment)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseRealTime()
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
