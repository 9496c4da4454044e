#include "media/media_path.h"

#include "platform/paths.h"

namespace vm {

std::string resolveMediaPath(std::string_view path) {
    if (!dataFolder.empty() && path.starts_with(dataFolder)) return resolvePath(path.substr(dataFolder.size()));
    return std::string(path);
}

}  // namespace vm
