// The short description of each lesson that the lesson overview shows before
// the lesson starts: what it trains, how its method works and what to
// concentrate on. Lines hold at most 88 single-byte characters; the bytes
// 0xD2 and 0xD3 open and close a quoted lesson title and 0xD5 is an
// apostrophe (the bitmap font shows them as the Latin-1 letters).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/vocabulary.h"

namespace vm {

inline constexpr std::size_t kDescriptionLineLimit = 88;

// By LessonNumber 1..103 (1 to 14 lines each); entry 0 is empty.
extern const std::array<std::vector<std::string>, kLessonCount + 1> lessonDescriptions;

struct DescriptionLine {
    std::string text;
    int32_t y;  // base line; every line starts at x 130
};

// The lines drawn for a lesson, empty lines left out: line i of the entry at
// y 540 - 20 (i - 1). A number without an entry gets the two lines "No
// Introdutory Informaion available yet" (y 420) and "for this Lesson:" joined
// to the lesson's folder name (y 400).
std::vector<DescriptionLine> lessonDescriptionLayout(int32_t lesson);

// Draws the layout in black at alpha 0.5 in the 9 by 15 font.
void drawLessonDescription(int32_t lesson);

}  // namespace vm
