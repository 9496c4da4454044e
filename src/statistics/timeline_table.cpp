#include "statistics/timeline_table.h"

#include <algorithm>

#include "statistics/timeline_counters.h"
#include "userdata/statistics_format.h"
#include "userdata/timeline.h"

namespace vm {

namespace {

constexpr std::array<int32_t, 11> kToleranceCents{480, 220, 120, 75, 50, 33, 25, 20, 16, 12, 7};
constexpr std::array<int32_t, 6> kNoteCounts{2, 3, 5, 8, 12, 18};

constexpr std::array<std::string_view, 8> kNoteLabels{"Note_All_Cs",  "Note_Add_Gs ", "Note_Add_Fs ",
                                                      "Note_Add_Es ", "Note_Add_As ", "Note_Add_Ds ",
                                                      "Note_Add_Bs ", "Note_All  "};
constexpr std::array<std::string_view, 7> kAscendingLabels{"Int_A_P1P8",    "Int_Add_A_P5 ", "Int_Add_A_P4 ",
                                                           "Int_Add_A_M3 ", "Int_Add_A_M6 ", "Int_Add_A_M2 ",
                                                           "Int_Add_A_M7 "};
constexpr std::array<std::string_view, 7> kHarmonicLabels{"Int_H_P1P8",    "Int_Add_H_P5 ", "Int_Add_H_P4 ",
                                                          "Int_Add_H_M3 ", "Int_Add_H_M6 ", "Int_Add_H_M2 ",
                                                          "Int_Add_H_M7 "};
constexpr std::array<std::string_view, 8> kCompoundLabels{"Int_C_P1P8",    "Int_Add_C_P5 ", "Int_Add_C_P4 ",
                                                          "Int_Add_C_M3 ", "Int_Add_C_M6 ", "Int_Add_C_M2 ",
                                                          "Int_Add_C_M7 ", "Int_All "};

// "Sing_480_2", "Sing_480_3 ", ... "Sing_7_18 ": only the two-note labels end without a blank.
const std::array<std::string, 66> kSingLabels = [] {
    std::array<std::string, 66> labels;
    for (std::size_t level = 0; level < kToleranceCents.size(); ++level)
        for (std::size_t n = 0; n < kNoteCounts.size(); ++n)
            labels[level * 6 + n] = "Sing_" + std::to_string(kToleranceCents[level]) + "_" +
                                    std::to_string(kNoteCounts[n]) + (kNoteCounts[n] == 2 ? "" : " ");
    return labels;
}();

int32_t clampedPage(int32_t page) { return std::clamp(page, 1, kTimelinePages); }

}  // namespace

TimelinePageLayout timelinePageLayout(int32_t page) {
    page = clampedPage(page);
    if (page <= 11) return {6 * (page - 1), 6, 983};
    constexpr int32_t kEightColumnStep = 108, kEightColumnMissesOffset = 54, kEightColumnRightEdge = 1116;
    switch (page) {
        case 12: return {67, 8, kEightColumnRightEdge, kEightColumnStep, kEightColumnMissesOffset, true};
        case 13: return {76, 7, 1093};
        case 14: return {83, 7, 1093};
        default: return {90, 8, kEightColumnRightEdge, kEightColumnStep, kEightColumnMissesOffset, true};
    }
}

std::string_view statisticsCategoryLabel(int32_t page, int32_t column) {
    page = clampedPage(page);
    if (column < 0 || column >= timelinePageLayout(page).columns) return {};
    const auto c = static_cast<std::size_t>(column);
    if (page <= 11) return kSingLabels[static_cast<std::size_t>(6 * (page - 1)) + c];
    switch (page) {
        case 12: return kNoteLabels[c];
        case 13: return kAscendingLabels[c];
        case 14: return kHarmonicLabels[c];
        default: return kCompoundLabels[c];
    }
}

TimelineRow timelineRow(const TimelineDay& day, int32_t page) {
    TimelineRow row;
    if (isFreeEntry(day)) return row;
    row.blank = false;
    row.date = formatDayText(day.date);
    row.totalHits = " " + std::to_string(dayHits(day));
    row.totalMisses = " " + std::to_string(dayMisses(day));
    const TimelinePageLayout layout = timelinePageLayout(page);
    row.columns = layout.columns;
    for (int32_t c = 0; c < layout.columns; ++c) {
        const auto i = static_cast<std::size_t>(c);
        row.hits[i] = " " + std::to_string(categoryHits(day, layout.firstCategory + c));
        row.misses[i] = " " + std::to_string(categoryMisses(day, layout.firstCategory + c));
    }
    return row;
}

}  // namespace vm
