#include "audio_input/capture.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "core/program_state.h"
#include "core/stop.h"

namespace vm {

ALCdevice* captureDevice = nullptr;
int32_t captureSamplesEnum = 0;
void (*captureDeviceLostNotice)() = nullptr;
std::array<int16_t, kCaptureBlockCapacity> captureBlock{};

namespace {

// The OpenAL error state of the current context, read to clear it. With no
// playback device there is no context, and then there is nothing to read.
ALenum readAlError() {
    if (!alcGetCurrentContext()) return AL_NO_ERROR;
    return alGetError();
}

void realStartDevice() {
    alcCaptureStart(captureDevice);
    readAlError();
}

void realStopDevice() {
    alcCaptureStop(captureDevice);
    readAlError();
}

void realReadSamples(int16_t* destination, int32_t count) { alcCaptureSamples(captureDevice, destination, count); }

void realSleepOneMillisecond() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

int64_t realWallClockMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void tellCaptureDeviceLost() {
    if (captureDeviceLostNotice) captureDeviceLostNotice();
}

constexpr CaptureHooks kRealCaptureHooks{realStartDevice,    realStopDevice,          pendingCaptureSamples,
                                         realReadSamples,    realSleepOneMillisecond, realWallClockMs,
                                         tellCaptureDeviceLost};

void fillSilentBlock() { std::fill(captureBlock.begin(), captureBlock.begin() + kCaptureBlockSize, int16_t{0}); }

// A read larger than captureBlock would overrun it; so much pending sound
// cannot come from a working 5 s ring.
void readIntoCaptureBlock(int32_t count) {
    if (count > kCaptureDrainLimit) stopProgram(0, 5001);
    captureHooks.readSamples(captureBlock.data(), count);
}

void giveUpOnDevice() {
    stopCapture();
    captureHooks.deviceLost();
}

}  // namespace

CaptureHooks captureHooks = kRealCaptureHooks;

void useRealCaptureHooks() { captureHooks = kRealCaptureHooks; }

int32_t pendingCaptureSamples() {
    ALCint count = 0;
    if (captureDevice) alcGetIntegerv(captureDevice, captureSamplesEnum, 1, &count);
    return count;
}

void openCaptureDevice() {
    ALCdevice* playback = alcGetContextsDevice(alcGetCurrentContext());
    alcIsExtensionPresent(playback, "ALC_EXT_CAPTURE");
    readAlError();
    const ALCenum defaultSpecifier = alcGetEnumValue(playback, "ALC_CAPTURE_DEFAULT_DEVICE_SPECIFIER");
    if (readAlError() != AL_NO_ERROR) stopProgram(0, 263);
    alcGetString(playback, defaultSpecifier);
    alcIsExtensionPresent(playback, "ALC_ENUMERATION_EXT");
    if (readAlError() != AL_NO_ERROR) stopProgram(0, 264);
    const ALCenum deviceSpecifier = alcGetEnumValue(playback, "ALC_CAPTURE_DEVICE_SPECIFIER");
    if (readAlError() != AL_NO_ERROR) stopProgram(0, 265);
    alcGetString(playback, deviceSpecifier);

    captureDevice = alcCaptureOpenDevice(nullptr, kCaptureRate, AL_FORMAT_MONO16, kCaptureRingSize);
    if (readAlError() != AL_NO_ERROR) stopProgram(0, 266);
    if (!captureDevice) {
        failureReason = noCaptureDevice;
        currentScreen = failureScreen;
    }
    captureSamplesEnum = alcGetEnumValue(captureDevice, "ALC_CAPTURE_SAMPLES");
    if (readAlError() != AL_NO_ERROR) {
        failureReason = noCaptureDevice;
        currentScreen = failureScreen;
    }
}

void startCapture() {
    if (!captureRunning) {
        captureHooks.startDevice();
        captureRunning = true;
    }
    // Wait for the first sample, so that what is dropped below really is
    // everything captured before this call.
    const int64_t waitStart = captureHooks.wallClockMs();
    int32_t count = 0;
    while (count <= 0) {
        count = captureHooks.pendingSamples();
        if (count > 0) break;
        if (captureHooks.wallClockMs() - waitStart >= kCaptureTimeoutMs) {
            giveUpOnDevice();
            return;
        }
        captureHooks.sleepOneMillisecond();
    }
    if (count < kCaptureRingSize) {
        readIntoCaptureBlock(count);
        return;
    }
    // The ring was full, so sound has been lost already: drain until the
    // device answers that nothing is waiting.
    readIntoCaptureBlock(count);
    for (;;) {
        count = captureHooks.pendingSamples();
        if (count <= 0) break;
        readIntoCaptureBlock(count);
    }
}

void stopCapture() {
    if (!captureRunning) return;
    captureHooks.stopDevice();
    captureRunning = false;
}

bool readCaptureBlock() {
    if (!captureRunning) {
        fillSilentBlock();
        return false;
    }
    const int64_t waitStart = captureHooks.wallClockMs();
    while (captureHooks.pendingSamples() < kCaptureBlockSize) {
        if (captureHooks.wallClockMs() - waitStart >= kCaptureTimeoutMs) {
            giveUpOnDevice();
            fillSilentBlock();
            return false;
        }
        captureHooks.sleepOneMillisecond();
    }
    captureHooks.readSamples(captureBlock.data(), kCaptureBlockSize);
    return true;
}

}  // namespace vm
