// Where the program's files live. The data files were made on a file system
// that ignores letter case, so every path below the data folder is resolved
// one component at a time, falling back to a case-insensitive match.
#pragma once

#include <string>
#include <string_view>

#include "core/stop.h"  // debugLogPath

namespace vm {

// Set once by start-up; each ends with "/".
extern std::string dataFolder;      // the data folder
extern std::string programFolder;   // the current directory

inline constexpr int CSIDL_COMMON_APPDATA = 35;

// The folder that stands in for the given special folder: for the common
// application-data folder that is $XDG_DATA_HOME when it is set, non-empty and
// absolute, else $HOME/.local/share (HOME from the password entry when unset).
// No trailing slash. Empty for any other folder number.
std::string getSpecialFolderPath(int csidl);

// The full path of the current directory.
std::string currentDirectory();

// base + relative, where base is an existing folder (ending in "/") and relative
// uses "/" or "\" as separators. Each component takes its exact name when that
// exists, else the byte-wise smallest ASCII case-insensitive match; a component
// with no match keeps its spelling (so a new file is created under that name).
std::string resolvePathBelow(std::string_view base, std::string_view relative);

// resolvePathBelow(dataFolder, relative): the one way every data file is named.
// The file becomes the data file in use (core/stop.h) that a stop names.
std::string resolvePath(std::string_view relative);

// What resolvePath notes, for a path resolved below dataFolder elsewhere (a
// worker thread resolves with resolvePathBelow, which notes nothing): a stop
// that follows names that file.
void noteResolvedPath(const std::string& path);

}  // namespace vm
