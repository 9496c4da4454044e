/*
 * Checks the rules of the triad quality exercise on their own, then plays runs of it frame by
 * frame. The rule tests pass in plain values and compare results; the one with random draws takes
 * its source as an argument, so draws can be scripted. The run tests share a fixture that fills
 * the program's global state, calls setUpTriadQuality and then drives the exercise with click and
 * framesUntilStateChanges. Progress is read back from globals such as tq::runner, tq::question and
 * vm::pointsBar, so exact frame counts matter: one frame too many or too few shifts the checks
 * after it.
 */
#include "exercises/recognition/triad_quality.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/ids.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "music/exercise_parts.h"
#include "music/song_options.h"
#include "platform/paths.h"
#include "song/engine/engine_sound.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/song_panels.h"
#include "support/sound_files.h"
#include "support/temp_folder.h"
#include "ui/message_area.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace triad_quality_test {

namespace tq = vm::triad_quality;

namespace {

// ---- Rules ----

TEST(TriadQualityRules, HintsCapThePointsAtTheirOwnLevel) {
    struct Case {
        int32_t action;
        int32_t cap;
    };
    // A question starts at 20 points and a hint can only lower that to its cap, so caps do not add
    // up: spatial (16) followed by root note (5) leaves 5, not a sum of two deductions.
    const Case cases[] = {{tq::kSpatialAction, 16},    {tq::kArpeggiatedAction, 10}, {tq::kSetRootCAction, 8},
                          {tq::kHearButtonsAction, 6}, {tq::kRootNoteAction, 5},     {tq::kHalfChoicesAction, 2},
                          {tq::kOnStaffAction, 1}};
    for (const Case& c : cases) {
        const tq::HintRule* rule = tq::hintRule(c.action);
        ASSERT_NE(rule, nullptr) << c.action;
        EXPECT_EQ(rule->cap, c.cap) << c.action;
    }
    EXPECT_EQ(tq::hintRule(tq::kSimultaniousAction), nullptr) << "playing the chord again costs nothing";

    // The return value tells whether the points really dropped, which is how a caller can tell a
    // first, costly use from a free one. 20 against 16 gives true; 16 against 16 or 18 gives false
    // and leaves 16.
    int32_t points = 20;
    EXPECT_TRUE(tq::capPoints(points, 16));
    EXPECT_EQ(points, 16);
    EXPECT_FALSE(tq::capPoints(points, 16)) << "equal to the cap: nothing lowered";
    EXPECT_FALSE(tq::capPoints(points, 18));
    EXPECT_EQ(points, 16);
}

TEST(TriadQualityRules, RootNoteSoundsFromItsOwnSlot) {
    // Indexed by k - 1. The numbers of the second row are not consecutive: 7 is skipped between
    // the first and the second slot, so they cannot be computed as k plus a constant.
    const tq::SequenceRequest capped[] = {{2, 40}, {3, 40}, {4, 40}, {5, 40}};
    const tq::SequenceRequest atOnce[] = {{6, 40}, {8, 40}, {9, 40}, {10, 40}};
    // The followers are slots 2, 3, 4 with slot 1 put in the place of the one that sounds as root:
    // for k = 3 the 3 becomes 1, giving {2, 1, 4}. For k = 1 nothing is replaced.
    const std::array<int32_t, 3> followers[] = {{2, 3, 4}, {1, 3, 4}, {2, 1, 4}, {2, 3, 1}};
    for (int32_t k = 1; k <= 4; ++k) {
        EXPECT_EQ(tq::rootNoteRequest(k, true), capped[k - 1]) << k;
        EXPECT_EQ(tq::rootNoteRequest(k, false), atOnce[k - 1]) << k;
        EXPECT_EQ(tq::rootNoteFollowersOf(k), followers[k - 1]) << k;
    }
    // Slots outside 1..4 give an empty request, whichever way the hint is played.
    EXPECT_EQ(tq::rootNoteRequest(0, true), tq::SequenceRequest{});
    EXPECT_EQ(tq::rootNoteRequest(5, false), tq::SequenceRequest{});
}

TEST(TriadQualityRules, SetRootCMovesTheRootToACForTheVoice) {
    struct Case {
        int32_t tessitura, root, target;
    };
    // Keys count semitones with 3 as C2, so the Cs are 3, 15, 27 and 39. Each tessitura has one
    // preferred C, used when the root is on or above it; a lower root goes to the C an octave
    // below. Low voice: root 22 goes to 15, but root 14 goes to 3.
    const Case cases[] = {
        {1, 22, 15}, {1, 15, 15}, {1, 12, 3},  {1, 14, 3},   // low: C3, else C2
        {2, 27, 27}, {2, 40, 27}, {2, 26, 15},               // medium: C4, else C3
        {3, 39, 39}, {3, 38, 27}, {3, 50, 39},               // high: C5, else C4
        {0, 22, -1}, {4, 22, -1},                             // no tessitura: nothing moves
    };
    for (const Case& c : cases) EXPECT_EQ(tq::rootCTarget(c.tessitura, c.root), c.target) << c.tessitura << " " << c.root;
}

TEST(TriadQualityRules, SpatialPlacesSpreadTheSlotsLeftToRight) {
    // The places are centred on 332 and, from several slots on, span 236 to 428. That width of 192
    // is split evenly: steps of 96 for three slots, 64 for four.
    EXPECT_EQ(std::vector<int32_t>(tq::spatialPlaces(1).begin(), tq::spatialPlaces(1).end()), std::vector<int32_t>{332});
    EXPECT_EQ(std::vector<int32_t>(tq::spatialPlaces(3).begin(), tq::spatialPlaces(3).end()),
              (std::vector<int32_t>{236, 332, 428}));
    EXPECT_EQ(std::vector<int32_t>(tq::spatialPlaces(4).begin(), tq::spatialPlaces(4).end()),
              (std::vector<int32_t>{236, 300, 364, 428}));
    EXPECT_TRUE(tq::spatialPlaces(0).empty());
}

// Draws handed out in order by scriptedDraw. Once the queue is empty it returns 0 for ever, so a
// test must queue each draw whose value matters.
std::deque<int32_t> draws;
int32_t scriptedDraw(int32_t n) {
    const int32_t d = draws.empty() ? 0 : draws.front();
    if (!draws.empty()) draws.pop_front();
    return d % n;
}

TEST(TriadQualityRules, HalfChoicesLeavesTheRightOneAndOneWrong) {
    // Draw 3 means Major, 2 Minor, 1 Augmented, 0 Diminished; the right one
    // and withdrawn ones are drawn again.
    tq::OfferedQualities offered{1, 1, 1, 1};
    draws = {3, 3, 2};  // Major is right: drawn twice for nothing, then Minor goes
    // The slot withdrawn is 3 minus the draw, so draw 2 clears index 1, Minor. Both 3s hit the
    // right answer and must be passed over without clearing anything.
    tq::removeWrongQuality(offered, tq::kMajor, scriptedDraw);
    EXPECT_EQ(offered, (tq::OfferedQualities{1, 0, 1, 1}));
    draws = {2, 0};  // Minor already gone, Diminished goes
    tq::removeWrongQuality(offered, tq::kMajor, scriptedDraw);
    EXPECT_EQ(offered, (tq::OfferedQualities{1, 0, 1, 0}));
    EXPECT_EQ(tq::countOfferedQualities(offered), 2);

    // With only the right one left nothing can be withdrawn, and nothing hangs.
    tq::OfferedQualities alone{0, 0, 1, 0};
    // The queue is empty here, so a draw could only yield 0, the already withdrawn Diminished.
    // Drawing again until a wrong quality turns up would never end; the call has to notice that
    // none is left.
    tq::removeWrongQuality(alone, tq::kAugmented, scriptedDraw);
    EXPECT_EQ(alone, (tq::OfferedQualities{0, 0, 1, 0}));

    // Every right quality, real draws: two left, the right one among them, and
    // each wrong one remains about equally often.
    for (int32_t correct = tq::kMajor; correct <= tq::kDiminished; ++correct) {
        // With 900 rounds and three wrong qualities, each should survive about 300 times. The
        // bounds of 200 and 400 lie some seven standard deviations away, so real draws practically
        // never fail the test by chance, while a clear bias does.
        std::array<int32_t, 4> remained{};
        for (int i = 0; i < 900; ++i) {
            tq::OfferedQualities o{1, 1, 1, 1};
            while (tq::countOfferedQualities(o) >= 3) tq::removeWrongQuality(o, correct, vm::randomBelow);
            ASSERT_EQ(tq::countOfferedQualities(o), 2);
            // Quality numbers start at 2, so subtracting 2 gives the index into the offered array.
            ASSERT_EQ(o[static_cast<std::size_t>(correct - 2)], 1);
            for (std::size_t q = 0; q < 4; ++q)
                if (o[q] && static_cast<int32_t>(q) + 2 != correct) ++remained[q];
        }
        for (std::size_t q = 0; q < 4; ++q) {
            if (static_cast<int32_t>(q) + 2 == correct) continue;
            EXPECT_GT(remained[q], 200) << correct << " " << q;
            EXPECT_LT(remained[q], 400) << correct << " " << q;
        }
    }
}

TEST(TriadQualityRules, QuestionsAreTheSpansOfThePartsUpToTheLast) {
    // First and last note are both inclusive, so the spans hold 3, 2 and 4 questions, 9 together.
    // The fourth part would add 22 if the last-part mark did not end the count.
    std::vector<vm::ExercisePart> parts(5);
    parts[0] = {.firstNote = 0, .lastNote = 2};
    parts[1] = {.firstNote = 3, .lastNote = 4};
    parts[2] = {.firstNote = 5, .lastNote = 8, .partKind = vm::kLastPartKind};
    parts[3] = {.firstNote = 9, .lastNote = 30};  // behind the last part: not counted
    EXPECT_EQ(tq::countRunQuestions(parts), 9);
    parts[2].partKind = vm::kPlainPartKind;
    EXPECT_EQ(tq::countRunQuestions(std::span(parts).first(3)), 9) << "the parts run out";
    // One question per part, so the result is the number of parts visited: 101 of the 200.
    std::vector<vm::ExercisePart> many(200, vm::ExercisePart{.firstNote = 0, .lastNote = 0});
    EXPECT_EQ(tq::countRunQuestions(many), 101) << "at most parts 0..100";
}

// ---- The run ----

class TriadQualityRunner : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine_test::openEngineSound());
        // A program stop then arrives as a ProgramStopped exception, which a test can catch and
        // inspect. The handler is global, so TearDown has to clear it for the tests that follow.
        vm::setStopHandler(vm::throwProgramStopped);
        std::filesystem::create_directories(folder_.path() + "/Sounds");
        std::ofstream(folder_.path() + "/Sounds/TuvkoDingDong.ogg", std::ios::binary)
            .write(reinterpret_cast<const char*>(ding_.data()), static_cast<std::streamsize>(ding_.size()));
        vm::dataFolder = folder_.path() + "/";
        vm::frameClock.nextTimerInterval = 46;
        vm::session.currentUserNumber = 0;
        vm::session.currentUserTessitura = 0;
        vm::session.currentLesson = 101;
        vm::clearAlertLines();
        // Three parts of 3, 2 and 4 questions (the third marked last); major
        // triads in root position between C3 and A4.
        vm::exerciseParts = {};
        // Inclusive first and last question of each part; the third is the one marked last.
        const int32_t spans[3][2] = {{0, 2}, {3, 4}, {5, 8}};
        for (std::size_t i = 0; i < 3; ++i) {
            vm::ExercisePart& p = vm::exerciseParts[i];
            p.firstNote = spans[i][0];
            p.lastNote = spans[i][1];
            p.playMode = vm::keepMode;
            p.lowNote = 15;
            p.highNote = 34;
            p.partKind = i == 2 ? vm::kLastPartKind : vm::kPlainPartKind;
        }
        tq::setUpTriadQuality();
        vm::exercisePoints = {};
    }
    void TearDown() override { vm::setStopHandler(nullptr); }

    void frame() { tq::runTriadQualityFrame(); }
    void click(int32_t action) {
        // The action must be pending before the frame runs, because that is what keeps this frame
        // from stepping the states. A state change caused by a click therefore shows on the next
        // frame, and the tests expect framesUntilStateChanges to return 1 after an answer.
        tq::unit.pendingAction = action;
        tq::runTriadAction(action);
        frame();  // the action's frame does not step the states
    }
    // Frames until the state changes; their number (-1: it did not).
    int32_t framesUntilStateChanges(int32_t limit = 3000) {
        const int32_t from = tq::runner.lessonprogress;
        // The frame that makes the change is counted, so 1 means the very next frame did it. The
        // limit keeps a state that never ends from hanging the test.
        for (int32_t n = 1; n <= limit; ++n) {
            frame();
            if (tq::runner.lessonprogress != from) return n;
        }
        return -1;
    }
    // Expects a freshly set up exercise, still in its loading state with the counter at 0. It has
    // to return void because the ASSERT macros leave a function with a plain return.
    void toFirstQuestion() {
        ASSERT_EQ(framesUntilStateChanges(), 7);  // counter 0, 1, 2, 3, 20, 21, 22
        ASSERT_EQ(framesUntilStateChanges(), 1);
        ASSERT_EQ(tq::runner.lessonprogress, tq::getExerciseAnswer);
        frame();  // the question is built and requested
    }

    testing_support::TempFolder folder_;
    // A tenth of a second of mono sine: 4410 samples at 44100 per second. Member initialisers run
    // before SetUp, which writes these bytes to the sound file.
    std::vector<uint8_t> ding_ = testing_support::encodeOgg(testing_support::sineFrames(4410, 1, 44100), 1, 44100);
};

TEST_F(TriadQualityRunner, ARunOfThreePartsAsksNineQuestionsOnTheFrameCounts) {
    toFirstQuestion();
    EXPECT_EQ(tq::runner.triadsToDo, 9);
    std::vector<int32_t> partOfQuestion;
    for (int32_t q = 1; q <= 9; ++q) {
        SCOPED_TRACE(q);
        ASSERT_EQ(tq::runner.lessonprogress, tq::getExerciseAnswer);
        EXPECT_TRUE(tq::runner.triadQuestionReady);
        EXPECT_EQ(tq::question.chordQuality, tq::kMajor);  // play mode f
        EXPECT_EQ(vm::pointsBar.pointsToEarn, 20);
        partOfQuestion.push_back(tq::runner.triadPartIndex);
        // The chord comes after a short wait, which the frame's own tick began.
        EXPECT_EQ(vm::voiceSequencer.sequencerState, 11);
        EXPECT_EQ(vm::voiceSequencer.sequencerCountdown, 19);  // 20 ticks of wait, one gone
        // Odd questions right, even ones wrong.
        const bool right = q % 2 == 1;
        // The parts keep the chord Major, so the first answer is right and the one after it wrong.
        click(tq::kFirstAnswerAction + (right ? 0 : 1));
        ASSERT_EQ(framesUntilStateChanges(), 1);
        ASSERT_EQ(tq::runner.lessonprogress, tq::exerciseFeedback);
        EXPECT_EQ(tq::runner.frameCounter, 60);
        // 60, 61, 62, then 103..244: 145 frames, the booking on the last.
        EXPECT_EQ(framesUntilStateChanges(), 145);
        EXPECT_EQ(tq::runner.lessonprogress, tq::letUserRehear);
        EXPECT_EQ(tq::runner.triadsToDo, 9 - q);
        // Integer division counts the odd questions so far: q = 1 and 2 give 20, q = 3 gives 40, q
        // = 9 gives 100.
        EXPECT_EQ(tq::triadPoints(), 20 * ((q + 1) / 2));
        // The rehear page: counter 0..100.
        EXPECT_EQ(framesUntilStateChanges(), 101);
        // This frame builds the next question. After the ninth there is none, and an extra frame
        // would already advance the end page and spoil its count of 41 (245 to 285).
        if (q < 9) frame();
    }
    EXPECT_EQ(partOfQuestion, (std::vector<int32_t>{0, 0, 0, 1, 1, 2, 2, 2, 2}));
    // The end page, 245..284, then the hand-over at 285.
    ASSERT_EQ(tq::runner.lessonprogress, tq::exerciseFeedback);
    EXPECT_EQ(tq::runner.frameCounter, 245);
    EXPECT_EQ(framesUntilStateChanges(), 41);
    EXPECT_EQ(tq::runner.lessonprogress, tq::statistics);
    vm::session.currentScreen = vm::triadQualityScreen;
    frame();
    EXPECT_EQ(vm::session.currentScreen, vm::scoreOverviewScreen);
    EXPECT_EQ(tq::runner.lessonprogress, tq::preparation);
    EXPECT_EQ(tq::triadPoints(), 100);
}

TEST_F(TriadQualityRunner, HintsLowerThePointsOnceAndANewQuestionRestoresThem) {
    toFirstQuestion();
    // Cleared first, so that the 1 checked below can only come from the hint.
    vm::pointsBar.pointsBarState = 0;
    click(tq::kSpatialAction);
    EXPECT_EQ(vm::pointsBar.pointsToEarn, 16);
    EXPECT_EQ(vm::pointsBar.pointsBarState, 1) << "the song layer's bar flashes";
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 13) << "capped: after a pause";
    EXPECT_EQ(tq::spatialButton.kind, vm::WidgetKind::radioItem);
    EXPECT_TRUE(tq::question.spatialPlayback);
    click(tq::kSpatialAction);
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 11) << "a used hint only plays";
    EXPECT_EQ(vm::pointsBar.pointsToEarn, 16);

    click(tq::kRootNoteAction);
    EXPECT_EQ(vm::pointsBar.pointsToEarn, 5);
    EXPECT_TRUE(tq::question.rootNoteMarked);
    // Its cap of 10 lies above the 5 points left, so nothing is lowered. That decides the
    // sequencer state too: 12 without a pause, where the capping spatial hint gave 13. The button
    // still counts as used, with value 0.
    click(tq::kArpeggiatedAction);
    EXPECT_EQ(vm::pointsBar.pointsToEarn, 5) << "a higher cap changes nothing";
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 12) << "uncapped: at once";
    EXPECT_EQ(tq::arpeggiatedButton.value, 0);

    click(tq::kHalfChoicesAction);
    EXPECT_EQ(vm::pointsBar.pointsToEarn, 2);
    EXPECT_EQ(tq::countOfferedQualities(tq::question.qualityOffered), 2);
    EXPECT_EQ(tq::question.qualityOffered[0], 1) << "the right answer stays";
    // With two qualities left, a second click must not withdraw another, or the choice would be
    // given away.
    click(tq::kHalfChoicesAction);
    EXPECT_EQ(tq::countOfferedQualities(tq::question.qualityOffered), 2);

    click(tq::kHearButtonsAction);
    click(tq::kSetRootCAction);
    click(tq::kOnStaffAction);
    EXPECT_EQ(vm::pointsBar.pointsToEarn, 1) << "all seven hints";
    EXPECT_TRUE(tq::question.hearButtonsShown);
    EXPECT_TRUE(tq::question.showTriadOnStaff);

    click(tq::kFirstAnswerAction);  // right
    ASSERT_EQ(framesUntilStateChanges(), 1);
    ASSERT_EQ(framesUntilStateChanges(), 145);
    EXPECT_EQ(tq::triadPoints(), 1);
    ASSERT_EQ(framesUntilStateChanges(), 101);
    frame();
    EXPECT_EQ(vm::pointsBar.pointsToEarn, 20);
    EXPECT_EQ(tq::countOfferedQualities(tq::question.qualityOffered), 4);
    // The hints changed both fields, value to 0 and, for the spatial one, kind to radioItem, so
    // both must be back for the new question.
    for (const vm::Widget* w : {&tq::spatialButton, &tq::arpeggiatedButton, &tq::setRootCButton, &tq::rootNoteButton,
                                &tq::onStaffButton, &tq::hearButtonsButton, &tq::halfChoicesButton}) {
        EXPECT_EQ(w->value, 1) << w->caption;
        EXPECT_EQ(w->kind, vm::WidgetKind::button) << w->caption;
    }
    EXPECT_FALSE(tq::question.hearButtonsShown);
}

TEST_F(TriadQualityRunner, SetRootCMovesTheChordForALowVoiceAndNotWithoutOne) {
    toFirstQuestion();
    const int32_t root = tq::question.triadRootVoice.note;
    click(tq::kSetRootCAction);
    EXPECT_EQ(tq::question.triadRootVoice.note, root) << "no tessitura: nothing moves";
    EXPECT_EQ(vm::pointsBar.pointsToEarn, 8) << "but the hint is used";

    // Setting up again returns the exercise to its loading state, which toFirstQuestion relies on.
    tq::setUpTriadQuality();
    vm::session.currentUserTessitura = 1;
    toFirstQuestion();
    const int32_t before = tq::question.triadRootVoice.note;
    const int32_t third = vm::exerciseVoices[2].note;
    click(tq::kSetRootCAction);
    // The chord moves as a whole: a root of 22 goes to 15, a shift of -7, and the other voices
    // must move by the same -7 to keep the quality.
    const int32_t target = before >= 15 ? 15 : 3;
    EXPECT_EQ(tq::question.triadRootVoice.note, target);
    EXPECT_EQ(tq::question.rootShift, target - before);
    EXPECT_EQ(vm::exerciseVoices[2].note, third + target - before);
    EXPECT_EQ(vm::soundingVoices[1].note, target);
}

TEST_F(TriadQualityRunner, RehearAndPauseHoldTheRehearPage) {
    toFirstQuestion();
    click(tq::kFirstHearAction + 1);  // a sample chord while answering: no pause
    EXPECT_EQ(tq::triadPauseButton.value, 1);
    click(tq::kFirstAnswerAction + 2);
    ASSERT_EQ(framesUntilStateChanges(), 1);
    ASSERT_EQ(framesUntilStateChanges(), 145);
    EXPECT_EQ(tq::triadPoints(), 0);
    click(tq::kYourAnswerAction);
    EXPECT_TRUE(tq::question.answerChordSounding);
    EXPECT_EQ(tq::triadPauseButton.value, 0);
    EXPECT_EQ(tq::triadPauseButton.caption, "Continue");
    // The rehear page normally lasts 101 frames, so 400 without a change show that the pause holds
    // it.
    EXPECT_EQ(framesUntilStateChanges(400), -1) << "paused";
    click(tq::kPauseAction);
    EXPECT_EQ(tq::triadPauseButton.caption, "Pause");
    EXPECT_GT(framesUntilStateChanges(), 0);
    EXPECT_EQ(tq::runner.lessonprogress, tq::getExerciseAnswer);
}

TEST_F(TriadQualityRunner, QuitLeadsToTheScoreOverviewWithThePointsBooked) {
    toFirstQuestion();
    click(tq::kFirstAnswerAction);
    ASSERT_EQ(framesUntilStateChanges(), 1);
    ASSERT_EQ(framesUntilStateChanges(), 145);
    // One frame of the rehear page is spent here, which leaves 100 of its 101.
    frame();
    ASSERT_EQ(framesUntilStateChanges(), 100);
    frame();  // the second question
    click(tq::kFirstAnswerAction);  // answered, then quit during its feedback
    frame();
    // Points are booked on the last feedback frame, so quitting before it drops the second answer
    // and the total stays at 20, from the first question.
    click(tq::kQuitAction);
    EXPECT_EQ(tq::runner.lessonprogress, tq::statistics);
    vm::session.currentScreen = vm::triadQualityScreen;
    frame();
    EXPECT_EQ(vm::session.currentScreen, vm::scoreOverviewScreen);
    EXPECT_EQ(tq::triadPoints(), 20) << "the quit question is not booked";

    // An action on the loader's first frame is dropped, so the loading goes on.
    tq::setUpTriadQuality();
    click(tq::kQuitAction);
    EXPECT_EQ(tq::unit.pendingAction, 0);
    EXPECT_EQ(tq::runner.lessonprogress, tq::preparation);
}

TEST_F(TriadQualityRunner, UnusedStatesStopTheProgram) {
    for (int32_t state : {2, 6, 11, 13, 14}) {
        tq::runner.lessonprogress = state;
        try {
            frame();
            ADD_FAILURE() << state;
        } catch (const vm::ProgramStopped& s) {
            // States 13 and 14 stop with a number of their own, different from that of 2, 6 and
            // 11.
            EXPECT_EQ(s.stopNumber, state >= 13 ? 18508 : 18515) << state;
        }
    }
    // An unknown step stops as well, and the hint carries the offending step value.
    tq::runner.triadExerciseStep = 7;
    try {
        tq::enterTriadStep();
        ADD_FAILURE();
    } catch (const vm::ProgramStopped& s) {
        EXPECT_EQ(s.stopNumber, 18505);
        EXPECT_EQ(s.errorHint, 7);
    }
}

}  // namespace

}  // namespace triad_quality_test
