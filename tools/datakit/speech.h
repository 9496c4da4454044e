// Spoken words through the espeak-ng program, resampled to 44,100 Hz with the
// silence around the words trimmed away.
#pragma once

#include <string>

#include "waveforms.h"

namespace vm::datakit {

struct SpeechStyle {
    std::string voice = "en-us+m3";
    int wordsPerMinute = 165;
    int pitch = 42;  // 0..100
};

// The text is the generator's own. Throws std::runtime_error when espeak-ng
// cannot run or produces nothing.
Samples speak(const std::string& text, const SpeechStyle& style = {});

// The first line of "espeak-ng --version".
std::string speechVersion();

}  // namespace vm::datakit
