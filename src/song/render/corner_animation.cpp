/*
 * Reduces the caller's counter to an index into the texture table and draws that picture as one
 * translucent quad.
 */
#include "song/render/corner_animation.h"

#include <GL/gl.h>

#include "media/media_tables.h"
#include "ui/gl_shapes.h"

namespace vm {

void drawCornerAnimation(int32_t frame) {
    constexpr int32_t pictures = static_cast<int32_t>(imageSet8Textures.size());
    // The remainder keeps the dividend's sign, so the second step lifts negatives into range: with
    // 38 pictures, -1 becomes 37.
    int32_t picture = ((frame % pictures) + pictures) % pictures;
    glPushMatrix();
    glTranslatef(175, 150, 0);
    glColor4f(1, 1, 1, 0.4f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glBindTexture(GL_TEXTURE_2D, imageSet8Textures[static_cast<std::size_t>(picture)]);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
    // The picture's first row is its top.
    texturedQuad(-115, -50, 230, 100, -6);
    glDisable(GL_TEXTURE_2D);
    glPopMatrix();
}

}  // namespace vm
