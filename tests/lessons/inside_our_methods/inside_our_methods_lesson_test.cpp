// Lesson 102's tables and hooks on the lesson engine, frame by frame over
// the recording layer (no window, no real time): the paging maps, each
// state's gate, name and hit set, the song answers, Return, Quit from every
// state and from the middle of the preparation, the preparation's ninety
// steps, the narration table and its loading steps, the stepped picture
// loaders, the sprites' pictures and places, the teacher's figures and his
// table over the whole lesson, and whole runs through the script.
#include <AL/al.h>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "inside_our_methods_frames.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/inside_our_methods/first_topics.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/quiz_topics.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "lessons/inside_our_methods/narration_table.h"
#include "lessons/inside_our_methods/pages.h"
#include "lessons/inside_our_methods/sprites.h"
#include "lessons/inside_our_methods/timelines.h"
#include "lessons/lesson_drawing.h"
#include "lessons/shell/teacher_timelines.h"
#include "exercises/recognition/melody_names.h"
#include "media/media_tables.h"
#include "media/shared_image_sets.h"
#include "media/texture_archive.h"
#include "screens/screen_driver.h"
#include "support/al_device.h"
#include "support/gl_window.h"
#include "support/temp_folder.h"
#include "ui/message_area.h"
#include "ui/screen_template.h"
#include "ui/text_editing.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace inside_our_methods_lesson_test {

namespace {

using namespace inside_our_methods_frames;

class InsideOurMethodsLesson : public LessonFrames {
protected:
    InsideOurMethodsLesson() : LessonFrames(noted::sound | noted::step | noted::pictureSet | noted::pictureStep) {}
};

// ---- Paging ----

TEST_F(InsideOurMethodsLesson, PagingFollowsTheMapsAndEachTopicStartsAtItsFrame) {
    struct Row {
        int32_t from, previous, next;
    };
    const Row rows[] = {{0, 0, 1},    {1, 1, 2},    {2, 1, 5},    {5, 2, 6},    {6, 5, 7},    {12, 11, 13},
                        {13, 11, 14}, {14, 12, 15}, {15, 14, 16}, {16, 15, 17}, {26, 25, 27}, {27, 26, 28},
                        {28, 27, 28}};
    for (const Row& r : rows) {
        EXPECT_EQ(vm::pagedTopic(io::lesson, r.from, true), r.previous) << r.from;
        EXPECT_EQ(vm::pagedTopic(io::lesson, r.from, false), r.next) << r.from;
    }
    struct Start {
        int32_t topic, frame;
    };
    for (const Start& s : {Start{2, 1}, Start{5, 3378}, Start{9, 13111}, Start{13, 26261}, Start{16, 0},
                           Start{19, 0}, Start{24, 38220}, Start{27, 52219}}) {
        enter(s.topic);
        EXPECT_EQ(shell().lessonprogress, s.topic);
        EXPECT_EQ(shell().frameCounter, s.frame) << s.topic;
        EXPECT_TRUE(shell().frameHold) << s.topic;
    }
    enter(1);
    EXPECT_EQ(shell().lessonprogress, io::waitInitialisation);
    EXPECT_EQ(shell().frameCounter, 0);
    // A topic outside the table stops the program.
    shell().currentTopic = 3;
    EXPECT_THROW(vm::gotoTopic(io::lesson, false), vm::ProgramStopped);
}

TEST_F(InsideOurMethodsLesson, PagingIntoAFeedbackPageCountsTheQuizAsAnsweredRight) {
    requireSources();  // the first question plays its interval
    for (int32_t question : {13, 16, 19}) {
        enter(question);
        io::quiz.correctSong = 12;
        io::quiz.songAnswer = io::kNoSongAnswer;
        pageWith(io::nextPageButton);
        EXPECT_EQ(shell().lessonprogress, question + 1);
        EXPECT_EQ(io::quiz.songAnswer, 12) << question;
    }
    // Reached by the script, the user's own answer stays.
    enter(12);
    io::quiz.songAnswer = 5;
    enter(14);
    EXPECT_EQ(io::quiz.songAnswer, 5);
}

// ---- Gates ----

TEST_F(InsideOurMethodsLesson, EachStateRunsAPendingActionFromItsOwnFrame) {
    struct Case {
        int32_t topic, frame;
        bool runs;   // the action is carried out in this frame
        bool draws;  // the frame is drawn all the same
    };
    const Case cases[] = {
        {2, 10, false, true},      {2, 11, true, false},      {5, 3448, false, true},  {5, 3449, true, false},
        {8, 12391, true, false},   {11, 24533, true, false},  {12, 26220, false, true}, {12, 26221, true, true},
        {13, 26261, true, false},  {14, 26340, false, true},  {14, 26341, true, false}, {15, 27522, true, false},
        {21, 29216, false, true},  {21, 29217, true, false},  {22, 33728, false, true}, {22, 33729, true, false},
        {27, 52219, true, false},
    };
    for (const Case& c : cases) {
        enter(c.topic);
        shell().frameCounter = c.frame;
        shell().frameHold = false;
        io::quiz.topicInitialised = true;  // a question already set up
        drawn.clear();
        input.click(io::previousPageButton);
        frame();
        const bool ran = shell().lessonprogress != c.topic;
        EXPECT_EQ(ran, c.runs) << c.topic << "@" << c.frame;
        // Topic 12's page goes on drawing its frame after the action.
        EXPECT_EQ(!drawn.empty(), c.draws) << c.topic << "@" << c.frame;
    }
}

TEST_F(InsideOurMethodsLesson, EachFrameNamesItsStateAndAStateWithoutABodyOrOutsideTheListStops) {
    enter(9);
    frame();
    EXPECT_EQ(vm::session.lessonProgressName, "TheFunnelMethodExplained");
    struct Case {
        int32_t state, stop;
    };
    auto stopOfAFrame = [] {
        try {
            frame();
        } catch (const vm::ProgramStopped& stopped) {
            return stopped.stopNumber;
        }
        return 0;
    };
    for (const Case& c : {Case{io::finish, 19079}, Case{3, 19042}, Case{4, 19042}, Case{29, 19042}, Case{-1, 19042}}) {
        shell().lessonprogress = c.state;
        EXPECT_EQ(stopOfAFrame(), c.stop) << c.state;
    }
    EXPECT_EQ(vm::session.lessonProgressName, "unknown lessonprogress-1");
}

TEST_F(InsideOurMethodsLesson, PagingFlipsTheButtonsValueAndLeavesItIdle) {
    struct Page {
        vm::Widget* button;
        int32_t from, frame, to;
    };
    enter(5);
    for (const Page& p : {Page{&io::nextPageButton, 5, 3500, 6}, Page{&io::previousPageButton, 6, 6000, 5},
                          Page{&io::nextPageButton, 5, 3500, 6}}) {
        ASSERT_EQ(shell().lessonprogress, p.from);
        shell().frameCounter = p.frame;
        shell().frameHold = false;
        const int32_t before = p.button->value;
        pageWith(*p.button);
        EXPECT_EQ(shell().lessonprogress, p.to);
        EXPECT_EQ(p.button->value, 1 - before) << p.button->caption;
        EXPECT_EQ(p.button->state, vm::WidgetState::idle) << p.button->caption;
    }
}

TEST_F(InsideOurMethodsLesson, QuitFromEveryStateReturnsToTheMenu) {
    requireSources();
    for (int32_t topic = 1; topic <= 27; ++topic) {
        if (topic == 3 || topic == 4) continue;
        SetUp();
        requireSources();
        enter(topic);
        if (topic == 1) shell().lessonprogress = io::preparation;  // the wait takes no input
        io::quiz.topicInitialised = true;
        shell().frameCounter = topic == 1 ? 30 : shell().frameCounter + 60;
        shell().frameHold = false;
        input.click(io::quitButton);
        for (int i = 0; i < 100 && inLesson(); ++i) frame();  // up to the page's own frame
        EXPECT_FALSE(inLesson()) << topic;
        EXPECT_EQ(shell().lessonprogress, 0) << topic;
        EXPECT_EQ(shell().frameCounter, 0) << topic;
        EXPECT_EQ(releases, 1) << topic;
        EXPECT_TRUE(lastLessons.empty()) << topic;
    }
}

// ---- Input ----

TEST_F(InsideOurMethodsLesson, SongButtonsAnswerOnlyInTheQuestionsOnceTheQuizMadeThem) {
    vm::Widget& fifth = io::songAnswerButtons[7];
    vm::Widget& tritone = io::songAnswerButtons[6];
    EXPECT_EQ(fifth.xLeft, 620);
    EXPECT_EQ(fifth.yBottom, 344);
    EXPECT_EQ(io::songAnswerButtons[12].yTop, 224);
    enter(13);
    io::quiz.topicInitialised = true;
    input.click(fifth);
    EXPECT_EQ(io::lesson.unit.deferredAction, 0);  // not made yet
    io::quiz.songButtonsCreated = true;
    input.click(tritone);
    EXPECT_EQ(io::lesson.unit.deferredAction, 0);  // no answer of the quiz
    input.click(fifth);
    EXPECT_EQ(io::lesson.unit.deferredAction, 77);
    frame();
    EXPECT_EQ(io::quiz.songAnswer, 10);
    EXPECT_EQ(fifth.value, 0);
    EXPECT_EQ(fifth.state, vm::WidgetState::idle);
    EXPECT_EQ(shell().lessonprogress, 13);
    frame();  // the answer moves on to the feedback
    EXPECT_EQ(shell().lessonprogress, 14);
    // Elsewhere the song buttons take no click.
    input.click(fifth);
    EXPECT_EQ(io::lesson.unit.deferredAction, 0);
    // The hover texts of each set.
    shell().lessonprogress = 16;
    input.hover(fifth);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to select this song as answer");
    input.drag(io::nextPageButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to leave current topic and continue");
    shell().lessonprogress = io::waitInitialisation;
    vm::toolkit.helpLine = "before";
    input.hover(io::quitButton);
    EXPECT_EQ(vm::toolkit.helpLine, "before");
    struct Code {
        int32_t code, song;
    };
    for (const Code& c : {Code{70, 3}, Code{72, 5}, Code{82, 15}, Code{71, 0}, Code{83, 0}})
        EXPECT_EQ(io::songOfAction(c.code), c.song) << c.code;
}

TEST_F(InsideOurMethodsLesson, ReturnOnAFocusedNextPageTurnsThePageFromTheWelcomeOnOnly) {
    vm::toolkit.focusedWidget = &io::nextPageButton;
    struct Case {
        int32_t state;
        int32_t pending;
    };
    for (const Case& c : {Case{io::preparation, 0}, Case{io::waitInitialisation, 0}, Case{io::welcome, 54},
                          Case{io::intervalToMelodyMatchExercise, 54}, Case{io::trackingTheProgress, 54}}) {
        shell().lessonprogress = c.state;
        io::lesson.unit.pendingAction = 0;
        input.key(vm::kReturnKey);
        EXPECT_EQ(io::lesson.unit.pendingAction, c.pending) << c.state;
    }
    // Not focused, Return does nothing.
    vm::toolkit.focusedWidget = nullptr;
    io::lesson.unit.pendingAction = 0;
    shell().lessonprogress = io::welcome;
    input.key(vm::kReturnKey);
    EXPECT_EQ(io::lesson.unit.pendingAction, 0);
}

TEST_F(InsideOurMethodsLesson, TheSimulatedScreensWidgetsStandAsDefined) {
    const io::TemplateWidgets& t = io::templateWidgets;
    EXPECT_EQ(t.firstInterval.caption, "First Interval");
    EXPECT_EQ(t.harmonic.kind, vm::WidgetKind::toggle);
    EXPECT_EQ(t.harmonic.value, 0);
    EXPECT_EQ(t.lessonTitles[0].caption, "Introduction");
    EXPECT_EQ(t.lessonTitles[7].yBottom, 416);
    EXPECT_EQ(t.lessonIntros[2].kind, vm::WidgetKind::radioItem);
    // The options mark is crossed while the option screens are shown.
    EXPECT_EQ(t.showOptionsMark.value, 1);
}

// ---- The preparation ----

TEST_F(InsideOurMethodsLesson, ThePreparationRunsNinetyStepsOnceEachThenTheWaitStartsTheWelcome) {
    io::lesson.output.loaderStep = [](vm::Lesson& lesson, int32_t step) {
        note("step" + std::to_string(step));
        if (step == 89) vm::endPreparation(lesson);
    };
    input.click(io::nextPageButton);  // pending on the first step: dropped
    int frames = 0;
    while (shell().lessonprogress == io::preparation && frames < 200) {
        frame();
        ++frames;
    }
    std::vector<std::string> steps;
    for (int step = 0; step <= 89; ++step) steps.push_back("step" + std::to_string(step) + "@" + std::to_string(step));
    EXPECT_EQ(happened, steps);
    EXPECT_EQ(frames, 91);
    EXPECT_EQ(vm::toolkit.focusedWidget, &io::nextPageButton);
    frame();
    EXPECT_EQ(shell().lessonprogress, io::welcome);
    EXPECT_EQ(shell().frameCounter, 0);
    // The bar fills its frame at step 80 and runs past it after.
    EXPECT_EQ(vm::preparationBarEnd(40, 80), 740);
    EXPECT_EQ(vm::preparationBarEnd(89, 80), 893);
}

TEST_F(InsideOurMethodsLesson, QuitAtStepThirtyClosesTheTeachersArchiveAndDeletesNoBuffer) {
    REQUIRE_GL_WINDOW();
    requireSources();
    // "Images0" as far as step 30 reads it, and a picture after.
    std::filesystem::create_directories(data.path("images.prod"));
    std::vector<vm::ArchivePicture> pictures{{758, 409, std::vector<uint8_t>(758 * 409 * 4, 200)}};
    for (int i = 0; i < 15; ++i) pictures.push_back({190, 210, std::vector<uint8_t>(190 * 210 * 4, 100)});
    ASSERT_TRUE(vm::writeTextureArchive(data.path("images.prod/Images0"), pictures));
    // A buffer another screen holds now, under the names a former visit's narration had.
    ALuint other = 0;
    alGenBuffers(1, &other);
    io::media.narration.buffers.assign(io::kNarrationSlots, other);
    io::lesson.output.loaderStep = [](vm::Lesson&, int32_t step) { io::loadImageSet0Step(step); };
    io::lesson.definition.freeLessonMedia = nullptr;  // the lesson's own release

    for (int i = 0; i < 40 && shell().frameCounter <= 30; ++i) frame();
    EXPECT_EQ(shell().frameCounter, 31);
    EXPECT_TRUE(vm::images0ArchiveOpen());
    EXPECT_NE(io::media.images0.talkingFigures[0], 0u);
    input.click(io::quitButton);
    frame();
    EXPECT_FALSE(inLesson());
    EXPECT_EQ(shell().lessonprogress, io::preparation);
    EXPECT_FALSE(vm::images0ArchiveOpen());
    EXPECT_THROW(vm::readNextPicture(190, 210), vm::ProgramStopped);  // nothing is open to read on
    EXPECT_EQ(io::media.images0.talkingFigures[0], 0u);
    EXPECT_TRUE(alIsBuffer(other));
    EXPECT_FALSE(io::media.narration.created);
    alDeleteBuffers(1, &other);
    io::media.narration.buffers.clear();
}

TEST_F(InsideOurMethodsLesson, TheNarrationsClipsHaveTheirNamesAndTheWavClipsComeLast) {
    EXPECT_EQ(io::kNarrationBatches.back().first, io::kFirstWavNarration);
    struct Name {
        int32_t k;
        const char* file;
    };
    for (const Name& n : {Name{1, "TuvkoDingDong.ogg"}, Name{6, "SilentNightC4.ogg"},
                          Name{449, "TuvkoThankYouForSupporting.ogg"}, Name{450, "TuvkoGoodAppleVoice.wav"},
                          Name{454, "TuvkoBrainAs.wav"}})
        EXPECT_EQ(io::narrationClip(n.k).fileName, n.file) << n.k;
    for (int32_t k = 1; k <= io::kNarrationCount; ++k) {
        EXPECT_EQ(vm::isOggClip(io::narrationClip(k)), k < 450) << k;
        const bool effect = k == 1 || k == 2 || k == 4 || k == 6;
        EXPECT_EQ(io::narrationClip(k).words.empty(), effect) << k;
    }
    // The growing balloon's clips hold only their new words.
    EXPECT_EQ(io::narrationClip(452).words, "5,");
    EXPECT_EQ(io::narrationClip(141).words, "13,");
    EXPECT_EQ(vm::clipFrameCount(io::narrationClip(454)), 13);
    EXPECT_EQ(vm::clipFrameCount(io::narrationClip(6)), 80);
    EXPECT_EQ(vm::clipFrameCount(io::narrationClip(2)), 0);  // the click sounds from events, no row limits it
    for (int32_t k = 7; k <= 14; ++k) EXPECT_EQ(vm::clipFrameCount(io::narrationClip(k)), 22) << k;
    EXPECT_EQ(vm::clipFrameCount(io::narrationClip(4)), 0);
}

TEST_F(InsideOurMethodsLesson, SteppedLoadersLoadAPictureAStepAndDoNothingOnceLoadedOrPastTheEnd) {
    io::media.imageSet47.loaded = true;
    EXPECT_TRUE(io::loadImageSet47(0));  // nothing read
    io::media.imageSet47.loaded = false;
    EXPECT_FALSE(io::loadImageSet47(15));  // beyond 13 + 1
    EXPECT_FALSE(io::media.imageSet47.loaded);
    EXPECT_EQ(io::media.imageSet46.pictures.size(), 5u);
    EXPECT_EQ(io::media.imageSet48.pictures[1].width, 1024);
    // "Images35" fills the slots of the string's halves, thirds, quarters and fifths in that order.
    EXPECT_EQ(io::media.imageSet35.pictures[3].texture, &io::media.insideOurMethodsPictureTextures[5]);
    EXPECT_EQ(io::media.imageSet35.pictures[0].texture, &io::media.insideOurMethodsPictureTextures[6]);

    // Topic 22 loads its sets a picture a frame and goes on once both are in.
    enter(22);
    for (int i = 0; i < 30 && shell().frameCounter < 33729; ++i) frame();
    EXPECT_EQ(shell().frameCounter, 33729);
    std::vector<std::string> loads;
    for (const std::string& h : happened)
        if (h.rfind("Images", 0) == 0) loads.push_back(h);
    ASSERT_EQ(loads.size(), 16u);  // 5 + 2 steps, then 7 + 2 steps
    EXPECT_EQ(loads.front(), "Images46:0@33709");
    EXPECT_EQ(loads[6], "Images46:6@33715");
    EXPECT_EQ(loads[7], "Images35:0@33718");
}

// ---- Sprites, balloons and the teacher ----

TEST_F(InsideOurMethodsLesson, SpritesDrawTheirPicturesAtTheirPlaces) {
    io::media.pictureTextures45[7] = 71;
    io::media.pictureTextures45[17] = 81;
    io::media.pictureTextures45[6] = 61;
    io::media.pictureTextures38[10] = 31;
    EXPECT_EQ(io::imageSet45Picture(0, 5, 6).texture, 71u);
    EXPECT_EQ(io::imageSet45Picture(10, 5, 6).texture, 81u);
    EXPECT_EQ(io::imageSet45Picture(11, 5, 6).texture, 0u);
    EXPECT_EQ(io::imageSet45Icon(6, 700, 449).texture, 61u);
    EXPECT_EQ(io::imageSet45Icon(6, 700, 449).size, 256);
    const io::SpritePlacement score = io::imageSet38Picture(1, 0);
    EXPECT_EQ(score.texture, 31u);
    EXPECT_EQ(score.x, 50);
    EXPECT_EQ(io::imageSet40Picture(1).x, -140);
    EXPECT_EQ(io::imageSet44Icon(122, 482, 3).depth, -8.0f);
    const io::CardBox card = io::wordCaptionBox(350, 200);
    EXPECT_EQ(card.left, 650);
    EXPECT_EQ(card.bottom, 450);
    EXPECT_EQ(card.right, 850);
    EXPECT_EQ(card.top, 550);
    // The right tail of a 70-high balloon 10 px below its top.
    const auto tail = vm::balloonTail(vm::BalloonTail::right, 200, 70, 10);
    EXPECT_EQ(tail[1].x, 218);
    EXPECT_EQ(tail[1].y, 53);
    EXPECT_EQ(tail[0].y, 48);
    EXPECT_EQ(tail[2].y, 60);
}

TEST_F(InsideOurMethodsLesson, TheTeachersFiguresShowTheirMouthsAndStopOnKindsTheyLack) {
    for (int32_t f = 0; f < 5; ++f) io::media.images0.talkingFigures[static_cast<std::size_t>(5 * f)] = 100 + f;
    io::media.images0.talkingFigures[25] = 125;
    io::media.imageSet14Textures = {61, 62, 63};
    io::media.images0.talkingFigures[9] = 9;
    struct Case {
        int32_t figure, restKind;
        uint32_t body, mouth;
        int32_t stop;
    };
    const Case cases[] = {{0, 3, 100, 0, 0},  {5, 4, 0, 125, 0},   {6, 5, 61, 63, 0}, {7, 3, 62, 9, 0},
                          {0, 4, 0, 0, 19008}, {5, 3, 0, 0, 19013}, {7, 4, 0, 0, 19015}, {8, 3, 0, 0, 19014}};
    for (const Case& c : cases) {
        const vm::FigurePictures p = vm::talkingFigurePictures(io::teacherFigures, c.figure, 30, 0, c.restKind);
        EXPECT_EQ(p.stop, c.stop) << c.figure << "/" << c.restKind;
        if (c.stop == 0) {
            EXPECT_EQ(p.body, c.body) << c.figure;
            if (c.mouth != 0) {
                EXPECT_EQ(p.mouth, c.mouth) << c.figure;
            }
        }
    }
    // A second talking stretch from 22 restarts the cycle: shapes 0, 1, 2, 2, 1, 0, then 0 again.
    const vm::TimelineRow row{3449, 3580, 0, {17, 3, 22, 119, 3, 0, 0, 3}};
    const std::vector<int32_t> shapes{0, 1, 2, 2, 1, 0, 0};
    for (int32_t r = 22; r <= 28; ++r) {
        const vm::TeacherPose pose = vm::poseOfRow(row, row.first + r);
        EXPECT_TRUE(pose.talking) << r;
        EXPECT_EQ(pose.mouth, shapes[static_cast<std::size_t>(r - 22)]) << r;
    }
    EXPECT_FALSE(vm::poseOfRow(row, row.first + 20).talking);
}

// The teacher drawn into the depth buffer: the bodies of figures 0..4 at -3,
// those of 6 and 7 further back at -4, and every mouth (figure 5's one
// picture too) in front at -2. Window depth d stands for -16 d.
TEST_F(InsideOurMethodsLesson, TheTeachersBodiesAndMouthsStandAtTheirDepths) {
    REQUIRE_GL_WINDOW();
    // Bodies opaque; mouths opaque in their upper half only, so that the
    // body shows below.
    auto texture = [](bool lowerHalfClear) {
        const std::vector<uint8_t> texels{255, 0,   0,   255, 255, 0,   0,   255,
                                          0,   255, 0,   static_cast<uint8_t>(lowerHalfClear ? 0 : 255),
                                          0,   255, 0,   static_cast<uint8_t>(lowerHalfClear ? 0 : 255)};
        return testing_support::nearestTexture(2, 2, texels);
    };
    const GLuint body = texture(false), mouth = texture(true);
    for (std::size_t slot = 0; slot < io::media.images0.talkingFigures.size(); ++slot)
        io::media.images0.talkingFigures[slot] = slot % 5 == 0 && slot < 25 ? body : mouth;
    io::media.imageSet14Textures = {body, body, mouth};
    auto depthAt = [](int x, int y) {
        glFinish();
        float depth = 0;
        glReadPixels(x, y, 1, 1, GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
        return -16.0f * depth;
    };
    struct Case {
        int32_t figure, restKind;
        float body, mouth;  // body 0: none, the cleared depth shows
    };
    for (const Case& c : {Case{0, 3, -3, -2}, Case{4, 0, -3, -2}, Case{5, 4, -16, -2}, Case{6, 5, -4, -2},
                          Case{7, 0, -4, -2}}) {
        testing_support::clearGlWindow();
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        glEnable(GL_TEXTURE_2D);
        glPushMatrix();
        glTranslatef(100, 100, 0);
        vm::drawTuvkoTalkingCycles(io::teacherFigures, c.figure, 50, 0, c.restKind);
        glPopMatrix();
        // The figure is 190 x 210: its lower and its upper quarter.
        EXPECT_NEAR(depthAt(195, 150), c.body, 0.01) << "figure " << c.figure;
        EXPECT_NEAR(depthAt(195, 260), c.mouth, 0.01) << "figure " << c.figure;
    }
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_ALPHA_TEST);
    io::media.images0 = {};
    io::media.imageSet14Textures = {};
    glDeleteTextures(1, &body);
    glDeleteTextures(1, &mouth);
}

// The loading screen and every page: the title at y 702 (its ink from the
// baseline up, a little under it where letters descend), the olive rule under
// it at y 697 from x 15 or before to x 1116 or beyond, and the magenta rule at y 101, which
// the quiz pages draw after their scene and the others with their title;
// and the message area's frame.
TEST_F(InsideOurMethodsLesson, EveryPagesTitleStandsOverItsRuleAndTheMagentaRuleRunsAtTheFoot) {
    REQUIRE_GL_WINDOW();
    io::buildTeacherTimelines();  // as the preparation leaves it
    vm::session.lessonTextFont = 2;
    auto olive = [](const testing_support::Pixel& p) { return std::abs(p.r - p.g) < 12 && p.r > p.b + 25; };
    auto magenta = [](const testing_support::Pixel& p) { return p.r > p.g + 25 && p.b > p.g + 25; };
    auto ink = [](const testing_support::Pixel& p) {
        return p.r < 150 && std::abs(p.r - p.g) < 20 && std::abs(p.g - p.b) < 20;
    };
    auto rows = [](int x0, int x1, int y0, int y1, const auto& test) {
        std::vector<int> found;
        for (int y = y0; y <= y1; ++y)
            for (const testing_support::Pixel& p : testing_support::readPixels(x0, y, x1 - x0 + 1, 1))
                if (test(p)) {
                    found.push_back(y);
                    break;
                }
        return found;
    };
    // A line at y lights one row, y or the one under it.
    auto oneLineAt = [](int y, const std::vector<int>& found) {
        return found == std::vector<int>{y} || found == std::vector<int>{y - 1};
    };
    struct Case {
        int32_t state, frame;
    };
    for (const Case& c : {Case{io::preparation, 30}, Case{io::preparation, 70}, Case{io::welcome, 0},
                          Case{io::welcome, 100}, Case{io::learningAForeignLanguage, 3500},
                          Case{io::theFunnelMethodExplained, 14000}, Case{io::intervalToMelodyMatchExercise, 5},
                          Case{io::intervalToMelodyMatchFeedback, 26350}, Case{io::clickTheSongExercise, 50},
                          Case{io::clickTheSongIntervalExercise, 50}, Case{io::clickTheSongIntervalExerciseFeedback, 28700},
                          Case{io::intervalOvertoneDevelopment, 33800}, Case{io::trackingTheProgress, 53000}}) {
        SCOPED_TRACE(std::to_string(c.state) + "@" + std::to_string(c.frame));
        testing_support::clearGlWindow();
        shell().lessonprogress = c.state;
        shell().frameCounter = c.frame;
        if (c.state == io::preparation) {
            vm::drawPreparationScreen(io::lesson, c.frame);
        } else {
            const vm::PageRow* page = vm::findPage(io::lesson, c.state);
            ASSERT_NE(page, nullptr);
            vm::drawPage(io::lesson, *page, c.frame);
        }
        const std::vector<int> title = rows(20, 400, 680, 730, ink);
        ASSERT_FALSE(title.empty()) << "no title";
        EXPECT_GE(title.front(), 698);
        EXPECT_LE(title.back(), 716);
        EXPECT_TRUE(oneLineAt(697, rows(1108, 1112, 690, 704, olive)));
        EXPECT_TRUE(oneLineAt(697, rows(16, 18, 690, 704, olive)));
        EXPECT_TRUE(oneLineAt(101, rows(50, 54, 95, 107, magenta)));
        EXPECT_TRUE(oneLineAt(101, rows(1090, 1094, 95, 107, magenta)));
        // The narrated lessons' message area: its frame's top at y 94 runs
        // on to x 601 and comes down there to y 74 (the lessons' shorter
        // one ends at x 451). A page's picture may reach down near it.
        const std::vector<int> top = rows(592, 598, 92, 95, ink);
        EXPECT_TRUE(std::find(top.begin(), top.end(), 93) != top.end() ||
                    std::find(top.begin(), top.end(), 94) != top.end());
        EXPECT_EQ(rows(599, 603, 76, 92, ink).size(), 17u);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
}

TEST_F(InsideOurMethodsLesson, TheTeachersTableRunsGaplessInTwoHalvesWithTheRowsTheScriptTells) {
    io::buildTeacherTimelines();
    const auto early = io::teacherTimeline(false);
    const auto late = io::teacherTimeline(true);
    ASSERT_FALSE(early.empty());
    ASSERT_FALSE(late.empty());
    EXPECT_EQ(early.front().first, 11);
    EXPECT_EQ(early.back().last, 38219);
    EXPECT_EQ(late.front().first, 38220);
    EXPECT_EQ(late.back().last, 55521);
    for (const auto half : {early, late}) {
        for (std::size_t i = 0; i < half.size(); ++i) {
            EXPECT_LE(half[i].first, half[i].last) << half[i].first;
            if (i > 0) {
                EXPECT_EQ(half[i].first, half[i - 1].last + 1) << half[i].first;
            }
        }
    }
    // Each half stops on a frame of the other, before drawing anything.
    struct Stop {
        bool late;
        int32_t frame;
    };
    for (const Stop& s : {Stop{false, 38220}, Stop{false, 10}, Stop{true, 38219}, Stop{true, 55522}}) {
        try {
            s.late ? io::drawTeacherTimelineLate(0, 0, s.frame) : io::drawTeacherTimeline(0, 0, s.frame);
            ADD_FAILURE() << s.frame << " drawn";
        } catch (const vm::ProgramStopped& stopped) {
            EXPECT_EQ(stopped.stopNumber, 19017) << s.frame;
        }
    }
    EXPECT_EQ(io::teacherPoseAt(55522).stop, 19017);

    // The rows the script tells: the figure, and the talking shape or the
    // rest mouth; each talking stretch starts its cycle afresh.
    struct Pose {
        int32_t frame, figure;
        bool talking;
        int32_t mouth;
    };
    const Pose poses[] = {
        {11, 0, false, 3},    {20, 0, false, 3},    {21, 0, true, 0},     {22, 0, true, 1},     {23, 0, false, 2},
        {60, 0, false, 2},    {3378, 0, false, 3},  {3448, 0, false, 3},  {3465, 0, true, 1},   {3466, 0, false, 3},
        {3471, 0, true, 0},   {3567, 0, true, 0},   {3568, 0, false, 3},  {3940, 0, false, 3},  {3945, 0, true, 0},
        {3992, 0, false, 3},  {3997, 0, true, 0},   {4084, 0, false, 3},  {4587, 4, true, 0},   {4715, 4, false, 3},
        {4730, 1, true, 0},   {4835, 1, false, 3},  {4840, 1, true, 0},   {4895, 1, false, 3},  {38180, 1, false, 3},
        {38219, 1, false, 3}, {38220, 0, false, 3}, {38259, 0, false, 3}, {55510, 0, false, 3}, {55521, 0, false, 3},
    };
    for (const Pose& p : poses) {
        const vm::TeacherPose pose = io::teacherPoseAt(p.frame);
        EXPECT_EQ(pose.stop, 0) << p.frame;
        EXPECT_EQ(pose.figure, p.figure) << p.frame;
        EXPECT_EQ(pose.talking, p.talking) << p.frame;
        EXPECT_EQ(pose.mouth, p.mouth) << p.frame;
    }
    // The last row stands on its own.
    EXPECT_EQ(vm::findTimelineRow(late, 55521)->first, 55510);
    EXPECT_EQ(vm::findTimelineRow(early, 21)->last, 60);

    // After a quiz's answer the teacher talks by its verdict.
    struct Verdict {
        int32_t answer, frame;
        bool talking;
    };
    constexpr int32_t kRightSong = 10;
    const Verdict verdicts[] = {
        {kRightSong, 26387, true},  {kRightSong, 26388, false}, {5, 26390, true},   {5, 26391, false},
        {5, 26396, true},           {5, 26420, true},           {kRightSong, 26420, false}, {74, 26396, true},
        {74, 26391, false},         {kRightSong, 27711, true},  {kRightSong, 27712, false}, {5, 27753, true},
        {5, 27754, false},          {74, 27713, true},          {74, 27758, true},  {74, 27759, false},
        {kRightSong, 28478, true},  {kRightSong, 28479, false}, {5, 28520, true},   {74, 28480, true},
        {74, 28526, false},
    };
    for (const Verdict& v : verdicts) {
        io::quiz.correctSong = kRightSong;
        io::quiz.songAnswer = v.answer;
        EXPECT_EQ(io::teacherPoseAt(v.frame).talking, v.talking) << v.answer << "@" << v.frame;
    }

    // Every page shows the teacher on frames of the table; the Welcome's
    // loading frames before it show him nowhere.
    for (const vm::PageRow& page : io::lesson.definition.pages) {
        for (const vm::ScriptRow& row : page.script.rows) {
            if (row.last < 11) {
                EXPECT_FALSE(vm::showsTeacher(row.teacher)) << page.state << "@" << row.first;
                continue;
            }
            for (int32_t f : {row.first, row.last}) {
                const int32_t at = io::teacherCueAt(page.state, row, f).frame;
                EXPECT_TRUE(at >= 11 && at <= 55521) << page.state << "@" << f;
            }
        }
    }
}

// ---- Whole runs ----

TEST_F(InsideOurMethodsLesson, NextPageThroughEveryTopicEndsAtTheMenuWithNothingStored) {
    requireSources();  // the anchor topic prepares its question voice
    enter(2);
    std::vector<int32_t> visited;
    for (int i = 0; i < 200 && inLesson(); ++i) {
        if (visited.empty() || visited.back() != shell().lessonprogress) visited.push_back(shell().lessonprogress);
        input.click(io::nextPageButton);
        for (int f = 0; f < 80 && inLesson() && vm::actionWaiting(io::lesson.unit); ++f) frame();
    }
    const std::vector<int32_t> topics{2,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                      17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    EXPECT_EQ(visited, topics);
    EXPECT_FALSE(inLesson());
    EXPECT_EQ(shell().frameCounter, 0);
    EXPECT_EQ(shell().lessonprogress, 0);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(lastLessons.empty());
}

TEST_F(InsideOurMethodsLesson, PlayedThroughTheScriptRunsEveryTopicAndStoresTheLessonOnce) {
    requireSources();  // the anchor topic prepares its question voice
    enter(2);
    std::vector<int32_t> visited;
    std::map<int32_t, int> wrongAnswers;
    long frames = 0;
    while (inLesson() && frames < 200000) {
        const int32_t state = shell().lessonprogress;
        if (visited.empty() || visited.back() != state) visited.push_back(state);
        // Each question is answered: the first time wrong, then right.
        if ((state == 13 || state == 16 || state == 19) && io::quiz.topicInitialised &&
            io::quiz.songAnswer == io::kNoSongAnswer && !vm::actionWaiting(io::lesson.unit) &&
            shell().frameCounter == 7) {
            const bool wrong = wrongAnswers[state]++ == 0;
            const int32_t interval = io::quiz.correctSong - 3;
            io::quiz.songButtonsCreated = true;
            input.click(io::songAnswerButtons[static_cast<std::size_t>(wrong ? (interval == 0 ? 2 : 0) : interval)]);
        }
        frame();
        ++frames;
    }
    const std::vector<int32_t> topics{2,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 13, 14, 15, 16, 17,
                                      16, 17, 18, 19, 20, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    EXPECT_EQ(visited, topics);
    EXPECT_EQ(lastLessons, std::vector<int32_t>{io::kThisLesson});
    EXPECT_EQ(shell().frameCounter, 0);
    EXPECT_EQ(releases, 1);
    // Every clip the script plays is in the table; the verdicts chose their own.
    std::set<int32_t> clips(said.begin(), said.end());
    for (int32_t clip : clips) EXPECT_TRUE(clip >= 1 && clip <= io::kNarrationCount) << clip;
    for (int32_t clip : {1, 5, 15, 44, 221, 229, 450, 451, 454, 449}) EXPECT_TRUE(clips.count(clip)) << clip;
    // The Welcome sings its A4 at frame 21.
    EXPECT_NE(std::find(happened.begin(), happened.end(), "sound95@21"), happened.end());
}

// Spoken words end within the shortest row that plays them; a sound (the
// ding-dong) rings on until the script silences it, past its row.
TEST_F(InsideOurMethodsLesson, EachSpokenClipEndsWithinTheShortestScriptRowPlayingIt) {
    std::map<int32_t, int32_t> shortest;  // clip -> frames of its shortest row
    for (const vm::PageRow& page : io::lesson.definition.pages) {
        if (page.kind != vm::PageKind::narrated) continue;
        for (const vm::ScriptRow& row : page.script.rows) {
            if (row.narration <= 0) continue;
            const int32_t frames = row.last - row.first + 1;
            auto [at, added] = shortest.try_emplace(row.narration, frames);
            if (!added && frames < at->second) at->second = frames;
        }
    }
    int checked = 0;
    for (const auto& [clip, frames] : shortest) {
        const vm::NarrationClip& c = io::narrationClip(clip);
        if (c.words.empty()) continue;
        EXPECT_LE(vm::clipFrameCount(c), frames) << clip << " " << c.fileName;
        ++checked;
    }
    EXPECT_GT(checked, 400);
}

}  // namespace

}  // namespace inside_our_methods_lesson_test
