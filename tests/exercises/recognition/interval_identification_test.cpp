/*
 * Tests the interval exercise from its key panel up to whole series of questions, without real
 * time or a real mouse. The first fixture feeds clicks to the widgets and looks at the action
 * number left behind. The plain tests call the choosing, placing and timing functions directly,
 * often with scripted draws in place of random ones. The last fixture opens the engine sound and
 * steps the runner frame by frame, so durations are checked as frame counts. Runner, choices,
 * session and sequencer are shared globals, so both fixtures put them into a known state before a
 * test starts.
 */
#include "exercises/recognition/interval_identification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/stop.h"
#include "media/shared_image_sets.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "platform/paths.h"
#include "song/engine/engine_sound.h"
#include "song/engine/voice_sequencer.h"
#include "support/sound_files.h"
#include "support/temp_folder.h"
#include "ui/message_area.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace interval_identification_test {

namespace ii = vm::interval_identification;

namespace {

// ---- The panel ----

TEST(IntervalIdentificationPanel, KeysLieInOctaveRowsAndAnswerTheirHalfSteps) {
    // The numbering ties four values together: buttons 0 to 48 have action 170 + button and key
    // button + 3, so button 7 gives 177 and 10. Buttons 49 to 51 repeat the keys of buttons 12, 24
    // and 36 under actions 220 to 222, and 219 belongs to no button.
    struct Case {
        int32_t button;
        ii::KeyPlace place;
        int32_t action;
        int32_t key;
        const char* held;
    };
    // A key's left edge is 530 + 45 for each half step within its octave, and rows are 90 apart:
    // button 47 is the 11th half step of the fourth row, so 530 + 495 = 1025 and 270 + 270 = 540.
    const Case cases[] = {
        {0, {530, 566, 270, 350}, 170, 3, "Release Button to choose C2 as answer"},
        {7, {845, 881, 270, 350}, 177, 10, "Release Button to choose G2 as answer"},
        {8, {890, 926, 270, 350}, 178, 11, "Release Button to choose G#2 as answer"},
        {12, {530, 566, 360, 440}, 182, 15, "Release Button to choose C3 as answer"},
        {47, {1025, 1061, 540, 620}, 217, 50, "Release Button to choose B5 as answer"},
        {48, {1070, 1106, 540, 620}, 218, 51, "Release Button to choose C6 as answer"},
        // The repeated octaves close the rows below the ones they open.
        {49, {1070, 1106, 270, 350}, 220, 15, "Release Button to choose C3 as answer"},
        {50, {1070, 1106, 360, 440}, 221, 27, "Release Button to choose C4 as answer"},
        {51, {1070, 1106, 450, 530}, 222, 39, "Release Button to choose C5 as answer"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(ii::intervalKeyPlace(c.button), c.place);
        EXPECT_EQ(ii::buttonAction(c.button), c.action);
        EXPECT_EQ(ii::buttonOfAction(c.action), c.button);
        EXPECT_EQ(ii::keyOfButton(c.button), c.key);
        EXPECT_EQ(ii::keyHelp(c.button, true), c.held);
    }
    EXPECT_EQ(ii::keyHelp(0, false), "Click to choose C2 as answer");
    // The numbers just outside both action ranges must be refused, including the gap at 219
    // between the last regular key and the first repeated octave.
    for (int32_t unused : {0, 169, 219, 223, 55}) EXPECT_EQ(ii::buttonOfAction(unused), -1) << unused;
    EXPECT_EQ(ii::pauseHelp(1, false), "Click to pause and rehear the answer");
    EXPECT_EQ(ii::pauseHelp(0, true), "Release Button to continue with next question");
    EXPECT_EQ(ii::pauseHelp(7, false), "Click to continue with next question");
}

// Drives the panel's mouse handling alone, with no frames run, so what a click leaves in the unit
// can be read straight away.
class IntervalIdentificationInput : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetSharedState();
        vm::resetWidgetToolkit();
        // Runner and choices are assigned whole, so a state or direction left by an earlier test
        // cannot decide which widgets answer.
        ii::runner = {};
        ii::choices = {};
        // The widgets are defined again after the toolkit reset, and before the screen is entered,
        // so that clicks have something to hit.
        ii::defineIntervalRecognitionWidgets();
        vm::intervalButtonImagesLoaded = true;  // no faces to load without a window
        vm::enterScreen(ii::unit);
        ii::unit.pendingAction = 0;
        ii::unit.deferredAction = 0;
    }
    void TearDown() override { vm::intervalButtonImagesLoaded = false; }
    // Test positions count y upwards from the bottom edge, while the mouse handler takes y
    // downwards from the top, hence the flip.
    static int gy(int yUp) { return vm::windowState.windowHeight - yUp; }
    // Presses and releases the left button at one spot and returns the action it caused, or 0 if
    // there was none. An action may land in either field, so both are cleared first and the
    // deferred one is preferred when set.
    int32_t releaseAt(int x, int yUp) {
        ii::unit.pendingAction = 0;
        ii::unit.deferredAction = 0;
        vm::templateMouse(ii::unit, 0, 0, x, gy(yUp));
        vm::templateMouse(ii::unit, 0, 1, x, gy(yUp));
        return ii::unit.deferredAction != 0 ? ii::unit.deferredAction : ii::unit.pendingAction;
    }
};

TEST_F(IntervalIdentificationInput, EachStateReachesOnlyItsOwnWidgets) {
    // One click at x, y, with y counted upwards, made while the runner stands in the given state;
    // action 0 means the click must have no effect.
    struct Case {
        int32_t state;
        int x, y;
        int32_t action;
    };
    // The first two rows hit two buttons for the same C4: the repeated key is button 50 with
    // action 221, the regular one button 24 with action 170 + 24 = 194. The same spots recur under
    // other states with action 0, which shows that the state and not the position shuts a widget
    // off.
    const Case cases[] = {
        {ii::getExerciseAnswer, 1088, 400, 221},  // the repeated C4 at the end of the middle row
        {ii::getExerciseAnswer, 548, 490, 194},   // the C4 key of the third row
        {ii::getExerciseAnswer, 1088, 580, 218},
        {ii::getExerciseAnswer, 1000, 650, ii::kResetCountsAction},
        {ii::getExerciseAnswer, 830, 37, ii::kQuitAction},
        {ii::getExerciseAnswer, 840, 187, 0},     // "Your Answer" waits for the rehear page
        {ii::exerciseFeedback, 1088, 400, 0},
        {ii::exerciseFeedback, 830, 37, ii::kQuitAction},
        {ii::preparation, 830, 37, ii::kQuitAction},
        {ii::letUserRehear, 840, 187, ii::kYourAnswerAction},
        {ii::letUserRehear, 950, 187, ii::kCorrectAnswerAction},
        {ii::letUserRehear, 300, 187, ii::kAscendingAction},
        {ii::letUserRehear, 200, 120, ii::kDescendingMelodyAction},
        {ii::letUserRehear, 770, 135, ii::kSingDownAction},
        {ii::letUserRehear, 850, 62, ii::kPauseAction},
        {ii::letUserRehear, 548, 490, 0},  // no answers on the rehear page
        {1, 830, 37, 0},                   // the mouse waits while the run starts
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " at " << c.x << "," << c.y);
        // Only the state is changed between clicks; the widgets themselves are defined once in
        // SetUp.
        ii::runner.lessonprogress = c.state;
        EXPECT_EQ(releaseAt(c.x, c.y), c.action);
    }
}

// ---- The test interval and its lower note ----

// A generator that hands out a script of draws and then repeats its last one.
std::deque<int32_t> script;
// The last value is never popped, so a script of one value answers any number of draws; an empty
// script gives 0. The result is capped at n - 1 to stay within the range a real generator would
// give, so 47 drawn with n = 10 becomes 9.
int32_t scripted(int32_t n) {
    const int32_t value = script.size() > 1 ? script.front() : script.empty() ? 0 : script.front();
    if (script.size() > 1) script.pop_front();
    return std::min(value, n - 1);
}
int32_t drawCount = 0;
// Same draws as scripted, but counted, so a test can tell how often the picker had to try again.
// The caller sets drawCount back to 0 before a case.
int32_t counting(int32_t n) {
    ++drawCount;
    return scripted(n);
}

// Builds a record in which the named buttons alone may be asked. The flags mark exclusion, so the
// array is filled with 1 and the chosen places are cleared; an empty list leaves nothing to ask.
vm::NoteSelectionRecord onlyButtons(std::initializer_list<int32_t> buttons) {
    vm::NoteSelectionRecord r;
    r.excluded.fill(1);
    for (int32_t b : buttons) r.excluded[static_cast<std::size_t>(b)] = 0;
    return r;
}

TEST(IntervalIdentificationAnswers, PickRandomIntervalKeyPrefersIncludedIntervalsNotYetKnown) {
    struct Case {
        const char* what;
        vm::NoteSelectionRecord record;
        std::vector<int32_t> draws;
        ii::PickedInterval expected;
        int32_t drawsUsed;
    };
    // A count of 7 makes an interval known. In the first record button 7 is still open, so
    // redrawing can succeed; in the second the one included button is known, so redrawing cannot
    // help.
    vm::NoteSelectionRecord known = onlyButtons({4, 7});
    known.counts[4] = 7;
    vm::NoteSelectionRecord allKnown = onlyButtons({4});
    allKnown.counts[4] = 7;
    // Expected pairs are key and framed button. In the third row the draw of 4 is passed over
    // because its count is 7, and the next draw, 7, gives key 7 + 3 = 10 after two draws.
    const Case cases[] = {
        {"the first draw stands", onlyButtons({4, 7}), {4}, {7, 4}, 1},
        {"an excluded draw is drawn again", onlyButtons({4, 7}), {0, 1, 7}, {10, 7}, 3},
        {"a known interval is drawn again", known, {4, 7}, {10, 7}, 2},
        // After 24 redraws a known interval stands.
        {"a known interval is not refused", allKnown, {4}, {7, 4}, 25},
        // 1 + 24 + 2000 draws, all excluded: the highest included key.
        {"endless misses fall back to the highest key", onlyButtons({4, 7}), {0}, {10, 7}, 2025},
        {"none included: the last draw", onlyButtons({}), {20}, {23, 20}, 2025},
        // Only the second P8 button is included: 12 half steps may be asked
        // and the answer is framed on that button.
        {"second button of one octave", onlyButtons({49}), {12}, {15, 49}, 1},
        {"second button of two octaves", onlyButtons({50}), {0}, {27, 50}, 2025},
        {"both octave buttons: the main one", onlyButtons({24, 50}), {24}, {27, 24}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        script.assign(c.draws.begin(), c.draws.end());
        // The count runs over both kinds of retry, so it must start at 0 for each row to give
        // totals such as 2025.
        drawCount = 0;
        EXPECT_EQ(ii::pickRandomIntervalKey(c.record, 0, counting), c.expected);
        EXPECT_EQ(drawCount, c.drawsUsed);
    }
    // The trainings-mode half steers only in trainings mode.
    vm::NoteSelectionRecord r = onlyButtons({4});
    r.trainingExcluded.fill(1);
    r.trainingExcluded[9] = 0;
    // Button 0 is excluded in both halves, so the single scripted draw misses until the picker
    // falls back to the highest included key. That shows which half was read: button 9 gives key
    // 12 in trainings mode, button 4 gives key 7 otherwise.
    script = {0};
    EXPECT_EQ(ii::pickRandomIntervalKey(r, 1, scripted).key, 12);
    script = {0};
    EXPECT_EQ(ii::pickRandomIntervalKey(r, 0, scripted).key, 7);
}

TEST(IntervalIdentificationAnswers, LowNotesKeepTheUpperNoteWithinC6) {
    struct Case {
        int32_t halfSteps;
        std::vector<int32_t> draws;
        int32_t low;
    };
    // Two draws make a low note: the first sets an upper bound and the second picks a note below
    // it, both counted from key 3. For 12 half steps, draws 20 and 5 give bound 23 and note 5 + 3
    // = 8. Wide intervals leave hardly any room and end on 3.
    const Case cases[] = {
        {0, {47, 45}, 48},  // bound 50, the note below it
        {0, {0}, 3},        // bound C2
        {7, {40, 39}, 42},  // the highest: 42 + 7 = 49
        {46, {1, 0}, 3},    {47, {}, 3}, {48, {}, 3},
        {12, {20, 5}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.halfSteps);
        script.assign(c.draws.begin(), c.draws.end());
        EXPECT_EQ(ii::pickLowNoteForInterval(c.halfSteps, scripted), c.low);
    }
    // With a real generator every interval stays on the keyboard.
    for (int32_t h = 0; h <= 48; ++h) {
        // The draws are random here, so each width is tried 50 times. Keys run from 3 to 51, which
        // means that 48 half steps fit only when the low note is exactly 3.
        for (int i = 0; i < 50; ++i) {
            const int32_t low = ii::pickLowNoteForInterval(h, vm::randomBelow);
            ASSERT_GE(low, 3);
            ASSERT_LE(low + h, 51) << h;
        }
    }
}

TEST(IntervalIdentificationAnswers, OctaveButtonsShowTheirIntervalsCountAndLessonsTheirSlot) {
    vm::NoteSelectionRecord r;
    r.trainingCounts[24] = 1;  // key 27, two octaves
    // The repeated octave buttons show the count of their interval.
    EXPECT_EQ(ii::buttonCount(r, 1, 50), 1);
    EXPECT_EQ(ii::buttonCount(r, 1, 24), 1);
    EXPECT_EQ(ii::buttonCount(r, 0, 50), 0);
    // Mode 0 clears the regular counts, so the trainings sum must still be 1 afterwards.
    ii::resetIntervalAnswerCounts(r, 0);
    EXPECT_EQ(ii::answerPointSum(r, 1), 1);

    // Lessons map to their number minus 3, as 79 to 76 and 100 to 97. Lesson 2 has a slot of its
    // own, 75, just below them, and 101 lies past the end and gives -1.
    EXPECT_EQ(ii::selectionCategory(79), 76);
    EXPECT_EQ(ii::selectionCategory(100), 97);
    EXPECT_EQ(ii::selectionCategory(2), 75);
    EXPECT_EQ(ii::selectionCategory(101), -1);
}

TEST(IntervalIdentificationAnswers, OctaveAnswersAreFramedOnEveryIncludedButton) {
    // Key 15 can be answered on button 12 or on button 49, so the frames follow the inclusion
    // flags for that pair. Key 10 has just one button and is framed although its flag here is 0.
    std::array<uint8_t, ii::kKeyCount> included{};
    included[12] = 1;
    included[49] = 1;
    EXPECT_EQ(ii::correctAnswerFrames(15, 12, included), (std::vector<int32_t>{12, 49}));
    included[12] = 0;
    EXPECT_EQ(ii::correctAnswerFrames(15, 49, included), (std::vector<int32_t>{49}));
    EXPECT_EQ(ii::correctAnswerFrames(10, 7, included), (std::vector<int32_t>{7}));
}

TEST(IntervalIdentificationAnswers, NotePlaces) {
    // Harmonic notes less than 3 half steps apart stand 10 px either side.
    EXPECT_EQ(ii::intervalNoteXs(0, false, 2), (ii::NoteXs{242, 262}));
    EXPECT_EQ(ii::intervalNoteXs(0, false, 3), (ii::NoteXs{252, 252}));
    EXPECT_EQ(ii::intervalNoteXs(1, false, 0), (ii::NoteXs{162, 182}));
    EXPECT_EQ(ii::intervalNoteXs(2, false, 1), (ii::NoteXs{302, 322}));
    // Melodic notes stand 45 px apart whatever the interval is, 15 left and 30 right of the
    // harmonic position: 252 becomes 237 and 282.
    EXPECT_EQ(ii::intervalNoteXs(0, true, 1), (ii::NoteXs{237, 282}));
    EXPECT_EQ(ii::intervalNoteXs(1, true, 7), (ii::NoteXs{157, 202}));
    EXPECT_EQ(ii::intervalNoteXs(2, true, 12), (ii::NoteXs{297, 342}));
}

// ---- Sample melodies ----

TEST(IntervalIdentificationMelodies, FileNamesTimingAndTransposition) {
    struct Case {
        int32_t halfSteps;
        int32_t melody;
    };
    // Wide intervals share the melodies of their remainder by 12, so 13 uses number 1 and 24, 36
    // and 48 use 0. A plain octave is the exception and keeps 12.
    for (const Case& c : {Case{24, 0}, Case{36, 0}, Case{48, 0}, Case{13, 1}, Case{12, 12}, Case{7, 7}, Case{0, 0}})
        EXPECT_EQ(ii::melodyNumber(c.halfSteps), c.melody) << c.halfSteps;
    EXPECT_EQ(ii::melodyBaseName(7, true), "IntervalMelodies/Ascending_7");
    EXPECT_EQ(ii::melodyBaseName(25, false), "IntervalMelodies/Descending_1");

    // A beat is 60000 / 120 = 500 ms. The scroll speed falls with the tempo: at 60 it is half as
    // many pixels per ms, so the same 320 pixels cover twice the time, 4482 instead of 2241.
    const ii::MelodyTiming t = ii::melodyTiming(120, 8);
    EXPECT_DOUBLE_EQ(t.beatDurationMs, 500.0);
    EXPECT_DOUBLE_EQ(t.halfBeatMs, 250.0);
    EXPECT_DOUBLE_EQ(t.markerSpeed, 30.0 / 250.0 * 2.0);
    EXPECT_FLOAT_EQ(t.pixelsPerMs, static_cast<float>(2100.0 / 500.0 * 0.034));
    EXPECT_EQ(t.viewTimeSpan, 2241);  // 320 / 0.1428 = 2240.9
    EXPECT_EQ(ii::melodyTiming(60, 4).viewTimeSpan, 4482);
    EXPECT_EQ(ii::melodyTiming(0, 4).viewTimeSpan, 0);  // no tempo: nothing divides by zero

    // Both notes move together or not at all, which keeps the interval intact. At the edges, 3 and
    // 51, the move is dropped, whichever of the two notes is the lower one.
    struct Move {
        int32_t first, second, direction, firstAfter, secondAfter;
    };
    const Move moves[] = {
        {20, 27, -1, 19, 26}, {3, 10, -1, 3, 10}, {10, 3, -1, 10, 3},
        {44, 51, 1, 44, 51},  {51, 44, 1, 51, 44}, {44, 50, 1, 45, 51},
    };
    for (const Move& m : moves) {
        // The function changes its arguments in place, so it works on copies and the table row
        // stays available for the failure message.
        int32_t a = m.first;
        int32_t b = m.second;
        ii::transposeSingNotes(a, b, m.direction);
        EXPECT_EQ(a, m.firstAfter) << m.first << " " << m.direction;
        EXPECT_EQ(b, m.secondAfter);
    }
}

// ---- The runner's frames ----

class IntervalIdentificationRunner : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine_test::openEngineSound());
        // With this handler a program stop arrives as an exception, which lets the last test catch
        // it and read its number. TearDown removes the handler again.
        vm::setStopHandler(vm::throwProgramStopped);
        std::filesystem::create_directories(folder_.path() + "/Sounds");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the data folder is pointed at it.
        std::ofstream(folder_.path() + "/Sounds/TuvkoDingDong.ogg", std::ios::binary)
            .write(reinterpret_cast<const char*>(ding_.data()), static_cast<std::streamsize>(ding_.size()));
        vm::dataFolder = folder_.path() + "/";
        vm::songOptions.trainingsMode = 0;
        // Tempo 90 and limit 999 differ from the 60 and 5000 that regular mode must set, so the
        // first test can see that both were really written.
        vm::tempo = 90;
        vm::songOptions.ExerciseTimeLimit = 999;
        // The waiting state moves on from an interval of 20 upwards, so 46 lets it pass in a
        // single frame. The first test lowers it to 19 to see it hold.
        vm::frameClock.nextTimerInterval = 46;
        vm::session.currentUserNumber = 0;  // no user: nothing is written
        vm::session.currentLesson = 79;     // ascending
        vm::clearAlertLines();
        ii::choices = {};
        ii::runner = {};
        ii::unit.pendingAction = 0;
        ii::unit.deferredAction = 0;
        for (auto& r : ii::intervalMelodyNames) {
            r.ascendingStartNote = 27;
            r.descendingStartNote = 27;
        }
    }
    void TearDown() override { vm::setStopHandler(nullptr); }

    // Two arrays have to agree and have opposite senses: excluded is 0 for the one allowed button,
    // while intervalNoteSelected is 1 for it.
    void only(int32_t button) {
        ii::choices.selection.excluded.fill(1);
        ii::choices.selection.excluded[static_cast<std::size_t>(button)] = 0;
        ii::choices.intervalNoteSelected = {};
        ii::choices.intervalNoteSelected[static_cast<std::size_t>(button)] = 1;
    }
    // Returns how many frames were run, counting the one in which the state changed, or -1 if the
    // limit was reached first. The start state is read on entry, so the call must come before the
    // change it waits for.
    int32_t runUntilStateChanges(int32_t limit = 3000) {
        const int32_t from = ii::runner.lessonprogress;
        for (int32_t n = 1; n <= limit; ++n) {
            ii::runIntervalRecognitionFrame();
            if (ii::runner.lessonprogress != from) return n;
        }
        return -1;
    }
    // Runs no frame if the counter already stands there. The counter can jump, so the target has
    // to be a value it really stops on; otherwise the loop gives up after 3000 frames and the
    // assertion fails.
    void runUntilFrame(int32_t frame) {
        for (int32_t n = 0; n < 3000 && ii::runner.frameCounter != frame; ++n) ii::runIntervalRecognitionFrame();
        ASSERT_EQ(ii::runner.frameCounter, frame);
    }
    void click(int32_t action) {
        ii::unit.pendingAction = action;
        ii::runIntervalRecognitionAction(action);
        ii::runIntervalRecognitionFrame();  // the action's frame does not step the states
    }
    // Two frames are spent here: one leaves the waiting state, the next one builds the question.
    // That second frame already belongs to the answer state, which matters when its length is
    // counted.
    void startQuestion() {
        ii::runner.lessonprogress = ii::waitInitialisation;
        ii::runner.intervalExercisesToDo = 25;
        ii::runIntervalRecognitionFrame();
        ASSERT_EQ(ii::runner.lessonprogress, ii::getExerciseAnswer);
        ii::runIntervalRecognitionFrame();  // the question is built and requested
    }
    // Takes a key, not a button, and reads the regular half of the record: key 10 is slot 7.
    int32_t count(int32_t key) const { return ii::choices.selection.counts[static_cast<std::size_t>(key - 3)]; }

    testing_support::TempFolder folder_;
    // A short mono tone stands for the sound file. As a member it is encoded when the fixture is
    // constructed, so it is ready when SetUp writes it out.
    std::vector<uint8_t> ding_ = testing_support::encodeOgg(testing_support::sineFrames(4410, 1, 44100), 1, 44100);
};

TEST_F(IntervalIdentificationRunner, PreparationStartsTheSeriesAndRegularModeSetsTempoAndDirection) {
    ii::runner.intervalHitCount = 9;  // an earlier series
    EXPECT_EQ(runUntilStateChanges(), 7);
    EXPECT_EQ(ii::runner.lessonprogress, ii::waitInitialisation);
    EXPECT_EQ(ii::runner.intervalExercisesToDo, 25);
    EXPECT_EQ(ii::runner.intervalHitCount, 0);
    vm::frameClock.nextTimerInterval = 19;
    ii::runIntervalRecognitionFrame();
    EXPECT_EQ(ii::runner.lessonprogress, ii::waitInitialisation);
    vm::frameClock.nextTimerInterval = 20;
    ii::runIntervalRecognitionFrame();
    EXPECT_EQ(ii::runner.lessonprogress, ii::getExerciseAnswer);
    EXPECT_EQ(vm::tempo, 60);
    EXPECT_EQ(vm::songOptions.ExerciseTimeLimit, 5000);
    EXPECT_EQ(ii::choices.ascendingInterval, 1);  // lessons 79..85
    EXPECT_EQ(ii::choices.harmonicInterval, 0);

    // The same waiting frame is repeated with a harmonic lesson to show that the direction chosen
    // before is switched off and not merely added to.
    vm::session.currentLesson = 86;
    ii::runner.lessonprogress = ii::waitInitialisation;
    ii::runIntervalRecognitionFrame();
    EXPECT_EQ(ii::choices.harmonicInterval, 1);
    EXPECT_EQ(ii::choices.ascendingInterval, 0);
    // The buttons use the reverse of the flags: the chosen direction has value 0 while its flag in
    // choices is 1.
    EXPECT_EQ(ii::harmonicButton.value, 0);
}

TEST_F(IntervalIdentificationRunner, AMelodicQuestionPlaysTwoNotesAndTimesOut) {
    only(7);  // P5
    // Starting from 4 points makes the loss visible when the unanswered question sets the count
    // back to 0.
    ii::choices.selection.counts[7] = 4;
    startQuestion();
    EXPECT_EQ(ii::runner.correctIntervalKey, 10);
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 21);  // a timed run, past its first tick
    // After 2 ticks the first note for two beats, 3 ticks of silence, the second note.
    EXPECT_EQ(vm::voiceSequencer.sequencerTimes[0], 2);
    // At tempo 60 two beats last 2000 ms, and 2000 / 46.44 = 43.07 gives 43 ticks.
    EXPECT_EQ(vm::voiceSequencer.sequencerTimes[1], 43);
    EXPECT_EQ(vm::voiceSequencer.sequencerTimes[2], 3);
    EXPECT_EQ(vm::voiceSequencer.sequencerTimes[3], 43);
    EXPECT_EQ(vm::exerciseVoices[2].note - vm::exerciseVoices[1].note, 7);
    EXPECT_EQ(vm::exerciseVoices[1].note, ii::runner.testLowNote);

    // 108 x 46.44 ms is the first count over 5000 ms.
    EXPECT_EQ(runUntilStateChanges() + 1, 110);
    EXPECT_EQ(ii::runner.lessonprogress, ii::exerciseFeedback);
    runUntilFrame(104);
    // The miss is entered early in the feedback, but the interval's points stay at 4 until the
    // counter reaches 415.
    EXPECT_EQ(ii::runner.intervalMissCount, 1);
    EXPECT_EQ(count(10), 4);
    runUntilFrame(416);  // four beats + 123 = 209 jumps to 415, where it is counted
    EXPECT_EQ(count(10), 0);
    EXPECT_EQ(ii::runner.lessonprogress, ii::exerciseFeedback);
    EXPECT_EQ(runUntilStateChanges(), 513 - 416 + 1);
    EXPECT_EQ(ii::runner.lessonprogress, ii::letUserRehear);
    EXPECT_EQ(ii::runner.intervalExercisesToDo, 24);
    EXPECT_EQ(ii::runner.singSecondNote - ii::runner.singFirstNote, 7);
    // Left alone, the rehear page goes on to the next question by itself after 101 frames.
    EXPECT_EQ(runUntilStateChanges(), 101);
    EXPECT_EQ(ii::runner.lessonprogress, ii::getExerciseAnswer);
}

TEST_F(IntervalIdentificationRunner, AnswersAreCountedAndTheSeriesEndsInTheScoreOverview) {
    vm::session.currentLesson = 90;  // harmonic
    only(4);                 // M3
    ii::choices.rehearButtons = 0;
    ii::runner.lessonprogress = ii::waitInitialisation;
    // Two questions are enough to see one right answer, one wrong answer and the end of the
    // series.
    ii::runner.intervalExercisesToDo = 2;
    ii::runIntervalRecognitionFrame();
    ii::runIntervalRecognitionFrame();
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 30);  // a timed chord, past its first tick
    EXPECT_EQ(vm::voiceSequencer.sequencerTimes[1], 86);  // four beats at tempo 60
    click(170 + 4);  // right
    EXPECT_EQ(runUntilStateChanges(), 1);
    EXPECT_EQ(ii::runner.lessonprogress, ii::exerciseFeedback);
    // The feedback takes 3 + 108 + 99 = 210 frames: a few at the start, then counts 103 to 210,
    // then 415 to 513. The stretches between are jumped over.
    EXPECT_EQ(runUntilStateChanges(), 3 + (210 - 103 + 1) + (513 - 415 + 1));
    EXPECT_EQ(count(7), 1);
    EXPECT_EQ(ii::runner.intervalHitCount, 1);
    ASSERT_EQ(ii::runner.lessonprogress, ii::getExerciseAnswer);  // no rehear page
    ii::runIntervalRecognitionFrame();
    click(170 + 5);  // wrong: P4 for M3
    runUntilStateChanges();
    ASSERT_EQ(runUntilStateChanges(), 3 + (210 - 103 + 1) + (513 - 415 + 1));
    // The point earned by the first answer is lost again, since a wrong answer sets the asked
    // interval back to 0.
    EXPECT_EQ(count(7), 0);
    EXPECT_EQ(count(8), 0);
    EXPECT_EQ(ii::runner.intervalMissCount, 1);
    ASSERT_EQ(ii::runner.lessonprogress, ii::statistics);
    // A screen number other than the score overview is set first, so the change made by the
    // statistics frame can be seen.
    vm::session.currentScreen = 109;
    ii::runIntervalRecognitionFrame();
    EXPECT_EQ(vm::session.currentScreen, vm::scoreOverviewScreen);
    EXPECT_EQ(ii::runner.lessonprogress, ii::preparation);
    EXPECT_EQ(vm::exercisePoints[16], 0);
}

TEST_F(IntervalIdentificationRunner, AnAnswerAboveC6SoundsOnlyTheLowerNote) {
    only(47);
    // Both counts start above 0 because a wrong answer must clear two of them: that of the
    // interval asked, key 50, and that of the one given, key 51.
    ii::choices.selection.counts[47] = 3;
    ii::choices.selection.counts[48] = 2;
    startQuestion();
    ii::runner.testLowNote = 4;  // 4 + 47 = 51
    click(170 + 48);             // 48 half steps from 4 would be 52
    runUntilStateChanges();
    runUntilFrame(61);
    EXPECT_EQ(ii::runner.answerVoiceCount, 1);
    EXPECT_TRUE(vm::exerciseVoices[1].active);
    EXPECT_FALSE(vm::exerciseVoices[2].active);
    runUntilFrame(416);
    EXPECT_EQ(count(50), 0);
    EXPECT_EQ(count(51), 0);
}

TEST_F(IntervalIdentificationRunner, RehearActionsHoldThePageAndContinueMovesOn) {
    only(7);
    startQuestion();
    // The page is entered directly, so the values the feedback would have left behind, such as the
    // answer given and its number of voices, are filled in by hand.
    ii::runner.lessonprogress = ii::letUserRehear;
    ii::runner.frameCounter = 10;
    ii::runner.givenIntervalAnswer = 8;
    ii::runner.answerVoiceCount = 2;
    click(ii::kDescendingAction);
    EXPECT_EQ(ii::choices.descendingInterval, 1);
    EXPECT_EQ(ii::choices.harmonicInterval + ii::choices.ascendingInterval, 0);
    EXPECT_EQ(ii::descendingButton.value, 0);
    EXPECT_EQ(ii::pauseButton.caption, "Continue");
    click(ii::kCorrectAnswerAction);
    EXPECT_TRUE(ii::runner.correctSounding);
    // Descending: the upper note first.
    EXPECT_EQ(vm::exerciseVoices[1].note - vm::exerciseVoices[2].note, 7);
    // 300 frames are far more than the 101 after which an untouched page moves on, so staying here
    // shows that the rehear actions stopped the count.
    for (int i = 0; i < 300; ++i) ii::runIntervalRecognitionFrame();
    EXPECT_EQ(ii::runner.lessonprogress, ii::letUserRehear);  // held
    // With the lower note on 3 the step down must be refused, while the step up moves it to 4.
    ii::runner.singFirstNote = 3;
    ii::runner.singSecondNote = 10;
    click(ii::kSingDownAction);
    EXPECT_EQ(ii::runner.singFirstNote, 3);
    click(ii::kSingUpAction);
    EXPECT_EQ(ii::runner.singFirstNote, 4);
    click(ii::kPauseAction);
    // Continue does not change the state itself; it sets the counter close to the end of the page,
    // and two more frames finish it.
    EXPECT_EQ(ii::runner.frameCounter, 99);
    EXPECT_EQ(runUntilStateChanges(), 2);
    EXPECT_EQ(ii::runner.lessonprogress, ii::getExerciseAnswer);
}

TEST_F(IntervalIdentificationRunner, QuitRecordsTheSeriesFromEveryStateAndUnusedStatesStop) {
    for (int32_t state : {ii::getExerciseAnswer, ii::exerciseFeedback, ii::letUserRehear}) {
        ii::runner.lessonprogress = state;
        // A counter in mid-state shows that quitting sets it back to 0. The frame inside click
        // does not step the states, so statistics can still be seen here before it hands over to
        // the score overview.
        ii::runner.frameCounter = 70;
        click(ii::kQuitAction);
        EXPECT_EQ(ii::runner.lessonprogress, ii::statistics) << state;
        EXPECT_EQ(ii::runner.frameCounter, 0);
    }
    // States without a use must stop the program instead of running on: 17 and 18 with stop number
    // 18508, the lower ones with 18515. If the frame returns normally, the failure line after it
    // reports the state.
    for (int32_t state : {2, 9, 13, 17, 18}) {
        ii::runner.lessonprogress = state;
        try {
            ii::runIntervalRecognitionFrame();
            ADD_FAILURE() << state;
        } catch (const vm::ProgramStopped& s) {
            EXPECT_EQ(s.stopNumber, state >= 17 ? 18508 : 18515) << state;
        }
    }
}

}  // namespace

}  // namespace interval_identification_test
