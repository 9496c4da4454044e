// The lessons' exercise voices as the voice sequencer plays them: which note
// a simulated interval screen lights while an interval sounds (both notes
// while a chord sounds, the note of the sounding voice during each step of a
// melodic run, none otherwise), and the sequencer's step each frame.
#pragma once

#include <cstdint>

namespace vm {

// The sounding slot (1..3) lit in a sequencer state, -1 for all voices, 0 none.
int32_t sequencedVoice(int32_t sequencerState);

// Clears the highlights, then lights what sequencedVoice names: every voice,
// or the exercise voice playing in that sounding slot.
void highlightSequencedVoice(int32_t sequencerState);

// One frame of the exercise voices a lesson plays: the note markers' shake
// moves on (the lesson keeps its phase) and the sequencer takes its next step
// with the lesson's voice set swapped in.
void tickVoiceSequencer(int32_t& shakePhase);

}  // namespace vm
