// Lesson 77's narrated pages drawn from their plans with the generated
// pictures, at the frames a road through the real program would have to wait
// minutes for: the sliding fifth, a summary stage, the semitone counting, the
// frequency-ratio example, the interval numbers chart, the inversion, the
// turning pictures with the ladder, the complete names chart and the last
// page. Each is left in the artifact folder for people to look at; the checks
// find the balloon's text and the teacher where the plan puts them.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/program_state.h"
#include "core/stop.h"
#include "harness/harness.h"
#include "lessons/intervals_intro/exercise.h"
#include "lessons/intervals_intro/lesson.h"
#include "lessons/intervals_intro/lesson_media.h"
#include "lessons/intervals_intro/pages.h"
#include "lessons/lesson_media.h"
#include "media/media_tables.h"
#include "platform/paths.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"
#include "datakit/window_picture.h"
#include "ui/message_area.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace intervals_intro_pages_test {

namespace {

namespace ii = vm::intervals_intro;
using testing_support::Pixel;

class DataKitLessonSeventySevenPages : public window_picture::LessonPictureTest {
protected:
    static void loadPictures() {
        // The program-wide staff sprites the loading screen reads.
        for (int step = 187; step <= 302; ++step) vm::loadImageSet7(step);
        for (int step = 304; step <= 319; ++step) vm::loadImageSet9(step);
        for (int step = 3; step <= 64; ++step) ii::loadImageSet0Step(step);
        for (vm::LessonPictureSet* set : {&ii::media.imageSet14, &ii::media.imageSet38, &ii::media.imageSet40, &ii::media.imageSet41,
                                          &ii::media.imageSet42, &ii::media.imageSet43})
            vm::loadImageSet(*set);
        picturesLoaded = true;
    }
    static void TearDownTestSuite() {
        if (!picturesLoaded) return;
        for (vm::LessonPictureSet* set : {&ii::media.imageSet14, &ii::media.imageSet38, &ii::media.imageSet40, &ii::media.imageSet41,
                                          &ii::media.imageSet42, &ii::media.imageSet43})
            vm::deleteSetTextures(*set);
        vm::deleteSetTextures(ii::media.imageSet0);
        picturesLoaded = false;
    }

    void SetUp() override {
        LessonPictureTest::SetUp();
        if (windowMissing()) return;
        ii::createLessonButtons();
        if (!picturesLoaded) loadPictures();
    }

    // Draws the page's frame and keeps its pixels; the picture goes to the artifacts.
    ii::IntroFrame draw(int32_t state, int32_t frame, const std::string& name) {
        ii::lesson.shell.lessonprogress = state;
        ii::lesson.shell.frameCounter = frame;
        const vm::PageRow* page = vm::findPage(ii::lesson, state);
        EXPECT_NE(page, nullptr);
        picture("lesson77-page-" + name + ".png", [&] {
            if (page) vm::drawPage(ii::lesson, *page, frame);
        });
        return ii::planFrame(state, frame);
    }

    static bool blueText(const Pixel& p) { return p.b > 180 && p.r < 90 && p.g < 90; }
    static bool notGrey(const Pixel& p) { return !(p.r == 230 && p.g == 230 && p.b == 230); }

    void expectBalloonAndTeacher(const ii::IntroFrame& f) {
        if (f.base.balloon) {
            const vm::BalloonShown& b = *f.base.balloon;
            // A one-figure balloon ("5") has few text pixels.
            const int least = b.lines[0].view().size() > 2 ? 40 : 8;
            EXPECT_GT(count(b.x, b.y, b.width, b.height, blueText), least) << "balloon at " << b.x << ", " << b.y;
        }
        ASSERT_TRUE(f.base.teacher.has_value());
        EXPECT_GT(count(f.base.teacher->x, f.base.teacher->y, 190, 210, notGrey), 2000)
            << "teacher at " << f.base.teacher->x << ", " << f.base.teacher->y;
    }

    static inline bool picturesLoaded = false;
};

TEST_F(DataKitLessonSeventySevenPages, EachPageDrawsItsFigureTeacherAndBalloon) {
    struct Shot {
        int32_t state, frame;
        const char* name;
        int x, y, w, h;  // where the figure draws
    };
    const Shot shots[] = {
        {ii::welcome, 1660, "sliding-fifth", 1, 300, 500, 300},
        {ii::welcome, 980, "welcome-counts", 1, 300, 500, 300},
        {ii::welcome, 1420, "welcome-seven-arrows", 1, 300, 500, 300},
        {ii::welcome, 1760, "welcome-copy-risen", 1, 300, 500, 300},
        {ii::welcome, 2330, "welcome-labels", 1, 300, 500, 300},
        {ii::introMajorIntervals, 11420, "compound-intervals", 190, 140, 400, 580},
        {ii::introMajorIntervals, 11560, "interval-name-parts", 1, 300, 500, 400},
        {ii::introIntervalInversion, 13400, "inversion-notes", 600, 300, 500, 300},
        {ii::introducingPerfectIntervals, 15540, "perfect-brackets", 550, 100, 400, 450},
        {ii::introducingTritone, 20400, "whole-tone-brackets", 550, 100, 300, 450},
        {ii::introIntervalInversion, 14000, "inversion-boxes-and-numbers", 190, 140, 400, 400},
        {ii::summaryBasicBuildingBlocks, 5750, "summary-stage-4", 100, 300, 700, 350},
        {ii::semitoneOrHalfstep, 7610, "semitone-counting", 240, 140, 440, 400},
        {ii::semitoneOrHalfstep, 9300, "ratio-example", 100, 100, 900, 500},
        {ii::introMajorIntervals, 12700, "numbers-chart", 1, 300, 1100, 300},
        {ii::introIntervalInversion, 13580, "inversion", 240, 140, 600, 450},
        {ii::introducingPerfectIntervals, 15100, "turning-pictures-and-ladder", 240, 140, 440, 420},
        {ii::chromaticIntervals, 22600, "names-chart", 1, 300, 1100, 300},
        {ii::payAttentionToRelative, 27800, "last-page", 135, 312, 255, 308},
    };
    for (const Shot& s : shots) {
        SCOPED_TRACE(s.name);
        const ii::IntroFrame f = draw(s.state, s.frame, s.name);
        expectBalloonAndTeacher(f);
        EXPECT_GT(count(s.x, s.y, s.w, s.h, notGrey), 500) << "figure";
    }
}

TEST_F(DataKitLessonSeventySevenPages, TheWorkedExampleRingsTheFrequenciesItDivides) {
    // The ring's stroke, red through the lesson's faded picture colour; the
    // red and black paths end right of the rings.
    auto reddish = [](const Pixel& p) { return p.r > p.g + 40 && p.r > p.b + 40; };
    draw(ii::semitoneOrHalfstep, 9180, "ratio-ring-a4");
    EXPECT_GT(count(80, 420, 100, 45, reddish), 60) << "A4's ring";
    EXPECT_LT(count(80, 209, 100, 45, reddish), 10) << "D4 not yet ringed";
    draw(ii::semitoneOrHalfstep, 9230, "ratio-rings");
    EXPECT_GT(count(80, 420, 100, 45, reddish), 60) << "A4's ring";
    EXPECT_GT(count(80, 209, 100, 45, reddish), 60) << "D4's ring";
}

}  // namespace

}  // namespace intervals_intro_pages_test
