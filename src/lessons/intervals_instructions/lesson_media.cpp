/*
 * Builds the one shared media object, pairing the texture arrays of two picture sets with each
 * picture's side length, and passes the loader's steps on to the "Images0" set. The slots refer to
 * arrays inside the same object.
 */
#include "lessons/intervals_instructions/lesson_media.h"

#include "lessons/intervals_instructions/narration_table.h"

namespace vm::intervals_instructions {

namespace {

constexpr std::array<int32_t, 2> kSides40{1024, 1024};
constexpr std::array<int32_t, 18> kSides44{128,  128,  128,  1024, 256,  256,  256,  1024, 1024,
                                           1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024};

}  // namespace

LessonMedia::LessonMedia()
    : images40Slots_(squareSlots(kSides40, sidePictures.data())),
      images44Slots_(squareSlots(kSides44, pictureTextures44.data())),
      narration{narrationClips, {}, {}, false} {}

LessonMedia media;

void loadImageSet0Step(int32_t step) { loadImages0Step(media.imageSet0, step); }

}  // namespace vm::intervals_instructions
