/*
 * Checks the options shown before a take is replayed, from the parsing of single entries up to the
 * working screen. The field tests call the commit functions and key filter directly. The screen
 * tests set up the shared program state, open the screen and drive it through kScreen with clicks,
 * keys and frames, then read the outcome from songOptions, the widget captions, the alert lines
 * and the current screen. Nearly all of this state is global, so the fixture resets it before a
 * test, and open has to come before any input.
 */
#include "exercises/singing/replay_options.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/program_reset.h"
#include "core/ids.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "exercises/singing/recording_export.h"
#include "exercises/singing/replay_take.h"
#include "audio_input/pitch_analysis.h"
#include "music/lesson_settings.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "platform/file_dialogs.h"
#include "platform/files.h"
#include "screens/screen_driver.h"
#include "support/temp_folder.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace replay_options_test {

namespace {

using namespace vm::replay_options;
using screen_testing::ScreenDriver;

constexpr ScreenDriver kScreen{&screen.unit};

// ---- Number fields ----

TEST(ReplayOptionFields, EntriesAreReadIntoTheirRanges) {
    struct Case {
        // The commit functions share one signature, so a table row can name the one it tests.
        FieldCommit (*commit)(std::string_view);
        std::string_view entry;
        int32_t value;
        std::string_view text;
        std::string_view line;
    };
    const std::string_view psReset = "-- !!! Pitch Sensitivity reset to default !!!! --";
    const std::string_view baReset = "-- !!! BeatAccuracy reset to default !!!! --";
    // Pitch sensitivity accepts 1 to 500 and falls back to 50; beat accuracy accepts -20 to 20 and
    // falls back to 12. A sign without digits or a number too long for an integer counts as out of
    // range. An accepted entry keeps its spelling, so +5 stays in the field as +5 while the value
    // is 5.
    const Case cases[] = {
        {commitPitchSensitivity, "", 10, "10", "pitch sensitivity changed to 10"},
        {commitPitchSensitivity, "0", 50, "50", psReset},
        {commitPitchSensitivity, "501", 50, "50", psReset},
        {commitPitchSensitivity, "1", 1, "1", "pitch sensitivity changed to 1"},
        {commitPitchSensitivity, "500", 500, "500", "pitch sensitivity changed to 500"},
        {commitPitchSensitivity, "+", 50, "50", psReset},
        {commitPitchSensitivity, "99999999999999999999999", 50, "50", psReset},
        {commitBeatAccuracy, "21", 12, "12", baReset},
        {commitBeatAccuracy, "+5", 5, "+5", "BeatAccuracy changed to 5"},
        {commitBeatAccuracy, "", 12, "12", "BeatAccuracy changed to 12"},
        {commitBeatAccuracy, "-20", -20, "-20", "BeatAccuracy changed to -20"},
        {commitBeatAccuracy, "-21", 12, "12", baReset},
        {commitTempo, "", 80, "80", ""},
        {commitTempo, "39", 80, "80", ""},
        {commitTempo, "200", 200, "200", ""},
        {commitTransposition, "-12", -12, "-12", ""},
        {commitTransposition, "13", 0, "0", ""},
        {commitTransposition, "-", 0, "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.entry));
        const FieldCommit got = c.commit(c.entry);
        EXPECT_EQ(got.value, c.value);
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.line, c.line);
    }
}

TEST(ReplayOptionFields, KeyFilters) {
    for (int32_t field : {kTempoField, kPitchSensitivityField, kBeatAccuracyField, kTranspositionField}) {
        SCOPED_TRACE(field);
        EXPECT_TRUE(fieldTakesKey(field, '7', 2));
        EXPECT_TRUE(fieldTakesKey(field, '+', 0));
        // A plus is taken when the last argument is 0 and refused at 1, so a sign can stand only
        // at the front.
        EXPECT_FALSE(fieldTakesKey(field, '+', 1));
        EXPECT_FALSE(fieldTakesKey(field, 'a', 0));
        EXPECT_TRUE(fieldTakesKey(field, 8, 1));  // Backspace
        // The minus is accepted by the transposition field alone, although beat accuracy would
        // commit a negative number if it were handed one.
        EXPECT_EQ(fieldTakesKey(field, '-', 0), field == kTranspositionField);
    }
    EXPECT_EQ(teacherLabel(), "Tuvko .........................");
    // The dotted labels must have equal length to line up with each other.
    EXPECT_EQ(teacherLabel().size(), std::string("Pitch progression .............").size());
}

// ---- The screen ----

class ReplayOptions : public ::testing::Test {
protected:
    void SetUp() override {
        vm::resetSharedState();
        vm::resetWidgetToolkit();
        vm::setStopHandler(vm::throwProgramStopped);
        vm::session.currentLesson = 3;
        // The values from here on are set after the resets, which could otherwise overwrite them.
        // Voice, chords, clicks and accompaniment start switched on, so that a test can see the
        // set-up switch them off.
        vm::melodyNoteCount = 0;
        vm::songOptions.waitTillHit = false;
        vm::songOptions.showOptionScreens = true;
        vm::songOptions.songPartVoice = 2;
        vm::songOptions.playGuitarChords = 1;
        vm::songOptions.beatClicks = 3;
        vm::songOptions.playAccompaniment = true;
        vm::lastTake = {};
    }
    void TearDown() override {
        vm::setStopHandler(nullptr);
        // The export test installs a runner that refers to its own local variables; those are gone
        // once the test body ends, so the runner must not stay installed.
        vm::setFileDialogRunner(nullptr);
    }
    void open(bool fromOverview = true) {
        setUpReplayOptions();
        replayFromScoreOverview = fromOverview;
        // Set before entering, because entering can itself move on to another screen, as it does
        // when option screens are switched off.
        vm::session.currentScreen = vm::replayOptionsScreen;
        vm::enterScreen(screen.unit);
    }
    void typeInto(vm::Widget& field, std::string_view text) {
        kScreen.clickAndRun(field);
        // Four steps right and four Backspaces clear at most four characters. That covers the
        // values used here, such as 500 or -12; a longer caption would leave a remainder in front
        // of the new text.
        for (int i = 0; i < 4; ++i) kScreen.special(102);  // to the end of the old text
        for (int i = 0; i < 4; ++i) kScreen.key(8);        // and clear it
        kScreen.type(text);
        // Return commits the entry, and the frames after it let the screen carry that out before
        // the test looks.
        kScreen.key(vm::kReturnKey);
        kScreen.frames(2);
    }
};

TEST_F(ReplayOptions, SettingUpTakesTheLessonsRowWithNothingPlayingAlong) {
    open();
    const vm::LessonSettings& row = vm::lessonSettingsTable[3];
    // The expected values come from the lesson's row in the table rather than from fixed numbers,
    // so the test holds when the table changes.
    EXPECT_EQ(vm::songOptions.PitchSensitivity, row.PitchSensitivity);
    EXPECT_EQ(vm::songOptions.BeatAccuracy, row.BeatAccuracy);
    EXPECT_EQ(vm::songOptions.countOffMode, row.countOffMode);
    EXPECT_EQ(vm::songOptions.songPartVoice, 0);
    EXPECT_EQ(vm::songOptions.playGuitarChords, 0);
    EXPECT_EQ(vm::songOptions.beatClicks, 0);
    EXPECT_FALSE(vm::songOptions.playAccompaniment);
    EXPECT_EQ(screen.voiceList.caption, "mute");
    EXPECT_EQ(widgets.beatClicksList.caption, "noClicks");
    EXPECT_EQ(widgets.accompanimentToggle.value, 1);  // off
    EXPECT_EQ(widgets.pitchSensitivityField.caption, std::to_string(row.PitchSensitivity));
    EXPECT_EQ(vm::toolkit.focusedWidget, &screen.goButton);
    EXPECT_EQ(screen.unit.widgets.size(), 19u);

    // Lesson 0 has no settings to take, so the set-up has to stop the program instead of reading a
    // row for it.
    vm::session.currentLesson = 0;
    std::optional<int32_t> stop;
    try {
        setUpReplayOptions();
    } catch (const vm::ProgramStopped& s) {
        stop = s.stopNumber;
    }
    EXPECT_EQ(stop, kStopNoLessonForReplay);
}

TEST_F(ReplayOptions, WithOptionScreensOffTheReplayStartsAtOnce) {
    vm::songOptions.showOptionScreens = false;
    open();
    EXPECT_EQ(vm::session.currentScreen, vm::replayScreen);
    EXPECT_EQ(screen.unit.screenPhase, 0);
    // The flag is used up by the first entry. That is why the second entry below shows the screen
    // although option screens are still off; otherwise the user would be sent straight back into
    // the replay.
    EXPECT_FALSE(replayFromScoreOverview);
    // Back from the replay the screen shows, the focus on Quit.
    vm::session.currentScreen = vm::replayOptionsScreen;
    vm::enterScreen(screen.unit);
    EXPECT_EQ(screen.unit.screenPhase, 1);
    EXPECT_EQ(vm::toolkit.focusedWidget, &screen.exitButton);
    // With the focus on Quit, Return leaves for the lesson menu and also clears the current
    // lesson.
    kScreen.key(vm::kReturnKey);
    kScreen.frame();
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    EXPECT_EQ(vm::session.currentLesson, 0);
}

TEST_F(ReplayOptions, ReturnStartsTheReplay) {
    open();
    kScreen.key(vm::kReturnKey);
    kScreen.frame();
    EXPECT_EQ(vm::session.currentScreen, vm::replayScreen);
    // Starting the replay keeps the lesson, unlike Quit, which sets it to 0.
    EXPECT_EQ(vm::session.currentLesson, 3);
}

TEST_F(ReplayOptions, FieldsCommitWithTheirMessages) {
    open();
    typeInto(widgets.pitchSensitivityField, "");
    EXPECT_EQ(vm::songOptions.PitchSensitivity, 10);
    EXPECT_EQ(vm::toolkit.alertLines[1], "pitch sensitivity changed to 10");
    // 501 is one above the limit, so the default 50 has to reach the option, the caption, the
    // message and the pitch window used by the analysis.
    typeInto(widgets.pitchSensitivityField, "501");
    EXPECT_EQ(vm::songOptions.PitchSensitivity, 50);
    EXPECT_EQ(widgets.pitchSensitivityField.caption, "50");
    EXPECT_EQ(vm::toolkit.alertLines[1], "-- !!! Pitch Sensitivity reset to default !!!! --");
    EXPECT_DOUBLE_EQ(vm::pitchWindowCents, 50.0);
    typeInto(widgets.beatAccuracyField, "21");
    EXPECT_EQ(vm::songOptions.BeatAccuracy, 12);
    EXPECT_EQ(vm::toolkit.alertLines[1], "-- !!! BeatAccuracy reset to default !!!! --");
    // The key filter drops the minus, the plus is then the first character and is accepted, and +5
    // commits as 5.
    typeInto(widgets.beatAccuracyField, "-+5");  // no minus can be typed
    EXPECT_EQ(vm::songOptions.BeatAccuracy, 5);
    EXPECT_EQ(vm::toolkit.focusedWidget, &screen.goButton);  // Return leaves the focus on Replay
}

TEST_F(ReplayOptions, WaitTilHitRefusesAPitchSensitivityChange) {
    vm::songOptions.waitTillHit = true;
    open();
    // Read after opening, since the set-up first fills the field from the lesson's row.
    const std::string before = widgets.pitchSensitivityField.caption;
    const int32_t value = vm::songOptions.PitchSensitivity;
    // 77 lies inside the allowed range, so a change could be held back only by the wait setting
    // and not by the range check.
    typeInto(widgets.pitchSensitivityField, "77");
    EXPECT_EQ(widgets.pitchSensitivityField.caption, before);
    EXPECT_EQ(vm::songOptions.PitchSensitivity, value);
    EXPECT_EQ(vm::toolkit.alertLines[1], "Wait til Hit disables pitch sensitivity changes in replay");
}

TEST_F(ReplayOptions, TogglesAndListsSetTheirOptions) {
    open();
    kScreen.clickAndRun(widgets.accompanimentToggle);
    EXPECT_TRUE(vm::songOptions.playAccompaniment);
    // The toggle counts the other way round from the option: value 0 means on and 1 means off.
    EXPECT_EQ(widgets.accompanimentToggle.value, 0);
    kScreen.clickAndRun(widgets.accompanimentToggle);
    EXPECT_FALSE(vm::songOptions.playAccompaniment);
    // The starting value is remembered instead of assumed, so the check is that one click reverses
    // it.
    const bool scope = vm::songOptions.showScope;
    kScreen.clickAndRun(widgets.displayToggles[5]);
    EXPECT_EQ(vm::songOptions.showScope, !scope);

    kScreen.openListOf(screen.voiceList);
    ASSERT_TRUE(vm::toolkit.dropDownOpen);
    EXPECT_EQ(vm::toolkit.dropDownItemCount, 4);
    EXPECT_EQ(vm::toolkit.dropDownItems[3].caption, "sinus");
    // The index of an item is also the value stored in the option, so item 3, sinus, sets voice 3.
    // The two lists below work the same way.
    kScreen.chooseItem(3);
    EXPECT_EQ(vm::songOptions.songPartVoice, 3);
    EXPECT_EQ(screen.voiceList.caption, "sinus");

    kScreen.openListOf(widgets.beatClicksList);
    EXPECT_EQ(vm::toolkit.dropDownItemCount, 6);
    kScreen.chooseItem(4);
    EXPECT_EQ(vm::songOptions.beatClicks, 4);
    EXPECT_EQ(widgets.beatClicksList.caption, "RhythmClick");

    kScreen.openListOf(widgets.countOffList);
    EXPECT_EQ(vm::toolkit.dropDownItemCount, 5);
    kScreen.chooseItem(2);
    EXPECT_EQ(vm::songOptions.countOffMode, 2);
}

TEST_F(ReplayOptions, ExportSavesTheTakeWhereTheDialogSays) {
    testing_support::TempFolder folder;
    // Gives the samples -1500 to 1499, all different from each other, so a shifted or shortened
    // export would not match.
    for (int i = 0; i < 3000; ++i) vm::recordingBuffer[static_cast<std::size_t>(i)] = static_cast<int16_t>(i - 1500);
    // The buffer does not tell how much of it was recorded; the sample count marks the part that
    // belongs to the take.
    vm::lastTake.sampleCount = 3000;
    std::string answer;
    std::string title;
    // The runner holds answer by reference, so changing the variable between the two clicks
    // changes what the dialog returns.
    vm::setFileDialogRunner([&](const vm::FileDialogRequest& r) {
        title = r.title;
        return answer;
    });
    open();
    kScreen.clickAndRun(widgets.exportButton);  // cancelled
    EXPECT_EQ(title, "Save Recording as .wav");
    EXPECT_FALSE(vm::alertIsUp());
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));

    answer = folder.file("mine.wav");
    kScreen.clickAndRun(widgets.exportButton);
    const auto file = vm::readWholeFile(answer);
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, vm::takeWavFile(vm::lastTakeSamples()));
    // 3000 samples of 2 bytes follow the 44-byte header.
    EXPECT_EQ(file->size(), 44u + 6000u);
    EXPECT_EQ(vm::toolkit.alertLines[0], "File exported successfully to " + answer);
    // Exporting must not leave the options screen, so the replay can still be started afterwards.
    EXPECT_EQ(vm::session.currentScreen, vm::replayOptionsScreen);
}

}  // namespace

}  // namespace replay_options_test
