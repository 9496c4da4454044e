// Every song-screen composer drawn with the real pictures (image sets 6 and 7
// of the generated data folder) over one sung take of the fixture song: the
// take goes through the program's own analysis and judgement (see
// song_take_fixture.h). Pixel probes check what a singer sees: the pitch
// trace over the staff at the height of each note sung, in the colour of its
// judgement; the ball at the present moment; the panels free of the moving
// layers; the late-frame message only on the screens that show it. Every
// picture is saved in the artifact folder.
//
// Names starting with "DataKit" make CTest run the suite after the fixture
// that builds the generated folder.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "app/program_reset.h"
#include "core/stop.h"
#include "media/media_tables.h"
#include "music/exercise_parts.h"
#include "music/song_options.h"
#include "song/render/ball_trail.h"
#include "song/render/grand_staff.h"
#include "song/render/song_screens.h"
#include "song/render/song_panels.h"
#include "song/render/voice_traces.h"
#include "song_screen_fixture.h"
#include "song_take_fixture.h"
#include "staff_song_fixture.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"
#include "support/pixel_probe.h"
#include "support/sprite_probe.h"
#include "music/window_picture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace song_screen_pictures_test {

namespace {

using testing_support::Colour;

constexpr Colour hitGreen{0, 140, 0};
constexpr Colour tooHighYellow{204, 204, 0};
constexpr Colour trailViolet{102, 0, 255};

using screen_test::detune;
constexpr int32_t kNowMs = screen_test::kScreenNowMs;

class DataKitSongScreens : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GL_WINDOW();
        vm::resetSharedState();
        pictures_.emplace(true);
        ASSERT_TRUE(pictures_->loaded());
        singFixture();
    }
    void TearDown() override {
        glDisable(GL_DEPTH_TEST);
        pictures_.reset();
        staff_test::unloadFixtureSong();
        vm::resetSongOptions();
    }

    static void singFixture() {
        screen_test::dressFixtureSong();
        take_test::singUntil(kNowMs, detune);
        vm::exercisePoints[14] = 3;
    }

    static void draw(vm::SongComposer composer) {
        testing_support::clearGlWindow();
        const int32_t now = vm::frameClock.audioClock;
        const int32_t m = vm::songPlayhead.melodyCursor;
        const int32_t c = vm::songPlayhead.currentChordIndex + 1;
        switch (composer) {
            case vm::SongComposer::replay: vm::drawReplaySongScreen(now, m, c); break;
            case vm::SongComposer::singing: vm::drawSingingSongScreen(now, m); break;
            case vm::SongComposer::overlay:
                glClear(GL_COLOR_BUFFER_BIT);
                vm::drawSingingSongOverlay(now, m);
                break;
            case vm::SongComposer::playback: vm::drawPlaybackSongScreen(now, m, c); break;
            case vm::SongComposer::replayPlayback: vm::drawReplayPlaybackScreen(now, m, c); break;
            case vm::SongComposer::plain: vm::drawPlainSongScreen(now, m); break;
            case vm::SongComposer::noteLayers:
                glClear(GL_COLOR_BUFFER_BIT);
                glEnable(GL_DEPTH_TEST);
                vm::drawSongNoteLayers(0, m);
                break;
        }
        glFinish();
    }

    // A sung note's pitch shows over the staff where it was sung, at the
    // height of its frequency, in the colour of its judgement.
    static void expectTraceOver(int32_t k, Colour ink) {
        const vm::SongNote& n = vm::melodyNotes[static_cast<std::size_t>(k)];
        const vm::StaffView view = vm::currentStaffView();
        const int left = static_cast<int>(vm::playedX(n, view)) + 6;
        const int width = static_cast<int>(n.lengthMs * static_cast<double>(vm::songTiming.pixelsPerMs)) - 12;
        const double f = take_test::noteFrequency(n) * std::pow(2.0, detune(k) / 1200);
        const int y = 300 + static_cast<int>(std::lround(vm::frequencyToHeight(f)));
        const testing_support::Blob trace = testing_support::blobOf(ink, left, y - 6, width > 4 ? width : 4, 13);
        SCOPED_TRACE(::testing::Message() << "note " << k << " at x " << left << ".." << left + width << ", y " << y);
        // The line (1 px wide inside the loudness band, else 3) runs along
        // most of the note.
        EXPECT_GT(trace.count, width * 4 / 5) << "no pitch trace over the note";
    }

    // No pixel of the moving layers inside the box.
    static void expectClearOfTraces(int x, int y, int width, int height, const char* what) {
        int painted = 0;
        for (const testing_support::Pixel& p : testing_support::readPixels(x, y, width, height))
            if (testing_support::near(p, hitGreen, 8) || testing_support::near(p, tooHighYellow, 8) ||
                testing_support::near(p, trailViolet, 8))
                ++painted;
        EXPECT_EQ(painted, 0) << "trace or trail inside " << what;
    }

    // Pixels that are not the light grey background.
    static int inkPixels(int x, int y, int width, int height) {
        int ink = 0;
        for (const testing_support::Pixel& p : testing_support::readPixels(x, y, width, height))
            if (!testing_support::near(p, {230, 230, 230}, 12)) ++ink;
        return ink;
    }

    static bool lateMessageShown() { return testing_support::darkPixels(20, 628, 220, 14) > 20; }

    std::optional<testing_support::GeneratedPictures> pictures_;
};

TEST_F(DataKitSongScreens, SingingScreenShowsTheTakeOverTheStaff) {
    vm::songOptions.showPitchWithAmplitude = false;
    draw(vm::SongComposer::singing);
    testing_support::saveWindowPicture("song-screen-singing.png");
    for (int32_t k : {0, 5, 6}) expectTraceOver(k, hitGreen);
    expectTraceOver(4, tooHighYellow);
    // The Bull's eye panel and the tempo line stay clear.
    expectClearOfTraces(5, 600, vm::songTiming.staffNotesX - 5, 160, "the panel");
    EXPECT_GT(testing_support::darkPixels(10, 725, 300, 30), 50) << "Bull's eye text";
    EXPECT_FALSE(lateMessageShown());
}

TEST_F(DataKitSongScreens, ReplayScreenShowsTheBallAtTheNowLine) {
    vm::songOptions.showPitchWithAmplitude = true;
    draw(vm::SongComposer::replay);
    testing_support::saveWindowPicture("song-screen-replay.png");
    for (int32_t k : {0, 5, 6}) expectTraceOver(k, hitGreen);
    // The ball: the trail's last point, 3 px right of its time.
    const vm::BallTrail& trail = vm::ballTrail;
    ASSERT_GE(trail.pointCount, 2);
    const auto last = static_cast<std::size_t>(trail.pointCount - 1);
    const int ballX = static_cast<int>(std::lround(vm::songTiming.staffNotesX + 3 +
                                                   (trail.pointX[last] - vm::songClock.displayOriginTime) *
                                                       static_cast<double>(vm::songTiming.pixelsPerMs)));
    const int ballY = static_cast<int>(std::lround(650 + trail.pointHeight[last]));
    EXPECT_TRUE(testing_support::lineNear(ballX - 1, ballY, trailViolet)) << "ball at " << ballX << "," << ballY;
    EXPECT_NEAR(ballX - 3, vm::nowLineX(vm::frameClock.audioClock, vm::songPlayhead.melodyCursor), 2.0) << "the ball at the present moment";
    expectClearOfTraces(5, 667, vm::songTiming.staffNotesX - 20, 80, "the score panel");
    EXPECT_FALSE(lateMessageShown());

    // A late frame (the frame timer's judgement) says so on the replay and
    // singing screens only.
    vm::frameClock.frameLate = true;
    draw(vm::SongComposer::replay);
    EXPECT_TRUE(lateMessageShown());
    testing_support::saveWindowPicture("song-screen-replay-late.png");
    draw(vm::SongComposer::singing);
    EXPECT_TRUE(lateMessageShown());
    for (vm::SongComposer quiet : {vm::SongComposer::playback, vm::SongComposer::replayPlayback, vm::SongComposer::plain}) {
        draw(quiet);
        EXPECT_FALSE(lateMessageShown()) << "composer " << static_cast<int>(quiet);
    }
    // Of the grand-staff screens only the singing one.
    testing_support::clearGlWindow();
    vm::drawGrandStaffSingingScreen(vm::frameClock.audioClock, vm::songPlayhead.melodyCursor, 0);
    EXPECT_TRUE(lateMessageShown()) << "grand-staff singing screen";
    testing_support::clearGlWindow();
    vm::drawGrandStaffSongScreen(vm::frameClock.audioClock, vm::songPlayhead.melodyCursor, 0);
    EXPECT_FALSE(lateMessageShown()) << "grand-staff song screen";
}

TEST_F(DataKitSongScreens, GrandStaffSingingScreenShowsTheTakeOverTheWholeSong) {
    vm::songOptions.showPitchWithAmplitude = false;
    testing_support::clearGlWindow();
    vm::drawGrandStaffSingingScreen(vm::frameClock.audioClock, vm::songPlayhead.melodyCursor, 0);
    glFinish();
    testing_support::saveWindowPicture("song-screen-grand-staff-singing.png");
    // The trace lies over the notes as on the song screen (one pixel further
    // right, as the grand staff's notes).
    for (int32_t k : {0, 5, 6}) expectTraceOver(k, hitGreen);
    expectTraceOver(4, tooHighYellow);
    EXPECT_FALSE(lateMessageShown());
}

TEST_F(DataKitSongScreens, EveryOtherComposer) {
    const std::pair<vm::SongComposer, const char*> screens[] = {
        {vm::SongComposer::overlay, "song-screen-overlay.png"},
        {vm::SongComposer::playback, "song-screen-playback.png"},
        {vm::SongComposer::replayPlayback, "song-screen-replay-playback.png"},
        {vm::SongComposer::plain, "song-screen-plain.png"},
        {vm::SongComposer::noteLayers, "song-screen-note-layers.png"},
    };
    for (const auto& [composer, name] : screens) {
        SCOPED_TRACE(name);
        draw(composer);
        testing_support::saveWindowPicture(name);
        // The staff's notes stand on every screen.
        EXPECT_GT(inkPixels(vm::songTiming.staffNotesX, 380, 600, 200), 2000);
        if (composer == vm::SongComposer::overlay) {
            expectTraceOver(0, hitGreen);
            expectTraceOver(4, tooHighYellow);
        } else {
            // Over the sung notes: left of the current note's green head and
            // of the now line (the trail's colour), below the current chord
            // symbol (green).
            const vm::SongNote& current = vm::melodyNotes[static_cast<std::size_t>(vm::songPlayhead.melodyCursor - 1)];
            const int currentX = static_cast<int>(vm::playedX(current, vm::currentStaffView()));
            expectClearOfTraces(vm::songTiming.staffNotesX, 300, currentX - 5 - vm::songTiming.staffNotesX, 270,
                                "a screen without traces");
        }
    }
    // A blind exercise keeps the staff lines but not the heads.
    vm::songOptions.blindExercise = true;
    draw(vm::SongComposer::singing);
    testing_support::saveWindowPicture("song-screen-singing-blind.png");
    const int blindInk = inkPixels(vm::songTiming.staffNotesX + 10, 470, 600, 100);
    vm::songOptions.blindExercise = false;
    draw(vm::SongComposer::singing);
    EXPECT_LT(blindInk + 1000, inkPixels(vm::songTiming.staffNotesX + 10, 470, 600, 100));
}

}  // namespace

}  // namespace song_screen_pictures_test
