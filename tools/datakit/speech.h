// Spoken words from the speech synthesizers Debian offers for offline English
// (espeak-ng, flite, festival), resampled to 44,100 Hz with the silence around
// the words trimmed away. Every spoken clip of the data folder comes from one
// voice, the teacher's, chosen by measuring how well a speech recogniser
// understands each candidate on the lessons' own texts (velmaroc-voice-trial).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "waveforms.h"

namespace vm::datakit {

enum class SpeechEngine { espeakNg, flite, festival };

struct Voice {
    std::string_view label;  // how reports name it: "flite kal16"
    SpeechEngine engine;
    std::string_view name;   // the engine's name of the voice
    bool male;
};

// Every voice the trial compares, the teacher's among them.
const std::vector<Voice>& candidateVoices();

// The voice of every spoken clip.
const Voice& teacherVoice();

// The teacher's natural pace; pace > 1 speaks faster (shorter), < 1 slower.
inline constexpr double kNaturalPace = 1.0;

// The text is the generator's own. Throws std::runtime_error when the engine
// cannot run or produces nothing. The same text, voice and pace give the same
// samples every time.
Samples speak(const std::string& text, const Voice& voice, double pace = kNaturalPace);
Samples speakAsTeacher(const std::string& text, double pace = kNaturalPace);

// A closed-mouth hum with a rising end, the teacher's "Hmmm ..?" (no
// synthesizer says it without spelling it out), in the teacher's pitch range.
Samples hummedQuestion(double seconds);

// The engine and version of the teacher's voice, for the folder's stamp.
std::string speechVersion();

}  // namespace vm::datakit
