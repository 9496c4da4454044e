/*
 * Judges a recorded singing take again, block by block, from the values stored in takeBlocks, and
 * rebuilds the points, note and part progress, played marks and page position as they stand after
 * a given block. Both reScoreTake and seekToBlock clear the state with resetReScoring, run
 * reScoreStep for each block from 0 upwards, then let complete set the clocks. The steps share
 * songClock, songPlayhead, frameClock and replayPosition, and each builds on what the earlier ones
 * left there, so blocks cannot be skipped or taken out of order.
 */
#include "exercises/singing/replay_rescoring.h"

#include <cmath>
#include <cstdlib>

#include "audio_input/frequency_height.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "music/exercise_parts.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"

namespace vm {

// reScoreStep sets seekBlock and stepTimeMs first; the judging and page helpers read block and
// time from here, not from parameters.
ReplayPosition replayPosition;

namespace {

constexpr int32_t kHoldGraceMs = 200;

SongNote& melodyNote(int32_t i) { return melodyNotes[static_cast<std::size_t>(i)]; }

// Both limits belong to the hit range: a frequency equal to freqHigh or freqLow is a hit.
int32_t pitchResult(double frequency, const SongNote& note) {
    if (frequency > note.freqHigh) return tooHigh;
    if (frequency < note.freqLow) return tooLow;
    return blockHit;
}

bool validPart(int32_t part) { return part >= 0 && part <= kPartCapacity; }

void loadPart(int32_t part) {
    if (!validPart(part)) return;
    const ExercisePart& p = exerciseParts[static_cast<std::size_t>(part)];
    currentPartFirst = p.firstNote;
    currentPartLast = p.lastNote;
    currentPartShape = p.shape;
}

// Marks the next entry of a list as played once its time has come; the end
// entry is never passed.
template <typename Entry>
void markPlayed(Entry& entry, int32_t entryTime, int32_t& cursor, int32_t count, int32_t t) {
    if (cursor < 0 || cursor >= count) return;
    if (entry.playedAt == -1 && static_cast<int64_t>(entryTime) + songClock.songStartTime <= t) {
        // Keeps the scheduled time, not the step time: an entry at 1000 with a song start of 50
        // gets 1050 even when t is already 1060. One call marks one entry at most.
        entry.playedAt = entryTime + songClock.songStartTime;
        ++cursor;
    }
}

void endNoteForReplay(SongNote& note) {
    SongClock& clock = songClock;
    note.endSongStartTime = clock.songStartTime;
    // A note needs at least six pitch hits since it began: from 40 points, 45 fails and 46 passes.
    if (clock.hitsAtNoteStart + 5 < exercisePoints[pitchHitPoints]) {
        ++exercisePoints[noteOkPoints];
    } else if (validPart(replayPosition.replayPartIndex)) {
        // One failed note fails the whole part; later good notes do not set the flag again.
        exerciseParts[static_cast<std::size_t>(replayPosition.replayPartIndex)].passed = 0;
    }
    exercisePoints[onBeatPoints] += noteOnBeatPoints(note);
    clock.noteBlockCount = 0;
    clock.hitsAtNoteStart = exercisePoints[pitchHitPoints];
    ++clock.currentNoteIndex;
    if (clock.currentNoteIndex > melodyNoteCount) stopProgram(0, kStopReplayNoteBeyondSong);
}

void endPartIfDone(int32_t k) {
    ReplayPosition& r = replayPosition;
    if (currentPartLast < 0 || currentPartLast > melodyNoteCount || !validPart(r.replayPartIndex)) return;
    const SongNote& last = melodyNote(currentPartLast);
    const double partEnd = static_cast<double>(last.startMs) + last.lengthMs + songClock.songStartTime - kBlockMs;
    // The block added here and the one taken off partEnd both act early, so the part closes about
    // two blocks before its last note ends.
    if (samplesToMs(static_cast<int64_t>(frameClock.consumedSampleCount) + kBlockSamples) < partEnd) return;
    ExercisePart& part = exerciseParts[static_cast<std::size_t>(r.replayPartIndex)];
    if (songOptions.repeatUntilAccepted && part.passed == 0) songClock.phraseBlockCount = k - songClock.phraseStartBlock;
    songClock.phraseStartBlock = k + 1;
    if (part.partKind != kLastPartKind && validPart(r.replayPartIndex + 1)) {
        ++r.replayPartIndex;
        loadPart(r.replayPartIndex);
        // The next part counts as passed until endNoteForReplay finds a failed note in it.
        exerciseParts[static_cast<std::size_t>(r.replayPartIndex)].passed = 1;
    }
}

void complete() {
    SongClock& clock = songClock;
    clock.blockSampleBase = frameClock.consumedSampleCount;
    songPlayhead.songTimeMs = samplesToMs(clock.blockSampleBase);
    frameClock.audioClock = songPlayhead.songTimeMs;
    replayPosition.freezeSongTime = songPlayhead.songTimeMs;
    replayPosition.freezeMelodyCursor = songPlayhead.melodyCursor;
    replayPosition.freezeChordCursor = songPlayhead.chordCursor;
}

}  // namespace

// Worked out from the block number each time, so rounding errors do not add up over a long take.
int32_t replayStepTime(int32_t k) { return static_cast<int32_t>(std::nearbyint(k * kBlockMs)); }

// The note loops include the end entry at index count, because the steps read its start time to
// close the last note.
void resetReScoring() {
    for (int32_t i = 0; i <= ballPathCount && i < static_cast<int32_t>(ballPath.size()); ++i)
        ballPath[static_cast<std::size_t>(i)].playedAt = -1;
    for (int32_t i = 0; i <= melodyNoteCount; ++i) melodyNote(i).playedAt = -1;
    for (int32_t i = 0; i <= chordNoteCount; ++i) chordNotes[static_cast<std::size_t>(i)].playedAt = -1;

    SongClock& clock = songClock;
    clock.noteBlockCount = 0;
    clock.songStartTime = 0;
    songPlayhead.judgedBlockCount = 0;
    songPlayhead.melodyCursor = songPlayhead.chordCursor = songPlayhead.clickPathCursor = 0;
    frameClock.consumedSampleCount = 0;
    replayPosition.replayWindowStart = 0;
    clock.currentNoteIndex = 0;
    songPlayhead.currentChordIndex = 0;
    clock.hitsAtNoteStart = 0;
    clock.lastNotePart = 0;
    for (int32_t entry = pitchHitPoints; entry <= loudnessPoints; ++entry) exercisePoints[entry] = 0;

    replayPosition.replayPartIndex = 0;
    loadPart(0);

    clock.displayOriginTime = 0;
    clock.pageStartTime = 0;
    clock.pageTurn.active = 0;
    clock.pageTurn.phase = 0;
    songPlayhead.drawnNoteIndex = 0;
}

void rejudgeBlock() {
    SongClock& clock = songClock;
    const int32_t k = replayPosition.seekBlock;
    const int32_t t = replayPosition.stepTimeMs;
    const int32_t c = clock.currentNoteIndex;
    if (k < 0 || k >= kTakeBlockCapacity || c < 0 || c > melodyNoteCount) return;
    const auto block = static_cast<std::size_t>(k);
    SongNote& note = melodyNote(c);

    // In a rest, silence is the right answer: a block below the attack level earns both the pitch
    // and the loudness point, a louder one earns nothing.
    if (note.letter == 'r') {
        if (takeBlocks.blockAmplitude[block] < kAttackLevel) {
            ++exercisePoints[pitchHitPoints];
            ++exercisePoints[loudnessPoints];
        }
        return;
    }

    // An onset logged in the previous block is compared with the note after the current one, so an
    // attack just ahead of the note change can score. It comes on top of the block's own point, so
    // one step may add two pitch hits.
    if (k > 0 && takeBlocks.onsetLog[block - 1] != 0 && c < melodyNoteCount) {
        const int32_t result = pitchResult(takeBlocks.onsetFrequency[block - 1], melodyNote(c + 1));
        takeBlocks.replayOnsetResult[block - 1] = result;
        if (result == blockHit) ++exercisePoints[pitchHitPoints];
    }

    // Waiting follows the result stored with the take, while the points below come from a fresh
    // comparison with the note's limits; the two may differ.
    const bool liveHit = takeBlocks.blockPitchResult[block] == blockHit;
    if (clock.noteBlockCount < 5 && songOptions.waitTillHit) {
        if (!liveHit) {
            clock.noteBlockCount = 0;
            // A note played at 1000 holds the song from t = 1201 on. Each further missed block
            // moves the song start one block later, which delays all coming notes; playedAt
            // becomes 1001, so the note stays at the edge of the grace time.
            if (note.playedAt != -1 && static_cast<int64_t>(note.playedAt) + kHoldGraceMs < t) {
                ++songPlayhead.judgedBlockCount;
                clock.songStartTime = samplesToMs(static_cast<int64_t>(songPlayhead.judgedBlockCount) * kBlockSamples);
                note.playedAt = t - kHoldGraceMs;
            }
        } else {
            ++clock.noteBlockCount;
        }
    } else if (liveHit) {
        ++clock.noteBlockCount;
    }

    const int32_t result = pitchResult(takeBlocks.blockFrequency[block], note);
    takeBlocks.replayBlockResult[block] = result;
    if (result == blockHit) ++exercisePoints[pitchHitPoints];

    const int32_t p = takeBlocks.blockPeakLevel[block];
    bool loud;
    // The bounds leave no overlap: a peak of 16000 counts only for 'T', 24000 only for 'L', and
    // 20000 only for other notes.
    switch (note.decoration) {
        case 'L': loud = p >= 24000; break;
        case 'T': loud = p <= 16000; break;
        default: loud = p > 16000 && p < 24000; break;
    }
    if (loud) ++exercisePoints[loudnessPoints];
}

void checkReplayPageTurn() {
    PageTurn& turn = songClock.pageTurn;
    const int32_t t = replayPosition.stepTimeMs;
    if (!turn.active && static_cast<int64_t>(t) - songClock.pageStartTime >= turn.pageSpanMs) {
        turn.active = 1;
        turn.phase = 1;
        turn.turnStart = t;
    }
}

void advanceReplayPageTurn() {
    SongClock& clock = songClock;
    PageTurn& turn = clock.pageTurn;
    if (!turn.active) return;
    const double t = replayPosition.stepTimeMs;
    // A page too narrow to take a fifth of still turns, one millisecond a phase.
    const double turnTime = turn.turnTimeMs > 0 ? turn.turnTimeMs : 1;
    if (turn.phase == 1) {
        // Phase 1 runs the progress from 0 up to the page span: with a span of 4000 and a turn
        // time of 800, 400 ms into the turn gives 2000. Once it exceeds the span, phase 0 runs it
        // back down.
        turn.progressMs = roundToInt32((t - turn.turnStart) / turnTime * turn.pageSpanMs);
        if (turn.progressMs > turn.pageSpanMs) turn.phase = 0;
        return;
    }
    const double glided = (t - (static_cast<double>(turn.turnStart) + turn.turnTimeMs)) / turnTime * turn.pageSpanMs;
    turn.progressMs = roundToInt32(turn.pageSpanMs - static_cast<double>(roundToInt32(glided)));
    if (turn.progressMs <= 0) {
        turn.active = 0;
        return;
    }
    // As the progress falls to 0, the page start glides up to the time the turn began.
    clock.pageStartTime = turn.turnStart - turn.progressMs;
    // Skips the notes played before the new page start; the first one left anchors the display
    // origin.
    while (songPlayhead.drawnNoteIndex < melodyNoteCount && melodyNote(songPlayhead.drawnNoteIndex).playedAt != -1 &&
           melodyNote(songPlayhead.drawnNoteIndex).playedAt < clock.pageStartTime)
        ++songPlayhead.drawnNoteIndex;
    const int32_t drawn = songPlayhead.drawnNoteIndex >= 0 && songPlayhead.drawnNoteIndex <= melodyNoteCount ? songPlayhead.drawnNoteIndex : 0;
    clock.displayOriginTime = clock.pageStartTime + melodyNote(drawn).x;
}

void reScoreStep(int32_t k, ReScoreDriver driver) {
    SongClock& clock = songClock;
    ReplayPosition& r = replayPosition;
    const bool seek = driver == ReScoreDriver::seek;
    r.seekBlock = k;
    r.stepTimeMs = replayStepTime(k);
    const int32_t t = r.stepTimeMs;

    if (songPlayhead.melodyCursor >= 0 && songPlayhead.melodyCursor <= melodyNoteCount) {
        SongNote& next = melodyNote(songPlayhead.melodyCursor);
        markPlayed(next, next.startMs, songPlayhead.melodyCursor, melodyNoteCount, t);
    }
    // Chords and ball path move only when seeking; after the pre-pass their cursors are still at
    // 0.
    if (seek) {
        if (songPlayhead.chordCursor >= 0 && songPlayhead.chordCursor <= chordNoteCount) {
            SongNote& chord = chordNotes[static_cast<std::size_t>(songPlayhead.chordCursor)];
            markPlayed(chord, chord.startMs, songPlayhead.chordCursor, chordNoteCount, t);
        }
        if (songPlayhead.clickPathCursor >= 0 && songPlayhead.clickPathCursor < static_cast<int32_t>(ballPath.size())) {
            BallPathRecord& point = ballPath[static_cast<std::size_t>(songPlayhead.clickPathCursor)];
            markPlayed(point, point.timeMs, songPlayhead.clickPathCursor, ballPathCount, t);
        }
    }

    // Six is past the limit of five in rejudgeBlock, so a marked block ends the waiting for this
    // note. A note change later in this step sets the count back to 0.
    if (k >= 0 && k < kTakeBlockCapacity && takeBlocks.blockActionMarks[static_cast<std::size_t>(k)] != 0)
        clock.noteBlockCount = 6;

    const int32_t c = clock.currentNoteIndex;
    if (c > melodyNoteCount || c < 0) stopProgram(0, kStopReplayNoteBeyondSong);
    // Must run before rejudgeBlock, so that a block at a note's start is judged against the new
    // note.
    if (c < melodyNoteCount && static_cast<int64_t>(melodyNote(c + 1).startMs) + clock.songStartTime <= t)
        endNoteForReplay(melodyNote(c));

    if (seek && songPlayhead.currentChordIndex >= 0 && songPlayhead.currentChordIndex < chordNoteCount &&
        static_cast<int64_t>(chordNotes[static_cast<std::size_t>(songPlayhead.currentChordIndex + 1)].startMs) +
                clock.songStartTime <=
            t) {
        chordNotes[static_cast<std::size_t>(songPlayhead.currentChordIndex)].endSongStartTime = clock.songStartTime;
        ++songPlayhead.currentChordIndex;
    }

    checkReplayPageTurn();

    if (k >= 0 && k < kTakeBlockCapacity)
        takeBlocks.blockPitchHeight[static_cast<std::size_t>(k)] =
            frequencyToHeight(takeBlocks.blockFrequency[static_cast<std::size_t>(k)]);

    // Counted before endPartIfDone, whose end test expects this block to be included.
    frameClock.consumedSampleCount += kBlockSamples;
    if (r.replayWindowStart < kReplayWindowWrap) r.replayWindowStart += kBlockSamples;
    else r.replayWindowStart = 0;

    rejudgeBlock();
    endPartIfDone(k);
    advanceReplayPageTurn();
}

void reScoreTake(int32_t lastBlock) {
    resetReScoring();
    for (int32_t k = 0; k <= lastBlock; ++k) reScoreStep(k, ReScoreDriver::prePass);
    complete();
    advancePageTurn();
    checkPageTurn();
}

// Seeking back also starts from block 0, since song start and points depend on all earlier blocks.
// A negative target leaves just the cleared state.
void seekToBlock(int32_t target) {
    resetReScoring();
    for (int32_t k = 0; k <= target; ++k) reScoreStep(k, ReScoreDriver::seek);
    complete();
}

}  // namespace vm
