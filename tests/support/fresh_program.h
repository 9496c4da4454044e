// The program's state as a fresh start leaves it, for a test that runs a
// lesson or a screen of one: every test starts from the same place whatever
// ran before it in the process, and a program stop throws into the test.
#pragma once

#include "core/program_state.h"
#include "core/stop.h"
#include "music/song_options.h"
#include "ui/message_area.h"
#include "ui/widgets.h"

namespace testing_support {

inline void startFromFreshProgram() {
    vm::setStopHandler(vm::throwProgramStopped);
    vm::resetProgramState();
    vm::resetWidgetToolkit();
    vm::clearAlertLines();
    vm::toolkit.helpLine.clear();
    // The program's reset leaves the song's timing, which a page that
    // builds its song sets and the lesson's buttons read (the answer
    // time): each test starts from the default beat.
    vm::songTiming = {};
}

}  // namespace testing_support
