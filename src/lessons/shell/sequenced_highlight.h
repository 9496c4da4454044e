// Which note the lessons' simulated interval screens light while the voice
// sequencer plays an interval: both notes while a chord sounds, the note of
// the sounding voice during each step of a melodic run, none otherwise.
#pragma once

#include <cstdint>

namespace vm {

// The sounding slot (1..3) lit in a sequencer state, -1 for all voices, 0 none.
int32_t sequencedVoice(int32_t sequencerState);

// Clears the highlights, then lights what sequencedVoice names: every voice,
// or the exercise voice playing in that sounding slot.
void highlightSequencedVoice(int32_t sequencerState);

}  // namespace vm
