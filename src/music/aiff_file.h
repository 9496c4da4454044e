// The AIFF layout that rendered MIDI is stored in and that the AIFF-to-WAV
// conversion reads: "FORM"/"AIFF", an 18-byte COMM chunk, then SSND with
// offset and block size 0 - in this order, big-endian, 16-bit stereo at 44100 Hz.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace vm {

inline constexpr std::size_t kAiffHeaderSize = 54;  // FORM header, COMM chunk, SSND header
inline constexpr int32_t kAiffChannels = 2;
inline constexpr int32_t kAiffBitsPerSample = 16;
inline constexpr int32_t kAiffSampleRate = 44100;

// Samples interleaved left, right. Empty when the data would not fit the
// chunk's 32-bit sizes.
std::vector<uint8_t> buildAiffFile(std::span<const int16_t> stereoSamples);

// A positive whole number as the 80-bit extended real of the COMM chunk.
void putExtended80(uint8_t* out, uint32_t value);

}  // namespace vm
