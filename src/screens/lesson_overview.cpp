#include "screens/lesson_overview.h"

#include <GL/gl.h>

#include <string_view>

#include "core/glut_calls.h"
#include "core/program_state.h"
#include "screens/lesson_descriptions.h"
#include "screens/lesson_routing.h"
#include "screens/screen_drawing.h"
#include "song/render/corner_animation.h"
#include "ui/message_area.h"
#include "ui/widget_drawing.h"

namespace vm::lesson_overview {

ScreenUnit unit;
Widget startButton, changeLessonButton;

namespace {

void leave(Widget& button) {
    button.state = WidgetState::idle;
    dropFocus();
    unit.screenPhase = 0;
}

void startLesson() {
    leave(startButton);
    openLessonOwnScreen();
    inputPrompt.clear();
    unit.pendingAction = 0;
}

void changeLesson() {
    leave(changeLessonButton);
    // For every lesson but 1 the sing-the-note options would be prepared
    // here; that unit is not part of the program yet.
    currentScreen = lessonMenuScreen;
    inputPrompt.clear();
    unit.pendingAction = 0;
}

void showKeyAlert(std::string_view firstLine) {
    setAlertText(firstLine, "to return", "");
    alertKind = 0;
}

void drawScreenContent() {
    drawCornerAnimation(unit.frameCounter / 5);
    drawScreenText(kBlackText, "Lesson Overview ", 20, 702);
    drawRule(kOliveRule, 15, 697, 1100, 697, kDepthPanel);
    drawUserAndLessonHeader();
    drawPanel(kWhitePanel, 90, 910, 240, 560);
    drawLessonDescription(currentLesson);
    drawGroup("Control:", 350, 185, 345, 983, 130, 178);
    drawScreenText(kBlackText, "Close Info box and start lesson ..", 350, 158);
    drawScreenText(kBlackText, "Choose new lesson ................", 350, 136);
}

}  // namespace

void createLessonOverviewWidgets() {
    beginWidgetSetUp(unit);
    defineWidget(0, startButton, WidgetKind::button, 660, 780, 158, 176, WidgetState::idle, 1, "Start", nullptr);
    defineWidget(0, changeLessonButton, WidgetKind::button, 660, 780, 138, 156, WidgetState::idle, 1,
                 "ChangeLesson", nullptr);
    unit.widgets = {{&startButton, kStart, "start lesson", "start the lesson"},
                    {&changeLessonButton, kChangeLesson, "return to the lesson select menu"}};
    unit.runningPhase = kRunningPhase;
    unit.frameCounterLimit = kFrameCounterLimit;
    unit.hooks = {};
    unit.pictureIndex = kPictureReading;
    unit.title = "Read the Introduction to the lesson";
    unit.entryHint = {};
}

int32_t resolveLessonOverviewAction(Widget& widget) { return resolveWidgetAction(unit, widget); }

void lessonOverviewKeyboard(unsigned char key, int x, int y) {
    (void)x;
    (void)y;
    if (alertIsUp()) {
        if (key == 13 || key == 27) lessonOverviewMouse(0, 1, 0, 0);
        return;
    }
    clearAlertLines();
    if (unit.screenPhase != kRunningPhase || activeInputField != 0) return;
    if (key != 13) showKeyAlert("Click \"Quit\" or hit <Return>");
    else if (focusedWidget == &startButton && startButton.focused) unit.pendingAction = kStart;
    else showKeyAlert("Click \"Quit\"");
}

void lessonOverviewSpecialKey(int key, int x, int y) { templateSpecialKey(unit, key, x, y); }
void lessonOverviewMouse(int button, int state, int x, int y) { templateMouse(unit, button, state, x, y); }
void lessonOverviewMotion(int x, int y) { templateMotion(unit, x, y); }
void lessonOverviewPassiveMotion(int x, int y) { templatePassiveMotion(unit, x, y); }

void runLessonOverviewAction() {
    if (unit.deferredAction != 0) {
        unit.pendingAction = unit.deferredAction;
        unit.deferredAction = 0;
    }
    if (runListAndEditAction(unit)) return;
    switch (unit.pendingAction) {
        case kStart:
            startLesson();
            break;
        case kChangeLesson:
            changeLesson();
            break;
        default:
            unit.pendingAction = 0;
            break;
    }
}

void enterLessonOverview() {
    enterScreen(unit);
    moveFocus(&startButton);
}

void drawButtonPair() {
    drawWidget(startButton);
    drawWidget(changeLessonButton);
}

void drawLessonOverview() {
    if (unit.screenPhase == 0) {
        enterLessonOverview();
        return;
    }
    if (unit.pendingAction != 0 || unit.deferredAction != 0) {
        // The frame that carries an action out shows only the two buttons.
        runLessonOverviewAction();
        drawButtonPair();
        glFlush();
        callGlutSwapBuffers();
        return;
    }
    beginScreenFrame();
    drawScreenContent();
    drawButtonPair();
    drawOpenList();
    drawCaret();
    drawScreenMessageArea(unit);
    finishScreenFrame(unit);
}

}  // namespace vm::lesson_overview
