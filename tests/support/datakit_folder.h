// The default data folder made by velmaroc-datakit once per build tree (the
// CTest fixture "datakit_folder"), and a private writable copy of it for one
// test.
#pragma once

#include <string>

#include "support/temp_folder.h"

namespace testing_support {

// The generated folder (ends without "/"); tests must not write into it.
std::string generatedDataFolder();

// Copies the generated folder into a fresh scratch folder and points
// dataFolder at the copy for the lifetime of the object.
class DataKitCopy {
public:
    DataKitCopy();
    ~DataKitCopy();
    DataKitCopy(const DataKitCopy&) = delete;
    DataKitCopy& operator=(const DataKitCopy&) = delete;
    std::string path(const std::string& relative) const { return folder_.file(relative); }
    const std::string& root() const { return folder_.path(); }

private:
    TempFolder folder_;
    std::string saved_;
};

// Points dataFolder at the generated folder itself, for tests that only read
// it, and turns stops into vm::ProgramStopped, for the lifetime of the object.
class GeneratedFolderInUse {
public:
    GeneratedFolderInUse();
    ~GeneratedFolderInUse();
    GeneratedFolderInUse(const GeneratedFolderInUse&) = delete;
    GeneratedFolderInUse& operator=(const GeneratedFolderInUse&) = delete;

private:
    std::string saved_;
};

}  // namespace testing_support
