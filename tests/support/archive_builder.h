// Hand-made texture archives for the reader's tests: size fields written any
// way a test likes, and zlib streams of an exact length, so that fields and
// data can be put at chosen offsets around the 32 KB block ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

inline constexpr std::size_t kBlock = 32768;

// Deterministic RGBA bytes for a width x height picture (seeded by `seed`).
std::vector<uint8_t> patternPicture(int32_t width, int32_t height, uint32_t seed);

// A valid zlib stream of `data` made of stored blocks and padded with empty
// stored blocks to exactly `length` bytes. Needs length >= minimumStoredLength.
std::vector<uint8_t> storedZlib(const std::vector<uint8_t>& data, std::size_t length);
std::size_t minimumStoredLength(std::size_t dataLength);

struct ArchiveEntry {
    std::string sizeField;  // written as it stands (normally 8 characters)
    std::vector<uint8_t> data;
};

// The magic (or another 6 bytes), the entries, and zero padding up to a whole
// number of blocks (or no padding at all when pad is false).
std::vector<uint8_t> buildArchive(const std::vector<ArchiveEntry>& entries, const std::string& magic = "MIRBAT",
                                  bool pad = true);

// "%08d" of compressed length + width * height.
std::string zeroPaddedField(std::size_t compressedLength, int32_t width, int32_t height);

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace testing_support
