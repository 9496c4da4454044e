/*
 * Draws lesson 1's pictures and the two panels that set the official note beside the user's. The
 * picture routines take a texture from media or the shared learning-box table and hand it to
 * drawPictureQuad with a fixed size, depth and blend. The panels combine staff notes with text
 * labels and read the recognised note from exercise. Textures are looked up at each call, so a
 * picture shows whatever its table holds at that moment.
 */
#include "lessons/absolute_pitch/lesson_graphics.h"

#include <GL/gl.h>

#include "audio_input/frequency_height.h"
#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/lesson_media.h"
#include "lessons/absolute_pitch/page_drawing.h"
#include "lessons/lesson_graphics.h"
#include "media/shared_image_sets.h"
#include "ui/screen_text.h"

namespace vm::absolute_pitch {

namespace {

// An index outside a table binds no texture of it: 0.
template <std::size_t N>
GLuint entry(const std::array<GLuint, N>& table, int32_t index) {
    // The sign is tested before the cast, as a negative index would otherwise turn into a large
    // unsigned one.
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[static_cast<std::size_t>(index)] : 0;
}

void label(std::string_view text, float x, float y) { drawLargeTextAtDepth(text, -10, x, y); }

std::string noteWithOctave() { return exercise.recognizedNote.name + std::to_string(exercise.recognizedNote.octave); }

}  // namespace

void drawMicrophonePicture() {
    drawPictureQuad(entry(media.images0.pictures, 1), 10, 600, 87, 130, -11, PictureBlend::alphaTested);
}
void drawBannerPicture(int32_t x, int32_t y) {
    drawPictureQuad(entry(media.images0.pictures, 2), x, y, 669, 75, -7, PictureBlend::alphaTested);
}
void drawSmallPicture(int32_t x, int32_t y) {
    drawPictureQuad(entry(media.images0.pictures, 16), x, y, 78, 75, -7, PictureBlend::alphaTested);
}
void drawBackgroundPicture(int32_t index) {
    drawPictureQuad(entry(media.largePictureTextures, index - 1), 200, -6, 1024, 1024, -8, PictureBlend::blended);
}
void drawPicture256(int32_t x, int32_t y) {
    drawPictureQuad(entry(media.largePictureTextures, 2), x, y, 256, 256, -8, PictureBlend::both);
}
// Index 1..6 maps to table entries 3..8, past the two backgrounds and the 256 picture; entry 9
// belongs to drawPicture512.
void drawLargePicture(int32_t index) {
    drawPictureQuad(entry(media.largePictureTextures, index + 2), 50, 100, 1024, 1024, -8, PictureBlend::blended);
}
void drawPicture512(int32_t x, int32_t y) {
    drawPictureQuad(entry(media.largePictureTextures, 9), x, y, 512, 512, -8, PictureBlend::blended);
}
void drawLearningBoxSprite(int32_t kind, int32_t x, int32_t y) {
    drawPictureQuad(entry(learningBoxTextures, kind - 1), x, y, 128, 128, -12, PictureBlend::blended);
}
// Kinds 1..3 use entries 6..8, after the six sprites. The lookup guards only the ends of the
// table, so kind 0 would show the sixth sprite and kind 4 the icon.
void drawLearningBoxOverlay(int32_t kind, int32_t x, int32_t y) {
    drawPictureQuad(entry(learningBoxTextures, kind + 5), x, y, 128, 128, -11, PictureBlend::blended);
}
void drawLearningBoxIcon(int32_t kind, int32_t x, int32_t y) {
    drawPictureQuad(kind == 1 ? learningBoxTextures[9] : 0, x, y, 128, 128, -12, PictureBlend::blended);
}

// The staff note comes from the arguments but both name labels come from exercise.recognizedNote,
// so the caller must pass that same note for picture and text to agree.
void drawNoteComparison(int32_t step, int32_t noteNumber, char accidental, double secondHummedFrequency) {
    drawGrandStaffNote(500, step, noteNumber, 64, accidental);
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    label("Official", 460, 620);
    label("Note " + noteWithOctave(), 460, 595);
    drawSungNote(600, 0, frequencyToHeight(secondHummedFrequency));
    // Set again so that the labels do not depend on the colour left behind by drawSungNote.
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    label("Your Note", 580, 620);
    label(noteWithOctave(), 580, 595);
}

void drawNoteComparisonTomorrow(bool showQuestionMarks, double secondHummedFrequency) {
    drawGrandStaffNote(500, exercise.recognizedNote.step, exercise.recognizedNote.noteNumber, 64, exercise.recognizedNote.accidental);
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    label("Official", 460, 620);
    label("Note " + noteWithOctave(), 460, 595);
    const float height = frequencyToHeight(secondHummedFrequency);
    drawSungNote(600, 0, height);
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    label("Your Note tomorrow?", 580, 620);
    label(noteWithOctave() + " ?", 580, 595);
    // The marks follow the sung note's height: a height of 100 puts them at y = 392.
    if (showQuestionMarks) label("??", 638, 300 + height - 8);
}

}  // namespace vm::absolute_pitch
