// What a narrated lesson holds while it runs: its picture sets (texture
// archives of the data folder, read in archive order, one loaded flag per
// set) and its recorded speech (one OpenAL buffer per narration clip). Both
// are made while the lesson's preparation runs and released when the lesson
// is left. Each lesson keeps its own sets and table, so one lesson's release
// never deletes another's textures; the program-wide sets (note buttons,
// interval buttons) keep their own flags in media/shared_image_sets.h.
#pragma once

#include <AL/al.h>
#include <GL/gl.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/lesson_drawing.h"
#include "lessons/narration_clips.h"

namespace vm {

// One picture of an archive: its size (the archive does not store it) and the
// texture name it is loaded into.
struct PictureSlot {
    int32_t width;
    int32_t height;
    GLuint* texture;
};

// The teacher's figures all have one size.
inline constexpr int32_t kFigureWidth = 190;
inline constexpr int32_t kFigureHeight = 210;

// Slots of teacher figures, one texture each, in archive order.
template <std::size_t N>
std::array<PictureSlot, N> figureSlots(std::array<GLuint, N>& textures) {
    std::array<PictureSlot, N> slots{};
    for (std::size_t i = 0; i < N; ++i) slots[i] = {kFigureWidth, kFigureHeight, &textures[i]};
    return slots;
}

// Slots of square pictures into consecutive textures from `textures`: each
// with its own side, or all with one side.
template <std::size_t N>
std::array<PictureSlot, N> squareSlots(const std::array<int32_t, N>& sides, GLuint* textures) {
    std::array<PictureSlot, N> slots{};
    for (std::size_t i = 0; i < N; ++i) slots[i] = {sides[i], sides[i], &textures[i]};
    return slots;
}
template <std::size_t N>
std::array<PictureSlot, N> squareSlots(int32_t side, GLuint* textures) {
    std::array<PictureSlot, N> slots{};
    for (std::size_t i = 0; i < N; ++i) slots[i] = {side, side, &textures[i]};
    return slots;
}

struct LessonPictureSet {
    std::string_view archive;               // "Images1": below the data folder's "images.prod/"
    std::span<const PictureSlot> pictures;  // archive order
    bool loaded = false;
    // Every picture of the set that the lessons draw is drawn at its own size
    // or larger, so its smaller levels would never be sampled.
    bool drawnAtFullSize = false;
};

// The archive's name below the data folder: "images.prod/" + its name.
std::string pictureSetPath(const LessonPictureSet& set);

// Step by step, for loaders spread over frames: open the set's archive,
// load its picture `index` (clamped, mipmapped unless the set is drawn at
// full size), close the archive.
void openPictureSet(const LessonPictureSet& set);
void loadSetPicture(const LessonPictureSet& set, std::size_t index);
void closePictureSet();

// The whole set in one call, unless it is loaded; then the flag is set.
void loadImageSet(LessonPictureSet& set);
// Deletes the set's textures (one name per call) and zeroes their names,
// when the flag is set; then clears the flag.
void freeImageSet(LessonPictureSet& set);
// Deletes every texture of the set whatever its flag says (a set loaded on
// every entry of its lesson, which has no flag).
void deleteSetTextures(const LessonPictureSet& set);

// Of a set a page draws, the pictures it draws where that is not all of
// them: bit i for picture i in archive order.
struct DrawnPictures {
    LessonPictureSet* set = nullptr;
    uint64_t pictures = 0;
};

// A lesson whose pages name every set they draw holds a set only while a page
// that draws it runs, and of a set only the pictures the page draws. Of
// `paged` (the sets the lesson's pages name), every set loaded that `drawn`
// (the sets of the page being entered) does not hold is freed and put aside,
// and a set it draws in part (`pictures`) keeps only those pictures; the
// allocator gives the memory back; then every set of `drawn` that was put
// aside is loaded again, and every loaded one gets the pictures the page
// draws, so that the page finds loaded just what it would have found had
// nothing been freed. Until the lesson is left, a set the running page does
// not draw that the lesson loads is put aside at once instead, and a set it
// draws in part is loaded in part. What was put aside is forgotten when the
// lesson is left.
void holdOnlyDrawnSets(std::span<LessonPictureSet* const> paged, std::span<LessonPictureSet* const> drawn,
                       std::span<const DrawnPictures> pictures = {});
// The same for a state the lesson enters without a change of page, at its
// first frame: the sets it draws get the pictures it draws, and its sets are
// the running page's from here; nothing is freed.
void drawOnlyDrawnPictures(std::span<LessonPictureSet* const> paged, std::span<LessonPictureSet* const> drawn,
                           std::span<const DrawnPictures> pictures = {});
// A lesson left: every set loaded since it began is freed, what was put
// aside and the running page are forgotten.
void releaseLessonPictures();
// A set put aside by holdOnlyDrawnSets is loaded again and true given; any
// other set gives false. For a page the lesson enters without a change of
// page (a state of its own work), whose first frame finds the set missing.
bool restoreSetPutAside(LessonPictureSet& set);

// One step of loading a set over several frames: a set already loaded gives
// true at once; step 0 opens the archive, steps 1..n load its pictures, step
// n + 1 closes it, sets the flag and gives true; steps 0..n give false, and
// a step beyond n + 1 does nothing and gives false.
bool loadPictureSetStep(LessonPictureSet& set, int32_t step);

// ---- "Images0" ----
// Every narrated lesson loads "Images0" in its preparation, in one layout:
// #0 (758 x 409) is read and uploaded but not drawn; #1..#25 are the talking
// figures 0..4 (body 5f, mouths 5f + 1 .. 5f + 4), #26..#29 entries 26..29,
// #30 entry 25 (figure 5, one whole picture), all 190 x 210; #31..#47 the
// seventeen pictures of the lessons.
struct Images0Textures {
    GLuint overview = 0;
    std::array<GLuint, 30> talkingFigures{};
    std::array<GLuint, 17> pictures{};
};
inline constexpr std::size_t kImages0Pictures = 48;
std::array<PictureSlot, kImages0Pictures> images0Slots(Images0Textures& textures);
// The talking figures of "Images0" (0..4 body and mouths, 5 one whole
// picture) and the two of "Images14" (6 and 7, with figure 1's mouths and a
// rest mouth of their own), as every narrated lesson draws them; figures
// 0..4 stand at bodyDepth.
std::array<TalkingFigure, 8> images0TalkingFigures(const Images0Textures& textures,
                                                   const std::array<GLuint, 3>& extraFigures, float bodyDepth);
// The preparation's steps of "Images0": step 3 opens it, step 4 reads #0,
// steps 17..46 read #1..#30 and 47..63 #31..#47, step 64 closes it. Other
// steps do nothing.
void loadImages0Step(const LessonPictureSet& set, int32_t step);
// Whether a preparation left "Images0" open between its steps 3 and 64, and
// closing it then (nothing when it is not open).
bool images0ArchiveOpen();
void closeImages0Archive();

// ---- The archives the lessons share ----
// Each archive has one layout, and one lesson runs at a time: every lesson
// loads these sets into one table of textures and frees what it loaded when
// it is left (the sets' flags say what is loaded; "Images0" is loaded on
// every entry and has none).
struct SharedLessonTextures {
    Images0Textures images0;
    std::array<GLuint, 46> welcomeTeacher{};  // "Images1": the teacher walking in on a Welcome page
    std::array<GLuint, 3> extraFigures{};     // "Images14": the bodies of figures 6 and 7, and their mouth
    std::array<GLuint, 12> pictures38{};      // "Images38": ten of 512 pixels, then two of 1024 (the wide scores)
    std::array<GLuint, 2> pictures40{};       // "Images40": two of 1024 (the side pictures)
    std::array<GLuint, 18> pictures44{};      // "Images44": arrows, cards and screens
};
struct SharedLessonPictures {
    SharedLessonTextures textures;
    LessonPictureSet images0;
    LessonPictureSet images1;
    LessonPictureSet images14;
    LessonPictureSet images38;
    LessonPictureSet images40;
    LessonPictureSet images44;
};
extern SharedLessonPictures lessonPictures;
// The talking figures of the shared "Images0" and "Images14" (figures 0..4
// at bodyDepth), as every narrated lesson draws them.
std::array<TalkingFigure, 8> sharedTalkingFigures(float bodyDepth);

// A lesson's narration: element k of the paths and buffers belongs to clip k
// (1..count); elements 0 and count + 1 stay empty. An Ogg clip is held as its
// compressed bytes once loaded and decoded into its buffer shortly before it
// plays (narrationBuffer, keepNarrationAhead); a WAV clip (a short sound) is
// decoded when it is loaded.
struct NarrationMedia {
    std::span<const NarrationClip> clips;  // clip k is clips[k - 1]
    std::vector<std::string> paths;
    std::vector<ALuint> buffers;
    bool created = false;
};

// Generates every buffer in one call and fills the paths, names below the data
// folder ("Sounds/" + the clip's file). An OpenAL error stops with
// stopNumber.
void createNarrationBuffers(NarrationMedia& media, int32_t stopNumber);
// Loads clips first..last: a WAV clip into its buffer, an Ogg clip as its
// compressed bytes (decoded once on the way, so that a damaged file is found
// here). A clip whose file cannot be opened stops with oggStop or wavStop by
// its kind; a damaged file stops in the decoder with the decoder's own number.
void loadNarrationRange(NarrationMedia& media, int32_t first, int32_t last, int32_t oggStop, int32_t wavStop);
// The same for one batch of a lesson's table; a batch number outside it loads nothing.
void loadNarrationBatchOf(NarrationMedia& media, std::span<const NarrationBatch> batches, int32_t batch,
                          int32_t oggStop, int32_t wavStop);
// Deletes all buffers in one call when they exist; an OpenAL error stops
// with stopNumber. What the clips held goes too, so do the picture sets that
// were loaded since and are loaded still (the lesson is being left), and the
// allocator gives the memory freed back to the system.
void deleteNarrationBuffers(NarrationMedia& media, int32_t stopNumber);

// Clip k's buffer, holding the clip: an Ogg clip not decoded yet is taken
// from the decoding worker (waiting for it when it is on that clip) or
// decoded here. A clip that was never loaded gives its buffer as it is.
ALuint narrationBuffer(NarrationMedia& media, int32_t k);
// The clips about to play: those not decoded yet go to the decoding worker,
// those it finished into their buffers; every other decoded Ogg clip that no
// source holds is emptied again.
void keepNarrationAhead(NarrationMedia& media, std::span<const int32_t> upcoming);
// Waits, at most limit, until the worker has decoded clip k, which
// keepNarrationAhead asked for.
bool waitForNarrationDecoded(int32_t k, std::chrono::milliseconds limit);

// The sources a lesson may have used, stopped and emptied in this order:
// accompaniment, click, melody, the spare one, narration. An OpenAL error
// after a stop stops with base + 1; after emptying one with base + 2, or
// base + 3 for the narration source.
void releaseLessonSources(int32_t stopNumberBase);

}  // namespace vm
