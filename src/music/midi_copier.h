// MIDI copier: a copy of a Standard MIDI File in which every tempo event
// carries one chosen tempo and every note outside the drum channel is moved by
// a chosen number of half steps (both set by setMidiConversion). The lesson
// loader uses it to bring an accompaniment to the user's tempo before the
// accompaniment is rendered to audio.
#pragma once

#include <string>

#include "music/midi_reader.h"

namespace vm {

// Copies sourcePath to destinationPath with the transposition and tempo last
// set by setMidiConversion. Returns only on success; the copy replaces any
// earlier file of that name in one step.
void copyMidiFile(const std::string& sourcePath, const std::string& destinationPath);

}  // namespace vm
