// The program's one-line version text, shown by the loading screen and the
// about box. The statistics unit stores it when the program starts.
#pragma once

namespace vm {

inline constexpr const char* kVelmarocVersionText = "Velmaroc version 1.16 (Windows) 2014/08/31 22:43:56";

// None until initStatisticsPagesUnit has run.
extern const char* buildVersionText;

// Called once at start-up, before the loading screen's first frame.
void initStatisticsPagesUnit();

}  // namespace vm
