// The landmarks of a smoothed analysis window: maxima and minima separated by a
// large enough swing, and the zero crossings that lead up to them. Two small
// state machines with hysteresis (one for peaks, one for troughs) walk the
// window once; thresholds scale with the window's level so that ripples on a
// slope are not taken for peaks. The merged, time-ordered list with sub-sample
// positions is what the period detector works on.
#pragma once

#include <array>
#include <cstdint>

namespace vm {

inline constexpr int32_t kAnalysisWindowSize = 4096;
inline constexpr int32_t kWaveEventListCapacity = 4096;
inline constexpr int32_t kMergedWaveEventCapacity = 16384;
inline constexpr int32_t kPeriodMarkCount = 882004;

enum class WaveEventType : int32_t {
    risingCrossing = 1,
    fallingCrossing = 2,
    maximum = 3,
    minimum = 4,
};

struct WaveEvent {
    int32_t sample = 0;          // index at which the event was found
    double exactPosition = 0.0;  // sub-sample position, set by the merge
    int32_t value = 0;           // y at a maximum or minimum, 0 for a crossing
    WaveEventType type = WaveEventType::risingCrossing;
    bool marginal = false;
};

struct WaveEventList {
    std::array<WaveEvent, kWaveEventListCapacity> events;
    int32_t count = 0;
};

// The swing thresholds derived from a window's level.
struct SwingThresholds {
    int32_t strongDrop;
    int32_t confirmDrop;
    int32_t crossingSwing;
    int32_t strongCrossingSwing;
};
SwingThresholds swingThresholds(int32_t level);

// The four lists of the last collection, in sample order.
extern WaveEventList waveMaxima;
extern WaveEventList waveMinima;
extern WaveEventList risingCrossings;
extern WaveEventList fallingCrossings;

// The merged list of the last merge.
extern std::array<WaveEvent, kMergedWaveEventCapacity> waveEvents;
// Stays loose: the length of waveEvents, which the analysis and the scope both read.
extern int32_t waveEventCount;

// One mark per window position for the scope display: the event type found
// there (1 rising crossing, 2 falling crossing, 3 maximum, 4 minimum).
extern std::array<int32_t, kPeriodMarkCount> periodMarks;

// Fills the four lists from y[0..4095] (smoothed samples plus offset) with the
// thresholds of level L.
void collectWaveEvents(const int32_t* y, int32_t level);

// Merges the four lists into waveEvents in sample order, gives every event its
// exact position (in the merged list and in its own list) and marks it in
// periodMarks. A merge that leaves a list unconsumed stops the program (3755).
void mergeWaveEvents(const int32_t* y);

}  // namespace vm
