// Reading and writing the fixed-size data files of this folder, each step
// reported under its call site's stop number.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/bytes.h"

namespace vm {

// Signed 32-bit fields, little-endian two's complement.
inline void putInt32(uint8_t* p, int32_t v) { putLe32(p, static_cast<uint32_t>(v)); }
inline int32_t getInt32(const uint8_t* p) { return static_cast<int32_t>(getLe32(p)); }

struct StoredFileStops {
    int32_t bind;
    int32_t open;   // reading: open; writing: create
    int32_t transfer;  // reading: read; writing: write
};

// The data file's full path, or the bind stop when no usable path results.
std::string bindStoredFile(const char* relativeName, int32_t bindStop);

// Exactly `size` bytes from the start of the file; a file that cannot be
// opened is the open stop, one that is shorter or fails to read the read stop.
std::vector<uint8_t> readStoredFile(const char* relativeName, std::size_t size, const StoredFileStops& stops);

// Replaces the file by `data` atomically; on any failure the old file stays
// and the program stops with the create or write stop.
void writeStoredFile(const char* relativeName, std::span<const uint8_t> data, const StoredFileStops& stops);

}  // namespace vm
