// The overview grid and the timeline table, worked out from timeline entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "statistics/overview_grid.h"
#include "statistics/timeline_counters.h"
#include "statistics/timeline_table.h"
#include "userdata/calendar.h"

// Test files compile in batches (see tests/CMakeLists.txt): this file's own
// names stay in a namespace of its own.
namespace timeline_views_test {

namespace {

using vm::TimelineDay;

// A day with a few counters in each family.
TimelineDay trainedDay(int year, int month, int day) {
    TimelineDay d;
    d.date = vm::dayValueOf(year, month, day);
    d.singMisses[0] = 1;   // Sing_480_2
    d.singHits[0] = 3;
    d.singHits[65] = 7;    // Sing_7_18
    d.noteMisses[0] = 2;   // Note_All_Cs (67)
    d.noteHits[7] = 5;     // Note_All (74)
    d.intervalMisses[21] = 4;  // Int_All (97)
    d.intervalHits[0] = 6;     // Int_A_P1P8 (76)
    return d;
}

// ---- Overview ----

TEST(OverviewGrid, TheRedShareOfACellRoundsHalfToEven) {
    struct Case {
        int misses, hits;
        bool drawn;
        int red;
    };
    const Case cases[] = {
        {1, 3, true, 1},   // 1.25
        {1, 1, true, 2},   // 2.5 goes to the even 2
        {3, 1, true, 4},   // 3.75
        {0, 5, true, 0},   // hits only: all green
        {5, 0, true, 5},   // misses only: all red
        {1, 7, true, 1},   // 0.625
        {3, 5, true, 2},   // 1.875
        {0, 0, false, 0},  // untrained: blank
        {-3, 0, false, 0}, // a damaged counter counts as none
        {-1, 2, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.misses) + " misses, " + std::to_string(c.hits) + " hits");
        const vm::SuccessCell cell = vm::successCell(c.misses, c.hits);
        EXPECT_EQ(cell.drawn, c.drawn);
        if (c.drawn) {
            EXPECT_EQ(cell.redHeight, c.red);
        }
    }
}

TEST(OverviewGrid, TheFifteenColumnsCoverEveryKeptCategoryOnce) {
    std::set<int> seen;
    int previousX = 0;
    for (const vm::OverviewColumn& column : vm::kOverviewColumns) {
        EXPECT_GT(column.x, previousX);
        previousX = column.x;
        for (int k = 0; k < column.cells; ++k) EXPECT_TRUE(seen.insert(column.firstCategory + k).second);
    }
    std::set<int> kept;
    for (int c = 0; c <= 97; ++c)
        if (c != 66 && c != 75) kept.insert(c);
    EXPECT_EQ(seen, kept);
    EXPECT_EQ(vm::kOverviewColumns[0].lower, "S_480");
    EXPECT_EQ(vm::kOverviewColumns[3].lower, "S_75 ");
    EXPECT_EQ(vm::kOverviewColumns[13].upper, "Harmonic");
    EXPECT_EQ(vm::kOverviewColumns[14].upper, "Compound");
}

// Text ends where its last character that is not a blank ends (9 pixels each).
int textEnd(int x, std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return x + 9 * static_cast<int>(text.size());
}

TEST(OverviewGrid, EveryColumnLiesInsideTheWindowClearOfItsNeighbours) {
    const auto& columns = vm::kOverviewColumns;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const vm::OverviewColumn& column = columns[c];
        SCOPED_TRACE(std::string(column.upper) + " " + std::string(column.lower));
        const int cellsEnd = column.x + 8 * (column.cells - 1) + vm::kOverviewCellWidth;
        const int end = std::max({cellsEnd, textEnd(column.x, column.upper), textEnd(column.x, column.lower)});
        EXPECT_LE(end, vm::kOverviewRightEdge);
        // The next separator (or the closing line) clears the cells; the
        // headers on each line keep a gap to the next column's.
        const bool last = c + 1 == columns.size();
        const int nextLine = last ? vm::kOverviewClosingLineX : columns[c + 1].x - 6;
        EXPECT_GT(nextLine, cellsEnd);
        if (!last) {
            EXPECT_LT(textEnd(column.x, column.upper) + 4, columns[c + 1].x);
            EXPECT_LT(textEnd(column.x, column.lower) + 4, columns[c + 1].x);
        }
    }
    EXPECT_LE(vm::kOverviewClosingLineX, vm::kOverviewRightEdge);
    EXPECT_LE(vm::kOverviewNavigationRight, vm::kOverviewRightEdge);
    // The first separator runs up between the header lines: clear of "Total
    // Attempts" and of a four-digit total of misses at x 185.
    EXPECT_LT(textEnd(vm::kOverviewTotalsHeaderX, "Total Attempts"), columns[0].x - 6);
    EXPECT_LT(textEnd(185, " 1234"), columns[0].x - 6);
}

TEST(OverviewGrid, RowsClimbSixPixelsADayAndEveryThirdIsLabelled) {
    EXPECT_EQ(vm::overviewRowY(0), 100);
    EXPECT_EQ(vm::overviewRowY(1), 106);
    EXPECT_EQ(vm::overviewRowY(2), 112);
    EXPECT_EQ(vm::overviewRowY(99), 694);
    EXPECT_TRUE(vm::overviewRowLabelled(0));
    EXPECT_FALSE(vm::overviewRowLabelled(1));
    EXPECT_FALSE(vm::overviewRowLabelled(2));
    EXPECT_TRUE(vm::overviewRowLabelled(3));
    EXPECT_TRUE(vm::overviewRowLabelled(99));
    EXPECT_EQ(vm::separatorTop(0), 745);
    EXPECT_EQ(vm::separatorTop(5), 705);
}

TEST(OverviewGrid, ALabelShowsTheDateAndTheDaysTotals) {
    const vm::OverviewLabel label = vm::overviewLabel(trainedDay(2014, 12, 31));
    EXPECT_EQ(label.date, "31-Dec-14");
    EXPECT_EQ(label.hits, " 21");    // 3 + 7 + 5 + 6
    EXPECT_EQ(label.misses, " 7");   // 1 + 2 + 4
}

// ---- Counters and dates ----

TEST(TimelineCounters, EachFamilyKeepsItsOwnCategories) {
    const TimelineDay d = trainedDay(2015, 1, 1);
    EXPECT_EQ(vm::categoryMisses(d, 0), 1);
    EXPECT_EQ(vm::categoryHits(d, 65), 7);
    EXPECT_EQ(vm::categoryMisses(d, 67), 2);
    EXPECT_EQ(vm::categoryHits(d, 74), 5);
    EXPECT_EQ(vm::categoryHits(d, 76), 6);
    EXPECT_EQ(vm::categoryMisses(d, 97), 4);
    for (int notKept : {-1, 66, 75, 98, 1000}) {
        EXPECT_EQ(vm::categoryMisses(d, notKept), 0) << notKept;
        EXPECT_EQ(vm::categoryHits(d, notKept), 0) << notKept;
    }
}

TEST(TimelineCounters, DateTextsAndTheFreeEntry) {
    struct Case {
        int year, month, day;
        const char* text;
    };
    const Case cases[] = {{2015, 1, 1, "1-Jan-15"},   {2014, 12, 31, "31-Dec-14"}, {2016, 2, 29, "29-Feb-16"},
                          {2009, 9, 9, "9-Sep-09"},   {2000, 5, 6, "6-May-00"},    {2099, 11, 30, "30-Nov-99"}};
    for (const Case& c : cases) {
        TimelineDay d = trainedDay(c.year, c.month, c.day);
        const vm::TimelineRow row = vm::timelineRow(d, 1);
        EXPECT_FALSE(row.blank) << c.text;
        EXPECT_EQ(row.date, c.text);
        EXPECT_FALSE(vm::isFreeEntry(d));
    }
    TimelineDay unused = trainedDay(2000, 5, 5);  // counters on a free entry are not shown
    EXPECT_TRUE(vm::isFreeEntry(unused));
    EXPECT_TRUE(vm::timelineRow(unused, 1).blank);
    EXPECT_TRUE(vm::isFreeEntry(TimelineDay{}));
}

// ---- Timeline table ----

TEST(TimelineTable, PagesHoldTheirCategoriesAndFrameEdges) {
    struct Case {
        int page, firstCategory, columns, rightEdge;
    };
    const Case cases[] = {{1, 0, 6, 983},   {2, 6, 6, 983},   {11, 60, 6, 983}, {12, 67, 8, 1116},
                          {13, 76, 7, 1093}, {14, 83, 7, 1093}, {15, 90, 8, 1116}};
    for (const Case& c : cases) {
        const vm::TimelinePageLayout layout = vm::timelinePageLayout(c.page);
        EXPECT_EQ(layout.firstCategory, c.firstCategory) << c.page;
        EXPECT_EQ(layout.columns, c.columns) << c.page;
        EXPECT_EQ(layout.rightEdge, c.rightEdge) << c.page;
    }
    const vm::TimelinePageLayout six = vm::timelinePageLayout(1);
    EXPECT_EQ(vm::timelineHitsX(six, 0), 255);
    EXPECT_EQ(vm::timelineMissesX(six, 0), 315);
    EXPECT_EQ(vm::timelineHitsX(six, 5), 855);
    EXPECT_EQ(vm::timelineLabelY(six, 5), 650);
    EXPECT_EQ(vm::timelineHeaderY(six), 630);
    const vm::TimelinePageLayout eight = vm::timelinePageLayout(15);
    EXPECT_EQ(vm::timelineHitsX(eight, 7), 1011);
    EXPECT_EQ(vm::timelineMissesX(eight, 7), 1065);
    EXPECT_EQ(vm::timelineLabelY(eight, 6), 650);
    EXPECT_EQ(vm::timelineLabelY(eight, 7), 630);
    EXPECT_EQ(vm::timelineHeaderY(eight), 610);
}

// Every column pair of every page inside its frame and the window: its label,
// its "Succ" and "Miss" and four-digit numbers; labels of one row, and the
// numbers of one row, never run into each other.
TEST(TimelineTable, EveryColumnPairLiesInsideTheWindowClearOfItsNeighbours) {
    for (int page = 1; page <= vm::kTimelinePages; ++page) {
        SCOPED_TRACE(page);
        const vm::TimelinePageLayout layout = vm::timelinePageLayout(page);
        EXPECT_LE(layout.rightEdge, 1120);
        for (int c = 0; c < layout.columns; ++c) {
            const int hits = vm::timelineHitsX(layout, c), misses = vm::timelineMissesX(layout, c);
            const std::string_view label = vm::statisticsCategoryLabel(page, c);
            EXPECT_LT(textEnd(hits, " 1234"), misses) << c;
            EXPECT_LT(textEnd(misses, " 1234"), layout.rightEdge) << c;
            EXPECT_LT(textEnd(hits, label), layout.rightEdge) << c;
            EXPECT_LT(vm::timelineHeaderY(layout) + 15, vm::timelineLabelY(layout, c)) << c;
            if (c + 1 < layout.columns) {
                EXPECT_LT(textEnd(misses, " 1234"), vm::timelineHitsX(layout, c + 1)) << c;
            }
            for (int d = c + 1; d < layout.columns; ++d)
                if (vm::timelineLabelY(layout, d) == vm::timelineLabelY(layout, c)) {
                    EXPECT_LT(textEnd(hits, label) + 9, vm::timelineHitsX(layout, d)) << c << " and " << d;
                    break;
                }
        }
    }
    // Below the headers the day rows: the top one (y 580) stays clear.
    EXPECT_GT(vm::timelineHeaderY(vm::timelinePageLayout(12)), vm::timelineRowY(19) + 15);
}

TEST(TimelineTable, LabelsAreStoredWithTheirTrailingBlanks) {
    struct Case {
        int page, column;
        std::string_view label;
    };
    const Case cases[] = {{1, 0, "Sing_480_2"},    {1, 1, "Sing_480_3 "},   {1, 4, "Sing_480_12 "},
                          {1, 5, "Sing_480_18 "},  {4, 0, "Sing_75_2"},     {11, 5, "Sing_7_18 "},
                          {12, 0, "Note_All_Cs"},  {12, 7, "Note_All  "},   {13, 0, "Int_A_P1P8"},
                          {13, 6, "Int_Add_A_M7 "}, {14, 3, "Int_Add_H_M3 "}, {15, 7, "Int_All "},
                          {1, 6, ""},              {13, 7, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(vm::statisticsCategoryLabel(c.page, c.column), c.label) << c.page << "/" << c.column;
}

TEST(TimelineTable, DateViewsShowTwentyDaysFromTheBottom) {
    EXPECT_EQ(vm::firstDayOfView(1), 0);
    EXPECT_EQ(vm::firstDayOfView(5), 80);
    EXPECT_EQ(vm::timelineRowY(0), 200);
    EXPECT_EQ(vm::timelineRowY(19), 580);
}

TEST(TimelineTable, TotalsCoverEveryCategoryOnEveryPage) {
    const TimelineDay d = trainedDay(2015, 3, 2);
    const vm::TimelineRow sing = vm::timelineRow(d, 1);
    EXPECT_EQ(sing.totalHits, " 21");
    EXPECT_EQ(sing.totalMisses, " 7");
    EXPECT_EQ(sing.columns, 6);
    EXPECT_EQ(sing.hits[0], " 3");
    EXPECT_EQ(sing.misses[0], " 1");
    EXPECT_EQ(sing.hits[1], " 0");

    const vm::TimelineRow notes = vm::timelineRow(d, 12);
    EXPECT_EQ(notes.totalHits, " 21");
    EXPECT_EQ(notes.columns, 8);
    EXPECT_EQ(notes.misses[0], " 2");
    EXPECT_EQ(notes.hits[7], " 5");

    EXPECT_EQ(vm::timelineRow(d, 11).hits[5], " 7");
    EXPECT_EQ(vm::timelineRow(d, 13).hits[0], " 6");
    EXPECT_EQ(vm::timelineRow(d, 15).misses[7], " 4");
    // A page without this day's categories shows zeros, and the full totals.
    const vm::TimelineRow harmonic = vm::timelineRow(d, 14);
    for (int c = 0; c < 7; ++c) EXPECT_EQ(harmonic.hits[static_cast<std::size_t>(c)], " 0");
    EXPECT_EQ(harmonic.totalMisses, " 7");
}

}  // namespace

}  // namespace timeline_views_test
