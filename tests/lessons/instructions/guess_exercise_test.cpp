// Lesson 2's embedded note exercise worked out without a window: the note
// a question asks, the answer keys' places and the octave buttons, the
// score box and the time limit.
#include <gtest/gtest.h>

#include <vector>

#include "core/program_state.h"
#include "lessons/instructions/guess_exercise.h"
#include "lessons/instructions/lesson.h"
#include "lessons/instructions/lesson_state.h"
#include "lessons/instructions/teacher.h"
#include "lessons/lesson_drawing.h"
#include "music/song_options.h"
#include "ui/screen_text.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace guess_exercise_test {

namespace {

namespace in = vm::instructions;

// Draws from a script, then the last value again and again.
std::vector<int32_t> draws;
std::size_t drawn = 0;
int32_t scripted(int32_t n) {
    const int32_t value = draws[std::min(drawn, draws.size() - 1)];
    ++drawn;
    EXPECT_EQ(n, 49);
    return value;
}
int32_t pick(const vm::NoteSelectionRecord& record, bool trainings, std::vector<int32_t> script) {
    draws = std::move(script);
    drawn = 0;
    return in::pickRandomNote(record, trainings, scripted);
}

// Only C2, C3, C4, C5 and C6 on in the trainings half.
vm::NoteSelectionRecord onlyTheCs() {
    vm::NoteSelectionRecord r;
    r.trainingExcluded.fill(1);
    for (int32_t key : {0, 12, 24, 36, 48}) r.trainingExcluded[static_cast<std::size_t>(key)] = 0;
    return r;
}

TEST(GuessExercisePick, PrefersUnlearnedNotesNeverAsksASwitchedOffOneAndCopesWithNoneOn) {
    // Draw 24 is C4 (27), 11 is B2, 0 is C2.
    vm::NoteSelectionRecord cs = onlyTheCs();
    EXPECT_EQ(pick(cs, true, {24}), 27);
    EXPECT_EQ(pick(cs, true, {11, 5, 0}), 3);  // switched-off notes are drawn again
    // A learned C gives way to an unlearned one within eight redraws...
    cs.trainingCounts[24] = 7;
    EXPECT_EQ(pick(cs, true, {24, 24, 36}), 39);
    // ...but when all five are learned the ninth draw stands, still a C.
    for (int32_t key : {0, 12, 24, 36, 48}) cs.trainingCounts[static_cast<std::size_t>(key)] = 7;
    EXPECT_EQ(pick(cs, true, {24, 24, 24, 24, 24, 24, 24, 24, 24, 12}), 27);
    EXPECT_EQ(pick(cs, true, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 48}), 51);
    // The other half of the record is not looked at.
    EXPECT_EQ(pick(cs, false, {7}), 10);
    // Only off notes drawn a thousand and more times: the highest note that is on.
    EXPECT_EQ(pick(cs, true, {5}), 51);
    // Every note off: the last draw.
    vm::NoteSelectionRecord none;
    none.excluded.fill(1);
    EXPECT_EQ(pick(none, false, {5, 6, 9}), 12);
}

TEST(GuessExercisePick, ADuplicateCKeyOnMakesItsNoteAskableInTrainingsModeOnly) {
    vm::NoteSelectionRecord r;
    r.trainingExcluded.fill(1);
    r.excluded.fill(1);
    r.trainingExcluded[50] = 0;  // the second C4 key
    r.excluded[50] = 0;
    EXPECT_EQ(pick(r, true, {24}), 27);
    EXPECT_EQ(pick(r, true, {3}), 27);  // the highest note on
    EXPECT_EQ(pick(r, false, {3}), 6);  // without trainings mode no note is on: the last draw
}

TEST(GuessExerciseControls, KeyPlacesOfTheThreeLayouts) {
    struct Case {
        int32_t layout, key;
        in::KeyPlace place;
    };
    const Case cases[] = {
        {0, 0, {30, 300}},    {0, 11, {525, 300}},  {0, 49, {570, 300}},  {0, 48, {570, 570}},
        {0, 37, {75, 570}},   {1, 0, {35, 270}},    {1, 50, {575, 360}},  {1, 48, {575, 540}},
        {2, 0, {530, 270}},   {2, 51, {1070, 450}}, {2, 48, {1070, 540}}, {2, 47, {1025, 540}},
    };
    for (const Case& c : cases) EXPECT_EQ(in::answerKeyPlace(c.layout, c.key), c.place) << c.layout << " " << c.key;
}

TEST(GuessExerciseControls, AnOctaveButtonSwitchesItsRowOfThirteenKeysInTheModesHalf) {
    vm::resetProgramState();
    in::createLessonButtons();
    in::createGuessExerciseButtons();
    vm::songOptions.trainingsMode = 1;
    in::setOctaveIncluded(3, false);
    const auto& off = in::demos.exerciseDemo.noteSelection.trainingExcluded;
    for (int32_t key = 0; key < in::kNoteKeys; ++key) {
        const bool inRow = (key >= 12 && key < 24) || key == 50;
        EXPECT_EQ(off[static_cast<std::size_t>(key)], inRow ? 1 : 0) << key;
        EXPECT_EQ(in::demos.guess.noteSelected[static_cast<std::size_t>(key)], inRow ? 0 : 1) << key;
        EXPECT_EQ(in::buttons.noteKeys[static_cast<std::size_t>(key)].value, inRow ? 1 : 0) << key;
    }
    EXPECT_EQ(in::demos.exerciseDemo.noteSelection.excluded[12], 0);  // the other half stays
    in::setOctaveIncluded(5, false);
    EXPECT_EQ(off[48], 1);  // C6 ends the top row
    EXPECT_EQ(off[51], 0);
    in::setOctaveIncluded(3, true);
    EXPECT_EQ(off[12], 0);
    EXPECT_EQ(off[50], 0);

    // The preset keeps exactly the five Cs and switches trainings mode on.
    vm::songOptions.trainingsMode = 0;
    in::applyGuessExercisePreset(1);
    EXPECT_EQ(vm::songOptions.trainingsMode, 1);
    int32_t on = 0;
    for (int32_t key = 0; key <= 48; ++key) on += in::demos.exerciseDemo.noteSelection.excluded[static_cast<std::size_t>(key)] == 0;
    EXPECT_EQ(on, 5);
    EXPECT_EQ(in::demos.exerciseDemo.noteSelection.excluded[36], 0);
}

TEST(GuessExerciseControls, ScoreBoxPlaceAndTimeLimit) {
    for (const auto& [sum, x] : std::vector<std::pair<int32_t, int32_t>>{{0, 940}, {9, 940}, {10, 925}, {99, 925}, {100, 910}, {245, 910}})
        EXPECT_EQ(in::scoreBoxX(sum), x) << sum;
    EXPECT_EQ(in::answerTimeLimit(1000.0), 5000);
    EXPECT_EQ(in::answerTimeLimit(1050.0), 5200);
    EXPECT_EQ(in::answerTimeLimit(666.66), 3667);
}

TEST(GuessExercisePages, QuitLeavesTheExerciseFromItsOwnPagesAndTheLessonElsewhere) {
    struct Case {
        in::Progress state;
        vm::LegendQuit quit;
    };
    constexpr Case cases[] = {
        {in::introGuessExercise, vm::LegendQuit::introduction},
        {in::guessExercise, vm::LegendQuit::exercise},
        {in::getExerciseAnswer, vm::LegendQuit::exercise},
        {in::exerciseFeedback, vm::LegendQuit::exercise},
        {in::letUserRehear, vm::LegendQuit::exercise},
        {in::relativePitchIsMoreImportant, vm::LegendQuit::introduction},
        {in::relativePitchToTheCent, vm::LegendQuit::introduction},
        {in::welcome, vm::LegendQuit::introduction},
    };
    for (const Case& c : cases) EXPECT_EQ(in::legendQuitOf(c.state), c.quit) << c.state;
}

TEST(GuessExercisePages, TheTeacherStandsInFrontOfTheKeysAndButtonsHeWorksOn) {
    // The depth test keeps the nearer picture: a teacher no nearer than a
    // key's face or a button's frame would vanish behind them where he
    // stands over the exercise's keys.
    const vm::FigureTable& table = in::figureTable();
    EXPECT_GT(table.mouthDepth, vm::kDepthWidgetFrame);
    for (const vm::TalkingFigure& figure : table.figures) {
        EXPECT_GT(figure.bodyDepth, vm::kDepthWidgetFrame);
        EXPECT_GT(figure.bodyDepth, vm::kDepthListBacking);
        EXPECT_GT(table.mouthDepth, figure.bodyDepth) << "the mouth hidden behind its own body";
    }
}

}  // namespace

}  // namespace guess_exercise_test
