// Lesson 1's script run frame by frame over a recording layer: every clip it
// plays, every source it stops, every page it draws (balloons, teacher,
// scene), every jump of its frame counter and every change of page is
// recorded instead of heard or seen. The tables give the frames the
// narrated pages turn on; the humming pages listen to a scripted microphone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "audio_input/capture.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/absolute_pitch/feedback_teachers.h"
#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/lesson_graphics.h"
#include "lessons/absolute_pitch/narration_table.h"
#include "lessons/absolute_pitch/script.h"
#include "lessons/absolute_pitch/script_output.h"
#include "lessons/spoken_lengths.h"
#include "media/media_tables.h"
#include "harness/harness.h"
#include "lessons/lesson_one_support.h"
#include "media/samples.h"
#include "platform/paths.h"
#include "support/al_device.h"
#include "support/datakit_folder.h"
#include "ui/message_area.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace absolute_pitch_script_test {

namespace {

namespace ap = vm::absolute_pitch;

// ---- The recording layer ----

struct Call {
    int frame;  // the script position when the call was made
    std::string what;
    int value;
    bool operator==(const Call&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Call& c) {
    return out << "{" << c.frame << ", " << c.what << ", " << c.value << "}";
}

struct Recorder {
    static inline std::vector<Call> calls;
    static inline std::vector<ap::PageFrame> pages;
    static inline std::vector<ap::HummingFrame> hums;
    static inline std::vector<ap::QuestionFrame> questions;
    static inline std::vector<int> preparations;
    static inline bool noteButtonsLoad = true;  // the set 36 loader reports completion at step 110

    static void log(const std::string& what, int value) { calls.push_back({ap::lesson.shell.frameCounter, what, value}); }

    static void install() {
        calls.clear();
        pages.clear();
        hums.clear();
        questions.clear();
        preparations.clear();
        noteButtonsLoad = true;
        vm::ScriptOutput& out = ap::lesson.output;
        out.stopSource = [](int32_t s) { log("stop", s); };
        out.playNarration = [](const vm::Lesson&, int32_t n) { log("narration", n); };
        out.playFluteNote = [](int32_t n) { log("flute", n); };
        out.restartFrameGrid = [] { log("grid", 0); };
        out.loaderStep = [](vm::Lesson& lesson, int32_t step) {
            log("loader", step);
            if (step == 80) vm::endPreparation(lesson);
        };
        out.loadPictureSet = [](vm::LessonPictureSet& set) {
            log(set.archive == "Images1" ? "images1" : set.archive == "Images37" ? "images37" : "images", 0);
        };
        out.loadNoteButtonStep = [](int32_t step) {
            log("noteButtons", step);
            return noteButtonsLoad && step >= 110;
        };
        out.drawPreparation = [](const vm::Lesson&, int32_t frame) { preparations.push_back(frame); };
        out.showFrame = [] {};
        out.setFrameCounter = [](vm::Lesson& lesson, int32_t f) {
            log("jump", f);
            vm::realSetFrameCounter(lesson, f);
        };
        out.changeTopic = [](vm::Lesson& lesson, int32_t t) {
            log("topic", t);
            vm::realChangeTopic(lesson, t);
        };
        out.recordLastLesson = [](int32_t l) { log("lastLesson", l); };
        out.drawPage = [](const vm::Lesson&, const vm::PageRow& page, int32_t frame) {
            // The narrated pages' plans; the others hand theirs to the page output.
            if (page.kind == vm::PageKind::narrated) pages.push_back(ap::framePlan(page, frame));
            else if (page.hooks.drawScene) page.hooks.drawScene();
        };
        ap::pageOutput.drawHummingPage = [](const ap::HummingFrame& h) { hums.push_back(h); };
        ap::pageOutput.drawQuestionPage = [](const ap::QuestionFrame& q) { questions.push_back(q); };
    }

    static std::vector<Call> named(const std::string& what) {
        std::vector<Call> found;
        for (const Call& c : calls)
            if (c.what == what) found.push_back(c);
        return found;
    }
    // The page drawn at a script frame (the last one, should a frame repeat).
    static const ap::PageFrame* page(int frame) {
        for (auto it = pages.rbegin(); it != pages.rend(); ++it)
            if (it->frame == frame) return &*it;
        return nullptr;
    }
};

using ScriptedMicrophone = lesson_one::SteadyMicrophone;

class LessonScript : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_AL_DEVICE();
        lesson_one::setUpAsAfterLoading();
        releases = 0;
        ap::lesson.definition.freeLessonMedia = [] { ++releases; };
        Recorder::install();
        ScriptedMicrophone::install(0);
    }
    void TearDown() override {
        lesson_one::tearDown();
    }

    static vm::LessonShellState& shell() { return ap::lesson.shell; }
    static ap::TestResults& results() { return ap::exercise.results; }

    // Enters a page the way the script does (topic change, not paging).
    static void enterTopic(int topic) {
        shell().currentTopic = topic;
        vm::gotoTopic(ap::lesson, false);
        Recorder::install();
    }
    // Starts a narrated page at a frame of its script.
    static void startAt(int state, int topic, int frame) {
        shell().lessonprogress = state;
        shell().currentTopic = topic;
        shell().frameCounter = frame;
        shell().frameHold = false;
    }
    static void runFrame() { vm::runLessonFrame(ap::lesson); }
    // Runs frames while the state stays and the counter has not passed `last`.
    static void runThrough(int last, int limit = 30000) {
        const int state = shell().lessonprogress;
        for (int i = 0; i < limit && shell().lessonprogress == state && shell().frameCounter <= last; ++i) runFrame();
    }
    static int firstFrameOf(const std::string& what, int value) {
        for (const Call& c : Recorder::calls)
            if (c.what == what && c.value == value) return c.frame;
        return -1;
    }

    static inline int releases = 0;
};

// ---- The Welcome page ----

TEST_F(LessonScript, TheWelcomePageSpeaksItsRowsAtTheirFirstFramesAndMovesOnAt804) {
    startAt(ap::welcome, 1, 0);
    runThrough(804);

    // Frame 0 draws the fixed parts only; frame 1 silences the narration and
    // the loading music; frame 3 loads the walking teacher.
    ASSERT_NE(Recorder::page(0), nullptr);
    EXPECT_EQ(Recorder::page(0)->row, nullptr);
    EXPECT_EQ(Recorder::page(0)->heading.view(), "introduction: Welcome");
    EXPECT_EQ(firstFrameOf("stop", vm::kAccompanimentSource), 1);
    EXPECT_EQ(firstFrameOf("images1", 0), 3);
    EXPECT_EQ(firstFrameOf("grid", 0), 3);

    struct Cue {
        int frame, narration;
        const char* balloon;
    };
    for (const Cue& c : std::vector<Cue>{{49, 260, "Hi,"},
                                         {76, 2, "I'm Tuvko."},
                                         {107, 3, "Did you know that it's easier for singers"},
                                         {232, 4, "Let me demonstrate:"},
                                         {284, 5, "If you sing from time to time,"},
                                         {403, 6, "The note on the bottom of the staff"},
                                         {452, 7, "will go up and down"},
                                         {754, 11, "begin humming your note."}}) {
        SCOPED_TRACE(c.frame);
        EXPECT_EQ(firstFrameOf("narration", c.narration), c.frame);
        const ap::PageFrame* p = Recorder::page(c.frame);
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->balloon.has_value());
        EXPECT_EQ(p->balloon->lines[0].view(), c.balloon);
    }
    // Every clip once, in script order, and nothing else.
    std::vector<int> clips;
    for (const Call& c : Recorder::named("narration")) clips.push_back(c.value);
    EXPECT_EQ(clips, (std::vector<int>{260, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    // The teacher walks in (one picture a frame), stands, then talks: at 49
    // the last walking picture, from 50 figure 0 by the page's table.
    EXPECT_EQ(Recorder::page(3)->teacher, std::nullopt);
    EXPECT_EQ(Recorder::page(10)->teacher->x, 70);
    EXPECT_EQ(ap::teacherPose(ap::Teacher::welcome, 49).walkingPicture, 45);
    const vm::TeacherPose talking = ap::teacherPose(ap::Teacher::welcome, 50);
    EXPECT_EQ(talking.figure, 0);
    EXPECT_TRUE(talking.talking);
    EXPECT_EQ(ap::teacherPose(ap::Teacher::welcome, 60).mouth, 3);  // row 50..75 talks until relative frame 9
    EXPECT_FALSE(ap::teacherPose(ap::Teacher::welcome, 60).talking);
    EXPECT_EQ(ap::teacherPose(ap::Teacher::welcome, 460).figure, 1);
    EXPECT_EQ(Recorder::page(460)->teacher->y, 225);
    const ap::PageFrame* moving = Recorder::page(277);
    EXPECT_EQ(moving->teacher->x, 45 * 7 + 120);
    EXPECT_EQ(moving->teacher->y, 5 * 7 + 390);
    EXPECT_EQ(Recorder::page(300)->teacher->x, 750);

    // 804: the humming page, exactly at its first frame.
    EXPECT_EQ(Recorder::named("topic"), (std::vector<Call>{{804, "topic", 2}}));
    EXPECT_EQ(shell().lessonprogress, ap::listenToMovingBall);
    EXPECT_EQ(shell().frameCounter, 0);
    EXPECT_FALSE(shell().pageStarted);
}

// ---- After the first hummed note ----

TEST_F(LessonScript, TheFirstFeedbackPageBranchesAt872ByWhatWasHummed) {
    struct Case {
        double hummed;
        int outcome, nextFrame, narration;
        const char* balloon;
    };
    for (const Case& c : std::vector<Case>{{1.0, 0, 873, 12, "Okay, in order to continue,"},
                                           {0.0, 1, 1024, 259, "Hmmm ..?"},
                                           {220.0, 2, 1284, 16, "Okay."}}) {
        SCOPED_TRACE(c.hummed);
        results().firstHummedFrequency = c.hummed;
        enterTopic(3);
        EXPECT_EQ(shell().frameCounter, 788);
        runFrame();  // 788: the ding-dong and the verdict
        EXPECT_EQ(Recorder::calls.front(), (Call{788, "stop", vm::kNarrationSource}));
        EXPECT_EQ(firstFrameOf("narration", ap::kDingDongNarration), 788);
        EXPECT_EQ(ap::exercise.scriptVariables.hummedNoteOutcome, c.outcome);
        runThrough(c.nextFrame - 1);
        EXPECT_EQ(firstFrameOf("jump", 793), 791);
        EXPECT_EQ(firstFrameOf("jump", c.nextFrame), 872);
        runFrame();
        EXPECT_EQ(firstFrameOf("narration", c.narration), c.nextFrame);
        EXPECT_EQ(Recorder::page(c.nextFrame)->balloon->lines[0].view(), c.balloon);
    }
    // Paged past: the page assumes C#4 and places the note there.
    EXPECT_EQ(results().firstHummedFrequency, 220.0);
    results().firstHummedFrequency = 1.0;
    enterTopic(3);
    runThrough(1000);
    EXPECT_DOUBLE_EQ(results().firstHummedFrequency, 277.18);
    EXPECT_EQ(Recorder::page(920)->balloon->lines[1].view(), "the note C#4.");
    EXPECT_EQ(firstFrameOf("jump", 1284), 984);
}

TEST_F(LessonScript, NoSteadyPitchSendsTheUserBackToHumAgain) {
    results().firstHummedFrequency = 0.0;
    enterTopic(3);
    runThrough(1300);
    EXPECT_EQ(Recorder::named("topic"), (std::vector<Call>{{1244, "topic", 2}}));
    EXPECT_EQ(shell().lessonprogress, ap::listenToMovingBall);
    // The "Hmmm" row rests with the mouth a little open after its sound.
    EXPECT_EQ(ap::teacherPose(ap::Teacher::movingBall, 1024).figure, 4);
    EXPECT_EQ(ap::teacherPose(ap::Teacher::movingBall, 1044).mouth, 0);
}

// ---- After the repeated note: the verdict and the spoken note name ----

TEST_F(LessonScript, TheRepeatedNotePageSpeaksTheRecognisedNoteByNameAndOctave) {
    struct Case {
        double hummed;
        int name, nameFrames, octave;
        const char* line;
    };
    // The name rows last as long as the names are spoken (the recorded lengths).
    for (const Case& c : std::vector<Case>{{261.63, 261, 10, 276, "as: C4 !"},
                                           {220.0, 270, 5, 275, "as: A3 !"},
                                           {370.0, 267, 14, 276, "as: F#4 !"}}) {
        SCOPED_TRACE(c.line);
        results().firstHummedFrequency = c.hummed;
        results().secondHummedFrequency = c.hummed * 1.01;
        enterTopic(5);
        runThrough(2900);
        EXPECT_TRUE(ap::exercise.scriptVariables.sameNoteSung);
        EXPECT_EQ(firstFrameOf("narration", 25), 2283);  // "Very good!"
        EXPECT_EQ(firstFrameOf("jump", 2598), 2303);
        EXPECT_EQ(firstFrameOf("narration", c.name), 2814);
        EXPECT_EQ(firstFrameOf("jump", 2854), 2814 + c.nameFrames);
        EXPECT_EQ(firstFrameOf("narration", c.octave), 2854);
        EXPECT_EQ(Recorder::page(2854)->balloon->lines[1].view(), c.line);
    }
    // An octave outside one to six is shown but not spoken.
    results().firstHummedFrequency = 3900.0;  // B7
    results().secondHummedFrequency = 3900.0;
    enterTopic(5);
    runThrough(2900);
    EXPECT_EQ(firstFrameOf("narration", 272), 2814);
    for (const Call& c : Recorder::named("narration")) EXPECT_FALSE(c.value >= 273 && c.value <= 278) << c;
    EXPECT_EQ(Recorder::page(2854)->balloon->lines[1].view(), "as: B7 !");
}

TEST_F(LessonScript, ARepeatedNoteOffTheFirstSendsTheUserBackToTheFirstHummingPage) {
    results().firstHummedFrequency = 220.0;
    results().secondHummedFrequency = 250.0;
    enterTopic(5);
    runThrough(2600);
    EXPECT_FALSE(ap::exercise.scriptVariables.sameNoteSung);
    EXPECT_EQ(firstFrameOf("narration", 26), 2283);
    EXPECT_EQ(firstFrameOf("jump", 2369), 2354);
    EXPECT_EQ(Recorder::named("topic"), (std::vector<Call>{{2558, "topic", 2}}));
}

// ---- The criteria page ----

class CriteriaPage : public LessonScript {
protected:
    // A user who hummed C4 twice, slightly sharp the second time.
    void SetUp() override {
        LessonScript::SetUp();
        if (IsSkipped()) return;
        results().firstHummedFrequency = 262.0;
        results().secondHummedFrequency = 265.0;
        ap::recognizeFirstNote();
    }
};

TEST_F(CriteriaPage, ItsFirstFramesLoadItsPicturesAndItBranchesAt3293) {
    enterTopic(7);
    runThrough(3300);
    runFrame();
    EXPECT_EQ(firstFrameOf("narration", ap::kDingDongNarration), 3239);
    EXPECT_EQ(firstFrameOf("stop", vm::kAccompanimentSource), 3239);
    EXPECT_EQ(firstFrameOf("images37", 0), 3240);
    EXPECT_EQ(firstFrameOf("jump", 3244), 3242);
    EXPECT_EQ(firstFrameOf("jump", 3699), 3293);  // measured: the comparison
    EXPECT_EQ(firstFrameOf("narration", 24), 3699);
    EXPECT_EQ(Recorder::page(3240)->loadingBarEnd, 615 + 62);  // a quarter of 250, halves to even

    for (const auto& [second, next] : std::vector<std::pair<double, int>>{{1.0, 3294}, {0.0, 3446}}) {
        results().secondHummedFrequency = second;
        enterTopic(7);
        runThrough(3293);
        EXPECT_EQ(firstFrameOf("jump", next), 3293) << second;
    }
    // Paged past the scale note: the sung note becomes the written one.
    EXPECT_DOUBLE_EQ(results().secondHummedFrequency, 0.0);
    results().secondHummedFrequency = 1.0;
    enterTopic(7);
    runThrough(3300);
    EXPECT_NEAR(results().secondHummedFrequency, 261.626, 0.01);
}

TEST_F(CriteriaPage, TheSameNoteGoesOnAt3807AndAnotherRunsOnToTryAgain) {
    startAt(ap::listenToMovingBallScaleNoteFeedback, 7, 3780);
    runThrough(3807);
    EXPECT_EQ(firstFrameOf("narration", 25), 3780);
    EXPECT_EQ(firstFrameOf("jump", 4079), 3807);

    results().secondHummedFrequency = 300.0;
    Recorder::install();
    startAt(ap::listenToMovingBallScaleNoteFeedback, 7, 3780);
    runThrough(3850);
    EXPECT_EQ(firstFrameOf("narration", 26), 3780);
    EXPECT_EQ(Recorder::page(3780)->balloon->lines[1].view(), "you did not sing the same note");
    EXPECT_EQ(firstFrameOf("narration", 27), 3850);
    EXPECT_TRUE(Recorder::named("jump").empty());
}

TEST_F(CriteriaPage, OnALineOrInASpaceMovesBalloonAndTeacher) {
    struct Case {
        double hummed;
        int step;  // C4 on the middle line, D4 in the space above it
        int balloonY, teacherY;
    };
    for (const Case& c : std::vector<Case>{{262.0, 180, 180 + 194, 180 + 208}, {294.0, 190, 190 + 206, 190 + 220}}) {
        SCOPED_TRACE(c.step);
        results().firstHummedFrequency = c.hummed;
        results().secondHummedFrequency = c.hummed;
        ap::recognizeFirstNote();
        Recorder::install();
        startAt(ap::listenToMovingBallScaleNoteFeedback, 7, 4827);
        runFrame();
        const ap::PageFrame* p = Recorder::page(4827);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(firstFrameOf("narration", 45), 4827);
        EXPECT_EQ(p->staffStep, c.step);
        EXPECT_EQ(p->balloon->lines[0].view(), "on a line");
        EXPECT_EQ(p->balloon->y, c.balloonY);
        EXPECT_EQ(p->teacher->y, c.teacherY);
        startAt(ap::listenToMovingBallScaleNoteFeedback, 7, 4858);
        runFrame();
        EXPECT_EQ(Recorder::page(4858)->balloon->lines[0].view(), "or in a space,");
        EXPECT_EQ(Recorder::page(4858)->balloon->y, c.balloonY - 10);
    }
}

TEST_F(CriteriaPage, TheDeviationIsShownInCentsAndTheTwoNotesAreHeardOnce) {
    results().secondHummedFrequency = 255.0;  // below the written C4
    startAt(ap::listenToMovingBallScaleNoteFeedback, 7, 6121);
    runFrame();
    EXPECT_EQ(ap::exercise.scriptVariables.deviationCents, -44);
    EXPECT_EQ(Recorder::page(6121)->deviationCents, -44);
    EXPECT_EQ(Recorder::page(6121)->balloon->lines[0].view(), "Here is your deviation in cents.");

    startAt(ap::listenToMovingBallScaleNoteFeedback, 7, 13373);
    runThrough(14191);
    EXPECT_EQ(Recorder::named("flute"), (std::vector<Call>{{13394, "flute", 3}, {13459, "flute", 51}}));
    EXPECT_EQ(Recorder::named("topic"), (std::vector<Call>{{14191, "topic", 8}}));
    EXPECT_EQ(shell().lessonprogress, ap::getAnswerLowOrHighNote);
    // The headings change with the script.
    EXPECT_EQ(ap::pageHeading(ap::Page::criteria, 4391), "Introduction: Your sung answer");
    EXPECT_EQ(ap::pageHeading(ap::Page::criteria, 4392), "Introduction: Comparing to a real note");
    EXPECT_EQ(ap::pageHeading(ap::Page::criteria, 6584), "Introduction: Absolute pitch criteria");
    EXPECT_EQ(ap::pageHeading(ap::Page::criteria, 10958), "Introduction: You have absolute pitch");
}

// ---- The answer pages ----

TEST_F(LessonScript, AnAnswerPageTakesTheRightOrTheWrongPath) {
    struct Case {
        int topic, state, answer, correct;
        int next, narration, leavesAt, leavesFor;
    };
    for (const Case& c : std::vector<Case>{{9, ap::getAnswerLowOrHighNoteFeedback, 2, 2, 14521, 142, 14989, 10},
                                           {9, ap::getAnswerLowOrHighNoteFeedback, 1, 2, 14346, 140, 14481, 8},
                                           {11, ap::getAnswerOctaveLowOrHighNoteFeedback, 1, 1, 14454, 150, 15601, 12},
                                           {11, ap::getAnswerOctaveLowOrHighNoteFeedback, 2, 1, 14346, 149, 14414, 10}}) {
        SCOPED_TRACE(std::to_string(c.topic) + (c.answer == c.correct ? " right" : " wrong"));
        vm::resetWidgetToolkit();
        ap::createLessonButtons();
        ap::lesson.definition.freeLessonMedia = [] { ++releases; };
        results().lowHighAnswer = c.answer;
        results().lowHighCorrectAnswer = c.correct;
        enterTopic(c.topic);
        runFrame();  // 14291
        vm::Widget& pressed = c.answer == 1 ? ap::buttons.lowNote : ap::buttons.highNote;
        EXPECT_EQ(static_cast<int>(pressed.state), 10);
        runThrough(c.next, 5000);
        EXPECT_EQ(firstFrameOf("jump", 14296), 14294);
        EXPECT_EQ(static_cast<int>(pressed.state), c.answer == c.correct ? 11 : 10);
        EXPECT_EQ(firstFrameOf("jump", c.next), 14345);
        EXPECT_EQ(firstFrameOf("narration", c.narration), c.next);
        runThrough(16000);
        EXPECT_EQ(Recorder::named("topic"), (std::vector<Call>{{c.leavesAt, "topic", c.leavesFor}}));
    }
}

TEST_F(LessonScript, TheOctavePageShowsTheVariantOfTheRightAnswerNotOfTheAnswerGiven) {
    for (const auto& [correct, narration, line] :
         std::vector<std::tuple<int, int, const char*>>{{2, 155, "nearer to the higher note"}, {1, 156, "nearer the lower note"}}) {
        results().lowHighCorrectAnswer = correct;
        results().lowHighAnswer = correct;
        Recorder::install();
        startAt(ap::getAnswerOctaveLowOrHighNoteFeedback, 11, 14724);
        runThrough(14760);
        EXPECT_EQ(firstFrameOf("narration", narration), 14724);
        EXPECT_EQ(Recorder::page(14724)->balloon->lines[1].view(), line);
        EXPECT_EQ(Recorder::page(14724)->playedNote, correct == 2 ? 39 : 15);
        // The arrow grows 4 px a frame towards the answer's side and is full from 14755.
        EXPECT_EQ(ap::growingArrowTip(460, correct == 2 ? 620 : 300, 14724, 14724), correct == 2 ? 500 : 420);
        EXPECT_EQ(ap::growingArrowTip(460, correct == 2 ? 620 : 300, 14755, 14724), correct == 2 ? 620 : 300);
    }
}

TEST_F(LessonScript, TheSemitonePageLoadsTheNoteButtonsAndEndsTheLessonAt22820) {
    results().lowHighAnswer = 1;
    results().lowHighCorrectAnswer = 2;
    enterTopic(13);
    runThrough(14800);
    EXPECT_EQ(firstFrameOf("jump", 14391), 14341);
    EXPECT_EQ(Recorder::named("noteButtons").size(), 111u);  // steps 0..110, one a frame
    EXPECT_EQ(firstFrameOf("jump", 14541), 14501);
    EXPECT_EQ(firstFrameOf("jump", 14546), 14541);
    EXPECT_EQ(static_cast<int>(ap::buttons.lowNote.state), 10);  // the wrong answer keeps its mark only
    EXPECT_EQ(firstFrameOf("jump", 14626), 14625);
    EXPECT_EQ(firstFrameOf("narration", 168), 14626);  // "You missed the note."
    EXPECT_EQ(firstFrameOf("jump", 14766), 14658);
    EXPECT_EQ(firstFrameOf("narration", 170), 14766);

    // The right answer; the rest of the page to its last frame.
    results().lowHighAnswer = 2;
    enterTopic(13);
    runThrough(23000);
    EXPECT_EQ(firstFrameOf("narration", 169), 14698);
    EXPECT_EQ(firstFrameOf("narration", 258), 22703);
    EXPECT_EQ(Recorder::named("topic"), (std::vector<Call>{{22820, "topic", ap::kLeavingTopic}}));
    ASSERT_EQ(Recorder::named("lastLesson").size(), 1u);
    EXPECT_EQ(Recorder::named("lastLesson")[0].value, 2);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(shell().lessonprogress, ap::preparation);
    EXPECT_EQ(shell().frameCounter, -1);
    EXPECT_EQ(vm::session.currentScreen, 6);
    EXPECT_EQ(Recorder::page(22820), nullptr);  // the last frame draws nothing
    // The singing scene: the note travels into the microphone and back.
    EXPECT_EQ(ap::singingScene(Recorder::page(21712)->scene, 21712).boxKind, 3);
    EXPECT_EQ(ap::singingScene(Recorder::page(21800)->scene, 21800).noteX, 164);
    EXPECT_EQ(ap::singingScene(Recorder::page(21900)->scene, 21900).noteX, 565);
}

// ---- The humming pages, on a scripted microphone ----

TEST_F(LessonScript, ASteadyHumIsRecognisedAtTheFirstCheckAndSilenceGivesUpAt960) {
    ScriptedMicrophone::install(220.0);
    enterTopic(2);
    runFrame();  // the take starts; nothing drawn
    EXPECT_TRUE(shell().pageStarted);
    EXPECT_TRUE(Recorder::hums.empty());
    runThrough(1000);
    EXPECT_EQ(Recorder::named("topic"), (std::vector<Call>{{60, "topic", 3}}));
    EXPECT_NEAR(results().firstHummedFrequency, 220.0, 2.2);
    EXPECT_EQ(shell().frameCounter, 788);
    ASSERT_FALSE(Recorder::hums.empty());
    EXPECT_TRUE(Recorder::hums.back().pitched);
    EXPECT_EQ(Recorder::hums.back().message, "Hum any note you feel comfortable");

    ScriptedMicrophone::install(0);
    enterTopic(2);
    runThrough(1000);
    EXPECT_EQ(Recorder::named("topic"), (std::vector<Call>{{960, "topic", 3}}));
    EXPECT_EQ(results().firstHummedFrequency, 0.0);
    EXPECT_FALSE(Recorder::hums.back().pitched);
}

TEST_F(LessonScript, TheRepeatPageDrawsTheTargetLineByHowTheHumCompares) {
    results().firstHummedFrequency = 1.0;  // the first humming page was skipped: C#4 is assumed
    for (const auto& [hertz, verdict] : std::vector<std::pair<double, int>>{{277.18, 2}, {240.0, 1}, {320.0, 3}}) {
        SCOPED_TRACE(hertz);
        ScriptedMicrophone::install(hertz);
        enterTopic(4);
        runFrame();
        EXPECT_DOUBLE_EQ(results().firstHummedFrequency, 277.18);
        for (int i = 0; i < 5; ++i) runFrame();
        ASSERT_FALSE(Recorder::hums.empty());
        EXPECT_TRUE(Recorder::hums.back().showFirstNote);
        EXPECT_EQ(Recorder::hums.back().targetVerdict, verdict);
        runThrough(100);
        // A note near the first one is found at the first check (30), any
        // other steady run of 28 blocks at the same check too.
        EXPECT_EQ(Recorder::named("topic"), (std::vector<Call>{{30, "topic", 5}}));
    }
}

TEST_F(LessonScript, TheScaleNotePageAsksForTheRecognisedNote) {
    results().firstHummedFrequency = 196.5;  // G3
    ScriptedMicrophone::install(0);
    enterTopic(6);
    runFrame();
    runFrame();
    EXPECT_EQ(ap::exercise.recognizedNote.name, "G");
    EXPECT_EQ(Recorder::hums.back().instruction.view(), "Hum the note G3");
    EXPECT_EQ(Recorder::hums.back().recognizedLabel.view(), "as G3");
    EXPECT_NEAR(ap::exercise.scriptVariables.recognizedNoteFrequency, 195.998, 0.01);
}

// ---- The question pages ----

TEST_F(LessonScript, AQuestionPlaysItsNoteOnceAndWaitsForTheAnswer) {
    for (int topic : {8, 10, 12}) {
        SCOPED_TRACE(topic);
        enterTopic(topic);
        runFrame();
        const ap::QuestionNotes notes = ap::questionNotes(topic);
        const std::vector<Call> played = Recorder::named("flute");
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].value, results().lowHighCorrectAnswer == 1 ? notes.low : notes.high);
        EXPECT_EQ(results().lowHighAnswer, 0);
        for (int i = 0; i < 50; ++i) runFrame();
        EXPECT_EQ(Recorder::named("flute").size(), 1u);
        EXPECT_EQ(shell().frameCounter, 50);
        ap::lesson.unit.pendingAction = ap::kHighNoteAction;
        runFrame();  // the answer is taken
        EXPECT_EQ(results().lowHighAnswer, 2);
        runFrame();  // the next frame moves on
        EXPECT_EQ(Recorder::named("topic"), (std::vector<Call>{{51, "topic", topic + 1}}));
    }
    // A question left unanswered keeps its block index at the arrays' end.
    enterTopic(8);
    for (int i = 0; i < 6470; ++i) runFrame();
    EXPECT_EQ(ap::exercise.hummingTake.takeBlockIndex, vm::kLastTakeBlock);
}

// ---- Preparation and the wait after it ----

TEST_F(LessonScript, ThePreparationRunsOneLoaderStepAFrameThenWaitsForTheTimer) {
    startAt(ap::preparation, 1, -1);  // as the last exit left it
    runFrame();
    EXPECT_TRUE(Recorder::named("loader").empty());  // -1 is no step
    EXPECT_EQ(vm::frameClock.frameGridStart, -20000);
    for (int i = 0; i < 81; ++i) runFrame();
    const std::vector<Call> steps = Recorder::named("loader");
    ASSERT_EQ(steps.size(), 81u);
    for (int i = 0; i <= 80; ++i) EXPECT_EQ(steps[static_cast<std::size_t>(i)].value, i);
    EXPECT_EQ(shell().lessonprogress, ap::waitInitialisation);
    EXPECT_EQ(vm::frameClock.frameGridStart, 0);
    EXPECT_EQ(Recorder::preparations.back(), 80);

    vm::frameClock.nextTimerInterval = 5;
    runFrame();
    EXPECT_EQ(shell().lessonprogress, ap::waitInitialisation);
    vm::frameClock.nextTimerInterval = 46;
    runFrame();
    EXPECT_EQ(shell().lessonprogress, ap::welcome);
    EXPECT_EQ(shell().frameCounter, 0);
}

TEST_F(LessonScript, AnActionRaisedAtTheFirstStepIsDroppedAndLaterOnesRun) {
    startAt(ap::preparation, 1, 0);
    ap::lesson.unit.pendingAction = vm::kQuitAction;
    runFrame();
    EXPECT_EQ(ap::lesson.unit.pendingAction, 0);
    EXPECT_EQ(shell().frameCounter, 0);
    runFrame();
    EXPECT_EQ(Recorder::named("loader").size(), 1u);  // step 0 ran on the next frame
    ap::lesson.unit.deferredAction = vm::kQuitAction;
    runFrame();  // Quit from step 1 on
    EXPECT_EQ(vm::session.currentScreen, 6);
    EXPECT_EQ(releases, 1);
}

TEST_F(LessonScript, StatesThatAreNeverEnteredStopTheProgram) {
    for (const auto& [state, stop] : std::vector<std::pair<int, int>>{{17, 7069}, {18, 7079}, {20, 7079}, {22, 7042}}) {
        shell().lessonprogress = state;
        try {
            runFrame();
            ADD_FAILURE() << state << " did not stop";
        } catch (const vm::ProgramStopped& s) {
            EXPECT_EQ(s.stopNumber, stop) << state;
        }
    }
    EXPECT_EQ(vm::session.lessonProgressName, "22unknown lessonprogress");
    EXPECT_EQ(ap::progressName(8), "ListenToMovingBallScaleNoteFeedback");
}

// ---- The teachers of the feedback pages ----

TEST(FeedbackTeachers, EveryFrameAPageShowsTheTeacherOnHasARowThatTalksWhileTheClipSpeaks) {
    lesson_one::useRecordedSpokenLengths();
    for (int state : {4, 6, 8, 10, 12, 14}) {
        const ap::Page page = ap::pageOfState(state);
        const ap::Teacher teacher = ap::teacherOfPage(page);
        for (const vm::ScriptRow& row : ap::pageRows(page)) {
            if (row.teacher.x < 0) continue;
            for (int frame = row.first; frame <= row.last; ++frame)
                ASSERT_EQ(ap::teacherPose(teacher, frame).stop, 0) << state << " frame " << frame;
            if (row.narration > 0 && row.variant == ap::Variant::always) {
                const int spoken = ap::spokenFrames(row.narration);
                EXPECT_TRUE(ap::teacherPose(teacher, row.first + spoken - 1).talking) << row.first;
                if (row.first + spoken <= row.last) {
                    EXPECT_FALSE(ap::teacherPose(teacher, row.first + spoken).talking) << row.first;
                }
            }
        }
    }
    // Outside its rows a timeline stops with its own number.
    EXPECT_EQ(ap::teacherPose(ap::Teacher::movingBall, 1000).stop, 7026);
    EXPECT_EQ(ap::teacherPose(ap::Teacher::semitone, 22830).stop, 7031);
    // Clips fit the rows that play them.
    for (int k = 1; k <= 278; ++k)
        if (vm::clipFrameCount(ap::narrationClip(k)) > 0) {
            EXPECT_LE(ap::spokenFrames(k), vm::clipFrameCount(ap::narrationClip(k))) << k;
        }
}

// ---- Animations worked out by frame ----

TEST(LessonAnimations, LinesAndArrowsGrowToTheirFullLengthOnTheirFrames) {
    EXPECT_EQ(vm::preparationBarEnd(0, 80), 615);
    EXPECT_EQ(vm::preparationBarEnd(80, 80), 865);  // full at the last loader step
    EXPECT_EQ(ap::separationLineLeft(19297), 750);
    EXPECT_EQ(ap::separationLineLeft(19343), 183);
    EXPECT_EQ(ap::separationLineLeft(19400), 183);
    EXPECT_EQ(ap::noteLineLeft(19630, 19630), 590);
    EXPECT_EQ(ap::noteLineLeft(19676, 19630), 191);
    EXPECT_EQ(ap::growingArrowTip(460, 620, 19383, 19383), 500);
    EXPECT_EQ(ap::growingArrowTip(460, 620, 19414, 19383), 620);  // full from 19414
    EXPECT_EQ(ap::growingArrowTip(460, 300, 19504, 19473), 300);
    EXPECT_EQ(ap::meetingArrowTips(19777), (std::array<int32_t, 2>{560, 360}));
    EXPECT_EQ(ap::meetingArrowTips(19808), (std::array<int32_t, 2>{460, 460}));
    // The bouncing "tomorrow" note swings between 0 and 40 every 80 frames.
    int offset = 20, lowest = 20, highest = 20;
    for (int frame = 7789; frame <= 7927; ++frame) {
        offset = ap::nextTomorrowOffset(offset, frame);
        lowest = std::min(lowest, offset);
        highest = std::max(highest, offset);
    }
    EXPECT_EQ(highest, 40);
    EXPECT_EQ(lowest, 0);
    // The teacher's moves.
    EXPECT_EQ(ap::movingTeacher(ap::TeacherMove::slideRight, 5268, {0, 300}).x, 542);
    EXPECT_EQ(ap::movingTeacher(ap::TeacherMove::toPicture, 15179, {}).x, 570);
    EXPECT_EQ(ap::movingTeacher(ap::TeacherMove::bob, 15400 + 21, {}).y, 395);
    EXPECT_EQ(ap::movingTeacher(ap::TeacherMove::bob, 15400 + 22, {}).y, 395);
    EXPECT_EQ(ap::movingTeacher(ap::TeacherMove::bob, 15400 + 43, {}).y, 385);
    // No pitch, no deviation; a semitone is 100 cents.
    EXPECT_EQ(ap::deviationInCents(0.0, 261.626), 0);
    EXPECT_EQ(ap::deviationInCents(277.183, 261.626), 100);
}

// ---- The teacher talks for as long as the generated clips speak ----

TEST(DataKitLessonOneTeacher, TalksForAsLongAsEachGeneratedClipSpeaks) {
    std::vector<uint8_t> decoded(16000000);
    const std::string saved = vm::dataFolder;
    vm::dataFolder = testing_support::generatedDataFolder() + "/";
    // As the preparation reads them beside the clips.
    vm::loadSpokenLengths(ap::narrationClips, 7050);
    for (int k = 1; k <= 278; ++k) {
        const vm::NarrationClip& clip = ap::narrationClip(k);
        const std::string name = "Sounds/" + std::string(clip.fileName);
        const std::string path = vm::resolvePath(name);
        std::vector<int16_t> samples;
        int32_t rate = 0;
        if (vm::isOggClip(clip)) {
            int32_t size = 0;
            ALenum format = 0;
            vm::decodeOggFile(name, decoded, size, rate, format);
            samples.resize(static_cast<std::size_t>(size) / 2);
            std::memcpy(samples.data(), decoded.data(), samples.size() * 2);
        } else {
            const auto wav = harness::readWavSamples(path, &rate);
            ASSERT_TRUE(wav) << path;
            samples = *wav;
        }
        // Clips are at the voice's own rate: frames are 2048 samples at 44,100 Hz.
        const int spoken = vm::spokenFramesOfSamples(samples, 1, rate);
        EXPECT_NEAR(spoken, ap::spokenFrames(k), 1) << clip.fileName;
    }
    vm::dataFolder = saved;
}

}  // namespace

}  // namespace absolute_pitch_script_test
