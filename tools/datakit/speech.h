// Spoken words from the speech synthesizers Debian offers for offline English
// (espeak-ng, flite, festival), with the silence around the words trimmed
// away. Every spoken clip of the data folder comes from one voice, the
// teacher's, chosen by measuring how well a speech recogniser understands
// each candidate on the lessons' own texts (velmaroc-voice-trial), and is
// kept at that voice's own sample rate: resampling to 44,100 Hz would add
// nothing to the words and nearly treble the memory a lesson's narration
// takes while it runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sound_output.h"
#include "waveforms.h"

namespace vm::datakit {

enum class SpeechEngine { espeakNg, flite, festival };

struct Voice {
    std::string_view label;  // how reports name it: "flite kal16"
    SpeechEngine engine;
    std::string_view name;   // the engine's name of the voice
    bool male;
    // Says "th" as loud as an "s": the lessons' terms get theirs softened
    // (softThWords).
    bool loudTh = false;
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
SoundClip speakAtOwnRate(const std::string& text, const Voice& voice, double pace = kNaturalPace);
SoundClip speakAsTeacherAtOwnRate(const std::string& text, double pace = kNaturalPace);
// The same words resampled to 44,100 Hz, for the sounds that share the
// program's sound table with the instruments.
Samples speak(const std::string& text, const Voice& voice, double pace = kNaturalPace);
Samples speakAsTeacher(const std::string& text, double pace = kNaturalPace);

// A flite voice's words as the flite command is told them: its arguments
// without the output's ("-voice NAME --setf duration_stretch=S -t TEXT"),
// and for a voice with a loud "th" "-soften WORD=DB" for each term of the
// text whose "th" it softens, which only the voice server knows.
std::vector<std::string> fliteArguments(const std::string& text, const Voice& voice, double pace = kNaturalPace);
// What flite says for those arguments, untrimmed, at the voice's own rate:
// through this thread's velmaroc-voice-server (started at its first use;
// throws when it cannot start, dies or answers badly), and through a
// `flite` command of its own, the slow way the server must match sample for
// sample.
SoundClip fliteServerSpeech(const std::vector<std::string>& arguments);
SoundClip fliteCommandSpeech(const std::vector<std::string>& arguments);

// The sample rate of the teacher's voice.
int teacherVoiceRate();

// A closed-mouth hum with a rising end, the teacher's "Hmmm ..?" (no
// synthesizer says it without spelling it out), in the teacher's pitch range,
// at the given sample rate (44,100 Hz when not given).
SoundClip hummedQuestion(double seconds, int rate);
Samples hummedQuestion(double seconds);

// The engine and version of the teacher's voice, for the folder's stamp.
std::string speechVersion();

}  // namespace vm::datakit
