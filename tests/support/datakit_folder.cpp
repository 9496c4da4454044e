#include "support/datakit_folder.h"

#include <GL/gl.h>

#include <filesystem>

#include "core/stop.h"
#include "media/media_tables.h"
#include "platform/paths.h"

#ifndef VELMAROC_DATAKIT_FOLDER
#define VELMAROC_DATAKIT_FOLDER ""
#endif

namespace testing_support {

std::string generatedDataFolder() { return VELMAROC_DATAKIT_FOLDER; }

DataKitCopy::DataKitCopy() : saved_(vm::dataFolder) {
    namespace fs = std::filesystem;
    fs::copy(generatedDataFolder(), folder_.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    vm::dataFolder = folder_.path() + "/";
}

DataKitCopy::~DataKitCopy() { vm::dataFolder = saved_; }

GeneratedFolderInUse::GeneratedFolderInUse() : saved_(vm::dataFolder) {
    vm::setStopHandler(vm::throwProgramStopped);
    vm::dataFolder = generatedDataFolder() + "/";
}

GeneratedFolderInUse::~GeneratedFolderInUse() {
    vm::dataFolder = saved_;
    vm::setStopHandler(nullptr);
}

GeneratedPictures::GeneratedPictures(bool withImageSet6) : withImageSet6_(withImageSet6) {
    if (!std::filesystem::exists(generatedDataFolder() + "/images.prod/Images7")) {
        loaded_ = ::testing::AssertionFailure()
                  << "the generated data folder is missing: run the suite through ctest (fixture datakit_folder)";
        return;
    }
    copy_.emplace();
    vm::setStopHandler(vm::throwProgramStopped);
    try {
        for (int32_t step = 187; step <= 302; ++step) vm::loadImageSet7(step);
        if (withImageSet6_) {
            for (int32_t step = 4; step <= 85; ++step) vm::loadImageSet6(step);
            for (int32_t step = 87; step <= 185; ++step) vm::loadImageSet6Textures(step);
        }
    } catch (const vm::ProgramStopped& stop) {
        loaded_ = ::testing::AssertionFailure() << "loading the pictures stopped with " << stop.stopNumber;
    }
}

GeneratedPictures::~GeneratedPictures() {
    glDeleteTextures(static_cast<GLsizei>(vm::imageSet7Textures.size()), vm::imageSet7Textures.data());
    vm::imageSet7Textures.fill(0);
    if (withImageSet6_) {
        glDeleteTextures(static_cast<GLsizei>(vm::imageSet6Textures.size()), vm::imageSet6Textures.data());
        vm::imageSet6Textures.fill(0);
    }
    vm::setStopHandler(nullptr);
}

}  // namespace testing_support
