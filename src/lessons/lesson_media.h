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

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lessons/narration_clips.h"

namespace vm {

// One picture of an archive: its size (the archive does not store it) and the
// texture name it is loaded into.
struct PictureSlot {
    int32_t width;
    int32_t height;
    GLuint* texture;
};

struct LessonPictureSet {
    std::string_view archive;               // "Images1": below the data folder's "images.prod/"
    std::span<const PictureSlot> pictures;  // archive order
    bool loaded = false;
};

// The archive's name below the data folder: "images.prod/" + its name.
std::string pictureSetPath(const LessonPictureSet& set);

// Step by step, for loaders spread over frames: open the set's archive,
// load its picture `index` (clamped, mipmapped), close the archive.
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

// A lesson's narration: element k of the paths and buffers belongs to clip k
// (1..count); elements 0 and count + 1 stay empty.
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
// Decodes clips first..last into their buffers. A clip whose file cannot be
// opened stops with oggStop or wavStop by its kind; a damaged file stops in
// the decoder with the decoder's own number.
void loadNarrationRange(NarrationMedia& media, int32_t first, int32_t last, int32_t oggStop, int32_t wavStop);
// Deletes all buffers in one call when they exist; an OpenAL error stops
// with stopNumber.
void deleteNarrationBuffers(NarrationMedia& media, int32_t stopNumber);

// The sources a lesson may have used, stopped and emptied in this order:
// accompaniment, click, melody, the spare one, narration. An OpenAL error
// after a stop stops with base + 1; after emptying one with base + 2, or
// base + 3 for the narration source.
void releaseLessonSources(int32_t stopNumberBase);

}  // namespace vm
