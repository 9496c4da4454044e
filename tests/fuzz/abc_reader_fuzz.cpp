// Lesson songs: the input is read as the melody file (ABC-Notes.txt) the way
// the lesson loader reads it, then as a chord track (ABC-Chords.txt), and an
// accepted song goes through what follows loading: the copies into the live
// tables, the staff layout, and transposition and a new tempo as the option
// screens set them. The voice range, transposition and tempo are the input's
// (see fuzz::inputHash).
#include <cstdint>

#include "core/program_state.h"
#include "music/song_options.h"
#include "fuzz_support.h"
#include "screens/lesson_loader.h"
#include "music/song_tables.h"
#include "music/transposition.h"

namespace {
volatile int32_t observed;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::resetProgramState();
    const std::span<const uint8_t> input(data, size);
    uint64_t hash = fuzz::inputHash(data, size);
    vm::session.currentUserTessitura = fuzz::hashedChoice(hash, 0, 3);
    const int32_t transposition = fuzz::hashedChoice(hash, -12, 12);
    const int32_t beatsPerMinute = fuzz::hashedChoice(hash, 30, 229);
    fuzz::runUntilStop([&] {
        fuzz::readLessonSong(input, input);
        vm::makeAtLoadCopies();
        observed = vm::songReferenceNote();
        vm::setStaffLayout(vm::songKey);
        vm::songOptions.transposition = transposition;
        vm::transposeSong();
        vm::songTiming.beatDurationMs = 60000.0 / beatsPerMinute;
        vm::rescaleSongTempo();
    });
    return 0;
}
