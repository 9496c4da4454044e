/*
 * Holds the lesson's single media object and the calls that load and free its parts. Picture sets
 * 1, 14 and 37 load whole, while set 0 and the narration load in steps.
 */
#include "lessons/absolute_pitch/lesson_media.h"

#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/narration_table.h"
#include "media/shared_image_sets.h"

namespace vm::absolute_pitch {

namespace {

// One number serves as both width and height, so these pictures are square; the order is that of
// largePictureTextures.
constexpr std::array<int32_t, 10> kLargePictureWidths{1024, 1024, 256, 1024, 1024, 1024, 1024, 1024, 1024, 512};

}  // namespace

// The slots keep the addresses of the table's elements, so the table must stay in place as long as
// they are used.
std::array<PictureSlot, 10> LessonMedia::largePictureSlots(std::array<GLuint, 10>& textures) {
    std::array<PictureSlot, 10> slots{};
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = {kLargePictureWidths[i], kLargePictureWidths[i], &textures[i]};
    return slots;
}

LessonMedia::LessonMedia() : narration{narrationClips, {}, {}, false} {}

LessonMedia media;

void loadImageSet1() { loadImageSet(media.imageSet1); }
void loadImageSet14() { loadImageSet(media.imageSet14); }
void loadImageSet37() { loadImageSet(media.imageSet37); }
void freeImageSet1() { freeImageSet(media.imageSet1); }
void freeImageSet14() { freeImageSet(media.imageSet14); }
void freeImageSet37() { freeImageSet(media.imageSet37); }

void loadImageSet0Step(int32_t step) { loadImages0Step(media.imageSet0, step); }

void createNarration() { createNarrationBuffers(media.narration, kStopBase + 47); }

void loadNarrationBatch(int32_t batch) { loadNarrationBatchOf(media.narration, kNarrationBatches, batch, kStopBase + 48, kStopBase + 49); }


}  // namespace vm::absolute_pitch
