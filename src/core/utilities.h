// Small utilities used across the program.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vm {

inline constexpr std::size_t kShortStringLength = 255;

// text cut to the 255 characters of a short string.
std::string shortString(std::string_view text);

// The four bytes in reverse order (the lowest byte becomes the highest).
uint32_t swapBytes32(uint32_t value);

// Uniform in 0..n-1 for n >= 1 (0 for n <= 0): the upper 32 bits of the 64-bit
// product of n and the program generator's next 32-bit output.
int32_t randomBelow(int32_t n);

// The number written in text: digits before the point build the whole part,
// every character after the point counts as a place (digit or not), and every
// other character is skipped ("1.5x3" reads 1.503, "-3" reads 3). Places past
// the ninth are ignored, where a 32-bit place divisor would overflow.
double parseDecimal(std::string_view text);

}  // namespace vm
