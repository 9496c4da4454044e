// The one way from the microphone to a pitch: every sung or clapped take is
// read block by block. A take is one PitchTake, made when the part begins;
// each frame calls nextPitchReading once, which takes the next captured block
// into the recorded take, analyses the window of the previous and the newest
// block and gives back one reading. Nothing here allocates: a reading costs
// the same every 46 ms frame.
//
// Windows that do not follow a live take (a note's onset, a take read back
// from its file, a test signal) go through analyseWindow, the same analysis.
// A unit that keeps more per take (per-block records) derives its take from
// PitchTake and hands it to these steps.
#pragma once

#include <cstdint>

namespace vm {

// A frequency below this is one of the pitch codes, not a pitch.
inline constexpr double kNoPitchBelowHz = 10.0;

// The first block of a take is written here; the samples before it are the
// cleared head, so the first window holds silence and the first block.
inline constexpr int32_t kTakeStartPosition = 2048;
// A block written at or beyond this position is the last before the take
// starts again at kTakeStartPosition (about 300 s of sound).
inline constexpr int32_t kLastRecordPosition = 13225904;

// One window's result.
struct PitchReading {
    double frequency = 0.0;     // hertz, or a PitchCode
    int32_t level = 0;          // peak after centring, 0..32767
    int32_t peakPosition = 0;   // from the newest block's start once loud enough; negative in the older block
    double absoluteSum = 0.0;   // sum of the absolute sample values of the raw window
    bool soundCaptured = true;  // false: the block is silence (capture stopped, or the microphone went quiet)
    bool hasPitch() const { return frequency >= kNoPitchBelowHz; }
};

// Where a take stands: where its next block is written, where its next window
// starts (the block written before it, or the head after a restart), and the
// detector's period carried from block to block.
struct PitchTake {
    int32_t recordPosition = kTakeStartPosition;
    int32_t analysisStart = 0;
    double period = 0.0;
};

// A take begins: its positions and period at their start values and the head
// of recordingBuffer cleared. (The engine sets consumedSampleCount itself, as
// a part that resumes keeps its count.)
void beginPitchTake(PitchTake& take);

// Reads the next block (readCaptureBlock) and appends it to recordingBuffer
// at the take's record position. After a block written at kLastRecordPosition
// or beyond, the block is copied to the head too and the take starts again at
// kTakeStartPosition. False when the block is silence (see readCaptureBlock).
bool captureTakeBlock(PitchTake& take);

// smoothAndMeasure and detectPitch over the 4096 samples of recordingBuffer
// from start, into analysisBuffer; period as detectPitch carries it.
PitchReading analyseWindow(int32_t start, double& period);

// analyseWindow at the take's analysis start, the window of the previous and
// the newest block; the next window then starts with the newest block.
PitchReading analyseTakeWindow(PitchTake& take);

// The frame's step: captureTakeBlock, analyseTakeWindow, and the block counted
// in consumedSampleCount.
PitchReading nextPitchReading(PitchTake& take);

}  // namespace vm
