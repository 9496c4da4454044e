// MIDI copier: copyMidiFile as the lesson loader calls it, with a
// transposition and tempo that the input decides (see fuzz::inputHash).
#include <cstdint>

#include "platform/paths.h"
#include "music/song_options.h"
#include "fuzz_support.h"
#include "music/midi_copier.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string source = fuzz::writeInput("Music/Fuzzed.mid", data, size);
    fuzz::resetMidiState();
    uint64_t hash = fuzz::inputHash(data, size);
    int32_t transposition = fuzz::hashedChoice(hash, -30, 30);
    // Up to beyond the largest tempo a tempo event holds.
    double quarterMs = fuzz::hashedChoice(hash, 0, 20000) / 1.0;
    fuzz::runUntilStop([&] {
        vm::setMidiConversion(transposition, quarterMs);
        vm::copyMidiFile(source, vm::dataFolder + "Music/FuzzedCopy.mid");
    });
    return 0;
}
