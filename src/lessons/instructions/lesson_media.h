// Lesson 2's pictures and speech: the texture tables it draws from, the
// archives they come from (with each picture's size, which the archives do
// not store), its narration of 299 clips, and the release of everything it
// holds when it is left.
#pragma once

#include <GL/gl.h>

#include <array>
#include <cstdint>
#include <vector>

#include "lessons/lesson_drawing.h"
#include "lessons/lesson_media.h"

namespace vm::instructions {

// The narration: slot k (1..299) is narration k; 0 and 300 stay empty.
inline constexpr int32_t kNarrationSlots = 301;

// Everything the lesson loads, in one place: the texture tables it draws
// from, the picture sets that fill them, the narration, and the teacher's
// timelines built from the narration's spoken lengths. Each set's slots
// point into the tables beside it, so the media is never copied.
struct LessonMedia {
    // "Images0", loaded on every entry (it has no loaded flag), in the layout
    // every narrated lesson shares (lessons/lesson_media.h).
    Images0Textures images0;
    // "Images1": the teacher's pictures of the Welcome page.
    std::array<GLuint, 46> welcomeTeacherTextures{};
    // "Images14": the bodies of teacher figures 6 and 7 and their mouth.
    std::array<GLuint, 3> extraFigureTextures{};
    // "Images38": the learning box's pictures and the two "Silent Night" scores.
    std::array<GLuint, 12> pictureTextures38{};
    // "Images44": the arrow and flute pictures. Once loaded they stay for the
    // rest of the run: later entries draw the textures of the first.
    std::array<GLuint, 18> pictureTextures44{};

private:
    std::array<PictureSlot, kImages0Pictures> images0Slots_ = images0Slots(images0);
    std::array<PictureSlot, 46> images1Slots_ = figureSlots(welcomeTeacherTextures);
    std::array<PictureSlot, 3> images14Slots_ = figureSlots(extraFigureTextures);
    std::array<PictureSlot, 12> images38Slots_;
    std::array<PictureSlot, 18> images44Slots_;

public:
    LessonPictureSet imageSet0{"Images0", images0Slots_};
    LessonPictureSet imageSet1{"Images1", images1Slots_};
    LessonPictureSet imageSet14{"Images14", images14Slots_};
    LessonPictureSet imageSet38{.archive = "Images38", .pictures = images38Slots_, .drawnAtFullSize = true};
    LessonPictureSet imageSet44{.archive = "Images44", .pictures = images44Slots_, .drawnAtFullSize = true};

    NarrationMedia narration;

    // The teacher's timeline (teacher.h) for a failed and an accepted take,
    // built from the spoken lengths the preparation loaded (or at first use).
    struct TeacherTimelines {
        std::vector<TimelineRow> failed, accepted;
        bool built = false;
    } teacherTimelines;

    LessonMedia();
    LessonMedia(const LessonMedia&) = delete;
    LessonMedia& operator=(const LessonMedia&) = delete;
};
extern LessonMedia media;

void loadImageSet1();
void loadImageSet14();
void loadImageSet38();
void loadImageSet44();

// The loader's steps of "Images0" (loadImages0Step).
void loadImageSet0Step(int32_t step);

}  // namespace vm::instructions
