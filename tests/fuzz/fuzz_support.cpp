#include "fuzz_support.h"

#include <AL/al.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/program_state.h"
#include "platform/paths.h"
#include "music/midi_reader.h"
#include "music/midi_to_abc.h"
#include "music/abc_reader.h"
#include "music/song_copies.h"
#include "music/song_tables.h"
#include "support/al_device.h"
#include "support/temp_folder.h"
#include "app/program_reset.h"

namespace fuzz {

void startFuzzing() {
    // The scratch folder is made below TMPDIR; memory is the place for a
    // folder rewritten thousands of times a second.
    if (!std::getenv("TMPDIR") && access("/dev/shm", W_OK) == 0) setenv("TMPDIR", "/dev/shm", 1);
    static std::optional<testing_support::TempDataFolder> scratch;
    if (!scratch) scratch.emplace();
    vm::setStopHandler(vm::throwProgramStopped);
}

std::string writeInput(const std::string& relative, const uint8_t* data, std::size_t size) {
    std::string path = vm::dataFolder + relative;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

uint64_t inputHash(const uint8_t* data, std::size_t size) {
    uint64_t hash = 14695981039346656037ull;
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

int32_t hashedChoice(uint64_t& hash, int32_t first, int32_t last) {
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(last) - first + 1);
    int32_t choice = static_cast<int32_t>(first + static_cast<int64_t>(hash % span));
    hash /= span;
    return choice;
}

void resetMidiState() {
    using namespace vm::midi;
    midiConversion = {};
    abcWriter = {};
}

void resetProgramState() {
    const std::string folder = vm::dataFolder;
    vm::resetSharedState();
    vm::dataFolder = folder;
    vm::resetSongTables();
}

void readLessonSong(std::span<const uint8_t> melody, std::span<const uint8_t> chords) {
    vm::storeSongHeader(vm::readAbcSong(melody, vm::melodyStagingTables(), vm::songHeaderVariables()));
    vm::copyLoadedNotes();
    vm::chordNoteCount = vm::readAbcChords(chords, vm::loadedChords, vm::kSongNoteCapacity);
    vm::copyLoadedChords();
}

unsigned int openNullSoundBuffer() {
    setenv("ALSOFT_DRIVERS", "null", 1);
    if (!testing_support::openAlDevice()) std::abort();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) std::abort();
    return buffer;
}

}  // namespace fuzz
