// Lesson 2's pictures and small animations over them: the picture routines
// of its two sets, the learning-box animation (five cards travelling through
// the five compartments, 92 steps of one short motion each), the sweep with
// its cursors over three bands, and the word card with its sliding cover.
// Where things go on a frame is worked out in plain functions; the drawing
// routines only draw what those give.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vm::instructions {

// ---- The learning-box animation ----

inline constexpr int32_t kCardBoxSteps = 92;
inline constexpr int32_t kRestingCardY = 497;
inline constexpr int32_t kHangingCardY = 602;

struct CardPlace {
    int32_t x = 0;
    int32_t y = kRestingCardY;
    bool operator==(const CardPlace&) const = default;
};

// One frame of a step, t frames after the step began: the box's picture
// (0: step outside 1..92, nothing drawn), the dotted places and the cards
// where they stand this frame (the moving ones included).
struct CardBoxFrame {
    int32_t picture = 0;
    std::array<int32_t, 5> ghosts{};
    int32_t ghostCount = 0;
    std::array<CardPlace, 6> cards{};
    int32_t cardCount = 0;
};
CardBoxFrame cardBoxFrame(int32_t step, int32_t t);

// ---- The sweep ----

// The picture of the sweep's background by its phase (frame mod 61): 1..6.
int32_t sweepPictureKind(int32_t phase);

// A band's cursor and the part of the band its cover hides.
struct SweepBand {
    int32_t cursorX = 0;
    int32_t coverFrom = 0;
    int32_t coverTo = 0;
    bool operator==(const SweepBand&) const = default;
};
// The upper, middle and lower bands at a phase (0..60).
std::array<SweepBand, 3> sweepBands(int32_t phase);
// The slow cursor's x at a phase: it covers from there to 684 on all three bands.
int32_t slowSweepX(int32_t phase);

// ---- The word card ----

// The right end of the card's dark cover (from x 300), or 300 for none:
// a positive cover hides from the left, a negative one uncovers leftwards.
int32_t wordCoverEnd(double cover);
// The card's turn: the English side while the fraction runs 0..1, the French
// side from frame 301 with fraction -(f - 300)/10.
struct WordCard {
    std::string_view label;
    std::string_view word;
    double cover = 0.0;
};
WordCard turningWordCard(int32_t frame);

// ---- Drawing ----

void drawSmallLessonPicture(int32_t x, int32_t y, int32_t kind);  // 1..3
void drawLargeLessonPicture(int32_t x, int32_t y, int32_t kind);  // 1..3
void drawSweepPicture(int32_t x, int32_t y, int32_t kind);        // 1..8
void drawSweepAnimation(int32_t frame, bool withOverlay);
void drawCardBoxPicture(int32_t kind);                            // 1..9
void drawScrollPicture(int32_t kind, int32_t yOffset);            // 1..2
void drawCardBoxStep(int32_t step, int32_t t);
void drawBoxCard(int32_t x, int32_t y);
void drawGhostCard(int32_t x, int32_t y);
void drawWordPanel(std::string_view label, std::string_view word, double cover);
// The first picture of Images38, the learning box, as a 512-px quad.
void drawDemoPicture(int32_t x, int32_t y);

}  // namespace vm::instructions
