/*
 * Checks three small screens that tell the user something and then lead on: the about box, the
 * song information and the song sample. The first two are driven by simulated keys and clicks,
 * where a key or click leaves an action and the next frame carries it out. The sample screen is
 * tested against a real OpenAL device with a sound file encoded on the spot. All of them keep
 * their state in global units, which each fixture resets before use.
 */
#include "screens/information_screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "core/stop.h"
#include "media/media_tables.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "screen_driver.h"
#include "support/al_device.h"
#include "support/sound_files.h"
#include "support/temp_folder.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"
#include "app/program_reset.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace information_screens_test {

namespace {

using screen_testing::ScreenDriver;

namespace ab = vm::about_box;
namespace si = vm::song_information;
namespace ss = vm::song_sample;

// The drivers hold just the address of a global unit, so they can be constants shared by all
// tests.
constexpr ScreenDriver kAboutBox{&ab::unit};
constexpr ScreenDriver kSongInformation{&si::unit};

class InformationScreens : public ::testing::Test {
protected:
    // Every test starts inside the about box, already entered. Tests of the song information
    // switch currentScreen and enter that screen themselves.
    void SetUp() override {
        vm::resetSharedState();
        vm::resetWidgetToolkit();
        ab::createAboutBoxWidgets();
        si::createSongInformationWidgets();
        ab::unit.pendingAction = si::unit.pendingAction = 0;
        vm::session.currentScreen = vm::aboutBoxScreen;
        vm::enterScreen(ab::unit);
    }
};

// Return works because entering gives the close button the focus. Leaving must reset screenPhase
// to 0 and drop the focus, or the second visit below would not start afresh.
TEST_F(InformationScreens, TheAboutBoxLeavesOnReturnOrClose) {
    EXPECT_EQ(vm::toolkit.focusedWidget, &ab::closeButton);
    kAboutBox.key(13);
    kAboutBox.frame();
    EXPECT_EQ(vm::session.currentScreen, vm::userScreen);
    EXPECT_EQ(ab::unit.screenPhase, 0);
    EXPECT_EQ(vm::toolkit.focusedWidget, nullptr);

    vm::session.currentScreen = vm::aboutBoxScreen;
    vm::enterScreen(ab::unit);
    kAboutBox.clickAndRun(ab::closeButton);
    EXPECT_EQ(vm::session.currentScreen, vm::userScreen);
}

// The first wrong key names both ways out. The click that dismisses the alert does nothing else,
// but the focus is gone afterwards, so Return no longer closes the box and the new hint mentions
// the button only.
TEST_F(InformationScreens, TheAboutBoxExplainsOtherKeysAndLosesTheFocusWithTheAlert) {
    vm::toolkit.alertKind = 3;
    kAboutBox.key('z');
    EXPECT_EQ(vm::toolkit.alertLines[0], "Click \"Quit\" or hit <Return>");
    EXPECT_EQ(vm::toolkit.alertLines[1], "to return");
    EXPECT_EQ(vm::toolkit.alertKind, 0);
    kAboutBox.clickAt(5, 5);  // dismisses
    EXPECT_FALSE(vm::alertIsUp());
    EXPECT_EQ(ab::unit.pendingAction, 0);
    kAboutBox.key(13);
    EXPECT_EQ(vm::toolkit.alertLines[0], "Click \"Quit\" to return");
    EXPECT_EQ(vm::session.currentScreen, vm::aboutBoxScreen);
}

// Hovering describes the click and dragging describes the release, as two separate texts of the
// same button.
TEST_F(InformationScreens, HelpLinesOfTheButtons) {
    kAboutBox.hover(ab::closeButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to return to the User selection dialog");
    kAboutBox.drag(ab::closeButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to return to the User selection dialog");
    vm::session.currentScreen = vm::songInformationScreen;
    vm::enterScreen(si::unit);
    kSongInformation.hover(si::closeButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to return to the exercise choices");
}

struct RouteCase {
    int lesson;
    int screen;
};

// Return on the information screen leads to a screen chosen by the lesson number. Lessons from
// quite different ranges can share one, such as 70 and 101 with screen 16, and lesson 0 goes to 15
// like lesson 40.
TEST_F(InformationScreens, SongInformationGoesOnToTheLessonsOwnScreen) {
    const RouteCase cases[] = {{1, 9},   {2, 10},  {40, 15}, {70, 16},  {77, 11},  {78, 12},
                               {90, 17}, {101, 16}, {102, 13}, {103, 140}, {0, 15}};
    for (const RouteCase& c : cases) {
        SCOPED_TRACE("lesson " + std::to_string(c.lesson));
        vm::session.currentLesson = c.lesson;
        vm::session.currentScreen = vm::songInformationScreen;
        // The unit is reused for each case, so the phase is set back to 0 to make every round a
        // fresh entry.
        si::unit.screenPhase = 0;
        vm::enterScreen(si::unit);
        kSongInformation.key(13);
        kSongInformation.frame();
        EXPECT_EQ(vm::session.currentScreen, c.screen);
        EXPECT_EQ(si::unit.screenPhase, 0);
    }
}

// Unlike the about box, this screen puts its hint into a single line and does not reset alertKind,
// so the two cannot share one expectation.
TEST_F(InformationScreens, SongInformationExplainsOtherKeysInOneLine) {
    vm::session.currentScreen = vm::songInformationScreen;
    vm::enterScreen(si::unit);
    vm::toolkit.alertKind = 3;
    kSongInformation.key('z');
    EXPECT_EQ(vm::toolkit.alertLines[0], "Click \"Quit\" or hit <Return>");
    EXPECT_EQ(vm::toolkit.alertLines[1], "");
    EXPECT_EQ(vm::toolkit.alertKind, 3) << "this screen leaves toolkit.alertKind alone";
}

// Samples from the range of lessons: one without information, one with a long text, the first and
// last lines of two exercises, and a lesson whose placeholder text names the lesson itself.
TEST_F(InformationScreens, SongInformationLines) {
    EXPECT_EQ(si::songInformationLines(1), std::vector<std::string>{"Not Possible"});
    EXPECT_EQ(si::songInformationLines(50).size(), 12u);
    EXPECT_EQ(si::songInformationLines(101).front(), "This is a Pitch Exercise. Go up a scale with solfege syllables.");
    EXPECT_EQ(si::songInformationLines(103).back(), "Have fun and see how well you perform in terms of midi notes");
    EXPECT_EQ(si::songInformationLines(102),
              (std::vector<std::string>{"No Introdutory Informaion available yet", "for this Lesson:OvertoneMethode"}));
}

// ---- Song sample ----

struct RepeatCase {
    int lesson;
    int frames;
};

// The waiting time is rounded up to whole frames before it is compared. Lesson 103 has a repeat
// time although its caption says that no sample is recorded.
TEST(SongSample, TheSampleRepeatsAfterItsLengthAndTwentySeconds) {
    const RepeatCase cases[] = {{5, 2692}, {101, 2692}, {103, 2584}, {1, 434}, {2, 496}, {102, 496}};
    for (const RepeatCase& c : cases)
        EXPECT_EQ(static_cast<int>(std::ceil(ss::sampleRepeatFrames(c.lesson))), c.frames) << "lesson " << c.lesson;
    EXPECT_EQ(ss::songSampleCaption(103).lines, (std::vector<std::string>{"No Sample recorded", ""}));
}

class SongSampleScreen : public ::testing::Test {
protected:
    // Stops are turned into exceptions so that a missing file can be tested without ending the
    // process, and the data folder points at this test's temporary folder.
    void SetUp() override {
        REQUIRE_AL_DEVICE();
        vm::resetSharedState();
        vm::resetWidgetToolkit();
        vm::setStopHandler(vm::throwProgramStopped);
        vm::dataFolder = folder_.path() + "/";
        // OpenAL keeps an error until it is read, so an old one is discarded here; the check below
        // then sees only the result of alGenSources.
        alGetError();
        // The sources are created once and stay for later tests; a name that already belongs to a
        // source is not replaced.
        if (!alIsSource(vm::soundSources[vm::kNarrationSource])) {
            alGenSources(static_cast<ALsizei>(vm::soundSources.size()), vm::soundSources.data());
            ASSERT_EQ(alGetError(), AL_NO_ERROR);
        }
        ss::createSongSampleWidgets();
        ss::unit.pendingAction = ss::unit.deferredAction = 0;
    }
    void TearDown() override { vm::setStopHandler(nullptr); }
    // Writes half a second of mono sound, 22050 frames at 44100 Hz, long enough to be still
    // playing when the test asks.
    void writeSample(const std::string& lessonFolder) {
        std::filesystem::create_directories(folder_.file(lessonFolder));
        auto ogg = testing_support::encodeOgg(testing_support::sineFrames(22050, 1, 44100), 1, 44100);
        ASSERT_TRUE(vm::writeFileAtomically(folder_.file(lessonFolder + "/SampleSound.ogg"), ogg));
    }
    ALint playerState() const {
        ALint state = 0;
        alGetSourcei(vm::soundSources[vm::kNarrationSource], AL_SOURCE_STATE, &state);
        return state;
    }
    testing_support::TempFolder folder_;
};

// Follows one visit from start to end: entering creates the buffer names, playing starts the
// source, and closing stops it and detaches the buffer. OpenAL refuses to refill a buffer that is
// still attached to a source, so the detaching matters for the next sample.
TEST_F(SongSampleScreen, PlaysTheLessonsSampleAndStopsItWhenClosed) {
    writeSample("lesson3");  // letter case of the data folder does not matter
    vm::session.currentLesson = 5;
    vm::session.currentScreen = vm::songSampleScreen;
    vm::enterScreen(ss::unit);
    const ALuint first = ss::songSampleBuffers[1];
    EXPECT_NE(first, 0u);
    EXPECT_EQ(vm::toolkit.focusedWidget, &ss::closeButton);
    EXPECT_EQ(ss::unit.frameCounter, 0);
    ss::playLessonSample("Lesson3/SampleSound.ogg");
    EXPECT_EQ(playerState(), AL_PLAYING);

    ss::unit.pendingAction = vm::kCloseAction;
    vm::runTemplateAction(ss::unit);
    EXPECT_EQ(vm::session.currentScreen, vm::singOptionsScreen);
    EXPECT_NE(playerState(), AL_PLAYING);
    // Starts at -1 so that a failed query cannot pass for 0, the value of a source without a
    // buffer.
    ALint attached = -1;
    alGetSourcei(vm::soundSources[vm::kNarrationSource], AL_BUFFER, &attached);
    EXPECT_EQ(attached, 0);

    // A second visit reuses the buffer names of the first.
    vm::session.currentScreen = vm::songSampleScreen;
    vm::enterScreen(ss::unit);
    EXPECT_EQ(ss::songSampleBuffers[1], first);
}

// No sample is written for this test, so the temporary data folder is empty. The call must throw
// through the stop handler; if it returns, FAIL reports it.
TEST_F(SongSampleScreen, AMissingSampleStopsTheProgram) {
    vm::session.currentLesson = 40;
    vm::enterScreen(ss::unit);
    try {
        ss::playLessonSample("Lesson38/SampleSound.ogg");
        FAIL() << "no stop";
    } catch (const vm::ProgramStopped& stopped) {
        EXPECT_EQ(stopped.stopNumber, ss::kStopSampleMissing);
    }
}

}  // namespace

}  // namespace information_screens_test
