// The four pieces that put one note of an exercise voice on the grand staff:
// the head with its stem and flags, the pitch dot, the accidental and the
// ledger lines. Each takes a colour kind so that the voices of a chord can be
// told apart. Pictures come from image set 7.
#pragma once

#include <cstdint>

namespace vm {

// The image-set-7 picture of a note head by duration (64ths), colour kind and
// beam membership; -1 when there is none (colour kind 3 exists for whole
// notes only, a negative kind never).
int32_t noteSpritePicture(int32_t duration, int32_t colourKind, int32_t beamed);

// The picture of an accidental ('^', '_', '='); -1 for ' ', another character
// or a colour kind outside 0..3 (kind 3 uses kind 0's picture).
int32_t accidentalSpritePicture(char accidental, int32_t colourKind);

// A 50 x 67 head with its lower left corner at (x - 2, y - 34), depth -10, in
// (p, p, p, p) with p = opacityPercent / 100, blended.
void drawNoteSprite(int32_t duration, int32_t colourKind, int32_t beamed, double x, double y,
                    int32_t opacityPercent);

// A smooth point at (x + 18, y - 20), depth -9: kind 0 size 3 pink, kind 1 size
// 4 blue, kind 2 size 4 green; other kinds draw nothing.
void drawStaffNoteDot(int32_t x, int32_t y, int32_t colourKind);

// A 20 x 28 sprite from (x - 15, y - 33) to (x + 5, y - 5), depth -10.
void drawAccidentalSprite(int32_t x, int32_t y, char accidental, int32_t colourKind);

// count lines 30 px long and 20 px apart upwards from y, from x + 4 to x + 34.
void drawLedgerLines(int32_t count, double x, double y);

}  // namespace vm
