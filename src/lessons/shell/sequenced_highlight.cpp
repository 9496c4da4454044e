/*
 * Turns a sequencer state number into highlighted notes, and steps the voice sequencer once per
 * call.
 */
#include "lessons/shell/sequenced_highlight.h"

#include "music/exercise_voices.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/voice_shake.h"

namespace vm {

int32_t sequencedVoice(int32_t sequencerState) {
    switch (sequencerState) {
        case 1: return -1;
        case 15:
        case 22: return 1;
        case 16:
        case 24: return 2;
        case 18: return 3;
        default: return 0;
    }
}

void highlightSequencedVoice(int32_t sequencerState) {
    clearVoiceHighlights();
    const int32_t slot = sequencedVoice(sequencerState);
    // 0 leaves the highlights cleared; state 22, for example, gives slot 1 and lights the voice
    // numbered in soundingVoices[1].
    if (slot < 0) highlightAllVoices();
    else if (slot > 0) highlightVoice(soundingVoices[static_cast<std::size_t>(slot)].voiceNumber);
}

void tickVoiceSequencer(int32_t& shakePhase) {
    advanceShakeOffset(shakePhase);
    // Must come before the sequencer's step and be undone after it, so that the step works on the
    // swapped-in set.
    swapInVoiceSet();
    runVoiceSequencer();
    swapBackVoiceSet();
}

}  // namespace vm
