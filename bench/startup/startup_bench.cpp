// How long the program takes from its launch to its first screen, what that
// costs in processor time, how much memory it holds, and how long it takes
// to go once its window is closed.
//
// Two kinds of run, each repeated (5 times unless a number is given):
//  - "installation": a fresh data home without a users file; the first
//    screen is the first-time installation with its name field. Then the
//    installation is finished (a name, a password, "Go") and the memory is
//    read again on the user list.
//  - "user list": a data home whose users file holds one user; the first
//    screen is the user selection.
// Each row: launch to window, launch to the first screen (wall), processor
// time of the program until then (user + system, so that a loaded machine
// shows what is ours), peak resident memory (VmHWM) then, and the time from
// the window manager's close to the end of the process. Medians at the end.
//
// The data folder: $VELMAROC_BENCH_DATA_FOLDER when set, else the default
// data folder that the data-folder generator made in this build tree, else
// one written here with pictures and sounds of realistic sizes.
//
// Run inside the virtual display and sound devices:
//   . scripts/headless-env.sh; headless_start; build/bench/startup/startup_bench [runs]; headless_stop
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "core/program_state.h"
#include "harness/harness.h"
#include "harness/process_memory.h"
#include "platform/paths.h"
#include "support/data_folder.h"
#include "userdata/score_file.h"
#include "userdata/users_file.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kWindowHeight = 765;
int top(int yUp) { return kWindowHeight - yUp; }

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
// and has its own ResourceFiles.
void linkDataFolder(const harness::TempDataHome& home) {
    home.makeFolder("ResourceFiles");
    for (const fs::directory_entry& entry : fs::directory_iterator(sourceDataFolder())) {
        if (entry.path().filename() == "ResourceFiles") continue;
        fs::create_symlink(entry.path(), fs::path(home.dataFolder()) / entry.path().filename());
    }
}

bool nearColour(const harness::Rgb& p, int r, int g, int b) {
    return std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3;
}

// The name field, being edited, where the loading screen has its white panel.
bool installationShown(const harness::Program& program) {
    auto p = program.pixel(260, top(398));
    return p && nearColour(*p, 153, 153, 230);
}

bool userListShown(const harness::Program& program) {
    auto image = program.screenshot();
    if (!image) return false;
    const harness::Rgb panel = image->pixel(500, top(600));
    return harness::countDarkPixels(*image, 350, 155, 110, 12) > 20 && !nearColour(panel, 255, 255, 255) &&
           harness::countDarkPixels(*image, 20, 700, 150, 12) == 0;
}

// Processor time (user + system) of a process so far, in milliseconds.
double cpuMs(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    double user = 0, system = 0;
    for (int i = 3; fields >> field; ++i) {  // field 3 is the state
        if (i == 14) user = std::stod(field);
        if (i == 15) {
            system = std::stod(field);
            break;
        }
    }
    return (user + system) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A "Vm..." line of /proc/<pid>/status, in MB.
double statusMb(pid_t pid, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return -1;
}

struct Run {
    double windowMs = -1, screenMs = -1, cpu = -1, peakMb = -1, residentMb = -1, afterMb = -1, closeMs = -1;
    // The first screen's resident memory by kind of mapping (smaps).
    double heapMb = -1, anonymousMb = -1, filesMb = -1;
    std::string steps;  // the program's own start-up times (VELMAROC_STARTUP_TIMES)
};

bool waitUntil(harness::Program& program, const std::function<bool()>& shown, std::chrono::milliseconds timeout,
               std::chrono::milliseconds poll) {
    const auto limit = Clock::now() + timeout;
    while (Clock::now() < limit) {
        if (shown()) return true;
        if (!program.running()) return false;
        std::this_thread::sleep_for(poll);
    }
    return false;
}

double msSince(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

std::optional<Run> launch(bool withUser) {
    harness::TempDataHome home;
    linkDataFolder(home);
    if (withUser) {
        vm::dataFolder = home.dataFolder();
        vm::createScoreFile();
        vm::createUsersFile("Teacher", "Secret+Word 1");
    }
    Run run;
    const auto start = Clock::now();
    harness::Program program(home.path(), {{"VELMAROC_STARTUP_TIMES", "1"}});
    if (program.findWindow("velmaroc", 30s) == 0) return std::nullopt;
    run.windowMs = msSince(start);
    const bool shown = withUser ? waitUntil(program, [&] { return userListShown(program); }, 120s, 10ms)
                                : waitUntil(program, [&] { return installationShown(program); }, 120s, 2ms);
    if (!shown) {
        std::fprintf(stderr, "the first screen did not show: %s\n", program.log().c_str());
        return std::nullopt;
    }
    run.screenMs = msSince(start);
    run.cpu = cpuMs(program.pid());
    run.peakMb = statusMb(program.pid(), "VmHWM");
    run.residentMb = statusMb(program.pid(), "VmRSS");
    const harness::Resident split = harness::residentByKind(program.pid());
    run.heapMb = static_cast<double>(split.heap) / 1024.0;
    run.anonymousMb = static_cast<double>(split.anonymous + split.soundShm) / 1024.0;
    run.filesMb = static_cast<double>(split.files()) / 1024.0;
    if (!withUser) {
        // Finish the installation: the administrator's name and password, "Go".
        program.typeText("Teacher");
        std::this_thread::sleep_for(150ms);
        program.pressKey("Return");
        std::this_thread::sleep_for(150ms);
        program.typeText("Secret+Word 1");
        std::this_thread::sleep_for(150ms);
        program.pressKey("Return");
        std::this_thread::sleep_for(150ms);
        program.pressKey("Return");
        if (waitUntil(program, [&] { return userListShown(program); }, 30s, 20ms))
            run.afterMb = statusMb(program.pid(), "VmHWM");
    }
    const auto closing = Clock::now();
    program.closeLikeWindowManager();
    if (program.waitForExit(20s)) run.closeMs = msSince(closing);
    run.steps = program.log();
    return run;
}

double median(std::vector<double> values) {
    if (values.empty()) return -1;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The program's step lines, "velmaroc start-up: <name> ... +<wall> ms  cpu +<cpu> ms"
// or, for the loading frames' groups, "... <count> x  wall <wall> ms  cpu <cpu> ms":
// per step its median wall and processor time over the runs, in the order of the first run.
void reportSteps(const std::vector<Run>& runs) {
    constexpr std::string_view kPrefix = "velmaroc start-up: ";
    std::vector<std::string> order;
    std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> times;
    for (const Run& run : runs) {
        std::istringstream lines(run.steps);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.rfind(kPrefix, 0) != 0) continue;
            std::string rest = line.substr(kPrefix.size());
            const bool tally = rest.rfind("  ", 0) == 0;
            const std::size_t nameEnd = rest.find(tally ? " x " : " at ");
            if (nameEnd == std::string::npos) continue;
            // A group's name fills 2 + 42 characters before its count.
            std::string name = rest.substr(0, tally ? 44 : nameEnd);
            name = name.substr(0, name.find_last_not_of(' ') + 1);
            double wall = 0, cpu = 0;
            const std::size_t wallAt = rest.find(tally ? "wall " : "+", nameEnd);
            const std::size_t cpuAt = rest.find("cpu ", nameEnd);
            if (wallAt == std::string::npos || cpuAt == std::string::npos) continue;
            wall = std::atof(rest.c_str() + wallAt + (tally ? 5 : 1));
            cpu = std::atof(rest.c_str() + cpuAt + (tally ? 4 : 5));
            if (!times.count(name)) order.push_back(name);
            times[name].first.push_back(wall);
            times[name].second.push_back(cpu);
        }
    }
    if (order.empty()) return;
    std::printf("  program's own steps, medians:                      wall ms    cpu ms\n");
    for (const std::string& name : order)
        std::printf("  %-48s %9.1f %9.1f\n", name.c_str(), median(times[name].first), median(times[name].second));
}

void report(const char* kind, const std::vector<Run>& runs) {
    std::printf("%-12s %9s %9s %9s %9s %9s %9s %9s %9s %9s %9s\n", kind, "window", "screen", "cpu", "peakMB",
                "rssMB", "afterMB", "close", "heapMB", "anonMB", "filesMB");
    auto row = [](const char* name, const Run& r) {
        std::printf("%-12s %9.0f %9.0f %9.0f %9.1f %9.1f %9.1f %9.0f %9.1f %9.1f %9.1f\n", name, r.windowMs,
                    r.screenMs, r.cpu, r.peakMb, r.residentMb, r.afterMb, r.closeMs, r.heapMb, r.anonymousMb,
                    r.filesMb);
    };
    for (std::size_t i = 0; i < runs.size(); ++i) row(("  run " + std::to_string(i + 1)).c_str(), runs[i]);
    Run m;
    auto med = [&](double Run::*field) {
        std::vector<double> values;
        for (const Run& r : runs) values.push_back(r.*field);
        return median(values);
    };
    m.windowMs = med(&Run::windowMs);
    m.screenMs = med(&Run::screenMs);
    m.cpu = med(&Run::cpu);
    m.peakMb = med(&Run::peakMb);
    m.residentMb = med(&Run::residentMb);
    m.afterMb = med(&Run::afterMb);
    m.closeMs = med(&Run::closeMs);
    m.heapMb = med(&Run::heapMb);
    m.anonymousMb = med(&Run::anonymousMb);
    m.filesMb = med(&Run::filesMb);
    row("  median", m);
    reportSteps(runs);
}

}  // namespace

int main(int argc, char** argv) {
    if (!harness::headlessAvailable()) {
        std::fprintf(stderr, "no virtual display or sound server: run inside scripts/headless-env.sh\n");
        return 1;
    }
    if (sourceDataFolder().empty()) {
        std::fprintf(stderr, "could not write a data folder\n");
        return 1;
    }
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::printf("data folder %s, %d runs each; times in ms, memory in MB\n", sourceDataFolder().c_str(), runs);
    for (bool withUser : {false, true}) {
        std::vector<Run> results;
        for (int i = 0; i < runs; ++i) {
            std::optional<Run> run = launch(withUser);
            if (!run) return 1;
            results.push_back(*run);
        }
        report(withUser ? "user list" : "installation", results);
    }
    return 0;
}
