// Lesson 102's illustrations drawn with the generated pictures: the
// simulated options page, note screen and interval screen, the chart, the
// overtone diagrams, the drift graph, the keyboard, the anchor staff and the
// timeline. Each picture is left in the artifact folder for people to look
// at; the checks find each diagram's own marks where it puts them.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "lessons/inside_our_methods/illustrations/chart.h"
#include "lessons/inside_our_methods/illustrations/diagrams.h"
#include "lessons/inside_our_methods/illustrations/interval_demo.h"
#include "lessons/inside_our_methods/illustrations/overtones.h"
#include "lessons/inside_our_methods/illustrations/simulated_screens.h"
#include "lessons/inside_our_methods/illustrations/song_buttons.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "lessons/inside_our_methods/sprites.h"
#include "media/media_tables.h"
#include "media/shared_image_sets.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "song/render/markers.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"
#include "inside_our_methods_pictures.h"
#include "window_picture.h"
#include "ui/widgets.h"

namespace datakit_lesson_102_illustrations_test {

namespace {

namespace io = vm::inside_our_methods;
using testing_support::Pixel;

class DataKitLesson102Illustrations : public inside_our_methods_pictures::LessonPictures {
protected:
    DataKitLesson102Illustrations() : LessonPictures(picturesLoaded, loadPictures) {}
    static void loadPictures() {
        io::loadImageSet40();
        io::loadImageSet44();
        for (int step = 0; !io::loadImageSet46(step); ++step) {
        }
        for (int step = 0; !io::loadImageSet35(step); ++step) {
        }
        for (int step = 0; !io::loadImageSet47(step); ++step) {
        }
        for (int step = 0; !io::loadImageSet48(step); ++step) {
        }
    }

    // Draws with `draw`, keeps the pixels and leaves lesson102-illustration-<name>.png.
    void picture(const std::string& name, const std::function<void()>& draw) {
        LessonPictures::picture("lesson102-illustration-" + name + ".png", draw);
    }
    static bool notGrey(const Pixel& p) { return !(p.r == p.g && p.g == p.b && p.r > 200); }
    static bool red(const Pixel& p) { return p.r > 150 && p.g < 120 && p.b < 120; }
    static bool green(const Pixel& p) { return p.g > 150 && p.r < 120 && p.b < 120; }
    static bool darkGreen(const Pixel& p) { return p.g > 100 && p.r < 60 && p.b < 60; }
    static bool white(const Pixel& p) { return p.r > 250 && p.g > 250 && p.b > 250; }
    static bool blue(const Pixel& p) { return p.b > 150 && p.r < 140 && p.g < 140; }
    static bool dark(const Pixel& p) { return p.r < 150 && p.g < 150 && p.b < 150; }

    static inline bool picturesLoaded = false;
};

TEST_F(DataKitLesson102Illustrations, TheSimulatedOptionsPageNoteScreenAndIntervalScreen) {
    io::createSingOptionsDemoButtons();
    constexpr std::array<int32_t, 18> kNotes{15, 27, 17, 19, 20, 22, 24, 26, 29, 31, 32, 34, 36, 38, 39, 41, 43, 44};
    for (std::size_t s = 0; s < 18; ++s) io::insideOurMethodsDemoState.learningBoxSlots[s + 1] = kNotes[s];
    for (int32_t k : {12, 24}) io::noteToggles[static_cast<std::size_t>(k)].value = 0;
    picture("options-page", [] { io::drawSingOptionsDemo(); });
    // The cards fill the box's six rows of three.
    for (int32_t row = 0; row < 6; ++row)
        EXPECT_GT(count(960, 604 - 83 * row + 10, 130, 60, notGrey), 1500) << "card row " << row;
    EXPECT_GT(count(30, 300, 580, 350, notGrey), 20000) << "the keys";

    // The note screen: the five Cs in the test, C4 answered and framed green.
    io::placeNoteAnswerButtons(2);
    io::deselectAllDemoNotes();
    for (int32_t key : {0, 12, 24, 36, 48}) {
        io::insideOurMethodsDemoState.noteSelected[static_cast<std::size_t>(key + 3)] = 1;
        io::noteToggles[static_cast<std::size_t>(key)].value = 0;
    }
    io::insideOurMethodsDemoState.exercisesToDo = 25;
    picture("note-screen", [] {
        io::drawNoteRecognitionDemo(true);
        io::drawAnswerFrame(2, io::noteToggles[24]);
    });
    EXPECT_GT(count(526, 446, 44, 4, green), 60) << "the green frame under C4's key";
    EXPECT_GT(count(540, 280, 560, 340, red), 3000) << "the keys outside the test, faded red";

    // The interval screen: a major third on the staff with its name (kind 9).
    io::prepareIntervalExercise(false, false);
    io::placeIntervalAnswerButtons(2);
    io::setIntervalToggleFaces(true);
    io::intervalDemo.showNotesOnStaff = true;
    vm::setUpIntervalVoices(27, 4, false);
    picture("interval-screen-9", [] {
        io::drawIntervalRecognitionDemo(9, 40);
        io::drawIntervalAnswerGrid();
    });
    EXPECT_GT(count(205, 628, 110, 16, red), 30) << "\"Major Third\"";
    EXPECT_GT(count(450, 312, 56, 310, blue), 300) << "the half-step frame";
    EXPECT_GT(count(535, 270, 580, 350, notGrey), 20000) << "the grid";
    picture("interval-screen-1", [] {
        io::drawIntervalRecognitionDemo(5, 20);
        io::drawIntervalAnswerGrid();
    });
    EXPECT_GT(count(205, 648, 90, 16, red), 30) << "\"Ascending\"";
}

TEST_F(DataKitLesson102Illustrations, TheChartAndTheOvertoneDiagrams) {
    picture("chart-35", [] {
        io::drawIntervalNamesChart(35, 1.0);
        for (int32_t x : {104, 194, 284}) io::drawIntervalChartHighlight(x, 0);
        io::drawImageSet44Icon(104, 590, 1);
        io::drawImageSet44Icon(194, 590, 2);
        io::drawImageSet44Icon(284, 590, 3);
    });
    EXPECT_GT(count(104, 440, 90, 4, [](const Pixel& p) { return p.b > 200 && p.r < 150; }), 40) << "a column box";
    EXPECT_GT(count(104, 600, 270, 110, notGrey), 2000) << "the sprites";
    picture("spectra-6", [] { io::drawSpectrumComparison(6); });
    EXPECT_GT(count(800, 336, 56, 8, red), 40) << "the octave bracket";
    picture("series-16", [] { io::drawIntervalOvertoneSeries(16, 1.0); });
    EXPECT_GT(count(650, 330, 350, 160, red), 300) << "the series' brackets";
    picture("overtones-7", [] { io::drawOvertonesOfOvertones(7, 1.0); });
    EXPECT_GT(count(545, 380, 360, 70, darkGreen), 200) << "the green octaves";
    picture("tables-4", [] { io::drawIntervalArithmeticTable(4); });
    EXPECT_GT(count(30, 405, 700, 280, dark), 3000) << "the addition table";
    picture("tables-6", [] { io::drawIntervalArithmeticTable(6); });
    EXPECT_GT(count(30, 110, 700, 110, dark), 800) << "the mixed table";
    picture("grid-39", [] {
        io::drawOvertoneCharacteristicsGrid(39);
        io::drawOvertoneRelationLines(6);
    });
    EXPECT_GT(count(40, 228, 210, 4, red), 200) << "relation line 6";
    EXPECT_GT(count(20, 280, 1170, 130, white), 30000) << "the lower row's cards";
    picture("relation-0", [] { io::drawOvertoneRelationLines(0); });
    EXPECT_EQ(count(0, 0, 1124, 765, notGrey), 0);
}

TEST_F(DataKitLesson102Illustrations, TheDriftKeyboardAnchorStaffAndTimeline) {
    picture("drift-40", [] {
        io::drawNumberedMelody();
        io::drawPitchDriftGraph(40);
    });
    EXPECT_GT(count(105, 455, 400, 45, darkGreen), 300) << "the green start";
    EXPECT_GT(count(520, 445, 530, 55, [](const Pixel& p) { return p.r > 150 && p.b > 150 && p.g < 100; }), 300)
        << "the magenta end";
    vm::setUpIntervalVoices(27, 12, false);
    picture("keyboard", [] {
        io::drawImageSet40Picture(1);
        io::drawChromaticScaleWithKeyboard();
    });
    EXPECT_GT(count(243, 165, 56, 4, dark), 100) << "C4's black mark";
    EXPECT_GT(count(243, 529, 56, 4, green), 100) << "C5's green mark";
    picture("anchor-staff-3", [] { io::drawAnchorPitchStaff(3); });
    EXPECT_GT(count(540, 360, 100, 250, dark), 300) << "the third column";
    picture("timeline-6", [] { io::drawTimelinePicture(6, 10, 120); });
    EXPECT_GT(count(613, 212, 36, 18, green), 200) << "the enlarged cell's green part";
    EXPECT_GT(count(543, 120, 8, 460, blue), 300) << "the column outline";
}

}  // namespace

}  // namespace datakit_lesson_102_illustrations_test
