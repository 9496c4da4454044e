// The one shell of every narrated lesson. A narrated lesson is a script that
// its display routine plays frame by frame; around the script sit the same
// parts in every lesson: the lesson's buttons and the five input handlers of
// its screen, the hit test, the frame counter, topic navigation (the user
// pages with "PreviousPage" and "NextPage") and the executor of the pending
// action. A click or key only records a pending action; the script hands it
// to executePendingAction at the start of its next frame.
//
// The shell owns that frame of the lesson; a lesson supplies data and hooks:
//
//   namespace vm::example_lesson {
//   Widget previousPage, nextPage, quit, answer;
//   Lesson lesson;
//   void defineExampleLesson() {                            // once, at start-up
//       LessonDefinition& d = lesson.definition;
//       d.buttons = {{&previousPage, "PreviousPage", 810, 930, 50, 68, kPreviousPageAction, "Click to ..",
//                     "Release Button to ..", true}, ...};  // the chain, in definition order
//       d.hitSets = {{{0, 2, 3}, {0, 1, 2}}, {{4}, {0, 1, 3, 2}}};  // states -> buttons tested
//       d.topics = {{1, 2, 1}, ...};                         // topic -> state and start frame
//       d.runOwnAction = [](int32_t code) { ... };           // its answer buttons
//       d.freeLessonMedia = freeExampleMedia;
//       d.stopNumberBase = 7000;                              // 7005 topic, 7006/7007 Quit
//       createLessonButtons(lesson);
//   }
//   void exampleMouse(int b, int s, int x, int y) { lessonMouse(lesson, b, s, x, y); }  // and the others
//   }
//
// The lesson's script (its display routine) calls executePendingAction
// instead of drawing while an action is pending, gotoTopic(false) to move on
// by itself, and advanceFrameCounter once after every frame it draws.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "ui/widgets.h"

namespace vm {

// Action codes every lesson handles (besides the toolkit's 2, 3, 4 and 6).
inline constexpr int32_t kPreviousPageAction = 53;
inline constexpr int32_t kNextPageAction = 54;
inline constexpr int32_t kQuitAction = 55;

// The screen every lesson returns to.
inline constexpr int32_t kLessonMenuScreen = 6;

struct LessonButton {
    Widget* widget = nullptr;
    std::string_view caption;
    int32_t xLeft = 0, xRight = 0, yBottom = 0, yTop = 0;
    int32_t releaseAction = 0;
    std::string_view hoverText;  // while the mouse rests on it ("Click to ...")
    std::string_view dragText;   // while the left button is held on it ("Release Button to ...")
    bool idledByHitTest = true;  // the hit test returns it to idle when another is hit
    bool (*live)() = nullptr;    // tested only while it returns true; none: always
    WidgetKind kind = WidgetKind::button;
    int32_t value = 1;
};

// The buttons one group of script states tests, by index into the lesson's
// buttons, in hit-test order. States in no group ignore the mouse.
struct HitSet {
    std::vector<int32_t> states;
    std::vector<int32_t> buttons;
    bool keepsFocusOnDismiss = false;  // an alert dismissed by a click leaves the focus where it is
};

// One page of the lesson.
struct TopicRow {
    int32_t topic = 0;
    int32_t state = 0;            // the script state (lessonprogress) of the page
    int32_t startFrame = 0;       // the script position it starts at; for a leaving row, the counter left behind
    bool held = false;            // started through setFrameCounter (survives the frame's advance)
    bool stopsNarration = false;  // the narration and accompaniment sources are stopped again
    bool leavesLesson = false;    // the lesson ends here and the lesson menu follows
    void (*enter)(bool byUser) = nullptr;  // the page's own resets, before its frame is set
};

struct LessonDefinition {
    std::vector<LessonButton> buttons;  // PreviousPage, NextPage and Quit first, in this order
    int32_t initialTopic = 0;
    std::vector<HitSet> hitSets;
    int32_t lastReturnState = 0;  // Return on a focused NextPage pages on in states 2..this
    std::vector<TopicRow> topics;
    int32_t (*previousTopic)(int32_t topic) = nullptr;  // none: one back, never below 1
    int32_t (*nextTopic)(int32_t topic) = nullptr;      // none: one on
    bool pagingTogglesValue = false;  // PreviousPage, NextPage and Quit flip their value when acted on
    // The lesson's own action codes; true when the code was the lesson's.
    // Asked first, so a lesson may also give Quit a meaning of its own.
    bool (*runOwnAction)(int32_t code) = nullptr;
    void (*stopVoices)() = nullptr;  // a further silencing step of every topic jump
    void (*freeLessonMedia)() = nullptr;
    std::string_view editEndLine;    // the hint shown when a text entry ends
    int32_t stopNumberBase = 0;      // + 5: topic outside the table; + 6, + 7: Quit's OpenAL checks
};

// The shell variables of one lesson; start values written once.
struct LessonShellState {
    int32_t lessonprogress = 0;
    int32_t currentTopic = 0;
    int32_t frameCounter = 0;
    bool frameHold = false;
    int32_t pendingAction = 0;
    int32_t deferredAction = 0;
};

struct Lesson {
    LessonDefinition definition;
    LessonShellState shell;
};

// ---- Set-up ----
// Defines the lesson's buttons (chained in their order), sets currentTopic to
// the lesson's initial topic and lessonprogress to 0, and the lesson text font
// to the 9 by 15 font. Once at start-up.
void createLessonButtons(Lesson& lesson);

// ---- Frame counter ----
void setFrameCounter(Lesson& lesson, int32_t frame);  // the next advance keeps the value once
void advanceFrameCounter(Lesson& lesson);

// ---- Input (the five GLUT handlers of the lesson's screen) ----
// The buttons the current state tests; empty while input is ignored.
const HitSet* currentHitSet(const Lesson& lesson);
int32_t resolveLessonAction(Lesson& lesson, Widget& widget);
void lessonKeyboard(Lesson& lesson, unsigned char key, int x, int y);
void clearHintsOnSpecialKey(Lesson& lesson, int key, int x, int y);
void lessonMouse(Lesson& lesson, int button, int state, int x, int y);
void lessonMotion(Lesson& lesson, int x, int y);
void lessonPassiveMotion(Lesson& lesson, int x, int y);

// ---- Topics and actions ----
// The row of a topic; none outside the table.
const TopicRow* findTopic(const Lesson& lesson, int32_t topic);
// Makes currentTopic the running page; byUser when the user paged.
// A topic outside the table stops the program (stop base + 5).
void gotoTopic(Lesson& lesson, bool byUser);
void executePendingAction(Lesson& lesson);
// Quit: the lesson ends from whatever it was doing and the lesson menu follows.
void quitLesson(Lesson& lesson);

// ---- Drawing ----
// drawWidget on PreviousPage, NextPage and Quit.
void drawNavigationButtons(const Lesson& lesson);
// drawWidget on the buttons given by index.
void drawLessonButtons(const Lesson& lesson, std::span<const int32_t> buttons);

// The lesson's buttons by their role.
Widget& previousPageButton(Lesson& lesson);
Widget& nextPageButton(Lesson& lesson);
Widget& quitButton(Lesson& lesson);

}  // namespace vm
