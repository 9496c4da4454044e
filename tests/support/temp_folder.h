// A scratch folder for one test, removed afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return path_; }  // no trailing slash
    std::string file(const std::string& relative) const { return path_ + "/" + relative; }
    void write(const std::string& relative, const std::string& content) const;
    std::string read(const std::string& relative) const;

private:
    std::string path_;
};

// Makes dataFolder point into a fresh scratch folder (with "ResourceFiles/")
// for the lifetime of the object, and puts the old value back afterwards.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    const TempFolder& folder() const { return folder_; }
    std::string path(const std::string& relative) const;

private:
    TempFolder folder_;
    std::string saved_;
};

}  // namespace testing_support
