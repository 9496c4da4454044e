// The users file: readUsersFile, then the routines that act on what it read
// the way the screens use them: the per-user getters for every user number,
// the administrator password check of an older installation's file, and
// deleting and adding a user (which move records and rewrite both files).
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "userdata/admin_password.h"
#include "userdata/score_file.h"
#include "userdata/timeline.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

namespace {

volatile int64_t observed;

void useEveryUser() {
    int64_t total = 0;
    // Numbers a file may hold besides 1..10.
    for (int32_t number : {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20}) {
        total += vm::getLastLesson(number);
        vm::LearningBoxGrid box;
        for (int32_t category = 0; category < vm::kLearningBoxCategories; ++category)
            for (uint8_t mode = 0; mode <= 1; ++mode) total += vm::loadLearningBox(number, category, mode, box);
        vm::NoteSelectionRecord selection;
        for (int32_t category = vm::kFirstSelectionCategory; category <= vm::kLastSelectionCategory; ++category)
            total += vm::readNoteSelectionRecord(number, category, selection);
        std::string dateText;
        vm::TimelineDay day;
        for (int32_t d = 0; d < vm::kTimelineDays; ++d) {
            vm::getTimelineDay(number, d, dateText, day);
            total += static_cast<int64_t>(dateText.size());
        }
        int64_t days, hits, misses;
        vm::sumTrainingTotals(number, days, hits, misses);
        total += days + hits + misses;
        vm::countQualifyingTrainingDays(number, days, hits, misses);
        total += days + hits + misses;
    }
    observed = total;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::writeInput(vm::kUsersFileName, data, size);
    fuzz::runUntilStop([] {
        // Deleting a user rewrites the score file: every input starts from a new one.
        vm::createScoreFile();
        vm::readUsersFile();
        useEveryUser();
        // A password stored hashed is checked by a deliberately slow hash;
        // the scrambled form of an older installation is the part that reads
        // the file's bytes.
        if (vm::users[vm::kAdminPasswordRecord].name.empty() ||
            static_cast<uint8_t>(vm::users[vm::kAdminPasswordRecord].name[0]) != vm::kHashedPasswordMarker)
            vm::verifyAdminPassword("Fuzzed password");
        // The first user is deleted (the rows behind it move up), then one is
        // added (taking the first free number and row).
        for (int32_t number = 1; number <= 10; ++number) {
            if (vm::findUserIndex(number) >= 0) {
                vm::deleteUser(number);
                break;
            }
        }
        vm::addUser("Fuzzed user");
        useEveryUser();
    });
    return 0;
}
