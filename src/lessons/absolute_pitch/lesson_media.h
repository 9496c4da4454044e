// Lesson 1's pictures and speech: the texture tables it draws from, the four
// archives they come from (with each picture's size, which the archives do
// not store) and its narration table of 280 slots.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>

#include "lessons/lesson_media.h"

namespace vm::absolute_pitch {

// "Images0", loaded on every entry of the lesson (it has no loaded flag), in
// the layout every narrated lesson shares (lessons/lesson_media.h).
extern Images0Textures images0;
// "Images1": the teacher walking in on the Welcome page.
extern std::array<GLuint, 46> welcomeTeacherTextures;
// "Images14": the bodies of teacher figures 6 and 7, and their own mouth.
extern std::array<GLuint, 3> extraFigureTextures;
// "Images37": the large pictures.
extern std::array<GLuint, 10> largePictureTextures;

extern LessonPictureSet imageSet0;
extern LessonPictureSet imageSet1;
extern LessonPictureSet imageSet14;
extern LessonPictureSet imageSet37;

// The narration: slot k (1..278) is narration k; 0 and 279 stay empty.
inline constexpr int32_t kNarrationSlots = 280;
extern NarrationMedia narration;

void loadImageSet1();
void loadImageSet14();
void loadImageSet37();
void freeImageSet1();
void freeImageSet14();
void freeImageSet37();

// The loader's steps of "Images0" (loadImages0Step).
void loadImageSet0Step(int32_t step);

// Generates the 280 buffers and fills the paths (stop 7047).
void createNarration();
// Decodes one of the loader's batches (0..10); stops 7048 (Ogg) and 7049 (WAV).
void loadNarrationBatch(int32_t batch);

}  // namespace vm::absolute_pitch
