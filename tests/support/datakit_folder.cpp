#include "support/datakit_folder.h"

#include <filesystem>

#include "core/stop.h"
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

}  // namespace testing_support
