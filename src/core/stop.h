// The program's one way out: a normal quit (stop number 0) or a situation that
// must not happen, which leaves one line in the debug log naming the call site.
// The same line goes to standard error, and the person at the screen is told
// in plain words what happened before the process ends.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace vm {

extern std::FILE* debugLog;     // "ResourceFiles/debug.txt", open for the whole run
extern std::string debugLogPath;  // its full path, set by start-up

// Exit code used when writing or closing the debug log itself fails; it lies
// outside 1..249 so it can never be mistaken for a stop's own code.
inline constexpr int kLogIoFailureExitCode = 250;

[[noreturn]] void stopProgram(int32_t errorHint, int32_t stopNumber);

// Exit code of a stop: the remainder of stopNumber by 250 (sign of stopNumber),
// 1 when that remainder is 0, taken as an 8-bit value.
int stopExitCode(int32_t stopNumber);

// The exact bytes of the log line of a stop.
void formatStopLine(char* out, std::size_t size, int32_t errorHint, int32_t stopNumber);

// Closes the debug log; a failure ends the process as a run-time I/O error.
void closeDebugLog();

// A line of its own in the debug log (CR LF added) for something the program
// mended by itself, such as a damaged file it put aside. Nothing happens
// while the log is not open.
void writeDebugNote(std::string_view text);

// Tests and fuzz targets turn a stop into a thrown ProgramStopped, so the
// caller sees the refusal instead of the process ending. Stop 0 still ends
// the process unless a handler is installed.
struct ProgramStopped {
    int32_t errorHint;
    int32_t stopNumber;
};
using StopHandler = void (*)(int32_t errorHint, int32_t stopNumber);
void setStopHandler(StopHandler handler);  // nullptr restores the real stop
[[noreturn]] void throwProgramStopped(int32_t errorHint, int32_t stopNumber);

// ---- Telling the user ----

// Shows a small window with a title and a text and returns once it is
// closed. Start-up hands in the desktop's one; without it (tests, tools)
// messages go to standard error only.
using MessageWindow = void (*)(std::string_view title, std::string_view text);
void setMessageWindow(MessageWindow window);

// Standard error, then the window when there is one.
void showMessage(std::string_view title, std::string_view text);

// Start-up could not even open its debug log (exit codes 7 and 8): the
// reason goes to standard error and into the window, then the process ends.
[[noreturn]] void endStartUp(int exitCode, std::string_view reason);

// The data file the program is working on: every data file is named through
// one routine, which notes it here (the full path and the part below the data
// folder), so that a stop about a file can say which one.
void noteDataFileInUse(std::string_view fullPath, std::string_view relativePath);
const std::string& dataFileInUse();          // relative; empty: none yet
const std::string& dataFileInUseFullPath();

}  // namespace vm
