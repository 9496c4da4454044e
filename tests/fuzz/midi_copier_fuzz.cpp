// MIDI copier: the copy the lesson loader makes of an accompaniment
// (copyMidiBytes, which copyMidiFile hands its file's bytes), with a
// transposition and tempo that the input decides (see fuzz::inputHash).
#include <cstdint>

#include "music/song_options.h"
#include "fuzz_support.h"
#include "music/midi_copier.h"

namespace {
volatile std::size_t copied;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::resetMidiState();
    uint64_t hash = fuzz::inputHash(data, size);
    int32_t transposition = fuzz::hashedChoice(hash, -30, 30);
    // Up to beyond the largest tempo a tempo event holds.
    double quarterMs = fuzz::hashedChoice(hash, 0, 20000) / 1.0;
    fuzz::runUntilStop([&] {
        vm::setMidiConversion(transposition, quarterMs);
        copied = vm::copyMidiBytes({data, size}).size();
    });
    return 0;
}
