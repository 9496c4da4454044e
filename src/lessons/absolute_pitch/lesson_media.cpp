#include "lessons/absolute_pitch/lesson_media.h"

#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/narration_table.h"
#include "media/shared_image_sets.h"

namespace vm::absolute_pitch {

Images0Textures images0;
std::array<GLuint, 46> welcomeTeacherTextures{};
std::array<GLuint, 3> extraFigureTextures{};
std::array<GLuint, 10> largePictureTextures{};

namespace {

constexpr std::array<int32_t, 10> kLargePictureWidths{1024, 1024, 256, 1024, 1024, 1024, 1024, 1024, 1024, 512};

std::array<PictureSlot, 10> makeImageSet37() {
    std::array<PictureSlot, 10> slots{};
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i] = {kLargePictureWidths[i], kLargePictureWidths[i], &largePictureTextures[i]};
    return slots;
}

const std::array<PictureSlot, kImages0Pictures> imageSet0Slots = images0Slots(images0);
const std::array<PictureSlot, 46> imageSet1Slots = figureSlots(welcomeTeacherTextures);
const std::array<PictureSlot, 3> imageSet14Slots = figureSlots(extraFigureTextures);
const std::array<PictureSlot, 10> imageSet37Slots = makeImageSet37();

}  // namespace

LessonPictureSet imageSet0{"Images0", imageSet0Slots};
LessonPictureSet imageSet1{"Images1", imageSet1Slots};
LessonPictureSet imageSet14{"Images14", imageSet14Slots};
LessonPictureSet imageSet37{.archive = "Images37", .pictures = imageSet37Slots, .drawnAtFullSize = true};

NarrationMedia narration{narrationClips, {}, {}, false};

void loadImageSet1() { loadImageSet(imageSet1); }
void loadImageSet14() { loadImageSet(imageSet14); }
void loadImageSet37() { loadImageSet(imageSet37); }
void freeImageSet1() { freeImageSet(imageSet1); }
void freeImageSet14() { freeImageSet(imageSet14); }
void freeImageSet37() { freeImageSet(imageSet37); }

void loadImageSet0Step(int32_t step) { loadImages0Step(imageSet0, step); }

void createNarration() { createNarrationBuffers(narration, kStopBase + 47); }

void loadNarrationBatch(int32_t batch) { loadNarrationBatchOf(narration, kNarrationBatches, batch, kStopBase + 48, kStopBase + 49); }


}  // namespace vm::absolute_pitch
