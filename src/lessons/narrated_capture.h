// Listening in a narrated lesson: while a page listens (a hummed note, a sung
// demonstration) the script takes one 2048-sample microphone block per frame,
// appends it to the take, measures the window of the previous and the newest
// block, and writes the block's pitch and level into the take's per-block
// arrays. Lesson 1 then looks for a steady hummed pitch in those arrays and
// compares two hummed notes.
//
// The blocks go through the program's one door from the microphone to a
// pitch (audio_input/block_analysis.h), whose reads time out: a microphone
// that stops delivering ends the take quietly instead of holding the lesson.
#pragma once

#include <array>
#include <cstdint>

#include "audio_input/block_analysis.h"
#include "song/engine/song_clock.h"

namespace vm {

// The take's block room and its last block (kTakeBlockCapacity,
// kLastTakeBlock) are the song clock's: the block index is held at the last.
inline constexpr int32_t kStableRunTableSize = 961;      // so the last block examined is at most 960
inline constexpr double kAmplitudeScale = 7.62939453125e-08;  // the window's mean |sample| / 3200

// Lesson 1 counts a block as pitched above these.
inline constexpr double kRunPitchFloorHz = 50.0;
inline constexpr double kComparePitchFloorHz = 55.0;

// One lesson's take: where blocks go in the recording, the analysis window
// and the detector's period (the PitchTake), and the per-block results. Start
// values as a take begins.
struct NarratedTake : PitchTake {
    double blockAbsSum = 0;                       // sum of |sample| over the last window
    int32_t takeBlockIndex = -1;                  // the current block; -1 before the first
    int32_t noteX = 0;                            // x of the melody note current at the block
    std::array<double, kTakeBlockCapacity> blockFrequency{};
    std::array<float, kTakeBlockCapacity> blockPitchHeight{};
    std::array<int32_t, kTakeBlockCapacity> blockAmplitude{};
    std::array<int32_t, kTakeBlockCapacity> blockTimeMs{};
    std::array<int32_t, kTakeBlockCapacity> blockPeakLevel{};
    std::array<int32_t, kTakeBlockCapacity> blockPeakOffset{};
    std::array<int32_t, kTakeBlockCapacity> blockNoteX{};
    // Hands an analysed block to the song engine's scoring (the demonstrations
    // of the later lessons); none: the block is only measured.
    void (*scoreBlock)(int32_t blockSampleBase, int32_t peakLevel, int32_t peakOffset) = nullptr;
};

// A take begins: the head of the recording (8192 samples) and the block
// frequencies 0..6460 cleared, the positions at their start, no block yet,
// the program's consumed-sample count at 0.
void beginNarratedTake(NarratedTake& take);

// The next block is appended to the take by captureTakeBlock
// (audio_input/block_analysis.h): the position grows by 2048 until a block
// has been written at 13,225,904; then the recording starts again at 2048,
// with that last block copied to the head so that the next window still holds
// the previous block and the newest one.

// Measures the window from analysisStart (4096 samples: the previous block
// and the newest), stores the block's results at takeBlockIndex (held within
// 0..6459), moves the window on, and returns the block's frequency (a code
// below 10 Hz when there is no pitch).
double analyseCaptureBlock(NarratedTake& take);

// The level of a window, 0..10: its mean absolute sample over 3200, to the
// nearest whole number (halves to even); 1 for a quiet window that still
// has a pitch.
int32_t blockAmplitudeOf(double absoluteSum, double frequency);
// Milliseconds of analysed sound, the fraction cut off.
int32_t blockTimeOf(int32_t consumedSamples);

// The band of a reference: r / P < f < r x P with P = 2^(cents / 1200).
double centsFactor(int32_t toleranceCents);
bool inPitchBand(double reference, double frequency, int32_t toleranceCents);

// 2 the same note (inside the band), 3 too high (at or above the band's top),
// 1 too low (at or below its bottom, above 55 Hz), 0 no pitch.
int32_t compareHummedPitches(int32_t toleranceCents, double reference, double measured);

// The longest run of pitched blocks (above 50 Hz) starting at a block
// 0..lastBlock whose pitches stay in the band of the run's first block; the
// first of equal runs wins. Runs may go on past lastBlock. True, with the
// run's mean frequency, when it holds at least minRun blocks; else false
// and frequency 0.
bool findStablePitchRun(const NarratedTake& take, int32_t lastBlock, int32_t toleranceCents, int32_t minRun,
                        double& frequency);
// The same with every block measured against the band of `reference`; a run
// of minRunNear blocks near the reference wins over any other. Failing that,
// findStablePitchRun with minRun.
bool findStablePitchRunNear(const NarratedTake& take, int32_t lastBlock, int32_t toleranceCents, double reference,
                            int32_t minRunNear, int32_t minRun, double& frequency);

}  // namespace vm
