// velmaroc-datakit [--if-outdated] [--contact-sheets FOLDER] [--jobs N] [--only PREFIX]... OUTPUT_FOLDER
//
// Makes the program's default data folder. With --if-outdated it does nothing
// when the folder's version stamp matches this generator. Files the program
// writes itself (below "ResourceFiles/") are never touched. --only remakes
// just the jobs whose name starts with one of the prefixes ("images.prod/"),
// in a folder made whole before: seconds instead of the narration's minutes
// while pictures are being drawn.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "datakit.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: velmaroc-datakit [--if-outdated] [--contact-sheets FOLDER] [--jobs N] [--only PREFIX]... "
                 "OUTPUT_FOLDER\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    vm::datakit::Options options;
    bool onlyIfOutdated = false;
    std::vector<std::string> onlyPrefixes;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--if-outdated") {
            onlyIfOutdated = true;
        } else if (arg == "--contact-sheets" && i + 1 < argc) {
            options.contactSheetFolder = argv[++i];
        } else if (arg == "--jobs" && i + 1 < argc) {
            char* end = nullptr;
            long n = std::strtol(argv[++i], &end, 10);
            if (*end != '\0' || n < 1 || n > 256) return usage();
            options.jobs = static_cast<int>(n);
        } else if (arg == "--only" && i + 1 < argc) {
            onlyPrefixes.emplace_back(argv[++i]);
        } else if (arg == "--version") {
            std::fputs(vm::datakit::versionStamp().c_str(), stdout);
            return 0;
        } else if (!arg.empty() && arg[0] != '-' && options.folder.empty()) {
            options.folder = arg;
        } else {
            return usage();
        }
    }
    if (options.folder.empty()) return usage();
    if (!onlyPrefixes.empty()) {
        options.onlyJobs = [onlyPrefixes](const std::string& job) {
            for (const std::string& prefix : onlyPrefixes)
                if (job.starts_with(prefix)) return true;
            return false;
        };
    }
    if (onlyIfOutdated && vm::datakit::folderIsCurrent(options.folder)) return 0;

    auto start = std::chrono::steady_clock::now();
    if (!vm::datakit::generateDataFolder(options)) return 1;
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("velmaroc-datakit: made %s in %.1f s\n", options.folder.c_str(), seconds);
    return 0;
}
