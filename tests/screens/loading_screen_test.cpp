/*
 * These tests follow the loading screen from its first frame, which prepares the run and looks at
 * the users file, through 360 steps of one per frame, to the switch to the installation or user
 * screen. They also check the progress list and bar, the exit button, the keys and one drawn
 * frame. Step counter, unit and loaded textures and sounds are globals, so a test sets the step it
 * needs directly, and the full run deletes its textures and sounds at the end. The tests that draw
 * or play need a real window or sound device.
 */
#include "screens/loading_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/program_state.h"
#include "platform/paths.h"
#include "core/stop.h"
#include "media/held_samples.h"
#include "media/media_tables.h"
#include "media/texture_archive.h"
#include "statistics/version_text.h"
#include "support/al_device.h"
#include "support/data_folder.h"
#include "support/gl_window.h"
#include "support/pixel_probe.h"
#include "support/temp_folder.h"
#include "screens/installation_screen.h"
#include "userdata/score_file.h"
#include "userdata/users_file.h"
#include "app/program_reset.h"
#include "app/registry.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace loading_screen_test {

namespace {

namespace screen = vm::loading_screen;
using testing_support::pixelIs;

class LoadingScreen : public ::testing::Test {
protected:
    // With this stop handler a program stop arrives as a ProgramStopped exception, which a test
    // can catch. The handler is installed before anything else that might stop.
    void SetUp() override {
        vm::setStopHandler(vm::throwProgramStopped);
        vm::resetSharedState();
        vm::resetWidgetToolkit();
        // The slash belongs to the value, because file names are appended to the folder directly.
        vm::dataFolder = data.folder().path() + "/";
        vm::statistics_pages::initStatisticsPagesUnit();
        screen::createLoadingScreenWidgets();
        // The other screens' set-ups, as the program's start hands them over.
        screen::runSetUps = vm::runScreenSetUps;
        screen::unit.pendingAction = screen::unit.deferredAction = 0;
        // Tests that begin in the middle of loading set their own step after this.
        screen::loadingStep = 0;
    }
    // Undoes what SetUp put into globals. TearDown runs before the member data is destroyed, so
    // the texture archive is closed before the temporary folder object goes.
    void TearDown() override {
        screen::runSetUps = nullptr;
        vm::closeTextureArchive();
        vm::setStopHandler(nullptr);
    }
    // Turns a height counted from the bottom of the window, as used for drawing, into the mouse
    // coordinate counted from the top.
    static int gy(int yUp) { return vm::windowState.windowHeight - yUp; }
    testing_support::TempDataFolder data;
};

// The ranges join without a gap from 0 to 359, so each step of the run is checked. A new line
// appears with the first step of a part, for example the second line at step 86.
TEST_F(LoadingScreen, TheProgressListGrowsWithTheStepsAndTheBarWithEveryStep) {
    struct Row {
        int32_t firstStep, lastStep, lines;
    };
    constexpr Row rows[] = {{0, 0, 0},     {1, 85, 1},    {86, 185, 2},  {186, 302, 3},
                            {303, 318, 4}, {319, 357, 5}, {358, 359, 6}};
    for (const Row& row : rows)
        for (int32_t step = row.firstStep; step <= row.lastStep; ++step)
            EXPECT_EQ(screen::progressLineCount(step), row.lines) << "step " << step;
    // The bar starts at 345 and is 250 wide over 360 steps: step 180 gives 345 + 180 / 360 * 250 =
    // 470. The last step, 359, ends just short of the full 595.
    EXPECT_FLOAT_EQ(screen::progressBarRight(0), 345.0f);
    EXPECT_FLOAT_EQ(screen::progressBarRight(180), 470.0f);
    EXPECT_FLOAT_EQ(screen::progressBarRight(359), 345.0f + 359.0f / 360.0f * 250.0f);
}

TEST_F(LoadingScreen, TheUsersFileDecidesWhichScreenFollows) {
    const std::string usersFile = data.path("ResourceFiles/UsersFile");
    vm::users[0].name = "untouched";
    EXPECT_EQ(screen::probeUsersFile(), vm::installationScreen);  // no file

    // Opening for writing and closing at once leaves a file of length 0, which must count the same
    // as no file.
    std::ofstream(usersFile, std::ios::binary).close();
    EXPECT_EQ(screen::probeUsersFile(), vm::installationScreen);  // empty

    // The temporary stream is destroyed at the end of the statement, which writes the bytes out
    // before the probe reads them. One byte less than a record is the largest size that must still
    // be refused.
    std::ofstream(usersFile, std::ios::binary) << std::string(vm::kUserRecordSize - 1, '\0');
    EXPECT_EQ(screen::probeUsersFile(), vm::installationScreen);  // not one whole record
    EXPECT_EQ(vm::users[0].name, "untouched");  // nothing was read

    vm::createScoreFile();
    vm::createUsersFile("Ada", "secret word");
    // Name and reference score are spoiled in memory after the files have been written, so the
    // values checked below can only come from reading both files.
    vm::users[0].name.clear();
    vm::scores[1].referenceScore = -1;
    EXPECT_EQ(screen::probeUsersFile(), vm::userScreen);
    EXPECT_EQ(vm::users[0].name, "Ada");  // both files were read
    EXPECT_NE(vm::scores[1].referenceScore, -1);
}

TEST_F(LoadingScreen, AUsersFileThatCannotBeNamedStops5251) {
    // A single folder name of 5000 characters is longer than common file systems accept. This is a
    // different failure from a missing file, which leads to the installation screen without a
    // stop.
    vm::dataFolder = std::string(5000, 'x') + "/";
    try {
        screen::probeUsersFile();
        FAIL() << "no stop";
    } catch (const vm::ProgramStopped& stopped) {
        EXPECT_EQ(stopped.stopNumber, 5251);
    }
}

TEST_F(LoadingScreen, ARunLoadsEverythingAndHandsOverToTheInstallation) {
    REQUIRE_GL_WINDOW();
    REQUIRE_AL_DEVICE();
    ASSERT_TRUE(testing_support::writeTestDataFolder(vm::dataFolder));
    // Emptied here so that the four widgets found after frame 2 prove that the loading run itself
    // called the other screens' set-ups.
    vm::installation_screen::unit.widgets.clear();

    vm::displayTemplateScreen(screen::unit);  // the entering frame
    EXPECT_EQ(screen::unit.screenPhase, 1);
    // The test data folder has no usable users file, so the entering frame already settles on the
    // installation screen; the switch itself comes only after the last step.
    EXPECT_EQ(screen::screenAfterLoading, vm::installationScreen);
    // Image sets 8 and 9 are loaded by the entering frame, before any counted step: the step is
    // still 0 below.
    for (GLuint texture : vm::imageSet8Textures) EXPECT_TRUE(glIsTexture(texture));
    for (GLuint texture : vm::imageSet9Textures) EXPECT_TRUE(glIsTexture(texture));
    EXPECT_EQ(screen::loadingStep, 0);

    // One frame does one step. The current screen is checked with ASSERT in every round, so a run
    // that leaves early ends at the first wrong frame and not with hundreds of failures.
    for (int32_t frame = 0; frame < screen::kLoadingStepCount; ++frame) {
        vm::displayTemplateScreen(screen::unit);
        ASSERT_EQ(vm::session.currentScreen, vm::loadingScreen) << "frame " << frame;
        if (frame == 1) {
            EXPECT_EQ(vm::toolkit.alertLines[1], "Please wait while I load pictures and sounds");
            ALint playing = 0;
            alGetSourcei(screen::loadingTuneSources[0], AL_SOURCE_STATE, &playing);
            EXPECT_EQ(playing, AL_PLAYING);
            // Searching backwards from position 0 can match only at the very start, so this tests
            // for a prefix.
            EXPECT_EQ(screen::loadingTunePath.rfind("Sounds/MyBonnie", 0), 0u);  // a name below the data folder
        }
        if (frame == 2) {
            EXPECT_EQ(vm::installation_screen::unit.widgets.size(), 4u);
        }
        // The start of the frame grid is held at one value while loading runs and moves on only
        // with the last step.
        if (frame < screen::kLoadingStepCount - 1) EXPECT_EQ(vm::frameClock.frameGridStart, screen::kLoadingGridStart);
        else EXPECT_GT(vm::frameClock.frameGridStart, screen::kLoadingGridStart);
    }
    EXPECT_EQ(screen::loadingStep, 360);
    EXPECT_EQ(screen::unit.screenPhase, 2);
    // The tune's source and buffer are deleted by the end of the run, and the waiting message is
    // taken down with them.
    EXPECT_FALSE(alIsSource(screen::loadingTuneSources[0]));
    EXPECT_FALSE(alIsBuffer(screen::loadingTuneBuffers[0]));
    EXPECT_TRUE(vm::toolkit.alertLines[1].empty());
    EXPECT_TRUE(glIsTexture(vm::imageSet6Textures[0]) && glIsTexture(vm::imageSet6Textures[174]));
    // Set 6 has a gap: this entry gets no texture, so code that walks the set must expect a 0.
    EXPECT_EQ(vm::imageSet6Textures[81], 0u);
    EXPECT_TRUE(glIsTexture(vm::imageSet7Textures[115]));
    for (int32_t i : {1, 110, 219, 247, 253, 279}) EXPECT_TRUE(alIsBuffer(vm::soundTable[static_cast<std::size_t>(i)]));

    vm::displayTemplateScreen(screen::unit);  // the last frame only switches
    EXPECT_EQ(vm::session.currentScreen, vm::installationScreen);

    // Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached
    // to a source.
    alDeleteSources(vm::kSoundSourceCount, vm::soundSources.data());
    alDeleteBuffers(vm::kSoundTableSize, vm::soundTable.data());
    alDeleteBuffers(4, vm::voiceToneBuffers.data());
    // Reading the error clears it, so that a failure in this clean-up does not show up in a later
    // check.
    alGetError();
    // The names are gone: the next test must not take them for live ones.
    vm::soundSources = {};
    vm::soundTable = {};
    vm::voiceToneBuffers = {};
    vm::forgetKeptSamples();
    // The lambda is generic because the sets are arrays of different sizes. OpenGL ignores the
    // name 0 when deleting, so gaps in a set do no harm, and filling with 0 afterwards keeps later
    // tests from using dead names.
    auto release = [](auto& textures) {
        glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
        textures.fill(0);
    };
    release(vm::imageSet6Textures);
    release(vm::imageSet7Textures);
    release(vm::imageSet8Textures);
    release(vm::imageSet9Textures);
}

TEST_F(LoadingScreen, ReleasingExitQuitsAtTheNextFrameAndLoadsNothingMore) {
    REQUIRE_GL_WINDOW();
    // Puts the screen in the middle of loading without running the steps before it.
    screen::unit.screenPhase = 1;
    screen::loadingStep = 100;
    const int x = 611, y = gy(167);
    vm::templatePassiveMotion(screen::unit, x, y);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to exit program");
    vm::templateMotion(screen::unit, x, y);
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to exit program");
    // The fourth argument is the button state as GLUT passes it, 0 for pressed and 1 for released.
    // The release stores the exit, and the next frame acts on it.
    vm::templateMouse(screen::unit, 0, 0, x, y);
    vm::templateMouse(screen::unit, 0, 1, x, y);
    vm::templatePassiveMotion(screen::unit, 10, 10);  // motion before the frame does not lose the release
    vm::displayTemplateScreen(screen::unit);
    EXPECT_EQ(vm::session.currentScreen, vm::quitProgram);
    // The step counter has not moved: the frame that quits does no loading step.
    EXPECT_EQ(screen::loadingStep, 100);
    EXPECT_EQ(screen::loadingExitButton.value, 0);
}

TEST_F(LoadingScreen, KeysOnlyClearTheMessageAndTheBorderOfExitMisses) {
    screen::unit.screenPhase = 1;
    vm::setAlertText("", "Please wait while I load pictures and sounds", "");
    // Return takes down the message but does not press the exit button; the mouse is the way to
    // quit from this screen.
    vm::templateKeyboard(screen::unit, 13, 0, 0);
    EXPECT_TRUE(vm::toolkit.alertLines[1].empty());
    vm::templateKeyboard(screen::unit, 27, 0, 0);
    vm::templateSpecialKey(screen::unit, 100, 0, 0);
    EXPECT_EQ(screen::unit.pendingAction, 0);
    EXPECT_EQ(screen::unit.deferredAction, 0);
    // The left edge at 580 does not belong to the button, and 581 is its first column. A release
    // alone is enough to store the action, with no press before it.
    vm::templateMouse(screen::unit, 0, 1, 580, gy(167));  // on the left border
    EXPECT_EQ(screen::unit.deferredAction, 0);
    vm::templateMouse(screen::unit, 0, 1, 581, gy(167));
    EXPECT_EQ(screen::unit.deferredAction, screen::kExitAction);
}

// Step 180 is chosen because it shows a state between the ends: the bar is filled up to 470, so
// 400 lies in the done part and 560 in the rest, and two of the six list lines are visible. The
// lines are 20 apart, so the third would appear at 538.
TEST_F(LoadingScreen, AFrameShowsThePanelTheListTheBarAndTheControls) {
    REQUIRE_GL_WINDOW();
    testing_support::clearGlWindow();
    screen::loadingStep = 180;
    vm::drawScreenFrame(screen::unit);
    EXPECT_TRUE(pixelIs(1050, 400, {229, 229, 229}));  // the cleared background
    EXPECT_TRUE(pixelIs(700, 400, {255, 255, 255}));   // the panel
    EXPECT_TRUE(pixelIs(400, 110, {255, 0, 77}));       // the done part of the bar
    EXPECT_TRUE(pixelIs(560, 110, {128, 0, 77}));       // the rest of it
    EXPECT_GT(testing_support::darkPixels(130, 578, 220, 16), 20);  // part1
    EXPECT_GT(testing_support::darkPixels(130, 558, 220, 16), 20);  // part2
    EXPECT_EQ(testing_support::darkPixels(130, 538, 220, 16), 0);   // no part3 yet
    EXPECT_GT(testing_support::darkPixels(130, 318, 460, 16), 100); // the version text
    EXPECT_TRUE(testing_support::lineNear(700, 178, {26, 128, 26}));  // the control frame
}

}  // namespace

}  // namespace loading_screen_test
