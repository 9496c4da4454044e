// A microphone for tests that sing into the capture layer without a device:
// one block is always waiting, and each read is the next stretch of a sine
// at the singer's frequency (0: silence), so a take runs frame by frame with
// no real time.
#pragma once

#include <cstdint>

namespace testing_support {

struct ScriptedSinger {
    double frequency = 0.0;  // 0: silence
    int64_t taken = 0;       // samples read so far
};
extern ScriptedSinger scriptedSinger;

// Puts the scripted microphone in place of the device, the singer silent.
void useScriptedMicrophone();

}  // namespace testing_support
