// The pictures and captions of lesson 102's pages: square pictures of its
// picture sets drawn opaque at fixed places and depths, the page title with
// its rule, and the word cards that pair a language with a word.
#pragma once

#include <cstdint>
#include <string_view>

namespace vm::inside_our_methods {

// Which picture a sprite draws and where: texture 0 when the argument is out
// of the sprite's range.
struct SpritePlacement {
    uint32_t texture;
    int32_t x, y, size;
    float depth;
};
SpritePlacement imageSet38Picture(int32_t picture, int32_t y);             // 1..2: "Images38" 11, 12 at (50, y)
SpritePlacement imageSet44Icon(int32_t x, int32_t y, int32_t picture);     // 1..3, 128 px
SpritePlacement imageSet45Picture(int32_t picture, int32_t x, int32_t y);  // 0..10: "Images45" 8..18
SpritePlacement imageSet45Icon(int32_t picture, int32_t x, int32_t y);     // 0..6: "Images45" 1..7
SpritePlacement imageSet40Picture(int32_t picture);                        // 1..2 at (-140, -4)

void drawImageSet38Picture(int32_t picture, int32_t y);
void drawImageSet44Icon(int32_t x, int32_t y, int32_t picture);
void drawImageSet45Picture(int32_t picture, int32_t x, int32_t y);
void drawImageSet45Icon(int32_t picture, int32_t x, int32_t y);
void drawImageSet40Picture(int32_t picture);

// A word card from (x + 300, y + 250) to (x + 500, y + 350): the label small
// near its top, the word large below it.
struct CardBox {
    int32_t left, bottom, right, top;
};
CardBox wordCaptionBox(int32_t x, int32_t y);
void drawWordCaptionBox(int32_t x, int32_t y, std::string_view label, std::string_view word);

}  // namespace vm::inside_our_methods
