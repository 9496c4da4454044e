// The lesson overview (screen 18): shown after the lesson loader unless the
// lesson's row in the menu says "skip". It names the user and the lesson,
// shows the lesson's description, and offers "Start" (the lesson's own
// screen) and "ChangeLesson" (back to the lesson menu).
#pragma once

#include <cstdint>

#include "ui/screen_template.h"
#include "ui/widgets.h"

namespace vm::lesson_overview {

inline constexpr int32_t kRunningPhase = 1;
inline constexpr int32_t kFrameCounterLimit = 190;
inline constexpr int32_t kStart = 25;
inline constexpr int32_t kChangeLesson = 26;

// A template unit (registry row 18); frameCounter is lessonOverviewFrameCounter.
// The frame that carries out an action shows only the two buttons.
extern ScreenUnit unit;
extern Widget startButton, changeLessonButton;

// Set-up, called once by the loading screen.
void createLessonOverviewWidgets();

}  // namespace vm::lesson_overview
