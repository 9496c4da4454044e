// A three-page lesson of the tests' own on the lesson engine, as a new lesson
// would be written: its page table, script and event rows, hooks, buttons and
// hit sets, run frame by frame over a recording layer through the screen
// template's handlers. A narrated page that greets and moves on by itself, a
// question page answered by a click, and a simulated screen that loads its
// picture set one picture a frame and takes actions only from its frame 505.
#include <AL/al.h>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/lesson_media.h"
#include "lessons/shell/lesson_shell.h"
#include "media/media_tables.h"
#include "media/texture_archive.h"
#include "support/al_device.h"
#include "screens/screen_driver.h"
#include "support/gl_window.h"
#include "support/lesson_recorder.h"
#include "support/temp_folder.h"
#include "ui/message_area.h"
#include "ui/screen_template.h"
#include "ui/text_editing.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace fixture_lesson_test {

namespace {

// ---- The lesson ----

enum State : int32_t { preparation, waitInitialisation, welcome, question, screen, finish };
constexpr std::string_view kNames[] = {"preparation", "waitInitialisation", "Welcome", "Question", "Screen",
                                       "finish"};
enum Button : int32_t { previousPage, nextPage, quit, answer, hint };
constexpr int32_t kAnswerAction = 70;
constexpr int32_t kScreenStart = 500;
constexpr int32_t kScreenTakesActionsFrom = 505;

vm::Widget previousPageButton, nextPageButton, quitButton, answerButton, hintButton;
vm::Lesson lesson;

// What the lesson did, in order: lesson_log::happened, which its own hooks
// note into beside the recorders.
using namespace testing_support::lesson_log;
bool answered = false;

// The simulated screen's pictures: three in one archive, loaded a step a frame.
GLuint screenTextures[3] = {};
const vm::PictureSlot kScreenSlots[] = {{4, 4, &screenTextures[0]}, {4, 4, &screenTextures[1]}, {4, 4, &screenTextures[2]}};
vm::LessonPictureSet screenPictures{"Screen", kScreenSlots};
bool screenLoaded = false;
bool (*screenStep)(vm::LessonPictureSet& set, int32_t step) = vm::loadPictureSetStep;

constexpr vm::ScriptRow kWelcomeRows[] = {
    vm::scriptRow(1, 10, 1, vm::down(vm::at(700, 600), 200, 30, 50, "Hello!"), 0, vm::at(750, 460)),
    vm::scriptRow(11, 19, 2, vm::down(vm::at(700, 600), 260, 30, 50, "Which note is it?"), 0, vm::at(750, 460)),
    vm::scriptRow(20, 20, vm::kStopOnly, vm::kNoBalloon, 0),
};
constexpr vm::EventRow kWelcomeEvents[] = {
    vm::on(1, [](int32_t) { note("start"); }),
    vm::jump(6, 9),  // frames 7 and 8 are left out
    vm::nextTopic(20),
};

vm::LessonDefinition definition() {
    vm::LessonDefinition d;
    d.buttons = {
        {&previousPageButton, "PreviousPage", 810, 930, 50, 68, vm::kPreviousPageAction, "Click to go back",
         "Release Button to go back"},
        {&nextPageButton, "NextPage", 935, 1055, 50, 68, vm::kNextPageAction, "Click to go on",
         "Release Button to go on"},
        {&quitButton, "Quit", 810, 859, 28, 46, vm::kQuitAction, "Click to leave", "Release Button to leave"},
        {&answerButton, "Answer", 650, 740, 313, 331, kAnswerAction, "Click to answer", "Release Button to answer",
         false},
        {&hintButton, "Hint", 650, 740, 400, 418, 0, "Click for nothing", "Release for nothing", true, nullptr,
         vm::WidgetKind::button, 1, true},
    };
    d.hitSets = {
        {{preparation, welcome, screen}, {previousPage, nextPage, quit}},
        {{question},
         {previousPage, nextPage, answer, {hint, "A hint on the question page", "Held on the question page"}, quit},
         true},
    };
    d.lastReturnState = finish;
    d.initialTopic = 1;
    d.firstTopic = 1;
    d.pages = {
        {.state = preparation, .kind = vm::PageKind::preparation},
        {.state = waitInitialisation, .kind = vm::PageKind::waiting},
        {.state = welcome, .topic = 1, .startFrame = 1, .script = {kWelcomeRows, kWelcomeEvents}},
        {.state = question,
         .topic = 2,
         .kind = vm::PageKind::question,
         .counting = vm::Counting::direct,
         .stopsNarration = true,
         .hooks = {[] { note("ask"); }, nullptr, [] { note("question"); },
                   [] { return answered ? int32_t{3} : int32_t{0}; }}},
        {.state = screen,
         .topic = 3,
         .startFrame = kScreenStart,
         .kind = vm::PageKind::simulatedScreen,
         .held = true,
         .counting = vm::Counting::direct,
         .gate = vm::fromFrame(kScreenTakesActionsFrom),
         .hooks = {nullptr, nullptr,
                   [] {
                       note("screen");
                       screenLoaded = screenStep(screenPictures, lesson.shell.frameCounter - kScreenStart);
                   },
                   [] { return screenLoaded ? int32_t{4} : int32_t{0}; }}},
        {.topic = 4, .kind = vm::PageKind::leaving, .enter = [](bool) { note("end"); }},
    };
    d.runOwnAction = [](int32_t code) {
        if (code != kAnswerAction) return false;
        answered = true;
        answerButton.state = vm::WidgetState::idle;
        lesson.unit.pendingAction = 0;
        return true;
    };
    d.freeLessonMedia = [] { ++releases; };
    d.stopNumberBase = 9000;
    d.stateNames = kNames;
    d.drawNarrated = [](const vm::PageRow&, int32_t frame) { note("draw" + std::to_string(frame)); };
    d.preparation.steps = {{0, 0, [](int32_t) { note("load"); }},
                           {1, 2, [](int32_t) { note("load"); }},
                           {3, 3, [](int32_t) { vm::endPreparation(lesson); }}};
    d.preparation.lastStep = 3;
    d.settle = [] { note("settled"); };
    return d;
}

void createFixtureLesson() { vm::createLesson<lesson>(definition()); }

// ---- The recording layer ----

class FixtureLesson : public testing_support::LessonRecorder<lesson, createFixtureLesson, 9> {
protected:
    FixtureLesson() : LessonRecorder(noted::stop | noted::say | noted::drawing) {}

    void SetUp() override {
        LessonRecorder::SetUp();
        // The loader, jumps and page changes are the engine's own.
        lesson.output.loaderStep = vm::realLoaderStep;
        lesson.output.drawPreparation = [](const vm::Lesson&, int32_t) { note("loading"); };
        answered = false;
        screenLoaded = false;
        screenStep = vm::loadPictureSetStep;
    }
    void TearDown() override {
        vm::closeTextureArchive();
        LessonRecorder::TearDown();
    }

    static void click(const vm::Widget& w) { input.click(w); }
};

TEST_F(FixtureLesson, ThePreparationLoadsOneStepAFrameAndTheWaitStartsTheFirstPage) {
    for (int i = 0; i < 4; ++i) frame();
    EXPECT_EQ(happened, (std::vector<std::string>{"load@0", "loading@0", "load@1", "loading@1", "load@2", "loading@2",
                                                  "loading@3"}));
    EXPECT_EQ(shell().lessonprogress, waitInitialisation);
    EXPECT_EQ(vm::frameClock.frameGridStart, 0);  // the loader's frames ran back to back; the wait paces them again
    EXPECT_EQ(vm::toolkit.focusedWidget, &nextPageButton);
    vm::frameClock.nextTimerInterval = 5;
    frame();
    EXPECT_EQ(shell().lessonprogress, waitInitialisation);
    vm::frameClock.nextTimerInterval = 46;
    frame();
    EXPECT_TRUE(saw("settled@4"));
    EXPECT_EQ(shell().lessonprogress, welcome);
    EXPECT_EQ(shell().frameCounter, 0);
    frame();
    EXPECT_EQ(vm::session.lessonProgressName, "Welcome");  // each frame shows its state's name
}

TEST_F(FixtureLesson, TheNarratedPageSpeaksItsRowsJumpsAndMovesOnByItsEvents) {
    enter(1);
    EXPECT_EQ(shell().frameCounter, 1);  // the page table's start frame
    happened.clear();
    for (int i = 0; i < 30 && shell().lessonprogress == welcome; ++i) frame();
    // Frame 1 starts its call and its clip; 6 jumps to 9; 11 starts the next row's clip; 20 silences it
    // and changes the page after drawing.
    for (const char* expected : {"start@1", "say1@1", "draw1@1", "draw6@6", "draw9@9", "say2@11", "stop1@20",
                                 "draw20@20"})
        EXPECT_TRUE(saw(expected)) << expected;
    EXPECT_FALSE(saw("draw7@7"));
    EXPECT_EQ(shell().lessonprogress, question);
    EXPECT_EQ(shell().currentTopic, 2);
}

TEST_F(FixtureLesson, AQuestionIsAnsweredByAClickAndTheSimulatedScreenLoadsItsPicturesAStepAFrame) {
    REQUIRE_GL_WINDOW();
    testing_support::TempDataFolder data;
    std::filesystem::create_directories(data.path("images.prod"));
    std::vector<vm::ArchivePicture> pictures;
    for (int i = 0; i < 3; ++i) pictures.push_back({4, 4, std::vector<uint8_t>(64, static_cast<uint8_t>(40 * i))});
    ASSERT_TRUE(vm::writeTextureArchive(data.path("images.prod/Screen"), pictures));

    enter(2);
    frame();  // the question's start: nothing drawn
    EXPECT_EQ(happened.back(), "ask@0");
    frame();
    EXPECT_EQ(happened.back(), "question@0");
    EXPECT_EQ(shell().frameCounter, 1);
    // The hint-only button shows its texts of this page and takes no click.
    input.hover(hintButton);
    EXPECT_EQ(vm::toolkit.helpLine, "A hint on the question page");
    input.drag(hintButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Held on the question page");
    click(hintButton);
    EXPECT_EQ(lesson.unit.pendingAction, 0);
    EXPECT_EQ(lesson.unit.deferredAction, 0);

    click(answerButton);
    EXPECT_EQ(lesson.unit.deferredAction, kAnswerAction);
    frame();  // the answer runs at once; the frame ends
    EXPECT_TRUE(answered);
    EXPECT_EQ(shell().frameCounter, 1);
    frame();  // drawn, counted, and on to the screen
    EXPECT_EQ(shell().lessonprogress, screen);
    EXPECT_EQ(shell().frameCounter, kScreenStart);
    EXPECT_TRUE(shell().frameHold);

    // Step 0 opens the archive, steps 1..3 load its pictures, step 4 closes
    // it: the set is loaded on the fifth frame and the page moves on.
    happened.clear();
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(happened,
              (std::vector<std::string>{"screen@500", "screen@501", "screen@502", "screen@503", "screen@504", "end@0"}));
    EXPECT_TRUE(screenPictures.loaded);
    for (GLuint texture : screenTextures) EXPECT_TRUE(glIsTexture(texture));
    EXPECT_EQ(vm::session.currentScreen, 6);
    EXPECT_EQ(releases, 1);

    // A set that is loaded answers at once; beyond its last step nothing happens.
    EXPECT_TRUE(vm::loadPictureSetStep(screenPictures, 0));
    vm::freeImageSet(screenPictures);
    EXPECT_FALSE(vm::loadPictureSetStep(screenPictures, 5));
    EXPECT_FALSE(screenPictures.loaded);
}

TEST_F(FixtureLesson, APendingActionWaitsForItsPagesGate) {
    // The simulated screen takes actions from its frame 505 on.
    enter(3);
    ASSERT_EQ(shell().frameCounter, kScreenStart);
    screenStep = [](vm::LessonPictureSet&, int32_t) { return false; };
    click(nextPageButton);
    for (int i = 0; i < 5; ++i) {
        const int32_t before = shell().frameCounter;
        vm::runLessonFrame(lesson);
        EXPECT_EQ(shell().lessonprogress, screen) << before;
    }
    EXPECT_EQ(shell().lessonprogress, screen);
    EXPECT_EQ(shell().frameCounter, kScreenTakesActionsFrom);
    EXPECT_NE(lesson.unit.deferredAction, 0);  // still waiting
    frame();  // 505: NextPage runs and the page is left: the frame ends undrawn
    EXPECT_EQ(vm::session.currentScreen, 6);
    EXPECT_EQ(shell().lessonprogress, preparation);
    EXPECT_FALSE(saw("screen@505"));

    // On the narrated page an action runs at once and the frame ends.
    vm::session.currentScreen = 9;
    enter(1);
    happened.clear();
    click(nextPageButton);
    frame();
    EXPECT_TRUE(happened.empty());
    EXPECT_EQ(shell().lessonprogress, question);
}

TEST_F(FixtureLesson, PagingFollowsThePageTableAndPastTheLastTopicLeaves) {
    struct Row {
        int topic, state, frame;
        bool held;
    };
    for (const Row& r : std::vector<Row>{{1, welcome, 1, false}, {2, question, 0, false}, {3, screen, 500, true}}) {
        enter(r.topic);
        EXPECT_EQ(shell().lessonprogress, r.state) << r.topic;
        EXPECT_EQ(shell().frameCounter, r.frame) << r.topic;
        EXPECT_EQ(shell().frameHold, r.held) << r.topic;
    }
    enter(1);
    click(previousPageButton);
    frame();
    EXPECT_EQ(shell().currentTopic, 1);  // not below the first
    EXPECT_EQ(shell().frameCounter, 1);
    click(nextPageButton);
    frame();
    EXPECT_EQ(shell().lessonprogress, question);
    input.key(vm::kReturnKey);  // NextPage has no focus: nothing
    EXPECT_EQ(lesson.unit.pendingAction, 0);
    vm::moveFocus(&nextPageButton);
    input.key(vm::kReturnKey);
    frame();
    frame();
    EXPECT_EQ(shell().lessonprogress, screen);
    enter(4);
    EXPECT_EQ(vm::session.currentScreen, 6);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(shell().lessonprogress, preparation);
    shell().currentTopic = 7;
    try {
        vm::gotoTopic(lesson, false);
        ADD_FAILURE() << "a topic outside the table";
    } catch (const vm::ProgramStopped& stop) {
        EXPECT_EQ(stop.stopNumber, 9005);
    }
}

TEST_F(FixtureLesson, QuitLeavesFromEveryPageThatTakesTheMouseAndPreparationPagingOnlyResetsTheButton) {
    REQUIRE_AL_DEVICE();
    // The sound sources Quit silences, as after the loading screen (once a process).
    if (!alIsSource(vm::soundSources[vm::kNarrationSource])) vm::loadSampleTables(320);
    shell().frameCounter = 2;
    click(nextPageButton);
    frame();
    EXPECT_EQ(shell().currentTopic, 1);
    EXPECT_EQ(nextPageButton.state, vm::WidgetState::idle);
    for (int topic : {1, 2, 3}) {
        vm::session.currentScreen = 9;
        enter(topic);
        shell().frameCounter = 600;  // past every gate
        releases = 0;
        click(quitButton);
        // The question page starts first; the others take Quit in their first frame.
        if (topic == 2) frame();
        frame();
        EXPECT_EQ(vm::session.currentScreen, 6) << topic;
        EXPECT_EQ(releases, 1) << topic;
        EXPECT_EQ(shell().lessonprogress, preparation) << topic;
    }
    // The wait takes no input at all.
    vm::session.currentScreen = 9;
    shell().lessonprogress = waitInitialisation;
    click(quitButton);
    EXPECT_EQ(lesson.unit.deferredAction, 0);
}

}  // namespace

}  // namespace fixture_lesson_test
