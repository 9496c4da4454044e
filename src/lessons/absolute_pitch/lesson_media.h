// Lesson 1's pictures and speech: the texture tables it draws from, the four
// archives they come from (with each picture's size, which the archives do
// not store) and its narration table of 280 slots.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>

#include "lessons/lesson_media.h"

namespace vm::absolute_pitch {

// "Images0", loaded on every entry of the lesson (it has no loaded flag):
// #0 is read and uploaded but not drawn; #1..#25 talking figures 0..4 (body
// 5f, mouths 5f + 1 .. 5f + 4); #26..#29 entries 26..29; #30 entry 25
// (figure 5, one whole picture); #31..#47 the lesson's pictures.
extern std::array<GLuint, 30> talkingFigureTextures;
extern std::array<GLuint, 17> lessonPictureTextures;
extern GLuint overviewPictureTexture;  // #0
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

// The loader's steps of "Images0": step 3 opens it, step 4 reads #0, steps
// 17..46 read #1..#30 and 47..63 #31..#47, step 64 closes it. Other steps do
// nothing.
void loadImageSet0Step(int32_t step);

// Generates the 280 buffers and fills the paths (stop 7047).
void createNarration();
// Decodes one of the loader's batches (0..10); stops 7048 (Ogg) and 7049 (WAV).
void loadNarrationBatch(int32_t batch);

// Releases everything the lesson holds, in this order: image sets 37, 36
// (the program-wide note buttons), 1 and 14; the "Images0" textures; the
// sources 4, 6, 2, 5 and 1 (stops 7001..7003); the narration buffers when
// they exist (7004).
void freeLessonMedia();

}  // namespace vm::absolute_pitch
