#include "userdata/user_management.h"

#include "core/stop.h"
#include "userdata/score_file.h"

namespace vm {

namespace {

bool isUserNumber(int32_t userNumber) { return userNumber >= 1 && userNumber <= 10; }
bool isLearningBoxCategory(int32_t category) { return category >= 0 && category < kLearningBoxCategories; }
bool isSelectionCategory(int32_t category) {
    return category >= kFirstSelectionCategory && category <= kLastSelectionCategory;
}

void clearScoreSlots(int32_t userNumber) {
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) scores[lesson].userScores[userNumber] = UserLessonScore{};
}

void recomputeHighScore(ScoreRecord& record) {
    int32_t best = 0;
    record.highScore = 0;
    record.highScoreUser = 0;
    record.highScoreTessitura = 0;
    for (int32_t number = 1; number <= 10; ++number) {
        const UserLessonScore& slot = record.userScores[number];
        if (slot.personalScore > best) {
            best = slot.personalScore;
            record.highScore = slot.personalScore;
            record.highScoreUser = number;
            record.highScoreTessitura = slot.personalTessitura;
        }
    }
}

}  // namespace

int32_t addUser(const std::string& name) {
    if (name.size() > kUserNameCapacity) stopProgram(2, 3251);
    // Only the six user rows can take a user: records 6..9 are placeholders and
    // 10..19 never hold users, so a user there could never be listed.
    int32_t index = -1;
    for (int32_t r = 0; r < kUserRows && index < 0; ++r)
        if (users[r].number == 0) index = r;
    if (index < 0) return 0;
    int32_t number = 10;
    for (int32_t n = 1; n <= 9; ++n) {
        if (!(usedUserNumbers & (1u << n))) {
            number = n;
            break;
        }
    }
    UserRecord& record = users[index];
    record.name = name;
    record.number = number;
    record.lastLesson = 1;
    clearScoreSlots(number);
    resetUserRecord(index);
    // A record freed by an older version may still hold a former user's cards
    // and selections; a new user starts from the defaults.
    setNewUserBoxesAndSelections(record);
    usedUserNumbers |= 1u << number;
    writeUsersFile();
    return number;
}

int32_t findUserIndex(int32_t userNumber) {
    for (int32_t r = 0; r < kUserRecordsSearched; ++r)
        if (users[r].number == userNumber) return r;
    return -1;
}

UserRecord* userRecordOf(int32_t userNumber) {
    if (!isUserNumber(userNumber)) return nullptr;
    int32_t index = findUserIndex(userNumber);
    return index < 0 ? nullptr : &users[index];
}

bool setUserTessitura(int32_t userNumber, int32_t tessitura) {
    UserRecord* record = userRecordOf(userNumber);
    if (!record) return false;
    record->tessitura = tessitura;
    writeUsersFile();
    return true;
}

bool deleteUser(int32_t userNumber) {
    if (!isUserNumber(userNumber)) return false;
    int32_t index = findUserIndex(userNumber);
    if (index < 0) return false;
    // Close the gap within the user rows so the rows stay filled from the top;
    // records 6..9 never move.
    int32_t freed = index;
    if (index < kUserRows) {
        for (int32_t r = index; r + 1 < kUserRows; ++r) users[r] = users[r + 1];
        freed = kUserRows - 1;
    }
    makeFreeUserRecord(freed);
    usedUserNumbers &= ~(1u << userNumber);
    writeUsersFile();
    clearScoreSlots(userNumber);
    for (int lesson = 1; lesson <= kLessonCount; ++lesson)
        if (scores[lesson].highScoreUser == userNumber) recomputeHighScore(scores[lesson]);
    writeScoreFile();
    return true;
}

int32_t getLastLesson(int32_t userNumber) {
    UserRecord* record = userRecordOf(userNumber);
    return record ? record->lastLesson : 0;
}

bool setLastLesson(int32_t userNumber, int32_t lessonNumber) {
    UserRecord* record = userRecordOf(userNumber);
    if (!record) return false;
    record->lastLesson = lessonNumber;
    writeUsersFile();
    return true;
}

int32_t loadLearningBox(int32_t userNumber, int32_t category, uint8_t trainingsMode, LearningBoxGrid& box) {
    for (auto& compartment : box) compartment.fill(kEmptyCardCell);
    UserRecord* record = userRecordOf(userNumber);
    if (!record || !isLearningBoxCategory(category) || trainingsMode > 1) return 0;
    const LearningBoxStore& store = record->learningBoxes[category];
    int32_t cards = 0;
    for (int compartment = 0; compartment < 5; ++compartment) {
        for (int slot = 1; slot <= 18; ++slot) {
            int32_t cell = store.cells[learningBoxCell(compartment, slot, trainingsMode)];
            box[compartment][slot] = cell;
            if (cell != kEmptyCardCell) ++cards;
        }
    }
    return cards;
}

bool saveLearningBox(int32_t userNumber, int32_t category, uint8_t trainingsMode, const LearningBoxGrid& box) {
    UserRecord* record = userRecordOf(userNumber);
    if (!record || !isLearningBoxCategory(category) || trainingsMode > 1) return false;
    LearningBoxStore& store = record->learningBoxes[category];
    for (int compartment = 0; compartment < 5; ++compartment)
        for (int slot = 1; slot <= 18; ++slot)
            store.cells[learningBoxCell(compartment, slot, trainingsMode)] = box[compartment][slot];
    writeUsersFile();
    return true;
}

int32_t readNoteSelectionRecord(int32_t userNumber, int32_t category, NoteSelectionRecord& record) {
    record = NoteSelectionRecord{};
    UserRecord* user = userRecordOf(userNumber);
    if (!user || !isSelectionCategory(category)) return 0;
    record = user->noteSelections[category - kFirstSelectionCategory];
    int32_t leftOut = 0;
    for (uint8_t flag : record.excluded)
        if (flag != 0) ++leftOut;
    return leftOut;
}

bool writeNoteSelectionRecord(int32_t userNumber, int32_t category, const NoteSelectionRecord& record) {
    UserRecord* user = userRecordOf(userNumber);
    if (!user || !isSelectionCategory(category)) return false;
    user->noteSelections[category - kFirstSelectionCategory] = record;
    writeUsersFile();
    return true;
}

}  // namespace vm
