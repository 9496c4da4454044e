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

// screenPhase: 0 entering, 1 running. The unit's frame counter is
// failureScreenFrame, 0..189.
extern ScreenUnit unit;
extern Widget failureCloseButton;

inline constexpr int32_t kCloseAction = 25;
inline constexpr int32_t kFrameCounterLimit = 190;

// The message of a failure reason, at y 620, 420 and 400; empty lines for a
// reason without a message.
std::array<std::string_view, 3> failureMessage(int32_t reason);

void createFailureScreenWidgets();
void drawFailureScreen();         // the display handler
void runFailureScreenAction();    // the action dispatcher
void drawFailureScreenWidgets();
int32_t resolveFailureScreenAction(Widget& widget);
// One running frame's drawing, without the swap.
void drawFailureScreenFrame();

void failureScreenKeyboard(unsigned char key, int x, int y);
void failureScreenSpecialKey(int key, int x, int y);
void failureScreenMouse(int button, int state, int x, int y);
void failureScreenMotion(int x, int y);
void failureScreenPassiveMotion(int x, int y);

}  // namespace vm::failure_screen
