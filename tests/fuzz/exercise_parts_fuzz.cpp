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

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::resetProgramState();
    vm::exerciseParts.fill(vm::ExercisePart{});
    vm::session.currentUserTessitura = 2;
    fuzz::readLessonSong(fuzz::textBytes(fuzz::kLessonMelody), fuzz::textBytes(fuzz::kLessonChords));
    fuzz::runUntilStop([&] {
        const vm::ExercisePartsRead parts = vm::readExercisePartsText({data, size});
        vm::songPlayhead.exerciseValue = parts.value;
        vm::varyExerciseParts(parts.partCount);
        vm::makeAtLoadCopies();
    });
    return 0;
}
