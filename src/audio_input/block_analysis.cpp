#include "audio_input/block_analysis.h"

#include <algorithm>

#include "audio_input/capture.h"
#include "audio_input/pitch_analysis.h"
#include "core/program_state.h"

namespace vm {

void beginPitchTake(PitchTake& take) {
    take = {};
    clearRecordingHead();
}

bool captureTakeBlock(PitchTake& take) {
    const bool captured = readCaptureBlock();
    // A position no block fits at would write past the recording.
    const int32_t position =
        std::clamp(take.recordPosition, kTakeStartPosition, kRecordingBufferSize - kCaptureBlockSize);
    std::copy_n(captureBlock.begin(), kCaptureBlockSize, recordingBuffer.begin() + position);
    if (position < kLastRecordPosition) {
        take.recordPosition = position + kCaptureBlockSize;
    } else {
        // The next window still needs this block as its older half.
        std::copy_n(captureBlock.begin(), kCaptureBlockSize, recordingBuffer.begin());
        take.recordPosition = kTakeStartPosition;
    }
    return captured;
}

PitchReading analyseWindow(int32_t start, double& period) {
    WindowMeasure window = smoothAndMeasure(start, analysisBuffer.data());
    PitchReading reading;
    reading.frequency = detectPitch(analysisBuffer.data(), window, period);
    reading.level = window.level;
    reading.peakPosition = window.peakPosition;
    reading.absoluteSum = window.absoluteSum;
    return reading;
}

PitchReading analyseTakeWindow(PitchTake& take) {
    const int32_t start = std::clamp(take.analysisStart, 0, kRecordingBufferSize - 2 * kCaptureBlockSize);
    const PitchReading reading = analyseWindow(start, take.period);
    // After a restart the block just analysed lies in the head.
    take.analysisStart = take.recordPosition - kCaptureBlockSize;
    return reading;
}

PitchReading nextPitchReading(PitchTake& take) {
    const bool captured = captureTakeBlock(take);
    PitchReading reading = analyseTakeWindow(take);
    reading.soundCaptured = captured;
    frameClock.consumedSampleCount += kCaptureBlockSize;
    return reading;
}

}  // namespace vm
