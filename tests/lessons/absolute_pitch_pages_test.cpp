// Lesson 1's pages drawn from their plans with the generated pictures, at
// the frames the headless road does not wait for: the comparison with the
// written note, the deviation, the criteria, the "tomorrow" note, the tuning
// pictures, the two-note system, the arrows and lines of the decision, the
// singing scene and the last picture. Each is left in the artifact folder for
// people to look at; the checks find the balloon's text, the teacher and the
// scene's own mark where the plan puts them.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/program_state.h"
#include "core/stop.h"
#include "harness/harness.h"
#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/lesson_graphics.h"
#include "lessons/absolute_pitch/lesson_media.h"
#include "lessons/absolute_pitch/page_drawing.h"
#include "lessons/absolute_pitch/script.h"
#include "lessons/shell/page_chrome.h"
#include "media/media_tables.h"
#include "media/shared_image_sets.h"
#include "platform/paths.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"
#include "datakit/window_picture.h"
#include "ui/message_area.h"
#include "ui/widgets.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace absolute_pitch_pages_test {

namespace {

namespace ap = vm::absolute_pitch;
using testing_support::Pixel;

class DataKitLessonOnePages : public window_picture::LessonPictureTest {
protected:
    // The pictures are read once for the suite: the big ones take seconds.
    static void loadPictures() {
        for (int step = 187; step <= 302; ++step) vm::loadImageSet7(step);
        for (int step = 304; step <= 319; ++step) vm::loadImageSet9(step);
        for (int step = 3; step <= 64; ++step) ap::loadImageSet0Step(step);
        ap::loadImageSet1();
        ap::loadImageSet14();
        ap::loadImageSet37();
        for (int step = 0; step <= 110; ++step) vm::loadNoteButtonImages(step);
        picturesLoaded = true;
    }
    static void TearDownTestSuite() {
        if (!picturesLoaded) return;
        ap::freeImageSet37();
        ap::freeImageSet1();
        ap::freeImageSet14();
        vm::deleteSetTextures(ap::media.imageSet0);
        vm::freeNoteButtonImages();
        picturesLoaded = false;
    }

    void SetUp() override {
        LessonPictureTest::SetUp();
        if (windowMissing()) return;
        ap::createLessonButtons();
        if (!picturesLoaded) loadPictures();
        // A user who hummed D4 twice, the second time a little flat.
        ap::exercise.results.firstHummedFrequency = 294.0;
        ap::exercise.results.secondHummedFrequency = 290.0;
        ap::exercise.results.lowHighCorrectAnswer = 2;
        ap::recognizeFirstNote();
        ap::exercise.scriptVariables.hummedNoteOutcome = 2;
        ap::exercise.scriptVariables.sameNoteSung = true;
        ap::exercise.scriptVariables.tomorrowOffset = 30;
        ap::exercise.scriptVariables.deviationCents = -24;
    }

    // Draws the page's frame and keeps its pixels; the picture goes to the artifacts.
    ap::PageFrame draw(int state, int frame, const std::string& name) {
        ap::PlanInputs in;
        in.firstHummedFrequency = ap::exercise.results.firstHummedFrequency;
        in.secondHummedFrequency = ap::exercise.results.secondHummedFrequency;
        in.recognizedNoteFrequency = ap::exercise.scriptVariables.recognizedNoteFrequency;
        in.hummedNoteOutcome = ap::exercise.scriptVariables.hummedNoteOutcome;
        in.sameNoteSung = ap::exercise.scriptVariables.sameNoteSung;
        in.lowHighCorrectAnswer = ap::exercise.results.lowHighCorrectAnswer;
        in.tomorrowOffset = ap::exercise.scriptVariables.tomorrowOffset;
        in.deviationCents = ap::exercise.scriptVariables.deviationCents;
        in.progressName = ap::progressName(state);
        const ap::PageFrame page = ap::planPage(state, frame, in);
        // The lesson's own drawing reads the same inputs from its results.
        vm::session.lessonProgressName = std::string(in.progressName);
        const vm::PageRow* row = vm::findPage(ap::lesson, state);
        EXPECT_NE(row, nullptr);
        if (row) picture("lesson1-page-" + name + ".png", [row, frame] { vm::drawPage(ap::lesson, *row, frame); });
        return page;
    }

    static bool blueText(const Pixel& p) { return p.b > 180 && p.r < 90 && p.g < 90; }
    static bool notGrey(const Pixel& p) { return !(p.r == 230 && p.g == 230 && p.b == 230); }
    static bool skin(const Pixel& p) { return p.r > 200 && p.r > p.b + 20 && p.g > p.b + 5; }

    // The balloon's text and the teacher's face where the plan puts them.
    void expectBalloonAndTeacher(const ap::PageFrame& page) {
        ASSERT_TRUE(page.balloon.has_value());
        const vm::BalloonShown& b = *page.balloon;
        EXPECT_GT(count(b.x, b.y, b.width, b.height, blueText), 40) << "balloon at " << b.x << ", " << b.y;
        ASSERT_TRUE(page.teacher.has_value());
        EXPECT_GT(count(page.teacher->x, page.teacher->y, 190, 210, skin), 200)
            << "teacher at " << page.teacher->x << ", " << page.teacher->y;
    }

    static inline bool picturesLoaded = false;
};

TEST_F(DataKitLessonOnePages, TheComparisonWithTheWrittenNoteAndTheDeviation) {
    const ap::PageFrame space = draw(ap::listenToMovingBallScaleNoteFeedback, 4858, "criteria-in-a-space");
    expectBalloonAndTeacher(space);
    EXPECT_EQ(space.staffStep, 190);  // D4 lies in a space: balloon and teacher 12 px higher
    EXPECT_EQ(space.balloon->y, 190 + 196);
    const ap::PageFrame lines = draw(ap::listenToMovingBallScaleNoteFeedback, 5500, "criteria-lines");
    expectBalloonAndTeacher(lines);
    const int written = static_cast<int>(lines.writtenHeight) + 300;
    EXPECT_GT(count(520, written - 1, 50, 3, [](const Pixel& p) { return p.g > 120 && p.r < 60 && p.b < 60; }), 40)
        << "the green line";
    const ap::PageFrame cents = draw(ap::listenToMovingBallScaleNoteFeedback, 6150, "criteria-deviation");
    expectBalloonAndTeacher(cents);
    EXPECT_GT(count(640, written - 10, 200, 30, [](const Pixel& p) { return p.r < 60 && p.g < 60 && p.b < 60; }), 50)
        << "Deviation -24 cents";
}

// A user who paged past the first humming page is taken to have hummed C#4;
// the page after the repeated note writes it on middle C's ledger line with
// its sharp, beside the repeated note.
TEST_F(DataKitLessonOnePages, TheRepeatedNotePageWritesCSharpFourWithItsSharpAndLedgerLine) {
    ap::exercise.results.firstHummedFrequency = 277.18;
    ap::exercise.results.secondHummedFrequency = 277.18;
    ap::exercise.scriptVariables.hummedNoteOutcome = 2;
    const ap::PageFrame page = draw(ap::listenToMovingBallRepeatFeedback, 1770, "repeated-note-c-sharp-4");
    EXPECT_NE(page.scene & ap::scene::initialNote, 0u);
    const auto dark = [](const Pixel& p) { return p.r < 200 && p.g < 200 && p.b < 200; };
    for (int x : {500, 600}) {
        SCOPED_TRACE(x);
        // Middle C's ledger line (y 460, x + 4 .. x + 34) on either side of
        // the head, where the staff's lines are not.
        EXPECT_GE(count(x + 4, 459, 6, 2, dark), 5) << "the ledger line's left end";
        EXPECT_GE(count(x + 29, 459, 6, 2, dark), 5) << "the ledger line's right end";
        EXPECT_EQ(count(x + 40, 459, 30, 2, dark), 0) << "a ledger line, not a staff line";
        // The sharp in front of the head, at middle C's place.
        EXPECT_GT(count(x - 15, 447, 20, 28, dark), 30) << "the sharp";
    }
}

TEST_F(DataKitLessonOnePages, TheCriteriaTheTomorrowNoteAndTheTuningPictures) {
    const ap::PageFrame criteria = draw(ap::listenToMovingBallScaleNoteFeedback, 7000, "criteria-list");
    EXPECT_GT(count(220, 210, 545, 225, blueText), 300) << "the criteria so far";
    EXPECT_GT(count(220, 330, 545, 40, [](const Pixel& p) { return p.r > 180 && p.g < 90 && p.b < 90; }), 50)
        << "the current criterion in red";
    EXPECT_GT(count(criteria.teacher->x, criteria.teacher->y, 190, 210, skin), 200);
    expectBalloonAndTeacher(draw(ap::listenToMovingBallScaleNoteFeedback, 8100, "criteria-tomorrow"));
    const ap::PageFrame tuning = draw(ap::listenToMovingBallScaleNoteFeedback, 11600, "criteria-tuning");
    expectBalloonAndTeacher(tuning);
    EXPECT_GT(count(300, 120, 500, 500, notGrey), 20000) << "the tuning picture";
    const ap::PageFrame system = draw(ap::listenToMovingBallScaleNoteFeedback, 12700, "criteria-two-notes");
    expectBalloonAndTeacher(system);
    expectBalloonAndTeacher(draw(ap::listenToMovingBallScaleNoteFeedback, 13500, "criteria-bands"));
}

TEST_F(DataKitLessonOnePages, TheAnswerPagesArrowsLinesPicturesAndSingingScene) {
    const ap::PageFrame arrows = draw(ap::getAnswerOctaveLowOrHighNoteFeedback, 14800, "octave-arrow");
    expectBalloonAndTeacher(arrows);
    EXPECT_GT(count(495, 470, 10, 100, [](const Pixel& p) { return p.r > 120 && p.g < 80 && p.b < 80; }), 50)
        << "the red arrow up to the high note";
    expectBalloonAndTeacher(draw(ap::getAnswerSemitoneLowOrHighNoteFeedback, 15250, "semitone-middle"));
    expectBalloonAndTeacher(draw(ap::getAnswerSemitoneLowOrHighNoteFeedback, 19450, "semitone-decision"));
    expectBalloonAndTeacher(draw(ap::getAnswerSemitoneLowOrHighNoteFeedback, 19820, "semitone-nearer"));
    draw(ap::getAnswerSemitoneLowOrHighNoteFeedback, 21400, "semitone-singing");
    EXPECT_GT(count(165, 481, 128, 128, notGrey), 800) << "the learning box";
    expectBalloonAndTeacher(draw(ap::getAnswerSemitoneLowOrHighNoteFeedback, 22720, "semitone-last"));
    EXPECT_GT(count(200, 130, 400, 400, notGrey), 20000) << "the product picture";
}

}  // namespace

}  // namespace absolute_pitch_pages_test
