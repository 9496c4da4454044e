// Lesson 2's pictures and speech: the texture tables it draws from, the
// archives they come from (with each picture's size, which the archives do
// not store), its narration of 299 clips, and the release of everything it
// holds when it is left.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>

#include "lessons/lesson_media.h"

namespace vm::instructions {

// "Images0", loaded on every entry (it has no loaded flag), in the layout
// every narrated lesson shares (lessons/lesson_media.h).
extern Images0Textures images0;
// "Images1": the teacher's pictures of the Welcome page.
extern std::array<GLuint, 46> welcomeTeacherTextures;
// "Images14": the bodies of teacher figures 6 and 7 and their mouth.
extern std::array<GLuint, 3> extraFigureTextures;
// "Images38": the learning box's pictures and the two "Silent Night" scores.
extern std::array<GLuint, 12> pictureTextures38;
// "Images44": the arrow and flute pictures. Once loaded they stay for the
// rest of the run: later entries draw the textures of the first.
extern std::array<GLuint, 18> pictureTextures44;

extern LessonPictureSet imageSet0;
extern LessonPictureSet imageSet1;
extern LessonPictureSet imageSet14;
extern LessonPictureSet imageSet38;
extern LessonPictureSet imageSet44;

// The narration: slot k (1..299) is narration k; 0 and 300 stay empty.
inline constexpr int32_t kNarrationSlots = 301;
extern NarrationMedia narration;

void loadImageSet1();
void loadImageSet14();
void loadImageSet38();
void loadImageSet44();

// The loader's steps of "Images0" (loadImages0Step).
void loadImageSet0Step(int32_t step);

}  // namespace vm::instructions
