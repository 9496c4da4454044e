#include "support/temp_folder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "platform/paths.h"

namespace testing_support {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmaroc-unit.XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void TempFolder::write(const std::string& relative, const std::string& content) const {
    std::filesystem::path p(file(relative));
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

std::string TempFolder::read(const std::string& relative) const {
    std::ifstream in(file(relative), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TempDataFolder::TempDataFolder() : saved_(vm::dataFolder) {
    std::filesystem::create_directories(folder_.file("ResourceFiles"));
    vm::dataFolder = folder_.path() + "/";
}

TempDataFolder::~TempDataFolder() { vm::dataFolder = saved_; }

std::string TempDataFolder::path(const std::string& relative) const { return folder_.file(relative); }

}  // namespace testing_support
