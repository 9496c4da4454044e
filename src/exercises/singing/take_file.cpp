/*
 * Converts takes between 16-bit samples in memory and the raw bytes on disk, independent of the
 * machine's own byte order. Writing builds the whole byte image first and replaces the file in one
 * call; reading either returns a vector sized by the file or fills a caller's fixed buffer piece
 * by piece. Both readers resolve an empty path to the same file the writer uses.
 */
#include "exercises/singing/take_file.h"

#include "core/stop.h"
#include "exercises/singing/replay_take.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

namespace vm::singing {

SavedTake savedTake;

std::vector<uint8_t> takeFileBytes(std::span<const int16_t> samples) {
    std::vector<uint8_t> bytes(samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto value = static_cast<uint16_t>(samples[i]);
        // The low byte goes first: -2 is 0xFFFE as unsigned and is stored as FE FF.
        bytes[2 * i] = static_cast<uint8_t>(value & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(value >> 8);
    }
    return bytes;
}

void writeTakeFile(std::span<const int16_t> samples) {
    if (dataFolder.empty()) stopProgram(0, kStopTakeAssign);
    const std::string path = resolvePath(kTakeFileName);
    // The sample count changes only after a successful write, so a failed one never announces a
    // take that is not on disk.
    switch (writeFileAtomicallyReporting(path, takeFileBytes(samples))) {
        case AtomicWriteResult::written:
            // The replay and the export offer this take from now on.
            lastTake.sampleCount = static_cast<int32_t>(samples.size());
            return;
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

TakeRead readTakeFileInto(std::span<int16_t> buffer, const std::string& path) {
    const std::string file = path.empty() ? resolvePath(kTakeFileName) : path;
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!stream) return {TakeReadStatus::cannotOpen, 0};
    // Read in pieces, so that a file of any size costs no more than the buffer.
    std::array<uint8_t, 65536> chunk{};
    std::size_t filled = 0;
    while (filled < buffer.size()) {
        // Two bytes per free sample, so the request is always even and the loop below cannot run
        // past the buffer. With room for 40000 samples the requests are 65536 and then 14464
        // bytes.
        const std::size_t want = std::min(chunk.size(), (buffer.size() - filled) * 2);
        const std::size_t got = std::fread(chunk.data(), 1, want, stream.get());
        for (std::size_t i = 0; i + 1 < got; i += 2)
            buffer[filled++] = static_cast<int16_t>(static_cast<uint16_t>(chunk[i] | (chunk[i + 1] << 8)));
        // A short read means end of file or an error, and only ferror tells them apart; on an
        // error the samples already placed are still counted.
        if (got < want) {
            if (std::ferror(stream.get())) return {TakeReadStatus::cannotRead, filled};
            break;
        }
    }
    return {TakeReadStatus::read, filled};
}

// One block's length is taken off for the silent head and a partial block is dropped: 12000
// samples give 5 - 1 = 4 blocks. The guard keeps an empty take from yielding -1.
int32_t takeBlocksOf(int32_t sampleCount) { return sampleCount <= 2048 ? 0 : sampleCount / 2048 - 1; }

}  // namespace vm::singing
