// Lesson 2's pages as the lesson draws them from the generated pictures,
// at frames a quick road through the real program does not wait for: the
// Welcome's fast card animation and the large arrow picture of the singing
// screen's overview. The pictures are left for people to look at.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "harness/harness.h"
#include "lessons/instructions/lesson.h"
#include "lessons/instructions/lesson_media.h"
#include "lessons/instructions/mock_panels.h"
#include "lessons/instructions/pages.h"
#include "lessons/instructions/sing_demo.h"
#include "media/shared_image_sets.h"
#include "music/song_tables.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace datakit_lesson_two_pages_test {

namespace {

namespace in = vm::instructions;

class DataKitLessonTwoPages : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GL_WINDOW();
        vm::resetWidgetToolkit();
        in::createLessonButtons();
        for (int step = 3; step <= 64; ++step) in::loadImageSet0Step(step);
        vm::loadImageSet(in::imageSet38);
        vm::loadImageSet(in::imageSet44);
        for (int step = 0; !vm::loadNoteButtonImages(step); ++step) {
        }
        vm::session.lessonTextFont = 2;
    }

    // The page's frame drawn and read back, top row first, kept as <name>.png.
    static harness::Image drawPage(int32_t state, int32_t frame, const std::string& name) {
        testing_support::clearGlWindow();
        in::lesson.shell.lessonprogress = state;
        in::drawPageFrame(*vm::findPage(in::lesson, state), frame);
        glFinish();
        const std::vector<testing_support::Pixel> pixels = testing_support::readPixels(0, 0, 1124, 765);
        harness::Image image;
        image.width = 1124;
        image.height = 765;
        for (int y = 764; y >= 0; --y)
            for (int x = 0; x < 1124; ++x) {
                const auto& p = pixels[static_cast<std::size_t>(y) * 1124 + static_cast<std::size_t>(x)];
                image.rgb.insert(image.rgb.end(), {p.r, p.g, p.b});
            }
        std::filesystem::create_directories(harness::artifactFolder());
        EXPECT_TRUE(image.savePng(harness::artifactFolder() + "/" + name + ".png"));
        return image;
    }
    static bool blue(const harness::Rgb& p) { return p.b > p.r + 80 && p.b > p.g + 80; }

    testing_support::GeneratedFolderInUse folder;
};

TEST_F(DataKitLessonTwoPages, TheFastCardAnimationAndTheLargeArrowPicture) {
    // Frame 1500 of the Welcome: step 39 of the card animation, a card
    // carried along y 602 from compartment 2 to compartment 3.
    const in::PageFrame fast = in::planPage(in::welcome, 1500);
    ASSERT_EQ(fast.box.step, 39);
    const harness::Image welcome = drawPage(in::welcome, 1500, "lesson2-fast-card-animation");
    int cardPixels = 0;
    for (int x = 300; x < 520; ++x)
        for (int y = 600; y < 690; ++y) cardPixels += blue(welcome.pixel(x, 765 - y)) ? 1 : 0;
    EXPECT_GT(cardPixels, 30) << "no lifted card";

    in::buildDemoSong();
    vm::pitchWindowCents = 50.0;
    const in::PageFrame arrow = in::planPage(in::introSingExerciseIntro, 6200);
    ASSERT_EQ(arrow.arrowPictureKind, 2);
    const harness::Image overview = drawPage(in::introSingExerciseIntro, 6200, "lesson2-large-arrow-picture");
    // The large picture's lowest rows over the window's top at (290, 627).
    int drawn = 0;
    for (int x = 300; x < 800; x += 5)
        for (int y = 630; y < 690; y += 5) {
            const harness::Rgb p = overview.pixel(x, 765 - y);
            drawn += (std::abs(p.r - p.g) > 40 || std::abs(p.g - p.b) > 40) ? 1 : 0;
        }
    EXPECT_GT(drawn, 10) << "no arrow picture";
}

TEST_F(DataKitLessonTwoPages, TheFeedbackPagesToleranceDiagramsNarrowOverTheFrozenTake) {
    in::buildDemoSong();
    vm::pitchWindowCents = 50.0;
    // The green band's rows at x 250 of the diagram's bar (x 150..360, y 290..640).
    auto greenRows = [](const harness::Image& i) {
        int rows = 0;
        for (int y = 290; y < 640; ++y) {
            const harness::Rgb p = i.pixel(250, 765 - y);
            rows += p.g > p.r + 80 && p.g > p.b + 80 ? 1 : 0;
        }
        return rows;
    };
    auto redRows = [](const harness::Image& i) {
        int rows = 0;
        for (int y = 290; y < 640; ++y) {
            const harness::Rgb p = i.pixel(250, 765 - y);
            rows += p.r > p.g + 80 && p.r > p.b + 80 ? 1 : 0;
        }
        return rows;
    };
    // The wide band while the teacher says the wide tolerance, a narrower one
    // at "go to the next level".
    const harness::Image wide = drawPage(in::singExerciseFeedBack, 8900, "lesson2-tolerance-diagram-wide");
    const harness::Image narrow = drawPage(in::singExerciseFeedBack, 9850, "lesson2-tolerance-diagram-narrow");
    EXPECT_NEAR(greenRows(wide), 30, 3);
    EXPECT_NEAR(greenRows(narrow), 10, 3);
    EXPECT_GT(redRows(wide), 250);
    EXPECT_GT(redRows(narrow), 250);
}

}  // namespace

}  // namespace datakit_lesson_two_pages_test
