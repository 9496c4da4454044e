// Lesson 78's walk-through of the interval lessons, frame by frame over the
// recording layer (no window, no real time): the clicks the script makes on
// the pictured widgets (pointed, pressed with the click sound, released) and
// what each does, the set-ups of the options, exercise and singing pages, the
// question with its answer, and the lesson's end, which alone stores the next
// lesson.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "lesson_frames.h"
#include "lessons/intervals_instructions/exercise_picture.h"
#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_instructions/pages.h"
#include "lessons/intervals_instructions/walk_through.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"
#include "song/engine/voice_sequencer.h"
#include "ui/widgets.h"

namespace walk_through_test {

namespace {

using namespace intervals_instructions_frames;

// Adds nothing to LessonFrames but a suite name of its own. Its tests share ii::lessonState and
// the vm globals with the code they run, so they set what they depend on before entering a page.
class WalkThrough : public LessonFrames {};

// ---- The simulated clicks ----

TEST_F(WalkThrough, EveryClickPointsPressesWithTheClickSoundAndReleasesOnItsFrames) {
    // Each click's widget state word after every frame of its stretch, with
    // the pages walked from the options page to the feedback's end.
    struct Watch {
        // A function that returns the widget, so the loop asks for it afresh on each frame.
        vm::Widget& (*widget)();
        int32_t pointed, pressed, released;
    };
    std::vector<Watch> watches;
    for (const ii::SimulatedClick& c : ii::simulatedClicks())
        watches.push_back({c.widget, c.pointed, c.pressed, c.released});
    // The same twelve clicks are listed by their press frames at the end of this test; a click
    // added to the script needs a place there as well.
    ASSERT_EQ(watches.size(), 12u);
    requireSources();
    // Collects the frames that differ instead of failing on each, so one shifted click gives one
    // message and not dozens.
    std::vector<std::string> wrong;
    enter(9);
    // The condition relies on the pages being numbered in the order they are walked. The guard
    // ends the loop should the script ever stop advancing; the whole walk takes fewer than 7000
    // frames.
    for (int guard = 0; guard < 7000 && shell().lessonprogress <= ii::playAscendingDemoSong; ++guard) {
        // Must be read before frame(), which moves the counter on and may jump to the next page's
        // start.
        const int32_t f = shell().frameCounter;
        frame();
        for (const Watch& w : watches) {
            if (f < w.pointed || f > w.released) continue;
            // Each stretch includes its first frame: hovered from pointed, leftPressed from
            // pressed, and idle already on the released frame itself.
            const vm::WidgetState expected = f >= w.released  ? vm::WidgetState::idle
                                             : f >= w.pressed ? vm::WidgetState::leftPressed
                                                              : vm::WidgetState::hovered;
            if (w.widget().state != expected) wrong.push_back(std::to_string(f));
        }
    }
    // wrong.front() is evaluated only when the check fails, and then the list is not empty.
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " frames, first " << wrong.front();
    EXPECT_EQ(shell().lessonprogress, ii::initSingTraining);
    for (int32_t pressed : {7482, 7599, 7773, 8833, 10064, 11442, 11512, 11893, 12578, 12598, 12628, 12756})
        EXPECT_TRUE(saw("say2@" + std::to_string(pressed))) << pressed;
    // Together with the twelve frames above, this rules out a click sound at any other time of the
    // walk.
    EXPECT_EQ(countStarting("say2@"), 12);
}

TEST_F(WalkThrough, PagingAwayInTheMiddleOfAClickLeavesNothingPressed) {
    requireSources();
    enter(9);
    // One frame after the press at 7482, while the trainings box is still held down.
    framesUntil(7483);
    ASSERT_EQ(ii::lessonState.walkThrough.trainingsModeBox.state, vm::WidgetState::leftPressed);
    input.click(ii::lessonState.nextPage);
    frame();
    EXPECT_EQ(shell().lessonprogress, ii::introIntervalExercise);
    // The first frame handles the click on the button and changes the page; the release is looked
    // for after one more frame.
    frame();
    EXPECT_EQ(ii::lessonState.walkThrough.trainingsModeBox.state, vm::WidgetState::idle);
    enter(12);
    // The same case backwards: the "Harmonic" toggle is pressed at 11442, and the previous page is
    // chosen one frame later.
    framesUntil(11443);
    ASSERT_EQ(ii::lessonState.walkThrough.harmonicToggle.state, vm::WidgetState::leftPressed);
    input.click(ii::lessonState.previousPage);
    frame();
    frame();
    EXPECT_EQ(shell().lessonprogress, ii::simulateStartIntervalExercise);
    EXPECT_EQ(ii::lessonState.walkThrough.harmonicToggle.state, vm::WidgetState::idle);
}

// ---- The options page ----

TEST_F(WalkThrough, TheOptionsPageSetsUpTheExerciseAndTheClicksChangeIt) {
    requireSources();
    // A count-off mode and a selected key that the page must replace: mode 1 and an unselected key
    // 7 are expected below.
    vm::songOptions.countOffMode = 3;
    ii::lessonState.exerciseMock.intervalNoteSelected[7] = 1;
    enter(9);
    struct Step {
        int32_t frame;  // after this frame
        uint8_t trainingsMode;
        bool key0, key49, key26, key7;
        // The two notes are half-step numbers. Key 26 sounds 15 and 41, which are 26 apart, so the
        // key's number is the interval it plays.
        int32_t sequencerState, low, high;  // 0: no example looked at
    };
    // Traces the clicks' effects. The box pressed at 7482 switches trainings mode on at 7485. Key
    // 26, pressed at 7599, is selected at 7605 and sounds its example; after the press at 7773 it
    // is off again by 7779. Keys 0 and 49 stay selected throughout and key 7 stays cleared.
    const Step steps[] = {
        {7106, 1, true, true, false, false, 0, 0, 0},
        {7144, 0, true, true, false, false, 0, 0, 0},
        {7484, 0, true, true, false, false, 0, 0, 0},
        {7485, 1, true, true, false, false, 0, 0, 0},
        {7604, 1, true, true, false, false, 0, 0, 0},
        {7605, 1, true, true, true, false, 20, 15, 41},
        {7779, 1, true, true, false, false, 0, 0, 0},
    };
    for (const Step& s : steps) {
        framesUntil(s.frame);
        EXPECT_EQ(vm::songOptions.trainingsMode, s.trainingsMode) << s.frame;
        const auto& keys = ii::lessonState.exerciseMock.intervalNoteSelected;
        EXPECT_EQ(keys[0] != 0, s.key0) << s.frame;
        EXPECT_EQ(keys[49] != 0, s.key49) << s.frame;
        EXPECT_EQ(keys[26] != 0, s.key26) << s.frame;
        EXPECT_EQ(keys[7] != 0, s.key7) << s.frame;
        // The voices are compared only in the step where an example has just started; elsewhere
        // the zeros stand for no expectation.
        if (s.sequencerState != 0) {
            EXPECT_EQ(vm::voiceSequencer.sequencerState, s.sequencerState) << s.frame;
            EXPECT_EQ(vm::exerciseVoices[1].note, s.low) << s.frame;
            EXPECT_EQ(vm::exerciseVoices[2].note, s.high) << s.frame;
        }
    }
    EXPECT_EQ(vm::songOptions.AcceptMinimum, 75);
    EXPECT_EQ(vm::songOptions.countOffMode, 1);
    EXPECT_FALSE(vm::songOptions.playAccompaniment);
    EXPECT_EQ(ii::lessonState.walkThrough.answerLayout, 1);
    // A ticked box and a selected key show value 0.
    EXPECT_EQ(ii::lessonState.walkThrough.trainingsModeBox.value, 0);
    EXPECT_EQ(ii::lessonState.walkThrough.intervalKeys[26].value, 1);
    EXPECT_EQ(ii::lessonState.walkThrough.intervalKeys[0].value, 0);
    EXPECT_EQ(ii::lessonState.walkThrough.intervalKeys[7].value, 1);
    EXPECT_TRUE(saw("keys2@7106"));
    EXPECT_TRUE(saw("say69@7144"));
    framesUntil(8840);
    EXPECT_TRUE(saw("say87@8740"));
    EXPECT_EQ(shell().lessonprogress, ii::introIntervalExercise);
    // The page ends with a jump: after frame 8840 the counter stands at the next page's first
    // frame, 8880, and does not count through the gap.
    EXPECT_EQ(shell().frameCounter, 8880);
}

// Keys 0 to 47 fill twelve columns by key / 12 and key % 12, so 26 is row 2, column 2. Keys 48 to
// 51 form the thirteenth column in another order: 49, 50, 51, 48 from row 0 to row 3. Columns are
// 45 px and rows 90 px apart, starting at (35, 240) for layout 1 and (535, 270) for layout 2.
// Layout 0 gives layout 1's x with layout 2's y.
TEST_F(WalkThrough, TheKeysStandInFourRowsOfThirteenForEachPicture) {
    struct Case {
        int32_t key, layout;
        // The place lists row, column, left, right, bottom and top; each key is 36 px wide and 80
        // px high.
        ii::KeyPlace place;
    };
    const Case cases[] = {
        {0, 1, {0, 0, 35, 71, 240, 320}},     {0, 2, {0, 0, 535, 571, 270, 350}},
        {11, 1, {0, 11, 530, 566, 240, 320}}, {49, 1, {0, 12, 575, 611, 240, 320}},
        {49, 2, {0, 12, 1075, 1111, 270, 350}}, {26, 2, {2, 2, 625, 661, 450, 530}},
        {51, 1, {2, 12, 575, 611, 420, 500}}, {48, 2, {3, 12, 1075, 1111, 540, 620}},
        {47, 0, {3, 11, 530, 566, 540, 620}},
    };
    for (const Case& c : cases) EXPECT_EQ(ii::intervalKeyPlace(c.key, c.layout), c.place) << c.key << " " << c.layout;
    ii::placeIntervalAnswerButtons(1);
    // Key 50 stands in row 1, so its bottom is 240 + 90 = 330.
    EXPECT_EQ(ii::lessonState.walkThrough.intervalKeys[50].yBottom, 330);
    EXPECT_EQ(ii::lessonState.walkThrough.optionsGo.yBottom, 110);
    // Layouts other than 1 and 2 must change nothing: the remembered layout and the keys stay as
    // the call before left them.
    for (int32_t other : {0, 3}) {
        ii::placeIntervalAnswerButtons(other);
        EXPECT_EQ(ii::lessonState.walkThrough.answerLayout, 1) << other;
        EXPECT_EQ(ii::lessonState.walkThrough.intervalKeys[50].yBottom, 330) << other;
    }
    ii::placeIntervalAnswerButtons(2);
    EXPECT_EQ(ii::lessonState.walkThrough.intervalKeys[50].xLeft, 1075);
    EXPECT_EQ(ii::lessonState.walkThrough.optionsGo.yBottom, 140);
}

// The x of a note is 783 + 4 x its number: 27 gives 891 and 39 gives 939. The boxes run from the
// lower to the higher note, so the descending pair 27, 15 comes back as 15, 27.
TEST_F(WalkThrough, TheSingPanelStandsTheNotesFourPixelsAHalfStepAndSwapsThemDescending) {
    struct Case {
        int32_t first, second;
        bool descending;
        ii::SingRangeBoxes boxes;
    };
    const Case cases[] = {
        {27, 39, false, {27, 39, 891, 939}},
        {27, 15, true, {15, 27, 843, 891}},
        {3, 15, false, {3, 15, 795, 843}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ii::singIntervalRange(c.first, c.second, c.descending), c.boxes) << c.first << " " << c.descending;
}

// The boxes cover at most 12 half steps, so 13 and -1 are the nearest values outside on either
// side. The call has to throw before it draws, and the exception's stop number tells which check
// ended the program.
TEST_F(WalkThrough, ASongTitleBoxBeyondTheOctaveStopsTheProgram) {
    for (int32_t interval : {13, -1}) {
        try {
            ii::drawMelodyTitleBox(interval);
            // Reached only when nothing was thrown. It records a failure without leaving the loop,
            // so the second value is still tried.
            ADD_FAILURE() << interval;
        } catch (const vm::ProgramStopped& stop) {
            EXPECT_EQ(stop.stopNumber, ii::kMelodyTitleBoxStop) << interval;
        }
    }
}

// ---- The exercise page, the question and the answer ----

TEST_F(WalkThrough, TheExercisePageTakesTheOctaveToSingFromTheSongListUpOrDown) {
    struct Case {
        uint8_t descending;
        int32_t first, second;
    };
    for (const Case c : {Case{0, kOctaveUpFrom, kOctaveUpFrom + 12}, Case{1, kOctaveDownFrom, kOctaveDownFrom - 12}}) {
        // Starts each pass from a fresh state, so the descending pass cannot succeed on notes the
        // ascending one left. The assignments after it must stay after it, or they would be wiped.
        ii::lessonState.walkThrough = {};
        ii::lessonState.walkThrough.descendingInterval = c.descending;
        ii::lessonState.walkThrough.exercisesToDoCount = 3;
        // Forgets the first pass's events, so that the song list seen at 8880 belongs to the
        // current pass.
        happened.clear();
        enter(10);
        framesUntil(8882);
        EXPECT_EQ(shell().frameCounter, 8920) << int(c.descending);
        EXPECT_EQ(ii::lessonState.walkThrough.singIntervalSteps, 12);
        EXPECT_EQ(ii::lessonState.walkThrough.singFirstNote, c.first) << int(c.descending);
        // The second note lies 12 half steps above the first going up and 12 below it going down,
        // while singIntervalSteps is 12 both ways.
        EXPECT_EQ(ii::lessonState.walkThrough.singSecondNote, c.second) << int(c.descending);
        EXPECT_EQ(ii::lessonState.walkThrough.exercisesToDoCount, 25);
        EXPECT_EQ(ii::lessonState.walkThrough.answerLayout, 2);
        EXPECT_EQ(vm::songOptions.trainingsMode, 1);
        EXPECT_TRUE(saw("songs@8880"));
    }
    // Carries on from the second pass, which stands at 8920, to the page's end at 9849, where the
    // counter jumps to 9909.
    framesUntil(9849);
    EXPECT_TRUE(saw("say88@8920"));
    EXPECT_TRUE(saw("say96@9786"));
    EXPECT_EQ(shell().lessonprogress, ii::simulateStartIntervalExercise);
    EXPECT_EQ(shell().frameCounter, 9909);
}

// The answer is clicked at 10064 but takes effect only at 10070, so the frames just before and at
// that point are both checked. Until then chosenAnswerKey is -1, which means no answer; key 0 is
// the unison, a valid choice.
TEST_F(WalkThrough, TheQuestionPlaysTheOctaveUpAndTheUnisonKeyIsAnsweredWithTheDingDong) {
    requireSources();
    enter(11);
    framesUntil(9911);
    EXPECT_EQ(shell().frameCounter, 9969);
    // The counter already stands at 9969; this runs that frame itself, which sets the points and
    // starts the question.
    framesUntil(9969);
    EXPECT_EQ(ii::lessonState.walkThrough.pauseButton.value, 1);
    EXPECT_EQ(ii::lessonState.walkThrough.pointsToEarn, 20);
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 20);
    EXPECT_EQ(vm::exerciseVoices[1].note, 27);
    // Twelve half steps above the first voice, so the unison answered below differs from the
    // interval played.
    EXPECT_EQ(vm::exerciseVoices[2].note, 39);
    framesUntil(10069);
    EXPECT_EQ(ii::lessonState.walkThrough.chosenAnswerKey, -1);
    EXPECT_FALSE(saw("say1@10069"));
    framesUntil(10070);
    EXPECT_EQ(ii::lessonState.walkThrough.chosenAnswerKey, 0);
    EXPECT_TRUE(saw("say1@10070"));
    framesUntil(10169);
    EXPECT_TRUE(saw("say97@10084"));
    EXPECT_EQ(shell().lessonprogress, ii::feedbackCycle);
}

TEST_F(WalkThrough, TheFeedbackReplaysTheAnswerAndTheCorrectIntervalAndSwitchesToHarmonic) {
    requireSources();
    enter(12);
    struct Step {
        int32_t frame;
        int32_t sequencerState, low, high;  // 0: not looked at
        int32_t toDo;
        uint8_t harmonic, ascending, notesShown;
    };
    // Notes appear at 10333. The chosen answer is replayed as 27, 27 and then the correct octave
    // as 27, 39. The exercises to do drop from 25 to 24 by 10742, and the notes are hidden again
    // by 11003. The toggle pressed at 11442 takes effect at 11448, where harmonic and ascending
    // change over together; the harmonic example then runs in sequencer state 29, not 20.
    const Step steps[] = {
        {10253, 0, 0, 0, 25, 0, 1, 0},    {10333, 0, 0, 0, 25, 0, 1, 1},  {10434, 20, 27, 27, 25, 0, 1, 1},
        {10622, 20, 27, 39, 25, 0, 1, 1}, {10742, 0, 0, 0, 24, 0, 1, 1},  {11003, 0, 0, 0, 24, 0, 1, 0},
        {11447, 0, 0, 0, 24, 0, 1, 1},    {11448, 0, 0, 0, 24, 1, 0, 1},  {11519, 29, 27, 39, 24, 1, 0, 1},
    };
    for (const Step& s : steps) {
        framesUntil(s.frame);
        if (s.sequencerState != 0) {
            EXPECT_EQ(vm::voiceSequencer.sequencerState, s.sequencerState) << s.frame;
            EXPECT_EQ(vm::exerciseVoices[1].note, s.low) << s.frame;
            EXPECT_EQ(vm::exerciseVoices[2].note, s.high) << s.frame;
        }
        EXPECT_EQ(ii::lessonState.walkThrough.exercisesToDoCount, s.toDo) << s.frame;
        EXPECT_EQ(ii::lessonState.walkThrough.harmonicInterval, s.harmonic) << s.frame;
        EXPECT_EQ(ii::lessonState.walkThrough.ascendingInterval, s.ascending) << s.frame;
        EXPECT_EQ(ii::lessonState.walkThrough.showNotesOnStaff, s.notesShown) << s.frame;
    }
    EXPECT_EQ(ii::lessonState.walkThrough.pauseButton.value, 0);
    // A toggle shows on with value 0: "Harmonic" on, "Ascending" off.
    EXPECT_EQ(ii::lessonState.walkThrough.harmonicToggle.value, 0);
    EXPECT_EQ(ii::lessonState.walkThrough.ascendingToggle.value, 1);
    framesUntil(11900);
    EXPECT_TRUE(saw("say108@11755"));
    EXPECT_EQ(shell().lessonprogress, ii::playAscendingDemoSong);
    // After frame 11900 the counter jumps to the song page's first frame, 11940.
    EXPECT_EQ(shell().frameCounter, 11940);
}

TEST_F(WalkThrough, TheSongPageStartsTheOctaveSongLowersTheIntervalThreeTimesAndGoesOnAtItsGo) {
    requireSources();
    // Three half steps above the 27 and 39 the page should end on, so the three lowering clicks
    // are each visible. The interval code starts at 0 to show that the page stores 15.
    ii::lessonState.walkThrough.singFirstNote = 30;
    ii::lessonState.walkThrough.singSecondNote = 42;
    ii::lessonState.walkThrough.demoSongIntervalCode = 0;
    enter(13);
    EXPECT_EQ(shell().frameCounter, 11940);
    framesUntil(11941);
    // The button's value is flipped and not set, so it depends on how often the page has been
    // entered; the re-entry at the end of this test gives 1 again.
    EXPECT_EQ(ii::lessonState.walkThrough.ascendingMelodyButton.value, 0) << "flipped on entry";
    EXPECT_EQ(ii::lessonState.walkThrough.demoSongIntervalCode, 15);
    EXPECT_EQ(ii::lessonState.walkThrough.pauseButton.value, 0);
    EXPECT_TRUE(ii::lessonState.walkThrough.songDisplayOn);
    EXPECT_EQ(vm::toolkit.focusedWidget, &ii::lessonState.walkThrough.pauseButton);
    framesUntil(11942);
    EXPECT_EQ(shell().frameCounter, 11980);
    // The interval to sing after each frame around the three presses.
    struct Step {
        int32_t frame, first;
    };
    // These clicks act on the frame of the press itself: 12578, 12598 and 12628 each take one half
    // step off. Each press is checked on the frame before it as well, so an early or repeated step
    // is noticed.
    for (const Step s : {Step{12577, 30}, Step{12578, 29}, Step{12597, 29}, Step{12598, 28}, Step{12627, 28},
                         Step{12628, 27}, Step{12765, 27}}) {
        framesUntil(s.frame);
        EXPECT_EQ(ii::lessonState.walkThrough.singFirstNote, s.first) << s.frame;
        // Both notes must move together; lowering only one would change the interval from an
        // octave.
        EXPECT_EQ(ii::lessonState.walkThrough.singSecondNote, s.first + 12) << s.frame;
        EXPECT_EQ(shell().lessonprogress, ii::playAscendingDemoSong) << s.frame;
    }
    for (const char* said : {"say109@12080", "say112@12398", "say115@12665", "say2@12578", "say2@12756"})
        EXPECT_TRUE(saw(said)) << said;
    // Frame 12766 is the page's last; the counter then jumps to the singing page's start at 12781.
    framesUntil(12766);
    EXPECT_EQ(shell().lessonprogress, ii::initSingTraining);
    EXPECT_EQ(shell().frameCounter, 12781);
    // Entering the page again flips the song button back.
    enter(13);
    framesUntil(11941);
    EXPECT_EQ(ii::lessonState.walkThrough.ascendingMelodyButton.value, 1);
}

// The teacher's walk from 930 to 430 takes the 30 frames from 10014 to 10044: at 10028, after 14
// of them, x is 930 - 500 x 14 / 30 = 697 rounded. The height does not glide along; it is still 72
// there and 64 on arrival. The heading can also change within a page, as between 13365 and 13366.
TEST_F(WalkThrough, EachPagePlansItsHeadingTitleAndTheTeachersPlace) {
    struct Case {
        int32_t state, frame;
        const char* heading;
        int32_t teacherX, teacherY;
    };
    const Case cases[] = {
        {ii::introIntervalOptions, 7144, "introduction: Interval Exercise Options", 780, 250},
        {ii::introIntervalOptions, 7455, "introduction: Interval Exercise Options", 10, 430},
        {ii::introIntervalExercise, 9534, "introduction: Interval Exercise Overview", 1060, 100},
        {ii::simulateStartIntervalExercise, 10013, "introduction: Interval Exercise Overview (Simulation)", 930, 72},
        {ii::simulateStartIntervalExercise, 10014, "introduction: Interval Exercise Overview (Simulation)", 930, 72},
        {ii::simulateStartIntervalExercise, 10028, "introduction: Interval Exercise Overview (Simulation)", 697, 72},
        {ii::simulateStartIntervalExercise, 10044, "introduction: Interval Exercise Overview (Simulation)", 430, 64},
        {ii::feedbackCycle, 11468, "introduction: Interval Exercise Overview (Feedback)", 587, 115},
        {ii::feedbackCycle, 11489, "introduction: Interval Exercise Overview (Feedback)", 960, 115},
        {ii::playAscendingDemoSong, 12000, "introduction: Interval Exercise Overview (Feedback Samplesong)", 220, 150},
        {ii::playAscendingDemoSong, 12650, "introduction: Interval Exercise Overview (Feedback Samplesong)", 940, 92},
        {ii::playAscendingDemoSong, 12766, "introduction: Interval Exercise Overview (Feedback Samplesong)", 1060, 92},
        {ii::initSingTraining, 13365, "introduction: Interval Exercise Overview (Feedback Singing Training)", 350, 110},
        {ii::initSingTraining, 13366, "introduction: Interval Exercise Overview (Progressing)", 760, 70},
    };
    for (const Case& c : cases) {
        const vm::NarratedScript page = ii::pageScript(c.state);
        // The plan needs the script row that is valid at this frame; variantHolds settles which
        // rows apply in the present state.
        const ii::PagePlan p =
            ii::planPage(c.state, c.frame, vm::findScriptRow(page.rows, c.frame, ii::variantHolds));
        EXPECT_EQ(p.heading, c.heading) << c.frame;
        EXPECT_EQ(p.title, "Learn how the program works") << c.frame;
        EXPECT_EQ(p.teacherX, c.teacherX) << c.frame;
        EXPECT_EQ(p.teacherY, c.teacherY) << c.frame;
    }
}

// ---- The singing page and the end ----

TEST_F(WalkThrough, TheSingingPageStartsTheSongClockOverFromWhereTheSongPageLeftIt) {
    requireSources();
    // Static, so that the lambda below can count without capturing anything.
    static int grids;
    ii::lesson.output.restartFrameGrid = [] { ++grids; };
    // Stops one frame before the song page's end, so the values planted below are met only by the
    // change of page and the singing page's first frame.
    enter(ii::playAscendingDemoSong);
    framesUntil(12765);
    // What a song and a take before would leave in the clock, the players
    // and the frame timer.
    using vm::songClock, vm::songPlayhead, vm::songPlayers, vm::frameClock;
    struct Field {
        const char* name;
        int32_t* value;
        int32_t start;
    };
    // All start at 0 except the take block, which starts at -1.
    const Field fields[] = {
        {"page start", &songClock.pageStartTime, 0},
        {"display origin", &songClock.displayOriginTime, 0},
        {"song start", &songClock.songStartTime, 0},
        {"resume offset", &songClock.resumeSampleOffset, 0},
        {"current note", &songClock.currentNoteIndex, 0},
        {"block", &songClock.takeBlockIndex, -1},
        {"melody cursor", &songPlayhead.melodyCursor, 0},
        {"chord cursor", &songPlayhead.chordCursor, 0},
        {"click cursor", &songPlayhead.clickPathCursor, 0},
        {"current chord", &songPlayhead.currentChordIndex, 0},
        {"song time", &songPlayhead.songTimeMs, 0},
        {"beat in bar", &songPlayers.beatInBar, 0},
        {"melody sample", &songPlayers.melodySourceSample, 0},
        {"chord sample", &songPlayers.chordSourceSample, 0},
        {"samples consumed", &frameClock.consumedSampleCount, 0},
        {"program clock", &frameClock.audioClock, 0},
        {"next click", &frameClock.nextClickTime, 0},
        {"next melody", &frameClock.nextMelodyTime, 0},
        {"next chord", &frameClock.nextChordTime, 0},
    };
    int32_t left = 4321;
    // Gives each field a different non-zero number from 4322 up, so a failure tells which field
    // kept its old value.
    for (const Field& f : fields) *f.value = ++left;
    frameClock.eventTimingActive = true;
    // Marks the first, an inner and the last block, so clearing only part of the array would be
    // noticed.
    for (std::size_t block : {std::size_t{0}, std::size_t{700}, vm::takeBlocks.blockActionMarks.size() - 1})
        vm::takeBlocks.blockActionMarks[block] = 1;
    // Eighths instead of quarters, so that the marker speed checked below shows whether the meter
    // is taken into account.
    vm::meterDenominator = 8;
    framesUntil(12766);
    ASSERT_EQ(shell().lessonprogress, ii::initSingTraining);
    ASSERT_EQ(shell().frameCounter, 12781);
    // Song time is the eleventh field, so it holds 4332 here: changing the page resets nothing,
    // the first frame does.
    EXPECT_EQ(songPlayhead.songTimeMs, 4321 + 11) << "kept until the page's first frame";
    // Drops any restarts counted so far; only those of the singing page matter.
    grids = 0;
    frame();
    for (const Field& f : fields) EXPECT_EQ(*f.value, f.start) << f.name;
    EXPECT_FALSE(frameClock.eventTimingActive);
    EXPECT_EQ(std::count(vm::takeBlocks.blockActionMarks.begin(), vm::takeBlocks.blockActionMarks.end(), 1), 0);
    EXPECT_EQ(grids, 1);
    // At 60 a minute: a page of 900 pixels is round(900 / 0.0714) ms, turned
    // over a fifth of it; the marker's speed follows the song's meter.
    EXPECT_EQ(songClock.pageTurn.pageSpanMs, 12605);
    // A fifth of the page's 12605 ms.
    EXPECT_EQ(songClock.pageTurn.turnTimeMs, 2521);
    EXPECT_DOUBLE_EQ(vm::songTiming.halfBeatMs, 500.0);
    // 8 / 4 x 30 / 500 = 0.12 pixels a millisecond, twice what a meter in quarters would give.
    EXPECT_NEAR(vm::songTiming.markerSpeed, 8 / 4.0 * 30 / 500.0, 1e-12);
    framesUntil(12783);
    EXPECT_EQ(shell().frameCounter, 12821);
    // The frame grid is started over a second time by the jump to 12821.
    EXPECT_EQ(grids, 2);
}

TEST_F(WalkThrough, TheSingingPageRunsAtSixtyOnCFourAndCFiveAndItsEndStoresTheNextLesson) {
    // Notes, points and the shown answer start with values the page has to replace, so that 27, 39
    // and 0 below are its own doing.
    ii::lessonState.walkThrough.singFirstNote = 12;
    ii::lessonState.walkThrough.singSecondNote = 24;
    ii::lessonState.walkThrough.exercisePoints = 9;
    ii::lessonState.walkThrough.showNotesOnStaff = 1;  // as the feedback left it
    enter(14);
    framesUntil(12783);
    EXPECT_EQ(shell().frameCounter, 12821);
    EXPECT_EQ(vm::tempo, 60);
    // 60000 ms / 60 beats = 1000 ms a beat.
    EXPECT_DOUBLE_EQ(vm::songTiming.beatDurationMs, 1000.0);
    EXPECT_NEAR(vm::songTiming.pixelsPerMs, 0.0714, 1e-6);
    EXPECT_EQ(ii::lessonState.walkThrough.singFirstNote, 27);
    EXPECT_EQ(ii::lessonState.walkThrough.singSecondNote, 39);
    EXPECT_EQ(ii::lessonState.walkThrough.exercisePoints, 0);
    EXPECT_FALSE(vm::songOptions.showPitchWithAmplitude);
    // The singing screen's song: C4 and C5 in turn, six half notes, all in view.
    ASSERT_EQ(vm::melodyNoteCount, 6);
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(vm::melodyNotes[k].noteNumber, k % 2 == 0 ? 27 : 39) << k;
    // Six half notes of two beats at 1000 ms each make 12000 ms.
    EXPECT_EQ(vm::viewTimeSpan, 12000);
    framesUntil(13025);
    EXPECT_EQ(ii::lessonState.walkThrough.exercisePoints, 136);
    EXPECT_EQ(ii::lessonState.exerciseMock.intervalNoteSelected[7], 0);
    EXPECT_EQ(ii::lessonState.walkThrough.showNotesOnStaff, 1);
    framesUntil(14265);
    EXPECT_EQ(ii::lessonState.walkThrough.showNotesOnStaff, 0);
    // Turned on again by hand: had the notes been hidden just once, at 14265, they would still
    // show at 15023.
    ii::lessonState.walkThrough.showNotesOnStaff = 1;
    framesUntil(15023);
    EXPECT_EQ(ii::lessonState.walkThrough.showNotesOnStaff, 0) << "hidden on every frame";
    EXPECT_EQ(ii::lessonState.exerciseMock.intervalNoteSelected[7], 1);
    // A selected key shows value 0, in step with the selection checked on the line above.
    EXPECT_EQ(ii::lessonState.walkThrough.intervalKeys[7].value, 0);
    EXPECT_EQ(ii::lessonState.walkThrough.exercisesToDoCount, 25);
    // One frame before the end nothing is stored yet and the lesson's screen is still open, which
    // pins the storing to frame 15469.
    framesUntil(15468);
    EXPECT_EQ(countStarting("last"), 0);
    EXPECT_EQ(vm::session.currentScreen, vm::intervalsInstructionsScreen);
    framesUntil(15469);
    EXPECT_TRUE(saw("say145@15414"));
    EXPECT_TRUE(saw("last79@15469"));
    // Stored once, together with the return to the menu and to the preparation page.
    EXPECT_EQ(countStarting("last"), 1);
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    EXPECT_EQ(shell().lessonprogress, ii::preparation);
}

// Neither way out may store the next lesson, not even NextPage on 15468, the frame before the
// script's own end. Both still lead to the menu.
TEST_F(WalkThrough, LeavingTheSingingPageBeforeItsEndStoresNothing) {
    requireSources();  // Quit releases the lesson's sounds
    struct Way {
        const char* name;
        vm::Widget* button;
        int32_t at;
    };
    for (const Way w : {Way{"NextPage", &ii::lessonState.nextPage, 12821}, Way{"NextPage", &ii::lessonState.nextPage, 15468},
                        Way{"Quit", &ii::lessonState.quit, 14000}}) {
        // The way before has left the menu as the current screen, so without this the check after
        // the click would pass even if the button did nothing.
        vm::session.currentScreen = vm::intervalsInstructionsScreen;
        happened.clear();
        enter(14);
        // Stops just short of the wanted frame, so the click is handled in the frame() call below.
        framesUntil(w.at - 1);
        input.click(*w.button);
        frame();
        EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen) << w.name << w.at;
        EXPECT_EQ(countStarting("last"), 0) << w.name << w.at;
    }
}

}  // namespace

}  // namespace walk_through_test
