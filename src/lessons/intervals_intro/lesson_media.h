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

// Everything the lesson loads, in one place: the texture tables it draws
// from, the picture sets that fill them and the narration. Each set's slots
// point into the tables beside it, so the media is never copied.
struct LessonMedia {
    // "Images0", loaded on every entry, in the layout every narrated lesson
    // shares (lessons/lesson_media.h).
    Images0Textures images0;
    // "Images14": the bodies of teacher figures 6 and 7 and their mouth.
    std::array<GLuint, 3> extraFigureTextures{};
    // "Images38": ten 512-pixel pictures this lesson loads but never shows, then
    // the two wide pictures.
    std::array<GLuint, 12> pictureTextures38{};
    // "Images40" to "Images43": the large pictures behind the pages. Once loaded
    // they stay for the rest of the run, so a later visit does not load them again.
    std::array<GLuint, 2> sidePictures{};    // Images40
    std::array<GLuint, 30> slidePictures{};  // Images41 (0..11), then Images42 (12..29)
    std::array<GLuint, 1> overlayPicture{};  // Images43

private:
    std::array<PictureSlot, kImages0Pictures> images0Slots_ = images0Slots(images0);
    std::array<PictureSlot, 3> images14Slots_ = figureSlots(extraFigureTextures);
    std::array<PictureSlot, 12> images38Slots_;
    std::array<PictureSlot, 2> images40Slots_;
    std::array<PictureSlot, 12> images41Slots_;
    std::array<PictureSlot, 18> images42Slots_;
    std::array<PictureSlot, 1> images43Slots_;

public:
    LessonPictureSet imageSet0{"Images0", images0Slots_};
    LessonPictureSet imageSet14{"Images14", images14Slots_};
    LessonPictureSet imageSet38{.archive = "Images38", .pictures = images38Slots_, .drawnAtFullSize = true};
    LessonPictureSet imageSet40{.archive = "Images40", .pictures = images40Slots_, .drawnAtFullSize = true};
    LessonPictureSet imageSet41{.archive = "Images41", .pictures = images41Slots_, .drawnAtFullSize = true};
    LessonPictureSet imageSet42{.archive = "Images42", .pictures = images42Slots_, .drawnAtFullSize = true};
    LessonPictureSet imageSet43{.archive = "Images43", .pictures = images43Slots_, .drawnAtFullSize = true};

    // The narration: slot k (1..275) is narration k; 0 and 276 stay empty.
    NarrationMedia narration;

    LessonMedia();
    LessonMedia(const LessonMedia&) = delete;
    LessonMedia& operator=(const LessonMedia&) = delete;
};
extern LessonMedia media;

// The loader's steps of "Images0" (loadImages0Step).
void loadImageSet0Step(int32_t step);


}  // namespace vm::intervals_intro
