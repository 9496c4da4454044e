// Where the start-up spends its time, for whoever tunes it: set
// VELMAROC_STARTUP_TIMES (to anything but "" or "0") and the program writes
// its steps' wall and processor times to standard error. Off, every call is a
// test of one flag; nothing is ever written to the data folder.
#pragma once

#include <cstdint>

namespace vm {

struct StartupClock {
    double wallMs = 0;  // since the process was started
    double cpuMs = 0;   // processor time of the process, all its threads
};

bool startupTimesWanted();

StartupClock startupClockNow();

// One line: the step's name, the time since launch, and the wall and
// processor time since the previous step noted.
void noteStartupStep(const char* name);

// A step repeated over many frames: its times are summed and written once.
struct StartupTally {
    const char* name = "";
    int32_t count = 0;
    double wallMs = 0;
    double cpuMs = 0;
};

void addToTally(StartupTally& tally, const StartupClock& from, const StartupClock& to);
void writeTally(const StartupTally& tally);

}  // namespace vm
