/*
 * Turns the counters kept for sung notes and note lengths into table rows, and checks their text
 * cells and bar positions. Pitch rows work on sums of ln f: the mean and spread come from the
 * sample count, the sum and the sum of squares, so no single sample is needed. Timing rows do the
 * same with errors in milliseconds. Both kinds place a marker around x 865 with the spread on
 * either side, and show n/a and no bar when nothing was measured. The page tests fix which notes a
 * page holds and where its rows stand.
 */
#include "statistics/pitch_statistics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/vocabulary.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace pitch_statistics_test {

namespace {

using vm::NoteStatistics;

double frequencyOf(int note) { return vm::noteFrequencies[static_cast<std::size_t>(note)]; }

// A note's counters as the singing exercises leave them after `count` voiced
// blocks at each of the given frequencies.
NoteStatistics sungNote(int note, std::initializer_list<double> frequencies, int count = 10) {
    // The counts are kept apart so that swapped cells show up: for two frequencies at 6 blocks
    // each there are 12 voiced samples, 12 + 7 = 19 samples in all and 6 hits, since hits do not
    // grow with the number of frequencies.
    NoteStatistics s;
    s.name = std::string(vm::noteNames[static_cast<std::size_t>(note)]);
    s.presentations = 2;
    s.samples = count * static_cast<int>(frequencies.size()) + 7;
    s.hits = count;
    for (double f : frequencies) {
        s.voicedSamples += count;
        // Each frequency is added as if `count` equal blocks had come in one by one.
        s.sumFreq += count * f;
        s.sumLogFreq += count * std::log(f);
        s.sumLogFreqSquared += count * std::log(f) * std::log(f);
    }
    return s;
}

TEST(StatisticsPages, EachNotePageShowsOneOctaveFromItsC) {
    struct Case {
        int page;
        int firstNote;
        const char* top;
        const char* bottom;
    };
    // Pages do not follow pitch: 2 and 3 go down from page 1, and 4 goes above it. A page holds
    // both Cs of its octave, 13 notes, so page 1 runs from 27 to 27 + 13 - 1 = 39, which is also
    // the first note of page 4.
    const Case cases[] = {{1, 27, "C4", "C5"}, {2, 15, "C3", "C4"}, {3, 3, "C2", "C3"}, {4, 39, "C5", "C6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(vm::firstNoteOfPage(c.page), c.firstNote);
        EXPECT_EQ(vm::noteNames[static_cast<std::size_t>(c.firstNote)], c.top);
        EXPECT_EQ(vm::noteNames[static_cast<std::size_t>(c.firstNote + vm::kNotesPerPage - 1)], c.bottom);
    }
}

TEST(StatisticsPages, RowsRunDownTwentyPixelsAStepToY290) {
    // The last row stays at 290 and the first moves up with the number of rows: 13 rows start at
    // 290 + 12 x 20 = 530, 16 rows at 290 + 15 x 20 = 590. The zero line's top is one row step
    // above the first row.
    EXPECT_EQ(vm::statisticsRowY(1, 1), 530);
    EXPECT_EQ(vm::statisticsRowY(4, 13), 290);
    EXPECT_EQ(vm::statisticsRowY(5, 1), 590);
    EXPECT_EQ(vm::statisticsRowY(6, 16), 290);
    EXPECT_EQ(vm::zeroLineTop(3), 550);
    EXPECT_EQ(vm::zeroLineTop(6), 610);
}

TEST(StatisticsPages, TheBarPlacesTheMeanAgainstTheNotesPitch) {
    const double semitone = std::pow(2.0, 1.0 / 12.0);
    struct Case {
        const char* what;
        double factor;     // sung frequency / the note's frequency
        double markerX;
    };
    // 120 pixels per 0.25 of ln f: ln(2^(1/12)) / 0.25 x 120 = 27.73 pixels a half step.
    const Case cases[] = {{"in tune", 1.0, 865.0},
                          {"one half step sharp", semitone, 892.726},
                          {"one half step flat", 1.0 / semitone, 837.274},
                          {"a whole step sharp", semitone * semitone, 920.452}};
    const int note = 33;  // F#4
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A single frequency makes the mean equal to it and the variance 0, so the marker's place
        // depends on the factor alone. A half step up gives 865 + 27.73 = 892.73, and the same
        // interval down lies as far to the left.
        const auto row = vm::noteStatisticsRow(sungNote(note, {frequencyOf(note) * c.factor}), note);
        ASSERT_TRUE(row.hasBar);
        EXPECT_NEAR(row.markerX, c.markerX, 0.01);
        EXPECT_NEAR(row.spreadLeft, row.markerX, 1e-6) << "one frequency has no spread";
        EXPECT_NEAR(row.spreadRight, row.markerX, 1e-6);
        EXPECT_EQ(row.cells[6], " " + std::to_string(std::lround(frequencyOf(note) * c.factor)));
        EXPECT_EQ(row.cells[7], " 0");
    }
}

TEST(StatisticsPages, TheCellsShowTheCountsTheNotesFrequencyAndTheLogMeanAndSpread) {
    // Half the blocks at 400 Hz and half at 500 Hz: the log mean is the
    // geometric mean sqrt(400 x 500) = 447.2, the log spread s = ln(500/400) / 2,
    // shown as e^(m+s) - e^m = 500 - 447.2.
    const int note = 34;  // G4, 392 Hz
    // Six blocks at each frequency weigh both equally.
    NoteStatistics s = sungNote(note, {400.0, 500.0}, 6);
    const auto row = vm::noteStatisticsRow(s, note);
    EXPECT_EQ(row.cells[0], " G4");
    EXPECT_EQ(row.cells[1], " 2");
    EXPECT_EQ(row.cells[2], " 19");
    EXPECT_EQ(row.cells[3], " 6");
    EXPECT_EQ(row.cells[4], " 12");
    EXPECT_EQ(row.cells[5], " 392");
    EXPECT_EQ(row.cells[6], " 447");
    // This cell is in hertz, 500 - 447.2 = 52.8. The bar's spread below is in pixels, 0.1116 /
    // 0.25 x 120 = 53.6; that the two come out so close is chance.
    EXPECT_EQ(row.cells[7], " 53");
    const double spreadPixels = std::log(500.0 / 400.0) / 2 / 0.25 * 120;
    EXPECT_NEAR(row.spreadRight - row.markerX, spreadPixels, 1e-6);
    EXPECT_NEAR(row.markerX - row.spreadLeft, spreadPixels, 1e-6);
    // The marker is measured from the note's own pitch: ln(447.2 / 392) is about 0.132, which puts
    // it some 63 pixels right of 865.
    EXPECT_NEAR(row.markerX, 865 + std::log(std::sqrt(400.0 * 500.0) / frequencyOf(note)) / 0.25 * 120, 1e-6);
}

TEST(StatisticsPages, ANoteWithoutVoicedSamplesShowsNaAndNoBar) {
    NoteStatistics s;
    s.name = "A4";
    s.presentations = 3;
    s.samples = 40;
    s.hits = 0;
    s.sumLogFreq = 12.0;  // left over; N = 0 decides
    const auto row = vm::noteStatisticsRow(s, 36);
    EXPECT_EQ(row.cells[1], " 3");
    EXPECT_EQ(row.cells[2], " 40");
    EXPECT_EQ(row.cells[4], " 0");
    // The note's own frequency is still shown, as it comes from the note number and not from the
    // samples.
    EXPECT_EQ(row.cells[5], " 440");
    EXPECT_EQ(row.cells[6], " n/a");
    EXPECT_EQ(row.cells[7], " n/a");
    EXPECT_FALSE(row.hasBar);
    // A damaged record with a count below zero is treated as none.
    s.voicedSamples = -4;
    EXPECT_EQ(vm::noteStatisticsRow(s, 36).cells[6], " n/a");
}

TEST(StatisticsPages, AVarianceJustBelowZeroIsTakenByItsSize) {
    // Squares a hair below N m^2, as floating-point sums can leave them.
    const double m = std::log(261.63);
    // The variance comes out near -1e-9 / 1000 = -1e-12. The root of its size is about 1e-6, under
    // the limit below, whereas the root of the negative number would be NaN and spoil the cell and
    // the bar.
    const auto spread = vm::spreadOf(1000, 1000 * m, 1000 * m * m - 1e-9);
    ASSERT_TRUE(spread.measured);
    EXPECT_TRUE(std::isfinite(spread.deviation));
    EXPECT_LT(spread.deviation, 1e-5);
    NoteStatistics s;
    // sumFreq stays 0 here, and the row still shows 262: the mean shown is e^m from the sum of
    // logs, not an average of frequencies.
    s.voicedSamples = 1000;
    s.sumLogFreq = 1000 * m;
    s.sumLogFreqSquared = 1000 * m * m - 1e-9;
    const auto row = vm::noteStatisticsRow(s, 27);
    EXPECT_TRUE(row.hasBar);
    EXPECT_EQ(row.cells[6], " 262");
    EXPECT_EQ(row.cells[7], " 0");
}

TEST(StatisticsPages, RoundingGoesHalfToEven) {
    // Exact halves go to the even neighbour, so 1.5 and 2.5 both give 2. A small negative such as
    // -0.4 gives 0 without a minus sign, and NaN becomes n/a.
    const std::pair<double, const char*> cases[] = {{0.5, "0"},  {1.5, "2"},   {2.5, "2"},     {3.5, "4"},
                                                    {-0.4, "0"}, {-2.5, "-2"}, {440.0, "440"}, {NAN, "n/a"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(vm::roundedText(value), text) << value;
}

TEST(StatisticsPages, TimingRowsShowCountsAndTheErrorInMilliseconds) {
    vm::DurationStatistics s;
    s.notesPresented = 12;
    s.notesInFirstWindow = 9;
    s.notesUnrated = 2;
    // The errors belong to these 4 notes, so they are the divisor, not the 9 of the first window:
    // the mean is 200 / 4 = 50, the variance 12000 / 4 - 50 x 50 = 500.
    s.notesInSecondWindow = 4;  // errors 20, 40, 60, 80 ms
    s.noteErrorSum = 200;
    s.noteErrorSquareSum = 400 + 1600 + 3600 + 6400;
    s.restsPresented = 5;
    // The index tells the length: 0 is a sixteenth, 3 a quarter and 15 a whole note, so it is the
    // length in sixteenths less one.
    const auto notes = vm::durationStatisticsRow(s, 3, false);
    EXPECT_EQ(notes.cells[0], "quarter");
    EXPECT_EQ(notes.cells[1], "12");
    EXPECT_EQ(notes.cells[2], " 9");
    EXPECT_EQ(notes.cells[3], " 2");
    EXPECT_EQ(notes.cells[4], " 4");
    EXPECT_EQ(notes.cells[5], " 50");
    EXPECT_EQ(notes.cells[6], " 22");  // sqrt(500) = 22.36
    ASSERT_TRUE(notes.hasBar);
    // The timing bar has its own scale of 120 pixels per 150 ms: 50 ms late or early in the sum's
    // sign moves the marker by 40, here to 905.
    EXPECT_NEAR(notes.markerX, 865 + 50.0 / 150 * 120, 1e-9);
    EXPECT_NEAR(notes.spreadRight - notes.markerX, std::sqrt(500.0) / 150 * 120, 1e-9);

    // The last argument switches to the rest counters of the same record. No rest errors were
    // filled in, so n/a here shows that the note errors above are not picked up.
    const auto rests = vm::durationStatisticsRow(s, 15, true);
    EXPECT_EQ(rests.cells[0], "wholeNote");
    EXPECT_EQ(rests.cells[1], "5");
    EXPECT_EQ(rests.cells[5], " n/a");
    EXPECT_EQ(rests.cells[6], " n/a");
    EXPECT_FALSE(rests.hasBar);
    EXPECT_EQ(vm::durationStatisticsRow(s, 0, false).cells[0], "sixteenth");
    // Presentations stand seventeen blanks after their column's x 165.
    EXPECT_EQ(vm::kDurationColumnX[1], 165 + 17 * 9);
}

TEST(StatisticsPages, DurationNamesFitTheirColumn) {
    // A character takes 9 pixels and 4 must stay free before the next header. The nine letters of
    // wholeNote need 81, so the first two headers must be at least 85 apart; a longer name needs a
    // wider column.
    for (std::string_view name : vm::durationNames)
        EXPECT_LE(static_cast<int>(name.size()) * 9, vm::kDurationHeaderX[1] - vm::kDurationHeaderX[0] - 4) << name;
}

}  // namespace

}  // namespace pitch_statistics_test
