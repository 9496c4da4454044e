// Writing the generated sounds: Ogg Vorbis through libvorbisenc, WAV through
// the program's own WAV writer, so that what the program reads back is what
// its own code paths produce.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "waveforms.h"

namespace vm::datakit {

// Mono Ogg Vorbis at 44,100 Hz in variable bit rate of the given quality
// (-0.1..1). The stream serial number is fixed by the caller so that the same
// sound always gives the same bytes.
std::vector<uint8_t> encodeOggVorbis(const Samples& samples, float quality, uint32_t serial);

// Writes an Ogg Vorbis file; throws std::runtime_error on failure.
void writeOggFile(const std::string& path, const Samples& samples, float quality = 0.4f);

// Writes a 16-bit mono 44,100 Hz WAV file; throws std::runtime_error on failure.
void writeWavFile(const std::string& path, const Samples& samples);

}  // namespace vm::datakit
