#include "support/al_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace testing_support {

namespace {

bool opened = false;

// Closes the device once the last test has run. Registered when the device
// is first opened, so after the leak check's environment, whose tear-down
// then comes after this one: the leak check meets no sound thread running.
class CloseAlDeviceAfterTests : public testing::Environment {
public:
    void TearDown() override { closeAlDevice(); }
};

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
    static testing::Environment* const closing = testing::AddGlobalTestEnvironment(new CloseAlDeviceAfterTests);
    (void)closing;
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

}  // namespace testing_support
