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

// The same write, telling which step failed: the temporary file could not be
// created, or writing, syncing or renaming it failed. Callers that report the
// two steps under different stop numbers use this form.
enum class AtomicWriteResult { written, createFailed, writeFailed };
AtomicWriteResult writeFileAtomicallyReporting(const std::string& path, std::span<const uint8_t> data);

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::vector<uint8_t>> readWholeFile(const std::string& path);

bool fileExists(const std::string& path);
// Anything at all is there (a file, a folder, a link).
bool pathExists(const std::string& path);

// The local date and time as it goes into the names of files put aside:
// "20250314-093015".
std::string fileTimeStamp();

// Moves the file at path to path + "." + tag (a second one of that name gets
// "-2", "-3", ... appended; an existing file is never replaced). Returns the
// new path, or empty when the file could not be moved.
std::string moveFileAside(const std::string& path, const std::string& tag);

}  // namespace vm
