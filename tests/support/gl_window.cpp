#include "support/gl_window.h"

#include <GL/freeglut.h>

#include <cstdlib>

#include "app/dispatch.h"
#include "core/program_state.h"

namespace testing_support {

namespace {
bool opened = false;
bool failed = false;
}  // namespace

bool openGlWindow() {
    if (opened) return true;
    if (failed) return false;
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        failed = true;
        return false;
    }
    int argc = 1;
    char name[] = "velmaroc-tests";
    char* argv[] = {name, nullptr};
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB | GLUT_DEPTH);
    glutInitWindowSize(vm::windowState.windowWidth, vm::windowState.windowHeight);
    glutCreateWindow("velmaroc-tests");
    glViewport(0, 0, vm::windowState.windowWidth, vm::windowState.windowHeight);
    vm::setupProjection();
    glLoadIdentity();
    glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
    opened = true;
    return true;
}

void clearGlWindow() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Pixel readPixel(int x, int y) { return readPixels(x, y, 1, 1)[0]; }

std::vector<Pixel> readPixels(int x, int y, int width, int height) {
    glFinish();
    std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace testing_support
