/*
 * Chooses pictures from image set 7 for heads and accidentals and draws them as textured quads,
 * with dots and ledger lines as plain points and lines. The choice is made by functions that
 * return -1 for no picture, and the drawing functions test for that before they index the texture
 * table. OpenGL features that a function enables are disabled again before it returns, but the
 * current colour stays changed, so a caller sets its own colour afterwards.
 */
#include "song/render/grand_staff_sprites.h"

#include <GL/gl.h>

#include <array>
#include <cstddef>

#include "media/media_tables.h"
#include "ui/gl_shapes.h"

namespace vm {

namespace {

// First picture (colour kind 0) by duration; kinds 1 and 2 follow it.
int32_t firstHeadPicture(int32_t duration, bool beamed) {
    // Beamed eighths and sixteenths (8 and 4) reuse the quarter note's picture 73, and their
    // dotted forms (12 and 6) the dotted quarter's 76. From 16 upwards the flag makes no
    // difference.
    switch (duration) {
        case 4: return beamed ? 73 : 61;
        case 6: return beamed ? 76 : 64;
        case 8: return beamed ? 73 : 67;
        case 12: return beamed ? 76 : 70;
        case 16: return 73;
        case 24: return 76;
        case 32: return 79;
        case 48: return 82;
        case 64: return 85;
        default: return 73;
    }
}

GLuint imageSet7Texture(int32_t picture) {
    return imageSet7Textures[static_cast<std::size_t>(picture)];
}

}  // namespace

int32_t noteSpritePicture(int32_t duration, int32_t colourKind, int32_t beamed) {
    if (colourKind < 0) return -1;
    // Kind 3 has to be settled before the addition below, where it would run into the next group:
    // 61 + 3 is 64, the picture of another duration.
    if (colourKind == 3) return duration == 64 ? 88 : -1;
    if (colourKind > 3) return -1;
    // The kinds of one duration lie side by side, so duration 16 with kind 2 gives 73 + 2 = 75.
    int32_t picture = firstHeadPicture(duration, beamed != 0) + colourKind;
    // Pictures 65 and 66 are never loaded; their dotted sixteenth is drawn from 64.
    return picture == 65 || picture == 66 ? 64 : picture;
}

int32_t accidentalSpritePicture(char accidental, int32_t colourKind) {
    if (colourKind < 0 || colourKind > 3) return -1;
    // Without this step kind 3 would reach the next sign's pictures: 44 + 3 is 47, which belongs
    // to '_'.
    int32_t kind = colourKind == 3 ? 0 : colourKind;
    switch (accidental) {
        case '^': return 44 + kind;
        case '_': return 47 + kind;
        case '=': return 50 + kind;
        default: return -1;
    }
}

void drawNoteSprite(int32_t duration, int32_t colourKind, int32_t beamed, double x, double y,
                    int32_t opacityPercent) {
    int32_t picture = noteSpritePicture(duration, colourKind, beamed);
    // Leaving before glPushMatrix keeps the matrix stack balanced.
    if (picture < 0) return;
    glPushMatrix();
    glTranslated(x - 2, y - 34, 0);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glBindTexture(GL_TEXTURE_2D, imageSet7Texture(picture));
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
    float p = static_cast<float>(opacityPercent) / 100.0f;
    glColor4f(p, p, p, p);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    texturedQuad(0, 0, 50, 67, -10);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

void drawStaffNoteDot(int32_t x, int32_t y, int32_t colourKind) {
    struct DotLook {
        float size, r, g, b;
    };
    static constexpr std::array<DotLook, 3> looks{{{3, 1, 0.5f, 1}, {4, 0.5f, 0.5f, 1}, {4, 0.1f, 0.5f, 0.1f}}};
    glEnable(GL_POINT_SMOOTH);
    // This range check guards the index into looks. Other kinds still pass through the resets at
    // the end.
    if (colourKind >= 0 && colourKind <= 2) {
        const DotLook& look = looks[static_cast<std::size_t>(colourKind)];
        glPointSize(look.size);
        glColor4f(look.r, look.g, look.b, 0.4f);
        glBegin(GL_POINTS);
        glVertex3f(static_cast<float>(x + 18), static_cast<float>(y - 20), -9);
        glEnd();
    }
    glDisable(GL_POINT_SMOOTH);
    // Point size is shared OpenGL state, so it goes back to the default of 1 for later points.
    glPointSize(1);
}

void drawAccidentalSprite(int32_t x, int32_t y, char accidental, int32_t colourKind) {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
    int32_t picture = accidentalSpritePicture(accidental, colourKind);
    // An unknown sign skips the texture lookup, where -1 would be a bad index, but still reaches
    // the calls that switch the state off.
    if (picture >= 0) {
        glBindTexture(GL_TEXTURE_2D, imageSet7Texture(picture));
        glPushMatrix();
        glTranslatef(static_cast<float>(x - 15), static_cast<float>(y - 5), 0);
        glColor4f(1, 1, 1, 0.4f);
        texturedQuad(0, -28, 20, 28, -10);
        glPopMatrix();
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_TEXTURE_2D);
}

void drawLedgerLines(int32_t count, double x, double y) {
    if (count <= 0) return;
    glColor4f(0, 0, 0, 0.4f);
    glBegin(GL_LINES);
    for (int32_t i = 0; i < count; ++i) {
        // With count 2 and y 300, the lines lie at 300 and 320.
        glVertex3d(x + 4, y + 20 * i, -11);
        glVertex3d(x + 34, y + 20 * i, -12);
    }
    glEnd();
}

}  // namespace vm
