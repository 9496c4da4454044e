// The interval from sounding voice 1 up to sounding voice 2 in words, told apart
// by the letters of the two written notes ("Augmented Fourth" against
// "Diminished Fifth") and named by octaves when compound.
#pragma once

#include <cstdint>
#include <string_view>

#include "music/music_info_panel.h"

namespace vm {

// The abbreviation of an interval of 0..12 half steps ("P1" .. "P8"); none beyond.
std::string_view intervalAbbreviation(int32_t halfSteps);

// The interval content of the panel (left edge L, bottom edge B): the name in
// the first row, and the second line of a compound tritone in the second row.
void composeIntervalTexts(int32_t key, int32_t left, int32_t bottom, PanelTexts& texts);

}  // namespace vm
