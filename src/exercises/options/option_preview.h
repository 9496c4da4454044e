// What the option screens play when a key is switched on: the key's note, or
// the key's interval in the chosen play mode, as a timed sequence of the
// exercise voices on the voice sequencer. One tick is one drawn frame of the
// screen, and a new request replaces one that still sounds.
#pragma once

#include <cstdint>

namespace vm {

enum class IntervalPlayMode : int32_t { harmonic, ascending, descending };

// The key's note alone on voice 1: 2 ticks' lead-in, then 32 ticks of sound.
void previewNote(int32_t noteNumber);

// Both notes of an interval from lowNote on voices 1 and 2: melodic (17 ticks
// each, 3 apart, after a 2-tick lead-in) upwards or downwards, or harmonic
// (both together for 32 ticks). The chord sounds every active voice, so
// voices 3 and 4 that an earlier screen left active are silenced first.
void previewInterval(int32_t lowNote, int32_t halfSteps, IntervalPlayMode mode);

// One sequencer tick; every option screen calls it once per drawn frame.
void tickOptionPreview();

}  // namespace vm
