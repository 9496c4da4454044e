// Lesson 78, the intervals instructions (screen 12), on the lesson engine
// (lessons/shell/lesson_shell.h): its buttons (the navigation and the three
// interval answers; the mock-up widgets are pictures and never take input),
// which of them each state tests, its page table and paging tables, its
// preparation, and its own actions (the three answers).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lessons/shell/lesson_shell.h"
#include "ui/widgets.h"

namespace vm::intervals_instructions {

// The script states (lessonprogress) by name.
enum Progress : int32_t {
    preparation = 0,
    waitInitialisation = 1,
    welcome = 2,
    presentThreeIntervals = 5,
    getIntervalNoChosen = 6,
    congratulationsIntervalProperties = 7,
    learningIntervals = 8,
    introIntervalOptions = 9,
    introIntervalExercise = 10,
    simulateStartIntervalExercise = 11,
    feedbackCycle = 12,
    playAscendingDemoSong = 13,
    initSingTraining = 14,
    prepareBarCountOff = 15,
    barCountOff = 16,
    prepareChord = 17,
    animation1 = 18,
    showPitchCurve = 19,
    finish = 20,
};

// Action codes of the interval buttons.
inline constexpr int32_t kFirstIntervalAction = 56;
inline constexpr int32_t kSecondIntervalAction = 57;
inline constexpr int32_t kThirdIntervalAction = 58;

// The question page's frame that moves on to the judgement.
inline constexpr int32_t kJudgementFrame = 3258;

// The topic that leaves the lesson.
inline constexpr int32_t kLeavingTopic = 20;

// The first frame of each topic's page (0 for a topic outside the table).
int32_t topicStartFrame(int32_t topic);

// The question's state: which of the three intervals is the octave (1..3)
// and which interval button the user released (0: none yet).
struct Question {
    int32_t targetIntervalNumber = 2;
    int32_t chosenIntervalNumber = 0;
};
extern Question question;

// The exercise category whose stored note selection the question page opens
// up for the user.
inline constexpr int32_t kExerciseCategory = 66;

// The values the pictured interval exercise shows and the learning box
// counts from, set again by the pages that use them.
struct ExerciseMock {
    int32_t tempo = 60;
    int32_t timeLimit = 0;  // ms
    int32_t learningBoxPoints = 0;
    std::array<uint8_t, 52> intervalNoteSelected{};  // one per interval key
};
extern ExerciseMock exerciseMock;

extern Widget previousPageButton, nextPageButton, quitButton;
extern Widget firstIntervalButton, secondIntervalButton, thirdIntervalButton;
extern Lesson lesson;

// The interval button of an answer (1..3).
Widget& intervalButton(int32_t number);

// The paging tables: the topic PreviousPage and NextPage go to from a topic.
int32_t previousTopic(int32_t topic);
int32_t nextTopic(int32_t topic);

// The loader's step table and its last step.
std::vector<PreparationStep> preparationSteps();
inline constexpr int32_t kLastPreparationStep = 89;
inline constexpr int32_t kPreparationBarFull = 80;

// The lesson on the engine and its buttons defined (once, at start-up: the
// registry row's set-up).
void createLessonButtons();

}  // namespace vm::intervals_instructions
