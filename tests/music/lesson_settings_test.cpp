/*
 * Checks the table of lesson settings and the three ways a lesson's row is copied into the
 * program's shared options. The table is compared row by row with a second derivation from range
 * rules, both flattened to strings. The copy tests first fill the shared options with marker
 * values, then copy one lesson and look at which markers survived, so each test shows what a copy
 * leaves alone as well as what it takes. Lessons that a copy does not accept are expected to raise
 * a stop, which the fixture turns into an exception.
 */
#include "music/lesson_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/program_reset.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "music/song_options.h"
#include "music/song_tables.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace lesson_settings_test {

namespace {

using vm::LessonCopy;
using vm::LessonSettings;

// The row of lesson L worked out from the range rules alone, independent of
// how the program builds its table.
LessonSettings expectedRow(int L) {
    auto in = [L](int a, int b) { return L >= a && L <= b; };
    // Fields not assigned below keep the struct's defaults, so those defaults are part of the
    // comparison; transposition and beatClicks, for example, must come out as 0.
    LessonSettings r;
    const bool first = in(1, 2);
    const bool singing = in(3, 68);
    r.referenceNoteMode = first || in(69, 75) ? 1 : 0;
    // Three bands: 4 for lessons 1 and 2, 0 for 3 to 68, and 1 from 69 on.
    r.assistanceVoice = first ? 4 : singing ? 0 : 1;
    r.reservedNumber = first ? 5 : 0;
    r.rhythmKick = 1;
    r.countOffMode = 1;
    // Lessons 3 to 68 fall into six stretches of eleven (3 to 13, 14 to 24, up to 58 to 68). The
    // count-off is off in the first two lessons of each stretch.
    for (int noCount : {3, 4, 14, 15, 25, 26, 36, 37, 47, 48, 58, 59})
        if (L == noCount) r.countOffMode = 0;
    r.tempo = in(1, 75) ? 60 : 35;
    static constexpr int kLevels[] = {480, 220, 120, 75, 50, 33, 25, 20, 16, 12, 7};
    // Every six singing lessons share a level: lesson 12 gives (12 - 3) / 6 = 1, so 220, and
    // lesson 68 gives index 10, the last entry. The singing test must guard the lookup, because
    // lessons above 68 would index past the array.
    r.PitchSensitivity = singing ? kLevels[(L - 3) / 6] : 50;
    r.BeatAccuracy = 12;
    bool trace = first || in(69, 103);
    // These are the last two lessons of each eleven-lesson stretch, the counterpart of the pairs
    // without a count-off.
    for (int t : {12, 13, 23, 24, 34, 35, 45, 46, 56, 57, 67, 68})
        if (L == t) trace = true;
    r.showPitchProgression = trace ? 1 : 0;
    r.showAmplitudeProgression = r.onBeatHints = r.countingHints = r.showScope = r.showTeacher = 1;
    return r;
}

// Flattens a row into one string, so a single comparison covers all listed fields and a failure
// prints both rows in full. The order here fixes the order of the literal rows in the table test.
std::string fields(const LessonSettings& r) {
    std::string s;
    // The int{...} wrappers give the list a single element type, which a braced list in a
    // range-for needs.
    for (int v : {r.referenceNoteMode, r.assistanceVoice, r.reservedNumber, int{r.rhythmKick}, int{r.blindExercise},
                  int{r.reservedFlag}, int{r.repeatUntilAccepted}, r.countOffMode, r.tempo, r.transposition,
                  r.PitchSensitivity, r.BeatAccuracy, int{r.showPitchProgression}, int{r.showPitchWithAmplitude},
                  int{r.showAmplitudeProgression}, int{r.onBeatHints}, int{r.countingHints}, int{r.showScope},
                  int{r.showTeacher}, r.songPartVoice, r.reservedVoice, r.beatClicks, int{r.playAccompaniment}})
        s += std::to_string(v) + ",";
    return s;
}

TEST(LessonSettingsTable, EveryRowFollowsTheRangeRules) {
    const vm::LessonSettingsTable table = vm::makeLessonSettingsTable();
    // The table is indexed by lesson number itself, so the check starts at 1 and leaves index 0
    // out.
    for (int L = 1; L <= 103; ++L) {
        SCOPED_TRACE("lesson " + std::to_string(L));
        EXPECT_EQ(fields(table[static_cast<std::size_t>(L)]), fields(expectedRow(L)));
    }
    // The rows the rules are easiest to get wrong on, written out.
    EXPECT_EQ(fields(table[1]), "1,4,5,1,0,0,0,1,60,0,50,12,1,0,1,1,1,1,1,0,0,0,0,");
    // Lesson 3 opens the singing range: the 480 is the first level, and both count-off and pitch
    // trace are 0.
    EXPECT_EQ(fields(table[3]), "0,0,0,1,0,0,0,0,60,0,480,12,0,0,1,1,1,1,1,0,0,0,0,");
    // Lesson 76 is the first with tempo 35 and the first after 69 to 75 to have reference note
    // mode 0 again.
    EXPECT_EQ(fields(table[76]), "0,1,0,1,0,0,0,1,35,0,50,12,1,0,1,1,1,1,1,0,0,0,0,");
}

class LessonCopies : public ::testing::Test {
protected:
    void SetUp() override {
        // The reset has to come first, so that it cannot undo the handler, table and markers set
        // after it.
        vm::resetSharedState();
        // Makes a stop arrive as a ProgramStopped exception that a test can catch and read the
        // number from.
        vm::setStopHandler(vm::throwProgramStopped);
        vm::lessonSettingsTable = vm::makeLessonSettingsTable();
        // Values no row holds, so a copied field shows.
        vm::songOptions.assistanceVoice = vm::songOptions.countOffMode = vm::songOptions.songPartVoice = vm::songOptions.beatClicks = 9;
        vm::tempo = vm::songOptions.PitchSensitivity = vm::songOptions.BeatAccuracy = vm::songOptions.transposition = vm::songOptions.referenceNoteMode = 99;
        vm::songOptions.showPitchProgression = vm::songOptions.showScope = false;
        vm::songOptions.showPitchWithAmplitude = vm::songOptions.showAmplitudeProgression = vm::songOptions.onBeatHints = vm::songOptions.countingHints =
            vm::songOptions.showTeacher = false;
        vm::songOptions.rhythmKick = vm::songOptions.blindExercise = vm::songOptions.repeatUntilAccepted = true;
        // The rows compared above have no such field, so a 7 that survives means the copy did not
        // touch it, and a 0 means the copy itself cleared it.
        vm::songOptions.playGuitarChords = 7;
        vm::songOptions.playAccompaniment = true;
    }
    // The handler is global, so it is taken out again to keep it from reaching tests outside this
    // fixture.
    void TearDown() override { vm::setStopHandler(nullptr); }
};

TEST_F(LessonCopies, SingTheNoteCopyTakesTempoOnlyForTheFirstLessonsAndAccompanimentAfter) {
    ASSERT_TRUE(vm::copyLessonSettings(LessonCopy::singTheNote, 2));
    EXPECT_EQ(vm::tempo, 60);
    EXPECT_EQ(vm::songOptions.assistanceVoice, 4);
    EXPECT_TRUE(vm::songOptions.playAccompaniment);  // not copied for 1, 2
    // Row 2 holds 1 here and 12 for BeatAccuracy, so the surviving 99s show that this copy skips
    // both fields.
    EXPECT_EQ(vm::songOptions.referenceNoteMode, 99);
    EXPECT_EQ(vm::songOptions.BeatAccuracy, 99);

    // The first copy left 60 here, which is also the tempo in row 12. Only a fresh marker can show
    // that the second copy leaves the tempo alone.
    vm::tempo = 99;
    ASSERT_TRUE(vm::copyLessonSettings(LessonCopy::singTheNote, 12));
    EXPECT_EQ(vm::tempo, 99);
    EXPECT_EQ(vm::songOptions.PitchSensitivity, 220);
    EXPECT_TRUE(vm::songOptions.showPitchProgression);
    EXPECT_TRUE(vm::songOptions.showScope);
    EXPECT_FALSE(vm::songOptions.playAccompaniment);
    EXPECT_EQ(vm::songOptions.countOffMode, 1);
    EXPECT_EQ(vm::songOptions.songPartVoice, 0);
    EXPECT_EQ(vm::songOptions.beatClicks, 0);
    EXPECT_EQ(vm::songOptions.playGuitarChords, 7);
    // Lesson 103 is accepted by this copy alone.
    EXPECT_TRUE(vm::copyLessonSettings(LessonCopy::singTheNote, 103));
    EXPECT_EQ(vm::songOptions.PitchSensitivity, 50);
}

TEST_F(LessonCopies, RecognitionCopyLeavesTheDisplayFlagsAndAccompanimentAlone) {
    ASSERT_TRUE(vm::copyLessonSettings(LessonCopy::recognition, 80));
    EXPECT_EQ(vm::songOptions.assistanceVoice, 1);
    EXPECT_EQ(vm::songOptions.countOffMode, 1);
    EXPECT_EQ(vm::songOptions.PitchSensitivity, 50);
    EXPECT_EQ(vm::songOptions.songPartVoice, 0);
    EXPECT_EQ(vm::songOptions.beatClicks, 0);
    // Row 80 holds tempo 35 and has both display flags below set, so the unchanged markers prove
    // that these fields are skipped.
    EXPECT_EQ(vm::tempo, 99);
    EXPECT_FALSE(vm::songOptions.showPitchProgression);
    EXPECT_FALSE(vm::songOptions.showScope);
    EXPECT_TRUE(vm::songOptions.playAccompaniment);
    ASSERT_TRUE(vm::copyLessonSettings(LessonCopy::recognition, 1));
    EXPECT_EQ(vm::tempo, 60);
}

TEST_F(LessonCopies, ReplayCopyTakesEveryDisplayFlagAndSilencesThePlayAlongs) {
    ASSERT_TRUE(vm::copyLessonSettings(LessonCopy::replay, 2));
    // Row 2 itself holds 1, so this 0 comes from the copy and not from the table.
    EXPECT_EQ(vm::songOptions.countOffMode, 0);      // set for lessons 1, 2
    EXPECT_EQ(vm::songOptions.transposition, 99);    // from lesson 3 on only
    EXPECT_EQ(vm::songOptions.referenceNoteMode, 1);
    EXPECT_EQ(vm::songOptions.BeatAccuracy, 12);
    EXPECT_TRUE(vm::songOptions.rhythmKick);
    EXPECT_FALSE(vm::songOptions.blindExercise);
    EXPECT_FALSE(vm::songOptions.repeatUntilAccepted);
    EXPECT_TRUE(vm::songOptions.showAmplitudeProgression && vm::songOptions.onBeatHints && vm::songOptions.countingHints && vm::songOptions.showTeacher);
    EXPECT_FALSE(vm::songOptions.showPitchWithAmplitude);
    EXPECT_EQ(vm::songOptions.songPartVoice, 0);
    EXPECT_EQ(vm::songOptions.playGuitarChords, 0);
    EXPECT_EQ(vm::songOptions.beatClicks, 0);
    EXPECT_FALSE(vm::songOptions.playAccompaniment);
    EXPECT_EQ(vm::tempo, 99);
    // Runs on top of the lesson 2 result without a new setup, so transposition still holds its
    // marker 99 until this copy replaces it with the row's 0.
    ASSERT_TRUE(vm::copyLessonSettings(LessonCopy::replay, 3));
    EXPECT_EQ(vm::songOptions.countOffMode, 0);      // lesson 3's own row
    EXPECT_EQ(vm::songOptions.transposition, 0);
}

TEST_F(LessonCopies, ALessonOutsideTheCopyStopsWithItsNumber) {
    struct Case {
        LessonCopy copy;
        int lesson;
        int stop;
    };
    // The cases sit just outside each accepted range: 104 is the first lesson too high for
    // singTheNote, 103 for the other two. Replay ends in a stop number of its own.
    for (const Case c : {Case{LessonCopy::singTheNote, 0, 7751}, Case{LessonCopy::singTheNote, 104, 7751},
                         Case{LessonCopy::recognition, 0, 7751}, Case{LessonCopy::recognition, 103, 7751},
                         Case{LessonCopy::recognition, -1, 7751}, Case{LessonCopy::replay, 103, 9001}}) {
        SCOPED_TRACE("lesson " + std::to_string(c.lesson));
        // copyCurrentLessonSettings takes no lesson argument; it works from the session's current
        // lesson.
        vm::session.currentLesson = c.lesson;
        // Stays empty when nothing is thrown, so a copy that wrongly succeeds fails the comparison
        // below.
        std::optional<int> stop;
        try {
            vm::copyCurrentLessonSettings(c.copy);
        } catch (const vm::ProgramStopped& stopped) {
            stop = stopped.stopNumber;
        }
        EXPECT_EQ(stop, std::optional<int>(c.stop));
        EXPECT_EQ(vm::songOptions.assistanceVoice, 9);  // nothing copied
    }
}

}  // namespace

}  // namespace lesson_settings_test
