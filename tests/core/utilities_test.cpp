#include "core/utilities.h"

#include <gtest/gtest.h>

#include <set>

#include "core/program_state.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace utilities_test {

namespace {

TEST(ParseDecimal, ReadsTheValueLineForms) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12.5", 12.5},     {"0.25", 0.25},   {"-3", 3},          {"1.5x3", 1.503},
        {"", 0},            {"  7 ", 7},      {"1.2.3", 1.203},   {"4.", 4},
        {".5", 0.5},        {"2.000000001", 2.000000001},
        {"1.0000000009", 1.0},  // a tenth place is past the 32-bit divisor and ignored
        {"3.25000000000000000000000000000000000000000009", 3.25},  // however long the tail
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(vm::parseDecimal(c.text), c.value) << c.text;
}

TEST(SwapBytes32, ReversesTheByteOrder) {
    EXPECT_EQ(vm::swapBytes32(0x11223344u), 0x44332211u);
    EXPECT_EQ(vm::swapBytes32(0x000000FFu), 0xFF000000u);
    EXPECT_EQ(vm::swapBytes32(vm::swapBytes32(0xDEADBEEFu)), 0xDEADBEEFu);
}

TEST(RandomBelow, StaysInRangeAndCoversIt) {
    vm::randomGenerator.seed(1234);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(vm::randomBelow(1), 0);
    EXPECT_EQ(vm::randomBelow(0), 0);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = vm::randomBelow(12);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 12);
        seen.insert(v);
    }
    EXPECT_EQ(seen.size(), 12u);
}

TEST(RandomBelow, IsTheUpperHalfOfTheProduct) {
    vm::randomGenerator.seed(99);
    std::mt19937 copy(99);
    for (int n : {2, 7, 75, 1000000}) {
        uint32_t next = copy();
        EXPECT_EQ(vm::randomBelow(n), static_cast<int32_t>((static_cast<uint64_t>(n) * next) >> 32));
    }
}

}  // namespace

}  // namespace utilities_test
