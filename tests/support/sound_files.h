// Sound files made by the tests themselves: Ogg Vorbis through libvorbisenc and
// RIFF WAV written byte by byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// frames x channels interleaved samples of a sine (a different pitch per channel).
std::vector<int16_t> sineFrames(int32_t frames, int32_t channels, int32_t rate);

// frames x channels interleaved samples of noise (many Ogg pages per second).
std::vector<int16_t> noiseFrames(int32_t frames, int32_t channels);

// Encodes interleaved 16-bit samples as Ogg Vorbis.
std::vector<uint8_t> encodeOgg(const std::vector<int16_t>& interleaved, int32_t channels, int32_t rate);

// A PCM RIFF WAV of frames x channels samples with 8 or 16 bits per sample.
std::vector<uint8_t> makeWav(int32_t frames, int32_t channels, int32_t bits, int32_t rate);

}  // namespace testing_support
