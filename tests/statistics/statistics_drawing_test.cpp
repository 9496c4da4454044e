// What the statistics screens draw, read back from the GL test window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "statistics/statistics_overview.h"
#include "statistics/statistics_pages.h"
#include "statistics/timeline_statistics.h"
#include "support/pixel_probe.h"
#include "ui/screen_template.h"
#include "ui/text_editing.h"
#include "ui/widgets.h"
#include "userdata/users_file.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace statistics_drawing_test {

namespace {

using testing_support::Colour;
using testing_support::pixelIs;

constexpr Colour kRed{255, 0, 0};
constexpr Colour kGreen{0, 255, 0};
constexpr Colour kBackground{230, 230, 230};
// The fractions are scaled by 255 and the remainder is cut: 0.5 gives 127.5 and so 127, 0.3 gives
// 76.5 and so 76.
constexpr Colour kMarker{51, 25, 76};        // (0.2, 0.1, 0.3)
constexpr Colour kBarBackground{127, 0, 76}; // (0.5, 0, 0.3)

// Saves user record 1 before a test and puts it back afterwards, because a test may overwrite its
// note statistics in the shared user table. The GL window is not made here: each test asks for it
// with REQUIRE_GL_WINDOW before it draws.
class StatisticsDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        saved = vm::users[1];
        vm::resetWidgetToolkit();
    }
    void TearDown() override {
        vm::users[1] = saved;
        vm::session.currentUserNumber = 0;
        vm::session.currentUserName.clear();
    }
    vm::UserRecord saved;
};

TEST_F(StatisticsDrawing, AHalfStepSharpPutsTheMarkerTwentyEightPixelsRight) {
    REQUIRE_GL_WINDOW();
    // The notes array starts at kFirstStatisticsNote, so a note number has to be reduced by it
    // before it can serve as an index.
    vm::NoteStatistics& c4 = vm::users[1].notes[27 - vm::kFirstStatisticsNote];
    c4 = {};
    c4.name = "C4";
    const double f = vm::noteFrequencies[27] * std::pow(2.0, 1.0 / 12.0);
    // Fifty samples of one and the same pitch: with L = log(f) the sums are 50 L and 50 L squared,
    // so the mean is L and the variance, the second sum / 50 minus L squared, is 0 apart from
    // rounding.
    c4.voicedSamples = 50;
    c4.sumLogFreq = 50 * std::log(f);
    c4.sumLogFreqSquared = 50 * std::log(f) * std::log(f);
    testing_support::clearGlWindow();
    int32_t rowOffset = 0;
    // rowOffset goes in and comes out: the call lowers it by 20, the height of one row. It is not
    // set back further down, so the next note is drawn one row lower, at y 510 to 530.
    vm::statistics_pages::drawNoteStatisticsPage(1, 27, rowOffset);
    EXPECT_EQ(rowOffset, -20);
    // The row lies at y 530; the marker at 865 + 27.7 runs from 530 to 550.
    EXPECT_TRUE(testing_support::lineNear(893, 540, kMarker));
    // Two probes inside the bar, on the flat side of the zero position at 865, and one past its
    // right end.
    EXPECT_TRUE(pixelIs(850, 540, kBarBackground));
    EXPECT_TRUE(pixelIs(806, 540, kBarBackground));
    EXPECT_TRUE(pixelIs(930, 540, kBackground));
    EXPECT_FALSE(testing_support::lineNear(866, 540, kMarker)) << "the zero line is the screen's, not the row's";
    EXPECT_GT(testing_support::darkPixels(35, 528, 60, 14), 5) << "the cells";

    // A note nobody sang: its counts and "n/a", no bar.
    testing_support::clearGlWindow();
    vm::statistics_pages::drawNoteStatisticsPage(1, 28, rowOffset);
    EXPECT_TRUE(pixelIs(850, 520, kBackground));
    EXPECT_GT(testing_support::darkPixels(635, 508, 40, 14), 5) << "n/a";
}

TEST_F(StatisticsDrawing, SuccessCellsAreRedFromTheBottomAndGreenAbove) {
    REQUIRE_GL_WINDOW();
    struct Case {
        int misses, hits, red;
    };
    // The expected red rows are 5 * misses / (misses + hits), taken to the nearest whole row: 1 of
    // 4 gives 1.25 and so 1, 3 of 4 gives 3.75 and so 4, while the tie 2.5 for 1 of 2 goes to 2.
    for (const Case& c : {Case{1, 3, 1}, Case{1, 1, 2}, Case{3, 1, 4}, Case{4, 0, 5}, Case{0, 4, 0}}) {
        SCOPED_TRACE(std::to_string(c.misses) + "/" + std::to_string(c.hits));
        testing_support::clearGlWindow();
        vm::statistics_overview::drawSuccessBar(300, 300, c.misses, c.hits);
        // Columns 300 and 306 are the outer edges of a bar seven pixels wide and five high. The
        // two probes after the loop lie just past its right and top edges.
        for (int row = 0; row < 5; ++row)
            for (int x : {300, 306}) EXPECT_TRUE(pixelIs(x, 300 + row, row < c.red ? kRed : kGreen)) << row;
        EXPECT_TRUE(pixelIs(307, 302, kBackground));
        EXPECT_TRUE(pixelIs(303, 305, kBackground));
    }
    testing_support::clearGlWindow();
    // Without attempts the share of misses would be 0 / 0, so this case has no colour to show.
    vm::statistics_overview::drawSuccessBar(300, 300, 0, 0);
    EXPECT_TRUE(pixelIs(303, 302, kBackground)) << "an untrained category stays blank";
}

TEST_F(StatisticsDrawing, WithoutASignedInUserTheScreensDrawTheirFramesAndQuitWorks) {
    REQUIRE_GL_WINDOW();
    vm::session.currentUserNumber = 0;  // no record holds it
    vm::session.currentUserName.clear();
    vm::statistics_pages::createStatisticsPagesWidgets();
    vm::statistics_overview::createStatisticsOverviewWidgets();
    vm::timeline_statistics::createTimelineStatisticsWidgets();
    for (vm::ScreenUnit* unit : {&vm::statistics_pages::unit, &vm::statistics_overview::unit,
                                 &vm::timeline_statistics::unit}) {
        // The same start value serves for the three screens. It differs from lessonMenuScreen, so
        // the check after Return shows that leaving really changed it.
        vm::session.currentScreen = vm::statisticsPagesScreen;
        for (int frame = 0; frame < 3; ++frame) vm::displayTemplateScreen(*unit);  // entering, then two frames
        // Return goes straight to the keyboard handler; the frame after it carries out what the
        // key asked for.
        vm::templateKeyboard(*unit, vm::kReturnKey, 0, 0);
        vm::displayTemplateScreen(*unit);
        EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
        EXPECT_EQ(unit->screenPhase, 0);
    }
    // The export form with its totals of 0.
    vm::session.currentScreen = vm::timelineStatisticsScreen;
    // Quitting left the unit in phase 0, so this frame enters the screen again. Setting
    // pendingAction then stands in for a click on Export, and the next frame acts on it.
    vm::displayTemplateScreen(vm::timeline_statistics::unit);
    vm::timeline_statistics::unit.pendingAction = vm::timeline_statistics::kExport;
    vm::displayTemplateScreen(vm::timeline_statistics::unit);
    EXPECT_EQ(vm::timeline_statistics::timelineScreenMode, vm::timeline_statistics::kExportForm);
    EXPECT_EQ(vm::timeline_statistics::exportTrainingDays, 0);
    EXPECT_EQ(vm::timeline_statistics::exportTotalHits, 0);
    EXPECT_EQ(vm::timeline_statistics::exportTotalMisses, 0);
    vm::timeline_statistics::unit.pendingAction = vm::timeline_statistics::kQuit;
    vm::displayTemplateScreen(vm::timeline_statistics::unit);
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    // Opening the form starts an edit of the age, so quitting from there has to end that edit as
    // well.
    EXPECT_FALSE(vm::toolkit.textEditActive);
}

}  // namespace

}  // namespace statistics_drawing_test
