// The notes of the exercise voices on the grand staff: each active voice as a
// whole-note head in its own colour with its accidental, ledger lines and pitch
// dot, spelled so that a recognised chord reads as a stack of thirds; and the
// half-step brackets of the interval and chord illustrations.
//
// What is drawn is worked out first as marks (positions, colours, sprites) and
// then drawn, so that the placing can be checked without a window.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vm {

// Everything drawn for one voice. Heights are staff steps + 300.
struct VoiceNoteMarks {
    int32_t voiceNumber = 0;
    int32_t x = 0;             // ledger lines and pitch dot
    int32_t ledgerCount = 0;
    int32_t ledgerY = 0;       // height of the first ledger line
    int32_t headX = 0;         // head and accidental, shaken
    int32_t headY = 0;
    int32_t colourKind = 0;    // of head and accidental
    int32_t gain = 100;
    char accidental = ' ';
    int32_t dotY = 0;
    int32_t dotKind = 0;
    int32_t spelledStep = 0;
    bool operator==(const VoiceNoteMarks&) const = default;
};

// How a family member places its notes.
struct VoiceNotesLayout {
    bool flatMode = false;
    int32_t key = 0;
    std::array<int32_t, 3> skips{0, 0, 0};  // voice numbers left out (0: none)
    bool atStoredHeights = false;  // head, accidental and dot at the voice's own y
    bool oneX = false;             // every voice at x
    int32_t x = 0;
    bool storeSpelledSteps = true;
};

// The marks of every active, unskipped exercise voice in voice order; stores
// the written steps in the voices when the layout says so.
std::vector<VoiceNoteMarks> composeVoiceNotes(const VoiceNotesLayout& layout);
void drawVoiceNoteMarks(const std::vector<VoiceNoteMarks>& marks);

void drawVoiceNotes(bool flatMode, int32_t key, int32_t skipA, int32_t skipB, int32_t skipC);
void drawVoiceNotesAt(int32_t x, int32_t key);
void drawSingleNote(int32_t x, int32_t key, int32_t noteNumber, int32_t colourKind);

// A half-step bracket: four vertices of a line strip, each in its own colour
// (0 black, 1 green, 2 light blue, 3 purple, 4 orange, alpha 0.4), and its
// label, the number of half steps between the two notes.
struct BracketShape {
    std::array<std::array<int32_t, 2>, 4> vertices{};
    std::array<int32_t, 4> colours{};
    std::string label;
    int32_t labelX = 0;
    int32_t labelY = 0;
    bool operator==(const BracketShape&) const = default;
};

BracketShape halfStepBracketShape(int32_t colourLow, int32_t colourMid, int32_t colourHigh, int32_t x, int32_t y,
                                  int32_t height, int32_t noteA, int32_t noteB);
BracketShape staffHalfStepBracketShape(int32_t colourLow, int32_t colourMid, int32_t colourHigh, int32_t x1,
                                       int32_t x2, int32_t y, int32_t height, int32_t noteA, int32_t noteB);

// Draws a bracket shape as worked out (its label wherever the shape puts it).
void drawBracketShape(const BracketShape& shape);
void drawHalfStepBracket(int32_t colourLow, int32_t colourMid, int32_t colourHigh, int32_t x, int32_t y,
                         int32_t height, int32_t noteA, int32_t noteB);
void drawStaffHalfStepBracket(int32_t colourLow, int32_t colourMid, int32_t colourHigh, int32_t x1, int32_t x2,
                              int32_t y, int32_t height, int32_t noteA, int32_t noteB);

// The brackets between neighbouring notes of the first count exercise voices
// (1..4) in a blue "half steps" frame; another count stops the program.
std::vector<BracketShape> halfStepCountBrackets(int32_t count);
void drawHalfStepCount(int32_t count);

}  // namespace vm
