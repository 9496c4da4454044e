// The pitch identification exercise (lessons 69..76, screens 88..95): one note
// sounds, the user clicks its key among the 52 note buttons C2..C6. A series
// is 25 questions; each question is followed by the feedback (the answer and
// the correct note shown and played, the note's count of right answers in a
// row updated and stored) and, when the rehear option is on, a pause in which
// either note may be heard again. The series ends in the score overview.
//
// The panel (its layout, help texts and small drawing routines), the answer
// rules (the choice of the test note, the counts, the score box) and the
// runner (one frame of the state machine) are apart, so that what is drawn and
// played can be worked out and tested without a window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "exercises/recognition/recognition_exercise.h"
#include "song/render/grand_staff.h"
#include "song/render/staff_voices.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"
#include "userdata/users_file.h"

namespace vm::pitch_identification {

// ---- Action codes ----
inline constexpr int32_t kQuitAction = 55;
inline constexpr int32_t kYourAnswerAction = 158;
inline constexpr int32_t kCorrectAnswerAction = 159;
inline constexpr int32_t kPauseAction = 161;
inline constexpr int32_t kResetCountsAction = 162;

// ---- Notes and buttons ----
// Button numbers 3..51 are the NoteNumbers C2..C6; 52, 53, 54 the second
// buttons of C3, C4 and C5, which close the rows below the ones they open.
inline constexpr int32_t kFirstNoteButton = 3;
inline constexpr int32_t kLastNoteButton = 54;
inline constexpr int32_t kNoteButtonCount = 52;
inline constexpr int32_t kNoAnswer = 74;
inline constexpr int32_t kLearnedCount = recognition::kLearnedCount;
inline constexpr int32_t kSeriesLength = 25;
inline constexpr double kFrameMs = recognition::kFrameMs;

// ---- Stops (beside the common ones of recognition_exercise.h) ----
inline constexpr int32_t kStopLeaveSource = 18501;

struct ButtonPlace {
    int32_t xLeft, xRight, yBottom, yTop;
    bool operator==(const ButtonPlace&) const = default;
};
// Row r (octave r + 2) at y 270 + 90r .. 350 + 90r, column c at x 530 + 45c ..
// 566 + 45c; a button number outside 3..54 gives the place of C2.
ButtonPlace noteButtonPlace(int32_t button);
// The note a button answers (second buttons: C3, C4, C5).
int32_t buttonNote(int32_t button);
// The release action of a button (note + 167; 220..222 for the second buttons).
int32_t buttonAction(int32_t button);
// The button of an answer action, 0 for any other code.
int32_t buttonOfAction(int32_t action);
// The second button of C3, C4 or C5 (52..54), 0 for any other note.
int32_t secondButtonOf(int32_t note);
// "C2", "C#2", ... "C6".
std::string noteName(int32_t note);

// The help line for a widget of the panel, held (drag) or hovered.
std::string noteButtonHelp(int32_t button, bool held);
std::string pauseHelp(int32_t pauseValue, bool held);

// ---- What the options screen leaves for the exercise ----
struct ExerciseChoices {
    NoteSelectionRecord selection{};         // the lesson's record, both sets
    std::array<uint8_t, 55> noteSelected{};  // by button number 3..54, 1 = selected
    uint8_t rehearButtons = 1;
};
extern ExerciseChoices choices;
// noteSelected as the inverse of the exclusion flags of the set in use.
void selectFromRecord(ExerciseChoices& c, uint8_t trainings);
// What the options screen's Go hands over: the lesson's record (both sets),
// the keys switched on (by button number 3..54) and the rehear switch. The
// note buttons' values follow the keys.
void takeChoices(const NoteSelectionRecord& selection, const std::array<uint8_t, 55>& noteSelected,
                 uint8_t rehearButtons);

// ---- Answers and counts ----
using RandomBelow = int32_t (*)(int32_t n);

struct PickedNote {
    int32_t note = 0;           // 3..51
    int32_t correctButton = 0;  // the button that shows it
    bool operator==(const PickedNote&) const = default;
};
// The test note among the enabled notes of the set in use, unlearned ones
// preferred: a first draw, 8 more while the note is learned or left out, 1000
// more while it is left out, then the highest enabled note; a C with two
// buttons may be asked when either is enabled.
PickedNote pickRandomNote(NoteSelectionRecord selection, uint8_t trainings, RandomBelow draw);

// The counts of the notes (kNoAnswer: the time ran out).
using recognition::answerPointSum;
using recognition::resetAnswerCounts;
using recognition::updateAnswerCounts;
// exercisePoints of SingleNoteRecognition := the sum of the set in use.
void sumAnswerPoints();

// The buttons framed green as the correct answer: the test note's button, or
// for C3, C4 and C5 each of its two buttons that is selected.
std::vector<int32_t> correctAnswerFrames(int32_t testNote, int32_t correctButton,
                                         const std::array<uint8_t, 55>& noteSelected);

using recognition::ScoreText;
using recognition::scorePointsText;

// ---- The runner ----
enum Progress : int32_t {
    preparation = 0,
    waitInitialisation = 1,
    getExerciseAnswer = 3,
    exerciseFeedback = 4,
    letUserRehear = 5,
    statistics = 12,
};
// The name the screen shows for a state.
inline std::string_view progressName(int32_t state) { return recognition::recognitionProgressName(state); }

struct Runner : recognition::StateClock {
    int32_t noteRecognitionStage = 1;  // 2 ask the next note, 3 show the feedback
    bool testNotePrepared = false;
    int32_t testNote = 0;
    int32_t previousTestNote = 51;
    int32_t answeredNote = kNoAnswer;
    int32_t answeredButton = 0;  // 0 while no answer is given
    int32_t correctButton = 0;
    int32_t exercisesToDo = 0;
    int32_t currentPartIndex = 0;
    int32_t partExercisesLeft = 0;
    int32_t seriesHits = 0;
    int32_t seriesMisses = 0;
    bool answerSounding = false;
    bool correctSounding = false;
};
extern Runner runner;

// The screen unit of screens 88..95 (one registry row).
extern ScreenUnit unit;
extern Widget quitButton, resetCountsButton, yourAnswerButton, correctAnswerButton, pauseButton;
extern std::array<Widget, kNoteButtonCount> noteAnswerButtons;  // by button number - 3
Widget& noteButtonWidget(int32_t button);

// Called when one of the lessons 69..76 is chosen: the widgets, the faces,
// the state at "preparation".
void setUpNoteRecognition();

// Puts the four exercise voices on one note (voice 1 active, with the
// instrument of assistanceVoice) and copies voice 1 into sounding slot 1.
void setUpNoteVoices(int32_t note);

// ---- The staff of the exercise screen ----
// The grand staff from x 1 to 500 with its clefs and the key of C major; the
// question hides its note behind the marker at x 332, lit and shaken while
// the test note sounds.
inline constexpr int32_t kStaffLeft = 1;
inline constexpr int32_t kStaffRight = 500;
inline constexpr int32_t kHiddenNoteX = 332;  // where setUpOneNoteVoices puts the voices
inline constexpr int32_t kAnswerNoteX = 252;
inline constexpr int32_t kCorrectNoteX = 392;
HiddenMarker questionMarker(bool correctSounding);
// The answer's or the test note's head on the staff at x (the exercise
// voices are set to that note), highlighted while it sounds.
std::vector<VoiceNoteMarks> noteVoiceMarks(int32_t note, int32_t x, bool highlighted);

// One frame of the state machine, without drawing (the template's frame hook).
void runNoteRecognitionFrame();
// The pending action (the template hands over the codes 7 and up).
void runNoteRecognitionAction(int32_t action);
void enterExerciseStage();
void leaveNoteRecognition();

}  // namespace vm::pitch_identification
