// Loudness and pitch of the last two capture blocks of a take (a 4096-sample
// window). The window is smoothed, its level and centring offset measured, then
// the spacings between like waveform events vote for a period, and the best
// supported period is confirmed by a run of events that repeat one period
// later. When no pitch can be given, the frequency carries a code below 10.
#pragma once

#include <array>
#include <cstdint>

#include "audio_input/waveform_events.h"

namespace vm {

inline constexpr int32_t kRecordingBufferSize = 13230000;  // 300 s at 44,100 Hz
inline constexpr int32_t kRecordingHeadSize = 8192;
inline constexpr int32_t kAnalysisBufferSize = 4104;

// The recorded take: the singing engines write it block by block from index
// 2048 on; the analysis reads its windows from here.
extern std::array<int16_t, kRecordingBufferSize> recordingBuffer;

// The smoothed window of the last analysis; the scope display reads it too.
extern std::array<int16_t, kAnalysisBufferSize> analysisBuffer;

// Frequency results below 10 Hz mean "no pitch" and say why.
namespace PitchCode {
inline constexpr double tooSoft = 6.0;         // level below 4000
inline constexpr double tooFewEvents = 5.0;    // fewer than two maxima or rising crossings
inline constexpr double quietWindow = 3.0;     // absolute sum of 50,000 or less
inline constexpr double noStablePeriod = 1.0;  // no candidate confirmed by a long enough run
}  // namespace PitchCode

inline constexpr int32_t kSpacingVoteBins = 843;  // spacings -5 .. 837

// Sets samples 0..8191 of recordingBuffer to 0.
void clearRecordingHead();

// What smoothAndMeasure finds in a raw window; detectPitch reads it back.
struct WindowMeasure {
    int32_t level = 0;         // peak after centring, 0..32767
    int32_t peakPosition = 0;  // window index of that peak (detectPitch makes it relative to the newest block)
    int16_t offset = 0;        // the correction that centres the window between its extremes
    double absoluteSum = 0.0;  // sum of the absolute sample values
};

// Smooths recordingBuffer[start .. start + 4095] into smoothed (4096 samples)
// and measures the raw window. start must lie within 0 .. kRecordingBufferSize
// - 4096.
WindowMeasure smoothAndMeasure(int32_t start, int16_t* smoothed);

// Period detection on a window measured by smoothAndMeasure: hertz or a
// PitchCode. The window's peak position is made relative to the newest block
// (minus 2048) once the window is loud enough; period is the caller's
// continuity between blocks (0 at the start of a take), read and rewritten.
// Not reentrant: a nested call stops the program (3754).
double detectPitch(const int16_t* smoothed, WindowMeasure& window, double& period);

// ---- Inner steps, exposed for tests and the scope display -----------------

// Votes of the last detectPitch call: bin b counts spacing b - 5.
extern std::array<int32_t, kSpacingVoteBins> spacingVotes;

// The three candidate entries of the last call (entry 1 first) and the
// period chosen among them.
struct PeriodCandidate {
    int32_t votes;
    int32_t spacing;
};
extern std::array<PeriodCandidate, 3> periodCandidates;
// Stays loose: the last block's result beside periodCandidates, read by the scope display.
extern int32_t candidatePeriod;

// Adds the spacing votes of the four event lists to spacingVotes (cleared first).
void voteSpacings();

// Picks the three candidates from spacingVotes and returns the candidate period,
// favouring the one that continues previousPeriod.
int32_t chooseCandidatePeriod(double previousPeriod);

// The merged event that repeats event k one period later, or -1. spacing gets
// the distance between the two exact positions.
int32_t findPeriodMatch(int32_t k, int32_t period, int32_t level, double& spacing);

// The longest run of merged events that each repeat one period later: its
// number of matches and the sum of their spacings.
struct PeriodRun {
    int32_t length;
    double spacingSum;
};
PeriodRun longestPeriodRun(int32_t period, int32_t level);

// Events needed in a row to confirm a candidate period.
int32_t requiredRunLength(int32_t period);

}  // namespace vm
