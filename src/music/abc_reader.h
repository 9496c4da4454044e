// Lesson songs in the program's ABC dialect: "ABC-Notes.txt" holds the melody
// (lyrics, chord symbols, slurs, ties, tuplets, bars, accents) and
// "ABC-Chords.txt" the chord track.
//
// The dialect differs from general ABC on purpose: the default unit length is a
// whole note, an explicit sharp or flat adds to the key signature, accidentals
// do not carry through the bar, inline fields and bracketed chords are not
// read, and every note is moved down one or two octaves for medium and low
// voices.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "music/song_tables.h"

namespace vm {

// Set while the chord track is read: the chord file builds no ball path.
// Stays loose: one flag the chord reading scopes (ChordModeScope) around the shared note writer.
extern bool chordMode;

// Key signature of the reading in progress, one entry per letter A..G:
// +1 sharp, -1 flat, 0 natural.
extern std::array<int32_t, 7> abcKeyAccidentals;

// Running total of bar-line spacing of the reading in progress.
// Stays loose, like the key signature above: the reader's running state, reset by each reading.
extern int32_t abcBarTotal;

// Spacing a bar line adds to the note after it (two steps for "|::", "||:",
// "|]:").
inline constexpr int32_t kBarLineSpacing = 307;

// What a reading gives beside its notes: the song header and the counts. A
// reading starts from the values handed in: a field the song does not give
// keeps its value there, the meter's denominator alone starting again at 4.
struct AbcSong {
    int32_t noteCount = 0;
    int32_t pathCount = 0;  // ball-path records (none in chord mode)
    int32_t key = 0;
    int32_t numerator = 4;
    int32_t denominator = 4;
    int32_t tempo = 0;   // quarter notes per minute
    int32_t pickup = 0;  // the upbeat
    std::string title;
    std::string composer;
    std::string source;
};

// Where a reading puts its notes and its ball path: notes may fill indices
// 0..capacity-1 (the entry after the last note becomes the end entry) and
// ball-path records indices 0..pathCapacity.
struct AbcTables {
    std::span<LoadedNote> notes;
    int32_t capacity = 0;
    std::span<BallPathRecord> path;
    int32_t pathCapacity = 0;
};

// Reads the text of a song into the tables. Every fault ends the program
// through stopProgram: 3504 (no note; hint 1 more notes than the table holds,
// 2 more ball-path records, 3 a line or field that cannot be read); 3501 a
// note in a decorated slot.
AbcSong readAbcSong(std::span<const uint8_t> text, const AbcTables& tables, AbcSong start);

// A chord track, read through readAbcSong in chord mode: its header fields,
// upbeat and ball path are discarded. The number of chord entries.
int32_t readAbcChords(std::span<const uint8_t> text, std::span<LoadedNote> notes, int32_t capacity);

// The same over a file below the data folder; stops 3502 (no file name) and
// 3503 (cannot be opened) before the reading's own.
AbcSong readAbcFile(std::string_view fileName, const AbcTables& tables, AbcSong start);
int32_t readAbcChordFile(std::string_view fileName, std::span<LoadedNote> notes, int32_t capacity);

// The lesson's staging of a melody: loadedMelody with the ball path.
AbcTables melodyStagingTables();
// The song header variables (songKey, meterNumerator ... songSource, with
// loadedNoteCount and ballPathCount) as a reading's start, and a reading
// stored back into them.
AbcSong songHeaderVariables();
void storeSongHeader(const AbcSong& song);

// The key index 0..14 of a "K:" text ("G", "Bbm", "F#"...), setting the key
// accidentals; a text that names no key gives 0 and leaves them as they were.
int32_t abcKeySignature(std::string_view keyText);

}  // namespace vm
