#include "music/aiff_to_wav.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/stop.h"
#include "platform/paths.h"
#include "media/wav_writer.h"
#include "music/aiff_file.h"
#include "music/midi_reader.h"
#include "core/bytes.h"
#include "platform/files.h"

namespace vm {

namespace {

bool hasId(const std::vector<uint8_t>& file, std::size_t at, std::string_view id) {
    return std::string_view(reinterpret_cast<const char*>(file.data() + at), 4) == id;
}

// Reads and checks the three chunks, then makes one mono sample per frame.
template <typename MixFrame>
void convertAiff(const std::string& aiffName, const std::string& wavName, MixFrame mix) {
    std::optional<std::vector<uint8_t>> contents = readWholeFile(resolvePath(aiffName));
    if (!contents) stopProgram(0, 1002);
    const std::vector<uint8_t>& file = *contents;

    if (file.size() < 12 || !hasId(file, 0, "FORM") || !hasId(file, 8, "AIFF")) stopProgram(0, 1003);
    if (file.size() < 38) stopProgram(0, 1004);
    if (!hasId(file, 12, "COMM") || getBe32(file.data() + 16) != 18 || getBe16(file.data() + 20) != kAiffChannels ||
        getBe16(file.data() + 26) != kAiffBitsPerSample)
        stopProgram(0, 1005);
    if (file.size() < 46) stopProgram(0, 1006);
    if (!hasId(file, 38, "SSND")) stopProgram(0, 1007);
    const uint64_t ssndSize = getBe32(file.data() + 42);
    if (ssndSize < 8 || 46 + ssndSize > file.size()) stopProgram(0, 1006);
    if (static_cast<uint64_t>(getBe32(file.data() + 4)) + 8 > file.size()) stopProgram(0, 1003);

    // Whole frames only: a trailing part of a frame has no partner sample.
    const std::size_t frames = static_cast<std::size_t>((ssndSize - 8) / 4);
    std::vector<int16_t> mono(frames);
    const uint8_t* in = file.data() + kAiffHeaderSize;
    for (std::size_t i = 0; i < frames; ++i, in += 4) {
        int32_t left = static_cast<int16_t>(getBe16(in));
        int32_t right = static_cast<int16_t>(getBe16(in + 2));
        mono[i] = mix(left, right);
    }
    if (!writeWavFile(resolvePath(wavName), mono, 1, kAiffSampleRate)) stopProgram(0, 1008);
}

int16_t clipToSample(double value) {
    if (value >= 32767.0) return 32767;
    if (value <= -32768.0) return -32768;
    if (std::isnan(value)) return 0;
    return static_cast<int16_t>(value);
}

}  // namespace

void convertAiffToWav(const std::string& aiffName, const std::string& wavName) {
    convertAiff(aiffName, wavName,
                [](int32_t left, int32_t right) { return static_cast<int16_t>((left + right) / 2); });
}

void convertAiffToWavWithGain(const std::string& aiffName, const std::string& wavName, double gain) {
    convertAiff(aiffName, wavName, [gain](int32_t left, int32_t right) {
        return clipToSample(std::nearbyint(static_cast<double>(left + right) * gain));
    });
}

}  // namespace vm
