// What a finished take adds to the singer's long-term statistics: per note,
// how often it was asked for, how many blocks were judged and hit, and the
// sums of the sung frequencies near it; per note length, how often notes and
// rests of that length were timed within the two windows, and the sums of
// their timing errors.
#pragma once

#include <cstdint>
#include <span>

#include "music/song_tables.h"
#include "song/engine/song_clock.h"
#include "userdata/users_file.h"

namespace vm {

// Half a block (1024 samples at 44,100 Hz): a block belongs to a note once its
// time lies this far past the moment the note was reached.
inline constexpr double kNoteChangeLagMs = 23.2199546;
// The fixed second timing window, twice 120 ms.
inline constexpr double kSecondTimingWindowMs = 240.0;

// Blocks 0..lastBlock - 1 of the take against melody notes 0..noteCount - 1.
// At most one note change per block, so a take that ends before its song
// steps through the notes it never reached one block at a time.
void collectPitchStatistics(UserRecord& user, const TakeBlocks& blocks, int32_t lastBlock,
                            std::span<const SongNote> notes, int32_t noteCount);

// Each note's length judged by the attack of the note after it, for notes
// 0..cursor - 2; beatAccuracy x 10 ms is the first window.
void collectRhythmStatistics(UserRecord& user, std::span<const SongNote> notes, int32_t cursor,
                             int32_t beatAccuracy);

}  // namespace vm
