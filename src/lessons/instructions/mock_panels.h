// Working copies of the program's exercise screens inside lesson 2: the
// sing-the-note options page the teacher operates (its widgets, the chosen
// cards and the 52 note keys), the learning box with its cards and frames,
// the bull's-eye arrow's path over a take, and the pitch-band bars. The
// places and colours are plain functions; the drawing routines draw what
// they give.
#pragma once

#include <array>
#include <cstdint>

#include "lessons/sing_options_demo.h"
#include "ui/widgets.h"

namespace vm::instructions {

inline constexpr int32_t kChosenCardSlots = kSingOptionsDemoSlots;
inline constexpr int32_t kEmptyCard = kEmptySingOptionsDemoCard;

// The copy of the options page: its widgets, its chosen notes (slots 1..18)
// and its note selection (by key number 3..54). The 52 note keys are the
// lesson's own answer keys (lesson.h), put back in the page's rows by its set-up.
struct SingOptionsDemo : SingOptionsDemoWidgets {
    std::array<int32_t, kChosenCardSlots + 1> chosenNotes{};
    std::array<uint8_t, 55> noteSelected{};
    bool created = false;
};

// The options page reset and its widgets defined (its own chain: the lesson
// operates them, the user never does); the keys take their faces, so the
// note-key faces are loaded first.
void createSingOptionsDemoButtons();

// ---- Places and colours ----

struct Point {
    int32_t x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
// Chosen-card slot s (1..18) of the options page.
Point chosenCardSlot(int32_t slot);
// A card of the learning box, compartment 0..4, slot 1..18.
Point learningBoxCardPosition(int32_t compartment, int32_t slot);

struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Colour&) const = default;
};
// The tint of an unselected key by its state.
Colour noteButtonTint(WidgetState state);
// Frame colours: 0 yellow, 1 red, 2 green; none for any other kind.
bool frameColour(int32_t kind, Colour& colour);

// A quad of the pitch-band bars.
struct BandQuad {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Colour colour;
};
struct PitchBands {
    std::array<BandQuad, 6> quads{};
    int32_t count = 0;
};
// Kinds 1..6; none for any other kind.
PitchBands pitchBandDiagram(int32_t kind);

// ---- The bull's-eye arrow ----

inline constexpr int32_t kArrowLimit = 36;
// Moves arrowDeviation one pixel the arrow's way for a block that missed
// (direction 1 down, 3 up, 0 none); the value returned is clamped to ±36,
// the deviation itself is not.
int32_t stepArrowDeviation(int32_t& arrowDeviation, int32_t blockResult, int32_t direction);
// The path's offset from y 676 after each block (block 0 the start point):
// -1 for a first block without pitch or too low, 0 for a hit, +1 too high;
// each later block that missed moves it one pixel the arrow's way, held to ±36.
int32_t arrowStartOffset(int32_t firstResult);
int32_t arrowTraceOffset(int32_t offset, int32_t blockResult, int32_t direction);
// x of block i's point at a tempo: 297 + tempo x 9 x i / 60.
float arrowTraceX(int32_t tempo, int32_t block);

// The bull's-eye picture after the take, by the first block's result: the
// arrow moving away (no pitch, too low), straight (a hit), the cumulated
// error (too high); 0 for none.
int32_t bullsEyeOverlayKind(int32_t firstResult);
// The sung card's frame: green (2) once the take's pitch hits exceed the
// accept minimum, red (1) up to it.
int32_t sungCardFrameColour(int32_t pitchHits, int32_t acceptMinimum);

// ---- Drawing ----

void drawNoteButton(const Widget& key);
void drawLearningBoxCard(int32_t note, int32_t compartment, int32_t slot);
void drawMovingLearningBoxCard(int32_t note, int32_t compartment, int32_t slot, int32_t dx, int32_t dy);
void drawLearningBoxCardFrame(int32_t colourKind, int32_t compartment, int32_t slot, int32_t dx, int32_t dy);
void drawAnswerFrame(int32_t colourKind, const Widget& key);
void drawLearningBoxSprite(int32_t kind, int32_t x, int32_t y);   // 1..6
void drawLearningBoxOverlay(int32_t kind, int32_t x, int32_t y);  // 1..3: straight, away, cumulated
void drawLearningBoxRuledPicture(int32_t kind, int32_t x, int32_t y);  // the white rule, then picture 9 for kind 1
// The page with the real options screen's chosen cards and learning-box picture.
void drawSingOptionsDemo();
void drawDemoLearningBox();
// Kind 7 draws nothing and switches the loudness trace off.
void drawPitchBandDiagram(int32_t kind);
// Five C notes an octave apart, C2..C6, with red arrows between them
// labelled "1200" and "cents" (drawn over the cyan and yellow octave bands).
void drawOctaveCentsScale();
// The demonstration's take ends as a singing take does, without a take
// file: its counts kept for the replay, the song's sources silent, the
// capture stopped, and the last note counted as sung when it gathered more
// than five hits.
void finishLessonTake();
// The singing screen as it stood at the end of the take, with the learning
// box, the arrow's path and the sung card in its frame.
void drawSingDemoScreen();
// The "Notes Moved" that screen's scores panel shows: the take's own count,
// which stays when the feedback page sets the scores entry back to 0 for the
// pages after it.
int32_t frozenNotesMoved();
// The path of the take so far, from the blocks' pitch results.
void drawArrowTrace(int32_t takeBlockIndex, int32_t tempo, int32_t direction);

}  // namespace vm::instructions
