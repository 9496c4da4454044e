#include "lessons/lesson_media.h"

#include <array>
#include <cstdio>

#include "core/stop.h"
#include "media/media_tables.h"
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
        glDeleteTextures(1, slot.texture);
        *slot.texture = 0;
    }
}

void freeImageSet(LessonPictureSet& set) {
    if (!set.loaded) return;
    deleteSetTextures(set);
    set.loaded = false;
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
    }
}

void deleteNarrationBuffers(NarrationMedia& media, int32_t stopNumber) {
    if (!media.created) return;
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

}  // namespace vm
