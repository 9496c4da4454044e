// One program per data folder: an advisory lock (flock) on a lock file that
// stays open for the whole run. The kernel lets it go when the process ends,
// however it ends, so a crash never leaves the folder locked.
#pragma once

#include <string>

namespace vm {

inline constexpr const char* kFolderLockName = "ResourceFiles/Velmaroc.lock";

enum class FolderLock {
    taken,          // this process holds the folder
    heldElsewhere,  // another process holds it
    unavailable,    // no lock file could be opened (no folder, no rights)
};

// Takes the lock on the file at lockPath, creating the file when needed; a
// file that exists is opened, never changed.
FolderLock lockFolder(const std::string& lockPath);

}  // namespace vm
