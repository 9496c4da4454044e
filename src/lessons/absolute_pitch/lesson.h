// Lesson 1, the absolute-pitch introduction (screen 9), on the lesson shell:
// its buttons, which of them each script state tests, its pages and what
// paging into them stores, and its own answer buttons. The script that plays
// the pages is the lesson's display routine.
#pragma once

#include <cstdint>

#include "lessons/shell/lesson_shell.h"
#include "ui/widgets.h"

namespace vm::absolute_pitch {

// The script states (lessonprogress) by name.
enum Progress : int32_t {
    preparation = 0,
    waitInitialisation = 1,
    welcome = 2,
    listenToMovingBall = 3,
    listenToMovingBallFeedback = 4,
    listenToMovingBallRepeat = 5,
    listenToMovingBallRepeatFeedback = 6,
    listenToMovingBallScaleNote = 7,
    listenToMovingBallScaleNoteFeedback = 8,
    getAnswerLowOrHighNote = 9,
    getAnswerLowOrHighNoteFeedback = 10,
    getAnswerOctaveLowOrHighNote = 11,
    getAnswerOctaveLowOrHighNoteFeedback = 12,
    getAnswerSemitoneLowOrHighNote = 13,
    getAnswerSemitoneLowOrHighNoteFeedback = 14,
    finish = 24,
};

// Action codes of the lesson's own buttons.
inline constexpr int32_t kLowNoteAction = 61;
inline constexpr int32_t kHighNoteAction = 62;

// The lesson's first and last topics; paging past the last leaves the lesson.
inline constexpr int32_t kFirstTopic = 1;
inline constexpr int32_t kLeavingTopic = 14;

extern Widget previousPageButton, nextPageButton, quitButton, lowNoteButton, highNoteButton;
extern Lesson lesson;

// The results of the lesson's tests, read by its feedback pages.
struct TestResults {
    double firstHummedFrequency = 0;   // 0: no stable pitch; 1.0: the page was skipped
    double secondHummedFrequency = 0;
    int32_t lowHighAnswer = 0;         // 0 none yet, 1 LowNote, 2 HighNote
    int32_t lowHighCorrectAnswer = 0;  // 1 or 2
    bool takeStarted = false;          // the current test page has started its take
};
extern TestResults results;

// Fills the lesson's shell data and defines its buttons (once, at start-up).
void createLessonButtons();

// The five handlers of screen 9.
void lessonKeyboard(unsigned char key, int x, int y);
void clearHintsOnSpecialKey(int key, int x, int y);
void lessonMouse(int button, int state, int x, int y);
void lessonMotion(int x, int y);
void lessonPassiveMotion(int x, int y);

// drawWidget on "LowNote" and "HighNote".
void drawButtonPair();

}  // namespace vm::absolute_pitch
