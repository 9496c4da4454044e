/*
 * Runs the MIDI reader with parsing off and keeps only its output, which already carries the tempo
 * and transposition set beforehand. The destination is written only once the whole source has been
 * read.
 */
#include "music/midi_copier.h"

#include <utility>

#include "core/stop.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace vm {

namespace {

constexpr midi::MidiReadStops kCopierStops{11512, 11518, 11520, 11521};

}  // namespace

std::vector<uint8_t> copyMidiBytes(std::span<const uint8_t> midi) {
    return midi::readMidiBytes(midi, kCopierStops, false).output;
}

void copyMidiFile(std::string_view sourceName, std::string_view destinationName) {
    const midi::MidiParse copy = midi::readMidiFile(sourceName, kCopierStops, false);
    if (!writeFileAtomically(resolvePath(destinationName), copy.output)) stopProgram(0, 11516);
}

}  // namespace vm
