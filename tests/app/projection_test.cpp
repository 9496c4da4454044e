#include <GL/gl.h>
#include <gtest/gtest.h>

#include "support/gl_window.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace projection_test {

namespace {

TEST(Projection, DrawingIsInWindowPixelsWithYUpAndLayersByDepth) {
    REQUIRE_GL_WINDOW();
    testing_support::clearGlWindow();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    auto quad = [](float x0, float y0, float x1, float y1, float z) {
        glBegin(GL_QUADS);
        glVertex3f(x0, y0, z);
        glVertex3f(x1, y0, z);
        glVertex3f(x1, y1, z);
        glVertex3f(x0, y1, z);
        glEnd();
    };
    glColor3f(1, 0, 0);
    quad(10, 10, 30, 30, -5);   // in front
    glColor3f(0, 0, 1);
    quad(20, 20, 40, 40, -11);  // behind, drawn later
    glDisable(GL_DEPTH_TEST);
    auto p = testing_support::readPixel(25, 25);
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.b, 0);
    p = testing_support::readPixel(35, 35);
    EXPECT_EQ(p.b, 255);
    p = testing_support::readPixel(15, 750);  // near the top: untouched light grey
    EXPECT_NEAR(p.r, 230, 1);
    EXPECT_NEAR(p.g, 230, 1);
    EXPECT_NEAR(p.b, 230, 1);
}

}  // namespace

}  // namespace projection_test
