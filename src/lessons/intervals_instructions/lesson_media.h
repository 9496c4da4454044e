// Lesson 78's pictures and speech: the texture tables it draws from, the
// archives they come from (with each picture's size, which the archives do
// not store) and its narration of 145 clips. Leaving frees image sets 14 and
// 44, the "Images0" textures, the sources and the narration buffers (the
// lesson's release table); "Images40" stays.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>

#include "exercises/recognition/melody_names.h"
#include "lessons/lesson_media.h"

namespace vm::intervals_instructions {

// Everything the lesson loads, in one place: the texture tables it draws
// from, the picture sets that fill them, the narration and the interval
// songs' list. Each set's slots point into the tables beside it, so the
// media is never copied.
struct LessonMedia {
    // "Images0", loaded on every entry, in the layout every narrated lesson
    // shares (lessons/lesson_media.h).
    Images0Textures images0;
    // "Images14": loaded by the preparation, drawn by no page of this lesson.
    std::array<GLuint, 3> extraFigureTextures{};
    // "Images40": loaded by the question page and kept for the rest of the run
    // (nothing of this lesson draws it).
    std::array<GLuint, 2> sidePictures{};
    // "Images44": the three learning-box cards (new, moved on, mastered), the
    // interval singing screen, then pictures of the later pages.
    std::array<GLuint, 18> pictureTextures44{};

private:
    std::array<PictureSlot, kImages0Pictures> images0Slots_ = images0Slots(images0);
    std::array<PictureSlot, 3> images14Slots_ = figureSlots(extraFigureTextures);
    std::array<PictureSlot, 2> images40Slots_;
    std::array<PictureSlot, 18> images44Slots_;

public:
    LessonPictureSet imageSet0{"Images0", images0Slots_};
    LessonPictureSet imageSet14{"Images14", images14Slots_};
    LessonPictureSet imageSet40{.archive = "Images40", .pictures = images40Slots_, .drawnAtFullSize = true};
    LessonPictureSet imageSet44{.archive = "Images44", .pictures = images44Slots_, .drawnAtFullSize = true};

    // The narration: slot k (1..145) is narration k; 0 and 146 stay empty.
    NarrationMedia narration;

    // The lesson's own copy of the interval songs' list, read each time the
    // pictured exercise is set up (walk_through.h).
    MelodyNameTable melodyNames;

    LessonMedia();
    LessonMedia(const LessonMedia&) = delete;
    LessonMedia& operator=(const LessonMedia&) = delete;
};
extern LessonMedia media;

// The loader's steps of "Images0".
void loadImageSet0Step(int32_t step);
}  // namespace vm::intervals_instructions
