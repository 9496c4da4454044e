/*
 * Sets up the exercise voices for one note or interval, then requests a timed run of them. The
 * request alone is not enough: the sequence moves on through tickOptionPreview.
 */
#include "exercises/options/option_preview.h"

#include "music/exercise_voices.h"
#include "song/engine/voice_sequencer.h"

namespace vm {

namespace {

constexpr int32_t kTimedRun = 20;
constexpr int32_t kTimedChord = 29;

}  // namespace

void previewNote(int32_t noteNumber) {
    setUpSingleNote(noteNumber);
    requestTimedVoiceSequence(kTimedRun, 2, 32, 0, 0, 0, 0, 0, 0, 0, 1);
}

void previewInterval(int32_t lowNote, int32_t halfSteps, IntervalPlayMode mode) {
    if (mode == IntervalPlayMode::harmonic) {
        setUpInterval(lowNote, halfSteps, 0);
        // Comes after setUpInterval and before the request, so the chord starts with only the
        // interval's voices left.
        for (int32_t k = 3; k <= kVoiceCount; ++k) {
            exerciseVoices[static_cast<std::size_t>(k)].active = false;
            soundingVoices[static_cast<std::size_t>(k)].active = false;
        }
        requestTimedVoiceSequence(kTimedChord, 2, 32, 0, 0, 0, 0, 0, 0, 0, 1);
        return;
    }
    setUpInterval(lowNote, halfSteps, mode == IntervalPlayMode::descending ? 1 : 0);
    // The second note starts 22 ticks in: 2 + 17 + 3.
    requestTimedVoiceSequence(kTimedRun, 2, 17, 3, 17, 0, 0, 0, 0, 0, 2);
}

void tickOptionPreview() { runVoiceSequencer(); }

}  // namespace vm
