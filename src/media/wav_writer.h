// 16-bit PCM RIFF WAV files: the recording export, the accompaniment and
// melody caches and the generated data all write this one layout.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace vm {

inline constexpr std::size_t kWavHeaderSize = 44;

// The whole file: "RIFF", data size + 36, "WAVE", a 16-byte "fmt " chunk
// (PCM, channels, rate, bytes per second, bytes per frame, 16 bits), then
// "data", its size and the samples (interleaved when there are several
// channels) as little-endian 16-bit values. Empty when the data would not fit
// the 32-bit sizes.
std::vector<uint8_t> buildWavFile(std::span<const int16_t> samples, int32_t channels, int32_t sampleRate);

// Writes that file to path atomically (temporary file, flush, rename); false
// when it cannot be written, in which case any earlier file stays as it was.
bool writeWavFile(const std::string& path, std::span<const int16_t> samples, int32_t channels, int32_t sampleRate);

}  // namespace vm
