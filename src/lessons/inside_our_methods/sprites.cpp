/*
 * Places and draws square textured pictures and word cards for the lesson's pages in OpenGL. A
 * placement function checks the picture number against its own set and turns it into a texture,
 * position, size and depth; the matching draw function hands that placement to drawSprite, which
 * sets and undoes the blending, texturing and matrix around the quad. Textures are read from the
 * shared media tables at the time of the call, so those have to be filled before a picture is
 * placed.
 */
#include "lessons/inside_our_methods/sprites.h"

#include <GL/gl.h>

#include <array>

#include "core/program_state.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"

namespace vm::inside_our_methods {

namespace {

// The length comes from the array's type, so each picture set is checked against its own size.
template <std::size_t N>
uint32_t textureOf(const std::array<GLuint, N>& textures, int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return 0;
    return textures[static_cast<std::size_t>(index)];
}

void drawSprite(const SpritePlacement& p, bool alphaTest) {
    glPushMatrix();
    glTranslatef(static_cast<float>(p.x), static_cast<float>(p.y), 0.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // With the test on, a pixel whose alpha is 0.1 or less is dropped before it can write depth,
    // so an icon's clear border does not hide what is drawn behind it later; blending alone could
    // still write depth there.
    if (alphaTest) {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.1f);
    }
    glBindTexture(GL_TEXTURE_2D, p.texture);
    texturedQuad(0, 0, static_cast<float>(p.size), static_cast<float>(p.size), p.depth);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    if (alphaTest) glDisable(GL_ALPHA_TEST);
    glPopMatrix();
}

}  // namespace

SpritePlacement imageSet38Picture(int32_t picture, int32_t y) {
    return {picture == 1 || picture == 2 ? textureOf(media.pictureTextures38, picture + 9) : 0u, 50, y, 1024, -8.0f};
}

SpritePlacement imageSet44Icon(int32_t x, int32_t y, int32_t picture) {
    return {picture >= 1 && picture <= 3 ? textureOf(media.pictureTextures44, picture - 1) : 0u, x, y, 128, -8.0f};
}

SpritePlacement imageSet45Picture(int32_t picture, int32_t x, int32_t y) {
    // Pictures start at index 7, behind the seven icons of the same array: 0 gives 7 and 10 gives
    // 17. The range test has to look at the picture number, since -1 would otherwise reach index
    // 6, an icon.
    return {picture >= 0 && picture <= 10 ? textureOf(media.pictureTextures45, picture + 7) : 0u, x, y, 1024, -12.0f};
}

SpritePlacement imageSet45Icon(int32_t picture, int32_t x, int32_t y) {
    return {picture >= 0 && picture <= 6 ? textureOf(media.pictureTextures45, picture) : 0u, x, y, 256, -9.0f};
}

SpritePlacement imageSet40Picture(int32_t picture) {
    return {picture == 1 || picture == 2 ? textureOf(media.pictureTextures40, picture - 1) : 0u, -140, -4, 1024, -12.0f};
}

void drawImageSet38Picture(int32_t picture, int32_t y) { drawSprite(imageSet38Picture(picture, y), false); }
void drawImageSet44Icon(int32_t x, int32_t y, int32_t picture) { drawSprite(imageSet44Icon(x, y, picture), true); }
void drawImageSet45Picture(int32_t picture, int32_t x, int32_t y) {
    drawSprite(imageSet45Picture(picture, x, y), false);
}
void drawImageSet45Icon(int32_t picture, int32_t x, int32_t y) { drawSprite(imageSet45Icon(picture, x, y), false); }
void drawImageSet40Picture(int32_t picture) { drawSprite(imageSet40Picture(picture), false); }

CardBox wordCaptionBox(int32_t x, int32_t y) { return {x + 300, y + 250, x + 500, y + 350}; }

void drawWordCaptionBox(int32_t x, int32_t y, std::string_view label, std::string_view word) {
    const CardBox box = wordCaptionBox(x, y);
    const auto l = static_cast<float>(box.left), r = static_cast<float>(box.right);
    const auto b = static_cast<float>(box.bottom), t = static_cast<float>(box.top);
    gl::quad({1.0f, 1.0f, 0.8f, 0.5f}, l, r, b, t, -10.0f);
    gl::outline({0.0f, 0.0f, 1.0f, 0.5f}, l, r, b, t, -10.0f, 3.0f);
    glColor4f(0.0f, 0.0f, 1.0f, 0.5f);
    drawTextAt(session.lessonTextFont, label, static_cast<float>(x + 315), static_cast<float>(y + 320));
    // An empty word leaves the card with its label alone.
    if (!word.empty()) drawLargeTextAt(word, static_cast<float>(x + 320), static_cast<float>(y + 265));
}

}  // namespace vm::inside_our_methods
