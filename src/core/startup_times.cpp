/*
 * Measures start-up against the moment the kernel started the process, not against the first call
 * made here. The first use of the shared state reads the environment switch and the process's
 * start. Each noted step then prints its distance from the previous one and becomes the new
 * reference, while tallies add up spans that the caller has timed with the same clock.
 */
#include "core/startup_times.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace vm {

namespace {

double milliseconds(const timespec& ts) { return static_cast<double>(ts.tv_sec) * 1000.0 + ts.tv_nsec / 1.0e6; }

// The process's start on the boot clock, from /proc (in clock ticks, so to
// the nearest 10 ms); 0 where it cannot be read.
double processStartMs() {
    std::FILE* file = std::fopen("/proc/self/stat", "r");
    if (!file) return 0;
    char text[1024] = {};
    const std::size_t length = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    text[length] = '\0';
    // The command name in brackets may hold spaces: fields count from after it.
    const char* field = std::strrchr(text, ')');
    if (!field) return 0;
    // The first space after the bracket leads to field 3, so the twenty rounds end at the space
    // before field 22, the start time in ticks since boot. At 100 ticks a second, 12345 ticks give
    // 123450 ms.
    for (int32_t number = 2; number < 22 && field; ++number) field = std::strchr(field + 1, ' ');
    if (!field) return 0;
    const double ticks = std::strtod(field + 1, nullptr);
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct TimesState {
    bool wanted = false;
    double startMs = 0;
    StartupClock previous;
};

TimesState& timesState() {
    // Initialised once, on first use: a later change of the environment variable has no effect.
    static TimesState state = [] {
        TimesState s;
        const char* value = std::getenv("VELMAROC_STARTUP_TIMES");
        s.wanted = value && value[0] != '\0' && std::strcmp(value, "0") != 0;
        if (s.wanted) s.startMs = processStartMs();
        return s;
    }();
    return state;
}

}  // namespace

bool startupTimesWanted() { return timesState().wanted; }

StartupClock startupClockNow() {
    if (!timesState().wanted) return {};
    timespec wall{};
    timespec cpu{};
    // The boot clock counts from the same origin as the start time in /proc, so the two can be
    // subtracted.
    clock_gettime(CLOCK_BOOTTIME, &wall);
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    return {milliseconds(wall) - timesState().startMs, milliseconds(cpu)};
}

void noteStartupStep(const char* name) {
    TimesState& state = timesState();
    if (!state.wanted) return;
    const StartupClock now = startupClockNow();
    std::fprintf(stderr, "velmaroc start-up: %-44s at %8.1f ms  +%8.1f ms  cpu +%8.1f ms\n", name, now.wallMs,
                 now.wallMs - state.previous.wallMs, now.cpuMs - state.previous.cpuMs);
    // Before the first step the previous clock is zero, so that step's differences cover
    // everything since launch.
    state.previous = now;
}

void addToTally(StartupTally& tally, const StartupClock& from, const StartupClock& to) {
    ++tally.count;
    tally.wallMs += to.wallMs - from.wallMs;
    tally.cpuMs += to.cpuMs - from.cpuMs;
}

void writeTally(const StartupTally& tally) {
    if (!timesState().wanted) return;
    std::fprintf(stderr, "velmaroc start-up:   %-42s %4d x  wall %8.1f ms  cpu %8.1f ms\n", tally.name, tally.count,
                 tally.wallMs, tally.cpuMs);
}

}  // namespace vm
