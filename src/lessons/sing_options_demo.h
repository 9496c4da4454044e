// The copy of the sing-the-note options page that the narrated lessons show
// while the teacher explains the singing lessons: its option widgets, the
// chosen-note cards, the learning-box picture and the 52 note keys. The
// lessons operate it themselves, like an invisible hand; no input handler
// tests its widgets. Each lesson keeps the copy's state where its script
// works on it, and its settings say where its copy looks different.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "exercises/options/option_keyboard.h"
#include "ui/widgets.h"

namespace vm {

inline constexpr int32_t kSingOptionsDemoSlots = 18;
inline constexpr int32_t kEmptySingOptionsDemoCard = 74;
inline constexpr int32_t kSingOptionsDemoTempo = 60;

// The page's option widgets, defined in this order and chained so.
struct SingOptionsDemoWidgets {
    Widget goButton, voiceList, trainingModeRadio, acceptMinimumField, randomNoteField, tempoField;
    Widget pitchProgressionToggle, loudnessToggle, scopeToggle, noAnimationPauseToggle;
};

// How the page's frames are stroked: the two green frames and the grey
// frame of the chosen cards.
enum class SingOptionsDemoFrames : uint8_t {
    separateEdges,  // four lines each: the green ones top, right, bottom, left; the grey one bottom, left, right, top
    closedLoops,    // one closed line each, from the lower-left corner
};
// Whose note keys the page shows.
enum class SingOptionsDemoKeys : uint8_t {
    lessonsOwn,       // the lesson's answer keys, in their own chain: put at the options screen's
                      // places, with their state, value and faces set
    definedWithPage,  // defined after the widgets, chained to them, at the options screen's places
};
struct SingOptionsDemoSettings {
    int32_t trainingModeRadioX = 35;
    std::string_view trainingModeLabel = "Training mode: ";
    SingOptionsDemoFrames frames = SingOptionsDemoFrames::closedLoops;
    SingOptionsDemoKeys keys = SingOptionsDemoKeys::definedWithPage;
};

// Where a lesson keeps its copy's state.
struct SingOptionsDemoPage {
    SingOptionsDemoWidgets& widgets;
    std::span<Widget, kOptionKeyCount> keys;
    std::array<int32_t, kSingOptionsDemoSlots + 1>& chosenNotes;  // 1..18: a note or 74
    std::array<uint8_t, 55>& noteSelected;                         // by key number 3..54
    int32_t& demoTempo;
};

// Key k's face, plain or lit: the picture of its note, the second keys of
// C3, C4 and C5 wearing their Cs' pictures.
GLuint singOptionsDemoKeyFace(int32_t k, bool lit);

// Resets the page (no cards, no keys chosen, tempo 60, random note every 12,
// regular mode, mute voice, scope on, loudness off) and defines its widgets
// and keys with the values just set; the note-key faces must be loaded.
void createSingOptionsDemoPage(const SingOptionsDemoPage& page, const SingOptionsDemoSettings& settings);
// The whole page: its labels and frames, the chosen cards, the learning-box
// picture, the option widgets (all but "Go" and the training-mode radio only
// in training mode) and the keys.
void drawSingOptionsDemoPage(const SingOptionsDemoPage& page, const SingOptionsDemoSettings& settings);

}  // namespace vm
