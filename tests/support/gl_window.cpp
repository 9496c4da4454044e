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

void startFromPlainGl() {
    for (GLenum capability : {GL_ALPHA_TEST, GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_LINE_STIPPLE, GL_POINT_SMOOTH,
                              GL_TEXTURE_2D})
        glDisable(capability);
    glAlphaFunc(GL_ALWAYS, 0.0f);
    glBlendFunc(GL_ONE, GL_ZERO);
    glCullFace(GL_BACK);
    glDepthFunc(GL_LESS);
    glLineWidth(1.0f);
    glPointSize(1.0f);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glViewport(0, 0, vm::windowState.windowWidth, vm::windowState.windowHeight);
    vm::setupProjection();
    glLoadIdentity();
    glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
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

unsigned int nearestTexture(int width, int height, const std::vector<uint8_t>& rgba) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return texture;
}

}  // namespace testing_support
