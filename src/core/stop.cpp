/*
 * Ends the program in a fixed order: the log line is written and the log closed, standard error
 * and the message window follow, and the exit code comes last. An installed handler takes over
 * before any of this, even for stop 0. The explanation shown to the user draws on the data file
 * noted most recently, so a file has to be noted before work on it can fail.
 */
#include "core/stop.h"

#include <cinttypes>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "core/stop_explanation.h"

namespace vm {

std::FILE* debugLog = nullptr;
std::string debugLogPath;

namespace {

StopHandler stopHandler = nullptr;
MessageWindow messageWindow = nullptr;
std::string fileInUse;
std::string fileInUseFullPath;
bool stopping = false;

[[noreturn]] void ioFailure() { std::exit(kLogIoFailureExitCode); }

bool writeToLog(std::string_view text) {
    if (!debugLog) return false;
    return std::fwrite(text.data(), 1, text.size(), debugLog) == text.size();
}

void writeToStandardError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

std::optional<StopFile> stopFile() {
    // With no file noted, or a full path shorter than its relative part, the explanation goes
    // without a file.
    if (fileInUse.empty() || fileInUseFullPath.size() < fileInUse.size()) return std::nullopt;
    StopFile file;
    file.relativePath = fileInUse;
    // The relative part is cut off by length alone, so the full path must end with it:
    // "/d/a/b.wav" with "a/b.wav" leaves "/d/".
    file.dataFolder = fileInUseFullPath.substr(0, fileInUseFullPath.size() - fileInUse.size());
    file.condition = fileCondition(fileInUseFullPath);
    return file;
}

}  // namespace

void setStopHandler(StopHandler handler) { stopHandler = handler; }

void throwProgramStopped(int32_t errorHint, int32_t stopNumber) {
    throw ProgramStopped{errorHint, stopNumber};
}

int stopExitCode(int32_t stopNumber) {
    // Stop 3755 gives 5 and stop 500 gives 1, since 0 would look like a normal quit; a remainder
    // of -3 becomes 253.
    int32_t r = stopNumber % 250;  // C++ keeps the sign of the dividend
    if (r == 0) return 1;
    return static_cast<uint8_t>(r);
}

void formatStopLine(char* out, std::size_t size, int32_t errorHint, int32_t stopNumber) {
    std::snprintf(out, size, "Tavrenic: strange situation detected stopNumber=%" PRId32 " errorHint=%" PRId32 "\r\n",
                  stopNumber, errorHint);
}

void closeDebugLog() {
    if (!debugLog) return;
    std::FILE* f = debugLog;
    // Cleared before closing, so that code run during the exit finds no log instead of a closed
    // stream.
    debugLog = nullptr;
    if (std::fclose(f) != 0) ioFailure();
}

void writeDebugNote(std::string_view text) {
    if (!debugLog) return;
    writeToLog(text);
    writeToLog("\r\n");
    std::fflush(debugLog);
}

void setMessageWindow(MessageWindow window) { messageWindow = window; }

void showMessage(std::string_view title, std::string_view text) {
    std::string out(title);
    out += ": ";
    out += text;
    if (out.empty() || out.back() != '\n') out += '\n';
    writeToStandardError(out);
    if (messageWindow) messageWindow(title, text);
}

void endStartUp(int exitCode, std::string_view reason) {
    showMessage("Velmaroc cannot start", reason);
    std::exit(exitCode);
}

void noteDataFileInUse(std::string_view fullPath, std::string_view relativePath) {
    fileInUse.assign(relativePath);
    fileInUseFullPath.assign(fullPath);
}

const std::string& dataFileInUse() { return fileInUse; }
const std::string& dataFileInUseFullPath() { return fileInUseFullPath; }

void stopProgram(int32_t errorHint, int32_t stopNumber) {
    if (stopHandler) {
        stopHandler(errorHint, stopNumber);
        std::abort();  // a handler must not return
    }
    if (stopNumber == 0) std::exit(0);
    char line[128];
    formatStopLine(line, sizeof line, errorHint, stopNumber);
    // The log line first, so that nothing the window does can lose it.
    bool logged = writeToLog(line);
    if (debugLog) {
        std::FILE* f = debugLog;
        debugLog = nullptr;
        // The close comes first in the condition, so it happens even when the write failed.
        // Buffered text may only reach the disk here, which is why its result counts too.
        logged = std::fclose(f) == 0 && logged;
    }
    // A stop while the message of an earlier one is shown (the window's own
    // trouble) only ends the process.
    if (!stopping) {
        stopping = true;
        std::string plain(line);
        // The erase needs the carriage return to be there. It is: the line takes at most 83
        // characters, even with two eleven-character numbers, and the buffer holds 128.
        plain.erase(plain.find('\r'));
        writeToStandardError(plain + "\n");
        showMessage(kStopWindowTitle, stopExplanation(errorHint, stopNumber, stopFile(), debugLogPath));
    }
    // A log that was never open also counts as not logged and gives 250.
    std::exit(logged ? stopExitCode(stopNumber) : kLogIoFailureExitCode);
}

}  // namespace vm
