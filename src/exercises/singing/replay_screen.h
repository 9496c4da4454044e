// The replay (screen 146): the last singing take played back from the take
// file together with its song, judged again with the options now in force.
// The take is re-scored once before it plays; then every frame takes one
// capture block (thrown away: it only paces the frames at the take's own rate)
// and moves the song clock on by one block of the stored analysis. Pause, a
// click on the analysis strip or its release freeze the picture; a release on
// the strip seeks to the block under the mouse, Resume plays on from there.
// The take's end and Quit hand back to the replay options (145).
//
// Every frame is the runner's, as on the singing lesson: the template only
// carries the widgets, the input and the action dispatch.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "exercises/singing/take_playback.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"

namespace vm::replay_screen {

enum ReplayProgress : int32_t {
    preparation = 0,
    prepareBarCountOff = 1,
    BarCountOff = 2,
    animation1 = 3,
    ExercisePart1 = 4,
    waitReplayInitialisation = 6,
    Replay = 7,
    Freeze = 8,
    ResumeReplay = 9,
    finish = 12,
};

// Action codes of the screen.
inline constexpr int32_t kQuitAction = 15;
inline constexpr int32_t kPauseAction = 20;
inline constexpr int32_t kStripPressAction = 24;
inline constexpr int32_t kStripReleaseAction = 25;

inline constexpr int32_t kStripWidth = 450;

// Stops.
inline constexpr int32_t kStopTakeOpen = 9252;
inline constexpr int32_t kStopTakeRead = 9253;
inline constexpr int32_t kStopPauseWhileFrozen = 9255;  // +1 for 24, +2 for 25
inline constexpr int32_t kStopResumeWhilePlaying = 9258;
inline constexpr int32_t kStopSeekWhilePlaying = 9260;
inline constexpr int32_t kStopUnknownProgress = 9261;
inline constexpr int32_t kStopTakeSourceDetach = 9262;
inline constexpr int32_t kStopBeyondTake = 9265;
inline constexpr int32_t kStopUnenteredProgress = 9269;

// The replay as it runs (the part index, window start, seek block and frozen
// position live in replayPosition, exercises/singing/replay_rescoring.h).
struct ReplayRun {
    int32_t progress = preparation;
    int32_t takeBlockCount = 0;        // blocks of the take being replayed
    int32_t takeSourceOffset = 0;
    int32_t countOffBlock = -1;
    int32_t countOffLastBlock = 0;
    int32_t countOffStartTime = 0;
    singing::SongPosition saved;  // kept across the count-off, which moves the song
    bool replayStarted = false;
    bool resumeRequested = false;
    bool seekRequested = false;
};
extern ReplayRun replay;

extern ScreenUnit unit;
extern Widget replayQuitButton, replayPauseButton, analysisCursorStrip;

// The name of a state, written to lessonProgressName every frame; none for a
// value that is not a state.
std::optional<std::string_view> replayStateName(int32_t progress);

// The last count-off frame: the part of the first bar an upbeat leaves out
// (pickupUnits sixteenths), or one bar.
int32_t replayCountOffLastBlock(double beatMs, int32_t pickupUnits, int32_t meterNumerator, int32_t meterDenominator);

// The block a release at strip x (0..450) seeks to. Kept below the block count,
// so that the take still has a block to play when it resumes.
int32_t seekTargetBlock(int32_t stripX, int32_t takeBlockCount);
// The strip x that shows block `block` of the take.
int32_t analysisCursorX(int32_t block, int32_t takeBlockCount);

// Reads the take file into recordingBuffer; a file that cannot be opened or
// read stops the program (9252, 9253).
void readReplayTake();

// Controls and OpenAL objects; made on the first replay of a run.
void setUpReplay();

// The executors of the screen's actions (the template's dispatcher hands them
// the code): while counting off or playing, and while frozen.
void runReplayAction(int32_t action);
void runFreezeAction(int32_t action);

// The take, the accompaniment and the song's other sources paused or stopped;
// capture stopped.
void pauseReplaySound();

// One frame of screen 146.
void runReplay();

}  // namespace vm::replay_screen
