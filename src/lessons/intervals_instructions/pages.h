// The narrated pages of lesson 78: each state's script (its rows and
// events), the question's branches, the interval examples the pages play,
// and the plan and drawing of a page's frame around the teacher.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "lessons/shell/lesson_shell.h"

namespace vm::intervals_instructions {

// The rows and events of a state's page.
NarratedScript pageScript(int32_t state);
// Every narrated page's script, in the script's order.
std::span<const NarratedScript> narratedPages();

// The variants of the answer page: the right answer by the chosen interval
// (1..3), and a wrong one.
inline constexpr Variant kRightFirst = 1;
inline constexpr Variant kRightSecond = 2;
inline constexpr Variant kRightThird = 3;
inline constexpr Variant kWrongAnswer = 4;
bool variantHolds(Variant variant);

// The frame's own work before the events: the examples' sequencer tick
// (every state but the question's) and the example flag cleared once the
// sequencer is idle.
void runPageWork(int32_t frame, const ScriptRow* row);

// The clip of the lesson's own cues (none yet; the rows name their clips).
int32_t cueClip(int32_t narration);
ClipRange cueClips(int32_t narration);

// The example procedure: the interval from lowNote up halfSteps played
// harmonically on the exercise voices, the voices saved for the sequencer.
void playHarmonicExample(int32_t lowNote, int32_t halfSteps);
// The same played melodically: the lower note first, or the upper one when
// descending, each for two beats.
void playMelodicExample(int32_t lowNote, int32_t halfSteps, bool descending);

// ---- The plan of a frame ----

// Scene bits of the rows.
inline constexpr uint64_t kPerfectFifth = 1;     // the perfect fifth on the staff
inline constexpr uint64_t kIntervalsFigure = 2;  // the three intervals; the row's step is the kind
inline constexpr uint64_t kChoiceButtons = 4;    // the interval buttons
inline constexpr uint64_t kNamesChart = 8;       // the names chart; the row's step is the stage

// Where the judgement's rows stand the teacher (his walks are tracks of
// frames, not moves of a row).
enum TeacherMove : uint8_t {
    standing = 0,
    overChosenInterval,    // 200, 340 or 570 by the chosen interval
    besideChosenInterval,  // 230, 370 or 600
};

struct PagePlan {
    std::string_view heading;
    int32_t picture = 3;
    std::string_view title;
    bool shortMessageArea = false;  // the lessons' shorter message area, not the narrated lessons' longer one
    int32_t teacherX = -1;  // -1: no teacher
    int32_t teacherY = 272;
    int32_t figureKind = -1;  // the three-intervals figure; -1 none
    int32_t staffRight = 0;   // the staff's right end while it grows (0: the kind's own)
    bool perfectFifth = false;
    bool fifthLabel = false;
    bool choiceButtons = false;
    int32_t chartStage = 0;  // 0: no chart
    double chartShift = 1.0;
    std::array<bool, 3> highlights{};   // the boxes over the unison, octave and fifth columns
    std::array<int8_t, 3> cards{};      // the card pictures under them (0: none)
};
PagePlan planPage(int32_t state, int32_t frame, const ScriptRow* row);

// The x of the chart's highlight boxes and of the cards under them.
inline constexpr std::array<int32_t, 3> kHighlightX{104, 194, 284};
inline constexpr std::array<int32_t, 3> kCardX{122, 212, 302};

// The staff's right end of a three-intervals figure kind.
int32_t figureWidth(int32_t kind);

// A column of the three-intervals figure: its two notes and their x (one x
// for an octave stacked), or a hidden marker at x1.
struct FigureColumn {
    int32_t lowNote = 0, highNote = 0;
    int32_t x1 = 0, x2 = 0;
    bool hidden = false;
    bool operator==(const FigureColumn&) const = default;
};
// The columns a kind draws (unused ones have no note) and how many captions it shows.
std::array<FigureColumn, 3> threeIntervalsColumns(int32_t kind, int32_t targetIntervalNumber);
int32_t threeIntervalsCaptions(int32_t kind);

// The grand staff with the three intervals under their captions: kinds 0..2
// the unisons one by one, 3..6 hidden behind markers (3 and 6 with all three
// captions, 4 and 5 with one and two), 7 the answer with the target interval
// as the octave stacked at one x. staffRight > 0 draws the staff to there.
void drawThreeIntervalsFigure(int32_t kind, int32_t staffRight = 0);
// An outline over a chart column: colour kind 1 purple, any other blue.
void drawIntervalChartHighlight(int32_t x, int32_t colourKind);
// A learning-box card (1..3) of "Images44" at (x, y), 128 x 128.
void drawSmallLessonPicture(int32_t x, int32_t y, int32_t kind);

// The engine draws the page (its chrome from the page table); these are the
// frame's changes to that chrome (a heading or message that changes within a
// page, the answer buttons on the rows that show them), the page's scene
// (the staff figures, the names chart, the walk-through's pictures) and the
// teacher.
void adjustChrome(const PageRow& page, int32_t frame, PageChrome& chrome);
void drawScene(const PageRow& page, int32_t frame);
void drawTeacher(const PageRow& page, int32_t frame);

}  // namespace vm::intervals_instructions
