// How long the program takes from its launch to the end of loading: the
// window opens, the loading screen reads every picture and sound, and the
// first-time installation screen shows its name field. Each run gets a fresh
// data home without a users file, so loading always ends there.
//
// The data folder: $VELMAROC_BENCH_DATA_FOLDER when set, else the default
// data folder that the data-folder generator made in this build tree, else
// one written here with pictures and sounds of realistic sizes.
//
// Run inside the virtual display and sound devices:
//   . scripts/headless-env.sh; headless_start; build/bench/startup/startup_bench; headless_stop
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "harness/harness.h"
#include "support/data_folder.h"

namespace {

namespace fs = std::filesystem;

bool holdsData(const std::string& folder) { return fs::exists(fs::path(folder) / "images.prod" / "Images6"); }

// The data folder to load, made once per run of the benchmark.
const std::string& sourceDataFolder() {
    static const std::string folder = [] {
        if (const char* chosen = std::getenv("VELMAROC_BENCH_DATA_FOLDER"); chosen && *chosen) return std::string(chosen);
        if (holdsData(VELMAROC_DATAKIT_FOLDER)) return std::string(VELMAROC_DATAKIT_FOLDER);
        std::string written = (fs::temp_directory_path() / "velmaroc-startup-bench-data-v2/").string();
        if (!holdsData(written)) {
            testing_support::TestDataFolderOptions options;
            options.sampleSeconds = 5.0;  // as long as the generator's instrument notes
            options.tuneSeconds = 25.0;
            options.noisyPictures = true;
            if (!testing_support::writeTestDataFolder(written, options)) return std::string();
        }
        return written;
    }();
    return folder;
}

// A data home whose data folder shows the source folder's pictures and sounds
// and has its own empty ResourceFiles.
void linkDataFolder(const harness::TempDataHome& home) {
    home.makeFolder("ResourceFiles");
    for (const fs::directory_entry& entry : fs::directory_iterator(sourceDataFolder())) {
        if (entry.path().filename() == "ResourceFiles") continue;
        fs::create_symlink(entry.path(), fs::path(home.dataFolder()) / entry.path().filename());
    }
}

bool installationShown(const harness::Program& program) {
    // The name field, being edited, where the loading screen has its white panel.
    auto p = program.pixel(260, 765 - 398);
    return p && p->r == 153 && p->g == 153 && p->b == 230;
}

void BM_LaunchToEndOfLoading(benchmark::State& state) {
    if (!harness::headlessAvailable()) {
        state.SkipWithError("no virtual display or sound server: run inside scripts/headless-env.sh");
        return;
    }
    if (sourceDataFolder().empty()) {
        state.SkipWithError("could not write a data folder");
        return;
    }
    state.SetLabel(sourceDataFolder());
    for (auto _ : state) {
        harness::TempDataHome home;
        linkDataFolder(home);
        const auto start = std::chrono::steady_clock::now();
        harness::Program program(home.path());
        if (program.findWindow("velmaroc", std::chrono::seconds(30)) == 0) {
            state.SkipWithError("no window");
            return;
        }
        const auto limit = start + std::chrono::seconds(120);
        bool ended = false;
        while (std::chrono::steady_clock::now() < limit) {
            if (installationShown(program)) {
                ended = true;
                break;
            }
            if (!program.running()) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        const auto end = std::chrono::steady_clock::now();
        if (!ended) {
            state.SkipWithError(("loading did not end: " + program.log()).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        program.closeLikeWindowManager();
        program.waitForExit(std::chrono::seconds(10));
    }
}

BENCHMARK(BM_LaunchToEndOfLoading)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
