// Statistics import: a statistics file, such as one exported on another
// installation, read into the timeline of the administrator of a new users
// file (user 1, "Teacher"), as the user selection screen imports it.
#include <cstdint>

#include "fuzz_support.h"
#include "userdata/statistics_import.h"
#include "userdata/users_file.h"

namespace {

vm::UserRecord newAdministrator;
volatile int32_t observed;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFuzzing();
    fuzz::runUntilStop([] { vm::createUsersFile("Teacher", "Fuzzed password"); });
    newAdministrator = vm::users[0];
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The file is named by the file dialog, not below the data folder.
    const std::string path = fuzz::writeInput("Import/VMCStats.txt", data, size);
    vm::users[0] = newAdministrator;
    fuzz::runUntilStop([&] { observed = vm::importStatistics(0, path); });
    return 0;
}
