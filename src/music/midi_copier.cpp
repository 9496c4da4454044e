#include "music/midi_copier.h"

#include <utility>

#include "core/stop.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace vm {

namespace {

constexpr midi::MidiReadStops kCopierStops{11512, 11518, 11520, 11521};

// The copy is handed over whole; the reader keeps no buffer behind.
std::vector<uint8_t> takeMidiOutput() {
    std::vector<uint8_t> copy = std::move(midi::midiOutput);
    midi::midiOutput = {};
    return copy;
}

}  // namespace

std::vector<uint8_t> copyMidiBytes(std::span<const uint8_t> midi) {
    midi::midiParse.parseMode = false;
    midi::readMidiBytes(midi, kCopierStops);
    return takeMidiOutput();
}

void copyMidiFile(std::string_view sourceName, std::string_view destinationName) {
    midi::midiParse.parseMode = false;
    midi::readMidiFile(sourceName, kCopierStops);
    if (!writeFileAtomically(resolvePath(destinationName), takeMidiOutput())) stopProgram(0, 11516);
}

}  // namespace vm
