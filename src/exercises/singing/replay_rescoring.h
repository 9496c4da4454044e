// Judging a recorded take again with the options now in force (pitch windows,
// beat accuracy, tempo, transposition): the song clock and the block
// judgement run over the stored per-block analysis of the take, without sound,
// capture or waiting for frames. Two drivers share one step per block: the
// pre-pass over the whole take, whose lasting product is the replay's result
// arrays (replayBlockResult, replayOnsetResult) and the pitch heights, and the
// seek, which brings the song, the points and the page to a chosen block.
//
// Where the re-judgement differs from the live one: an onset hit adds to the
// pitch hits only; a missed note always clears its part's passed flag; a
// marked block sets the hit count of the note to 6; "Wait til Hit" holds the
// song where the stored live result of the block missed, so that the holds of
// the take recur; and nothing sounds.
#pragma once

#include <cstdint>

namespace vm {

// Past this window start the replay's analysis window wraps to 0.
inline constexpr int32_t kReplayWindowWrap = 13221808;
inline constexpr int32_t kStopReplayNoteBeyondSong = 9266;

enum class ReScoreDriver : uint8_t { prePass, seek };

// The replay's own position beside the song clock (song/engine/song_clock.h).
struct ReplayPosition {
    int32_t seekBlock = 0;           // block of the running step; afterwards the last one
    int32_t stepTimeMs = 0;          // round(seekBlock x block length)
    int32_t replayPartIndex = 0;
    int32_t replayWindowStart = 0;
    // Where the frozen picture stands after a driver has run.
    int32_t freezeSongTime = 0;
    int32_t freezeMelodyCursor = 0;
    int32_t freezeChordCursor = 0;
};
extern ReplayPosition replayPosition;

// The step time of block k: round(k x 46.439909297052154), halves to even.
int32_t replayStepTime(int32_t k);

// Both drivers start here: played marks cleared, the clock, cursors, points,
// part and page back at the start.
void resetReScoring();

// One step for block k (reads the take's arrays, writes the clock and results).
void reScoreStep(int32_t k, ReScoreDriver driver);

// The re-judgement of block replayPosition.seekBlock at the step time.
void rejudgeBlock();

// The page-turn test and step of the song clock with the step time in place of
// the audio clock.
void checkReplayPageTurn();
void advanceReplayPageTurn();

// The pre-pass: blocks 0..lastBlock (lastBlock -1 runs no step), then the
// clock stands at the end of the take.
void reScoreTake(int32_t lastBlock);

// The seek's work without its drawing: blocks 0..target, leaving everything as
// it stood at the target block.
void seekToBlock(int32_t target);

}  // namespace vm
