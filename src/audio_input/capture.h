// The microphone: 44,100 samples per second, 16-bit mono, captured by OpenAL
// into a 5 s ring that the device fills on its own. The program polls it: an
// exercise starts capture when a sung part begins, takes the sound in blocks of
// 2048 samples (one frame each) and stops capture when the part ends.
//
// Every unit that reads blocks calls readCaptureBlock, and no read holds the
// frame for long: a device that is slow to start (a busy sound server, a
// Bluetooth headset waking up) or that pauses gets silent blocks in the
// meantime, so the frames and the take go on and stay in step with the clock.
// Only a device that delivers nothing at all for kCaptureSilenceLimitMs is
// given up: capture is stopped, the user is told, and reads return silence.
#pragma once

#include <array>
#include <cstdint>

#include <AL/alc.h>

namespace vm {

// The default capture device (none: the failure screen is shown) and the
// enumeration value for its count of waiting samples.
extern ALCdevice* captureDevice;
// Stays loose: the device and its enumeration value are opened and closed together, once per run.
extern int32_t captureSamplesEnum;

inline constexpr int32_t kCaptureRate = 44100;
inline constexpr int32_t kCaptureBlockSize = 2048;
inline constexpr int32_t kCaptureRingSize = 220500;   // 5 s
inline constexpr int32_t kCaptureDrainLimit = 882000;
inline constexpr int32_t kCaptureBlockCapacity = 882008;
// A busy machine (every core loaded, a sound server behind) delivers the first
// block about 50-200 ms after the start and leaves gaps of up to about 0.7 s
// between deliveries (bench/capture-start); a headset waking up takes a few
// seconds. Only ten seconds without any sound mean the device is gone.
inline constexpr int32_t kCaptureSilenceLimitMs = 10000;
// How long a frame waits for a block that is due but late: the device's usual
// gaps pass unnoticed, a longer one costs the frame no more than this.
inline constexpr int32_t kCaptureLateBlockWaitMs = 500;

// Destination of every capture read: a block goes to entries 0..2047, and
// startCapture drains stale sound into it.
extern std::array<int16_t, kCaptureBlockCapacity> captureBlock;

// Start-up: the capture queries on the default device, then opens the default
// capture device (44,100 Hz, mono 16, 220,500-sample ring) and looks up the
// pending-sample enumeration. A missing device (or a failed lookup) records
// failure reason 1 and makes the failure screen the live screen. Expects the
// playback context of start-up to be current (if there is one).
void openCaptureDevice();

// Stops capture and closes the device, so that nothing of it is left open
// when the program ends; without a device it does nothing.
void closeCaptureDevice();

// Starts capture if it is not running and throws away everything captured so
// far, so that the next block read returns sound captured after this call.
// Never waits for the device.
void startCapture();

// Stops capture if it is running.
void stopCapture();

// Takes the next 2048 samples into captureBlock[0..2047] and returns true.
// When they are not there yet the read waits (1 ms polls) only while the
// device delivered something within kCaptureLateBlockWaitMs; otherwise it
// returns false with 2048 zeros at once, standing in for the sound that is
// late. When sound flows again, as much of its backlog as such silent blocks
// stood in for is dropped (never the newest block): with the frames paced by
// pendingCaptureSamples the take keeps its place in time. Once the device
// has delivered nothing for kCaptureSilenceLimitMs of running capture (since
// its last delivery, across stops and starts, so that short takes on a dead
// device add up) capture is stopped and the lost-device alert is raised. Without capture, reads return silence at once. Either way the
// caller counts the block as consumed, as for any block.
bool readCaptureBlock();

// Forgets what the reads learnt of the device's flow and what capture has met
// (captureMark): the state of a program that has not captured yet.
void resetCaptureFlow();

// What capture has met so far: its give-ups and the silent blocks it handed
// out for a device that was late. An engine takes a mark when a sung part
// begins; when capture failed since, the part was not fully heard (the
// device was silent in it, or was given up) and it is not judged.
struct CaptureMark {
    int32_t giveUps = 0;
    int64_t silentBlocks = 0;
};
CaptureMark captureMark();
bool captureFailedSince(const CaptureMark& mark);

// What the real device hooks call when capture gives up on a silent device:
// start-up points it at the alert that tells the user (none: nothing is said).
extern void (*captureDeviceLostNotice)();

// The samples waiting for the frames: the device's, and while the device has
// been silent for longer than a late block takes, the silence standing in for
// the time since it last delivered, so that the frame timer keeps the frames
// at the pace of the sound they stand for. (0 without a device.)
int32_t pendingCaptureSamples();
// The part of pendingCaptureSamples that is such silence.
int32_t captureSilenceWaiting();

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
