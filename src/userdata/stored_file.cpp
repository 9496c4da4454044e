#include "userdata/stored_file.h"

#include <climits>
#include <cstdio>

#include "core/stop.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace vm {

std::string bindStoredFile(const char* relativeName, int32_t bindStop) {
    std::string path = resolvePath(relativeName);
    if (path.empty() || path.size() >= PATH_MAX) stopProgram(0, bindStop);
    return path;
}

std::vector<uint8_t> readStoredFile(const char* relativeName, std::size_t size, const StoredFileStops& stops) {
    std::string path = bindStoredFile(relativeName, stops.bind);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) stopProgram(0, stops.open);
    std::vector<uint8_t> data(size);
    std::size_t got = std::fread(data.data(), 1, size, file);
    std::fclose(file);
    if (got != size) stopProgram(0, stops.transfer);
    return data;
}

void writeStoredFile(const char* relativeName, std::span<const uint8_t> data, const StoredFileStops& stops) {
    std::string path = bindStoredFile(relativeName, stops.bind);
    switch (writeFileAtomicallyReporting(path, data)) {
        case AtomicWriteResult::written: return;
        case AtomicWriteResult::createFailed: stopProgram(0, stops.open);
        case AtomicWriteResult::writeFailed: stopProgram(0, stops.transfer);
    }
}

}  // namespace vm
