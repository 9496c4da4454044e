// A test's data home filled with the generated default data folder, as a
// fresh installation finds it; and, for the roads that start past the
// installation, the teacher and the pupil Anna already in the users file.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "harness/harness.h"
#include "platform/paths.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

namespace default_folder {

inline void copyInto(const harness::TempDataHome& home) {
    std::filesystem::create_directories(home.dataFolder());
    std::filesystem::copy(VELMAROC_DATAKIT_FOLDER, home.dataFolder(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

// Installs the copied folder for the teacher and adds Anna; the files are
// written by this process through the program's own writers, so vm::dataFolder
// points at the copy afterwards. Returns Anna's user number.
inline int addTeacherAndAnna(const harness::TempDataHome& home) {
    vm::dataFolder = home.dataFolder();
    vm::createScoreFile();
    vm::createUsersFile("Teacher", "Secret+Word 1");
    return vm::addUser("Anna");
}

// Copies the folder, then the teacher and Anna as above.
inline int installWithAnna(const harness::TempDataHome& home) {
    copyInto(home);
    return addTeacherAndAnna(home);
}

// The last lesson the users file of the home's data folder stores for the
// user `name`, read with the program's own reader; -1 without that user.
inline int lastLessonStored(const harness::TempDataHome& home, const std::string& name) {
    vm::dataFolder = home.dataFolder();
    vm::readUsersFile();
    vm::dataFolder.clear();
    const auto user = std::find_if(vm::users.begin(), vm::users.end(), [&](const vm::UserRecord& u) { return u.name == name; });
    return user == vm::users.end() ? -1 : user->lastLesson;
}

// The users file of the home's data folder as it stood when taken: whether
// the program rewrote it since tells a step that stored the lesson from one
// that stored nothing.
class UsersFileStamp {
public:
    explicit UsersFileStamp(const harness::TempDataHome& home)
        : file_(home.dataFolder() + vm::kUsersFileName), written_(std::filesystem::last_write_time(file_, error_)) {}

    // Empty when the file's time was read; else why not.
    std::string unread() const { return error_ ? file_ + ": " + error_.message() : std::string(); }
    bool rewritten() const {
        std::error_code error;
        const auto now = std::filesystem::last_write_time(file_, error);
        return error || now != written_;
    }

private:
    std::string file_;
    std::error_code error_;
    std::filesystem::file_time_type written_;
};

}  // namespace default_folder
