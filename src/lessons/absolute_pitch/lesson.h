// Lesson 1, the absolute-pitch introduction (screen 9), on the lesson engine
// (lessons/shell/lesson_shell.h): its buttons, which of them each script
// state tests, its page table, what paging into a page stores, and its own
// answer buttons. Its script (script.h) plays the pages.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lessons/narrated_capture.h"
#include "lessons/shell/lesson_shell.h"
#include "ui/widgets.h"

namespace vm::absolute_pitch {

// The lesson's stop numbers are this base plus their offsets.
inline constexpr int32_t kStopBase = 7000;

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

// The names of the script states, as the headings show them; an empty name
// for the values without one. A plain table beside the page table, so that
// the page plan reads a name without the lesson set up.
std::span<const std::string_view> progressNames();
std::string_view progressName(int32_t state);

// Action codes of the lesson's own buttons.
inline constexpr int32_t kLowNoteAction = 61;
inline constexpr int32_t kHighNoteAction = 62;

// The lesson's first and last topics; paging past the last leaves the lesson.
inline constexpr int32_t kFirstTopic = 1;
inline constexpr int32_t kLeavingTopic = 14;

// The first frames of the narrated pages, as the page table starts them; the
// pages' rows and events begin there.
inline constexpr int32_t kWelcomeStart = 1;
inline constexpr int32_t kFirstHumStart = 788;
inline constexpr int32_t kRepeatedHumStart = 1754;
inline constexpr int32_t kCriteriaStart = 3239;
inline constexpr int32_t kAnswerStart = 14291;  // the three answer pages

// The lesson's buttons, in the order its button list numbers them.
struct Buttons {
    Widget previousPage, nextPage, quit, lowNote, highNote;
};
extern Buttons buttons;
// The LowNote and HighNote buttons, as the lesson's buttons number them.
inline constexpr std::array<int32_t, 2> kAnswerButtons{3, 4};
extern Lesson lesson;

// The results of the lesson's tests, read by its feedback pages.
struct TestResults {
    double firstHummedFrequency = 0;   // 0: no stable pitch; 1.0: the page was skipped
    double secondHummedFrequency = 0;
    int32_t lowHighAnswer = 0;         // 0 none yet, 1 LowNote, 2 HighNote
    int32_t lowHighCorrectAnswer = 0;  // 1 or 2
};

// The narrated pages' own variables.
struct ScriptVariables {
    int32_t hummedNoteOutcome = 0;  // 0 paged past, 1 no steady pitch, 2 measured
    bool sameNoteSung = false;
    double recognizedNoteFrequency = 0;
    int32_t deviationCents = 0;
    int32_t tomorrowOffset = 0;
    int32_t nextStableCheck = 0;  // the humming page's next look for a steady pitch
};

// The note recognised from the first hummed note, written by the script.
struct RecognizedNote {
    std::string name = "?";  // "A" .. "G#", "?" when none
    int32_t octave = 0;
    int32_t noteNumber = 0;
    int32_t step = 0;        // the staff step spelled for key 0
    char accidental = ' ';
};

// What the lesson's exercises change as it runs, in one place: the humming
// pages' take, what the tests found and the pages' variables derived from
// it. The lesson's set-up starts it afresh with one assignment.
struct Exercise {
    TestResults results;
    ScriptVariables scriptVariables;
    RecognizedNote recognizedNote;
    NarratedTake hummingTake;
};
extern Exercise exercise;

// The lesson on the engine and its buttons defined (once, at start-up: the
// registry row's set-up).
void createLessonButtons();

}  // namespace vm::absolute_pitch
