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

constexpr int32_t kFigureWidth = 190;
constexpr int32_t kFigureHeight = 210;
constexpr int32_t kLargeSide = 1024;

template <std::size_t N>
std::array<PictureSlot, N> squareSlots(int32_t side, GLuint* textures, int32_t firstLargeSlot = 0) {
    std::array<PictureSlot, N> slots{};
    for (std::size_t i = 0; i < N; ++i) {
        const int32_t s = static_cast<int32_t>(i) < firstLargeSlot ? side : kLargeSide;
        slots[i] = {s, s, &textures[i]};
    }
    return slots;
}

const std::array<PictureSlot, kImages0Pictures> imageSet0Slots = images0Slots(images0);
const std::array<PictureSlot, 3> imageSet14Slots = [] {
    std::array<PictureSlot, 3> slots{};
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = {kFigureWidth, kFigureHeight, &extraFigureTextures[i]};
    return slots;
}();
const std::array<PictureSlot, 12> imageSet38Slots = squareSlots<12>(512, pictureTextures38.data(), 10);
const std::array<PictureSlot, 2> imageSet40Slots = squareSlots<2>(kLargeSide, sidePictures.data());
const std::array<PictureSlot, 12> imageSet41Slots = squareSlots<12>(kLargeSide, slidePictures.data());
const std::array<PictureSlot, 18> imageSet42Slots = squareSlots<18>(kLargeSide, slidePictures.data() + 12);
const std::array<PictureSlot, 1> imageSet43Slots = squareSlots<1>(kLargeSide, overlayPicture.data());

}  // namespace

LessonPictureSet imageSet0{"Images0", imageSet0Slots};
LessonPictureSet imageSet14{"Images14", imageSet14Slots};
LessonPictureSet imageSet38{"Images38", imageSet38Slots};
LessonPictureSet imageSet40{"Images40", imageSet40Slots};
LessonPictureSet imageSet41{"Images41", imageSet41Slots};
LessonPictureSet imageSet42{"Images42", imageSet42Slots};
LessonPictureSet imageSet43{"Images43", imageSet43Slots};

NarrationMedia narration{narrationClips, {}, {}, false};

void loadImageSet0Step(int32_t step) { loadImages0Step(imageSet0, step); }

void loadNarrationBatch(int32_t batch) {
    if (batch < 0 || batch >= static_cast<int32_t>(kNarrationBatches.size())) return;
    const NarrationBatch& b = kNarrationBatches[static_cast<std::size_t>(batch)];
    loadNarrationRange(narration, b.first, b.last, 19048, 19049);
}

void loadWavNarration() { loadNarrationRange(narration, kWavBatch.first, kWavBatch.last, 19048, 19049); }

void freeLessonMedia() {
    freeImageSet(imageSet38);
    freeImageSet(imageSet14);
    deleteSetTextures(imageSet0);
    releaseLessonSources(19000);
    deleteNarrationBuffers(narration, 19004);
}

}  // namespace vm::intervals_intro
