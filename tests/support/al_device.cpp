#include "support/al_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>

namespace testing_support {

namespace {

bool opened = false;

}  // namespace

bool openAlDevice() {
    if (opened) return true;
    setenv("ALSOFT_DRIVERS", "null", 0);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return false;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) return false;
    alGetError();
    opened = true;
    // Registered after the sound library set itself up, so it runs before
    // the library's own clean-up, which would complain of an open device.
    static const bool closesAtExit = std::atexit(closeAlDevice) == 0;
    (void)closesAtExit;
    return true;
}

void closeAlDevice() {
    if (!opened) return;
    ALCcontext* context = alcGetCurrentContext();
    ALCdevice* device = context ? alcGetContextsDevice(context) : nullptr;
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
    opened = false;
}

double bufferMilliseconds(ALuint buffer) {
    ALint size = 0, channels = 0, bits = 0, frequency = 0;
    alGetBufferi(buffer, AL_SIZE, &size);
    alGetBufferi(buffer, AL_CHANNELS, &channels);
    alGetBufferi(buffer, AL_BITS, &bits);
    alGetBufferi(buffer, AL_FREQUENCY, &frequency);
    if (channels <= 0 || bits <= 0 || frequency <= 0) return 0;
    return 1000.0 * size / (channels * bits / 8) / frequency;
}

}  // namespace testing_support
