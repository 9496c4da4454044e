/*
 * Turns the melody, chord and ball-path tables into samples started on three OpenAL sources. A
 * track player shifts the time of the entry under its cursor by the song offset and compares it
 * with the caller's clock; a due entry gets its playedAt stamp, replaces what its source was
 * sounding and lets the cursor move on. An entry sounds only while its playedAt is -1, so a table
 * must be reset before it can be heard again. The words in songPlayers are shared state: a nonzero
 * word is what makes the next event stop that source first.
 */
#include "song/engine/song_players.h"

#include <AL/al.h>

#include <cmath>

#include "core/program_state.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "music/chord_codes.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"

namespace vm {

SongPlayers songPlayers;

namespace {

// Song time ms shifted by the song offset, held inside the 32-bit range.
int32_t atOffset(int64_t songMs) {
    // The sum is formed in 64 bits because a start plus a length plus the offset can exceed
    // int32_t. Clamping to kNoMoreEvents on both sides leaves callers room for further arithmetic
    // on the result.
    const int64_t t = songMs + songClock.songStartTime;
    if (t > kNoMoreEvents) return kNoMoreEvents;
    if (t < -kNoMoreEvents) return -kNoMoreEvents;
    return static_cast<int32_t>(t);
}

int32_t endOf(const SongNote& note) { return atOffset(static_cast<int64_t>(note.startMs) + note.lengthMs); }

// Guards the indexing of soundTable in startEntry. Entry 0 is excluded because it stands for
// silence.
bool isTableEntry(int32_t entry) { return entry >= 1 && entry < kSoundTableSize; }

// Starts entry on source at gain (1.0, 0.5 or 0.25). The source is stopped
// first: OpenAL refuses a new buffer on a source that still plays.
void startEntry(int32_t sourceIndex, int32_t entry, float gain) {
    const ALuint source = soundSources[static_cast<std::size_t>(sourceIndex)];
    const ALuint buffer = soundTable[static_cast<std::size_t>(entry)];
    stopSource(source);
    // 1.0, 0.5 and 0.25 are exact in binary, so these comparisons split the gains without rounding
    // trouble.
    if (gain >= 1.0f) {
        playBufferForPlayers(source, buffer);
    } else if (gain >= 0.5f) {
        playBufferHalfGain(source, buffer);
    } else {
        playBufferQuarterGain(source, buffer);
    }
}

// A note player: the entry for the note, or the one the melody word holds
// when the voice has none for it.
void playMelodyEntry(int32_t entry, char decoration) {
    // Entry 0 leaves the word alone, so a direct call repeats the held sample. From
    // playMelodyTrack the word has just been cleared by stopMelodySource, so an out-of-range note
    // is silent there. The word is set even when the decoration gives gain 0 and nothing starts.
    if (entry != 0) songPlayers.melodySourceSample = entry;
    const int32_t held = songPlayers.melodySourceSample;
    const float gain = decorationGain(decoration);
    if (!isTableEntry(held) || gain == 0.0f) return;
    startEntry(kMelodySource, held, gain);
}

void playNoteInVoice(int32_t voice, int32_t noteNumber, char decoration) {
    switch (voice) {
        case Voice::flute: playFluteNote(noteNumber, decoration); break;
        case Voice::male: playMaleNote(noteNumber, decoration); break;
        case Voice::sinus: playSinusNote(noteNumber, decoration); break;
        case Voice::female: playFemaleNote(noteNumber, decoration); break;
        default: break;  // mute, or no voice at all
    }
}

void stopMelodySource() {
    if (songPlayers.melodySourceSample != 0) {
        stopSource(soundSources[kMelodySource]);
        songPlayers.melodySourceSample = 0;
    }
}

// One melody player; the variants differ in the voice and in whether note
// starts go to the onset log. The end entry is played like the rest it is
// (it ends the last note), but the cursor stays on it and nothing follows.
void playMelodyTrack(int32_t time, int32_t& cursor, int32_t voice, bool logOnsets) {
    const int32_t i = cursor;
    // The cursor may equal melodyNoteCount: melodyNotes needs an end entry after its counted
    // notes, and that entry is read and stamped like a note.
    if (i < 0 || i > melodyNoteCount) {
        frameClock.nextMelodyTime = kNoMoreEvents;
        return;
    }
    SongNote& note = melodyNotes[static_cast<std::size_t>(i)];
    // The first note serves as its own predecessor, which keeps the index in range. Its own end is
    // then the deadline published while it is waited for.
    const SongNote& previous = melodyNotes[static_cast<std::size_t>(i > 0 ? i - 1 : 0)];
    const bool atEnd = i == melodyNoteCount;
    const int32_t start = atOffset(note.startMs);

    // Reached when the cursor rests on a stamped entry, as it does at the end of the song. The
    // stamp is rewritten because songStartTime may have changed since, but nothing sounds again.
    if (note.playedAt != -1) {
        note.playedAt = start;
        frameClock.nextMelodyTime = atEnd ? kNoMoreEvents : endOf(previous);
        return;
    }
    if (start > time) {
        frameClock.nextMelodyTime = endOf(previous);
        return;
    }
    note.playedAt = start;
    const bool continuesTie = i > 0 && (note.tieState == 2 || note.tieState == 3);
    // A tied continuation with the same decoration lets the running sample ring on. A changed
    // decoration means another gain, so the sample is stopped and started afresh.
    const bool restrike = !continuesTie || note.decoration != previous.decoration;
    if (restrike) stopMelodySource();
    if (logOnsets) {
        // Truncation goes toward zero, so a start less than one block before time 0 still lands in
        // block 0. Rests, tied notes and the end entry are logged too, and a later start in the
        // same block overwrites the earlier one.
        const auto block = static_cast<int64_t>(std::trunc(start / kBlockMs));
        if (block >= 0 && block < kTakeBlockCapacity) takeBlocks.onsetLog[static_cast<std::size_t>(block)] = start;
    }
    // A rest needs no action of its own: the stop above has already ended the note before it.
    if (note.letter != 'r' && restrike) playNoteInVoice(voice, note.noteNumber, note.decoration);
    if (atEnd) {
        frameClock.nextMelodyTime = kNoMoreEvents;
    } else {
        frameClock.nextMelodyTime = endOf(note);
        ++cursor;
    }
}

// Walks the ball path; with sound, clicks in the current click mode.
void walkBallPath(int32_t time, int32_t& cursor, bool withSound) {
    const int32_t i = cursor;
    if (i < 0 || i >= ballPathCount) {
        frameClock.nextClickTime = kNoMoreEvents;
        return;
    }
    BallPathRecord& record = ballPath[static_cast<std::size_t>(i)];
    const int32_t at = atOffset(record.timeMs);
    if (record.playedAt != -1) {
        record.playedAt = at;
    } else if (at <= time) {
        record.playedAt = at;
        // The old click is cut at every due event, including steps for which clickFor returns
        // silence.
        if (songPlayers.clickSourceSample != 0) {
            stopSource(soundSources[kClickSource]);
            songPlayers.clickSourceSample = 0;
        }
        if (withSound) {
            const int32_t n = record.noteIndex;
            // A noteIndex outside the table counts as no rest; the end entry of the melody is
            // still a valid index.
            const bool rest = n >= 0 && n <= melodyNoteCount && melodyNotes[static_cast<std::size_t>(n)].letter == 'r';
            const ClickSound click = clickFor(songOptions.beatClicks, record.kind, record.attack != 0, rest, record.beatNumber);
            if (click.soft) {
                playSoftClickSound(click.entry);
            } else {
                playClickSound(click.entry);
            }
        }
        ++cursor;
    }
    // Read after the cursor has moved, so this is the start of the coming event and not the end of
    // the one just played.
    frameClock.nextClickTime = cursor < ballPathCount ? atOffset(ballPath[static_cast<std::size_t>(cursor)].timeMs) : kNoMoreEvents;
}

}  // namespace

float decorationGain(char decoration) {
    switch (decoration) {
        case ' ': return 0.5f;
        case 'L': return 1.0f;
        case 'T': return 0.25f;
        default: return 0.0f;
    }
}

// The voices occupy adjoining stretches of the sound table: flute notes 3..63 give entries 1..61,
// male notes 3..51 give 62..110 and sinus notes 3..51 give 111..159. The female voice reuses
// entries 1..49. Changing one offset makes stretches overlap.
int32_t fluteNoteEntry(int32_t noteNumber) {
    return noteNumber >= 3 && noteNumber <= 63 ? noteNumber - 2 : 0;
}
int32_t maleNoteEntry(int32_t noteNumber) {
    return noteNumber >= 3 && noteNumber <= 51 ? noteNumber + 59 : 0;
}
int32_t sinusNoteEntry(int32_t noteNumber) {
    return noteNumber >= 3 && noteNumber <= 51 ? noteNumber + 108 : 0;
}
int32_t femaleNoteEntry(int32_t noteNumber) {
    return noteNumber >= 3 && noteNumber <= 51 ? noteNumber - 2 : 0;
}

ClickSound clickFor(int32_t mode, int32_t kind, bool attack, bool restNote, int32_t beatNumber) {
    // Modes outside 1..5, noClicks among them, give entry 0 for every kind.
    if (mode < ClickMode::beatClicks || mode > ClickMode::RhythmClickVoice) return {};
    const bool voice = mode == ClickMode::RhythmClickVoice;
    // The subdivisions sound always in the modes that count them, and in the
    // rhythm modes only where a note starts.
    const bool rhythm = mode == ClickMode::RhythmClick || voice;
    const bool halves = mode == ClickMode::halfbeatClicks || mode == ClickMode::quarterbeatClicks;
    const bool quarters = mode == ClickMode::quarterbeatClicks;
    switch (kind) {
        case beatStep: {
            // A spoken beatNumber 0 gives kSpokenCountBase + 1 and 15 gives kSpokenCountBase + 16.
            // Anything outside 0..15, negative numbers included, shares one sound.
            const int32_t entry = !voice ? kBeatClickSound
                                  : beatNumber >= 0 && beatNumber <= 15 ? kSpokenCountBase + 1 + beatNumber
                                                                        : kSpokenCountAbove16Sound;
            // A beat is loud only when a sounding note starts on it; a rest, a tied note or an
            // empty beat gets the soft click. The subdivisions below are never soft.
            return {entry, !(attack && !restNote)};
        }
        case halfBeatStep:
            if (halves || (rhythm && attack))
                return {voice ? kFirstSpokenSyllableSound + 1 : kBeatClickSound + 2, false};
            return {};
        case firstQuarterStep:
            if (quarters || (rhythm && attack))
                return {voice ? kFirstSpokenSyllableSound : kBeatClickSound + 1, false};
            return {};
        case lastQuarterStep:
            if (quarters || (rhythm && attack))
                return {voice ? kFirstSpokenSyllableSound + 2 : kBeatClickSound + 3, false};
            return {};
        case tupletSecondStep:
            // Relies on the numeric order of ClickMode: every mode from halfbeatClicks up sounds
            // the tuplet steps, whether or not a note starts there.
            if (mode >= ClickMode::halfbeatClicks) return {voice ? kFirstSpokenSyllableSound + 3 : kBeatClickSound + 4, false};
            return {};
        case tupletThirdStep:
            if (mode >= ClickMode::halfbeatClicks) return {voice ? kFirstSpokenSyllableSound + 4 : kBeatClickSound + 5, false};
            return {};
        default: return {};
    }
}

void playClickSound(int32_t entry) {
    // The word is set before the entry is checked. A silent entry does not stop the source, so the
    // track players stop it themselves beforehand.
    songPlayers.clickSourceSample = entry;
    if (isTableEntry(entry)) startEntry(kClickSource, entry, 1.0f);
}

void playSoftClickSound(int32_t entry) {
    songPlayers.clickSourceSample = entry;
    if (isTableEntry(entry)) startEntry(kClickSource, entry, 0.25f);
}

void playChordSample(int32_t entry, char decoration) {
    // Entry 0 clears the word here, whereas a melody player would keep the held entry.
    songPlayers.chordSourceSample = entry;
    const float gain = decorationGain(decoration);
    if (isTableEntry(entry) && gain > 0.0f) startEntry(kChordSource, entry, gain);
}

void playFluteNote(int32_t noteNumber, char decoration) { playMelodyEntry(fluteNoteEntry(noteNumber), decoration); }
void playMaleNote(int32_t noteNumber, char decoration) { playMelodyEntry(maleNoteEntry(noteNumber), decoration); }
void playSinusNote(int32_t noteNumber, char decoration) { playMelodyEntry(sinusNoteEntry(noteNumber), decoration); }
void playFemaleNote(int32_t noteNumber, char decoration) { playMelodyEntry(femaleNoteEntry(noteNumber), decoration); }

// The three variants share melodySourceSample and nextMelodyTime, so when two run in one frame the
// later call decides the deadline.
void playMelodyNotes(int32_t time, int32_t& cursor) { playMelodyTrack(time, cursor, songOptions.songPartVoice, true); }
void playReplayMelodyNotes(int32_t time, int32_t& cursor) { playMelodyTrack(time, cursor, songOptions.songPartVoice, false); }
void playAssistanceMelodyNotes(int32_t time, int32_t& cursor) {
    playMelodyTrack(time, cursor, songOptions.assistanceVoice, false);
}

void playChordTrack(int32_t time, int32_t& cursor) {
    const int32_t i = cursor;
    if (i < 0 || i > chordNoteCount) {
        frameClock.nextChordTime = kNoMoreEvents;
        return;
    }
    SongNote& chord = chordNotes[static_cast<std::size_t>(i)];
    const SongNote& previous = chordNotes[static_cast<std::size_t>(i > 0 ? i - 1 : 0)];
    const bool atEnd = i == chordNoteCount;
    const int32_t start = atOffset(chord.startMs);

    // Unlike in the melody, the stamp keeps its first value when the song offset changes.
    if (chord.playedAt != -1) {
        frameClock.nextChordTime = atEnd ? kNoMoreEvents : endOf(previous);
        return;
    }
    if (start > time) {
        frameClock.nextChordTime = endOf(previous);
        return;
    }
    chord.playedAt = start;
    // An entry without a symbol leaves the source alone, so the previous chord rings on across it.
    if (!chord.chordSymbol.empty() && songOptions.playGuitarChords != 0) {
        if (songPlayers.chordSourceSample != 0) {
            stopSource(soundSources[kChordSource]);
            songPlayers.chordSourceSample = 0;
        }
        // Only the basic chord qualities have samples; any other chord is
        // silent rather than a sample of something else.
        const int32_t code = chord.chordCode;
        // The chord code doubles as the sound-table entry. Code 0 passed on for an unsampled chord
        // leaves the source stopped and its word at 0.
        const bool sampled = code >= kBasicChordBase && code < kBasicChordBase + 60;
        playChordSample(sampled ? code : 0, chord.decoration);
    }
    if (atEnd) {
        frameClock.nextChordTime = kNoMoreEvents;
    } else {
        frameClock.nextChordTime = endOf(chord);
        ++cursor;
    }
}

void playRhythmClicks(int32_t time, int32_t& cursor) { walkBallPath(time, cursor, true); }
void playLessonRhythmClicks(int32_t time, int32_t& cursor) { walkBallPath(time, cursor, false); }

void playMetronomeClicks(int32_t time, int32_t& counter) {
    // Advances at most one step per call, and steps without a click still cut the sounding one.
    if (time >= frameClock.nextClickTime) {
        if (songPlayers.clickSourceSample != 0) {
            stopSource(soundSources[kClickSource]);
            songPlayers.clickSourceSample = 0;
        }
        if (counter >= 0 && counter % 4 == 0) {
            const int32_t beats = meterNumerator > 0 ? meterNumerator : 1;
            // The remainder is taken before adding 1, so a numerator of 3 counts 1, 2, 3, 1. The
            // fallback to 1 above avoids a division by zero.
            songPlayers.beatInBar = songPlayers.beatInBar % beats + 1;
            playClickSound(kBeatClickSound);
        }
        const int32_t unit = meterDenominator > 0 ? meterDenominator : 4;
        // Computed from the counter and not from the last deadline, so rounding errors do not add
        // up. With beatDurationMs 1000 and unit 4, counters 0, 1 and 2 give 250, 500 and 750 ms.
        // The song offset plays no part.
        frameClock.nextClickTime = roundToInt32((static_cast<double>(counter) + 1.0) * songTiming.beatDurationMs / unit);
        ++counter;
    }
    // With a positive viewTimeSpan, the melody and chord deadlines fall behind the click deadline,
    // leaving the click to govern the next frame. The 64-bit sum is capped before it is narrowed.
    const int64_t governed = static_cast<int64_t>(frameClock.nextClickTime) + viewTimeSpan;
    frameClock.nextMelodyTime = frameClock.nextChordTime = governed > kNoMoreEvents ? kNoMoreEvents : static_cast<int32_t>(governed);
}

}  // namespace vm
