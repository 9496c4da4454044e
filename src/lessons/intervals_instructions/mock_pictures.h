// Lesson 78's still pictures of the program's own screens, built up while the
// teacher explains them: the options screen of an interval lesson, the
// interval exercise screen step by step, and the lesson menu. Nothing in
// them takes input. What each frame shows is worked out in plain functions,
// then drawn.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "lessons/song_staff.h"
#include "ui/widgets.h"

namespace vm::intervals_instructions {

// ---- The exercise screen ----

// How much of the exercise screen a step (1..8) shows.
struct ExerciseScreenPlan {
    bool answerArea = false;   // 1..6: the staff, the answer area's frame, the test notes, the tempo
    bool legend = false;       // 4..6: "Your Answer" and "Correct Answer", the half-step box
    bool octaveNotes = false;  // 5..6 with the notes shown: the correct answer beside the given one
    double timeBar = 0;        // 2: the running time bar's share of its length (0: none)
    bool unisonFrame = false;  // 3 on: the yellow frame on the chosen key
    bool octaveFrame = false;  // 5 on: the green frame on the correct key
    bool singPanels = false;   // 6 on: the rehear, sing and play-mode panels
    bool continueHint = false; // with the panels while "Pause" shows 0
    bool melodyPage = false;   // 8: the song's staff
    int32_t shownTempo = 0;    // a melodic interval shows twice the tempo
    bool operator==(const ExerciseScreenPlan&) const = default;
};
ExerciseScreenPlan planExerciseScreen(int32_t step, int32_t elapsedFrames);

// The running time bar's share after elapsedFrames of 46.44 ms: in
// proportion to the time limit, full once it is reached; a melodic interval
// shows nothing until both notes have sounded (two beats and 232 ms).
double timeBarShare(int32_t elapsedFrames, int32_t timeLimitMs, double beatMs, bool melodic);

// The song-title box's interval for a song code (3 + half steps).
int32_t titleBoxInterval(int32_t songIntervalCode);

// What the song page's staff shows of the song written out so far (the now
// line only while revealing; not revealing, the staff stays as the song was
// written out), and the staff drawn with its bracket.
using vm::SongStaffPlan;
SongStaffPlan planSongStaff(bool revealing);
void drawSongStaff(bool revealing);

void drawIntervalExerciseScreen(int32_t step, int32_t elapsedFrames);
// The 52 keys: a selected key as its lit picture, the others dimmed; then
// the zero answer counters on the unison and octave keys.
void drawIntervalAnswerGrid();

// ---- The singing screen ----

// The singing screen as the interval singing training shows it before the
// count-off: the two-pitch song on the staff, the pitch points, the interval
// to sing named in the panel, the score box and the instruction.
void drawSingIntervalPrompt();

// ---- The options screen ----

// The options picture's widgets drawn before the keys, in order: the number
// fields, the show-notes box, the direction and row buttons only in
// trainings mode.
struct OptionWidgetList {
    std::array<const Widget*, 18> widgets{};
    int32_t count = 0;
};
OptionWidgetList optionsPictureWidgets(bool trainings);
std::string_view optionsLegendHeadline(bool trainings);

void drawIntervalOptionsLegend();
void drawIntervalOptionsWidgets();

// ---- The lesson menu ----

// The menu picture's rows: the titles shown on them and their scores; only
// row 6 has any.
inline constexpr std::array<std::string_view, 8> kMenuDemoTitles{
    "Adding the As",    "Adding the Ds",          "Adding the Bs",               "Recognize the note",
    "Intro Intervals", "Instructions Intervals", "Recognizing Ascending P1+P8", "Adding Ascending P5"};
struct MenuDemoScore {
    int32_t personal = 0, high = 0;
    int32_t level = 0;  // the grading level's colour: 0 blue, 4 red
    std::string_view tessitura, holder;
    bool operator==(const MenuDemoScore&) const = default;
};
MenuDemoScore menuDemoScore(int32_t row);
inline constexpr int32_t kMenuDemoFramedRow = 7;

// The menu picture's widgets: eight lesson rows (created with the titles of
// lessons 1..8) with their "Intro" toggles, and the menu's other buttons.
struct MenuDemo {
    std::array<Widget, 8> rows{}, intros{};
    Widget skipToggle, statistics, previousPage, nextPage, exit, changeUser;
    // The titles the picture shows, kept on their own strings so that
    // swapping them with the rows' captions allocates nothing.
    std::array<std::string, 8> swappedTitles;
};
void createMenuDemoWidgets();
// The picture's titles put on the rows; a second call puts the rows' own back.
void swapMenuDemoTitles();

void drawLessonMenuDemo();

// ---- The pictures of the walk-through's pages ----

enum class WalkFigure : uint8_t { none, namesChart, options, exercise, menu, singing };
struct LessonPicture {
    int32_t kind = 0;  // 0: none
    int32_t x = 0, y = 0, width = 0, height = 0;
    bool operator==(const LessonPicture&) const = default;
};
// What a frame of the walk-through's pages (states 9..14) shows behind the teacher.
struct WalkFigurePlan {
    WalkFigure figure = WalkFigure::none;
    int32_t step = 0;       // the exercise screen's step
    int32_t fromFrame = 0;  // its elapsed frames count from here
    LessonPicture picture;
    bool singingPicture = false;  // the large picture of the singing screen
    bool songReveal = false;      // the song written out over the exercise screen
    bool operator==(const WalkFigurePlan&) const = default;
};
WalkFigurePlan planWalkFigure(int32_t frame);
void drawWalkFigure(int32_t frame);

}  // namespace vm::intervals_instructions
