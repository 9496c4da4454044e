// Media files are named by full paths (the data folder plus a relative name),
// as the sample and picture tables keep them.
#pragma once

#include <string>
#include <string_view>

namespace vm {

// The file a media path names. Below the data folder the names were made on a
// file system that ignores letter case, so the part after `dataFolder` is
// matched the way every data file is; any other path is taken as it stands.
std::string resolveMediaPath(std::string_view path);

}  // namespace vm
