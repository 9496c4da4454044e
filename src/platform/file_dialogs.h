// The desktop's own file chooser: GTK 3's native dialog, modal and run in
// this process from a screen's action, so the frame that asks waits for the
// answer. Every dialog goes through runFileDialog, which tests replace with
// scripted answers.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vm {

struct FileDialogRequest {
    bool save = false;   // a save dialog takes new names and asks before overwriting
    std::string title;
    std::vector<std::pair<std::string, std::string>> filters;  // (name, pattern), the first one chosen
    std::string folder;  // where the dialog starts
    std::string name;    // the file name shown at first (save dialogs)
};

// Shows the dialog and returns the chosen path, empty on cancel, close or error.
using FileDialogRunner = std::function<std::string(const FileDialogRequest&)>;

// Replaces the dialog (tests); an empty runner brings back the GTK one.
void setFileDialogRunner(FileDialogRunner runner);
std::string runFileDialog(const FileDialogRequest& request);

// The GTK dialog itself.
std::string runGtkFileDialog(const FileDialogRequest& request);

// A Windows-style filter pattern as a GTK pattern: "*.*" is every file and
// letters match either case ("*.txt" also shows "NOTES.TXT").
std::string gtkFilterPattern(std::string_view pattern);

// The program's dialogs. The result is the chosen path, or empty when
// the user cancels; a path longer than 255 characters is refused (empty),
// never cut.
void chooseOpenFile(std::string& result);
// The statistics import's open dialog: text files, which is what the
// timeline export writes (its filter too), first, then all files.
inline constexpr const char* kStatisticsImportTitle = "Choose a TimeLineStatistics-File to import";
void chooseStatisticsFile(std::string& result);
void chooseWavSaveFile(const std::string& folder, std::string& result);
void chooseSaveFile(const std::string& folder, const char* defaultName, std::string_view extension,
                    std::string_view title, std::string_view filterName, std::string& result);

}  // namespace vm
