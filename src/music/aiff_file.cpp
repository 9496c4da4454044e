#include "music/aiff_file.h"

#include <cstring>
#include <limits>

#include "core/bytes.h"

namespace vm {

void putExtended80(uint8_t* out, uint32_t value) {
    std::memset(out, 0, 10);
    if (value == 0) return;
    int exponent = 31;
    while ((value & 0x80000000u) == 0) {
        value <<= 1;
        --exponent;
    }
    putBe16(out, static_cast<uint16_t>(16383 + exponent));
    putBe32(out + 2, value);  // explicit integer bit first, lower mantissa bytes stay 0
}

std::vector<uint8_t> buildAiffFile(std::span<const int16_t> stereoSamples) {
    const uint64_t frames = stereoSamples.size() / 2;
    const uint64_t dataBytes = frames * 4;
    if (kAiffHeaderSize - 8 + dataBytes > std::numeric_limits<uint32_t>::max()) return {};
    std::vector<uint8_t> file(kAiffHeaderSize + dataBytes);
    uint8_t* p = file.data();
    std::memcpy(p, "FORM", 4);
    putBe32(p + 4, static_cast<uint32_t>(kAiffHeaderSize - 8 + dataBytes));
    std::memcpy(p + 8, "AIFF", 4);
    std::memcpy(p + 12, "COMM", 4);
    putBe32(p + 16, 18);
    putBe16(p + 20, kAiffChannels);
    putBe32(p + 22, static_cast<uint32_t>(frames));
    putBe16(p + 26, kAiffBitsPerSample);
    putExtended80(p + 28, kAiffSampleRate);
    std::memcpy(p + 38, "SSND", 4);
    putBe32(p + 42, static_cast<uint32_t>(8 + dataBytes));
    putBe32(p + 46, 0);
    putBe32(p + 50, 0);
    uint8_t* out = p + kAiffHeaderSize;
    for (uint64_t i = 0; i < frames * 2; ++i) {
        putBe16(out, static_cast<uint16_t>(stereoSamples[i]));
        out += 2;
    }
    return file;
}

}  // namespace vm
