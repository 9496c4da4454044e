// The lesson menu (screen 6), the hub of the program: lessons 1..102 eight to
// a page, each row with its lesson button, its Intro/skip toggle, the user's
// personal best and the lesson's high score. From here a lesson starts, the
// option screens are switched on or off (showOptionScreens), the statistics
// screens open, the user changes or the program ends.
#pragma once

#include <array>
#include <cstdint>

#include "ui/screen_template.h"
#include "ui/widgets.h"

namespace vm::lesson_menu {

inline constexpr int32_t kRowCount = 8;
inline constexpr int32_t kLastListedLesson = 102;
inline constexpr int32_t kRunningPhase = 2;
inline constexpr int32_t kFrameCounterLimit = 190;
inline constexpr int32_t kStopPageOutOfRange = 6517;
inline constexpr int32_t kStopPersonalLevelBase = 6500;  // 6501..6508: rows 1..8
inline constexpr int32_t kStopHighLevelBase = 6508;      // 6509..6516: rows 1..8

// Action codes.
inline constexpr int32_t kStartLessonBase = 9;   // 10..17: start the lesson of row 1..8
inline constexpr int32_t kToggleSkipBase = 17;   // 18..25: Intro/skip of row 1..8
inline constexpr int32_t kStatistics = 26;
inline constexpr int32_t kTimeLineGraph = 27;
inline constexpr int32_t kTimeLineNumbers = 28;
inline constexpr int32_t kShowOptions = 29;
inline constexpr int32_t kPreviousPage = 30;
inline constexpr int32_t kNextPage = 31;
inline constexpr int32_t kExit = 33;
inline constexpr int32_t kChangeUser = 34;

struct LessonRow {
    Widget lesson;  // starts the row's lesson
    Widget skip;    // radio item: crossed (value 0, "skip") skips the lesson overview
};

// ---- Unit state ----
// A template unit (registry row 6), set up once; entering defines the page and
// restarts the frame grid. frameCounter is lessonMenuFrameCounter.
extern ScreenUnit unit;
// Page and first lesson stay loose: the unit's state between frames, beside its widgets.
extern int32_t lessonMenuPage;           // 1..16 accepted, paging reaches 1..13
extern int32_t lessonMenuFirstLesson;    // lesson of row 1
extern std::array<uint8_t, kRowCount + 1> lessonRowSkipFlags;  // by row 1..8
extern std::array<LessonRow, kRowCount> rows;                   // row k is rows[k - 1]
extern Widget previousPageButton, nextPageButton, showOptionsToggle, statisticsButton, timeLineGraphButton,
    timeLineNumbersButton, exitButton, changeUserButton;

// The lesson number of row k on the shown page (may exceed 102).
int32_t rowLesson(int32_t k);
// Rows whose lesson exceeds 102 are neither drawn nor reachable.
bool rowListed(int32_t k);

// ---- Entry ----
// The page of the signed-in user's last lesson; the page is defined on the next frame.
void openLessonMenuForUser();
// The entering frame's own work: the page's widgets from the stored skip
// flags and showOptionScreens, and the focus.
void defineLessonMenuPage();

// ---- Actions ----
// The exercise and option set-ups of currentLesson's family.
void setUpChosenLesson();
// Stores currentLesson as the signed-in user's last lesson.
void rememberChosenLesson();

// ---- Drawing (below the widgets) ----
void drawPersonalScores();
void drawHighScores();

}  // namespace vm::lesson_menu
