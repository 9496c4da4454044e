/*
 * Checks the note-naming exercise from its pure helpers up to its running states: the answer
 * buttons, the draw of the question, the note marks on the staff, and the frame-by-frame runner.
 * The helper tests pass plain values or a scripted random source, while the runner tests set the
 * shared `choices`, `runner` and `unit` and call one frame at a time. A question passes from the
 * answer state through feedback and an optional rehear pause to the next question or the
 * statistics. Much of this state is global, so each runner test starts from the fixture's reset.
 * Notes count half steps from A1 = 0, which makes C2 3 and C6 51.
 */
#include "exercises/recognition/pitch_identification.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/stop.h"
#include "core/ids.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "song/render/voice_shake.h"
#include "music/song_tables.h"
#include "platform/paths.h"
#include "song/engine/engine_sound.h"
#include "song/engine/voice_sequencer.h"
#include "support/sound_files.h"
#include "support/temp_folder.h"
#include "ui/message_area.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace pitch_identification_test {

namespace pi = vm::pitch_identification;

namespace {

// ---- The panel ----

struct ButtonCase {
    int32_t button;
    // Left, right, lower and upper edge. A half step moves a button 45 to the right and an octave
    // row moves it 90 up: G4 is 31 half steps above C2, so row 2, column 7, at 530 + 7 x 45 = 845
    // and 270 + 2 x 90 = 450.
    pi::ButtonPlace place;
    // Buttons 3 to 51 answer with their code plus 167, the extra C buttons 52 to 54 with their
    // code plus 168, so 219 lies unused between the two ranges.
    int32_t action;
    // Equals the button code up to 51. Buttons 52, 53 and 54 repeat C3, C4 and C5 at the right end
    // of their rows, so two buttons can give the same note.
    int32_t note;
    const char* name;
};

TEST(PitchIdentificationPanel, ButtonsLieInRowsOfCToCAndAnswerTheirNotes) {
    const ButtonCase cases[] = {
        {3, {530, 566, 270, 350}, 170, 3, "C2"},
        {4, {575, 611, 270, 350}, 171, 4, "C#2"},
        {14, {1025, 1061, 270, 350}, 181, 14, "B2"},
        {52, {1070, 1106, 270, 350}, 220, 15, "C3"},  // the C closing row 0
        {15, {530, 566, 360, 440}, 182, 15, "C3"},    // opens row 1
        {53, {1070, 1106, 360, 440}, 221, 27, "C4"},
        {34, {845, 881, 450, 530}, 201, 34, "G4"},
        {54, {1070, 1106, 450, 530}, 222, 39, "C5"},
        {50, {1025, 1061, 540, 620}, 217, 50, "B5"},
        {51, {1070, 1106, 540, 620}, 218, 51, "C6"},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(pi::noteButtonPlace(c.button), c.place);
        EXPECT_EQ(pi::buttonAction(c.button), c.action);
        EXPECT_EQ(pi::buttonOfAction(c.action), c.button);
        EXPECT_EQ(pi::buttonNote(c.button), c.note);
        EXPECT_EQ(pi::noteName(pi::buttonNote(c.button)), c.name);
    }
    // Every button has its own place and action; other codes answer nothing.
    for (int32_t a = 3; a <= 54; ++a) {
        // Compares each pair once; two buttons sharing a place would leave one of them out of
        // reach on the panel.
        for (int32_t b = a + 1; b <= 54; ++b) EXPECT_NE(pi::noteButtonPlace(a), pi::noteButtonPlace(b)) << a << " " << b;
        EXPECT_EQ(pi::buttonOfAction(pi::buttonAction(a)), a);
    }
    // 169 and 223 lie just outside the action codes and 219 in the gap between them. 0 can stand
    // for "no button" because button codes start at 3.
    for (int32_t code : {55, 158, 169, 219, 223}) EXPECT_EQ(pi::buttonOfAction(code), 0) << code;
}

TEST(PitchIdentificationPanel, HelpLinesNameTheNoteAndFollowThePause) {
    EXPECT_EQ(pi::noteButtonHelp(4, false), "Click to choose C#2 as answer");
    EXPECT_EQ(pi::noteButtonHelp(4, true), "Release Button to choose C#2 as answer");
    EXPECT_EQ(pi::noteButtonHelp(53, false), "Click to choose C4 as answer");
    // The first argument is the pause button's value, 1 while it offers to pause and 0 while it
    // offers to continue; the second says whether the mouse button is held down on it.
    EXPECT_EQ(pi::pauseHelp(1, true), "Release Button to pause and rehear the answers");
    EXPECT_EQ(pi::pauseHelp(1, false), "Click to pause and rehear the answer");
    EXPECT_EQ(pi::pauseHelp(0, true), "Release Button to continue with next question");
    EXPECT_EQ(pi::pauseHelp(0, false), "Click to continue with next question");
}

// ---- The test note ----

std::deque<int32_t> script;
// Returned for every draw once the script is used up, so a case can run through a thousand draws
// without listing them.
int32_t fallbackDraw = 0;
int32_t drawCount = 0;
// Stands in for the random source. The range 49 covers the notes C2 to C6, and a draw d means note
// d + 3, so 10 gives 13. It counts its calls so that a case can check when the search gives up.
int32_t scriptedDraw(int32_t n) {
    EXPECT_EQ(n, 49);
    ++drawCount;
    if (script.empty()) return fallbackDraw;
    const int32_t d = script.front();
    script.pop_front();
    return d;
}

struct PickCase {
    const char* what;
    std::vector<int32_t> enabledButtons;  // empty: all enabled
    std::vector<int32_t> learnedNotes;
    std::deque<int32_t> draws;
    int32_t fallback;
    // The note asked, then the button it was picked by. They differ when only the closing C of a
    // row is enabled, as in {27, 53}.
    pi::PickedNote expected;
    // Nine draws look for a note that is enabled and not yet learned, and up to 1000 more for any
    // enabled one, hence 1 + 8 + 1000 = 1009 when none turns up.
    int32_t expectedDraws;
    // Tells an empty selection apart from an empty `enabledButtons`, which means that all are
    // enabled.
    bool nothingEnabled = false;
};

// Fills only the set named by `trainings` and leaves the other at its defaults. Exclusions are
// indexed by button code minus 3 and counts by note minus 3.
vm::NoteSelectionRecord recordFor(const PickCase& c, uint8_t trainings) {
    vm::NoteSelectionRecord r;
    auto& e = trainings ? r.trainingExcluded : r.excluded;
    auto& counts = trainings ? r.trainingCounts : r.counts;
    if (!c.enabledButtons.empty() || c.nothingEnabled) {
        e.fill(1);
        for (int32_t b : c.enabledButtons) e[static_cast<std::size_t>(b - 3)] = 0;
    }
    // A count of 7 is high enough for the note to pass as learned.
    for (int32_t n : c.learnedNotes) counts[static_cast<std::size_t>(n - 3)] = 7;
    return r;
}

TEST(PitchIdentificationAnswers, PickRandomNotePrefersEnabledUnlearnedNotes) {
    const PickCase cases[] = {
        {"first draw taken", {}, {}, {10}, 0, {13, 13}, 1},
        {"learned note drawn again", {}, {13}, {10, 20}, 0, {23, 23}, 2},
        {"learned note still asked after 9 draws", {}, {13}, {}, 10, {13, 13}, 9},
        {"left-out notes drawn up to 1000 more times", {30}, {}, {}, 0, {30, 30}, 1009},
        {"one enabled note found among the draws", {30}, {}, {0, 1, 2, 27}, 5, {30, 30}, 4},
        {"learned and only note", {30}, {30}, {}, 27, {30, 30}, 9},
        {"empty selection keeps the drawn note", {}, {}, {}, 5, {8, 8}, 1009, true},
        {"only the second C4 button", {53}, {}, {}, 24, {27, 53}, 1},
        {"both C4 buttons", {27, 53}, {}, {}, 24, {27, 27}, 1},
        {"only the own C3 button", {15}, {}, {}, 12, {15, 15}, 1},
        {"second C5 button, note asked by fallback", {54}, {}, {}, 0, {39, 54}, 1009},
    };
    for (uint8_t trainings : {0, 1}) {
        for (const PickCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (trainings ? " (trainings set)" : ""));
            const vm::NoteSelectionRecord r = recordFor(c, trainings);
            // The script, the fallback and the counter are shared by all cases, so each is set
            // again before the pick; draws left over from one case would otherwise steer the next.
            script = c.draws;
            fallbackDraw = c.fallback;
            drawCount = 0;
            EXPECT_EQ(pi::pickRandomNote(r, trainings, scriptedDraw), c.expected);
            EXPECT_EQ(drawCount, c.expectedDraws);
        }
    }
}

TEST(PitchIdentificationAnswers, TheOtherSetDoesNotSteerTheChoice) {
    vm::NoteSelectionRecord r;
    r.trainingExcluded.fill(1);  // trainings set: nothing enabled
    script = {10};
    fallbackDraw = 0;
    EXPECT_EQ(pi::pickRandomNote(r, 0, scriptedDraw).note, 13);  // regular set: all enabled
}

TEST(PitchIdentificationAnswers, GreenFramesMarkEverySelectedButtonOfTheNote) {
    // Indexed by the button code itself, hence 55 entries, unlike the selection record, whose
    // first entry belongs to button 3.
    std::array<uint8_t, 55> selected{};
    selected.fill(1);
    EXPECT_EQ(pi::correctAnswerFrames(20, 20, selected), std::vector<int32_t>{20});
    EXPECT_EQ(pi::correctAnswerFrames(27, 27, selected), (std::vector<int32_t>{27, 53}));
    selected[27] = 0;
    EXPECT_EQ(pi::correctAnswerFrames(27, 53, selected), std::vector<int32_t>{53});
    selected[53] = 0;
    EXPECT_TRUE(pi::correctAnswerFrames(27, 53, selected).empty());
    selected[15] = 0;
    // The frames follow the selection and not the button passed in: with button 15 left out, C3 is
    // marked on button 52 alone.
    EXPECT_EQ(pi::correctAnswerFrames(15, 15, selected), std::vector<int32_t>{52});
}

// ---- The staff ----

TEST(PitchIdentificationStaff, TheHiddenNoteMarkerLightsAndShakesOnlyWhileTheNoteSounds) {
    // Places the voices on the hidden note first, since the marker call also switches the
    // highlight of voice 1.
    pi::setUpNoteVoices(27);
    vm::shakeOffset = {1, -1};
    EXPECT_EQ(pi::questionMarker(true), (vm::HiddenMarker{60, 330 + 1, 365 - 1}));
    EXPECT_EQ(vm::exerciseVoices[1].highlighted, 1);
    EXPECT_EQ(pi::questionMarker(false), (vm::HiddenMarker{59, 330, 365}));
    EXPECT_EQ(vm::exerciseVoices[1].highlighted, 0);
    // The shake offset is global and would shift the note heads that later tests measure.
    vm::shakeOffset = {};
}

// Both staves share one ladder of 10 units for each step of the scale. From G2 at 360 to C4 are
// ten steps, 360 + 100 = 460, and two more reach E4 at 480; a sharp stays on the step of its
// natural note.
TEST(PitchIdentificationStaff, AnswerNotesSitOnTheirStaffPlaceInCMajorWithSharps) {
    struct Case {
        int32_t note;
        int32_t headY;
        char accidental;
        int32_t ledgers;
    };
    // The bass staff's lines lie at 360..440, the treble's at 480..560, middle
    // C between them on its own ledger line; a head's height is 20 above the
    // line or space it sits on. '^' is the sharp.
    const Case cases[] = {
        {3, 320 + 20, ' ', 2},   // C2, two ledger lines below the bass staff
        {10, 360 + 20, ' ', 0},  // G2, the bass staff's lowest line
        {27, 460 + 20, ' ', 1},  // C4
        {28, 460 + 20, '^', 1},  // C#4: C4's place with a sharp
        {31, 480 + 20, ' ', 0},  // E4, the treble staff's lowest line
        {51, 600 + 20, ' ', 2},  // C6, two ledger lines above the treble staff
    };
    vm::shakeOffset = {};
    for (const Case& c : cases) {
        SCOPED_TRACE(pi::noteName(c.note));
        for (int32_t x : {pi::kAnswerNoteX, pi::kCorrectNoteX}) {
            const std::vector<vm::VoiceNoteMarks> marks = pi::noteVoiceMarks(c.note, x, false);
            ASSERT_EQ(marks.size(), 1u) << "one head: voice 1 alone";
            EXPECT_EQ(marks[0].x, x);
            EXPECT_EQ(marks[0].headX, x);
            EXPECT_EQ(marks[0].headY, c.headY);
            EXPECT_EQ(marks[0].accidental, c.accidental);
            EXPECT_EQ(marks[0].ledgerCount, c.ledgers);
            EXPECT_EQ(vm::exerciseVoices[1].x, pi::kHiddenNoteX) << "the voices go back under the marker";
        }
    }
    // A sounding note shakes with its voice.
    vm::shakeOffset = {1, 1};
    const std::vector<vm::VoiceNoteMarks> lit = pi::noteVoiceMarks(27, pi::kCorrectNoteX, true);
    ASSERT_EQ(lit.size(), 1u);
    // At rest the head would lie at 460 + 20 = 480. The shake moves the head alone, while the
    // note's own x below stays in place.
    EXPECT_NE(std::make_pair(lit[0].headX, lit[0].headY), std::make_pair(pi::kCorrectNoteX, 480));
    EXPECT_EQ(lit[0].x, pi::kCorrectNoteX);
    vm::shakeOffset = {};
}

// ---- The runner's frames ----

class PitchIdentificationRunner : public ::testing::Test {
protected:
    // Gives every runner test an open sound engine, a data folder holding the one sound file
    // written here, and fresh exercise state. The stop handler throws, so a program stop surfaces
    // as an exception in the test. Tempo 90 and limit 999 are deliberately not the values the
    // exercise plays with, so that a test can see them replaced.
    void SetUp() override {
        ASSERT_TRUE(engine_test::openEngineSound());
        vm::setStopHandler(vm::throwProgramStopped);
        std::filesystem::create_directories(folder_.path() + "/Sounds");
        std::ofstream(folder_.path() + "/Sounds/TuvkoDingDong.ogg", std::ios::binary)
            .write(reinterpret_cast<const char*>(ding_.data()), static_cast<std::streamsize>(ding_.size()));
        vm::dataFolder = folder_.path() + "/";
        vm::songOptions.trainingsMode = 0;
        vm::tempo = 90;
        vm::songOptions.ExerciseTimeLimit = 999;
        // Long enough for the wait before the first question, which holds while the interval is
        // under 20.
        vm::frameClock.nextTimerInterval = 46;
        vm::session.currentUserNumber = 0;  // no user: nothing is written
        vm::session.currentLesson = 69;
        vm::clearAlertLines();
        pi::choices = {};
        pi::runner = {};
        pi::unit.pendingAction = 0;
        pi::unit.deferredAction = 0;
    }
    void TearDown() override { vm::setStopHandler(nullptr); }

    // Leaves one button enabled, so the draw must end on that note whatever the random numbers
    // are. The record is changed first and then taken over into the choices, as the regular set
    // (0).
    void only(int32_t note) {
        pi::choices.selection.excluded.fill(1);
        pi::choices.selection.excluded[static_cast<std::size_t>(note - 3)] = 0;
        pi::selectFromRecord(pi::choices, 0);
    }
    // Frames run until the state changes; their number.
    int32_t runUntilStateChanges(int32_t limit = 2000) {
        const int32_t from = pi::runner.lessonprogress;
        for (int32_t n = 1; n <= limit; ++n) {
            pi::runNoteRecognitionFrame();
            if (pi::runner.lessonprogress != from) return n;
        }
        return -1;
    }
    // The counter must really take the awaited value: feedback jumps from 62 to 103, so a number
    // between them would never be met. The limit keeps such a wait from running forever.
    void runUntilFrame(int32_t frame) {
        for (int32_t n = 0; n < 2000 && pi::runner.frameCounter != frame; ++n) pi::runNoteRecognitionFrame();
        ASSERT_EQ(pi::runner.frameCounter, frame);
    }
    // Does what a click on a widget leads to: the action is marked pending, carried out, and
    // followed by its own frame. A test that expects the state to step must run one more frame.
    void click(int32_t action) {
        pi::unit.pendingAction = action;
        pi::runNoteRecognitionAction(action);
        pi::runNoteRecognitionFrame();  // the action's frame does not step the states
    }
    int32_t count(int32_t note) const { return pi::choices.selection.counts[static_cast<std::size_t>(note - 3)]; }

    testing_support::TempFolder folder_;
    // A short generated tone, encoded when the fixture is built and so ready for SetUp to write
    // out.
    std::vector<uint8_t> ding_ =
        testing_support::encodeOgg(testing_support::sineFrames(4410, 1, 44100), 1, 44100);
};

TEST_F(PitchIdentificationRunner, PreparationTakesSevenFramesAndTheFirstQuestionWaitsForTheTimer) {
    EXPECT_EQ(runUntilStateChanges(), 7);
    EXPECT_EQ(pi::runner.lessonprogress, pi::waitInitialisation);
    EXPECT_EQ(pi::runner.exercisesToDo, 25);
    EXPECT_FALSE(vm::alertIsUp());

    // One below the threshold and then the threshold itself: 19 still waits, 20 starts the
    // question.
    vm::frameClock.nextTimerInterval = 19;
    pi::runNoteRecognitionFrame();
    EXPECT_EQ(pi::runner.lessonprogress, pi::waitInitialisation);
    vm::frameClock.nextTimerInterval = 20;
    pi::runNoteRecognitionFrame();
    EXPECT_EQ(pi::runner.lessonprogress, pi::getExerciseAnswer);
    // Regular mode plays at tempo 60 with the 5000 ms limit, whatever the options said.
    EXPECT_EQ(vm::tempo, 60);
    EXPECT_EQ(vm::songOptions.ExerciseTimeLimit, 5000);
}

TEST_F(PitchIdentificationRunner, ANoteLeftAloneTimesOutAndOnlyItsCountFalls) {
    only(30);
    pi::choices.selection.counts[27] = 4;  // note 30
    // Starting in the wait state skips the seven preparation frames, so the number of exercises
    // has to be set by hand.
    pi::runner.lessonprogress = pi::waitInitialisation;
    pi::runner.exercisesToDo = 25;
    pi::runNoteRecognitionFrame();
    ASSERT_EQ(pi::runner.lessonprogress, pi::getExerciseAnswer);

    pi::runNoteRecognitionFrame();  // the question's first frame: the note is chosen and requested
    EXPECT_EQ(pi::runner.testNote, 30);
    // 4000 ms / 46.44 ms a frame = 86.13, rounded to 86.
    EXPECT_EQ(vm::voiceSequencer.sequencerTimes[1], 86);  // four beats at tempo 60
    EXPECT_EQ(vm::exerciseVoices[1].note, 30);
    // 108 x 46.44 ms is the first count over 5000 ms; count 0 lasts two
    // frames, as the counter was set on entering.
    EXPECT_EQ(runUntilStateChanges() + 1, 110);
    EXPECT_EQ(pi::runner.lessonprogress, pi::exerciseFeedback);
    EXPECT_EQ(pi::runner.frameCounter, 60);

    pi::runNoteRecognitionFrame();
    pi::runNoteRecognitionFrame();
    pi::runNoteRecognitionFrame();  // 62 jumps to 103
    EXPECT_EQ(pi::runner.frameCounter, 103);
    pi::runNoteRecognitionFrame();
    // The miss enters the series score first; the note's own count is still 4 here and is cleared
    // later in the feedback, by frame 156.
    EXPECT_EQ(pi::runner.seriesMisses, 1);
    EXPECT_EQ(count(30), 4);
    runUntilFrame(156);
    EXPECT_EQ(count(30), 0);
    // Counts 156 to 244 each take a frame, the last one included: 89 frames.
    EXPECT_EQ(runUntilStateChanges(), 244 - 156 + 1);
    EXPECT_EQ(pi::runner.lessonprogress, pi::letUserRehear);
    EXPECT_EQ(pi::runner.exercisesToDo, 24);
    // Counts 0 to 100, one frame each.
    EXPECT_EQ(runUntilStateChanges(), 101);  // the rehear pause
    EXPECT_EQ(pi::runner.lessonprogress, pi::getExerciseAnswer);
}

TEST_F(PitchIdentificationRunner, RightAndWrongAnswersAreCountedAfterTheFeedback) {
    only(30);
    // Turns the rehear pause off, so feedback leads straight to the next question.
    pi::choices.rehearButtons = 0;
    pi::runner.lessonprogress = pi::waitInitialisation;
    pi::runner.exercisesToDo = 2;
    pi::runNoteRecognitionFrame();
    pi::runNoteRecognitionFrame();
    ASSERT_EQ(pi::runner.testNote, 30);

    click(pi::buttonAction(30));
    EXPECT_EQ(pi::runner.answeredNote, 30);
    EXPECT_EQ(pi::runner.lessonprogress, pi::getExerciseAnswer);
    pi::runNoteRecognitionFrame();  // the next frame ends the question
    EXPECT_EQ(pi::runner.lessonprogress, pi::exerciseFeedback);
    runUntilFrame(156);
    EXPECT_EQ(count(30), 1);
    EXPECT_EQ(pi::runner.seriesHits, 1);
    // Without rehear buttons the next question follows at once.
    EXPECT_EQ(runUntilStateChanges(), 244 - 156 + 1);
    EXPECT_EQ(pi::runner.lessonprogress, pi::getExerciseAnswer);

    // The second question's first frame; with one note enabled it asks for 30 again.
    pi::runNoteRecognitionFrame();
    pi::choices.selection.counts[28] = 5;  // note 31
    click(pi::buttonAction(31));
    runUntilFrame(156);
    // A wrong answer clears the count of the note asked, here 1, and also that of the note wrongly
    // chosen, here 5.
    EXPECT_EQ(count(30), 0);
    EXPECT_EQ(count(31), 0);
    EXPECT_EQ(pi::runner.seriesMisses, 1);
    // The last exercise leads through the statistics to the score overview.
    EXPECT_EQ(runUntilStateChanges(), 244 - 156 + 1);
    EXPECT_EQ(pi::runner.lessonprogress, pi::statistics);
    // Any screen other than the score overview, so that the change shows.
    vm::session.currentScreen = 88;
    pi::runNoteRecognitionFrame();
    EXPECT_EQ(vm::session.currentScreen, vm::scoreOverviewScreen);
    EXPECT_EQ(pi::runner.lessonprogress, pi::preparation);
    EXPECT_EQ(vm::exercisePoints[15], 0);
}

TEST_F(PitchIdentificationRunner, QuitLeadsThroughTheStatisticsFromEveryState) {
    for (int32_t state : {pi::preparation, pi::getExerciseAnswer, pi::exerciseFeedback, pi::letUserRehear}) {
        SCOPED_TRACE(state);
        pi::runner = {};
        pi::runner.lessonprogress = state;
        // Feedback starts its counter at 60. The 1 puts the preparation past its first frame, in
        // which a click would be dropped.
        pi::runner.frameCounter = state == pi::exerciseFeedback ? 60 : 1;
        pi::runner.testNotePrepared = true;
        pi::runner.testNote = 30;
        pi::choices.selection.counts[27] = 3;
        click(pi::kQuitAction);
        EXPECT_EQ(pi::runner.lessonprogress, pi::statistics);
        vm::session.currentScreen = 88;
        pi::runNoteRecognitionFrame();
        EXPECT_EQ(vm::session.currentScreen, vm::scoreOverviewScreen);
        // The count of 3 reaches the points unchanged, so quitting in the middle of a question
        // does not count it as a miss.
        EXPECT_EQ(vm::exercisePoints[15], 3);
    }
    // An action on the preparation's first frame is dropped, so the loading goes on.
    pi::runner = {};
    click(pi::kQuitAction);
    EXPECT_EQ(pi::unit.pendingAction, 0);
    EXPECT_EQ(pi::runner.lessonprogress, pi::preparation);
}

TEST_F(PitchIdentificationRunner, TheRehearPauseHoldsWhileARehearButtonWasUsed) {
    pi::runner.lessonprogress = pi::letUserRehear;
    pi::runner.exercisesToDo = 3;
    pi::runner.testNote = 30;
    pi::runner.answeredNote = 31;
    pi::runner.frameCounter = 10;
    click(pi::kCorrectAnswerAction);
    EXPECT_TRUE(pi::runner.correctSounding);
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 11);
    EXPECT_EQ(pi::pauseButton.value, 0);
    EXPECT_EQ(pi::pauseButton.caption, "Continue");
    // Far beyond the 101 frames the pause lasts when no rehear button is used.
    for (int i = 0; i < 300; ++i) pi::runNoteRecognitionFrame();
    EXPECT_EQ(pi::runner.lessonprogress, pi::letUserRehear);  // held
    click(pi::kPauseAction);  // Continue
    // Continue moves the counter close to the end of the pause rather than changing the state
    // itself: counts 99 and 100 still run, which makes the two frames below.
    EXPECT_EQ(pi::runner.frameCounter, 99);
    EXPECT_EQ(runUntilStateChanges(), 2);
    EXPECT_EQ(pi::runner.lessonprogress, pi::getExerciseAnswer);

    // An alert holds the series before the next question until it is dismissed.
    pi::runner.lessonprogress = pi::letUserRehear;
    // The pause's last count: without the alert the very next frame would leave the state.
    pi::runner.frameCounter = 100;
    vm::setAlertText("Click \"Quit\" to return", "to the lessons choice menu", "");
    for (int i = 0; i < 5; ++i) pi::runNoteRecognitionFrame();
    EXPECT_EQ(pi::runner.lessonprogress, pi::letUserRehear);
    vm::clearAlertLines();
    EXPECT_EQ(runUntilStateChanges(), 1);
}

// The fixture's handler turns the stop into an exception carrying its number. A frame that returns
// normally is reported as a failure, and the loop goes on to the next state.
TEST_F(PitchIdentificationRunner, UnusedStatesStopTheProgram) {
    for (int32_t state : {2, 6, 11, 13, 14}) {
        pi::runner.lessonprogress = state;
        try {
            pi::runNoteRecognitionFrame();
            ADD_FAILURE() << state;
        } catch (const vm::ProgramStopped& s) {
            // States 13 and 14 stop under a number of their own, 18508; 2, 6 and 11 share 18515.
            EXPECT_EQ(s.stopNumber, state >= 13 ? 18508 : 18515) << state;
        }
    }
}

}  // namespace

}  // namespace pitch_identification_test
