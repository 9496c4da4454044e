// The text panels and pictures the intervals introduction's pages build up
// as the teacher speaks: the "Summary" panel, raised stage by stage; the
// worked example that finds seven half steps between A and D from their
// frequencies; the large pictures behind the pages; and the two small
// staves of interval examples.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vm::intervals_intro {

// The Summary panel at a stage (0..8): its width and its lines at y 160,
// 140, 120, 100 and 80 (empty ones left out at the end).
struct SummaryPanel {
    int32_t width = 420;
    std::array<std::string_view, 5> lines{};
    int32_t lineCount = 0;
};
SummaryPanel summaryPanel(int32_t stage);
void drawIntervalSummaryPage(int32_t stage);

// The worked example at a stage (0..8 and on): its three lines (ratio,
// logarithm, division) and which of the two red arrows stand.
struct RatioExample {
    std::string_view ratio, logarithm, division;
    bool firstArrow = false;
    bool secondArrow = false;
};
RatioExample ratioExample(int32_t stage);
void drawFrequencyRatioExample(int32_t stage);

// The large pictures behind the pages (1024 x 1024 at depth -12).
void drawSlidePicture(int32_t pictureNumber, int32_t x);
void drawSidePicture(int32_t pictureNumber);
void drawOverlayPicture(int32_t pictureNumber, int32_t x);
void drawWidePicture(int32_t pictureNumber, int32_t dy);
// The teacher's small pointing mark, at full and half size.
void drawPictureMark(int32_t x, int32_t y);
void drawPictureMarkSmall(int32_t x, int32_t y);
// The highlight ring of "Images0" around a figure's number, 120 x 45 from (x, y).
void drawHighlightPicture(int32_t x, int32_t y);

// The small grand staves of interval examples.
void drawThreeFlavoursFigure(int32_t count);
void drawTwoFifthsFigure(int32_t kind);
// The Welcome's first staff with C4-G4, from x 1 to end.
void drawFirstFifthStaff(int32_t end, bool titled);
// One interval's two notes on the small staff at x1 and x2 (a copy moved over it).
void drawIntervalColumn(int32_t lowNote, bool descending, int32_t x1, int32_t x2);

}  // namespace vm::intervals_intro
