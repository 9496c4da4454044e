// Under AddressSanitizer the leak check runs when the last test has finished,
// before the exit handlers unload the GL driver: leaks found then still name
// the library that made them, so the suppressions file can name it too.
#if defined(__SANITIZE_ADDRESS__)
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>

namespace {

class LeakCheckAfterTests : public testing::Environment {
public:
    void TearDown() override { __lsan_do_leak_check(); }
};

[[maybe_unused]] testing::Environment* const leakCheck = testing::AddGlobalTestEnvironment(new LeakCheckAfterTests);

}  // namespace
#endif
