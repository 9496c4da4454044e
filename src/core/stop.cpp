#include "core/stop.h"

#include <cinttypes>
#include <cstdlib>
#include <cstring>

namespace vm {

std::FILE* debugLog = nullptr;

namespace {
StopHandler stopHandler = nullptr;

[[noreturn]] void ioFailure() { std::exit(kLogIoFailureExitCode); }
}  // namespace

void setStopHandler(StopHandler handler) { stopHandler = handler; }

void throwProgramStopped(int32_t errorHint, int32_t stopNumber) {
    throw ProgramStopped{errorHint, stopNumber};
}

int stopExitCode(int32_t stopNumber) {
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
    debugLog = nullptr;
    if (std::fclose(f) != 0) ioFailure();
}

void stopProgram(int32_t errorHint, int32_t stopNumber) {
    if (stopHandler) {
        stopHandler(errorHint, stopNumber);
        std::abort();  // a handler must not return
    }
    if (stopNumber == 0) std::exit(0);
    char line[128];
    formatStopLine(line, sizeof line, errorHint, stopNumber);
    if (!debugLog) ioFailure();
    std::size_t length = std::strlen(line);
    if (std::fwrite(line, 1, length, debugLog) != length) ioFailure();
    closeDebugLog();
    std::exit(stopExitCode(stopNumber));
}

}  // namespace vm
