/*
 * Checks what a program stop does by letting it happen. Where the process is meant to end, the
 * stop runs in a death test's child process, and the parent then compares the exit code and the
 * log file the child left behind. The last test installs a throwing handler instead, so the stop
 * can be caught and examined in the same process.
 */
#include "core/stop.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace stop_test {

namespace {

struct StopCase {
    int32_t hint;
    int32_t stopNumber;
    int exitCode;
    const char* line;
};

// The expected codes follow the remainder by 250, with 1 in place of 0: 266 gives 16, 7256 gives
// 6, while 250 and 500 give 1.
constexpr StopCase kStopCases[] = {
    {0, 500, 1, "Tavrenic: strange situation detected stopNumber=500 errorHint=0\r\n"},
    {0, 250, 1, "Tavrenic: strange situation detected stopNumber=250 errorHint=0\r\n"},
    {0, 266, 16, "Tavrenic: strange situation detected stopNumber=266 errorHint=0\r\n"},
    {4, 5251, 1, "Tavrenic: strange situation detected stopNumber=5251 errorHint=4\r\n"},
    {-17, 7256, 6, "Tavrenic: strange situation detected stopNumber=7256 errorHint=-17\r\n"},
    {2147483647, 11513, 13, "Tavrenic: strange situation detected stopNumber=11513 errorHint=2147483647\r\n"},
    // The remainder keeps the sign of a negative stop number, taken as a byte.
    {1, -3, 253, "Tavrenic: strange situation detected stopNumber=-3 errorHint=1\r\n"},
};

void PrintTo(const StopCase& c, std::ostream* os) { *os << "stop " << c.stopNumber << " hint " << c.hint; }

// GoogleTest runs suites whose names end in DeathTest ahead of the others, so these run before the
// test that installs a handler.
class StopRoutineDeathTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(StopRoutineDeathTest, WritesOneExactLineClosesTheLogAndExitsWithTheDerivedCode) {
    const StopCase& c = GetParam();
    testing_support::TempFolder folder;
    std::string logPath = folder.file("debug.txt");
    // The log is opened inside the statement, so only the child's vm::debugLog changes.
    EXPECT_EXIT(
        {
            vm::debugLog = std::fopen(logPath.c_str(), "wb");
            vm::stopProgram(c.hint, c.stopNumber);
        },
        ::testing::ExitedWithCode(c.exitCode), "");
    EXPECT_EQ(folder.read("debug.txt"), c.line);
    EXPECT_EQ(vm::stopExitCode(c.stopNumber), c.exitCode);
}

INSTANTIATE_TEST_SUITE_P(Stops, StopRoutineDeathTest, ::testing::ValuesIn(kStopCases),
                         [](const ::testing::TestParamInfo<StopCase>& info) {
                             std::string n = std::to_string(info.param.stopNumber);
                             // GoogleTest allows no minus sign in a test name, so -3 becomes
                             // stopm3.
                             if (n[0] == '-') n[0] = 'm';
                             return "stop" + n;
                         });

TEST(StopRoutineQuitDeathTest, StopZeroEndsAtOnceWithZeroAndLeavesTheLogAlone) {
    testing_support::TempFolder folder;
    folder.write("debug.txt", "");
    std::string logPath = folder.file("debug.txt");
    EXPECT_EXIT(
        {
            vm::debugLog = std::fopen(logPath.c_str(), "ab");
            vm::stopProgram(99, 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.read("debug.txt"), "");
}

TEST(StopRoutineHandler, AnInstalledHandlerTurnsTheStopIntoAnException) {
    vm::setStopHandler(vm::throwProgramStopped);
    try {
        vm::stopProgram(3, 4258);
        FAIL() << "stopProgram returned";
    } catch (const vm::ProgramStopped& stop) {
        EXPECT_EQ(stop.errorHint, 3);
        EXPECT_EQ(stop.stopNumber, 4258);
    }
    // The handler would outlast this test and affect later ones in the same process.
    vm::setStopHandler(nullptr);
}

}  // namespace

}  // namespace stop_test
