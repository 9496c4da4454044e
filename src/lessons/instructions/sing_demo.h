// The singing demonstration of lesson 2: the user sings C4 into the
// microphone on a copy of the singing screen, and the teacher shows how the
// card of the learning box moves. This is its state and the resets the
// pages run when they are entered: the song position put back to the start
// (the relax page), and the one-note song of C4 with a box of four cards
// that the count-off and the take then play (the demonstration's topic).
#pragma once

#include <cstdint>

#include "audio_input/block_analysis.h"
#include "exercises/singing/take_playback.h"

namespace vm::instructions {

inline constexpr int32_t kDemoTempo = 60;
inline constexpr double kDemoExerciseValue = 0.7;
inline constexpr double kDemoToleranceCents = 50.0;
// The four cards of the demonstration: C4, D4, E4 and F4.
inline constexpr int32_t kDemoCards[] = {27, 29, 31, 32};

struct SingDemo {
    int32_t demoTempo = kDemoTempo;
    int32_t stateStep = 0;  // the relax page's and the card page's own steps
    bool singDemoStarted = false;
    bool singDemoResume = false;
    bool listenDemoStarted = false;
    int32_t demoPartIndex = 0;
    int32_t demoRepeatCount = 0;
    int32_t demoSongTimeMs = 0;
    int32_t countOffStart = 0;
    singing::SongPosition songStateSnapshot{};
    PitchTake take{};
    int32_t takeBlockCount = 0;   // a finished take's blocks and samples, for its replay
    int32_t takeSampleCount = 0;
    int32_t arrowDeviation = 0;
    int32_t arrowDirection = 2;  // not set yet
    int32_t demoCard = 74;
    int32_t demoCardBin = 0;
    int32_t demoCardSlot = 1;
    int32_t movingCardNote = 74;
    int32_t movingCardDx = 0;
    int32_t movingCardDy = 0;
    int32_t frozenSongTime = 0;  // the song time the singing screen stands still at after the take
};
extern SingDemo singDemo;

// The song position back at its start: cursors, clocks, the take's block
// index -1, the players' sample records, the take's marks and the head of
// the recording, and a snapshot of the position to come back to.
void resetSingDemo();

// The relax page's entry: the song position reset, the take index 0 and the
// measurements of a last take cleared.
void enterRelaxPage(bool byUser);

// The demonstration's entry: trainings mode, no accompaniment, the tempo and
// the song screen's scales, the learning box holding C4, D4, E4, F4 in its
// first compartment, and the one-note song of C4 sung as "Do" after a
// count-off with its first note, at a 50-cent tolerance.
void setUpSingDemo(bool byUser);

// The demonstration's song as the singing screen's overview and the
// demonstration build it: the tempo and the song screen's scales, the box
// holding C4, D4, E4, F4 in its first compartment with C4 the card sung, and
// the one-note song of C4 sung as "Do" after a count-off with its first note.
void buildDemoSong();

// The feedback page's entry: a take that never started counts from block 0.
void enterSingFeedback(bool byUser);

}  // namespace vm::instructions
