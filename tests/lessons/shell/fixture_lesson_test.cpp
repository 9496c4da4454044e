// The tests' own lesson (fixture_lesson.h), written as the engine's guide
// says a new lesson is written, run frame by frame over a recording layer
// through the screen template's handlers: its preparation plan, its narrated
// page drawn by the engine around its scene, a question answered by a click,
// a simulated screen that loads its pictures a step a frame, paging by its
// page table, Quit, and what it frees when it is left.
#include <AL/al.h>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <fstream>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/lesson_media.h"
#include "lessons/shell/fixture_lesson.h"
#include "lessons/shell/lesson_shell.h"
#include "lessons/shell/page_chrome.h"
#include "lessons/shell/scene_words.h"
#include "lessons/spoken_lengths.h"
#include "media/media_tables.h"
#include "media/texture_archive.h"
#include "support/al_device.h"
#include "screens/screen_driver.h"
#include "support/gl_window.h"
#include "support/lesson_recorder.h"
#include "support/sound_files.h"
#include "support/temp_folder.h"
#include "ui/gl_shapes.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"
#include "ui/screen_template.h"
#include "ui/text_editing.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace fixture_lesson_test {

namespace {

using namespace fixture_lesson;
using namespace testing_support::lesson_log;

// ---- The recording layer ----

class FixtureLesson : public testing_support::LessonRecorder<lesson, createLessonButtons, 9> {
protected:
    FixtureLesson() : LessonRecorder(noted::stop | noted::say | noted::drawing) {}

    void SetUp() override {
        // The engine draws the pages (text through GLUT): a window is needed.
        REQUIRE_GL_WINDOW();
        state.note = [](const std::string& what) { note(what); };
        LessonRecorder::SetUp();
        // The loader, jumps and page changes are the engine's own; the
        // narrated page is drawn by the engine around the lesson's scene.
        lesson.output.loaderStep = vm::realLoaderStep;
        lesson.output.drawPreparation = [](const vm::Lesson&, int32_t) { note("loading"); };
        lesson.output.drawPage = vm::drawPage;
        // The release is the lesson's own table; the sources it silences
        // need the sound layer, which these tests only count.
        lesson.definition.freeLessonMedia = [] {
            ++releases;
            for (vm::LessonPictureSet* set : lesson.definition.release.sets) vm::freeImageSet(*set);
        };
        screenStep = vm::loadPictureSetStep;
    }
    void TearDown() override {
        vm::closeTextureArchive();
        state.note = [](const std::string&) {};
        LessonRecorder::TearDown();
    }

    static void click(const vm::Widget& w) { input.click(w); }
};

// A data folder with what the preparation reads: the loading tune, the two
// clips and their spoken lengths.
void writeLoadingFiles(const testing_support::TempDataFolder& data) {
    std::filesystem::create_directories(data.path("Sounds"));
    const std::vector<uint8_t> tune =
        testing_support::encodeOgg(testing_support::sineFrames(22050, 2, 44100), 2, 44100);
    for (const char* name : {"HeIsAJollyGoodFellow.ogg", "FixtureHello.ogg", "FixtureWhichNote.ogg"})
        std::ofstream(data.path(std::string("Sounds/") + name), std::ios::binary)
            .write(reinterpret_cast<const char*>(tune.data()), static_cast<std::streamsize>(tune.size()));
    std::ofstream(data.path(vm::kSpokenLengthsPath)) << "SpokenLengths v2\nFixtureHello.ogg\t8\nFixtureWhichNote.ogg\t7\n";
}

ALint accompanimentState() {
    ALint playing = 0;
    alGetSourcei(vm::soundSources[vm::kAccompanimentSource], AL_SOURCE_STATE, &playing);
    return playing;
}

TEST_F(FixtureLesson, ThePreparationRunsItsPlanAStepAFrameAndTheWaitStartsTheFirstPage) {
    requireSources();
    testing_support::TempDataFolder data;
    writeLoadingFiles(data);
    frame();
    EXPECT_EQ(happened, (std::vector<std::string>{"begin@0", "loading@0"}));
    EXPECT_EQ(shell().currentTopic, 0);
    EXPECT_EQ(accompanimentState(), AL_PLAYING) << "the loading tune";
    for (int i = 1; i <= 66; ++i) frame();
    EXPECT_TRUE(narration.created) << "the sounds' step made the narration's buffers";
    EXPECT_EQ(narration.buffers.size(), 4u);
    EXPECT_EQ(vm::spokenFrames("FixtureWhichNote.ogg"), 7);
    EXPECT_EQ(happened[happened.size() - 2], "finish@66");
    EXPECT_NE(accompanimentState(), AL_PLAYING) << "the tune stops with the last step";
    EXPECT_EQ(shell().currentTopic, 1);
    EXPECT_EQ(shell().lessonprogress, waitInitialisation);
    EXPECT_EQ(vm::frameClock.frameGridStart, 0);  // the loader's frames ran back to back; the wait paces them again
    EXPECT_EQ(vm::toolkit.focusedWidget, &state.nextPage);
    vm::frameClock.nextTimerInterval = 5;
    frame();
    EXPECT_EQ(shell().lessonprogress, waitInitialisation);
    vm::frameClock.nextTimerInterval = 46;
    frame();
    EXPECT_TRUE(saw("settled@67"));
    EXPECT_EQ(shell().lessonprogress, welcome);
    EXPECT_EQ(shell().frameCounter, 0);
    frame();
    EXPECT_EQ(vm::session.lessonProgressName, "Welcome");  // each frame shows its state's name
    vm::deleteNarrationBuffers(narration, 0);
}

TEST_F(FixtureLesson, TheNarratedPageSpeaksItsRowsJumpsAndMovesOnByItsEventsAndTheEngineDrawsItsChrome) {
    enter(1);
    EXPECT_EQ(shell().frameCounter, 1);  // the first row's first frame, written once in the row
    happened.clear();
    for (int i = 0; i < 30 && shell().lessonprogress == welcome; ++i) frame();
    // Frame 1 starts its call and its clip; 6 jumps to 9; 11 starts the next row's clip; 20 silences it
    // and changes the page after drawing.
    for (const char* expected : {"start@1", "say1@1", "scene1@1", "scene6@6", "scene9@9", "say2@11", "stop1@20",
                                 "scene20@20"})
        EXPECT_TRUE(saw(expected)) << expected;
    EXPECT_FALSE(saw("scene7@7"));
    EXPECT_EQ(shell().lessonprogress, question);
    EXPECT_EQ(shell().currentTopic, 2);
    // Each clip says its row's balloon; its limits are the row's.
    EXPECT_EQ(narrationClips[1].words, "Which note is it?");
    EXPECT_EQ(narrationClips[1].firstFrame, 11);
    EXPECT_EQ(narrationClips[1].lastFrame, 19);
    // The chrome from the page table: the Welcome's title, the question's
    // message and its answer button beside the navigation buttons.
    const vm::PageChrome welcomeChrome = vm::chromeOfFrame(lesson, *vm::findPage(lesson, welcome), 5);
    ASSERT_TRUE(welcomeChrome.heading);
    EXPECT_EQ(welcomeChrome.heading->text, "A Lesson of the Tests");
    EXPECT_EQ(welcomeChrome.messageTitle, "Learn how the program works");
    const vm::PageChrome questionChrome = vm::chromeOfFrame(lesson, *vm::findPage(lesson, question), 5);
    EXPECT_EQ(questionChrome.heading->text, "Introduction: Question");
    EXPECT_EQ(questionChrome.messageTitle, "Choose the answer");
    EXPECT_EQ(questionChrome.messagePicture, vm::kPictureChoosing);
    EXPECT_EQ(std::vector<int32_t>(questionChrome.buttons.begin(), questionChrome.buttons.end()),
              std::vector<int32_t>{answer});
    // A named state that is never entered stops with its number.
    shell().lessonprogress = unused;
    try {
        frame();
        ADD_FAILURE() << "no stop";
    } catch (const vm::ProgramStopped& stop) {
        EXPECT_EQ(stop.stopNumber, 9079);
    }
}

// The lessons stand their teacher and their balloons at one depth, where the
// first drawn would win: the words, drawn after the teacher, must still show
// where the two meet, and the teacher where they do not.
TEST_F(FixtureLesson, TheWordsShowWhereTheyMeetTheTeacherAtOneDepth) {
    vm::LessonDefinition& d = lesson.definition;
    const auto keptTeacher = d.drawTeacher;
    const auto keptWords = d.drawWords;
    d.drawTeacher = [](const vm::PageRow&, int32_t) { vm::gl::quad({1.0f, 0.0f, 0.0f, 1.0f}, 100, 300, 300, 400, -3.0f); };
    d.drawWords = [](const vm::PageRow&, int32_t) { vm::gl::quad({0.0f, 0.0f, 1.0f, 1.0f}, 200, 400, 300, 400, -3.0f); };
    testing_support::clearGlWindow();
    vm::drawPage(lesson, *vm::findPage(lesson, welcome), 5);
    const testing_support::Pixel met = testing_support::readPixel(250, 350);
    const testing_support::Pixel teacherAlone = testing_support::readPixel(150, 350);
    d.drawTeacher = keptTeacher;
    d.drawWords = keptWords;
    EXPECT_TRUE(met.b > 200 && met.r < 50) << "where they meet: " << int(met.r) << "," << int(met.g) << "," << int(met.b);
    EXPECT_TRUE(teacherAlone.r > 200 && teacherAlone.b < 50) << "the teacher beside the words";
}

// ---- A scene's own words ----

constexpr vm::Rgba kWordsBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr vm::Rgba kTeacherRed{1.0f, 0.0f, 0.0f, 1.0f};

// A label of the scene where the teacher (a red block at the nearest depth
// any lesson draws) stands over it.
void queueLabel() { vm::queueSceneWords(vm::kFontTimesRoman24, "WWWWWWWW", 150, 340, kWordsBlue); }
void redBlockOverTheLabel() { vm::gl::quad(kTeacherRed, 100, 400, 300, 400, vm::kDepthOnTop); }

bool red(const testing_support::Pixel& p) { return p.r > 200 && p.g < 50 && p.b < 50; }

// A frame as the program runs it: the display routine clears the depth
// buffer before the lesson's frame, which clears only the colours.
void frameOnClearedDepth() {
    testing_support::clearGlWindow();
    vm::runLessonFrame(lesson);
}

// The label's pixels written on the window.
int labelPixels() {
    int blue = 0;
    for (const testing_support::Pixel& p : testing_support::readPixels(140, 330, 260, 40))
        if (p.b > 200 && p.r < 50 && p.g < 50) ++blue;
    return blue;
}

vm::PageRow& pageRow(int32_t pageState) {
    for (vm::PageRow& page : lesson.definition.pages)
        if (page.state == pageState && page.kind != vm::PageKind::leaving) return page;
    throw std::logic_error("no such page");
}

// The words a scene queues are written over the teacher on the frame that
// queued them and on no other; words a frame queued without drawing a page
// are forgotten, not written by the next page drawn.
TEST_F(FixtureLesson, ASceneWordsAreWrittenOverTheTeacherOnTheirFrameOnly) {
    static bool labelled;
    labelled = true;
    lesson.definition.drawScene = [](const vm::PageRow&, int32_t) {
        if (labelled) queueLabel();
    };
    lesson.definition.drawTeacher = [](const vm::PageRow&, int32_t) { redBlockOverTheLabel(); };
    // A balloon over the label's right half, drawn as the lesson's words.
    lesson.definition.drawWords = [](const vm::PageRow&, int32_t) {
        vm::gl::quad({0.0f, 1.0f, 0.0f, 1.0f}, 250, 400, 300, 400, vm::kDepthOnTop);
    };
    enter(1);
    frameOnClearedDepth();
    EXPECT_GT(labelPixels(), 50) << "the label over the teacher";
    EXPECT_TRUE(red(testing_support::readPixel(120, 390))) << "the teacher beside it";
    EXPECT_GT(testing_support::readPixel(300, 350).g, 200) << "the balloon over the label";
    labelled = false;
    frameOnClearedDepth();
    EXPECT_EQ(labelPixels(), 0) << "a later frame whose scene queued nothing";
    EXPECT_TRUE(red(testing_support::readPixel(200, 350)));

    // The simulated screen's frame draws no page: what it queued is gone
    // when the next frame draws one.
    screenStep = [](vm::LessonPictureSet&, int32_t) {
        queueLabel();
        return false;
    };
    enter(3);
    frame();
    EXPECT_EQ(vm::queuedSceneWords().size(), 1u);
    enter(1);
    frameOnClearedDepth();
    EXPECT_EQ(labelPixels(), 0) << "words of a frame that drew no page";
    EXPECT_TRUE(red(testing_support::readPixel(200, 350)));
}

// A page without the teacher (a question's scene, a screen drawn inside
// the page's chrome) writes its scene's words over the scene, once.
TEST_F(FixtureLesson, APageWithoutTheTeacherWritesItsSceneWordsOverTheScene) {
    pageRow(question).hooks.drawScene = [] {
        queueLabel();
        redBlockOverTheLabel();
    };
    shell().lessonprogress = question;
    testing_support::clearGlWindow();
    vm::drawPage(lesson, *vm::findPage(lesson, question), 5);
    EXPECT_GT(labelPixels(), 50) << "the question's scene";
    EXPECT_TRUE(red(testing_support::readPixel(120, 390)));
    EXPECT_TRUE(vm::queuedSceneWords().empty());
    testing_support::clearGlWindow();
    vm::drawPageAround(lesson, 5, [] {
        queueLabel();
        redBlockOverTheLabel();
    });
    EXPECT_GT(labelPixels(), 50) << "a screen drawn around";
    testing_support::clearGlWindow();
    vm::drawPageAround(lesson, 5, [] { redBlockOverTheLabel(); });
    EXPECT_EQ(labelPixels(), 0) << "written once";
    EXPECT_TRUE(red(testing_support::readPixel(200, 350)));
}

// The queue holds 64 entries and 4096 characters of its own copies: words
// past either are dropped whole, the rest kept intact and written.
TEST_F(FixtureLesson, SceneWordsPastTheQueuesRoomAreDroppedWhole) {
    vm::forgetSceneWords();
    std::string words = "kept";
    vm::queueSceneWords(vm::kFontTimesRoman24, words, 150, 340, kWordsBlue);
    words = "overwritten";
    for (int i = 0; i < 100; ++i) vm::queueSceneWords(0, "ab", 0, 0, kWordsBlue);
    ASSERT_EQ(vm::queuedSceneWords().size(), vm::kSceneWordsCapacity);
    EXPECT_EQ(vm::queuedSceneWords().front().words, "kept");
    EXPECT_EQ(vm::queuedSceneWords().back().words, "ab");
    vm::forgetSceneWords();

    const std::string whole(vm::kSceneWordsCharacters - 10, 'x');
    vm::queueSceneWords(0, whole, 0, 0, kWordsBlue);
    vm::queueSceneWords(0, "eleven char", 0, 0, kWordsBlue);  // one character too many
    vm::queueSceneWords(0, "ten chars!", 0, 0, kWordsBlue);   // fits exactly
    vm::queueSceneWords(0, "", 0, 0, kWordsBlue);
    vm::queueSceneWords(0, "y", 0, 0, kWordsBlue);
    ASSERT_EQ(vm::queuedSceneWords().size(), 3u);
    EXPECT_EQ(vm::queuedSceneWords()[0].words, whole);
    EXPECT_EQ(vm::queuedSceneWords()[1].words, "ten chars!");
    EXPECT_EQ(vm::queuedSceneWords()[2].words, "");
    vm::forgetSceneWords();

    // A full queue is written whole.
    queueLabel();
    for (int i = 0; i < 100; ++i) vm::queueSceneWords(0, whole.substr(0, 100), 0, 0, kWordsBlue);
    testing_support::clearGlWindow();
    vm::drawSceneWords();
    EXPECT_GT(labelPixels(), 50);
    EXPECT_TRUE(vm::queuedSceneWords().empty());
}

// A screen that a page's frame work draws (an exercise inside the lesson)
// goes inside the page: once, on the window the page cleared, whether the
// chrome is the page row's or one the lesson states; a state outside the
// page table draws nothing.
TEST_F(FixtureLesson, APageDrawnAroundAScreenShowsItOnceOnTheClearedWindow) {
    static int screens;
    screens = 0;
    const auto redScreen = [] {
        ++screens;
        vm::gl::quad({1.0f, 0.0f, 0.0f, 1.0f}, 300, 500, 300, 400, -3.0f);
    };
    shell().lessonprogress = question;
    for (const bool ownChrome : {false, true}) {
        testing_support::clearGlWindow();
        vm::gl::quad({0.0f, 0.0f, 1.0f, 1.0f}, 100, 200, 300, 400, -3.0f);  // left from before the page
        if (ownChrome) vm::drawPageAround(lesson, vm::PageChrome{}, 5, redScreen);
        else vm::drawPageAround(lesson, 5, redScreen);
        const testing_support::Pixel screen = testing_support::readPixel(400, 350);
        const testing_support::Pixel before = testing_support::readPixel(150, 350);
        EXPECT_TRUE(screen.r > 200 && screen.b < 50) << ownChrome;
        EXPECT_FALSE(before.b > 200 && before.r < 50) << ownChrome;
    }
    EXPECT_EQ(screens, 2);
    shell().lessonprogress = 99;
    vm::drawPageAround(lesson, 5, redScreen);
    vm::drawPageAround(lesson, vm::PageChrome{}, 5, redScreen);
    EXPECT_EQ(screens, 2);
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
    EXPECT_EQ(happened.back(), "question scene@0") << "the engine draws the page's scene after its work";
    EXPECT_EQ(shell().frameCounter, 1);
    // The hint-only button shows its texts of this page and takes no click.
    input.hover(state.hint);
    EXPECT_EQ(vm::toolkit.helpLine, "A hint on the question page");
    input.drag(state.hint);
    EXPECT_EQ(vm::toolkit.helpLine, "Held on the question page");
    click(state.hint);
    EXPECT_EQ(lesson.unit.pendingAction, 0);
    EXPECT_EQ(lesson.unit.deferredAction, 0);

    click(state.answer);
    EXPECT_EQ(lesson.unit.deferredAction, kAnswerAction);
    frame();  // the answer runs at once; the frame ends
    EXPECT_TRUE(state.answered);
    EXPECT_EQ(shell().frameCounter, 1);
    frame();  // drawn, counted, and on to the screen
    EXPECT_EQ(shell().lessonprogress, screen);
    EXPECT_EQ(shell().frameCounter, kScreenStart);
    EXPECT_TRUE(shell().frameHold);

    // Step 0 opens the archive, steps 1..3 load its pictures, step 4 closes
    // it: the set is loaded on the fifth frame and the page moves on.
    happened.clear();
    for (int i = 0; i < 4; ++i) frame();
    for (GLuint texture : state.screenTextures) EXPECT_TRUE(glIsTexture(texture));
    frame();
    EXPECT_EQ(happened,
              (std::vector<std::string>{"screen@500", "screen@501", "screen@502", "screen@503", "screen@504", "end@0"}));
    EXPECT_EQ(vm::session.currentScreen, 6);
    EXPECT_EQ(releases, 1);
    // Leaving frees the lesson's sets as its release table says.
    EXPECT_FALSE(screenPictures.loaded);
    for (GLuint texture : state.screenTextures) EXPECT_EQ(texture, 0u);

    // A set that is loaded answers at once; beyond its last step nothing happens.
    for (int32_t step = 0; step <= 4; ++step) vm::loadPictureSetStep(screenPictures, step);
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
    click(state.nextPage);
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
    click(state.nextPage);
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
    click(state.previousPage);
    frame();
    EXPECT_EQ(shell().currentTopic, 1);  // not below the first
    EXPECT_EQ(shell().frameCounter, 1);
    click(state.nextPage);
    frame();
    EXPECT_EQ(shell().lessonprogress, question);
    input.key(vm::kReturnKey);  // NextPage has no focus: nothing
    EXPECT_EQ(lesson.unit.pendingAction, 0);
    vm::moveFocus(&state.nextPage);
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
    click(state.nextPage);
    frame();
    EXPECT_EQ(shell().currentTopic, 1);
    EXPECT_EQ(state.nextPage.state, vm::WidgetState::idle);
    for (int topic : {1, 2, 3}) {
        vm::session.currentScreen = 9;
        enter(topic);
        shell().frameCounter = 600;  // past every gate
        releases = 0;
        click(state.quit);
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
    click(state.quit);
    EXPECT_EQ(lesson.unit.deferredAction, 0);
}

}  // namespace

}  // namespace fixture_lesson_test
