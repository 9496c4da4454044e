// Contents:
//   Buttons, open lists and edits
//   Set-up
//   Frame counter
//   Input
//   Topics and actions
//   Drawing
#include "lessons/shell/lesson_shell.h"

#include <AL/al.h>

#include <algorithm>
#include <array>

#include "audio_input/capture.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "media/media_tables.h"
#include "media/samples.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"
#include "ui/widget_drawing.h"

namespace vm {

namespace {

constexpr int32_t kFirstPagingState = 2;

Widget& buttonWidget(Lesson& lesson, std::size_t index) { return *lesson.definition.buttons[index].widget; }

// ---- Buttons, open lists and edits ----

void stopLessonSource(int32_t source) { stopSource(soundSources[static_cast<std::size_t>(source)]); }

template <typename Visit>
void forEachLiveButton(Lesson& lesson, const HitSet& hitSet, Visit visit) {
    for (int32_t index : hitSet.buttons) {
        if (index < 0 || static_cast<std::size_t>(index) >= lesson.definition.buttons.size()) continue;
        LessonButton& button = lesson.definition.buttons[static_cast<std::size_t>(index)];
        if (!button.widget || (button.live && !button.live())) continue;
        if (visit(button)) return;
    }
}

int32_t openItemCount() { return std::clamp(dropDownItemCount, 0, kListItemCapacity); }

// A list that another screen left open takes the mouse first, by the
// toolkit's rules; the lessons open none themselves.
void mouseOnOpenList(Lesson& lesson, int button, int state, int x, int y) {
    LessonShellState& shell = lesson.shell;
    dropDownHoverItem = kNoListItem;
    bool itemHit = false;
    for (int32_t i = 0; i < openItemCount(); ++i) {
        ListItem& item = dropDownItems[static_cast<std::size_t>(i)];
        if (handleWidgetClick(button, state, x, y, item, 0, 0, listItemChosen, 0, shell.deferredAction)) {
            dropDownHoverItem = i;
            shell.pendingAction = item.action;
            itemHit = true;
        }
    }
    if (handleWidgetClick(button, state, x, y, dropDownFrame, listFramePressed, 0, 0, 0, shell.deferredAction)) {
        shell.pendingAction = dropDownFrame.action;
    } else if (!itemHit) {
        shell.pendingAction = clickOutsideList;
        shell.deferredAction = clickOutsideList;
    }
}

void mouseOnEditedField(Lesson& lesson, int button, int state, int x, int y) {
    LessonShellState& shell = lesson.shell;
    Widget& field = *editedWidget;
    if (handleWidgetClick(button, state, x, y, field, 5, 0, 0, 0, shell.deferredAction)) {
        field.state = WidgetState::editing;
        editCursor = std::min(caretColumnAt(field.relX), editLength);
        shell.pendingAction = editInProgress;
    } else {
        shell.pendingAction = clickOutsideField;
        shell.deferredAction = clickOutsideField;
        inputPrompt.clear();
    }
}

template <typename HitRoutine>
void moveOverOpenList(Lesson& lesson, HitRoutine hit) {
    LessonShellState& shell = lesson.shell;
    dropDownHoverItem = kNoListItem;
    bool itemHit = false;
    for (int32_t i = 0; i < openItemCount(); ++i) {
        ListItem& item = dropDownItems[static_cast<std::size_t>(i)];
        if (hit(item)) {
            dropDownHoverItem = i;
            shell.pendingAction = item.action;
            itemHit = true;
        }
    }
    if (hit(dropDownFrame)) shell.pendingAction = dropDownFrame.action;
    else if (!itemHit) shell.pendingAction = 0;
}

// No button under the mouse: an edited field keeps editing, else the prompt goes.
void missedEveryButton(Lesson& lesson) {
    if (textEditActive && editedWidget) {
        editedWidget->state = WidgetState::editing;
        lesson.shell.pendingAction = editInProgress;
    } else {
        inputPrompt.clear();
    }
}

void finishButtonAction(Lesson& lesson, Widget& widget) {
    widget.state = WidgetState::idle;
    inputPrompt.clear();
    lesson.shell.pendingAction = 0;
}

void flipValue(Lesson& lesson, Widget& widget) {
    if (lesson.definition.pagingTogglesValue) widget.value = widget.value == 0 ? 1 : 0;
}

void runEditStep(Lesson& lesson) {
    LessonShellState& shell = lesson.shell;
    if (!editFinished) {
        if (editedWidget) showEditText(*editedWidget, shell.frameCounter);
        return;
    }
    if (activeInputField == 0) {
        inputPrompt.clear();
        setAlertText("", lesson.definition.editEndLine, "");
    }
    if (focusNextField()) {
        shell.pendingAction = editInProgress;
    } else {
        inputPrompt.clear();
        shell.pendingAction = 0;
    }
}

// Stops an OpenAL call's error with the lesson's own stop number.
void checkOpenAl(int32_t stopNumber) {
    if (alGetError() != AL_NO_ERROR) stopProgram(0, stopNumber);
}

// The common end of every way out of the lesson.
void returnToLessonMenu(Lesson& lesson, int32_t frameCounterLeft) {
    LessonShellState& shell = lesson.shell;
    dropFocus();
    shell.frameCounter = frameCounterLeft;
    shell.frameHold = false;
    shell.lessonprogress = 0;
    if (lesson.definition.freeLessonMedia) lesson.definition.freeLessonMedia();
    currentScreen = kLessonMenuScreen;
    quitButton(lesson).state = WidgetState::idle;
    inputPrompt.clear();
    shell.pendingAction = 0;
}

}  // namespace

// ---- Set-up ----

void createLessonButtons(Lesson& lesson) {
    Widget* previous = nullptr;
    for (const LessonButton& button : lesson.definition.buttons) {
        defineWidget(0, *button.widget, button.kind, button.xLeft, button.xRight, button.yBottom, button.yTop,
                     WidgetState::idle, button.value, button.caption, previous);
        button.widget->action = 0;
        previous = button.widget;
    }
    lesson.shell = {};
    lesson.shell.currentTopic = lesson.definition.initialTopic;
    lessonTextFont = kFont9By15;
}

Widget& previousPageButton(Lesson& lesson) { return buttonWidget(lesson, 0); }
Widget& nextPageButton(Lesson& lesson) { return buttonWidget(lesson, 1); }
Widget& quitButton(Lesson& lesson) { return buttonWidget(lesson, 2); }

// ---- Frame counter ----

void setFrameCounter(Lesson& lesson, int32_t frame) {
    lesson.shell.frameCounter = frame;
    lesson.shell.frameHold = true;
}

void advanceFrameCounter(Lesson& lesson) {
    if (lesson.shell.frameHold) lesson.shell.frameHold = false;
    else ++lesson.shell.frameCounter;
}

// ---- Input ----

const HitSet* currentHitSet(const Lesson& lesson) {
    for (const HitSet& hitSet : lesson.definition.hitSets)
        if (std::find(hitSet.states.begin(), hitSet.states.end(), lesson.shell.lessonprogress) != hitSet.states.end())
            return &hitSet;
    return nullptr;
}

int32_t resolveLessonAction(Lesson& lesson, Widget& widget) {
    const WidgetState state = widget.state;
    int32_t action = widget.action;
    for (const LessonButton& button : lesson.definition.buttons)
        if (button.idledByHitTest && button.widget) button.widget->state = WidgetState::idle;
    if (textEditActive) {
        moveFocus(editedWidget);
        if (editedWidget) editedWidget->state = WidgetState::editing;
        if (action == 0) action = editInProgress;
    } else {
        inputPrompt.clear();
    }
    widget.state = state;
    return action;
}

void lessonKeyboard(Lesson& lesson, unsigned char key, int x, int y) {
    (void)x;
    (void)y;
    if (alertIsUp()) {
        // Return and Escape dismiss the alert as a release of the left button
        // would, so only in the states whose clicks are handled.
        if (key == kReturnKey || key == kEscapeKey) lessonMouse(lesson, 0, 1, 0, 0);
        return;
    }
    clearAlertLines();
    const int32_t state = lesson.shell.lessonprogress;
    if (state >= kFirstPagingState && state <= lesson.definition.lastReturnState && activeInputField == 0 &&
        key == kReturnKey && focusedWidget == &nextPageButton(lesson))
        lesson.shell.pendingAction = kNextPageAction;
}

void clearHintsOnSpecialKey(Lesson& lesson, int key, int x, int y) {
    (void)lesson;
    (void)key;
    (void)x;
    (void)y;
    if (!alertIsUp()) clearAlertLines();
}

void lessonMouse(Lesson& lesson, int button, int state, int x, int y) {
    const HitSet* hitSet = currentHitSet(lesson);
    if (!hitSet) return;
    LessonShellState& shell = lesson.shell;
    if (alertIsUp()) {
        if (state == 0) return;
        textEditActive = false;
        inputPrompt.clear();
        clearAlertLines();
        helpLine.clear();
        shell.pendingAction = 0;
        if (!hitSet->keepsFocusOnDismiss) dropFocus();
        return;
    }
    if (dropDownOpen) {
        mouseOnOpenList(lesson, button, state, x, y);
        return;
    }
    if (textEditActive && editedWidget) {
        mouseOnEditedField(lesson, button, state, x, y);
        return;
    }
    bool hit = false;
    forEachLiveButton(lesson, *hitSet, [&](LessonButton& b) {
        if (!handleWidgetClick(button, state, x, y, *b.widget, 0, 0, b.releaseAction, 0, shell.deferredAction))
            return false;
        shell.pendingAction = resolveLessonAction(lesson, *b.widget);
        helpLine.clear();
        hit = true;
        return true;
    });
    if (hit) return;
    missedEveryButton(lesson);
    clearAlertLines();
    helpLine.clear();
}

void lessonMotion(Lesson& lesson, int x, int y) {
    const HitSet* hitSet = currentHitSet(lesson);
    if (!hitSet) return;
    LessonShellState& shell = lesson.shell;
    if (dropDownOpen) {
        moveOverOpenList(lesson, [x, y](Widget& w) { return handleWidgetDrag(x, y, w, 0, 0); });
        return;
    }
    if (textEditActive && editedWidget) {
        if (handleWidgetDrag(x, y, *editedWidget, 0, 0)) editCursor = std::min(caretColumnAt(editedWidget->relX), editLength);
        else shell.pendingAction = clickOutsideField;
        return;
    }
    bool hit = false;
    forEachLiveButton(lesson, *hitSet, [&](LessonButton& b) {
        if (!handleWidgetDrag(x, y, *b.widget, 0, 0)) return false;
        shell.pendingAction = resolveLessonAction(lesson, *b.widget);
        helpLine = b.dragText;
        hit = true;
        return true;
    });
    if (hit) return;
    missedEveryButton(lesson);
    helpLine.clear();
}

void lessonPassiveMotion(Lesson& lesson, int x, int y) {
    const HitSet* hitSet = currentHitSet(lesson);
    if (!hitSet) return;
    LessonShellState& shell = lesson.shell;
    if (dropDownOpen) {
        moveOverOpenList(lesson, [x, y](Widget& w) { return handleWidgetHover(x, y, w, 0); });
        return;
    }
    if (textEditActive) return;
    bool hit = false;
    forEachLiveButton(lesson, *hitSet, [&](LessonButton& b) {
        if (!handleWidgetHover(x, y, *b.widget, 0)) return false;
        shell.pendingAction = resolveLessonAction(lesson, *b.widget);
        helpLine = b.hoverText;
        hit = true;
        return true;
    });
    if (hit) return;
    inputPrompt.clear();
    helpLine.clear();
}

// ---- Topics and actions ----

const TopicRow* findTopic(const Lesson& lesson, int32_t topic) {
    for (const TopicRow& row : lesson.definition.topics)
        if (row.topic == topic) return &row;
    return nullptr;
}

void gotoTopic(Lesson& lesson, bool byUser) {
    LessonShellState& shell = lesson.shell;
    stopLessonSource(kNarrationSource);
    stopLessonSource(kClickSource);
    stopLessonSource(kMelodySource);
    if (lesson.definition.stopVoices) lesson.definition.stopVoices();
    stopCapture();
    restartFrameGrid();
    shell.frameCounter = 0;
    shell.frameHold = false;

    const TopicRow* row = findTopic(lesson, shell.currentTopic);
    if (!row) stopProgram(0, lesson.definition.stopNumberBase + 5);
    if (row->stopsNarration || row->leavesLesson) {
        stopLessonSource(kNarrationSource);
        stopLessonSource(kAccompanimentSource);
    }
    if (row->enter) row->enter(byUser);
    if (row->leavesLesson) {
        stopCapture();
        returnToLessonMenu(lesson, row->startFrame);
        return;
    }
    if (row->held) setFrameCounter(lesson, row->startFrame);
    else shell.frameCounter = row->startFrame;
    shell.lessonprogress = row->state;
}

void quitLesson(Lesson& lesson) {
    const int32_t base = lesson.definition.stopNumberBase;
    Widget& quit = quitButton(lesson);
    flipValue(lesson, quit);
    stopLessonSource(kNarrationSource);
    const ALuint accompaniment = soundSources[static_cast<std::size_t>(kAccompanimentSource)];
    alGetError();  // an older error is not this call's
    alSourceStop(accompaniment);
    checkOpenAl(base + 6);
    alSourcei(accompaniment, AL_BUFFER, 0);
    checkOpenAl(base + 7);
    stopCapture();
    restartFrameGrid();
    returnToLessonMenu(lesson, 0);
}

void executePendingAction(Lesson& lesson) {
    LessonShellState& shell = lesson.shell;
    if (shell.deferredAction != 0) {
        shell.pendingAction = shell.deferredAction;
        shell.deferredAction = 0;
    }
    const int32_t code = shell.pendingAction;
    if (code == 0) return;
    if (lesson.definition.runOwnAction && lesson.definition.runOwnAction(code)) return;
    switch (code) {
        case kPreviousPageAction:
        case kNextPageAction: {
            const bool previous = code == kPreviousPageAction;
            Widget& button = previous ? previousPageButton(lesson) : nextPageButton(lesson);
            if (shell.lessonprogress != 0) {
                flipValue(lesson, button);
                const int32_t topic = shell.currentTopic;
                if (previous)
                    shell.currentTopic = lesson.definition.previousTopic ? lesson.definition.previousTopic(topic)
                                                                         : (topic > 1 ? topic - 1 : topic);
                else
                    shell.currentTopic = lesson.definition.nextTopic ? lesson.definition.nextTopic(topic) : topic + 1;
                gotoTopic(lesson, true);
            }
            finishButtonAction(lesson, button);
            return;
        }
        case kQuitAction:
            quitLesson(lesson);
            return;
        case listFramePressed:
            dropDownOpen = false;
            shell.pendingAction = 0;
            return;
        case clickOutsideList:
        case clickOutsideField:
            dropFocus();
            if (textEditActive) {
                editFinished = true;
                if (editedWidget) editedWidget->state = WidgetState::idle;
                lastEditKey = 0;
                shell.pendingAction = editInProgress;
            } else {
                dropDownOpen = false;
                shell.pendingAction = 0;
            }
            return;
        case editInProgress:
            runEditStep(lesson);
            return;
        default:
            // A code no part of the lesson handles would hold the script
            // forever (it draws nothing while an action is pending).
            shell.pendingAction = 0;
            shell.deferredAction = 0;
            return;
    }
}

// ---- Drawing ----

void drawLessonButtons(const Lesson& lesson, std::span<const int32_t> buttons) {
    for (int32_t index : buttons) {
        if (index < 0 || static_cast<std::size_t>(index) >= lesson.definition.buttons.size()) continue;
        if (const Widget* widget = lesson.definition.buttons[static_cast<std::size_t>(index)].widget)
            drawWidget(*widget);
    }
}

void drawNavigationButtons(const Lesson& lesson) {
    static constexpr std::array<int32_t, 3> navigation{0, 1, 2};
    drawLessonButtons(lesson, navigation);
}

}  // namespace vm
