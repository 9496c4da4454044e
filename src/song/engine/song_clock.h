// The song clock of a sung take: one step per 2048-sample capture block. Each
// step decides which melody note and chord are current and scores the note
// that has just ended; each block is then judged for pitch and loudness
// against the current note, and its loudest peak is offered as an attack of
// the note around whose start it lies. "Wait til Hit" holds the song (and the
// accompaniment) while the singer misses the note. The clock also drives the
// page turn of the scrolling song screen.
//
// Per block, in this order: advanceSongClock, the engine's block analysis
// (which fills the block's analysis entries and adds 2048 to
// consumedSampleCount), judgePitchHit, recordNoteOnset(blockSampleBase, peak
// level, peak offset). Everything is constant work on fixed tables.
#pragma once

#include <array>
#include <cstdint>

#include "core/program_state.h"
#include "music/song_tables.h"

namespace vm {

// 2048 samples at 44,100 Hz.
inline constexpr int32_t kBlockSamples = 2048;
inline constexpr double kBlockMs = kBlockPeriodMs;
// Room of the per-block arrays: about 300 s of blocks.
inline constexpr int32_t kTakeBlockCapacity = 6464;
// advanceSongClock answers false from this block index on...
inline constexpr int32_t kLastTakeBlock = 6459;
// ...and an index above this one stops the program.
inline constexpr int32_t kTakeBlockStopLimit = 6460;

// Attack levels from this one up count as an attack of a sung note.
inline constexpr int32_t kAttackLevel = 8000;

// Judgement of a block, for pitch and for loudness.
enum BlockResult : int32_t {
    notJudged = 0,
    tooLow = 1,     // too soft
    blockHit = 2,   // right
    tooHigh = 3,    // too loud
};

// The page-turn animation of the song screen.
struct PageTurn {
    int32_t pageSpanMs = 0;   // song time covered by one page
    int32_t turnTimeMs = 0;   // length of each of the two phases
    int32_t turnStart = 0;    // audioClock when the turn began
    uint8_t active = 0;
    uint8_t phase = 0;        // 1: the bar grows, 0: the page glides
    int32_t progressMs = 0;   // the page-turn bar is progressMs x pixelsPerMs long
};

// The clock of the take being sung. The shared song position (songTimeMs,
// currentChordIndex, judgedBlockCount, drawnNoteIndex, songHeld and the play
// cursors, music/song_options.h) and the capture count (consumedSampleCount,
// core/program_state.h) belong to it as well.
struct SongClock {
    int32_t takeBlockIndex = -1;    // current block of the take; -1 before the first
    int32_t blockSampleBase = 0;    // consumedSampleCount at the current step
    int32_t songStartTime = 0;      // capture ms at which song time 0 lies
    int32_t currentNoteIndex = 0;   // melody note being sung
    int32_t noteBlockCount = 0;     // hit blocks of the current note
    int32_t hitsAtNoteStart = 0;    // pitch-hit points when the current note began
    int32_t lastNotePart = 0;       // part index passed when the previous note ended
    int32_t phraseBlockCount = 0;   // blocks of a phrase being repeated
    int32_t phraseStartBlock = 0;   // block at which the phrase being sung began
    int32_t resumeSampleOffset = 0; // where the accompaniment plays on after an interruption
    int32_t pageStartTime = 0;      // song time at the left edge of the page
    int32_t displayOriginTime = 0;  // song time of the song screen's x origin
    PageTurn pageTurn;
};
extern SongClock songClock;

// What the block analysis measured and what the clock judged, per block of the
// take (indexed by takeBlockIndex).
struct TakeBlocks {
    std::array<double, kTakeBlockCapacity> blockFrequency{};     // Hz, 0 = none
    std::array<int32_t, kTakeBlockCapacity> blockTimeMs{};
    std::array<float, kTakeBlockCapacity> blockPitchHeight{};
    std::array<int32_t, kTakeBlockCapacity> blockAmplitude{};
    std::array<int32_t, kTakeBlockCapacity> blockNoteX{};
    std::array<int32_t, kTakeBlockCapacity> blockPeakLevel{};
    std::array<int32_t, kTakeBlockCapacity> blockPeakOffset{};
    std::array<int32_t, kTakeBlockCapacity> blockPitchResult{};   // BlockResult
    std::array<int32_t, kTakeBlockCapacity> blockLoudnessResult{};
    std::array<uint8_t, kTakeBlockCapacity> blockActionMarks{};
    std::array<int32_t, kTakeBlockCapacity> onsetLog{};           // capture ms of a note start, 0 = none
    std::array<double, kTakeBlockCapacity> onsetFrequency{};
    std::array<float, kTakeBlockCapacity> onsetPitchHeight{};
    std::array<int32_t, kTakeBlockCapacity> onsetPitchResult{};
    std::array<int32_t, kTakeBlockCapacity> replayBlockResult{};
    std::array<int32_t, kTakeBlockCapacity> replayOnsetResult{};
};
extern TakeBlocks takeBlocks;

// round(samples / 44100 x 1000), halves to even.
int32_t samplesToMs(int64_t samples);

// Puts the clock where a take starts: block -1, no samples consumed, song time
// and offset 0, the first note and chord current, no hold, the play cursors at
// the start, the page at 0 with a page turn sized for pixelsPerMs, and the
// exercise points cleared. The melody and ball-path stamps are the caller's.
void resetSongClock();

// resetSongClock, and the players and the frame timer's song events with it:
// no count-in beat, nothing last started on the melody and chord sources,
// the program clock and the three event deadlines at 0 with event timing
// off, and no block's action mark left from a take before. A screen that
// starts a take afresh calls it; the frame grid is the caller's.
void resetSongClockAndPlayers();

// One clock step per capture block; false from block 6459 on, when the caller
// ends the take. Stops the program for a block index above 6460 (5003) and
// for a current note beyond the song's end entry (5005).
bool advanceSongClock(int32_t partIndex);

// Judges block takeBlockIndex after the analysis has filled its entries.
void judgePitchHit();

// Offers the block's peak (level strength at sample blockStart + offset) as an
// attack of the current or the next note.
void recordNoteOnset(int32_t blockStart, int32_t strength, int32_t offset);

// What a melody note adds to the on-beat points when it ends (its
// endSongStartTime set): a rest 1 when nothing was attacked in it; a sung
// note attacked within BeatAccuracy x 10 ms of its start, and not already
// loud before, 10 less its distance from the start in tenths of that window.
int32_t noteOnBeatPoints(const SongNote& note);

// Once per frame after drawing: starts a page turn when the page is used up.
void checkPageTurn();

// Moves a running page turn on; at the end of every clock step and on frames
// without one.
void advancePageTurn();

}  // namespace vm
