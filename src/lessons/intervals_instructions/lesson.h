// Lesson 78, the intervals instructions (screen 12), on the lesson engine
// (lessons/shell/lesson_shell.h): its buttons (the navigation and the three
// interval answers; the mock-up widgets are pictures and never take input),
// which of them each state tests, its page table (every state's name, topic,
// paging, start, headings and script), its
// preparation, and its own actions (the three answers).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "lessons/intervals_instructions/mock_pictures.h"
#include "lessons/intervals_instructions/walk_through.h"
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

// The lesson's stops are this base and an offset.
inline constexpr int32_t kStopBase = 19000;

// From the page table: the first frame of a topic's page (0 for a topic
// outside the table), and the first frame on which a waiting click is acted
// on in a state.
int32_t topicStartFrame(int32_t topic);
int32_t firstScriptFrame(int32_t state);

// The question's state: which of the three intervals is the octave (1..3)
// and which interval button the user released (0: none yet).
struct Question {
    int32_t targetIntervalNumber = 2;
    int32_t chosenIntervalNumber = 0;
};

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

// What the lesson changes as it runs, in one place: its buttons, the
// question, the pictured exercise's values and widgets, the menu picture and
// the example flag (set while an example plays, cleared once the sequencer is
// idle; the pictures light the sounding notes by it).
struct LessonState {
    Widget previousPage, nextPage, quit;
    Widget firstInterval, secondInterval, thirdInterval;
    Question question;
    ExerciseMock exerciseMock;
    WalkThrough walkThrough;
    MenuDemo menuDemo;
    bool exampleActive = false;
};
extern LessonState lessonState;
extern Lesson lesson;

// The interval button of an answer (1..3).
Widget& intervalButton(int32_t number);

// The loader's last step (its plan: "Images14" at step 2, "Images0" over
// steps 3..64, the narration's eleven batches over steps 66..76) and the
// step at which its bar is full.
inline constexpr int32_t kLastPreparationStep = 89;
inline constexpr int32_t kPreparationBarFull = 80;

// The lesson on the engine and its buttons defined (once, at start-up: the
// registry row's set-up).
void createLessonButtons();

}  // namespace vm::intervals_instructions
