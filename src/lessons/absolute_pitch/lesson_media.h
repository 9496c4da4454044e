// Lesson 1's pictures and speech: the texture tables it draws from, the four
// archives they come from (with each picture's size, which the archives do
// not store) and its narration table of 280 slots.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <vector>

#include "lessons/lesson_drawing.h"
#include "lessons/lesson_media.h"

namespace vm::absolute_pitch {

// The narration: slot k (1..278) is narration k; 0 and 279 stay empty.
inline constexpr int32_t kNarrationSlots = 280;

// Everything the lesson loads, in one place: the texture tables it draws
// from, the picture sets that fill them, the narration, and the feedback
// teachers' timelines built from the narration's spoken lengths. Each set's
// slots point into the tables beside it, so the media is never copied.
struct LessonMedia {
    // "Images0", loaded on every entry of the lesson (it has no loaded flag), in
    // the layout every narrated lesson shares (lessons/lesson_media.h).
    Images0Textures images0;
    // "Images1": the teacher walking in on the Welcome page.
    std::array<GLuint, 46> welcomeTeacherTextures{};
    // "Images14": the bodies of teacher figures 6 and 7, and their own mouth.
    std::array<GLuint, 3> extraFigureTextures{};
    // "Images37": the large pictures.
    std::array<GLuint, 10> largePictureTextures{};

private:
    std::array<PictureSlot, kImages0Pictures> images0Slots_ = images0Slots(images0);
    std::array<PictureSlot, 46> images1Slots_ = figureSlots(welcomeTeacherTextures);
    std::array<PictureSlot, 3> images14Slots_ = figureSlots(extraFigureTextures);
    std::array<PictureSlot, 10> images37Slots_ = largePictureSlots(largePictureTextures);

public:
    LessonPictureSet imageSet0{"Images0", images0Slots_};
    LessonPictureSet imageSet1{"Images1", images1Slots_};
    LessonPictureSet imageSet14{"Images14", images14Slots_};
    LessonPictureSet imageSet37{.archive = "Images37", .pictures = images37Slots_, .drawnAtFullSize = true};

    NarrationMedia narration;

    // The six feedback teachers' rows (feedback_teachers.h), built from the
    // spoken lengths the preparation loaded (or at their first use).
    struct FeedbackTimelines {
        std::array<std::vector<TimelineRow>, 6> rows;
        bool built = false;
    } feedbackTimelines;

    LessonMedia();
    LessonMedia(const LessonMedia&) = delete;
    LessonMedia& operator=(const LessonMedia&) = delete;

private:
    static std::array<PictureSlot, 10> largePictureSlots(std::array<GLuint, 10>& textures);
};
extern LessonMedia media;

void loadImageSet1();
void loadImageSet14();
void loadImageSet37();
void freeImageSet1();
void freeImageSet14();
void freeImageSet37();

// The loader's steps of "Images0" (loadImages0Step).
void loadImageSet0Step(int32_t step);

// Generates the 280 buffers and fills the paths (stop 7047).
void createNarration();
// Decodes one of the loader's batches (0..10); stops 7048 (Ogg) and 7049 (WAV).
void loadNarrationBatch(int32_t batch);

}  // namespace vm::absolute_pitch
