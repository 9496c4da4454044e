// Writing the generated sounds: Ogg Vorbis through libvorbisenc, WAV through
// the program's own WAV writer, so that what the program reads back is what
// its own code paths produce.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "waveforms.h"

namespace vm::datakit {

// Samples meant for another rate than the generator's own 44,100 Hz: the
// spoken clips, at the rate of the voice that speaks them.
struct SoundClip {
    Samples samples;
    int rate = kSampleRate;
    double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// Mono Ogg Vorbis at the given rate in variable bit rate of the given quality
// (-0.1..1). The stream serial number is fixed by the caller so that the same
// sound always gives the same bytes.
std::vector<uint8_t> encodeOggVorbis(const Samples& samples, float quality, uint32_t serial, int rate = kSampleRate);

// Writes an Ogg Vorbis file; throws std::runtime_error on failure.
void writeOggFile(const std::string& path, const Samples& samples, float quality = 0.4f);
void writeOggFile(const std::string& path, const SoundClip& clip, float quality = 0.4f);

// Writes a 16-bit mono WAV file (44,100 Hz, or the clip's rate); throws
// std::runtime_error on failure.
void writeWavFile(const std::string& path, const Samples& samples);
void writeWavFile(const std::string& path, const SoundClip& clip);

}  // namespace vm::datakit
