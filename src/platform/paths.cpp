#include "platform/paths.h"

#include <dirent.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>


namespace vm {

std::string dataFolder;
std::string programFolder;

namespace {

bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
    return true;
}

// The entry of folder whose name matches component without regard to case;
// empty when there is none.
std::string findCaseInsensitive(const std::string& folder, std::string_view component) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::string best;
    while (dirent* entry = ::readdir(dir)) {
        std::string_view name(entry->d_name);
        if (!equalsIgnoringCase(name, component)) continue;
        if (best.empty() || name < best) best.assign(name);
    }
    ::closedir(dir);
    return best;
}

}  // namespace

std::string getSpecialFolderPath(int csidl) {
    if (csidl != CSIDL_COMMON_APPDATA) return {};
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') {
        std::string root(xdg);
        while (root.size() > 1 && root.back() == '/') root.pop_back();
        return root;
    }
    std::string home;
    if (const char* h = std::getenv("HOME"); h && h[0] != '\0') {
        home = h;
    } else if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    }
    while (home.size() > 1 && home.back() == '/') home.pop_back();
    if (home == "/") home.clear();
    return home + "/.local/share";
}

std::string currentDirectory() {
    std::vector<char> buffer(4096);
    while (!::getcwd(buffer.data(), buffer.size())) {
        if (buffer.size() > (1u << 20)) return ".";
        buffer.resize(buffer.size() * 2);
    }
    return std::string(buffer.data());
}

std::string resolvePathBelow(std::string_view base, std::string_view relative) {
    std::string path(base);
    if (!path.empty() && path.back() != '/') path.push_back('/');
    std::size_t start = 0;
    bool first = true;
    while (start <= relative.size()) {
        std::size_t end = relative.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = relative.size();
        std::string_view component = relative.substr(start, end - start);
        start = end + 1;
        if (component.empty()) {
            if (end == relative.size()) break;
            continue;
        }
        if (!first) path.push_back('/');
        first = false;
        std::string candidate = path + std::string(component);
        if (component != "." && component != ".." && !exists(candidate)) {
            std::string match = findCaseInsensitive(path, component);
            if (!match.empty()) candidate = path + match;
        }
        path = std::move(candidate);
        if (end == relative.size()) break;
    }
    // A trailing separator in the request names a folder: keep it.
    if (!relative.empty() && (relative.back() == '/' || relative.back() == '\\') &&
        (path.empty() || path.back() != '/'))
        path.push_back('/');
    return path;
}

std::string resolvePath(std::string_view relative) {
    std::string path = resolvePathBelow(dataFolder, relative);
    noteResolvedPath(path);
    return path;
}

void noteResolvedPath(const std::string& path) {
    // A stop that follows can then say which data file it was about.
    if (!dataFolder.empty() && path.starts_with(dataFolder))
        noteDataFileInUse(path, std::string_view(path).substr(dataFolder.size()));
}

}  // namespace vm
