// Lesson 78's pictures and speech: the texture tables it draws from, the
// archives they come from (with each picture's size, which the archives do
// not store) and its narration of 145 clips. Leaving frees image sets 14 and
// 44, the "Images0" textures, the sources and the narration buffers (the
// lesson's release table); "Images40" stays.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>

#include "lessons/lesson_media.h"

namespace vm::intervals_instructions {

// "Images0", loaded on every entry, in the layout every narrated lesson
// shares (lessons/lesson_media.h).
extern Images0Textures images0;
// "Images14": loaded by the preparation, drawn by no page of this lesson.
extern std::array<GLuint, 3> extraFigureTextures;
// "Images40": loaded by the question page and kept for the rest of the run
// (nothing of this lesson draws it).
extern std::array<GLuint, 2> sidePictures;
// "Images44": the three learning-box cards (new, moved on, mastered), the
// interval singing screen, then pictures of the later pages.
extern std::array<GLuint, 18> pictureTextures44;

extern LessonPictureSet imageSet0;
extern LessonPictureSet imageSet14;
extern LessonPictureSet imageSet40;
extern LessonPictureSet imageSet44;

// The narration: slot k (1..145) is narration k; 0 and 146 stay empty.
extern NarrationMedia narration;

// The loader's steps of "Images0".
void loadImageSet0Step(int32_t step);
}  // namespace vm::intervals_instructions
