#include "support/al_device.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdlib>

namespace testing_support {

bool openAlDevice() {
    static bool opened = false;
    if (opened) return true;
    setenv("ALSOFT_DRIVERS", "null", 0);
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return false;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) return false;
    alGetError();
    opened = true;
    return true;
}

}  // namespace testing_support
