// Rendered stereo AIFF files become the mono 16-bit 44100 Hz WAV files the
// program plays: convertAiffToWav averages the two channels (the lesson
// accompaniments), convertAiffToWavWithGain adds them and scales the sum (the
// melody examples, gain 2.8).
#pragma once

#include <string>

namespace vm {

// Both take names below the data folder and return only on success; an
// existing WAV file of that name is replaced in one step. Malformed AIFF files end the program (stops 1002-1007), a WAV
// file that cannot be written with 1008.
void convertAiffToWav(const std::string& aiffName, const std::string& wavName);
void convertAiffToWavWithGain(const std::string& aiffName, const std::string& wavName, double gain);

}  // namespace vm
