// Small songs that exercises generate instead of loading: one note, a broken
// triad or seventh chord, or two pitches in alternation. Each replaces the
// current song in the song tables (melody, empty chord track, ball path,
// header, exercise-part bounds and reference note), titled "No Title".
#pragma once

#include <cstdint>

namespace vm {

void makeOneNoteSong(int32_t rawStep, char syllable, int32_t part);
void makeTriadSong(int32_t rawStep1, int32_t rawStep2, int32_t rawStep3, char syllable, int32_t part);
void makeSeventhSong(int32_t rawStep1, int32_t rawStep2, int32_t rawStep3, int32_t rawStep4, char syllable,
                     int32_t part);
// Six half notes A B A B A B in three exercise parts of two notes; part only
// chooses the shape.
void makeTwoPitchSong(int32_t rawStepA, int32_t rawStepB, int32_t part);

// Lays the ball path (the quarter-beat counting steps of the song screen) over
// melodyNotes[0..count] from the song start, with times in ms at the current
// tempo, and clears every record after it.
void buildBallPath(int32_t count);

}  // namespace vm
