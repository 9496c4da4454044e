#include "ui/gl_shapes.h"

#include <GL/gl.h>

namespace vm {

void texturedQuad(float left, float bottom, float width, float height, float depth) {
    glBegin(GL_QUADS);
    glTexCoord2f(0, 1);
    glVertex3f(left, bottom, depth);
    glTexCoord2f(1, 1);
    glVertex3f(left + width, bottom, depth);
    glTexCoord2f(1, 0);
    glVertex3f(left + width, bottom + height, depth);
    glTexCoord2f(0, 0);
    glVertex3f(left, bottom + height, depth);
    glEnd();
}

}  // namespace vm
