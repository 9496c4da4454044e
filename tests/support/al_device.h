// An OpenAL playback device and context for tests of the sound layer. Without
// a sound card OpenAL Soft's null driver gives a working device; a driver
// chosen in the environment (the virtual PulseAudio of scripts/test) is kept.
#pragma once

#include <AL/al.h>

namespace testing_support {

// Opens the device and makes its context current, once per test process;
// false when no device can be opened. It is closed again at exit, and by the
// leak check before it looks (a sound thread left running can trip it).
bool openAlDevice();
// Destroys the current context and closes its device (a test that opened its
// own playback device may have made another context current).
void closeAlDevice();

// How long the sound in an OpenAL buffer lasts, in milliseconds (0 for an
// empty or unknown buffer).
double bufferMilliseconds(ALuint buffer);

}  // namespace testing_support

#define REQUIRE_AL_DEVICE()                                                  \
    do {                                                                     \
        if (!testing_support::openAlDevice()) FAIL() << "no OpenAL device"; \
    } while (0)
