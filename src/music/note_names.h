// Note names with octave numbers in each key, the key's scale and tonic, and
// the single-note texts of the music-information panel (name, absolute and
// relative solfege, scale degree).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "music/music_info_panel.h"

namespace vm {

// The note's name in the key's spelling table ("C4", "B#1", "Cb1", "E#2"...).
// A key outside 0..14 or a note outside 0..74 leaves name unchanged.
void spelledNoteName(int32_t key, int32_t note, std::string& name);

// The pitch class (0 = A) of the major tonic of a key 0..14, or of its relative
// minor; 0 for another key.
int32_t keyTonic(bool minor, int32_t key);

// Seven pitch classes, one per letter A..G, of the scale that keyAccidentals gives.
using ScalePitchClasses = std::array<int32_t, 7>;
ScalePitchClasses scaleOfKeyAccidentals();

bool isScaleNote(const ScalePitchClasses& scale, int32_t note);

// Sets keyAccidentals to the key and tells whether the first count sounding
// voices all lie in its scale. A count outside 1..4 stops the program.
bool voicesInKeyScale(int32_t key, int32_t count);

// Half steps from the tonic of the key (major or its relative minor) up to the
// note's pitch class, 0..11.
int32_t scaleDegreeOf(int32_t note, bool minor, int32_t key);

// The single-note content of the panel for sounding voice 1, with the panel's
// left edge L and bottom edge B.
void composeSingleNoteTexts(int32_t key, bool minor, int32_t left, int32_t bottom, PanelTexts& texts);

}  // namespace vm
