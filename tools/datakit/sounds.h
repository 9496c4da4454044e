// The sound files of the data folder: the names of the program's sound table
// and the start-up tunes, and how each is made.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vm::datakit {

inline constexpr std::array<const char*, 12> kSharpNoteNames = {
    "C", "Cis", "D", "Dis", "E", "F", "Fis", "G", "Gis", "A", "Ais", "B"};
inline constexpr std::array<const char*, 5> kFlatNoteNames = {"Des", "Es", "Ges", "As", "Bes"};
inline constexpr std::array<int, 5> kFlatNotePitchClasses = {1, 3, 6, 8, 10};
inline constexpr std::array<const char*, 5> kChordSuffixes = {"", "m", "7", "X", "m7"};
inline constexpr std::array<const char*, 5> kTuneInstruments = {"Trumpet", "Guitar", "Piano",
                                                                "Organ", "Violin"};

// Relative path of sound-table entry 0..279 ("" for entry 0).
std::string soundTablePath(int index);

// "Sounds/MyBonnie" + instrument + ".ogg" for the five start-up tunes.
std::vector<std::string> startupTunePaths();

// The MIDI key (60 = C4) that a pitched sound-table entry sounds, or -1 for
// entries without one pitch (chords, clicks, speech, glide, silence).
int soundTableKey(int index);

// The fixed-Do syllable the male voice sings on a MIDI key; flats chooses the
// flat names of the black keys (Ra Me Se Le Te).
std::string fixedDoSyllable(int midiKey, bool flats);

}  // namespace vm::datakit
