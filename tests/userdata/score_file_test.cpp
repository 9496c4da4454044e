/*
 * Checks how lesson scores are laid out on disk, graded and recorded. The ScoreFile tests share
 * the global table vm::scores, indexed by lesson from 1 to 103, and the score file, whose bytes
 * scoreFile() returns. Data goes from the table through writeScoreFile into 136-byte records and
 * back through readScoreFile, so tests that claim something was stored read the file again before
 * asking. Grading hangs on a lesson's reference score: scoreThresholds derives four limits from
 * it, scoreLevelOf turns a score into a level from 0 to 4, and gradeLessonScore starts from the
 * lesson number instead.
 */
#include "userdata/score_file.h"

#include <gtest/gtest.h>

#include "core/bytes.h"
#include "userdata/user_management.h"
#include "userdata_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace score_file_test {

namespace {

using namespace userdata_testing;
using vm::scores;

class ScoreFile : public UserDataTest {};

TEST_F(ScoreFile, ANewFileHoldsOnlyTheReferenceScores) {
    auto file = scoreFile();
    // One 136-byte record per lesson and nothing before or after them: 103 * 136 = 14008.
    ASSERT_EQ(file.size(), 14008u);
    const std::pair<int, int32_t> references[] = {
        {1, 100}, {2, 100},  {3, 8},    {4, 12},   {8, 72},   {9, 8},    {68, 72},  {69, 35},
        {70, 63}, {75, 203}, {76, 343}, {77, 100}, {78, 100}, {79, 14},  {85, 56},  {86, 14},
        {92, 56}, {93, 35},  {99, 203}, {100, 343}, {101, 600}, {102, 100}, {103, 999},
    };
    for (auto [lesson, reference] : references) EXPECT_EQ(vm::referenceScores[lesson], reference) << lesson;
    for (int lesson = 1; lesson <= 103; ++lesson) {
        // Lessons count from 1 but records from byte 0, so lesson 3 starts at 2 * 136 = 272.
        const uint8_t* record = file.data() + (lesson - 1) * 136;
        for (int i = 0; i < 136; ++i) {
            uint8_t expected = 0;
            // Ten user slots of 12 bytes fill bytes 0 to 119; the reference score follows in
            // little-endian order, and the rest of a new record is zero.
            if (i >= 120 && i < 124) {
                uint8_t reference[4];
                vm::putLe32(reference, static_cast<uint32_t>(vm::referenceScores[lesson]));
                expected = reference[i - 120];
            }
            ASSERT_EQ(record[i], expected) << "lesson " << lesson << " byte " << i;
        }
    }
}

TEST_F(ScoreFile, EveryFieldRoundTripsAtItsOffset) {
    for (int lesson = 1; lesson <= 103; ++lesson) {
        // Each score names its own lesson and user, so a shifted slot or record shows up at once.
        // The negative third field proves that its sign survives the file.
        for (int number = 1; number <= 10; ++number)
            scores[lesson].userScores[number] = {static_cast<uint8_t>(number % 2), lesson * 100 + number,
                                                 -number};
        scores[lesson].highScore = lesson + 5000;
        scores[lesson].highScoreUser = lesson % 10 + 1;
        scores[lesson].highScoreTessitura = 3;
    }
    vm::writeScoreFile();
    auto file = scoreFile();
    // The last record is the one to probe, since an error in the record size would add up over the
    // 102 before it.
    const uint8_t* record = file.data() + 102 * 136;  // lesson 103
    auto intAt = [](const uint8_t* p) { return static_cast<int32_t>(vm::getLe32(p)); };
    EXPECT_EQ(record[9 * 12], 0);  // user 10's skipIntro
    EXPECT_EQ(record[8 * 12], 1);  // user 9's
    EXPECT_EQ(intAt(record + 9 * 12 + 4), 10310);
    EXPECT_EQ(intAt(record + 9 * 12 + 8), -10);
    // Nothing above assigns 999; it is lesson 103's reference score, which the writer puts into
    // the record itself.
    EXPECT_EQ(intAt(record + 120), 999);
    EXPECT_EQ(intAt(record + 124), 5103);
    EXPECT_EQ(intAt(record + 128), 4);
    EXPECT_EQ(intAt(record + 132), 3);
    // A slot starts with the one-byte flag, then three zero bytes, so that its first 32-bit number
    // sits at offset 4.
    for (int slot = 0; slot < 10; ++slot)
        for (int i = 1; i < 4; ++i) EXPECT_EQ(record[slot * 12 + i], 0);
    // Emptying the table first means that whatever is compared below can have come from the file
    // alone.
    for (auto& s : scores) s = vm::ScoreRecord{};
    vm::readScoreFile();
    EXPECT_EQ(vm::encodeScoreFile(), file);
    EXPECT_EQ(scores[57].userScores[3].personalScore, 5703);
}

TEST_F(ScoreFile, AShortFileStopsTheRead) {
    auto file = scoreFile();
    // One byte less, 14007, already makes the last record incomplete.
    file.pop_back();
    ASSERT_TRUE(vm::writeFileAtomically(vm::resolvePath(vm::kScoreFileName), file));
    auto stopped = stopOf([] { vm::readScoreFile(); });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->stopNumber, 3265);
}

TEST(ScoreGrading, ThresholdsOfEveryReferenceScoreRoundHalvesToEven) {
    struct Row {
        int32_t reference, t1, t2, t3, t4;
    };
    const Row rows[] = {
        {8, 1, 3, 5, 7},        {12, 1, 4, 8, 11},      {14, 1, 5, 9, 13},      {20, 2, 7, 13, 18},
        {21, 2, 7, 14, 19},     {28, 3, 9, 19, 25},     {32, 3, 11, 21, 29},    {35, 4, 12, 23, 32},
        {42, 4, 14, 28, 38},    {48, 5, 16, 32, 43},    {49, 5, 16, 33, 44},    {56, 6, 19, 37, 50},
        {63, 6, 21, 42, 57},    {72, 7, 24, 48, 65},    {91, 9, 30, 61, 82},    {100, 10, 33, 67, 90},
        {119, 12, 40, 79, 107}, {147, 15, 49, 98, 132}, {175, 18, 58, 117, 158}, {203, 20, 68, 135, 183},
        {343, 34, 114, 229, 309}, {600, 60, 200, 400, 540}, {999, 100, 333, 666, 899},
        {45, 4, 15, 30, 40},    {25, 2, 8, 17, 22},  // 4.5 -> 4, 2.5 -> 2, 22.5 -> 22
    };
    // The rows follow 1/10, 1/3, 2/3 and 9/10 of the reference. For 35 that is 3.5, 11.67, 23.33
    // and 31.5, which round to 4, 12, 23 and 32; both halves go to the even neighbour.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.reference);
        EXPECT_EQ(vm::scoreThresholds(row.reference), (std::array<int32_t, 4>{row.t1, row.t2, row.t3, row.t4}));
        // Each threshold is the first score of its level.
        EXPECT_EQ(vm::scoreLevelOf(row.t1 - 1, row.reference), 0);
        EXPECT_EQ(vm::scoreLevelOf(row.t1, row.reference), 1);
        EXPECT_EQ(vm::scoreLevelOf(row.t2 - 1, row.reference), 1);
        EXPECT_EQ(vm::scoreLevelOf(row.t2, row.reference), 2);
        EXPECT_EQ(vm::scoreLevelOf(row.t3 - 1, row.reference), 2);
        EXPECT_EQ(vm::scoreLevelOf(row.t3, row.reference), 3);
        EXPECT_EQ(vm::scoreLevelOf(row.t4 - 1, row.reference), 3);
        EXPECT_EQ(vm::scoreLevelOf(row.t4, row.reference), 4);
    }
}

TEST_F(ScoreFile, GradesFollowTheLessonsReferenceScore) {
    // Lesson 69 has reference 35 and so the limits 4, 12, 23 and 32; lesson 3 has reference 8 and
    // the limits 1, 3, 5 and 7. A score above the reference, such as 40 for lesson 69, stays at
    // level 4.
    const std::tuple<int, int32_t, vm::ScoreLevel> cases[] = {
        {69, 3, 0},  {69, 4, 1},  {69, 11, 1}, {69, 12, 2}, {69, 22, 2}, {69, 23, 3}, {69, 31, 3},
        {69, 32, 4}, {69, 40, 4}, {3, 0, 0},   {3, 1, 1},   {3, 7, 4},   {3, 9, 4},   {103, 899, 4},
    };
    for (auto [lesson, score, level] : cases) {
        // Starts outside 0 to 4, so a call that left the level unset would fail the comparison.
        vm::ScoreLevel graded = -1;
        vm::gradeLessonScore(score, lesson, graded);
        EXPECT_EQ(graded, level) << "lesson " << lesson << " score " << score;
    }
}

TEST_F(ScoreFile, RecordingAScoreKeepsTheBestAndTheHighScore) {
    ASSERT_EQ(vm::addUser("Anna"), 2);
    ASSERT_TRUE(vm::setUserTessitura(2, 1));
    // The result tells whether this became the lesson's high score, not whether the score was
    // stored.
    EXPECT_TRUE(vm::recordLessonScore(69, 2, 1, 20));
    int32_t holder, holderTessitura, tessitura;
    std::string holderName;
    vm::ScoreLevel level;
    EXPECT_EQ(vm::getHighScoreWithLevel(69, holder, holderTessitura, holderName, level), 20);
    EXPECT_EQ(holder, 2);
    EXPECT_EQ(holderTessitura, 1);
    EXPECT_EQ(holderName, "Anna");
    EXPECT_EQ(level, 2);

    // Below the personal best: nothing stored, nothing written.
    auto before = scoreFile();
    EXPECT_FALSE(vm::recordLessonScore(69, 2, 3, 19));
    EXPECT_EQ(scoreFile(), before);
    // Equal: stored again with the new tessitura, but no new high score.
    EXPECT_FALSE(vm::recordLessonScore(69, 2, 3, 20));
    EXPECT_EQ(vm::getPersonalScoreWithLevel(69, 2, tessitura, level), 20);
    EXPECT_EQ(tessitura, 3);
    EXPECT_NE(scoreFile(), before);
    // Another user equal to the high score does not take it; above does.
    EXPECT_FALSE(vm::recordLessonScore(69, 1, 3, 20));
    EXPECT_TRUE(vm::recordLessonScore(69, 1, 3, 33));
    // Reading the file back replaces what the calls left in memory, so the checks below cover the
    // stored state.
    vm::readScoreFile();
    EXPECT_EQ(vm::getHighScoreWithLevel(69, holder, holderTessitura, holderName, level), 33);
    EXPECT_EQ(holderName, kAdminName);
    EXPECT_EQ(vm::getPersonalScore(69, 2), 20);
}

TEST_F(ScoreFile, ALessonWithoutHighScoreHasNoHolder) {
    // The outputs start with leftovers to prove that the call clears them when the high score is
    // 0.
    int32_t holder = 5, holderTessitura = 5;
    std::string holderName = "x";
    vm::ScoreLevel level = 3;
    EXPECT_EQ(vm::getHighScoreWithLevel(40, holder, holderTessitura, holderName, level), 0);
    EXPECT_EQ(holder, 0);
    EXPECT_EQ(holderTessitura, 0);
    EXPECT_TRUE(holderName.empty());
    EXPECT_EQ(level, 0);
    // A holder number that nobody holds any more has no name.
    scores[40].highScore = 7;
    scores[40].highScoreUser = 6;
    EXPECT_EQ(vm::getHighScoreWithLevel(40, holder, holderTessitura, holderName, level), 7);
    EXPECT_TRUE(holderName.empty());
}

TEST_F(ScoreFile, TheSkipIntroFlagIsStored) {
    EXPECT_EQ(vm::getSkipIntro(12, 1), 0);
    vm::setSkipIntro(12, 1, 1);
    // Shows that setSkipIntro wrote the file itself, as no write is called here.
    vm::readScoreFile();
    EXPECT_EQ(vm::getSkipIntro(12, 1), 1);
    // Lesson 12 is record 11, and user 1's flag is the first byte of that record.
    EXPECT_EQ(scoreFile()[11 * 136], 1);
    // Lessons start at 1 and users end at 10; numbers outside read as 0.
    EXPECT_EQ(vm::getSkipIntro(0, 1), 0);
    EXPECT_EQ(vm::getSkipIntro(12, 11), 0);
}

}  // namespace

}  // namespace score_file_test
