#include "ui/screen_text.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "support/gl_window.h"
#include "support/pixel_probe.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace screen_text_test {

namespace {

// An open list below an opener at 100..200 x 300..320, with three items:
// the hidden area is 98 < x < 202 and 232 < y < 298.
void openThreeItemList() {
    vm::resetWidgetToolkit();
    vm::toolkit.dropDownOpen = true;
    vm::toolkit.dropDownItemCount = 3;
    vm::defineWidget(0, vm::toolkit.dropDownFrame, vm::WidgetKind::dropDown, 100, 200, 300, 320, vm::WidgetState::idle, 1,
                     "medium", nullptr);
    for (int i = 0; i < 3; ++i)
        vm::defineListItem(i, vm::WidgetKind::button, 100, 200, 300, 320, vm::WidgetState::idle, 1, "item");
}

TEST(ScreenText, TheOpenListHidesTextStrictlyInsideItsItemArea) {
    openThreeItemList();
    struct Case {
        float x, y;
        bool hidden;
    };
    const Case cases[] = {
        {150, 260, true},  {98.5f, 260, true}, {201.5f, 260, true}, {150, 232.5f, true}, {150, 297.5f, true},
        {98, 260, false},  {202, 260, false},  {150, 232, false},   {150, 298, false},
        {104, 304, false},  // the opener's own row
        {300, 260, false},
    };
    for (const Case& c : cases) EXPECT_EQ(vm::hiddenUnderOpenList(c.x, c.y), c.hidden) << c.x << "," << c.y;
    vm::toolkit.dropDownOpen = false;
    EXPECT_FALSE(vm::hiddenUnderOpenList(150, 260));
}

using testing_support::darkPixels;

TEST(ScreenText, UnderTheOpenListOnlyTheTopLayerIsDrawn) {
    REQUIRE_GL_WINDOW();
    openThreeItemList();
    testing_support::clearGlWindow();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glColor4f(0, 0, 0, 1);
    vm::drawTextAt(vm::kFont9By15, "hidden", 110, 260);
    vm::drawTextAt(vm::kFont9By15, "border", 110, 232);  // on the area's border: drawn
    vm::drawTextOnTop(vm::kFont9By15, "on top", 300, 260);
    vm::toolkit.dropDownOpen = false;
    vm::drawTextAt(vm::kFont9By15, "closed", 110, 160);
    vm::drawTextAt(vm::kFont9By15, "", 500, 160);
    vm::drawUnderscores(vm::kFont9By15, 0, 600, 160);
    vm::drawUnderscores(vm::kFont9By15, 3, 700, 160);
    vm::drawLargeTextAt("Large", 800, 160);
    glDisable(GL_DEPTH_TEST);
    EXPECT_EQ(darkPixels(108, 256, 60, 14), 0);
    EXPECT_GT(darkPixels(108, 229, 60, 14), 20);
    EXPECT_GT(darkPixels(298, 256, 60, 14), 20);
    EXPECT_GT(darkPixels(108, 156, 60, 14), 20);
    EXPECT_EQ(darkPixels(490, 150, 40, 30), 0) << "an empty text draws nothing";
    EXPECT_EQ(darkPixels(590, 150, 40, 30), 0) << "no underscores for a count of 0";
    EXPECT_GT(darkPixels(698, 155, 30, 8), 10);
    // Times Roman 24 stands about 17 pixels above its base line, the 9 by 15 font 10.
    EXPECT_GT(darkPixels(800, 172, 60, 6), 5);
}

}  // namespace

}  // namespace screen_text_test
