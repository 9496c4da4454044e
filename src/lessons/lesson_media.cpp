#include "lessons/lesson_media.h"

#include <array>
#include <cstdio>

#include "core/stop.h"
#include "media/media_tables.h"
#include "media/memory_counters.h"
#include "media/samples.h"
#include "media/texture_archive.h"
#include "platform/paths.h"

namespace vm {

namespace {

bool fileOpens(const std::string& name) {
    if (name.empty()) return false;
    const std::string file = resolvePath(name);
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

}  // namespace

std::string pictureSetPath(const LessonPictureSet& set) { return "images.prod/" + std::string(set.archive); }

void openPictureSet(const LessonPictureSet& set) { openTextureArchive(pictureSetPath(set)); }

void loadSetPicture(const LessonPictureSet& set, std::size_t index) {
    if (index >= set.pictures.size()) return;
    const PictureSlot& slot = set.pictures[index];
    *slot.texture = loadNextTexture(slot.width, slot.height, 0, 1);
}

void closePictureSet() { closeTextureArchive(); }

void loadImageSet(LessonPictureSet& set) {
    if (set.loaded) return;
    openPictureSet(set);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) loadSetPicture(set, i);
    closePictureSet();
    set.loaded = true;
}

void deleteSetTextures(const LessonPictureSet& set) {
    for (const PictureSlot& slot : set.pictures) {
        textureDeleted(*slot.texture);
        glDeleteTextures(1, slot.texture);
        *slot.texture = 0;
    }
}

void freeImageSet(LessonPictureSet& set) {
    if (!set.loaded) return;
    deleteSetTextures(set);
    set.loaded = false;
}

bool loadPictureSetStep(LessonPictureSet& set, int32_t step) {
    if (set.loaded) return true;
    const auto count = static_cast<int32_t>(set.pictures.size());
    if (step < 0 || step > count + 1) return false;
    if (step == 0) {
        openPictureSet(set);
        return false;
    }
    if (step <= count) {
        loadSetPicture(set, static_cast<std::size_t>(step - 1));
        return false;
    }
    closePictureSet();
    set.loaded = true;
    return true;
}

namespace {

struct Size {
    int32_t width, height;
};
// The lessons' own pictures of "Images0" (#31..#47), in archive order.
constexpr std::array<Size, 17> kImages0PictureSizes{{{152, 207},
                                                     {87, 130},
                                                     {749, 95},
                                                     {124, 95},
                                                     {350, 414},
                                                     {347, 481},
                                                     {365, 456},
                                                     {482, 286},
                                                     {480, 360},
                                                     {868, 57},
                                                     {217, 436},
                                                     {450, 641},
                                                     {843, 251},
                                                     {668, 555},
                                                     {193, 59},
                                                     {152, 207},
                                                     {85, 82}}};

}  // namespace

std::array<PictureSlot, kImages0Pictures> images0Slots(Images0Textures& textures) {
    std::array<PictureSlot, kImages0Pictures> slots{};
    slots[0] = {758, 409, &textures.overview};
    for (std::size_t i = 1; i <= 25; ++i) slots[i] = {kFigureWidth, kFigureHeight, &textures.talkingFigures[i - 1]};
    for (std::size_t i = 26; i <= 29; ++i) slots[i] = {kFigureWidth, kFigureHeight, &textures.talkingFigures[i]};
    slots[30] = {kFigureWidth, kFigureHeight, &textures.talkingFigures[25]};
    for (std::size_t i = 0; i < kImages0PictureSizes.size(); ++i)
        slots[31 + i] = {kImages0PictureSizes[i].width, kImages0PictureSizes[i].height, &textures.pictures[i]};
    return slots;
}

std::array<TalkingFigure, 8> images0TalkingFigures(const Images0Textures& textures,
                                                   const std::array<GLuint, 3>& extraFigures, float bodyDepth) {
    std::array<TalkingFigure, 8> figures{};
    for (std::size_t f = 0; f < 5; ++f) {
        figures[f].body = &textures.talkingFigures[5 * f];
        figures[f].bodyDepth = bodyDepth;
        for (std::size_t m = 0; m < 4; ++m) figures[f].mouths[m] = &textures.talkingFigures[5 * f + 1 + m];
    }
    figures[5].wholePicture = &textures.talkingFigures[25];
    for (std::size_t f = 6; f <= 7; ++f) {
        figures[f].body = &extraFigures[f - 6];
        figures[f].mouths = figures[1].mouths;
        figures[f].restKind5 = &extraFigures[2];
        figures[f].bodyDepth = -4.0f;
    }
    return figures;
}

void loadImages0Step(const LessonPictureSet& set, int32_t step) {
    if (step == 3) openPictureSet(set);
    else if (step == 4) loadSetPicture(set, 0);
    else if (step >= 17 && step <= 63) loadSetPicture(set, static_cast<std::size_t>(step - 16));
    else if (step == 64) closePictureSet();
}

void createNarrationBuffers(NarrationMedia& media, int32_t stopNumber) {
    const std::size_t slots = media.clips.size() + 2;
    media.paths.assign(slots, std::string());
    media.buffers.assign(slots, 0);
    alGetError();
    alGenBuffers(static_cast<ALsizei>(slots), media.buffers.data());
    if (alGetError() != AL_NO_ERROR) stopProgram(0, stopNumber);
    media.created = true;
    for (std::size_t k = 1; k <= media.clips.size(); ++k)
        media.paths[k] = "Sounds/" + std::string(media.clips[k - 1].fileName);
}

void loadNarrationRange(NarrationMedia& media, int32_t first, int32_t last, int32_t oggStop, int32_t wavStop) {
    for (int32_t k = first; k <= last; ++k) {
        if (k < 1 || static_cast<std::size_t>(k) > media.clips.size() || !media.created) continue;
        const auto index = static_cast<std::size_t>(k);
        const bool ogg = isOggClip(media.clips[index - 1]);
        if (!fileOpens(media.paths[index])) stopProgram(0, ogg ? oggStop : wavStop);
        if (ogg) loadOggSound(media.paths[index], media.buffers[index]);
        else loadWavSound(media.paths[index], media.buffers[index]);
        ALint bytes = 0;
        alGetBufferi(media.buffers[index], AL_SIZE, &bytes);
        alGetError();
        mediaMemory.narrationDecoded += bytes;
    }
}

void loadNarrationBatchOf(NarrationMedia& media, std::span<const NarrationBatch> batches, int32_t batch,
                          int32_t oggStop, int32_t wavStop) {
    if (batch < 0 || batch >= static_cast<int32_t>(batches.size())) return;
    const NarrationBatch& b = batches[static_cast<std::size_t>(batch)];
    loadNarrationRange(media, b.first, b.last, oggStop, wavStop);
}

void deleteNarrationBuffers(NarrationMedia& media, int32_t stopNumber) {
    if (!media.created) return;
    for (ALuint buffer : media.buffers) {
        ALint bytes = 0;
        if (buffer != 0 && alIsBuffer(buffer)) alGetBufferi(buffer, AL_SIZE, &bytes);
        mediaMemory.narrationDecoded -= bytes;
    }
    alGetError();
    alDeleteBuffers(static_cast<ALsizei>(media.buffers.size()), media.buffers.data());
    if (alGetError() != AL_NO_ERROR) stopProgram(0, stopNumber);
    media.created = false;
}

void releaseLessonSources(int32_t stopNumberBase) {
    static constexpr std::array<int32_t, 5> kOrder{kAccompanimentSource, kClickSource, kMelodySource,
                                                   kLessonMediaSource, kNarrationSource};
    alGetError();
    for (int32_t source : kOrder) {
        const ALuint name = soundSources[static_cast<std::size_t>(source)];
        alSourceStop(name);
        if (alGetError() != AL_NO_ERROR) stopProgram(0, stopNumberBase + 1);
        alSourcei(name, AL_BUFFER, 0);
        if (alGetError() != AL_NO_ERROR)
            stopProgram(0, stopNumberBase + (source == kNarrationSource ? 3 : 2));
    }
}

// ---- The archives the lessons share ----

namespace {

constexpr std::array<int32_t, 12> kSides38{512, 512, 512, 512, 512, 512, 512, 512, 512, 512, 1024, 1024};
constexpr std::array<int32_t, 2> kSides40{1024, 1024};
constexpr std::array<int32_t, 18> kSides44{128,  128,  128,  1024, 256,  256,  256,  1024, 1024,
                                           1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024};

// The slots point into the one table of textures (lessonPictures, below).
const std::array<PictureSlot, kImages0Pictures> kImages0Slots = images0Slots(lessonPictures.textures.images0);
const std::array<PictureSlot, 46> kImages1Slots = figureSlots(lessonPictures.textures.welcomeTeacher);
const std::array<PictureSlot, 3> kImages14Slots = figureSlots(lessonPictures.textures.extraFigures);
const std::array<PictureSlot, 12> kImages38Slots = squareSlots(kSides38, lessonPictures.textures.pictures38.data());
const std::array<PictureSlot, 2> kImages40Slots = squareSlots(kSides40, lessonPictures.textures.pictures40.data());
const std::array<PictureSlot, 18> kImages44Slots = squareSlots(kSides44, lessonPictures.textures.pictures44.data());

}  // namespace

SharedLessonPictures lessonPictures{{},
                                    {"Images0", kImages0Slots},
                                    {"Images1", kImages1Slots},
                                    {"Images14", kImages14Slots},
                                    {"Images38", kImages38Slots},
                                    {"Images40", kImages40Slots},
                                    {"Images44", kImages44Slots}};

std::array<TalkingFigure, 8> sharedTalkingFigures(float bodyDepth) {
    return images0TalkingFigures(lessonPictures.textures.images0, lessonPictures.textures.extraFigures, bodyDepth);
}

}  // namespace vm
