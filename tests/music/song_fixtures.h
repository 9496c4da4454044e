// Shared set-up of the lesson-content tests: a clean song state, the readers
// fed from text in memory, and stops that throw instead of ending the test
// process; the lesson loader's tests add a scratch data folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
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

// The bytes of a text, as the readers take a file's content.
inline std::span<const uint8_t> textBytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class SongTest : public ::testing::Test {
protected:
    StopsThrow stops_;
    CleanState clean_;

    // Reads a melody into the staging table and the header values.
    void readMelody(const std::string& abc) {
        vm::storeSongHeader(vm::readAbcSong(textBytes(abc), vm::melodyStagingTables(), vm::songHeaderVariables()));
    }

    void readChords(const std::string& abc) {
        vm::chordNoteCount = vm::readAbcChords(textBytes(abc), vm::loadedChords, vm::kSongNoteCapacity);
    }

    // Reads exercise parts as the lesson loader does: the value into
    // exerciseValue, the part count handed back.
    int32_t readParts(const std::string& text) {
        const vm::ExercisePartsRead read = vm::readExercisePartsText(textBytes(text));
        vm::songPlayhead.exerciseValue = read.value;
        return read.partCount;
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
        int32_t count = readParts(parts);
        vm::varyExerciseParts(count);
        vm::makeAtLoadCopies();
        return count;
    }

    StopSeen melodyStop(const std::string& abc) {
        return stopOf([&] { readMelody(abc); });
    }
};

// A song test whose content lies in files of a scratch data folder.
class LessonFolderTest : public SongTest {
protected:
    testing_support::TempDataFolder data_;

    void write(const std::string& relative, const std::string& content) const {
        data_.folder().write(relative, content);
    }
};

}  // namespace lesson_test
