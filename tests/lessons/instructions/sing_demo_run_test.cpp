// Lesson 2's singing demonstration frame by frame over the recording layer,
// with a scripted microphone (no window, no real time): the count-off, the
// take measured and judged block by block, the card's move after a success
// or a failure, and the feedback page that follows.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "audio_input/capture.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "core/vocabulary.h"
#include "exercises/singing/learning_box.h"
#include "exercises/singing/singing_lesson.h"
#include "lessons/instructions/demo_states.h"
#include "lessons/instructions/lesson.h"
#include "lessons/instructions/lesson_state.h"
#include "lessons/instructions/mock_panels.h"
#include "lessons/instructions/sing_demo.h"
#include "media/media_tables.h"
#include "music/exercise_parts.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "screens/screen_driver.h"
#include "song/engine/song_clock.h"
#include "support/al_device.h"
#include "support/lesson_recorder.h"
#include "support/scripted_microphone.h"
#include "ui/message_area.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace sing_demo_run_test {

namespace {

namespace in = vm::instructions;

testing_support::ScriptedSinger& singer = testing_support::scriptedSinger;

using namespace testing_support::lesson_log;

std::vector<int32_t> drawnNotes;  // the song's first note as each picture was drawn
std::vector<in::DemoPicture> pictures;
std::vector<int32_t> picturedStates;

// `happened` holds the sounds as "stop2@<frame>", "flute27@<frame>", "half2:278@<frame>".
class InstructionsSingDemoRun
    : public testing_support::LessonRecorder<in::lesson, in::createLessonButtons, vm::instructionsLessonScreen> {
protected:
    InstructionsSingDemoRun() : LessonRecorder(noted::stop | noted::flute | noted::halfSound) {}

    void SetUp() override {
        LessonRecorder::SetUp();
        requireSources();
        in::outputs.drawSingDemoFrame = [](const in::DemoPicture& p) {
            pictures.push_back(p);
            picturedStates.push_back(in::lesson.shell.lessonprogress);
            drawnNotes.push_back(vm::melodyNotes[0].noteNumber);
        };
        testing_support::useScriptedMicrophone();
        drawnNotes.clear();
        pictures.clear();
        picturedStates.clear();
        vm::frameClock.eventFrame = false;
        vm::songOptions.AcceptMinimum = 75;
        vm::songOptions.shortPause = false;
        vm::songOptions.showTeacher = true;
        vm::singing::learningBox.points = 0;
    }
    void TearDown() override {
        in::outputs = {};
        vm::useRealCaptureHooks();
        vm::frameClock.captureRunning = false;
        LessonRecorder::TearDown();
    }

    // The last n sounds, without their frames.
    static std::vector<std::string> lastSounds(std::size_t n) {
        std::vector<std::string> sounds;
        for (const std::string& h : happened) sounds.push_back(h.substr(0, h.find('@')));
        if (sounds.size() > n) sounds.erase(sounds.begin(), sounds.end() - static_cast<std::ptrdiff_t>(n));
        return sounds;
    }

    // The demonstration's topic, then frames a block apart until the lesson
    // leaves `until` behind (or a limit).
    static int32_t frame(int32_t n) {
        vm::frameClock.frameStartTime = vm::callGlutGet(vm::kGlutElapsedTime) + 46 * n;
        // The frame timer's audio clock: where the microphone's samples stand.
        vm::frameClock.audioClock = static_cast<int32_t>(std::lround(vm::frameClock.consumedSampleCount / 44.1));
        try {
            vm::runLessonFrame(in::lesson);
        } catch (const vm::ProgramStopped& stop) {
            ADD_FAILURE() << "stop " << stop.stopNumber << " in state " << shell().lessonprogress;
        }
        return shell().lessonprogress;
    }
    static int32_t runDemonstration(int32_t until) {
        shell().currentTopic = 6;
        vm::gotoTopic(in::lesson, true);
        int32_t n = 0;
        for (; n < 1000 && shell().lessonprogress <= until; ++n) frame(n);
        return n;
    }
    // Frames of the feedback page until its result rows have begun.
    static void runIntoFeedback(int32_t n) {
        for (int32_t k = 0; k < 100 && shell().frameCounter < 7050; ++k) frame(n + k);
    }
    static bool saidClip(int32_t clip) { return std::find(said.begin(), said.end(), clip) != said.end(); }
    static int32_t count(int32_t state, in::DemoScreen screen) {
        int32_t c = 0;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            c += picturedStates[i] == state && pictures[i].screen == screen ? 1 : 0;
        return c;
    }
};

TEST_F(InstructionsSingDemoRun, ASungC4CountsInTakesTheNoteAndMovesTheCardUp) {
    singer.frequency = vm::noteFrequencies[27];
    runDemonstration(in::statistics);
    EXPECT_EQ(shell().lessonprogress, in::singExerciseFeedBack);
    // Two beats of count-off: 43 blocks, the first one starts it undrawn.
    EXPECT_EQ(in::demos.singDemo.countOffLength, 42);
    EXPECT_EQ(count(in::barCountOff, in::DemoScreen::countOff), 42);
    EXPECT_EQ(vm::songClock.takeBlockIndex, 85);  // 86 blocks, the last one taken as the card move starts
    EXPECT_GT(vm::exercisePoints[vm::pitchHitPoints], 75);
    EXPECT_GE(count(in::animation1, in::DemoScreen::singing), 85);
    // The close-up ends once the three cards behind it moved up.
    EXPECT_EQ(count(in::statistics, in::DemoScreen::frozen), 242 - (187 - 113));
    // The major arpeggio on C4.
    const std::vector<std::string> arpeggio{"stop2", "flute27", "stop2", "flute31", "stop2", "flute34",
                                            "stop2", "flute39", "stop2"};
    EXPECT_EQ(lastSounds(arpeggio.size()), arpeggio);
    const vm::singing::LearningBox& box = vm::singing::learningBox;
    EXPECT_EQ(box.grid[1][1], 27);
    EXPECT_EQ(box.counts, (std::array<int32_t, 5>{3, 1, 0, 0, 0}));
    EXPECT_EQ(box.points, 1);
    // The arrow flew straight at the target.
    EXPECT_EQ(in::demos.singDemo.arrowDirection, 2);
    EXPECT_EQ(in::demos.singDemo.arrowDeviation, 0);
    // The teacher talks about the success: the arpeggio's case first.
    runIntoFeedback(1000);
    EXPECT_TRUE(saidClip(68));
    EXPECT_FALSE(saidClip(67));
}

TEST_F(InstructionsSingDemoRun, SilenceScoresNothingAndSendsTheCardBack) {
    runDemonstration(in::statistics);
    EXPECT_EQ(shell().lessonprogress, in::singExerciseFeedBack);
    EXPECT_EQ(vm::exercisePoints[vm::pitchHitPoints], 0);
    const std::vector<std::string> failure{"stop2", "half2:278", "stop2", "flute27", "stop2", "flute27", "stop2"};
    EXPECT_EQ(lastSounds(failure.size()), failure);
    const vm::singing::LearningBox& box = vm::singing::learningBox;
    EXPECT_EQ(box.grid[0][4], 27);
    EXPECT_EQ(box.grid[0][1], 29);
    EXPECT_EQ(box.counts, (std::array<int32_t, 5>{4, 0, 0, 0, 0}));
    EXPECT_EQ(box.points, 0);
    EXPECT_EQ(in::demos.singDemo.arrowDirection, 1);
    EXPECT_EQ(in::demos.singDemo.arrowDeviation, -85);  // a pixel for every drawn block
    // The teacher talks about the failure first.
    runIntoFeedback(1000);
    EXPECT_TRUE(saidClip(67));
    EXPECT_FALSE(saidClip(68));
}

// "Notes Moved" on the scores panel counts this take's move from the 0 the
// pages set: one for the card sung up out of the first compartment, none for
// one sent back to it, whatever the box's own count held before (a singing
// lesson's box, or an earlier take the user paged back from).
TEST_F(InstructionsSingDemoRun, NotesMovedCountsOnlyThisTakesMove) {
    struct Case {
        const char* before;
        int32_t leftInTheBox;
        bool earlierTakeInTune;
        double singer;  // 0: silent
        int32_t notesMoved;
    };
    const double c4 = vm::noteFrequencies[27];
    for (const Case& c : {Case{"a singing lesson's box", 3, false, c4, 1}, Case{"a singing lesson's box", 3, false, 0, 0},
                          Case{"a take in tune, then back from its feedback", 0, true, 0, 0},
                          Case{"a take in tune, then back from its feedback", 0, true, c4, 1}}) {
        SCOPED_TRACE(std::string(c.before) + (c.singer > 0 ? ", in tune" : ", silent"));
        vm::singing::learningBox.points = c.leftInTheBox;
        vm::exercisePoints[vm::singing_lesson::kLearningBoxPointsEntry] = 0;  // as the overview leaves it
        if (c.earlierTakeInTune) {
            singer.frequency = c4;
            runIntoFeedback(runDemonstration(in::statistics));
            ASSERT_GE(shell().frameCounter, 7050);
        }
        singer.frequency = c.singer;
        runDemonstration(in::statistics);
        ASSERT_EQ(shell().lessonprogress, in::singExerciseFeedBack);
        EXPECT_EQ(vm::exercisePoints[vm::singing_lesson::kLearningBoxPointsEntry], c.notesMoved);
    }
}

// The feedback page shows the singing screen as the take left it, scores
// panel and all: "Notes Moved = 1" under the card a take in tune moved up,
// 0 under the card a silent take sent back, whatever an earlier take moved,
// though the page sets the scores entry back to 0 for the pages after it.
TEST_F(InstructionsSingDemoRun, TheFeedbacksFrozenScreenCountsTheMoveItShows) {
    struct Case {
        const char* takes;
        std::vector<double> singers;  // 0: silent
        int32_t shown;
    };
    const double c4 = vm::noteFrequencies[27];
    for (const Case& c : {Case{"in tune", {c4}, 1}, Case{"silent", {0}, 0}, Case{"in tune, then silent", {c4, 0}, 0},
                          Case{"silent, then in tune", {0, c4}, 1}}) {
        SCOPED_TRACE(c.takes);
        vm::singing::learningBox.points = 0;
        vm::exercisePoints[vm::singing_lesson::kLearningBoxPointsEntry] = 0;  // as the overview leaves it
        for (double voice : c.singers) {
            singer.frequency = voice;
            runIntoFeedback(runDemonstration(in::statistics));
            ASSERT_GE(shell().frameCounter, 7050);
        }
        EXPECT_EQ(vm::exercisePoints[vm::singing_lesson::kLearningBoxPointsEntry], 0);
        EXPECT_EQ(in::frozenNotesMoved(), c.shown);
    }
}

TEST_F(InstructionsSingDemoRun, AReferenceNoteModePlaysThePartFirstThenTheTakeStartsAtTheTop) {
    struct Case {
        int32_t mode;
        int32_t heardNote;  // the song's note while it is played to the user
    };
    // Modes 6 and 7 would never end the listening: they end as mode 1 does.
    for (const Case& c : {Case{1, 27}, Case{2, 27}, Case{3, 31}, Case{4, 34}, Case{5, 39}, Case{6, 27}, Case{7, 27}}) {
        SCOPED_TRACE(c.mode);
        pictures.clear();
        picturedStates.clear();
        drawnNotes.clear();
        singer.frequency = vm::noteFrequencies[27];
        shell().currentTopic = 6;
        vm::gotoTopic(in::lesson, true);
        vm::songOptions.referenceNoteMode = c.mode;  // as an earlier exercise may leave it
        vm::ExercisePart& part = vm::exerciseParts[0];
        part.repeatCount = 31;  // the part's reference note (mode 3), its random note (4), its last-note field (5)
        part.randomNote = 34;
        part.referenceNote = 39;
        int32_t n = 0;
        for (; n < 1000 && shell().lessonprogress <= in::statistics; ++n) frame(n);
        ASSERT_EQ(shell().lessonprogress, in::singExerciseFeedBack);
        // The states' order: count-off, listening, take, card move.
        std::vector<int32_t> order;
        for (int32_t state : picturedStates)
            if (order.empty() || order.back() != state) order.push_back(state);
        EXPECT_EQ(order, (std::vector<int32_t>{in::prepareBarCountOff, in::barCountOff, in::demoExercisePart1,
                                               in::animation1, in::statistics}));
        // The song is heard to the end of its note, 4000 ms, less a block:
        // the blocks up to 3954 ms, drawn as they are read.
        EXPECT_EQ(vm::melodyNotes[1].startMs, 4000);
        EXPECT_EQ(count(in::demoExercisePart1, in::DemoScreen::listening), 87);
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            if (picturedStates[i] != in::demoExercisePart1) continue;
            EXPECT_EQ(pictures[i].message, "Listen 1 note");
            EXPECT_EQ(pictures[i].messagePicture, 5);
            EXPECT_EQ(drawnNotes[i], c.heardNote);
        }
        EXPECT_EQ(vm::melodyNotes[0].noteNumber, 27);  // put back for the take
        // The take after it sang from the top: all of its blocks, judged.
        EXPECT_GE(count(in::animation1, in::DemoScreen::singing), 85);
        EXPECT_GT(vm::exercisePoints[vm::pitchHitPoints], 75);
        EXPECT_EQ(vm::singing::learningBox.grid[1][1], 27);
    }
}

TEST_F(InstructionsSingDemoRun, TheListeningPartWithoutAReferenceToPlayStops) {
    // Mode 0 never reaches the listening part: set at its start, or at a
    // later frame, the lesson stops with the listening's numbers.
    for (const int32_t atFrame : {0, 5}) {
        SCOPED_TRACE(atFrame);
        shell().currentTopic = 6;
        vm::gotoTopic(in::lesson, true);
        vm::songOptions.referenceNoteMode = 1;
        int32_t n = 0;
        for (; n < 1000 && shell().lessonprogress != in::demoExercisePart1; ++n) frame(n);
        ASSERT_EQ(shell().lessonprogress, in::demoExercisePart1);
        for (int32_t k = 0; k < atFrame; ++k) frame(n++);
        vm::songOptions.referenceNoteMode = 0;
        int32_t stop = 0;
        try {
            vm::frameClock.frameStartTime = vm::callGlutGet(vm::kGlutElapsedTime) + 46 * n;
            vm::frameClock.audioClock = static_cast<int32_t>(std::lround(vm::frameClock.consumedSampleCount / 44.1));
            vm::runLessonFrame(in::lesson);
        } catch (const vm::ProgramStopped& stopped) {
            stop = stopped.stopNumber;
        }
        EXPECT_EQ(stop, atFrame == 0 ? 19010 : 19014);
    }
}

TEST_F(InstructionsSingDemoRun, AClickDuringTheCardMoveIsPerformedOnTheFeedbacksFirstFrame) {
    singer.frequency = vm::noteFrequencies[27];
    shell().currentTopic = 6;
    vm::gotoTopic(in::lesson, true);
    int32_t n = 0;
    for (; n < 1000 && shell().lessonprogress != in::statistics; ++n) frame(n);
    ASSERT_EQ(shell().lessonprogress, in::statistics);
    frame(n++);
    input.click(in::buttons.nextPage);
    for (; n < 1000 && shell().lessonprogress == in::statistics; ++n) frame(n);
    EXPECT_EQ(shell().lessonprogress, in::singExerciseFeedBack);
    EXPECT_EQ(vm::singing::learningBox.grid[1][1], 27);  // the move ran to its end first
    frame(n);
    EXPECT_EQ(shell().lessonprogress, in::introGuessExercise);
}

TEST_F(InstructionsSingDemoRun, TheRelaxPageShowsAtLeast52FramesAndWaitsForPacedFrames) {
    struct Case {
        int32_t fastFrames;  // frames that come less than 20 ms apart first
        int32_t shown;
    };
    for (const Case& c : {Case{0, 52}, Case{30, 52}, Case{80, 81}}) {
        pictures.clear();
        shell().currentTopic = 5;
        vm::gotoTopic(in::lesson, true);
        int32_t n = 0;
        for (; n < 500 && shell().lessonprogress == in::demoSingExercise; ++n) {
            vm::frameClock.nextTimerInterval = n < c.fastFrames ? 15 : 46;
            frame(n);
        }
        EXPECT_EQ(shell().lessonprogress, in::prepareBarCountOff) << c.fastFrames;
        EXPECT_EQ(static_cast<int32_t>(pictures.size()), c.shown) << c.fastFrames;
        EXPECT_EQ(pictures.front().arrowX, 197);
        EXPECT_EQ(pictures.back().sprite, 6);
        EXPECT_EQ(pictures.back().arrowX, 161);
    }
    // A click is performed and the page still drawn in that frame.
    shell().currentTopic = 5;
    vm::gotoTopic(in::lesson, true);
    frame(0);
    pictures.clear();
    input.click(in::buttons.nextPage);
    frame(1);
    EXPECT_EQ(pictures.size(), 1u);
    EXPECT_EQ(shell().lessonprogress, in::prepareBarCountOff);
}

TEST_F(InstructionsSingDemoRun, ASlowTakeFrameShowsOnlyTheWarningAndStillJudgesItsBlock) {
    singer.frequency = vm::noteFrequencies[27];
    shell().currentTopic = 6;
    vm::gotoTopic(in::lesson, true);
    int32_t n = 0;
    for (; n < 1000 && shell().lessonprogress != in::animation1; ++n) frame(n);
    frame(n++);  // the take's start-up
    frame(n++);
    const int32_t block = vm::songClock.takeBlockIndex;
    const int32_t shown = shows;
    vm::frameClock.frameStartTime = vm::callGlutGet(vm::kGlutElapsedTime) - 100;
    vm::runLessonFrame(in::lesson);
    EXPECT_EQ(vm::songClock.takeBlockIndex, block + 1);
    EXPECT_EQ(pictures.back().screen, in::DemoScreen::slowFrame);
    EXPECT_EQ(shows, shown);  // nothing swapped
}

}  // namespace

}  // namespace sing_demo_run_test
