/*
 * Checks the score overview in two ways. The figure tests call its functions for points, wording,
 * sounds and colours directly. The fixture tests put points into the global exercisePoints, enter
 * the screen through arrive(), and then read outcome, the session and the stored scores, or press
 * buttons and keys through kScreen. Entering does the grading and stores the score, so whatever it
 * reads must be set beforehand. Stored scores and session values carry over between arrivals
 * within one test, and several tests build on that.
 */
#include "screens/score_overview.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/program_reset.h"
#include "core/ids.h"
#include "core/program_state.h"
#include "exercises/singing/replay_options.h"
#include "exercises/singing/replay_take.h"
#include "music/exercise_parts.h"
#include "music/song_options.h"
#include "screen_driver.h"
#include "song/engine/song_clock.h"
#include "ui/message_area.h"
#include "userdata/user_management.h"
#include "userdata/userdata_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace score_overview_test {

namespace {

using namespace vm::score_overview;
using screen_testing::ScreenDriver;

constexpr ScreenDriver kScreen{&unit};

// ---- What the screen shows ----

TEST(ScoreOverviewFigures, PointsAndTypeLineFollowTheExerciseType) {
    // Each entry holds 100 plus its own index, so a result tells which entry was read: 109 can
    // only come from entry 9.
    std::array<int32_t, vm::kExercisePointCount> points{};
    for (int32_t i = 0; i < vm::kExercisePointCount; ++i) points[static_cast<std::size_t>(i)] = 100 + i;
    struct Case {
        int32_t type;
        int32_t points;
        std::string_view line;
    };
    // NoteOk reads entry 2, which holds 102 notes, and 102 times ten gives 1020. Types without
    // points of their own, such as 7 and 8, must give 0 and an empty line.
    const Case cases[] = {
        {vm::pitchExercise, 100, "Exercise Type: Pitch"},
        {vm::songExercise, 100, "Exercise Type: Pitch"},
        {vm::intervalFirstExercise, 100, "Exercise Type: Pitch"},
        {vm::intervalLastExercise, 100, "Exercise Type: Pitch"},
        {vm::rhythmExercise, 101, "Exercise Type: Rhythm"},
        {vm::noteOkExercise, 1020, "Exercise Type: NoteOk"},  // notes, ten points each
        {vm::loudnessExercise, 103, "Exercise Type: Loudness"},
        {vm::nameIntervalExercise, 104, "Exercise Type: Interval"},
        {vm::singleChordNoteExercise, 109, "Exercise Type: SingleChordNote"},
        {vm::seventhChordExercise, 112, "Exercise Type: Seventh"},
        {vm::moveNotesExercise, 113, "Exercise Type: Move Notes"},
        {vm::learningBoxExercise, 114, "Exercise Type: LearningBox"},
        {vm::singleNoteRecognitionExercise, 115, "Exercise Type: SingleNoteRecognition"},
        {vm::intervalRecognitionExercise, 116, "Exercise Type: IntervalRecognition"},
        {7, 0, ""},
        {8, 0, ""},
        {vm::unknownExercise, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        EXPECT_EQ(exercisePointsOf(c.type, points), c.points);
        EXPECT_EQ(exerciseTypeLine(c.type), c.line);
    }
}

TEST(ScoreOverviewFigures, EvaluationKeepsTheProgramsWordingAndSamples) {
    // Without a score update the level plays no part in the text. In the other cases the kind
    // selects the opening and the level the ending, so level 2 ends in "Thumbs up" for both kinds
    // tried here.
    EXPECT_EQ(evaluationMessage(noScoreUpdate, 4),
              "Sorry No ScoreUpdate, because of parameter change or song-tempo mismatch");
    EXPECT_EQ(evaluationMessage(scoreGraded, 0), "Low score: try again -- Okay ?");
    EXPECT_EQ(evaluationMessage(scoreGraded, 2), "First Threshold reached: Good -- Thumbs up");
    EXPECT_EQ(evaluationMessage(personalRecord, 2), "You updated your Peronal Record: Getting better -- Thumbs up");
    EXPECT_EQ(evaluationMessage(newHighScore, 4), "You set a new HighScore: Excellent -- Screaming and jumping");
    EXPECT_EQ(evaluationMessage(personalRecord, 1),
              "You updated your Peronal Record: Okay -- I am pretty sure you can improve that score");
    // The five levels use consecutive sounds, from 248 for level 0 to 252 for level 4.
    for (int32_t level = 0; level <= 4; ++level) EXPECT_EQ(feedbackSoundOf(level), 248 + level);
}

TEST(ScoreOverviewFigures, ComparisonLinesByScoreAgainstPreviousBest) {
    EXPECT_EQ(comparisonLines(12, 7),
              (std::array<std::string, 2>{"You updated your personalHighScore from 7 to 12", "Congratulations!"}));
    EXPECT_EQ(comparisonLines(0, 0),
              (std::array<std::string, 2>{"Your old personalHighScore was 0 no improvement this time 0",
                                          "Try to beat your score"}));
    EXPECT_EQ(comparisonLines(3, 9),
              (std::array<std::string, 2>{"Your old personalHighScore was 9 This Time you reached 3",
                                          "Dont let you down, you can do it! Keep trying!"}));
}

TEST(ScoreOverviewFigures, LevelColours) {
    const vm::Rgba blue{0, 0, 1, 0.4f};
    for (int32_t level : {0, 1}) EXPECT_EQ(levelColour(level).b, blue.b);
    EXPECT_FLOAT_EQ(levelColour(2).g, 192.0f / 255.0f);
    EXPECT_FLOAT_EQ(levelColour(3).r, 0.65f);
    EXPECT_FLOAT_EQ(levelColour(4).r, 1.0f);
    EXPECT_FLOAT_EQ(levelColour(4).g, 0.0f);
}

// ---- Entering the screen and its buttons ----

class ScoreOverview : public userdata_testing::UserDataTest {
protected:
    static constexpr int32_t kLesson = 69;  // reference score 35: grades from 4, 12, 23, 32 points
    // The base SetUp comes first because vm::users[0] is read further down. The exercise type
    // chosen here takes its points from entry 15, the one arrive() fills; a test that changes the
    // type no longer scores those points.
    void SetUp() override {
        UserDataTest::SetUp();
        vm::resetWidgetToolkit();
        vm::clearAlertLines();
        setUpScoreOverview();
        vm::session.currentUserIndex = 0;
        vm::session.currentUserNumber = vm::users[0].number;
        vm::session.currentUserTessitura = 2;
        vm::session.currentLesson = kLesson;
        vm::songPlayhead.exerciseType = vm::singleNoteRecognitionExercise;
        vm::songOptions.trainingsMode = 0;
        vm::exercisePoints.fill(0);
        vm::lastTake = {};
        vm::songClock = {};
    }
    // Setting the phase to 0 makes enterScreen treat this as a new arrival, which lets a test
    // arrive several times in a row.
    void arrive(int32_t points) {
        vm::exercisePoints[15] = points;
        vm::session.currentScreen = vm::scoreOverviewScreen;
        unit.screenPhase = 0;
        vm::enterScreen(unit);
    }
    int32_t personalBest() const { return vm::getPersonalScore(kLesson, vm::session.currentUserNumber); }
};

TEST_F(ScoreOverview, EntryOffersTheScoreAndGradesIt) {
    struct Case {
        int32_t points;
        ScoreUpdateKind kind;
        int32_t best;
    };
    // One run after another: each arrival compares with the best so far.
    const Case cases[] = {
        {0, scoreGraded, 0},      // 0 against a first personal score of 0
        {10, newHighScore, 10},   // above the best and nobody's higher
        {10, scoreGraded, 10},    // equal
        {5, scoreGraded, 10},     // lower: the best stays
        {20, newHighScore, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("points " + std::to_string(c.points));
        // Read before arriving, because entering the screen already stores a better score.
        const int32_t before = personalBest();
        arrive(c.points);
        EXPECT_EQ(outcome.previousPersonalScore, before);
        EXPECT_EQ(outcome.points, c.points);
        EXPECT_EQ(outcome.scoreUpdateKind, c.kind);
        EXPECT_EQ(personalBest(), c.best);
        EXPECT_EQ(unit.screenPhase, 1);
        EXPECT_EQ(vm::toolkit.focusedWidget, &changeLessonButton);
    }
}

TEST_F(ScoreOverview, ABetterScoreBelowSomeoneElsesHighScoreIsAPersonalRecord) {
    // User 9 holds the high score of 30, so 12 beats this user's own 0 but not the lesson's best.
    vm::scores[kLesson].highScore = 30;
    vm::scores[kLesson].highScoreUser = 9;
    arrive(12);
    EXPECT_EQ(outcome.scoreUpdateKind, personalRecord);
    EXPECT_EQ(personalBest(), 12);
}

// 30 points fall between the thresholds 23 and 32, which is grade 3. That moves the last lesson
// from 69 to 70 even though no score is stored, and the score file has to stay the same byte for
// byte.
TEST_F(ScoreOverview, TrainingModeOffersNothingButStillGradesAndMovesTheLessonOn) {
    vm::songOptions.trainingsMode = 1;
    const auto scoreFileBefore = userdata_testing::fileBytes(vm::kScoreFileName);
    arrive(30);  // grade 3
    EXPECT_EQ(outcome.scoreUpdateKind, noScoreUpdate);
    EXPECT_EQ(personalBest(), 0);
    EXPECT_EQ(userdata_testing::fileBytes(vm::kScoreFileName), scoreFileBefore);
    EXPECT_EQ(vm::getLastLesson(vm::session.currentUserNumber), kLesson + 1);
}

// Tests both sides of the threshold at 23: 22 points leave the last lesson at 5, one point more
// sets it to 70.
TEST_F(ScoreOverview, OnlyAGoodGradeMovesTheLastLessonOn) {
    vm::setLastLesson(vm::session.currentUserNumber, 5);
    arrive(22);  // grade 2
    EXPECT_EQ(vm::getLastLesson(vm::session.currentUserNumber), 5);
    arrive(23);  // grade 3
    EXPECT_EQ(vm::getLastLesson(vm::session.currentUserNumber), kLesson + 1);
}

TEST_F(ScoreOverview, AnAlertUpOnArrivalStaysUntilDismissed) {
    vm::setAlertText("Congratulations this is your 100th Training day!", "b", "c");
    arrive(3);
    EXPECT_TRUE(vm::alertIsUp());
    // A release without a press before it is enough to dismiss the alert, and it may happen
    // anywhere in the window.
    kScreen.releaseAt(5, 5);
    EXPECT_FALSE(vm::alertIsUp());
}

// Return reaches the change lesson button because entering gave it the focus. The key only leaves
// an action pending; the frame after it changes the screen.
TEST_F(ScoreOverview, ReturnRightAfterArrivingChangesTheLesson) {
    arrive(3);
    kScreen.key(vm::kReturnKey);
    kScreen.frame();
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    EXPECT_EQ(unit.screenPhase, 0);
    EXPECT_EQ(vm::toolkit.focusedWidget, nullptr);
}

TEST_F(ScoreOverview, KeysShowHowToLeaveAndExitEndsTheProgram) {
    arrive(3);
    kScreen.key('x');
    EXPECT_EQ(vm::toolkit.alertLines[0], "Click \"Quit\" or hit <Return>");
    kScreen.key(vm::kReturnKey);  // only dismisses the alert
    EXPECT_FALSE(vm::alertIsUp());
    EXPECT_EQ(vm::session.currentScreen, vm::scoreOverviewScreen);
    kScreen.clickAndRun(exitButton);
    EXPECT_EQ(vm::session.currentScreen, vm::quitProgram);
}

TEST_F(ScoreOverview, ReplayOnlyAfterASingingTakeOfThisRun) {
    arrive(3);
    EXPECT_FALSE(outcome.replayOffered);
    // The button's rectangle can still be aimed at when replay is not offered, so the click lands
    // there and must have no effect.
    kScreen.click(replayButton);  // not there: nothing happens
    kScreen.frame();
    EXPECT_EQ(vm::session.currentScreen, vm::scoreOverviewScreen);

    // This type reads entry 14 while arrive() still fills entry 15, so these arrivals score 0
    // points. That does not matter here, as only the replay offer is checked.
    vm::songPlayhead.exerciseType = vm::learningBoxExercise;
    vm::session.currentLesson = 3;
    arrive(3);
    EXPECT_FALSE(outcome.replayOffered);  // no take

    vm::lastTake.sampleCount = 2048 * 40;
    vm::songOptions.showOptionScreens = true;
    // Switched on so that the later check can show that the replay button switches it off.
    vm::songOptions.playAccompaniment = true;
    arrive(3);
    EXPECT_TRUE(outcome.replayOffered);
    kScreen.clickAndRun(replayButton);
    EXPECT_EQ(vm::session.currentScreen, vm::replayOptionsScreen);
    EXPECT_TRUE(vm::replay_options::replayFromScoreOverview);
    EXPECT_FALSE(vm::songOptions.playAccompaniment);
    // Leaving puts the phase back to 0, so the next visit enters the screen afresh.
    EXPECT_EQ(unit.screenPhase, 0);
}

}  // namespace

}  // namespace score_overview_test
