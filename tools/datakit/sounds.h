// The sound files of the data folder (named by the program's own sound table,
// vm::soundFileName) and the start-up tunes, and how each is made.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace vm::datakit {

inline constexpr std::array<const char*, 5> kTuneInstruments = {"Trumpet", "Guitar", "Piano",
                                                                "Organ", "Violin"};

// "Sounds/MyBonnie" + instrument + ".ogg" for the five start-up tunes.
std::vector<std::string> startupTunePaths();

// The MIDI key (60 = C4) that a pitched sound-table entry sounds, or -1 for
// entries without one pitch (chords, clicks, speech, glide, silence).
int soundTableKey(int index);

// The fixed-Do syllable the male voice sings on a MIDI key; flats chooses the
// flat names of the black keys (Ra Me Se Le Te).
std::string fixedDoSyllable(int midiKey, bool flats);

}  // namespace vm::datakit
