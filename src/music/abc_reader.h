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
extern bool chordMode;

// Key signature of the reading in progress, one entry per letter A..G:
// +1 sharp, -1 flat, 0 natural.
extern std::array<int32_t, 7> abcKeyAccidentals;

// Running total of bar-line spacing of the reading in progress.
extern int32_t abcBarTotal;

// Spacing a bar line adds to the note after it (two steps for "|::", "||:",
// "|]:").
inline constexpr int32_t kBarLineSpacing = 307;

// Reads one ABC file (a path below the data folder) into the staging table and
// the header values. Notes may fill indices 0..capacity-1 of the table and
// ball-path records indices 0..ballCapacity. Every fault ends the program
// through stopProgram: 3502 (no file name), 3503 (cannot be opened), 3504
// (no note; hint 1 more notes than the table holds, 2 more ball-path records,
// 3 a line or field that cannot be read); 3501 a note in a decorated slot.
bool readAbcFile(std::string_view fileName, std::span<LoadedNote> notes, int32_t capacity, int32_t& noteCount,
                 std::span<BallPathRecord> path, int32_t ballCapacity, int32_t& pathCount, int32_t& key,
                 int32_t& numerator, int32_t& denominator, int32_t& songTempo, int32_t& pickup,
                 std::string& title, std::string& composer, std::string& source);

// Reads a chord track through readAbcFile in chord mode; its header fields,
// upbeat and ball path are discarded.
bool readAbcChordFile(std::string_view fileName, std::span<LoadedNote> notes, int32_t capacity,
                      int32_t& noteCount);

// The key index 0..14 of a "K:" text ("G", "Bbm", "F#"...), setting the key
// accidentals; a text that names no key gives 0 and leaves them as they were.
int32_t abcKeySignature(std::string_view keyText);

}  // namespace vm
