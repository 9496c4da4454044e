#include "support/archive_builder.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace testing_support {

std::vector<uint8_t> patternPicture(int32_t width, int32_t height, uint32_t seed) {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    uint32_t state = seed * 2654435761u + 1;
    for (auto& byte : rgba) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<uint8_t>(state >> 24);
    }
    return rgba;
}

std::size_t minimumStoredLength(std::size_t dataLength) {
    std::size_t blocks = dataLength == 0 ? 1 : (dataLength + 65534) / 65535;
    return 2 + 5 * blocks + dataLength + 4;
}

std::vector<uint8_t> storedZlib(const std::vector<uint8_t>& data, std::size_t length) {
    std::size_t minimum = minimumStoredLength(data.size());
    if (length < minimum || (length - minimum) % 5 != 0) throw std::logic_error("stored zlib length not reachable");
    std::size_t emptyBlocks = (length - minimum) / 5;
    std::vector<uint8_t> out{0x78, 0x01};
    auto storedBlock = [&out](const uint8_t* bytes, std::size_t count, bool final) {
        out.push_back(final ? 1 : 0);
        out.push_back(static_cast<uint8_t>(count));
        out.push_back(static_cast<uint8_t>(count >> 8));
        out.push_back(static_cast<uint8_t>(~count));
        out.push_back(static_cast<uint8_t>(~count >> 8));
        out.insert(out.end(), bytes, bytes + count);
    };
    for (std::size_t i = 0; i < emptyBlocks; ++i) storedBlock(nullptr, 0, false);
    std::size_t offset = 0;
    do {
        std::size_t count = std::min<std::size_t>(65535, data.size() - offset);
        storedBlock(data.data() + offset, count, offset + count == data.size());
        offset += count;
    } while (offset < data.size());
    uLong adler = adler32(0L, Z_NULL, 0);
    adler = adler32(adler, data.data(), static_cast<uInt>(data.size()));
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(adler >> shift));
    return out;
}

std::vector<uint8_t> buildArchive(const std::vector<ArchiveEntry>& entries, const std::string& magic, bool pad) {
    std::vector<uint8_t> bytes(magic.begin(), magic.end());
    for (const ArchiveEntry& entry : entries) {
        bytes.insert(bytes.end(), entry.sizeField.begin(), entry.sizeField.end());
        bytes.insert(bytes.end(), entry.data.begin(), entry.data.end());
    }
    if (pad && bytes.size() % kBlock != 0) bytes.resize(bytes.size() + kBlock - bytes.size() % kBlock, 0);
    return bytes;
}

std::string zeroPaddedField(std::size_t compressedLength, int32_t width, int32_t height) {
    char field[16];
    std::snprintf(field, sizeof field, "%08lld",
                  static_cast<long long>(compressedLength) + static_cast<long long>(width) * height);
    return field;
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace testing_support
