// The program's one way out: a normal quit (stop number 0) or a situation that
// must not happen, which leaves one line in the debug log naming the call site.
#pragma once

#include <cstdint>
#include <cstdio>

namespace vm {

extern std::FILE* debugLog;  // "ResourceFiles/debug.txt", open for the whole run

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

}  // namespace vm
