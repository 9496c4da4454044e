// How long the default capture device takes, after capture starts, until its
// first sample and its first full block (2048 samples) wait to be read: the
// figures the capture's patience is set from. The device is opened as
// start-up opens it; each round starts capture, polls the waiting samples
// every millisecond as the capture's reader does, and stops capture again,
// with a pause between rounds like the pause between two takes. The first
// round is the first start after the device was opened, the slowest case.
//
// Then it reads a stream block by block for a while and reports the longest
// gap between two deliveries of the device.
//
//   scripts/own-headless-env build/bench/capture-start/capture_start_bench [rounds] [pause ms] [stream s]
//
// To see it on a machine with every processor busy, start a busy loop per
// core beside it first: for i in $(seq 8); do (while :; do :; done) & done
#include <AL/alc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "app/startup.h"
#include "audio_input/capture.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from) {
    return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

struct Round {
    double firstSample = -1;
    double firstBlock = -1;
};

// Starts the device, polls until a block waits (at most 30 s), stops it and
// throws the sound away.
Round measureRound() {
    Round round;
    const Clock::time_point start = Clock::now();
    alcCaptureStart(vm::captureDevice);
    while (msSince(start) < 30000) {
        const int32_t waiting = vm::pendingCaptureSamples();
        if (waiting > 0 && round.firstSample < 0) round.firstSample = msSince(start);
        if (waiting >= vm::kCaptureBlockSize) {
            round.firstBlock = msSince(start);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    alcCaptureStop(vm::captureDevice);
    const int32_t left = std::min(vm::pendingCaptureSamples(), vm::kCaptureDrainLimit);
    if (left > 0) alcCaptureSamples(vm::captureDevice, vm::captureBlock.data(), left);
    return round;
}

// Reads blocks as they come for the given seconds and returns the longest
// time in which the waiting count did not grow (the device's longest gap
// between two deliveries) and the largest delivery in samples.
struct Stream {
    double longestGapMs = 0;
    int32_t largestDelivery = 0;
};
Stream measureStream(double seconds) {
    Stream stream;
    alcCaptureStart(vm::captureDevice);
    const Clock::time_point start = Clock::now();
    Clock::time_point lastGrowth = start;
    int32_t seen = 0;
    bool flowing = false;
    while (msSince(start) < seconds * 1000) {
        int32_t waiting = vm::pendingCaptureSamples();
        if (waiting > seen) {
            if (flowing) {
                stream.longestGapMs = std::max(stream.longestGapMs, msSince(lastGrowth));
                stream.largestDelivery = std::max(stream.largestDelivery, waiting - seen);
            }
            flowing = true;
            lastGrowth = Clock::now();
        }
        while (waiting >= vm::kCaptureBlockSize) {
            alcCaptureSamples(vm::captureDevice, vm::captureBlock.data(), vm::kCaptureBlockSize);
            waiting -= vm::kCaptureBlockSize;
        }
        seen = waiting;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    alcCaptureStop(vm::captureDevice);
    return stream;
}

double median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const int pauseMs = argc > 2 ? std::max(0, std::atoi(argv[2])) : 500;
    const int streamSeconds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 30;
    vm::openPlaybackDevice();
    vm::openCaptureDevice();
    if (!vm::captureDevice) {
        std::fprintf(stderr, "no capture device\n");
        return 1;
    }
    std::vector<double> samples, blocks;
    int never = 0;
    for (int r = 0; r < rounds; ++r) {
        const Round round = measureRound();
        std::printf("round %2d: first sample %8.1f ms, first block %8.1f ms\n", r + 1, round.firstSample,
                    round.firstBlock);
        std::fflush(stdout);
        if (round.firstBlock < 0) ++never;
        else {
            samples.push_back(round.firstSample);
            blocks.push_back(round.firstBlock);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
    }
    std::printf("%d rounds: first block median %.1f ms, longest %.1f ms (first round %.1f ms); first sample median "
                "%.1f ms, longest %.1f ms; no block within 30 s: %d\n",
                rounds, median(blocks), blocks.empty() ? -1.0 : *std::max_element(blocks.begin(), blocks.end()),
                blocks.empty() ? -1.0 : blocks.front(), median(samples),
                samples.empty() ? -1.0 : *std::max_element(samples.begin(), samples.end()), never);
    const Stream stream = measureStream(streamSeconds);
    std::printf("a %d s stream read block by block: longest gap between deliveries %.1f ms, largest delivery %d "
                "samples\n",
                streamSeconds, stream.longestGapMs, stream.largestDelivery);
    return 0;
}
