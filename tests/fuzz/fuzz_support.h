// What every fuzz target shares: a scratch data folder for the files the
// readers open, stops turned into a refusal of the one input, and the module
// state of the readers put back to its start values before each input, so an
// input's run never depends on the runs before it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/stop.h"

namespace fuzz {

// Once per process, from LLVMFuzzerInitialize: stops throw vm::ProgramStopped,
// dataFolder points at a fresh scratch folder (on /dev/shm when there is one,
// so the readers' and writers' file traffic stays in memory) holding
// "ResourceFiles/", and the folder goes away when the process ends normally.
void startFuzzing();

// Writes the input as the file relative (below dataFolder, folders created)
// and gives its full path, dataFolder + relative (the readers of data files
// take the relative name, the statistics import a full path).
std::string writeInput(const std::string& relative, const uint8_t* data, std::size_t size);

// A value taken from the whole input (64-bit FNV-1a), for the arguments a
// reader takes beside its file: the input alone decides them, so every run
// of an input is the same run.
uint64_t inputHash(const uint8_t* data, std::size_t size);
// Part of that value as a number in first..last.
int32_t hashedChoice(uint64_t& hash, int32_t first, int32_t last);

// Runs one reader call; a stop ends it as the program's refusal of the input.
template <typename Call>
void runUntilStop(Call call) {
    try {
        call();
    } catch (const vm::ProgramStopped&) {
    }
}

// The picture sizes the texture archive target asks for, in order: small
// pictures that share a block, one of the program's largest (a teacher pose,
// whose data runs across blocks) and odd sizes around them.
inline constexpr std::array<std::pair<int32_t, int32_t>, 7> kArchivePictureSizes{
    {{8, 8}, {1, 1}, {64, 32}, {190, 210}, {3, 5}, {119, 82}, {16, 16}}};

// The MIDI reader's and converter's module state as the program starts with it.
void resetMidiState();

// The shared state and the song tables as the program starts with them, the
// scratch data folder kept.
void resetProgramState();

// A lesson's melody and chord track (the texts of its two files) read and
// copied into the live tables, as the lesson loader does it.
void readLessonSong(std::span<const uint8_t> melody, std::span<const uint8_t> chords);

// The bytes of a text.
inline std::span<const uint8_t> textBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// OpenAL Soft's null device made current and one buffer of it, for the sound
// loaders; the process ends when there is none.
unsigned int openNullSoundBuffer();

}  // namespace fuzz
