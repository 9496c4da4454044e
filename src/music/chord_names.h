// Chord names of the music-information panel: the root with the chord's
// quality, and the line under it with the inversion and the roman-numeral
// degree in the key.
#pragma once

#include <cstdint>

#include "music/music_info_panel.h"

namespace vm {

// The position line of a chord at (x, y): "Root Position  (I)", "2nd Inversion
// (ii  )" with a raised "o", or "... (No degree in Key)" when the first count
// sounding voices leave the key's scale. Sets keyAccidentals to the key.
void composeChordPositionName(int32_t x, int32_t y, int32_t key, int32_t count, int32_t inversion, int32_t root,
                              bool minor, PanelTexts& texts);

// The triad (kind 3) or seventh-chord (kind 4) content of the panel: analyses
// the sounding voices into results, names the chord in the first row and its
// position in the second. An analysis that contradicts its own step pattern
// stops the program (18035..18074).
void composeChordTexts(int32_t kind, int32_t key, bool minor, int32_t left, int32_t bottom,
                       PanelChordResults& results, PanelTexts& texts);

}  // namespace vm
