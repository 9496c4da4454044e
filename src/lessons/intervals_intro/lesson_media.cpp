#include "lessons/intervals_intro/lesson_media.h"

#include "lessons/intervals_intro/narration_table.h"

namespace vm::intervals_intro {

Images0Textures images0;
std::array<GLuint, 3> extraFigureTextures{};
std::array<GLuint, 12> pictureTextures38{};
std::array<GLuint, 2> sidePictures{};
std::array<GLuint, 30> slidePictures{};
std::array<GLuint, 1> overlayPicture{};

namespace {

constexpr int32_t kLargeSide = 1024;
// "Images38": ten pictures of 512, then two of 1024.
constexpr std::array<int32_t, 12> kSides38{512, 512, 512, 512, 512, 512, 512, 512, 512, 512, 1024, 1024};

const std::array<PictureSlot, kImages0Pictures> imageSet0Slots = images0Slots(images0);
const std::array<PictureSlot, 3> imageSet14Slots = figureSlots(extraFigureTextures);
const std::array<PictureSlot, 12> imageSet38Slots = squareSlots(kSides38, pictureTextures38.data());
const std::array<PictureSlot, 2> imageSet40Slots = squareSlots<2>(kLargeSide, sidePictures.data());
const std::array<PictureSlot, 12> imageSet41Slots = squareSlots<12>(kLargeSide, slidePictures.data());
const std::array<PictureSlot, 18> imageSet42Slots = squareSlots<18>(kLargeSide, slidePictures.data() + 12);
const std::array<PictureSlot, 1> imageSet43Slots = squareSlots<1>(kLargeSide, overlayPicture.data());

}  // namespace

LessonPictureSet imageSet0{"Images0", imageSet0Slots};
LessonPictureSet imageSet14{"Images14", imageSet14Slots};
LessonPictureSet imageSet38{.archive = "Images38", .pictures = imageSet38Slots, .drawnAtFullSize = true};
LessonPictureSet imageSet40{.archive = "Images40", .pictures = imageSet40Slots, .drawnAtFullSize = true};
LessonPictureSet imageSet41{.archive = "Images41", .pictures = imageSet41Slots, .drawnAtFullSize = true};
LessonPictureSet imageSet42{.archive = "Images42", .pictures = imageSet42Slots, .drawnAtFullSize = true};
LessonPictureSet imageSet43{.archive = "Images43", .pictures = imageSet43Slots, .drawnAtFullSize = true};

NarrationMedia narration{narrationClips, {}, {}, false};

void loadImageSet0Step(int32_t step) { loadImages0Step(imageSet0, step); }


}  // namespace vm::intervals_intro
