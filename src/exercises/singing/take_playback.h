// What the singing lesson and the replay of its take play around a take: the
// count-off's reference note and the resume after a pause, where the song's
// tracks go on from the clock.
#pragma once

#include <cstdint>

namespace vm::singing {

// Where the song and the take stand: the lesson goes back to it when a
// phrase is repeated, the replay when its count-off has run.
struct SongPosition {
    int32_t takeBlockIndex = -1;
    int32_t consumedSampleCount = 0;
    int32_t audioClock = 0;
    int32_t clickPathCursor = 0;
    int32_t melodyCursor = 0;
    int32_t chordCursor = 0;
    int32_t songTimeMs = 0;
    int32_t pageStartTime = 0;
    int32_t displayOriginTime = 0;
    uint8_t pageTurnPhase = 0;
    uint8_t pageTurnActive = 0;
    int32_t pageTurnStart = 0;
    int32_t currentNoteIndex = 0;
    int32_t currentChordIndex = 0;
    int32_t songStartTime = 0;
};
SongPosition currentSongPosition();
void restoreSongPosition(const SongPosition& position);

// A reference note in the assistance voice (a mute voice plays nothing).
void playAssistanceNote(int32_t note);

// One player of the melody track (the lesson's, or the replay's), called
// with the clock and its cursor.
using MelodyPlayer = void (*)(int32_t time, int32_t& cursor);

// The frame that resumes a take after a pause, when one is requested: event
// timing back to the frame grid, the capture restarted, `startSources` (the
// accompaniment, and in the replay the take) started where the song stands,
// and the clicks, the melody and the chords played on from the clock. True
// when the frame resumed (it does nothing else).
bool resumeTake(bool& resumeRequested, void (*startSources)(), MelodyPlayer playMelody);

}  // namespace vm::singing
