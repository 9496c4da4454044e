#include "userdata/users_file.h"

#include "core/vocabulary.h"
#include "core/stop.h"
#include "core/bytes.h"
#include "userdata/admin_password.h"
#include "userdata/stored_file.h"

namespace vm {

std::array<UserRecord, kUserRecordCount> users;
uint32_t usedUserNumbers = 0;

namespace {

constexpr StoredFileStops kCreateStops{3251, 3252, 3253};
constexpr StoredFileStops kReadStops{3254, 3255, 3256};
constexpr StoredFileStops kWriteStops{3257, 3258, 3259};

// Record layout.
constexpr std::size_t kNameOffset = 0;
constexpr std::size_t kNumberOffset = 44;
constexpr std::size_t kTessituraOffset = 48;
constexpr std::size_t kLastLessonOffset = 112;
constexpr std::size_t kNotesOffset = 116;
constexpr std::size_t kNoteStatisticsSize = 48;
constexpr std::size_t kDurationsOffset = 3044;
constexpr std::size_t kDurationStatisticsSize = 72;
constexpr std::size_t kLearningBoxesOffset = 4196;
constexpr std::size_t kLearningBoxSize = 720;
constexpr std::size_t kNoteSelectionsOffset = 51716;
constexpr std::size_t kNoteSelectionSize = 496;
constexpr std::size_t kHundredthDayOffset = 68084;
constexpr std::size_t kTimelineOffset = 68088;
constexpr std::size_t kTimelineDaySize = 776;
static_assert(kTimelineOffset + kTimelineDays * kTimelineDaySize == kUserRecordSize);


template <std::size_t N>
void putInts(uint8_t* p, const std::array<int32_t, N>& values) {
    for (std::size_t i = 0; i < N; ++i) putInt32(p + 4 * i, values[i]);
}
template <std::size_t N>
void getInts(const uint8_t* p, std::array<int32_t, N>& values) {
    for (std::size_t i = 0; i < N; ++i) values[i] = getInt32(p + 4 * i);
}
template <std::size_t N>
void putBytes(uint8_t* p, const std::array<uint8_t, N>& values) {
    for (std::size_t i = 0; i < N; ++i) p[i] = values[i];
}
template <std::size_t N>
void getBytes(const uint8_t* p, std::array<uint8_t, N>& values) {
    for (std::size_t i = 0; i < N; ++i) values[i] = p[i];
}

void encodeNoteStatistics(const NoteStatistics& s, uint8_t* p) {
    putShortString(p, s.name, 4);
    putInt32(p + 8, s.presentations);
    putInt32(p + 12, s.samples);
    putInt32(p + 16, s.voicedSamples);
    putInt32(p + 20, s.hits);
    putLeDouble(p + 24, s.sumLogFreqSquared);
    putLeDouble(p + 32, s.sumFreq);
    putLeDouble(p + 40, s.sumLogFreq);
}
void decodeNoteStatistics(const uint8_t* p, NoteStatistics& s) {
    s.name = getShortString(p, 4);
    s.presentations = getInt32(p + 8);
    s.samples = getInt32(p + 12);
    s.voicedSamples = getInt32(p + 16);
    s.hits = getInt32(p + 20);
    s.sumLogFreqSquared = getLeDouble(p + 24);
    s.sumFreq = getLeDouble(p + 32);
    s.sumLogFreq = getLeDouble(p + 40);
}

void encodeDurationStatistics(const DurationStatistics& s, uint8_t* p) {
    putInt32(p + 0, s.durationIndex);
    putInt32(p + 4, s.notesPresented);
    putInt32(p + 8, s.restsPresented);
    putInt32(p + 12, s.notesInFirstWindow);
    putInt32(p + 16, s.restsInFirstWindow);
    putInt32(p + 20, s.notesUnrated);
    putInt32(p + 24, s.restsUnrated);
    putInt32(p + 28, s.notesInSecondWindow);
    putInt32(p + 32, s.restsInSecondWindow);
    putLeDouble(p + 40, s.noteErrorSquareSum);
    putLeDouble(p + 48, s.restErrorSquareSum);
    putLeDouble(p + 56, s.noteErrorSum);
    putLeDouble(p + 64, s.restErrorSum);
}
void decodeDurationStatistics(const uint8_t* p, DurationStatistics& s) {
    s.durationIndex = getInt32(p + 0);
    s.notesPresented = getInt32(p + 4);
    s.restsPresented = getInt32(p + 8);
    s.notesInFirstWindow = getInt32(p + 12);
    s.restsInFirstWindow = getInt32(p + 16);
    s.notesUnrated = getInt32(p + 20);
    s.restsUnrated = getInt32(p + 24);
    s.notesInSecondWindow = getInt32(p + 28);
    s.restsInSecondWindow = getInt32(p + 32);
    s.noteErrorSquareSum = getLeDouble(p + 40);
    s.restErrorSquareSum = getLeDouble(p + 48);
    s.noteErrorSum = getLeDouble(p + 56);
    s.restErrorSum = getLeDouble(p + 64);
}

void encodeNoteSelection(const NoteSelectionRecord& s, uint8_t* p) {
    putBytes(p + 0, s.excluded);
    putInts(p + 52, s.counts);
    putBytes(p + 248, s.trainingExcluded);
    putInts(p + 300, s.trainingCounts);
}
void decodeNoteSelection(const uint8_t* p, NoteSelectionRecord& s) {
    getBytes(p + 0, s.excluded);
    getInts(p + 52, s.counts);
    getBytes(p + 248, s.trainingExcluded);
    getInts(p + 300, s.trainingCounts);
}

void encodeTimelineDay(const TimelineDay& d, uint8_t* p) {
    putLeDouble(p + 0, d.date);
    putInts(p + 8, d.singMisses);
    putInts(p + 272, d.singHits);
    putInts(p + 536, d.noteMisses);
    putInts(p + 568, d.noteHits);
    putInts(p + 600, d.intervalMisses);
    putInts(p + 688, d.intervalHits);
}
void decodeTimelineDay(const uint8_t* p, TimelineDay& d) {
    d.date = getLeDouble(p + 0);
    getInts(p + 8, d.singMisses);
    getInts(p + 272, d.singHits);
    getInts(p + 536, d.noteMisses);
    getInts(p + 568, d.noteHits);
    getInts(p + 600, d.intervalMisses);
    getInts(p + 688, d.intervalHits);
}

bool isRecordIndex(int32_t recordIndex) { return recordIndex >= 0 && recordIndex < kUserRecordCount; }

// The growing note sets of the default selections: S1 = {0}, S2 = {0, 7}, ...
// S7 = the seven white keys, as pitch classes above C.
constexpr std::array<std::array<bool, 12>, 8> kCumulativeSets = [] {
    constexpr int order[7] = {0, 7, 5, 4, 9, 2, 11};
    std::array<std::array<bool, 12>, 8> sets{};
    for (int k = 1; k <= 7; ++k) {
        sets[k] = sets[k - 1];
        sets[k][order[k - 1]] = true;
    }
    return sets;
}();

}  // namespace

void encodeUserRecord(const UserRecord& record, std::span<uint8_t, kUserRecordSize> out) {
    uint8_t* p = out.data();
    std::fill(out.begin(), out.end(), uint8_t{0});
    putShortString(p + kNameOffset, record.name, kUserNameCapacity);
    putInt32(p + kNumberOffset, record.number);
    putInt32(p + kTessituraOffset, record.tessitura);
    putInt32(p + kLastLessonOffset, record.lastLesson);
    for (std::size_t n = 0; n < record.notes.size(); ++n)
        encodeNoteStatistics(record.notes[n], p + kNotesOffset + kNoteStatisticsSize * n);
    for (std::size_t k = 0; k < record.durations.size(); ++k)
        encodeDurationStatistics(record.durations[k], p + kDurationsOffset + kDurationStatisticsSize * k);
    for (std::size_t c = 0; c < record.learningBoxes.size(); ++c)
        putInts(p + kLearningBoxesOffset + kLearningBoxSize * c, record.learningBoxes[c].cells);
    for (std::size_t c = 0; c < record.noteSelections.size(); ++c)
        encodeNoteSelection(record.noteSelections[c], p + kNoteSelectionsOffset + kNoteSelectionSize * c);
    p[kHundredthDayOffset] = record.hundredthDayReached;
    for (std::size_t d = 0; d < record.timeline.size(); ++d)
        encodeTimelineDay(record.timeline[d], p + kTimelineOffset + kTimelineDaySize * d);
}

void decodeUserRecord(std::span<const uint8_t, kUserRecordSize> in, UserRecord& record) {
    const uint8_t* p = in.data();
    record.name = getShortString(p + kNameOffset, kUserNameCapacity);
    record.number = getInt32(p + kNumberOffset);
    record.tessitura = getInt32(p + kTessituraOffset);
    record.lastLesson = getInt32(p + kLastLessonOffset);
    for (std::size_t n = 0; n < record.notes.size(); ++n)
        decodeNoteStatistics(p + kNotesOffset + kNoteStatisticsSize * n, record.notes[n]);
    for (std::size_t k = 0; k < record.durations.size(); ++k)
        decodeDurationStatistics(p + kDurationsOffset + kDurationStatisticsSize * k, record.durations[k]);
    for (std::size_t c = 0; c < record.learningBoxes.size(); ++c)
        getInts(p + kLearningBoxesOffset + kLearningBoxSize * c, record.learningBoxes[c].cells);
    for (std::size_t c = 0; c < record.noteSelections.size(); ++c)
        decodeNoteSelection(p + kNoteSelectionsOffset + kNoteSelectionSize * c, record.noteSelections[c]);
    record.hundredthDayReached = p[kHundredthDayOffset];
    for (std::size_t d = 0; d < record.timeline.size(); ++d)
        decodeTimelineDay(p + kTimelineOffset + kTimelineDaySize * d, record.timeline[d]);
}

std::vector<uint8_t> encodeUsersFile() {
    std::vector<uint8_t> data(kUsersFileSize);
    for (int r = 0; r < kUserRecordCount; ++r)
        encodeUserRecord(users[r], std::span<uint8_t, kUserRecordSize>(data.data() + r * kUserRecordSize, kUserRecordSize));
    return data;
}

NoteSelectionRecord defaultNoteSelection(int category) {
    NoteSelectionRecord selection;
    auto includeOnly = [&](auto included) {
        for (int p = 0; p < kSelectionPositions; ++p) selection.excluded[p] = included(p) ? 0 : 1;
    };
    if (category >= 67 && category <= 73) {
        const auto& set = kCumulativeSets[category - 66];
        includeOnly([&](int p) { return p <= 48 && set[p % 12]; });
    } else if (category >= 76 && category <= 89) {
        const auto& set = kCumulativeSets[(category - 76) % 7 + 1];
        includeOnly([&](int p) { return (p <= 11 && set[p]) || p == 49; });
    } else if (category >= 90 && category <= 96) {
        const auto& set = kCumulativeSets[category - 89];
        includeOnly([&](int p) { return (p <= 47 && set[p % 12]) || p >= 48; });
    }
    // Categories 66, 74, 75, 97 and 98 include every position.
    selection.trainingExcluded = selection.excluded;
    return selection;
}

void setNewUserBoxesAndSelections(UserRecord& record) {
    for (auto& box : record.learningBoxes) box.cells.fill(kEmptyCardCell);
    for (int c = kFirstSelectionCategory; c <= kLastSelectionCategory; ++c)
        record.noteSelections[c - kFirstSelectionCategory] = defaultNoteSelection(c);
}

void resetTimeline(int32_t recordIndex) {
    if (!isRecordIndex(recordIndex)) return;
    UserRecord& record = users[recordIndex];
    record.hundredthDayReached = 0;
    for (auto& day : record.timeline) day = TimelineDay{};
}

void resetUserRecord(int32_t recordIndex) {
    if (!isRecordIndex(recordIndex)) return;
    UserRecord& record = users[recordIndex];
    for (int n = kFirstStatisticsNote; n <= kLastResetNote; ++n) {
        NoteStatistics cleared;
        cleared.name = std::string(noteNames[n].substr(0, 4));
        record.notes[n - kFirstStatisticsNote] = cleared;
    }
    for (int k = 0; k < kDurationCount; ++k) {
        record.durations[k] = DurationStatistics{};
        record.durations[k].durationIndex = k;
    }
    resetTimeline(recordIndex);
}

void makeFreeUserRecord(int32_t recordIndex) {
    if (!isRecordIndex(recordIndex)) return;
    users[recordIndex] = UserRecord{};
    resetUserRecord(recordIndex);
    setNewUserBoxesAndSelections(users[recordIndex]);
}

void createUsersFile(const std::string& adminName, const std::string& adminPassword) {
    if (adminName.size() > kUserNameCapacity) stopProgram(1, kCreateStops.bind);
    bindStoredFile(kUsersFileName, kCreateStops.bind);
    for (int r = 0; r < kUserRecordCount; ++r) {
        if (r < kUserRows) {
            makeFreeUserRecord(r);
        } else {
            users[r] = UserRecord{};
            resetUserRecord(r);
        }
    }
    users[0].name = adminName;
    users[0].number = 1;
    users[0].tessitura = 3;
    users[0].lastLesson = 1;
    for (int r = kUserRows; r < kUserRecordsSearched; ++r) users[r].number = kPlaceholderNumber;
    storeAdminPassword(adminPassword);
    for (int r = kAdminPasswordRecord; r < kUserRecordCount; ++r) users[r].number = r + 1;
    for (int r = 15; r < kUserRecordCount; ++r) users[r].tessitura = 3;
    std::vector<uint8_t> data = encodeUsersFile();
    writeStoredFile(kUsersFileName, data, kCreateStops);
    usedUserNumbers = 1u << 1;
}

void readUsersFile() {
    std::vector<uint8_t> data = readStoredFile(kUsersFileName, kUsersFileSize, kReadStops);
    // Rebuilt from the file alone, so a second read never keeps stale bits.
    usedUserNumbers = 0;
    for (int r = 0; r < kUserRecordCount; ++r) {
        decodeUserRecord(std::span<const uint8_t, kUserRecordSize>(data.data() + r * kUserRecordSize, kUserRecordSize),
                         users[r]);
        if (users[r].number >= 1 && users[r].number <= 10) usedUserNumbers |= 1u << users[r].number;
    }
}

void writeUsersFile() {
    std::vector<uint8_t> data = encodeUsersFile();
    writeStoredFile(kUsersFileName, data, kWriteStops);
}

}  // namespace vm
