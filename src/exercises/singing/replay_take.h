// The take the replay works on: the samples of the last singing take of this
// run, from the start of recordingBuffer (audio_input/pitch_analysis.h). The
// singing lesson sets the count when it saves a take; 0 means this run has no
// take, and the score overview then offers no replay.
#pragma once

#include <cstdint>
#include <span>

namespace vm {

struct LastTake {
    int32_t sampleCount = 0;
};
extern LastTake lastTake;

// The first lastTake.sampleCount samples of recordingBuffer (at most the whole buffer).
std::span<const int16_t> lastTakeSamples();

}  // namespace vm
