// The generated songs: a melody with lyric syllables and a chord track, both
// in sixteenth notes, and how a song becomes the program's files: the ABC text
// of its melody and of its chord track (the program's own dialect), and Standard
// MIDI Files of its accompaniment and of its melody.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "midi_file.h"

namespace vm::datakit {

inline constexpr int kRest = -1;

struct SongNote {
    int key;                // MIDI key (60 = C4), kRest for a rest
    int sixteenths;
    std::string syllable = {};  // lyric syllable; a trailing "-" joins the next one
    bool tiedToNext = false;
};

struct SongChord {
    std::string symbol;  // "C", "Am", "G7", "Dm7", "Bb"...; empty: no chord
    int sixteenths;
};

struct Song {
    std::string title;
    std::string composer;  // the "C:" line
    std::string source;    // the "S:" line
    int meterNumerator = 4;
    int meterDenominator = 4;
    int tempo = 60;        // quarter notes per minute
    std::string key = "C"; // a "K:" name of the program's key table
    int pickupSixteenths = 0;
    std::vector<SongNote> melody;
    std::vector<SongChord> chords;  // from the song's first note on
};

// Sixteenths in one bar of the song's meter.
int barSixteenths(const Song& song);
int melodySixteenths(const Song& song);

// The key signature of a "K:" name: sharps (negative for flats). Throws
// std::invalid_argument for a name outside the program's key table.
int keySharps(const std::string& keyName);

// The ABC note of a MIDI key in a key signature, octave marks included: the
// plain letter when the key signature gives the pitch, "=" before a natural
// the signature would alter, "^" or "_" before a letter the signature leaves
// natural (an explicit accidental adds to the key signature in this dialect).
std::string abcPitch(int midiKey, int sharps);

// The length of sixteenths notes with the unit length 1/8 ("", "2", "/", "3/2").
std::string abcLength(int sixteenths);

// "ABC-Notes.txt": header (X, T, C, S, M, L:1/8, Q:1/4=tempo, K), the melody
// with bar lines, two bars a line, each line followed by its lyric line.
std::string melodyAbc(const Song& song);

// "ABC-Chords.txt": the same header and one entry per chord, its symbol in
// double quotes on a rest (a chord entry carries only its symbol and length,
// and a rest keeps clear of the octave shift for lower voices).
std::string chordAbc(const Song& song);

// Chord symbol parts: root pitch class (0 = C) and chord tones above the root
// in half steps. Throws std::invalid_argument for a symbol it cannot read.
struct ChordTones {
    int root;
    std::vector<int> intervals;
};
ChordTones chordTones(const std::string& symbol);

// How an accompaniment plays its chords.
enum class AccompanimentStyle {
    Waltz,      // bass on the bar's first beat, chord on the others
    Stride,     // bass on the odd beats, chord on the even beats
    Arpeggio,   // the chord broken in eighth notes over a held bass
    Sustained,  // each chord held for its whole length over a held bass
};

struct Accompaniment {
    AccompanimentStyle style = AccompanimentStyle::Stride;
    int chordProgram = 0;  // General MIDI, 0-based
    int bassProgram = 32;
};

// One note as played, in sixteenths from the song's first note.
struct PlayedNote {
    int start;
    int sixteenths;
    int channel;
    int key;
    int velocity;
};

// The chord track played in a style: chords on chordChannel, bass notes on
// bassChannel.
std::vector<PlayedNote> playedChords(const Song& song, AccompanimentStyle style, int chordChannel, int bassChannel,
                                     int chordVelocity, int bassVelocity);

// The melody as played: tied notes joined, rests left out.
std::vector<PlayedNote> playedMelody(const Song& song, int channel, int velocity);

// Seconds from the song's first note at the song's tempo.
double sixteenthsToSeconds(const Song& song, int sixteenths);

// Conductor track (name, tempo, meter, key) and the chord and bass tracks of
// the song's chord track; no melody.
std::vector<MidiTrack> accompanimentMidi(const Song& song, const Accompaniment& how);

// Conductor track, the melody (a track named after the song, program
// melodyProgram) and a soft chord track.
std::vector<MidiTrack> melodyMidi(const Song& song, int melodyProgram);

}  // namespace vm::datakit
