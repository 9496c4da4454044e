// The voice sequencer plays the exercise voices in time without holding up the
// screen: one voice, a chord of the active voices, or a run through the
// sounding slots one after another, each after a short wait and held for a
// number of ticks, then everything stops. A screen requests a sequence and
// then calls runVoiceSequencer once per frame; sequencerState 0 means idle.
#pragma once

#include <array>
#include <cstdint>

namespace vm {

struct VoiceSequencer {
    int32_t sequencerState = 0;      // VoiceSequencerState, 0 idle
    int32_t sequencerCountdown = 0;  // ticks before the state's action runs
    int32_t sequencerWaitTicks = 0;  // the wait of state 19
    int32_t sequencerHoldTicks = 0;  // the hold of state 7
    // A timed sequence: lead-in, then hold and pause of each of four voices.
    std::array<int32_t, 9> sequencerTimes{};
    int32_t sequencerLastVoice = 0;  // slots a timed sequence plays (0..4)
    int32_t melodicLastVoice = 0;    // last active slot of an untimed run (0: none)
};
extern VoiceSequencer voiceSequencer;

// sequencerState, the action run when the countdown is 0 (countdown set, next state):
//   0 idle; 1 stop all voices (-, 0); 2..5 wait (20; 6, 8, 9, 10);
//   6 play exercise voice 1 alone (40; 1); 7 the same (sequencerHoldTicks; 1);
//   8..10 play slot 2..4 alone (40; 1); 11 chord of the active slots (80; 1);
//   12, 15, 16, 17 an untimed melodic run through slots 1..4, each alone when
//   active (40; 18 after slot melodicLastVoice, else the next; 17 -> 0);
//   13 wait (20; 11); 14 wait (20; 12); 18 stop all voices (-, 0);
//   19 wait (sequencerWaitTicks; 1); 20 timed run's lead-in (times[0]; 1 when
//   sequencerLastVoice is 0, else 21); 21, 23, 25, 27 its slots 1..4 (times[1],
//   [3], [5], [7]); 22, 24, 26, 28 stop all voices for the pause after each
//   (times[2], [4], [6], [8]; 1 after slot sequencerLastVoice); 29 timed
//   chord's lead-in (times[0]; 1 or 30); 30 chord of the active slots (times[1]; 1).

// Starts a sequence at state: its action runs on the next tick.
void requestVoiceSequence(int32_t state, int32_t waitTicks);

// A timed run (20) or timed chord (29) with its nine times in ticks and the
// number of slots it plays.
void requestTimedVoiceSequence(int32_t state, int32_t leadIn, int32_t hold1, int32_t pause1, int32_t hold2,
                               int32_t pause2, int32_t hold3, int32_t pause3, int32_t hold4, int32_t pause4,
                               int32_t lastVoice);

// One tick. A state outside 0..30 stops the program (18004).
void runVoiceSequencer();

// melodicLastVoice := the highest sounding slot (4..1) that is active, 0 for none.
void findLastActiveVoice();

}  // namespace vm
