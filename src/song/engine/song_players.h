// Song playback: the melody on the melody source, the chord track on the chord
// source, rhythm clicks (or spoken counts) along the ball path and the
// metronome of a count-in on the click source. Each track player is called
// once per frame with a clock time, plays at most one due event, moves its
// cursor and publishes when its next event is due (nextMelodyTime,
// nextChordTime, nextClickTime), so that the frame timer can place the next
// frame on it. Every song time is shifted by the song offset songStartTime,
// so a song held by "Wait til Hit" plays on later.
#pragma once

#include <cstdint>

namespace vm {

// The deadline of a track that has nothing more to play: later than any song
// (about 11 days), with room left for the frame timer's arithmetic on it.
inline constexpr int32_t kNoMoreEvents = 1000000000;

// Voice of a melody track.
namespace Voice {
inline constexpr int32_t mute = 0;
inline constexpr int32_t flute = 1;
inline constexpr int32_t male = 2;
inline constexpr int32_t sinus = 3;
inline constexpr int32_t female = 4;
}  // namespace Voice

// Click modes of the rhythm clicks (the option beatClicks).
namespace ClickMode {
inline constexpr int32_t noClicks = 0;
inline constexpr int32_t beatClicks = 1;
inline constexpr int32_t halfbeatClicks = 2;
inline constexpr int32_t quarterbeatClicks = 3;
inline constexpr int32_t RhythmClick = 4;
inline constexpr int32_t RhythmClickVoice = 5;
}  // namespace ClickMode

// The sound-table entry last started on each track's source (0 = nothing
// sounding), and the beat of the bar a count-in is on.
struct SongPlayers {
    int32_t melodySourceSample = 0;
    int32_t chordSourceSample = 0;
    int32_t clickSourceSample = 0;
    int32_t beatInBar = 0;  // 1..meterNumerator during a count-in
};
extern SongPlayers songPlayers;

// Gain of a note or chord sample by its decoration: ' ' 0.5, 'L' 1.0, 'T'
// 0.25; 0 for any other decoration, whose sample is not started.
float decorationGain(char decoration);

// Sound-table entry of a note for a voice (0: the voice has no sample for it).
int32_t fluteNoteEntry(int32_t noteNumber);   // C2..C7
int32_t maleNoteEntry(int32_t noteNumber);    // C2..C6
int32_t sinusNoteEntry(int32_t noteNumber);   // C2..C6
int32_t femaleNoteEntry(int32_t noteNumber);  // the flute's C2..C6

// The click of a ball-path event: the entry (0 = silent) and whether it is the
// soft (quarter-gain) beat click.
struct ClickSound {
    int32_t entry = 0;
    bool soft = false;
    bool operator==(const ClickSound&) const = default;
};
// kind: BallPathKind; attack: the event starts a note (not a tied one);
// restNote: the event's melody note is a rest.
ClickSound clickFor(int32_t mode, int32_t kind, bool attack, bool restNote, int32_t beatNumber);

// ---- Sample players: each sets its source's word, then starts the entry ----

void playClickSound(int32_t entry);      // gain 1.0; entry 0 plays nothing
void playSoftClickSound(int32_t entry);  // gain 0.25
void playChordSample(int32_t entry, char decoration);
// A note outside a voice's range selects no new entry: the entry the source's
// word holds is started again (nothing when it is 0).
void playFluteNote(int32_t noteNumber, char decoration);
void playMaleNote(int32_t noteNumber, char decoration);
void playSinusNote(int32_t noteNumber, char decoration);
void playFemaleNote(int32_t noteNumber, char decoration);

// ---- Track players (time: the clock of the caller, normally audioClock) ----

void playMelodyNotes(int32_t time, int32_t& cursor);            // songPartVoice, logs note starts
void playReplayMelodyNotes(int32_t time, int32_t& cursor);      // songPartVoice
void playAssistanceMelodyNotes(int32_t time, int32_t& cursor);  // assistanceVoice
void playChordTrack(int32_t time, int32_t& cursor);
void playRhythmClicks(int32_t time, int32_t& cursor);        // in the click mode beatClicks
void playLessonRhythmClicks(int32_t time, int32_t& cursor);  // walks the ball path silently
// A count-in: counter counts quarter beats from 0; a click on every beat.
void playMetronomeClicks(int32_t time, int32_t& counter);

}  // namespace vm
