// Texture archives: the picture reader without GL. The input is the archive;
// its pictures are asked for in the sizes below, in order, as a picture set
// asks for its own, until the list ends or the reader refuses the file.
#include <cstdint>

#include "fuzz_support.h"
#include "media/texture_archive.h"

namespace {

volatile uint32_t pictureSum;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string path = "images.prod/FuzzedSet";  // as the program names it, below the data folder
    fuzz::writeInput(path, data, size);
    fuzz::runUntilStop([&] {
        vm::openTextureArchive(path);
        for (auto [width, height] : fuzz::kArchivePictureSizes) {
            const uint8_t* rgba = vm::readNextPicture(width, height);
            // Every byte of the picture is read, as the upload would.
            uint32_t sum = 0;
            for (int64_t i = 0; i < int64_t{width} * height * 4; ++i) sum += rgba[i];
            pictureSum = sum;
        }
    });
    vm::closeTextureArchive();
    return 0;
}
