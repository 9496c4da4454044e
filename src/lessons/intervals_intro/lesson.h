// Lesson 77, the intervals introduction (screen 11), on the lesson engine
// (lessons/shell/lesson_shell.h): its buttons (the navigation and the two
// answer areas of the narrow/wide exercise), which of them each state
// tests, its preparation, and its own actions (the two answers). Its page
// table is lessons/intervals_intro/pages.h's.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lessons/intervals_intro/exercise.h"
#include "lessons/shell/lesson_shell.h"
#include "ui/widgets.h"

namespace vm::intervals_intro {

// The script states (lessonprogress) by name; the page table names them as
// the program shows them.
enum Progress : int32_t {
    preparation = 0,
    waitInitialisation = 1,
    welcome = 2,
    showSummeryIntervalIsRelative = 3,
    importanceOfIntervals = 4,
    prepareBarCountOff = 5,
    barCountOff = 6,
    prepareChord = 7,
    animation1 = 8,
    demoExercisePart1 = 9,
    statistics = 10,
    summaryBasicBuildingBlocks = 11,
    termsRelatedToIntervals = 12,
    semitoneOrHalfstep = 13,
    summeryRelationshipPitchesAndHalfsteps = 14,
    introMajorIntervals = 15,
    introIntervalInversion = 16,
    introducingPerfectIntervals = 17,
    introducingMinorIntervals = 18,
    introducingTritone = 19,
    chromaticIntervals = 20,
    narrowWideExercise = 21,
    prepareUserWideExercise = 22,
    getExerciseAnswer = 23,
    exerciseFeedback = 24,
    payAttentionToRelative = 25,
    finish = 26,
};

// Action codes of the answer areas.
inline constexpr int32_t kNarrowAction = 223;
inline constexpr int32_t kWideAction = 224;

// Topics of the exercise and after it; 26 leaves the lesson.
inline constexpr int32_t kSetUpTopic = 21;
inline constexpr int32_t kPauseTopic = 22;
inline constexpr int32_t kAnswerTopic = 23;
inline constexpr int32_t kFeedbackTopic = 24;
inline constexpr int32_t kRelativeTopic = 25;
inline constexpr int32_t kLeavingTopic = 26;

// The lesson's stop numbers: its base, and a frame in a state it names but
// never enters.
inline constexpr int32_t kStopBase = 19000;
inline constexpr int32_t kUnscriptedStateStop = kStopBase + 79;

// What the lesson changes as it runs, in one place: its buttons, the
// exercise's controls and its record.
struct LessonState {
    Widget previousPage, nextPage, quit;
    Widget narrowArea, wideArea;  // the exercise's answers
    std::array<Widget, kIntervalButtons> intervalButtons{};
    OptionControls optionControls;
    NarrowWideExercise exercise;
};
extern LessonState lessonState;
extern Lesson lesson;

// The preparation's last step and where its bar is full.
inline constexpr int32_t kLastPreparationStep = 89;
inline constexpr int32_t kPreparationBarFull = 80;

// The lesson on the engine and its buttons defined (once, at start-up: the
// registry row's set-up).
void createLessonButtons();

}  // namespace vm::intervals_intro
