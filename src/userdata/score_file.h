// The score file: per lesson 1..103 each user's intro-skip flag and personal
// best, the lesson's reference score and its high score. `scores` is its
// memory image; the file is rewritten whole after every change.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ids.h"

namespace vm {

inline constexpr std::size_t kScoreRecordSize = 136;
inline constexpr std::size_t kScoreFileSize = kLessonCount * kScoreRecordSize;  // 14,008
inline constexpr const char* kScoreFileName = "ResourceFiles/ScoreFile";

struct UserLessonScore {
    uint8_t skipIntro = 0;
    int32_t personalScore = 0;
    int32_t personalTessitura = 0;
};

struct ScoreRecord {
    std::array<UserLessonScore, 11> userScores{};  // by user number 1..10; entry 0 unused
    int32_t referenceScore = 0;
    int32_t highScore = 0;
    int32_t highScoreUser = 0;
    int32_t highScoreTessitura = 0;
};

// The grade 0..4 of a score against its lesson's reference score.
using ScoreLevel = int32_t;

extern std::array<ScoreRecord, kLessonCount + 1> scores;  // by LessonNumber 1..103; entry 0 unused
extern const std::array<int32_t, kLessonCount + 1> referenceScores;

std::vector<uint8_t> encodeScoreFile();
void decodeScoreFile(const std::vector<uint8_t>& data);

// Stops: 3260 (binding), 3261 (create), 3262 (write).
void createScoreFile();
// Stops: 3263 (binding), 3264 (open), 3265 (read, also a file shorter than 103 records).
void readScoreFile();
// Stops: 3266 (binding), 3267 (create), 3268 (write).
void writeScoreFile();

// The thresholds t1..t4 of a reference score, rounded half to even.
std::array<int32_t, 4> scoreThresholds(int32_t referenceScore);
ScoreLevel scoreLevelOf(int32_t score, int32_t referenceScore);
void gradeLessonScore(int32_t score, int32_t lessonNumber, ScoreLevel& level);
int32_t getPersonalScoreWithLevel(int32_t lessonNumber, int32_t userNumber, int32_t& personalTessitura,
                                  ScoreLevel& level);
int32_t getHighScoreWithLevel(int32_t lessonNumber, int32_t& holderNumber, int32_t& holderTessitura,
                              std::string& holderName, ScoreLevel& level);
int32_t getPersonalScore(int32_t lessonNumber, int32_t userNumber);
uint8_t getSkipIntro(int32_t lessonNumber, int32_t userNumber);
void setSkipIntro(int32_t lessonNumber, int32_t userNumber, uint8_t flag);
// True when the score is a new high score. A score below the personal best
// changes nothing and writes nothing.
bool recordLessonScore(int32_t lessonNumber, int32_t userNumber, int32_t tessitura, int32_t score);

}  // namespace vm
