/*
 * Saves and restores where the song stands, and restarts capture and the song's voices when a take
 * resumes. The position is spread over songClock, frameClock and songPlayhead, and a SongPosition
 * is a plain copy of values from all three. Restoring starts no sound, and resumeTake restores
 * nothing: it plays from the clock and cursors as it finds them, so a saved position has to be put
 * back before it is called.
 */
#include "exercises/singing/take_playback.h"

#include "audio_input/capture.h"
#include "core/program_state.h"
#include "music/song_options.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"

namespace vm::singing {

// This list and the one in restoreSongPosition must stay in step; a field saved here but not put
// back there would leave the clocks and cursors disagreeing after a replay.
SongPosition currentSongPosition() {
    const SongClock& clock = songClock;
    return {.takeBlockIndex = clock.takeBlockIndex,
            .consumedSampleCount = frameClock.consumedSampleCount,
            .audioClock = frameClock.audioClock,
            .clickPathCursor = songPlayhead.clickPathCursor,
            .melodyCursor = songPlayhead.melodyCursor,
            .chordCursor = songPlayhead.chordCursor,
            .songTimeMs = songPlayhead.songTimeMs,
            .pageStartTime = clock.pageStartTime,
            .displayOriginTime = clock.displayOriginTime,
            .pageTurnPhase = clock.pageTurn.phase,
            .pageTurnActive = clock.pageTurn.active,
            .pageTurnStart = clock.pageTurn.turnStart,
            .currentNoteIndex = clock.currentNoteIndex,
            .currentChordIndex = songPlayhead.currentChordIndex,
            .songStartTime = clock.songStartTime};
}

void restoreSongPosition(const SongPosition& position) {
    SongClock& clock = songClock;
    clock.takeBlockIndex = position.takeBlockIndex;
    frameClock.consumedSampleCount = position.consumedSampleCount;
    frameClock.audioClock = position.audioClock;
    songPlayhead.clickPathCursor = position.clickPathCursor;
    songPlayhead.melodyCursor = position.melodyCursor;
    songPlayhead.chordCursor = position.chordCursor;
    songPlayhead.songTimeMs = position.songTimeMs;
    clock.pageStartTime = position.pageStartTime;
    clock.displayOriginTime = position.displayOriginTime;
    clock.pageTurn.phase = position.pageTurnPhase;
    clock.pageTurn.active = position.pageTurnActive;
    clock.pageTurn.turnStart = position.pageTurnStart;
    clock.currentNoteIndex = position.currentNoteIndex;
    songPlayhead.currentChordIndex = position.currentChordIndex;
    clock.songStartTime = position.songStartTime;
}

// The voice is looked up at each call, so a changed option applies from the next note; a voice
// without a case here plays nothing.
void playAssistanceNote(int32_t note) {
    switch (songOptions.assistanceVoice) {
        case Voice::flute: playFluteNote(note, ' '); break;
        case Voice::male: playMaleNote(note, ' '); break;
        case Voice::sinus: playSinusNote(note, ' '); break;
        case Voice::female: playFemaleNote(note, ' '); break;
        default: break;
    }
}

// Returns true only in the call that carried out the resume. Without a request nothing is touched,
// and the caller's flag is cleared so that one request restarts the sources once.
bool resumeTake(bool& resumeRequested, void (*startSources)(), MelodyPlayer playMelody) {
    if (!resumeRequested) return false;
    frameClock.eventTimingActive = false;
    resumeRequested = false;
    startCapture();
    startSources();
    // The players come after capture and the caller's sources have been started. All three are
    // given the frame's audio clock but each its own cursor, so clicks, melody and chords continue
    // from their separate places in the song.
    playRhythmClicks(frameClock.audioClock, songPlayhead.clickPathCursor);
    playMelody(frameClock.audioClock, songPlayhead.melodyCursor);
    playChordTrack(frameClock.audioClock, songPlayhead.chordCursor);
    return true;
}

}  // namespace vm::singing
