// What a running program holds, read from /proc: a field of its status
// (VmRSS, VmHWM), its peak set back, and its resident memory split by kind
// of mapping, for the benchmarks and tests that watch the real program's
// memory.
#pragma once

#include <sys/types.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace harness {

// A kB field of /proc/<pid>/status; -1 when it is not there.
inline long statusKb(pid_t pid, const char* field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + key.size());
    return -1;
}

// VmHWM back to the present resident memory.
inline void resetPeak(pid_t pid) {
    std::ofstream clear("/proc/" + std::to_string(pid) + "/clear_refs");
    clear << "5";
}

// Resident kB by kind of mapping.
struct Resident {
    long total = 0, heap = 0, anonymous = 0, soundShm = 0, glLibraries = 0, otherFiles = 0;
    long files() const { return glLibraries + otherFiles; }
};

inline Resident residentByKind(pid_t pid) {
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    Resident r;
    std::string line, name;
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            const long kb = std::atol(line.c_str() + 4);
            r.total += kb;
            if (name == "[heap]") r.heap += kb;
            else if (name.find("memfd:pulseaudio") != std::string::npos) r.soundShm += kb;
            else if (name.empty() || name[0] == '[') r.anonymous += kb;
            else if (name.find("LLVM") != std::string::npos || name.find("/dri/") != std::string::npos ||
                     name.find("gallium") != std::string::npos || name.find("libGL") != std::string::npos)
                r.glLibraries += kb;
            else r.otherFiles += kb;
            continue;
        }
        // A mapping's header: range, permissions, offset, device, inode, name.
        const auto dash = line.find('-');
        if (dash == std::string::npos || dash == 0 || line.find(':') < dash) continue;
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode;
        fields >> range >> perms >> offset >> device >> inode;
        name.clear();  // an anonymous mapping has none, and getline keeps the old one at the end
        std::getline(fields >> std::ws, name);
    }
    return r;
}

}  // namespace harness
