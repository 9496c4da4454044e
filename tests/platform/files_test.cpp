#include "platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace files_test {

namespace {

TEST(AtomicWrite, ReplacesTheWholeFileAndLeavesNoTemporary) {
    testing_support::TempFolder folder;
    folder.write("UsersFile", std::string(1000, 'o'));
    ASSERT_TRUE(vm::writeFileAtomically(folder.file("UsersFile"), std::string("new")));
    EXPECT_EQ(folder.read("UsersFile"), "new");
    EXPECT_FALSE(std::filesystem::exists(folder.file("UsersFile.tmp")));
}

TEST(AtomicWrite, AStaleTemporaryIsOverwritten) {
    testing_support::TempFolder folder;
    folder.write("ScoreFile.tmp", std::string(5000, 'x'));
    ASSERT_TRUE(vm::writeFileAtomically(folder.file("ScoreFile"), std::string("abc")));
    EXPECT_EQ(folder.read("ScoreFile"), "abc");
    EXPECT_FALSE(std::filesystem::exists(folder.file("ScoreFile.tmp")));
}

TEST(AtomicWrite, AFailedWriteKeepsTheOldFileAndReportsFailure) {
    testing_support::TempFolder folder;
    // The target is a folder: the final rename fails after the data was written.
    std::filesystem::create_directories(folder.file("Taken/inside"));
    EXPECT_FALSE(vm::writeFileAtomically(folder.file("Taken"), std::string("data")));
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("Taken/inside")));
    EXPECT_FALSE(std::filesystem::exists(folder.file("Taken.tmp")));
    // A folder that does not exist cannot take the file at all.
    EXPECT_FALSE(vm::writeFileAtomically(folder.file("missing/UsersFile"), std::string("data")));
}

TEST(ReadWholeFile, GivesTheBytesOrNothing) {
    testing_support::TempFolder folder;
    folder.write("a.bin", std::string("\x00\x01\xff", 3));
    auto bytes = vm::readWholeFile(folder.file("a.bin"));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{0x00, 0x01, 0xff}));
    EXPECT_FALSE(vm::readWholeFile(folder.file("absent")));
}

}  // namespace

}  // namespace files_test
