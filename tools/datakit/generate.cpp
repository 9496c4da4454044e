#include <cairo.h>
#include <fluidsynth.h>
#include <vorbis/codec.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <thread>

#include "datakit.h"
#include "datakit_version.h"
#include "platform/files.h"
#include "narration.h"
#include "speech.h"

namespace vm::datakit {

std::string versionStamp() {
    return std::string("velmaroc-datakit ") + VELMAROC_DATAKIT_SOURCE_HASH + "\nfluidsynth " +
           fluid_version_str() + "\ncairo " + cairo_version_string() + "\nvorbis " +
           vorbis_version_string() + "\n" + speechVersion() + "\n";
}

bool folderIsCurrent(const std::string& folder) {
    std::string root = folder.ends_with("/") ? folder : folder + "/";
    auto stamp = readWholeFile(root + kVersionStampName);
    if (!stamp) return false;
    return std::string(stamp->begin(), stamp->end()) == versionStamp();
}

namespace {

// The folders every data folder has, the program's own "ResourceFiles/"
// among them (left empty: the program creates its files there).
constexpr const char* kFolders[] = {"ResourceFiles", "Sounds", "images.prod"};

// Runs the jobs on the workers; false (after reporting on stderr) when any
// failed.
bool runJobs(const std::vector<Job>& jobs, int workers, const std::string& root) {
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex reportMutex;
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i].run(root);
            } catch (const std::exception& e) {
                std::lock_guard<std::mutex> lock(reportMutex);
                std::fprintf(stderr, "velmaroc-datakit: %s: %s\n", jobs[i].name.c_str(), e.what());
                failed = true;
            } catch (...) {
                std::lock_guard<std::mutex> lock(reportMutex);
                std::fprintf(stderr, "velmaroc-datakit: %s failed\n", jobs[i].name.c_str());
                failed = true;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int k = 0; k < std::min<int>(workers, static_cast<int>(jobs.size())); ++k) threads.emplace_back(work);
    for (std::thread& t : threads) t.join();
    return !failed;
}

}  // namespace

bool generateDataFolder(const Options& options) {
    namespace fs = std::filesystem;
    std::string root = options.folder.ends_with("/") ? options.folder : options.folder + "/";
    std::error_code error;
    for (const char* sub : kFolders) fs::create_directories(root + sub, error);
    for (const std::string& sub : lessonSubfolders())
        if (!error) fs::create_directories(root + sub, error);
    if (!options.contactSheetFolder.empty()) fs::create_directories(options.contactSheetFolder, error);
    if (error) {
        std::fprintf(stderr, "velmaroc-datakit: cannot create folders below %s: %s\n", root.c_str(),
                     error.message().c_str());
        return false;
    }
    fs::remove(root + kVersionStampName, error);

    // The longest job first, so that the others share the remaining workers.
    // The jobs that read what the others made run once those are done.
    std::vector<Job> jobs, afterwards;
    try {
        jobs = renderedCacheJobs();
        for (std::vector<Job> more :
             {pictureJobs(options.contactSheetFolder), soundJobs(), lessonJobs(), narrationJobs()})
            jobs.insert(jobs.end(), more.begin(), more.end());
        afterwards = {spokenLengthsJob()};
    } catch (const std::exception& e) {
        std::fprintf(stderr, "velmaroc-datakit: %s\n", e.what());
        return false;
    }

    if (options.onlyJobs) {
        for (std::vector<Job>* list : {&jobs, &afterwards})
            std::erase_if(*list, [&](const Job& job) { return !options.onlyJobs(job.name); });
    }

    int workers = options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency());
    workers = std::max(1, workers);
    if (!runJobs(jobs, workers, root) || !runJobs(afterwards, workers, root)) return false;

    if (!writeFileAtomically(root + kVersionStampName, versionStamp())) {
        std::fprintf(stderr, "velmaroc-datakit: cannot write the version stamp in %s\n", root.c_str());
        return false;
    }
    return true;
}

}  // namespace vm::datakit
