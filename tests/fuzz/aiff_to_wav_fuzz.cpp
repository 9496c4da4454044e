// AIFF to WAV: the rendered accompaniments and melody examples are kept as
// AIFF files in the data folder, which people copy between machines. The
// input goes through both conversions, the averaging one and the one with
// the melody examples' gain.
#include <cstdint>

#include "fuzz_support.h"
#include "music/aiff_to_wav.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::writeInput("Music/Fuzzed.aiff", data, size);
    const std::string aiff = "Music/Fuzzed.aiff", wav = "Music/Fuzzed.wav";
    fuzz::runUntilStop([&] { vm::convertAiffToWav(aiff, wav); });
    fuzz::runUntilStop([&] { vm::convertAiffToWavWithGain(aiff, wav, 2.8); });
    return 0;
}
