/*
 * Draws a five-line staff, optional ledger dashes and a clef picture in immediate-mode OpenGL.
 */
#include "lessons/shell/staff_lines.h"

#include "lessons/lesson_graphics.h"
#include "media/media_tables.h"
#include "ui/gl_shapes.h"

namespace vm {

void drawStaffLines(int32_t x0, int32_t x1, bool withLedgerDashes) {
    gl::setColour({0.0f, 0.0f, 0.0f, 0.4f});
    glBegin(GL_LINES);
    for (int32_t y = 480; y <= 560; y += 20) {
        glVertex3f(static_cast<float>(x0), static_cast<float>(y), -11.0f);
        glVertex3f(static_cast<float>(x1), static_cast<float>(y), -12.0f);
    }
    // The dashes share the open GL_LINES batch, so they must come before glEnd; each pair of
    // vertices makes one 30-wide dash, with gaps of 20 between.
    if (withLedgerDashes)
        for (int32_t dx = 0; dx <= 100; dx += 50) {
            glVertex3f(static_cast<float>(x0 + dx), 460.0f, -12.0f);
            glVertex3f(static_cast<float>(x0 + dx + 30), 460.0f, -12.0f);
        }
    glEnd();
    drawPictureQuad(imageSet7Textures[0], static_cast<float>(x0 + 20), 445.0f, 90.0f, 150.698f, -11.0f,
                    PictureBlend::alphaTested);
}

}  // namespace vm
