/*
 * Owns the lesson's textures and narration in one static object and gives the topics thin calls
 * that load or free one picture set at a time. The constructor pairs each archive picture with its
 * size and with the address of the texture number it fills. The teacher's figures point at those
 * same texture numbers, so they are built once at start-up and still show whatever a later load
 * puts there. Within this file the objects are constructed in the order they are written, so the
 * media has to stay above the figure array, and that array above the figure table.
 */
#include "lessons/inside_our_methods/lesson_media.h"

#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/narration_table.h"
#include "media/shared_image_sets.h"

namespace vm::inside_our_methods {

namespace {

// The square pictures' sides, in archive order.
constexpr std::array<int32_t, 12> kSides38{512, 512, 512, 512, 512, 512, 512, 512, 512, 512, 1024, 1024};
// In these side tables entry i belongs to the archive's picture i + 1, so both the order and the
// length have to follow the archive. Each length also has to equal that of the matching texture
// table and slot array in LessonMedia.
constexpr std::array<int32_t, 2> kSides40{1024, 1024};
// The sizes do not simply grow: picture 4 is already 1024 wide, between three pictures of 128 and
// three of 256. Sorting or grouping the entries would give pictures the wrong size.
constexpr std::array<int32_t, 18> kSides44{128,  128,  128,  1024, 256,  256,  256,  1024, 1024,
                                           1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024};
// Seven pictures of 256 come first, then eleven of 1024, which makes the 18 slots.
constexpr std::array<int32_t, 18> kSides45{256,  256,  256,  256,  256,  256,  256,  1024, 1024,
                                           1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024};

// "Images35" fills its slots out of archive order: its pictures 4, 1, 2, 3
// are the string divided in halves, thirds, quarters and fifths.
std::array<PictureSlot, 7> imageSet35Slots(std::array<GLuint, 27>& textures) {
    // "Images35" owns entries 5 to 11 of the shared table, straight after the five entries of
    // "Images46".
    GLuint* first = &textures[5];
    // The rows stand in archive order and only the target varies: pictures 1, 2 and 3 go to
    // entries 6, 7 and 8, picture 4 goes back to entry 5, and pictures 5 to 7 go to entries 9 to
    // 11. Drawing code that counts up from entry 5 therefore meets halves, thirds, quarters and
    // fifths in turn.
    return {{{512, 512, first + 1},
             {512, 512, first + 2},
             {512, 512, first + 3},
             {512, 512, first + 0},
             {512, 512, first + 4},
             {512, 512, first + 5},
             {512, 512, first + 6}}};
}

}  // namespace

// Members are initialised in the order the class declares them, so the texture tables exist before
// the slots take their addresses, and the slots before the sets that refer to them. Four sets
// share the 27-entry table without gaps: 0 to 4, 5 to 11, 12 to 24, and 25 to 26. A change to one
// set's picture count moves the start of each set after it, and the offsets 5, 12 and 25 have to
// move along.
LessonMedia::LessonMedia()
    : images38Slots_(squareSlots(kSides38, pictureTextures38.data())),
      images40Slots_(squareSlots(kSides40, pictureTextures40.data())),
      images44Slots_(squareSlots(kSides44, pictureTextures44.data())),
      images45Slots_(squareSlots(kSides45, pictureTextures45.data())),
      images46Slots_(squareSlots<5>(512, &insideOurMethodsPictureTextures[0])),
      images35Slots_(imageSet35Slots(insideOurMethodsPictureTextures)),
      images47Slots_(squareSlots<13>(128, &insideOurMethodsPictureTextures[12])),
      images48Slots_(squareSlots<2>(1024, &insideOurMethodsPictureTextures[25])),
      narration{narrationClips, {}, {}, false} {}

// Made before the figures below, which point into it.
LessonMedia media;

namespace {

// Figures 0..4: a body and four mouths each; figure 5 one whole picture;
// figures 6 and 7 the bodies of "Images14" with figure 1's mouths and the
// extra mouth as rest kind 5.
std::array<TalkingFigure, 8> makeFigures() {
    // Fields that a figure does not set below keep their defaults, such as the whole picture of
    // figures 0 to 4 or the body of figure 5.
    std::array<TalkingFigure, 8> figures{};
    // The figures store addresses into this table, not texture numbers, because no picture has
    // been loaded yet when they are built.
    const auto& t = media.images0.talkingFigures;
    // Each figure takes five consecutive textures, the body first. Figure 3, for example, has its
    // body at 15 and its mouths at 16 to 19, so the five figures use up 0 to 24.
    for (std::size_t f = 0; f < 5; ++f) {
        figures[f].body = &t[5 * f];
        for (std::size_t m = 0; m < 4; ++m) figures[f].mouths[m] = &t[5 * f + 1 + m];
        figures[f].bodyDepth = -3.0f;
    }
    // The first texture after the five groups of five; this figure has no separate body or mouths.
    figures[5].wholePicture = &t[25];
    // Has to run after the loop above, because it copies the mouth pointers that loop gave to
    // figure 1. These two figures therefore need both "Images0" and "Images14" loaded to be drawn
    // complete.
    for (std::size_t f = 6; f < 8; ++f) {
        // Subtracting 6 maps figures 6 and 7 to textures 0 and 1; texture 2 is the rest mouth they
        // share.
        figures[f].body = &media.imageSet14Textures[f - 6];
        figures[f].mouths = figures[1].mouths;
        figures[f].restKind5 = &media.imageSet14Textures[2];
        // These bodies get a depth of their own, -4 where figures 0 to 4 have -3.
        figures[f].bodyDepth = -4.0f;
    }
    return figures;
}
// Initialised at start-up after the media above, and constant from then on; a later load changes
// the texture numbers pointed at, not this array.
const std::array<TalkingFigure, 8> kFigures = makeFigures();

}  // namespace

// The stop base passed here is the lesson's own 19000, the same one its other stop numbers are
// counted from.
const FigureTable teacherFigures{kFigures, -2.0f, kStopBase};

// These five calls take no step: each one hands the whole set over in a single call, unlike the
// stepwise loaders that follow.
void loadImageSet14() { loadImageSet(media.imageSet14); }
void loadImageSet38() { loadImageSet(media.imageSet38); }
void loadImageSet40() { loadImageSet(media.imageSet40); }
void loadImageSet44() { loadImageSet(media.imageSet44); }
void loadImageSet45() { loadImageSet(media.imageSet45); }
// The step goes through unchanged, so the caller keeps the count and goes on until it gets true.
// "Images46" has five pictures, so its steps are 0 to open, 1 to 5 to load and 6 to close.
bool loadImageSet46(int32_t step) { return loadPictureSetStep(media.imageSet46, step); }
bool loadImageSet35(int32_t step) { return loadPictureSetStep(media.imageSet35, step); }
bool loadImageSet47(int32_t step) { return loadPictureSetStep(media.imageSet47, step); }
bool loadImageSet48(int32_t step) { return loadPictureSetStep(media.imageSet48, step); }
// Only these five sets have a release call of their own here; the sets 40, 35, 47 and 48 have a
// loader but no counterpart in this group.
void freeImageSet14() { freeImageSet(media.imageSet14); }
void freeImageSet38() { freeImageSet(media.imageSet38); }
void freeImageSet44() { freeImageSet(media.imageSet44); }
void freeImageSet45() { freeImageSet(media.imageSet45); }
void freeImageSet46() { freeImageSet(media.imageSet46); }

// Follows the preparation's own step numbers instead of counting from 0, and returns nothing, so
// the caller has to know that step 64 is the last one.
void loadImageSet0Step(int32_t step) { loadImages0Step(media.imageSet0, step); }

}  // namespace vm::inside_our_methods
