// Drawing the music-information panel whose texts music/music_info_panel.h
// composes.
#pragma once

#include <cstdint>

#include "music/music_info_panel.h"

namespace vm {

// Draws composed texts in the current colour: large ones in the 24-point font,
// the others in lessonTextFont.
void drawPanelTexts(const PanelTexts& texts);

// Draws the panel: the frame in the colour of colour (1 red, 2 green, 3 yellow;
// another value keeps the current colour) at depth -11, then the texts in black
// with alpha 0.4, which stays the current colour afterwards.
void drawMusicInfoPanel(int32_t colour, bool minor, int32_t left, int32_t right, int32_t bottom, int32_t top,
                        int32_t kind, int32_t key, int32_t& spellingKey, int32_t& pattern, int32_t& position,
                        int32_t& lowInterval, int32_t& middleInterval, int32_t& highInterval, int32_t& rootNote,
                        int32_t& thirdSpelling, int32_t& fifthSpelling, int32_t& seventhSpelling);

}  // namespace vm
