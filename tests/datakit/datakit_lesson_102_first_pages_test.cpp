// Lesson 102's first topics drawn as whole pages with the generated
// pictures: the script is played over the recording layer up to a frame
// (no window work, no sound), then that frame's page is drawn once and left
// in the artifact folder for people to look at. The checks find the marks
// each page puts where the script says.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "lessons/inside_our_methods/illustrations/simulated_screens.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "lessons/inside_our_methods/pages.h"
#include "lessons/inside_our_methods/timelines.h"
#include "media/shared_image_sets.h"
#include "music/song_options.h"
#include "narration.h"
#include "support/datakit_folder.h"
#include "support/gl_window.h"
#include "lesson_102_pages.h"
#include "window_picture.h"
#include "ui/widgets.h"

namespace datakit_lesson_102_first_pages_test {

namespace {

namespace io = vm::inside_our_methods;
using testing_support::Pixel;

// The pages of the first topics need no more than the shared page fixture.
class DataKitLesson102FirstPages : public lesson_102_pages::PageFixture {
protected:
    // Passes over the anchor topic's question (it needs a sound device).
    static bool question(int32_t frame) { return frame >= 19026 && frame < 19066; }
};

TEST_F(DataKitLesson102FirstPages, TheWelcomesCardsKeyboardAndSilentNight) {
    page(io::welcome, 300);
    // The four icons stand from y 520 up to the title's rule.
    for (int32_t x : {30, 230, 430, 630})
        EXPECT_GT(count(x + 60, 530, 190, 140, notGrey), 20000) << "the icon at x " << x;
    EXPECT_EQ(count(880, 560, 200, 120, notGrey), 0) << "no fifth icon";
    page(io::welcome, 1300);
    EXPECT_GT(count(480, 450, 200, 100, notGrey), 5000) << "the \"Mama\" card";
    EXPECT_GT(count(300, 280, 200, 100, notGrey), 5000) << "the \"mother\" card";
    page(io::welcome, 1700);
    EXPECT_GT(count(100, 150, 600, 400, notGrey), 20000) << "the keyboard and scale";
    page(io::welcome, 2790);
    // The cursor at 160 + 37 x 3.19 = 278 runs from y 450 to 650.
    EXPECT_GT(count(277, 450, 3, 200, notGrey), 150) << "the cursor";
}

// The voice range the page marks with two arrows at x 345 from y 520 to 634
// is the anchors picture's band, the Cs outside it.
TEST_F(DataKitLesson102FirstPages, TheAnchorsPictureUnderTheVoiceRangeArrows) {
    page(io::theAnchorPitchesMethodExplained, 18130);
    const auto band = [](const Pixel& p) { return p.g > p.r + 30 && p.g > p.b + 30; };
    EXPECT_GT(count(322, 525, 46, 105, band), 3500) << "the voice range between the arrows";
    EXPECT_EQ(count(322, 640, 46, 30, band), 0) << "nothing of it above y 634";
    EXPECT_EQ(count(322, 490, 46, 25, band), 0) << "nothing of it below y 520";
}

// The cursor points up at each note of "Silent Night" on the frame the clip
// sounds it (the clip starts with the cursor at frame 2753): the excerpt
// stands right above the cursor's top (y 650), in rows of the picture the
// other lessons never show. D4 (y 662.5) and F4 (y 667.5) stand between the
// staff lines, so their heads are all there is.
TEST_F(DataKitLesson102FirstPages, TheSilentNightCursorMeetsEachNoteAsItSounds) {
    const double eighth =
        vm::datakit::silentNightEighthSeconds(vm::datakit::narrationLimitSeconds("SilentNightC4.ogg"));
    struct Note {
        double eighthsBefore;
        int32_t y;  // the lowest of the head's three middle rows
    };
    constexpr std::array<Note, 3> kNotes{{{1.5, 661}, {7.5, 661}, {18, 666}}};
    for (const Note& n : kNotes) {
        const auto frame = static_cast<int32_t>(2753 + std::lround(n.eighthsBefore * eighth / 0.0464399));
        page(io::welcome, frame);
        const auto x = static_cast<int32_t>(160 + std::nearbyint(3.19 * (frame - 2753)));
        EXPECT_GT(count(x - 2, n.y, 5, 3, dark), 8) << "a note head over the cursor at frame " << frame;
        EXPECT_EQ(count(x + 10, n.y, 3, 3, dark), 0) << "room after the note at frame " << frame;
    }
}

TEST_F(DataKitLesson102FirstPages, TheLanguageTopicsPicturesWordsAndDrift) {
    page(io::learningAForeignLanguage, 5000);
    EXPECT_GT(count(130, 110, 500, 500, notGrey), 50000) << "picture 2";
    page(io::motivationAndProgress, 7660);
    EXPECT_GT(count(330, 445, 90, 30, blue), 30) << "\"lifelong\"";
    EXPECT_GT(count(570, 410, 60, 30, blue), 20) << "\"care\"";
    page(io::absolutePitchLikeAForeignLanguage, 11620);
    EXPECT_GT(count(100, 400, 950, 200, notGrey), 3000) << "the melody and its drift";
}

TEST_F(DataKitLesson102FirstPages, TheOptionsPageFilledAndTheNoteScreenAnswered) {
    page(io::theFunnelMethodExplained, 15614);
    for (int32_t row = 0; row < 6; ++row)
        EXPECT_GT(count(960, 604 - 83 * row + 10, 130, 60, notGrey), 1500) << "card row " << row;
    page(io::theAnchorPitchesMethodExplained, 19100, question);  // the question needs a sound device
    const vm::Widget& c3 = io::noteToggles[12];
    EXPECT_GT(count(c3.xLeft - 3, c3.yBottom - 3, 44, 4, green), 60) << "the green frame under C3's key";
    page(io::theAnchorPitchesMethodExplained, 22200, question);  // the question needs a sound device
    EXPECT_GT(count(100, 300, 900, 350, notGrey), 2000) << "the anchor staff";
}

}  // namespace

}  // namespace datakit_lesson_102_first_pages_test
