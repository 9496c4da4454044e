/*
 * Builds the lesson's one media object, whose picture slots point at texture tables inside that
 * same object, and hands the loader's steps on to the shared loader for its first picture set.
 */
#include "lessons/intervals_intro/lesson_media.h"

#include "lessons/intervals_intro/narration_table.h"

namespace vm::intervals_intro {

namespace {

constexpr int32_t kLargeSide = 1024;
// "Images38": ten pictures of 512, then two of 1024.
constexpr std::array<int32_t, 12> kSides38{512, 512, 512, 512, 512, 512, 512, 512, 512, 512, 1024, 1024};

}  // namespace

// The second slide set starts 12 places into slidePictures, behind the first set's 0 to 11; its 18
// slots end at 29, the table's last.
LessonMedia::LessonMedia()
    : images38Slots_(squareSlots(kSides38, pictureTextures38.data())),
      images40Slots_(squareSlots<2>(kLargeSide, sidePictures.data())),
      images41Slots_(squareSlots<12>(kLargeSide, slidePictures.data())),
      images42Slots_(squareSlots<18>(kLargeSide, slidePictures.data() + 12)),
      images43Slots_(squareSlots<1>(kLargeSide, overlayPicture.data())),
      narration{narrationClips, {}, {}, false} {}

LessonMedia media;

void loadImageSet0Step(int32_t step) { loadImages0Step(media.imageSet0, step); }


}  // namespace vm::intervals_intro
