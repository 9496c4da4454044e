// The program's constant vocabularies: note names and frequencies, the names
// of voices, instruments and modes, and every lesson's folder and title.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/ids.h"

namespace vm {

// Entry 0 is A1 and entry 3 is C2; twelve entries further is the same note an octave up.
extern const std::array<std::string_view, kNoteCount> noteNames;
// In Hz, under the same index as noteNames. Filled at start-up, so a static initializer in another
// source file may run before the values are there.
extern const std::array<double, kNoteCount> noteFrequencies;
inline constexpr std::array<std::string_view, 4> tessituraNames{"", "low", "medium", "high"};
inline constexpr std::array<std::string_view, 5> voiceNames{"mute", "flute", "male", "sinus", "female"};
// The stated size has to follow the list: a name too many does not compile, a name too few leaves
// an empty one at the end.
inline constexpr std::array<std::string_view, 8> instrumentNames{
    "NoInstrument", "Flute", "Sinus", "Piano", "Violin", "Trumpet", "Guitar", "Solfege"};
inline constexpr std::array<std::string_view, 8> referenceNoteModeNames{
    "NoNote", "WholePart", "FirstNoteOnly", "referenceNote",
    "randomRefNote", "LastNoteOnly", "relUpRefNote", "relDownRefNote"};
inline constexpr std::array<std::string_view, 6> clickModeNames{
    "noClicks", "beatClicks", "halfbeatClicks", "quarterbeatClicks", "RhythmClick", "RhythmClickVoice"};
inline constexpr std::array<std::string_view, 5> countOffModeNames{
    "NoCountOff", "CountOffOn", "withFirstNote", "withRefNote", "withRandomNote"};

// Both are indexed by lesson number; entry 0 stands for no lesson.
extern const std::array<std::string_view, kLessonCount + 1> lessonFolderNames;
extern const std::array<std::string, kLessonCount + 1> lessonTitles;

}  // namespace vm
