// A scratch data folder with a new users file and score file, for the tests of
// the user data. The new users file is made once per test run (hashing the
// password is slow on purpose) and copied into every test's folder.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/stop.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/temp_folder.h"
#include "userdata/calendar.h"
#include "userdata/score_file.h"
#include "userdata/users_file.h"

namespace userdata_testing {

inline constexpr const char* kAdminName = "Teacher";
inline constexpr const char* kAdminPassword = "Secret+Word 1";

inline std::vector<uint8_t> fileBytes(const char* relative) {
    auto bytes = vm::readWholeFile(vm::resolvePath(relative));
    return bytes ? *bytes : std::vector<uint8_t>{};
}

// Runs a call that must stop the program and gives its stop number.
template <typename Call>
std::optional<vm::ProgramStopped> stopOf(Call call) {
    try {
        call();
    } catch (const vm::ProgramStopped& stopped) {
        return stopped;
    }
    return std::nullopt;
}

class UserDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        vm::setStopHandler(vm::throwProgramStopped);
        vm::setTodaySource(nullptr);
        static const std::vector<uint8_t> newUsersFile = [] {
            testing_support::TempDataFolder scratch;
            vm::createUsersFile(kAdminName, kAdminPassword);
            return fileBytes(vm::kUsersFileName);
        }();
        ASSERT_EQ(newUsersFile.size(), vm::kUsersFileSize);
        ASSERT_TRUE(vm::writeFileAtomically(vm::resolvePath(vm::kUsersFileName), newUsersFile));
        vm::readUsersFile();
        vm::createScoreFile();
    }
    void TearDown() override {
        vm::setStopHandler(nullptr);
        vm::setTodaySource(nullptr);
    }
    std::vector<uint8_t> usersFile() const { return fileBytes(vm::kUsersFileName); }
    std::vector<uint8_t> scoreFile() const { return fileBytes(vm::kScoreFileName); }

    testing_support::TempDataFolder data_;
};

}  // namespace userdata_testing
