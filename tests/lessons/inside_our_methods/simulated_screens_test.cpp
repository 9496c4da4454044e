// Lesson 102's copies of the options page and the note-recognition screen
// without a window: the page as its set-up leaves it, the keys' places in the
// three layouts against the real screens', their faces, the frame around
// them, the score and the voices of one note.
#include "lessons/inside_our_methods/illustrations/simulated_screens.h"

#include <gtest/gtest.h>

#include "exercises/options/sing_the_note_options.h"
#include "exercises/recognition/pitch_identification.h"
#include "exercises/singing/learning_box.h"
#include "lessons/inside_our_methods/lesson.h"
#include "media/shared_image_sets.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"

namespace simulated_screens_test {

namespace {

namespace io = vm::inside_our_methods;
using io::DemoPlace;

// Faces told apart by their names: plain 1000 + i, lit 2000 + i.
class SimulatedScreens : public testing::Test {
protected:
    // Each test works on the program's own globals, so they are copied first and only then
    // overwritten. createSingOptionsDemoButtons comes last because the page takes over values set
    // here: the 75 in AcceptMinimum is expected back as the caption "75".
    void SetUp() override {
        savedPlain = vm::noteButtonTextures;
        savedLit = vm::noteButtonLitTextures;
        savedOptions = vm::songOptions;
        savedBox = vm::singing::learningBox;
        savedPoints = vm::exercisePoints;
        savedDemo = io::insideOurMethodsDemoState;
        // The texture names are bare numbers that no GL call has made, so the tests need no
        // graphics context. The plain and lit ranges don't overlap, and a mixed-up face shows in
        // the failing number.
        for (std::size_t i = 0; i < vm::noteButtonTextures.size(); ++i) {
            vm::noteButtonTextures[i] = static_cast<GLuint>(1000 + i);
            vm::noteButtonLitTextures[i] = static_cast<GLuint>(2000 + i);
        }
        vm::songOptions.AcceptMinimum = 75;
        vm::songOptions.showScope = false;
        vm::songOptions.showAmplitudeProgression = true;
        // Starts at 1 so that the 0 expected after the set-up proves that the set-up itself resets
        // it.
        vm::songOptions.trainingsMode = 1;
        io::createSingOptionsDemoButtons();
    }
    // Runs after a failed expectation as well, so the next test doesn't inherit made-up faces,
    // settings or points.
    void TearDown() override {
        vm::noteButtonTextures = savedPlain;
        vm::noteButtonLitTextures = savedLit;
        vm::songOptions = savedOptions;
        vm::singing::learningBox = savedBox;
        vm::exercisePoints = savedPoints;
        io::insideOurMethodsDemoState = savedDemo;
    }
    // The size has to match the global arrays, or the copies in SetUp and TearDown won't compile.
    std::array<GLuint, 49> savedPlain{}, savedLit{};
    io::DemoState savedDemo;
    vm::SongOptions savedOptions;
    vm::singing::LearningBox savedBox;
    std::array<int32_t, vm::kExercisePointCount> savedPoints{};
};

TEST_F(SimulatedScreens, TheOptionsPageAfterItsSetUp) {
    const io::SingOptionsDemoWidgets& w = io::insideOurMethodsSingOptionsDemoWidgets;
    EXPECT_EQ(w.voiceList.caption, "mute");
    EXPECT_EQ(w.acceptMinimumField.caption, "75");
    EXPECT_EQ(w.randomNoteField.caption, "12");
    EXPECT_EQ(w.tempoField.caption, "60");
    EXPECT_EQ(w.scopeToggle.value, 0);     // on
    EXPECT_EQ(w.loudnessToggle.value, 1);  // off
    // The radio stands at 1 while trainingsMode is back at 0, so the one number can't be read as
    // the other.
    EXPECT_EQ(w.trainingModeRadio.value, 1);
    EXPECT_EQ(w.trainingModeRadio.xLeft, 35);
    EXPECT_EQ(w.tempoField.style, 4);
    EXPECT_EQ(vm::songOptions.trainingsMode, 0);
    // Card slots count from 1; entry 0 is not checked.
    for (int32_t slot = 1; slot <= io::kDemoCardSlots; ++slot)
        EXPECT_EQ(io::insideOurMethodsDemoState.learningBoxSlots[static_cast<std::size_t>(slot)], io::kEmptyDemoCard);
    // Every key plain, the second keys wearing C3, C4 and C5.
    const struct {
        // Keys 0 to 48 have a face of their own, while 49 to 51 borrow one at (key - 48) * 12: key
        // 50 takes face 24, hence 1024 and 2024.
        int32_t key;
        GLuint plain, lit;
    } faces[] = {{0, 1000, 2000}, {48, 1048, 2048}, {49, 1012, 2012}, {50, 1024, 2024}, {51, 1036, 2036}};
    for (const auto& f : faces) {
        const vm::Widget& key = io::noteToggles[static_cast<std::size_t>(f.key)];
        EXPECT_EQ(key.value, 1) << f.key;
        EXPECT_EQ(key.image1Texture, f.plain) << f.key;
        EXPECT_EQ(key.image0Texture, f.lit) << f.key;
        EXPECT_EQ(key.image0Width, 128);
    }
    // With true both images of a key become the plain face, with false both become the lit one, so
    // the key looks the same whatever its value is. Key 50 still goes through its borrowed face
    // 24.
    io::setNoteButtonFaces(true);
    EXPECT_EQ(io::noteToggles[50].image0Texture, 1024u);
    EXPECT_EQ(io::noteToggles[50].image1Texture, 1024u);
    io::setNoteButtonFaces(false);
    EXPECT_EQ(io::noteToggles[7].image0Texture, 2007u);
    EXPECT_EQ(io::noteToggles[7].image1Texture, 2007u);
}

TEST_F(SimulatedScreens, KeysStandWhereTheRealScreensPutThem) {
    for (int32_t k = 0; k < vm::kOptionKeyCount; ++k) {
        const vm::KeyPlace sing = vm::sing_the_note_options::singKeyPlace(k);
        const vm::KeyPlace option = vm::keyPlace(k);
        // The exercise numbers its note buttons from 3, so key 0 is button 3.
        const vm::pitch_identification::ButtonPlace exercise = vm::pitch_identification::noteButtonPlace(k + 3);
        EXPECT_EQ(io::noteKeyPlace(0, k), (DemoPlace{sing.xLeft, sing.xRight, sing.yBottom, sing.yTop})) << k;
        EXPECT_EQ(io::noteKeyPlace(1, k), (DemoPlace{option.xLeft, option.xRight, option.yBottom, option.yTop})) << k;
        EXPECT_EQ(io::noteKeyPlace(2, k),
                  (DemoPlace{exercise.xLeft, exercise.xRight, exercise.yBottom, exercise.yTop}))
            << k;
    }
    // The places as the lesson lays them out: the last column holds C6 and the second Cs.
    const struct {
        // Fixed numbers, which also catch a change made to the demo and the real screens alike.
        // Columns are 45 apart and rows of twelve keys 90 apart: in layout 2 key 47 is row 3,
        // column 11, so x = 530 + 11 * 45 = 1025 and y = 270 + 3 * 90 = 540. Column 12 holds keys
        // 49, 50, 51 and 48 from the lowest y up.
        int32_t layout, key, x, y;
    } places[] = {{0, 0, 30, 300},   {0, 13, 75, 390},   {0, 48, 570, 570},  {0, 49, 570, 300},
                  {1, 0, 35, 270},   {1, 50, 575, 360},  {1, 48, 575, 540},  {2, 0, 530, 270},
                  {2, 47, 1025, 540}, {2, 51, 1070, 450}, {2, 48, 1070, 540}};
    for (const auto& p : places) {
        const DemoPlace at = io::noteKeyPlace(p.layout, p.key);
        EXPECT_EQ(at, (DemoPlace{p.x, p.x + 36, p.y, p.y + 80})) << p.layout << " " << p.key;
    }

    io::placeNoteAnswerButtons(2);
    // The frame leaves 10 around the keys: 530 - 10 = 520 on the left, 1070 + 36 + 10 = 1116 on
    // the right, 270 - 10 = 260 below and 540 + 80 + 10 = 630 above.
    EXPECT_EQ(io::keyBlockFrame(), (io::KeyBlockFrame{{520, 1116, 260, 630}, 530, 654, 636}));
    EXPECT_EQ(io::intervalDemoControls.trainingModeRadio.yBottom, 1060);
    // Layout 2 also moves the option controls, some to a negative x, left of the origin; layout 0
    // has to bring them back.
    EXPECT_EQ(io::intervalDemoControls.tempoField.xLeft, -380);
    // A layout it does not know leaves everything where it is.
    io::placeNoteAnswerButtons(3);
    EXPECT_EQ(io::noteToggles[0].xLeft, 530);
    EXPECT_EQ(io::intervalDemoControls.voiceList.xLeft, -260);
    io::placeNoteAnswerButtons(0);
    EXPECT_EQ(io::noteToggles[0].xLeft, 30);
    EXPECT_EQ(io::intervalDemoControls.voiceList.xLeft, 155);
    EXPECT_EQ(io::intervalDemoControls.tempoField.yBottom, 229);
}

TEST_F(SimulatedScreens, AllKeysInAndOutOfTheTest) {
    // Set to hovered beforehand, so that the idle expected below shows that selecting all keys
    // also resets their state.
    io::noteToggles[3].state = vm::WidgetState::hovered;
    io::selectAllDemoNotes();
    for (const vm::Widget& key : io::noteToggles) {
        EXPECT_EQ(key.value, 0);
        EXPECT_EQ(key.state, vm::WidgetState::idle);
    }
    // noteSelected is indexed by key + 3, so its entries 3 to 54 stand for keys 0 to 51. A toggle
    // value of 0 goes with a selected entry of 1, the reverse of what the numbers suggest.
    for (int32_t k = 3; k <= 54; ++k) EXPECT_EQ(io::insideOurMethodsDemoState.noteSelected[static_cast<std::size_t>(k)], 1);
    io::deselectAllDemoNotes();
    for (const vm::Widget& key : io::noteToggles) EXPECT_EQ(key.value, 1);
    for (int32_t k = 3; k <= 54; ++k) EXPECT_EQ(io::insideOurMethodsDemoState.noteSelected[static_cast<std::size_t>(k)], 0);
}

TEST_F(SimulatedScreens, TheScoreIsTheModesPointsAndBecomesTheIntervalExercisesPoints) {
    io::DemoState& demo = io::insideOurMethodsDemoState;
    // Both tables are cleared first, as leftover points would add to the totals. Regular points
    // give 4 + 5 = 9 and training points 100, so a sum over both tables would show up as 109.
    demo.regularNotePoints.fill(0);
    demo.trainingNotePoints.fill(0);
    demo.regularNotePoints[3] = 4;
    demo.regularNotePoints[51] = 5;
    demo.trainingNotePoints[27] = 100;
    const struct {
        uint8_t trainings;
        int32_t total;
    } cases[] = {{0, 9}, {1, 100}};
    for (const auto& c : cases) {
        vm::songOptions.trainingsMode = c.trainings;
        EXPECT_EQ(io::demoScoreTotal(), c.total);
        // demoScoreTotal also stores its result here, so it has to be called first. The second
        // case expects 100, which shows that the entry is overwritten and not added to.
        EXPECT_EQ(vm::exercisePoints[16], c.total);
    }
}

TEST_F(SimulatedScreens, OneNoteInAllFourVoicesOnlyTheFirstSounding) {
    // Voice 2 gets another instrument beforehand, to show that the set-up leaves it alone while
    // voice 1 ends up with the flute.
    vm::exerciseVoices[2].instrument = vm::sinusInstrument;
    // Notes use the numbering from 3 too: C3 is key 12, so 12 + 3 = 15.
    io::setUpNoteTone(15);  // C3
    for (int32_t v = 1; v <= vm::kVoiceCount; ++v) {
        const vm::ExerciseVoice& voice = vm::exerciseVoices[static_cast<std::size_t>(v)];
        EXPECT_EQ(voice.voiceNumber, v);
        EXPECT_EQ(voice.note, 15);
        EXPECT_EQ(voice.x, 332);
        EXPECT_EQ(voice.active, v == 1);
        EXPECT_EQ(voice.toneFrequency, 0.0);
    }
    EXPECT_EQ(vm::exerciseVoices[1].instrument, vm::fluteInstrument);
    EXPECT_EQ(vm::exerciseVoices[2].instrument, vm::sinusInstrument);
    // The first voice must reach soundingVoices as well as exerciseVoices, with the same note and
    // marked active.
    EXPECT_EQ(vm::soundingVoices[1].note, 15);
    EXPECT_TRUE(vm::soundingVoices[1].active);
}

}  // namespace

}  // namespace simulated_screens_test
