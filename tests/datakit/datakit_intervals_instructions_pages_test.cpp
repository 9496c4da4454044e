// Lesson 78's learning page as the lesson draws it from the generated
// pictures, at frames the road through the real program does not wait for:
// the names chart reduced to the unison, octave and fifth, the fifth
// highlighted with its notes while it sounds, the highlight boxes and the
// learning-box cards under them. The pictures are left for people to look at.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/program_state.h"
#include "harness/harness.h"
#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_instructions/lesson_media.h"
#include "lessons/intervals_instructions/pages.h"
#include "media/media_tables.h"
#include "window_picture.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace datakit_intervals_instructions_pages_test {

namespace {

namespace ii = vm::intervals_instructions;

class DataKitIntervalsInstructionsPages : public window_picture::LessonPictureTest {
protected:
    void SetUp() override {
        LessonPictureTest::SetUp();
        if (windowMissing()) return;
        ii::createLessonButtons();
        for (int32_t step = 3; step <= 64; ++step) ii::loadImageSet0Step(step);
        for (int32_t step = 187; step <= 302; ++step) vm::loadImageSet7(step);
        vm::loadImageSet(ii::imageSet44);
    }
    void TearDown() override {
        ii::exampleActive = false;
        vm::freeImageSet(ii::imageSet44);
        LessonPictureTest::TearDown();
    }

    // The page's frame drawn and read back, top row first, kept as <name>.png.
    static harness::Image drawPage(int32_t state, int32_t frame, const std::string& name) {
        testing_support::clearGlWindow();
        ii::lesson.shell.lessonprogress = state;
        ii::drawPage(*vm::findPage(ii::lesson, state), frame);
        return window_picture::readWindowImage(name + ".png");
    }
    // The highlight box's blue outline.
    static bool boxBlue(const harness::Rgb& p) { return p.b > p.r + 60 && p.g > p.r + 30; }
    static int count(const harness::Image& image, int x, int yUp, int w, int h, bool (*match)(const harness::Rgb&)) {
        int n = 0;
        for (int y = yUp; y < yUp + h; ++y)
            for (int xx = x; xx < x + w; ++xx) n += match(image.pixel(xx, 765 - y)) ? 1 : 0;
        return n;
    }
    static int drawn(const harness::Image& image, int x, int yUp, int w, int h) {
        return count(image, x, yUp, w, h, [](const harness::Rgb& p) {
            return std::abs(p.r - 230) > 3 || std::abs(p.g - 230) > 3 || std::abs(p.b - 230) > 3;
        });
    }
};

TEST_F(DataKitIntervalsInstructionsPages, TheChartAtItsLastStepWithTheBoxesAndTheCards) {
    // Frame 6450: stage 35, the fifth highlighted; cards 2, 2 and 3.
    ii::exampleActive = true;
    const harness::Image fifth = drawPage(ii::learningIntervals, 6450, "lesson78-chart-stage-35");
    // The three highlight boxes' left edges at x 104, 194 and 284.
    for (int x : {104, 194, 284}) EXPECT_GT(count(fifth, x - 1, 450, 3, 130, boxBlue), 50) << x;
    // The card pictures under the columns, from y 482 up 128 pixels.
    for (int x : {122, 212, 302}) EXPECT_GT(drawn(fifth, x + 20, 500, 88, 60), 500) << x;
    // Nothing of the chart right of the three columns.
    EXPECT_LT(drawn(fifth, 420, 380, 300, 60), 50);

    // Frame 4125: the eight scale intervals closing their gaps, half-way.
    const harness::Image closing = drawPage(ii::learningIntervals, 4125, "lesson78-chart-stage-30");
    EXPECT_GT(drawn(closing, 860, 360, 120, 60), 50) << "the octave half-way to its place";
}

}  // namespace

}  // namespace datakit_intervals_instructions_pages_test
