// Lesson 77's tables and hooks on the lesson engine, frame by frame over the
// recording layer (no window, no real time): the paging tables and where
// each page starts, the preparation's steps, the teacher's timeline, the
// item pick and the judgement of the narrow/wide exercise, and a whole run
// of the exercise with scripted clicks.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/program_state.h"
#include "core/stop.h"
#include "exercises/singing/learning_box.h"
#include "exercises/singing/singing_lesson.h"
#include "lessons/shell/teacher_timelines.h"
#include "lessons/interval_charts.h"
#include "lessons/intervals_intro/exercise.h"
#include "lessons/intervals_intro/figures.h"
#include "lessons/intervals_intro/lesson.h"
#include "lessons/intervals_intro/lesson_media.h"
#include "lessons/intervals_intro/narration_table.h"
#include "lessons/intervals_intro/page_scene.h"
#include "lessons/intervals_intro/pages.h"
#include "lessons/intervals_intro/panels.h"
#include "lessons/intervals_intro/teacher.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "screens/screen_driver.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/markers.h"
#include "music/exercise_voices.h"
#include "support/al_device.h"
#include "support/lesson_recorder.h"
#include "ui/message_area.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace intervals_intro_lesson_test {

namespace {

namespace ii = vm::intervals_intro;

using namespace testing_support::lesson_log;

// Runs the real lesson object frame by frame and reads back what it did from the recorder's
// `happened` list. The tests drive it with enter(topic), input.click(...) and frame(), then look
// at the shared lesson, session and song state. Since that state lives outside the fixture, SetUp
// puts aside what the tests alter most and TearDown puts it back.
class IntervalsIntroLesson
    : public testing_support::LessonRecorder<ii::lesson, ii::createLessonButtons, vm::intervalsIntroScreen> {
protected:
    // These kinds of event are what the tests read back from `happened`, each as a name and the
    // frame it came on, such as "say3@22" or "Images43@23704". Several tests compare the whole
    // list or its last entry, so noting a further kind here would add entries they don't expect.
    IntervalsIntroLesson()
        : LessonRecorder(noted::say | noted::sound | noted::step | noted::pictureSet | noted::written) {}

    // The base set-up comes first; the drawing, the saved copies and the beat are then laid over
    // the state it leaves.
    void SetUp() override {
        LessonRecorder::SetUp();
        // Four empty callbacks stand in for the exercise's drawing, so its frames run their logic
        // without drawing.
        ii::exerciseDrawing = {[](int32_t) {}, [](int32_t) {}, [](int32_t) {}, [](int32_t) {}};
        savedOptions = vm::songOptions;
        savedBox = vm::singing::learningBox;
        // The expected times rest on this beat: the answer limit is four beats and a second, 4 x
        // 1050 + 1000 = 5200 ms. Tests that need another limit change the beat themselves.
        vm::songTiming.beatDurationMs = 1050.0;
    }
    // The fixture's own changes are undone before the base class tears down, the reverse of the
    // order in SetUp.
    void TearDown() override {
        // The exercise's set-up chooses the options every interval exercise
        // starts from; the next test starts from the program's own.
        vm::songOptions = savedOptions;
        vm::singing::learningBox = savedBox;
        // The hooks are a namespace-level object that outlives the fixture, so the empty callbacks
        // would otherwise stay in place for whatever runs next.
        ii::exerciseDrawing = ii::realExerciseDrawing();
        LessonRecorder::TearDown();
    }
    // Held by value, so a test may overwrite the shared options freely without touching what is
    // put back.
    vm::SongOptions savedOptions;
    vm::singing::LearningBox savedBox;
};

// ---- Topics, paging and hints ----

TEST_F(IntervalsIntroLesson, PagingFollowsTheTopicTableAndEachPageStartsAtItsFrame) {
    // The pages expected on either side of a topic, then the state, the frame counter and the hold
    // flag that entering it must leave.
    struct Row {
        int32_t topic, previous, next, state, start;
        bool held;
    };
    // Paging isn't simply one up or down. Topic 1 goes back to itself, 4 and 11 are neighbours,
    // and the pages of the exercise go back past each other: 22 and 23 to 20, 24 and 25 to 21.
    // Topic 23 alone starts at frame 0 without a hold.
    const Row rows[] = {
        {1, 1, 2, ii::waitInitialisation, 0, true},
        {2, 1, 3, ii::welcome, 1, true},
        {3, 2, 4, ii::showSummeryIntervalIsRelative, 2412, true},
        {4, 3, 11, ii::importanceOfIntervals, 2718, true},
        {11, 4, 12, ii::summaryBasicBuildingBlocks, 5500, true},
        {12, 11, 13, ii::termsRelatedToIntervals, 5860, true},
        {13, 12, 14, ii::semitoneOrHalfstep, 6829, true},
        {14, 13, 15, ii::summeryRelationshipPitchesAndHalfsteps, 10636, true},
        {15, 14, 16, ii::introMajorIntervals, 11096, true},
        {16, 15, 17, ii::introIntervalInversion, 12973, true},
        {17, 16, 18, ii::introducingPerfectIntervals, 14337, true},
        {18, 17, 19, ii::introducingMinorIntervals, 17629, true},
        {19, 18, 20, ii::introducingTritone, 19429, true},
        {20, 19, 21, ii::chromaticIntervals, 21387, true},
        {21, 20, 22, ii::narrowWideExercise, 23703, true},
        {22, 20, 23, ii::prepareUserWideExercise, 23783, true},
        {23, 20, 25, ii::getExerciseAnswer, 0, false},
        {24, 21, 25, ii::exerciseFeedback, 23823, true},
        {25, 21, 26, ii::payAttentionToRelative, 24003, true},
    };
    for (const Row& r : rows) {
        // The flag gives the direction: true pages back, false pages on.
        EXPECT_EQ(vm::pagedTopic(ii::lesson, r.topic, true), r.previous) << r.topic;
        EXPECT_EQ(vm::pagedTopic(ii::lesson, r.topic, false), r.next) << r.topic;
        // No frame is run after entering, so the three checks below see the starting values before
        // the script has moved them.
        enter(r.topic);
        EXPECT_EQ(shell().lessonprogress, r.state) << r.topic;
        EXPECT_EQ(shell().frameCounter, r.start) << r.topic;
        EXPECT_EQ(shell().frameHold, r.held) << r.topic;
    }
    // 26 is the last topic in the table: paging on from it stays there, while paging back reaches
    // 25.
    EXPECT_EQ(vm::pagedTopic(ii::lesson, 26, true), 25);
    EXPECT_EQ(vm::pagedTopic(ii::lesson, 26, false), 26);
    // Topics 5..10 are never current; outside the table the program stops.
    for (int32_t topic : {5, 10, 27}) {
        // The topic is written straight into the shell to put the lesson on a number that paging
        // doesn't lead to; 5 and 10 are the ends of the gap, and 27 lies just past the table.
        shell().currentTopic = topic;
        EXPECT_THROW(vm::gotoTopic(ii::lesson, false), vm::ProgramStopped) << topic;
    }
}

TEST_F(IntervalsIntroLesson, NavigationPagesThroughTheExerciseAndLeavesFromTheLastTopic) {
    requireSources();  // the answer page sets its item up before the click is run
    struct Case {
        int32_t from;
        vm::Widget* button;
        int32_t topic;
    };
    // Backward paging is checked mostly within the exercise, where it jumps: from 22 or 23 to 20,
    // from 24 or 25 to 21. Both 23 and 24 page on to 25, so leaving an item doesn't lead through
    // its feedback.
    for (const Case& c : {Case{4, &ii::lessonState.nextPage, 11}, Case{11, &ii::lessonState.previousPage, 4},
                          Case{22, &ii::lessonState.previousPage, 20}, Case{23, &ii::lessonState.previousPage, 20},
                          Case{24, &ii::lessonState.previousPage, 21}, Case{25, &ii::lessonState.previousPage, 21},
                          Case{23, &ii::lessonState.nextPage, 25}, Case{24, &ii::lessonState.nextPage, 25}}) {
        enter(c.from);
        // A click is only left pending here; the next frame() carries it out, so the topic must be
        // read after that frame.
        input.click(*c.button);
        frame();
        EXPECT_EQ(shell().currentTopic, c.topic) << c.from;
    }
    // Paging on from 25 leaves the lesson: the menu becomes the current screen and the state goes
    // back to the preparation, ready for another visit.
    enter(25);
    input.click(ii::lessonState.nextPage);
    frame();
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    EXPECT_EQ(shell().lessonprogress, ii::preparation);
    // The count covers the whole test, so the eight page changes above must not have released
    // anything; only the leaving does.
    EXPECT_EQ(releases, 1);
}

// A user who pages on at every frame skips the pages that load the pictures
// and make the interval buttons: the page that draws them finds them missing
// on its first frame and loads or makes them there.
TEST_F(IntervalsIntroLesson, APageReachedByPagingOnAtOnceLoadsThePicturesItDrawsAndMakesItsButtons) {
    requireSources();  // the answer page sets its item up on its first frame
    // A topic with the picture set that its first frame is expected to load.
    struct Case {
        int32_t topic;
        const char* archive;  // nullptr: the page draws no set another page loads
    };
    const Case cases[] = {
        {15, "Images40"},  // its keyboard and staff stand on the semitone page's side picture
        {25, "Images38"},  // the Silent Night melody picture of the importance page
        {17, nullptr},     // its own event rows load the set it draws
    };
    for (const Case& c : cases) {
        // The sets' flags are cleared for each case, because the media outlives a case and a set
        // loaded by the page before would hide a missing load.
        for (vm::LessonPictureSet* set : {&ii::media.imageSet38, &ii::media.imageSet40, &ii::media.imageSet41, &ii::media.imageSet42,
                                          &ii::media.imageSet43})
            set->loaded = false;
        enter(c.topic);
        // Dropping what has been noted so far leaves the list with the events of the one frame
        // that follows.
        happened.clear();
        frame();
        // Counts the entries that begin with the prefix, so a load of whichever set is included.
        const int loads = countStarting("Images");
        if (c.archive) {
            EXPECT_EQ(loads, 1) << c.topic;
            // Eight characters are the length of "Images40"; cutting there drops the frame number
            // after it.
            EXPECT_EQ(happened.front().substr(0, 8), c.archive) << c.topic;
        }
        else {
            // Topic 17 may load its own set, but neither of the two that the other cases need. The
            // "@" ends the archive's name, so the prefix matches that set and no longer name.
            EXPECT_FALSE(countStarting("Images38@") + countStarting("Images40@") > 0) << c.topic;
        }
    }
    // The exercise's pages: on a first visit the set-up's frame made the
    // buttons; paged past it, each page of the exercise makes them.
    for (int32_t topic : {22, 23, 24}) {
        // Buttons made for the topic before would satisfy the checks, so they are emptied before
        // each page is entered.
        ii::lessonState.intervalButtons = {};
        enter(topic);
        frame();
        EXPECT_EQ(ii::lessonState.intervalButtons[0].kind, vm::WidgetKind::imageToggle) << topic;
        // The buttons stand 45 pixels apart from 530, which puts the one at index 12 at 530 + 540
        // = 1070. Checking the first and this one shows that the whole row was made.
        EXPECT_EQ(ii::lessonState.intervalButtons[12].xLeft, 530 + 45 * 12) << topic;
    }
}

TEST_F(IntervalsIntroLesson, TheAnswerAreasAreLiveOnlyWhileAnItemIsAskedOrShown) {
    // A state of the lesson, the area to hover over and the help text that should appear there.
    struct Case {
        int32_t state;
        vm::Widget* button;
        const char* hover;  // "": not live
    };
    const Case cases[] = {
        {ii::welcome, &ii::lessonState.previousPage, "Click to repeat previous topic"},
        {ii::welcome, &ii::lessonState.nextPage, "Click to leave current topic and continue"},
        {ii::preparation, &ii::lessonState.quit, "Click to return to the lessons choice menu"},
        {ii::welcome, &ii::lessonState.narrowArea, ""},
        {ii::prepareUserWideExercise, &ii::lessonState.wideArea, ""},
        {ii::getExerciseAnswer, &ii::lessonState.narrowArea, "Click to select narrow interval"},
        {ii::exerciseFeedback, &ii::lessonState.wideArea, "Click to select wide interval"},
    };
    for (const Case& c : cases) {
        // The state is set by hand and no frame is run, so the hover alone decides the help line.
        shell().lessonprogress = c.state;
        // A marker text shows whether the hover wrote anything; without it a line left by the case
        // before could pass for a fresh one.
        vm::toolkit.helpLine = "before";
        input.hover(*c.button);
        if (c.hover[0] != '\0') {
            EXPECT_EQ(vm::toolkit.helpLine, c.hover) << c.state;
        } else {
            EXPECT_NE(vm::toolkit.helpLine, "Click to select narrow interval") << c.state;
        }
    }
    // With the mouse button held down over the area, the help line speaks of releasing it instead
    // of clicking.
    shell().lessonprogress = ii::getExerciseAnswer;
    input.drag(ii::lessonState.wideArea);
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to select wide interval");
    // In these two states even the paging button gives no help, so the marker text must come
    // through unchanged.
    for (int32_t state : {ii::waitInitialisation, ii::finish}) {
        shell().lessonprogress = state;
        vm::toolkit.helpLine = "before";
        input.hover(ii::lessonState.nextPage);
        EXPECT_EQ(vm::toolkit.helpLine, "before") << state;
    }
}

TEST_F(IntervalsIntroLesson, LeavingFreesImages14And38AndKeepsTheLargePicturesForTheNextVisit) {
    requireSources();
    // The two groups differ in what leaving does to their loaded flag: the first must be cleared,
    // the second kept so that the next visit needn't load those pictures again.
    vm::LessonPictureSet* const freed[] = {&ii::media.imageSet14, &ii::media.imageSet38};
    vm::LessonPictureSet* const kept[] = {&ii::media.imageSet40, &ii::media.imageSet41, &ii::media.imageSet42, &ii::media.imageSet43};
    // The flags are set by hand, which makes each set count as loaded without running the pages
    // that load it.
    for (vm::LessonPictureSet* set : freed) set->loaded = true;
    for (vm::LessonPictureSet* set : kept) set->loaded = true;
    EXPECT_NO_THROW(vm::releaseLessonMedia(ii::lesson));  // no narration made yet: nothing of it to delete
    EXPECT_FALSE(ii::media.narration.created);
    for (vm::LessonPictureSet* set : freed) EXPECT_FALSE(set->loaded) << set->archive;
    for (vm::LessonPictureSet* set : kept) {
        EXPECT_TRUE(set->loaded) << set->archive;
        // Cleared again by the test itself, as the release leaves these flags set and a later test
        // would take the pictures for loaded.
        set->loaded = false;
    }
}

TEST_F(IntervalsIntroLesson, StatesWithoutAScriptStopTheProgram) {
    // Runs one frame in the given state and returns the number it stopped with. A frame that
    // doesn't stop gives 0, which matches neither of the expected numbers, so a state that quietly
    // runs on fails the check.
    auto stopOf = [](int32_t state) {
        shell().lessonprogress = state;
        try {
            frame();
        } catch (const vm::ProgramStopped& stop) {
            return stop.stopNumber;
        }
        return 0;
    };
    // Named, but never entered: each shows its name as it stops.
    for (auto [state, name] : {std::pair{5, "prepareBarCountOff"}, {7, "PrepareChord"}, {8, "animation1"},
                               {10, "statistics"}, {26, "finish"}}) {
        // Named states without a script share one stop number, while numbers outside the list of
        // states have another, 19042. The stop alone tells the two cases apart.
        EXPECT_EQ(stopOf(state), 19079) << state;
        // The name must already be set when the stop is thrown, since nothing runs after it.
        EXPECT_EQ(vm::session.lessonProgressName, name) << state;
    }
    // One number above the last named state and one below zero. The number is put straight after
    // the text without a space, as in "unknown lessonprogress27".
    for (int32_t state : {27, -1}) {
        EXPECT_EQ(stopOf(state), 19042) << state;
        EXPECT_EQ(vm::session.lessonProgressName, "unknown lessonprogress" + std::to_string(state));
    }
}

// ---- The preparation ----

TEST_F(IntervalsIntroLesson, ThePreparationRunsNinetyStepsThenTheWaitStartsTheWelcomeAtFrameZero) {
    // The replacement loader notes its step instead of loading anything. It must still call
    // endPreparation on the last step, because that call is what takes the lesson out of the
    // preparation.
    ii::lesson.output.loaderStep = [](vm::Lesson& lesson, int32_t step) {
        note("step" + std::to_string(step));
        if (step == ii::kLastPreparationStep) vm::endPreparation(lesson);
    };
    input.click(ii::lessonState.nextPage);  // pending on the first step: dropped
    // The limit of 100 frames lies a little above the 90 steps, so a preparation that never ends
    // fails the comparison below instead of running forever.
    for (int i = 0; i < 100 && shell().lessonprogress == ii::preparation; ++i) frame();
    std::vector<std::string> steps;
    // Step n must come on frame n, from "step0@0" to "step89@89". Comparing the whole list also
    // shows that no step is left out or repeated and that nothing else was noted.
    for (int step = 0; step <= 89; ++step) steps.push_back("step" + std::to_string(step) + "@" + std::to_string(step));
    EXPECT_EQ(happened, steps);
    EXPECT_EQ(shell().lessonprogress, ii::waitInitialisation);
    // The bar is full at step 80 and runs past its frame after it.
    EXPECT_EQ(vm::preparationBarEnd(80, ii::kPreparationBarFull), 865);
    // The bar isn't clamped: nine steps after it is full its end lies 28 pixels further right, at
    // 893 against 865.
    EXPECT_EQ(vm::preparationBarEnd(89, ii::kPreparationBarFull), 893);
    EXPECT_EQ(ii::lesson.definition.preparation.barFullAt, 80);

    // Left at 0 on purpose, so that the check for 1 below shows the change was made by the frame
    // that starts the welcome.
    vm::songOptions.assistanceVoice = 0;  // an exercise trained with the mute voice
    frame();
    EXPECT_EQ(shell().lessonprogress, ii::welcome);
    EXPECT_EQ(shell().currentTopic, 2);
    // Reached from the wait, the welcome starts at frame 0, whereas paging to topic 2 starts it at
    // frame 1.
    EXPECT_EQ(shell().frameCounter, 0);
    EXPECT_EQ(vm::songOptions.assistanceVoice, 1);  // the examples play on the flute
}

TEST_F(IntervalsIntroLesson, ThePreparationsBatchesHoldAtMostSeventeenClipsAndTheWavClipsLast) {
    // First and last are both part of a batch, hence the + 1 in its size.
    for (const vm::NarrationBatch& b : ii::kNarrationBatches) EXPECT_LE(b.last - b.first + 1, 17);
    EXPECT_EQ(ii::kNarrationBatches.back().first, ii::kFirstWavNarration);
    // Clip numbers start at 1. The wav clips must form one block at the end of the numbering,
    // since a single limit, kFirstWavNarration, separates them from the ogg clips.
    for (int32_t k = 1; k <= ii::kNarrationCount; ++k)
        EXPECT_EQ(vm::isOggClip(ii::narrationClip(k)), k < ii::kFirstWavNarration) << k;
    EXPECT_EQ(ii::narrationClip(1).fileName, "TuvkoDingDong.ogg");
    EXPECT_EQ(ii::narrationClip(167).fileName, "TuvkoPerfectFifth.ogg");
    EXPECT_EQ(ii::narrationClip(33).fileName, "SilentNightC4.ogg");  // lesson 2's file
    // A number from the wav block; the three before it come from the ogg block.
    EXPECT_EQ(ii::narrationClip(275).fileName, "TuvkoFirstTwo.wav");
}

// No fixture is needed here, because the test reads the narration table and runs no frame. The
// cases cover both sources of a clip's words: the balloon's lines, joined and trimmed, and words
// given separately where the balloon differs from what is said.
TEST(IntervalsIntroNarration, EachClipSaysItsRowsBalloonUnlessItsOwnWordsAreGiven) {
    // A clip's number and the exact text expected for it; an empty text means that the clip has no
    // words.
    struct Case {
        int32_t narration;
        std::string_view words;
    };
    const Case cases[] = {
        {3, "Listen carefully to this interval!"},  // one line
        {8, "Yes, both intervals are what musicians would call: A Perfect Fifth."},  // three lines joined
        {25, "Any two tones that are 7 half-steps apart"},  // its trailing space dropped
        {27, "Intervals describe a relative relationship between two notes."},  // no balloon: the panel's words
        {48, "then a Major Second down."},  // the balloon still shows the line before
        {79, "seven half-steps."},  // the balloon writes "7 half-steps"
        {119, "The interval name consists of an interval number"},  // the balloon quotes the term
        {167, "Perfect Fifth"},  // first played without a balloon
        {1, ""},  // the ding-dong
        {33, ""},  // lesson 2's recording
    };
    for (const Case& c : cases) EXPECT_EQ(ii::narrationClip(c.narration).words, c.words) << c.narration;
}

// ---- The teacher ----

TEST_F(IntervalsIntroLesson, TheTeachersTimelineGivesFigureAndFaceForEveryFrame) {
    // Short names for the four mouth pictures, so the long table below stays readable.
    constexpr int32_t A = 0, B = 1, C = 2, D = 3;
    // The three values are compared as one, so a failure reports them together. A stop of 0 means
    // that the frame was found on the timeline.
    struct Face {
        int32_t figure, mouth, stop;
        bool operator==(const Face&) const = default;
    };
    struct Case {
        int32_t frame;
        Face face;
    };
    // Frames 22 to 28 show the mouth's rhythm, A B C C B A A, and frame 63 is the last one of that
    // speech: from 64 on the mouth rests on D. Frames 3 and 27896 lie just outside the timeline
    // and give figure -1 with the stop number, while 4 and 27895 still give a pose.
    const Case cases[] = {
        {4, {0, D, 0}},       {21, {0, D, 0}},      {22, {4, A, 0}},      {23, {4, B, 0}},
        {24, {4, C, 0}},      {25, {4, C, 0}},      {26, {4, B, 0}},      {27, {4, A, 0}},
        {28, {4, A, 0}},      {63, {4, A, 0}},      {64, {4, D, 0}},      {2958, {1, A, 0}},
        {5379, {0, D, 0}},    {23703, {4, D, 0}},   {27884, {0, D, 0}},   {27895, {0, D, 0}},
        // A frame no row covers keeps the figure before it; he turns to the
        // chart inside a row; a talking stretch that starts inside its row;
        // the fourth stretch of one row.
        {5821, {4, D, 0}},    {11965, {0, D, 0}},   {11966, {4, A, 0}},   {7644, {1, D, 0}},
        {7645, {1, A, 0}},    {1593, {0, D, 0}},    {1594, {0, A, 0}},    {1596, {0, C, 0}},
        {3, {-1, 0, 19017}},  {27896, {-1, 0, 19017}},
    };
    for (const Case& c : cases) {
        // The stop number comes back inside the pose rather than as an exception, so the table can
        // hold good and bad frames side by side.
        const vm::TeacherPose pose = vm::poseOnTimeline(ii::teacherTimeline(), c.frame, ii::kTeacherStop);
        EXPECT_EQ((Face{pose.figure, pose.mouth, pose.stop}), c.face) << c.frame;
    }
    // The rows follow each other without a gap over the whole script.
    int32_t next = ii::kFirstTeacherFrame;
    // Each row has to begin right after the one before it ends; a hole or an overlap makes its
    // first frame differ from `next`.
    for (const vm::TimelineRow& row : ii::teacherTimeline()) {
        EXPECT_EQ(row.first, next);
        next = row.last + 1;
    }
    // Closes the chain at the far end: the last row must reach the last teacher frame exactly.
    EXPECT_EQ(next, ii::kLastTeacherFrame + 1);
}

TEST_F(IntervalsIntroLesson, EachClipShouldLastUntilTheTeachersMouthStopsInItsRow) {
    // A clip and the number of frames expected from the start of its row to the end of its last
    // talking stretch. Clip 3 starts at frame 22 and the mouth stops after 63, which gives 63 - 22
    // + 1 = 42.
    struct Case {
        int32_t narration, frames;
    };
    // One span from the row's start; four spans with pauses in one row; the
    // counted "One" and "Two" on their shorter rows; clips no row plays.
    for (const Case& c : {Case{3, 42}, {19, 144}, {274, 10}, {275, 9}, {1, 0}, {2, 0}, {0, 0}, {276, 0}})
        EXPECT_EQ(ii::talkingFrames(c.narration), c.frames) << c.narration;
    // Every clip with words that a row plays has the teacher talking within that row.
    for (int32_t k = 1; k <= ii::kNarrationCount; ++k) {
        const vm::NarrationClip& clip = ii::narrationClip(k);
        // Clips without words, and those for which the table gives no frames, have no talking to
        // measure and are passed over.
        if (clip.words.empty() || vm::clipFrameCount(clip) == 0) continue;
        EXPECT_GT(ii::talkingFrames(k), 0) << k;
        // Talking may fill the clip's frames to the end but not run beyond them.
        EXPECT_LE(ii::talkingFrames(k), vm::clipFrameCount(clip)) << k;
    }
}

// A larger depth value counts as nearer. There is a single mouth depth for the whole table, so it
// has to exceed the depth of each body it can be drawn over.
TEST(IntervalsIntroTeacher, HisFaceLiesInFrontOfHisBody) {
    // The depth test keeps the nearer picture: a face behind the body it is
    // drawn over would not be seen.
    const vm::FigureTable& table = ii::figureTable();
    // Figures without a body of their own have nothing that could cover the face, so they aren't
    // compared.
    for (const vm::TalkingFigure& figure : table.figures)
        if (figure.body) {
            EXPECT_GT(table.mouthDepth, figure.bodyDepth);
        }
}

// ---- The exercise's item, judgement and counters ----

std::vector<int32_t> drawnValues;
// The scripted draw is passed as a plain function and can't carry data of its own, so the values,
// the position and the count are kept at namespace level and reset by pickWith.
std::size_t drawIndex = 0;
int32_t drawCalls = 0;
// Takes the place of the random source: it hands out the listed values in turn and counts how
// often it was asked. The pick must ask for one of 49 values each time.
int32_t scriptedDraw(int32_t n) {
    ++drawCalls;
    EXPECT_EQ(n, 49);
    // The list wraps around, so a single value stands for a source that gives the same draw
    // without end. The list must hold at least one value, as the remainder is taken by its size.
    const int32_t value = drawnValues[drawIndex % drawnValues.size()];
    ++drawIndex;
    return value;
}
// Starts a fresh script for each pick, so `drawCalls` afterwards belongs to that pick alone. The
// fixed `true` asks for the trainings half of the record, the half these cases fill in.
ii::PickedItem pickWith(const vm::NoteSelectionRecord& record, std::vector<int32_t> draws) {
    drawnValues = std::move(draws);
    drawIndex = 0;
    drawCalls = 0;
    return ii::pickRandomNote(record, true, scriptedDraw);
}

TEST_F(IntervalsIntroLesson, PickRandomNotePrefersUnlearnedAskedItemsAndFallsBackToTheHighest) {
    // The arrays are indexed by item number less 3: item 20 is entry 17, and a draw of 4 gives
    // item 7. The record starts zeroed, so no item counts as learned.
    vm::NoteSelectionRecord record{};
    record.trainingExcluded.fill(1);
    record.trainingExcluded[20 - 3] = 0;
    // Every item left out but 20: the redraws give up, the highest asked one is 20.
    EXPECT_EQ(pickWith(record, {0}), (ii::PickedItem{20, 17}));
    // The first draw is followed by two bounded rounds of redraws, 24 and then 2000, so 2025 calls
    // show that both were used up before the pick fell back. Without such bounds, a draw that
    // keeps giving an excluded item would never end.
    EXPECT_EQ(drawCalls, 1 + 24 + 2000);
    // All left out: the item stays as drawn.
    record.trainingExcluded.fill(1);
    // With nothing left to fall back on, the first draw decides: 4 + 3 = 7.
    EXPECT_EQ(pickWith(record, {4}).item, 7);
    // Item 15 left out, its second button (item 52) not: 15 may be asked, framed on slot 49.
    record.trainingExcluded.fill(1);
    record.trainingExcluded[15 - 3] = 1;
    // Item 52 is entry 49. The pick returns item 15 for a draw of 12, but reports slot 49 rather
    // than 12, the slot of the button that is still allowed.
    record.trainingExcluded[52 - 3] = 0;
    EXPECT_EQ(pickWith(record, {12}), (ii::PickedItem{15, 49}));
    // A learned item is drawn again while others wait; after 24 redraws it stays.
    record.trainingExcluded.fill(0);
    record.trainingCounts.fill(0);
    // A count of 7 is where a streak ends and marks item 7 as learned.
    record.trainingCounts[7 - 3] = 7;
    // The two draws of 4 both give the learned item 7 and are passed over; the 5 gives item 8,
    // which is taken.
    EXPECT_EQ(pickWith(record, {4, 4, 5}).item, 8);
    // Here the source never offers another item, so the learned one is accepted after 1 + 24 = 25
    // draws. Items that are allowed but learned can therefore still be asked, and the round of
    // 2000 isn't entered.
    EXPECT_EQ(pickWith(record, {4}).item, 7);
    EXPECT_EQ(drawCalls, 25);
    // The regular half is untouched by a trainings pick, and the caller's record too.
    EXPECT_EQ(record.trainingCounts[4], 7);
}

TEST_F(IntervalsIntroLesson, NarrowIsRightBelowTheTritoneAndWideAbove) {
    // Picks run from 3 for the unison to 15 for the octave, so taking off 3 gives the half steps.
    for (int32_t pick = 3; pick <= 15; ++pick) {
        const int32_t halfSteps = pick - 3;
        // Both comparisons leave out 6: for the tritone, pick 9, neither answer is right. That is
        // why the set-up keeps the tritone out of the asked items.
        EXPECT_EQ(ii::answerIsRight(ii::kNarrowAnswer, pick), halfSteps < 6) << pick;
        EXPECT_EQ(ii::answerIsRight(ii::kWideAnswer, pick), halfSteps > 6) << pick;
        // 0 stands for no answer, as when the time runs out, and is wrong for each pick.
        EXPECT_FALSE(ii::answerIsRight(0, pick)) << pick;
    }
    // A streak stops growing at 7, the learned mark, and a single wrong answer takes it back to 0,
    // not just one down.
    EXPECT_EQ(ii::nextStreak(6, true), 7);
    EXPECT_EQ(ii::nextStreak(7, true), 7);
    EXPECT_EQ(ii::nextStreak(5, false), 0);
    // The score's left edge moves 15 pixels left for each further digit: 940, 925, 910. With the
    // flag set, it lies 30 pixels further left at the same number of digits, so 100 goes from 910
    // to 880.
    EXPECT_EQ(ii::scorePlace(9, false).x, 940);
    EXPECT_EQ(ii::scorePlace(99, false).x, 925);
    EXPECT_EQ(ii::scorePlace(100, false).x, 910);
    EXPECT_EQ(ii::scorePlace(5, true).x, 910);
    EXPECT_EQ(ii::scorePlace(100, true).x, 880);
}

// Covers the two places that work out the answer limit, the set-up and the terms page, as well as
// the options, the item selection and the points that the set-up leaves behind.
TEST_F(IntervalsIntroLesson, TheSetUpFindsNoAnswerTimeAndSetsFourBeatsAndASecond) {
    requireSources();
    // A value other than zero, so that the check for 0 further down shows that the set-up really
    // cleared the points.
    vm::exercisePoints[vm::singing_lesson::kLearningBoxPointsEntry] = 9;
    enter(ii::kSetUpTopic);
    // The rest of the test depends on starting without a limit, so it ends here if an earlier
    // value is still there.
    ASSERT_EQ(ii::lessonState.exercise.answerTimeLimitMs, 0);
    // Runs until the set-up frame has been carried out; the limit of four frames keeps a counter
    // that never gets there from looping.
    for (int i = 0; i < 4 && shell().frameCounter <= ii::kSetUpFrame; ++i) frame();
    // Four beats of 1050 ms and one second: 4200 + 1000.
    EXPECT_EQ(ii::lessonState.exercise.answerTimeLimitMs, 5200);
    EXPECT_EQ(shell().frameCounter, ii::kSetUpEnd);
    EXPECT_EQ(ii::lessonState.exercise.itemsLeft, 5);
    EXPECT_NE(vm::songOptions.trainingsMode, 0);
    // Asked: 0..5 and 7..12 half steps; the tritone and the octave are drawn selected.
    for (int32_t slot = 0; slot <= 12; ++slot)
        EXPECT_EQ(ii::lessonState.exercise.narrowWideSelection.trainingExcluded[static_cast<std::size_t>(slot)], slot == 6 ? 1 : 0);
    // Selected here means drawn as selected, which is separate from being asked: slot 6 is marked
    // although it was excluded above. Slot 49 belongs to the octave's second button.
    EXPECT_EQ(ii::lessonState.exercise.intervalNoteSelected[6], 1);
    EXPECT_EQ(ii::lessonState.exercise.intervalNoteSelected[49], 1);
    // The whole list is compared, so these frames must load this one set and make no other sound,
    // speech or file entry.
    EXPECT_EQ(happened, (std::vector<std::string>{"Images43@23704"}));
    // The options every interval exercise starts from.
    EXPECT_EQ(vm::songOptions.AcceptMinimum, 75);
    EXPECT_EQ(vm::songOptions.countOffMode, 2);
    EXPECT_EQ(vm::songOptions.randomPickFromAllBins, 12);
    EXPECT_EQ(vm::singing::learningBox.singLessonIndex, 24);
    EXPECT_EQ(vm::exercisePoints[vm::singing_lesson::kLearningBoxPointsEntry], 0);
    EXPECT_EQ(vm::songOptions.assistanceVoice, 1);
    EXPECT_FALSE(vm::songOptions.showAmplitudeProgression);
    EXPECT_TRUE(vm::songOptions.showScope);
    // A limit worked out earlier stays.
    enter(ii::kSetUpTopic);
    // Entered a second time with a limit already there: the set-up must fill in a missing limit
    // only, so 3000 survives although the beat would give 5200.
    ii::lessonState.exercise.answerTimeLimitMs = 3000;
    for (int i = 0; i < 4 && shell().frameCounter <= ii::kSetUpFrame; ++i) frame();
    EXPECT_EQ(ii::lessonState.exercise.answerTimeLimitMs, 3000);
    // The terms page works it out as its entry ends.
    ii::lessonState.exercise.answerTimeLimitMs = 0;
    // A faster beat gives a limit unlike the earlier 5200: 4 x 500 + 1000 = 3000.
    vm::songTiming.beatDurationMs = 500;
    enter(12);
    // The start frame is read from the topic table, so the loop below stops two frames into the
    // page's entry wherever that page lies.
    const int32_t termsStart = vm::findTopic(ii::lesson, 12)->startFrame;
    for (int i = 0; i < 6 && shell().frameCounter < termsStart + 2; ++i) frame();
    // Still zero before the frame that ends the entry; the single frame() after it has to make the
    // difference.
    EXPECT_EQ(ii::lessonState.exercise.answerTimeLimitMs, 0);
    frame();
    EXPECT_EQ(ii::lessonState.exercise.answerTimeLimitMs, 3000);
}

// A whole run: five items answered right, wrong, not at all, and twice more,
// with the pages and the frames the script goes through.
TEST_F(IntervalsIntroLesson, AFiveItemRunJudgesMarksAndCountsEachAnswer) {
    requireSources();
    enter(ii::kSetUpTopic);
    // Runs frames until the condition holds, or fails at the limit. ASSERT_TRUE returns from the
    // lambda alone, so the test itself goes on after such a failure.
    auto runUntil = [](auto done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) frame();
        ASSERT_TRUE(done());
    };
    runUntil([] { return shell().lessonprogress == ii::prepareUserWideExercise; });
    EXPECT_EQ(shell().frameCounter, ii::kPauseStart);
    // Only the major third (4 half steps, item 7) and the major sixth (9, item 12) are asked.
    auto& excluded = ii::lessonState.exercise.narrowWideSelection.trainingExcluded;
    // The reference stays bound to the lesson's own selection, so the changes made here and in the
    // loop are what the next pick sees.
    excluded.fill(1);
    excluded[4] = 0;
    // One round: the item that may be asked, the click that answers it, the expected judgement and
    // the streak stored afterwards.
    struct Item {
        int32_t allowed;           // the one item left asked
        vm::Widget* click;         // none: the time runs out
        bool right;
        int32_t streakAfter;
    };
    // Item 7 is answered right and then wrong, taking its streak from 1 back to 0. Item 12 runs
    // out of time and is then answered right twice, giving 0, 1 and 2. Each kind of judgement is
    // met, and the counts are kept per item.
    const Item items[] = {{7, &ii::lessonState.narrowArea, true, 1},
                          {7, &ii::lessonState.wideArea, false, 0},
                          {12, nullptr, false, 0},
                          {12, &ii::lessonState.wideArea, true, 1},
                          {12, &ii::lessonState.wideArea, true, 2}};
    int32_t index = 0;
    for (const Item& item : items) {
        SCOPED_TRACE(index++);
        // With a single item left asked, the random pick has one possible result, so the sound,
        // the right area and the count are known beforehand.
        excluded.fill(1);
        excluded[static_cast<std::size_t>(item.allowed - 3)] = 0;
        runUntil([] { return shell().lessonprogress == ii::getExerciseAnswer; });
        EXPECT_EQ(shell().frameCounter, 1);  // the pause's jump is counted on
        frame();
        // The pick is made on the state's first frame, the one just run, so it can't be read
        // before it.
        EXPECT_EQ(ii::lessonState.exercise.intervalPick, item.allowed);
        EXPECT_NE(vm::voiceSequencer.sequencerState, 0);  // the interval sounds
        // A lead-in of 2, the first note for 45, a gap of 3 and the second note for 45: the two
        // notes sound one after the other.
        EXPECT_EQ(vm::voiceSequencer.sequencerTimes, (std::array<int32_t, 9>{2, 45, 3, 45, 0, 0, 0, 0, 0}));
        EXPECT_TRUE(ii::lessonState.exercise.followSequencerHighlight);
        // Emptied after the item has sounded, so that the last entry further down must come from
        // the feedback.
        happened.clear();
        if (item.click) {
            // Some frames pass before the click, well short of the 112 that the time limit allows.
            for (int i = 0; i < 10; ++i) frame();
            input.click(*item.click);
            frame();  // the action
            // The click's action stores only the answer, 1 for narrow and 2 for wide. The change
            // to the feedback comes with the frame after it, which is why two frames are run.
            EXPECT_EQ(ii::lessonState.exercise.narrowWideAnswer, item.click == &ii::lessonState.narrowArea ? 1 : 2);
            frame();
        } else {
            runUntil([] { return shell().lessonprogress == ii::exerciseFeedback; });
            // The time limit passed: 46.44 ms x 112 frames is over 5200 ms.
        }
        ASSERT_EQ(shell().lessonprogress, ii::exerciseFeedback);
        EXPECT_EQ(shell().frameCounter, ii::kFeedbackStart);
        frame();
        // An answer, right or wrong, starts clip 1 on the first feedback frame; running out of
        // time plays sound 278 instead.
        EXPECT_EQ(happened.back(), item.click ? "say1@23823" : "sound278@23823");
        frame();
        frame();
        EXPECT_EQ(shell().frameCounter, ii::kMarksStart);  // three frames of the first segment
        frame();
        vm::Widget* answered = item.click;
        // Items below 9, the tritone's number, belong to the narrow area and those above it to the
        // wide one: 7 is narrow, 12 is wide.
        vm::Widget& rightArea = item.allowed < 9 ? ii::lessonState.narrowArea : ii::lessonState.wideArea;
        if (answered) {
            // At first the clicked area is only marked as chosen, in the same colour for right and
            // wrong; the solution comes later.
            EXPECT_EQ(answered->kind, vm::WidgetKind::yellowMarkerArea);
        }
        runUntil([] { return shell().frameCounter > ii::kReplayStart; });
        // By the replay, the right area is green, also when it wasn't the one clicked or nothing
        // was. After a right answer it is the same area, which goes from yellow to green.
        EXPECT_EQ(rightArea.kind, vm::WidgetKind::greenMarkerArea);
        // A wrong choice keeps its yellow mark beside the green one, so the user can compare the
        // two.
        if (answered && !item.right) {
            EXPECT_EQ(answered->kind, vm::WidgetKind::yellowMarkerArea);
        }
        // The streak is kept under the item's number less 3 and is already brought up to date by
        // the time the replay starts.
        EXPECT_EQ(ii::lessonState.exercise.narrowWideSelection.trainingCounts[static_cast<std::size_t>(item.allowed - 3)],
                  item.streakAfter);
        EXPECT_NE(vm::voiceSequencer.sequencerState, 0);  // played again, after a shorter lead-in
        EXPECT_EQ(vm::voiceSequencer.sequencerTimes, (std::array<int32_t, 9>{1, 45, 3, 45, 0, 0, 0, 0, 0}));
        // The end of the feedback leads to the next item or, after the fifth, to the next page, so
        // the loop waits for a change of state and not for a particular one.
        runUntil([] { return shell().lessonprogress != ii::exerciseFeedback; }, 200);
    }
    EXPECT_EQ(shell().lessonprogress, ii::payAttentionToRelative);
    EXPECT_EQ(shell().currentTopic, ii::kRelativeTopic);
    EXPECT_EQ(shell().frameCounter, 24003);
    EXPECT_EQ(ii::lessonState.exercise.itemsLeft, 0);
    // The total adds up the streaks as they stand: 0 for item 7, broken by the wrong answer, and 2
    // for item 12.
    EXPECT_EQ(ii::totalPoints(ii::lessonState.exercise.narrowWideSelection, true), 2);
    // Nothing of the run is written to the user's file.
    for (const std::string& h : happened) EXPECT_EQ(h.find("written"), std::string::npos);
}

TEST_F(IntervalsIntroLesson, AnItemWaitingLongerThanItsCounterRunsCountsOnFromOne) {
    requireSources();
    enter(ii::kAnswerTopic);
    // Set after the topic is entered and far longer than the counter's run, so the wrap comes
    // before the time is up.
    ii::lessonState.exercise.answerTimeLimitMs = 600000;  // ten minutes to answer
    frame();
    const int32_t pick = ii::lessonState.exercise.intervalPick;
    // Runs until the counter has just passed the wrap frame; the loop's limit ends the test if it
    // stops short.
    for (int i = 0; i < 1200 && shell().frameCounter <= ii::kAnswerWrapFrame; ++i) frame();
    ASSERT_EQ(shell().frameCounter, ii::kAnswerWrapFrame + 1);
    // This frame takes the counter back to 1 without leaving the answer state.
    frame();
    EXPECT_EQ(shell().frameCounter, 1);
    EXPECT_EQ(shell().lessonprogress, ii::getExerciseAnswer);
    frame();
    // Counting goes on from the wrapped value, so the counter isn't stuck at 1.
    EXPECT_EQ(shell().frameCounter, 2);
    // The same item goes on: it is not picked and played again.
    EXPECT_TRUE(ii::lessonState.exercise.stateSetUpDone);
    EXPECT_EQ(ii::lessonState.exercise.intervalPick, pick);
}

TEST_F(IntervalsIntroLesson, TheMarksEndEarlyOnlyWhenFourBeatsAreShorterThanTheirFortyFrames) {
    vm::songTiming.beatDurationMs = 1050;
    // Four beats of 1050 ms last about 90 frames of 46.44 ms, more than the forty frames of the
    // marks, so nothing is cut short.
    EXPECT_FALSE(ii::marksEndEarly(23902));
    vm::songTiming.beatDurationMs = 200;  // four beats: 17 frames
    // 800 ms divided by 46.44 ms is 17.2, and the fraction is dropped.
    EXPECT_EQ(ii::beatTicks(4), 17);
    EXPECT_FALSE(ii::marksEndEarly(23900));
    EXPECT_TRUE(ii::marksEndEarly(23901));
    // The limit is passed on frame 112, at 112 x 46.44 = 5201 ms; frame 111 is only at 5155 ms.
    EXPECT_TRUE(ii::timeLimitPassed(5200, 112));
    EXPECT_FALSE(ii::timeLimitPassed(5200, 111));
    // With no limit worked out, the time is over on the first frame, so a limit must be there
    // before an item is asked.
    EXPECT_TRUE(ii::timeLimitPassed(0, 1));
}

// ---- Figures ----

TEST_F(IntervalsIntroLesson, PitchBarsStandAtTheirLadderLinesButGSharp) {
    EXPECT_EQ(ii::pitchBarHeight(27), 167);
    EXPECT_EQ(ii::pitchBarHeight(35), 419);
    EXPECT_EQ(ii::pitchBarHeight(44), 682);
    // Notes below 27 or above 44 have no bar and give -1, which a caller has to tell from a
    // height.
    EXPECT_EQ(ii::pitchBarHeight(26), -1);
    EXPECT_EQ(ii::pitchBarHeight(45), -1);
    // Eight lines apart make 243.2 pixels, so neighbouring lines are 30.4 apart and the higher
    // line number has the smaller y.
    EXPECT_DOUBLE_EQ(ii::ladderLineY(4), 409.4);
    EXPECT_DOUBLE_EQ(ii::ladderLineY(12), 166.2);
}


// ---- The narrated pages, walked frame by frame ----

// What a walk through the pages saw: the frame of each example request with
// its two notes and kind, each jump of the counter and each change of page.
struct Example {
    // The two notes are kept in ascending order whichever voice plays them.
    int32_t frame, low, high;
    bool harmonic;
    // The default comparison lets whole lists of examples be checked at once.
    bool operator==(const Example&) const = default;
};
// Used for two lists: for jumps, `to` is the new frame counter; for page changes, it is the topic
// reached.
struct Move {
    int32_t frame, to;
    bool operator==(const Move&) const = default;
};
// The result of one walk. A last lesson of 0 means that none was stored.
struct Walk {
    std::vector<Example> examples;
    std::vector<Move> jumps, topics;
    int32_t lastLesson = 0;
    int32_t lastLessonFrame = 0;
};

// The timed sequence's times are written only by a request: a sentinel
// there shows the frame that made one.
constexpr std::array<int32_t, 9> kNoRequest{-7, -7, -7, -7, -7, -7, -7, -7, -7};

// Written by the fixture's hook, which is a lambda without captures and so can't reach a Walk;
// walk() copies both values at its end.
int32_t recordedLastLesson = 0;
int32_t recordedLastLessonFrame = 0;

// Picks the speech out of the list in its order. The prefix "say" doesn't match "sound" or "step"
// entries, so those drop out.
std::vector<std::string> says() {
    std::vector<std::string> out;
    for (const std::string& s : happened)
        if (s.rfind("say", 0) == 0) out.push_back(s);
    return out;
}

class IntervalsIntroPages : public IntervalsIntroLesson {
protected:
    void SetUp() override {
        IntervalsIntroLesson::SetUp();
        recordedLastLesson = 0;
        // Keeps the lesson's number and the frame on which it was stored, instead of storing it
        // for the user.
        ii::lesson.output.recordLastLesson = [](int32_t lesson) {
            recordedLastLesson = lesson;
            recordedLastLessonFrame = ii::lesson.shell.frameCounter;
        };
    }

    // From the topic's first frame until the state `until` is reached (or the
    // lesson is left).
    static Walk walk(int32_t topic, int32_t until, int32_t limit = 30000) {
        Walk w;
        enter(topic);
        for (int i = 0; i < limit; ++i) {
            const int32_t state = shell().lessonprogress;
            // State and counter are read before the frame runs, so an event is listed under the
            // frame that caused it and not under the one that follows.
            const int32_t before = shell().frameCounter;
            // Two ways to end: the wanted state is reached, or the lesson is no longer the current
            // screen. Passing -1, which is no state, makes the walk go on until the lesson is
            // left.
            if (state == until || vm::session.currentScreen != vm::intervalsIntroScreen) break;
            // Set anew for each frame, so that any other value afterwards means that an example
            // was requested on exactly this frame.
            vm::voiceSequencer.sequencerTimes = kNoRequest;
            frame();
            if (vm::voiceSequencer.sequencerTimes != kNoRequest) {
                // The voices the sequencer plays, put aside as the example starts.
                const auto& played = vm::savedVoiceSets.savedVoiceSetA.exercise;
                const int32_t a = played[1].note, b = played[2].note;
                // The third time tells the two kinds apart: it is the gap between notes played in
                // turn and is 0 when they sound together.
                w.examples.push_back({before, std::min(a, b), std::max(a, b), vm::voiceSequencer.sequencerTimes[2] == 0});
                const bool melodic = vm::voiceSequencer.sequencerTimes[2] == 3;
                // An example in turn takes 2, 45, 3, 45; one sounding together takes 2 and 90, so
                // its notes hold for as long as both single notes together.
                EXPECT_EQ(vm::voiceSequencer.sequencerTimes,
                          melodic ? (std::array<int32_t, 9>{2, 45, 3, 45, 0, 0, 0, 0, 0})
                                  : (std::array<int32_t, 9>{2, 90, 0, 0, 0, 0, 0, 0, 0}))
                    << before;
                // Notes played in turn end with voice 2. Sounding together, they are one step of
                // the sequence, which ends at 1.
                EXPECT_EQ(vm::voiceSequencer.sequencerLastVoice, melodic ? 2 : 1) << before;
            }
            // A change of page also moves the counter, so it is looked for first and isn't listed
            // as a jump as well. A counter that stayed where it was is a held frame and no jump
            // either.
            if (shell().lessonprogress != state || vm::session.currentScreen != vm::intervalsIntroScreen) {
                w.topics.push_back({before, shell().currentTopic});
            } else if (shell().frameCounter != before + 1 && shell().frameCounter != before) {
                w.jumps.push_back({before, shell().frameCounter});
            }
        }
        w.lastLesson = recordedLastLesson;
        w.lastLessonFrame = recordedLastLessonFrame;
        return w;
    }

    // Every clip the pages' rows start, on its row's first frame, in order.
    static std::vector<std::string> rowClips(std::initializer_list<int32_t> topics) {
        std::vector<std::string> out;
        for (int32_t topic : topics) {
            for (const vm::ScriptRow& row : vm::findTopic(ii::lesson, topic)->script.rows) {
                // Rows without a clip have no positive narration number and add nothing to the
                // list.
                if (row.narration > 0) out.push_back("say" + std::to_string(row.narration) + "@" + std::to_string(row.first));
                // Silent Night plays from the page's own cue, on the row's first frame.
                if (row.first == 2999) out.push_back("say33@2999");
                if (row.first == 3129) out.push_back("say34@3129");
            }
        }
        return out;
    }
};

TEST_F(IntervalsIntroPages, FromTheWelcomeToTheExerciseEveryCueExampleJumpAndPageComesAtItsFrame) {
    requireSources();  // the examples sound through the voice players
    // The figures set the exercise voices for their drawing: an example must
    // set its own interval up.
    narratedDrawing = [](const vm::PageRow&, int32_t) { vm::setUpIntervalVoices(40, 5, false); };
    // Stops on reaching the exercise's set-up page, so none of the options it chooses have been
    // applied yet.
    const Walk w = walk(ii::welcome, ii::narrowWideExercise);

    // Every row's clip on its first frame, and nothing else.
    EXPECT_EQ(says(), rowClips({2, 3, 4, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}));
    // The list above is built from the lesson's own rows and would move along with them; these
    // fixed frames also catch a row that was shifted in the table.
    for (const char* spot : {"say3@22", "say274@934", "say275@974", "say167@2316", "say79@7641", "say187@18417",
                             "say187@19027", "say203@20073", "say204@20129", "say236@23623"}) {
        EXPECT_NE(std::find(happened.begin(), happened.end(), spot), happened.end()) << spot;
    }

    // The frame of the request, the lower and the upper note, and whether they sound together.
    // Notes count in half steps, so 27 and 34 make a fifth of 7, while 36 and 39, the inversion of
    // 27 and 36, make a third of 3.
    const std::vector<Example> examples{
        {72, 27, 34, false},    {241, 29, 36, false},   {1030, 27, 34, false},  {1130, 29, 36, false},
        {6092, 27, 34, false},  {6333, 27, 34, false},  {6567, 27, 34, true},   {13494, 27, 36, true},
        {13676, 36, 39, true},  {15719, 27, 27, false}, {15910, 27, 32, false}, {16105, 27, 34, false},
        {16300, 27, 39, false}, {17128, 27, 29, false}, {17249, 27, 31, false}, {17371, 27, 36, false},
        {17494, 27, 38, false}, {18731, 27, 28, false}, {19294, 27, 30, false}, {20697, 27, 33, false},
        {21113, 27, 35, false}, {21241, 27, 37, false},
    };
    EXPECT_EQ(w.examples, examples);

    // Each jump leaves out the rest of a 40-frame page entry: it comes two frames after the page's
    // start and lands 40 after it, as for the page at 5500, which goes from 5502 to 5540.
    const std::vector<Move> jumps{{5502, 5540},   {5862, 5900},   {10638, 10676}, {11098, 11136},
                                  {12975, 13013}, {17631, 17669}, {19431, 19469}, {21389, 21427}};
    EXPECT_EQ(w.jumps, jumps);
    // The frame on which each page ended and the topic it led to. All thirteen changes come from
    // the script alone, as no button is clicked during the walk.
    const std::vector<Move> topics{{2372, 3},   {2678, 4},   {5460, 11},  {5820, 12},  {6729, 13},
                                   {10596, 14}, {11056, 15}, {12933, 16}, {14317, 17}, {17589, 18},
                                   {19389, 19}, {21347, 20}, {23663, 21}};
    EXPECT_EQ(w.topics, topics);

    // The narrow/wide category is rewritten once, as the terms page begins;
    // no page but the last stores a lesson.
    EXPECT_EQ(std::count(happened.begin(), happened.end(), "written@5862"), 1);
    // Together with the line above, this says that the one write of the walk is the one at 5862.
    EXPECT_EQ(std::count_if(happened.begin(), happened.end(), [](const std::string& s) { return s.rfind("written", 0) == 0; }), 1);
    EXPECT_EQ(w.lastLesson, 0);
    // Each load comes one frame after its page's start: the page at 2412 loads at 2413, the one at
    // 6829 at 6830.
    for (const char* load : {"Images38@2", "Images38@2413", "Images38@5861", "Images40@6830", "Images41@12974",
                             "Images42@14338", "Images42@19430", "Images43@21388"}) {
        EXPECT_NE(std::find(happened.begin(), happened.end(), load), happened.end()) << load;
    }
    // Worked out by the terms page on the way, from the fixture's beat of 1050 ms.
    EXPECT_EQ(ii::lessonState.exercise.answerTimeLimitMs, 5200);
    EXPECT_EQ(vm::songOptions.trainingsMode, 0);
}

TEST_F(IntervalsIntroLesson, TheMinorTritoneAndChromaticPagesShowTheirChartStepsPicturesAndTeacherRowByRow) {
    // A frame with the figure, the chart step and the teacher's place planned for it.
    struct Case {
        int32_t frame, figure, step, teacherX, teacherY;
    };
    namespace f = ii::fig;
    // Each row's first frame (and the steps inside the first long row), as
    // the pages are written: figure, chart step, where the teacher stands.
    constexpr Case kMinor[] = {
        {17669, f::numbersChart, 45, 610, 175}, {17911, f::numbersChart, 45, 610, 175}, {17995, f::namesChart, 1, 610, 175},
        {18035, f::namesChart, 2, 610, 175},    {18115, f::namesChart, 4, 610, 175},    {18155, f::namesChart, 5, 610, 175},
        {18195, f::namesChart, 5, 160, 175},    {18256, f::namesChart, 6, 160, 175},    {18276, f::namesChart, 6, 205, 175},
        {18296, f::namesChart, 7, 250, 175},    {18336, f::namesChart, 7, 250, 175},    {18372, f::namesChart, 8, 250, 175},
        {18417, f::namesChart, 8, 250, 175},    {18475, f::namesChart, 9, 220, 175},    {18504, f::namesChart, 10, 220, 175},
        {18573, f::namesChart, 10, 200, 175},   {18643, f::namesChart, 10, 250, 175},   {18694, f::namesChart, 11, 220, 175},
        {18731, f::namesChart, 11, 220, 175},   {18826, f::namesChart, 11, 330, 175},   {18903, f::namesChart, 12, 330, 175},
        {18943, f::namesChart, 13, 420, 175},   {18983, f::namesChart, 14, 420, 175},   {19027, f::namesChart, 14, 420, 175},
        {19085, f::namesChart, 15, 400, 175},   {19114, f::namesChart, 16, 400, 175},   {19183, f::namesChart, 16, 380, 175},
        {19256, f::namesChart, 17, 400, 175},   {19294, f::namesChart, 17, 400, 175},   {19389, f::namesChart, 17, 400, 175},
    };
    // The page takes up the names chart at step 17, where the minor page ended. The chart gives
    // way to the ladder and the whole tones from 19860 to 20512 and comes back at step 19, the
    // step it was left on.
    constexpr Case kTritone[] = {
        {19469, f::namesChart, 17, 590, 175},   {19578, f::namesChart, 17, 590, 175},   {19694, f::namesChart, 18, 590, 175},
        {19734, f::namesChart, 19, 680, 175},   {19774, f::namesChart, 19, 680, 175},   {19860, f::ladderPage, 0, 570, 180},
        {19900, f::ladderPage, 0, 570, 180},    {20005, f::ladderPage, 0, 570, 180},    {20073, f::ladderPage, 0, 570, 180},
        {20169, f::wholeTones, 0, 710, 120},    {20252, f::wholeTones, 0, 710, 180},    {20327, f::wholeTones, 0, 710, 180},
        {20513, f::namesChart, 19, 680, 175},   {20577, f::namesChart, 20, 680, 175},   {20597, f::namesChart, 20, 680, 175},
        {20677, f::namesChart, 21, 680, 175},   {20697, f::namesChart, 21, 680, 175},   {20801, f::namesChart, 21, 770, 175},
        {20886, f::namesChart, 22, 770, 175},   {20926, f::namesChart, 23, 860, 175},   {20966, f::namesChart, 24, 860, 175},
        {21006, f::namesChart, 25, 860, 175},   {21046, f::namesChart, 26, 860, 175},   {21086, f::namesChart, 27, 840, 175},
        {21113, f::namesChart, 27, 840, 175},   {21213, f::namesChart, 28, 1040, 175},  {21241, f::namesChart, 28, 1040, 175},
        {21347, f::namesChart, 28, 1040, 175},
    };
    // The summary's step is a stage that jumps from 0 to 7 and then to 8, while the teacher climbs
    // from y 260 to 160 to make way for it. The chart before it stays on its last step, 28.
    constexpr Case kChromatic[] = {
        {21427, f::namesChart, 28, 570, 170},   {21881, f::namesChart, 28, 570, 170},   {21962, f::overlay, 0, 715, 280},
        {22113, f::overlay, 0, 715, 280},       {22233, f::overlay, 0, 745, 280},       {22424, f::overlay, 0, 745, 280},
        {22499, f::namesChart, 28, 570, 170},   {22834, f::namesChart, 28, 570, 170},   {22910, f::summary, 0, 730, 260},
        {22922, f::summary, 7, 730, 210},       {23042, f::summary, 8, 730, 160},       {23146, f::none, 0, 730, 160},
        {23223, f::exerciseScreen, 0, 730, 72}, {23451, f::exerciseScreen, 0, 730, 72}, {23516, f::exerciseScreen, 0, 730, 72},
        {23556, f::exerciseScreen, 0, 900, 72}, {23623, f::exerciseScreen, 0, 730, 72}, {23663, f::exerciseScreen, 0, 730, 72},
    };
    // planFrame works from a state and a frame number alone, so frames can be checked in any order
    // without running the lesson up to them.
    auto check = [](int32_t state, std::span<const Case> cases) {
        for (const Case& c : cases) {
            const ii::IntroFrame plan = ii::planFrame(state, c.frame);
            EXPECT_EQ(plan.figure, c.figure) << c.frame;
            // The step is compared for the two charts and the summary; for the other figures it
            // isn't part of what this table fixes.
            if (c.figure == f::namesChart || c.figure == f::numbersChart || c.figure == f::summary) {
                EXPECT_EQ(plan.step, c.step) << c.frame;
            }
            // Asserted because the next lines read through the optional. A failure leaves the
            // lambda, so the rest of that page's cases are skipped while the other pages are still
            // checked.
            ASSERT_TRUE(plan.base.teacher.has_value()) << c.frame;
            EXPECT_EQ(plan.base.teacher->x, c.teacherX) << c.frame;
            EXPECT_EQ(plan.base.teacher->y, c.teacherY) << c.frame;
        }
    };
    check(ii::introducingMinorIntervals, kMinor);
    check(ii::introducingTritone, kTritone);
    check(ii::chromaticIntervals, kChromatic);

    // The ladder page's marks: picture 29 beside it until the whole tones are
    // counted, one whole-tone bracket, then three; the picture mark throughout.
    using Ladder = ii::TritoneLadder;
    const ii::PointAt mark{550, 312};
    // The frames come in pairs on either side of a change, as with 20168 and 20169, so a change
    // that comes one frame early or late is caught.
    for (auto [frame, ladder] : {std::pair{19859, Ladder{}}, {19860, Ladder{true, true, 0, mark}},
                                 {20168, Ladder{true, true, 0, mark}}, {20169, Ladder{true, false, 1, mark}},
                                 {20251, Ladder{true, false, 1, mark}}, {20252, Ladder{true, false, 3, mark}},
                                 {20512, Ladder{true, false, 3, mark}}, {20513, Ladder{}}})
        EXPECT_EQ(ii::tritoneLadderAt(frame), ladder) << frame;
}

TEST_F(IntervalsIntroPages, TheWelcomesTeacherFollowsTheRepeatedFifthsNoteByNote) {
    requireSources();
    // Where the plan puts the teacher on each drawn frame of the two repeats,
    // and what the sequencer was playing then.
    struct Seen {
        // What the sequencer was doing on a drawn frame and the x at which the plan placed the
        // teacher.
        int32_t frame, sequencerState, x;
    };
    // Static so that the drawing hook, a lambda without captures, can reach it; cleared at once
    // because a static list would keep the entries of an earlier run in the same process.
    static std::vector<Seen> seen;
    seen.clear();
    narratedDrawing = [](const vm::PageRow& page, int32_t frame) {
        // The two repeats fill the frames 1030 to 1129 and 1130 to 1229; what is drawn outside
        // them isn't wanted.
        if (frame < 1030 || frame > 1229) return;
        const ii::IntroFrame f = ii::planFrame(page.state, frame);
        ASSERT_TRUE(f.base.teacher.has_value());
        seen.push_back({frame, vm::voiceSequencer.sequencerState, f.base.teacher->x});
    };
    enter(ii::welcome);
    for (int i = 0; i < 1300 && shell().frameCounter <= 1229; ++i) frame();
    // One entry for each of the 200 frames, so each was drawn exactly once. A shorter list would
    // let the loop below pass on too little.
    ASSERT_EQ(seen.size(), 200u);
    // The checks in the loop apply only while a note sounds. These counts show that enough such
    // frames were met for them to mean something.
    int lowerAfterSixFrames = 0, upperWhileSecondSounds = 0;
    for (const Seen& s : seen) {
        const bool first = s.frame < 1130;
        // The upper note of each fifth stands 40 pixels to the right of the lower one, and the
        // second fifth 170 to the right of the first.
        const int32_t lower = first ? 145 : 315, upper = first ? 185 : 355;
        // States 15 and 22 belong to the first note, 16, 24 and 18 to the second. In other states,
        // such as 0, no place is checked.
        const bool playsFirst = s.sequencerState == 15 || s.sequencerState == 22;
        const bool playsSecond = s.sequencerState == 16 || s.sequencerState == 24 || s.sequencerState == 18;
        if (playsFirst) {
            EXPECT_EQ(s.x, lower) << s.frame;
        }
        if (playsSecond) {
            EXPECT_EQ(s.x, upper) << s.frame;
        }
        // The row's sixth frame is 1035 or 1135. Frames after it count only if the first note is
        // still sounding, which is where the place depends on the sequencer and not on the frame.
        lowerAfterSixFrames += playsFirst && s.frame > (first ? 1035 : 1135) ? 1 : 0;
        upperWhileSecondSounds += playsSecond ? 1 : 0;
    }
    // The first note holds 45 ticks after a lead-in of 2: the teacher stays
    // by it well past the row's sixth frame, in both repeats.
    EXPECT_GT(lowerAfterSixFrames, 60);
    EXPECT_GT(upperWhileSecondSounds, 60);
}

TEST_F(IntervalsIntroPages, TheLastPageSpeaksToItsEndThenStoresLessonSeventyEightAndLeaves) {
    requireSources();
    // No state is -1, so this walk runs until the lesson itself returns to the menu.
    const Walk w = walk(ii::kRelativeTopic, -1);
    // The entry that starts at 24003 is left two frames later for 24003 + 40.
    EXPECT_EQ(w.jumps, (std::vector<Move>{{24005, 24043}}));
    // The page ends by going to the leaving topic, not to another page, and the lesson is stored
    // on that same frame, as the check for 27884 below shows.
    EXPECT_EQ(w.topics, (std::vector<Move>{{27884, ii::kLeavingTopic}}));
    EXPECT_EQ(says(), rowClips({25}));
    EXPECT_EQ(says().front(), "say237@24043");
    EXPECT_EQ(says().back(), "say273@27694");
    EXPECT_EQ(w.lastLesson, 78);
    EXPECT_EQ(w.lastLessonFrame, 27884);
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    // The last page puts the exercise into trainings mode with its notes on the staff, although
    // this walk never went through the exercise's set-up.
    EXPECT_NE(vm::songOptions.trainingsMode, 0);
    EXPECT_TRUE(ii::lessonState.exercise.showNotesOnStaff);
}

TEST_F(IntervalsIntroPages, NextPageOnTheItemGoesToTheLastPageAndStaysThere) {
    requireSources();
    enter(ii::kAnswerTopic);
    // A few frames let the item be picked and begin to sound, so the paging happens in the middle
    // of it.
    for (int i = 0; i < 5; ++i) frame();
    input.click(ii::lessonState.nextPage);
    // Running on for a while shows that the one click pages just once: it isn't applied again to
    // the last page, where it would leave the lesson.
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(vm::session.currentScreen, vm::intervalsIntroScreen);
    EXPECT_EQ(shell().lessonprogress, ii::payAttentionToRelative);
}

TEST_F(IntervalsIntroPages, LeavingTheLastPageByNextPageOrQuitStoresNoLesson) {
    requireSources();
    for (vm::Widget* button : {&ii::lessonState.nextPage, &ii::lessonState.quit}) {
        // The first round ends at the menu, so the screen is set back before the lesson is entered
        // for the second button.
        vm::session.currentScreen = vm::intervalsIntroScreen;
        enter(ii::kRelativeTopic);
        // Well inside the page but far from its end, since the lesson is stored on its last frame
        // only.
        for (int i = 0; i < 300; ++i) frame();
        input.click(*button);
        frame();
        EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
        EXPECT_EQ(recordedLastLesson, 0);
    }
}

TEST_F(IntervalsIntroPages, EachPageBeginsWithItsEntryAndItsHeadingSwitchesAtItsFrames) {
    struct Case {
        int32_t state, frame;
        const char* title;
        int32_t x;
    };
    // Most cases come in pairs around the frame where a heading changes, as with 7045 and 7046.
    // The x goes with the text: 20 for most headings, 560 for the others.
    const Case cases[] = {
        {ii::welcome, 1, "Introduction: Characteristics of Intervals", 20},
        {ii::semitoneOrHalfstep, 7045, "Introduction: The Semitone - the smallest distance", 20},
        {ii::semitoneOrHalfstep, 7046, "Introduction: The Semitone or the half-step", 560},
        {ii::introMajorIntervals, 11135, "Introduction: The intervals number", 20},
        {ii::introMajorIntervals, 11136, "Introduction: Interval number and Quality", 560},
        {ii::introMajorIntervals, 11649, "Introduction: Interval numbers", 20},
        {ii::introIntervalInversion, 13360, "Introduction: Interval Qualities", 20},
        {ii::introIntervalInversion, 13361, "Introduction: Interval Inversion", 560},
        {ii::introducingPerfectIntervals, 16990, "Introduction: Introducing Perfect Intervals", 20},
        {ii::introducingPerfectIntervals, 16991, "Introduction: Introducing Major Intervals", 20},
        {ii::introducingTritone, 20801, "Introduction: Completing the 12 Simple Intervals", 20},
        {ii::chromaticIntervals, 22909, "Introduction: Chromatic Intervals", 20},
        {ii::chromaticIntervals, 22910, "Introduction: Summary Interval Number and Quality", 20},
        {ii::chromaticIntervals, 23223, "Introduction: Narrow and Wide Intervals", 20},
        {ii::payAttentionToRelative, 27884, "Introduction: Look for relative characteristics", 20},
    };
    for (const Case& c : cases) {
        const ii::IntroFrame f = ii::planFrame(c.state, c.frame);
        EXPECT_EQ(f.base.heading.view(), c.title) << c.frame;
        EXPECT_EQ(f.title.x, c.x) << c.frame;
    }
    // Before a page's first frame the heading names the state.
    vm::session.lessonProgressName = "Welcome";
    // Frame 0 comes before the welcome's first frame, 1, so no row gives a heading and the
    // session's state name is put after the common beginning.
    EXPECT_EQ(ii::planFrame(ii::welcome, 0).base.heading.view(), "Introduction: Welcome");

    // The entries: sources stopped, the pictures loaded, the options shared,
    // and the rest of the entry skipped (state 17 runs all of its 40 frames).
    requireSources();
    // Topic 14 stands for the pages that skip their entry, 17 is the one that runs through it.
    for (int32_t topic : {14, 17}) {
        happened.clear();
        enter(topic);
        const int32_t s = shell().frameCounter;
        // The entry starts on hold, so the first of the four frames doesn't move the counter. The
        // next two bring it to s + 2, and the fourth either jumps to s + 40 or counts on to s + 3.
        for (int i = 0; i < 4; ++i) frame();
        const bool skips = topic != 17;
        EXPECT_EQ(shell().frameCounter, skips ? s + 40 : s + 3) << topic;
        EXPECT_EQ(vm::songOptions.AcceptMinimum, 75);
        EXPECT_EQ(vm::songOptions.countOffMode, 2);
    }
}

TEST_F(IntervalsIntroPages, RowsShowTheirTeacherBalloonAndFigureWithTheChangesInsideThem) {
    // A frame with the teacher's place, the figure and its step, and the first line of the
    // balloon.
    struct Case {
        int32_t state, frame, teacherX, teacherY;
        int32_t figure, step;
        const char* balloonLine;  // "": none
    };
    // Several frames lie inside a row, where something changes without a new row beginning: at
    // 2317 the teacher has moved from where 2316 showed him, and at 16849 the balloon of 16848 is
    // gone.
    const Case cases[] = {
        {ii::welcome, 22, 170, 272, ii::fig::entryStaff, 0, "Listen carefully to this interval!"},
        {ii::welcome, 179, 200, 272 + 65, ii::fig::entryStaff, 0, ""},  // rising with the growing staff
        {ii::welcome, 961, 315, 242, ii::fig::twoFifths, 0, "One"},
        {ii::welcome, 2316, 410, 312, ii::fig::twoFifths, 2, ""},
        {ii::welcome, 2317, 342, 137, ii::fig::twoFifths, 2, ""},
        {ii::semitoneOrHalfstep, 7066, 550, 260, ii::fig::ladder, 0, ""},
        {ii::semitoneOrHalfstep, 7567, 350, 172, ii::fig::ladder, 0, "3"},
        {ii::semitoneOrHalfstep, 7641, 350, 296, ii::fig::ladder, 0, "7 half-steps"},
        {ii::semitoneOrHalfstep, 9255, 890, 80, ii::fig::ladder, 3, "as a ratio "},
        {ii::introMajorIntervals, 12602, 1020, 240, ii::fig::numbersChart, 26, ""},
        {ii::introducingPerfectIntervals, 15070, 700, 93, ii::fig::leftPicture, 0, "we see four blue full-length lines."},
        {ii::introducingPerfectIntervals, 16848, 750, 260, ii::fig::numbersChart, 39, "and thus were deemed as"},
        {ii::introducingPerfectIntervals, 16849, 750, 260, ii::fig::numbersChart, 39, ""},
        {ii::introducingMinorIntervals, 18075, 610, 175, ii::fig::namesChart, 3, ""},
        {ii::introducingTritone, 19714, 635, 175, ii::fig::namesChart, 18, ""},
        {ii::chromaticIntervals, 23556, 900, 72, ii::fig::exerciseScreen, 0, "if the heard interval has a small"},
        {ii::payAttentionToRelative, 27400, 510, 410, ii::fig::exerciseScreen, 0, "On the other hand, remember what Dorvelian said:"},
    };
    for (const Case& c : cases) {
        const ii::IntroFrame f = ii::planFrame(c.state, c.frame);
        ASSERT_TRUE(f.base.teacher.has_value()) << c.frame;
        EXPECT_EQ(f.base.teacher->x, c.teacherX) << c.frame;
        EXPECT_EQ(f.base.teacher->y, c.teacherY) << c.frame;
        EXPECT_EQ(f.figure, c.figure) << c.frame;
        EXPECT_EQ(f.step, c.step) << c.frame;
        // An empty text asks for no balloon at all, not for one with an empty line.
        if (c.balloonLine[0] == '\0') {
            EXPECT_FALSE(f.base.balloon.has_value()) << c.frame;
        } else {
            ASSERT_TRUE(f.base.balloon.has_value()) << c.frame;
            EXPECT_EQ(f.base.balloon->lines[0].view(), c.balloonLine) << c.frame;
        }
    }
    // A chart step that moves: its progress over its 40 frames.
    EXPECT_DOUBLE_EQ(ii::planFrame(ii::introducingMinorIntervals, 18095).progress, 0.5);
    // This step begins at 18372 and lasts 45 frames until 18417, so frame 18394 is 22 frames into
    // it. Steps don't all have the same length.
    EXPECT_DOUBLE_EQ(ii::planFrame(ii::introducingMinorIntervals, 18394).progress, 22.0 / 45.0);
    // Step 5 began at 18155 and is over after 40 frames; from then on it stays at its end position
    // instead of moving further.
    EXPECT_DOUBLE_EQ(ii::planFrame(ii::introducingMinorIntervals, 18195).progress, 1.0);
}

// Checks positions at the first frame, in the middle and at the last frame of each movement. The
// sliding copy covers 4.25 pixels a frame: 85 after 20 frames, and 166 after 39, rounded from
// 165.75.
TEST(IntervalsIntroMovingParts, EachMovesByItsFormulaFromItsFirstToItsLastFrame) {
    // The sliding copy of the first fifth and the Silent Night cursors.
    for (auto [frame, dx] : {std::pair{1638, 0}, {1658, 85}, {1677, 166}}) EXPECT_EQ(ii::slidingCopyOffset(frame), dx) << frame;
    // The cursor moves a little over three pixels a frame and goes back to 150 at 3129, the frame
    // on which the second recording starts.
    for (auto [frame, x] : {std::pair{2999, 150}, {3039, 278}, {3078, 402}, {3085, 424}, {3129, 150}, {3208, 402}})
        EXPECT_EQ(ii::melodyCursorX(frame), x) << frame;
    // The red frequency path, segment by segment.
    struct PathCase {
        int32_t frame;
        ii::PathTip tip;
    };
    // The segments begin at 9052, 9075, 9098 and 9121, 23 frames apart. The tip keeps its height
    // in the first and third, goes from 510 to 442 in the second and rests at its end point in the
    // last.
    for (const PathCase& c : {PathCase{9052, {0, 788, 510}}, {9063, {0, 690, 510}}, {9074, {0, 593, 510}},
                              {9075, {1, 584, 510}}, {9086, {1, 488, 476}}, {9097, {1, 393, 442}},
                              {9098, {2, 384, 439}}, {9109, {2, 288, 439}}, {9120, {2, 193, 439}},
                              {9121, {3, 184, 439}}})
        EXPECT_EQ(ii::redPathTip(c.frame), c.tip) << c.frame;
    // The inversion's lower note: right, up an octave, back left.
    struct MoveCase {
        int32_t frame;
        ii::OctaveMove m;
    };
    // The bar waits until 13543, then moves right 12 pixels a frame while the note moves 1.9. From
    // 13565 it goes up 9 pixels a frame, and from 13605 both return to where they started
    // sideways, now an octave up. The whiskers show only while the bar rests.
    for (const MoveCase& c : {MoveCase{13534, {243, 166, true, 735, false}}, {13543, {243, 166, true, 735, false}},
                              {13544, {243, 166, false, 736.9, false}}, {13554, {363, 166, false, 755.9, false}},
                              {13564, {483, 166, false, 774.9, false}}, {13565, {471, 166, false, 774.9, false}},
                              {13585, {471, 346, false, 774.9, true}}, {13604, {471, 517, false, 774.9, true}},
                              {13605, {471, 531, false, 773.0, true}}, {13624, {243, 531, false, 736.9, true}},
                              {13625, {243, 531, true, 735, true}}, {13633, {243, 531, true, 735, true}}}) {
        const ii::OctaveMove m = ii::octaveMoveAt(c.frame);
        EXPECT_EQ(m.barX, c.m.barX) << c.frame;
        EXPECT_EQ(m.barY, c.m.barY) << c.frame;
        EXPECT_EQ(m.whiskers, c.m.whiskers) << c.frame;
        // Compared with a tolerance, since adding up steps of 1.9 doesn't give exact decimal
        // values.
        EXPECT_NEAR(m.noteX, c.m.noteX, 1e-9) << c.frame;
        EXPECT_EQ(m.upper, c.m.upper) << c.frame;
    }
    // The pictures turn one a frame; the half steps are counted one by one.
    for (auto [frame, picture] : {std::pair{14789, 12}, {14797, 20}, {14805, 28}, {14806, 29}, {14828, 29}})
        EXPECT_EQ(ii::turningPicture(frame), picture) << frame;
    // The first two counts come 14 frames apart. The seventh is added at 7641, the frame on which
    // clip 79 says the number, and the count then stays at 7.
    for (auto [frame, n] : {std::pair{7531, 0}, {7532, 1}, {7545, 1}, {7546, 2}, {7640, 6}, {7641, 7}, {7696, 7}})
        EXPECT_EQ(ii::countedHalfSteps(frame), n) << frame;
}

TEST(IntervalsIntroMovingParts, TheWelcomesArrowsCountsMarksAndRisingCopyFollowTheirFrames) {
    using Marks = ii::WelcomeMarks;
    using Arrow = ii::GrowingArrow;
    // The "+7" arrows grow up each fifth over 40 frames, from the lower
    // note's middle to the upper one's; both go as the brackets stay.
    const Arrow first{true, 231, 460, 460, 222, 447}, second{true, 401, 470, 470, 392, 457};
    // The height of each arrow's tip at a frame; the rest of an arrow doesn't change while it
    // grows.
    struct SevenCase {
        int32_t frame;
        int32_t firstTip, secondTip;  // 0: not shown
    };
    // The tips rise one pixel a frame: 460 at 1298, 480 at 1318 and 500 at 1338, where the first
    // arrow stays. The second starts at 1401, and both are gone at 1451.
    for (const SevenCase& c : {SevenCase{1297, 0, 0}, {1298, 460, 0}, {1318, 480, 0}, {1338, 500, 0}, {1400, 500, 0},
                               {1401, 500, 470}, {1421, 500, 490}, {1441, 500, 510}, {1450, 500, 510}, {1451, 0, 0}}) {
        const Marks m = ii::welcomeMarksAt(c.frame);
        // The expected arrows are copies of the full-size templates with only the tip replaced, so
        // each of their other values is compared as well.
        Arrow a = first, b = second;
        a.to = c.firstTip;
        b.to = c.secondTip;
        // A hidden arrow has to equal an empty one; one that is switched off but keeps old
        // positions would fail.
        EXPECT_EQ(m.sevenArrows[0], c.firstTip ? a : Arrow{}) << c.frame;
        EXPECT_EQ(m.sevenArrows[1], c.secondTip ? b : Arrow{}) << c.frame;
    }
    // "One", "One - two." under the first fifth, then under the second.
    for (auto [frame, left, right] : {std::tuple{933, 0, 0}, {934, 1, 0}, {947, 2, 0}, {960, 2, 0}, {961, 2, 1},
                                      {974, 2, 2}, {1029, 2, 2}, {1030, 0, 0}})
        EXPECT_EQ(ii::welcomeMarksAt(frame).counted, (std::array<int32_t, 2>{left, right})) << frame;
    // The picture mark points at the first fifth, then at the second.
    using Point = std::optional<ii::PointAt>;
    // The gap from 1376 to 1401 has no mark at all, whereas at 2296 it passes from the first fifth
    // to the second without a pause.
    for (auto [frame, mark] : {std::pair{1297, Point{}}, {1298, Point{ii::PointAt{257, 460}}}, {1375, Point{ii::PointAt{257, 460}}},
                               {1376, Point{}}, {1402, Point{ii::PointAt{427, 470}}}, {1450, Point{ii::PointAt{427, 470}}}, {1451, Point{}},
                               {2149, Point{ii::PointAt{257, 460}}}, {2295, Point{ii::PointAt{257, 460}}}, {2296, Point{ii::PointAt{427, 470}}},
                               {2371, Point{ii::PointAt{427, 470}}}, {2372, Point{}}})
        EXPECT_EQ(ii::welcomeMarksAt(frame).pictureMark, mark) << frame;
    // The slid copy rises a whole tone onto D4-A4, then shows "+2" under both notes.
    for (auto [frame, rise, lineX] : {std::tuple{1677, 0, 0}, {1678, 0, 361}, {1698, 5, 361}, {1717, 10, 361},
                                      {1718, 10, 361}, {1807, 10, 361}, {1808, 10, 362}, {1918, 10, 362}, {1919, 0, 0}}) {
        const Marks m = ii::welcomeMarksAt(frame);
        // The copy rises ten pixels in forty frames, 5 at 1698 and 10 at 1717, and then stays up
        // until it goes after 1918.
        EXPECT_EQ(m.copyRise, rise) << frame;
        EXPECT_EQ(m.riseLineX, lineX) << frame;
    }
    // These arrows are shown at full length from their first frame, 20 pixels for the whole tone,
    // unlike the "+7" arrows, which grow.
    const std::array<Arrow, 2> twos{Arrow{true, 362, 420, 440, 352, 407}, Arrow{true, 402, 460, 480, 392, 447}};
    for (int32_t frame : {1718, 1918}) EXPECT_EQ(ii::welcomeMarksAt(frame).twoArrows, twos) << frame;
    for (int32_t frame : {1717, 1919}) EXPECT_EQ(ii::welcomeMarksAt(frame).twoArrows, (std::array<Arrow, 2>{})) << frame;
    // The "P5" label's U hangs from both notes down to y 340.
    const ii::IntervalLabel label = ii::intervalLabel(172, 27, 212, 34);
    // The U's sides stand 18 pixels right of each note's x: 172 gives 190 and 212 gives 230. The
    // ends lie at the height of their notes, so 27 and 34 give 450 and 490.
    EXPECT_EQ(label.corners, (std::array<ii::PointAt, 4>{{{190, 450}, {190, 340}, {230, 340}, {230, 490}}}));
    EXPECT_EQ(label.text, (ii::PointAt{198, 315}));
    // One staff step higher, at note 36 instead of 34, the right end lies 10 pixels further up, at
    // 500, and 382 + 18 gives its x.
    EXPECT_EQ(ii::intervalLabel(342, 29, 382, 36).corners[3], (ii::PointAt{400, 500}));
}

TEST(IntervalsIntroMovingParts, TheNumbersPagesBoxesArrowsWordsAndMarksFollowTheRows) {
    using W = ii::WordColour;
    using Line = std::optional<ii::LineMark>;
    // Turns the marks into plain tuples that can be compared and printed as a list. It stops at
    // wordCount, since the array has room for more entries than are in use.
    auto words = [](const ii::NumbersPageMarks& m) {
        std::vector<std::tuple<std::string_view, int32_t, int32_t, W>> out;
        for (int32_t i = 0; i < m.wordCount; ++i) {
            const ii::WordMark& w = m.words[static_cast<std::size_t>(i)];
            out.emplace_back(w.text, w.x, w.y, w.colour);
        }
        return out;
    };
    // Before its first row the page must have no marks at all, so the result is compared with an
    // empty set.
    EXPECT_EQ(ii::numbersPageMarksAt(11201), ii::NumbersPageMarks{});
    // "Simple Intervals" beside the yellow box, orange, then pink as the arrow grows up the octave.
    ii::NumbersPageMarks m = ii::numbersPageMarksAt(11202);
    EXPECT_TRUE(m.yellowBox);
    EXPECT_FALSE(m.ochreBox);
    EXPECT_EQ(words(m), (decltype(words(m)){{"Simple Intervals", 560, 350, W::orange}}));
    EXPECT_EQ(m.arrows[0], Line{});
    // The arrow covers 350 pixels in 40 frames, 8.75 a frame: 180 + 20 x 8.75 = 355 at 11307. It
    // reaches 530 at 11327 and waits there.
    for (auto [frame, tip] : {std::pair{11287, 180}, {11307, 355}, {11326, 521}, {11327, 530}, {11351, 530}}) {
        m = ii::numbersPageMarksAt(frame);
        EXPECT_EQ(m.arrows[0], (Line{ii::LineMark{{340, 167}, {340, tip}}})) << frame;
        EXPECT_EQ(m.words[0].colour, W::pink) << frame;
    }
    // The compound intervals: the ochre box, the bracket, the arrow on up to 717.
    for (auto [frame, tip] : {std::pair{11352, 530}, {11362, 624}, {11372, 717}, {11455, 717}}) {
        m = ii::numbersPageMarksAt(frame);
        EXPECT_TRUE(m.yellowBox && m.ochreBox && m.keyboardBracket) << frame;
        EXPECT_EQ(m.arrows[0], (Line{ii::LineMark{{340, 167}, {340, tip}}})) << frame;
        EXPECT_EQ(m.wordCount, 2) << frame;
    }
    // The name's two parts: the number first, then the quality.
    m = ii::numbersPageMarksAt(11456);
    EXPECT_TRUE(m.fifthNamed);
    EXPECT_FALSE(m.yellowBox);
    // While the number is explained, its half of the name is blue and its label pink; the
    // quality's half stays white and has no label yet.
    EXPECT_EQ(words(m), (decltype(words(m)){{"Perfect", 137, 570, W::white},
                                            {"Fifth", 217, 570, W::blue},
                                            {"Interval Number", 240, 640, W::pink}}));
    EXPECT_EQ(m.arrows[0], (Line{ii::LineMark{{340, 640}, {240, 590}}}));
    EXPECT_EQ(m.arrows[1], Line{});
    m = ii::numbersPageMarksAt(11584);
    // Now the quality takes over the blue and the pink, and the number with its label turns black
    // but stays in place.
    EXPECT_EQ(words(m), (decltype(words(m)){{"Perfect", 137, 570, W::blue},
                                            {"Fifth", 217, 570, W::black},
                                            {"Interval Number", 240, 640, W::black},
                                            {"Interval Quality", 30, 640, W::pink}}));
    EXPECT_EQ(m.arrows[1], (Line{ii::LineMark{{110, 640}, {160, 590}}}));
    // One frame later the whole set goes at once, including both arrows and the name.
    EXPECT_EQ(ii::numbersPageMarksAt(11585), ii::NumbersPageMarks{});
    // The chart's marks.
    using Point = std::optional<ii::PointAt>;
    // The small mark comes at 12625 and stays when the large one joins it at 12700; both end after
    // 12932.
    for (auto [frame, small, large] : {std::tuple{12624, Point{}, Point{}},
                                       {12625, Point{ii::PointAt{454, 451}}, Point{}},
                                       {12700, Point{ii::PointAt{454, 451}}, Point{ii::PointAt{370, 387}}},
                                       {12932, Point{ii::PointAt{454, 451}}, Point{ii::PointAt{370, 387}}},
                                       {12933, Point{}, Point{}}}) {
        EXPECT_EQ(ii::numbersPageMarksAt(frame).smallMark, small) << frame;
        EXPECT_EQ(ii::numbersPageMarksAt(frame).largeMark, large) << frame;
    }
}

TEST(IntervalsIntroMovingParts, ThePerfectPagesMarksAppearTurnIntoBracketsAndGoAsEachIntervalIsNamed) {
    using Point = std::optional<ii::PointAt>;
    using Four = std::array<Point, 4>;
    // The four places of the large marks, from the lowest interval's to the highest's; the small
    // marks below use the same order, so an index means the same interval throughout.
    const Point l0{ii::PointAt{550, 495}}, l1{ii::PointAt{550, 342}}, l2{ii::PointAt{550, 281}}, l3{ii::PointAt{550, 130}};
    const Point s0{ii::PointAt{810, 328}}, s1{ii::PointAt{765, 253}}, s2{ii::PointAt{725, 222}}, s3{ii::PointAt{690, 148}};
    // The marks expected at a frame: four large, four small, and whether the brackets are shown.
    struct Case {
        int32_t frame;
        Four large, small;
        bool brackets;
    };
    const Point no;
    const Point c0{ii::PointAt{195, 440}}, c1{ii::PointAt{585, 455}}, c2{ii::PointAt{715, 460}}, c3{ii::PointAt{1110, 476}};
    // Large marks appear from the first index up but turn into small ones from the last index
    // down, each at its own frame. On the chart, each small mark goes 95 frames after its interval
    // is requested: the unison sounds at 15719 and its mark is gone at 15814.
    const std::vector<Case> cases{
        Case{15039, Four{}, Four{}, false},
        Case{15040, Four{l0, no, no, no}, Four{}, false},
        Case{15050, Four{l0, l1, no, no}, Four{}, false},
        Case{15070, Four{l0, l1, l2, l3}, Four{}, false},
        Case{15486, Four{l0, l1, l2, l3}, Four{}, false},
        Case{15487, Four{l0, l1, l2, l3}, Four{}, true},
        Case{15506, Four{l0, l1, l2, no}, Four{no, no, no, s3}, true},
        Case{15532, Four{l0, l1, no, no}, Four{no, no, s2, s3}, true},
        Case{15549, Four{l0, no, no, no}, Four{no, s1, s2, s3}, true},
        Case{15566, Four{}, Four{s0, s1, s2, s3}, true},
        Case{15619, Four{}, Four{s0, s1, s2, s3}, true},
        Case{15620, Four{}, Four{}, false},
        Case{15630, Four{}, Four{c0, c1, c2, c3}, false},
        Case{15814, Four{}, Four{no, c1, c2, c3}, false},
        Case{16005, Four{}, Four{no, no, c2, c3}, false},
        Case{16200, Four{}, Four{no, no, no, c3}, false},
        Case{16395, Four{}, Four{}, false},
    };
    // Whole arrays are compared, so a mark that stays too long fails just as one that is missing
    // does.
    for (const Case& c : cases) {
        const ii::PerfectPageMarks m = ii::perfectPageMarksAt(c.frame);
        EXPECT_EQ(m.large, c.large) << c.frame;
        EXPECT_EQ(m.small, c.small) << c.frame;
        EXPECT_EQ(m.brackets, c.brackets) << c.frame;
    }
}

TEST(IntervalsIntroMovingParts, TheInvertedIntervalsNotesTrembleApartWhileItSoundsTheOriginalsDoNot) {
    // A fixed shake takes the place of a random one. It differs in x and y, so a mix-up of the two
    // would show.
    const vm::ShakeOffset shake{1, -1};
    using Shifts = ii::InversionNoteShifts;
    // The lower note (A4) with the shake, the upper (C5) against it.
    EXPECT_EQ(ii::inversionNoteShifts(ii::inversionFigureAt(13676), shake), (Shifts{{1, -1}, {-1, 1}}));
    EXPECT_EQ(ii::inversionNoteShifts(ii::inversionFigureAt(13722), {-1, 0}), (Shifts{{-1, 0}, {1, 0}}));
    // The trembling covers 13676 to 13722, and the frames on either side must be still. So must
    // 13501, where the bars wobble but the notes don't.
    for (int32_t still : {13501, 13675, 13723, 13990})
        EXPECT_EQ(ii::inversionNoteShifts(ii::inversionFigureAt(still), shake), Shifts{}) << still;
}

TEST(IntervalsIntroMovingParts, TheWelcomesTeacherPointsAtTheNoteTheSequencerPlays) {
    // A frame, the sequencer's state on it and the place expected; no place means that this rule
    // doesn't set one.
    struct Case {
        int32_t frame, sequencerState;
        std::optional<ii::PointAt> at;
    };
    const ii::PointAt c4{145, 272}, g4{185, 312}, d4{315, 282}, a4{355, 322};
    // With the sequencer idle, at 0, the frame decides: six frames at the lower note, then the
    // upper. While a note sounds its state wins, so 15 at 1036 still points at the lower note and
    // 16 at 1033 already at the upper. Outside 1030 to 1229 there is no place, whatever the state.
    const Case cases[] = {
        {1029, 15, std::nullopt}, {1030, 0, c4}, {1035, 0, c4}, {1036, 0, g4}, {1036, 15, c4}, {1100, 22, c4},
        {1033, 16, g4},           {1050, 24, g4}, {1050, 18, g4}, {1050, 1, g4}, {1129, 19, g4}, {1130, 0, d4},
        {1135, 0, d4},            {1136, 0, a4}, {1180, 15, d4}, {1131, 16, a4}, {1229, 0, a4}, {1230, 15, std::nullopt},
    };
    for (const Case& c : cases) {
        const vm::ScriptRow* row = nullptr;
        // The row is looked up in the welcome's own script, the table the lesson runs from. The
        // predicate refuses each variant, so only rows without a condition can match.
        for (const vm::PageRow& page : ii::pageRows())
            if (page.state == ii::welcome) row = vm::findScriptRow(page.script.rows, c.frame, [](vm::Variant) { return false; });
        // The row is read on the next line, so the test can't go on without one.
        ASSERT_NE(row, nullptr) << c.frame;
        EXPECT_EQ(ii::pointingTeacherAt(*row, c.frame, c.sequencerState), c.at) << c.frame << " " << c.sequencerState;
    }
}

TEST(IntervalsIntroMovingParts, TheWorkedExampleRingsA4sFrequencyThenD4sToo) {
    using Rings = std::array<std::optional<ii::PointAt>, 2>;
    // The rings have fixed slots: A4's frequency first, D4's second. D4's joins at 9197 without
    // moving the other, and both go at 9255.
    const ii::PointAt a4{80, 420}, d4{80, 209};
    for (auto [frame, rings] : {std::pair{9120, Rings{}}, {9121, Rings{a4, std::nullopt}}, {9196, Rings{a4, std::nullopt}},
                                {9197, Rings{a4, d4}}, {9254, Rings{a4, d4}}, {9255, Rings{}}})
        EXPECT_EQ(ii::ratioHighlightsAt(frame), rings) << frame;
}

TEST(IntervalsIntroMovingParts, OneWholeToneBracketThenThreeStandUpTheTritonesLadder) {
    // The number goes from one straight to three, as the remaining two whole tones are shown
    // together.
    for (auto [frame, n] : {std::pair{20168, 0}, {20169, 1}, {20251, 1}, {20252, 3}, {20512, 3}, {20513, 0}})
        EXPECT_EQ(ii::wholeToneBracketCount(frame), n) << frame;
}

TEST(IntervalsIntroMovingParts, TheInversionsNotesBarsNumbersAndLinesFollowTheRows) {
    using Figure = ii::InversionFigure;
    // Builds the common case, a staff with two notes and two bars; the variants below start from
    // it and change only what differs.
    auto figure = [](int32_t low, int32_t high, int32_t barA, int32_t barB) {
        Figure f;
        f.staff = true;
        f.lowNote = low;
        f.highNote = high;
        f.barA = barA;
        f.barB = barB;
        return f;
    };
    struct Case {
        int32_t frame;
        Figure f;
    };
    // The original goes from 27 to 36, nine half steps. Inverted, the lower note is an octave up
    // at 39 and 36 has become the lower one, three half steps; the two always add up to 12.
    const Figure original = figure(27, 36, 27, 36), inverted = figure(36, 39, 39, 36);
    Figure wobbling = original;
    // The bar's shape runs through four pictures by the frame number; for 13501 the remainder is
    // 1.
    wobbling.barShape = 13501 % 4;
    // During the move the figure holds just the upper note. The other note is on its way, and
    // octaveMoveAt gives its place.
    Figure moving;
    moving.staff = true;
    moving.highNote = 36;
    Figure boxed = inverted;
    boxed.numbers = true;
    Figure dotted = boxed;
    dotted.dottedLine = true;
    // Both notes go down together, 36 and 39 to 34 and 37, then 31 and 34, then 27 and 30, so the
    // distance stays at three half steps all the way.
    auto turning = [&figure](int32_t low, int32_t high) {
        Figure f = figure(low, high, high, low);
        f.numbers = true;
        f.dottedLine = true;
        return f;
    };
    Figure sixth = original;
    sixth.numbers = true;
    sixth.mark = ii::PointAt{410, 265};
    Figure third = figure(27, 30, 30, 27);
    third.numbers = true;
    third.mark = ii::PointAt{450, 175};
    Figure thirdDotted = third;
    thirdDotted.mark.reset();
    thirdDotted.dottedLine = true;
    // At the end the staff and the notes are gone and the numbers are left alone.
    Figure numbersOnly;
    numbersOnly.numbers = true;
    // The same shape rule as for the original, with the notes trembling as well: 13676 gives shape
    // 0, 13699 gives 3 and 13722 gives 2.
    auto trembling = [&inverted](int32_t frame) {
        Figure f = inverted;
        f.barShape = frame % 4;
        f.notesTremble = true;
        return f;
    };
    // The cases take the last frame of one part and the first of the next, such as 13633 and
    // 13634, from before the page's figure appears to after it has gone.
    for (const Case& c : {Case{13360, Figure{}}, {13361, original}, {13501, wobbling}, {13534, moving}, {13633, moving},
                          {13634, inverted}, {13675, inverted}, {13676, trembling(13676)}, {13699, trembling(13699)},
                          {13722, trembling(13722)}, {13723, inverted},
                          {13862, inverted}, {13863, boxed}, {13956, boxed}, {13957, dotted},
                          {13971, turning(36, 39)}, {13975, turning(34, 37)}, {13983, turning(31, 34)},
                          {13991, turning(27, 30)}, {14020, turning(27, 30)}, {14021, sixth}, {14090, sixth},
                          {14091, third}, {14172, third}, {14173, thirdDotted}, {14256, thirdDotted},
                          {14257, numbersOnly}, {14336, numbersOnly}, {14337, Figure{}}})
        EXPECT_EQ(ii::inversionFigureAt(c.frame), c.f) << c.frame;
}

}  // namespace

// ---- The charts ----

namespace charts {

// Only the first columnCount entries of the plan's array are in use, so the length of this list
// also checks the number of columns.
std::vector<int32_t> columnXs(const vm::ChartPlan& plan) {
    std::vector<int32_t> xs;
    for (int32_t i = 0; i < plan.columnCount; ++i) xs.push_back(plan.columns[static_cast<std::size_t>(i)].x);
    return xs;
}

TEST(IntervalsIntroCharts, TheNamesChartCompressesTheScaleAndSlidesTheChromaticIntervalsIn) {
    // Step 5 compresses the scale layout into the half-step spacing.
    EXPECT_EQ(columnXs(vm::intervalNamesChartPlan(5, 0)), (std::vector<int32_t>{110, 240, 370, 500, 630, 760, 890, 1020}));
    // The spacing shrinks from 130 to 77 pixels while the first column stays at 110, so the last
    // one goes from 1020 to 110 + 7 x 77 = 649.
    EXPECT_EQ(columnXs(vm::intervalNamesChartPlan(5, 1)), (std::vector<int32_t>{110, 187, 264, 341, 418, 495, 572, 649}));
    // Labels move with exact fractions, notes by whole pixels (halves to even).
    const vm::ChartPlan half = vm::intervalNamesChartPlan(5, 0.5);
    // The fourth's column moves 159 pixels, from 500 to 341. Half of that is 79.5, which goes to
    // the even 80 for the column, while the label keeps the fraction.
    EXPECT_EQ(half.columns[3].x, 500 - 80);
    EXPECT_FLOAT_EQ(half.texts[9].x, 502 - 79.5f);  // the fourth's "Perfect", 70 wide, centred under x + 37
    // Progress 1 of a moving step gives the next step's picture.
    EXPECT_EQ(columnXs(vm::intervalNamesChartPlan(6, 1)), columnXs(vm::intervalNamesChartPlan(7, 0)));

    const vm::ChartPlan longer = vm::intervalNamesChartPlan(22, 0);
    // The staff becomes longer with step 22, not while step 21 is still running, to make room for
    // the larger intervals.
    EXPECT_EQ(longer.staffEnd, 1300);
    EXPECT_EQ(vm::intervalNamesChartPlan(21, 1).staffEnd, 1100);
    // Beyond the last step: the staff only.
    for (int32_t step : {0, 29}) {
        // Asked for at full progress, a step outside 1 to 28 gives no columns, texts or dots
        // instead of stopping.
        const vm::ChartPlan none = vm::intervalNamesChartPlan(step, 1);
        EXPECT_EQ(none.columnCount, 0) << step;
        EXPECT_EQ(none.textCount, 0) << step;
        EXPECT_EQ(none.dotCount, 0) << step;
    }
    // Past the last step the staff keeps its longer form.
    EXPECT_EQ(vm::intervalNamesChartPlan(29, 1).staffEnd, 1300);

    // The complete chart: thirteen columns in half-step order, the minor seventh focused, no dots.
    const vm::ChartPlan done = vm::intervalNamesChartPlan(28, 1);
    // Asserted first, because the loop below reads thirteen entries.
    ASSERT_EQ(done.columnCount, 13);
    // The plan lists the columns in the order they were added, so they are sorted here by half
    // steps. The -1 stays where a column is missing and then fails the comparison.
    std::vector<int32_t> byHalfStep(13, -1);
    for (int32_t i = 0; i < 13; ++i) {
        const vm::ChartColumn& c = done.columns[static_cast<std::size_t>(i)];
        byHalfStep[static_cast<std::size_t>(c.halfSteps)] = c.x;
        EXPECT_EQ(c.focused, c.halfSteps == 10) << c.halfSteps;
        // The five intervals above C4 written with a flat: the minor second, third, sixth and
        // seventh, and the tritone, here as a diminished fifth.
        EXPECT_EQ(c.flats, c.halfSteps == 1 || c.halfSteps == 3 || c.halfSteps == 6 || c.halfSteps == 8 ||
                               c.halfSteps == 10)
            << c.halfSteps;
        EXPECT_FALSE(c.bracket);
    }
    // The thirteen columns end up evenly spaced at 77 pixels, so the octave stands at 110 + 924 =
    // 1034.
    for (int32_t h = 0; h <= 12; ++h) EXPECT_EQ(byHalfStep[static_cast<std::size_t>(h)], 110 + 77 * h) << h;
    EXPECT_EQ(done.dotCount, 0);
    for (int32_t i = 0; i < done.textCount; ++i) EXPECT_FALSE(done.texts[static_cast<std::size_t>(i)].pink);

    // A new column's word is pink until its quality is named.
    const vm::ChartPlan sliding = vm::intervalNamesChartPlan(8, 0.5);
    // The new column slides in from 264, the major second's place, towards 187. Halfway that is
    // 38.5 pixels, which goes to the even 38.
    EXPECT_EQ(sliding.columns[8].x, 264 - 38);
    // The word is 72 wide and centred under the column's x + 37, hence the 36 taken off. It
    // follows the column, which is at 226 on this frame.
    EXPECT_EQ(sliding.texts[sliding.textCount - 1], (vm::ChartText{"Second", 226 + 37 - 36, 370, vm::ChartFont::large, true}));
    EXPECT_EQ(vm::intervalNamesChartPlan(10, 1).dots[0], (vm::ChartDots{227, 29, 0}));
}

TEST(IntervalsIntroCharts, TheNumbersChartBuildsTheScaleColumnByColumn) {
    // Steps begin at 0 here, unlike the names chart: -1 is still empty and 0 already shows the
    // first column.
    EXPECT_EQ(vm::intervalNumbersChartPlan(-1).columnCount, 0);
    EXPECT_EQ(columnXs(vm::intervalNumbersChartPlan(0)), std::vector<int32_t>{110});
    EXPECT_EQ(vm::intervalNumbersChartPlan(1).dots[0], (vm::ChartDots{150, 27, 0}));
    // The third's dots: C4, then E4, then D4 in between.
    EXPECT_EQ(vm::intervalNumbersChartPlan(9).dots[2], (vm::ChartDots{410, 31, 29}));
    EXPECT_EQ(vm::intervalNumbersChartPlan(10).dots[2], (vm::ChartDots{410, 31, 0}));
    const vm::ChartPlan unison = vm::intervalNumbersChartPlan(30);
    // Step 30 puts the focus on the first column, which then gets its quality written below its
    // number.
    EXPECT_TRUE(unison.columns[0].focused);
    EXPECT_EQ(unison.texts[0], (vm::ChartText{"Perfect", 112, 415}));
    EXPECT_EQ(unison.texts[1], (vm::ChartText{"Unison", 111, 390}));  // 72 wide, centred under x + 37
    // The later focus takes over from the earlier one.
    const vm::ChartPlan seventh = vm::intervalNumbersChartPlan(45);
    // Each of the steps named here leaves one focused column at most; at 45 it is the seventh,
    // index 6, and the earlier ones have lost theirs. The brackets stay on all eight.
    for (int32_t k = 0; k < 8; ++k) {
        EXPECT_EQ(seventh.columns[static_cast<std::size_t>(k)].focused, k == 6) << k;
        EXPECT_TRUE(seventh.columns[static_cast<std::size_t>(k)].bracket) << k;
    }
    EXPECT_EQ(seventh.dotCount, 0);
    // Past the last step: eight columns with brackets and no texts.
    const vm::ChartPlan after = vm::intervalNumbersChartPlan(46);
    EXPECT_EQ(columnXs(after), (std::vector<int32_t>{110, 240, 370, 500, 630, 760, 890, 1020}));
    for (int32_t k = 0; k < 8; ++k) {
        EXPECT_TRUE(after.columns[static_cast<std::size_t>(k)].bracket);
        EXPECT_FALSE(after.columns[static_cast<std::size_t>(k)].focused);
    }
    EXPECT_EQ(after.textCount, 0);
    EXPECT_EQ(after.dotCount, 0);
}

}  // namespace charts

// ---- The summary panel and the worked example ----

namespace panels {

TEST(IntervalsIntroPanels, TheSummaryPanelGrowsPointByPoint) {
    // A stage with the panel's width, its number of lines and the text of the first one.
    struct Case {
        int32_t stage, width, lines;
        std::string_view first;
    };
    // Stages build up a text in place: 1 and 2 share their first line and grow from two lines to
    // five, as do 3 and 4. A new text begins with a new first line, and the panel is wider for the
    // later ones. Stages 0 and 9 have a width but no lines.
    for (const Case& c : {Case{0, 420, 0, ""}, Case{1, 420, 2, "- Intervals describe a relative relationship "},
                          Case{2, 420, 5, "- Intervals describe a relative relationship "},
                          Case{3, 500, 2, "- The relative changes from one note to the next note"},
                          Case{4, 500, 5, "- The relative changes from one note to the next note"},
                          Case{6, 700, 5, "- The relationship between two notes can be calculated from their frequencies"},
                          Case{8, 700, 4, "- The interval number is derived from "}, Case{9, 700, 0, ""}}) {
        const ii::SummaryPanel p = ii::summaryPanel(c.stage);
        EXPECT_EQ(p.width, c.width) << c.stage;
        EXPECT_EQ(p.lineCount, c.lines) << c.stage;
        // Without lines there is no first one to compare.
        if (c.lines > 0) {
            EXPECT_EQ(p.lines[0], c.first) << c.stage;
        }
    }
    // The last of the four lines, at index 3; together with the count, it shows that the text is
    // complete.
    EXPECT_EQ(ii::summaryPanel(8).lines[3], "  to assign the quality to an interval");
}

TEST(IntervalsIntroPanels, TheWorkedExampleDerivesSevenHalfSteps) {
    // By stage 3 the ratio is written out with its result, but the logarithm and the arrow leading
    // to it are still to come.
    const ii::RatioExample three = ii::ratioExample(3);
    EXPECT_EQ(three.ratio, "440 Hz / 293.67 Hz = 1.4983071");
    EXPECT_TRUE(three.logarithm.empty());
    EXPECT_FALSE(three.firstArrow);
    const ii::RatioExample four = ii::ratioExample(4);
    // Stage 4 brings the logarithm and the first arrow together; the second arrow must wait for
    // the division.
    EXPECT_EQ(four.logarithm, "log(1.4983071) ");
    EXPECT_TRUE(four.firstArrow);
    EXPECT_FALSE(four.secondArrow);
    const ii::RatioExample eight = ii::ratioExample(8);
    // The logarithm of the ratio divided by that of one half step, a twelfth of log(2) = 0.30103,
    // gives 7. This agrees with the notes, as A4 at 36 lies seven above D4 at 29.
    EXPECT_EQ(eight.division, "0.1756008 / 0.0250858 =  7");
    EXPECT_TRUE(eight.secondArrow);
    // Stages past 8 show the finished calculation, so a caller may count on without a limit of its
    // own.
    EXPECT_EQ(ii::ratioExample(12).division, eight.division);  // held at 8
    // The first stage already shows the start of the ratio and leaves the rest of the line to be
    // filled in.
    EXPECT_EQ(ii::ratioExample(0).ratio, "440 Hz ");
}

}  // namespace panels

}  // namespace intervals_intro_lesson_test
