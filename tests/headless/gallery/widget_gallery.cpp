// A test program, not part of Velmaroc: a window like the program's that
// shows the widget toolkit for the headless tests.
//
//   velmaroc_widget_gallery widgets           every widget kind in every state, the open list, the caret
//   velmaroc_widget_gallery messages          the message-area layouts and variants
//   velmaroc_widget_gallery interactive       a screen built on the template, driven by the mouse and keys
//   velmaroc_widget_gallery save-dialog DIR   the statistics save dialog, started in DIR
//   velmaroc_widget_gallery open-dialog       the open dialog
//
// It reports on standard output what the screen did ("action 31",
// "field 1=Anna", "list 1 item 2", "dialog result=[...]").
#include <GL/freeglut.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/dispatch.h"
#include "core/glut_calls.h"
#include "core/program_state.h"
#include "gallery_layout.h"
#include "platform/file_dialogs.h"
#include "ui/message_area.h"
#include "ui/screen_template.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"

namespace {

using vm::Widget;
using vm::WidgetKind;
using vm::WidgetState;

std::string page;
std::string dialogFolder;
std::array<GLuint, vm::kMessagePictureCount> pictures{};
std::array<GLuint, 2> toggleImages{};

void report(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

GLuint plainTexture(int r, int g, int b) {
    std::array<uint8_t, 16> texels{};
    for (int t = 0; t < 4; ++t) {
        texels[t * 4] = static_cast<uint8_t>(r);
        texels[t * 4 + 1] = static_cast<uint8_t>(g);
        texels[t * 4 + 2] = static_cast<uint8_t>(b);
        texels[t * 4 + 3] = 255;
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    return name;
}

void uploadPictures() {
    for (int i = 0; i < vm::kMessagePictureCount; ++i) {
        const auto c = gallery::pictureColour(i);
        pictures[static_cast<std::size_t>(i)] = plainTexture(c[0], c[1], c[2]);
    }
    vm::setMessageAreaPictures(pictures);
    toggleImages[0] = plainTexture(255, 200, 0);
    toggleImages[1] = plainTexture(0, 160, 255);
}

void finishFrame() {
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_CULL_FACE);
    glFlush();
    glutSwapBuffers();
}

// ---- Page "widgets" ----

std::array<std::array<Widget, gallery::kColumnCount>, gallery::kRows.size()> grid;
Widget listOpener, caretField;

void buildWidgetGrid() {
    for (std::size_t r = 0; r < gallery::kRows.size(); ++r) {
        const gallery::Row& row = gallery::kRows[r];
        for (int c = 0; c < gallery::kColumnCount; ++c) {
            Widget& w = grid[r][static_cast<std::size_t>(c)];
            const bool focusedColumn = c == gallery::kFocusedColumn;
            const auto state = static_cast<WidgetState>(focusedColumn ? 0 : gallery::kStates[static_cast<std::size_t>(c)]);
            auto kind = static_cast<WidgetKind>(row.kind);
            if (row.kind == 10) {  // the answer marks, one kind a column
                if (c >= static_cast<int>(gallery::kAnswerKinds.size())) continue;
                kind = static_cast<WidgetKind>(gallery::kAnswerKinds[static_cast<std::size_t>(c)]);
            }
            const int32_t left = gallery::columnLeft(c);
            std::string caption;
            if (kind == WidgetKind::button || kind == WidgetKind::yellowButton || kind == WidgetKind::greenButton)
                caption = "Go";
            if (kind == WidgetKind::textField) caption = "text";
            if (kind == WidgetKind::passwordField) caption = "****";
            if (kind == WidgetKind::dropDown) caption = "low";
            vm::defineWidget(0, w, kind, left, left + gallery::kCellWidth, row.bottom, row.bottom + gallery::kCellHeight,
                             state, row.value, caption, nullptr);
            w.focused = focusedColumn;
            w.relX = gallery::kCursorRelX;
            w.mouseX = left + gallery::kCursorMouseX;
            w.image0Texture = toggleImages[0];
            w.image1Texture = toggleImages[1];
            w.image0Width = gallery::kCellWidth;
            w.image0Height = gallery::kCellHeight;
        }
    }
    vm::defineWidget(0, listOpener, WidgetKind::dropDown, gallery::kListLeft, gallery::kListRight,
                     gallery::kListBottom, gallery::kListTop, WidgetState::idle, 1, "medium", nullptr);
    vm::toolkit.dropDownOpen = true;
    vm::toolkit.dropDownFrame = listOpener;
    vm::toolkit.dropDownItemCount = gallery::kListItems;
    const char* items[gallery::kListItems] = {"low", "medium", "high", "very high"};
    for (int i = 0; i < gallery::kListItems; ++i)
        vm::defineListItem(i, WidgetKind::button, gallery::kListLeft, gallery::kListRight, gallery::kListBottom,
                           gallery::kListTop, i == gallery::kHoveredItem ? WidgetState::hovered : WidgetState::idle,
                           1, items[i]);
    vm::defineWidget(0, caretField, WidgetKind::textField, gallery::kCaretFieldLeft, gallery::kListRight,
                     gallery::kCaretFieldBottom, gallery::kCaretFieldBottom + 16, WidgetState::editing, 1, "abcdef",
                     nullptr);
    caretField.focused = true;
    vm::toolkit.helpLine = "Click to look at every widget";
    vm::toolkit.inputPrompt = "Type nothing";
    vm::setAlertText("", "second line", "third line");
}

void displayWidgetsPage() {
    vm::beginScreenFrame();
    glColor4f(0, 0, 0, 0.4f);
    for (const gallery::Row& row : gallery::kRows) vm::drawTextAt(vm::kFont9By15, row.label, 10, row.bottom + 6);
    for (auto& row : grid)
        for (Widget& w : row)
            if (w.xRight > 0) vm::drawWidget(w);
    vm::drawWidget(listOpener);
    vm::drawWidget(caretField);
    glColor4f(0, 0, 0, 0.4f);
    vm::drawTextAt(vm::kFont9By15, "this label is hidden under the list", gallery::kHiddenLabelX,
                   gallery::kHiddenLabelY);
    vm::drawOpenList();
    vm::toolkit.caretLine = {caretField.xLeft + 4 + 9 * gallery::kCaretColumn, caretField.yBottom, caretField.yTop};
    vm::drawCaret();
    vm::drawMessageArea(vm::kPictureChoosing, "Widget gallery");
    finishFrame();
}

// ---- Page "messages" ----

void displayMessagesPage() {
    vm::beginScreenFrame();
    for (const gallery::MessageCase& c : gallery::kMessageCases) {
        vm::toolkit.helpLine = c.help ? "Click to see the help line" : "";
        vm::toolkit.inputPrompt = c.prompt ? "Type something and press <Return>" : "";
        if (c.alert) vm::setAlertText(std::string("Alert: ") + c.what, "second alert line", "third alert line");
        else vm::setAlertText("", "hint line 2", "hint line 3");
        glPushMatrix();
        glTranslatef(0, static_cast<float>(c.offset), 0);
        vm::drawMessageAreaVariant(static_cast<vm::MessageAreaVariant>(c.variant), c.picture,
                                   std::string("Title: ") + c.what);
        glPopMatrix();
    }
    finishFrame();
}

// ---- Page "interactive": a screen unit on the template ----

namespace interactive_screen {

vm::ScreenUnit unit;
Widget goButton, soundToggle, voiceList, nameField, passwordField, alertButton, exitButton;
constexpr std::array<std::string_view, 3> voices{"low", "medium", "high"};

void setBox(Widget& w, WidgetKind kind, const gallery::Box& b, std::string_view caption, Widget* previous,
            int32_t style = 0) {
    vm::defineWidget(style, w, kind, b.left, b.right, b.bottom, b.top, WidgetState::idle, 1, caption, previous);
}

void runGalleryAction(int32_t action) {
    report("action " + std::to_string(action));
    switch (action) {
        case 32:
            soundToggle.value = soundToggle.value == 0 ? 1 : 0;
            break;
        case 33:
            vm::openDropDownList(unit, 1, voiceList, voices, "Choose a voice from the menu");
            return;
        case 35:
            vm::openFieldForEditing(unit, nameField, "Type your Name and press <Return>", vm::FieldCaret::atClick);
            return;
        case 36:
            vm::openFieldForEditing(unit, passwordField, "Type a Password and press <Return>",
                                    vm::FieldCaret::atClick);
            return;
        case 37:
            vm::setAlertText("Gallery alert", "second alert line", "third alert line");
            vm::toolkit.alertKind = 1;
            break;
        case 38:
            report("alert dismissed");
            break;
        case 25:
            vm::session.currentScreen = vm::quitProgram;
            break;
        case 40: {
            std::string result = "untouched";
            vm::chooseSaveFile(dialogFolder, "VMCStats.txt", "txt", "Save TimeLineStatistics-File as",
                               "Text Files (*.txt)", result);
            report("dialog result=[" + result + "]");
            break;
        }
        case 41: {
            std::string result = "untouched";
            vm::chooseOpenFile(result);
            report("dialog result=[" + result + "]");
            break;
        }
        default:
            break;
    }
    unit.pendingAction = 0;
}

bool applyGalleryField(int32_t field) {
    report("field " + std::to_string(field) + "=" + vm::editText());
    // Leave the focus free, so that Tab walks on to the next field.
    vm::dropFocus();
    return true;
}

void createGalleryWidgets() {
    vm::beginWidgetSetUp(unit);
    setBox(goButton, WidgetKind::button, gallery::kGoButton, "Go", nullptr);
    setBox(soundToggle, WidgetKind::toggle, gallery::kSoundToggle, "Sound", &goButton);
    setBox(voiceList, WidgetKind::dropDown, gallery::kVoiceList, "medium", &soundToggle);
    setBox(nameField, WidgetKind::textField, gallery::kNameField, "", &voiceList, 1);
    setBox(passwordField, WidgetKind::passwordField, gallery::kPasswordField, "", &nameField, 2);
    setBox(alertButton, WidgetKind::button, gallery::kAlertButton, "Alert", &passwordField);
    setBox(exitButton, WidgetKind::button, gallery::kExitButton, "Exit", &alertButton);
    nameField.maxLength = 40;
    passwordField.maxLength = 40;
    unit.widgets = {{&goButton, 31, "start the gallery"},
                    {&soundToggle, 32, "switch the sound"},
                    {&voiceList, 33, "choose a voice"},
                    {&nameField, 35, "activate Name Input Field"},
                    {&passwordField, 36, "activate Password Input Field"},
                    {&alertButton, 37, "raise an alert"},
                    {&exitButton, 25, "exit program"}};
    unit.hooks.runAction = runGalleryAction;
    unit.hooks.applyField = applyGalleryField;
    unit.hooks.applyListItem = [](int32_t owner, int32_t item) {
        report("list " + std::to_string(owner) + " item " + std::to_string(item));
    };
    unit.hooks.acceptsKey = [](int32_t field, unsigned char key) {
        return field == 2 ? vm::isPasswordKey(key) : vm::isNameKey(key);
    };
    unit.hooks.alertFollowUp = [](int32_t kind) { return kind == 1 ? 38 : 0; };
    unit.hooks.enter = [] {
        if (page == "save-dialog") unit.pendingAction = 40;
        if (page == "open-dialog") unit.pendingAction = 41;
    };
    unit.pictureIndex = vm::kPictureChoosing;
    unit.title = "Gallery: choose and type";
    unit.entryHint = {"Click a field or a button", "or \"Exit\" to quit"};
    unit.keyHint = {"Click a field to change it", "or \"Exit\" to quit", ""};
    unit.defaultHint = "Click \"Exit\" to quit the gallery";
}

}  // namespace interactive_screen

// ---- The window ----

void displayPage() {
    if (vm::session.currentScreen == vm::quitProgram) {
        report("quit");
        std::exit(0);
    }
    if (page == "widgets") displayWidgetsPage();
    else if (page == "messages") displayMessagesPage();
    else vm::displayTemplateScreen(interactive_screen::unit);
}

// Through the program's own display step, which clears the depth buffer.
void display() {
    static const vm::ScreenRow galleryRow{0, 0, "gallery", nullptr, displayPage};
    vm::displayScreenWith(&galleryRow);
}

void tick(int) {
    if (vm::windowClosed) std::exit(0);
    glutPostRedisplay();
    glutTimerFunc(46, tick, 0);
}

}  // namespace

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    page = argc > 1 ? argv[1] : "widgets";
    dialogFolder = argc > 2 ? argv[2] : "/tmp/";
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH);
    glutInitWindowPosition(25, 25);
    glutInitWindowSize(vm::windowState.windowWidth, vm::windowState.windowHeight);
    glutCreateWindow(gallery::kWindowTitle);
    // As the program does: a close only sets a flag, and the next tick ends the run.
    vm::callGlutContinueAfterWindowClose();
    vm::callGlutCloseFunc(vm::noteWindowClosed);
    vm::setupProjection();
    glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
    vm::initWidgetUnit();
    uploadPictures();
    if (page == "widgets") buildWidgetGrid();
    else interactive_screen::createGalleryWidgets();

    glutDisplayFunc(display);
    glutReshapeFunc(vm::reshapeWindow);
    using namespace interactive_screen;
    glutKeyboardFunc([](unsigned char k, int x, int y) { vm::templateKeyboard(unit, k, x, y); });
    glutSpecialFunc([](int k, int x, int y) { vm::templateSpecialKey(unit, k, x, y); });
    glutMouseFunc([](int b, int s, int x, int y) { vm::templateMouse(unit, b, s, x, y); });
    glutMotionFunc([](int x, int y) { vm::templateMotion(unit, x, y); });
    glutPassiveMotionFunc([](int x, int y) { vm::templatePassiveMotion(unit, x, y); });
    glutTimerFunc(46, tick, 0);
    report("ready " + page);
    glutMainLoop();
    return 0;
}
