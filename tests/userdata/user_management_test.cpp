/*
 * Exercises adding, finding, changing and deleting users, in the records held in memory and in the
 * two files behind them. Users occupy rows 0 to 5; a user's row and number are separate things,
 * tied together only by the number stored in the record. Changes are written through, so several
 * tests read the file again before they compare, and others compare its bytes to show that a
 * refused call wrote nothing. Scores are kept by user number, not by row, so a number given out
 * again must start without old scores.
 */
#include "userdata/user_management.h"

#include <gtest/gtest.h>

#include "userdata/score_file.h"
#include "userdata_fixture.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace user_management_test {

namespace {

using namespace userdata_testing;
using vm::users;

class UserManagement : public UserDataTest {
protected:
    // Users 2..n added after the administrator.
    void addUsers(int count) {
        for (int i = 0; i < count; ++i) ASSERT_GT(vm::addUser("User " + std::to_string(i + 2)), 0);
    }
    std::vector<int32_t> rowNumbers() const {
        std::vector<int32_t> numbers;
        for (int r = 0; r < 10; ++r) numbers.push_back(users[r].number);
        return numbers;
    }
};

TEST_F(UserManagement, NewUsersGetTheLowestFreeNumberInTheFirstFreeRow) {
    EXPECT_EQ(vm::addUser("Anna"), 2);
    EXPECT_EQ(vm::addUser("Ben"), 3);
    EXPECT_EQ(vm::addUser("Cleo"), 4);
    // Free rows hold 0 and rows 6 to 9 hold 20, which leaves room for six users.
    EXPECT_EQ(rowNumbers(), (std::vector<int32_t>{1, 2, 3, 4, 0, 0, 20, 20, 20, 20}));
    EXPECT_EQ(users[2].name, "Ben");
    EXPECT_EQ(users[2].lastLesson, 1);
    EXPECT_TRUE(vm::deleteUser(3));
    EXPECT_EQ(rowNumbers(), (std::vector<int32_t>{1, 2, 4, 0, 0, 0, 20, 20, 20, 20}));
    // Number 3 is the lowest one free again, but the first free row is now the one behind user 4,
    // so rows need not be sorted by number.
    EXPECT_EQ(vm::addUser("Dora"), 3);
    EXPECT_EQ(rowNumbers(), (std::vector<int32_t>{1, 2, 4, 3, 0, 0, 20, 20, 20, 20}));
    // What was added is in the file.
    vm::readUsersFile();
    EXPECT_EQ(users[3].name, "Dora");
    // Bit n stands for user number n.
    EXPECT_EQ(vm::usedUserNumbers, (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4));
}

TEST_F(UserManagement, NoFreeRowGivesZeroAndChangesNeitherFile) {
    addUsers(5);
    EXPECT_EQ(rowNumbers(), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 20, 20, 20, 20}));
    auto usersBefore = usersFile();
    auto scoresBefore = scoreFile();
    // Set in memory only, under number 7, which the refused user would have been given; clearing
    // the scores before a free row is found would show here.
    vm::scores[5].userScores[7].personalScore = 3;
    EXPECT_EQ(vm::addUser("Seventh"), 0);
    EXPECT_EQ(usersFile(), usersBefore);
    EXPECT_EQ(scoreFile(), scoresBefore);
    EXPECT_EQ(vm::scores[5].userScores[7].personalScore, 3);
}

TEST_F(UserManagement, TheTenthNumberComesOnlyWhenOneToNineAreTaken) {
    // Only the mask says that these numbers are taken; row 1 is still free, so the call succeeds.
    vm::usedUserNumbers = 0x3FE;  // 1..9
    EXPECT_EQ(vm::addUser("Late"), 10);
}

TEST_F(UserManagement, ANameOverFortyCharactersStops) {
    auto stopped = stopOf([] { vm::addUser(std::string(41, 'n')); });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->stopNumber, 3251);
    EXPECT_EQ(stopped->errorHint, 2);
    EXPECT_EQ(vm::addUser(std::string(40, 'n')), 2);
}

TEST_F(UserManagement, ANewUserStartsWithCleanDataInAnyFreeRow) {
    EXPECT_EQ(vm::addUser("Anna"), 2);
    // Scores left under number 3 in all these lessons: the next user gets that number and must not
    // inherit them.
    for (int lesson = 1; lesson <= 103; ++lesson) vm::scores[lesson].userScores[3] = {1, 50, 2};
    // A free row left over with another user's data, as older files may have it.
    users[2].learningBoxes[4].cells.fill(12);
    users[2].noteSelections[1].excluded.fill(0);
    users[2].timeline[0].date = 42000.0;
    users[2].notes[10].hits = 9;
    EXPECT_EQ(vm::addUser("Ben"), 3);
    vm::LearningBoxGrid box;
    // The result counts filled cells. 74 marks an empty one, so 0 means that the 12s are gone.
    EXPECT_EQ(vm::loadLearningBox(3, 4, 0, box), 0);
    vm::NoteSelectionRecord selection;
    // 47 of the 52 positions are excluded by default in category 67, which leaves 5.
    EXPECT_EQ(vm::readNoteSelectionRecord(3, 67, selection), 47);
    EXPECT_EQ(users[2].timeline[0].date, 36651.0);
    EXPECT_EQ(users[2].notes[10].hits, 0);
    EXPECT_EQ(vm::scores[40].userScores[3].personalScore, 0);
    EXPECT_EQ(vm::scores[40].userScores[3].skipIntro, 0);
}

TEST_F(UserManagement, FindingAUserSearchesTheFirstTenRecordsOnly) {
    addUsers(2);
    EXPECT_EQ(vm::findUserIndex(1), 0);
    EXPECT_EQ(vm::findUserIndex(3), 2);
    // 0 and 20 are found like other numbers, at the first row that holds them.
    EXPECT_EQ(vm::findUserIndex(0), 3);
    EXPECT_EQ(vm::findUserIndex(20), 6);
    EXPECT_EQ(vm::findUserIndex(7), -1);
    EXPECT_EQ(vm::findUserIndex(11), -1);  // record 10 holds 11 but is never searched
}

TEST_F(UserManagement, SettersForAMissingUserChangeNothing) {
    auto before = usersFile();
    // Zeroed, so that the 74 expected below can only come from the failed load, which fills the
    // grid with empty cells.
    vm::LearningBoxGrid box{};
    vm::NoteSelectionRecord selection;
    EXPECT_FALSE(vm::setUserTessitura(5, 2));
    EXPECT_FALSE(vm::setLastLesson(5, 40));
    EXPECT_FALSE(vm::saveLearningBox(5, 3, 0, box));
    EXPECT_FALSE(vm::writeNoteSelectionRecord(5, 70, selection));
    EXPECT_FALSE(vm::setUserTessitura(-1, 2));
    EXPECT_FALSE(vm::saveLearningBox(1, 66, 0, box));           // not a singing category
    EXPECT_FALSE(vm::writeNoteSelectionRecord(1, 65, selection));  // not a recognition category
    EXPECT_EQ(usersFile(), before);
    EXPECT_EQ(vm::getLastLesson(5), 0);
    EXPECT_EQ(vm::loadLearningBox(5, 3, 0, box), 0);
    EXPECT_EQ(box[2][7], 74);
    EXPECT_EQ(vm::readNoteSelectionRecord(5, 67, selection), 0);
}

TEST_F(UserManagement, TessituraAndLastLessonAreStored) {
    EXPECT_EQ(vm::getLastLesson(1), 1);
    EXPECT_TRUE(vm::setUserTessitura(1, 2));
    EXPECT_TRUE(vm::setLastLesson(1, 73));
    vm::readUsersFile();
    EXPECT_EQ(users[0].tessitura, 2);
    EXPECT_EQ(vm::getLastLesson(1), 73);
}

TEST_F(UserManagement, LearningBoxesKeepTheirTwoModesApart) {
    ASSERT_EQ(vm::addUser("Anna"), 2);
    vm::LearningBoxGrid box;
    EXPECT_EQ(vm::loadLearningBox(2, 10, 0, box), 0);
    box[0][1] = 20;
    box[0][2] = 27;
    // Slots count from 1, so slot 18 is the last of compartment 4. Its cell for mode 0 is (4 * 18
    // + 17) * 2 = 178 of the 180 in the record, with mode 1 right behind it.
    box[4][18] = 51;
    ASSERT_TRUE(vm::saveLearningBox(2, 10, 0, box));
    vm::readUsersFile();
    vm::LearningBoxGrid loaded;
    EXPECT_EQ(vm::loadLearningBox(2, 10, 0, loaded), 3);
    EXPECT_EQ(loaded[0][2], 27);
    EXPECT_EQ(loaded[4][18], 51);
    EXPECT_EQ(vm::loadLearningBox(2, 10, 1, loaded), 0);
    EXPECT_EQ(vm::loadLearningBox(2, 11, 0, loaded), 0);
    // The cell of (compartment 4, slot 18, mode 0) in the record.
    EXPECT_EQ(users[1].learningBoxes[10].cells[(4 * 18 + 17) * 2], 51);
}

TEST_F(UserManagement, NoteSelectionsCopyBothHalves) {
    vm::NoteSelectionRecord selection;
    EXPECT_EQ(vm::readNoteSelectionRecord(1, 67, selection), 47);
    EXPECT_EQ(vm::readNoteSelectionRecord(1, 66, selection), 0);
    selection.excluded.fill(0);
    selection.excluded[3] = 1;
    selection.counts[48] = 7;
    selection.trainingExcluded.fill(1);
    selection.trainingCounts[0] = 2;
    ASSERT_TRUE(vm::writeNoteSelectionRecord(1, 98, selection));
    vm::readUsersFile();
    vm::NoteSelectionRecord loaded;
    EXPECT_EQ(vm::readNoteSelectionRecord(1, 98, loaded), 1);  // the regular half only
    EXPECT_EQ(loaded.counts[48], 7);
    EXPECT_EQ(loaded.trainingExcluded, selection.trainingExcluded);
    EXPECT_EQ(loaded.trainingCounts[0], 2);
}

TEST_F(UserManagement, DeletingMovesTheFollowingUsersUpAndFreesTheLastRow) {
    addUsers(5);  // numbers 1..6 in rows 0..5
    users[2].timeline[0].date = 42000.0;  // user 3's data travels with the user
    users[2].learningBoxes[0].cells[0] = 30;
    EXPECT_TRUE(vm::deleteUser(2));
    EXPECT_EQ(rowNumbers(), (std::vector<int32_t>{1, 3, 4, 5, 6, 0, 20, 20, 20, 20}));
    EXPECT_EQ(users[1].name, "User 3");
    EXPECT_EQ(users[1].timeline[0].date, 42000.0);
    EXPECT_EQ(users[1].learningBoxes[0].cells[0], 30);
    // The row left over at the end is made like a new one, with no name and its cells back at 74.
    EXPECT_TRUE(users[5].name.empty());
    EXPECT_EQ(users[5].learningBoxes[0].cells[0], 74);
    EXPECT_EQ(vm::usedUserNumbers & (1u << 2), 0u);
    vm::readUsersFile();
    EXPECT_EQ(rowNumbers(), (std::vector<int32_t>{1, 3, 4, 5, 6, 0, 20, 20, 20, 20}));
    // User 6 is now in the last row in use, row 4, so no other user has to move.
    EXPECT_TRUE(vm::deleteUser(6));
    EXPECT_EQ(rowNumbers(), (std::vector<int32_t>{1, 3, 4, 5, 0, 0, 20, 20, 20, 20}));
}

TEST_F(UserManagement, DeletingANumberNobodyHoldsChangesNothing) {
    addUsers(1);
    auto usersBefore = usersFile();
    auto scoresBefore = scoreFile();
    // 0 and 20 do stand in the first ten rows and 11 in record 10, but none of them is a user, so
    // they are refused like the free number 3.
    for (int32_t number : {0, -1, 3, 11, 20}) {
        SCOPED_TRACE(number);
        EXPECT_FALSE(vm::deleteUser(number));
        EXPECT_EQ(usersFile(), usersBefore);
        EXPECT_EQ(scoreFile(), scoresBefore);
    }
}

// The high scores of the lessons the deleted user held, recomputed from the
// remaining users in number order.
TEST_F(UserManagement, DeletingAHolderRecomputesTheHighScore) {
    addUsers(3);  // users 1..4
    struct Slot {
        int32_t number, score, tessitura;
    };
    struct Case {
        const char* name;
        std::vector<Slot> slots;
        int32_t holder;  // before deleting user 3
        int32_t highScore, highScoreUser, highScoreTessitura;
    };
    // What is left once user 3 is deleted: with 40 held by users 2 and 4 the lower number takes
    // it, although 4 is listed first; 35 beats 30 in the second case; with no score left all three
    // fields become 0; and a record held by user 4 is not touched.
    const Case cases[] = {
        {"a tie passes to the lower number", {{3, 40, 1}, {4, 40, 3}, {2, 40, 2}, {1, 10, 1}}, 3, 40, 2, 2},
        {"the best of the rest", {{3, 40, 1}, {4, 30, 3}, {1, 35, 2}}, 3, 35, 1, 2},
        {"the only score", {{3, 40, 1}}, 3, 0, 0, 0},
        {"another holder stays", {{3, 40, 1}, {4, 50, 3}}, 4, 50, 4, 3},
    };
    int lesson = 10;
    for (const Case& c : cases) {
        vm::ScoreRecord& record = vm::scores[lesson];
        // The index is the user number. The leading 1 is skipIntro, by which the last check sees
        // whether user 4's entry survived.
        for (const Slot& s : c.slots) record.userScores[s.number] = {1, s.score, s.tessitura};
        const Slot& best = *std::find_if(c.slots.begin(), c.slots.end(), [&](const Slot& s) { return s.number == c.holder; });
        record.highScore = best.score;
        record.highScoreUser = best.number;
        record.highScoreTessitura = best.tessitura;
        ++lesson;
    }
    // One deletion covers lessons 10 to 13 together, one lesson per case.
    ASSERT_TRUE(vm::deleteUser(3));
    vm::readScoreFile();
    lesson = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vm::ScoreRecord& record = vm::scores[lesson++];
        EXPECT_EQ(record.highScore, c.highScore);
        EXPECT_EQ(record.highScoreUser, c.highScoreUser);
        EXPECT_EQ(record.highScoreTessitura, c.highScoreTessitura);
        EXPECT_EQ(record.userScores[3].personalScore, 0);
        EXPECT_EQ(record.userScores[3].skipIntro, 0);
        // User 4 keeps the 1 in the three cases that list this user second; in the case with a
        // single slot it was not set.
        EXPECT_EQ(record.userScores[4].skipIntro, c.slots.size() > 1 && c.slots[1].number == 4 ? 1 : 0);
    }
}

}  // namespace

}  // namespace user_management_test
