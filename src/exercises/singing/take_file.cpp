#include "exercises/singing/take_file.h"

#include "core/stop.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace vm::singing {

SavedTake savedTake;

std::vector<uint8_t> takeFileBytes(std::span<const int16_t> samples) {
    std::vector<uint8_t> bytes(samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto value = static_cast<uint16_t>(samples[i]);
        bytes[2 * i] = static_cast<uint8_t>(value & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(value >> 8);
    }
    return bytes;
}

bool writeTakeFileAt(const std::string& path, std::span<const int16_t> samples) {
    return writeFileAtomically(path, takeFileBytes(samples));
}

void writeTakeFile(std::span<const int16_t> samples) {
    if (dataFolder.empty()) stopProgram(0, kStopTakeAssign);
    const std::string path = resolvePath(kTakeFileName);
    switch (writeFileAtomicallyReporting(path, takeFileBytes(samples))) {
        case AtomicWriteResult::written: return;
        case AtomicWriteResult::createFailed: stopProgram(0, kStopTakeCreate);
        case AtomicWriteResult::writeFailed: stopProgram(0, kStopTakeWrite);
    }
}

std::optional<std::vector<int16_t>> readTakeFile(const std::string& path) {
    const std::optional<std::vector<uint8_t>> bytes = readWholeFile(path.empty() ? resolvePath(kTakeFileName) : path);
    if (!bytes) return std::nullopt;
    std::vector<int16_t> samples(bytes->size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto value = static_cast<uint16_t>((*bytes)[2 * i] | ((*bytes)[2 * i + 1] << 8));
        samples[i] = static_cast<int16_t>(value);
    }
    return samples;
}

int32_t takeBlocksOf(int32_t sampleCount) { return sampleCount <= 2048 ? 0 : sampleCount / 2048 - 1; }

}  // namespace vm::singing
