// Lesson 77's pictures and speech: the texture tables it draws from, the
// archives they come from (with each picture's size, which the archives do
// not store), its narration of 275 clips, and the release of what it holds
// when it is left.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>

#include "lessons/lesson_media.h"

namespace vm::intervals_intro {

// "Images0", loaded on every entry, in the layout every narrated lesson
// shares (lessons/lesson_media.h).
extern Images0Textures images0;
// "Images14": the bodies of teacher figures 6 and 7 and their mouth.
extern std::array<GLuint, 3> extraFigureTextures;
// "Images38": ten 512-pixel pictures this lesson loads but never shows, then
// the two wide pictures.
extern std::array<GLuint, 12> pictureTextures38;
// "Images40" to "Images43": the large pictures behind the pages. Once loaded
// they stay for the rest of the run, so a later visit does not load them again.
extern std::array<GLuint, 2> sidePictures;      // Images40
extern std::array<GLuint, 30> slidePictures;    // Images41 (0..11), then Images42 (12..29)
extern std::array<GLuint, 1> overlayPicture;    // Images43

extern LessonPictureSet imageSet0;
extern LessonPictureSet imageSet14;
extern LessonPictureSet imageSet38;
extern LessonPictureSet imageSet40;
extern LessonPictureSet imageSet41;
extern LessonPictureSet imageSet42;
extern LessonPictureSet imageSet43;

// The narration: slot k (1..275) is narration k; 0 and 276 stay empty.
extern NarrationMedia narration;

// The loader's steps of "Images0" (loadImages0Step).
void loadImageSet0Step(int32_t step);


}  // namespace vm::intervals_intro
