// The signs around the notes of the scrolling song staff: the accidental
// before a head, the decoration above it, the bar lines, and the accent ">"
// over accented chord entries. Each walks the notes in three runs: the
// finished notes where they were played, the note that started last, and the
// coming notes where the score puts them; the runs choose picture or colour.
// Finished notes that started before the page began draw no marks.
#pragma once

#include <cstdint>

#include "song/render/mark_list.h"
#include "song/render/staff_view.h"

namespace vm {

// How a layer walks and places its marks. The grand staff shifts everything
// right by x0 and draws coming marks beyond the page's right edge too.
struct MarkRunRules {
    int32_t x0 = 0;
    bool plain = false;            // every mark in its coming look
    bool throughPageEnd = false;   // no test against the page's right edge
    bool byColourKind = false;     // accidentals by the note's colour kind, not by progress
};

// The runs: 0 finished notes, 1 the note that started last, 2 coming notes.
inline constexpr int32_t kFinishedRun = 0;
inline constexpr int32_t kLastStartedRun = 1;
inline constexpr int32_t kComingRun = 2;

// Pictures of the signs by variant (0 coming, 1 current, 2 sung); -1: none.
int32_t accidentalPicture(char accidental, int32_t variant);
int32_t decorationPicture(char decoration, int32_t variant);

// A 20-wide sign with its lower left corner at (left, bottom).
struct SignMark {
    int32_t index = 0;
    int32_t picture = 0;
    int32_t left = 0;
    int32_t bottom = 0;
    int32_t height = 28;
    bool operator==(const SignMark&) const = default;
};
using SignMarkList = MarkList<SignMark>;

// The accidental of a note at whole (x, y) spans (x - 7, y - 33) to (x + 13,
// y - 5); its decoration (x + 17, y + 25) to (x + 37, y + 55).
SignMark accidentalSign(int32_t index, int32_t picture, int32_t x, int32_t y);
SignMark decorationSign(int32_t index, int32_t picture, int32_t x, int32_t y);

// A bar line of the run's colour: lines at x - 3 over both staves, and at x - 7
// too for a double bar.
struct BarMark {
    int32_t index = 0;
    int32_t run = 0;
    int32_t x = 0;
    bool doubleBar = false;
    bool operator==(const BarMark&) const = default;
};
using BarMarkList = MarkList<BarMark>;

// ">" at (x, y) in blue (run 0), green (1) or black (2).
struct AccentMark {
    int32_t index = 0;
    int32_t run = 0;
    int32_t x = 0;
    int32_t y = 590;
    bool operator==(const AccentMark&) const = default;
};
using AccentMarkList = MarkList<AccentMark>;

void composeAccidentals(const StaffView& view, int32_t melodyCursor, const MarkRunRules& rules, SignMarkList& marks);
void composeDecorations(const StaffView& view, int32_t melodyCursor, const MarkRunRules& rules, SignMarkList& marks);
void composeBarLines(const StaffView& view, int32_t melodyCursor, const MarkRunRules& rules, BarMarkList& marks);
void composeChordAccents(const StaffView& view, int32_t chordCursor, AccentMarkList& marks);

void drawSignMarks(const SignMarkList& marks);
void drawBarMarks(const BarMarkList& marks);
void drawAccentMarks(const AccentMarkList& marks);

void drawAccidentals(int32_t melodyCursor);
void drawPlainAccidentals(int32_t melodyCursor);
void drawDecorations(int32_t melodyCursor);
void drawPlainDecorations(int32_t melodyCursor);
void drawBarLines(int32_t melodyCursor);
void drawChordDecorations(int32_t chordCursor);

}  // namespace vm
