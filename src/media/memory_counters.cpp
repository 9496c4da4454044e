/*
 * Adds up the memory that textures take, and prints it on request with counters that other code
 * keeps. textureMade asks the GL for the size of the texture bound at that moment, so it must run
 * while the new texture is still bound. The figure is stored under the texture's name, and
 * textureDeleted subtracts exactly that figure. The map has no lock, so both calls belong on the
 * thread that holds the GL context.
 */
#include "media/memory_counters.h"

#include <GL/gl.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <unordered_map>

namespace vm {

MediaMemory mediaMemory;

namespace {

std::unordered_map<uint32_t, int64_t>& textureSizes() {
    static std::unordered_map<uint32_t, int64_t> sizes;
    return sizes;
}

// The environment is looked up once, at the first call. Even an empty value turns the counters on,
// since the test is for presence.
bool reporting() {
    static const bool on = std::getenv("VELMAROC_MEMORY_COUNTERS") != nullptr;
    return on;
}

}  // namespace

void textureMade(uint32_t name) {
    if (!reporting()) return;
    GLint width = 0, height = 0, minFilter = 0, maxLevel = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &minFilter);
    glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &maxLevel);
    int64_t w = width, h = height;
    int64_t bytes = w * h * 4;
    // A filter without levels, or a texture capped at level 0, holds level 0 alone.
    const bool levels = minFilter != GL_LINEAR && minFilter != GL_NEAREST && maxLevel > 0;
    // Each level halves both sides, and a side that has reached 1 stays there. A 4 x 2 texture
    // counts 32 bytes, then 8 for 2 x 1 and 4 for 1 x 1: 44 in all.
    while (levels && (w > 1 || h > 1)) {
        w = w > 1 ? w / 2 : 1;
        h = h > 1 ? h / 2 : 1;
        bytes += w * h * 4;
    }
    auto& sizes = textureSizes();
    // A name counted before has its old figure replaced, so the count of textures stays as it was.
    if (auto old = sizes.find(name); old != sizes.end()) mediaMemory.textures -= old->second;
    else ++mediaMemory.textureCount;
    sizes[name] = bytes;
    mediaMemory.textures += bytes;
}

void textureDeleted(uint32_t name) {
    if (!reporting()) return;
    auto& sizes = textureSizes();
    auto it = sizes.find(name);
    if (it == sizes.end()) return;
    mediaMemory.textures -= it->second;
    --mediaMemory.textureCount;
    sizes.erase(it);
}

void reportMediaMemory(const char* moment) {
    if (!reporting()) return;
    // Beside the media, what the heap hands out in all: the rest of it, up to
    // its resident size, is free memory it keeps.
    const struct mallinfo2 heap = mallinfo2();
    std::fprintf(stderr,
                 "media memory (%s): narration decoded %lld kB, narration compressed %lld kB, textures %lld kB "
                 "(%lld), samples decoded %lld kB, heap in use %lld kB\n",
                 moment, static_cast<long long>(mediaMemory.narrationDecoded / 1024),
                 static_cast<long long>(mediaMemory.narrationCompressed / 1024),
                 static_cast<long long>(mediaMemory.textures / 1024),
                 static_cast<long long>(mediaMemory.textureCount.load()),
                 static_cast<long long>(mediaMemory.samplesDecoded / 1024),
                 static_cast<long long>((heap.uordblks + heap.hblkhd) / 1024));
    std::fflush(stderr);
}

}  // namespace vm
