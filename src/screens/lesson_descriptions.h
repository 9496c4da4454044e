// The short description of each lesson that the lesson overview shows before
// the lesson starts: what it trains, how its method works and what to
// concentrate on. Lines hold at most 88 single-byte characters; the bytes
// 0xD2 and 0xD3 open and close a quoted lesson title and 0xD5 is an
// apostrophe. The table keeps those bytes; the drawn lines show them as the
// bitmap font's quotation mark and apostrophe (as Latin-1 they would read Ò,
// Ó and Õ).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/vocabulary.h"

namespace vm {

inline constexpr std::size_t kDescriptionLineLimit = 88;

// By LessonNumber 1..103 (1 to 14 lines each); entry 0 is empty.
extern const std::array<std::vector<std::string>, kLessonCount + 1> lessonDescriptions;

inline constexpr unsigned char kOpeningQuoteByte = 0xD2;
inline constexpr unsigned char kClosingQuoteByte = 0xD3;
inline constexpr unsigned char kApostropheByte = 0xD5;
// The text with those three bytes as '"', '"' and '\''.
std::string withPlainQuotes(std::string_view text);

struct DescriptionLine {
    std::string text;
    int32_t y;  // base line; every line starts at x 130
};

// The lines drawn for a lesson (withPlainQuotes), empty lines left out: line i of the entry at
// y 540 - 20 (i - 1). A number without an entry gets the two lines "No
// Introdutory Informaion available yet" (y 420) and "for this Lesson:" joined
// to the lesson's folder name (y 400).
std::vector<DescriptionLine> lessonDescriptionLayout(int32_t lesson);

// Draws the layout in black at alpha 0.5 in the 9 by 15 font.
void drawLessonDescription(int32_t lesson);

}  // namespace vm
