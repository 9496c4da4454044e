#include "userdata/score_file.h"

#include <cmath>

#include "core/lesson_kinds.h"
#include "core/bytes.h"
#include "core/stop.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "userdata/stored_file.h"
#include "userdata/user_management.h"

namespace vm {

std::array<ScoreRecord, kLessonCount + 1> scores;

const std::array<int32_t, kLessonCount + 1> referenceScores = [] {
    std::array<int32_t, kLessonCount + 1> table{};
    table[1] = table[2] = 100;
    constexpr int32_t singing[6] = {8, 12, 20, 32, 48, 72};
    for (int lesson = kFirstSingingLesson; lesson <= kLastSingingLesson; ++lesson)
        table[lesson] = singing[singingLessonIndex(lesson) % kSingingNoteCountSteps];
    constexpr int32_t noteRecognition[8] = {35, 63, 91, 119, 147, 175, 203, 343};
    for (int k = 0; k < 8; ++k) table[69 + k] = noteRecognition[k];
    table[77] = table[78] = 100;
    constexpr int32_t simpleIntervals[7] = {14, 21, 28, 35, 42, 49, 56};
    for (int k = 0; k < 7; ++k) table[79 + k] = table[86 + k] = simpleIntervals[k];
    constexpr int32_t compoundIntervals[7] = {35, 63, 91, 119, 147, 175, 203};
    for (int k = 0; k < 7; ++k) table[93 + k] = compoundIntervals[k];
    table[100] = 343;
    table[101] = 600;
    table[102] = 100;
    table[103] = 999;
    return table;
}();

namespace {

constexpr StoredFileStops kCreateStops{3260, 3261, 3262};
constexpr StoredFileStops kReadStops{3263, 3264, 3265};
constexpr StoredFileStops kWriteStops{3266, 3267, 3268};

constexpr std::size_t kUserScoreSize = 12;
constexpr std::size_t kReferenceScoreOffset = 120;

bool isLesson(int32_t lessonNumber) { return isLessonNumber(lessonNumber); }
bool isSlot(int32_t userNumber) { return userNumber >= 1 && userNumber <= 10; }

// A new score file never replaces scores: a score file found where a new one
// goes (an installation after the users file was lost) is put aside first.
void keepReplacedScoreFile(const std::string& path, const std::vector<uint8_t>& newContent) {
    if (!pathExists(path)) return;
    const auto old = readWholeFile(path);
    if (old && *old == newContent) return;
    const std::string kept = moveFileAside(path, "replaced-" + fileTimeStamp());
    if (kept.empty()) stopProgram(0, kCreateStops.open);
    const std::string name = kept.starts_with(dataFolder) ? kept.substr(dataFolder.size()) : kept;
    writeDebugNote("Velmaroc: the score file found before the installation is kept as " + name);
}


}  // namespace

std::vector<uint8_t> encodeScoreFile() {
    std::vector<uint8_t> data(kScoreFileSize, 0);
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
        const ScoreRecord& record = scores[lesson];
        uint8_t* p = data.data() + (lesson - 1) * kScoreRecordSize;
        for (int number = 1; number <= 10; ++number) {
            const UserLessonScore& slot = record.userScores[number];
            uint8_t* s = p + (number - 1) * kUserScoreSize;
            s[0] = slot.skipIntro;
            putInt32(s + 4, slot.personalScore);
            putInt32(s + 8, slot.personalTessitura);
        }
        putInt32(p + kReferenceScoreOffset, record.referenceScore);
        putInt32(p + 124, record.highScore);
        putInt32(p + 128, record.highScoreUser);
        putInt32(p + 132, record.highScoreTessitura);
    }
    return data;
}

void decodeScoreFile(const std::vector<uint8_t>& data) {
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
        ScoreRecord& record = scores[lesson];
        const uint8_t* p = data.data() + (lesson - 1) * kScoreRecordSize;
        for (int number = 1; number <= 10; ++number) {
            UserLessonScore& slot = record.userScores[number];
            const uint8_t* s = p + (number - 1) * kUserScoreSize;
            slot.skipIntro = s[0];
            slot.personalScore = getInt32(s + 4);
            slot.personalTessitura = getInt32(s + 8);
        }
        record.referenceScore = getInt32(p + kReferenceScoreOffset);
        record.highScore = getInt32(p + 124);
        record.highScoreUser = getInt32(p + 128);
        record.highScoreTessitura = getInt32(p + 132);
    }
}

void createScoreFile() {
    const std::string path = bindStoredFile(kScoreFileName, kCreateStops.bind);
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
        scores[lesson] = ScoreRecord{};
        scores[lesson].referenceScore = referenceScores[lesson];
    }
    std::vector<uint8_t> data = encodeScoreFile();
    keepReplacedScoreFile(path, data);
    writeStoredFile(kScoreFileName, data, kCreateStops);
}

void readScoreFile() { decodeScoreFile(readStoredFile(kScoreFileName, kScoreFileSize, kReadStops)); }

void writeScoreFile() {
    std::vector<uint8_t> data = encodeScoreFile();
    writeStoredFile(kScoreFileName, data, kWriteStops);
}

std::array<int32_t, 4> scoreThresholds(int32_t referenceScore) {
    double r = referenceScore;
    // std::nearbyint in the default rounding mode takes halves to the even neighbour.
    return {static_cast<int32_t>(std::nearbyint(r / 10.0)), static_cast<int32_t>(std::nearbyint(r / 3.0)),
            static_cast<int32_t>(std::nearbyint(r / 3.0 * 2.0)), static_cast<int32_t>(std::nearbyint(r * 0.9))};
}

ScoreLevel scoreLevelOf(int32_t score, int32_t referenceScore) {
    ScoreLevel level = 0;
    for (int32_t threshold : scoreThresholds(referenceScore))
        if (score >= threshold) ++level;
    return level;
}

void gradeLessonScore(int32_t score, int32_t lessonNumber, ScoreLevel& level) {
    level = isLesson(lessonNumber) ? scoreLevelOf(score, scores[lessonNumber].referenceScore) : 0;
}

int32_t getPersonalScoreWithLevel(int32_t lessonNumber, int32_t userNumber, int32_t& personalTessitura,
                                  ScoreLevel& level) {
    personalTessitura = 0;
    level = 0;
    if (!isLesson(lessonNumber) || !isSlot(userNumber)) return 0;
    const UserLessonScore& slot = scores[lessonNumber].userScores[userNumber];
    personalTessitura = slot.personalTessitura;
    gradeLessonScore(slot.personalScore, lessonNumber, level);
    return slot.personalScore;
}

int32_t getHighScoreWithLevel(int32_t lessonNumber, int32_t& holderNumber, int32_t& holderTessitura,
                              std::string& holderName, ScoreLevel& level) {
    holderNumber = 0;
    holderTessitura = 0;
    holderName.clear();
    level = 0;
    if (!isLesson(lessonNumber)) return 0;
    const ScoreRecord& record = scores[lessonNumber];
    holderNumber = record.highScoreUser;
    holderTessitura = record.highScoreTessitura;
    if (isSlot(holderNumber)) {
        int32_t index = findUserIndex(holderNumber);
        if (index >= 0) holderName = users[index].name;
    }
    gradeLessonScore(record.highScore, lessonNumber, level);
    return record.highScore;
}

int32_t getPersonalScore(int32_t lessonNumber, int32_t userNumber) {
    if (!isLesson(lessonNumber) || !isSlot(userNumber)) return 0;
    return scores[lessonNumber].userScores[userNumber].personalScore;
}

uint8_t getSkipIntro(int32_t lessonNumber, int32_t userNumber) {
    if (!isLesson(lessonNumber) || !isSlot(userNumber)) return 0;
    return scores[lessonNumber].userScores[userNumber].skipIntro;
}

void setSkipIntro(int32_t lessonNumber, int32_t userNumber, uint8_t flag) {
    if (!isLesson(lessonNumber) || !isSlot(userNumber)) return;
    scores[lessonNumber].userScores[userNumber].skipIntro = flag;
    writeScoreFile();
}

bool recordLessonScore(int32_t lessonNumber, int32_t userNumber, int32_t tessitura, int32_t score) {
    if (!isLesson(lessonNumber) || !isSlot(userNumber)) return false;
    ScoreRecord& record = scores[lessonNumber];
    UserLessonScore& slot = record.userScores[userNumber];
    if (slot.personalScore > score) return false;
    slot.personalScore = score;
    slot.personalTessitura = tessitura;
    bool newHighScore = record.highScore < score;
    if (newHighScore) {
        record.highScore = score;
        record.highScoreUser = userNumber;
        record.highScoreTessitura = tessitura;
    }
    writeScoreFile();
    return newHighScore;
}

}  // namespace vm
