/*
 * Holds small stateless helpers for text, bytes and numbers, except that randomBelow draws on the
 * program's shared generator, so each draw with n above 0 moves it on.
 */
#include "core/utilities.h"

#include "core/program_state.h"

namespace vm {

std::string shortString(std::string_view text) { return std::string(text.substr(0, kShortStringLength)); }

uint32_t swapBytes32(uint32_t value) {
    return (value >> 24) | ((value >> 8) & 0x0000FF00u) | ((value << 8) & 0x00FF0000u) | (value << 24);
}

int32_t randomBelow(int32_t n) {
    if (n <= 0) return 0;
    // With n = 10 an output of 0x80000000 gives 5. The output is below 2^32, so the result stays
    // below n.
    uint64_t product = static_cast<uint64_t>(static_cast<uint32_t>(n)) * static_cast<uint32_t>(randomGenerator());
    return static_cast<int32_t>(product >> 32);
}

double parseDecimal(std::string_view text) {
    double value = 0;
    bool afterPoint = false;
    int64_t divisor = 1;
    int places = 0;
    for (char c : text) {
        // Tested before the point itself is handled, so the first point takes no place but a
        // second one does.
        if (afterPoint) {
            ++places;
            // The divisor stops where the places stop counting: a long tail
            // after the point would otherwise overflow it.
            if (places <= 9) divisor *= 10;
        }
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '0' && c <= '9') {
            int digit = c - '0';
            if (!afterPoint) value = value * 10 + digit;
            else if (places <= 9) value += digit / static_cast<double>(divisor);
        }
    }
    return value;
}

}  // namespace vm
