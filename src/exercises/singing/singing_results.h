// What a singing lesson leaves behind: after every take the user's per-note
// statistics grow by the take's blocks; at the lesson's end the box and the
// day's result are stored, with a one-time message on the 100th training day
// (the recognition exercises record their day's result the same way).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "userdata/users_file.h"

namespace vm::singing {

// Whether frequency f lies near note n: strictly between the frequencies
// three half steps below and four half steps above it.
bool isNearNote(double f, int32_t n);

// Adds one take of note n (3..63; others count nothing) to its statistics:
// one presentation, and for each block one sample, a hit for a pitch result
// of 2, and the voiced sums for a frequency near the note.
void addTakeToStatistics(NoteStatistics& stats, int32_t n, std::span<const double> frequencies,
                         std::span<const int32_t> pitchResults);

// The take just judged, for the current user's record of the song's first
// note (nothing for a rest), then the users file is written.
void recordSingingStatistics();

// The three lines of the 100th-training-day message.
std::array<std::string, 3> hundredthDayAlert();

// An exercise's result of the day into the user's timeline (nothing in
// trainings mode): hits and misses under the lesson's category. When that
// makes the 100th training day, the message goes up as an alert.
void recordDayResult(int32_t category, int32_t misses, int32_t hits);

}  // namespace vm::singing
