#include "lessons/instructions/lesson_media.h"

#include "lessons/instructions/narration_table.h"
#include "media/shared_image_sets.h"

namespace vm::instructions {

Images0Textures images0;
std::array<GLuint, 46> welcomeTeacherTextures{};
std::array<GLuint, 3> extraFigureTextures{};
std::array<GLuint, 12> pictureTextures38{};
std::array<GLuint, 18> pictureTextures44{};

namespace {

// The square pictures' sides, in archive order.
constexpr std::array<int32_t, 12> kSides38{512, 512, 512, 512, 512, 512, 512, 512, 512, 512, 1024, 1024};
constexpr std::array<int32_t, 18> kSides44{128,  128,  128,  1024, 256,  256,  256,  1024, 1024,
                                           1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024};

const std::array<PictureSlot, kImages0Pictures> imageSet0Slots = images0Slots(images0);
const std::array<PictureSlot, 46> imageSet1Slots = figureSlots(welcomeTeacherTextures);
const std::array<PictureSlot, 3> imageSet14Slots = figureSlots(extraFigureTextures);
const std::array<PictureSlot, 12> imageSet38Slots = squareSlots(kSides38, pictureTextures38.data());
const std::array<PictureSlot, 18> imageSet44Slots = squareSlots(kSides44, pictureTextures44.data());

}  // namespace

LessonPictureSet imageSet0{"Images0", imageSet0Slots};
LessonPictureSet imageSet1{"Images1", imageSet1Slots};
LessonPictureSet imageSet14{"Images14", imageSet14Slots};
LessonPictureSet imageSet38{.archive = "Images38", .pictures = imageSet38Slots, .drawnAtFullSize = true};
LessonPictureSet imageSet44{.archive = "Images44", .pictures = imageSet44Slots, .drawnAtFullSize = true};

NarrationMedia narration{narrationClips, {}, {}, false};

void loadImageSet1() { loadImageSet(imageSet1); }
void loadImageSet14() { loadImageSet(imageSet14); }
void loadImageSet38() { loadImageSet(imageSet38); }
void loadImageSet44() { loadImageSet(imageSet44); }
void loadImageSet0Step(int32_t step) { loadImages0Step(imageSet0, step); }

}  // namespace vm::instructions
