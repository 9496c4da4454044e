// How long the loading screen's media steps take: one teacher picture read
// from its archive, with and without its mipmapped upload (one picture step),
// and one instrument sample decoded into an OpenAL buffer (a sixth of a
// sample step).
#include <benchmark/benchmark.h>

#include <AL/al.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "media/samples.h"
#include "media/texture_archive.h"
#include "platform/paths.h"
#include "support/al_device.h"
#include "support/gl_window.h"
#include "support/sound_files.h"

namespace {

// The benchmarks' files lie in the temporary folder, which stands in for the
// data folder: the readers take the name, the writers the full path.
std::string scratchName(const std::string& name) {
    vm::dataFolder = std::filesystem::temp_directory_path().string() + "/";
    return "velmaroc-bench-" + name;
}
std::string scratchFile(const std::string& name) { return vm::dataFolder + name; }

// A teacher-sized picture with smooth shading and a little grain, which
// compresses about as well as a drawn figure does.
std::vector<uint8_t> drawnPicture(int32_t width, int32_t height, uint32_t seed) {
    std::vector<uint8_t> rgba;
    uint32_t state = seed;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            uint8_t grain = static_cast<uint8_t>((state >> 28) & 3);
            bool figure = (x - width / 2) * (x - width / 2) + (y - height / 2) * (y - height / 2) < 80 * 80;
            rgba.insert(rgba.end(), {static_cast<uint8_t>(x + grain), static_cast<uint8_t>(y), 90,
                                     static_cast<uint8_t>(figure ? 255 : 0)});
        }
    }
    return rgba;
}

constexpr int kArchivePictures = 20;

std::string writeTeacherArchive(const std::string& archive) {
    const std::string name = scratchName(archive);
    std::vector<vm::ArchivePicture> pictures;
    for (int i = 0; i < kArchivePictures; ++i) {
        pictures.push_back({190, 210, drawnPicture(190, 210, static_cast<uint32_t>(i))});
    }
    vm::writeTextureArchive(scratchFile(name), pictures);
    return name;
}

// Runs work once per iteration, reopening the archive (untimed) when it is used up.
template <typename Work>
void everyPictureOfArchive(benchmark::State& state, const std::string& name, Work work) {
    int read = kArchivePictures;
    for (auto _ : state) {
        if (read == kArchivePictures) {
            state.PauseTiming();
            vm::openTextureArchive(name);
            read = 0;
            state.ResumeTiming();
        }
        work();
        ++read;
    }
    vm::closeTextureArchive();
    std::filesystem::remove(scratchFile(name));
}

void BM_ReadTeacherPicture(benchmark::State& state) {
    everyPictureOfArchive(state, writeTeacherArchive("Images6"),
                          [] { benchmark::DoNotOptimize(vm::readNextPicture(190, 210)); });
}
BENCHMARK(BM_ReadTeacherPicture)->Unit(benchmark::kMicrosecond);

// The whole picture step: reading plus the mipmapped upload. Needs a display.
void BM_LoadTeacherTexture(benchmark::State& state) {
    if (!testing_support::openGlWindow()) {
        state.SkipWithError("no display");
        return;
    }
    everyPictureOfArchive(state, writeTeacherArchive("Images6gl"), [&state] {
        GLuint texture = vm::loadNextTexture(190, 210, 0, 0);
        glFinish();
        state.PauseTiming();
        glDeleteTextures(1, &texture);
        state.ResumeTiming();
    });
}
BENCHMARK(BM_LoadTeacherTexture)->Unit(benchmark::kMicrosecond);

void BM_LoadInstrumentSample(benchmark::State& state) {
    if (!testing_support::openAlDevice()) {
        state.SkipWithError("no OpenAL device");
        return;
    }
    // An instrument note of two seconds, mono, like the flute and voice samples.
    const std::string name = scratchName("fluteA4.ogg");
    const std::string path = scratchFile(name);
    std::vector<uint8_t> ogg =
        testing_support::encodeOgg(testing_support::sineFrames(88200, 1, 44100), 1, 44100);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(ogg.data()),
                                                static_cast<std::streamsize>(ogg.size()));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    for (auto _ : state) {
        vm::loadOggSound(name, buffer);
        benchmark::DoNotOptimize(buffer);
    }
    alDeleteBuffers(1, &buffer);
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadInstrumentSample)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
