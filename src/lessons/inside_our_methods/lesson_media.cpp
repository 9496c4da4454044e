#include "lessons/inside_our_methods/lesson_media.h"

#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/narration_table.h"
#include "media/shared_image_sets.h"

namespace vm::inside_our_methods {

Images0Textures images0;
std::array<GLuint, 3> imageSet14Textures{};
std::array<GLuint, 12> pictureTextures38{};
std::array<GLuint, 2> pictureTextures40{};
std::array<GLuint, 18> pictureTextures44{};
std::array<GLuint, 18> pictureTextures45{};
std::array<GLuint, 27> insideOurMethodsPictureTextures{};

namespace {

// The square pictures' sides, in archive order.
constexpr std::array<int32_t, 12> kSides38{512, 512, 512, 512, 512, 512, 512, 512, 512, 512, 1024, 1024};
constexpr std::array<int32_t, 2> kSides40{1024, 1024};
constexpr std::array<int32_t, 18> kSides44{128,  128,  128,  1024, 256,  256,  256,  1024, 1024,
                                           1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024};
constexpr std::array<int32_t, 18> kSides45{256,  256,  256,  256,  256,  256,  256,  1024, 1024,
                                           1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024};

// "Images35" fills its slots out of archive order: its pictures 4, 1, 2, 3
// are the string divided in halves, thirds, quarters and fifths.
std::array<PictureSlot, 7> imageSet35Slots() {
    GLuint* first = &insideOurMethodsPictureTextures[5];
    return {{{512, 512, first + 1},
             {512, 512, first + 2},
             {512, 512, first + 3},
             {512, 512, first + 0},
             {512, 512, first + 4},
             {512, 512, first + 5},
             {512, 512, first + 6}}};
}

const std::array<PictureSlot, kImages0Pictures> imageSet0Slots = images0Slots(images0);
const std::array<PictureSlot, 3> imageSet14Slots = figureSlots(imageSet14Textures);
const std::array<PictureSlot, 12> imageSet38Slots = squareSlots(kSides38, pictureTextures38.data());
const std::array<PictureSlot, 2> imageSet40Slots = squareSlots(kSides40, pictureTextures40.data());
const std::array<PictureSlot, 18> imageSet44Slots = squareSlots(kSides44, pictureTextures44.data());
const std::array<PictureSlot, 18> imageSet45Slots = squareSlots(kSides45, pictureTextures45.data());
const std::array<PictureSlot, 5> imageSet46Slots = squareSlots<5>(512, &insideOurMethodsPictureTextures[0]);
const std::array<PictureSlot, 7> imageSet35SlotTable = imageSet35Slots();
const std::array<PictureSlot, 13> imageSet47Slots = squareSlots<13>(128, &insideOurMethodsPictureTextures[12]);
const std::array<PictureSlot, 2> imageSet48Slots = squareSlots<2>(1024, &insideOurMethodsPictureTextures[25]);

// Figures 0..4: a body and four mouths each; figure 5 one whole picture;
// figures 6 and 7 the bodies of "Images14" with figure 1's mouths and the
// extra mouth as rest kind 5.
std::array<TalkingFigure, 8> makeFigures() {
    std::array<TalkingFigure, 8> figures{};
    const auto& t = images0.talkingFigures;
    for (std::size_t f = 0; f < 5; ++f) {
        figures[f].body = &t[5 * f];
        for (std::size_t m = 0; m < 4; ++m) figures[f].mouths[m] = &t[5 * f + 1 + m];
        figures[f].bodyDepth = -3.0f;
    }
    figures[5].wholePicture = &t[25];
    for (std::size_t f = 6; f < 8; ++f) {
        figures[f].body = &imageSet14Textures[f - 6];
        figures[f].mouths = figures[1].mouths;
        figures[f].restKind5 = &imageSet14Textures[2];
        figures[f].bodyDepth = -4.0f;
    }
    return figures;
}
const std::array<TalkingFigure, 8> kFigures = makeFigures();

}  // namespace

LessonPictureSet imageSet0{"Images0", imageSet0Slots};
LessonPictureSet imageSet14{"Images14", imageSet14Slots};
LessonPictureSet imageSet38{.archive = "Images38", .pictures = imageSet38Slots, .drawnAtFullSize = true};
LessonPictureSet imageSet40{.archive = "Images40", .pictures = imageSet40Slots, .drawnAtFullSize = true};
LessonPictureSet imageSet44{.archive = "Images44", .pictures = imageSet44Slots, .drawnAtFullSize = true};
LessonPictureSet imageSet45{.archive = "Images45", .pictures = imageSet45Slots, .drawnAtFullSize = true};
LessonPictureSet imageSet46{"Images46", imageSet46Slots};
LessonPictureSet imageSet35{"Images35", imageSet35SlotTable};
LessonPictureSet imageSet47{"Images47", imageSet47Slots};
LessonPictureSet imageSet48{.archive = "Images48", .pictures = imageSet48Slots, .drawnAtFullSize = true};

NarrationMedia narration{narrationClips, {}, {}, false};

const FigureTable teacherFigures{kFigures, -2.0f, kStopBase};

void loadImageSet14() { loadImageSet(imageSet14); }
void loadImageSet38() { loadImageSet(imageSet38); }
void loadImageSet40() { loadImageSet(imageSet40); }
void loadImageSet44() { loadImageSet(imageSet44); }
void loadImageSet45() { loadImageSet(imageSet45); }
bool loadImageSet46(int32_t step) { return loadPictureSetStep(imageSet46, step); }
bool loadImageSet35(int32_t step) { return loadPictureSetStep(imageSet35, step); }
bool loadImageSet47(int32_t step) { return loadPictureSetStep(imageSet47, step); }
bool loadImageSet48(int32_t step) { return loadPictureSetStep(imageSet48, step); }
void freeImageSet14() { freeImageSet(imageSet14); }
void freeImageSet38() { freeImageSet(imageSet38); }
void freeImageSet44() { freeImageSet(imageSet44); }
void freeImageSet45() { freeImageSet(imageSet45); }
void freeImageSet46() { freeImageSet(imageSet46); }

void loadImageSet0Step(int32_t step) { loadImages0Step(imageSet0, step); }

}  // namespace vm::inside_our_methods
