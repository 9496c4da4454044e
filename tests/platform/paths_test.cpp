/*
 * Checks how requested file names are matched to what is on disk, and where the shared data folder
 * lies. Path resolution goes component by component below a base folder, ignoring letter case only
 * where no exact match exists. The folder tests change environment variables of the whole test
 * process, so their fixture saves and restores them.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace paths_test {

namespace {

// The set-up holds folders that differ in case only, so it needs a file system that tells them
// apart.
TEST(ResolvePath, MatchesEachComponentExactlyFirstThenWithoutCase) {
    testing_support::TempFolder folder;
    folder.write("lesson12/ABC-Notes.txt", "x");
    folder.write("Lesson12/ABC-Notes.txt", "y");  // both spellings exist: exact wins
    folder.write("Sounds/fluteC2.ogg", "z");
    folder.write("images.prod/Images8", "w");
    // The two folders have different contents on purpose. MIXED matches both, and Mixed is taken
    // because 'M' sorts before 'm'; b.txt exists only in mixed, yet the search does not go back to
    // try that one.
    folder.write("Mixed/a.txt", "1");
    folder.write("mixed/b.txt", "2");
    const std::string base = folder.path() + "/";
    struct Case {
        const char* request;
        const char* expected;
    };
    const Case cases[] = {
        {"lesson12/ABC-Notes.txt", "lesson12/ABC-Notes.txt"},
        {"Lesson12/ABC-Notes.txt", "Lesson12/ABC-Notes.txt"},
        {"LESSON12/abc-notes.TXT", "Lesson12/ABC-Notes.txt"},  // byte-wise smallest match
        {"sounds/FLUTEC2.ogg", "Sounds/fluteC2.ogg"},
        {"sounds\\fluteC2.ogg", "Sounds/fluteC2.ogg"},          // backslash separates too
        {"IMAGES.PROD/images8", "images.prod/Images8"},
        {"Sounds/newfile.wav", "Sounds/newfile.wav"},           // a missing name keeps its spelling
        {"SOUNDS/NewFile.wav", "Sounds/NewFile.wav"},
        {"MIXED/b.txt", "Mixed/b.txt"},                          // the folder chosen first decides
        {"nowhere/deeper/x.txt", "nowhere/deeper/x.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vm::resolvePathBelow(base, c.request), base + c.expected) << c.request;
}

// A component of 300 characters is longer than common Linux file systems allow, so it cannot exist
// on disk. It has to come back whole, like other missing names.
TEST(ResolvePath, LongPathsAreNeverCut) {
    testing_support::TempFolder folder;
    std::string name(300, 'a');
    std::string resolved = vm::resolvePathBelow(folder.path() + "/", name + "/" + name);
    EXPECT_EQ(resolved, folder.path() + "/" + name + "/" + name);
}

// Puts HOME and XDG_DATA_HOME back after each test, so the made-up folders do not leak into other
// tests of the same process.
class SpecialFolder : public ::testing::Test {
protected:
    void SetUp() override {
        savedXdg_ = getenv("XDG_DATA_HOME") ? getenv("XDG_DATA_HOME") : "";
        // An unset variable and an empty one are different states, and the saved string alone
        // could not tell them apart.
        hadXdg_ = getenv("XDG_DATA_HOME") != nullptr;
        savedHome_ = getenv("HOME") ? getenv("HOME") : "";
    }
    void TearDown() override {
        if (hadXdg_) setenv("XDG_DATA_HOME", savedXdg_.c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        setenv("HOME", savedHome_.c_str(), 1);
    }
    std::string savedXdg_, savedHome_;
    bool hadXdg_ = false;
};

// The value counts only when it is an absolute path, and its trailing slash is dropped. A
// relative, empty or unset value falls back to .local/share below HOME.
TEST_F(SpecialFolder, CommonAppDataIsXdgDataHomeWhenAbsoluteElseHomeLocalShare) {
    setenv("HOME", "/home/singer", 1);
    setenv("XDG_DATA_HOME", "/srv/data/", 1);
    EXPECT_EQ(vm::getSpecialFolderPath(vm::CSIDL_COMMON_APPDATA), "/srv/data");
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(vm::getSpecialFolderPath(vm::CSIDL_COMMON_APPDATA), "/home/singer/.local/share");
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(vm::getSpecialFolderPath(vm::CSIDL_COMMON_APPDATA), "/home/singer/.local/share");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(vm::getSpecialFolderPath(vm::CSIDL_COMMON_APPDATA), "/home/singer/.local/share");
    // A folder number that is not handled gives an empty string, not a guess.
    EXPECT_EQ(vm::getSpecialFolderPath(26), "");
}

}  // namespace

}  // namespace paths_test
