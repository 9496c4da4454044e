// Lesson 102's illustrations drawn with the generated pictures: the
// simulated options page, note screen and interval screen, the chart, the
// overtone diagrams, the drift graph, the keyboard, the anchor staff and the
// timeline. Each picture is left in the artifact folder for people to look
// at; the checks find each diagram's own marks where it puts them.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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
#include "lesson_102_pages.h"
#include "window_picture.h"
#include "ui/widgets.h"

namespace datakit_lesson_102_illustrations_test {

namespace {

namespace io = vm::inside_our_methods;
using testing_support::Pixel;

class DataKitLesson102Illustrations : public window_picture::LessonPictureTest {
protected:
    static void loadPictures() {
        lesson_102_pages::loadLessonPictures();
        picturesLoaded = true;
    }

    void SetUp() override {
        LessonPictureTest::SetUp();
        if (windowMissing()) return;
        io::createLessonButtons();
        // A lesson left in an earlier test frees every set it had loaded.
        const bool setsFreed = !io::media.imageSet38.loaded || !io::media.imageSet44.loaded || !io::media.imageSet46.loaded ||
                               !io::media.imageSet48.loaded;
        if (!picturesLoaded || setsFreed) loadPictures();
    }

    // Draws with `draw`, keeps the pixels and leaves lesson102-illustration-<name>.png.
    void picture(const std::string& name, const std::function<void()>& draw) {
        LessonPictureTest::picture("lesson102-illustration-" + name + ".png", draw);
    }
    static bool notGrey(const Pixel& p) { return !(p.r == p.g && p.g == p.b && p.r > 200); }
    static bool red(const Pixel& p) { return p.r > 150 && p.g < 120 && p.b < 120; }
    static bool green(const Pixel& p) { return p.g > 150 && p.r < 120 && p.b < 120; }
    static bool darkGreen(const Pixel& p) { return p.g > 100 && p.r < 60 && p.b < 60; }
    static bool white(const Pixel& p) { return p.r > 250 && p.g > 250 && p.b > 250; }
    static bool blue(const Pixel& p) { return p.b > 150 && p.r < 140 && p.g < 140; }
    static bool yellow(const Pixel& p) { return p.r > 150 && p.g > 150 && p.b < 100; }
    static bool dark(const Pixel& p) { return p.r < 150 && p.g < 150 && p.b < 150; }
    // Any clear colour, as the symbols and the ratio bars have.
    static bool coloured(const Pixel& p) {
        return std::max({p.r, p.g, p.b}) - std::min({p.r, p.g, p.b}) > 80;
    }
    static bool barGreen(const Pixel& p) { return p.g > p.r + 30 && p.g > p.b + 60; }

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
    // The points box reaches x 1121, past the exercise's 1116.
    const auto teal = [](const Pixel& p) { return p.r < 60 && p.g > 120 && p.b > 120; };
    EXPECT_GT(count(1119, 640, 4, 40, teal), 30) << "the points box's right edge";
    EXPECT_EQ(count(1112, 640, 6, 40, teal), 0) << "nothing of the box at the exercise's edge";
    // The frames stand 2 px outside the key: yellow, red, and a kind
    // without a colour of its own in the colour set before.
    picture("answer-frames", [] {
        io::drawAnswerFrame(0, io::noteToggles[36]);
        io::drawAnswerFrame(1, io::noteToggles[12]);
        glColor4f(0.0f, 0.0f, 1.0f, 1.0f);
        io::drawAnswerFrame(3, io::noteToggles[0]);
    });
    const struct {
        int32_t keyBottom;
        bool (*colour)(const Pixel&);
        const char* what;
    } frames[] = {{540, yellow, "C5's yellow frame"}, {360, red, "C3's red frame"}, {270, blue, "C2's frame"}};
    for (const auto& f : frames) {
        EXPECT_GT(count(526, f.keyBottom - 4, 44, 4, f.colour), 60) << f.what << " under the key";
        EXPECT_GT(count(526, f.keyBottom + 80, 44, 4, f.colour), 60) << f.what << " over the key";
        EXPECT_EQ(count(532, f.keyBottom + 4, 32, 72, f.colour), 0) << f.what << " leaves the key open";
    }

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

// The pictures put what the diagrams point at where the diagrams point: the
// spectra's peaks under the magnifier, the string's node on the division
// line, the symbols inside their cards, the ratio bars inside the outlines.
TEST_F(DataKitLesson102Illustrations, ThePicturesLieUnderTheMarksTheDiagramsDrawOverThem) {
    picture("spectra-4", [] { io::drawSpectrumComparison(4); });
    EXPECT_GT(count(80, 160, 6, 90, blue), 100) << "the sine's one peak at 131 Hz";
    EXPECT_EQ(count(100, 155, 400, 100, blue), 0) << "no second peak on the sine's side";
    for (int32_t x : {672, 712, 751}) EXPECT_GT(count(x - 3, 152, 7, 20, green), 20) << "the flute's peak at x " << x;

    // The series' small magnifier over the fifth partial (E5).
    picture("series-14", [] { io::drawIntervalOvertoneSeries(14, 1.0); });
    EXPECT_GT(count(826, 150, 9, 14, green), 15) << "the fifth peak inside the magnifier at 811..850";

    // The node of each divided string on the line the series draws across it.
    struct Division {
        int32_t step;
        int32_t y;
    };
    constexpr std::array<Division, 5> kDivisions{{{1, 0}, {4, 418}, {7, 368}, {10, 342}, {13, 328}}};
    for (const Division& d : kDivisions) {
        picture("series-" + std::to_string(d.step), [&] { io::drawIntervalOvertoneSeries(d.step, 1.0); });
        EXPECT_GT(count(188, 300, 5, 240, dark), 150) << "the string at x 190, step " << d.step;
        EXPECT_GT(count(150, 262, 80, 6, dark), 200) << "the lower clamp under y 269, step " << d.step;
        EXPECT_GT(count(150, 566, 80, 6, dark), 200) << "the upper clamp over y 565, step " << d.step;
        if (d.y == 0) {
            EXPECT_EQ(count(180, 280, 20, 280, red), 0) << "the whole string has no node";
        } else {
            EXPECT_GT(count(186, d.y - 3, 9, 7, red), 25) << "the node on the line at y " << d.y;
            EXPECT_EQ(count(180, d.y + 8, 20, 12, red), 0) << "nothing red above the node at " << d.y;
            EXPECT_EQ(count(180, d.y - 20, 20, 12, red), 0) << "nothing red below the node at " << d.y;
        }
    }

    // The lower row: P1 shows its plain circle, the others gather colours;
    // nothing reaches into the gaps between the cards.
    picture("grid-39-symbols", [] { io::drawOvertoneCharacteristicsGrid(39); });
    EXPECT_EQ(count(18, 312, 87, 98, coloured), 0) << "P1's circle alone (its label below y 310)";
    EXPECT_GT(count(20 + 90 * 11, 300, 85, 100, coloured), 800) << "m7's twelve symbols";
    for (int32_t i = 0; i < 11; ++i) {
        EXPECT_EQ(count(20 + 90 * i + 86, 280, 2, 130, coloured), 0) << "gap right of lower card " << i;
        EXPECT_EQ(count(20 + 90 * i + 86, 520, 2, 130, coloured), 0) << "gap right of upper card " << i;
    }

    // The ratio bars of the graphic view: 7 x 5 cells at x 226 + 11c, y 5 + 5d
    // from the picture's corner (10, 120).
    picture("timeline-2", [] { io::drawTimelinePicture(2, 10, 120); });
    EXPECT_GT(count(236, 125, 7, 455, coloured), 2800) << "the first column, every day";
    EXPECT_EQ(count(243, 120, 4, 465, coloured), 0) << "the gap right of the first column";
    EXPECT_EQ(count(236, 120, 7, 5, coloured), 0) << "below the first day";
    picture("timeline-5", [] { io::drawTimelinePicture(5, 10, 120); });
    // The cell the enlarged view shows: three fifths green over two red.
    // (The texture's filtering softens the cell's edges.)
    EXPECT_GE(count(544, 302, 7, 3, barGreen), 9) << "the enlarged cell's green part";
    EXPECT_EQ(count(544, 302, 7, 3, red), 0) << "no red in the upper three fifths";
    EXPECT_GE(count(544, 300, 7, 2, red), 6) << "the enlarged cell's red part";
    EXPECT_EQ(count(544, 300, 7, 2, barGreen), 0) << "no green in the lower two fifths";
    picture("timeline-1", [] { io::drawTimelinePicture(1, 10, 120); });
    EXPECT_GT(count(230, 140, 700, 420, green), 1000) << "the correct answers";
    EXPECT_GT(count(230, 140, 700, 420, red), 300) << "the missed answers";
}

}  // namespace

}  // namespace datakit_lesson_102_illustrations_test
