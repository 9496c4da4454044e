// What the tests that answer by ear share: a data folder whose flute samples
// are sines at their notes' pitches, and the virtual speaker recorded and
// measured.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace harness {

// 44.1 kHz mono samples of a sine with the given peak.
std::vector<int16_t> sineTone(double frequency, double seconds, double peak);
// The same sine as Ogg Vorbis.
std::vector<uint8_t> oggTone(double frequency, double seconds, double peak);
// Writes the bytes, making the folders above the file first; false on failure.
bool writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);

class TempDataHome;

// The ding-dong that greets an answer, a sine at this pitch.
inline constexpr double kDingDongHz = 1318.5;

// How the flute samples and the ding-dong sound: every sample a sine at its
// note's pitch, a WAV of the given amplitude (0..1) or an Ogg of the given
// peak, as the sound's file name asks.
struct ByEarSounds {
    double (*noteFrequency)(int32_t) = nullptr;
    double sampleSeconds = 0;
    double wavAmplitude = 0;
    double oggPeak = 0;
    double dingDongSeconds = 0;
};

// The test data folder in the home with those sounds, made the program's data
// folder, with fresh users and score files and the user "Ear" added, whose
// number goes to *user.
::testing::AssertionResult writeByEarFolder(const TempDataHome& home, const ByEarSounds& sounds, int32_t* user);

// The share (0..1) of a stretch's energy at one frequency (Goertzel); 0 for
// a stretch of silence.
double toneShare(const int16_t* x, std::size_t n, double frequency);

// Records the speaker into the WAV file until it holds `length` of sound, or
// while going() holds (asked every 30 ms); its 44.1 kHz samples, empty when
// nothing was recorded.
std::vector<int16_t> recordSpeaker(const std::string& wavPath, std::chrono::milliseconds length);
std::vector<int16_t> recordSpeakerWhile(const std::string& wavPath, const std::function<bool()>& going);

class SpeakerRecording;

// Listens on while the recording runs, a second of sound at a time for at
// most `seconds` more, until heard(the samples so far) holds: a sound that
// comes by the program's frames comes late on a busy machine. Whether it did.
bool listenUntil(const SpeakerRecording& recording, const std::string& wavPath, int seconds,
                 const std::function<bool(const std::vector<int16_t>&)>& heard);

}  // namespace harness
