#include "audio_input/waveform_events.h"

#include <algorithm>
#include <cmath>

#include "core/stop.h"

namespace vm {

WaveEventList waveMaxima;
WaveEventList waveMinima;
WaveEventList risingCrossings;
WaveEventList fallingCrossings;
std::array<WaveEvent, kMergedWaveEventCapacity> waveEvents;
int32_t waveEventCount = 0;
std::array<int32_t, kPeriodMarkCount> periodMarks{};

namespace {

enum class MachineState { seeking, moving, settling };  // moving: rising or falling

void append(WaveEventList& list, int32_t sample, int32_t value, WaveEventType type, bool marginal) {
    WaveEvent& e = list.events[static_cast<std::size_t>(list.count++)];
    e.sample = sample;
    e.exactPosition = 0.0;
    e.value = value;
    e.type = type;
    e.marginal = marginal;
}

// The peak machine finds maxima (and the rising crossings before them); the
// trough machine is the same with every comparison mirrored. `sign` folds the
// mirror in: the trough machine runs the peak machine's logic on -y, so a
// "greater" of the peak machine is a "less" of the trough machine. Values are
// flipped back when events are stored.
struct ExtremumMachine {
    MachineState state = MachineState::seeking;
    int32_t extremeValue = 0;  // peak value (or the negated trough value)
    int32_t extremeSample = 0;
    int32_t floor = 0;         // floor (or negated ceiling)
    int32_t settleLow = 0;
    int32_t lowBefore = 0;
    int32_t lowWhileMoving = 0;
    int32_t attachedLow = 0;
    int32_t crossingBefore = -1;
    int32_t crossingWhileMoving = -1;
    int32_t attachedCrossing = -1;
};

struct MachineKind {
    int32_t sign;                 // +1 peaks, -1 troughs
    WaveEventList* extrema;
    WaveEventList* crossings;
    WaveEventType extremumType;
    WaveEventType crossingType;
};

void startMachine(ExtremumMachine& m, int32_t first) {
    m = ExtremumMachine{};
    m.extremeValue = m.floor = m.settleLow = first;
    m.lowBefore = m.lowWhileMoving = m.attachedLow = first;
}

// Steps A (peaks) or B (troughs) for one sample; cur is already sign-folded.
void stepMachine(ExtremumMachine& m, const MachineKind& kind, const SwingThresholds& t, int32_t i, int32_t cur) {
    switch (m.state) {
    case MachineState::seeking:
        if (cur - m.floor > t.confirmDrop) {
            m.state = MachineState::moving;
            m.extremeValue = cur;
            m.extremeSample = i;
            m.attachedLow = m.lowBefore;
            m.attachedCrossing = m.crossingBefore;
            m.crossingWhileMoving = m.crossingBefore;
            m.lowWhileMoving = m.lowBefore;
        } else if (cur < m.floor) {
            m.floor = cur;
        }
        break;
    case MachineState::moving:
        if (cur < m.extremeValue - t.confirmDrop) {
            const bool strong = cur < m.extremeValue - t.strongDrop;
            append(*kind.extrema, m.extremeSample, kind.sign * m.extremeValue, kind.extremumType, !strong);
            const int32_t v = m.extremeValue;  // folded value of the extremum just appended
            if (strong) {
                m.extremeValue = cur;
                m.floor = cur;
                m.state = MachineState::seeking;
            } else {
                m.settleLow = cur;
                m.state = MachineState::settling;
            }
            if (m.attachedCrossing != -1 && m.attachedLow < -t.crossingSwing && v > t.crossingSwing) {
                const bool strongCrossing = m.attachedLow < -t.strongCrossingSwing && v > t.strongCrossingSwing;
                append(*kind.crossings, m.attachedCrossing, 0, kind.crossingType, !strongCrossing);
            }
            if (m.crossingWhileMoving > m.extremeSample) {
                m.crossingBefore = m.crossingWhileMoving;
            } else {
                m.crossingBefore = -1;
                m.crossingWhileMoving = -1;
            }
            m.lowBefore = m.lowWhileMoving;
        } else if (cur > m.extremeValue) {
            m.extremeValue = cur;
            m.extremeSample = i;
            m.attachedLow = m.lowWhileMoving;
            m.attachedCrossing = m.crossingWhileMoving;
        }
        break;
    case MachineState::settling:
        if (cur >= m.settleLow + t.confirmDrop) {
            m.floor = m.settleLow;
            m.state = MachineState::seeking;
        } else {
            if (cur < m.extremeValue - t.strongDrop) {
                kind.extrema->events[static_cast<std::size_t>(kind.extrema->count - 1)].marginal = false;
                m.floor = cur;
                m.state = MachineState::seeking;
            }
            if (cur < m.settleLow) m.settleLow = cur;
        }
        break;
    }
}

// Step C for one machine: the lowest value and the last crossing seen, before
// or during the current rise (fall).
void trackCrossing(ExtremumMachine& m, int32_t i, int32_t prev, int32_t cur) {
    const bool crossed = prev < 0 && cur >= 0;
    if (m.state == MachineState::moving) {
        m.lowWhileMoving = std::min(m.lowWhileMoving, cur);
        if (crossed) m.crossingWhileMoving = i;
    } else {
        m.lowBefore = std::min(m.lowBefore, cur);
        if (crossed) m.crossingBefore = i;
    }
}

double exactPositionOf(const WaveEvent& e, const int32_t* y) {
    const int32_t p = e.sample;
    if (e.type == WaveEventType::maximum || e.type == WaveEventType::minimum) {
        int32_t r = 0;
        while (p + r + 1 < kAnalysisWindowSize && y[p + r + 1] == e.value) ++r;
        return p + r / 2.0;
    }
    if (p == 0 || y[p] == 0) return p;
    return (p - 1) + static_cast<double>(-y[p - 1]) / static_cast<double>(y[p] - y[p - 1]);
}

}  // namespace

SwingThresholds swingThresholds(int32_t level) {
    SwingThresholds t{};
    t.strongDrop = (2 * level) / 3;
    t.confirmDrop = t.strongDrop - 2;
    t.crossingSwing = t.confirmDrop / 3;
    t.strongCrossingSwing = t.strongDrop / 2;
    return t;
}

void collectWaveEvents(const int32_t* y, int32_t level) {
    const SwingThresholds t = swingThresholds(level);
    waveMaxima.count = waveMinima.count = risingCrossings.count = fallingCrossings.count = 0;
    const MachineKind peaks{+1, &waveMaxima, &risingCrossings, WaveEventType::maximum, WaveEventType::risingCrossing};
    const MachineKind troughs{-1, &waveMinima, &fallingCrossings, WaveEventType::minimum,
                              WaveEventType::fallingCrossing};
    ExtremumMachine peak;
    ExtremumMachine trough;
    startMachine(peak, y[0]);
    startMachine(trough, -y[0]);
    for (int32_t i = 0; i < kAnalysisWindowSize; ++i) {
        const int32_t cur = y[i];
        const int32_t prev = i == 0 ? y[0] : y[i - 1];
        stepMachine(peak, peaks, t, i, cur);
        stepMachine(trough, troughs, t, i, -cur);
        trackCrossing(peak, i, prev, cur);
        trackCrossing(trough, i, -prev, -cur);
    }
}

void mergeWaveEvents(const int32_t* y) {
    // On equal samples: rising crossing, falling crossing, minimum, maximum.
    WaveEventList* lists[4] = {&risingCrossings, &fallingCrossings, &waveMinima, &waveMaxima};
    int32_t cursor[4] = {0, 0, 0, 0};
    const int32_t total = risingCrossings.count + fallingCrossings.count + waveMinima.count + waveMaxima.count;
    waveEventCount = 0;
    for (int32_t n = 0; n < total; ++n) {
        int chosen = -1;
        for (int l = 0; l < 4; ++l) {
            if (cursor[l] >= lists[l]->count) continue;
            const int32_t sample = lists[l]->events[static_cast<std::size_t>(cursor[l])].sample;
            if (chosen < 0 || sample < lists[chosen]->events[static_cast<std::size_t>(cursor[chosen])].sample)
                chosen = l;
        }
        if (chosen < 0) break;
        WaveEvent& own = lists[chosen]->events[static_cast<std::size_t>(cursor[chosen]++)];
        own.exactPosition = exactPositionOf(own, y);
        waveEvents[static_cast<std::size_t>(waveEventCount++)] = own;
        periodMarks[static_cast<std::size_t>(std::nearbyint(own.exactPosition))] = static_cast<int32_t>(own.type);
    }
    for (int l = 0; l < 4; ++l) {
        if (cursor[l] != lists[l]->count) stopProgram(0, 3755);
    }
}

}  // namespace vm
