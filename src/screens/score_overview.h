// Screen 144, the score overview every exercise ends on. Entering it folds the
// take into the singer's statistics, offers the exercise's points to the score
// file, grades them and, on a good grade, moves the singer's last lesson on.
// Then it shows the scores, an evaluation (with a spoken feedback on the
// second frame) and the way on: "Exit" ends the program, "ChangeLesson" goes
// back to the lesson menu, and after a singing take "Replay" opens the replay
// options.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "ui/screen_template.h"
#include "ui/widget_drawing.h"
#include "ui/widgets.h"

namespace vm::score_overview {

enum ScoreUpdateKind : int32_t {
    noScoreUpdate = 0,   // the points were not offered to the score file
    scoreGraded = 1,     // offered, not above the previous personal score
    personalRecord = 2,  // above the previous personal score
    newHighScore = 3,    // above it, and the lesson's new high score
};

inline constexpr int32_t kReplayAction = 25;
inline constexpr int32_t kExitAction = 26;
inline constexpr int32_t kChangeLessonAction = 27;
inline constexpr int32_t kFrameCounterLimit = 19000;

extern ScreenUnit unit;
extern Widget exitButton, changeLessonButton, replayButton;

// What the entry worked out, kept until the next arrival.
struct Outcome {
    ScoreUpdateKind scoreUpdateKind = noScoreUpdate;
    int32_t previousPersonalScore = 0;
    int32_t points = 0;
    bool replayOffered = false;  // the exercise was a singing take of this run
};
extern Outcome outcome;

// ---- What the screen shows, worked out without a window ----

// The points of an exercise type from the exercise counters (note-ok counts
// notes, ten points each); 0 for a type without a counter.
int32_t exercisePointsOf(int32_t type, std::span<const int32_t> points);
// "Exercise Type: ..." of a type; empty for a type without one.
std::string_view exerciseTypeLine(int32_t type);
// The evaluation line by update kind and grade 0..4.
std::string_view evaluationMessage(ScoreUpdateKind kind, int32_t level);
// The sound-table entry of the spoken feedback of a grade.
int32_t feedbackSoundOf(int32_t level);
// The two lines comparing this score with the previous personal score.
std::array<std::string, 2> comparisonLines(int32_t points, int32_t previous);
// The colour of a grade: the score frame, the score line, the holder's name.
Rgba levelColour(int32_t level);

// ---- Set-up and entry ----

// Once, from the loading screen: the buttons and the unit.
void setUpScoreOverview();
// The entry work (also the entering frame's hook): statistics, users file,
// score offer, grading, last lesson, focus on ChangeLesson.
void enterScoreOverview();

}  // namespace vm::score_overview
