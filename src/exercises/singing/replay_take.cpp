/*
 * Keeps the last take and gives a view, not a copy, of its samples, cut to the recording buffer's
 * size.
 */
#include "exercises/singing/replay_take.h"

#include <algorithm>

#include "audio_input/pitch_analysis.h"

namespace vm {

LastTake lastTake;

std::span<const int16_t> lastTakeSamples() {
    const int32_t count = std::clamp(lastTake.sampleCount, 0, kRecordingBufferSize);
    return std::span<const int16_t>(recordingBuffer.data(), static_cast<std::size_t>(count));
}

}  // namespace vm
