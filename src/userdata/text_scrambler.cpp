#include "userdata/text_scrambler.h"

#include <cstdint>

namespace vm {

namespace {

std::string xorWithKey(std::string_view source, std::string_view key) {
    std::string result;
    result.reserve(source.size());
    std::size_t keyPosition = 0;
    for (char c : source) {
        result.push_back(static_cast<char>(static_cast<uint8_t>(c) ^ static_cast<uint8_t>(key[keyPosition])));
        keyPosition = (keyPosition + 1) % key.size();
    }
    return result;
}

}  // namespace

std::string scrambleXor(std::string_view source) { return xorWithKey(source, passwordScrambleKey); }

std::string encodeScrambled(std::string_view source) {
    std::string bytes = xorWithKey(source, exportScrambleKey);
    std::string result;
    result.reserve(bytes.size() / 3 * 4 + 3);
    auto at = [&](std::size_t i) { return static_cast<uint8_t>(bytes[i]); };
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint8_t x = at(i), y = at(i + 1), z = at(i + 2);
        result.push_back(scrambleAlphabet[x >> 2]);
        result.push_back(scrambleAlphabet[(x & 3) << 4 | y >> 4]);
        result.push_back(scrambleAlphabet[(y & 15) << 2 | z >> 6]);
        result.push_back(scrambleAlphabet[z & 63]);
    }
    std::size_t rest = bytes.size() - i;
    if (rest == 1) {
        uint8_t x = at(i);
        result.push_back(scrambleAlphabet[x >> 2]);
        result.push_back(scrambleAlphabet[(x & 3) << 4]);
    } else if (rest == 2) {
        uint8_t x = at(i), y = at(i + 1);
        result.push_back(scrambleAlphabet[x >> 2]);
        result.push_back(scrambleAlphabet[(x & 3) << 4 | y >> 4]);
        result.push_back(scrambleAlphabet[(y & 15) << 2]);
    }
    if (result.size() > kShortStringCapacity) result.resize(kShortStringCapacity);
    return result;
}

}  // namespace vm
