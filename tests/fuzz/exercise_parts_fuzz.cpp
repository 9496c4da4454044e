// Exercise parts: the input is read as a lesson's ExerciseParts.txt after the
// lesson song of lesson_song.h has been loaded, and accepted parts are varied
// (shuffled, re-pitched, transposed) and copied as the lesson loader does.
// The random generator starts from the same seed for every input.
#include <cstdint>

#include "core/program_state.h"
#include "music/song_options.h"
#include "fuzz_support.h"
#include "lesson_song.h"
#include "music/exercise_parts.h"
#include "music/song_copies.h"
#include "music/song_tables.h"

namespace {

const std::string kNotesFile = "lesson1/ABC-Notes.txt";
const std::string kChordsFile = "lesson1/ABC-Chords.txt";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFuzzing();
    const std::string melody = fuzz::kLessonMelody, chords = fuzz::kLessonChords;
    fuzz::writeInput(kNotesFile, reinterpret_cast<const uint8_t*>(melody.data()), melody.size());
    fuzz::writeInput(kChordsFile, reinterpret_cast<const uint8_t*>(chords.data()), chords.size());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::resetProgramState();
    vm::exerciseParts.fill(vm::ExercisePart{});
    vm::currentUserTessitura = 2;
    fuzz::readLessonSong(kNotesFile, kChordsFile);
    fuzz::writeInput("lesson1/ExerciseParts.txt", data, size);
    fuzz::runUntilStop([] {
        int32_t partCount = 0;
        vm::readExerciseParts("lesson1/ExerciseParts.txt", partCount, vm::exerciseValue);
        vm::varyExerciseParts(partCount);
        vm::makeAtLoadCopies();
    });
    return 0;
}
