/*
 * Picks the picture numbers for signatures, notes and rests, works out where they go, and draws
 * them along with the plain lines and shades of the staff. The choosing functions return -1 when
 * there is no picture, and drawImageSet7Sprite drops that number, so callers can pass results on
 * unchecked. drawSpritePicture leaves texturing off; drawStaffLinesBetween relies on it being off,
 * as it does not switch it off itself. Key, meter, layout and exercise part are read from shared
 * song state at each draw.
 */
#include "song/render/staff_sprites.h"

#include <cstddef>

#include "media/media_tables.h"
#include "music/exercise_parts.h"
#include "music/song_options.h"
#include "song/render/grand_staff_sprites.h"
#include "ui/gl_shapes.h"

namespace vm {

namespace {

// One key's picture and the bottom of its sprite on the upper staff. Pictures follow songKey + 2
// only up to key 12; keys 13 and 14 take 16 and 15, so the table cannot become a simple sum.
struct KeyRow {
    int32_t picture;
    int32_t y;
};
// By songKey 1..14 (D, D flat, E, E flat, F, G, G flat, A, A flat, B, B flat,
// C sharp, C flat, F sharp major).
constexpr std::array<KeyRow, 14> kKeyRows{{{3, 487},
                                           {4, 467},
                                           {5, 490},
                                           {6, 470},
                                           {7, 470},
                                           {8, 490},
                                           {9, 470},
                                           {10, 490},
                                           {11, 470},
                                           {12, 490},
                                           {13, 470},
                                           {14, 490},
                                           {16, 470},
                                           {15, 490}}};

// Numerators may share a picture, and one without a row gives -1: in the tables below 6 over 8 is
// picture 32, while 7 over 8 has none.
struct MeterRow {
    int32_t numerator;
    int32_t picture;
};
constexpr std::array<MeterRow, 9> kHalfMeters{{{2, 17}, {3, 18}, {4, 19}, {5, 19}, {6, 20}, {7, 19}, {8, 19}, {9, 21}, {12, 22}}};
constexpr std::array<MeterRow, 8> kQuarterMeters{{{2, 23}, {3, 24}, {4, 25}, {5, 36}, {6, 26}, {8, 37}, {9, 27}, {12, 28}}};
constexpr std::array<MeterRow, 7> kEighthMeters{{{2, 29}, {3, 30}, {4, 31}, {5, 31}, {6, 32}, {9, 33}, {12, 34}}};
constexpr int32_t kOtherMeterPicture = 35;

template <std::size_t N>
int32_t meterPicture(const std::array<MeterRow, N>& rows, int32_t numerator) {
    for (const MeterRow& row : rows)
        if (row.numerator == numerator) return row.picture;
    return -1;
}

// Time of a note for the part shades: when it started, or where the score
// puts it while it has not.
int64_t shadeTime(const SongNote& note, const StaffView& view) {
    // Widened to 64 bits before the sum, so adding the two times cannot overflow.
    return note.playedAt != -1 ? note.playedAt : int64_t{note.startMs} + view.songStartTime;
}

constexpr float kStaffColour[4] = {0, 0, 0, 0.4f};

}  // namespace

KeySignatureSprite keySignatureSprite(int32_t songKey) {
    if (songKey < 1 || songKey > 14) return {};
    const KeyRow& row = kKeyRows[static_cast<std::size_t>(songKey - 1)];
    return {row.picture, row.y};
}

int32_t timeSignaturePicture(int32_t numerator, int32_t denominator) {
    switch (denominator) {
        case 2: return meterPicture(kHalfMeters, numerator);
        case 4: return meterPicture(kQuarterMeters, numerator);
        case 8: return meterPicture(kEighthMeters, numerator);
        // Any other denominator gets this one picture, whatever the numerator.
        default: return kOtherMeterPicture;
    }
}

int32_t songNoteSpritePicture(int32_t lengthUnits, int32_t state, int32_t beamKind) {
    return noteSpritePicture(lengthUnits, state, beamKind);
}

int32_t restSpritePicture(int32_t lengthUnits, int32_t state) {
    if (state < 0 || state > 2) return -1;
    // Also the group for lengths not listed below, which thus draw as length 8. A sung rest of
    // length 12 gives 98 + 2 = 100.
    int32_t first = 95;
    switch (lengthUnits) {
        case 4: first = 89; break;
        case 6: first = 92; break;
        case 8: first = 95; break;
        case 12: first = 98; break;
        case 16: first = 101; break;
        case 24: first = 104; break;
        case 32: first = 107; break;
        case 48: first = 110; break;
        case 64: first = 113; break;
        default: break;
    }
    return first + state;
}

SpriteCorner noteSpriteCorner(double x, double y) { return {x - 2, y - 34}; }

SpriteCorner restSpriteCorner(int32_t lengthUnits, int32_t x, int32_t y) {
    int32_t bottom = y - 33;
    if (lengthUnits == 4) bottom -= 12;
    // Testing != 0 rather than == 1 also catches heights under 300, where the remainder can be -1.
    // At y 365, 65 / 5 = 13 is odd, so a rest of length 32 has its bottom at 365 - 33 - 10 = 322.
    if (lengthUnits >= 32 && ((y - 300) / 5) % 2 != 0) bottom -= 10;
    return {static_cast<double>(x) - 2, static_cast<double>(bottom)};
}

// Follows the same rule from time to x as the notes, rounded to whole pixels. An offset of 2000 ms
// at 0.25 pixels per ms with staffNotesX 300 gives 800, so the shade before the part spans 275 to
// 800. A shade whose edge is at or past the view's time span stays hidden. A partFirst out of
// range yields no shades; a partLast out of range loses only the one after.
PartShades partShades(const StaffView& view, int32_t partFirst, int32_t partLast) {
    PartShades shades;
    if (partFirst < 0 || partFirst > melodyNoteCount) return shades;
    const double scale = view.pixelsPerMs;
    const SongNote& first = melodyNotes[static_cast<std::size_t>(partFirst)];
    const int64_t firstOffset = shadeTime(first, view) + first.x - view.displayOriginTime;
    if (firstOffset < view.viewTimeSpan) {
        const int32_t a = roundToInt32(static_cast<double>(firstOffset) * scale);
        shades.before = {true, view.staffNotesX - 25, view.staffNotesX + a};
    }
    if (partLast >= 0 && partLast <= melodyNoteCount) {
        const SongNote& last = melodyNotes[static_cast<std::size_t>(partLast)];
        // lengthMs moves this edge to the end of the last note, so the shade starts where that
        // note stops.
        const int64_t lastOffset = shadeTime(last, view) + last.x + last.lengthMs - view.displayOriginTime;
        if (lastOffset < view.viewTimeSpan) {
            const int32_t b = roundToInt32(static_cast<double>(lastOffset) * scale);
            shades.after = {true, view.staffNotesX + b, 1193};
        }
    }
    return shades;
}

void drawSpritePicture(GLuint texture, double left, double bottom, double width, double height, float depth) {
    // The push keeps the translation to the corner from carrying over to the next sprite. The
    // colour is not restored: it stays white at alpha 0.4, so whatever draws next must set its
    // own.
    glPushMatrix();
    glTranslated(left, bottom, 0);
    glColor4f(1, 1, 1, 0.4f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
    texturedQuad(0, 0, width, height, depth);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glPopMatrix();
}

void drawImageSet7Sprite(int32_t picture, double left, double bottom, double width, double height, float depth) {
    // Also stops numbers past the end of the table, so they draw nothing instead of reading
    // outside it.
    if (picture < 0 || picture >= static_cast<int32_t>(imageSet7Textures.size())) return;
    drawSpritePicture(imageSet7Textures[static_cast<std::size_t>(picture)], left, bottom, width, height, depth);
}

void drawStaffLinesBetween(int32_t x0, int32_t x1, bool upperStaffOnly) {
    glColor4fv(kStaffColour);
    glBegin(GL_LINES);
    // The upper staff comes first in kStaffLineHeights, so its five entries alone give that staff.
    for (std::size_t k = 0; k < (upperStaffOnly ? 5u : kStaffLineHeights.size()); ++k) {
        const auto y = static_cast<float>(kStaffLineHeights[k]);
        glVertex3f(static_cast<float>(x0), y, -11);
        glVertex3f(static_cast<float>(x1), y, -12);
    }
    glEnd();
}

void drawGrandStaffLines() { drawStaffLinesBetween(1, 1193, false); }
void drawShortGrandStaffLines() { drawStaffLinesBetween(1, 363, false); }

void drawClefAt(int32_t x) {
    drawImageSet7Sprite(0, x, 445, 90, 150.698, -11);
    drawImageSet7Sprite(1, x + 9, 377.5, 70, 70, -11);
}

void drawKeySignatureAt(int32_t x) {
    const KeySignatureSprite sprite = keySignatureSprite(songKey);
    if (sprite.picture < 0) return;
    drawImageSet7Sprite(sprite.picture, x + 100, sprite.y, 95, 115, -11);
    // The staves are 120 apart; the other 20 is one line space, since a key signature sits that
    // much lower under a bass clef than under a treble clef.
    drawImageSet7Sprite(sprite.picture, x + 100, sprite.y - 140, 95, 115, -11);
}

void drawTimeSignatureAt(int32_t x) {
    const int32_t picture = timeSignaturePicture(meterNumerator, meterDenominator);
    drawImageSet7Sprite(picture, x + songTiming.staffHeadX, 450, 60, 140, -11);
    // 450 - 330 = 120 is the distance between the staves, so the picture sits alike on both.
    drawImageSet7Sprite(picture, x + songTiming.staffHeadX, 330, 60, 140, -11);
}

void drawClefSprites() { drawClefAt(20); }
void drawKeySignature() { drawKeySignatureAt(0); }
void drawTimeSignature() { drawTimeSignatureAt(0); }

void drawPartShades() {
    const PartShades shades = partShades(currentStaffView(), currentPartFirst, currentPartLast);
    glDisable(GL_TEXTURE_2D);
    auto band = [](const ShadeQuad& quad) {
        glBegin(GL_QUADS);
        glVertex3f(static_cast<float>(quad.left), 255, -9);
        glVertex3f(static_cast<float>(quad.right), 255, -9);
        glVertex3f(static_cast<float>(quad.right), 280, -9);
        glVertex3f(static_cast<float>(quad.left), 280, -9);
        glEnd();
    };
    if (shades.before.shown) {
        glColor4f(1, 0.5f, 0.3f, 0.9f);
        band(shades.before);
    }
    if (shades.after.shown) {
        glColor4f(0.6f, 0.5f, 0.3f, 0.9f);
        band(shades.after);
    }
}

void drawSongNoteSprite(int32_t lengthUnits, int32_t state, int32_t beamKind, double x, double y) {
    const SpriteCorner corner = noteSpriteCorner(x, y);
    drawImageSet7Sprite(songNoteSpritePicture(lengthUnits, state, beamKind), corner.x, corner.y, 50, 67, -10);
}

void drawRestSprite(int32_t lengthUnits, int32_t x, int32_t y, int32_t state) {
    const SpriteCorner corner = restSpriteCorner(lengthUnits, x, y);
    drawImageSet7Sprite(restSpritePicture(lengthUnits, state), corner.x, corner.y, 50, 67, -9);
}

void drawSongLedgerLines(int32_t count, double x, double y) { drawLedgerLines(count, x, y); }

void drawNoteDot(int32_t x, int32_t y) { drawStaffNoteDot(x, y, 0); }

// The cover spans y 365 to 564, nearly both staves, so it needs no note height; its left edge
// matches the note sprite's x - 2.
void drawHiddenNoteCover(int32_t x) { drawImageSet7Sprite(59, x - 2, 365, 50, 199, -9); }

}  // namespace vm
