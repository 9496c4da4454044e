// Lesson 102's copy of the interval-recognition screen without a window: the
// grid and controls as set up and in both layouts, where the two notes stand
// as the animation runs, the labels, and the bracket over the song's first
// interval.
#include "lessons/inside_our_methods/illustrations/interval_demo.h"

#include <gtest/gtest.h>

#include <string>

#include "core/stop.h"
#include "exercises/singing/learning_box.h"
#include "lessons/inside_our_methods/illustrations/simulated_screens.h"
#include "lessons/inside_our_methods/illustrations/song_buttons.h"
#include "lessons/inside_our_methods/quiz_topics.h"
#include "media/shared_image_sets.h"
#include "music/song_fixtures.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "support/temp_folder.h"

namespace interval_demo_test {

namespace {

namespace io = vm::inside_our_methods;
using io::DemoNotePlaces;

TEST(IntervalDemoNotes, WhereTheTwoNotesStand) {
    const struct {
        int32_t kind, value;
        bool melodic;
        int32_t y1, y2;
        DemoNotePlaces places;
    } cases[] = {
        // Kind 4, melodic: apart, both lowered by 5 x round(6 value / 40), halves to even.
        {4, 0, true, 470, 490, {227, 292, 0}},
        {4, 10, true, 470, 490, {227, 292, 10}},  // 1.5 -> 2
        {4, 20, true, 470, 490, {227, 292, 15}},
        {4, 30, true, 470, 490, {227, 292, 20}},  // 4.5 -> 4
        {4, 40, true, 470, 490, {227, 292, 30}},
        // Harmonic kind 4 and the other kinds come together at 252.
        {4, 40, false, 470, 490, {252, 252, 0}},
        {1, 0, true, 470, 490, {227, 292, 0}},
        {5, 40, true, 470, 490, {252, 252, 0}},
        {1, 48, true, 470, 490, {257, 244, 0}},  // past each other
        // Kind 9 spreads notes less than 20 px apart.
        {9, 40, true, 470, 480, {242, 262, 0}},
        {9, 40, true, 470, 490, {252, 252, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(io::demoNotePlaces(c.kind, c.value, c.melodic, c.y1, c.y2), c.places)
            << "kind " << c.kind << " value " << c.value;
}

TEST(IntervalDemoTexts, LabelsNamesAndTheHalfStepScale) {
    EXPECT_EQ(io::demoModeLabel(5, 39), "Ascending");
    EXPECT_EQ(io::demoModeLabel(5, 40), "Harmonic");
    EXPECT_EQ(io::demoModeLabel(4, 40), "Ascending");
    EXPECT_EQ(io::demoModeLabel(1, 40), "");
    EXPECT_EQ(io::demoIntervalName(4), "Major Third");
    EXPECT_EQ(io::demoIntervalName(12), "Perfect Octave");
    EXPECT_EQ(io::demoIntervalName(13), "");
    ASSERT_EQ(io::kHalfStepScale.size(), 89u);
    for (int32_t c = 0; c <= 12; ++c) {
        const std::string number = std::to_string(c);
        // The character at x 551 + 45c is the number's last digit.
        const std::size_t last = static_cast<std::size_t>((551 + 45 * c - 299) / 9);
        EXPECT_EQ(io::kHalfStepScale.substr(last + 1 - number.size(), number.size()), number) << c;
        EXPECT_EQ(io::kHalfStepScale[last - number.size()], ' ') << c;
    }
}

// Kind 8 draws the quiz's song as far as it was written out on the lessons'
// song staff: never with the now line of a song still playing, and with
// nothing on the staff for a song code that names no interval.
TEST(IntervalDemoSong, TheSongAsShownWithItsBracketAndNothingForACodeBelowThree) {
    const int32_t savedCount = vm::melodyNoteCount;
    const std::array<vm::SongNote, 3> savedNotes{vm::melodyNotes[0], vm::melodyNotes[1], vm::melodyNotes[2]};
    const vm::SongClock savedClock = vm::songClock;
    const io::IntervalDemoState savedDemo = io::intervalDemo;
    const io::SongQuiz savedQuiz = io::songQuiz;
    vm::melodyNoteCount = 3;
    for (std::size_t k = 0; k < 3; ++k) {
        vm::melodyNotes[k] = {};
        vm::melodyNotes[k].startMs = static_cast<int32_t>(500 * k);
    }
    io::intervalDemo.shownSongLength = 3;
    vm::songClock.currentNoteIndex = 2;
    io::songQuiz.shownSongTicks = 10;  // still inside the view: the quiz's page would draw its now line
    const struct {
        int32_t code;
        vm::SongStaffPlan plan;
    } cases[] = {
        {7, {3, 2, false, 0, true}},  // the Major Third's song: three notes shown, drawn as the quiz counts them
        {3, {3, 2, false, 0, true}},  // a unison still has its bracket
        {2, {}},
        {0, {}},
    };
    for (const auto& c : cases) {
        io::intervalDemo.demoQuestionNote = c.code;
        EXPECT_EQ(io::revealedSongPlan(), c.plan) << c.code;
    }
    vm::melodyNoteCount = savedCount;
    std::copy(savedNotes.begin(), savedNotes.end(), vm::melodyNotes.begin());
    vm::songClock = savedClock;
    io::intervalDemo = savedDemo;
    io::songQuiz = savedQuiz;
}

// The set-up with the faces taken as loaded and a song list to read.
class IntervalDemoSetUp : public testing::Test {
protected:
    void SetUp() override {
        savedOptions = vm::songOptions;
        savedBox = vm::singing::learningBox;
        vm::intervalButtonImagesLoaded = true;
        for (std::size_t k = 0; k < 52; ++k) {
            vm::intervalButtonTextures[k] = static_cast<GLuint>(3000 + k);
            vm::intervalButtonLitTextures[k] = static_cast<GLuint>(4000 + k);
        }
        std::string text;
        for (int i = 0; i < 26; ++i) text += "label     07     123    C4    Song\n";
        data.folder().write(vm::kMelodyNamesPath, text);
        io::intervalDemo = {};
        // The time-limit field shows the quiz's limit, which a lesson test
        // run before this one may have left set from its tempo.
        io::quiz = {};
        io::intervalDemo.intervalNoteSelected[26] = 1;
        io::intervalDemo.intervalNoteSelected[5] = 1;
        io::prepareIntervalExercise(false, false);
    }
    void TearDown() override {
        vm::intervalButtonImagesLoaded = false;
        vm::intervalButtonTextures.fill(0);
        vm::intervalButtonLitTextures.fill(0);
        vm::songOptions = savedOptions;
        vm::singing::learningBox = savedBox;
    }
    testing_support::TempDataFolder data;
    lesson_test::StopsThrow stops;
    vm::SongOptions savedOptions;
    vm::singing::LearningBox savedBox;
};

TEST_F(IntervalDemoSetUp, FlagsFacesAndControls) {
    const auto& flags = io::intervalDemo.intervalNoteSelected;
    EXPECT_EQ(flags[0], 1);
    EXPECT_EQ(flags[49], 1);
    EXPECT_EQ(flags[26], 0);  // without button 26
    EXPECT_EQ(flags[5], 1);   // the others keep theirs
    const auto& keys = io::insideOurMethodsIntervalToggles;
    EXPECT_EQ(keys[0].value, 0);
    EXPECT_EQ(keys[1].value, 1);
    EXPECT_EQ(keys[7].image0Texture, 4007u);
    EXPECT_EQ(keys[7].image1Texture, 4007u);  // both lit after the set-up
    io::setIntervalToggleFaces(true);
    EXPECT_EQ(keys[50].image0Texture, 3050u);
    const io::IntervalDemoControls& c = io::intervalDemoControls;
    EXPECT_EQ(c.voiceList.caption, "flute");
    EXPECT_EQ(c.tempoField.caption, "60");
    EXPECT_EQ(c.timeLimitField.caption, "5000");
    EXPECT_EQ(c.trainingModeRadio.value, 1);
    EXPECT_EQ(c.onlyCMajor[2].xLeft, 776);
    EXPECT_EQ(vm::songOptions.assistanceVoice, 1);
    EXPECT_EQ(io::insideOurMethodsMelodyNames[0].ascendingSongName, "Song");
}

TEST_F(IntervalDemoSetUp, LayoutsMoveTheGridAndControlsFromWhereTheyWereDefined) {
    const auto& keys = io::insideOurMethodsIntervalToggles;
    const io::IntervalDemoControls& c = io::intervalDemoControls;
    const struct {
        int32_t layout;
        int32_t key0x, key0y, key48x, key48y, key49y, goY, harmonicY;
    } cases[] = {
        {0, 35, 270, 575, 540, 270, 140, 205},  // as defined: 0 changes nothing
        {1, 35, 240, 575, 510, 240, 110, 175},
        {2, 535, 270, 1075, 540, 270, 140, 175},
        {2, 535, 270, 1075, 540, 270, 140, 175},  // again: no further
        {1, 35, 240, 575, 510, 240, 110, 175},
    };
    for (const auto& l : cases) {
        io::placeIntervalAnswerButtons(l.layout);
        EXPECT_EQ(keys[0].xLeft, l.key0x) << l.layout;
        EXPECT_EQ(keys[0].yBottom, l.key0y) << l.layout;
        EXPECT_EQ(keys[0].xRight - keys[0].xLeft, 36);
        EXPECT_EQ(keys[48].xLeft, l.key48x) << l.layout;
        EXPECT_EQ(keys[48].yBottom, l.key48y) << l.layout;
        EXPECT_EQ(keys[49].yBottom, l.key49y) << l.layout;
        EXPECT_EQ(keys[13].xLeft, l.key0x + 45) << l.layout;
        EXPECT_EQ(c.goButton.yBottom, l.goY) << l.layout;
        EXPECT_EQ(c.harmonic.yBottom, l.harmonicY) << l.layout;
    }
}

}  // namespace

}  // namespace interval_demo_test
