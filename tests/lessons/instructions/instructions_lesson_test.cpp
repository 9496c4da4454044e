// Lesson 2's tables and hooks on the lesson engine, frame by frame over the
// recording layer (no window, no real time): which buttons each state tests
// and the texts they show, the paging tables, the lesson's own actions (the
// answer keys, Reset Counts, Quit inside the exercise), the preparation's
// steps and frame grid, and the states that stop the program.
#include <AL/al.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/instructions/demo_states.h"
#include "lessons/instructions/guess_exercise.h"
#include "lessons/instructions/later_pages.h"
#include "lessons/instructions/lesson.h"
#include "lessons/instructions/lesson_media.h"
#include "lessons/instructions/lesson_state.h"
#include "lessons/instructions/narration_table.h"
#include "lessons/instructions/pages.h"
#include "lessons/instructions/sing_demo.h"
#include "exercises/singing/learning_box.h"
#include "audio_input/pitch_analysis.h"
#include "audio_input/waveform_events.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"
#include "media/media_tables.h"
#include "screens/screen_driver.h"
#include "support/al_device.h"
#include "support/lesson_recorder.h"
#include "ui/message_area.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace instructions_lesson_test {

namespace {

namespace in = vm::instructions;

using namespace testing_support::lesson_log;

class InstructionsLesson
    : public testing_support::LessonRecorder<in::lesson, in::createLessonButtons, vm::instructionsLessonScreen> {
protected:
    // The flags choose which kinds of calls are logged. Tests compare whole lists from happened,
    // so adding a kind here can break exact comparisons elsewhere.
    InstructionsLesson()
        : LessonRecorder(noted::stop | noted::say | noted::flute | noted::step | noted::pictureSet | noted::noteKeys |
                         noted::drawing) {}

    void SetUp() override {
        LessonRecorder::SetUp();
        // Set after the base class's SetUp. These three drawings log the frame they are handed
        // instead of asking for the current one, which may already have moved on.
        in::outputs.drawSingDemoFrame = [](const in::DemoPicture&) { note("demo"); };
        // The pages' own frame numbers: a jump within a frame comes after its drawing.
        in::outputs.guessDrawing = {
            [](int32_t f, double) { happened.push_back("answer@" + std::to_string(f)); },
            [](int32_t f, bool, double) { happened.push_back("comparison@" + std::to_string(f)); },
            [](int32_t f) { happened.push_back("rehear@" + std::to_string(f)); }};
    }
    void TearDown() override {
        // The outputs are global, so they are emptied here to keep these lambdas out of whatever
        // test runs next in the same program.
        in::outputs = {};
        LessonRecorder::TearDown();
    }
};

// ---- Hit sets and hints ----

TEST_F(InstructionsLesson, EachStateTestsItsOwnButtonsWithTheirTexts) {
    struct Case {
        int32_t state;
        vm::Widget* button;
        const char* hover;  // "": not live in that state
        const char* drag;
    };
    // Key 0 is C2 and the keys go up by semitones, so key 7 is G2 and key 8 G#2. The pair checks
    // that a natural and a sharp are both spelled right in the texts.
    vm::Widget& g2 = in::buttons.noteKeys[7];       // G2
    vm::Widget& gSharp2 = in::buttons.noteKeys[8];  // G#2
    // Reset Counts takes its click only while rehear is on, as the click test further down shows,
    // so it is switched on before that button's texts are asked for.
    in::demos.exerciseDemo.rehearEnabled = true;
    const Case cases[] = {
        {in::welcome, &in::buttons.nextPage, "Click to leave current practice session and continue",
         "Release Button to leave current practice session and continue"},
        {in::preparation, &in::buttons.quit, "Click to return to the lessons choice menu",
         "Release Button to return to the lessons choice menu"},
        {in::welcome, &in::buttons.resetCounts, "", ""},
        {in::welcome, &g2, "", ""},
        {in::getExerciseAnswer, &in::buttons.previousPage, "Click to repeat previous practice session",
         "Release Button to repeat previous practice session"},
        {in::getExerciseAnswer, &g2, "Click to choose G2 as answer", "Release Button to choose G2 as answer"},
        {in::getExerciseAnswer, &gSharp2, "Click to choose G#2 as answer", "Release Button to choose G#2 as answer"},
        {in::getExerciseAnswer, &in::buttons.noteKeys[48], "Click to choose C6 as answer", "Release Button to choose C6 as answer"},
        {in::getExerciseAnswer, &in::buttons.noteKeys[50], "Click to choose C4 as answer", "Release Button to choose C4 as answer"},
        {in::getExerciseAnswer, &in::buttons.rehearToggle, "Click to enable Rehear buttons",
         "Release Button to enable Rehear buttons"},
        {in::getExerciseAnswer, &in::buttons.resetCounts, "Click to Reset all counts", "Release Button to Reset all counts"},
        {in::letUserRehear, &in::buttons.resetCounts, "Click to enable Rehear buttons",
         "Release Button to enable Rehear buttons"},
        {in::letUserRehear, &in::buttons.nextPage, "", ""},
        {in::letUserRehear, &in::buttons.quit, "Click to return to the lessons choice menu",
         "Release Button to return to the lessons choice menu"},
        {in::waitInitialisation, &in::buttons.nextPage, "", ""},
        {in::finish, &in::buttons.quit, "", ""},
    };
    for (const Case& c : cases) {
        // The state is set directly, without entering its page, since only the choice of buttons
        // and texts is under test and no frame has to run.
        shell().lessonprogress = c.state;
        // A marker text: a help line still reading "before" shows that nothing wrote to it, while
        // an empty one shows that it was cleared.
        vm::toolkit.helpLine = "before";
        input.hover(*c.button);
        const bool live = c.hover[0] != '\0';
        // Where nothing is tested the line stays; where a button is live but
        // missed, it is cleared.
        if (live) EXPECT_EQ(vm::toolkit.helpLine, c.hover) << c.state << " " << c.button->caption;
        else EXPECT_NE(vm::toolkit.helpLine, "Click to choose G2 as answer") << c.state;
        if (live) {
            input.drag(*c.button);
            EXPECT_EQ(vm::toolkit.helpLine, c.drag) << c.state;
        }
    }
    // Waiting and finish ignore the mouse: the line stays as it was.
    for (int32_t state : {in::waitInitialisation, in::finish}) {
        // No button is tested in these two states, so unlike a miss on a live page, which clears
        // the line, moving the mouse must not touch it at all.
        shell().lessonprogress = state;
        vm::toolkit.helpLine = "before";
        input.hover(in::buttons.nextPage);
        EXPECT_EQ(vm::toolkit.helpLine, "before") << state;
    }
}

TEST_F(InstructionsLesson, AnswerKeysGiveTheirNotesAndResetCountsTakesClicksOnlyWhileRehearIsOn) {
    requireSources();  // the question sounds at the page's first frame
    // Topic 15 opens straight in the answering state, which skips the exercise's set-up and leaves
    // a question open for the clicks below.
    enter(15);
    ASSERT_EQ(shell().lessonprogress, in::getExerciseAnswer);
    struct Key {
        int32_t key, code, note;
    };
    // For keys 0 to 48 the action is 170 + key and the note key + 3: key 8 gives 178 and 11. The
    // three extra keys use 171 + key, so 219 stays unused, and repeat C3, C4 and C5 as notes 15,
    // 27 and 39.
    for (const Key& k : {Key{0, 170, 3}, Key{8, 178, 11}, Key{48, 218, 51}, Key{49, 220, 15}, Key{50, 221, 27},
                         Key{51, 222, 39}}) {
        input.click(in::buttons.noteKeys[static_cast<std::size_t>(k.key)]);
        // A click only leaves its action code in deferredAction; the frame that follows carries it
        // out. That is why the note is checked after frame() and the code before it.
        EXPECT_EQ(in::lesson.unit.deferredAction, k.code) << k.key;
        frame();
        EXPECT_EQ(in::demos.exerciseDemo.clickedNote, k.note) << k.key;
        // The clicked button is remembered by its place as well as its note, which matters for the
        // extra keys, where two buttons stand for one note.
        EXPECT_EQ(in::demos.exerciseDemo.lastClickedButton.xLeft, in::buttons.noteKeys[static_cast<std::size_t>(k.key)].xLeft);
        EXPECT_EQ(in::lesson.unit.pendingAction, 0);
        EXPECT_EQ(shell().lessonprogress, in::getExerciseAnswer);
    }
    // Key 49 opens the second row: the same note as its first key.
    EXPECT_EQ(in::noteOfKey(49), in::noteOfKey(12));
    // 219 lies in the gap between key 48's 218 and key 49's 220, so it must be refused and not be
    // taken for a neighbouring key.
    EXPECT_EQ(in::keyOfAction(219), -1);

    // The two halves get different values, so the check after the reset can tell which of them was
    // cleared and which was left alone.
    in::demos.exerciseDemo.noteSelection.counts.fill(3);
    in::demos.exerciseDemo.noteSelection.trainingCounts.fill(4);
    in::demos.exerciseDemo.rehearEnabled = false;
    input.click(in::buttons.resetCounts);
    // With rehear off the click must not even leave an action behind; a code stored here would be
    // carried out by the next frame.
    EXPECT_EQ(in::lesson.unit.deferredAction, 0);
    in::demos.exerciseDemo.rehearEnabled = true;
    in::demos.exerciseDemo.trainingsMode = true;
    input.click(in::buttons.resetCounts);
    EXPECT_EQ(in::lesson.unit.deferredAction, in::kResetCountsAction);
    frame();
    EXPECT_EQ(in::demos.exerciseDemo.noteSelection.trainingCounts[0], 0);  // the mode's counts only
    EXPECT_EQ(in::demos.exerciseDemo.noteSelection.counts[0], 3);
    EXPECT_EQ(in::lesson.unit.pendingAction, 0);
    // The action has to release the button again, or it would go on looking pressed after the
    // counts are cleared.
    EXPECT_EQ(in::buttons.resetCounts.state, vm::WidgetState::idle);
    // The rehear toggle shows texts and takes no click.
    input.click(in::buttons.rehearToggle);
    EXPECT_EQ(in::lesson.unit.deferredAction, 0);
    EXPECT_EQ(in::lesson.unit.pendingAction, 0);
}

// ---- Paging ----

TEST_F(InstructionsLesson, PagingFollowsTheLessonsTables) {
    // Topics inside a larger part page as that part does: from 7, 9 or 11 Next goes to 12, and
    // from 15 or 17 to 18, so paging leaves the demonstration or the exercise instead of stepping
    // through its states.
    struct Row {
        int32_t from, previous, next;
    };
    // Topic 8 has no page: PrepareChord only stops the program.
    const Row rows[] = {{1, 1, 2},   {2, 1, 3},    {3, 2, 4},    {5, 4, 6},    {6, 5, 12},   {7, 5, 12},
                        {9, 6, 12},  {11, 6, 12},  {12, 6, 13},  {13, 12, 14}, {14, 13, 18}, {15, 13, 18},
                        {17, 13, 18}, {18, 14, 19}, {19, 18, 20}, {20, 19, 20}};
    for (const Row& r : rows) {
        EXPECT_EQ(vm::pagedTopic(in::lesson, r.from, true), r.previous) << r.from;
        EXPECT_EQ(vm::pagedTopic(in::lesson, r.from, false), r.next) << r.from;
    }
    // The preparation has nothing before it, so Previous gives topic 0 itself. The last row above
    // is the same edge at the other end, with 20 leading to 20.
    EXPECT_EQ(vm::pagedTopic(in::lesson, 0, true), 0);  // the preparation stays
    EXPECT_EQ(vm::pagedTopic(in::lesson, 0, false), 1);

    // Each page the buttons reach starts at its own frame, held or plain.
    struct Start {
        int32_t topic, state, frame;
        bool held;
    };
    // Held pages show their start frame once before counting on. Topics 6 and 14 begin with set-up
    // states instead, at frame 0 and without a hold.
    for (const Start& s : {Start{1, in::waitInitialisation, 0, true}, Start{2, in::welcome, 1, true},
                           Start{3, in::selectNotesToSing, 2986, true}, Start{4, in::introSingExerciseIntro, 3778, true},
                           Start{5, in::demoSingExercise, 6967, true}, Start{6, in::prepareBarCountOff, 0, false},
                           Start{12, in::singExerciseFeedBack, 7007, true}, Start{13, in::introGuessExercise, 11535, true},
                           Start{14, in::guessExercise, 0, false}, Start{16, in::exerciseFeedback, 14157, true},
                           Start{18, in::relativePitchIsMoreImportant, 14482, true},
                           Start{19, in::relativePitchToTheCent, 20926, true}}) {
        enter(s.topic);
        EXPECT_EQ(shell().lessonprogress, s.state) << s.topic;
        EXPECT_EQ(shell().frameCounter, s.frame) << s.topic;
        EXPECT_EQ(shell().frameHold, s.held) << s.topic;
    }

    // NextPage from the sing demonstration's count-off skips to the feedback page.
    enter(7);
    // Topic 7 lies within the demonstration, so Next has to skip its remaining states and land on
    // topic 12's page.
    pageWith(in::buttons.nextPage);
    EXPECT_EQ(shell().lessonprogress, in::singExerciseFeedBack);
    EXPECT_EQ(in::buttons.nextPage.value, 0);  // paging flips the button's value
    enter(9);
    frame();  // the take's start-up comes first
    pageWith(in::buttons.previousPage);
    // Previous from the take returns to the demonstration's preparing state, not to the count-off
    // just before it, so the demonstration is set up again before it is sung.
    EXPECT_EQ(shell().lessonprogress, in::prepareBarCountOff);
}

TEST_F(InstructionsLesson, NextPageOnTheLastPageReturnsToTheMenuWithTheMediaFreedOnce) {
    enter(19);
    pageWith(in::buttons.nextPage);
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    // Leaving puts the state and frame back to the preparation's start, so a later visit loads its
    // media again after they were released here.
    EXPECT_EQ(shell().lessonprogress, in::preparation);
    EXPECT_EQ(shell().frameCounter, 0);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(lastLessons.empty());  // paging past the end is no finished lesson
}

// Quit has two meanings: in topics 14 to 17 it ends only the exercise, stores its record and stays
// in the lesson, while on other pages it closes the lesson and stores nothing.
TEST_F(InstructionsLesson, QuitInsideTheExerciseGoesOnAtTheRelativePitchPageAndElsewhereLeaves) {
    requireSources();
    for (int32_t topic : {14, 15, 16, 17}) {
        enter(topic);
        // The list is emptied after entering, so the single entry expected below can come only
        // from Quit, not from the page's entry or an earlier round of the loop.
        writtenCategories.clear();
        shell().lessonprogress = topic == 14 ? in::guessExercise : shell().lessonprogress;
        pageWith(in::buttons.quit);
        EXPECT_EQ(writtenCategories, std::vector<int32_t>{in::kExerciseCategory}) << topic;
        EXPECT_EQ(shell().lessonprogress, in::relativePitchIsMoreImportant) << topic;
        EXPECT_EQ(shell().currentTopic, 18) << topic;
        EXPECT_EQ(vm::session.currentScreen, vm::instructionsLessonScreen) << topic;
        // The lesson goes on after this Quit and its pages still need pictures and sound, so
        // nothing may be released yet.
        EXPECT_EQ(releases, 0);
    }
    // Entered by Quit, the page shows 14482 once.
    EXPECT_EQ(shell().frameCounter, 14482);
    // One frame is enough to reach 14483, so this way in is not held, although the same page
    // reached by paging is.
    frame();
    EXPECT_EQ(shell().frameCounter, 14483);

    enter(12);
    writtenCategories.clear();
    pageWith(in::buttons.quit);
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    EXPECT_EQ(shell().lessonprogress, in::preparation);
    EXPECT_TRUE(writtenCategories.empty());
    EXPECT_EQ(releases, 1);
}

TEST_F(InstructionsLesson, FreeingTheMediaWithNothingLoadedStillSilencesTheSourcesAndKeepsImages44) {
    requireSources();
    in::media.imageSet44.loaded = true;  // once loaded, for the rest of the run
    // Release has to cope with a lesson left before its media were loaded, when there is no
    // narration and no picture set to give back.
    EXPECT_NO_THROW(vm::releaseLessonMedia(in::lesson));
    EXPECT_FALSE(in::media.narration.created);
    EXPECT_TRUE(in::media.imageSet44.loaded);
    EXPECT_FALSE(in::media.imageSet38.loaded);
    // The flag was set by hand in global state, so it is cleared by hand; left on, a later test
    // would see no load of this set.
    in::media.imageSet44.loaded = false;
}

// ---- The script's own moves ----

TEST_F(InstructionsLesson, TheWelcomesEndEntersTheNextPageOneFramePastItsStart) {
    // A move made by the script counts on within the same frame: the page starts at 2986 and the
    // frame ends at 2987. Entered by a button, the same page would be held at 2986 first.
    enter(2);
    shell().frameCounter = in::kWelcomeEnd;
    // The hold left by enter() has to go, or this frame would keep the counter where it is instead
    // of counting on from it.
    shell().frameHold = false;
    frame();
    EXPECT_EQ(shell().lessonprogress, in::selectNotesToSing);
    EXPECT_EQ(shell().frameCounter, 2987);
    // The feedback page counts held: its start is shown once.
    enter(12);
    frame();
    EXPECT_EQ(shell().frameCounter, 7007);
    frame();
    EXPECT_EQ(shell().frameCounter, 7008);
    // The exercise's end enters the relative-pitch page past its start.
    enter(17);
    // With no questions left, the end of the pause leads out of the exercise; with any left it
    // would lead to another question.
    in::demos.guess.exercisesToDo = 0;
    shell().frameCounter = 100;
    frame();
    EXPECT_EQ(shell().lessonprogress, in::relativePitchIsMoreImportant);
    EXPECT_EQ(shell().frameCounter, 14483);
    // NextPage on the relax page: its frame goes on after the action, and
    // the count-off's set-up still runs.
    enter(5);
    pageWith(in::buttons.nextPage);
    EXPECT_EQ(shell().lessonprogress, in::prepareBarCountOff);
    frame();
    EXPECT_EQ(shell().lessonprogress, in::prepareBarCountOff);  // a short pause before counting in
    // The clock is set to 201 ms after the recorded start instead of running frames until then,
    // which ends the pause at once and leaves the state change to a single frame.
    vm::frameClock.frameStartTime = in::demos.singDemo.countOffStart + 201;
    frame();
    EXPECT_EQ(shell().lessonprogress, in::barCountOff);
    EXPECT_EQ(shell().currentTopic, 6);  // the demonstration's states keep its topic
    // Played to its end, the lesson names the next one.
    enter(19);
    shell().frameCounter = in::kLessonEnd;
    shell().frameHold = false;
    frame();
    // Reaching the end by itself names the next lesson once; paging past the last page reaches the
    // same menu without doing so.
    EXPECT_EQ(lastLessons, std::vector<int32_t>{in::kNextLesson});
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
}

// ---- The embedded note exercise ----

// How the scripted user answers a question.
enum class Answer { right, wrong, none };

// Plays the exercise through with a fixed mix of answers and keeps its own copy of the counters by
// the rules expected, then compares all 49 after every question, so a change to a note that was
// not involved is noticed too.
TEST_F(InstructionsLesson, TwentyFiveAnsweredQuestionsCountAndStoreEachAnswerThenTheRelativePitchPageFollows) {
    requireSources();  // the questions sound through the voice players
    enter(14);
    happened.clear();
    frame();  // the set-up: nothing is shown, the question follows
    ASSERT_EQ(shell().lessonprogress, in::getExerciseAnswer);
    EXPECT_EQ(in::demos.guess.exercisesToDo, 25);
    EXPECT_EQ(vm::songOptions.trainingsMode, 1);
    EXPECT_EQ(std::count_if(happened.begin(), happened.end(), [](const std::string& h) { return h.starts_with("answer"); }), 0);
    std::array<int32_t, 49> counts{};  // the trainings counters by key, as they should be
    for (int32_t q = 0; q < 25; ++q) {
        // In each group of five the first three are answered right, the fourth wrong and the fifth
        // not at all: 15 right, 5 wrong and 5 left to the time limit.
        const Answer answer = q % 5 == 3 ? Answer::wrong : q % 5 == 4 ? Answer::none : Answer::right;
        frame();  // the question's set-up and its first frame
        ASSERT_EQ(shell().lessonprogress, in::getExerciseAnswer) << q;
        // The note is drawn at random, so the test reads it back and works out its answer from it.
        // Only the five Cs may come up, since the exercise's preset leaves just those switched on.
        const int32_t asked = in::demos.guess.testNote;
        ASSERT_TRUE(asked == 3 || asked == 15 || asked == 27 || asked == 39 || asked == 51) << asked;
        EXPECT_EQ(in::demos.guess.exercisesToDo, 25 - q);
        // Any C other than the asked one is a wrong answer: C4 (27) as a rule, and C5 (39) when C4
        // itself was asked.
        const int32_t other = asked == 27 ? 39 : 27;
        // Starts at 1 because the question's first frame has already run above.
        int32_t waited = 1;
        if (answer != Answer::none) {
            // A key's index is its note less 3, so C4, note 27, is key 24.
            pageWith(in::buttons.noteKeys[static_cast<std::size_t>((answer == Answer::right ? asked : other) - 3)]);
            EXPECT_EQ(in::demos.exerciseDemo.clickedNote, answer == Answer::right ? asked : other);
        }
        // The limit of 200 frames keeps a question that never times out from hanging the test; the
        // state check that follows then fails instead.
        for (; shell().lessonprogress == in::getExerciseAnswer && waited < 200; ++waited) frame();
        ASSERT_EQ(shell().lessonprogress, in::exerciseFeedback) << q;
        if (answer == Answer::none) {
            // The 113th frame comes 112 frame lengths after the first, at 112 * 46.44 = 5201 ms,
            // the first one past the limit; the 112th is at 5155 ms, still within it.
            EXPECT_EQ(waited, 113) << "5200 ms at 46.44 ms a frame";
        }
        EXPECT_EQ(shell().frameCounter, in::kExerciseFeedbackStart);
        // Counted anew for each question, because the list grows over the whole exercise and only
        // this question's one new entry matters here.
        const std::size_t written = writtenCategories.size();
        while (shell().lessonprogress == in::exerciseFeedback) {
            // The two checks close in on the moment of storing: nothing yet when the asked note's
            // frame begins, one more entry as soon as that frame is done.
            if (shell().frameCounter == in::kAskedNoteFrame) {
                EXPECT_EQ(writtenCategories.size(), written);
            }
            frame();
            if (shell().frameCounter == in::kAskedNoteFrame + 1) {
                EXPECT_EQ(writtenCategories.size(), written + 1) << "the answer is stored at once";
            }
        }
        ASSERT_EQ(shell().lessonprogress, in::letUserRehear);
        EXPECT_EQ(shell().frameCounter, 0);
        EXPECT_EQ(in::demos.guess.exercisesToDo, 24 - q);
        auto& count = counts[static_cast<std::size_t>(asked - 3)];
        // A right answer adds one up to 7, where a note counts as learned; a wrong or missing
        // answer takes the asked note back to 0 however far it had come.
        if (answer == Answer::right) count = std::min(count + 1, 7);
        else count = 0;
        // A wrong answer also costs the note that was clicked: asked 39 and answered 27, both key
        // 36 and key 24 go back to 0.
        if (answer == Answer::wrong) counts[static_cast<std::size_t>(other - 3)] = 0;
        for (int32_t key = 0; key < 49; ++key)
            EXPECT_EQ(in::demos.exerciseDemo.noteSelection.trainingCounts[static_cast<std::size_t>(key)],
                      counts[static_cast<std::size_t>(key)])
                << "question " << q << " key " << key;
        // Runs the pause to its end. The state check stops the loop as soon as the next question,
        // or after the last one the next page, takes over.
        for (int32_t f = 0; f <= in::kRehearEndFrame && shell().lessonprogress == in::letUserRehear; ++f) frame();
    }
    EXPECT_EQ(shell().lessonprogress, in::relativePitchIsMoreImportant);
    EXPECT_EQ(shell().currentTopic, 18);
    EXPECT_EQ(shell().frameCounter, 14483);
    EXPECT_EQ(writtenCategories.size(), 26u);  // each answer, and the whole at the end
    // The sound belongs to the feedback's first frame, so 25 questions must give exactly 25 of
    // them, including those that ran out of time.
    EXPECT_EQ(std::count(happened.begin(), happened.end(), "say" + std::to_string(in::kDingDongNarration) + "@14157"), 25);
}

TEST_F(InstructionsLesson, TheComparisonsCuesAndThePauseHeldUnderAnAlert) {
    requireSources();
    enter(14);
    // The first frame sets the exercise up and the second asks the question; testNote may be read
    // only after both.
    frame();
    frame();
    const int32_t asked = in::demos.guess.testNote;
    pageWith(in::buttons.noteKeys[static_cast<std::size_t>(asked - 3)]);
    frame();
    ASSERT_EQ(shell().lessonprogress, in::exerciseFeedback);
    // Clears the sounds of the question itself, so the list compared below begins with the
    // feedback's first frame.
    happened.clear();
    for (int32_t f = 0; f < 6; ++f) frame();
    // 14157, 14158, 14159, then the answer's frames from 14200.
    // The pictures it draws are made sure of at its first frame.
    EXPECT_EQ(happened, (std::vector<std::string>{"Images38@14157", "keys@14157", "stop1@14157", "stop4@14157", "say1@14157", "comparison@14157",
                                                  "comparison@14158", "comparison@14159", "comparison@14200",
                                                  "comparison@14201", "comparison@14202"}));
    while (shell().lessonprogress == in::exerciseFeedback) frame();
    // The pause after it: held at frame 100 while an alert shows.
    while (shell().frameCounter < in::kRehearEndFrame) frame();
    // An alert on screen has to stop the pause from running out, or the next question would start,
    // with its time limit, behind the message.
    vm::setAlertText("Something to say", "", "");
    for (int32_t f = 0; f < 5; ++f) frame();
    EXPECT_EQ(shell().lessonprogress, in::letUserRehear);
    EXPECT_EQ(shell().frameCounter, in::kRehearEndFrame);
    vm::clearAlertLines();
    frame();
    EXPECT_EQ(shell().lessonprogress, in::getExerciseAnswer);
    // One question is done, so 24 of 25 remain; the frames spent waiting under the alert must not
    // have counted another one off.
    EXPECT_EQ(in::demos.guess.exercisesToDo, 24);
}

// The current page's frames up to `last`, one after another, while it runs.
void runUntil(int32_t last) {
    // The frame numbered last is itself run, so the counter normally ends one past it. If the page
    // changes on the way, the loop stops there, so the new page's frames are not run by mistake.
    const int32_t state = in::lesson.shell.lessonprogress;
    while (in::lesson.shell.frameCounter <= last && in::lesson.shell.lessonprogress == state)
        vm::runLessonFrame(in::lesson);
}
std::vector<std::string> soundsOf(const std::string& what) {
    std::vector<std::string> found;
    // The @ belongs to the search text: without it, asking for say2 would also find say226 or
    // say238.
    for (const std::string& h : happened)
        if (h.starts_with(what + "@")) found.push_back(h);
    return found;
}

TEST_F(InstructionsLesson, TheExercisesIntroductionClearsTheStoredSelectionAndTheTeacherPicksTheFiveCs) {
    // A user who left out notes before: every visit starts from all notes on.
    in::demos.exerciseDemo.noteSelection.excluded.fill(1);
    enter(13);
    // Runs the page's first three frames, 11535 to 11537, within which the cleared record must be
    // written.
    runUntil(11537);
    ASSERT_EQ(writtenRecords.size(), 1u);
    EXPECT_EQ(writtenCategories.front(), in::kExerciseCategory);
    // 52 keys are the 49 notes plus the three extra C keys; both the ordinary and the trainings
    // half must be cleared for each of them.
    for (std::size_t k = 0; k < 52; ++k) {
        EXPECT_EQ(writtenRecords.front().excluded[k], 0) << k;
        EXPECT_EQ(writtenRecords.front().trainingExcluded[k], 0) << k;
    }
    EXPECT_EQ(vm::songOptions.trainingsMode, 0);
    EXPECT_EQ(in::buttons.noteKeys[0].xLeft, 35);  // the keys in the options page's copy
    happened.clear();
    runUntil(12485);
    // Training mode: its click heard for one frame.
    EXPECT_EQ(vm::songOptions.trainingsMode, 1);
    // A toggle's value is 0 when it is on, the opposite way round from the option it stands for,
    // so 0 here agrees with trainingsMode being 1.
    EXPECT_EQ(in::demos.recognitionOptionsDemo.trainingsModeToggle.value, 0);
    const std::vector<std::string> clicks = soundsOf("say2");
    // The first click is the training mode's and the second C#4's; the other four take out the
    // octave rows, 15 frames apart from 12423 to 12468.
    EXPECT_EQ(clicks, (std::vector<std::string>{"say2@11676", "say2@12316", "say2@12423", "say2@12438", "say2@12453",
                                                "say2@12468"}));
    for (int32_t f : {11677, 11694, 12424, 12425})
        EXPECT_NE(std::find(happened.begin(), happened.end(), "stop1@" + std::to_string(f)), happened.end()) << f;
    // C#4 and the rows of octaves 2..5 are out, in the trainings half.
    const auto& off = in::demos.exerciseDemo.noteSelection.trainingExcluded;
    // Key 25 is C#4, one above C4 at 24. A selected note has noteSelected 1 and a button value of
    // 0, so the two fields must change together and in opposite directions.
    EXPECT_EQ(in::demos.guess.noteSelected[25], 0);
    EXPECT_EQ(in::buttons.noteKeys[25].value, 1);
    // These are keys at the edges of the rows together with the extra C keys 49 to 51, which have
    // to go out with their octaves. Key 48, C6, belongs to the top row.
    for (int32_t key : {0, 11, 12, 24, 36, 47, 48, 49, 50, 51}) EXPECT_EQ(off[static_cast<std::size_t>(key)], 1) << key;
    // The five Cs, each sounding one frame after its key is let go.
    runUntil(13247);
    std::vector<std::string> fluteNotes;
    for (const std::string& h : happened)
        if (h.starts_with("flute")) fluteNotes.push_back(h);
    // The notes are the keys' numbers plus 3: keys 0, 12, 24, 36 and 48 sound as 3, 15, 27, 39 and
    // 51.
    EXPECT_EQ(fluteNotes, (std::vector<std::string>{"flute3@12665", "flute15@12717", "flute27@12770", "flute39@12824",
                                                    "flute51@12881"}));
    for (int32_t key : {0, 12, 24, 36, 48}) {
        EXPECT_EQ(off[static_cast<std::size_t>(key)], 0) << key;
        EXPECT_EQ(in::demos.guess.noteSelected[static_cast<std::size_t>(key)], 1) << key;
    }
    EXPECT_EQ(off[1], 1);
    // The exercise's screen: 25 to do, the keys right of the staff.
    in::demos.guess.exercisesToDo = 3;
    // The planted 3 must be overwritten at this very frame, which shows that the count comes from
    // the page and was not left over.
    runUntil(13248);
    EXPECT_EQ(in::demos.guess.exercisesToDo, 25);
    // The first key moves from x = 35 to 530: the options page's key layout gives way to the one
    // used while answering, and clicks are tested against these places.
    EXPECT_EQ(in::buttons.noteKeys[0].xLeft, 530);
    // 14137 is run as the page's last frame and hands over to the exercise without a click.
    runUntil(14137);
    EXPECT_EQ(shell().lessonprogress, in::guessExercise);
    EXPECT_EQ(shell().currentTopic, 14);
    EXPECT_EQ(writtenRecords.size(), 1u);  // the clicks change the copy only
}

TEST_F(InstructionsLesson, TheIntroductionsTeacherStandsByTheOctaveButtonHeClicks) {
    struct Case {
        int32_t frame, y;
    };
    // The y values follow the clicks at 12423, 12438, 12453 and 12468: 402 at the first, 320 and
    // 223 on the way between rows, 138 at the last. He stays there to 12485, jumps to 480 and
    // glides again until he stands at 250.
    for (const Case& c : {Case{12416, 401}, Case{12423, 402}, Case{12431, 320}, Case{12446, 223}, Case{12470, 138},
                          Case{12485, 138}, Case{12486, 480}, Case{12661, 251}, Case{12662, 250}}) {
        // planPage works out a page's picture from state and frame alone, so single frames can be
        // checked without running the ones before them.
        const in::PageFrame p = in::planPage(in::introGuessExercise, c.frame);
        // The teacher is optional in a plan, so his presence is asserted before he is read.
        ASSERT_TRUE(p.teacher) << c.frame;
        EXPECT_EQ(p.teacher->y, c.y) << c.frame;
    }
    // Beside the buttons' column, not over the buttons' words.
    EXPECT_GT(in::planPage(in::introGuessExercise, 12446).teacher->x, 893);
    // On the melody pages the teacher drops down partway through a row, to
    // the message strip and no lower.
    EXPECT_EQ(in::planPage(in::relativePitchIsMoreImportant, 16380).teacher->y, 400);
    EXPECT_EQ(in::planPage(in::relativePitchIsMoreImportant, 16381).teacher->y, 100);
    EXPECT_EQ(in::planPage(in::relativePitchIsMoreImportant, 16548).teacher->y, 100);
}

TEST_F(InstructionsLesson, TheRelativePitchPagesReadoutsMasksAndHeadings) {
    struct Case {
        int32_t state, frame;
        uint64_t shows;
        int32_t picture;
    };
    namespace sc = in::scene;
    // Most rows lie at or next to a change of picture, so a row of the script that begins a frame
    // early or late is noticed: 20046 has no readouts, 20047 has them.
    const Case cases[] = {
        {in::relativePitchIsMoreImportant, 14482, sc::emptyBar, 0},
        {in::relativePitchIsMoreImportant, 14487, sc::exerciseScreen, 0},
        {in::relativePitchIsMoreImportant, 15200, sc::widePicture1, 0},
        {in::relativePitchIsMoreImportant, 15700, sc::bothWidePictures, 0},
        {in::relativePitchIsMoreImportant, 18300, sc::frequencyTable, 0},
        {in::relativePitchIsMoreImportant, 18910, sc::sentencePanel, 1},
        {in::relativePitchIsMoreImportant, 19005, sc::sentencePanel, 2},
        {in::relativePitchIsMoreImportant, 20046, sc::staff, 0},
        {in::relativePitchIsMoreImportant, 20047, sc::staff | sc::readouts, 1},
        {in::relativePitchIsMoreImportant, 20146, sc::staff | sc::readouts, 2},
        {in::relativePitchIsMoreImportant, 20495, sc::staff | sc::c6 | sc::readouts, 2},
        {in::relativePitchIsMoreImportant, 20659, sc::staff | sc::c6 | sc::readouts, 3},
        {in::relativePitchIsMoreImportant, 20752, sc::staff | sc::c6 | sc::toleranceDiagram(5), 0},
        {in::relativePitchToTheCent, 21200, sc::exerciseScreen, 0},
        {in::relativePitchToTheCent, 21201, sc::fluteCycle | sc::maskTo488, 0},
        {in::relativePitchToTheCent, 21343, sc::fluteCycle | sc::maskTo305, 0},
        {in::relativePitchToTheCent, 21544, sc::fluteCycle, 0},
        {in::relativePitchToTheCent, 21800, sc::fluteCycle | sc::fluteTopPicture, 0},
        {in::relativePitchToTheCent, 23716, sc::toleranceDiagram(6) | sc::exerciseScreenNoMarker | sc::octaveDiagram, 0},
        {in::relativePitchToTheCent, 25513, sc::frozenTake, 0},
        {in::relativePitchToTheCent, 27935, sc::toleranceDiagram(3) | sc::frozenTake, 0},
    };
    for (const Case& c : cases) {
        const in::PageFrame p = in::planPage(c.state, c.frame);
        // The listed parts must be present but others may be too, so a frame with further parts in
        // its scene still passes.
        EXPECT_EQ(p.scene & c.shows, c.shows) << c.frame;
        // The two masks are compared exactly, since one left over would hide part of the flute's
        // picture: the first applies from 21201, the second at 21343 and neither at 21544.
        EXPECT_EQ(p.scene & (sc::maskTo488 | sc::maskTo305), c.shows & (sc::maskTo488 | sc::maskTo305)) << c.frame;
        EXPECT_EQ(p.picture, c.picture) << c.frame;
    }
    // The flute pictures run for 60 frames in a silent row, then stand.
    EXPECT_EQ(in::planPage(in::relativePitchToTheCent, 21271).fluteFrame, 0);
    EXPECT_EQ(in::planPage(in::relativePitchToTheCent, 21300).fluteFrame, 29);
    // 21340 is 69 frames after 21271, but the count stops at 60, so later frames go on showing the
    // last picture instead of running past the end.
    EXPECT_EQ(in::planPage(in::relativePitchToTheCent, 21340).fluteFrame, 60);
    EXPECT_EQ(in::planPage(in::relativePitchToTheCent, 21900).fluteFrame, 60);
    // The first melody slides up 12 px a frame before the second joins it.
    EXPECT_EQ(in::planPage(in::relativePitchIsMoreImportant, 15615).wideDy, 0);
    // Five frames after 15615 at 12 a frame make 60.
    EXPECT_EQ(in::planPage(in::relativePitchIsMoreImportant, 15620).wideDy, -60);
    struct Title {
        int32_t state, frame;
        std::string_view text;
        int32_t x;
    };
    // The first two rows are neighbouring frames, which fixes the change of heading to 14765
    // exactly; the last page's later headings also move from x = 20 to 300.
    for (const Title& t : {Title{in::relativePitchIsMoreImportant, 14764, "introduction: Remember yesterday?", 20},
                           Title{in::relativePitchIsMoreImportant, 14765, "introduction: Relative Pitch is more Important", 20},
                           Title{in::relativePitchToTheCent, 23175, "introduction: Making Progress", 20},
                           Title{in::relativePitchToTheCent, 25513, "introduction: Why the Singing Method is more Effective", 300},
                           Title{in::relativePitchToTheCent, 27719, "introduction: Try it Yourself", 300},
                           Title{in::introGuessExercise, 11600, "introduction: Overview Exercise - Recognize the Note", 20}}) {
        const in::PageFrame p = in::planPage(t.state, t.frame);
        EXPECT_EQ(p.heading.view(), t.text) << t.frame;
        EXPECT_EQ(p.titleX, t.x) << t.frame;
    }
}

TEST_F(InstructionsLesson, TheRelativePitchPageSetsItselfUpAndOnlyTheNaturalEndStoresALastLesson) {
    requireSources();
    enter(18);
    happened.clear();
    runUntil(14486);
    // Only the first stop is looked at, since more may follow; it must come with the page's very
    // first frame.
    EXPECT_EQ(soundsOf("stop2").front(), "stop2@14482");
    EXPECT_NE(std::find(happened.begin(), happened.end(), "Images38@14483"), happened.end());
    EXPECT_EQ(vm::songOptions.trainingsMode, 1);
    EXPECT_EQ(vm::songOptions.AcceptMinimum, 75);
    EXPECT_EQ(in::buttons.noteKeys[0].xLeft, 530);
    // Frame 20906 enters the last page at its start, where its first clip plays.
    shell().frameCounter = in::kRelativePitchEnd;
    // Without the hold, a single frame is enough to make the page change.
    shell().frameHold = false;
    happened.clear();
    frame();
    EXPECT_EQ(shell().lessonprogress, in::relativePitchToTheCent);
    frame();
    // This change, unlike the script's other moves tested above, must not skip the new page's
    // start: the clip belongs to 20926 itself and would otherwise never be heard.
    EXPECT_EQ(soundsOf("say226"), std::vector<std::string>{"say226@20926"});
    // NextPage from 18 goes to 19, Quit on 18 or 19 leaves: nothing stored.
    enter(18);
    pageWith(in::buttons.nextPage);
    EXPECT_EQ(shell().lessonprogress, in::relativePitchToTheCent);
    pageWith(in::buttons.quit);
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    // Quit has just put the menu on screen, so the lesson's screen is set back by hand before the
    // next page is entered.
    vm::session.currentScreen = vm::instructionsLessonScreen;
    enter(18);
    pageWith(in::buttons.quit);
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    EXPECT_TRUE(lastLessons.empty());
    // The natural end: the last page's frames to 27935, then the menu and lesson 3.
    vm::session.currentScreen = vm::instructionsLessonScreen;
    enter(19);
    // Starts five frames before the last one to save running the whole page. Six frames, 27930 to
    // 27935, leave the counter at 27936, and only the seventh ends the lesson.
    shell().frameCounter = 27930;
    shell().frameHold = false;
    for (int32_t f = 0; f < 6; ++f) frame();
    // The last drawn frame must not store anything yet; the next lesson is named one frame later,
    // together with the return to the menu.
    EXPECT_TRUE(lastLessons.empty());
    EXPECT_EQ(shell().frameCounter, 27936);
    frame();
    EXPECT_EQ(lastLessons, std::vector<int32_t>{in::kNextLesson});
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    EXPECT_EQ(shell().lessonprogress, in::preparation);
}

TEST_F(InstructionsLesson, AStateWithoutABodyOrOutsideTheListStopsTheProgram) {
    struct Case {
        int32_t state, stop;
    };
    // Two stop numbers for two faults: 19079 for states that are in the list but have no page of
    // their own, 19042 for numbers outside it, tested just past the end and just below zero.
    for (const Case& c : {Case{in::prepareChord, 19079}, Case{in::finish, 19079}, Case{21, 19042}, Case{-1, 19042}}) {
        shell().lessonprogress = c.state;
        try {
            frame();
            // Reached only if frame() returns; a stop arrives as an exception and jumps over it.
            ADD_FAILURE() << c.state << " did not stop";
        } catch (const vm::ProgramStopped& stopped) {
            EXPECT_EQ(stopped.stopNumber, c.stop) << c.state;
        }
    }
    // The loop's last case was -1, so this is the name that case left behind: it must be set
    // before the stop for a report to show it.
    EXPECT_EQ(vm::session.lessonProgressName, "unknown lessonprogress-1");
}

// ---- What entering a page sets up ----

TEST_F(InstructionsLesson, TheRelaxPageStartsTheTakeAfreshAndTheFeedbackPageNeverCountsFromBelowZero) {
    // Values that cannot come from a fresh start are put everywhere first, so the zeros checked
    // below can come only from entering the page.
    vm::songClock.takeBlockIndex = 57;
    vm::periodMarks[1000] = 9;
    vm::takeBlocks.blockFrequency[3] = 440.0;
    vm::analysisBuffer[7] = 100;
    vm::frameClock.nextMelodyTime = 1234;
    vm::songPlayers.melodySourceSample = 12;
    in::demos.singDemo.demoRepeatCount = 2;
    in::demos.singDemo.singDemoStarted = true;
    enter(5);
    EXPECT_EQ(vm::songClock.takeBlockIndex, 0);
    EXPECT_EQ(vm::periodMarks[1000], 0);
    EXPECT_EQ(vm::takeBlocks.blockFrequency[3], 0.0);
    EXPECT_EQ(vm::analysisBuffer[7], 0);
    EXPECT_EQ(vm::frameClock.nextMelodyTime, 0);
    EXPECT_EQ(vm::songPlayers.melodySourceSample, 0);
    EXPECT_EQ(in::demos.singDemo.demoRepeatCount, 0);
    EXPECT_FALSE(in::demos.singDemo.singDemoStarted);
    EXPECT_EQ(in::demos.singDemo.songStateSnapshot.takeBlockIndex, -1);  // the snapshot is taken before the take index

    struct Case {
        int32_t before, after;
    };
    // The index is raised to 0 but never lowered: -1 stands for no block yet and would be no valid
    // index, while a take that reached 37 must keep its length.
    for (const Case& c : {Case{-1, 0}, Case{0, 0}, Case{37, 37}}) {
        vm::songClock.takeBlockIndex = c.before;
        enter(12);
        EXPECT_EQ(vm::songClock.takeBlockIndex, c.after) << c.before;
    }
}

TEST_F(InstructionsLesson, TheDemonstrationAlwaysSingsC4AsDoFromABoxOfFourCards) {
    // The user's own box and options, which the demonstration overwrites.
    vm::singing::learningBox.grid[0][1] = 40;
    vm::singing::learningBox.grid[3][5] = 44;
    vm::singing::learningBox.counts = {1, 0, 0, 1, 0};
    vm::songOptions.trainingsMode = 0;
    vm::songOptions.referenceNoteMode = 2;
    vm::songOptions.playAccompaniment = true;
    vm::pitchWindowCents = 20.0;
    vm::songClock.takeBlockIndex = 300;
    enter(6);
    EXPECT_EQ(shell().lessonprogress, in::prepareBarCountOff);
    EXPECT_EQ(shell().frameCounter, 0);
    EXPECT_FALSE(shell().frameHold);

    const vm::singing::LearningBox& box = vm::singing::learningBox;
    // Slots count from 1 and kDemoCards from 0, hence slot - 1. Slot 5 has no card and has to be
    // marked empty.
    for (int32_t slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(box.grid[0][static_cast<std::size_t>(slot)], in::kDemoCards[slot - 1]) << slot;
    EXPECT_EQ(box.grid[0][5], vm::singing::kEmptySlot);
    EXPECT_EQ(box.grid[3][5], vm::singing::kEmptySlot);
    // The counts must agree with the grid: four cards in the first row and none elsewhere,
    // although the user's box had one in the fourth row.
    EXPECT_EQ(box.counts, (std::array<int32_t, 5>{4, 0, 0, 0, 0}));
    // 27 is C4, the same note as the reference note below, which is why the melody's only note is
    // sung as Do.
    EXPECT_EQ(in::demos.singDemo.demoCard, 27);
    EXPECT_EQ(in::demos.singDemo.demoCardSlot, 1);

    EXPECT_EQ(vm::melodyNoteCount, 1);
    EXPECT_EQ(vm::melodyNotes[0].syllable, "Do");
    EXPECT_EQ(vm::melodyNotes[0].barLine, 0);
    EXPECT_EQ(vm::melodyNotes[1].barLine, 2);
    EXPECT_EQ(vm::referenceNote.noteNumber, 27);
    EXPECT_EQ(vm::pickupLength, 32);
    EXPECT_EQ(vm::tempo, in::kDemoTempo);
    EXPECT_DOUBLE_EQ(vm::songTiming.beatDurationMs, 1000.0);
    // The divisor is 0.04998, and 1280 / 0.04998 = 25610.2, kept as a whole number.
    EXPECT_EQ(vm::viewTimeSpan, 25610);  // 1280 ms / (2.1 x 0.034 x 0.7 px per ms)
    EXPECT_EQ(vm::songOptions.trainingsMode, 1);
    EXPECT_EQ(vm::songOptions.countOffMode, 2);
    EXPECT_EQ(vm::songOptions.referenceNoteMode, 0);
    EXPECT_FALSE(vm::songOptions.playAccompaniment);
    EXPECT_EQ(vm::songOptions.songPartVoice, 0);
    EXPECT_EQ(vm::songOptions.beatClicks, 0);
    EXPECT_DOUBLE_EQ(vm::pitchWindowCents, in::kDemoToleranceCents);
    EXPECT_EQ(vm::songPlayers.beatInBar, 2);
    // -1 marks a take with no block yet, replacing the planted 300; the relax page, by contrast,
    // leaves 0.
    EXPECT_EQ(vm::songClock.takeBlockIndex, -1);
    EXPECT_EQ(in::demos.singDemo.arrowDirection, 2);
}

TEST_F(InstructionsLesson, AStatesFirstFrameLoadsThePicturesItDrawsThatAreNotLoaded) {
    struct Case {
        int32_t topic;
        std::vector<std::string> loads;
    };
    // Each list is in loading order and carries the page's start frame, so a picture set loaded a
    // frame late would fail here even though it was loaded.
    const Case cases[] = {
        {2, {"Images38@1", "Images1@1"}},
        {3, {"Images38@2986", "keys@2986"}},
        {4, {"Images38@3778", "Images44@3778", "keys@3778"}},
        {13, {"Images38@11535", "keys@11535"}},
        {19, {"Images38@20926", "Images44@20926", "keys@20926"}},
    };
    auto loads = [] {
        std::vector<std::string> seen;
        for (const std::string& h : happened)
            if (h.rfind("Images", 0) == 0 || h.rfind("keys", 0) == 0) seen.push_back(h);
        return seen;
    };
    for (const Case& c : cases) {
        enter(c.topic);
        // Cleared after entering, so what is seen comes from the page's first frame and not from
        // the way in.
        happened.clear();
        frame();
        EXPECT_EQ(loads(), c.loads) << c.topic;
        happened.clear();
        // The recorded loads do not mark a set as loaded, or Images38 could not appear in every
        // case; so the silence after this jump shows that the page asks once per visit, whatever
        // the flags say.
        shell().frameCounter += 100;  // past the page's own loading frames: once per visit
        frame();
        EXPECT_TRUE(loads().empty()) << c.topic;
    }
    // A set loaded stays as it is.
    in::media.imageSet38.loaded = true;
    enter(4);
    happened.clear();
    frame();
    // Only the set marked as loaded drops out; the other set and the keys are still loaded, in the
    // same order.
    EXPECT_EQ(loads(), (std::vector<std::string>{"Images44@3778", "keys@3778"}));
    in::media.imageSet38.loaded = false;
}

// ---- The preparation ----

TEST_F(InstructionsLesson, ThePreparationRunsItsStepsBackToBackThenTheWaitPacesTheWelcome) {
    // The recorder only notes the steps; the last one ends the preparation as the real one does.
    in::lesson.output.loaderStep = [](vm::Lesson& lesson, int32_t step) {
        note("step" + std::to_string(step));
        if (step == 80) vm::endPreparation(lesson);
    };
    input.click(in::buttons.nextPage);  // pending on the first step: dropped
    std::vector<int32_t> gridStarts;
    // Steps 0 to 80 are 81 frames, and the dropped click takes one more. The limit of 82 ends the
    // loop if the preparation never does.
    for (int i = 0; i < 82 && shell().lessonprogress == in::preparation; ++i) {
        frame();
        gridStarts.push_back(vm::frameClock.frameGridStart);
    }
    std::vector<std::string> steps;
    // Each step must run at the frame of the same number, once and in order, so a step skipped or
    // repeated shows up in the comparison.
    for (int step = 0; step <= 80; ++step) steps.push_back("step" + std::to_string(step) + "@" + std::to_string(step));
    EXPECT_EQ(happened, steps);
    ASSERT_EQ(gridStarts.size(), 82u);  // one frame for the dropped click
    // The dropped click uses index 0, so index 80 belongs to step 79. A grid start far in the past
    // leaves no frame to wait for, so the steps follow each other at once; the last step sets it
    // to 0 again.
    EXPECT_EQ(gridStarts[80], -20000);
    EXPECT_EQ(gridStarts.back(), 0);
    EXPECT_EQ(shell().lessonprogress, in::waitInitialisation);
    EXPECT_EQ(vm::toolkit.focusedWidget, &in::buttons.nextPage);

    // An interval this short means the clock is still catching up after loading, so the welcome
    // waits; at 46 ms, about one frame's length, it may begin in step.
    vm::frameClock.nextTimerInterval = 5;  // not settled yet
    frame();
    EXPECT_EQ(shell().lessonprogress, in::waitInitialisation);
    vm::frameClock.nextTimerInterval = 46;
    frame();
    EXPECT_EQ(shell().lessonprogress, in::welcome);
    EXPECT_EQ(shell().currentTopic, 2);
    EXPECT_EQ(shell().frameCounter, 0);
}

TEST_F(InstructionsLesson, TheWavClipLoadsLastAndTheClipsHaveTheDataFoldersNames) {
    EXPECT_EQ(in::kNarrationBatches[in::kWavBatch].first, in::kWavNarration);
    // The WAV clip is the one exception to the rule, so the check runs over all clips and fails
    // either way, for a second exception or for none.
    for (int32_t k = 1; k <= in::kNarrationCount; ++k)
        EXPECT_EQ(vm::isOggClip(in::narrationClip(k)), k != in::kWavNarration) << k;
    EXPECT_EQ(in::narrationClip(161).fileName, "TuvkoICanSaveliAssume.ogg");  // the names as the data folder spells them
    // First and last frame both belong to the clip, hence the + 1.
    EXPECT_EQ(in::narrationClip(9).lastFrame - in::narrationClip(9).firstFrame + 1, 20);
}

}  // namespace

}  // namespace instructions_lesson_test
