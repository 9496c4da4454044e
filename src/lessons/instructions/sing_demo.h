// The singing demonstration of lesson 2: the user sings C4 into the
// microphone on a copy of the singing screen, and the teacher shows how the
// card of the learning box moves. This is its state and the resets the
// pages run when they are entered: the song position put back to the start
// (the relax page), and the one-note song of C4 with a box of four cards
// that the count-off and the take then play (the demonstration's topic).
#pragma once

#include <cstdint>

#include "audio_input/block_analysis.h"
#include "exercises/singing/learning_box.h"
#include "exercises/singing/singing_lesson.h"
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
    singing_lesson::ListeningPart listening{};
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
    bool relaxed = false;        // the relax page has been shown long enough
    int32_t countOffLength = 0;  // the count-off's last block
    int32_t countOffBlock = -1;  // -1 before the count-off
    int32_t clickCursor = 0;     // the count-off's quarter-beat counter
    bool cardAccepted = false;   // the card move's verdict on the take
    int32_t notesMoved = 0;      // the scores panel's "Notes Moved" as the take's card move left it
    singing::CardFlight flight{};
    singing::TakeTally tally{};
};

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

// ---- Worked out without a window ----

// The count-off's last block (its blocks, minus one): the pickup when the
// song has one, else one bar, in rounded blocks (kRoundedBlockPeriodMs).
int32_t demoCountOffLength(double beatMs, int32_t pickupLength, int32_t meterNumerator, int32_t meterDenominator);

// The relax page's box sprite and the arrow's x by the page's frame: the
// sprite opens while the arrow draws back.
int32_t relaxSpriteKind(int32_t stateStep);
int32_t relaxArrowX(int32_t stateStep);

// Where and how the arrow flies during the take, for a block's result.
struct DemoArrow {
    int32_t x = 0;
    int32_t y = 0;
    int32_t picture = 1;     // 1 straight, 2 falling, 3 rising
    bool drawsTrace = false;
};
// The arrow for block `block` whose result is `result`: its direction is
// fixed by the first block that is not a hit, its picture by the take's first
// block (`firstResult`). Without trainings mode it flies straight for the
// first ten blocks. Updates the demonstration's arrowDirection and
// arrowDeviation.
DemoArrow stepDemoArrow(int32_t block, int32_t result, int32_t firstResult, bool trainingsMode, int32_t tempo);

// The card move's verdict: more hits than the minimum.
bool demoCardAccepted(int32_t hits, int32_t acceptMinimum);
// The card move's start: the demonstration's card lifts out of its slot.
void startDemoCardMove(bool accepted);
// Step `step` (1 on the first frame) of the card move, over the shared box
// and the learning-box points; the answer's frame is the step after the
// move's jumps, its sound what the melody source plays.
singing::FlightFrame stepDemoCardMove(int32_t step, bool quick);

// The teacher beside the song screen while the part is played to the user:
// the learning box's poses, singing or resting until four blocks before the
// note at the melody cursor; then, for a new sung note with the rhythm kick
// on, the kick (prepare, onset, prepare, sing), and once the note has begun
// the song screen's prepare pose. Its frame is the block index modulo 14.
enum class DemoPose : uint8_t { boxSing, boxPrepare, boxOnset, boxRest, songPrepare };
struct DemoTeacherPose {
    DemoPose pose = DemoPose::boxSing;
    int32_t frame = 0;
    bool operator==(const DemoTeacherPose&) const = default;
};
DemoTeacherPose demoTeacherPose(int32_t takeBlockIndex, int32_t audioClock, int32_t songStartTime,
                                int32_t melodyCursor, bool rhythmKick);

// The feedback page's entry: a take that never started counts from block 0.
void enterSingFeedback(bool byUser);

}  // namespace vm::instructions
