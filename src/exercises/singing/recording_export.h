// Saving the last singing take as a WAV file of the user's choice: mono,
// 16-bit, 44,100 Hz, a 44-byte header and the take's samples as they are.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vm {

inline constexpr std::size_t kTakeWavHeaderSize = 44;

// Stops of the export.
inline constexpr int32_t kStopExportPath = 9002;
inline constexpr int32_t kStopExportCreate = 9003;
inline constexpr int32_t kStopExportHeader = 9004;
inline constexpr int32_t kStopExportSamples = 9005;
inline constexpr int32_t kStopExportClose = 9006;

// The header of a take of n samples: chunk size n x 2 + 36, data size n x 2.
std::array<uint8_t, kTakeWavHeaderSize> wavHeader(uint32_t sampleCount);

// The whole file: header, then the samples little-endian.
std::vector<uint8_t> takeWavFile(std::span<const int16_t> take);

// Writes the take to path (a new file, or the old one replaced whole, never
// half-written) and shows "File exported successfully to <path>". An empty
// path (the dialog was cancelled) writes and shows nothing. A file that
// cannot be written stops the program.
void exportTakeAsWav(const std::string& path, std::span<const int16_t> take);
// The same with the last take of this run.
void exportTakeAsWav(const std::string& path);

}  // namespace vm
