// Chord symbols ("C", "Am", "G7", "F#m7", "Bbdim") carried as integer codes, so
// that a chord can be played from the chord samples, transposed by arithmetic
// and named again with sharps or flats.
//
// Basic block (the qualities with chord samples): 160 + 5 x root + quality,
// quality 0 major, 1 "m", 2 "7", 3 "X", 4 "m7". Extended block: 280 + 8 x root +
// quality, quality 0 "dim", 1 "aug", 2 "dim7", 3 "Maj7", 4 "aug7", 5 "+M7",
// 6 "m7b5", 7 "mM7". Root 0..11 is C..B; code 0 means no chord.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

inline constexpr int32_t kBasicChordBase = 160;
inline constexpr int32_t kExtendedChordBase = 280;

// The code of an exact match (case matters, no blanks) among the sharp- and
// flat-rooted names of every quality; 0 when the symbol matches none.
int32_t chordNameToCode(std::string_view symbol);

// Root name + suffix with sharp roots; "None" for codes outside both blocks.
std::string chordCodeToName(int32_t code);

// The same with flat roots for the black keys ("Db", "Eb", "Gb", "Ab", "Bb").
std::string chordCodeToFlatName(int32_t code);

}  // namespace vm
