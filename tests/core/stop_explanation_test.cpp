/*
 * Checks how a stop number and its hint turn into words for the user, and how those words reach
 * the log, standard error and a message window. The first tests call the pure steps with tables:
 * is the stop about a data file, what state is that file in, what does the full text say. The
 * later ones run a real stop, in a child process where it ends the program, or behind a handler
 * that throws. Log, log path, window and handler are shared state in vm, so a test sets them
 * before it stops, and what it sets in its own process it has to put back.
 */
#include "core/stop_explanation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/stop.h"
#include "support/temp_folder.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace stop_explanation_test {

namespace {

using vm::FileCondition;
using vm::StopSubject;

TEST(StopSubject, TheCallSitesOfDataFilesAreKnownByNumber) {
    struct Case {
        int32_t stop, hint;
        StopSubject subject;
    };
    // The hint matters as well as the number: 7256 is about a data file with hint 2 but not with
    // hint 5, and 3251 is about writing with hint 0 but not with hint 1. A lookup by stop number
    // alone would fail these rows.
    const Case cases[] = {
        {3504, 1, StopSubject::readingDataFile},   // a song too long for the tables
        {3503, 0, StopSubject::readingDataFile},   // an ABC file that cannot be read
        {4275, 0, StopSubject::readingDataFile},   // a texture archive that ends early
        {4005, 0, StopSubject::readingDataFile},   // an Ogg file the decoder refuses
        {5520, 0, StopSubject::readingDataFile},   // a sample of the sound table
        {7272, 0, StopSubject::readingDataFile},   // lesson 1's tempo
        {7256, 2, StopSubject::readingDataFile},   // a part line
        {7256, 5, StopSubject::other},             // a lesson number out of range
        {7048, 0, StopSubject::readingDataFile},   // a narrated lesson's Ogg narration clip
        {19046, 0, StopSubject::readingDataFile},  // the narrated lessons' waiting tune
        {7050, 0, StopSubject::readingDataFile},   // the narration's spoken lengths
        {19050, 0, StopSubject::readingDataFile},
        {7047, 0, StopSubject::other},             // the narration's OpenAL buffers
        {3258, 0, StopSubject::writingDataFile},   // the users file
        {3267, 0, StopSubject::writingDataFile},   // the score file
        {3251, 0, StopSubject::writingDataFile},
        {3251, 1, StopSubject::other},             // a name over 40 characters
        {11516, 0, StopSubject::writingDataFile},
        {11512, 0, StopSubject::readingDataFile},
        {4002, 0, StopSubject::other},             // an OpenAL error
        {5501, 0, StopSubject::other},
        {266, 0, StopSubject::other},
        {500, 0, StopSubject::other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vm::stopSubject(c.stop, c.hint), c.subject) << "stop " << c.stop << " hint " << c.hint;
}

TEST(StopExplanation, SaysWhichFileWhatIsWrongWithItAndHowToMendIt) {
    const std::string folder = "/home/ann/.local/share/Korvanix/Velmaroc/";
    const std::string log = folder + "ResourceFiles/debug.txt";
    // Returns an optional so that the table can also hold rows with no file at all.
    auto file = [&](const char* name, FileCondition condition) {
        return std::optional<vm::StopFile>(vm::StopFile{name, folder, condition});
    };
    struct Case {
        int32_t stop, hint;
        std::optional<vm::StopFile> file;
        std::string text;
    };
    // The subject of the stop is decided before the condition of the file counts. Stop 3258 is a
    // failed write, so its text never says "damaged" although the row passes that condition, and
    // 5501 is not about a file, so the file it is given goes unmentioned.
    const Case cases[] = {
        {3504, 1, file("lesson1/ABC-Notes.txt", FileCondition::damaged),
         "The file\n    lesson1/ABC-Notes.txt\nin its data folder\n    " + folder +
             "\nis damaged.\nTo mend it, run scripts/run to rebuild the default data folder.\n(stop 3504, hint 1)\n"
             "The debug log is " + log + "\n"},
        {4253, 0, file("images.prod/Images6", FileCondition::missing),
         "The file\n    images.prod/Images6\nin its data folder\n    " + folder +
             "\nis missing.\nTo mend it, run scripts/run to rebuild the default data folder.\n(stop 4253, hint 0)\n"
             "The debug log is " + log + "\n"},
        {3255, 0, file("ResourceFiles/UsersFile", FileCondition::unreadable),
         "The file\n    ResourceFiles/UsersFile\nin its data folder\n    " + folder +
             "\ncannot be read.\nCheck that the file is readable for you.\n(stop 3255, hint 0)\n"
             "The debug log is " + log + "\n"},
        {3258, 0, file("ResourceFiles/UsersFile", FileCondition::damaged),
         "Velmaroc could not write the file\n    ResourceFiles/UsersFile\nin its data folder\n    " + folder +
             "\nCheck that the data folder is writable for you and that the disk has room.\n(stop 3258, hint 0)\n"
             "The debug log is " + log + "\n"},
        // Not about a file, or no file named: the numbers only.
        {5501, 0, file("Sounds/flute1.ogg", FileCondition::damaged),
         "Velmaroc stopped (stop 5501, hint 0)\nThe debug log is " + log + "\n"},
        {3504, 2, std::nullopt, "Velmaroc stopped (stop 3504, hint 2)\nThe debug log is " + log + "\n"},
    };
    // The hint comes before the stop number here, as in stopProgram, while stopSubject takes the
    // stop number first. Both are integers, so the compiler accepts a swap.
    for (const Case& c : cases) EXPECT_EQ(vm::stopExplanation(c.hint, c.stop, c.file, log), c.text);
}

TEST(StopExplanation, OnlyTheProgramsOwnFilesAreNotTheGenerators) {
    EXPECT_FALSE(vm::madeByGenerator("ResourceFiles/UsersFile"));
    // The folder is recognised in lower case and with a backslash too.
    EXPECT_FALSE(vm::madeByGenerator("resourcefiles\\ScoreFile"));
    EXPECT_TRUE(vm::madeByGenerator("Sounds/TuvkoSoLetUs.wav"));
    EXPECT_TRUE(vm::madeByGenerator("Lesson1/ABC-Notes.txt"));
    // A name shorter than the folder's own, and equal to its beginning, must not count as lying
    // inside it.
    EXPECT_TRUE(vm::madeByGenerator("Res"));
}

TEST(StopExplanation, TheFilesConditionIsLookedAtWhenTheStopHappens) {
    testing_support::TempFolder folder;
    EXPECT_EQ(vm::fileCondition(folder.file("gone.txt")), FileCondition::missing);
    // Two arbitrary bytes are enough: the file exists and can be opened, which leaves damage as
    // the explanation.
    folder.write("garbage.txt", "\x01\x02");
    EXPECT_EQ(vm::fileCondition(folder.file("garbage.txt")), FileCondition::damaged);
    // Root may read a file whatever its mode bits say, so the unreadable case cannot be produced
    // there.
    if (::geteuid() != 0) {
        ::chmod(folder.file("garbage.txt").c_str(), 0);
        EXPECT_EQ(vm::fileCondition(folder.file("garbage.txt")), FileCondition::unreadable);
    }
}

// The window start-up hands in, as a test sees it: a line on standard error.
void windowOnStandardError(std::string_view title, std::string_view text) {
    // A string_view need not end in a zero byte, so the length goes along as the precision, which
    // printf expects as an int. The brackets and the bar let the patterns below tell title from
    // text.
    std::fprintf(stderr, "WINDOW[%.*s|%.*s]\n", static_cast<int>(title.size()), title.data(),
                 static_cast<int>(text.size()), text.data());
}

TEST(StopRoutineMessageDeathTest, TheLogLineGoesToStandardErrorAndTheExplanationIntoTheWindow) {
    testing_support::TempFolder folder;
    folder.write("lesson1/ABC-Notes.txt", "garbage");
    const std::string logPath = folder.file("debug.txt");
    // The block runs in a child process, so the globals it sets do not reach later tests. The file
    // must be noted before the stop, or the explanation would have no name to give.
    EXPECT_EXIT(
        {
            vm::debugLog = std::fopen(logPath.c_str(), "wb");
            vm::debugLogPath = logPath;
            vm::setMessageWindow(windowOnStandardError);
            vm::noteDataFileInUse(folder.file("lesson1/ABC-Notes.txt"), "lesson1/ABC-Notes.txt");
            vm::stopProgram(1, 3504);
        },
        ::testing::ExitedWithCode(4),
        "^Tavrenic: strange situation detected stopNumber=3504 errorHint=1\n.*"
        "WINDOW\\[Velmaroc stopped\\|The file\n    lesson1/ABC-Notes.txt\n.*is damaged\\..*debug.txt\n\\]");
    // The child's log stays on disk after it exits, so the parent can read it. The line ends in CR
    // LF here but in a plain LF on standard error.
    EXPECT_EQ(folder.read("debug.txt"), "Tavrenic: strange situation detected stopNumber=3504 errorHint=1\r\n")
        << "the log holds its one line, nothing else";
}

TEST(StopRoutineMessageDeathTest, WithoutADebugLogStartUpSaysWhyAndEndsWithItsCode) {
    // The code handed to endStartUp is the exit code. Standard error gets the "cannot start" words
    // in front of the reason, while the window carries them in its title and shows the reason
    // alone.
    EXPECT_EXIT(
        {
            vm::setMessageWindow(windowOnStandardError);
            vm::endStartUp(8, "Its data folder is missing:\n    /nowhere/");
        },
        ::testing::ExitedWithCode(8),
        "^Velmaroc cannot start: Its data folder is missing:\n    /nowhere/\n"
        "WINDOW\\[Velmaroc cannot start\\|Its data folder is missing:\n    /nowhere/\\]");
}

TEST(StopRoutineMessage, AStopHandlerKeepsTestsAwayFromTheWindow) {
    // Static, so that the lambda can set it without a capture.
    static bool windowShown = false;
    vm::setMessageWindow([](std::string_view, std::string_view) { windowShown = true; });
    vm::setStopHandler(vm::throwProgramStopped);
    EXPECT_THROW(vm::stopProgram(0, 3504), vm::ProgramStopped);
    // Handler and window outlive this test unless they are reset, and a later stop in this process
    // would then throw or set the flag.
    vm::setStopHandler(nullptr);
    vm::setMessageWindow(nullptr);
    EXPECT_FALSE(windowShown);
}

TEST(DebugNote, ALineOfItsOwnWhileTheLogIsOpen) {
    testing_support::TempFolder folder;
    folder.write("debug.txt", "");
    // Must come before the log is opened: the comparison at the end shows that this note was
    // dropped and not kept for later.
    vm::writeDebugNote("not written: no log yet");
    vm::debugLog = std::fopen(folder.file("debug.txt").c_str(), "wb");
    vm::writeDebugNote("Velmaroc: ResourceFiles/ScoreFile was missing; a new one was made");
    // Closing flushes the buffered line, so the file is complete when it is read back.
    vm::closeDebugLog();
    EXPECT_EQ(folder.read("debug.txt"), "Velmaroc: ResourceFiles/ScoreFile was missing; a new one was made\r\n");
}

}  // namespace

}  // namespace stop_explanation_test
