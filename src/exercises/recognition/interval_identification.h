// The interval identification exercise (lessons 79..100, screens 98..119): two
// notes sound, together or one after the other, and the user clicks the key
// of the interval between them among 52 interval keys. A series is 25
// questions; each is followed by the feedback (the answer and the correct
// interval shown and played, the interval's count of right answers updated
// and stored) and, when the rehear option is on, a pause in which both
// intervals can be heard again in any of the three play modes, or as the
// opening of a well-known song (the sample melody). The series ends in the
// score overview.
//
// Key k (0..48) stands for k half steps; keys 49, 50 and 51 repeat 12, 24 and
// 36 half steps at the right end of the rows below. The record of a lesson's
// selection holds one count per interval, at the slot of "note" 3 + half steps.
//
// The pure rules (key places, help texts, the choice of the test interval and
// its lower note, counts, melody files) are apart from the runner, so that
// they can be tested without a window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/recognition/melody_names.h"
#include "exercises/recognition/recognition_exercise.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"
#include "userdata/users_file.h"

namespace vm::interval_identification {

// ---- Action codes ----
inline constexpr int32_t kQuitAction = 55;
inline constexpr int32_t kSingDownAction = 154;
inline constexpr int32_t kSingUpAction = 155;
inline constexpr int32_t kSingGoAction = 156;
inline constexpr int32_t kYourAnswerAction = 158;
inline constexpr int32_t kCorrectAnswerAction = 159;
inline constexpr int32_t kHarmonicAction = 160;
inline constexpr int32_t kAscendingAction = 161;
inline constexpr int32_t kDescendingAction = 162;
inline constexpr int32_t kAscendingMelodyAction = 163;
inline constexpr int32_t kDescendingMelodyAction = 164;
inline constexpr int32_t kPauseAction = 165;
inline constexpr int32_t kResetCountsAction = 166;
inline constexpr int32_t kQuitSingTrainingAction = 225;

// ---- Keys ----
inline constexpr int32_t kKeyCount = 52;
inline constexpr int32_t kNoAnswer = 74;   // no key answered
inline constexpr int32_t kLearnedCount = recognition::kLearnedCount;
inline constexpr int32_t kSeriesLength = 25;
inline constexpr double kFrameMs = recognition::kFrameMs;

// ---- Stops (beside the common ones of recognition_exercise.h; the sample
// melody's wave shares 18505..18507: a name that cannot be bound, a cached
// and a rendered wave that do not load) ----
inline constexpr int32_t kStopFreeTextures = 18501;
inline constexpr int32_t kStopMelodyNames = 18502;
inline constexpr int32_t kStopMelodyStop = 18503;
inline constexpr int32_t kStopMelodyDetach = 18504;

struct KeyPlace {
    int32_t xLeft, xRight, yBottom, yTop;
    bool operator==(const KeyPlace&) const = default;
};
// Keys 0..47 in four rows of twelve from y 270 up, x from 530 in steps of 45;
// 48 at the right end of the top row, 49..51 at the right end of rows 0..2.
// A key outside 0..51 gives the place of key 0.
KeyPlace intervalKeyPlace(int32_t key);
// The answer key of a button: 3 + half steps (15, 27, 39 for 49..51).
int32_t keyOfButton(int32_t button);
// The release action of a button: 170 + button, 220..222 for 49..51.
int32_t buttonAction(int32_t button);
// The button of an answer action; -1 for any other code (219 included).
int32_t buttonOfAction(int32_t action);
// "Click to choose C2 as answer" / "Release Button to choose C2 as answer": the
// key's note name from C2 up (the repeated keys name C3, C4, C5).
std::string keyHelp(int32_t button, bool held);
std::string pauseHelp(int32_t pauseValue, bool held);

// ---- The test interval ----
using RandomBelow = int32_t (*)(int32_t n);

struct PickedInterval {
    int32_t key = 0;            // 3..51
    int32_t correctButton = 0;  // the button framed as the right answer
    bool operator==(const PickedInterval&) const = default;
};
// The test interval among those not excluded in the half in use: a second
// button that is included lets its interval be asked; a well-known interval
// (count 7) is drawn again up to 24 times, an excluded one up to 2000 more;
// then the highest included key; with none included the last draw.
PickedInterval pickRandomIntervalKey(NoteSelectionRecord selection, uint8_t trainings, RandomBelow draw);
// The lower note (C2 = 3 ..) for an interval of h half steps: a random bound,
// then a random note below it, so low notes come more often and the upper
// note never passes C6.
int32_t pickLowNoteForInterval(int32_t halfSteps, RandomBelow draw);

// ---- Counts ----
// The counts of the interval keys (kNoAnswer: the time ran out).
using recognition::answerPointSum;
using recognition::updateAnswerCounts;
inline void resetIntervalAnswerCounts(NoteSelectionRecord& record, uint8_t trainings) {
    recognition::resetAnswerCounts(record, trainings);
}
// The count shown on a button (the interval's count; 15, 27, 39 for 49..51).
int32_t buttonCount(const NoteSelectionRecord& record, uint8_t trainings, int32_t button);
// The users-file slot of a lesson's selection: 75 for lesson 2, lesson - 3
// for 79..100, -1 for any other lesson (nothing stored).
int32_t selectionCategory(int32_t lesson);

// Buttons framed green as the correct answer: the picked button, but for one,
// two and three octaves each of the interval's two buttons that is included.
std::vector<int32_t> correctAnswerFrames(int32_t testKey, int32_t correctButton,
                                         const std::array<uint8_t, kKeyCount>& included);

using recognition::ScoreText;
using recognition::scorePointsText;

// Where the two notes of an interval stand on the staff, by place (0 question,
// 1 answer, 2 correct interval): harmonic notes share one x, or stand 10 px
// apart either side of it when less than 3 half steps apart.
struct NoteXs {
    int32_t first = 0, second = 0;
    bool operator==(const NoteXs&) const = default;
};
NoteXs intervalNoteXs(int32_t place, bool melodic, int32_t halfSteps);

// ---- Sample melodies ----
// The melody of an interval of h half steps: h up to 12, else h mod 12.
int32_t melodyNumber(int32_t halfSteps);
// dataFolder-relative base name: "IntervalMelodies/Ascending_7".
std::string melodyBaseName(int32_t halfSteps, bool ascending);
struct MelodyTiming {
    double beatDurationMs = 0, halfBeatMs = 0, markerSpeed = 0;
    float pixelsPerMs = 0;
    int32_t viewTimeSpan = 0;
};
// The song timing a melody's tempo (Q:) and meter denominator give.
MelodyTiming melodyTiming(int32_t tempo, int32_t meterDenominator);
// " -" and " +" of the sing-training interval: both notes one half step
// down (up) unless one is already at C2 (C6).
void transposeSingNotes(int32_t& first, int32_t& second, int32_t direction);

// ---- The runner ----
enum Progress : int32_t {
    preparation = 0,
    waitInitialisation = 1,
    getExerciseAnswer = 3,
    exerciseFeedback = 4,
    letUserRehear = 5,
    statistics = 16,
};
std::string_view progressName(int32_t state);

struct Runner : recognition::StateClock {
    int32_t intervalExerciseStep = 1;
    bool intervalQuestionReady = false;
    int32_t correctIntervalKey = 3;
    int32_t correctButton = 0;
    int32_t testLowNote = 3;
    int32_t givenIntervalAnswer = kNoAnswer;
    int32_t answeredButton = -1;
    int32_t rehearVoiceCount = 2;
    int32_t answerVoiceCount = 0;
    int32_t intervalExercisesToDo = 0;
    int32_t intervalHitCount = 0;
    int32_t intervalMissCount = 0;
    int32_t intervalPartIndex = 0;
    int32_t intervalsLeftInPart = 0;
    bool answerSounding = false;
    bool correctSounding = false;
    bool sampleMelodyPlaying = false;
    int32_t sampleMelodyFrame = 0;
    int32_t singIntervalHalfSteps = 0;
    int32_t singFirstNote = 27;
    int32_t singSecondNote = 27;
};
extern Runner runner;

// What the options screen leaves for the exercise (copied from it at entry).
struct ExerciseChoices {
    NoteSelectionRecord selection{};
    std::array<uint8_t, kKeyCount> intervalNoteSelected{};  // by button, 1 = asked
    uint8_t harmonicInterval = 1, ascendingInterval = 0, descendingInterval = 0;
    uint8_t showNotesOnStaff = 0;
    uint8_t rehearButtons = 1;
};
extern ExerciseChoices choices;
// Takes over the options screen's choice.
void takeChoicesFromOptions();

extern ScreenUnit unit;
extern Widget quitButton, quitSingTrainingButton, resetCountsButton, yourAnswerButton, correctAnswerButton,
    harmonicButton, ascendingButton, descendingButton, ascendingMelodyButton, descendingMelodyButton,
    singTransposeDownButton, singTransposeUpButton, singGoButton, pauseButton;
extern std::array<Widget, kKeyCount> intervalAnswerButtons;
extern MelodyNameTable& intervalMelodyNames;

// The lesson menu's set-up of lessons 79..100: faces, widgets, the song list,
// the state at "preparation".
void setUpIntervalRecognition();
// The widgets, their hit-test order and the unit's hooks (part of the set-up).
void defineIntervalRecognitionWidgets();

// One frame of the state machine, without drawing (the template's frame hook).
void runIntervalRecognitionFrame();
// The pending action (the template hands over the codes 7 and up). In the
// states where a click waits it stays pending for a later frame.
void runIntervalRecognitionAction(int32_t action);
// Whether the frame that ran an action in `state` still draws the page: the
// pages of the question, its feedback and rehearsal and the training's
// count-in and take give that frame to the action alone.
bool actionFrameDrawn(int32_t state);
// After the frame's work: true when the frame is not left to the template's
// drawing (an undrawn frame, or the take's late notice).
bool showIntervalFrameItself();
void enterIntervalStep();
// The "Total Points" and "Exercises To Do" boxes (the sing training draws them too).
void drawIntervalScoreBox();

}  // namespace vm::interval_identification
