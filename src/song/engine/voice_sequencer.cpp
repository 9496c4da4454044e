/*
 * Plays exercise voices as timed sequences by means of a numbered state machine. A request stores
 * a state with countdown 0, and each later call of runVoiceSequencer either runs the due action or
 * counts one tick down. An action sets the next state and the ticks before it; state 0 is rest.
 * Because stopAllVoices also resets the machine, the next state has to be set after the voices are
 * stopped.
 */
#include "song/engine/voice_sequencer.h"

#include "core/stop.h"
#include "music/exercise_voices.h"
#include "song/engine/voice_players.h"

namespace vm {

VoiceSequencer voiceSequencer;

namespace {

constexpr int32_t kStopBadSequencerState = 18004;
constexpr int32_t kWaitTicks = 20;
constexpr int32_t kNoteTicks = 40;
constexpr int32_t kChordTicks = 80;

void next(int32_t countdown, int32_t state) {
    voiceSequencer.sequencerCountdown = countdown;
    voiceSequencer.sequencerState = state;
}

// Plays one voice alone: stop everything, prepare the voice (a slot of a run
// only when it is active, so an inactive one gives a silent step), then start
// it from sounding slot 1.
void playAlone(const ExerciseVoice& voice, bool onlyWhenActive) {
    // A copy is needed because the argument may refer to soundingVoices[1], which is overwritten
    // below, or to a voice whose flags stopAllVoices changes.
    const ExerciseVoice played = voice;
    stopAllVoices();
    if (!onlyWhenActive || played.active) {
        prepareVoice(played.voiceNumber, 1);
        highlightVoice(played.voiceNumber);
    }
    // startPreparedVoices reads its voices from the slots, so the voice borrows slot 1 for the
    // call. For an inactive voice nothing was prepared, its sounding flag is off, and the call
    // starts nothing.
    const ExerciseVoice slot1 = soundingVoices[1];
    soundingVoices[1] = played;
    startPreparedVoices(1);
    soundingVoices[1] = slot1;
}

void playSlotAlone(int32_t slot, bool onlyWhenActive) {
    playAlone(soundingVoices[static_cast<std::size_t>(slot)], onlyWhenActive);
}

void playActiveChord() {
    // Counted before any voice is prepared, since the depth of each one depends on how many sound
    // together. With no active voice nothing starts, but the state still lasts its ticks.
    int32_t n = 0;
    for (int32_t k = 1; k <= kVoiceCount; ++k)
        if (soundingVoices[static_cast<std::size_t>(k)].active) ++n;
    stopAllVoices();
    for (int32_t k = 1; k <= kVoiceCount; ++k) {
        const ExerciseVoice& slot = soundingVoices[static_cast<std::size_t>(k)];
        if (!slot.active) continue;
        prepareVoice(slot.voiceNumber, n);
        highlightVoice(slot.voiceNumber);
    }
    startPreparedVoices(n);
}

// The next state of an untimed run after slot k.
int32_t afterRunSlot(int32_t slot, int32_t following) {
    return voiceSequencer.melodicLastVoice == slot ? 18 : following;
}

// The next state of a timed run's pause after its k-th voice.
int32_t afterTimedPause(int32_t voices, int32_t following) {
    return voiceSequencer.sequencerLastVoice == voices ? 1 : following;
}

// The action of a state whose countdown has run out. Actions that stop all
// voices do so first: that puts the sequencer to rest, and the action's own
// countdown and next state are set after it.
void runAction(int32_t state) {
    // stopAllVoices leaves these times alone, so they can still be read after an action has
    // stopped the voices. Index 0 is the lead-in; the k-th voice holds for times[2k - 1] and
    // pauses for times[2k].
    const auto& times = voiceSequencer.sequencerTimes;
    switch (state) {
        case 0: break;
        case 1: stopAllVoices(); next(0, 0); break;
        // States 2..5 are a wait of 20 ticks before a single voice; 13 and 14 do the same before
        // the chord and the untimed run.
        case 2: next(kWaitTicks, 6); break;
        case 3: next(kWaitTicks, 8); break;
        case 4: next(kWaitTicks, 9); break;
        case 5: next(kWaitTicks, 10); break;
        case 6: playAlone(exerciseVoices[1], false); next(kNoteTicks, 1); break;
        // Differs from state 6 only in its length, which comes from sequencerHoldTicks.
        case 7: playAlone(exerciseVoices[1], false); next(voiceSequencer.sequencerHoldTicks, 1); break;
        case 8: playSlotAlone(2, false); next(kNoteTicks, 1); break;
        case 9: playSlotAlone(3, false); next(kNoteTicks, 1); break;
        case 10: playSlotAlone(4, false); next(kNoteTicks, 1); break;
        case 11: playActiveChord(); next(kChordTicks, 1); break;
        case 12: playSlotAlone(1, true); next(kNoteTicks, afterRunSlot(1, 15)); break;
        case 13: next(kWaitTicks, 11); break;
        case 14: next(kWaitTicks, 12); break;
        case 15: playSlotAlone(2, true); next(kNoteTicks, afterRunSlot(2, 16)); break;
        case 16: playSlotAlone(3, true); next(kNoteTicks, afterRunSlot(3, 17)); break;
        case 17: playSlotAlone(4, true); next(kNoteTicks, afterRunSlot(4, 0)); break;
        case 18: stopAllVoices(); next(0, 0); break;
        case 19: next(voiceSequencer.sequencerWaitTicks, 1); break;
        // With no last voice the sequence is just the lead-in, after which state 1 stops
        // everything.
        case 20: next(times[0], voiceSequencer.sequencerLastVoice == 0 ? 1 : 21); break;
        case 21: playSlotAlone(1, true); next(times[1], 22); break;
        case 22: stopAllVoices(); next(times[2], afterTimedPause(1, 23)); break;
        case 23: playSlotAlone(2, true); next(times[3], 24); break;
        case 24: stopAllVoices(); next(times[4], afterTimedPause(2, 25)); break;
        case 25: playSlotAlone(3, true); next(times[5], 26); break;
        case 26: stopAllVoices(); next(times[6], afterTimedPause(3, 27)); break;
        case 27: playSlotAlone(4, true); next(times[7], 28); break;
        case 28: stopAllVoices(); next(times[8], 1); break;
        case 29: next(times[0], voiceSequencer.sequencerLastVoice == 0 ? 1 : 30); break;
        // The chord uses the first hold time; the entries after times[1] are not read.
        case 30: playActiveChord(); next(times[1], 1); break;
        default: stopProgram(0, kStopBadSequencerState);
    }
}

}  // namespace

void requestVoiceSequence(int32_t state, int32_t waitTicks) {
    // Nothing is stopped or started here. The state acts on the next call of runVoiceSequencer,
    // and clearing the countdown drops any wait in progress. waitTicks matters to state 19 alone;
    // the untimed run also needs findLastActiveVoice to have been called.
    voiceSequencer.sequencerState = state;
    voiceSequencer.sequencerWaitTicks = waitTicks;
    voiceSequencer.sequencerCountdown = 0;
}

void requestTimedVoiceSequence(int32_t state, int32_t leadIn, int32_t hold1, int32_t pause1, int32_t hold2,
                               int32_t pause2, int32_t hold3, int32_t pause3, int32_t hold4, int32_t pause4,
                               int32_t lastVoice) {
    // Ticks are stored in playing order, hold and pause alternating after the lead-in, which is
    // the order the timed states index them in.
    voiceSequencer.sequencerTimes = {leadIn, hold1, pause1, hold2, pause2, hold3, pause3, hold4, pause4};
    voiceSequencer.sequencerLastVoice = lastVoice;
    voiceSequencer.sequencerState = state;
    voiceSequencer.sequencerCountdown = 0;
}

void runVoiceSequencer() {
    // The count set by an action is reduced in the same call, so 40 ticks bring the next action
    // exactly 40 calls later. A count of 0 or 1 brings it on the next call. Counts must not be
    // negative: such a count neither runs an action nor moves.
    if (voiceSequencer.sequencerCountdown == 0) runAction(voiceSequencer.sequencerState);
    if (voiceSequencer.sequencerState != 0 && voiceSequencer.sequencerCountdown > 0) --voiceSequencer.sequencerCountdown;
}

void findLastActiveVoice() {
    voiceSequencer.melodicLastVoice = 0;
    // Searching from the top finds the last active slot at once. With slots 1 and 3 active the
    // result is 3, and slot 2 becomes a silent step of the run. With none active it stays 0.
    for (int32_t k = kVoiceCount; k >= 1; --k) {
        if (soundingVoices[static_cast<std::size_t>(k)].active) {
            voiceSequencer.melodicLastVoice = k;
            return;
        }
    }
}

}  // namespace vm
