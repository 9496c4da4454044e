/*
 * Builds the rows of the statistics tables as finished text plus bar coordinates. Both row
 * builders take the same path: counters become cells, spreadOf turns a count and two running sums
 * into mean and deviation, and placeBar scales these to pixels around the zero line. Pitch is
 * averaged as the logarithm of the frequency and turned back with exp for the cells, while timing
 * errors stay in milliseconds. A row without measured values returns early, with no bar.
 */
#include "statistics/pitch_statistics.h"

#include <cmath>
#include <cstdio>

#include "core/vocabulary.h"

namespace vm {

const std::array<std::string_view, kDurationRows> durationNames{
    "sixteenth",    "eighth",     "dottedEighth", "quarter",    "quarter+16th", "dottedQuarter",
    "dblDotQuarter", "halfNote",  "half+16th",    "half+8th",   "half+3/16",    "dottedHalf",
    "dotHalf+16th", "dotHalf+8th", "trplDotHalf", "wholeNote"};

namespace {

// Indexed by page - 1. Thirteen rows on starts twelve apart make neighbouring pages share a note:
// 39 ends page 1 and begins page 4.
constexpr std::array<int32_t, kLastNotePage> kFirstNotes{27, 15, 3, 39};

std::string blankThen(std::string_view text) {
    std::string cell = " ";
    cell += text;
    return cell;
}

std::string blankThen(int64_t value) { return blankThen(std::to_string(value)); }

template <std::size_t Columns>
void placeBar(StatisticsRow<Columns>& row, double deviationPixels, double spreadPixels) {
    row.hasBar = std::isfinite(deviationPixels) && std::isfinite(spreadPixels);
    if (!row.hasBar) return;
    row.markerX = kDeviationZeroX + deviationPixels;
    row.spreadLeft = row.markerX - spreadPixels;
    row.spreadRight = row.markerX + spreadPixels;
}

}  // namespace

int32_t firstNoteOfPage(int32_t page) {
    if (page < 1 || page > kLastNotePage) return kFirstNotes[0];
    return kFirstNotes[static_cast<std::size_t>(page - 1)];
}

int32_t statisticsRowY(int32_t page, int32_t k) { return (page <= kLastNotePage ? 550 : 610) - 20 * k; }

int32_t zeroLineTop(int32_t page) { return page <= kLastNotePage ? 550 : 610; }

Spread spreadOf(int64_t count, double sum, double squareSum) {
    Spread spread;
    if (count <= 0) return spread;
    const auto n = static_cast<double>(count);
    spread.measured = true;
    spread.mean = sum / n;
    // Divides by N, not N - 1: the values 2 and 4 (sum 6, squares 20) give mean 3 and sqrt(2 / 2)
    // = 1.
    spread.deviation = std::sqrt(std::fabs(squareSum - n * spread.mean * spread.mean) / n);
    return spread;
}

std::string roundedText(double value) {
    if (!std::isfinite(value)) return "n/a";
    // The largest finite double has 309 digits before the point, so 400 leaves room for the sign
    // and the terminator.
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", std::nearbyint(value));
    // "-0" would read oddly for a value that rounds to zero from below.
    if (text[0] == '-' && text[1] == '0' && text[2] == 0) return "0";
    return text;
}

StatisticsRow<8> noteStatisticsRow(const NoteStatistics& statistics, int32_t note) {
    StatisticsRow<8> row;
    // A note outside the table gets frequency 0, whose logarithm is minus infinity; placeBar then
    // leaves the row without a bar.
    const double frequency = note >= 0 && note < kNoteCount ? noteFrequencies[static_cast<std::size_t>(note)] : 0.0;
    row.cells[0] = blankThen(statistics.name);
    row.cells[1] = blankThen(statistics.presentations);
    row.cells[2] = blankThen(statistics.samples);
    row.cells[3] = blankThen(statistics.hits);
    row.cells[4] = blankThen(statistics.voicedSamples);
    row.cells[5] = blankThen(roundedText(frequency));
    const Spread spread = spreadOf(statistics.voicedSamples, statistics.sumLogFreq, statistics.sumLogFreqSquared);
    if (!spread.measured) {
        row.cells[6] = row.cells[7] = " n/a";
        return row;
    }
    const double mean = std::exp(spread.mean);
    row.cells[6] = blankThen(roundedText(mean));
    // The spread is the upward distance in Hz: a mean of 440 and a deviation of 0.05 give 462.56 -
    // 440, shown as 23, while the bar reaches 24 pixels to each side.
    row.cells[7] = blankThen(roundedText(std::exp(spread.mean + spread.deviation) - mean));
    placeBar(row, (spread.mean - std::log(frequency)) * kPixelsPerLogFrequency,
             spread.deviation * kPixelsPerLogFrequency);
    return row;
}

StatisticsRow<7> durationStatisticsRow(const DurationStatistics& statistics, int32_t duration, bool rests) {
    StatisticsRow<7> row;
    if (duration >= 0 && duration < kDurationRows) row.cells[0] = durationNames[static_cast<std::size_t>(duration)];
    row.cells[1] = std::to_string(rests ? statistics.restsPresented : statistics.notesPresented);
    row.cells[2] = blankThen(rests ? statistics.restsInFirstWindow : statistics.notesInFirstWindow);
    row.cells[3] = blankThen(rests ? statistics.restsUnrated : statistics.notesUnrated);
    const int32_t taken = rests ? statistics.restsInSecondWindow : statistics.notesInSecondWindow;
    row.cells[4] = blankThen(taken);
    const Spread spread = rests ? spreadOf(taken, statistics.restErrorSum, statistics.restErrorSquareSum)
                                : spreadOf(taken, statistics.noteErrorSum, statistics.noteErrorSquareSum);
    if (!spread.measured) {
        row.cells[5] = row.cells[6] = " n/a";
        return row;
    }
    row.cells[5] = blankThen(roundedText(spread.mean));
    row.cells[6] = blankThen(roundedText(spread.deviation));
    // A mean of 30 ms and a spread of 50 ms put the marker at 865 + 24 = 889 and the ends at 849
    // and 929.
    placeBar(row, spread.mean * kPixelsPerMillisecond, spread.deviation * kPixelsPerMillisecond);
    return row;
}

}  // namespace vm
