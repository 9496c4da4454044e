// What the option screens play when a key is switched on: the key's note, or
// the key's interval in the chosen play mode, as a timed sequence of the
// exercise voices. One tick is one drawn frame of the screen, and a new
// request replaces one that still sounds.
//
// The voice sequencer is not part of the program yet: until it is, the
// requests are only recorded here (and the tick only counted), so nothing
// sounds.
#pragma once

#include <array>
#include <cstdint>

namespace vm {

enum class IntervalPlayMode : int32_t { harmonic, ascending, descending };

// One request as the voice sequencer takes it.
struct PreviewRequest {
    enum class Voices : int32_t { none, singleNote, interval } voices = Voices::none;
    int32_t lowNote = 0;       // the single note, or the interval's lower note
    int32_t halfSteps = 0;
    int32_t direction = 0;     // 0 lower note first, 1 upper note first
    bool upperVoicesQuiet = false;  // voices 3 and 4 kept out of a chord
    int32_t sequenceState = 0; // 20 a timed run, 29 a timed chord
    std::array<int32_t, 9> ticks{};
    int32_t lastVoice = 0;
};

struct OptionPreview {
    PreviewRequest request;  // the last one
    int32_t requestCount = 0;
    int32_t tickCount = 0;
};
extern OptionPreview optionPreview;

// The key's note alone: 2 ticks' lead-in, then 32 ticks of sound.
void previewNote(int32_t noteNumber);

// Both notes of an interval from lowNote: melodic (17 ticks each, 3 apart,
// after a 2-tick lead-in) upwards or downwards, or harmonic (both together
// for 32 ticks).
void previewInterval(int32_t lowNote, int32_t halfSteps, IntervalPlayMode mode);

// One sequencer tick; every option screen calls it once per drawn frame.
void tickOptionPreview();

}  // namespace vm
