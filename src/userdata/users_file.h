// The users file: 20 fixed-size records of 145,688 bytes, every user's data,
// and its memory image `users`, the one copy that the whole program reads and
// changes. The file is rewritten whole after every change.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "userdata/calendar.h"

namespace vm {

inline constexpr int kUserRecordCount = 20;
inline constexpr std::size_t kUserRecordSize = 145688;
inline constexpr std::size_t kUsersFileSize = kUserRecordCount * kUserRecordSize;  // 2,913,760
inline constexpr const char* kUsersFileName = "ResourceFiles/UsersFile";

inline constexpr std::size_t kUserNameCapacity = 40;
inline constexpr int kUserRecordsSearched = 10;  // records 0..9 are searched for users
inline constexpr int kUserRows = 6;              // records 0..5 can hold users
inline constexpr int kAdminPasswordRecord = 10;
inline constexpr int32_t kPlaceholderNumber = 20;  // records 6..9: never free
inline constexpr int32_t kEmptyCardCell = 74;      // a learning-box slot without a card

// Index ranges of the per-category arrays of a record.
inline constexpr int kFirstStatisticsNote = 3;   // notes: NoteNumber 3 (C2) .. 63 (C7)
inline constexpr int kLastStatisticsNote = 63;
inline constexpr int kLastResetNote = 51;        // resetUserRecord touches C2..C6
inline constexpr int kDurationCount = 16;
inline constexpr int kLearningBoxCategories = 66;  // singing categories 0..65
inline constexpr int kFirstSelectionCategory = 66;
inline constexpr int kLastSelectionCategory = 98;
inline constexpr int kSelectionPositions = 52;
inline constexpr int kSelectionCounters = 49;
inline constexpr int kTimelineDays = 100;
inline constexpr int kSingCategories = 66;        // 0..65
inline constexpr int kFirstNoteCategory = 67;     // 67..74
inline constexpr int kNoteCategories = 8;
inline constexpr int kFirstIntervalCategory = 76;  // 76..97
inline constexpr int kIntervalCategories = 22;

struct NoteStatistics {
    std::string name;  // at most 4 characters
    int32_t presentations = 0;
    int32_t samples = 0;
    int32_t voicedSamples = 0;
    int32_t hits = 0;
    double sumLogFreqSquared = 0.0;
    double sumFreq = 0.0;
    double sumLogFreq = 0.0;
};

struct DurationStatistics {
    int32_t durationIndex = 0;
    int32_t notesPresented = 0;
    int32_t restsPresented = 0;
    int32_t notesInFirstWindow = 0;
    int32_t restsInFirstWindow = 0;
    int32_t notesUnrated = 0;
    int32_t restsUnrated = 0;
    int32_t notesInSecondWindow = 0;
    int32_t restsInSecondWindow = 0;
    double noteErrorSquareSum = 0.0;
    double restErrorSquareSum = 0.0;
    double noteErrorSum = 0.0;
    double restErrorSum = 0.0;
};

// One card box of a singing category: compartments 0..4, slots 1..18, two
// trainings modes, in file order (see learningBoxCell).
struct LearningBoxStore {
    std::array<int32_t, 180> cells{};
};
inline constexpr int learningBoxCell(int compartment, int slot, int trainingsMode) {
    return (compartment * 18 + slot - 1) * 2 + trainingsMode;
}

struct NoteSelectionRecord {
    std::array<uint8_t, kSelectionPositions> excluded{};  // 1 = left out
    std::array<int32_t, kSelectionCounters> counts{};
    std::array<uint8_t, kSelectionPositions> trainingExcluded{};
    std::array<int32_t, kSelectionCounters> trainingCounts{};
};

// One training day. The counter arrays are indexed by ExerciseCategory minus
// the family's first category (0, 67 or 76).
struct TimelineDay {
    double date = kUnusedDayValue;
    std::array<int32_t, kSingCategories> singMisses{};
    std::array<int32_t, kSingCategories> singHits{};
    std::array<int32_t, kNoteCategories> noteMisses{};
    std::array<int32_t, kNoteCategories> noteHits{};
    std::array<int32_t, kIntervalCategories> intervalMisses{};
    std::array<int32_t, kIntervalCategories> intervalHits{};
};

struct UserRecord {
    std::string name;  // at most 40 characters; record 10 holds the admin password
    int32_t number = 0;
    int32_t tessitura = 0;
    int32_t lastLesson = 0;
    std::array<NoteStatistics, kLastStatisticsNote - kFirstStatisticsNote + 1> notes{};  // by NoteNumber - 3
    std::array<DurationStatistics, kDurationCount> durations{};
    std::array<LearningBoxStore, kLearningBoxCategories> learningBoxes{};
    std::array<NoteSelectionRecord, kLastSelectionCategory - kFirstSelectionCategory + 1> noteSelections{};
    uint8_t hundredthDayReached = 0;
    std::array<TimelineDay, kTimelineDays> timeline{};
};

extern std::array<UserRecord, kUserRecordCount> users;
// Bit n is set while user number n (1..10) belongs to a user.
// Stays loose beside users: derived from them on every read and kept in step on every change.
extern uint32_t usedUserNumbers;

// The byte form of one record and back, field by field; reserved bytes are
// written as zero and never read.
void encodeUserRecord(const UserRecord& record, std::span<uint8_t, kUserRecordSize> out);
void decodeUserRecord(std::span<const uint8_t, kUserRecordSize> in, UserRecord& record);
std::vector<uint8_t> encodeUsersFile();

// Builds the plan of a new file (the administrator in record 0, the password
// hashed into record 10) and writes it. Stops: 3251 (name over 40 characters,
// hint 1; binding), 3252 (create), 3253 (write), 501 (hashing).
void createUsersFile(const std::string& adminName, const std::string& adminPassword);
// Reads the 20 records into `users` and rebuilds usedUserNumbers.
// Stops: 3254 (binding), 3255 (open), 3256 (read, also a file of fewer than 20 records).
void readUsersFile();
// Rewrites the whole file from `users`. Stops: 3257 (binding), 3258 (create), 3259 (write).
void writeUsersFile();
// Clears the note and duration statistics and the timeline of one record in memory.
void resetUserRecord(int32_t recordIndex);
// Marks all 100 timeline entries of one record unused, in memory.
void resetTimeline(int32_t recordIndex);

// What a free user record holds in a new file: no name, number 0, empty
// learning boxes, the default note selections, cleared statistics.
void makeFreeUserRecord(int32_t recordIndex);
// The empty learning boxes and default note selections of a new user.
void setNewUserBoxesAndSelections(UserRecord& record);
// The note selection a new user starts with in a recognition category (66..98).
NoteSelectionRecord defaultNoteSelection(int category);

}  // namespace vm
