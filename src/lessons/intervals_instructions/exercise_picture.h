// Parts of lesson 78's picture of the interval exercise screen: the sing
// panel's two notes on a small scale and the box with the interval's two song
// titles. Where things stand is worked out in plain functions, then drawn.
#pragma once

#include <cstdint>

namespace vm::intervals_instructions {

// The pictured screens fill the window, so the teacher often has to stand
// in front of them: their words are queued for the engine, which writes
// them over him. The pictured buttons are lifted by this much, so that
// their captions lie at the depth of his nearest layer, where he, drawn
// after them, cannot paint over them (their fills and frames keep their
// order behind them).
inline constexpr float kPicturedButtonsLift = 2.0f;

// The two boxes of the interval to sing: the upper one shows the first note
// of an ascending interval and the second of a descending one; a note stands
// 4 px per half step from C2.
struct SingRangeBoxes {
    int32_t upperNote, lowerNote;
    int32_t upperX, lowerX;
    bool operator==(const SingRangeBoxes&) const = default;
};
SingRangeBoxes singIntervalRange(int32_t firstNote, int32_t secondNote, bool descending);
int32_t singRangeX(int32_t note);

void drawSingIntervalRange(int32_t firstNote, int32_t secondNote, bool descending);

// The ascending and descending song titles of an interval of 0..12 half
// steps (any other stops the program).
void drawMelodyTitleBox(int32_t interval);
inline constexpr int32_t kMelodyTitleBoxStop = 19002;

}  // namespace vm::intervals_instructions
