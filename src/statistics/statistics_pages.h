// The statistics pages (screen 141): the signed-in user's pitch statistics
// note by note, thirteen notes a page (C4..C5, C3..C4, C2..C3, C5..C6), each
// row with its counts, the mean sung frequency and its spread and a bar that
// places the mean against the note's exact pitch; pages 5 and 6 show the
// timing of the note and rest lengths. The lesson menu's "Statistics" opens
// it; "quit" goes back to the menu. The screen only reads the user's record.
#pragma once

#include <cstdint>

#include "statistics/version_text.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"

namespace vm::statistics_pages {

inline constexpr int32_t kRunningPhase = 1;
inline constexpr int32_t kFrameCounterLimit = 190;
inline constexpr int32_t kPreviousPage = 23;
inline constexpr int32_t kNextPage = 24;
inline constexpr int32_t kQuit = 25;

// A template unit (registry row 141); frameCounter drives the corner animation.
extern ScreenUnit unit;
// Stays loose: the unit's state between frames, beside its widgets.
extern int32_t statisticsPage;  // 1..6
extern Widget previousPageButton, nextPageButton, quitButton;

// Set-up, called once by the loading screen.
void createStatisticsPagesWidgets();

// One row each, after lowering rowOffset by 20 (the first row of a page lies
// at 550 - 20 on the note pages, 610 - 20 on the timing pages).
void drawNoteStatisticsPage(int32_t recordIndex, int32_t note, int32_t& rowOffset);
void drawNoteDurationPage(int32_t recordIndex, int32_t duration, int32_t& rowOffset);
void drawRestDurationPage(int32_t recordIndex, int32_t duration, int32_t& rowOffset);

}  // namespace vm::statistics_pages
