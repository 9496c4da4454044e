/*
 * Builds a take's complete WAV file in memory and hands it over for writing in one piece. Header
 * fields and samples are stored byte by byte, low byte first, so the result does not depend on the
 * machine's own byte order. A successful export ends in an alert line, an unusable path or a
 * failed write in a program stop with its own code.
 */
#include "exercises/singing/recording_export.h"

#include "core/stop.h"
#include "exercises/singing/replay_take.h"
#include "platform/files.h"
#include "ui/message_area.h"

namespace vm {

namespace {

constexpr uint32_t kSampleRate = 44100;
constexpr uint16_t kBlockAlign = 2;

void put32(uint8_t* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
}
void put16(uint8_t* at, uint16_t value) {
    at[0] = static_cast<uint8_t>(value);
    at[1] = static_cast<uint8_t>(value >> 8);
}
void putTag(uint8_t* at, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(tag[i]);
}

// Paths the program can name: not empty, no NUL inside.
bool usablePath(const std::string& path) { return !path.empty() && path.find('\0') == std::string::npos; }

}  // namespace

std::array<uint8_t, kTakeWavHeaderSize> wavHeader(uint32_t sampleCount) {
    std::array<uint8_t, kTakeWavHeaderSize> h{};
    const uint32_t dataSize = sampleCount * 2u;
    putTag(&h[0], "RIFF");
    // The chunk size leaves out the 8 bytes of tag and size before it: 44 - 8 = 36. For 1000
    // samples it is 2036 and the data size 2000.
    put32(&h[4], dataSize + 36u);
    putTag(&h[8], "WAVE");
    putTag(&h[12], "fmt ");
    put32(&h[16], 16);
    put16(&h[20], 1);
    put16(&h[22], 1);
    put32(&h[24], kSampleRate);
    put32(&h[28], kSampleRate * kBlockAlign);
    put16(&h[32], kBlockAlign);
    put16(&h[34], 16);
    putTag(&h[36], "data");
    put32(&h[40], dataSize);
    return h;
}

std::vector<uint8_t> takeWavFile(std::span<const int16_t> take) {
    const auto header = wavHeader(static_cast<uint32_t>(take.size()));
    std::vector<uint8_t> file(kTakeWavHeaderSize + take.size() * 2);
    std::copy(header.begin(), header.end(), file.begin());
    uint8_t* out = file.data() + kTakeWavHeaderSize;
    for (const int16_t sample : take) {
        // The cast keeps the bit pattern, so -2 becomes 0xFFFE and is stored as FE FF.
        put16(out, static_cast<uint16_t>(sample));
        out += 2;
    }
    return file;
}

void exportTakeAsWav(const std::string& path, std::span<const int16_t> take) {
    // Has to come before usablePath, which refuses an empty path too: a cancelled dialog would
    // otherwise stop the program.
    if (path.empty()) return;
    if (!usablePath(path)) stopProgram(0, kStopExportPath);
    switch (writeFileAtomicallyReporting(path, takeWavFile(take))) {
        case AtomicWriteResult::createFailed:
            stopProgram(0, kStopExportCreate);
            return;
        case AtomicWriteResult::writeFailed:
            stopProgram(0, kStopExportSamples);
            return;
        case AtomicWriteResult::written:
            break;
    }
    setAlertText("File exported successfully to " + path, "", "");
}

void exportTakeAsWav(const std::string& path) { exportTakeAsWav(path, lastTakeSamples()); }

}  // namespace vm
