// The pass that turns the written notes of a staging table into a timed song:
// ties told apart from slurs, sixteenth beams, tuplet members, start times in
// units, the upbeat, and for a melody the ball path, the chain of quarter-beat
// steps along which the song screen bounces its ball and counts.
#pragma once

#include <cstdint>
#include <span>

#include "music/song_tables.h"

namespace vm {

// Error hints of stop 3504 beside "no note at all" (0): the song has more notes
// than its table holds (1), needs more ball-path records than the table holds
// (2), or holds a line, field or mark the reader cannot use (3).
inline constexpr int32_t kAbcStopNoNote = 3504;
inline constexpr int32_t kAbcHintTooManyNotes = 1;
inline constexpr int32_t kAbcHintBallPathFull = 2;
inline constexpr int32_t kAbcHintMalformed = 3;

// Whether the meter can be stepped through: a numerator of 1..64 beats and a
// denominator of 1..16 (so that a quarter of a beat is at least one unit).
bool meterIsUsable(int32_t numerator, int32_t denominator);

// Ties, sixteenth beams, tuplet positions and start units of notes 0..count
// (count being the end entry), then the upbeat into pickup. A tuplet that would
// reach past the last note is refused with stop 3504 hint 3.
void timeLoadedNotes(std::span<LoadedNote> notes, int32_t count, int32_t numerator, int32_t denominator,
                     int32_t& pickup);

// The ball path of notes 0..count after timeLoadedNotes; records may be written
// at indices 0..capacity, and a song needing more ends in stop 3504 hint 2.
void buildLoadedBallPath(std::span<LoadedNote> notes, int32_t count, int32_t pickup, int32_t numerator,
                         int32_t denominator, std::span<BallPathRecord> path, int32_t capacity,
                         int32_t& pathCount);

}  // namespace vm
