// Lesson 102, "Inside our Methods" (screen 13), on the lesson engine
// (lessons/shell/lesson_shell.h): the teacher walks through the program's
// training methods in 26 topics. Its buttons (the three navigation buttons,
// the widgets of the simulated program screens and the thirteen interval-song
// buttons of its quizzes), which of them each state tests, and its own
// actions (the song answers); its pages are the page table of pages.h.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "lessons/shell/lesson_shell.h"
#include "ui/widgets.h"

namespace vm::inside_our_methods {

// The lesson's stop numbers are this base plus their offsets.
inline constexpr int32_t kStopBase = 19000;

// The script states (lessonprogress) by name; 3 and 4 have none.
enum Progress : int32_t {
    preparation = 0,
    waitInitialisation = 1,
    welcome = 2,
    learningAForeignLanguage = 5,
    motivationAndProgress = 6,
    absolutePitchLikeAForeignLanguage = 7,
    introducingOurMethod = 8,
    theFunnelMethodExplained = 9,
    theAnchorPitchesMethodExplained = 10,
    intervalToMelodyMatchIntro = 11,
    prepareIntervalToMelodyMatchExercise = 12,
    intervalToMelodyMatchExercise = 13,
    intervalToMelodyMatchFeedback = 14,
    prepareClickTheSongExercise = 15,
    clickTheSongExercise = 16,
    clickTheSongExerciseFeedback = 17,
    prepareClickTheSongIntervalExercise = 18,
    clickTheSongIntervalExercise = 19,
    clickTheSongIntervalExerciseFeedback = 20,
    simulateIntervalStepByStep = 21,
    intervalOvertoneDevelopment = 22,
    visualizeOvertoneSeries = 23,
    continuingWithCombinations = 24,
    visualizeOvertoneRelationship = 25,
    methodDifferences = 26,
    trackingTheProgress = 27,
    finish = 28,
};

// The topic past the last page: reaching it ends the lesson.
inline constexpr int32_t kLeavingTopic = 28;
// The lesson's number in the menu, stored as the user's last lesson once
// the lesson has been played to its end.
inline constexpr int32_t kThisLesson = 102;

// The song answers: 70 + the interval in half steps, for the Perfect and
// Major intervals. A song is coded 3 + its interval; 74 is no answer yet.
inline constexpr int32_t kFirstSongAction = 70;
inline constexpr int32_t kNoSongAnswer = 74;
inline constexpr std::array<int32_t, 8> kAnswerIntervals{0, 2, 4, 5, 7, 9, 11, 12};
inline constexpr int32_t kSongButtons = 13;
// The song buttons' interval names, in interval order.
inline constexpr std::array<std::string_view, kSongButtons> kSongIntervalNames{
    "Perfect Unison", "minor Second", "Major Second",  "minor Third",   "Major Third",
    "Perfect Fourth", "Tritone",      "Perfect Fifth", "minor Sixth",   "Major Sixth",
    "minor Seventh",  "Major Seventh", "Perfect Octave"};

extern Widget previousPageButton, nextPageButton, quitButton;
// The widgets of the simulated program screens, defined once in this order.
inline constexpr int32_t kTemplateWidgets = 24;
inline constexpr int32_t kLessonRows = 8;
struct TemplateWidgets {
    Widget firstInterval, secondInterval, thirdInterval, quitSingTraining, resetCounts, yourAnswer, correctAnswer,
        harmonic, ascending, descending, ascendingMelody, descendingMelody, minus, plus, go, pause;
    std::array<Widget, kLessonRows> lessonTitles, lessonIntros;
    Widget listPreviousPage, listNextPage, showOptionsMark, statistics, exit, changeUser;
};
extern TemplateWidgets templateWidgets;
// One per interval 0..12; they take clicks once the quiz topic has made them.
extern std::array<Widget, kSongButtons> songAnswerButtons;
extern Lesson lesson;

// What the quizzes and the later topics share with the lesson's actions.
struct QuizState {
    bool songButtonsCreated = false;
    int32_t songAnswer = kNoSongAnswer;
    int32_t correctSong = 3 + 7;  // the Perfect Fifth
    bool topicInitialised = false;
    double songQuizTimeLimitMs = 5000;
};
extern QuizState quiz;

// The song code of an answer action (70..82); 0 for any other code.
int32_t songOfAction(int32_t code);

// The lesson on the engine and its buttons defined (once, at start-up: the
// registry row's set-up).
void createLessonButtons();

}  // namespace vm::inside_our_methods
