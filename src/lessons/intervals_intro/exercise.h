// The narrow/wide exercise of lesson 77: the program plays an ascending
// interval over C4 and the user clicks "Narrow" (0 to 5 half steps) or
// "Wide" (7 to 12) before the time limit runs out; the feedback marks both
// answers, plays the interval again with its notes on the staff, and keeps
// a streak counter per interval. Five items make a run. The exercise's
// record lives in memory only: it is never written to the users file, and
// it keeps its counters until a new run starts.
#pragma once

#include <array>
#include <cstdint>

#include "lessons/narration_clips.h"
#include "ui/widgets.h"
#include "userdata/users_file.h"

namespace vm::intervals_intro {

// The exercise's states (lessonprogress values) and their first frames.
inline constexpr int32_t kSetUpStart = 23703;
inline constexpr int32_t kSetUpFrame = 23705;
inline constexpr int32_t kSetUpEnd = 23743;
inline constexpr int32_t kPauseStart = 23783;
inline constexpr int32_t kPauseEnd = 23803;
inline constexpr int32_t kFeedbackStart = 23823;
inline constexpr int32_t kFeedbackJump = 23825;
inline constexpr int32_t kMarksStart = 23863;
inline constexpr int32_t kStopReplayFrame = 23875;
inline constexpr int32_t kReplayStart = 23903;
inline constexpr int32_t kItemEnd = 24002;
inline constexpr int32_t kAnswerWrapFrame = 1120;  // the answer page's counter starts again at 1 above this

inline constexpr int32_t kItemsPerRun = 5;
inline constexpr int32_t kNarrowAnswer = 1;
inline constexpr int32_t kWideAnswer = 2;
inline constexpr int32_t kLearnedStreak = 7;

// Item p (3..51) is the interval of p - 3 half steps; 52..54 are the second
// buttons of items 15, 27 and 39.
inline constexpr int32_t kFirstItem = 3;
inline constexpr int32_t kLastItem = 51;
inline constexpr int32_t kTritoneItem = 9;
inline constexpr int32_t kOctaveItem = 15;
inline constexpr int32_t kOctaveSlot = 49;

// The interval buttons of the screen: 0..12 half steps, at x 530 + 45k.
inline constexpr int32_t kIntervalButtons = 13;

struct NarrowWideExercise {
    NoteSelectionRecord narrowWideSelection{};
    std::array<uint8_t, kSelectionPositions> intervalNoteSelected{};  // by slot, 1 = drawn as selected
    int32_t narrowWideAnswer = 0;  // 0 none, 1 narrow, 2 wide
    int32_t intervalPick = kFirstItem;
    int32_t intervalLowNote = 27;
    int32_t exampleVoiceCount = 2;
    int32_t itemsLeft = kItemsPerRun;
    int32_t answerTimeLimitMs = 0;
    bool stateSetUpDone = false;
    bool followSequencerHighlight = false;
    bool ascendingInterval = true;
    bool descendingInterval = false;
    bool showNotesOnStaff = false;
    int32_t correctAnswerSlot = 0;  // the slot of correctAnswerButton
    Widget correctAnswerButton{};
};

// The option controls the exercise's screen is built with, as the option
// screens have them; nothing draws them or takes a click on them.
struct OptionControls {
    Widget go, voiceList, trainings, acceptMinimum, randomNote, tempo, pitchProgression, loudness, scope, shortPause;
};

// ---- The item pick ----
using RandomBelow = int32_t (*)(int32_t n);
struct PickedItem {
    int32_t item = kFirstItem;
    int32_t slot = 0;  // the button slot framed as the right answer
    bool operator==(const PickedItem&) const = default;
};
// The next item from the half of the record chosen by trainings (the
// caller's record is not changed): up to 24 redraws while the item is
// learned (count above 6) or excluded, then up to 2000 while it is
// excluded, then the highest item that is not (the last draw when all are).
// An octave item whose own button is excluded while its second is not is
// asked through the second button.
PickedItem pickRandomNote(NoteSelectionRecord selection, bool trainings, RandomBelow draw);

// The slot of a button (0..11 and 49 on this screen) for k half steps.
constexpr int32_t slotOfHalfSteps(int32_t halfSteps) { return halfSteps == 12 ? kOctaveSlot : halfSteps; }

// Narrow is right below the tritone, wide above it; no answer is wrong.
constexpr bool answerIsRight(int32_t answer, int32_t pick) {
    return (answer == kNarrowAnswer && pick < kTritoneItem) || (answer == kWideAnswer && pick > kTritoneItem);
}

// The streak counter after an item: one more when right (up to 7), else 0.
constexpr int32_t nextStreak(int32_t count, bool right) {
    if (!right) return 0;
    return count < kLearnedStreak ? count + 1 : count;
}

// Frames of a tick count of the sequencer: round(beats x beat / frame).
int32_t beatTicks(double beats);
// The answer time when nothing set it: round(4 x beat + 1000) ms.
int32_t defaultAnswerTimeLimitMs();
// The time limit has passed at this frame of the answer page.
bool timeLimitPassed(int32_t limitMs, int32_t frame);
// The last frame of the marks before the replay: the marks end early when
// four beats are shorter than their 40 frames.
bool marksEndEarly(int32_t frame);

// "Total Points": the sum of counts of items 3..51 in the half in use.
int32_t totalPoints(const NoteSelectionRecord& selection, bool trainings);

// Where "Total Points" writes its number: further left for larger totals
// and for the red "T  n" of trainings mode.
struct ScorePlace {
    int32_t x = 0;
    bool operator==(const ScorePlace&) const = default;
};
ScorePlace scorePlace(int32_t total, bool trainings);

// The narrated pages' interval examples: the exercise voices as set up, a
// melodic run (each note two beats) or a chord (four beats), after a lead-in
// of two ticks, the sounding voices highlighted.
void playIntervalExample(bool harmonic);
// After a frame that may sound an example: the sequencer's tick.
void runExampleTail();

// ---- Set-up ----
// The screen's controls and the exercise's shared options (the interval
// buttons' pictures are loaded once per run of the program).
void createNarrowWideButtons();
// A new run: every interval asked but the tritone and those above the
// octave, all counters of the trainings half at 0.
void resetNarrowWideExercise();

// ---- The pages (their hooks on the engine) ----
void runSetUpFrame();
void runPauseFrame();
void startItemOnce();   // the answer page's set-up, before anything else of its first frame
void runAnswerFrame();
void runFeedbackFrame();
void enterAnswerPage(bool byUser);
void setUpWhenSkipped(bool byUser);  // the exercise pages' entry: the set-up a user paged past

// What the pages draw (the frame's drawing, no swap); tests record it.
struct ExerciseDrawing {
    void (*setUp)(int32_t frame);
    void (*pause)(int32_t frame);
    void (*answer)(int32_t frame);
    void (*feedback)(int32_t frame);
};
extern ExerciseDrawing exerciseDrawing;
// The exercise's screen as the narrated pages show it behind the teacher.
void drawExerciseScreen(int32_t frame);
ExerciseDrawing realExerciseDrawing();

}  // namespace vm::intervals_intro
