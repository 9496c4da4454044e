// Whole-file reads and crash-safe whole-file writes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vm {

// Writes data to path + ".tmp" in the same folder, flushes and fsyncs it,
// renames it over path and fsyncs the folder. A crash at any moment leaves
// either the old file or the new one. On failure the old file is untouched,
// the temporary file is removed and false is returned.
bool writeFileAtomically(const std::string& path, std::span<const uint8_t> data);
bool writeFileAtomically(const std::string& path, const std::string& text);

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path);

bool fileExists(const std::string& path);

}  // namespace vm
