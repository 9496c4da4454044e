// Lesson 102's pictures and speech: the texture tables it draws from, the
// archives they come from (with each picture's size, which the archives do
// not store), its narration of 454 clips, and the release of what it holds
// when it is left. Some sets stay loaded for the rest of the run once a
// topic has loaded them; the note-key and interval-key faces are the
// program's shared sets (media/shared_image_sets.h).
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>

#include "lessons/lesson_drawing.h"
#include "lessons/lesson_media.h"

namespace vm::inside_our_methods {

// The narration: slot k (1..454) is narration k; 0 and 455 stay empty.
inline constexpr int32_t kNarrationSlots = 456;

// Everything the lesson loads, in one place: the texture tables it draws
// from, the picture sets that fill them and the narration. Each set's slots
// point into the tables beside it, so the media is never copied.
struct LessonMedia {
    // "Images0", loaded on every entry, in the layout every narrated lesson
    // shares (lessons/lesson_media.h): the teacher's figures 0..5 and the
    // magnifier sprites among them.
    Images0Textures images0;
    // "Images14": the bodies of figures 6 and 7 and their extra rest mouth.
    std::array<GLuint, 3> imageSet14Textures{};
    std::array<GLuint, 12> pictureTextures38{};
    std::array<GLuint, 2> pictureTextures40{};
    std::array<GLuint, 18> pictureTextures44{};
    std::array<GLuint, 18> pictureTextures45{};
    // Slot by slot from 0: "Images46" 1..5, "Images35" 4, 1, 2, 3, 5, 6, 7,
    // "Images47" 1..13 and "Images48" 1, 2.
    std::array<GLuint, 27> insideOurMethodsPictureTextures{};

private:
    std::array<PictureSlot, kImages0Pictures> images0Slots_ = images0Slots(images0);
    std::array<PictureSlot, 3> images14Slots_ = figureSlots(imageSet14Textures);
    std::array<PictureSlot, 12> images38Slots_;
    std::array<PictureSlot, 2> images40Slots_;
    std::array<PictureSlot, 18> images44Slots_;
    std::array<PictureSlot, 18> images45Slots_;
    std::array<PictureSlot, 5> images46Slots_;
    std::array<PictureSlot, 7> images35Slots_;
    std::array<PictureSlot, 13> images47Slots_;
    std::array<PictureSlot, 2> images48Slots_;

public:
    LessonPictureSet imageSet0{"Images0", images0Slots_};
    LessonPictureSet imageSet14{"Images14", images14Slots_};
    LessonPictureSet imageSet38{.archive = "Images38", .pictures = images38Slots_, .drawnAtFullSize = true};
    LessonPictureSet imageSet40{.archive = "Images40", .pictures = images40Slots_, .drawnAtFullSize = true};
    LessonPictureSet imageSet44{.archive = "Images44", .pictures = images44Slots_, .drawnAtFullSize = true};
    LessonPictureSet imageSet45{.archive = "Images45", .pictures = images45Slots_, .drawnAtFullSize = true};
    LessonPictureSet imageSet46{"Images46", images46Slots_};
    LessonPictureSet imageSet35{"Images35", images35Slots_};
    LessonPictureSet imageSet47{"Images47", images47Slots_};
    LessonPictureSet imageSet48{.archive = "Images48", .pictures = images48Slots_, .drawnAtFullSize = true};

    NarrationMedia narration;

    LessonMedia();
    LessonMedia(const LessonMedia&) = delete;
    LessonMedia& operator=(const LessonMedia&) = delete;
};
extern LessonMedia media;

// The teacher's figures 0..7 as the choreography draws them.
extern const FigureTable teacherFigures;

void loadImageSet14();
void loadImageSet38();
void loadImageSet40();
void loadImageSet44();
void loadImageSet45();
// A step a call: 0 opens the archive, 1..n load its pictures, n + 1 closes
// it; true once the set is loaded (at once when it already is).
bool loadImageSet46(int32_t step);
bool loadImageSet35(int32_t step);
bool loadImageSet47(int32_t step);
bool loadImageSet48(int32_t step);
void freeImageSet14();
void freeImageSet38();
void freeImageSet44();
void freeImageSet45();
void freeImageSet46();

// The preparation's steps of "Images0": 3 opens it, 4 and 17..63 read its
// pictures, 64 closes it.
void loadImageSet0Step(int32_t step);

}  // namespace vm::inside_our_methods
