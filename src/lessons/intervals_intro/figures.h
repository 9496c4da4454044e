// The semitone pages' figures: a ladder of thirteen lines, one per half step
// of an octave (white keys blue, black keys purple), short bars standing for
// notes at the height of their pitch, and two small outline figures (the
// "half steps" box and a green arrow box).
#pragma once

#include <cstdint>

namespace vm::intervals_intro {

// Line k (0..12) of the ladder.
constexpr double ladderLineY(int32_t k) { return 531.0 - 30.4 * k; }

// The height of a note's bar, C4 (27) .. F5 (44); -1 for any other note.
int32_t pitchBarHeight(int32_t noteNumber);

// The ladder grown to progress (0..1): the left one from x 237 to the right,
// the right one from x 675 to the left.
void drawSemitoneLadder(double progress);
// Colour kinds: 0 green, 1 red, 2 black (alpha 0.4); shapes: 0 and 2
// straight, 1 an arch, 3 a dip.
void drawPitchBar(bool whiskers, int32_t x, int32_t y, int32_t colourKind, int32_t shape);
void drawTwoPitchBars(int32_t noteA, int32_t kindA, int32_t noteB, int32_t kindB, int32_t shape);
void drawHalfStepsBox();
void drawArrowBox(int32_t dx, int32_t dy);

}  // namespace vm::intervals_intro
