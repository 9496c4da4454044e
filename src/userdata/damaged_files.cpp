#include "userdata/damaged_files.h"

#include <bitset>

#include "core/stop.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "userdata/score_file.h"
#include "userdata/stored_file.h"
#include "userdata/users_file.h"

namespace vm {

UserDataNotice userDataNotice;

namespace {

constexpr std::size_t kNumberOffset = 44;
constexpr std::size_t kTessituraOffset = 48;
constexpr int32_t kHighestTessitura = 3;

bool isTessitura(int32_t value) { return value >= 0 && value <= kHighestTessitura; }

// The name below the data folder, as the messages show it.
std::string dataFileName(const std::string& path) {
    if (!dataFolder.empty() && path.starts_with(dataFolder)) return path.substr(dataFolder.size());
    return path;
}

void tell(const std::string& note) {
    writeDebugNote("Velmaroc: " + note);
    std::fprintf(stderr, "Velmaroc: %s\n", note.c_str());
}

void putDamagedUsersFileAside(const std::string& usersPath) {
    const std::string stamp = fileTimeStamp();
    const std::string usersKept = moveFileAside(usersPath, "damaged-" + stamp);
    if (usersKept.empty()) stopProgram(0, 3258);
    const std::string scorePath = bindStoredFile(kScoreFileName, 3263);
    std::string scoreKept;
    if (pathExists(scorePath)) {
        scoreKept = moveFileAside(scorePath, "kept-" + stamp);
        if (scoreKept.empty()) stopProgram(0, 3267);
    }
    userDataNotice = {"The users file was damaged; the installation starts anew.",
                      "The old users file is kept as " + dataFileName(usersKept),
                      scoreKept.empty() ? std::string() : "and the score file beside it as " + dataFileName(scoreKept)};
    std::string note = dataFileName(usersPath) + " was damaged and is kept as " + dataFileName(usersKept);
    if (!scoreKept.empty()) note += "; the score file beside it is kept as " + dataFileName(scoreKept);
    tell(note);
}

void checkScoreFile() {
    const std::string scorePath = bindStoredFile(kScoreFileName, 3263);
    if (!pathExists(scorePath)) {
        createScoreFile();
        userDataNotice = {"The score file was missing; a new one was made.",
                          "It holds the reference scores and no personal scores yet.", ""};
        tell(dataFileName(scorePath) + " was missing; a new one was made");
        return;
    }
    const auto bytes = readWholeFile(scorePath);
    if (!bytes) stopProgram(0, 3264);
    if (!scoreFileIsDamaged(*bytes)) return;
    const std::string kept = moveFileAside(scorePath, "damaged-" + fileTimeStamp());
    if (kept.empty()) stopProgram(0, 3267);
    createScoreFile();
    userDataNotice = {"The score file was damaged; a new one was made.",
                      "The old one is kept as " + dataFileName(kept), ""};
    tell(dataFileName(scorePath) + " was damaged and is kept as " + dataFileName(kept) + "; a new one was made");
}

}  // namespace

bool takeUserDataNotice(UserDataNotice& lines) {
    if (userDataNotice[0].empty()) return false;
    lines = userDataNotice;
    userDataNotice = {};
    return true;
}

bool usersFileIsDamaged(std::span<const uint8_t> bytes) {
    if (bytes.size() < kUsersFileSize) return true;
    std::bitset<11> numbersSeen;
    for (int r = 0; r < kUserRecordCount; ++r) {
        const uint8_t* record = bytes.data() + static_cast<std::size_t>(r) * kUserRecordSize;
        if (record[0] > kUserNameCapacity) return true;
        if (!isTessitura(getInt32(record + kTessituraOffset))) return true;
        const int32_t number = getInt32(record + kNumberOffset);
        // Records 0..9 hold users (1..10), free places (0) and placeholders
        // (20); records 10..19 hold the numbers 11..20.
        const bool inPlan = r < kUserRecordsSearched ? (number >= 0 && number <= 10) || number == kPlaceholderNumber
                                                     : number >= 11 && number <= 20;
        if (!inPlan) return true;
        if (number >= 1 && number <= 10) {
            if (numbersSeen[static_cast<std::size_t>(number)]) return true;
            numbersSeen.set(static_cast<std::size_t>(number));
        }
    }
    return false;
}

bool scoreFileIsDamaged(std::span<const uint8_t> bytes) {
    if (bytes.size() < kScoreFileSize) return true;
    for (int lesson = 1; lesson <= kLessonCount; ++lesson) {
        const uint8_t* record = bytes.data() + static_cast<std::size_t>(lesson - 1) * kScoreRecordSize;
        for (int slot = 0; slot < 10; ++slot)
            if (!isTessitura(getInt32(record + slot * 12 + 8))) return true;
        if (getInt32(record + 120) != referenceScores[static_cast<std::size_t>(lesson)]) return true;
        const int32_t holder = getInt32(record + 128);
        if (holder < 0 || holder > 10) return true;
        if (!isTessitura(getInt32(record + 132))) return true;
    }
    return false;
}

void checkUserDataFiles() {
    const std::string usersPath = bindStoredFile(kUsersFileName, 3254);
    if (!pathExists(usersPath)) return;
    const auto bytes = readWholeFile(usersPath);
    if (!bytes) stopProgram(0, 3255);
    // An empty file holds nothing to keep: the installation follows as for none.
    if (bytes->empty()) return;
    if (usersFileIsDamaged(*bytes)) {
        putDamagedUsersFileAside(usersPath);
        return;
    }
    checkScoreFile();
}

}  // namespace vm
