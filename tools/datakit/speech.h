// Spoken words through the espeak-ng library, resampled to 44,100 Hz with the
// silence around the words trimmed away.
#pragma once

#include <string>

#include "signal.h"

namespace vm::datakit {

struct SpeechStyle {
    std::string voice = "en-us+m3";
    int wordsPerMinute = 165;
    int pitch = 42;       // 0..100
    int pitchRange = 60;  // 0 monotone .. 100
};

// The text is the generator's own; the library is not re-entrant, so calls
// from several threads run one at a time. Throws std::runtime_error when the
// synthesizer cannot start or produces nothing.
Samples speak(const std::string& text, const SpeechStyle& style = {});

}  // namespace vm::datakit
