/*
 * Holds lesson 2's single media object and hands each load request to the shared loaders. The
 * constructor ties the side lengths to texture tables inside the same object, so loading a set
 * fills the textures the pages draw.
 */
#include "lessons/instructions/lesson_media.h"

#include "lessons/instructions/narration_table.h"
#include "media/shared_image_sets.h"

namespace vm::instructions {

namespace {

// The square pictures' sides, in archive order.
constexpr std::array<int32_t, 12> kSides38{512, 512, 512, 512, 512, 512, 512, 512, 512, 512, 1024, 1024};
constexpr std::array<int32_t, 18> kSides44{128,  128,  128,  1024, 256,  256,  256,  1024, 1024,
                                           1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024};

}  // namespace

// Sizes and textures pair by index, so a side and its table entry must keep the archive's order.
LessonMedia::LessonMedia()
    : images38Slots_(squareSlots(kSides38, pictureTextures38.data())),
      images44Slots_(squareSlots(kSides44, pictureTextures44.data())),
      narration{narrationClips, {}, {}, false} {}

LessonMedia media;

void loadImageSet1() { loadImageSet(media.imageSet1); }
void loadImageSet14() { loadImageSet(media.imageSet14); }
void loadImageSet38() { loadImageSet(media.imageSet38); }
void loadImageSet44() { loadImageSet(media.imageSet44); }
void loadImageSet0Step(int32_t step) { loadImages0Step(media.imageSet0, step); }

}  // namespace vm::instructions
