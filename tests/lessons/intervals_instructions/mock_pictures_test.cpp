// Lesson 78's pictures of the program's own screens, worked out without a
// window: how much of the exercise screen each step shows and how its time
// bar runs, which widgets the options picture draws in and out of trainings
// mode and where the layouts put them, the menu picture's rows, scores and
// titles, and which picture each frame of the walk-through shows. Also the
// exercise options the set-up leaves behind for the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "exercises/options/option_keyboard.h"
#include "exercises/singing/learning_box.h"
#include "lesson_frames.h"
#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_instructions/mock_pictures.h"
#include "lessons/intervals_instructions/walk_through.h"
#include "music/song_options.h"
#include "music/song_tables.h"

namespace mock_pictures_test {

namespace {

using namespace intervals_instructions_frames;
using ii::WalkFigure;

// Adds nothing to LessonFrames; its own class name gives these tests a suite of their own, since
// GoogleTest wants one fixture class for each suite.
class MockPictures : public LessonFrames {};

// ---- The exercise screen ----

TEST_F(MockPictures, TheTimeBarFillsWithTheTimeAndWaitsForAMelodicIntervalsSecondNote) {
    // 5200 ms to answer at 1050 ms a beat: a melodic interval's second note
    // has sounded after 2100 + 232.2 ms, i.e. after frame 50 (2322 ms).
    struct Case {
        int32_t frames;
        bool melodic;
        double share;
    };
    // The pairs straddle each change: 50 and 51 for the melodic start, 111 (5154.8 ms) and 112
    // (5201.3 ms) for the full bar. Frame 400 checks that the share stays clamped at 1 long after
    // the limit.
    const Case cases[] = {
        {0, false, 0.0},
        {10, false, 464.399093 / 5200},
        {50, false, 2321.995465 / 5200},
        {50, true, 0.0},
        {51, true, 2368.4353743 / 5200},
        {111, true, 5154.8299323 / 5200},
        {112, true, 1.0},
        {400, false, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ii::timeBarShare(c.frames, 5200, 1050.0, c.melodic), c.share, 1e-9)
            << c.frames << (c.melodic ? " melodic" : " harmonic");
}

// planExerciseScreen gets only the step and a frame count; the flags, time limit and tempo it
// works from are shared state, so they must be set before the call. Harmonic is chosen because a
// melodic interval's bar would still stand at 0 after the 10 frames used here.
TEST_F(MockPictures, EachStepOfTheExerciseScreenAddsItsParts) {
    ii::lessonState.walkThrough.showNotesOnStaff = 1;
    ii::lessonState.walkThrough.pauseButton.value = 0;
    ii::lessonState.exerciseMock.timeLimit = 5200;
    vm::songTiming.beatDurationMs = 1050.0;
    vm::tempo = 60;
    ii::lessonState.walkThrough.harmonicInterval = 1;
    ii::lessonState.walkThrough.ascendingInterval = 0;
    struct Case {
        int32_t step;
        bool answerArea, legend, octaveNotes, unisonFrame, octaveFrame, singPanels, melodyPage;
    };
    // The steps do not simply pile up: step 7 takes away the answer area, the legend and the
    // octave's notes but keeps both frames and the sing panels, and step 8 puts the melody page
    // beside them.
    const Case cases[] = {
        {1, true, false, false, false, false, false, false}, {2, true, false, false, false, false, false, false},
        {3, true, false, false, true, false, false, false},  {4, true, true, false, true, false, false, false},
        {5, true, true, true, true, true, false, false},     {6, true, true, true, true, true, true, false},
        {7, false, false, false, true, true, true, false},    {8, false, false, false, true, true, true, true},
    };
    for (const Case& c : cases) {
        const ii::ExerciseScreenPlan p = ii::planExerciseScreen(c.step, 10);
        EXPECT_EQ(p.answerArea, c.answerArea) << c.step;
        EXPECT_EQ(p.legend, c.legend) << c.step;
        EXPECT_EQ(p.octaveNotes, c.octaveNotes) << c.step;
        EXPECT_EQ(p.unisonFrame, c.unisonFrame) << c.step;
        EXPECT_EQ(p.octaveFrame, c.octaveFrame) << c.step;
        EXPECT_EQ(p.singPanels, c.singPanels) << c.step;
        // While the pause button's value is 0 the hint comes and goes with the sing panels, so one
        // column of the table serves for both.
        EXPECT_EQ(p.continueHint, c.singPanels) << c.step;
        EXPECT_EQ(p.melodyPage, c.melodyPage) << c.step;
        // Ten frames have passed in each case, so a bar at 0 means that the step draws none; only
        // step 2 has a running bar.
        EXPECT_EQ(p.timeBar > 0, c.step == 2) << c.step;
        EXPECT_EQ(p.shownTempo, 60) << c.step;
    }
    // Hidden notes show no correct answer; "Pause" on hides the hint; a
    // melodic interval shows twice the tempo.
    ii::lessonState.walkThrough.showNotesOnStaff = 0;
    ii::lessonState.walkThrough.pauseButton.value = 1;
    ii::lessonState.walkThrough.harmonicInterval = 0;
    ii::lessonState.walkThrough.ascendingInterval = 1;
    // Step 6 is used again because the table above shows it with both the octave's notes and the
    // hint, so their absence here comes from the changed flags and not from the step.
    const ii::ExerciseScreenPlan hidden = ii::planExerciseScreen(6, 0);
    EXPECT_FALSE(hidden.octaveNotes);
    EXPECT_FALSE(hidden.continueHint);
    EXPECT_EQ(hidden.shownTempo, 120);
}

// Code 15 is the one the song page stores in demoSongIntervalCode. Code 16 is the last that still
// gives the octave's 12 half steps; 17 falls back to 0.
TEST_F(MockPictures, TheSongTitleBoxShowsTheOctavesSongsUpToCodeSixteen) {
    EXPECT_EQ(ii::titleBoxInterval(15), 12);
    EXPECT_EQ(ii::titleBoxInterval(16), 12);
    EXPECT_EQ(ii::titleBoxInterval(17), 0);
}

// ---- The options screen ----

TEST_F(MockPictures, TheOptionsPictureShowsTheTrainingWidgetsOnlyInTrainingsMode) {
    // The picture's list holds pointers into this shared state, so the comparisons below are of
    // widget addresses and not of their contents.
    const ii::WalkThrough& w = ii::lessonState.walkThrough;
    const ii::OptionWidgetList plain = ii::optionsPictureWidgets(false);
    ASSERT_EQ(plain.count, 4);
    const std::vector<const vm::Widget*> plainOrder{&w.optionsGo, &w.trainingsModeBox, &w.voiceList, &w.rehearBox};
    // Only the first count entries belong to the list, so the comparison is cut to four.
    EXPECT_EQ(std::vector<const vm::Widget*>(plain.widgets.begin(), plain.widgets.begin() + 4), plainOrder);
    const ii::OptionWidgetList training = ii::optionsPictureWidgets(true);
    // Trainings mode adds 14 widgets to the plain four. Three of them go in before the rehear box,
    // which moves from index 3 to 6, and the other eleven follow it, from the first play mode at 7
    // to the last C major button at 17.
    ASSERT_EQ(training.count, 18);
    EXPECT_EQ(training.widgets[3], &w.timeLimitField);
    EXPECT_EQ(training.widgets[6], &w.rehearBox);
    EXPECT_EQ(training.widgets[7], &w.playModeOptions[0]);
    EXPECT_EQ(training.widgets[17], &w.onlyCMajorButtons[3]);
    EXPECT_EQ(ii::optionsLegendHeadline(false), "To change the range of tested intervals, click on Trainingsmode");
    EXPECT_EQ(ii::optionsLegendHeadline(true),
              "Select the intervals to exclude in the test by clicking on the desired notes: ");
}

TEST_F(MockPictures, TheSetUpCreatesTheOptionWidgetsAndTheLayoutsMoveThem) {
    requireSources();
    // The three flags reappear inverted in the play mode buttons below: a button that is on has
    // value 0, so only Ascending shows 0.
    ii::lessonState.walkThrough.harmonicInterval = 0;
    ii::lessonState.walkThrough.ascendingInterval = 1;
    ii::lessonState.walkThrough.descendingInterval = 0;
    // Starts from another voice, so that the "flute" caption checked below has to come from the
    // set-up.
    vm::songOptions.assistanceVoice = 3;
    enter(9);
    framesUntil(7106);
    const ii::WalkThrough& w = ii::lessonState.walkThrough;
    struct Case {
        const char* name;
        // A reference to the live widget, so the loop reads what the set-up left there and not a
        // copy made earlier.
        const vm::Widget& widget;
        // The y axis runs upwards: yTop is the larger value, 18 above yBottom in each case.
        int32_t xLeft, xRight, yBottom, yTop, value;
    };
    // The options picture's layout; the set-up's trainings flag is clear.
    const Case cases[] = {
        {"Go", w.optionsGo, 730, 793, 110, 128, 1},
        {"trainings box", w.trainingsModeBox, 35, 60, 630, 648, 1},
        {"voice list", w.voiceList, 155, 275, 672, 690, 1},
        {"rehear box", w.rehearBox, 570, 595, 672, 690, 0},
        {"time limit", w.timeLimitField, 312, 352, 199, 217, 1},
        {"tempo", w.tempoField, 112, 152, 199, 217, 1},
        {"show notes", w.showNotesBox, 592, 617, 199, 217, 1},
        {"Harmonic", w.playModeOptions[0], 212, 312, 175, 193, 1},
        {"Ascending", w.playModeOptions[1], 322, 422, 175, 193, 0},
        {"Descending", w.playModeOptions[2], 432, 542, 175, 193, 1},
        {"Excl. Octave 0", w.excludeOctaveButtons[0], 640, 760, 270, 288, 1},
        {"Only C Major 2", w.onlyCMajorButtons[2], 776, 896, 450, 468, 1},
        {"Only C Major 3", w.onlyCMajorButtons[3], 775, 895, 540, 558, 1},
    };
    // This loop has to run before the layout call further down, which moves Go away from the place
    // the table expects.
    for (const Case& c : cases) {
        EXPECT_EQ(c.widget.xLeft, c.xLeft) << c.name;
        EXPECT_EQ(c.widget.xRight, c.xRight) << c.name;
        EXPECT_EQ(c.widget.yBottom, c.yBottom) << c.name;
        EXPECT_EQ(c.widget.yTop, c.yTop) << c.name;
        EXPECT_EQ(c.widget.value, c.value) << c.name;
    }
    // The voice list names the flute the set-up chose; the fields their values.
    EXPECT_EQ(w.voiceList.caption, "flute");
    EXPECT_EQ(w.tempoField.caption, "60");
    // Compared with the stored limit instead of a fixed number, so the check is that caption and
    // state agree.
    EXPECT_EQ(w.timeLimitField.caption, std::to_string(ii::lessonState.exerciseMock.timeLimit));
    EXPECT_EQ(w.intervalKeys[5].kind, vm::WidgetKind::imageToggle);
    // The exercise picture moves the keys and Go only.
    ii::placeIntervalAnswerButtons(2);
    // Layout 2 lifts Go from 110 to 140, while the trainings box keeps the 630 it had in the
    // table.
    EXPECT_EQ(w.optionsGo.yBottom, 140);
    EXPECT_EQ(w.trainingsModeBox.yBottom, 630);
    EXPECT_EQ(w.excludeOctaveButtons[3].yBottom, 540);
}

// Each option is first given a value the set-up must not leave, such as 3 for the counts or 5 for
// the text font. An assignment dropped from the set-up then shows up as the old value instead of
// passing by luck.
TEST_F(MockPictures, TheSetUpLeavesTheIntervalExercisesOptionsForTheProgram) {
    requireSources();
    vm::singing::learningBox.counts.fill(3);
    vm::singing::learningBox.singLessonIndex = 7;
    vm::noteKeys.noteSelected.fill(1);
    vm::songOptions.randomPickFromAllBins = 0;
    vm::songOptions.showPitchWithAmplitude = true;
    vm::songOptions.assistanceVoice = 3;
    vm::songOptions.showAmplitudeProgression = true;
    vm::songOptions.showScope = false;
    vm::songOptions.scopeChoice = false;
    vm::session.lessonTextFont = 5;
    enter(9);
    framesUntil(7106);
    for (int32_t count : vm::singing::learningBox.counts) EXPECT_EQ(count, 0);
    EXPECT_EQ(vm::singing::learningBox.singLessonIndex, 24);
    // The entries below 3 are left out of this check; from 3 on, the set-up must have cleared the
    // selection.
    for (std::size_t k = 3; k < vm::noteKeys.noteSelected.size(); ++k) EXPECT_EQ(vm::noteKeys.noteSelected[k], 0) << k;
    EXPECT_EQ(vm::songOptions.randomPickFromAllBins, 12);
    EXPECT_FALSE(vm::songOptions.showPitchWithAmplitude);
    EXPECT_EQ(vm::songOptions.assistanceVoice, 1);
    EXPECT_FALSE(vm::songOptions.showAmplitudeProgression);
    EXPECT_TRUE(vm::songOptions.showScope);
    EXPECT_TRUE(vm::songOptions.scopeChoice);
    EXPECT_EQ(ii::lessonState.exerciseMock.tempo, 60);
    EXPECT_EQ(vm::session.lessonTextFont, 2);
    // The keys are loaded in one go (the test's loader takes three steps).
    EXPECT_EQ(countStarting("keys"), 3);
}

// ---- The lesson menu ----

TEST_F(MockPictures, TheMenuPictureShowsItsOwnTitlesAndPutsTheRowsOwnBack) {
    // The rows count from 0 and take the titles from index 1 on, so row 0 carries lessonTitles[1].
    // This is asserted first because the last loop expects the same titles back.
    for (std::size_t k = 0; k < 8; ++k) ASSERT_EQ(ii::lessonState.menuDemo.rows[k].caption, vm::lessonTitles[k + 1]) << k;
    // The swap undoes itself: the first call puts the picture's titles in the rows, the second
    // restores the rows' own. Calls must come in pairs, or the rows keep the picture's titles.
    ii::swapMenuDemoTitles();
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(ii::lessonState.menuDemo.rows[k].caption, ii::kMenuDemoTitles[k]) << k;
    ii::swapMenuDemoTitles();
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(ii::lessonState.menuDemo.rows[k].caption, vm::lessonTitles[k + 1]) << k;
    // Rows 6 and 7 stand 20 px apart, not 22; row 7's red frame lies 2 px inside it.
    EXPECT_EQ(ii::lessonState.menuDemo.rows[6].yBottom, 438);
    EXPECT_EQ(ii::lessonState.menuDemo.rows[0].yBottom, 568);
    const vm::Widget& framed = ii::lessonState.menuDemo.rows[ii::kMenuDemoFramedRow];
    // Adding the insets back, the row spans 30 to 290 across and 416 to 434 in height. The inset
    // is 3 px on the right and 2 px on the other sides.
    EXPECT_EQ(framed.xLeft + 2, 32);
    EXPECT_EQ(framed.xRight - 3, 287);
    EXPECT_EQ(framed.yBottom + 2, 418);
    EXPECT_EQ(framed.yTop - 2, 432);
}

TEST_F(MockPictures, OnlyRowSixOfTheMenuPictureHasScores) {
    for (int32_t row = 0; row < 8; ++row) {
        const ii::MenuDemoScore s = ii::menuDemoScore(row);
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // braced list at its commas into several macro arguments. The other rows must equal a
        // value-initialised score.
        if (row == 6) EXPECT_EQ(s, (ii::MenuDemoScore{14, 14, 4, "medium", "Tuvko"}));
        else EXPECT_EQ(s, ii::MenuDemoScore{}) << row;
    }
}

// ---- The picture of each frame ----

TEST_F(MockPictures, EachFrameOfTheWalkThroughShowsItsPicture) {
    struct Case {
        int32_t state, frame;
        WalkFigure figure;
        // step and from matter to the exercise figure only and are 0 for the others. from is the
        // frame the step's time is counted from; it can lie after the frame shown, as with 10742
        // and 11003.
        int32_t step, from;
        int32_t pictureKind = 0;
        bool singingPicture = false;
    };
    // Many cases sit on both sides of a change, such as 10069 and 10070 (step 2 to 3) or 13024 and
    // 13025 (the singing picture appears). Frames 11200, 11419 and 11700 show the extra picture
    // coming, going and coming back within one step.
    const Case cases[] = {
        {ii::introIntervalOptions, 7110, WalkFigure::namesChart, 0, 0},
        {ii::introIntervalOptions, 7144, WalkFigure::options, 0, 0},
        {ii::introIntervalExercise, 9000, WalkFigure::exercise, 1, 8880},
        {ii::simulateStartIntervalExercise, 9968, WalkFigure::exercise, 1, 9786},
        {ii::simulateStartIntervalExercise, 10069, WalkFigure::exercise, 2, 9969},
        {ii::simulateStartIntervalExercise, 10070, WalkFigure::exercise, 3, 10044},
        {ii::simulateStartIntervalExercise, 10100, WalkFigure::exercise, 3, 10084},
        {ii::feedbackCycle, 10300, WalkFigure::exercise, 3, 10084},
        {ii::feedbackCycle, 10553, WalkFigure::exercise, 4, 10333},
        {ii::feedbackCycle, 10554, WalkFigure::exercise, 5, 10554},
        {ii::feedbackCycle, 10742, WalkFigure::exercise, 6, 11003},
        {ii::feedbackCycle, 11200, WalkFigure::exercise, 6, 11128, 2},
        {ii::feedbackCycle, 11419, WalkFigure::exercise, 6, 11128, 0},
        {ii::feedbackCycle, 11700, WalkFigure::exercise, 6, 11128, 2},
        {ii::playAscendingDemoSong, 11942, WalkFigure::exercise, 6, 11940},
        {ii::playAscendingDemoSong, 11943, WalkFigure::exercise, 7, 11940},
        {ii::playAscendingDemoSong, 12000, WalkFigure::exercise, 7, 10084},
        {ii::playAscendingDemoSong, 12400, WalkFigure::exercise, 8, 10084, 1},
        {ii::playAscendingDemoSong, 12741, WalkFigure::exercise, 8, 11900},
        {ii::initSingTraining, 12800, WalkFigure::none, 0, 0},
        {ii::initSingTraining, 13024, WalkFigure::singing, 0, 0, 0, false},
        {ii::initSingTraining, 13025, WalkFigure::singing, 0, 0, 0, true},
        {ii::initSingTraining, 13366, WalkFigure::exercise, 6, 11755},
        {ii::initSingTraining, 14265, WalkFigure::exercise, 1, 11003},
        {ii::initSingTraining, 14581, WalkFigure::menu, 0, 0},
        {ii::initSingTraining, 15022, WalkFigure::menu, 0, 0},
        {ii::initSingTraining, 15023, WalkFigure::exercise, 1, 11003},
    };
    for (const Case& c : cases) {
        // The frame alone decides the figure, so frames must not overlap between pages.
        const ii::WalkFigurePlan p = ii::planWalkFigure(c.frame);
        EXPECT_EQ(p.figure, c.figure) << c.frame;
        EXPECT_EQ(p.step, c.step) << c.frame;
        EXPECT_EQ(p.fromFrame, c.from) << c.frame;
        EXPECT_EQ(p.picture.kind, c.pictureKind) << c.frame;
        EXPECT_EQ(p.singingPicture, c.singingPicture) << c.frame;
    }
    // The loop compares only the picture's kind; these two compare whole pictures, with their
    // numbers too.
    EXPECT_EQ(ii::planWalkFigure(11200).picture, (ii::LessonPicture{2, 770, 163, 290, 44}));
    EXPECT_EQ(ii::planWalkFigure(12398).picture, (ii::LessonPicture{1, 884, 95, 122, 85}));
}

}  // namespace

}  // namespace mock_pictures_test
