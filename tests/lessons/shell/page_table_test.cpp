// What the engine reads from a lesson's page rows and narration lines: each
// state's name, where paging goes from each topic, the start frame written
// once in the first script row, a named state that only stops, the moves a
// lesson makes into a state or a topic, and a clip's words and limits from
// the rows that play it.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/program_state.h"
#include "core/stop.h"
#include "lessons/shell/lesson_shell.h"
#include "support/lesson_recorder.h"

namespace page_table_test {

namespace {

// Builds one small lesson of six page rows and asks the engine questions about it, with a fixture
// that gives every test a new definition and turns a program stop into a C++ exception. The
// welcome rows serve twice: as a page's script within the lesson, and directly as input to the
// narration table. The last state, finish, has no page row on purpose, so looking it up shows what
// an unlisted state yields.
enum State : int32_t { preparation, waitInitialisation, welcome, question, unused, finish };

// The third argument is a narration number counted from 1: number 1 fills clips[0] in the last
// test. The rows adjoin without gaps, so each clip ends one frame before the next cue.
constexpr vm::ScriptRow kWelcomeRows[] = {
    vm::scriptRow(40, 60, 1, vm::down(vm::at(700, 600), 200, 30, 50, "Hello,  ", " and welcome!"), 0),
    vm::scriptRow(61, 90, 2, vm::down(vm::at(700, 600), 260, 30, 50, "Which note", "", "is it?"), 0),
    vm::scriptRow(91, 120, 3, vm::kNoBalloon, 0),
};
constexpr vm::EventRow kWelcomeEvents[] = {vm::nextTopic(120)};

// Shared by the tests below, so each one first sets the shell fields its checks start from.
vm::Lesson lesson;

vm::LessonDefinition definition() {
    vm::LessonDefinition d;
    // Added to a small number to make a stop number: 7000 + 51 = 7051. The 7079 in the Unused row
    // is already whole and is not added to it.
    d.stopNumberBase = 7000;
    d.pages = {
        {.state = preparation, .name = "preparation", .kind = vm::PageKind::preparation},
        {.state = waitInitialisation, .name = "waitInitialisation", .topic = 1, .kind = vm::PageKind::waiting},
        {.state = welcome,
         .name = "Welcome",
         .topic = 2,
         .startFrame = vm::kAtFirstRow,
         .next = 4,
         .script = {kWelcomeRows, kWelcomeEvents}},
        {.state = question, .name = "Question", .topic = 3, .startFrame = 500, .previous = vm::kPageStays},
        {.state = unused, .name = "Unused", .kind = vm::PageKind::stops, .stopNumber = 7079},
        {.topic = 4, .kind = vm::PageKind::leaving},
    };
    return d;
}

class PageTable : public ::testing::Test {
protected:
    // The throwing handler goes in first, so a stop during the rest of the setup also surfaces as
    // an exception.
    void SetUp() override {
        vm::setStopHandler(vm::throwProgramStopped);
        vm::resetProgramState();
        lesson.definition = definition();
        vm::createLessonButtons(lesson);
        testing_support::lesson_log::installRecorders(lesson, 0);
    }
    // The handler is global and would otherwise stay in force for later tests in the same program.
    void TearDown() override { vm::setStopHandler(nullptr); }
};

TEST_F(PageTable, NamesPagingAndStartFramesComeFromTheRows) {
    EXPECT_EQ(vm::stateName(lesson, welcome), "Welcome");
    EXPECT_EQ(vm::stateName(lesson, unused), "Unused");
    EXPECT_EQ(vm::stateName(lesson, finish), "");
    EXPECT_EQ(vm::findPage(lesson, welcome)->startFrame, 40) << "the first row's first frame";
    struct Case {
        int32_t topic;
        bool previous;
        int32_t to;
    };
    // Topic 2 goes on to 4 because its row names that target, skipping 3. Topic 3 stays put going
    // back because of kPageStays, and topic 1 has nothing before it.
    for (const Case c : {Case{2, false, 4}, {2, true, 1}, {3, true, 3}, {3, false, 4}, {1, true, 1}})
        EXPECT_EQ(vm::pagedTopic(lesson, c.topic, c.previous), c.to) << c.topic << (c.previous ? " back" : " on");
}

TEST_F(PageTable, AStateThatOnlyStopsStopsWithItsNumberAndAStateWithoutANameWithTheBasesOwn) {
    // Runs one frame in the given state; 0 means that nothing stopped.
    auto stopIn = [](int32_t state) {
        lesson.shell.lessonprogress = state;
        try {
            vm::runLessonFrame(lesson);
        } catch (const vm::ProgramStopped& stop) {
            return stop.stopNumber;
        }
        return 0;
    };
    EXPECT_EQ(stopIn(unused), 7079);
    EXPECT_EQ(vm::session.lessonProgressName, "Unused");
    // Without a row the number is the base plus 42.
    EXPECT_EQ(stopIn(finish), 7042);
    // The leading 5 is the value of finish.
    EXPECT_EQ(vm::session.lessonProgressName, "5unknown lessonprogress");  // the number first unless said otherwise
    EXPECT_EQ(vm::lessonStopNumber(lesson, 51), 7051);
}

TEST_F(PageTable, ALessonMovesIntoAStateOrATopicThroughTheEngine) {
    lesson.shell.currentTopic = 2;
    lesson.shell.frameHold = true;
    vm::enterState(lesson, question, 777);
    EXPECT_EQ(lesson.shell.lessonprogress, question);
    EXPECT_EQ(lesson.shell.frameCounter, 777);
    EXPECT_FALSE(lesson.shell.frameHold);
    EXPECT_EQ(lesson.shell.currentTopic, 2) << "the topic stays unless named";
    vm::enterState(lesson, welcome, 45, 2);
    EXPECT_EQ(lesson.shell.currentTopic, 2);
    // Only the topic is given: state and frame 500 both come from the Question row.
    vm::jumpToTopic(lesson, 3);
    EXPECT_EQ(lesson.shell.lessonprogress, question);
    EXPECT_EQ(lesson.shell.frameCounter, 500);
}

TEST_F(PageTable, AClipSaysItsRowsBalloonUnlessItsWordsAreGivenAndSoundsUntilTheNextCue) {
    constexpr std::array lines{vm::saysBalloon("a.ogg"), vm::says("b.ogg", "Which note is it, then?"),
                               vm::saysBalloon("c.ogg"), vm::sound("d.ogg")};
    std::array<vm::NarrationClip, 4> clips{};
    std::array<std::string, 4> words;
    const std::array<vm::NarratedScript, 1> pages{{{kWelcomeRows, kWelcomeEvents}}};
    vm::buildNarrationTable(clips, words, lines, pages, nullptr);
    // The balloon's parts hold three spaces between them, which become one.
    EXPECT_EQ(clips[0].words, "Hello, and welcome!");
    EXPECT_EQ(clips[1].words, "Which note is it, then?");
    EXPECT_EQ(clips[2].words, "") << "a row without a balloon gives no words";
    EXPECT_EQ(clips[3].words, "");
    EXPECT_EQ(clips[0].fileName, "a.ogg");
    EXPECT_EQ(clips[0].firstFrame, 40);
    EXPECT_EQ(clips[0].lastFrame, 60);
    EXPECT_EQ(clips[1].firstFrame, 61);
    EXPECT_EQ(clips[1].lastFrame, 90);
    // The empty middle line adds no second space.
    EXPECT_EQ(vm::balloonWords(kWelcomeRows[1].balloon), "Which note is it?");
}

}  // namespace

}  // namespace page_table_test
