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

int32_t deviceWaitingSamples() {
    ALCint count = 0;
    if (captureDevice) alcGetIntegerv(captureDevice, captureSamplesEnum, 1, &count);
    return count;
}

constexpr CaptureHooks kRealCaptureHooks{realStartDevice,    realStopDevice,          deviceWaitingSamples,
                                         realReadSamples,    realSleepOneMillisecond, realWallClockMs,
                                         tellCaptureDeviceLost};

void fillSilentBlock() { std::fill(captureBlock.begin(), captureBlock.begin() + kCaptureBlockSize, int16_t{0}); }

// A read larger than captureBlock would overrun it; so much pending sound
// cannot come from a working 5 s ring.
void readIntoCaptureBlock(int32_t count) {
    if (count > kCaptureDrainLimit) stopProgram(0, 5001);
    captureHooks.readSamples(captureBlock.data(), count);
}

// What the reads know of the device's flow since capture started: when it
// last delivered (the waiting count grew), the count seen last (less what
// was read since), and how many samples of silence the reads have handed out
// since sound last flowed. Tests that only set captureRunning have no start.
struct CaptureFlow {
    bool started = false;
    int64_t lastDeliveryMs = 0;
    int32_t lastSeenWaiting = 0;
    int64_t silenceHanded = 0;
};
CaptureFlow flow;
// The device's silence while capture ran in earlier runs (takes), since it
// last delivered: a dead device is found however short the takes are.
int64_t earlierSilenceMs = 0;
CaptureMark heard;

constexpr int64_t samplesInMs(int64_t ms) { return ms * kCaptureRate / 1000; }

// The waiting count, noting a delivery when it grew since the last look.
int32_t lookAtDevice() {
    const int32_t waiting = captureHooks.pendingSamples();
    if (waiting > flow.lastSeenWaiting) {
        flow.lastDeliveryMs = captureHooks.wallClockMs();
        earlierSilenceMs = 0;
    }
    flow.lastSeenWaiting = waiting;
    return waiting;
}

int64_t silenceSoFarMs() { return captureHooks.wallClockMs() - flow.lastDeliveryMs; }

// The device has delivered nothing for longer than a late block takes.
bool deviceSilent() { return frameClock.captureRunning && flow.started && silenceSoFarMs() >= kCaptureLateBlockWaitMs; }

// Everything waiting is read away; a full ring (sound already lost) is
// drained until the device answers that nothing is left.
void dropEverythingWaiting(int32_t waiting) {
    if (waiting <= 0) return;
    readIntoCaptureBlock(waiting);
    if (waiting >= kCaptureRingSize) {
        for (;;) {
            const int32_t more = captureHooks.pendingSamples();
            if (more <= 0) break;
            readIntoCaptureBlock(more);
        }
    }
    flow.lastSeenWaiting = 0;
}

void giveUpOnDevice() {
    stopCapture();
    earlierSilenceMs = 0;
    ++heard.giveUps;
    captureHooks.deviceLost();
}

}  // namespace

CaptureHooks captureHooks = kRealCaptureHooks;

void useRealCaptureHooks() { captureHooks = kRealCaptureHooks; }

int32_t captureSilenceWaiting() {
    if (!deviceSilent()) return 0;
    const int64_t due = samplesInMs(silenceSoFarMs()) - flow.silenceHanded;
    return static_cast<int32_t>(std::clamp<int64_t>(due, 0, kCaptureRingSize));
}

int32_t pendingCaptureSamples() {
    if (!frameClock.captureRunning) return captureHooks.pendingSamples();
    const int32_t waiting = lookAtDevice();
    return waiting + captureSilenceWaiting();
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
        session.failureReason = noCaptureDevice;
        session.currentScreen = failureScreen;
    }
    captureSamplesEnum = alcGetEnumValue(captureDevice, "ALC_CAPTURE_SAMPLES");
    if (readAlError() != AL_NO_ERROR) {
        session.failureReason = noCaptureDevice;
        session.currentScreen = failureScreen;
    }
}

void resetCaptureFlow() {
    flow = {};
    earlierSilenceMs = 0;
    heard = {};
}

CaptureMark captureMark() { return heard; }

bool captureFailedSince(const CaptureMark& mark) {
    return heard.giveUps != mark.giveUps || heard.silentBlocks != mark.silentBlocks;
}

void closeCaptureDevice() {
    if (!captureDevice) return;
    stopCapture();
    alcCaptureCloseDevice(captureDevice);
    captureDevice = nullptr;
}

void startCapture() {
    if (frameClock.captureRunning) {
        flow.silenceHanded = 0;
        dropEverythingWaiting(lookAtDevice());
        return;
    }
    captureHooks.startDevice();
    frameClock.captureRunning = true;
    flow = {};
    flow.started = true;
    flow.lastDeliveryMs = captureHooks.wallClockMs();
    // What waits at the start is old (left in the ring before the last
    // stop), not a sign of the device delivering.
    dropEverythingWaiting(captureHooks.pendingSamples());
}

void stopCapture() {
    if (!frameClock.captureRunning) return;
    captureHooks.stopDevice();
    frameClock.captureRunning = false;
    if (flow.started) earlierSilenceMs += silenceSoFarMs();
    flow = {};
}

bool readCaptureBlock() {
    if (!frameClock.captureRunning) {
        fillSilentBlock();
        return false;
    }
    int32_t waiting = lookAtDevice();
    while (waiting < kCaptureBlockSize && silenceSoFarMs() < kCaptureLateBlockWaitMs) {
        captureHooks.sleepOneMillisecond();
        waiting = lookAtDevice();
    }
    if (waiting < kCaptureBlockSize) {
        if (earlierSilenceMs + silenceSoFarMs() >= kCaptureSilenceLimitMs) {
            giveUpOnDevice();
        } else {
            flow.silenceHanded += kCaptureBlockSize;
            ++heard.silentBlocks;
        }
        fillSilentBlock();
        return false;
    }
    if (flow.silenceHanded > 0) {
        // Sound flows again. What the device kept back while silent blocks
        // stood in for it is old now: the take goes on with the newest sound.
        const auto late = static_cast<int32_t>(std::min<int64_t>(flow.silenceHanded, waiting - kCaptureBlockSize));
        if (late > 0) readIntoCaptureBlock(late);
        waiting -= late;
        flow.silenceHanded = 0;
    }
    captureHooks.readSamples(captureBlock.data(), kCaptureBlockSize);
    flow.lastSeenWaiting = waiting - kCaptureBlockSize;
    return true;
}

}  // namespace vm
