// The timeline statistics screen (screen 143): the signed-in user's training
// days as a paged table of hits and misses per exercise category (fifteen
// pages, five views of twenty days), and the export form that asks for a
// short profile and writes the statistics export file. The lesson menu's
// "TimeLineNumbers" opens it; "Quit" goes back to the menu from either view.
#pragma once

#include <array>
#include <cstdint>

#include "ui/screen_template.h"
#include "ui/widgets.h"

namespace vm::timeline_statistics {

// timelineScreenMode
inline constexpr int32_t kEntering = 0;
inline constexpr int32_t kTableView = 1;
inline constexpr int32_t kExportForm = 2;

inline constexpr int32_t kFrameCounterLimit = 190;

// Action codes of the unit (1..6 are the list and editing steps of the toolkit).
inline constexpr int32_t kOpenInstrumentList = 22;
inline constexpr int32_t kPreviousPage = 23;
inline constexpr int32_t kNextPage = 24;
inline constexpr int32_t kPreviousDates = 25;
inline constexpr int32_t kNextDates = 26;
inline constexpr int32_t kQuit = 27;
inline constexpr int32_t kExport = 28;
inline constexpr int32_t kMale = 29;
inline constexpr int32_t kFemale = 30;
inline constexpr std::array<int32_t, 4> kReportActions{34, 35, 36, 37};
inline constexpr std::array<int32_t, 6> kReasonActions{40, 41, 42, 43, 45, 46};
inline constexpr int32_t kEditAge = 50;
inline constexpr int32_t kEditYears = 51;

// Field numbers in toolkit.activeInputField, and the owner number of the instrument list.
inline constexpr int32_t kAgeFieldNumber = 2;
inline constexpr int32_t kYearsFieldNumber = 3;
inline constexpr int32_t kInstrumentListOwner = 1;

// A template unit (registry row 143); frameCounter is timelineFrameCounter.
// The unit's entering phase is mode 0; its running phase holds both views.
extern ScreenUnit unit;
// Mode, page and date view stay loose: the unit's state between frames, beside its widgets.
extern int32_t timelineScreenMode;
extern int32_t timelinePage;      // 1..15
extern int32_t timelineDateView;  // 1..5

// The table view's buttons; Quit and Export serve both views.
extern Widget previousPageButton, nextPageButton, previousDatesButton, nextDatesButton, quitButton, exportButton;
// The export form's widgets. For the toggles and radio items value 0 is chosen.
extern Widget maleToggle, femaleToggle, ageField, instrumentList, yearsField;
extern std::array<Widget, 4> reportItems;
extern std::array<Widget, 6> reasonItems;
// The form's chosen instrument and the export's sums stay loose: filled by the form and
// written by the export, which run in different frames.
extern int32_t experienceInstrumentIndex;  // 0..7, into experienceInstrumentNames
extern int64_t exportTrainingDays, exportTotalHits, exportTotalMisses;

// Set-up, called once by the loading screen: mode 0 and the 21 widgets.
void createTimelineStatisticsWidgets();

// One row of the table at y = rowOffset + 200, then rowOffset + 20.
void drawTimelineDayRow(int32_t firstCategory, int32_t day, int32_t& rowOffset);

}  // namespace vm::timeline_statistics
