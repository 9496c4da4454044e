#include "lessons/intervals_instructions/lesson_media.h"

#include "lessons/intervals_instructions/narration_table.h"

namespace vm::intervals_instructions {

Images0Textures images0;
std::array<GLuint, 3> extraFigureTextures{};
std::array<GLuint, 2> sidePictures{};
std::array<GLuint, 18> pictureTextures44{};

namespace {

constexpr std::array<int32_t, 2> kSides40{1024, 1024};
constexpr std::array<int32_t, 18> kSides44{128,  128,  128,  1024, 256,  256,  256,  1024, 1024,
                                           1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024};

const std::array<PictureSlot, kImages0Pictures> imageSet0Slots = images0Slots(images0);
const std::array<PictureSlot, 3> imageSet14Slots = figureSlots(extraFigureTextures);
const std::array<PictureSlot, 2> imageSet40Slots = squareSlots(kSides40, sidePictures.data());
const std::array<PictureSlot, 18> imageSet44Slots = squareSlots(kSides44, pictureTextures44.data());

}  // namespace

LessonPictureSet imageSet0{"Images0", imageSet0Slots};
LessonPictureSet imageSet14{"Images14", imageSet14Slots};
LessonPictureSet imageSet40{.archive = "Images40", .pictures = imageSet40Slots, .drawnAtFullSize = true};
LessonPictureSet imageSet44{.archive = "Images44", .pictures = imageSet44Slots, .drawnAtFullSize = true};

NarrationMedia narration{narrationClips, {}, {}, false};

void loadImageSet0Step(int32_t step) { loadImages0Step(imageSet0, step); }

}  // namespace vm::intervals_instructions
