// The microphone: 44,100 samples per second, 16-bit mono, captured by OpenAL
// into a 5 s ring that the device fills on its own. The program polls it: an
// exercise starts capture when a sung part begins, takes the sound in blocks of
// 2048 samples (one frame each) and stops capture when the part ends.
//
// Every unit that reads blocks calls readCaptureBlock, the one reader with a
// time-out: a microphone that stops delivering (unplugged) never freezes the
// program; capture is stopped, the user is told, and reads return silence.
#pragma once

#include <array>
#include <cstdint>

#include <AL/alc.h>

namespace vm {

// The default capture device (none: the failure screen is shown) and the
// enumeration value for its count of waiting samples.
extern ALCdevice* captureDevice;
extern int32_t captureSamplesEnum;

inline constexpr int32_t kCaptureRate = 44100;
inline constexpr int32_t kCaptureBlockSize = 2048;
inline constexpr int32_t kCaptureRingSize = 220500;   // 5 s
inline constexpr int32_t kCaptureDrainLimit = 882000;
inline constexpr int32_t kCaptureBlockCapacity = 882008;
inline constexpr int32_t kCaptureTimeoutMs = 2000;

// Destination of every capture read: a block goes to entries 0..2047, and
// startCapture drains stale sound into it.
extern std::array<int16_t, kCaptureBlockCapacity> captureBlock;

// Start-up: the capture queries on the default device, then opens the default
// capture device (44,100 Hz, mono 16, 220,500-sample ring) and looks up the
// pending-sample enumeration. A missing device (or a failed lookup) records
// failure reason 1 and makes the failure screen the live screen. Expects the
// playback context of start-up to be current (if there is one).
void openCaptureDevice();

// Starts capture if it is not running and throws away everything captured so
// far, so that the next block read returns sound captured after this call.
void startCapture();

// Stops capture if it is running.
void stopCapture();

// Takes the next 2048 samples into captureBlock[0..2047], sleeping 1 ms per
// poll until they exist. Returns true for captured sound. Returns false with
// 2048 zeros when capture is not running, or when 2 s pass without a full
// block: then capture is stopped and the device-lost alert is raised. Either
// way the caller counts the block as consumed, as for any block.
bool readCaptureBlock();

// What the real device hooks call when the device stops delivering sound:
// start-up points it at the alert that tells the user (none: nothing is said).
extern void (*captureDeviceLostNotice)();

// Captured samples waiting in the device (0 without a device).
int32_t pendingCaptureSamples();

// Where capture gets its device and its clock; tests replace them so capture
// runs against a scripted device. useRealCaptureHooks restores OpenAL.
struct CaptureHooks {
    void (*startDevice)();
    void (*stopDevice)();
    int32_t (*pendingSamples)();
    void (*readSamples)(int16_t* destination, int32_t count);
    void (*sleepOneMillisecond)();
    int64_t (*wallClockMs)();
    void (*deviceLost)();
};
extern CaptureHooks captureHooks;
void useRealCaptureHooks();

}  // namespace vm
