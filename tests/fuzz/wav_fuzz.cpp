// WAV sounds: loadWavSound as the loading screen calls it, into a buffer of
// OpenAL Soft's null device (no sound card is touched).
#include <AL/al.h>

#include <cstdint>

#include "fuzz_support.h"
#include "media/samples.h"

namespace {
ALuint buffer = 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFuzzing();
    buffer = fuzz::openNullSoundBuffer();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string path = "Sounds/Fuzzed.wav";  // as the program names it, below the data folder
    fuzz::writeInput(path, data, size);
    alGetError();
    fuzz::runUntilStop([&] { vm::loadWavSound(path, buffer); });
    return 0;
}
