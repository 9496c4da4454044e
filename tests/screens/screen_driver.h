// Drives one screen unit the way GLUT and the display would: mouse, keys and
// motion go to the template's handlers with the screen's unit, and a "frame"
// runs the action dispatcher as the display does at the start of a frame.
#pragma once

#include <string_view>

#include "core/program_state.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"

namespace screen_testing {

struct ScreenDriver {
    vm::ScreenUnit* unit;

    void mouse(int button, int state, int x, int y) const { vm::templateMouse(*unit, button, state, x, y); }
    void motion(int x, int y) const { vm::templateMotion(*unit, x, y); }
    void passiveMotion(int x, int y) const { vm::templatePassiveMotion(*unit, x, y); }
    void keyboard(unsigned char k, int x, int y) const { vm::templateKeyboard(*unit, k, x, y); }
    void specialKey(int k, int x, int y) const { vm::templateSpecialKey(*unit, k, x, y); }
    void runAction() const { vm::runTemplateAction(*unit); }

    // GLUT counts y from the top.
    static int glutY(int yUp) { return vm::windowState.windowHeight - yUp; }
    static int centreX(const vm::Widget& w) { return (w.xLeft + w.xRight) / 2; }
    static int centreY(const vm::Widget& w) { return (w.yBottom + w.yTop) / 2; }

    void pressAt(int x, int yUp, int button = 0) const { mouse(button, 0, x, glutY(yUp)); }
    void releaseAt(int x, int yUp, int button = 0) const { mouse(button, 1, x, glutY(yUp)); }
    void clickAt(int x, int yUp) const {
        pressAt(x, yUp);
        releaseAt(x, yUp);
    }
    void press(const vm::Widget& w) const { pressAt(centreX(w), centreY(w)); }
    void release(const vm::Widget& w) const { releaseAt(centreX(w), centreY(w)); }
    void click(const vm::Widget& w) const {
        press(w);
        release(w);
    }
    void hover(const vm::Widget& w) const { passiveMotion(centreX(w), glutY(centreY(w))); }
    void drag(const vm::Widget& w) const { motion(centreX(w), glutY(centreY(w))); }
    void key(unsigned char k) const { keyboard(k, 0, 0); }
    void type(std::string_view text) const {
        for (char c : text) key(static_cast<unsigned char>(c));
    }
    void special(int k) const { specialKey(k, 0, 0); }

    // The start of one displayed frame: the pending action runs.
    void frame() const {
        if (unit->pendingAction != 0 || unit->deferredAction != 0) runAction();
        ++unit->frameCounter;
    }
    void frames(int n) const {
        for (int i = 0; i < n; ++i) frame();
    }
    // A click on a widget with a frame after it, as a user's click between two frames.
    void clickAndRun(const vm::Widget& w) const {
        click(w);
        frame();
    }
    // A drop-down acts on the press: the list opens on the frame after it.
    void openListOf(const vm::Widget& w) const {
        press(w);
        frame();
        release(w);
        frame();
    }
    void chooseItem(int item) const { clickAndRun(vm::toolkit.dropDownItems[static_cast<std::size_t>(item)]); }
};

}  // namespace screen_testing
