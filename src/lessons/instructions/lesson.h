// Lesson 2, the program instructions (screen 10), on the lesson engine
// (lessons/shell/lesson_shell.h): its buttons and the answer keys of the
// note exercise it embeds, which of them each script state tests, its page
// table and paging tables, and its own actions (the answers, Reset Counts,
// and Quit inside the exercise, which closes the exercise rather than the
// lesson).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "lessons/shell/lesson_shell.h"
#include "ui/widgets.h"
#include "userdata/users_file.h"

namespace vm::instructions {

// The lesson's stop numbers are this base plus their offsets.
inline constexpr int32_t kStopBase = 19000;

// The script states (lessonprogress) by name.
enum Progress : int32_t {
    preparation = 0,
    waitInitialisation = 1,
    welcome = 2,
    selectNotesToSing = 3,
    introSingExerciseIntro = 4,
    demoSingExercise = 5,
    prepareBarCountOff = 6,
    barCountOff = 7,
    prepareChord = 8,
    animation1 = 9,
    demoExercisePart1 = 10,
    statistics = 11,
    singExerciseFeedBack = 12,
    introGuessExercise = 13,
    guessExercise = 14,
    getExerciseAnswer = 15,
    exerciseFeedback = 16,
    letUserRehear = 17,
    relativePitchIsMoreImportant = 18,
    relativePitchToTheCent = 19,
    finish = 20,
};

// The pages by state: each state's name, its heading, and where
// PreviousPage and NextPage lead from the page whose topic it numbers (every
// page's topic is its state). The singing
// demonstration's states page as one topic, back to its count-off's set-up
// and on to the feedback; the exercise's pages as one, back to its overview
// and on to the relative-pitch pages.
struct PageFacts {
    int32_t state;
    std::string_view name;
    int32_t previous = kPagingDefault;
    int32_t next = kPagingDefault;
    // The heading the page's plan shows from its first frame; none: the
    // state's name as the program holds it (or the page's own headings).
    std::string_view title{};
};
inline constexpr PageFacts kPageFacts[] = {
    {preparation, "preparation", kPageStays},
    {waitInitialisation, "waitInitialisation"},
    {welcome, "Welcome", kPagingDefault, kPagingDefault, "introduction: The Learning Box"},
    {selectNotesToSing, "SelectNotesToSing", kPagingDefault, kPagingDefault, "introduction: Select Notes to Sing"},
    {introSingExerciseIntro, "IntroSingExerciseIntro", kPagingDefault, kPagingDefault,
     "introduction: Singing Exercise Overview"},
    {demoSingExercise, "DemoSingExercise"},
    {prepareBarCountOff, "prepareBarCountOff", demoSingExercise, singExerciseFeedBack},
    {barCountOff, "BarCountOff", demoSingExercise, singExerciseFeedBack},
    {prepareChord, "PrepareChord"},
    {animation1, "animation1", prepareBarCountOff, singExerciseFeedBack},
    {demoExercisePart1, "DemoExercisePart1", prepareBarCountOff, singExerciseFeedBack},
    {statistics, "statistics", prepareBarCountOff, singExerciseFeedBack},
    {singExerciseFeedBack, "SingExerciseFeedBack", prepareBarCountOff},
    {introGuessExercise, "IntroGuessExercise", kPagingDefault, kPagingDefault,
     "introduction: Overview Exercise - Recognize the Note"},
    {guessExercise, "GuessExercise", kPagingDefault, relativePitchIsMoreImportant},
    {getExerciseAnswer, "GetExerciseAnswer", introGuessExercise, relativePitchIsMoreImportant,
     "Exercise: Recognize the Note"},
    {exerciseFeedback, "ExerciseFeedback", introGuessExercise, relativePitchIsMoreImportant, "Recognition Feedback "},
    {letUserRehear, "letUserRehear", introGuessExercise, relativePitchIsMoreImportant, "Memorize note"},
    {relativePitchIsMoreImportant, "RelativePitchIsMoreImportant", guessExercise},
    {relativePitchToTheCent, "RelativePitchToTheCent"},
    {finish, "finish", kPagingDefault, kPageStays},
};
static_assert([] {
    for (std::size_t i = 0; i < std::size(kPageFacts); ++i)
        if (kPageFacts[i].state != static_cast<int32_t>(i)) return false;
    return true;
}());

// Action codes of the lesson's own buttons.
inline constexpr int32_t kResetCountsAction = 162;
inline constexpr int32_t kFirstNoteKeyAction = 170;  // keys 0..48 (C2..C6): 170..218
inline constexpr int32_t kFirstRowEndAction = 220;   // keys 49..51 (C3, C4, C5 once more): 220..222

// The answer keys of the embedded note exercise.
inline constexpr int32_t kNoteKeys = 52;
inline constexpr int32_t kNoAnswer = 74;

// The topic past the last page: paging there leaves the lesson.
inline constexpr int32_t kLeavingTopic = 20;
// The note exercise's topics; Quit there closes the exercise only.
inline constexpr int32_t kFirstExerciseTopic = 14;
inline constexpr int32_t kLastExerciseTopic = 17;
// Where the lesson goes on after the exercise.
inline constexpr int32_t kRelativePitchTopic = 18;
// The user's note selection of the embedded exercise is stored under this
// exercise category.
inline constexpr int32_t kExerciseCategory = 66;
// The lesson the menu offers next once this one has been played to its end.
inline constexpr int32_t kNextLesson = 3;

// The first frames of the pages, as the page table starts them.
inline constexpr int32_t kWelcomeStart = 1;
inline constexpr int32_t kSelectNotesStart = 2986;
inline constexpr int32_t kIntroSingStart = 3778;
inline constexpr int32_t kDemoSingStart = 6967;
inline constexpr int32_t kSingFeedbackStart = 7007;
inline constexpr int32_t kIntroGuessStart = 11535;
inline constexpr int32_t kExerciseFeedbackStart = 14157;
inline constexpr int32_t kRelativePitchStart = 14482;
inline constexpr int32_t kToTheCentStart = 20926;

// The lesson's buttons: the navigation, Rehear and Reset Counts, and the
// note keys of its answer screen (which its options page copies use too).
struct Buttons {
    Widget previousPage, nextPage, quit, rehearToggle, resetCounts;
    std::array<Widget, kNoteKeys> noteKeys{};
};
extern Buttons buttons;
extern Lesson lesson;

// What the embedded note exercise shares with the lesson's actions.
struct ExerciseDemo {
    bool rehearEnabled = false;  // Reset Counts takes clicks only while set
    bool trainingsMode = false;  // which counters Reset Counts clears
    int32_t clickedNote = kNoAnswer;
    Widget lastClickedButton{};
    NoteSelectionRecord noteSelection{};
};

// The paging tables: the topic PreviousPage and NextPage go to from a topic.

// The note answer key k gives (NoteNumber): 3 + k for keys 0..48, C3, C4
// and C5 for keys 49..51.
int32_t noteOfKey(int32_t key);
// The key of an answer code (170..218, 220..222); -1 for any other code.
int32_t keyOfAction(int32_t code);

// The lesson on the engine and its buttons defined (once, at start-up: the
// registry row's set-up).
void createLessonButtons();

}  // namespace vm::instructions
