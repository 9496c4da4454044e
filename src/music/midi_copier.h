// MIDI copier: a copy of a Standard MIDI File in which every tempo event
// carries one chosen tempo and every note outside the drum channel is moved by
// a chosen number of half steps (both set by setMidiConversion). The lesson
// loader uses it to bring an accompaniment to the user's tempo before the
// accompaniment is rendered to audio.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "music/midi_reader.h"

namespace vm {

// The copy of a whole file with the transposition and tempo last set by
// setMidiConversion. Stops: 11512 (the file ends inside a header or chunk),
// 11518 (not "MThd"), 11520 (a chunk that is not "MTrk"), 11521 (no memory
// for a chunk), and the reader's own.
std::vector<uint8_t> copyMidiBytes(std::span<const uint8_t> midi);

// The same from one file below the data folder to another (11512 when the
// source cannot be read). Returns only on success; the copy replaces any
// earlier file of that name in one step (11516 when it cannot be written).
void copyMidiFile(std::string_view sourceName, std::string_view destinationName);

}  // namespace vm
