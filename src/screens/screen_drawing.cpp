#include "screens/screen_drawing.h"

#include <GL/gl.h>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "ui/screen_text.h"
#include "ui/widgets.h"

namespace vm {

namespace {

void vertex(int32_t x, int32_t y, float z) { glVertex3f(static_cast<float>(x), static_cast<float>(y), z); }

void drawRectangle(GLenum mode, const Rgba& colour, int32_t left, int32_t right, int32_t bottom, int32_t top,
                   float z) {
    glDisable(GL_TEXTURE_2D);
    setDrawColour(colour);
    glBegin(mode);
    vertex(left, bottom, z);
    vertex(right, bottom, z);
    vertex(right, top, z);
    vertex(left, top, z);
    glEnd();
}

}  // namespace

void setDrawColour(const Rgba& colour) { glColor4f(colour.r, colour.g, colour.b, colour.a); }

void drawScreenText(const Rgba& colour, std::string_view text, int32_t x, int32_t y) {
    setDrawColour(colour);
    drawTextAt(kFont9By15, text, static_cast<float>(x), static_cast<float>(y));
}

void drawRule(const Rgba& colour, int32_t x0, int32_t y0, int32_t x1, int32_t y1, float z) {
    glDisable(GL_TEXTURE_2D);
    setDrawColour(colour);
    glBegin(GL_LINES);
    vertex(x0, y0, z);
    vertex(x1, y1, z);
    glEnd();
}

void drawFrame(const Rgba& colour, int32_t left, int32_t right, int32_t bottom, int32_t top, float z) {
    drawRectangle(GL_LINE_LOOP, colour, left, right, bottom, top, z);
}

void drawGroup(std::string_view label, int32_t textX, int32_t textY, int32_t left, int32_t right, int32_t bottom,
               int32_t top) {
    drawScreenText(kGroupGreen, label, textX, textY);
    drawFrame(kGroupGreen, left, right, bottom, top);
}

void drawPanel(const Rgba& colour, int32_t left, int32_t right, int32_t bottom, int32_t top, float z) {
    drawRectangle(GL_QUADS, colour, left, right, bottom, top, z);
}

std::string_view tessituraText(int32_t tessitura) {
    if (tessitura < 0 || tessitura >= static_cast<int32_t>(tessituraNames.size())) return {};
    return tessituraNames[static_cast<std::size_t>(tessitura)];
}

std::string_view lessonFolderText(int32_t lesson) {
    if (lesson < 0 || lesson > kLessonCount) return {};
    return lessonFolderNames[static_cast<std::size_t>(lesson)];
}

void drawUserAndLessonHeader() {
    drawScreenText(kBlackText, "User:", 130, 620);
    drawScreenText(kBlackText, session.currentUserName, 190, 620);
    drawScreenText(kBlackText, "Tessitura:", 330, 620);
    drawScreenText(kBlackText, tessituraText(session.currentUserTessitura), 430, 620);
    drawScreenText(kBlackText, "Lesson:", 130, 590);
    drawScreenText(kBlackText, lessonFolderText(session.currentLesson), 196, 590);
    drawRule(kOliveRule, 25, 585, 980, 585);
}

}  // namespace vm
