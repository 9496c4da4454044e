// Two small text transformations that keep texts in the data files from being
// read or edited at a glance. Their constants are part of file formats that
// other installations read: they never change.
#pragma once

#include <string>
#include <string_view>

namespace vm {

// Seven capital letters, a blank, eight digits, a blank.
inline constexpr std::string_view passwordScrambleKey = "KORVELM 73914620 ";
// Eleven letters, upper and lower case.
inline constexpr std::string_view exportScrambleKey = "QuendorValt";
// 64 distinct printable characters; a character's index is its six-bit value.
inline constexpr std::string_view scrambleAlphabet =
    "PRKqXsU/Nxgubyahl0LczA8+S9YpZv2WkJj45nEMFHetTwoBf6d3QImiD7V1CGOr";

inline constexpr std::size_t kShortStringCapacity = 255;

// Every character combined by exclusive or with the key character at the same
// position, the key cycling; applying it twice gives the source back.
// Only reads of an administrator password stored by an older installation
// still use it.
std::string scrambleXor(std::string_view source);

// The source combined with exportScrambleKey as scrambleXor does, then taken
// three bytes at a time into four characters of scrambleAlphabet; a last group
// of one or two bytes gives two or three characters, the last one holding the
// remaining bits at the top of its six bits. Cut at 255 characters.
std::string encodeScrambled(std::string_view source);

}  // namespace vm
