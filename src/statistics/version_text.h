// The program's version text, shown under "Version" by the loading screen and
// the about box. It belongs to the statistics pages unit, which stores it when
// the program starts.
#pragma once

#include <string_view>

namespace vm::statistics_pages {

inline constexpr std::string_view kProgramVersionText = "Velmaroc version 1.16 (Windows) 2014/08/31 22:43:56";

// Empty until initStatisticsPagesUnit has run.
extern std::string_view buildVersionText;

// The unit's start-of-run initialisation: stores buildVersionText.
void initStatisticsPagesUnit();

}  // namespace vm::statistics_pages
