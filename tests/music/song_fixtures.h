// Shared set-up of the lesson-content tests: a scratch data folder, a clean
// song state, and stops that throw instead of ending the test process.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/program_state.h"
#include "music/song_options.h"
#include "core/stop.h"
#include "music/abc_reader.h"
#include "music/exercise_parts.h"
#include "music/song_copies.h"
#include "music/song_tables.h"
#include "support/temp_folder.h"
#include "app/program_reset.h"

namespace lesson_test {

// The stop (hint, number) a call ends in; {-1, -1} when it returns.
struct StopSeen {
    int errorHint = -1;
    int stopNumber = -1;
    bool operator==(const StopSeen&) const = default;
};

inline void PrintTo(const StopSeen& s, std::ostream* os) {
    *os << "stop " << s.stopNumber << " hint " << s.errorHint;
}

// Stops throw while the object lives, so that an unexpected stop fails the
// test instead of ending the test program.
struct StopsThrow {
    StopsThrow() { vm::setStopHandler(vm::throwProgramStopped); }
    ~StopsThrow() { vm::setStopHandler(nullptr); }
    StopsThrow(const StopsThrow&) = delete;
    StopsThrow& operator=(const StopsThrow&) = delete;
};

template <typename F>
StopSeen stopOf(F&& call) {
    vm::setStopHandler(vm::throwProgramStopped);
    StopSeen seen;
    try {
        call();
    } catch (const vm::ProgramStopped& stop) {
        seen = {stop.errorHint, stop.stopNumber};
    }
    return seen;
}

// Puts the shared state and the song tables back to their start values before
// the scratch data folder is made (resetting the shared state clears the data
// folder).
struct CleanState {
    CleanState() {
        vm::resetSharedState();
        vm::resetSongTables();
        vm::chordMode = false;
        vm::randomGenerator.seed(20240607u);
    }
};

class SongTest : public ::testing::Test {
protected:
    StopsThrow stops_;
    CleanState clean_;
    testing_support::TempDataFolder data_;

    void write(const std::string& relative, const std::string& content) const {
        data_.folder().write(relative, content);
    }

    // Reads a melody into the staging table and the header values.
    void readMelody(const std::string& abc) {
        write("song/ABC-Notes.txt", abc);
        vm::readAbcFile("song/ABC-Notes.txt", vm::loadedMelody, vm::kSongNoteCapacity, vm::loadedNoteCount,
                        vm::ballPath, vm::kBallPathCapacity, vm::ballPathCount, vm::songKey, vm::meterNumerator,
                        vm::meterDenominator, vm::tempo, vm::pickupLength, vm::songTitle, vm::songComposer,
                        vm::songSource);
    }

    void readChords(const std::string& abc) {
        write("song/ABC-Chords.txt", abc);
        vm::readAbcChordFile("song/ABC-Chords.txt", vm::loadedChords, vm::kSongNoteCapacity, vm::chordNoteCount);
    }

    // Melody and chord track read and copied into the live tables.
    void loadSong(const std::string& melody, const std::string& chords) {
        readMelody(melody);
        vm::copyLoadedNotes();
        readChords(chords);
        vm::copyLoadedChords();
    }

    // A song loaded, its exercise parts read and varied, and the at-load
    // copies taken, as the lesson loader does it.
    int32_t loadExercise(const std::string& melody, const std::string& chords, const std::string& parts) {
        loadSong(melody, chords);
        write("song/ExerciseParts.txt", parts);
        int32_t count = 0;
        vm::readExerciseParts("song/ExerciseParts.txt", count, vm::exerciseValue);
        vm::varyExerciseParts(count);
        vm::makeAtLoadCopies();
        return count;
    }

    StopSeen melodyStop(const std::string& abc) {
        return stopOf([&] { readMelody(abc); });
    }
};

}  // namespace lesson_test
