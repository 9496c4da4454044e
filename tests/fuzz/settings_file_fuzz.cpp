// The installation's settings file (ResourceFiles/Settings.txt), read once at
// start-up for the default administrator password.
#include <cstdint>

#include "fuzz_support.h"
#include "userdata/admin_password.h"

namespace {
volatile std::size_t observed;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::writeInput(vm::kSettingsFileName, data, size);
    fuzz::runUntilStop([] {
        vm::readSettingsFile();
        observed = vm::defaultAdminPassword.size();
    });
    return 0;
}
