#include "screens/lesson_overview.h"

#include <string_view>

#include "core/lesson_kinds.h"
#include "core/program_state.h"
#include "exercises/options/sing_the_note_options.h"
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
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

void changeLesson() {
    leave(changeLessonButton);
    // The sing-the-note options are prepared again for every lesson but 1
    // (the lesson menu sets up the next lesson's screen anyway).
    if (isLessonNumber(session.currentLesson) && session.currentLesson != kAbsolutePitchLesson) sing_the_note_options::setUpSingTheNoteOptions();
    session.currentScreen = lessonMenuScreen;
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

void showKeyAlert(std::string_view firstLine) {
    setAlertText(firstLine, "to return", "");
    toolkit.alertKind = 0;
}

void lessonOverviewKeyboard(unsigned char key) {
    if (toolkit.activeInputField != 0) return;
    if (key != kReturnKey) showKeyAlert("Click \"Quit\" or hit <Return>");
    else if (toolkit.focusedWidget == &startButton && startButton.focused) unit.pendingAction = kStart;
    else showKeyAlert("Click \"Quit\"");
}

void runOwnAction(int32_t action) {
    switch (action) {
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

void drawScreenContent() {
    drawCornerAnimation(unit.frameCounter / 5);
    drawScreenText(kBlackText, "Lesson Overview ", 20, 702);
    drawRule(kOliveRule, 15, 697, 1100, 697, kDepthPanel);
    drawUserAndLessonHeader();
    drawPanel(kWhitePanel, 90, 910, 240, 560);
    drawLessonDescription(session.currentLesson);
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
    unit.hooks.runAction = runOwnAction;
    unit.hooks.keyboard = lessonOverviewKeyboard;
    unit.hooks.enter = [] { moveFocus(&startButton); };
    unit.hooks.drawContent = drawScreenContent;
    unit.actionFrameShowsOnlyWidgets = true;
    unit.pictureIndex = kPictureReading;
    unit.title = "Read the Introduction to the lesson";
    unit.entryHint = {};
}

}  // namespace vm::lesson_overview
