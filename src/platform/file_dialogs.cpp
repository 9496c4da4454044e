#include "platform/file_dialogs.h"

#include <gtk/gtk.h>

#include <cctype>
#include <cstdlib>

#include "platform/gtk_session.h"

namespace vm {

namespace {

constexpr std::size_t kLongestPath = 255;

FileDialogRunner& currentRunner() {
    static FileDialogRunner runner;
    return runner;
}

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    return g_get_home_dir();
}

// The chosen path, or empty when it does not fit a 255-character string.
std::string acceptedPath(std::string path) {
    if (path.size() > kLongestPath) return {};
    return path;
}

}  // namespace

void setFileDialogRunner(FileDialogRunner runner) { currentRunner() = std::move(runner); }

std::string runFileDialog(const FileDialogRequest& request) {
    if (currentRunner()) return currentRunner()(request);
    return runGtkFileDialog(request);
}

std::string gtkFilterPattern(std::string_view pattern) {
    if (pattern == "*.*") return "*";
    std::string out;
    for (char c : pattern) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalpha(u)) {
            out += '[';
            out += static_cast<char>(std::tolower(u));
            out += static_cast<char>(std::toupper(u));
            out += ']';
        } else {
            out += c;
        }
    }
    return out;
}

std::string runGtkFileDialog(const FileDialogRequest& request) {
    if (!gtkReady()) return {};
    GtkFileChooserNative* dialog = gtk_file_chooser_native_new(
        request.title.c_str(), nullptr,
        request.save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
        request.save ? "_Save" : "_Open", "_Cancel");
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(dialog), TRUE);
    bool first = true;
    for (const auto& [name, pattern] : request.filters) {
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, name.c_str());
        gtk_file_filter_add_pattern(filter, gtkFilterPattern(pattern).c_str());
        gtk_file_chooser_add_filter(chooser, filter);  // the chooser takes the reference
        if (first) gtk_file_chooser_set_filter(chooser, filter);
        first = false;
    }
    if (!request.folder.empty()) gtk_file_chooser_set_current_folder(chooser, request.folder.c_str());
    if (request.save) {
        gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
        gtk_file_chooser_set_current_name(chooser, request.name.c_str());
    }

    std::string path;
    if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
        if (gchar* chosen = gtk_file_chooser_get_filename(chooser)) {
            path = chosen;
            g_free(chosen);
        }
    }
    gtk_native_dialog_destroy(GTK_NATIVE_DIALOG(dialog));
    g_object_unref(dialog);
    pumpGtkEvents();
    return path;
}

void chooseOpenFile(std::string& result) {
    FileDialogRequest request;
    request.title = "Choose Midi or Karaoke File";
    request.filters = {{"midi files (*.mid)", "*.mid"},
                       {"karaoke files (*.kar)", "*.kar"},
                       {"All files (*.*)", "*.*"}};
    request.folder = homeFolder();
    result = acceptedPath(runFileDialog(request));
}

void chooseStatisticsFile(std::string& result) {
    FileDialogRequest request;
    request.title = kStatisticsImportTitle;
    request.filters = {{"TimeLineStatistics files (*.txt)", "*.txt"}, {"All files (*.*)", "*.*"}};
    request.folder = homeFolder();
    result = acceptedPath(runFileDialog(request));
}

void chooseWavSaveFile(const std::string& folder, std::string& result) {
    FileDialogRequest request;
    request.save = true;
    request.title = "Save Recording as .wav";
    request.filters = {{"wav files (*.wav)", "*.wav"}, {"All files (*.*)", "*.*"}};
    request.folder = folder;
    request.name = "soundout.wav";
    result = acceptedPath(runFileDialog(request));
}

void chooseSaveFile(const std::string& folder, const char* defaultName, std::string_view extension,
                    std::string_view title, std::string_view filterName, std::string& result) {
    FileDialogRequest request;
    request.save = true;
    request.title = std::string(title);
    request.filters = {{std::string(filterName), "*." + std::string(extension.substr(0, 3))},
                       {"All files (*.*)", "*.*"}};
    request.folder = folder;
    request.name = defaultName ? defaultName : "";
    result = acceptedPath(runFileDialog(request));
}

}  // namespace vm
