#include "media/wav_writer.h"

#include <cstring>
#include <limits>

#include "core/bytes.h"
#include "platform/files.h"

namespace vm {

std::vector<uint8_t> buildWavFile(std::span<const int16_t> samples, int32_t channels, int32_t sampleRate) {
    const uint64_t dataBytes = static_cast<uint64_t>(samples.size()) * 2;
    if (channels < 1 || sampleRate < 1 || dataBytes + 36 > std::numeric_limits<uint32_t>::max()) return {};
    std::vector<uint8_t> file(kWavHeaderSize + dataBytes);
    uint8_t* p = file.data();
    std::memcpy(p, "RIFF", 4);
    putLe32(p + 4, static_cast<uint32_t>(dataBytes + 36));
    std::memcpy(p + 8, "WAVE", 4);
    std::memcpy(p + 12, "fmt ", 4);
    putLe32(p + 16, 16);
    putLe16(p + 20, 1);
    putLe16(p + 22, static_cast<uint16_t>(channels));
    putLe32(p + 24, static_cast<uint32_t>(sampleRate));
    putLe32(p + 28, static_cast<uint32_t>(sampleRate) * static_cast<uint32_t>(channels) * 2);
    putLe16(p + 32, static_cast<uint16_t>(channels * 2));
    putLe16(p + 34, 16);
    std::memcpy(p + 36, "data", 4);
    putLe32(p + 40, static_cast<uint32_t>(dataBytes));
    uint8_t* out = p + kWavHeaderSize;
    for (int16_t sample : samples) {
        putLe16(out, static_cast<uint16_t>(sample));
        out += 2;
    }
    return file;
}

bool writeWavFile(const std::string& path, std::span<const int16_t> samples, int32_t channels, int32_t sampleRate) {
    std::vector<uint8_t> file = buildWavFile(samples, channels, sampleRate);
    if (file.empty()) return false;
    return writeFileAtomically(path, file);
}

}  // namespace vm
