// Ogg Vorbis sounds: loadOggSound as the loading screen calls it (decoding
// into the shared decode buffer, then the buffer of OpenAL Soft's null device).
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
    const std::string path = "Sounds/Fuzzed.ogg";  // as the program names it, below the data folder
    fuzz::writeInput(path, data, size);
    alGetError();
    fuzz::runUntilStop([&] { vm::loadOggSound(path, buffer); });
    return 0;
}
