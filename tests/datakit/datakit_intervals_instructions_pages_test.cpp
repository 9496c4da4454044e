// Lesson 78's pages as the lesson draws them from the generated pictures, at
// frames the road through the real program does not wait for: the names
// chart reduced to the unison, octave and fifth, the fifth highlighted with
// its notes while it sounds, the highlight boxes and the learning-box cards
// over them; the options picture in and out of trainings mode, the exercise
// screen at its steps 3 and 6, the song page, the singing picture with its
// sung line on and off the notes, and the lesson menu picture. The pictures
// are left for people to look at.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "harness/harness.h"
#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_instructions/lesson_media.h"
#include "lessons/intervals_instructions/mock_pictures.h"
#include "lessons/intervals_instructions/pages.h"
#include "lessons/intervals_instructions/walk_through.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "music/song_tables.h"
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
        vm::loadImageSet(ii::media.imageSet44);
    }
    void TearDown() override {
        ii::lessonState.exampleActive = false;
        vm::freeImageSet(ii::media.imageSet44);
        LessonPictureTest::TearDown();
    }

    // The page's frame drawn and read back, top row first, kept as <name>.png.
    static harness::Image drawPage(int32_t state, int32_t frame, const std::string& name) {
        testing_support::clearGlWindow();
        ii::lesson.shell.lessonprogress = state;
        vm::drawPage(ii::lesson, *vm::findPage(ii::lesson, state), frame);
        return window_picture::readWindowImage(name + ".png");
    }
    // The highlight box's blue outline.
    static bool boxBlue(const harness::Rgb& p) { return p.b > p.r + 60 && p.g > p.r + 30; }
    // The upper note's head (the second voice's green).
    static bool secondVoice(const harness::Rgb& p) { return p.g > 150 && p.r < 190 && p.b < 110 && p.g > p.r + 30; }
    static bool cardGreen(const harness::Rgb& p) { return p.g > 120 && p.r < 110 && p.b < 120 && p.g > p.r + 50; }
    // The sung line where it strays from the note to sing.
    static bool strayRed(const harness::Rgb& p) { return p.r > 180 && p.g < 110 && p.b < 110; }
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
    ii::lessonState.exampleActive = true;
    const harness::Image fifth = drawPage(ii::learningIntervals, 6450, "lesson78-chart-stage-35");
    // The three highlight boxes' left edges at x 104, 194 and 284.
    for (int x : {104, 194, 284}) EXPECT_GT(count(fifth, x - 1, 450, 3, 130, boxBlue), 50) << x;
    // The cards over the columns (pictures from y 482 up 128 pixels) stand
    // above the staff and leave the upper notes seen: the octave's C5 and
    // the fifth's G4 on the second line, stacked over its C4 at x 310.
    for (int x : {122, 212, 302}) EXPECT_GT(drawn(fifth, x + 30, 565, 68, 36), 1500) << x;
    EXPECT_GT(count(fifth, 240, 522, 34, 16, secondVoice), 40) << "C5";
    EXPECT_GT(count(fifth, 312, 492, 30, 16, secondVoice), 40) << "G4";
    // Three cards, each its own: new, moved on, mastered (2, 2 and 3 here).
    EXPECT_GT(count(fifth, 340, 570, 50, 26, cardGreen), 400) << "the mastered card";
    EXPECT_LT(count(fifth, 160, 570, 50, 26, cardGreen), 20) << "a moved-on card";
    // Nothing of the chart right of the three columns.
    EXPECT_LT(drawn(fifth, 420, 380, 300, 60), 50);

    // Frame 4125: the eight scale intervals closing their gaps, half-way.
    const harness::Image closing = drawPage(ii::learningIntervals, 4125, "lesson78-chart-stage-30");
    EXPECT_GT(drawn(closing, 860, 360, 120, 60), 50) << "the octave half-way to its place";
}

// ---- The pictures of the walk-through ----

class DataKitIntervalsInstructionsPictures : public DataKitIntervalsInstructionsPages {
protected:
    void SetUp() override {
        DataKitIntervalsInstructionsPages::SetUp();
        ii::lessonState.walkThrough = {};
        ii::lessonState.exerciseMock.timeLimit = 5200;
        vm::songTiming.beatDurationMs = 1050.0;
        vm::tempo = 60;
    }
    void TearDown() override {
        vm::songOptions.trainingsMode = 0;
        DataKitIntervalsInstructionsPages::TearDown();
    }
    // The pictured exercise set up as the script leaves it for a layout.
    static void setUpPicture(bool trainings, int32_t layout) {
        vm::songOptions.trainingsMode = trainings ? 1 : 0;
        ii::prepareIntervalExercise(trainings, false);
        ii::placeIntervalAnswerButtons(layout);
        ii::setNoteButtonFaces(trainings || layout == 2);
    }
    static bool yellow(const harness::Rgb& p) { return p.r > 150 && p.g > 150 && p.b < 90; }
    static bool green(const harness::Rgb& p) { return p.g > 150 && p.r < 90 && p.b < 90; }
    static bool red(const harness::Rgb& p) { return p.r > p.g + 60 && p.r > p.b + 60; }
};

TEST_F(DataKitIntervalsInstructionsPictures, TheOptionsPictureShowsItsTrainingWidgetsOnlyInTrainingsMode) {
    setUpPicture(false, 1);
    const harness::Image plain = drawPage(ii::introIntervalOptions, 7200, "lesson78-options");
    setUpPicture(true, 1);
    const harness::Image training = drawPage(ii::introIntervalOptions, 7700, "lesson78-options-trainings");
    // The 52 keys of layout 1 in both.
    for (const harness::Image* image : {&plain, &training}) EXPECT_GT(drawn(*image, 40, 250, 560, 340), 20000);
    // The row buttons and the direction buttons in trainings mode only.
    EXPECT_LT(drawn(plain, 645, 272, 110, 14), 100);
    EXPECT_GT(drawn(training, 645, 272, 110, 14), 600);
    EXPECT_LT(drawn(plain, 215, 177, 90, 14), 100);
    EXPECT_GT(drawn(training, 215, 177, 90, 14), 600);
}

TEST_F(DataKitIntervalsInstructionsPictures, TheExerciseScreenFramesTheAnswerThenTheCorrectKeyAndAddsThePanels) {
    setUpPicture(false, 2);
    const harness::Image chosen = drawPage(ii::simulateStartIntervalExercise, 10100, "lesson78-exercise-step-3");
    // The yellow frame left of key 0 (x 535), no green one right of key 49.
    EXPECT_GT(count(chosen, 532, 280, 3, 60, yellow), 100);
    EXPECT_LT(count(chosen, 1110, 280, 4, 60, green), 10);
    // No play-mode panel left of the balloon yet.
    EXPECT_LT(drawn(chosen, 30, 110, 150, 90), 400);
    ii::lessonState.walkThrough.showNotesOnStaff = 1;
    ii::lessonState.walkThrough.singFirstNote = 27;
    ii::lessonState.walkThrough.singSecondNote = 39;
    const harness::Image panels = drawPage(ii::feedbackCycle, 10800, "lesson78-exercise-step-6");
    EXPECT_GT(count(panels, 532, 280, 3, 60, yellow), 100);
    EXPECT_GT(count(panels, 1110, 280, 4, 60, green), 100);
    // The play-mode buttons and the song titles' white boxes.
    EXPECT_GT(drawn(panels, 125, 180, 120, 14), 600);
    EXPECT_GT(count(panels, 400, 136, 150, 14, [](const harness::Rgb& p) { return p.r > 240 && p.g > 240 && p.b > 240; }),
              1000);
}

TEST_F(DataKitIntervalsInstructionsPictures, TheSongPageAndTheSingingPicture) {
    setUpPicture(false, 2);
    const harness::Image song = drawPage(ii::playAscendingDemoSong, 12400, "lesson78-song-page");
    // The song's staff from x 1 to 500 where the answer area stood.
    EXPECT_GT(drawn(song, 20, 380, 460, 120), 1500);
    const harness::Image singing = drawPage(ii::initSingTraining, 13100, "lesson78-singing");
    EXPECT_GT(drawn(singing, 200, 300, 600, 300), 20000);
    // The singing screen's sung line: on the low C beside the teacher as he
    // shows it, below it right of him at "or too low", above the high C
    // right of him at "or too high".
    const harness::Image onTrack = drawPage(ii::initSingTraining, 13150, "lesson78-singing-on-track");
    EXPECT_LT(count(onTrack, 340, 420, 60, 20, strayRed), 5);
    EXPECT_GT(count(onTrack, 340, 420, 60, 20, [](const harness::Rgb& p) { return p.b > 180 && p.r < 60; }), 60);
    const harness::Image low = drawPage(ii::initSingTraining, 13210, "lesson78-singing-too-low");
    EXPECT_GT(count(low, 428, 398, 40, 30, strayRed), 60);
    const harness::Image high = drawPage(ii::initSingTraining, 13240, "lesson78-singing-too-high");
    EXPECT_GT(count(high, 585, 494, 40, 30, strayRed), 60);
}

TEST_F(DataKitIntervalsInstructionsPictures, TheMenuPictureFramesRowSevenAndKeepsTheRowsOwnTitles) {
    setUpPicture(false, 2);
    const harness::Image menu = drawPage(ii::initSingTraining, 14600, "lesson78-menu");
    // Row 7's red frame, its lower edge at y 418.
    EXPECT_GT(count(menu, 60, 417, 200, 3, red), 150);
    // Row 6's red scores 14 at x 420 and 650.
    EXPECT_GT(count(menu, 420, 438, 24, 14, red), 10);
    EXPECT_GT(count(menu, 650, 438, 24, 14, red), 10);
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(ii::lessonState.menuDemo.rows[k].caption, vm::lessonTitles[k + 1]) << k;
}

}  // namespace

}  // namespace datakit_intervals_instructions_pages_test
