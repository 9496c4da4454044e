// Lesson 102's later topics (22 to 27) drawn as whole pages with the
// generated pictures, frame by frame over the recording layer
// (lesson_102_pages.h). The checks find the marks each page puts where the
// script says.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include "lessons/inside_our_methods/illustrations/interval_demo.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lesson_102_pages.h"

namespace datakit_lesson_102_later_pages_test {

namespace {

namespace io = vm::inside_our_methods;

class DataKitLesson102LaterPages : public lesson_102_pages::PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        if (IsSkipped()) return;
        // The interval screen as the topics before set it up.
        io::prepareIntervalExercise(false, false);
        io::placeIntervalAnswerButtons(2);
        io::setIntervalToggleFaces(true);
    }
    // Passes over the first frames of the recap's play rows: their chords
    // need a sound device.
    static bool chord(int32_t frame) { return frame >= 41350 && frame < 41824 && (frame - 41350) % 62 == 0; }
};

TEST_F(DataKitLesson102LaterPages, TheSpectraAndTheOvertoneSeries) {
    page(io::intervalOvertoneDevelopment, 34400);
    EXPECT_GT(count(20, 150, 1100, 450, notGrey), 20000) << "the two spectra";
    page(io::visualizeOvertoneSeries, 38000);
    EXPECT_GT(count(20, 150, 1100, 500, notGrey), 10000) << "the series with its brackets";
}

TEST_F(DataKitLesson102LaterPages, OvertonesOfOvertonesTablesAndTheRecap) {
    page(io::continuingWithCombinations, 39300);
    EXPECT_GT(count(20, 150, 1100, 500, notGrey), 10000) << "overtones of overtones";
    page(io::continuingWithCombinations, 40400);
    EXPECT_GT(count(20, 150, 1100, 500, notGrey), 10000) << "the arithmetic table";
    page(io::continuingWithCombinations, 41500, chord);
    EXPECT_GT(count(20, 150, 1100, 500, notGrey), 20000) << "the interval screen";
}

TEST_F(DataKitLesson102LaterPages, TheSymbolsAndTheirRelations) {
    page(io::visualizeOvertoneRelationship, 44000);
    EXPECT_GT(count(20, 150, 1100, 500, notGrey), 10000) << "26 symbols";
    page(io::visualizeOvertoneRelationship, 45250);
    EXPECT_GT(count(20, 150, 1100, 500, red), 50) << "the red relation line";
}

TEST_F(DataKitLesson102LaterPages, TheMethodDifferencesAndTheTimeline) {
    page(io::methodDifferences, 49300);
    EXPECT_GT(count(20, 150, 1100, 500, notGrey), 10000) << "table 6";
    page(io::trackingTheProgress, 53700);
    EXPECT_GT(count(10, 120, 900, 460, notGrey), 50000) << "the enlarged timeline";
}

}  // namespace

}  // namespace datakit_lesson_102_later_pages_test
