// The statistics overview (screen 142, "Track Progress"): the signed-in
// user's timeline as one grid, a thin row per training day (the oldest at the
// bottom) and a small red/green success cell per exercise category and day,
// with the date and the day's totals beside every third row. The lesson
// menu's "TimeLineGraph" opens it; "Quit" goes back to the menu.
#pragma once

#include <cstdint>

#include "ui/screen_template.h"
#include "ui/widgets.h"

namespace vm::statistics_overview {

inline constexpr int32_t kRunningPhase = 1;
inline constexpr int32_t kFrameCounterLimit = 190;
inline constexpr int32_t kQuit = 27;

// A template unit (registry row 142).
extern ScreenUnit unit;
extern Widget quitButton;

// Set-up, called once by the loading screen.
void createStatisticsOverviewWidgets();

// The part of entry `day`'s row in the column whose first category is
// categoryBase (its cells from x on), then rowOffset + 6.
void drawOverviewGraph(int32_t recordIndex, int32_t categoryBase, int32_t x, int32_t day, int32_t& rowOffset);
// One 7 x 5 cell with its lower left corner at (x, y).
void drawSuccessBar(int32_t x, int32_t y, int32_t misses, int32_t hits);

}  // namespace vm::statistics_overview
