// Small pieces that the recognition exercises and the narrated lessons share:
// the answer counter beside a note button, the exercise voices of a two-note
// interval, and a blue dot that marks a note position.
#pragma once

#include <cstdint>
#include <string>

namespace vm {

struct Widget;

// How an answer counter looks: its text, colour (kind 0 black, 1 red, 2 green,
// 3 the current colour), position and font (large for a learned note).
struct AnswerCounterLook {
    std::string text;
    int32_t colourKind = 0;
    int32_t x = 0;
    int32_t y = 0;
    bool large = false;
    bool operator==(const AnswerCounterLook&) const = default;
};

// The counter of an answer key: in the key's own upper right corner, from its
// left and bottom edges (19, 69); a learned 7 in the large font at (17, 59).
AnswerCounterLook answerCounterLook(const Widget& key, int32_t count);

// Writes the number of right answers (0..7, 7 = learned) on an answer key.
void drawAnswerCounter(const Widget& key, int32_t count);

// Puts a two-note interval into exercise voices 1 and 2 (the upper note first
// when descending), voices 3 and 4 on the low note and inactive, with the
// instrument of assistanceVoice, and copies voices 1 and 2 into the sounding
// voices.
void setUpIntervalVoices(int32_t lowNote, int32_t halfSteps, bool descending);

// A small blue dot beside the note head of a note at height y (raw step + 300).
void drawPointMarker(int32_t x, int32_t y);

}  // namespace vm
