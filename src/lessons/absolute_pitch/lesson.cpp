#include "lessons/absolute_pitch/lesson.h"

#include <array>

#include "lessons/absolute_pitch/lesson_media.h"
#include "lessons/absolute_pitch/script_output.h"
#include "ui/widget_drawing.h"

namespace vm::absolute_pitch {

Widget previousPageButton, nextPageButton, quitButton, lowNoteButton, highNoteButton;
Lesson lesson;
TestResults results;

namespace {

// Button indexes in the lesson's list.
enum Button : int32_t { previousPage, nextPage, quit, lowNote, highNote };

// A test page starts its take afresh.
void enterTestPage(bool) { results.takeStarted = false; }

// A feedback page the user pages into comments on a result that does not
// exist; it gets a placeholder the page recognises (1.0 Hz), or the right
// answer as the user's.
void enterFirstHumFeedback(bool byUser) {
    if (byUser) results.firstHummedFrequency = 1.0;
}
void enterSecondHumFeedback(bool byUser) {
    if (byUser) results.secondHummedFrequency = 1.0;
}
void enterAnswerFeedback(bool byUser) {
    if (byUser) results.lowHighAnswer = results.lowHighCorrectAnswer;
}

// Past the last page, whether the script got there or the user paged: the
// lesson is done, and the menu offers the instructions lesson next.
constexpr int32_t kNextLesson = 2;
void enterLessonEnd(bool) { scriptOutput.recordLastLesson(kNextLesson); }

bool runOwnAction(int32_t code) {
    if (code != kLowNoteAction && code != kHighNoteAction) return false;
    results.lowHighAnswer = code == kLowNoteAction ? 1 : 2;
    Widget& button = code == kLowNoteAction ? lowNoteButton : highNoteButton;
    button.state = WidgetState::idle;
    inputPrompt.clear();
    lesson.shell.pendingAction = 0;
    return true;
}

int32_t previousTopic(int32_t topic) { return topic > kFirstTopic ? topic - 1 : topic; }
int32_t nextTopic(int32_t topic) { return topic < 15 ? topic + 1 : topic; }

LessonDefinition definition() {
    LessonDefinition d;
    d.buttons = {
        {&previousPageButton, "PreviousPage", 810, 930, 50, 68, kPreviousPageAction,
         "Click to repeat previous practice session", "Release Button to repeat previous practice session"},
        {&nextPageButton, "NextPage", 935, 1055, 50, 68, kNextPageAction,
         "Click to leave current practice session and continue",
         "Release Button to leave current practice session and continue"},
        {&quitButton, "Quit", 810, 859, 28, 46, kQuitAction, "Click to return to the lessons choice menu",
         "Release Button to return to the lessons choice menu"},
        // The hit test leaves the answer buttons as they are: the answer
        // pages mark the pressed one.
        {&lowNoteButton, "LowNote", 650, 740, 313, 331, kLowNoteAction,
         "Click if you think a LowNote is playing the melody",
         "Release Button if you think a LowNote is playing the melody", false},
        {&highNoteButton, "HighNote", 650, 740, 593, 611, kHighNoteAction,
         "Click if you think a HighNote is playing the melody",
         "Release Button if you think a HighNote is playing the melody", false},
    };
    d.initialTopic = kFirstTopic;
    d.hitSets = {
        {{preparation, welcome, listenToMovingBall, listenToMovingBallFeedback, listenToMovingBallRepeat,
          listenToMovingBallRepeatFeedback, listenToMovingBallScaleNote, listenToMovingBallScaleNoteFeedback,
          getAnswerLowOrHighNoteFeedback, getAnswerOctaveLowOrHighNoteFeedback,
          getAnswerSemitoneLowOrHighNoteFeedback},
         {previousPage, nextPage, quit}},
        {{getAnswerLowOrHighNote, getAnswerOctaveLowOrHighNote, getAnswerSemitoneLowOrHighNote},
         {previousPage, nextPage, lowNote, highNote, quit}},
    };
    d.lastReturnState = finish;
    d.topics = {
        {1, welcome, 1},
        {2, listenToMovingBall, 0, false, true, false, enterTestPage},
        {3, listenToMovingBallFeedback, 788, false, false, false, enterFirstHumFeedback},
        {4, listenToMovingBallRepeat, 0, false, true, false, enterTestPage},
        {5, listenToMovingBallRepeatFeedback, 1754, false, false, false, enterSecondHumFeedback},
        {6, listenToMovingBallScaleNote, 0, false, true, false, enterTestPage},
        {7, listenToMovingBallScaleNoteFeedback, 3239, false, false, false, enterSecondHumFeedback},
        {8, getAnswerLowOrHighNote, 0, false, true, false, enterTestPage},
        {9, getAnswerLowOrHighNoteFeedback, 14291, false, false, false, enterAnswerFeedback},
        {10, getAnswerOctaveLowOrHighNote, 0, false, true, false, enterTestPage},
        {11, getAnswerOctaveLowOrHighNoteFeedback, 14291, false, false, false, enterAnswerFeedback},
        {12, getAnswerSemitoneLowOrHighNote, 0, false, true, false, enterTestPage},
        {13, getAnswerSemitoneLowOrHighNoteFeedback, 14291, false, false, false, enterAnswerFeedback},
        // The lesson is left with the counter at -1, which the loader's next
        // entry reads as "no step" until it starts again at 0.
        {kLeavingTopic, preparation, -1, false, false, true, enterLessonEnd},
    };
    d.previousTopic = previousTopic;
    d.nextTopic = nextTopic;
    d.runOwnAction = runOwnAction;
    d.freeLessonMedia = freeLessonMedia;
    d.editEndLine = "Click \"Quit\" to finish introduction";
    d.stopNumberBase = 7000;
    return d;
}

}  // namespace

void createLessonButtons() {
    lesson.definition = definition();
    results = {};
    vm::createLessonButtons(lesson);
}

void lessonKeyboard(unsigned char key, int x, int y) { vm::lessonKeyboard(lesson, key, x, y); }
void clearHintsOnSpecialKey(int key, int x, int y) { vm::clearHintsOnSpecialKey(lesson, key, x, y); }
void lessonMouse(int button, int state, int x, int y) { vm::lessonMouse(lesson, button, state, x, y); }
void lessonMotion(int x, int y) { vm::lessonMotion(lesson, x, y); }
void lessonPassiveMotion(int x, int y) { vm::lessonPassiveMotion(lesson, x, y); }

void drawButtonPair() {
    static constexpr std::array<int32_t, 2> pair{lowNote, highNote};
    drawLessonButtons(lesson, pair);
}

}  // namespace vm::absolute_pitch
