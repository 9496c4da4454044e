// Lesson 2's pages as the lesson draws them from the generated pictures,
// at frames a quick road through the real program does not wait for: the
// Welcome's fast card animation and the large arrow picture of the singing
// screen's overview. The pictures are left for people to look at.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"
#include "harness/harness.h"
#include "lessons/instructions/guess_exercise.h"
#include "lessons/instructions/later_pages.h"
#include "lessons/instructions/lesson.h"
#include "lessons/instructions/lesson_media.h"
#include "lessons/instructions/lesson_state.h"
#include "lessons/instructions/mock_panels.h"
#include "lessons/instructions/pages.h"
#include "lessons/instructions/sing_demo.h"
#include "lessons/instructions/teacher.h"
#include "media/media_tables.h"
#include "media/shared_image_sets.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"
#include "ui/screen_template.h"
#include "window_picture.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace datakit_lesson_two_pages_test {

namespace {

namespace in = vm::instructions;

class DataKitLessonTwoPages : public window_picture::LessonPictureTest {
protected:
    void SetUp() override {
        LessonPictureTest::SetUp();
        if (windowMissing()) return;
        in::createLessonButtons();
        for (int step = 3; step <= 64; ++step) in::loadImageSet0Step(step);
        vm::loadImageSet(in::media.imageSet38);
        vm::loadImageSet(in::media.imageSet44);
        for (int step = 0; !vm::loadNoteButtonImages(step); ++step) {
        }
        // The staff's sprites, for the pages that show a staff.
        for (int32_t step = 4; step <= 85; ++step) vm::loadImageSet6(step);
        for (int32_t step = 87; step <= 185; ++step) vm::loadImageSet6Textures(step);
        for (int32_t step = 187; step <= 302; ++step) vm::loadImageSet7(step);
    }

    // The page's frame drawn and read back, top row first, kept as <name>.png.
    static harness::Image drawPage(int32_t state, int32_t frame, const std::string& name) {
        return drawn(name, [state, frame] {
            in::lesson.shell.lessonprogress = state;
            vm::drawPage(in::lesson, *vm::findPage(in::lesson, state), frame);
        });
    }
    template <typename Draw>
    static harness::Image drawn(const std::string& name, Draw draw) {
        testing_support::clearGlWindow();
        draw();
        return window_picture::readWindowImage(name + ".png");
    }
    static bool blue(const harness::Rgb& p) { return p.b > p.r + 80 && p.b > p.g + 80; }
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

// Pixels of one colour in a box (y upwards).
int countColour(const harness::Image& i, int x0, int x1, int y0, int y1, bool (*is)(const harness::Rgb&)) {
    int n = 0;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y) n += is(i.pixel(x, 765 - y)) ? 1 : 0;
    return n;
}

TEST_F(DataKitLessonTwoPages, TheNoteExerciseItsOptionsCopyAndTheRelativePitchPages) {
    in::createGuessExerciseButtons();
    in::createRecognitionOptionsDemo();
    in::placeNoteAnswerButtons(1);
    vm::songOptions.trainingsMode = 1;
    for (int32_t octave = 2; octave <= 5; ++octave) in::setOctaveIncluded(octave, false);
    const harness::Image options = drawPage(in::introGuessExercise, 12480, "lesson2-options-copy-octaves-excluded");
    // Every key dimmed: its face tinted, no white left in the middle of C4's.
    EXPECT_GT(countColour(options, 30, 620, 262, 628, [](const harness::Rgb& p) { return p.r < 200; }), 1000);

    // The exercise with its counters: C4 right four times, C5 twice.
    in::applyGuessExercisePreset(1);
    in::placeNoteAnswerButtons(in::kExerciseLayout);
    in::demos.exerciseDemo.noteSelection.trainingCounts.fill(0);
    in::demos.exerciseDemo.noteSelection.trainingCounts[24] = 4;
    in::demos.exerciseDemo.noteSelection.trainingCounts[36] = 2;
    in::demos.guess.exercisesToDo = 17;
    in::demos.guess.testNote = 39;
    in::demos.guess.correctKey = 36;
    in::demos.guess.timeLimitMs = 5200;
    in::lesson.shell.lessonprogress = in::getExerciseAnswer;
    const in::GuessDrawing pages = in::realGuessDrawing();
    const harness::Image answer = drawn("lesson2-exercise-answer-page", [&] { pages.answer(40, 0.36); });
    // The time bar's filled third in (1, 0, 0.3).
    EXPECT_GT(countColour(answer, 215, 300, 259, 279, [](const harness::Rgb& p) { return p.r > 200 && p.g < 60; }), 400);
    // The comparison after a wrong C4 for C5: the yellow and the green frame.
    in::demos.exerciseDemo.clickedNote = 27;
    in::demos.exerciseDemo.lastClickedButton = in::buttons.noteKeys[24];
    in::demos.guess.noteSelected[36] = 1;
    in::lesson.shell.lessonprogress = in::exerciseFeedback;
    const harness::Image comparison = drawn("lesson2-exercise-comparison", [&] { pages.comparison(14260, true, 0); });
    const vm::Widget& c5 = in::buttons.noteKeys[36];
    EXPECT_GT(countColour(comparison, c5.xLeft - 2, c5.xRight + 2, c5.yBottom - 2, c5.yTop + 2,
                          [](const harness::Rgb& p) { return p.g > 200 && p.r < 60 && p.b < 60; }),
              100);
    in::lesson.shell.lessonprogress = in::relativePitchIsMoreImportant;

    const harness::Image table = drawPage(in::relativePitchIsMoreImportant, 18300, "lesson2-frequency-table");
    EXPECT_GT(countColour(table, 480, 690, 230, 580, [](const harness::Rgb& p) { return p.r < 100; }), 500);
    const harness::Image readouts = drawPage(in::relativePitchIsMoreImportant, 20700, "lesson2-hertz-readouts");
    EXPECT_GT(countColour(readouts, 292, 373, 535, 614, [](const harness::Rgb& p) { return p.r < 100; }), 100);
    const harness::Image masked = drawPage(in::relativePitchToTheCent, 21300, "lesson2-flute-under-mask");
    // The mask leaves only the top band of the pictures to be seen.
    EXPECT_GT(countColour(masked, 60, 780, 130, 480, [](const harness::Rgb& p) { return p.r > 250 && p.g > 250 && p.b > 250; }),
              200000);
    drawPage(in::relativePitchIsMoreImportant, 15200, "lesson2-melody-from-c4");
    drawPage(in::relativePitchIsMoreImportant, 16000, "lesson2-melody-in-two-keys");
}

// Dark text pixels of the legend's Quit line where "Introduction" has its
// last letters and "Exercise" only its dots (characters 14..16, above the dots).
int quitLineLetters(const harness::Image& i) {
    return countColour(i, 620 + 14 * 9, 620 + 17 * 9, 35, 43, [](const harness::Rgb& p) { return p.r < 200; });
}

TEST_F(DataKitLessonTwoPages, TheTeacherStandsInFrontOfTheKeysAndTheAnswerPageShowsItsLegendAndAnOpenList) {
    in::createGuessExerciseButtons();
    in::createRecognitionOptionsDemo();
    in::applyGuessExercisePreset(1);
    in::placeNoteAnswerButtons(in::kExerciseLayout);
    // Frame 13500: the teacher at (520, 167) over the exercise's lowest row
    // of keys (x 530.., y 270..350), explaining the counters.
    constexpr int32_t kFrame = 13500;
    const harness::Image alone = drawn("lesson2-teacher-alone", [] {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LESS);
        in::drawTeacherTimeline(520, 167, kFrame);
    });
    const harness::Image page = drawPage(in::introGuessExercise, kFrame, "lesson2-teacher-over-the-keys");
    const harness::Rgb background = alone.pixel(5, 5);
    int teacher = 0, shown = 0;
    for (int x = 530; x < 710; ++x)
        for (int y = 270; y < 350; ++y) {
            const harness::Rgb a = alone.pixel(x, 765 - y);
            if (a.r == background.r && a.g == background.g && a.b == background.b) continue;
            ++teacher;
            const harness::Rgb p = page.pixel(x, 765 - y);
            shown += std::abs(a.r - p.r) < 8 && std::abs(a.g - p.g) < 8 && std::abs(a.b - p.b) < 8 ? 1 : 0;
        }
    ASSERT_GT(teacher, 1000) << "no teacher over the keys' row";
    ASSERT_LT(teacher, 180 * 80 / 2) << "the teacher's picture is not see-through around him";
    EXPECT_GT(shown, teacher * 95 / 100) << "keys drawn over the teacher";
    EXPECT_GT(quitLineLetters(page), 20) << "the narrated page's legend quits the introduction";

    // The answer page with a list left open under the voice list's place:
    // its items stand over the page, and its legend quits the exercise.
    vm::Widget opener;
    vm::defineWidget(0, opener, vm::WidgetKind::dropDown, 155, 275, 229, 247, vm::WidgetState::idle, 1, "flute",
                     nullptr);
    constexpr std::string_view kVoices[] = {"mute", "flute", "male", "female", "sinus"};
    vm::ScreenUnit unit;
    vm::openDropDownList(unit, 0, opener, kVoices, "");
    in::demos.guess.exercisesToDo = 25;
    in::demos.guess.timeLimitMs = 5200;
    in::lesson.shell.lessonprogress = in::getExerciseAnswer;
    const harness::Image answer =
        drawn("lesson2-answer-page-open-list", [] { in::realGuessDrawing().answer(40, 0.5); });
    vm::toolkit.dropDownOpen = false;
    // The five items (22 px apart below the opener, 119..225) in the list's green.
    EXPECT_GT(countColour(answer, 157, 273, 121, 223,
                          [](const harness::Rgb& p) { return p.g > p.r + 10 && p.g > p.b + 10; }),
              5000);
    EXPECT_EQ(quitLineLetters(answer), 0) << "the answer page's legend quits the exercise";
}

}  // namespace

}  // namespace datakit_lesson_two_pages_test
