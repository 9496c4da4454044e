// What the program's media hold in memory, counted where they are made and
// let go: the lesson narration as OpenAL keeps it decoded and as compressed
// bytes waiting for its cue, and the pictures as the GL keeps them (every
// level); beside them, the bytes the heap hands out in all. With
// VELMAROC_MEMORY_COUNTERS set in the environment the figures go to standard
// error at a few moments (a lesson's page changes, a lesson's picture set is
// loaded, a lesson is left), one line each, for the memory bench to read;
// unset, nothing is written.
#pragma once

#include <atomic>
#include <cstdint>

namespace vm {

struct MediaMemory {
    std::atomic<int64_t> narrationDecoded{0};     // bytes in OpenAL buffers of lesson narration
    std::atomic<int64_t> narrationCompressed{0};  // Ogg bytes held until a clip is decoded
    std::atomic<int64_t> textures{0};             // bytes of the archive pictures' textures, all levels
    std::atomic<int64_t> textureCount{0};
    std::atomic<int64_t> samplesDecoded{0};     // bytes of the sample table's Ogg sounds in OpenAL buffers
};
extern MediaMemory mediaMemory;

// The bytes a texture just made with its levels takes, from the GL's own
// sizes of level 0 (the bound 2D texture); remembered under its name so
// that textureDeleted can take them off again.
void textureMade(uint32_t name);
// Before glDeleteTextures of a name textureMade counted; other names are ignored.
void textureDeleted(uint32_t name);

// One line on standard error when the environment asks for it.
void reportMediaMemory(const char* moment);

}  // namespace vm
