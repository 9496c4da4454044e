// What the teacher's voice is told to say for a clip's words: the words of
// the balloon, with the musical terms the lessons teach said a little slower
// than the words around them (SSML to the flite voices), so that a listener
// hears "absolute pitch" and "major second" rather than what a quick
// synthetic voice blurs them into. The written words stay as they are; only
// the voice gets this form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vm::datakit {

struct SpokenForm {
    std::string text;
    bool ssml = false;  // text is SSML
};

// The rate of a term relative to the words around it.
inline constexpr double kTermRate = 0.8;

SpokenForm spokenForm(std::string_view words);

// The terms the lessons teach whose "th" the teacher's voice says as loud as
// an "s" ("fourth" heard as "force" or "for us"), where it matters: those of
// them in the words, in lower case, each once. The voice says their "th"
// kTermThDecibels quieter, as faint as a speaker's, and (its lexicon) long
// enough to be heard at that level: "fourth" is then heard "fourth" in three
// clips of five rather than none; -14 to -20 dB do as well, -10 and -24 worse.
std::vector<std::string> softThWords(std::string_view words);
inline constexpr double kTermThDecibels = -18.0;

// The pronunciations the teacher's voice adds to its lexicon (flite's
// addenda format), for the words it says wrong.
const char* teacherLexiconPath();

}  // namespace vm::datakit
