// A lesson of the tests' own, written as the engine's guide
// (lessons/shell/lesson_shell.h) says a new lesson is written: its state in
// one record, its script and event rows, its narration lines, its page
// table with the pages' titles and message texts, its scene hook, its
// preparation plan and what it frees when it is left. Three pages: a
// narrated page that greets and moves on by itself, a question answered by
// a click, and a simulated screen that loads its picture set one picture a
// frame and takes actions only from its frame 505. It joins the tables'
// checks by its row in tests/support/engine_lessons.h.
#pragma once

#include <GL/gl.h>

#include <array>
#include <string>

#include "lessons/lesson_media.h"
#include "lessons/shell/lesson_shell.h"

namespace fixture_lesson {

enum State : int32_t { preparation, waitInitialisation, welcome, question, screen, unused, finish };
enum Button : int32_t { previousPage, nextPage, quit, answer, hint };
inline constexpr int32_t kAnswerAction = 70;
inline constexpr int32_t kScreenStart = 500;
inline constexpr int32_t kScreenTakesActionsFrom = 505;
inline constexpr int32_t kStopNumberBase = 9000;

// Everything the lesson changes while it runs, so a visit's reset is one assignment.
struct LessonState {
    vm::Widget previousPage, nextPage, quit, answer, hint;
    bool answered = false;
    bool screenLoaded = false;
    std::array<GLuint, 3> screenTextures{};
    // What the lesson's own hooks did, in order (beside the recording layer's notes).
    void (*note)(const std::string& what) = [](const std::string&) {};
};
inline LessonState state;
inline vm::Lesson lesson;

// The simulated screen's pictures: three in one archive, loaded a step a frame.
inline const vm::PictureSlot kScreenSlots[] = {
    {4, 4, &state.screenTextures[0]}, {4, 4, &state.screenTextures[1]}, {4, 4, &state.screenTextures[2]}};
inline vm::LessonPictureSet screenPictures{"Screen", kScreenSlots};
inline bool (*screenStep)(vm::LessonPictureSet& set, int32_t step) = vm::loadPictureSetStep;

// ---- The script ----

inline constexpr vm::ScriptRow kWelcomeRows[] = {
    vm::scriptRow(1, 10, 1, vm::down(vm::at(700, 600), 200, 30, 50, "Hello!"), 0, vm::at(750, 460)),
    vm::scriptRow(11, 19, 2, vm::down(vm::at(700, 600), 260, 30, 50, "Which note", "is it?"), 0, vm::at(750, 460)),
    vm::scriptRow(20, 20, vm::kStopOnly, vm::kNoBalloon, 0),
};
inline constexpr vm::EventRow kWelcomeEvents[] = {
    vm::on(1, [](int32_t) { state.note("start"); }),
    vm::jump(6, 9),  // frames 7 and 8 are left out
    vm::nextTopic(20),
};

// ---- The narration: each clip says its row's balloon ----

inline constexpr vm::NarrationLine kNarrationLines[] = {vm::saysBalloon("FixtureHello.ogg"),
                                                        vm::saysBalloon("FixtureWhichNote.ogg")};
inline std::array<vm::NarrationClip, 2> narrationClips = [] {
    static std::array<std::string, 2> words;
    std::array<vm::NarrationClip, 2> clips{};
    const vm::NarratedScript pages[] = {{kWelcomeRows, kWelcomeEvents}};
    vm::buildNarrationTable(clips, words, kNarrationLines, pages, nullptr);
    return clips;
}();
inline vm::NarrationMedia narration{narrationClips, {}, {}, false};
// Both clips in one batch, at the last step.
inline constexpr vm::NarrationBatch kNarrationBatches[] = {{1, 2}};

// ---- The pages' own work and scenes ----

inline void drawWelcomeScene(const vm::PageRow&, int32_t frame) { state.note("scene" + std::to_string(frame)); }

inline constexpr int32_t kQuestionButtons[] = {answer};

inline vm::PageHooks questionHooks() {
    return {.start = [] { state.note("ask"); },
            .frame = [] { state.note("question"); },
            .moveOn = [] { return state.answered ? int32_t{3} : int32_t{0}; },
            .drawScene = [] { state.note("question scene"); }};
}

inline vm::PageHooks screenHooks() {
    return {.frame =
                [] {
                    state.note("screen");
                    state.screenLoaded = screenStep(screenPictures, lesson.shell.frameCounter - kScreenStart);
                },
            .moveOn = [] { return state.screenLoaded ? int32_t{4} : int32_t{0}; }};
}

inline bool runOwnAction(int32_t code) {
    if (code != kAnswerAction) return false;
    state.answered = true;
    state.answer.state = vm::WidgetState::idle;
    lesson.unit.pendingAction = 0;
    return true;
}

// ---- The lesson ----

inline vm::LessonDefinition definition() {
    vm::LessonDefinition d;
    d.buttons = {
        {&state.previousPage, "PreviousPage", 810, 930, 50, 68, vm::kPreviousPageAction, "Click to go back",
         "Release Button to go back"},
        {&state.nextPage, "NextPage", 935, 1055, 50, 68, vm::kNextPageAction, "Click to go on",
         "Release Button to go on"},
        {&state.quit, "Quit", 810, 859, 28, 46, vm::kQuitAction, "Click to leave", "Release Button to leave"},
        {&state.answer, "Answer", 650, 740, 313, 331, kAnswerAction, "Click to answer", "Release Button to answer",
         false},
        {&state.hint, "Hint", 650, 740, 400, 418, 0, "Click for nothing", "Release for nothing", true, nullptr,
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
        {.state = preparation, .name = "preparation", .kind = vm::PageKind::preparation},
        {.state = waitInitialisation, .name = "waitInitialisation", .kind = vm::PageKind::waiting},
        {.state = welcome,
         .name = "Welcome",
         .topic = 1,
         .startFrame = vm::kAtFirstRow,
         .script = {kWelcomeRows, kWelcomeEvents},
         .title = "A Lesson of the Tests"},
        {.state = question,
         .name = "Question",
         .topic = 2,
         .kind = vm::PageKind::question,
         .counting = vm::Counting::direct,
         .stopsNarration = true,
         .hooks = questionHooks(),
         .messagePicture = vm::kPictureChoosing,
         .messageTitle = "Choose the answer",
         .buttons = kQuestionButtons},
        {.state = screen,
         .name = "Screen",
         .topic = 3,
         .startFrame = kScreenStart,
         .kind = vm::PageKind::simulatedScreen,
         .held = true,
         .counting = vm::Counting::direct,
         .gate = vm::fromFrame(kScreenTakesActionsFrom),
         .hooks = screenHooks()},
        {.state = unused, .name = "Unused", .kind = vm::PageKind::stops, .stopNumber = kStopNumberBase + 79},
        {.topic = 4, .kind = vm::PageKind::leaving, .enter = [](bool) { state.note("end"); }},
    };
    d.runOwnAction = runOwnAction;
    d.stopNumberBase = kStopNumberBase;
    d.pageChrome.area = vm::MessageAreaKind::lesson;
    d.pageChrome.messagePicture = vm::kPictureReading;
    d.pageChrome.messageTitle = "Learn how the program works";
    d.drawScene = drawWelcomeScene;
    d.preparation.lastStep = 66;  // the sounds begin at 65, as in every lesson
    d.preparation.plan.begin = [] { state.note("begin"); };
    d.preparation.plan.finish = [] { state.note("finish"); };
    d.preparation.plan.batches = kNarrationBatches;
    d.preparation.plan.narration = {{66, 66, 0}};
    d.release.sets = {&screenPictures};
    d.settle = [] { state.note("settled"); };
    d.narration = &narration;
    d.narrationLines = kNarrationLines;
    return d;
}

// The registry row's set-up: the definition, the buttons and a fresh record.
inline void createLessonButtons() {
    const auto note = state.note;
    state = {};
    state.note = note;
    vm::createLesson<lesson>(definition());
}

}  // namespace fixture_lesson
