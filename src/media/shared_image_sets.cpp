/*
 * Loads and frees two sets of shared textures, one picture per call, so that a caller can spread
 * the loading out. The archive reader hands out pictures in file order, and the step number merely
 * picks the slot, so steps must run upward from 0 without gaps or repeats. One archive can be open
 * at a time, so one set must be finished before the other is begun. The last step raises the
 * loaded flag, which the free functions go by.
 */
#include "media/shared_image_sets.h"

#include "media/memory_counters.h"
#include "media/texture_archive.h"

namespace vm {

std::array<GLuint, 49> noteButtonTextures{};
std::array<GLuint, 49> noteButtonLitTextures{};
std::array<GLuint, 11> learningBoxTextures{};
bool noteButtonImagesLoaded = false;

std::array<GLuint, 52> intervalButtonTextures{};
std::array<GLuint, 52> intervalButtonLitTextures{};
bool intervalButtonImagesLoaded = false;

namespace {

constexpr int32_t kKeyFaceSize = 128;

// The 0 clamps the picture at its edges instead of repeating it; loadNextTexture ignores the last
// argument.
GLuint loadKeyFace() { return loadNextTexture(kKeyFaceSize, kKeyFaceSize, 0, 1); }

template <std::size_t N>
void deleteTextures(std::array<GLuint, N>& textures) {
    for (GLuint& texture : textures) {
        // The byte count is taken off while the name still belongs to this texture. Zeroing the
        // entry afterwards matters because the GL may give a deleted name to a new texture.
        textureDeleted(texture);
        glDeleteTextures(1, &texture);
        texture = 0;
    }
}

}  // namespace

bool loadNoteButtonImages(int32_t step) {
    if (noteButtonImagesLoaded) return true;
    if (step == 0) {
        openTextureArchive("images.prod/Images36");
    } else if (step >= 1 && step <= 49) {
        noteButtonTextures[static_cast<std::size_t>(step - 1)] = loadKeyFace();
    } else if (step >= 50 && step <= 98) {
        noteButtonLitTextures[static_cast<std::size_t>(step - 50)] = loadKeyFace();
    } else if (step >= 99 && step <= 108) {
        learningBoxTextures[static_cast<std::size_t>(step - 99)] = loadKeyFace();
    } else if (step == 109) {
        learningBoxTextures[10] = loadNextTexture(512, 512, 0, 1);
    } else if (step == 110) {
        closeTextureArchive();
        noteButtonImagesLoaded = true;
        return true;
    }
    return false;
}

void freeNoteButtonImages() {
    if (!noteButtonImagesLoaded) return;
    deleteTextures(noteButtonTextures);
    deleteTextures(noteButtonLitTextures);
    deleteTextures(learningBoxTextures);
    noteButtonImagesLoaded = false;
}

bool loadIntervalButtonImages(int32_t step) {
    if (intervalButtonImagesLoaded) return true;
    if (step == 0) {
        openTextureArchive("images.prod/Images39");
    } else if (step >= 1 && step <= 49) {
        intervalButtonTextures[static_cast<std::size_t>(step - 1)] = loadKeyFace();
    } else if (step >= 50 && step <= 98) {
        intervalButtonLitTextures[static_cast<std::size_t>(step - 50)] = loadKeyFace();
    } else if (step >= 99 && step <= 101) {
        // Keys 49 to 51 come after both runs of 49 faces in the archive, so their steps need other
        // offsets: 99 - 50 = 49 here, and 102 - 53 = 49 for the lit faces.
        intervalButtonTextures[static_cast<std::size_t>(step - 50)] = loadKeyFace();
    } else if (step >= 102 && step <= 104) {
        intervalButtonLitTextures[static_cast<std::size_t>(step - 53)] = loadKeyFace();
    } else if (step == 105) {
        closeTextureArchive();
        intervalButtonImagesLoaded = true;
        return true;
    }
    return false;
}

void freeIntervalButtonImages() {
    if (!intervalButtonImagesLoaded) return;
    deleteTextures(intervalButtonTextures);
    deleteTextures(intervalButtonLitTextures);
    intervalButtonImagesLoaded = false;
}

}  // namespace vm
