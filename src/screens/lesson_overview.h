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

extern ScreenUnit unit;  // frameCounter is lessonOverviewFrameCounter
extern Widget startButton, changeLessonButton;

// Set-up, called once by the loading screen.
void createLessonOverviewWidgets();

int32_t resolveLessonOverviewAction(Widget& widget);
void lessonOverviewKeyboard(unsigned char key, int x, int y);
void lessonOverviewSpecialKey(int key, int x, int y);
void lessonOverviewMouse(int button, int state, int x, int y);
void lessonOverviewMotion(int x, int y);
void lessonOverviewPassiveMotion(int x, int y);

void runLessonOverviewAction();
// The entering frame's work: hints cleared, "Start" focused, the running phase.
void enterLessonOverview();
void drawButtonPair();
void drawLessonOverview();

}  // namespace vm::lesson_overview
