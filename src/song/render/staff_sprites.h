// The fixed pieces of the song staff: the two staves, clefs, key and time
// signatures, the shades outside the exercise part, and the sprites of one
// note (head with stem and flag, rest, ledger lines, pitch dot, the cover of a
// hidden note). Pictures come from image set 7; every picture is drawn by the
// one sprite procedure below.
//
// The choice of picture and the corner a sprite goes to are plain functions;
// the draw routines only put them on the screen.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>

#include "song/render/staff_view.h"

namespace vm {

// Progress states of the song layers' sprites.
inline constexpr int32_t kComingState = 0;
inline constexpr int32_t kCurrentState = 1;
inline constexpr int32_t kSungState = 2;

// Heights of the staff lines, upper staff first.
inline constexpr std::array<int32_t, 10> kStaffLineHeights{480, 500, 520, 540, 560, 360, 380, 400, 420, 440};

// ---- Choosing pictures (-1: the table has none, and nothing is drawn) ----

struct KeySignatureSprite {
    int32_t picture = -1;
    int32_t y = 0;  // upper staff; the lower staff's is 140 below
    bool operator==(const KeySignatureSprite&) const = default;
};
KeySignatureSprite keySignatureSprite(int32_t songKey);

int32_t timeSignaturePicture(int32_t numerator, int32_t denominator);

// A note head by length in 64ths, state (0 coming, 1 current, 2 sung; 3 for a
// whole note) and beam membership: a beamed note's flag is the beam.
int32_t songNoteSpritePicture(int32_t lengthUnits, int32_t state, int32_t beamKind);
int32_t restSpritePicture(int32_t lengthUnits, int32_t state);

// ---- Where sprites go ----

struct SpriteCorner {
    double x = 0;
    double y = 0;
    bool operator==(const SpriteCorner&) const = default;
};

// The lower left corner of the 50 x 67 head sprite of a note at (x, y).
SpriteCorner noteSpriteCorner(double x, double y);

// The lower left corner of a rest's sprite: a sixteenth rest sits 12 lower, a
// half rest or longer 10 lower on a height whose (y - 300) div 5 is odd.
SpriteCorner restSpriteCorner(int32_t lengthUnits, int32_t x, int32_t y);

// The two shades of the band y 255..280 outside the current exercise part,
// from x left to x right.
struct ShadeQuad {
    bool shown = false;
    int32_t left = 0;
    int32_t right = 0;
    bool operator==(const ShadeQuad&) const = default;
};
struct PartShades {
    ShadeQuad before;
    ShadeQuad after;
    bool operator==(const PartShades&) const = default;
};
PartShades partShades(const StaffView& view, int32_t partFirst, int32_t partLast);

// ---- Drawing ----

// The sprite procedure: the texture as one quad of width x height with its
// lower left corner at (left, bottom), the picture's first row at the top, in
// white at alpha 0.4 with back faces culled and the alpha test passing above
// 0.1. Texturing, culling and the alpha test are off afterwards.
void drawSpritePicture(GLuint texture, double left, double bottom, double width, double height, float depth);

// A picture of image set 7 by the sprite procedure; -1 draws nothing.
void drawImageSet7Sprite(int32_t picture, double left, double bottom, double width, double height, float depth);

void drawGrandStaffLines();       // x 1 to 1193
void drawShortGrandStaffLines();  // x 1 to 363, the singing screens
void drawStaffLinesBetween(int32_t x0, int32_t x1, bool upperStaffOnly);

void drawClefSprites();
void drawKeySignature();
void drawTimeSignature();
// The same with the upper clef's left edge at x, the key signature at
// x + 100 and the time signature at x + staffHeadX.
void drawClefAt(int32_t x);
void drawKeySignatureAt(int32_t x);
void drawTimeSignatureAt(int32_t x);

void drawPartShades();

void drawSongNoteSprite(int32_t lengthUnits, int32_t state, int32_t beamKind, double x, double y);
void drawRestSprite(int32_t lengthUnits, int32_t x, int32_t y, int32_t state);
void drawSongLedgerLines(int32_t count, double x, double y);
void drawNoteDot(int32_t x, int32_t y);
void drawHiddenNoteCover(int32_t x);

}  // namespace vm
