// Singing a phrase again: when a part was not sung well enough and the
// lesson repeats parts until they are, a copy of the part's notes goes into
// the running song right behind the part, with their chords and ball-path
// records, everything after it moves on by the phrase's length, and the part
// table gets the copy as a part of its own.
#pragma once

#include <cstdint>

namespace vm::singing {

// Inserts a copy of the n notes ending at note c (the part's last note)
// right behind them. False, changing nothing, when the melody, chord or
// ball-path table has no room for the copy.
bool repeatPhrase(int32_t c, int32_t n);

// The part table after a repeat of part p with n notes: the parts from the
// song's last one down to p move one index up (their notes n later, passed),
// and p is no longer the last part. False, changing nothing, when the song's
// last part already sits above index 1022.
bool insertRepeatedPart(int32_t p, int32_t n);

// The steps of repeatPhrase, for one note d + 1 copied from note s.
void insertRepeatedMelodyNote(int32_t d, int32_t s);
void insertRepeatedChord(int32_t a, int32_t s);
void insertRepeatedBallPoints(int32_t a, int32_t s);

}  // namespace vm::singing
