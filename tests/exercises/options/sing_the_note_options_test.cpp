// The sing-the-note options: the chosen-note list and the learning box it
// feeds (as plain data), and the screen driven as GLUT would, without a
// window: set-up from the stored box, the keys, Go's box sync, store and
// note-count rule, the number fields, the trainings-mode switch and the
// entering frame with the options switched off.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "exercises/options/option_frame.h"
#include "exercises/options/sing_the_note_choice.h"
#include "exercises/options/sing_the_note_options.h"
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
namespace sing_the_note_options_test {

namespace {

namespace sing = vm::sing_the_note_options;
using screen_testing::ScreenDriver;
using userdata_testing::stopOf;

// The driver holds only a pointer to the screen's unit, so it keeps no state between tests;
// whatever a click changes lives in the globals that SetUp resets.
constexpr ScreenDriver kSing{&sing::screen.unit};
// Notes count in semitones, so an octave is 12: C2 is 3, C3 is 15, C4 is 27. The first key of a
// note stands at index note - 3, which makes C6 (51) key 48; the second keys of C3 and C4 are keys
// 49 and 50.
constexpr int C2 = 3, D2 = 5, E2 = 7, C3 = 15, C4 = 27, E4 = 31, G4 = 34, A4 = 36, C5 = 39, C6 = 51;

// Slot 0 is left at its empty value and the notes start at slot 1, as in the lists under test. The
// index is not checked, so pass at most 18 notes.
vm::ChosenNoteSlots slots(std::initializer_list<int> notes) {
    vm::ChosenNoteSlots s = vm::ChosenNotes::emptySlots();
    std::size_t i = 1;
    for (int n : notes) s[i++] = n;
    return s;
}

// A box from its compartments' notes, slot 1 onwards.
vm::LearningBoxGrid box(std::initializer_list<std::initializer_list<int>> compartments) {
    // An empty inner list still uses up its compartment: box({{E4}, {}, {C4}}) puts C4 in
    // compartment 2. Compartments left out at the end stay empty, so box({}) is the empty box.
    vm::LearningBoxGrid grid = vm::singing::emptyLearningBoxGrid();
    std::size_t c = 0;
    for (const auto& notes : compartments) {
        std::size_t s = 1;
        for (int n : notes) grid[c][s++] = n;
        ++c;
    }
    return grid;
}

// Recounts the cards from the grid itself, so the counts the code keeps alongside can be compared
// with an independent result. Slot 0 is not looked at.
std::array<int32_t, 5> countsOf(const vm::LearningBoxGrid& grid) {
    std::array<int32_t, 5> counts{};
    for (std::size_t c = 0; c < 5; ++c)
        for (std::size_t s = 1; s <= 18; ++s)
            if (grid[c][s] != vm::kEmptyCard) ++counts[c];
    return counts;
}

// ---- The chosen notes and the box, as data ----

TEST(SingChoice, TheListFollowsTheBoxCompartmentByCompartment) {
    vm::ChosenNotes chosen;
    std::array<int32_t, 5> counts{};
    std::array<uint8_t, 55> selected{};
    // Compartments 0, 2 and 4; a value outside C2..C6 is passed over.
    const vm::LearningBoxGrid stored = box({{E4, 0}, {}, {C4, G4}, {}, {A4}});
    // The 0 behind E4 is neither listed nor counted, so compartment 0 ends with a count of 1. Each
    // card scores the number of its compartment, which gives 0 + 4 + 4 = 8 points for this box.
    vm::listBoxNotes(stored, chosen, counts, selected);
    EXPECT_EQ(chosen.chosenNotes, slots({E4, C4, G4, A4}));
    EXPECT_EQ(chosen.chosenNoteCount, 4);
    EXPECT_EQ(counts, (std::array<int32_t, 5>{1, 0, 2, 0, 1}));
    EXPECT_EQ(vm::learningBoxPoints(counts), 0 * 1 + 2 * 2 + 4 * 1);
    EXPECT_EQ(selected[C4], 1);
    EXPECT_EQ(selected[53], 1) << "the second C4 key";
    EXPECT_EQ(selected[52] + selected[54], 0);

    // A box of more than 18 notes (not made by the program): the list ends at 18.
    vm::LearningBoxGrid crowded = vm::singing::emptyLearningBoxGrid();
    // Fills compartment 0 with notes 3 to 20, so the C6 in compartment 1 would be the nineteenth.
    // It must be missing from the list and from the counts too, or the two would disagree.
    for (int s = 1; s <= 18; ++s) crowded[0][static_cast<std::size_t>(s)] = 2 + s;
    crowded[1][1] = C6;
    vm::ChosenNotes full;
    // The counts start from zero again, so that counts[1] can only show what this second call put
    // there.
    counts = {};
    vm::listBoxNotes(crowded, full, counts, selected);
    EXPECT_EQ(full.chosenNoteCount, 18);
    EXPECT_EQ(full.chosenNotes[18], 20);
    EXPECT_EQ(counts[1], 0);
}

TEST(SingChoice, RemovingClosesTheGapAndTheListHoldsEighteen) {
    vm::ChosenNotes chosen;
    for (int n : {C2, D2, E2}) ASSERT_TRUE(vm::addChosenNote(chosen, n));
    // D2 is taken from the middle, so E2 has to move from slot 3 to slot 2. Removing D2 once more
    // returns false, because the list no longer holds it.
    ASSERT_TRUE(vm::removeChosenNote(chosen, D2));
    EXPECT_EQ(chosen.chosenNotes, slots({C2, E2}));
    EXPECT_EQ(chosen.chosenNoteCount, 2);
    EXPECT_FALSE(vm::removeChosenNote(chosen, D2));

    // Two notes are left, so this adds 10 to 25, sixteen notes that are not yet in the list. The
    // ASSERT also ends the loop if an add fails, since the count would then never reach 18.
    for (int n = 10; chosen.chosenNoteCount < 18; ++n) ASSERT_TRUE(vm::addChosenNote(chosen, n));
    // A copy of the full list, to show that a refused note changes no slot as well as leaving the
    // count alone.
    const vm::ChosenNoteSlots before = chosen.chosenNotes;
    EXPECT_FALSE(vm::addChosenNote(chosen, C6));
    EXPECT_EQ(chosen.chosenNotes, before);
    EXPECT_EQ(chosen.chosenNoteCount, 18);
}

TEST(SingChoice, GoBringsTheBoxInLineWithTheList) {
    // The sync works from the difference between two lists: before is the one the box was built
    // from, now is the one on screen when Go is pressed. changed is the expected return value.
    struct Case {
        const char* what;
        vm::LearningBoxGrid box;
        vm::ChosenNoteSlots before, now;
        vm::LearningBoxGrid expected;
        bool changed;
    };
    vm::LearningBoxGrid eighteen = vm::singing::emptyLearningBoxGrid();
    vm::LearningBoxGrid sixteen = vm::singing::emptyLearningBoxGrid();
    vm::ChosenNoteSlots all = vm::ChosenNotes::emptySlots(), allButTwo = vm::ChosenNotes::emptySlots();
    // Deals notes 11 to 28 over compartments 1, 2, 0 in turn, six to each. For example s = 4 gives
    // compartment 1, slot 2, note 14, and s = 18 gives compartment 0, slot 6, note 28.
    for (int s = 1; s <= 18; ++s) {
        eighteen[static_cast<std::size_t>(s % 3)][static_cast<std::size_t>((s + 2) / 3)] = 10 + s;
        all[static_cast<std::size_t>(s)] = 10 + s;
    }
    // Leaves out notes 14 and 19. The separate index t closes the gaps, because a list has its
    // notes in consecutive slots from 1.
    for (int s = 1, t = 1; s <= 18; ++s)
        if (s != 4 && s != 9) allButTwo[static_cast<std::size_t>(t++)] = 10 + s;
    sixteen = eighteen;
    // The sync updates these counts in place and they are checked after the table. They go in as
    // 6, 6, 6 and come out as 5, 5, 6: note 19 leaves compartment 0 and note 14 leaves compartment
    // 1.
    std::array<int32_t, 5> ignored = countsOf(sixteen);
    vm::syncLearningBox(sixteen, ignored, all, allButTwo);  // worked out below by hand as well

    // New cards follow the order of the list and not pitch, hence C5 before C4 in the second case.
    // In the fourth, D2 leaves first and A4 then takes the slot it freed. The third has equal
    // lists, so the box must stay untouched and the result be false.
    const Case cases[] = {
        {"a dropped note leaves its compartment, the cards behind move up", box({{C2}, {D2, E2, C3}}),
         slots({C2, D2, E2, C3}), slots({C2, E2, C3}), box({{C2}, {E2, C3}}), true},
        {"new notes go to the end of compartment 0 in list order", box({{C2}, {D2}}), slots({C2, D2}),
         slots({C2, D2, C5, C4}), box({{C2, C5, C4}, {D2}}), true},
        {"removed and chosen again: the card stays where it is", box({{C2}, {}, {D2}}), slots({C2, D2}),
         slots({C2, D2}), box({{C2}, {}, {D2}}), false},
        {"one dropped, one new", box({{C2, D2}, {E2}}), slots({C2, D2, E2}), slots({C2, E2, A4}),
         box({{C2, A4}, {E2}}), true},
        {"an empty list empties the box", box({{C2}, {}, {}, {D2}, {E2}}), slots({C2, D2, E2}), slots({}),
         box({}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vm::LearningBoxGrid grid = c.box;
        // The counts must match the grid on the way in, and the sync has to keep them matching.
        // They are compared with a fresh count of the expected box.
        std::array<int32_t, 5> counts = countsOf(grid);
        EXPECT_EQ(vm::syncLearningBox(grid, counts, c.before, c.now), c.changed);
        EXPECT_EQ(grid, c.expected);
        EXPECT_EQ(counts, countsOf(c.expected));
    }
    // Eighteen cards, two notes removed: sixteen cards, each compartment without gaps.
    EXPECT_EQ(ignored, countsOf(sixteen));
    int total = 0;
    // A slot is filled exactly when its number is no larger than the count of its compartment.
    // With a count of 5, slots 1 to 5 hold cards and 6 to 18 are empty, so a gap left by a removal
    // fails here.
    for (std::size_t c = 0; c < 5; ++c) {
        total += ignored[c];
        for (std::size_t s = 1; s <= 18; ++s)
            EXPECT_EQ(sixteen[c][s] != vm::kEmptyCard, static_cast<int>(s) <= ignored[c]);
    }
    EXPECT_EQ(total, 16);
}

TEST(SingChoice, TheNoteCountRuleOfEachLessonPlace) {
    struct Case {
        int k, total;
        uint8_t trainings;
        bool passes;
    };
    // Places 0 to 5 pass with 2, 3, 5, 8, 12 and 18 notes. Trainings mode alters only place 5,
    // where any total from 1 to 18 will do; place 4 still fails with 11.
    const Case cases[] = {
        {0, 2, 0, true},  {0, 3, 0, false}, {0, 1, 1, false}, {1, 3, 0, true},  {1, 5, 1, false},
        {2, 5, 0, true},  {3, 8, 1, true},  {4, 12, 0, true}, {4, 11, 1, false}, {5, 18, 0, true},
        {5, 17, 0, false}, {5, 1, 1, true}, {5, 0, 1, false}, {5, 18, 1, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vm::noteCountRulePasses(c.total, c.k, c.trainings), c.passes)
            << "k " << c.k << " total " << c.total << " trainings " << int(c.trainings);
    // The two strings become the two lines of the alert and are compared letter for letter.
    // Trainings mode has its own wording only for place 5; for place 0 the text is the same in
    // both modes.
    EXPECT_EQ(vm::noteCountAlert(0, 0), (std::array<std::string, 2>{"In this exercise you must select 2 notes",
                                                                     "Please select 2 notes"}));
    EXPECT_EQ(vm::noteCountAlert(0, 1)[0], "In this exercise you must select 2 notes");
    EXPECT_EQ(vm::noteCountAlert(5, 0)[1], "Please select 18 notes");
    EXPECT_EQ(vm::noteCountAlert(5, 1), (std::array<std::string, 2>{"At least on note must be selected",
                                                                     "Please select one or more note(s)"}));
}

TEST(SingChoice, EachSingingLessonHasItsTitleAndCategory) {
    // The percentage is right-aligned in three characters, so 75 has one extra space before it and
    // 7 has two. The number of notes repeats every six lessons: 3, 21 and 27 all need 2, while 68
    // needs 18.
    EXPECT_EQ(vm::singTheNoteTitle(3), "Select Options: PitchSensitivity 480 %, 2 notes ");
    EXPECT_EQ(vm::singTheNoteTitle(21), "Select Options: PitchSensitivity  75 %, 2 notes ");
    EXPECT_EQ(vm::singTheNoteTitle(27), "Select Options: PitchSensitivity  50 %, 2 notes ");
    EXPECT_EQ(vm::singTheNoteTitle(68), "Select Options: PitchSensitivity   7 %, 18 notes ");
    EXPECT_EQ(vm::singTheNoteTitle(101), "");

    const vm::LessonSettingsTable table = vm::makeLessonSettingsTable();
    for (int lesson = 1; lesson <= 103; ++lesson) {
        // The index depends on the lesson as well as on the sensitivity: lesson 101 has the same
        // 50 as lessons 27 to 32, yet must give no index. Lessons 3 to 68 give 0 to 65.
        const auto index = vm::singLessonIndexOf(table[static_cast<std::size_t>(lesson)].PitchSensitivity, lesson);
        if (lesson >= 3 && lesson <= 68) EXPECT_EQ(index, std::optional<int32_t>(lesson - 3)) << lesson;
        else EXPECT_FALSE(index.has_value()) << lesson;
    }
    // With this handler a program stop becomes an exception that stopOf can catch. The call passes
    // 51 for lesson 27, whose own row holds 50, and that mismatch must stop the program.
    vm::setStopHandler(vm::throwProgramStopped);
    const auto stopped = stopOf([] { vm::singLessonIndexOf(51, 27); });
    // The handler is global, so it is put back before the ASSERT, which would leave the test at
    // once if it failed.
    vm::setStopHandler(nullptr);
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->stopNumber, 7752);
}

TEST(SingChoice, NumberFieldsTakeTheirRangeElseTheirDefault) {
    using F = vm::SingField;
    struct Case {
        F field;
        const char* typed;
        int value;
        const char* line;
    };
    // AcceptMinimum takes 30 to 200, both ends included, and otherwise becomes 75. RandomPick
    // falls back to 10 and Tempo to 60. A leading plus is accepted, but a plus alone, an empty
    // text or a number too long for an int gives the default.
    const Case cases[] = {
        {F::acceptMinimum, "29", 75, "-- !!! AcceptMinimum reset to Default !!!! --"},
        {F::acceptMinimum, "201", 75, "-- !!! AcceptMinimum reset to Default !!!! --"},
        {F::acceptMinimum, "30", 30, "AcceptMinimum set to 30"},
        {F::acceptMinimum, "+200", 200, "AcceptMinimum set to 200"},
        {F::acceptMinimum, "", 75, "-- !!! AcceptMinimum reset to Default !!!! --"},
        {F::acceptMinimum, "+", 75, "-- !!! AcceptMinimum reset to Default !!!! --"},
        {F::acceptMinimum, "99999999999999999999", 75, "-- !!! AcceptMinimum reset to Default !!!! --"},
        {F::randomPick, "1", 1, "RandomPick set to 1"},
        {F::randomPick, "200", 200, "RandomPick set to 200"},
        {F::randomPick, "0", 10, "-- !!! RandomPick reset to Default !!!! --"},
        {F::tempo, "120", 120, "Tempo set to 120"},
        {F::tempo, "29", 60, "-- !!! Tempo reset to Default !!!! --"},
    };
    for (const Case& c : cases) {
        // One call returns both the value to use and the message for the user, so the two can't
        // disagree about whether the default was taken.
        const vm::SingFieldEntry entry = vm::readSingField(c.field, c.typed);
        EXPECT_EQ(entry.value, c.value) << c.typed;
        EXPECT_EQ(entry.line, c.line) << c.typed;
    }
}

TEST(SingLayout, KeysAndCardsSitInTheirPlaces) {
    struct Case {
        int k, left, bottom, action;
    };
    // Keys stand 45 apart in rows of twelve with 90 between rows: key 11 is at 30 + 11 * 45 = 525.
    // Keys 48 to 51 fill a thirteenth column at x 570, key 48 in the top row and 49 in row 0.
    // Release actions start at 70 and rise by 20 per row, but this last column uses 102 + k.
    for (const Case c : {Case{0, 30, 300, 70}, Case{11, 525, 300, 81}, Case{12, 30, 390, 90}, Case{49, 570, 300, 151},
                         Case{51, 570, 480, 153}, Case{48, 570, 570, 150}}) {
        const vm::KeyPlace place = sing::singKeyPlace(c.k);
        EXPECT_EQ(place.xLeft, c.left) << c.k;
        EXPECT_EQ(place.xRight, c.left + 36) << c.k;
        EXPECT_EQ(place.yBottom, c.bottom) << c.k;
        EXPECT_EQ(place.yTop, c.bottom + 80) << c.k;
        EXPECT_EQ(place.releaseAction, c.action) << c.k;
    }
    // Cards lie three to a row, filled downwards in steps of 83. Card 18 is the third card of the
    // sixth row: y = 604 - 5 * 83 = 189.
    EXPECT_EQ(sing::chosenCardPlace(1).x, 960);
    EXPECT_EQ(sing::chosenCardPlace(1).y, 604);
    EXPECT_EQ(sing::chosenCardPlace(4).x, 960);
    EXPECT_EQ(sing::chosenCardPlace(4).y, 521);
    EXPECT_EQ(sing::chosenCardPlace(18).x, 1050);
    EXPECT_EQ(sing::chosenCardPlace(18).y, 189);
}

// ---- The screen ----

class SingOptions : public userdata_testing::UserDataTest {
protected:
    // The base class goes first, since adding the user below needs its user data. The rest puts
    // the globals back to a known start, because they outlive each test.
    void SetUp() override {
        UserDataTest::SetUp();
        vm::resetProgramState();
        vm::resetSongOptions();
        vm::resetWidgetToolkit();
        vm::lessonSettingsTable = vm::makeLessonSettingsTable();
        vm::voiceSequencer = {};
        vm::singing::learningBox = {};
        vm::meterDenominator = 4;
        vm::noteButtonImagesLoaded = true;  // entering draws on the faces
        user = vm::addUser("Anna");
        // A failed ASSERT in SetUp keeps the test body from running, so no test works with a user
        // number that was not given out.
        ASSERT_GT(user, 0);
        vm::session.currentUserNumber = user;
        vm::songOptions.showOptionScreens = true;
    }
    void TearDown() override {
        vm::noteButtonImagesLoaded = false;
        UserDataTest::TearDown();
    }
    // The order matters. Set-up reads the lesson and its stored box, so the lesson comes first.
    // The current screen is set before the entering frame, because that frame may move straight on
    // to the exercise and a later assignment would hide it.
    void open(int lesson) {
        vm::session.currentLesson = lesson;
        sing::setUpSingTheNoteOptions();
        vm::session.currentScreen = vm::singOptionsScreen;
        vm::enterScreen(sing::screen.unit);
    }
    // Call this before open(), which reads the box during set-up; a box saved afterwards does not
    // reach the screen until it is opened again.
    void storeBox(int category, uint8_t trainings, const vm::LearningBoxGrid& grid) {
        ASSERT_TRUE(vm::saveLearningBox(user, category, trainings, grid));
    }
    // Reads back from the user data and not from the screen's own copy, so it shows what was
    // really stored. It relies on the load to fill the grid; a box not saved so far is expected to
    // come back empty.
    vm::LearningBoxGrid storedBox(int category, uint8_t trainings) {
        vm::LearningBoxGrid grid;
        vm::loadLearningBox(user, category, trainings, grid);
        return grid;
    }
    // Gives the first key of a note only. The second keys of the Cs lie behind these, from index
    // 49, and are addressed directly. A key's value is 0 while its note is chosen and 1 while it
    // is free.
    vm::Widget& key(int note) { return sing::widgets.noteButtons[static_cast<std::size_t>(note - 3)]; }
    void go() { kSing.clickAndRun(sing::screen.goButton); }
    int user = 0;
};

TEST_F(SingOptions, SetUpShowsTheStoredBoxAsKeysCardsAndPoints) {
    storeBox(0, 0, box({{E4}, {}, {C4, G4}}));
    // A wrong category on purpose, to show that set-up works it out from the lesson and does not
    // keep what it finds.
    vm::singing::learningBox.singLessonIndex = 40;
    open(3);
    EXPECT_EQ(vm::singing::learningBox.singLessonIndex, 0);
    EXPECT_EQ(sing::choice.chosenNotes, slots({E4, C4, G4}));
    EXPECT_EQ(sing::choice.chosenNotesAtSetUp, sing::choice.chosenNotes);
    // The two cards in compartment 2 give 2 points each, and the E4 in compartment 0 gives none.
    EXPECT_EQ(vm::exercisePoints[14], 4);
    EXPECT_EQ(key(C4).value, 0);
    EXPECT_EQ(sing::widgets.noteButtons[50].value, 0) << "the second C4 key";
    EXPECT_EQ(key(A4).value, 1);
    EXPECT_EQ(vm::songOptions.PitchSensitivity, 480);
    EXPECT_EQ(vm::songOptions.randomPickFromAllBins, 10);
    EXPECT_EQ(vm::songOptions.optionsTempoEntry, 60);
    EXPECT_TRUE(vm::songOptions.showAmplitudeProgression);

    // Lesson 101's row holds 50, the level of 27..32: the category stays and no box is read.
    open(101);
    // Category 0 still has three notes in its stored box, so the count of 0 proves that the box
    // was not read, although the category number was kept.
    EXPECT_EQ(vm::singing::learningBox.singLessonIndex, 0);
    EXPECT_EQ(sing::choice.chosenNoteCount, 0);

    vm::session.currentLesson = 0;
    const auto stopped = stopOf([] { sing::setUpSingTheNoteOptions(); });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->stopNumber, 7751);
}

TEST_F(SingOptions, TheTwoKeysOfACSwitchTogetherAndAChosenNoteSounds) {
    open(3);
    // The clicked key has its own flag, 52, beside the flag 15 of the first C3 key. Both must be
    // set, hence the sum of 2, but the note enters the list only once.
    kSing.clickAndRun(sing::widgets.noteButtons[49]);  // the second C3, at the end of row 0
    EXPECT_EQ(key(C3).value, 0);
    EXPECT_EQ(vm::noteKeys.noteSelected[15] + vm::noteKeys.noteSelected[52], 2);
    EXPECT_EQ(sing::choice.chosenNotes, slots({C3}));
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 20);
    EXPECT_EQ(vm::exerciseVoices[1].note, C3);
    EXPECT_EQ(vm::voiceSequencer.sequencerTimes, (std::array<int32_t, 9>{2, 32, 0, 0, 0, 0, 0, 0, 0}));

    // Clears what the first click started; otherwise the state 20 would still be there and could
    // not tell whether the removal made a sound.
    vm::voiceSequencer = {};
    kSing.clickAndRun(key(C3));  // removed with the other key: both clear, nothing sounds
    EXPECT_EQ(sing::widgets.noteButtons[49].value, 1);
    EXPECT_EQ(vm::noteKeys.noteSelected[15] + vm::noteKeys.noteSelected[52], 0);
    EXPECT_EQ(sing::choice.chosenNoteCount, 0);
    EXPECT_EQ(vm::voiceSequencer.sequencerState, 0);
}

TEST_F(SingOptions, ANineteenthNoteIsRefusedAndAKeyWithoutItsNoteStops) {
    open(8);
    // Lesson 8 is an eighteen-note lesson. Notes 3 to 20 fill the list exactly, so C6 is the first
    // one over; its key has to spring back to 1, or it would show a note the list does not hold.
    for (int note = 3; note < 21; ++note) kSing.clickAndRun(key(note));
    ASSERT_EQ(sing::choice.chosenNoteCount, 18);
    kSing.clickAndRun(key(C6));
    EXPECT_EQ(vm::toolkit.alertLines[0], "Too many notes selecteded");
    EXPECT_EQ(key(C6).value, 1);
    EXPECT_EQ(sing::choice.chosenNoteCount, 18);
    kSing.clickAt(5, 5);  // any click dismisses the alert
    EXPECT_EQ(vm::toolkit.alertLines[0], "");

    key(C6).value = 0;  // a key that claims a note the list lacks
    // The click turns the key off and so asks for C6 to be removed. The list can't do that, and
    // the program stops rather than go on with keys and list in disagreement.
    const auto stopped = stopOf([&] { kSing.clickAndRun(key(C6)); });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->stopNumber, 7772);
}

TEST_F(SingOptions, GoStoresTheBoxBeforeTheCountIsCheckedAndOnlyWhenItChanged) {
    storeBox(0, 0, box({{C2}, {D2}}));
    open(3);
    kSing.clickAndRun(key(E2));  // three notes for a two-note lesson
    // The whole users file is compared byte by byte, so a write that changes anything in it is
    // noticed.
    const std::vector<uint8_t> before = usersFile();
    go();
    EXPECT_EQ(vm::session.currentScreen, vm::singOptionsScreen);
    EXPECT_EQ(vm::toolkit.alertLines[0], "In this exercise you must select 2 notes");
    EXPECT_EQ(vm::toolkit.alertLines[1], "Please select 2 notes");
    EXPECT_EQ(storedBox(0, 0), box({{C2, E2}, {D2}}));
    // After storing, the list for comparison is moved on to the current one. Without that, the
    // next Go would compare with the old list and take E2 for a new note again.
    EXPECT_EQ(sing::choice.chosenNotesAtSetUp, slots({C2, D2, E2}));
    const std::vector<uint8_t> afterFirst = usersFile();
    EXPECT_NE(afterFirst, before);

    kSing.clickAt(5, 5);
    go();  // nothing changed since: nothing stored
    EXPECT_EQ(usersFile(), afterFirst);

    kSing.clickAt(5, 5);
    // This leaves D2 and E2, the two notes the lesson asks for. E2 moves up to the first slot of
    // compartment 0, and Go can now leave for the exercise.
    kSing.clickAndRun(key(C2));  // C2 leaves compartment 0, D2 keeps its card
    go();
    EXPECT_EQ(vm::session.currentScreen, 22);
    EXPECT_EQ(storedBox(0, 0), box({{E2}, {D2}}));
    EXPECT_EQ(storedBox(0, 1), box({})) << "the trainings box is another";
    // Outside trainings mode Go sets the tempo and the other options itself, here to the tempo
    // entry of 60 and an AcceptMinimum of 75.
    EXPECT_EQ(vm::tempo, 60);
    EXPECT_EQ(vm::songOptions.AcceptMinimum, 75);
    EXPECT_FALSE(vm::songOptions.showPitchProgression);
    EXPECT_FALSE(vm::songOptions.showScope);
    EXPECT_EQ(sing::screen.unit.screenPhase, 0);
}

TEST_F(SingOptions, TrainingsModeHasItsOwnBoxAndRelaxesOnlyTheEighteenNoteLessons) {
    storeBox(5, 1, box({{A4}}));
    open(8);
    kSing.clickAndRun(key(C2));  // dropped by the switch, never stored
    // A value that set-up would not choose, so the 10 found after the switch shows that set-up has
    // run again.
    vm::songOptions.randomPickFromAllBins = 99;
    kSing.clickAndRun(sing::screen.trainingsModeToggle);
    ASSERT_EQ(vm::songOptions.trainingsMode, 1);
    // Phase 0 means the screen has been left and must be entered again. The test makes that
    // entering call itself, and the trainings box is on screen after it.
    EXPECT_EQ(sing::screen.unit.screenPhase, 0);
    vm::enterScreen(sing::screen.unit);
    EXPECT_EQ(sing::choice.chosenNotes, slots({A4}));
    EXPECT_EQ(vm::songOptions.randomPickFromAllBins, 10);
    EXPECT_EQ(storedBox(5, 0), box({}));

    // A4 was the only note, so this click empties the list. Even the relaxed rule wants at least
    // one note, and Go refuses.
    kSing.clickAndRun(key(A4));
    go();
    EXPECT_EQ(vm::toolkit.alertLines[0], "At least on note must be selected");
    kSing.clickAt(5, 5);
    kSing.clickAndRun(key(A4));
    // Set just before Go and different from the default of 60, so a Go that wrote the tempo would
    // be seen.
    vm::tempo = 90;
    go();
    EXPECT_EQ(vm::session.currentScreen, 27);
    EXPECT_EQ(vm::tempo, 90) << "trainings mode keeps the tempo";

    // A three-note lesson takes exactly three notes in trainings mode too.
    open(4);
    // Trainings mode is still on from above. Five notes would satisfy the relaxed rule, so the
    // alert shows that this lesson keeps its exact number.
    for (int note : {C2, D2, E2, C3, C4}) kSing.clickAndRun(key(note));
    go();
    EXPECT_EQ(vm::toolkit.alertLines[0], "In this exercise you must select 3 notes");
}

TEST_F(SingOptions, TrainingsWidgetsWorkOnlyInTrainingsMode) {
    open(3);
    kSing.clickAndRun(sing::widgets.acceptMinimumField);  // not there outside trainings mode
    EXPECT_FALSE(vm::toolkit.textEditActive);
    kSing.clickAndRun(sing::screen.trainingsModeToggle);
    vm::enterScreen(sing::screen.unit);

    kSing.clickAndRun(sing::widgets.acceptMinimumField);
    ASSERT_TRUE(vm::toolkit.textEditActive);
    EXPECT_EQ(vm::toolkit.inputPrompt, "Enter the new AcceptMinimum (beats per minute)");
    // Backspace (8) and Delete (127) clear the text on both sides of the cursor, so the field ends
    // up empty wherever the cursor stands, as long as neither side has more than six characters.
    for (int i = 0; i < 6; ++i) {
        kSing.key(8);
        kSing.key(127);
    }
    kSing.type("29");
    kSing.key(13);
    // The typed text takes effect in the frames that follow the closing key, so they have to run
    // before the results are looked at.
    kSing.frames(2);
    EXPECT_EQ(vm::songOptions.AcceptMinimum, 75);
    EXPECT_EQ(vm::toolkit.alertLines[1], "-- !!! AcceptMinimum reset to Default !!!! --");
    EXPECT_EQ(sing::widgets.acceptMinimumField.caption, "29") << "the field keeps the typed text";
    EXPECT_EQ(vm::toolkit.focusedWidget, &sing::screen.goButton);

    kSing.clickAndRun(sing::widgets.tempoField);
    for (int i = 0; i < 6; ++i) {
        kSing.key(8);
        kSing.key(127);
    }
    kSing.type("120");
    // Tab ends the entry just as Enter did for the field above.
    kSing.key(9);
    kSing.frames(2);
    EXPECT_EQ(vm::tempo, 120);
    // 60000 ms / 120 beats = 500 ms, so the new tempo has also reached the timing values derived
    // from it.
    EXPECT_DOUBLE_EQ(vm::songTiming.beatDurationMs, 500.0);
    EXPECT_EQ(vm::toolkit.alertLines[1], "Tempo set to 120");

    kSing.clickAndRun(sing::widgets.scopeToggle);
    // The toggle starts from the value in the lesson's row, so one click must give the opposite.
    // scopeChoice has to follow it.
    EXPECT_EQ(vm::songOptions.showScope, !vm::lessonSettingsTable[3].showScope);
    EXPECT_EQ(vm::songOptions.scopeChoice, vm::songOptions.showScope);
    // Taken before the click because the test does not fix the starting value; only the change
    // counts.
    const bool shortPauseBefore = vm::songOptions.shortPause;
    kSing.clickAndRun(sing::widgets.shortPauseToggle);
    EXPECT_NE(vm::songOptions.shortPause, shortPauseBefore);

    kSing.openListOf(sing::screen.voiceList);
    ASSERT_TRUE(vm::toolkit.dropDownOpen);
    EXPECT_EQ(vm::toolkit.dropDownItemCount, 4);
    kSing.chooseItem(2);
    EXPECT_EQ(vm::songOptions.assistanceVoice, 2);
    EXPECT_EQ(sing::screen.voiceList.caption, "male");

    // The help line has one text for the pointer resting on the button and another while the mouse
    // button is held down on it.
    kSing.hover(sing::widgets.amplitudePlotToggle);
    EXPECT_EQ(vm::toolkit.helpLine, "Click to set the display to plot your amplitudeh");
    kSing.drag(sing::widgets.amplitudePlotToggle);
    EXPECT_EQ(vm::toolkit.helpLine, "Release Button to set the display to plot your amplitude");
}

TEST_F(SingOptions, WithOptionsOffTheScreenShowsOnlyForABoxThatDoesNotSuit) {
    vm::songOptions.showOptionScreens = false;
    // Two cards suit lesson 3, so the entering frame goes straight to screen 22. With a single
    // card the count rule fails, and the options screen stays up in phase 1 for the user to put
    // the list right.
    storeBox(0, 0, box({{C2, D2}}));
    open(3);
    EXPECT_EQ(vm::session.currentScreen, 22);
    storeBox(0, 0, box({{C2}}));
    open(3);
    EXPECT_EQ(vm::session.currentScreen, vm::singOptionsScreen);
    EXPECT_EQ(sing::screen.unit.screenPhase, 1);

    // The eighteen-note lesson in trainings mode takes any non-empty box.
    vm::songOptions.trainingsMode = 1;
    storeBox(5, 1, box({{C2}}));
    open(8);
    EXPECT_EQ(vm::session.currentScreen, 27);
}

}  // namespace

}  // namespace sing_the_note_options_test
