// The start-up failure screen (screen 1): shown instead of the loading screen
// when start-up found no usable microphone or could not create the MIDI
// renderer. It says what is missing, keeps the corner animation running and
// offers one button, "Close", that ends the program. Nothing was loaded, so its
// pictures are drawn with texture name 0.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "ui/screen_template.h"

namespace vm::failure_screen {

// A template unit (registry row 1, which passes it no special keys).
// screenPhase: 0 entering, 1 running; the frame counter is failureScreenFrame,
// 0..189.
extern ScreenUnit unit;
extern Widget failureCloseButton;

inline constexpr int32_t kCloseAction = 25;
inline constexpr int32_t kFrameCounterLimit = 190;

// The message of a failure reason, at y 620, 420 and 400; empty lines for a
// reason without a message.
std::array<std::string_view, 3> failureMessage(int32_t reason);

// The widget set-up; start-up calls it before the loading screen's.
void createFailureScreenWidgets();

}  // namespace vm::failure_screen
