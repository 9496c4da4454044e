// What the statistics pages show, worked out from a user's record without
// drawing: the notes of each page, every cell of a row, and where the
// deviation bar of a row lies. Pages 1..4 are the per-note pitch tables,
// pages 5 and 6 the timing tables of the note and rest lengths.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "userdata/users_file.h"

namespace vm {

inline constexpr int32_t kLastNotePage = 4;
inline constexpr int32_t kNoteDurationPage = 5;
inline constexpr int32_t kRestDurationPage = 6;
inline constexpr int32_t kLastStatisticsPage = 6;
inline constexpr int32_t kNotesPerPage = 13;
inline constexpr int32_t kDurationRows = 16;

// The x of the zero line; the bars are 120 pixels per 0.25 of the natural
// logarithm of the frequency (about 27.7 pixels per half step), or 120
// pixels per 150 ms on the timing pages.
inline constexpr double kDeviationZeroX = 865.0;
inline constexpr double kPixelsPerLogFrequency = 120.0 / 0.25;
inline constexpr double kPixelsPerMillisecond = 120.0 / 150.0;

inline constexpr std::array<int32_t, 8> kNoteColumnX{35, 105, 245, 365, 435, 545, 635, 695};
// The presentations of the timing pages stand seventeen blanks after x 165,
// below the end of their header.
inline constexpr std::array<int32_t, 7> kDurationColumnX{35, 165 + 17 * 9, 365, 415, 505, 585, 675};
inline constexpr std::array<int32_t, 7> kDurationHeaderX{35, 165, 365, 415, 505, 585, 675};

// The names of the sixteen note lengths, a sixteenth (0) to a whole note (15).
extern const std::array<std::string_view, kDurationRows> durationNames;

// The NoteNumber of the top row of note page 1..4 (C4, C3, C2, C5); the
// page's thirteen rows are that note and the twelve above it.
int32_t firstNoteOfPage(int32_t page);

// The base line of row k (1 = top) of a page: 550 - 20k on the note pages,
// 610 - 20k on the timing pages.
int32_t statisticsRowY(int32_t page, int32_t k);
// Where the zero line of the page starts at the top; it ends at y 290.
int32_t zeroLineTop(int32_t page);

// Mean and standard deviation of values whose count, sum and sum of squares
// were kept: m = sum / N and s = sqrt(|squares - N m^2| / N). The absolute
// value keeps s defined when rounding leaves the difference a little below 0.
struct Spread {
    bool measured = false;  // N > 0
    double mean = 0.0;
    double deviation = 0.0;
};
Spread spreadOf(int64_t count, double sum, double squareSum);

// One table row: its cells, drawn at the page's column x, and its deviation
// bar (centre +- spread), drawn only when the row has a measure.
template <std::size_t Columns>
struct StatisticsRow {
    std::array<std::string, Columns> cells;
    bool hasBar = false;
    double markerX = 0.0;  // the mean's place: the red middle of the bar
    double spreadLeft = 0.0;
    double spreadRight = 0.0;
};

// The row of note n (3..51): name, presentations, samples, hits, voiced
// ("respected") samples, the note's frequency, the mean sung frequency e^m and
// the spread e^(m+s) - e^m, every cell one blank and its value; " n/a" twice
// when no sample was voiced. The bar is centred (m - ln F(n)) right of the zero line.
StatisticsRow<8> noteStatisticsRow(const NoteStatistics& statistics, int32_t note);

// The row of a note length (rests: the rest fields): its name, the
// presentations (drawn seventeen blanks after x 165), the first-window, unrated and
// second-window counts, and the mean and spread of the timing error in ms.
StatisticsRow<7> durationStatisticsRow(const DurationStatistics& statistics, int32_t duration, bool rests);

// A value rounded half to even, as text ("n/a" for a value that is not finite).
std::string roundedText(double value);

}  // namespace vm
