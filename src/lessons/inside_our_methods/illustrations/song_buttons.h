// The song quizzes' buttons: the lesson's own copy of the interval-song list,
// the thirteen song buttons (one per interval 0..12, captioned with a song
// title or the interval's name) with their labels and red highlight, the
// swap that shuffles two of them through a parking row, and the animation
// that moves the eight answer buttons back into order. The places are plain
// functions; the drawing routines draw what they give.
#pragma once

#include <array>
#include <cstdint>

#include "exercises/recognition/melody_names.h"
#include "ui/widgets.h"

namespace vm::inside_our_methods {

extern MelodyNameTable insideOurMethodsMelodyNames;
inline constexpr MelodyNameStops kMelodyNameStops{19002, 19003, 19004, 19005};

// Reads "IntervalMelodies/MelodyNames.txt" into the lesson's table.
void readMelodyNames();

// Reads the song list and defines the thirteen buttons in their created rows
// (x 620..920, yBottom 540 - 28 i), captioned with the rising songs' titles
// and linked behind Quit; from then on the quizzes' buttons take clicks.
void createSongAnswerButtons();
// The buttons made on the first frame that needs them, when the quiz topic
// that makes them was paged past.
void ensureSongAnswerButtons();

// Captions: the interval names, or back to the song titles.
void labelAnswerButtons(bool withIntervalNames);

// The eight answer buttons in the order P1, M2, M3, P4, P5, M6, M7, P8.
inline constexpr std::array<int32_t, 8> kAnswerButtonIntervals{0, 2, 4, 5, 7, 9, 11, 12};
// The five others, drawn after them.
inline constexpr std::array<int32_t, 5> kOtherButtonIntervals{1, 3, 6, 8, 10};

// The eight answer buttons, then (unless onlyPerfectAndMajor) the five
// others; with labels, each drawn button's interval name in the large font
// 160 px left of it, at its bottom. Sets no colour of its own.
void drawIntervalAnswerButtons(bool onlyPerfectAndMajor, bool withLabels);

// The red frame around a button, 7 px wider either side and 3 px higher and
// lower; with the label it reaches 160 px further left.
struct HighlightFrame {
    int32_t left, bottom, right, top;
    bool operator==(const HighlightFrame&) const = default;
};
HighlightFrame buttonHighlightFrame(const Widget& button, bool withLabel);
// Drawn at depth -6 in (1, 0, 0, 0.4); leaves the colour black.
void drawButtonHighlight(const Widget& button, bool withLabel);

// One step (1..45) of the swap of two buttons: the first leaves its row to
// the left, waits in the parking row, the second takes the first one's row,
// and the first goes to the second one's row. firstCopy and secondCopy are
// the buttons as the swap found them. Other steps change nothing.
inline constexpr int32_t kSwapSteps = 45;
inline constexpr int32_t kParkingRow = 312;
void computeMovingBox(Widget& first, Widget& second, const Widget& firstCopy, const Widget& secondCopy,
                      int32_t step);

// The answer buttons' ordered rows: P1 at 540 down to P8 at 344.
int32_t orderedAnswerRow(int32_t answer);
// Back into order: the start rows and distances of the eight answer buttons,
// taken once, then each frame their rows at a factor rising from 0 to 1.
struct AnswerShuffle {
    std::array<int32_t, 8> shuffleStartRows{};
    std::array<int32_t, 8> shuffleDistances{};
};
extern AnswerShuffle answerShuffle;
void startAnswerShuffle();
void stepAnswerShuffle(double factor);

}  // namespace vm::inside_our_methods
