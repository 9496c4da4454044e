// Lesson 102's topic 21 drawn as whole pages with the generated pictures,
// frame by frame over the recording layer (lesson_102_pages.h): the
// simulated interval screen, the Major Third's song, the melded third, the
// two fifths with their brackets and the chart with its verdicts.
#include <AL/al.h>
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <optional>

#include "lessons/inside_our_methods/illustrations/interval_demo.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lesson_102_pages.h"
#include "lesson_102_song_state.h"
#include "media/media_tables.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/voice_players.h"
#include "support/al_device.h"

namespace datakit_lesson_102_step_page_test {

namespace {

namespace io = vm::inside_our_methods;

class DataKitLesson102StepPages : public lesson_102_pages::PageFixture {
protected:
    void SetUp() override {
        PageFixture::SetUp();
        if (IsSkipped()) return;
        // The Major Third's song goes onto the song source, the intervals
        // onto the voices' sources.
        REQUIRE_AL_DEVICE();
        if (!alIsSource(vm::soundSources[vm::kAccompanimentSource])) vm::loadSampleTables(320);
        kept.emplace();
        // The interval screen as the topics before set it up.
        io::prepareIntervalExercise(false, false);
        io::placeIntervalAnswerButtons(2);
        io::setIntervalToggleFaces(true);
    }
    void TearDown() override {
        vm::stopAllVoices();
        // The song loaded at 30032 set the song engine's beat and view.
        if (kept) kept->restore();
        PageFixture::TearDown();
    }
    std::optional<lesson_102_song_state::KeptSongState> kept;
};

TEST_F(DataKitLesson102StepPages, TheIntervalScreenTheSongAndTheMeldedThird) {
    page(io::simulateIntervalStepByStep, 29230);
    EXPECT_GT(count(20, 150, 1100, 500, notGrey), 20000) << "the interval screen and its grid";
    page(io::simulateIntervalStepByStep, 30100);
    EXPECT_GT(count(20, 280, 480, 360, dark), 500) << "the song's opening on the staff";
    // Under the song's first two notes (x 168 and 240 on this song): the
    // red bracket at y 340 and its "M3".
    EXPECT_GT(count(160, 336, 90, 8, red), 100) << "the bracket under the song's first interval";
    EXPECT_GT(count(180, 310, 50, 22, red), 30) << "the bracket's label";
    page(io::simulateIntervalStepByStep, 30950);
    EXPECT_GT(count(20, 280, 480, 400, notGrey), 5000) << "the harmonic third";
}

TEST_F(DataKitLesson102StepPages, TwoFifthsWithTheirBracketsAndTheJudgedChart) {
    page(io::simulateIntervalStepByStep, 31300);
    // The red brackets at y 340 from x 190 to 230 and from 375 to 415.
    EXPECT_GT(count(185, 336, 50, 8, red), 40) << "the first fifth's bracket";
    EXPECT_GT(count(370, 336, 50, 8, red), 40) << "the second fifth's bracket";
    for (std::size_t v = 1; v <= 4; ++v) EXPECT_EQ(vm::exerciseVoices[v].x, 332) << v;
    page(io::simulateIntervalStepByStep, 33250);
    EXPECT_GT(count(100, 440, 280, 160, notGrey), 5000) << "the chart";
    EXPECT_GT(count(122, 482, 300, 128, notGrey), 10000) << "the three verdicts";
}

}  // namespace

}  // namespace datakit_lesson_102_step_page_test
