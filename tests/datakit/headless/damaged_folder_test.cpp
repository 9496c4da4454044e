// The real program on a fresh copy of the generated data folder with one file
// damaged, missing or out of reach per row, as a user would meet it: what the
// screen shows (the installation or the user selection with an alert, or a
// message window), how the program ends, and that no file the user had is
// gone (a file put aside is kept byte for byte). Screenshots go to the
// artifact folder for people to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "core/stop.h"
#include "harness/harness.h"
#include "harness/screens.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"
#include "userdata/users_file.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace damaged_folder_test {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes readBytes(const std::string& path) {
    auto bytes = vm::readWholeFile(path);
    return bytes ? *bytes : Bytes{};
}
void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}
Bytes randomBytes(std::size_t size, unsigned seed) {
    std::mt19937 generator(seed);
    Bytes bytes(size);
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(generator());
    return bytes;
}

// ---- What the screen shows ----

using harness::isInstallation;
using harness::isLessonMenu;
using harness::isUserSelection;
using harness::top;

// The alert box: the message area's frame turns red (its top edge at y 94).
bool alertIsUp(const harness::Image& i) {
    for (int yUp = 92; yUp <= 96; ++yUp) {
        const harness::Rgb p = i.pixel(500, top(yUp));
        if (p.r > 200 && p.g < 180 && p.r - p.g > 60) return true;
    }
    return false;
}

// A damaged folder may first be looked at in full; that takes long under the
// sanitizers on a busy machine.
::testing::AssertionResult waitForSlowScreen(harness::Program& program, const std::function<bool(const harness::Image&)>& shows,
                                         const std::string& name, std::chrono::milliseconds timeout = 240s) {
    return harness::waitForScreen(program, shows, "damaged-" + name, timeout);
}

// Finds the program's message window, keeps a picture of it and closes it.
::testing::AssertionResult readMessageWindow(harness::Program& program, const std::string& title,
                                             const std::string& name) {
    const unsigned long window = harness::findTopLevelWindow(title, 240s);
    if (!window) return ::testing::AssertionFailure() << "no window \"" << title << "\"; output: " << program.log();
    program.useWindow(window);
    if (!harness::DrawCount(window).waitUntilStill(300ms, harness::kScreenWaitLimit))
        return ::testing::AssertionFailure() << "the window \"" << title << "\" kept drawing";
    program.saveScreenshot(harness::artifactFolder() + "/damaged-" + name + "-message.png");
    if (!program.running()) return ::testing::AssertionFailure() << "the program did not wait for its reader";
    program.pressKey("Return");  // "Close"
    return ::testing::AssertionSuccess();
}

// The stop number of the log line the program wrote to standard error.
int stopNumberIn(const std::string& output) {
    static constexpr std::string_view kLine = "Tavrenic: strange situation detected stopNumber=";
    const std::size_t at = output.find(kLine);
    if (at == std::string::npos) return 0;
    const char* number = output.c_str() + at + kLine.size();
    char* end = nullptr;
    const long stop = std::strtol(number, &end, 10);
    return end != number && std::string_view(end).starts_with(" errorHint=") ? static_cast<int>(stop) : 0;
}

// ---- The rows ----

enum class Outcome {
    installationWithAlert,  // the users file went aside; Exit quits
    usersWithAlert,         // the score file was made anew; Exit quits
    stopWhileLoading,       // a message window names the file
    stopInLesson,           // signing in and starting lesson 3 stops with a message
    cannotStart,            // exit 8 with a message window
};

struct Row {
    const char* name;
    bool installed;                                 // a users and a score file are there
    std::function<std::string(const std::string&)> damage;  // returns the data file it damaged, if any
    Outcome outcome;
    int firstStop = 0, lastStop = 0;                // for the stops: the range the stop lies in
    const char* messageText = "";                   // in the message (standard error and window)
    bool asNormalUser = false;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

std::string cutUsersFile(const std::string& folder) {
    const std::string path = folder + "ResourceFiles/UsersFile";
    Bytes bytes = readBytes(path);
    bytes.resize(1000);
    writeBytes(path, bytes);
    return {};
}
std::string scrambleUsersFile(const std::string& folder) {
    writeBytes(folder + "ResourceFiles/UsersFile", randomBytes(vm::kUsersFileSize, 11));
    return {};
}
std::string cutScoreFile(const std::string& folder) {
    const std::string path = folder + "ResourceFiles/ScoreFile";
    Bytes bytes = readBytes(path);
    bytes.resize(7000);
    writeBytes(path, bytes);
    return {};
}
std::string emptyScoreFile(const std::string& folder) {
    writeBytes(folder + "ResourceFiles/ScoreFile", {});
    return {};
}
std::string removeScoreFile(const std::string& folder) {
    fs::remove(folder + "ResourceFiles/ScoreFile");
    return {};
}
std::string garbageLessonSong(const std::string& folder) {
    // Lesson 3 reads its melody from "lesson1" (the folder is "Lesson1").
    const std::string name = vm::resolvePathBelow(folder, "lesson1/ABC-Notes.txt").substr(folder.size());
    writeBytes(folder + name, randomBytes(3000, 5));
    return name;
}
std::string cutArchive(const std::string& folder) {
    const std::string name = "images.prod/Images6";
    Bytes bytes = readBytes(folder + name);
    bytes.resize(bytes.size() / 2);
    writeBytes(folder + name, bytes);
    return name;
}
std::string garbageSample(const std::string& folder) {
    const std::string name = "Sounds/SinusDown.ogg";
    writeBytes(folder + name, randomBytes(20000, 9));
    return name;
}
std::string readOnlyFolder(const std::string& folder) {
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        fs::permissions(entry.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    return {};
}
std::string noFolder(const std::string& folder) {
    fs::remove_all(folder);
    return {};
}

const Row kRows[] = {
    {"UsersFileCutTo1000Bytes", true, cutUsersFile, Outcome::installationWithAlert},
    {"UsersFileOfRandomBytes", true, scrambleUsersFile, Outcome::installationWithAlert},
    {"ScoreFileCut", true, cutScoreFile, Outcome::usersWithAlert},
    {"ScoreFileEmpty", true, emptyScoreFile, Outcome::usersWithAlert},
    {"ScoreFileMissing", true, removeScoreFile, Outcome::usersWithAlert},
    {"LessonSongOfGarbage", true, garbageLessonSong, Outcome::stopInLesson, 3501, 3504, "is damaged."},
    {"ArchiveCutInHalf", false, cutArchive, Outcome::stopWhileLoading, 4252, 4275, "is damaged."},
    {"SampleOfGarbage", false, garbageSample, Outcome::stopWhileLoading, 4004, 4006, "is damaged."},
    {"ReadOnlyDataFolder", true, readOnlyFolder, Outcome::cannotStart, 0, 0, "It cannot write its debug log in the folder",
     true},
    {"NoDataFolder", false, noFolder, Outcome::cannotStart, 0, 0, "Its data folder is missing:"},
};

// The users and score files of a user who has been training: the
// administrator, Anna, and Anna's high score in lesson 3.
void installUsers(const std::string& folder) {
    static const std::pair<Bytes, Bytes> files = [] {
        harness::TempDataHome scratch;
        fs::create_directories(scratch.dataFolder() + "ResourceFiles");
        vm::dataFolder = scratch.dataFolder();
        vm::createScoreFile();
        vm::createUsersFile("Teacher", "Secret+Word 1");
        vm::addUser("Anna");
        vm::setUserTessitura(2, 3);
        vm::recordLessonScore(3, 2, 3, 7);
        vm::dataFolder.clear();
        return std::pair{readBytes(scratch.dataFolder() + vm::kUsersFileName),
                         readBytes(scratch.dataFolder() + vm::kScoreFileName)};
    }();
    writeBytes(folder + vm::kUsersFileName, files.first);
    writeBytes(folder + vm::kScoreFileName, files.second);
}

// Every file below ResourceFiles/ but the debug log (rewritten at every
// start) and the lock file, by name.
std::map<std::string, Bytes> userFiles(const std::string& folder) {
    std::map<std::string, Bytes> files;
    if (!fs::is_directory(folder + "ResourceFiles")) return files;
    for (const auto& entry : fs::directory_iterator(folder + "ResourceFiles")) {
        const std::string name = entry.path().filename();
        if (name != "debug.txt" && name != "Velmaroc.lock") files[name] = readBytes(entry.path());
    }
    return files;
}

class DamagedDataFolder : public ::testing::TestWithParam<Row> {};

TEST_P(DamagedDataFolder, NothingIsLostAndTheUserIsToldWhatHappened) {
    REQUIRE_HEADLESS();
    const Row& row = GetParam();
    harness::TempDataHome home;
    const std::string folder = home.dataFolder();
    fs::create_directories(folder);
    fs::copy(VELMAROC_DATAKIT_FOLDER, folder, fs::copy_options::recursive);
    if (row.installed) installUsers(folder);
    const std::map<std::string, Bytes> before = userFiles(folder);
    const std::string damagedFile = row.damage(folder);
    const Bytes damagedBytes = damagedFile.empty() ? Bytes{} : readBytes(folder + damagedFile);
    const std::map<std::string, Bytes> damaged = userFiles(folder);

    std::vector<std::string> command{harness::programPath()};
    if (row.asNormalUser && ::geteuid() == 0) {
        // Root may write anywhere: the program runs as nobody, who can reach the folder but not change it.
        fs::permissions(home.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
        command.insert(command.begin(), {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", "--"});
    }
    harness::Program program(home.path(), {}, command);
    const std::string name = row.name;

    int expectedExit = 0;
    switch (row.outcome) {
        case Outcome::installationWithAlert: {
            ASSERT_NE(program.findWindow("velmaroc", 60s), 0u) << program.log();
            ASSERT_TRUE(waitForSlowScreen(
                program, [](const harness::Image& i) { return isInstallation(i) && alertIsUp(i); }, name));
            // Exit with the name field open and empty quits.
            program.click(150, top(279));
            break;
        }
        case Outcome::usersWithAlert: {
            ASSERT_NE(program.findWindow("velmaroc", 60s), 0u) << program.log();
            ASSERT_TRUE(waitForSlowScreen(
                program, [](const harness::Image& i) { return isUserSelection(i) && alertIsUp(i); }, name));
            program.pressKey("Return");  // dismisses the alert
            ASSERT_TRUE(waitForSlowScreen(
                program, [](const harness::Image& i) { return isUserSelection(i) && !alertIsUp(i); },
                name + "-dismissed", 20s));
            program.click(644, top(167));  // Exit
            break;
        }
        case Outcome::stopInLesson: {
            ASSERT_NE(program.findWindow("velmaroc", 60s), 0u) << program.log();
            ASSERT_TRUE(waitForSlowScreen(program, isUserSelection, name + "-users"));
            program.click(260, top(555));  // Anna signs in
            ASSERT_TRUE(waitForSlowScreen(program, isLessonMenu, name + "-menu"));
            program.clickOpeningDialog(160, top(533));  // lesson 3, the third row of page 1
            ASSERT_TRUE(readMessageWindow(program, "Velmaroc stopped", name));
            break;
        }
        case Outcome::stopWhileLoading:
            ASSERT_TRUE(readMessageWindow(program, "Velmaroc stopped", name));
            break;
        case Outcome::cannotStart:
            ASSERT_TRUE(readMessageWindow(program, "Velmaroc cannot start", name));
            expectedExit = 8;
            break;
    }
    const auto status = program.waitForExit(60s);
    ASSERT_TRUE(status.has_value()) << program.log();
    const std::string output = program.log();
    if (row.firstStop != 0) {
        const int stop = stopNumberIn(output);
        EXPECT_GE(stop, row.firstStop) << output;
        EXPECT_LE(stop, row.lastStop) << output;
        expectedExit = stop % 250 == 0 ? 1 : stop % 250;
        // The message names the file below the data folder and what to do.
        EXPECT_NE(output.find("The file\n    " + damagedFile + "\nin its data folder\n    " + folder + "\n"),
                  std::string::npos)
            << output;
        EXPECT_NE(output.find("To mend it, run scripts/run to rebuild the default data folder."), std::string::npos);
        EXPECT_NE(output.find("The debug log is " + folder + "ResourceFiles/debug.txt"), std::string::npos);
    }
    EXPECT_NE(output.find(row.messageText), std::string::npos) << output;
    EXPECT_EQ(*status, expectedExit) << output;

    if (row.asNormalUser) {
        fs::permissions(folder, fs::perms::owner_write, fs::perm_options::add);
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            fs::permissions(entry.path(), fs::perms::owner_write, fs::perm_options::add);
    }
    if (!damagedFile.empty()) {
        EXPECT_EQ(readBytes(folder + damagedFile), damagedBytes) << "the damaged file stays";
    }

    // No file the user had is gone: each is where it was, or put aside under
    // a longer name, byte for byte.
    std::map<std::string, Bytes> after = userFiles(folder);
    if (row.outcome == Outcome::stopInLesson) {
        // Choosing the lesson stored it as Anna's last lesson: her only change.
        vm::dataFolder = folder;
        vm::readUsersFile();
        vm::dataFolder.clear();
        EXPECT_EQ(vm::users[1].name, "Anna");
        EXPECT_EQ(vm::users[1].lastLesson, 3);
        vm::users[1].lastLesson = 1;
        after["UsersFile"] = vm::encodeUsersFile();
    }
    for (const auto& [file, bytes] : damaged) {
        bool kept = after.contains(file) && after.at(file) == bytes;
        for (const auto& [other, otherBytes] : after)
            if (other.starts_with(file + ".") && otherBytes == bytes) kept = true;
        EXPECT_TRUE(kept) << file << " is gone";
    }
    switch (row.outcome) {
        case Outcome::installationWithAlert: {
            EXPECT_FALSE(after.contains("UsersFile")) << "Exit made no new users file";
            int aside = 0;
            for (const auto& [file, bytes] : after) {
                if (file.starts_with("UsersFile.damaged-")) {
                    ++aside;
                    EXPECT_EQ(bytes, damaged.at("UsersFile"));
                }
                if (file.starts_with("ScoreFile.kept-")) {
                    ++aside;
                    EXPECT_EQ(bytes, before.at("ScoreFile")) << "the high scores are kept";
                }
            }
            EXPECT_EQ(aside, 2) << "the users file and the score file beside it";
            EXPECT_NE(output.find("ResourceFiles/UsersFile was damaged and is kept as ResourceFiles/UsersFile.damaged-"),
                      std::string::npos)
                << output;
            break;
        }
        case Outcome::usersWithAlert: {
            EXPECT_EQ(after.at("UsersFile"), before.at("UsersFile"));
            ASSERT_TRUE(after.contains("ScoreFile"));
            EXPECT_EQ(after.at("ScoreFile").size(), vm::kScoreFileSize) << "a new score file";
            break;
        }
        default:
            EXPECT_EQ(after, damaged) << "a stop changes no file of the user";
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedDataFolder, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace damaged_folder_test
