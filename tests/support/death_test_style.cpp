// A test binary runs many tests in one process, and the tests before a death
// test may have started threads (the GL driver's, the sound library's). A
// child forked from such a process and ending through exit() runs their exit
// handlers without the threads they join, and crashes there. So a death test's
// child starts the test binary afresh and runs only that test.
#include <gtest/gtest.h>

namespace {

class FreshDeathTestChildren : public testing::Environment {
public:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

[[maybe_unused]] testing::Environment* const freshChildren =
    testing::AddGlobalTestEnvironment(new FreshDeathTestChildren);

}  // namespace
