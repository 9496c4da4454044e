/*
 * Turns the count of captured samples into song time and scores a sung take against the melody and
 * chord tables. The current note gathers hits and peak levels block by block; its on-beat points
 * and its pass or fail are settled only when the next note begins. A hold leaves capture time
 * running and moves songStartTime later, which postpones every start compared with it. State is
 * shared through songClock, songPlayhead, frameClock, takeBlocks and exercisePoints, so a reset
 * must come before the first step of a take. The page turn runs on audioClock instead of the
 * sample count.
 */
#include "song/engine/song_clock.h"

#include <AL/al.h>

#include <cmath>
#include <cstdlib>
#include <limits>

#include "core/program_state.h"
#include "core/stop.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "music/exercise_parts.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_players.h"

namespace vm {

SongClock songClock;
TakeBlocks takeBlocks;

namespace {

constexpr int32_t kStopTakeTooLong = 5003;
constexpr int32_t kStopNoteBeyondSong = 5005;

// Blocks the accompaniment is put ahead of the judged block when it plays on.
constexpr int32_t kResumeLeadBlocks = 5;

// How long a note must have sounded before a missed block holds the song.
constexpr int32_t kHoldGraceMs = 200;

// Window edges count as hits.
int32_t pitchResult(double frequency, const SongNote& note) {
    if (frequency > note.freqHigh) return tooHigh;
    // A block without a pitch has frequency 0 and so counts as tooLow wherever freqLow is above 0.
    if (frequency < note.freqLow) return tooLow;
    return blockHit;
}

// Raises two counts with different lives: noteBlockCount falls back to 0 on a missed block while
// waiting and at the end of the note, whereas the points keep growing through the take.
void addHit() {
    ++songClock.noteBlockCount;
    ++exercisePoints[pitchHitPoints];
}

ALuint accompanimentSource() { return soundSources[kAccompanimentSource]; }

// Sample frames of the buffer attached to a source; 0 when it has none.
int64_t attachedFrames(ALuint source) {
    ALint buffer = 0;
    alGetSourcei(source, AL_BUFFER, &buffer);
    if (alGetError() != AL_NO_ERROR || buffer == 0) return 0;
    ALint size = 0, channels = 0, bits = 0;
    alGetBufferi(static_cast<ALuint>(buffer), AL_SIZE, &size);
    alGetBufferi(static_cast<ALuint>(buffer), AL_CHANNELS, &channels);
    alGetBufferi(static_cast<ALuint>(buffer), AL_BITS, &bits);
    // Requiring at least 8 bits and one channel keeps the divisor below from being 0. For 16-bit
    // stereo a frame is 4 bytes, so 176400 bytes make 44100 frames.
    if (alGetError() != AL_NO_ERROR || channels <= 0 || bits < 8) return 0;
    return static_cast<int64_t>(size) / (channels * (bits / 8));
}

void pauseAccompaniment() {
    alSourcePause(accompanimentSource());
    alGetError();  // a source that never played cannot be paused; nothing to hold then
    songPlayhead.songHeld = true;
}

// The accompaniment plays on where the song now is: the block being judged,
// less the blocks the song was held and the blocks of a repeated phrase, a few
// blocks ahead. A position past the accompaniment's end leaves it silent
// instead of asking OpenAL for an offset it refuses.
void resumeAccompaniment(int32_t block) {
    // Cleared before the early return below, so that an accompaniment already past its end is not
    // tried again on each later block.
    songPlayhead.songHeld = false;
    const ALuint source = accompanimentSource();
    const int64_t frames = attachedFrames(source);
    // Block 100 with 10 held blocks and no repeated phrase gives 100 - 0 - 10 + 5 = 95 blocks, or
    // sample offset 194560.
    int64_t offset = (static_cast<int64_t>(block) - songClock.phraseBlockCount - songPlayhead.judgedBlockCount + kResumeLeadBlocks) *
                     kBlockSamples;
    if (offset < 0) offset = 0;
    // With no buffer attached frames is 0, so this branch is taken then too.
    if (offset >= frames) {
        stopSource(source);
        return;
    }
    alSourcei(source, AL_SAMPLE_OFFSET, static_cast<ALint>(offset));
    alGetError();
    playSource(source);
}

// The note after the current one, or none at the song's end entry (the time
// after the end entry never comes).
const SongNote* nextNote() {
    const int32_t c = songClock.currentNoteIndex;
    if (c < 0 || c >= melodyNoteCount) return nullptr;
    return &melodyNotes[static_cast<std::size_t>(c + 1)];
}

// Scores melody note c when the next one begins.
void endNote(SongNote& note, int32_t partIndex) {
    // Must be set before noteOnBeatPoints runs below, which adds it to startMs to find where the
    // note lay in capture time.
    note.endSongStartTime = songClock.songStartTime;

    // The note needs at least six pitch points of its own. Falling short fails the part only if
    // the note before ended in the same part, so the first note of a new part cannot fail it.
    if (songClock.hitsAtNoteStart + 5 < exercisePoints[pitchHitPoints]) {
        ++exercisePoints[noteOkPoints];
    } else if (songClock.lastNotePart == partIndex && partIndex >= 0 && partIndex <= kPartCapacity) {
        exerciseParts[static_cast<std::size_t>(partIndex)].passed = 0;
    }

    exercisePoints[onBeatPoints] += noteOnBeatPoints(note);

    songClock.noteBlockCount = 0;
    songClock.hitsAtNoteStart = exercisePoints[pitchHitPoints];
    songClock.lastNotePart = partIndex;
    ++songClock.currentNoteIndex;
}

}  // namespace

int32_t noteOnBeatPoints(const SongNote& note) {
    if (note.letter == 'r') return note.onsetPeakLevel < kAttackLevel && note.holdPeakLevel < kAttackLevel ? 1 : 0;
    const double start = static_cast<double>(note.startMs) + note.endSongStartTime;
    const double tolerance = songOptions.BeatAccuracy * 10.0;
    // pos x 1000 / 44100 keeps whole milliseconds exact, so an attack right
    // on the window's edge is judged on it.
    const double attack = note.onsetPeakPos * 1000.0 / 44100.0;
    if (tolerance <= 0 || attack < start - tolerance || attack > start + tolerance ||
        note.holdPeakLevel >= kAttackLevel || note.onsetPeakLevel < kAttackLevel)
        return 0;
    // With BeatAccuracy 20 the window is 200 ms; an attack 50 ms late gives 2.5, rounded to the
    // even 2, and earns 8 points. An attack on the very edge gives 10 and earns nothing.
    const auto k = std::llabs(static_cast<int64_t>(std::nearbyint((attack - start) * 10.0 / tolerance)));
    return k <= 9 ? static_cast<int32_t>(10 - k) : 0;
}

int32_t samplesToMs(int64_t samples) {
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(samples) * 1000.0 / 44100.0));
}

void resetSongClock() {
    songClock = {};
    frameClock.consumedSampleCount = 0;
    songPlayhead.songTimeMs = 0;
    songPlayhead.judgedBlockCount = 0;
    songPlayhead.currentChordIndex = 0;
    songPlayhead.drawnNoteIndex = 0;
    songPlayhead.songHeld = false;
    songPlayhead.melodyCursor = songPlayhead.chordCursor = songPlayhead.clickPathCursor = 0;
    PageTurn& turn = songClock.pageTurn;
    // The span is the song time that 700 pixels cover, so songTiming.pixelsPerMs must be set
    // before the reset. At 0.1 a page lasts 7000 ms and each phase 1400 ms.
    turn.pageSpanMs = roundToInt32(700.0 / songTiming.pixelsPerMs);
    turn.turnTimeMs = roundToInt32(turn.pageSpanMs / 5.0);
    // Relies on the point entries from pitchHitPoints to loudnessPoints being consecutive indices.
    for (int32_t entry = pitchHitPoints; entry <= loudnessPoints; ++entry) exercisePoints[entry] = 0;
}

void resetSongClockAndPlayers() {
    resetSongClock();
    songPlayers.beatInBar = 0;
    songPlayers.melodySourceSample = songPlayers.chordSourceSample = 0;
    frameClock.audioClock = 0;
    frameClock.nextClickTime = frameClock.nextMelodyTime = frameClock.nextChordTime = 0;
    frameClock.eventTimingActive = false;
    takeBlocks.blockActionMarks.fill(0);
}

bool advanceSongClock(int32_t partIndex) {
    SongClock& clock = songClock;
    ++clock.takeBlockIndex;
    if (clock.takeBlockIndex > kTakeBlockStopLimit) stopProgram(0, kStopTakeTooLong);
    const bool more = clock.takeBlockIndex < kLastTakeBlock;

    // Taken before the analysis adds this block's samples, so it marks the block's start; peak
    // offsets are counted from it.
    clock.blockSampleBase = frameClock.consumedSampleCount;
    songPlayhead.songTimeMs = samplesToMs(frameClock.consumedSampleCount);

    const int32_t c = clock.currentNoteIndex;
    if (c > melodyNoteCount || c < 0) stopProgram(0, kStopNoteBeyondSong);
    // The entry after the last note supplies the end time, which is why c may equal
    // melodyNoteCount but is then not advanced. At most one note ends per step, so even a very
    // short note stays current for one block.
    if (c < melodyNoteCount &&
        static_cast<int64_t>(melodyNotes[static_cast<std::size_t>(c + 1)].startMs) + clock.songStartTime <= songPlayhead.songTimeMs) {
        endNote(melodyNotes[static_cast<std::size_t>(c)], partIndex);
    }

    const int32_t chord = songPlayhead.currentChordIndex;
    if (chord >= 0 && chord < chordNoteCount &&
        static_cast<int64_t>(chordNotes[static_cast<std::size_t>(chord + 1)].startMs) + clock.songStartTime <=
            songPlayhead.songTimeMs) {
        chordNotes[static_cast<std::size_t>(chord)].endSongStartTime = clock.songStartTime;
        ++songPlayhead.currentChordIndex;
    }

    advancePageTurn();
    return more;
}

void judgePitchHit() {
    SongClock& clock = songClock;
    const int32_t b = clock.takeBlockIndex;
    const int32_t c = clock.currentNoteIndex;
    if (b < 0 || b >= kTakeBlockCapacity || c < 0 || c > melodyNoteCount) return;
    const auto block = static_cast<std::size_t>(b);
    SongNote& note = melodyNotes[static_cast<std::size_t>(c)];

    if (note.letter == 'r') {
        // A rest is hit by staying quiet and earns both points at once. It returns before the hold
        // logic, so a rest never holds the song.
        if (takeBlocks.blockAmplitude[block] < kAttackLevel) {
            ++exercisePoints[pitchHitPoints];
            ++exercisePoints[loudnessPoints];
            takeBlocks.blockLoudnessResult[block] = blockHit;
        } else {
            takeBlocks.blockLoudnessResult[block] = tooHigh;
        }
        return;
    }

    // A note start logged in the previous block was measured there; it is
    // judged against the window of the note after the current one.
    const SongNote* following = nextNote();
    if (b > 0 && takeBlocks.onsetLog[block - 1] != 0 && following) {
        const int32_t result = pitchResult(takeBlocks.onsetFrequency[block - 1], *following);
        takeBlocks.onsetPitchResult[block - 1] = result;
        if (result == blockHit) addHit();
    }

    const int32_t result = pitchResult(takeBlocks.blockFrequency[block], note);
    // Waiting ends once the note has five hits in a row, since a miss sets the count back to 0.
    // After that, misses are recorded but no longer hold the song.
    if (clock.noteBlockCount < 5 && songOptions.waitTillHit) {
        takeBlocks.blockPitchResult[block] = result;
        if (result != blockHit) {
            clock.noteBlockCount = 0;
            if (note.playedAt != -1 && static_cast<int64_t>(note.playedAt) + kHoldGraceMs < songPlayhead.songTimeMs) {
                ++songPlayhead.judgedBlockCount;
                // Derived from the total of held blocks rather than by adding 46 ms each time, so
                // rounding does not build up: three blocks give 139 ms, not 138.
                clock.songStartTime = samplesToMs(static_cast<int64_t>(songPlayhead.judgedBlockCount) * kBlockSamples);
                // Leaves the grace period just used up, so another miss in the next block holds
                // the song at once instead of after a further 200 ms.
                note.playedAt = songPlayhead.songTimeMs - kHoldGraceMs;
                if (songOptions.playAccompaniment) pauseAccompaniment();
            }
        } else {
            addHit();
            if (songPlayhead.songHeld) resumeAccompaniment(b);
        }
    } else {
        // Once waiting no longer applies, a song still held must play on whether this block hits
        // or misses.
        if (songPlayhead.songHeld) resumeAccompaniment(b);
        takeBlocks.blockPitchResult[block] = result;
        if (result == blockHit) addHit();
    }

    const int32_t p = takeBlocks.blockPeakLevel[block];
    int32_t loudness;
    // A peak of 20000 is right for a plain note, too soft for 'L' and too loud for 'T'. Loudness
    // is scored even when the pitch was missed.
    switch (note.decoration) {
        case 'L': loudness = p >= 24000 ? blockHit : tooLow; break;
        case 'T': loudness = p <= 16000 ? blockHit : tooHigh; break;
        default: loudness = p >= 24000 ? tooHigh : p <= 16000 ? tooLow : blockHit; break;
    }
    if (loudness == blockHit) ++exercisePoints[loudnessPoints];
    takeBlocks.blockLoudnessResult[block] = loudness;
}

// Sorts the peak by the block's start time into three zones. For a 400 ms note starting at 1000
// with the next at 1400 and no song offset, blocks up to 1100 count as its attack, later ones as
// sound during the note, and those from 1300 as the next note's attack.
void recordNoteOnset(int32_t blockStart, int32_t strength, int32_t offset) {
    const int32_t c = songClock.currentNoteIndex;
    if (c < 0 || c > melodyNoteCount) return;
    SongNote& current = melodyNotes[static_cast<std::size_t>(c)];
    const double quarter = current.lengthMs / 4.0;
    const double t = songPlayhead.songTimeMs;
    const double o = songClock.songStartTime;
    const int32_t position = blockStart + offset;

    if (c < melodyNoteCount) {
        SongNote& next = melodyNotes[static_cast<std::size_t>(c + 1)];
        if (t >= next.startMs - quarter + o) {
            if (next.onsetPeakLevel == 0) {
                // Level 0 means that no peak has been stored yet, so a silent block is stored as
                // 1. Among equal later peaks the last one wins here, while the current note's
                // peaks keep the first.
                next.onsetPeakLevel = strength > 1 ? strength : 1;
                next.onsetPeakPos = position;
            } else if (strength >= next.onsetPeakLevel) {
                next.onsetPeakLevel = strength;
                next.onsetPeakPos = position;
            }
            return;
        }
    }
    if (t > current.startMs + quarter + o) {
        if (current.holdPeakLevel == 0) {
            current.holdPeakLevel = strength > 1 ? strength : 1;
            current.holdPeakPos = position;
        } else if (strength > current.holdPeakLevel) {
            current.holdPeakLevel = strength;
            current.holdPeakPos = position;
        }
        return;
    }
    if (strength > current.onsetPeakLevel) {
        current.onsetPeakLevel = strength;
        current.onsetPeakPos = position;
    }
}

void checkPageTurn() {
    PageTurn& turn = songClock.pageTurn;
    // An active turn is left alone, because restarting it would move turnStart, from which both
    // phases are measured.
    if (!turn.active && static_cast<int64_t>(frameClock.audioClock) - songClock.pageStartTime >= turn.pageSpanMs) {
        turn.active = 1;
        turn.phase = 1;
        turn.turnStart = frameClock.audioClock;
    }
}

// Progress is worked out afresh from audioClock and turnStart, so extra calls within a frame do
// not speed the turn up.
void advancePageTurn() {
    SongClock& clock = songClock;
    PageTurn& turn = clock.pageTurn;
    if (!turn.active) return;
    // A page too narrow to take a fifth of still turns, one millisecond a phase.
    const double turnTime = turn.turnTimeMs > 0 ? turn.turnTimeMs : 1;
    if (turn.phase == 1) {
        // With a span of 7000 and a turn time of 1400, progress is 3500 after 700 ms. The phase
        // changes only once progress exceeds the span.
        turn.progressMs = roundToInt32((static_cast<double>(frameClock.audioClock) - turn.turnStart) / turnTime * turn.pageSpanMs);
        if (turn.progressMs > turn.pageSpanMs) turn.phase = 0;
        return;
    }
    // The glide is timed from the end of the first phase and runs progress back down: 2100 ms
    // after turnStart, the same page is at 3500 again.
    const double glided = (static_cast<double>(frameClock.audioClock) - (static_cast<double>(turn.turnStart) + turn.turnTimeMs)) /
                          turnTime * turn.pageSpanMs;
    turn.progressMs = roundToInt32(turn.pageSpanMs - static_cast<double>(roundToInt32(glided)));
    if (turn.progressMs <= 0) {
        turn.active = 0;
        return;
    }
    clock.pageStartTime = turn.turnStart - turn.progressMs;
    // Passes over notes played before the page's left edge and stops at the first one not yet
    // played, marked by playedAt -1.
    while (songPlayhead.drawnNoteIndex < melodyNoteCount && melodyNotes[static_cast<std::size_t>(songPlayhead.drawnNoteIndex)].playedAt != -1 &&
           melodyNotes[static_cast<std::size_t>(songPlayhead.drawnNoteIndex)].playedAt < clock.pageStartTime)
        ++songPlayhead.drawnNoteIndex;
    const int32_t drawn = songPlayhead.drawnNoteIndex >= 0 && songPlayhead.drawnNoteIndex <= melodyNoteCount ? songPlayhead.drawnNoteIndex : 0;
    clock.displayOriginTime = clock.pageStartTime + melodyNotes[static_cast<std::size_t>(drawn)].x;
}

}  // namespace vm
