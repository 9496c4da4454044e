// What the user data costs: every change rewrites the whole users file, and an
// administrator check runs the slow password hash on purpose.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/paths.h"
#include "userdata/admin_password.h"
#include "userdata/score_file.h"
#include "userdata/statistics_format.h"
#include "userdata/users_file.h"

namespace {

// A scratch data folder holding a new users file, for the whole run.
struct ScratchData {
    std::string folder;
    ScratchData() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmaroc-bench.XXXXXX").string();
        folder = mkdtemp(pattern.data()) ? pattern : std::string();
        std::filesystem::create_directories(folder + "/ResourceFiles");
        vm::dataFolder = folder + "/";
        vm::createUsersFile("Teacher", "Secret+Word");
        vm::createScoreFile();
    }
    ~ScratchData() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

ScratchData& scratch() {
    static ScratchData data;
    return data;
}

void encodeUsersFileInMemory(benchmark::State& state) {
    scratch();
    for (auto _ : state) benchmark::DoNotOptimize(vm::encodeUsersFile());
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(vm::kUsersFileSize));
}
BENCHMARK(encodeUsersFileInMemory);

// The cost of one stored change, including fsync of the file and its folder.
void writeUsersFileToDisk(benchmark::State& state) {
    scratch();
    for (auto _ : state) vm::writeUsersFile();
}
BENCHMARK(writeUsersFileToDisk)->Unit(benchmark::kMillisecond);

void readUsersFileFromDisk(benchmark::State& state) {
    scratch();
    for (auto _ : state) vm::readUsersFile();
}
BENCHMARK(readUsersFileFromDisk)->Unit(benchmark::kMillisecond);

void writeScoreFileToDisk(benchmark::State& state) {
    scratch();
    for (auto _ : state) vm::writeScoreFile();
}
BENCHMARK(writeScoreFileToDisk)->Unit(benchmark::kMillisecond);

void verifyAdministratorPassword(benchmark::State& state) {
    scratch();
    for (auto _ : state) benchmark::DoNotOptimize(vm::verifyAdminPassword("Secret+Word"));
}
BENCHMARK(verifyAdministratorPassword)->Unit(benchmark::kMillisecond);

}  // namespace
