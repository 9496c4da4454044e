// The recorded take of a singing lesson on disk: "ResourceFiles/soundout.raw"
// in the data folder, signed 16-bit little-endian mono samples at 44,100 Hz
// without header. A take of B blocks is 2048 samples of silence and then its
// blocks in capture order, 4096 x (B + 1) bytes. The file always holds the
// last take; the replay and the score overview read it back with
// readTakeFile.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vm::singing {

inline constexpr const char* kTakeFileName = "ResourceFiles/soundout.raw";
inline constexpr int32_t kStopTakeAssign = 8003;
inline constexpr int32_t kStopTakeCreate = 8004;
inline constexpr int32_t kStopTakeWrite = 8005;

// The counts of the last saved take, for the replay and the WAV export.
struct SavedTake {
    int32_t blockCount = 0;    // blocks of the take
    int32_t sampleCount = 0;   // samples in the file, the silent head included
};
extern SavedTake savedTake;

// The file's bytes for these samples.
std::vector<uint8_t> takeFileBytes(std::span<const int16_t> samples);

// Writes the samples to the take file below the data folder, replacing it
// as a whole (a crash leaves the old take or the new one). Stops 8003 (no
// data folder to name it by), 8004 (cannot be created), 8005 (write or
// rename failed).
void writeTakeFile(std::span<const int16_t> samples);

// The take in the file at path (the take file when empty), or nothing when
// it cannot be read. A stray odd last byte is not a sample and is dropped.
std::optional<std::vector<int16_t>> readTakeFile(const std::string& path = {});

// How reading the take into a fixed buffer went.
enum class TakeReadStatus : uint8_t { read, cannotOpen, cannotRead };
struct TakeRead {
    TakeReadStatus status = TakeReadStatus::read;
    std::size_t samples = 0;  // samples placed at the buffer's start
};
// Reads at most buffer.size() samples of the take file at path (the take file
// when empty) into the buffer's start; a shorter file leaves the rest of the
// buffer as it was, a longer one is read only as far as the buffer holds.
TakeRead readTakeFileInto(std::span<int16_t> buffer, const std::string& path = {});

// Blocks of a take held in `sampleCount` samples (the silent head excluded).
int32_t takeBlocksOf(int32_t sampleCount);

}  // namespace vm::singing
