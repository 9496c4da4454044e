// Shared set-up of the theory tests: voices from note numbers and stops that
// throw instead of ending the test process.
#pragma once

#include <ostream>
#include <vector>

#include "core/stop.h"
#include "music/transposition.h"
#include "music/exercise_voices.h"

namespace theory_test {

// Turns stopProgram into a thrown vm::ProgramStopped for the life of the object.
struct StopsThrow {
    StopsThrow() { vm::setStopHandler(vm::throwProgramStopped); }
    ~StopsThrow() { vm::setStopHandler(nullptr); }
    StopsThrow(const StopsThrow&) = delete;
    StopsThrow& operator=(const StopsThrow&) = delete;
};

// Puts the notes into exercise voices 1..n (active, raw steps set, the others
// inactive) and collects them into the sounding voices as the screens do.
inline void soundNotes(const std::vector<int>& notes) {
    for (int k = 1; k <= vm::kVoiceCount; ++k) vm::exerciseVoices[k] = vm::ExerciseVoice{};
    int k = 1;
    for (int note : notes) {
        vm::ExerciseVoice& voice = vm::exerciseVoices[k];
        voice.voiceNumber = k;
        voice.note = note;
        voice.step = vm::noteNumberToStep(note);
        voice.active = true;
        ++k;
    }
    vm::collectActiveVoices();
}

// The stop (hint, number) a call ends in; {-1, -1} when it returns.
struct StopSeen {
    int errorHint = -1;
    int stopNumber = -1;
    bool operator==(const StopSeen&) const = default;
};

template <typename F>
StopSeen stopOf(F&& call) {
    StopsThrow guard;
    try {
        call();
    } catch (const vm::ProgramStopped& stop) {
        return {stop.errorHint, stop.stopNumber};
    }
    return {};
}

inline std::ostream& operator<<(std::ostream& os, const StopSeen& s) {
    return os << "stop " << s.stopNumber << " hint " << s.errorHint;
}

}  // namespace theory_test
