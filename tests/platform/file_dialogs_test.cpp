/*
 * Checks what the program asks of a file dialog and what it makes of the answer, without showing
 * one. The fixture installs a runner that records each request and replies with a prepared path;
 * the choose functions write that reply, or an empty string, into the caller's result. The
 * remaining tests cover the translation of filter patterns for GTK and the real GTK runner when
 * there is no display.
 */
#include "platform/file_dialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace file_dialogs_test {

namespace {

using Filters = std::vector<std::pair<std::string, std::string>>;

// Scripted dialogs: remember the request, answer with the given path.
class FileDialogs : public ::testing::Test {
protected:
    // The runner captures this and reads answer at the moment of the call, so a test can change
    // the reply between two dialogs.
    void SetUp() override {
        vm::setFileDialogRunner([this](const vm::FileDialogRequest& r) {
            request = r;
            return answer;
        });
    }
    // The runner is global and points into this fixture, so it must be removed before the fixture
    // is destroyed; otherwise a later dialog would call into a dead object.
    void TearDown() override { vm::setFileDialogRunner(nullptr); }
    // Empty until a dialog has been asked for. The tests assert it before looking inside, since a
    // choose function that never reached the runner would leave nothing to read.
    std::optional<vm::FileDialogRequest> request;
    std::string answer;
};

// The result starts as "old" to show that it is replaced. The answer is a .txt path that fits
// neither music filter and still comes through unchanged: the filters shape the dialog and do not
// check the choice. The order of the filters matters as well, as the vector is compared element by
// element. HOME has to be set for the folder comparison.
TEST_F(FileDialogs, TheOpenDialogOffersMidiAndKaraokeFirstAndStartsAtHome) {
    answer = "/home/user/stats/VMCStats.txt";
    std::string result = "old";
    vm::chooseOpenFile(result);
    EXPECT_EQ(result, answer);
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->save);
    EXPECT_EQ(request->title, "Choose Midi or Karaoke File");
    EXPECT_EQ(request->filters, (Filters{{"midi files (*.mid)", "*.mid"},
                                         {"karaoke files (*.kar)", "*.kar"},
                                         {"All files (*.*)", "*.*"}}));
    EXPECT_EQ(request->folder, std::getenv("HOME"));
    EXPECT_EQ(request->name, "");
}

// Differs from the music dialog in title and filters only; it too is an open dialog that starts in
// the home folder.
TEST_F(FileDialogs, TheStatisticsImportOffersTheExportsTextFilesFirst) {
    answer = "/home/user/stats/VMCStats.txt";
    std::string result;
    vm::chooseStatisticsFile(result);
    EXPECT_EQ(result, answer);
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->save);
    EXPECT_EQ(request->title, "Choose a TimeLineStatistics-File to import");
    EXPECT_EQ(request->filters,
              (Filters{{"TimeLineStatistics files (*.txt)", "*.txt"}, {"All files (*.*)", "*.*"}}));
    EXPECT_EQ(request->folder, std::getenv("HOME"));
}

// The folder is handed on exactly as given, trailing slash included, and the name is only a
// suggestion: the user's "new take.wav" wins.
TEST_F(FileDialogs, TheWavDialogSavesSoundoutWavInTheGivenFolder) {
    answer = "/work/takes/new take.wav";
    std::string result;
    vm::chooseWavSaveFile("/work/program/", result);
    EXPECT_EQ(result, answer);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->save);
    EXPECT_EQ(request->title, "Save Recording as .wav");
    EXPECT_EQ(request->filters, (Filters{{"wav files (*.wav)", "*.wav"}, {"All files (*.*)", "*.*"}}));
    EXPECT_EQ(request->folder, "/work/program/");
    EXPECT_EQ(request->name, "soundout.wav");
}

// The caller supplies the extension "txt" without pattern characters, and the request carries it
// as "*.txt". The filter for all files is added by the function itself.
TEST_F(FileDialogs, TheGeneralSaveDialogTakesItsSettingsFromTheCaller) {
    answer = "/work/program/VMCStats.txt";
    std::string result;
    vm::chooseSaveFile("/work/program/", "VMCStats.txt", "txt", "Save TimeLineStatistics-File as",
                       "Text Files (*.txt)", result);
    EXPECT_EQ(result, answer);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->save);
    EXPECT_EQ(request->title, "Save TimeLineStatistics-File as");
    EXPECT_EQ(request->filters, (Filters{{"Text Files (*.txt)", "*.txt"}, {"All files (*.*)", "*.*"}}));
    EXPECT_EQ(request->name, "VMCStats.txt");
    EXPECT_EQ(request->folder, "/work/program/");
}

// An empty answer means the user cancelled. A path that is too long gives the same empty result,
// so callers need only one test, and a shortened path can never name the wrong file.
TEST_F(FileDialogs, CancelGivesAnEmptyResultAndLongPathsAreRefusedNotCut) {
    struct Case {
        std::string answer;
        std::string result;
    };
    // The limit is 255 characters: the slash plus 254 letters just passes, and one more letter,
    // 256, is refused.
    const std::string fits = "/" + std::string(254, 'a');
    const Case cases[] = {{"", ""}, {fits, fits}, {fits + "b", ""}, {"/" + std::string(400, 'x'), ""}};
    for (const Case& c : cases) {
        answer = c.answer;
        // The results start out non-empty, so an empty one afterwards proves that the function
        // cleared it and did not merely leave it alone.
        std::string open = "stale", wav = "stale", save = "stale";
        vm::chooseOpenFile(open);
        vm::chooseWavSaveFile("/tmp/", wav);
        vm::chooseSaveFile("/tmp/", "VMCStats.txt", "txt", "t", "f", save);
        EXPECT_EQ(open, c.result) << c.answer.size();
        EXPECT_EQ(wav, c.result) << c.answer.size();
        EXPECT_EQ(save, c.result) << c.answer.size();
    }
}

// Each letter becomes a bracket pair that matches both cases, while a digit such as the 3 of mp3
// stays as it is. The pattern "*.*" turns into "*", since a literal reading would hide files
// without a dot in their name.
TEST(FileDialogFilters, WindowsPatternsBecomeCaseBlindGtkPatterns) {
    EXPECT_EQ(vm::gtkFilterPattern("*.*"), "*");
    EXPECT_EQ(vm::gtkFilterPattern("*.mid"), "*.[mM][iI][dD]");
    EXPECT_EQ(vm::gtkFilterPattern("*.wav"), "*.[wW][aA][vV]");
    EXPECT_EQ(vm::gtkFilterPattern("*.mp3"), "*.[mM][pP]3");
}

// The display variables are removed only in the child, so other tests keep theirs. The outcome
// travels back as the exit code, 0 for an empty path, and _Exit leaves at once without running
// exit handlers.
TEST(FileDialogWithoutDisplayDeathTest, CountsAsCancelled) {
    // In a child process: GTK starts once per process, and here it cannot.
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            vm::FileDialogRequest request;
            request.title = "no display";
            std::_Exit(vm::runGtkFileDialog(request).empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

}  // namespace file_dialogs_test
