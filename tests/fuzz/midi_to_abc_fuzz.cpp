// MIDI-to-ABC converter: convertMidiBytesToAbc (what convertMidiToAbc hands
// its file's bytes) with a pickup and a track choice
// that the input decides (see fuzz::inputHash): the reader in parse mode, the
// track choice, quantizing, and the ABC writer.
#include <cstdint>

#include "fuzz_support.h"
#include "music/midi_to_abc.h"

namespace {
volatile std::size_t written;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::resetMidiState();
    uint64_t hash = fuzz::inputHash(data, size);
    int32_t pickupSteps = fuzz::hashedChoice(hash, -1, 16);
    // -1 lets the converter choose; numbers past the file's tracks too.
    int32_t track = fuzz::hashedChoice(hash, -1, 33);
    fuzz::runUntilStop([&] {
        written = vm::convertMidiBytesToAbc({data, size}, pickupSteps, track).abcText.size();
    });
    return 0;
}
