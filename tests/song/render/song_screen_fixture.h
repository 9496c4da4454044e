// The fixture song dressed for the song screens: lyrics, a chord track, a
// ball path of eighths, the header texts and every display layer on. How the
// singer sings it: note 4 (G4, a dotted quarter) 70 cents sharp, the rest in
// tune. The pictures are taken at kScreenNowMs, in bar 2, in the Bb4 after
// the rests.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/program_state.h"
#include "music/exercise_parts.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song_take_fixture.h"
#include "staff_song_fixture.h"

namespace screen_test {

inline double detune(int32_t note) { return note == 4 ? 70 : 0; }

inline constexpr int32_t kScreenNowMs = 3650;

inline void dressFixtureSong() {
    staff_test::loadFixtureSong();
    take_test::prepareSong(50);
    const char* words[] = {"Sing", "a", "song", "of", "six-", "pence", "a", "pock-", "et", "full", "of",
                           "",     "",  "rye", "four", "and", "twen-", "ty", "black-", "birds", "baked", "in", "a", "pie"};
    for (int32_t k = 0; k < vm::melodyNoteCount; ++k) vm::melodyNotes[static_cast<std::size_t>(k)].syllable = words[k];
    vm::melodyNotes[2].transposedDown = 1;
    vm::chordNoteCount = 4;
    const char* chords[] = {"G", "C", "D7", "G"};
    for (int32_t k = 0; k <= 4; ++k) {
        vm::SongNote& c = vm::chordNotes[static_cast<std::size_t>(k)];
        c.startMs = 2000 * k;
        c.x = staff_test::kBarShiftMs * k;
        c.letter = 'g';
        c.spelledStep = staff_test::G4;
        if (k < 4) c.chordSymbol = chords[k];
    }
    take_test::makeBallPath(250);
    vm::meterNumerator = 4;
    vm::songTiming.halfBeatMs = 250;
    vm::songTiming.markerSpeed = 30.0 / 250;
    vm::songTitle = "Sing a Song of Sixpence";
    vm::songComposer = "Traditional";
    vm::songSource = "Nursery rhyme";
    vm::songOptions.showPitchProgression = true;
    vm::songOptions.showAmplitudeProgression = true;
    vm::songOptions.showScope = true;
    vm::songOptions.showTeacher = true;
    vm::songOptions.onBeatHints = true;
    vm::songOptions.countingHints = true;
    vm::songOptions.rhythmKick = true;
    vm::songOptions.BeatAccuracy = 5;
    vm::session.lessonTextFont = 2;
    vm::frameClock.nextTimerInterval = 20;
    vm::currentPartFirst = 0;
    vm::currentPartLast = vm::melodyNoteCount - 1;
}

}  // namespace screen_test
