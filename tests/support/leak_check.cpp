// Under AddressSanitizer the leak check runs when the last test has finished,
// before the exit handlers unload the GL driver: leaks found then still name
// the library that made them, so the suppressions file can name it too. The
// tests' sound device is closed first, so that no mixing thread of the sound
// library runs while the checker stops the threads to look.
#if defined(__SANITIZE_ADDRESS__)
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

#include "support/al_device.h"

namespace {

class LeakCheckAfterTests : public testing::Environment {
public:
    void TearDown() override {
        testing_support::closeAlDevice();
        __lsan_do_leak_check();
    }
};

[[maybe_unused]] testing::Environment* const leakCheck = testing::AddGlobalTestEnvironment(new LeakCheckAfterTests);

}  // namespace
#endif
