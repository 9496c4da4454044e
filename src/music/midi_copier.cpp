#include "music/midi_copier.h"

#include "core/stop.h"
#include "media/media_path.h"
#include "platform/files.h"

namespace vm {

void copyMidiFile(const std::string& sourcePath, const std::string& destinationPath) {
    midi::parseMode = false;
    const std::string source = resolveMediaPath(sourcePath);
    const std::string destination = resolveMediaPath(destinationPath);
    midi::readMidiFile(source, midi::MidiReadStops{11512, 11518, 11520, 11521});
    if (!writeFileAtomically(destination, midi::midiOutput)) stopProgram(0, 11516);
    midi::midiOutput.clear();
    midi::midiOutput.shrink_to_fit();
}

}  // namespace vm
