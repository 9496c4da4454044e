#include "screens/failure_screen.h"

#include <GL/gl.h>

#include "core/program_state.h"
#include "media/media_tables.h"
#include "song/render/corner_animation.h"
#include "ui/screen_text.h"

namespace vm::failure_screen {

ScreenUnit unit;
Widget failureCloseButton;

namespace {

void runOwnAction(int32_t action) {
    if (action == kCloseAction) {
        failureCloseButton.value = failureCloseButton.value == 0 ? 1 : 0;
        failureCloseButton.state = WidgetState::idle;
        toolkit.inputPrompt.clear();
        session.currentScreen = quitProgram;
    }
    unit.pendingAction = 0;
}

void drawFailureMessage() {
    // The loading screen never ran, so the animation's pictures are there
    // only when something else loaded them; an unloaded one is left out
    // rather than drawn as an empty box.
    if (imageSet8Textures[static_cast<std::size_t>(unit.frameCounter / 5) % imageSet8Textures.size()] != 0)
        drawCornerAnimation(unit.frameCounter / 5);
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    const std::array<std::string_view, 3> lines = failureMessage(session.failureReason);
    drawTextAt(unit.font, lines[0], 130, 620);
    drawTextAt(unit.font, lines[1], 130, 420);
    drawTextAt(unit.font, lines[2], 130, 400);
    drawTextAt(unit.font, "Exit ", 130, 290);
}

// Any key but Return forgets the kind of the last alert.
void failureScreenKeyboard(unsigned char key) {
    if (toolkit.activeInputField == 0 && key != kReturnKey) toolkit.alertKind = 0;
}

}  // namespace

std::array<std::string_view, 3> failureMessage(int32_t reason) {
    switch (reason) {
        case noFailure:
            return {"Sorry", "Should never come here", "For Testing only"};
        case noCaptureDevice:
            return {"Sorry", "Your sound input device is not supported",
                    "Try using a different input source from the System Preferences --> Sound --> Input"};
        case midiRendererMissing:
            // The vendor's web address that stood between "Go to " and the rest is left out.
            return {"Sorry", "This program needs QuickTime to process midi files.",
                    "Go to  download and install Quicktime version 7 or higher"};
        default:
            return {"", "", ""};
    }
}

void createFailureScreenWidgets() {
    beginWidgetSetUp(unit);
    defineWidget(0, failureCloseButton, WidgetKind::button, 130, 179, 268, 286, WidgetState::idle, 1, "Close",
                 nullptr);
    unit.widgets = {{&failureCloseButton, kCloseAction, "terminate program"}};
    unit.frameCounterLimit = kFrameCounterLimit;
    unit.hooks = {};
    unit.hooks.runAction = runOwnAction;
    unit.hooks.keyboard = failureScreenKeyboard;
    unit.hooks.drawContent = drawFailureMessage;
    unit.pictureIndex = kPictureAlert;
    unit.title = "Sorry, we can not continue";
    unit.defaultHint = "Click \"Exit\" to terminate the program";
}

}  // namespace vm::failure_screen
