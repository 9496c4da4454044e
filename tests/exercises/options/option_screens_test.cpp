// The note- and interval-recognition option screens driven as GLUT would,
// without a window: set-ups, the frame's Go/Exit/ChangeLesson, the number
// fields, the keyboard and its presets, and what Go stores for the user.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "core/program_state.h"
#include "exercises/options/interval_recognition_options.h"
#include "exercises/options/note_recognition_options.h"
#include "exercises/options/option_frame.h"
#include "exercises/options/option_keyboard.h"
#include "exercises/options/recognition_options.h"
#include "exercises/options/sing_the_note_options.h"
#include "exercises/recognition/pitch_identification.h"
#include "core/utilities.h"
#include "media/shared_image_sets.h"
#include "music/exercise_voices.h"
#include "music/lesson_settings.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "screens/screen_driver.h"
#include "song/engine/voice_sequencer.h"
#include "ui/widgets.h"
#include "userdata/user_management.h"
#include "userdata/userdata_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace option_screens_test {

namespace {

namespace note = vm::note_recognition_options;
namespace interval = vm::interval_recognition_options;
namespace sing = vm::sing_the_note_options;
using screen_testing::ScreenDriver;
using userdata_testing::stopOf;

// Each driver holds just the address of its screen's unit, so the three can be constants shared by
// all tests: they act on whatever state the latest set-up left in that unit.
constexpr ScreenDriver kNote{&note::screen.unit};
constexpr ScreenDriver kInterval{&interval::screen.unit};
constexpr ScreenDriver kSing{&sing::screen.unit};

// The screens, the song options and the toolkit are globals that outlive a test, so this fixture
// puts them back to a known state and adds a user whose stored selections start out untouched.
// Tests then call openNote or openInterval, usually trainingsOn next, since the keys and number
// fields react in trainings mode only.
class OptionScreens : public userdata_testing::UserDataTest {
protected:
    void SetUp() override {
        // The base fixture comes first because the user added below is written through the user
        // data it prepares. The program state is reset before the session gets its user number,
        // and the song options before showOptionScreens is set; in the other order the resets
        // could undo both.
        UserDataTest::SetUp();
        vm::resetProgramState();
        vm::resetSongOptions();
        vm::resetWidgetToolkit();
        vm::lessonSettingsTable = vm::makeLessonSettingsTable();
        vm::recognitionChoices = {};
        vm::voiceSequencer = {};
        vm::meterDenominator = 4;
        // The faces count as loaded: entering draws on them.
        vm::noteButtonImagesLoaded = vm::intervalButtonImagesLoaded = true;
        user = vm::addUser("Anna");
        // A user number of 0 or less would leave Go with no record to store into, and the storage
        // tests would then fail far from the cause.
        ASSERT_GT(user, 0);
        vm::session.currentUserNumber = user;
        vm::songOptions.showOptionScreens = true;
    }
    void TearDown() override {
        // No pictures were really loaded, so the flags must not stay set: a later test in the same
        // process would take the button faces for present.
        vm::noteButtonImagesLoaded = vm::intervalButtonImagesLoaded = false;
        UserDataTest::TearDown();
    }
    // A lesson's option screen set up and entered, as the lesson overview's Start does.
    void openNote(int lesson) {
        // The order matters. Set-up picks its notes, stored record and time limit by the current
        // lesson, so the lesson is set first. The screen number is set before entering because
        // entering may run Go at once, when the option screens are switched off, and Go then
        // writes the exercise's screen number over it.
        vm::session.currentLesson = lesson;
        note::setUpNoteRecognitionOptions();
        vm::session.currentScreen = vm::noteOptionsScreen;
        vm::enterScreen(note::screen.unit);
    }
    void openInterval(int lesson) {
        vm::session.currentLesson = lesson;
        interval::setUpIntervalRecognitionOptions();
        vm::session.currentScreen = vm::intervalOptionsScreen;
        vm::enterScreen(interval::screen.unit);
    }
    // The click toggles, so this works only while trainings mode is off, as it is after a set-up.
    // The assertion catches a call in the wrong state, but a fatal failure here leaves only this
    // helper and the calling test runs on.
    void trainingsOn(const ScreenDriver& d, vm::OptionScreen& s) {
        d.clickAndRun(s.trainingsModeToggle);
        ASSERT_EQ(vm::songOptions.trainingsMode, 1);
    }
    // Reads the record back through the user data instead of looking at the screen's own
    // selection, so a test sees what Go stored and not merely what the keys show.
    vm::NoteSelectionRecord stored(int category) {
        vm::NoteSelectionRecord record;
        vm::readNoteSelectionRecord(user, category, record);
        return record;
    }
    // Backspace and Delete around the caret, wherever the click put it.
    static void eraseField() {
        // One round takes at most one character from each side of the caret. Eight rounds
        // therefore empty a field of up to eight characters wherever the caret stands, which
        // covers the tempos and the four-digit limits shown here; extra keys in an empty field
        // change nothing.
        for (int i = 0; i < 8; ++i) {
            kNote.key(8);
            kNote.key(127);
        }
    }
    int user = 0;
};

// ---- Timing ----

TEST(OptionTiming, TempoGivesTheSongTiming) {
    // One beat lasts 60000 / tempo milliseconds, so tempo 120 gives 500 and tempo 60 gives 1000.
    // The marker speed is 60 / beat (60 / 500 = 0.12) and the pixels per millisecond 71.4 / beat
    // (71.4 / 500 = 0.1428). The view's time span grows as that scale shrinks: 8964 * 0.1428 and
    // 17927 * 0.0714 both come to about 1280 pixels.
    struct Case {
        int tempo;
        double beat, halfBeat, marker;
        float pixels;
        int view;
    };
    for (const Case c : {Case{120, 500, 250, 0.12, 0.1428f, 8964}, Case{60, 1000, 500, 0.06, 0.0714f, 17927}}) {
        SCOPED_TRACE("tempo " + std::to_string(c.tempo));
        // There is no fixture here, so every global that the timing may depend on is set by hand
        // before each case.
        vm::resetSongOptions();
        vm::meterDenominator = 4;
        vm::songPlayhead.exerciseValue = 1.0;
        vm::tempo = c.tempo;
        vm::songTimingFromTempo();
        EXPECT_DOUBLE_EQ(vm::songTiming.beatDurationMs, c.beat);
        EXPECT_DOUBLE_EQ(vm::songTiming.halfBeatMs, c.halfBeat);
        EXPECT_NEAR(vm::songTiming.markerSpeed, c.marker, 1e-12);
        EXPECT_FLOAT_EQ(vm::songTiming.pixelsPerMs, c.pixels);
        EXPECT_EQ(vm::viewTimeSpan, c.view);
    }
}

TEST_F(OptionScreens, TheTimeLimitFollowsTheBeatInForceAtSetUp) {
    struct Case {
        double beat;
        int limit;
    };
    // 1050 ms is the beat before any song was loaded.
    for (const Case c : {Case{1050.0, 5200}, Case{1000.0, 5000}, Case{60000.0 / 35, 7857}}) {
        // The limit is four beats plus 1000 ms: 4 * 1050 + 1000 = 5200 and 4 * 1000 + 1000 = 5000.
        // At 35 beats per minute a beat is 1714.29 ms, which gives 7857.14 and is kept as the
        // whole number 7857. The beat has to be set before the set-up, which reads it once; the
        // tempo entry shows 60 whatever the beat was.
        vm::songTiming.beatDurationMs = c.beat;
        openNote(70);
        EXPECT_EQ(vm::songOptions.ExerciseTimeLimit, c.limit);
        EXPECT_EQ(note::widgets.timeLimitField.caption, std::to_string(c.limit));
        EXPECT_EQ(vm::songOptions.optionsTempoEntry, 60);
    }
}

// ---- Go, Exit, ChangeLesson ----

TEST(OptionGo, EachLessonGoesToItsExerciseScreen) {
    // The range runs past both ends on purpose. Lessons 77, 78 and 102 lie between lessons that
    // have an exercise but have none themselves, so they must give 0 like -1 and 105 do, while 103
    // breaks the rule of lesson + 19.
    for (int lesson = -1; lesson <= 105; ++lesson) {
        SCOPED_TRACE("lesson " + std::to_string(lesson));
        int expected = 0;
        if ((lesson >= 3 && lesson <= 76) || (lesson >= 79 && lesson <= 101)) expected = lesson + 19;
        if (lesson == 103) expected = 140;
        EXPECT_EQ(vm::exerciseScreenOfLesson(lesson), expected);
    }
}

TEST_F(OptionScreens, GoForALessonWithoutAnExerciseStops) {
    openNote(70);
    // The lesson changes only after a normal set-up, so the stop comes from Go itself. Its number
    // 7752 tells it apart from 7751, the stop of a set-up for a lesson it does not cover.
    vm::session.currentLesson = 102;
    const auto stopped = stopOf([] { vm::startExercise(note::screen); });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->stopNumber, 7752);
}

TEST_F(OptionScreens, APressMoveAndReleaseOnGoStillStartsTheExercise) {
    openNote(76);
    // The release asks for Go, but the exercise starts only with the next frame. Mouse moves in
    // between set pendingAction back to 0, so the request has to be kept apart from it; otherwise
    // a hand that moves on after the click would lose the start.
    kNote.press(note::screen.goButton);
    kNote.drag(note::screen.goButton);
    kNote.release(note::screen.goButton);
    kNote.motion(5, 5);           // a move after the release, before the frame
    kNote.hover(note::widgets.rehearToggle);
    EXPECT_EQ(note::screen.unit.pendingAction, 0);
    kNote.frame();
    EXPECT_EQ(vm::session.currentScreen, 95);
    EXPECT_EQ(note::screen.unit.screenPhase, 0);
    // There are 52 keys, but the second keys of C3, C4 and C5 (49 to 51) are not counted, so a
    // full keyboard reports 49.
    EXPECT_EQ(vm::toolkit.alertLines[1], "No of Notes selected: 49");
}

TEST_F(OptionScreens, WithTheOptionsSwitchedOffTheEnteringFrameRunsGo) {
    // With the option screens off, entering acts as a click on Go, so the screen number is already
    // the exercise's when openNote returns: 72 + 19 = 91, 85 + 19 = 104 and 101 + 19 = 120.
    vm::songOptions.showOptionScreens = false;
    openNote(72);
    EXPECT_EQ(vm::session.currentScreen, 91);
    openInterval(85);
    EXPECT_EQ(vm::session.currentScreen, 104);
    vm::session.currentLesson = 101;  // the triad lesson runs on the note screen
    note::setUpNoteRecognitionOptions();
    vm::enterScreen(note::screen.unit);
    EXPECT_EQ(vm::session.currentScreen, 120);
}

TEST_F(OptionScreens, ExitQuitsAndChangeLessonGoesBackWithoutALesson) {
    openNote(70);
    kNote.clickAndRun(note::screen.exitButton);
    EXPECT_EQ(vm::session.currentScreen, vm::quitProgram);
    openInterval(80);
    kInterval.clickAndRun(interval::screen.changeLessonButton);
    EXPECT_EQ(vm::session.currentScreen, vm::lessonMenuScreen);
    EXPECT_EQ(vm::session.currentLesson, 0);
    // Phase 0 makes the screen start afresh the next time it is entered, instead of going on in
    // the middle of the visit just left.
    EXPECT_EQ(interval::screen.unit.screenPhase, 0);
}

TEST_F(OptionScreens, ReturnOnGoStartsAndOtherKeysExplain) {
    openNote(70);
    kNote.key('x');
    EXPECT_EQ(vm::toolkit.alertLines[0], "Click \"Go\" or hit <Return>");
    // While an alert is up, a key is used up by closing it. This Return therefore starts nothing,
    // and a second one is needed below, with the focus on Go and a frame to carry it out.
    kNote.key(13);  // dismisses the alert
    EXPECT_EQ(vm::toolkit.alertLines[0], "");
    moveFocus(&note::screen.goButton);
    kNote.key(13);
    kNote.frame();
    EXPECT_EQ(vm::session.currentScreen, 89);
}

// ---- Number fields ----

TEST(OptionNumberFields, TheKeyFilterTakesDigitsEditingKeysAndALeadingPlus) {
    struct Case {
        unsigned char key;
        int editLength;
        bool taken;
    };
    // A plus passes only as the first character, at edit length 0, and a minus is refused even
    // there. The control keys that edit or end the entry (8, 9, 10, 13, 27 and 127) must pass at
    // any length, or the user could not correct or leave a field.
    const Case cases[] = {{'0', 0, true},  {'9', 3, true},  {'+', 0, true},  {'+', 1, false}, {'-', 0, false},
                          {'a', 0, false}, {'Z', 2, false}, {' ', 0, false}, {'.', 1, false}, {8, 1, true},
                          {9, 0, true},    {10, 0, true},   {13, 2, true},   {27, 0, true},   {127, 1, true}};
    for (const Case c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key));
        vm::toolkit.editLength = c.editLength;
        EXPECT_EQ(vm::isNumberFieldKey(c.key), c.taken);
    }
    // This test has no fixture to clean up after it, so the edit length is put back by hand.
    vm::toolkit.editLength = 0;
}

TEST(OptionNumberFields, OnlyAPlusAndDigitsAreANumber) {
    EXPECT_EQ(vm::readFieldNumber("3954"), std::optional<int64_t>(3954));
    EXPECT_EQ(vm::readFieldNumber("+7"), std::optional<int64_t>(7));
    // The largest 64-bit number is still read, and one more is refused rather than wrapped around.
    // A lone plus, a space or a single stray letter makes the whole text no number, with no
    // partial result such as 12 for "12a".
    EXPECT_EQ(vm::readFieldNumber("9223372036854775807"), std::optional<int64_t>(INT64_MAX));
    for (const char* bad : {"", "+", "12a", "-5", " 5", "9223372036854775808", "++1"})
        EXPECT_EQ(vm::readFieldNumber(bad), std::nullopt) << bad;
}

TEST_F(OptionScreens, TheTimeLimitTakesTheTypedNumberPlus46) {
    vm::songTiming.beatDurationMs = 1000.0;
    struct Case {
        const char* typed;
        int limit;
        const char* line;
    };
    // The typed number gets 46 added and may reach 4000 at most: 3954 gives 4000, while 3955 would
    // give 4001 and is refused. A refusal puts in the default 5000, which gets its 46 too, hence
    // 5046. An empty field, a lone plus and a number too large for 64 bits are refused the same
    // way, and so is the largest 64-bit number, to which 46 could not be added without overflow.
    const Case cases[] = {
        {"3954", 4000, "ExerciseTimeLimit set to 4000"},
        {"3955", 5046, "-- !!! ExerciseTimeLimit reset to Default !!!! --"},
        {"0", 46, "ExerciseTimeLimit set to 46"},
        {"+100", 146, "ExerciseTimeLimit set to 146"},
        {"", 5046, "-- !!! ExerciseTimeLimit reset to Default !!!! --"},
        {"+", 5046, "-- !!! ExerciseTimeLimit reset to Default !!!! --"},
        {"99999999999999999999", 5046, "-- !!! ExerciseTimeLimit reset to Default !!!! --"},
        {"9223372036854775807", 5046, "-- !!! ExerciseTimeLimit reset to Default !!!! --"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("typed \"") + c.typed + "\"");
        // Each case opens the screen again, because ending the last entry moved the focus to Go
        // and left its alert line behind.
        openNote(70);
        trainingsOn(kNote, note::screen);
        kNote.clickAndRun(note::widgets.timeLimitField);
        ASSERT_TRUE(vm::toolkit.textEditActive);
        EXPECT_EQ(vm::toolkit.inputPrompt, "Enter the new ExerciseTimeLimit (beats per minute)");
        eraseField();  // the shown limit
        kNote.type(c.typed);
        kNote.key(13);
        kNote.frames(2);
        EXPECT_FALSE(vm::toolkit.textEditActive);
        EXPECT_EQ(vm::songOptions.ExerciseTimeLimit, c.limit);
        EXPECT_EQ(vm::toolkit.alertLines[1], c.line);
        EXPECT_EQ(vm::toolkit.focusedWidget, &note::screen.goButton);  // a second Return starts
    }
}

TEST_F(OptionScreens, LettersNeverReachAField) {
    openNote(70);
    trainingsOn(kNote, note::screen);
    kNote.clickAndRun(note::widgets.timeLimitField);
    eraseField();
    kNote.type("a1+b2");
    kNote.frame();
    // The plus is dropped along with the letters, because by then the field already holds the 1
    // and a plus passes only as the first character.
    EXPECT_EQ(note::widgets.timeLimitField.caption, "12");
}

TEST_F(OptionScreens, TheTempoFieldTakes30To200AndRetimesTheSong) {
    struct Case {
        const char* typed;
        int tempo;
    };
    // Both ends of the range are taken, 30 and 200, and their neighbours 29 and 201 fall back to
    // 60, as does an empty field.
    for (const Case c : {Case{"29", 60}, Case{"201", 60}, Case{"30", 30}, Case{"200", 200}, Case{"", 60}}) {
        SCOPED_TRACE(c.typed);
        openNote(70);
        trainingsOn(kNote, note::screen);
        // Taken after the set-up, which works the limit out from the beat in force, and that beat
        // may come from the case before. Typing a tempo retimes the song but must leave this limit
        // as it stands.
        const int limit = vm::songOptions.ExerciseTimeLimit;
        kNote.clickAndRun(note::widgets.tempoField);
        eraseField();
        kNote.type(c.typed);
        kNote.key(9);  // Tab ends it like Return
        kNote.frames(2);
        EXPECT_EQ(vm::tempo, c.tempo);
        EXPECT_EQ(vm::songOptions.optionsTempoEntry, c.tempo);
        EXPECT_DOUBLE_EQ(vm::songTiming.beatDurationMs, 60000.0 / c.tempo);
        EXPECT_EQ(vm::songOptions.ExerciseTimeLimit, limit);
        EXPECT_EQ(vm::toolkit.focusedWidget, &note::screen.goButton);
    }
}

TEST_F(OptionScreens, GoOutsideTrainingsModePutsBackTempo60AndItsLimit) {
    openNote(70);
    trainingsOn(kNote, note::screen);
    kNote.clickAndRun(note::widgets.tempoField);
    eraseField();
    kNote.type("120");
    kNote.key(13);
    kNote.frames(2);
    ASSERT_EQ(vm::tempo, 120);
    // Leaving trainings mode alone does not undo the typed tempo; the values are checked after Go.
    // There the beat is 1000 ms again and the limit 4 * 1000 + 1000 = 5000, not one worked out
    // from the 500 ms beat of tempo 120.
    kNote.clickAndRun(note::screen.trainingsModeToggle);
    kNote.clickAndRun(note::screen.goButton);
    EXPECT_EQ(vm::tempo, 60);
    EXPECT_EQ(vm::songOptions.ExerciseTimeLimit, 5000);
    EXPECT_EQ(vm::session.currentScreen, 89);
}

// ---- Voice list ----

TEST_F(OptionScreens, TheVoiceListOffersFourVoicesOnlyInTrainingsMode) {
    openNote(70);
    kNote.openListOf(note::screen.voiceList);
    EXPECT_EQ(vm::toolkit.dropDownItemCount, 3);
    kNote.chooseItem(2);
    // The place in the list is not the voice number: item 2 is voice 3, and item 3, offered in
    // trainings mode only, is voice 2. Code that took one for the other would pick the wrong voice
    // for these two.
    EXPECT_EQ(vm::songOptions.assistanceVoice, 3);  // sinus
    EXPECT_EQ(note::screen.voiceList.caption, "sinus");
    trainingsOn(kNote, note::screen);
    kNote.openListOf(note::screen.voiceList);
    EXPECT_EQ(vm::toolkit.dropDownItemCount, 4);
    kNote.chooseItem(3);
    EXPECT_EQ(vm::songOptions.assistanceVoice, 2);  // male
}

// ---- The keyboard ----

TEST(OptionKeyboard, KeysSitInFourOctaveRowsWithTheirClosingCs) {
    struct Case {
        int k, xLeft, yBottom, action, note;
        const char* name;
    };
    // Keys 0 to 47 lie in rows of twelve. With row = k / 12 and place = k % 12, the left edge is
    // 35 + 45 * place, the bottom 270 + 90 * row, the action 70 + 20 * row + place and the note k
    // + 3. Key 47 is row 3, place 11: 530, 540, 141 and 50. The closing Cs stand in a thirteenth
    // column at 575; keys 49 to 51 sound the same notes as keys 12, 24 and 36.
    const Case cases[] = {{0, 35, 270, 70, 3, "C2"},      {1, 80, 270, 71, 4, "C#2"}, {11, 530, 270, 81, 14, "B2"},
                          {12, 35, 360, 90, 15, "C3"},    {47, 530, 540, 141, 50, "B5"}, {48, 575, 540, 150, 51, "C6"},
                          {49, 575, 270, 151, 15, "C3"},  {50, 575, 360, 152, 27, "C4"}, {51, 575, 450, 153, 39, "C5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.k));
        const vm::KeyPlace place = vm::keyPlace(c.k);
        EXPECT_EQ(place.xLeft, c.xLeft);
        EXPECT_EQ(place.xRight, c.xLeft + 36);
        EXPECT_EQ(place.yBottom, c.yBottom);
        EXPECT_EQ(place.yTop, c.yBottom + 80);
        EXPECT_EQ(place.releaseAction, c.action);
        EXPECT_EQ(vm::keyOfAction(c.action), c.k);
        EXPECT_EQ(vm::keyNote(c.k), c.note);
        EXPECT_EQ(vm::keyNoteName(c.k), c.name);
    }
    // Actions run in steps of 20 per row but a row uses only twelve of them, so 82 to 89 and 142
    // to 149 belong to no key, nor do the numbers just outside, 69 and 154.
    for (int notAKey : {69, 82, 89, 142, 149, 154}) EXPECT_EQ(vm::keyOfAction(notAKey), -1);
}

TEST(OptionKeyboard, ASwitchedOffKeyIsTintedByItsState) {
    struct Case {
        vm::WidgetState state;
        vm::KeyTint tint;
    };
    // A state without a tint of its own, such as rightPressed, gives 1 for all four parts.
    const Case cases[] = {{vm::WidgetState::idle, {1, 0, 0, 0.6f}},          {vm::WidgetState::hovered, {1, 0.8f, 0.9f, 0.4f}},
                          {vm::WidgetState::leftPressed, {1, 0.8f, 0.3f, 0.4f}}, {vm::WidgetState::leftReleased, {1, 0.8f, 0.5f, 0.4f}},
                          {vm::WidgetState::editing, {0.6f, 0.6f, 0.9f, 0.4f}},  {vm::WidgetState::rightPressed, {1, 1, 1, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        const vm::KeyTint t = vm::switchedOffTint(c.state);
        EXPECT_FLOAT_EQ(t.r, c.tint.r);
        EXPECT_FLOAT_EQ(t.g, c.tint.g);
        EXPECT_FLOAT_EQ(t.b, c.tint.b);
        EXPECT_FLOAT_EQ(t.a, c.tint.a);
    }
}

TEST_F(OptionScreens, PresetsActOnTheirOctaveRowWithItsClosingKey) {
    // octave, first key, closing key
    const std::array<std::array<int, 3>, 4> rows{{{2, 0, 49}, {3, 12, 50}, {4, 24, 51}, {5, 36, 48}}};
    for (const auto& [octave, first, closing] : rows) {
        SCOPED_TRACE("octave " + std::to_string(octave));
        openNote(76);
        trainingsOn(kNote, note::screen);
        // noteSelected is indexed by key + 3, also for the second C keys: key 49 uses entry 52
        // although it sounds note 15. A key that is off shows as 0 here, but as 1 in the stored
        // flags and in the button's value.
        const auto& selected = vm::noteKeys.noteSelected;
        const auto& half = note::selection.noteRecognitionSelection.trainingExcluded;
        vm::Widget& exclude = note::widgets.excludeOctaveButtons[static_cast<std::size_t>(octave - 2)];
        vm::Widget& cMajor = note::widgets.cMajorButtons[static_cast<std::size_t>(octave - 2)];

        kNote.clickAndRun(exclude);
        EXPECT_EQ(exclude.caption, "Incl. Octave");
        int off = 0;
        for (int k = 0; k < 52; ++k) off += selected[static_cast<std::size_t>(k + 3)] == 0;
        // Twelve keys of the octave and the closing one; any more would mean that the preset
        // reached into another row.
        EXPECT_EQ(off, 13);
        EXPECT_EQ(selected[static_cast<std::size_t>(closing + 3)], 0);
        EXPECT_EQ(half[static_cast<std::size_t>(closing)], 1);
        EXPECT_EQ(note::widgets.noteButtons[static_cast<std::size_t>(first)].value, 1);
        EXPECT_EQ(note::selection.noteRecognitionSelection.excluded[static_cast<std::size_t>(first)], 0);  // other half
        kNote.clickAndRun(exclude);
        EXPECT_EQ(exclude.caption, "Excl. Octave");
        // The second press brings the whole row back. The count takes the trainings half and
        // leaves out keys 49 to 51, so it is 49 and not 52.
        EXPECT_EQ(vm::countIncludedKeys(note::selection.noteRecognitionSelection, 1), 49);

        // "All Notes" brings the black keys back and leaves a white key switched off since.
        kNote.clickAndRun(cMajor);
        EXPECT_EQ(cMajor.caption, "All Notes");
        std::string pattern;
        for (int place = 0; place < 12; ++place) pattern += char('0' + selected[static_cast<std::size_t>(first + place + 3)]);
        pattern += char('0' + selected[static_cast<std::size_t>(closing + 3)]);
        // From C upwards, the ones are C, D, E, F, G, A, B and the closing C, and the zeros are
        // the five black keys.
        EXPECT_EQ(pattern, "1010110101011");
        kNote.clickAndRun(note::widgets.noteButtons[static_cast<std::size_t>(first + 2)]);  // D
        kNote.clickAndRun(cMajor);
        EXPECT_EQ(cMajor.caption, "Only C Major");
        pattern.clear();
        for (int place = 0; place < 12; ++place) pattern += char('0' + selected[static_cast<std::size_t>(first + place + 3)]);
        // Only the third place, the D clicked off by hand, is still 0. The preset switches the
        // black keys back on and does not restore the row as it was before.
        EXPECT_EQ(pattern, "110111111111");
    }
    // The rows are octaves 2 to 5, so 6 is the first number past the end and must stop the program
    // instead of giving keys that do not exist.
    const auto stopped = stopOf([] { vm::octaveRowKeys(6); });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->stopNumber, 7772);
}

TEST_F(OptionScreens, ASwitchedOnKeySoundsItsOwnNoteAndTheTwoCsAreApart) {
    openNote(76);
    kNote.clickAndRun(note::widgets.noteButtons[5]);  // regular mode: keys do not react
    EXPECT_EQ(vm::noteKeys.noteSelected[8], 1);
    trainingsOn(kNote, note::screen);

    kNote.clickAndRun(note::widgets.noteButtons[12]);  // C3 off: silent
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 0);
    EXPECT_EQ(note::widgets.noteButtons[12].value, 1);
    EXPECT_EQ(note::widgets.noteButtons[49].value, 0);
    // A key sounds only when it is switched on, so it takes an off click and an on click to hear
    // it. Key 49 then plays note 15, the same C3 as key 12, yet key 12 stays off: the two share a
    // pitch but not a switch.
    kNote.clickAndRun(note::widgets.noteButtons[49]);  // the second C3 off, then on again
    kNote.clickAndRun(note::widgets.noteButtons[49]);
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 20);
    EXPECT_EQ(vm::exerciseVoices[1].note, 15);
    EXPECT_EQ(vm::voiceSequencer.sequencerTimes, (std::array<int32_t, 9>{2, 32, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(vm::noteKeys.noteSelected[15], 0);  // the first C3 still off
    EXPECT_EQ(note::widgets.noteButtons[49].state, vm::WidgetState::idle);
}

TEST_F(OptionScreens, HoverAndHoldNameTheKeyOnlyInTrainingsMode) {
    openNote(70);
    kNote.hover(note::widgets.noteButtons[1]);
    EXPECT_EQ(vm::toolkit.helpLine, "");
    trainingsOn(kNote, note::screen);
    kNote.hover(note::widgets.noteButtons[1]);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to include/exclude the note C#2");
    // Dragging means the button is held down, so the text speaks of releasing it; hovering over
    // the same kind of key speaks of clicking.
    kNote.drag(note::widgets.noteButtons[51]);
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to include/exclude the note C5");
    kNote.hover(note::screen.goButton);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to start the exercice with the selected options");
}

// ---- Stored selections ----

TEST_F(OptionScreens, GoStoresTheSelectionBeforeItsCountCheck) {
    openNote(76);
    trainingsOn(kNote, note::screen);
    for (int octave = 0; octave < 4; ++octave) kNote.clickAndRun(note::widgets.excludeOctaveButtons[static_cast<std::size_t>(octave)]);
    kNote.clickAndRun(note::screen.goButton);
    EXPECT_EQ(vm::session.currentScreen, vm::noteOptionsScreen);  // refused
    EXPECT_EQ(vm::toolkit.alertLines[0], "At least on note must be selected");
    EXPECT_EQ(vm::toolkit.alertLines[1], "Please select one or more note(s)");
    // Lesson 76 stores in category 76 - 2 = 74. The record has to be there although Go was
    // refused, because the selection is written before it is counted. All 52 flags are set, 4 rows
    // of 13 keys, and the regular half stays empty.
    const vm::NoteSelectionRecord record = stored(74);
    int off = 0;
    for (uint8_t flag : record.trainingExcluded) off += flag;
    EXPECT_EQ(off, 52);
    for (uint8_t flag : record.excluded) EXPECT_EQ(flag, 0);
}

TEST_F(OptionScreens, TrainingsModeShowsItsOwnStoredHalfAndDropsUnsavedKeys) {
    openNote(76);
    trainingsOn(kNote, note::screen);
    kNote.clickAndRun(note::widgets.noteButtons[3]);
    kNote.clickAndRun(note::screen.goButton);  // stored: D#2 off in the trainings half
    ASSERT_EQ(vm::session.currentScreen, 95);

    // Opening the lesson again loads the stored record, so what follows shows what was saved and
    // not what the screen remembered. Key 3 is entry 6 of noteSelected: on in the regular half,
    // off in the trainings half.
    openNote(76);
    EXPECT_EQ(vm::noteKeys.noteSelected[6], 1);  // the regular half has it
    trainingsOn(kNote, note::screen);
    EXPECT_EQ(vm::noteKeys.noteSelected[6], 0);
    EXPECT_EQ(note::widgets.noteButtons[3].value, 1);
    kNote.clickAndRun(note::widgets.noteButtons[4]);  // not stored
    // Switching the mode off and on again loads the trainings half from the selection last stored,
    // so key 4 (entry 7), clicked off without a Go, is back on.
    kNote.clickAndRun(note::screen.trainingsModeToggle);
    trainingsOn(kNote, note::screen);
    EXPECT_EQ(vm::noteKeys.noteSelected[7], 1);
}

// ---- What Go hands to the pitch identification ----

namespace pi = vm::pitch_identification;

// Notes and buttons are gathered apart because the second C keys have buttons of their own: option
// key 50 sounds note 27, but its button is 53.
struct AskedNotes {
    std::set<int32_t> notes;
    std::set<int32_t> buttons;  // the buttons that show them
};
// The notes the exercise asks in many questions, with its own generator.
AskedNotes askedNotes() {
    AskedNotes asked;
    // The picks are random, so one draw proves little. 400 draws are meant to bring up each of the
    // few keys a case leaves on, which lets the tests compare whole sets.
    for (int i = 0; i < 400; ++i) {
        const pi::PickedNote p = pi::pickRandomNote(pi::choices.selection, vm::songOptions.trainingsMode, vm::randomBelow);
        asked.notes.insert(p.note);
        asked.buttons.insert(p.correctButton);
    }
    return asked;
}

TEST_F(OptionScreens, GoHandsThePitchIdentificationOnlyTheKeysSwitchedOn) {
    struct Case {
        const char* name;
        std::vector<int> keysOn;  // option keys 0..51 (49..51: the second keys of C3, C4, C5)
        bool rehear;
        std::set<int32_t> notes;
        std::set<int32_t> buttons;
    };
    // A button is the key number + 3, so key 19 is button 22 and key 34 is button 37. With both C3
    // keys on, only the first one, button 15, is taken as the answer, although button 52 sounds
    // the same note.
    const Case cases[] = {
        {"C2 alone", {0}, true, {3}, {3}},
        // Go counts no closing key, so one first key goes with it.
        {"the second C4 key and G3", {50, 19}, false, {22, 27}, {22, 53}},
        {"both C3 keys", {12, 49}, true, {15}, {15}},
        {"G3, A#4 and C6", {19, 34, 48}, false, {22, 37, 51}, {22, 37, 51}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, so that the checks cannot pass on what the last Go handed over.
        pi::choices = {};
        openNote(71);
        trainingsOn(kNote, note::screen);
        // All rows must be off first, because a click on a key toggles it: a key still on would be
        // switched off by the next loop. Every case uses the same lesson and user, so the
        // selection stored by the case before is in play here.
        for (vm::Widget& row : note::widgets.excludeOctaveButtons) kNote.clickAndRun(row);
        for (int k : c.keysOn) kNote.clickAndRun(note::widgets.noteButtons[static_cast<std::size_t>(k)]);
        // The toggle's value is 0 when rehearing is on. It is clicked only if it shows the
        // opposite of what the case wants, since the setting carries over from one screen to the
        // next.
        if (note::widgets.rehearToggle.value == (c.rehear ? 1 : 0)) kNote.clickAndRun(note::widgets.rehearToggle);
        kNote.clickAndRun(note::screen.goButton);
        ASSERT_EQ(vm::session.currentScreen, 71 + 19) << vm::toolkit.alertLines[0] << "|" << vm::toolkit.alertLines[1];

        EXPECT_EQ(pi::choices.noteSelected, vm::noteKeys.noteSelected);
        EXPECT_EQ(pi::choices.selection.trainingExcluded, note::selection.noteRecognitionSelection.trainingExcluded);
        EXPECT_EQ(pi::choices.rehearButtons, c.rehear ? 1 : 0);
        // The exercise's own buttons must agree with the choices handed over: value 0 for a note
        // in use and 1 for one left out.
        for (int32_t b = pi::kFirstNoteButton; b <= pi::kLastNoteButton; ++b)
            EXPECT_EQ(pi::noteButtonWidget(b).value, pi::choices.noteSelected[static_cast<std::size_t>(b)] ? 0 : 1) << b;
        const AskedNotes asked = askedNotes();
        EXPECT_EQ(asked.notes, c.notes);
        EXPECT_EQ(asked.buttons, c.buttons);
    }
}

TEST_F(OptionScreens, OutsideTrainingsModeGoHandsOverTheLessonsOwnNotes) {
    pi::choices = {};
    openNote(70);  // the lesson tests C and G of every octave
    kNote.clickAndRun(note::screen.goButton);
    ASSERT_EQ(vm::session.currentScreen, 89);
    EXPECT_EQ(pi::choices.noteSelected, vm::noteKeys.noteSelected);
    for (int32_t note : askedNotes().notes) {
        SCOPED_TRACE(note);
        // Note 3 is C2, so (note - 3) % 12 is the place in the octave: 0 is C and 7 is G, as with
        // note 10, which is G2.
        EXPECT_TRUE((note - 3) % 12 == 0 || (note - 3) % 12 == 7);
    }
}

TEST(OptionSlots, EachLessonHasItsStoredSelection) {
    // The two screens share one run of record numbers without overlap: the note lessons 69 to 76
    // take 67 to 74, interval lesson 2 takes 75, and interval lessons 79 to 100 take 76 to 97. A 0
    // means that the lesson has no record. Moving a range could make one lesson overwrite
    // another's selection.
    for (int lesson = 0; lesson <= 103; ++lesson) {
        const int noteCategory = lesson >= 69 && lesson <= 76 ? lesson - 2 : 0;
        const int intervalSlot = lesson == 2 ? 75 : lesson >= 79 && lesson <= 100 ? lesson - 3 : 0;
        EXPECT_EQ(note::noteSelectionCategory(lesson), noteCategory) << lesson;
        EXPECT_EQ(interval::intervalSelectionSlot(lesson), intervalSlot) << lesson;
    }
}

TEST_F(OptionScreens, TheTriadLessonStoresNothing) {
    openNote(101);
    trainingsOn(kNote, note::screen);
    // Read after the screen was opened, so that only what the key click and Go do could make a
    // difference. The whole file is compared, which would also show a write into some other
    // lesson's record.
    const std::vector<uint8_t> before = usersFile();
    kNote.clickAndRun(note::widgets.noteButtons[0]);
    kNote.clickAndRun(note::screen.goButton);
    EXPECT_EQ(vm::session.currentScreen, 120);
    EXPECT_EQ(usersFile(), before);
}

// ---- The interval screen ----

TEST_F(OptionScreens, IntervalKeysPreviewTheirIntervalInThePlayMode) {
    openInterval(100);
    EXPECT_EQ(interval::choice.ascendingInterval, 1);
    EXPECT_EQ(interval::widgets.testIntervalModeButtons[1].value, 0);
    trainingsOn(kInterval, interval::screen);
    struct Case {
        int modeButton, key, voice1, voice2, state;
    };
    // Key 7 from C4: ascending C4 then G4; descending G4 then C4; harmonic both.
    for (const Case c : {Case{1, 7, 27, 34, 20}, Case{2, 7, 34, 27, 20}, Case{0, 7, 27, 34, 29},
                         Case{1, 49, 27, 39, 20}, Case{1, 48, 3, 51, 20}, Case{1, 51, 15, 51, 20}}) {
        SCOPED_TRACE("key " + std::to_string(c.key) + " mode " + std::to_string(c.modeButton));
        kInterval.clickAndRun(interval::widgets.testIntervalModeButtons[static_cast<std::size_t>(c.modeButton)]);
        vm::voiceSequencer = {};
        // Two voices are marked as sounding beforehand, so that the harmonic case can show that
        // they are silenced; the sequencer is cleared so that the first click can be seen to start
        // nothing.
        vm::exerciseVoices[3].active = vm::soundingVoices[4].active = true;
        vm::Widget& key = interval::widgets.intervalButtons[static_cast<std::size_t>(c.key)];
        kInterval.clickAndRun(key);  // off: silent
        EXPECT_EQ(vm::voiceSequencer.sequencerState, 0);
        kInterval.clickAndRun(key);
        EXPECT_EQ(vm::voiceSequencer.sequencerState, c.state);
        EXPECT_EQ(vm::exerciseVoices[1].note, c.voice1);
        EXPECT_EQ(vm::exerciseVoices[2].note, c.voice2);
        if (c.state == 29) {
            EXPECT_EQ(vm::voiceSequencer.sequencerTimes[1], 32);
            EXPECT_FALSE(vm::exerciseVoices[3].active || vm::soundingVoices[4].active);
        } else {
            EXPECT_EQ(vm::voiceSequencer.sequencerTimes, (std::array<int32_t, 9>{2, 17, 3, 17, 0, 0, 0, 0, 0}));
            EXPECT_EQ(vm::voiceSequencer.sequencerLastVoice, 2);
        }
    }
}

TEST_F(OptionScreens, ExactlyOnePlayModeIsChosen) {
    openInterval(90);
    kInterval.clickAndRun(interval::widgets.testIntervalModeButtons[2]);  // regular mode: no reaction
    EXPECT_EQ(interval::choice.ascendingInterval, 1);
    trainingsOn(kInterval, interval::screen);
    // Pressing the chosen mode a second time must not switch it off, which is why 2 comes twice; a
    // plain toggle would leave no mode chosen.
    for (int press : {2, 2, 0}) {
        kInterval.clickAndRun(interval::widgets.testIntervalModeButtons[static_cast<std::size_t>(press)]);
        const std::array<uint8_t, 3> flags{interval::choice.harmonicInterval, interval::choice.ascendingInterval,
                                           interval::choice.descendingInterval};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(flags[static_cast<std::size_t>(i)], i == press ? 1 : 0);
            EXPECT_EQ(interval::widgets.testIntervalModeButtons[static_cast<std::size_t>(i)].value, i == press ? 0 : 1);
        }
    }
    EXPECT_EQ(interval::chosenPlayMode(), vm::IntervalPlayMode::harmonic);
}

TEST_F(OptionScreens, IntervalGoStoresInTheLessonsSlotAndCountsNoClosingKey) {
    openInterval(82);
    trainingsOn(kInterval, interval::screen);
    // Everything off but the closing keys 49..51.
    for (int octave = 0; octave < 4; ++octave)
        kInterval.clickAndRun(interval::widgets.excludeOctaveButtons[static_cast<std::size_t>(octave)]);
    // These clicks switch the closing keys on again. Three keys are then on, but none of them
    // counts, so Go still refuses. Its record, slot 82 - 3 = 79, already holds the three, as the
    // flag of key 49 shows.
    for (int k : {49, 50, 51}) kInterval.clickAndRun(interval::widgets.intervalButtons[static_cast<std::size_t>(k)]);
    kInterval.clickAndRun(interval::screen.goButton);
    EXPECT_EQ(vm::session.currentScreen, vm::intervalOptionsScreen);
    EXPECT_EQ(vm::toolkit.alertLines[0], "At least on note must be selected");
    EXPECT_EQ(stored(79).trainingExcluded[49], 0);
    EXPECT_EQ(stored(79).trainingExcluded[0], 1);

    // Without this key the next click would only dismiss the alert and key 7 would stay off.
    // Afterwards four keys are on and the count is 1.
    kInterval.key(13);  // the alert goes
    kInterval.clickAndRun(interval::widgets.intervalButtons[7]);
    kInterval.clickAndRun(interval::screen.goButton);
    EXPECT_EQ(vm::session.currentScreen, 101);
    EXPECT_EQ(vm::toolkit.alertLines[1], "No of Notes selected: 1");
    EXPECT_EQ(stored(79).trainingExcluded[7], 0);
}

// ---- Alerts ----

// The click that dismisses Go's refusal lands on the keyboard, drags across
// the next keys and is released there: the alert goes and nothing else
// happens. No key switches, none is left pressed (on the recognition screens
// a pressed key that is switched off loses its red tint and looks switched
// on), no help line stays, and no action waits for the next frame.
TEST_F(OptionScreens, AClickThatDismissesAnAlertDoesNothingElse) {
    // Brings either recognition screen to its refusal: with every row excluded, Go finds no key to
    // count and raises the alert.
    const auto refuse = [](const ScreenDriver& d, vm::OptionScreen& s, std::span<vm::Widget, 4> excludeOctaves) {
        d.clickAndRun(s.trainingsModeToggle);
        for (vm::Widget& row : excludeOctaves) d.clickAndRun(row);  // every key switched off
        d.clickAndRun(s.goButton);
    };
    struct Case {
        const char* name;
        ScreenDriver driver;
        // A view of the screen's live buttons, not a copy, so the checks below see every change
        // the click makes.
        std::span<vm::Widget, vm::kOptionKeyCount> keys;
        std::function<void()> openAndRefuse;
    };
    const Case cases[] = {
        {"sing the note", kSing, sing::widgets.noteButtons,
         [&] {
             vm::singing::learningBox = {};
             vm::session.currentLesson = 3;  // two notes, and the box is empty
             sing::setUpSingTheNoteOptions();
             vm::enterScreen(sing::screen.unit);
             kSing.clickAndRun(sing::screen.goButton);
         }},
        {"note recognition", kNote, note::widgets.noteButtons,
         [&] {
             openNote(76);
             refuse(kNote, note::screen, note::widgets.excludeOctaveButtons);
         }},
        {"interval recognition", kInterval, interval::widgets.intervalButtons,
         [&] {
             openInterval(79);
             refuse(kInterval, interval::screen, interval::widgets.excludeOctaveButtons);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.openAndRefuse();
        ASSERT_TRUE(vm::alertIsUp());
        // Recorded after the refusal, because getting there switches the keys itself.
        std::array<int32_t, vm::kOptionKeyCount> values{};
        for (std::size_t k = 0; k < values.size(); ++k) values[k] = c.keys[k].value;
        const auto selected = vm::noteKeys.noteSelected;

        // Press, drag and release fall on different keys, so a reaction to any one of the three
        // steps would leave a trace on keys 25 to 27.
        c.driver.press(c.keys[25]);
        for (std::size_t k = 25; k <= 27; ++k) c.driver.drag(c.keys[k]);
        c.driver.release(c.keys[27]);
        EXPECT_FALSE(vm::alertIsUp());
        EXPECT_EQ(c.driver.unit->pendingAction, 0);
        EXPECT_EQ(c.driver.unit->deferredAction, 0);
        EXPECT_EQ(vm::toolkit.helpLine, "");
        // The frames give an action that was still waiting the chance to run before the keys are
        // compared with their earlier values.
        c.driver.frames(2);
        for (std::size_t k = 0; k < values.size(); ++k) {
            EXPECT_EQ(c.keys[k].value, values[k]) << "key " << k;
            EXPECT_EQ(c.keys[k].state, vm::WidgetState::idle) << "key " << k;
        }
        EXPECT_EQ(vm::noteKeys.noteSelected, selected);
        EXPECT_EQ(vm::toolkit.mouseButtonDown, 0);
    }
}

TEST_F(OptionScreens, NotesOnStaffIsTestedOnlyWhereItIsDrawn) {
    openInterval(80);
    kInterval.clickAndRun(interval::widgets.notesOnStaffToggle);
    // The same click is made twice: in regular mode it must hit nothing, in trainings mode it
    // switches the notes on, where the toggle's value 0 means on.
    EXPECT_EQ(interval::choice.showNotesOnStaff, 0);
    trainingsOn(kInterval, interval::screen);
    kInterval.clickAndRun(interval::widgets.notesOnStaffToggle);
    EXPECT_EQ(interval::choice.showNotesOnStaff, 1);
    EXPECT_EQ(interval::widgets.notesOnStaffToggle.value, 0);
}

TEST_F(OptionScreens, TheRehearSwitchCarriesOverToTheNextScreen) {
    openNote(70);
    EXPECT_EQ(note::widgets.rehearToggle.value, 0);
    kNote.clickAndRun(note::widgets.rehearToggle);
    // The choice and the toggle count opposite ways: rehearing off is 0 in the choices and 1 on
    // the toggle. The interval screen takes it over because both screens read the same
    // recognitionChoices.
    EXPECT_EQ(vm::recognitionChoices.rehearButtons, 0);
    openInterval(80);
    EXPECT_EQ(interval::widgets.rehearToggle.value, 1);
}

TEST_F(OptionScreens, SetUpForALessonOutsideTheRecognitionCopyStops) {
    // The two lessons lie on either side of the range that has settings for these screens. Both
    // set-ups must stop with the same number before a screen is entered.
    for (int lesson : {0, 103}) {
        vm::session.currentLesson = lesson;
        const auto a = stopOf([] { note::setUpNoteRecognitionOptions(); });
        const auto b = stopOf([] { interval::setUpIntervalRecognitionOptions(); });
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->stopNumber, 7751);
        EXPECT_EQ(b->stopNumber, 7751);
    }
}

}  // namespace

}  // namespace option_screens_test
