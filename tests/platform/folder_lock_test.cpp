/*
 * Checks the lock that keeps two processes out of one data folder, and the renaming that sets a
 * file aside without losing it. The lock test needs a second process, so it forks a child and uses
 * two pipes to fix the order of events: the child locks, the parent is refused, the child ends,
 * the parent succeeds. The renaming tests run in a temporary folder and check both the returned
 * name and the contents.
 */
#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "platform/files.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace folder_lock_test {

namespace {

// The pipe ready carries the child's result to the parent, and release tells the child to end.
// Both are made before the fork so that the two processes share them.
TEST(FolderLock, OneHolderAtATimeAndTheLockEndsWithItsProcess) {
    testing_support::TempFolder folder;
    const std::string lock = folder.file("Velmaroc.lock");
    // A child takes the lock and waits; the parent then finds it held.
    int ready[2], release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child reports through bytes and exit codes, because a failed gtest check in here
        // would not reach the parent. It leaves with _exit so that it does not run the exit
        // handlers inherited from the test process.
        char c = vm::lockFolder(lock) == vm::FolderLock::taken ? 'y' : 'n';
        if (::write(ready[1], &c, 1) != 1) ::_exit(2);
        if (::read(release[0], &c, 1) != 1) ::_exit(3);
        ::_exit(0);
    }
    char answer = 0;
    // This read blocks until the child has tried for the lock; without it the parent might get
    // there first.
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y');
    EXPECT_EQ(vm::lockFolder(lock), vm::FolderLock::heldElsewhere);
    EXPECT_EQ(std::filesystem::file_size(lock), 0u) << "the lock file is never written";
    ASSERT_EQ(::write(release[1], "x", 1), 1);
    int status = 0;
    // The child must be fully gone before the next attempt, as its end is what frees the lock.
    // Status 0 also rules out the exit codes 2 and 3 of a failed pipe.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(vm::lockFolder(lock), vm::FolderLock::taken) << "the lock ended with the process that held it";
    for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
}

// A lock file that cannot be created is reported apart from heldElsewhere, so a caller can tell a
// missing folder from a second running program.
TEST(FolderLock, NoFolderNoLock) {
    testing_support::TempFolder folder;
    EXPECT_EQ(vm::lockFolder(folder.file("missing/Velmaroc.lock")), vm::FolderLock::unavailable);
}

// The new name is the old one plus a dot and the given suffix. If that is taken, "-2" is appended,
// and both earlier contents survive.
TEST(MoveFileAside, MovesUnderANewNameAndNeverReplacesAnything) {
    testing_support::TempFolder folder;
    folder.write("UsersFile", "first");
    const std::string moved = vm::moveFileAside(folder.file("UsersFile"), "damaged-20250314-093015");
    EXPECT_EQ(moved, folder.file("UsersFile.damaged-20250314-093015"));
    EXPECT_FALSE(vm::pathExists(folder.file("UsersFile")));
    EXPECT_EQ(folder.read("UsersFile.damaged-20250314-093015"), "first");

    // The same name again within one second: the earlier one stays.
    folder.write("UsersFile", "second");
    EXPECT_EQ(vm::moveFileAside(folder.file("UsersFile"), "damaged-20250314-093015"),
              folder.file("UsersFile.damaged-20250314-093015-2"));
    EXPECT_EQ(folder.read("UsersFile.damaged-20250314-093015"), "first");
    EXPECT_EQ(folder.read("UsersFile.damaged-20250314-093015-2"), "second");

    // With nothing to move the returned name is empty.
    EXPECT_EQ(vm::moveFileAside(folder.file("NoSuchFile"), "damaged-x"), "");
}

TEST(MoveFileAside, TheTimeStampIsDateDashTime) {
    const std::string stamp = vm::fileTimeStamp();
    // Eight digits, a dash at index 8 and six digits make 15 characters. The size is asserted
    // first because the checks below rely on that layout.
    ASSERT_EQ(stamp.size(), 15u) << stamp;
    for (std::size_t i = 0; i < stamp.size(); ++i)
        EXPECT_TRUE(i == 8 ? stamp[i] == '-' : std::isdigit(static_cast<unsigned char>(stamp[i]))) << stamp;
    EXPECT_EQ(stamp.substr(0, 2), "20");
}

}  // namespace

}  // namespace folder_lock_test
