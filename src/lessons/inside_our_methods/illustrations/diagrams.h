// The staff, keyboard, graph and picture diagrams the topics lay over the
// page: the 21-note melody with its numbers and the line of the same melody
// sung slowly going flat, the chromatic octave over the keyboard picture,
// the anchor-pitch columns, and the statistics timeline pictures with their
// highlights. Each draws from its step or kind alone; what it draws is a
// plain function of that, tested without a window.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vm::inside_our_methods {

// ---- The numbered melody and its drift ----
inline constexpr int32_t kMelodyLength = 21;
inline constexpr std::array<int32_t, kMelodyLength> kNumberedMelody{27, 29, 31, 29, 31, 32, 31, 32, 34, 32, 31,
                                                                     34, 32, 31, 29, 27, 29, 31, 32, 31, 27};
inline constexpr std::array<int32_t, kMelodyLength> kMelodyDrift{0, 0, 1, 2, 2, 2, 3, 4, 4, 4, 5,
                                                                  6, 6, 6, 7, 8, 8, 8, 9, 10, 10};
// Note k's level on the drift graph: its staff height sunk by its drift.
int32_t driftLevel(int32_t k);

struct DiagramPoint {
    int32_t x, y;
    bool operator==(const DiagramPoint&) const = default;
};
// The graph's line strip grown to a step (above 40 counts 40, below 1 shows
// the first note): two vertices for the first note and one more each step;
// the vertices from magentaFrom on are drawn magenta (none: the count).
struct DriftGraph {
    std::array<DiagramPoint, 2 * kMelodyLength> vertices{};
    int32_t count = 0;
    int32_t magentaFrom = 0;
};
DriftGraph pitchDriftGraph(int32_t step);

void drawNumberedMelody();
void drawPitchDriftGraph(int32_t step);

// A row of labels under the notes in the 9 px font, drawn from x at y 430:
// a column of 5 characters is one note of 45 px.
struct NoteLabelRow {
    std::string_view text;
    int32_t x;
};
// The melody's note numbers, under note k at x 105 + 45k; the two-digit
// numbers start 4 px further left.
inline constexpr std::array<NoteLabelRow, 2> kMelodyNumberRows{{
    {"0    1    2    3    4    5    6    7    8    9         ", 117},
    {"                                                  "
     "10   11   12   13   14   15   16   17   18   19   20",
     113},
}};
// The chromatic scale beside the keyboard picture: C4 + k at x kScaleNoteX
// + 45k, its staff from 105 px before C4 to 60 px past C5, and the octave
// bracket with its "12" right of C5. It stands close to the keyboard's marks
// (which end at x 351) so that the bracket's number ends inside the
// 1124-pixel window.
inline constexpr int32_t kScaleNoteX = 465;
constexpr int32_t scaleNoteX(int32_t k) { return kScaleNoteX + 45 * k; }
// The scale's letters, under their notes; the sharps 4 px further left.
inline constexpr std::array<NoteLabelRow, 2> kScaleLetterRows{{
    {"C         D         E    F         G         A         B    C", kScaleNoteX + 12},
    {"     C#        D#             F#        G#        A#         ", kScaleNoteX + 8},
}};

// ---- The keyboard ----
// The height of a key C4..F5 (27..44) on the keyboard picture; 0 for others.
int32_t keyboardNoteY(int32_t note);
// A key mark 56 px long from (x, y), 4 px wide at depth -6: kind 0 green,
// 2 black; with dashes left and right of it.
void drawKeyboardNoteMark(bool withDashes, int32_t x, int32_t y, int32_t colourKind);
void markKeyboardNotes(int32_t lowNote, int32_t lowColourKind, int32_t highNote, int32_t highColourKind);
// The scale C4..C5 with its letters, C4 and C5 marked on the keyboard and an
// octave bracket from exercise voices 1 and 2. The caller draws the keyboard
// picture first and sets the voices up.
void drawChromaticScaleWithKeyboard();

// ---- The anchor pitches ----
// A note of the columns and a bracket between two notes.
struct AnchorNote {
    int32_t x, note, colourKind;
};
struct AnchorBracket {
    int32_t x, low, high;
};
struct AnchorStaff {
    std::array<AnchorNote, 23> notes{};
    int32_t noteCount = 0;
    std::array<AnchorBracket, 20> brackets{};
    int32_t bracketCount = 0;
};
// Step 0: the five Cs; 1 with their octave brackets; 2 a column of Cs and
// Gs; 3 a column of Cs and F sharps. Steps above 3 count 3.
AnchorStaff anchorPitchStaff(int32_t step);
void drawAnchorPitchStaff(int32_t step);

// ---- The timeline pictures ----
struct DiagramRect {
    int32_t x0, x1, y0, y1;
    bool operator==(const DiagramRect&) const = default;
};
// The blue outlines of a kind 1..6, relative to the picture's corner.
struct TimelineHighlights {
    std::array<DiagramRect, 2> outlines{};
    int32_t count = 0;
};
TimelineHighlights timelineHighlights(int32_t kind);
// Kind 1 shows the numbers view, 2..6 the graphical one (slots 25, 26 of
// the lesson's picture table); kind 6 adds the arrow, magnifiers and the
// enlarged cell. Other kinds draw nothing.
void drawTimelinePicture(int32_t kind, int32_t x, int32_t y);
void drawMagnifierSprite(int32_t x, int32_t y);
void drawSmallMagnifierSprite(int32_t x, int32_t y);

}  // namespace vm::inside_our_methods
