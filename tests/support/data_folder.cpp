#include "support/data_folder.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "media/media_tables.h"
#include "media/texture_archive.h"
#include "support/sound_files.h"

namespace testing_support {

namespace {

struct PictureRun {
    int32_t count, width, height;
};

std::vector<uint8_t> filledPicture(int32_t width, int32_t height, uint32_t rgba, bool noisy, uint32_t seed) {
    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    uint32_t state = seed * 2654435761u + 1;
    for (std::size_t p = 0; p < pixels.size(); p += 4) {
        pixels[p] = static_cast<uint8_t>(rgba >> 24);
        pixels[p + 1] = static_cast<uint8_t>(rgba >> 16);
        pixels[p + 2] = static_cast<uint8_t>(rgba >> 8);
        pixels[p + 3] = static_cast<uint8_t>(rgba);
        if (noisy) {
            state = state * 1664525u + 1013904223u;
            pixels[p + 2] = static_cast<uint8_t>(state >> 24);
        }
    }
    return pixels;
}

bool writeFilledArchive(const std::string& path, int32_t set, std::initializer_list<PictureRun> runs, bool noisy) {
    std::vector<vm::ArchivePicture> pictures;
    int32_t index = 0;
    for (const PictureRun& run : runs) {
        for (int32_t i = 0; i < run.count; ++i, ++index)
            pictures.push_back({run.width, run.height,
                                filledPicture(run.width, run.height, pictureColour(set, index), noisy,
                                              static_cast<uint32_t>(index))});
    }
    return vm::writeTextureArchive(path, pictures);
}

// The corner animation: a dark frame with an orange block that moves right
// by five pixels from one picture to the next; the rest is transparent.
bool writeCornerAnimation(const std::string& path) {
    constexpr int32_t width = 230, height = 100;
    std::vector<vm::ArchivePicture> pictures;
    for (int32_t index = 0; index < 38; ++index) {
        std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
        for (int32_t y = 0; y < height; ++y) {
            for (int32_t x = 0; x < width; ++x) {
                const bool frame = x < 3 || y < 3 || x >= width - 3 || y >= height - 3;
                // Every picture's block lies wholly inside the frame, or a
                // frame would show the animation as gone.
                const bool block = x >= 4 + 5 * index && x < 4 + 5 * index + 24 && y >= 20 && y < 80;
                if (!frame && !block) continue;
                uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
                p[0] = frame ? 40 : 240;
                p[1] = frame ? 40 : 140;
                p[2] = frame ? 90 : 20;
                p[3] = 255;
            }
        }
        pictures.push_back({width, height, std::move(pixels)});
    }
    return vm::writeTextureArchive(path, pictures);
}

std::vector<int16_t> tuneSamples(double seconds) {
    constexpr int32_t rate = 44100;
    const auto frames = static_cast<int32_t>(seconds * rate);
    std::vector<int16_t> samples(static_cast<std::size_t>(frames));
    constexpr std::size_t toneCount = std::size(kTuneFrequencies);
    double phase = 0;
    for (int32_t i = 0; i < frames; ++i) {
        const double frequency = kTuneFrequencies[static_cast<std::size_t>(i / (rate / 2)) % toneCount];
        phase += 2 * 3.141592653589793 * frequency / rate;
        samples[static_cast<std::size_t>(i)] = static_cast<int16_t>(14000 * std::sin(phase));
    }
    return samples;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

uint32_t pictureColour(int32_t set, int32_t index) {
    // Distinct, fully opaque colours: the set in red, the index in green and blue.
    return (static_cast<uint32_t>(40 * set) << 24) | (static_cast<uint32_t>(20 + 3 * (index % 64)) << 16) |
           (static_cast<uint32_t>(200 - index % 100) << 8) | 0xFFu;
}

bool writeTestDataFolder(const std::string& dataFolder, const TestDataFolderOptions& options) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(dataFolder + "ResourceFiles", ec);
    fs::create_directories(dataFolder + "images.prod", ec);
    fs::create_directories(dataFolder + "Sounds", ec);
    const std::string images = dataFolder + "images.prod/";
    const bool noisy = options.noisyPictures;
    bool ok = writeCornerAnimation(images + "Images8");
    ok = ok && writeFilledArchive(images + "Images9", 9, {{14, 119, 82}}, noisy);
    ok = ok && writeFilledArchive(images + "Images6", 6, {{163, 190, 210}, {12, 190, 211}}, noisy);
    ok = ok && writeFilledArchive(images + "Images7", 7,
                                  {{1, 86, 144}, {1, 70, 70}, {15, 95, 115}, {21, 60, 140}, {4, 50, 67}, {21, 50, 67},
                                   {27, 50, 67}, {3, 50, 67}, {3, 73, 30}, {15, 20, 28}, {2, 50, 199}, {1, 50, 67}},
                                  noisy);
    // The note keys' plain and lit faces, the learning-box pictures and the
    // box itself, which every exercise's set-up loads.
    ok = ok && writeFilledArchive(images + "Images36", 36, {{2 * 49 + 10, 128, 128}, {1, 512, 512}}, noisy);
    if (!ok) return false;

    const auto sampleFrames = static_cast<int32_t>(options.sampleSeconds * 44100);
    const std::vector<uint8_t> ogg = encodeOgg(sineFrames(sampleFrames, 1, 44100), 1, 44100);
    const std::vector<uint8_t> wav = makeWav(std::max<int32_t>(sampleFrames / 5, 1), 1, 16, 44100);
    for (int32_t i = 1; i < vm::kSoundTableSize; ++i) {
        const std::string name = vm::soundFileName(i);
        if (!writeFile(dataFolder + name, name.ends_with(".ogg") ? ogg : wav)) return false;
    }
    const std::vector<uint8_t> tune = encodeOgg(tuneSamples(options.tuneSeconds), 1, 44100);
    for (const char* name : {"Sounds/MyBonnieTrumpet.ogg", "Sounds/MyBonnieGuitar.ogg", "Sounds/MyBonniePiano.ogg",
                             "Sounds/MyBonnieOrgan.ogg", "Sounds/MyBonnieViolin.ogg"}) {
        if (!writeFile(dataFolder + name, tune)) return false;
    }
    return true;
}

}  // namespace testing_support
