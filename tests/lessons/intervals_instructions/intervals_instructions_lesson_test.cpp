// Lesson 78's tables and hooks on the lesson engine, frame by frame over the
// recording layer (no window, no real time): the paging tables and where
// each page starts, which buttons each state tests, the preparation's steps,
// the teacher's timeline, the narration's words and lengths, the
// three-intervals figure, and the question's roads (right, wrong, no answer)
// with the examples they play.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lesson_frames.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/shell/teacher_timelines.h"
#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_instructions/lesson_media.h"
#include "lessons/intervals_instructions/narration_table.h"
#include "lessons/intervals_instructions/pages.h"
#include "lessons/intervals_instructions/teacher.h"
#include "media/media_tables.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "screens/screen_driver.h"
#include "song/engine/voice_sequencer.h"
#include "support/al_device.h"
#include "ui/message_area.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"
#include "userdata/users_file.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace intervals_instructions_lesson_test {

namespace {

using namespace intervals_instructions_frames;

// Walks the lesson through its own entry points and compares what it leaves behind: the shell's
// state and frame counter, the lesson state and the log of what@frame notes. A page test enters a
// topic, runs frames, perhaps clicks, and reads the result; the table tests call the paging,
// timeline and planning functions directly. framesUntil(n) runs frame n as well, so where the
// script goes straight on the counter then stands at n + 1. Lesson state, media, song options and
// users are globals, so a target or an answer must be set before the frames that read it.
class IntervalsInstructionsLesson : public LessonFrames {};

// ---- Topics, paging and hints ----

TEST_F(IntervalsInstructionsLesson, PagingFollowsTheTopicTableAndEachPageStartsAtItsFrame) {
    // Previous and next are topic numbers, while start is the frame the page begins on. The
    // neighbours step over numbers that have no page: 2 leads to 5 and 5 back to 2, and 14 is
    // followed by 20, the step that the next test shows leaving for the menu.
    struct Row {
        int32_t topic, previous, next, state, start;
    };
    const Row rows[] = {
        {2, 1, 5, ii::welcome, 1},
        {5, 2, 6, ii::presentThreeIntervals, 2379},
        {6, 5, 7, ii::getIntervalNoChosen, 2940},
        {7, 6, 8, ii::congratulationsIntervalProperties, 3298},
        {8, 7, 9, ii::learningIntervals, 3860},
        {9, 8, 10, ii::introIntervalOptions, 7104},
        {10, 9, 11, ii::introIntervalExercise, 8880},
        {11, 10, 12, ii::simulateStartIntervalExercise, 9909},
        {12, 11, 13, ii::feedbackCycle, 10251},
        {13, 12, 14, ii::playAscendingDemoSong, 11940},
        {14, 13, 20, ii::initSingTraining, 12781},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(vm::pagedTopic(ii::lesson, r.topic, true), r.previous) << r.topic;
        EXPECT_EQ(vm::pagedTopic(ii::lesson, r.topic, false), r.next) << r.topic;
        enter(r.topic);
        EXPECT_EQ(shell().lessonprogress, r.state) << r.topic;
        EXPECT_EQ(shell().frameCounter, r.start) << r.topic;
    }
    enter(1);
    EXPECT_EQ(shell().lessonprogress, ii::waitInitialisation);
    // The topic is set by hand because paging from the rows above leads to none of these numbers.
    // A jump to one must stop the program instead of going on with a page that does not exist.
    for (int32_t topic : {3, 4, 15, 19, 21}) {
        shell().currentTopic = topic;
        EXPECT_THROW(vm::gotoTopic(ii::lesson, false), vm::ProgramStopped) << topic;
    }
}

// Paging past the question has to leave an answer behind, since the judgement page picks its rows
// by comparing choice and target. The click therefore stores the target itself as the choice: with
// target 3 the choice becomes 3, so kRightThird holds and kWrongAnswer does not.
TEST_F(IntervalsInstructionsLesson, NextPageOntoTheJudgementCountsAsRightAndTheLastTopicLeaves) {
    ii::lessonState.question.targetIntervalNumber = 3;
    enter(6);
    framesUntil(2945);
    input.click(ii::lessonState.nextPage);
    frame();
    EXPECT_EQ(shell().lessonprogress, ii::congratulationsIntervalProperties);
    EXPECT_EQ(ii::lessonState.question.chosenIntervalNumber, 3);
    EXPECT_TRUE(ii::variantHolds(ii::kRightThird));
    EXPECT_FALSE(ii::variantHolds(ii::kWrongAnswer));

    // Leaving from the last topic goes through the full exit: the menu becomes the current screen,
    // the lesson falls back to its preparation state for the next visit, and the media are
    // released exactly once.
    enter(14);
    framesUntil(12821);
    input.click(ii::lessonState.nextPage);
    frame();
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    EXPECT_EQ(shell().lessonprogress, ii::preparation);
    EXPECT_EQ(releases, 1);
}

TEST_F(IntervalsInstructionsLesson, TheIntervalButtonsAreLiveOnlyWhileTheQuestionWaits) {
    struct Case {
        int32_t state;
        vm::Widget* button;
        const char* hover;  // "": not live
    };
    const Case cases[] = {
        {ii::welcome, &ii::lessonState.previousPage, "Click to repeat previous topic"},
        {ii::preparation, &ii::lessonState.quit, "Click to return to the lessons choice menu"},
        {ii::welcome, &ii::lessonState.firstInterval, ""},
        {ii::presentThreeIntervals, &ii::lessonState.secondInterval, ""},
        {ii::congratulationsIntervalProperties, &ii::lessonState.thirdInterval, ""},
        {ii::getIntervalNoChosen, &ii::lessonState.firstInterval, "Click to choose the first interval"},
        {ii::getIntervalNoChosen, &ii::lessonState.secondInterval, "Click to choose the second interval"},
        {ii::getIntervalNoChosen, &ii::lessonState.thirdInterval, "Click to choose the third interval"},
        {ii::getIntervalNoChosen, &ii::lessonState.quit, "Click to return to the lessons choice menu"},
    };
    for (const Case& c : cases) {
        shell().lessonprogress = c.state;
        // A known text goes in before each hover, so a hint left over from the previous case
        // cannot pass for a fresh one.
        vm::toolkit.helpLine = "before";
        input.hover(*c.button);
        if (c.hover[0] != '\0') {
            EXPECT_EQ(vm::toolkit.helpLine, c.hover) << c.state;
        } else {
            // For a button that is not live the test only demands that no interval hint appears.
            // It does not pin the line to the old text, so a change that writes some other hint
            // here would still pass.
            EXPECT_EQ(vm::toolkit.helpLine.find("interval"), std::string::npos) << c.state;
        }
    }
    shell().lessonprogress = ii::getIntervalNoChosen;
    input.drag(ii::lessonState.secondInterval);
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to choose the second interval");
    // In these two states even the next page button, live on ordinary pages, leaves the help line
    // untouched.
    for (int32_t state : {ii::waitInitialisation, ii::finish}) {
        shell().lessonprogress = state;
        vm::toolkit.helpLine = "before";
        input.hover(ii::lessonState.nextPage);
        EXPECT_EQ(vm::toolkit.helpLine, "before") << state;
    }
}

TEST_F(IntervalsInstructionsLesson, NamelessAndUnscriptedStatesStopTheProgram) {
    // These states have no name, so the frame first stores a made-up one with the number appended
    // and no space between, such as "unknown lessonprogress3", and then stops. The name must be
    // written before the stop, or it would be lost.
    for (int32_t state : {3, 4, 21}) {
        shell().lessonprogress = state;
        EXPECT_THROW(frame(), vm::ProgramStopped) << state;
        EXPECT_EQ(vm::session.lessonProgressName, "unknown lessonprogress" + std::to_string(state));
    }
    // These two do have constants of their own but no page to run, so a frame in either must stop
    // as well. Their stored name is not checked.
    for (int32_t state : {ii::prepareChord, ii::finish}) {
        shell().lessonprogress = state;
        EXPECT_THROW(frame(), vm::ProgramStopped) << state;
    }
}

// ---- Preparation ----

TEST_F(IntervalsInstructionsLesson, ThePreparationsStepsLoadThePicturesAndElevenBatchesOfNarration) {
    const vm::Preparation& preparation = ii::lesson.definition.preparation;
    EXPECT_TRUE(preparation.steps.empty()) << "the engine's plan, not steps of its own";
    // The engine's plan ties work to step numbers. Narration batch k loads at step 66 + k, so the
    // last step is 66 + size - 1: eleven batches take steps 66 to 76. Adding a batch moves that
    // end, and it must stay within lastStep, 89.
    const vm::PreparationPlan& plan = preparation.plan;
    ASSERT_EQ(plan.pictureSets.size(), 1u);
    EXPECT_EQ(plan.pictureSets[0].step, 2);
    EXPECT_EQ(plan.pictureSets[0].set, &ii::media.imageSet14);
    EXPECT_EQ(plan.images0, &ii::media.imageSet0);
    ASSERT_EQ(plan.narration.size(), 1u);
    EXPECT_EQ(plan.narration[0].first, 66);
    EXPECT_EQ(plan.narration[0].last, 66 + static_cast<int32_t>(ii::kNarrationBatches.size()) - 1);
    EXPECT_EQ(plan.narration[0].firstBatch, 0);
    EXPECT_EQ(preparation.lastStep, 89);
    // The batches load every clip once, in order.
    int32_t next = 1;
    // Each batch must begin one past the end of the one before. Together with the start at 1 and
    // the end at kNarrationCount this rules out gaps, which would leave a clip unloaded, and
    // overlaps, which would load one twice.
    for (const vm::NarrationBatch& b : ii::kNarrationBatches) {
        EXPECT_EQ(b.first, next);
        next = b.last + 1;
    }
    EXPECT_EQ(next, ii::kNarrationCount + 1);
    EXPECT_EQ(ii::narrationClip(1).fileName, "TuvkoDingDong.ogg");
    EXPECT_EQ(ii::narrationClip(6).fileName, "TuvkoyouHaveToSharpen.ogg");
    EXPECT_EQ(ii::narrationClip(145).fileName, "TuvkoEnjoyTheProgress.ogg");
}

TEST_F(IntervalsInstructionsLesson, ThePreparationRunsItsStepsThenTheWaitStartsTheWelcomeWithTheSecondAsTarget) {
    ii::lesson.output.loaderStep = [](vm::Lesson& lesson, int32_t step) {
        note("step" + std::to_string(step));
        if (step == ii::kLastPreparationStep) vm::endPreparation(lesson);
    };
    input.click(ii::lessonState.nextPage);  // pending on the first step: dropped
    // Steps 0 to 89 make 90 frames, so the bound of 100 is never reached in a good run; it keeps a
    // preparation that does not end from hanging the test. The count of exactly 90 notes also
    // shows that the early click caused nothing.
    for (int i = 0; i < 100 && shell().lessonprogress == ii::preparation; ++i) frame();
    ASSERT_EQ(happened.size(), 90u);
    EXPECT_EQ(happened.back(), "step89@89");
    EXPECT_EQ(shell().lessonprogress, ii::waitInitialisation);
    // A target other than 2 is planted so that the reset made by the waiting state shows up.
    ii::lessonState.question.targetIntervalNumber = 3;
    frame();
    EXPECT_EQ(shell().lessonprogress, ii::welcome);
    EXPECT_EQ(shell().frameCounter, 0);
    EXPECT_EQ(ii::lessonState.question.targetIntervalNumber, 2);
    EXPECT_EQ(vm::songOptions.assistanceVoice, 1);
}

// ---- The pictures it keeps and frees ----

TEST_F(IntervalsInstructionsLesson, LeavingFreesItsOwnPictureSetsAndKeepsTheSharedOneForTheNextVisit) {
    requireSources();
    // The flags are set by hand in place of real loading, so the release has something to free in
    // each set. Set 40 must keep its flag, because the question page reads it to decide whether to
    // load.
    ii::media.imageSet14.loaded = true;
    ii::media.imageSet44.loaded = true;
    ii::media.imageSet40.loaded = true;
    EXPECT_NO_THROW(vm::releaseLessonMedia(ii::lesson));
    EXPECT_FALSE(ii::media.imageSet14.loaded);
    EXPECT_FALSE(ii::media.imageSet44.loaded);
    EXPECT_TRUE(ii::media.imageSet40.loaded);
    // The question page of a later visit finds it and does not load it again.
    enter(6);
    framesUntil(2945);
    EXPECT_FALSE(saw("Images40@2941"));
    // The media outlive this test. With the flag left on, the test without an answer would not see
    // Images40@2941.
    ii::media.imageSet40.loaded = false;
}

// ---- Frames ----

TEST_F(IntervalsInstructionsLesson, TheFrameTimersExtraFramesForEventsLeaveTheScriptWhereItIs) {
    enter(2);
    framesUntil(21);  // the first narration is due on the next frame
    // An event frame must not advance the script. Three of them leave the counter at 22 and the
    // clip due there unspoken; the next ordinary frame then speaks it, so nothing is skipped or
    // said twice.
    vm::frameClock.eventFrame = true;
    for (int i = 0; i < 3; ++i) frame();
    vm::frameClock.eventFrame = false;
    EXPECT_EQ(shell().frameCounter, 22);
    EXPECT_FALSE(saw("say5@22"));
    framesUntil(22);
    EXPECT_TRUE(saw("say5@22"));
}

// ---- The teacher ----

TEST_F(IntervalsInstructionsLesson, TheTeachersTimelineGivesFigureAndFaceForEveryFrame) {
    struct Face {
        int32_t figure, mouth, stop;
        bool operator==(const Face&) const = default;
    };
    struct Case {
        int32_t frame;
        Face face;
    };
    // The cases sit on both sides of row edges: the mouth is 0 at 261, 3 at 262 and 265, and 0
    // again at 266. Frames 3 and 15586 lie just outside the timeline, where the pose reports
    // figure -1 and the stop number instead of throwing.
    const Case cases[] = {
        {4, {0, 3, 0}},      {22, {0, 0, 0}},     {250, {0, 0, 0}},    {261, {0, 0, 0}},
        {262, {0, 3, 0}},    {265, {0, 3, 0}},    {266, {0, 0, 0}},    {267, {0, 1, 0}},
        {655, {4, 3, 0}},    {8831, {3, 3, 0}},   {8830, {2, 3, 0}},   {8833, {1, 3, 0}},
        {2379, {0, 3, 0}},   {7143, {0, 3, 0}},   {15585, {0, 3, 0}},  {3, {-1, 0, 19017}},
        {15586, {-1, 0, 19017}},
    };
    for (const Case& c : cases) {
        const vm::TeacherPose pose = vm::poseOnTimeline(ii::teacherTimeline(), c.frame, ii::kTeacherStop);
        EXPECT_EQ((Face{pose.figure, pose.mouth, pose.stop}), c.face) << c.frame;
    }
    // One row after another, from the first frame to the last.
    int32_t next = ii::kFirstTeacherFrame;
    // Rows must join without a gap or an overlap. A gap would give some frame inside the lesson no
    // pose, and so the stop number.
    for (const vm::TimelineRow& r : ii::teacherTimeline()) {
        EXPECT_EQ(r.first, next);
        next = r.last + 1;
    }
    EXPECT_EQ(next, ii::kLastTeacherFrame + 1);
}

// ---- The narration ----

TEST_F(IntervalsInstructionsLesson, EveryClipSaysTheWordsOfTheBalloonShownWithIt) {
    // Where the balloon misspells, the teacher says the word right.
    const std::vector<std::pair<std::string, std::string>> mended{{"characterstic", "characteristic"}};
    int32_t rows = 0;
    // Clips are numbered from 1, so the extra place lets a clip number serve as the index; place 0
    // stays unused.
    std::vector<bool> heard(ii::kNarrationCount + 1, false);
    for (int32_t state = ii::welcome; state <= ii::initSingTraining; ++state) {
        // States 3 and 4 lie inside the range but have no page, as the test of nameless states
        // shows.
        if (state == 3 || state == 4) continue;
        for (const vm::ScriptRow& row : ii::pageScript(state).rows) {
            // Rows that speak nothing and rows without a balloon have no pair of texts to compare.
            if (row.narration <= 0 || row.balloon.width == 0) continue;
            std::string expected = vm::balloonWords(row.balloon);
            // Nor does he say the brackets round a button's name.
            std::erase_if(expected, [](char c) { return c == '<' || c == '>'; });
            // Only the first hit in a balloon is mended, so a word misspelt twice in one balloon
            // would still fail the comparison. A new misspelling needs its own pair here.
            for (const auto& [wrong, right] : mended)
                if (const std::size_t at = expected.find(wrong); at != std::string::npos)
                    expected.replace(at, wrong.size(), right);
            EXPECT_EQ(ii::narrationClip(row.narration).words, expected) << "narration " << row.narration << " at "
                                                                         << row.first;
            heard[static_cast<std::size_t>(row.narration)] = true;
            ++rows;
        }
    }
    // Every clip with words is shown with its balloon, but the short cheer.
    for (int32_t k = 1; k <= ii::kNarrationCount; ++k) {
        if (k == ii::kCheerNarration || ii::narrationClip(k).words.empty()) continue;
        EXPECT_TRUE(heard[static_cast<std::size_t>(k)]) << "narration " << k << " has no balloon";
    }
    // A floor on the compared rows, so the test cannot pass because the filters above skipped
    // nearly everything. Rows may outnumber clips, since one clip can be spoken in several rows.
    EXPECT_GE(rows, 140);
}

TEST_F(IntervalsInstructionsLesson, EachClipIsSpokenToTheEndOfTheTeachersTalkingInItsRow) {
    struct Case {
        int32_t narration, frames;
    };
    const Case cases[] = {
        {5, 56},    // one stretch
        {8, 94},    // two: 0-12, 16-94
        {42, 140},  // three
        {33, 34},   // the wrong answer's row, shared by the right answers' clips
        {36, 34},
        {103, 134},  // its row holds two of the timeline's: 0-94, then 99-134
        {1, 0},      // the ding-dong: a sound
        {3, 0},      // the cheer: the teacher rests
        {2, 0},      // never played
        {4, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ii::talkFrames(c.narration), c.frames) << c.narration;
    // From clip 5 on, each clip must have talking in its row, and the talking may not outlast the
    // recording, or the mouth would go on moving in silence.
    for (int32_t k = 5; k <= ii::kNarrationCount; ++k) {
        const vm::NarrationClip& clip = ii::narrationClip(k);
        EXPECT_GT(ii::talkFrames(k), 0) << k;
        EXPECT_LE(ii::talkFrames(k), vm::clipFrameCount(clip)) << k;
    }
}

// ---- The three-intervals figure ----

TEST_F(IntervalsInstructionsLesson, TheAnswerFigureStacksTheTargetOctaveAndHidesNothing) {
    using C = ii::FigureColumn;
    // With target 2 the columns start on notes 27, 29 and 31, and only the second reaches an
    // octave up, 29 + 12 = 41. A unison sets its two notes 20 apart, as at 172 and 192, while the
    // octave puts both at 367.
    const auto answer = ii::threeIntervalsColumns(7, 2);
    EXPECT_EQ(answer[0], (C{27, 27, 172, 192, false}));
    EXPECT_EQ(answer[1], (C{29, 41, 367, 367, false}));
    EXPECT_EQ(answer[2], (C{31, 31, 542, 562, false}));
    for (int32_t kind = 3; kind <= 6; ++kind)
        for (int32_t target = 1; target <= 3; ++target)
            for (const C& c : ii::threeIntervalsColumns(kind, target)) EXPECT_TRUE(c.hidden) << kind;
    EXPECT_EQ(ii::threeIntervalsColumns(1, 2)[2], C{});
    struct Caption {
        int32_t kind, captions, width;
    };
    // Kinds 0 to 2 widen the figure as captions are added, from 300 to 680. Kinds 4 to 6 add
    // captions one by one as well, but at the full width from the start.
    for (const Caption& c : {Caption{0, 1, 300}, Caption{1, 2, 500}, Caption{2, 3, 680}, Caption{3, 3, 680},
                             Caption{4, 1, 680}, Caption{5, 2, 680}, Caption{6, 3, 680}, Caption{7, 3, 680}}) {
        EXPECT_EQ(ii::threeIntervalsCaptions(c.kind), c.captions) << c.kind;
        EXPECT_EQ(ii::figureWidth(c.kind), c.width) << c.kind;
    }
}

// ---- The pages, frame by frame ----

TEST_F(IntervalsInstructionsLesson, AClickOnTheWelcomeWaitsForFrameFour) {
    enter(2);
    input.click(ii::lessonState.nextPage);
    // The page starts at frame 1, so frames 1 to 3 pass with the click still pending, and frame 4
    // is the first to act on it. The click must be kept until then, not dropped as it is during
    // the preparation.
    while (shell().frameCounter < 4) {
        frame();
        EXPECT_EQ(shell().lessonprogress, ii::welcome);
    }
    frame();
    EXPECT_EQ(shell().lessonprogress, ii::presentThreeIntervals);
    EXPECT_EQ(shell().frameCounter, 2379);
}

TEST_F(IntervalsInstructionsLesson, TheWelcomePlaysThreeUnisonsAndDrawsTheTargetAsItEnds) {
    requireSources();
    enter(2);
    const struct {
        int32_t frame, note;
    } unisons[] = {{655, 27}, {805, 29}, {965, 31}};
    // Both voices carry the same note, which is what makes each example a unison. Numbers count
    // semitones: the song list's test reads F3 as 20, so 27 is C4, 29 is D4 and 31 is E4.
    for (const auto& u : unisons) {
        framesUntil(u.frame);
        EXPECT_EQ(vm::voiceSequencer.sequencerState, 29) << u.frame;
        EXPECT_EQ(vm::exerciseVoices[1].note, u.note) << u.frame;
        EXPECT_EQ(vm::exerciseVoices[2].note, u.note) << u.frame;
        EXPECT_TRUE(ii::lessonState.exampleActive);
    }
    framesUntil(2339);
    EXPECT_EQ(shell().lessonprogress, ii::presentThreeIntervals);
    // The drawn target is not fixed, so only its range can be checked. It has to be 1 to 3, as it
    // names one of the three intervals.
    EXPECT_GE(ii::lessonState.question.targetIntervalNumber, 1);
    EXPECT_LE(ii::lessonState.question.targetIntervalNumber, 3);
    EXPECT_TRUE(saw("say5@22"));
    EXPECT_TRUE(saw("say29@2279"));
}

TEST_F(IntervalsInstructionsLesson, TheThreeIntervalsSoundHarmonicallyWithTheOctaveAtTheTarget) {
    requireSources();
    for (int32_t target = 1; target <= 3; ++target) {
        ii::lessonState.question.targetIntervalNumber = target;
        enter(5);
        const struct {
            int32_t frame, low;
        } intervals[] = {{2467, 27}, {2604, 29}, {2734, 31}};
        for (int32_t k = 0; k < 3; ++k) {
            framesUntil(intervals[k].frame);
            EXPECT_EQ(vm::voiceSequencer.sequencerState, 29);
            EXPECT_EQ(vm::exerciseVoices[1].note, intervals[k].low);
            // The upper voice lies 12 semitones above the lower one at the target and equals it
            // elsewhere. Target 2 gives 27 with 27, 29 with 41 and 31 with 31, the same notes as
            // in the answer figure.
            EXPECT_EQ(vm::exerciseVoices[2].note, intervals[k].low + (k + 1 == target ? 12 : 0))
                << target << " " << k;
        }
        framesUntil(2840);
        EXPECT_EQ(shell().lessonprogress, ii::getIntervalNoChosen) << target;
        EXPECT_EQ(shell().frameCounter, 2940);
    }
    EXPECT_TRUE(saw("say30@2399"));
}

TEST_F(IntervalsInstructionsLesson, PresentingTheIntervalsSwitchesEveryNoteOfTheStoredSelectionOn) {
    // Static storage lets the lambda below reach both variables without a capture.
    static int32_t category = 0;
    static vm::NoteSelectionRecord written;
    ii::lesson.output.writeNoteSelection = [](int32_t c, const vm::NoteSelectionRecord& record) {
        category = c;
        written = record;
        note("written");
    };
    // The options start at values that differ from the ones expected below, so each check proves
    // that the page wrote them.
    vm::songOptions.AcceptMinimum = 10;
    vm::songOptions.countOffMode = 0;
    vm::songOptions.showPitchWithAmplitude = true;
    vm::songOptions.trainingsMode = 1;
    // A signed-in user who left notes out and has counted answers.
    vm::users[0] = {};
    vm::users[0].number = 3;
    vm::session.currentUserNumber = 3;
    // The user's records begin at kFirstSelectionCategory, so a category has to be shifted by it
    // to give the index.
    vm::NoteSelectionRecord& stored = vm::users[0].noteSelections[66 - vm::kFirstSelectionCategory];
    stored.excluded.fill(1);
    stored.trainingExcluded.fill(1);
    stored.counts[4] = 7;
    ii::lessonState.exerciseMock.intervalNoteSelected.fill(1);
    ii::lessonState.exerciseMock.learningBoxPoints = 9;
    enter(5);
    framesUntil(2381);
    EXPECT_TRUE(saw("written@2381"));
    EXPECT_EQ(category, 66);
    EXPECT_EQ(std::count(written.excluded.begin(), written.excluded.end(), 0), std::ssize(written.excluded));
    EXPECT_EQ(std::count(written.trainingExcluded.begin(), written.trainingExcluded.end(), 0),
              std::ssize(written.trainingExcluded));
    // Zero means switched on here too, although the name suggests the opposite.
    EXPECT_EQ(std::count(ii::lessonState.exerciseMock.intervalNoteSelected.begin(), ii::lessonState.exerciseMock.intervalNoteSelected.end(), 0),
              52);
    // Switching the notes on must change only the exclusions; the user's counted answers are
    // carried over into the record that is written.
    EXPECT_EQ(written.counts[4], 7);
    EXPECT_EQ(ii::lessonState.exerciseMock.tempo, 60);
    EXPECT_EQ(ii::lessonState.exerciseMock.timeLimit, 5200);  // 4 beats of 1050 ms and a second
    EXPECT_EQ(ii::lessonState.exerciseMock.learningBoxPoints, 0);
    EXPECT_EQ(vm::songOptions.AcceptMinimum, 75);
    EXPECT_EQ(vm::songOptions.countOffMode, 2);
    EXPECT_FALSE(vm::songOptions.showPitchWithAmplitude);
    EXPECT_EQ(vm::songOptions.trainingsMode, 0);
    // The jump to the page's first script frame comes with it.
    EXPECT_EQ(shell().frameCounter, 2399);
    // Every visit writes it again.
    happened.clear();
    enter(5);
    framesUntil(2381);
    EXPECT_TRUE(saw("written@2381"));
    vm::users[0] = {};
    vm::session.currentUserNumber = 0;
}

TEST_F(IntervalsInstructionsLesson, ARightAnswerIsPraisedAndShowsTheNotes) {
    ii::lessonState.question.targetIntervalNumber = 2;
    enter(6);
    framesUntil(2990);  // the question still speaks
    input.click(ii::lessonState.secondInterval);
    frame();
    EXPECT_EQ(ii::lessonState.question.chosenIntervalNumber, 2);
    // The choice is stored at once, but the page runs on to frame 3258 before the judgement takes
    // over, so the teacher is not cut short.
    framesUntil(3258);
    EXPECT_EQ(shell().lessonprogress, ii::congratulationsIntervalProperties);
    frame();
    framesUntil(3299);
    EXPECT_TRUE(saw("say1@3298"));
    EXPECT_TRUE(saw("Images44@3299"));
    EXPECT_EQ(static_cast<int32_t>(ii::lessonState.secondInterval.state), 10);
    framesUntil(3378);
    EXPECT_TRUE(saw("say35@3378"));
    EXPECT_EQ(static_cast<int32_t>(ii::lessonState.secondInterval.state), 11);
    const vm::NarratedScript page = ii::pageScript(ii::congratulationsIntervalProperties);
    // The row found depends on the answer through variantHolds, so this lookup is only meaningful
    // once target and choice are set. The plan itself is worked out for frame 3400 without walking
    // there.
    const vm::ScriptRow* row = vm::findScriptRow(page.rows, 3400, ii::variantHolds);
    ASSERT_NE(row, nullptr);
    const ii::PagePlan plan = ii::planPage(ii::congratulationsIntervalProperties, 3400, row);
    EXPECT_EQ(plan.figureKind, 7);
    EXPECT_EQ(plan.teacherX, 340);
    EXPECT_EQ(row->balloon.place.x, 260);
    framesUntil(3859);
    EXPECT_EQ(shell().lessonprogress, ii::learningIntervals);
    EXPECT_EQ(shell().currentTopic, 8);
    EXPECT_EQ(shell().frameCounter, 3860);
}

TEST_F(IntervalsInstructionsLesson, AWrongAnswerSaysSorryAndPlaysTheIntervalsAgain) {
    ii::lessonState.question.targetIntervalNumber = 3;
    enter(6);
    framesUntil(3100);
    input.click(ii::lessonState.firstInterval);
    framesUntil(3298);
    EXPECT_TRUE(saw("sound278@3298"));
    EXPECT_FALSE(saw("say1@3298"));
    framesUntil(3378);
    EXPECT_TRUE(saw("say33@3378"));
    const vm::NarratedScript page = ii::pageScript(ii::congratulationsIntervalProperties);
    const vm::ScriptRow* row = vm::findScriptRow(page.rows, 3400, ii::variantHolds);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->balloon.lines[0], "Sorry, try again!");
    // The wrong answer leaves the page after frame 3428, long before the right answer's end at
    // 3859. The target stays 3, so the same three intervals are played and asked again.
    framesUntil(3428);
    frame();
    EXPECT_EQ(shell().lessonprogress, ii::presentThreeIntervals);
    EXPECT_EQ(shell().frameCounter, 2379);
    EXPECT_EQ(ii::lessonState.question.targetIntervalNumber, 3);
}

TEST_F(IntervalsInstructionsLesson, WithoutAnAnswerTheQuestionIsAskedAgain) {
    enter(6);
    framesUntil(3256);
    EXPECT_EQ(shell().frameCounter, 3257);
    // Frame 3257 is where an unanswered question turns back. It returns to 2945, past the picture
    // loading at 2941, and the following frame speaks clip 31 a second time.
    frame();
    EXPECT_EQ(shell().frameCounter, 2945);
    EXPECT_EQ(shell().lessonprogress, ii::getIntervalNoChosen);
    frame();
    EXPECT_EQ(std::count(happened.begin(), happened.end(), "say31@2945"), 2);
    EXPECT_TRUE(saw("Images40@2941"));
}

TEST_F(IntervalsInstructionsLesson, LearningTheIntervalsPlaysItsExamplesAndBuildsTheChart) {
    requireSources();
    enter(8);
    // Counted in semitones from 27, the examples are a fifth (34), a unison (27), an octave (39)
    // and the fifth again.
    const struct {
        int32_t frame, low, high;
    } examples[] = {{5991, 27, 34}, {6091, 27, 27}, {6231, 27, 39}, {6371, 27, 34}};
    for (const auto& e : examples) {
        framesUntil(e.frame);
        EXPECT_EQ(vm::voiceSequencer.sequencerState, 29) << e.frame;
        EXPECT_EQ(vm::exerciseVoices[1].note, e.low) << e.frame;
        EXPECT_EQ(vm::exerciseVoices[2].note, e.high) << e.frame;
    }
    const vm::NarratedScript page = ii::pageScript(ii::learningIntervals);
    struct Case {
        int32_t frame, stage;
        double shift;
        std::array<bool, 3> highlights;
        std::array<int8_t, 3> cards;
        int32_t teacherX;
    };
    // Frames 4125 and 4220 catch the chart in motion, with a shift of 0.5 and 0.0, where a settled
    // stage has 1.0. Frames 5244 and 5245 pin the exact frame at which the first card changes from
    // 1 to 3.
    const Case cases[] = {
        {3860, 28, 1.0, {false, false, false}, {0, 0, 0}, 600},
        {4125, 30, 0.5, {false, false, false}, {0, 0, 0}, 600},
        {4220, 31, 0.0, {false, false, false}, {0, 0, 0}, 600},
        {4650, 31, 1.0, {true, false, false}, {3, 0, 0}, 110},
        {5244, 31, 1.0, {true, false, false}, {1, 0, 0}, 110},
        {5245, 31, 1.0, {true, false, false}, {3, 0, 0}, 110},
        {6071, 32, 1.0, {true, true, true}, {1, 1, 1}, 170},
        {6100, 33, 1.0, {true, true, true}, {0, 1, 1}, 80},
        {6240, 34, 1.0, {true, true, true}, {2, 0, 1}, 170},
        {6450, 35, 1.0, {true, true, true}, {2, 2, 3}, 260},
        {6700, 35, 1.0, {true, true, true}, {0, 0, 0}, 260},
    };
    for (const Case& c : cases) {
        // The walk stands past frame 6371 here while the cases run from 3860 to 6700, so the plan
        // must follow from the frame and row passed in, not from the shell's counter.
        const ii::PagePlan p = ii::planPage(ii::learningIntervals, c.frame, vm::findScriptRow(page.rows, c.frame, ii::variantHolds));
        EXPECT_EQ(p.chartStage, c.stage) << c.frame;
        EXPECT_DOUBLE_EQ(p.chartShift, c.shift) << c.frame;
        EXPECT_EQ(p.highlights, c.highlights) << c.frame;
        EXPECT_EQ(p.cards, c.cards) << c.frame;
        EXPECT_EQ(p.teacherX, c.teacherX) << c.frame;
    }
    framesUntil(7064);
    EXPECT_EQ(shell().lessonprogress, ii::introIntervalOptions);
    EXPECT_EQ(shell().frameCounter, 7104);
}

}  // namespace

}  // namespace intervals_instructions_lesson_test
