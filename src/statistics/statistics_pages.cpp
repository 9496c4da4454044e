/*
 * Draws one of six pages of tables from the signed-in user's record and lets two buttons move
 * between them. drawScreen calls drawPageTable, which picks headers and rows by statisticsPage;
 * the drawn conditions of the paging buttons read the same variable. Each row function lowers a
 * shared rowOffset, fetches its figures from the record and passes them to drawRow. runOwnAction
 * turns the page or leaves, and the enter hook goes back to page 1.
 */
#include "statistics/statistics_pages.h"

#include <string_view>

#include "core/program_state.h"
#include "song/render/corner_animation.h"
#include "statistics/pitch_statistics.h"
#include "statistics/statistics_look.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"
#include "ui/widget_drawing.h"
#include "userdata/user_management.h"

namespace vm::statistics_pages {

ScreenUnit unit;
int32_t statisticsPage = 1;
Widget previousPageButton, nextPageButton, quitButton;

namespace {

using namespace statistics_look;

constexpr Rgba kBarBackground{0.5f, 0.0f, 0.3f, 0.9f};
constexpr Rgba kBarMiddle{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Rgba kBarEnd{1.0f, 1.0f, 0.0f, 1.0f};
constexpr int32_t kBarLeft = 805;
constexpr int32_t kBarRight = 925;
constexpr int32_t kRowsBottom = 290;

bool isFocused(const Widget& widget) { return toolkit.focusedWidget == &widget && widget.focused; }

// A step past either end is dropped: from page 1, step -1 gives 0 and the page stays 1. The button
// returns to idle either way, so it does not stay pressed.
void turnPage(Widget& button, int32_t step) {
    const int32_t page = statisticsPage + step;
    if (page >= 1 && page <= kLastStatisticsPage) statisticsPage = page;
    button.state = WidgetState::idle;
}

// Sharing Columns between row and columnX makes a mismatch of cells and positions a compile error.
// The bar is layered by depth, with the background at -9, the gradients at -6 and the marker at
// -5, and a row without a bar ends after its texts.
template <std::size_t Columns>
void drawRow(const StatisticsRow<Columns>& row, const std::array<int32_t, Columns>& columnX, int32_t y) {
    for (std::size_t c = 0; c < Columns; ++c) drawText(kFigures, row.cells[c], columnX[c], y);
    if (!row.hasBar) return;
    fillRectangle(kBarBackground, kBarLeft, y, kBarRight, y + 18, kDepthBarBackground);
    // Both halves are red at markerX and yellow at their outer ends, so the reddest point marks
    // the value and the width shows the spread.
    fillGradient(kBarEnd, kBarMiddle, row.spreadLeft, y, row.markerX, y + 18, kDepthLines);
    fillGradient(kBarMiddle, kBarEnd, row.markerX, y, row.spreadRight, y + 18, kDepthLines);
    // The line is 20 high against the bar's 18. As 20 is also the distance between rows, it closes
    // the gap to the row above.
    drawLine(kSeparator, row.markerX, y, row.markerX, y + 20, kDepthFront);
}

// The record index of the signed-in user, -1 when no record holds the number.
int32_t signedInRecordIndex() {
    const UserRecord* record = userRecordOf(session.currentUserNumber);
    return record ? static_cast<int32_t>(record - users.data()) : -1;
}

void drawNoteHeaders() {
    constexpr std::array<std::string_view, 8> upper{"", "No of Note", "Samples", "", "Samples", "Note", "Your", "Your"};
    constexpr std::array<std::string_view, 8> lower{"Note:",      "Presentations:", "Observed:", "Hits: ",
                                                    "Respected:", "Frequence",      "Mean:",     "Std:"};
    for (std::size_t c = 0; c < kNoteColumnX.size(); ++c) {
        drawText(kText, upper[c], kNoteColumnX[c], 570);
        drawText(kText, lower[c], kNoteColumnX[c], 550);
    }
}

// One function serves notes and rests; the first two captions depend on the flag, which is why
// lower is built at run time while upper is constexpr.
void drawDurationHeaders(bool rests) {
    constexpr std::array<std::string_view, 7> upper{"", "", "", "After", "Notes", "", ""};
    const std::array<std::string_view, 7> lower{rests ? "RestDuration: " : "NoteDuration: ",
                                                rests ? "RestPresentations: " : "NotePresentations: ",
                                                "Hits: ",
                                                "Maximas",
                                                "taken",
                                                "Mean: ",
                                                "Std: "};
    for (std::size_t c = 0; c < kDurationHeaderX.size(); ++c) {
        drawText(kText, upper[c], kDurationHeaderX[c], 630);
        drawText(kText, lower[c], kDurationHeaderX[c], 610);
    }
}

void drawPageTable() {
    // Without a record (no user signed in) the page shows its headers only.
    const int32_t recordIndex = signedInRecordIndex();
    const bool hasRecord = recordIndex >= 0;
    // Shared by the rows of the page. Each call lowers it by 20 before drawing, so the thirteen
    // notes of a page run from y 530 down to 550 - 13 * 20 = 290, the height of kRowsBottom.
    int32_t rowOffset = 0;
    if (statisticsPage <= kLastNotePage) {
        drawNoteHeaders();
        if (!hasRecord) return;
        const int32_t first = firstNoteOfPage(statisticsPage);
        for (int32_t note = first; note < first + kNotesPerPage; ++note)
            drawNoteStatisticsPage(recordIndex, note, rowOffset);
    } else {
        const bool rests = statisticsPage == kRestDurationPage;
        drawDurationHeaders(rests);
        if (!hasRecord) return;
        for (int32_t duration = 0; duration < kDurationRows; ++duration) {
            if (rests) drawRestDurationPage(recordIndex, duration, rowOffset);
            else drawNoteDurationPage(recordIndex, duration, rowOffset);
        }
    }
}

// The offset moves before the checks, so a rejected row still takes its 20 pixels. The first
// duration lies at 610 - 20 = 590.
void drawDurationRow(int32_t recordIndex, int32_t duration, int32_t& rowOffset, bool rests) {
    rowOffset -= 20;
    if (recordIndex < 0 || recordIndex >= kUserRecordsSearched || duration < 0 || duration >= kDurationRows) return;
    const DurationStatistics& statistics =
        users[static_cast<std::size_t>(recordIndex)].durations[static_cast<std::size_t>(duration)];
    drawRow(durationStatisticsRow(statistics, duration, rests), kDurationColumnX, 610 + rowOffset);
}

void drawScreen() {
    // Integer division holds each step of the animation for five counts: 0 to 4 give 0, 5 to 9
    // give 1.
    drawCornerAnimation(unit.frameCounter / 5);
    drawUserHeader(705);
    drawText(kGroupGreen, "Note Statistics:", 30, 677);
    drawOutline(kGroupGreen, 25, 272, 983, 670, kDepthLines);
    drawPageTable();
    // The bottom is fixed but the top depends on the page, as the timing tables begin at y 590 and
    // the note tables at 530.
    drawLine(kSeparator, kDeviationZeroX, zeroLineTop(statisticsPage), kDeviationZeroX, kRowsBottom, kDepthFront);
    drawText(kGroupGreen, "Navigation:", 470, 257);
    drawOutline(kGroupGreen, 465, 202, 983, 250, kDepthLines);
    drawText(kText, "Change Page ........", 470, 230);
    drawText(kText, "Quit Statistcs .....", 470, 208);
}

// Return with the focus on "quit" leaves; no other key does anything.
void pagesKeyboard(unsigned char key) {
    if (toolkit.activeInputField != 0) return;
    if (key == kReturnKey && isFocused(quitButton)) unit.pendingAction = kQuit;
}

void runOwnAction(int32_t action) {
    switch (action) {
        case kPreviousPage:
            turnPage(previousPageButton, -1);
            break;
        case kNextPage:
            turnPage(nextPageButton, +1);
            break;
        case kQuit:
            quitButton.state = WidgetState::idle;
            dropFocus();
            unit.screenPhase = 0;
            session.currentScreen = lessonMenuScreen;
            break;
        default:
            break;
    }
    unit.pendingAction = 0;
    toolkit.inputPrompt.clear();
}

}  // namespace

void createStatisticsPagesWidgets() {
    beginWidgetSetUp(unit);
    defineWidget(0, previousPageButton, WidgetKind::button, 660, 790, 230, 248, WidgetState::idle, 1, "PreviousPage",
                 nullptr);
    defineWidget(0, nextPageButton, WidgetKind::button, 820, 950, 230, 248, WidgetState::idle, 1, "NextPage",
                 &previousPageButton);
    defineWidget(0, quitButton, WidgetKind::button, 660, 709, 208, 226, WidgetState::idle, 1, "quit",
                 &nextPageButton);
    // A paging button that is not drawn is still hit-tested and hinted; its
    // action then leaves the page as it is.
    unit.widgets = {{&previousPageButton, kPreviousPage, "get to the previous statistics page"},
                    {&nextPageButton, kNextPage, "get to the next statistics page"},
                    {&quitButton, kQuit, "return to the lessons choice menu"}};
    // The indexes follow the order of the list above: 0 is the previous page, 1 the next.
    // Reordering the list would tie a condition to the wrong button.
    unit.widgets[0].drawn = [] { return statisticsPage > 1; };
    unit.widgets[1].drawn = [] { return statisticsPage < kLastStatisticsPage; };
    unit.runningPhase = kRunningPhase;
    unit.frameCounterLimit = kFrameCounterLimit;
    unit.hooks = {};
    unit.hooks.runAction = runOwnAction;
    unit.hooks.keyboard = pagesKeyboard;
    unit.hooks.enter = [] {
        // Without this the screen would reopen on the page last seen, since statisticsPage
        // outlives a visit.
        statisticsPage = 1;
        moveFocus(&quitButton);
    };
    unit.hooks.drawContent = drawScreen;
    unit.pictureIndex = kPictureTrends;
    unit.title = "Recognize Trends";
    unit.entryHint = {};
    unit.keyHint = {};
}

// The notes array begins with kFirstStatisticsNote, so that note is element 0; the range check
// must stay ahead of the subtraction used as index. As in drawDurationRow, the offset moves in any
// case.
void drawNoteStatisticsPage(int32_t recordIndex, int32_t note, int32_t& rowOffset) {
    rowOffset -= 20;
    if (recordIndex < 0 || recordIndex >= kUserRecordsSearched || note < kFirstStatisticsNote ||
        note > kLastStatisticsNote)
        return;
    const NoteStatistics& statistics =
        users[static_cast<std::size_t>(recordIndex)].notes[static_cast<std::size_t>(note - kFirstStatisticsNote)];
    drawRow(noteStatisticsRow(statistics, note), kNoteColumnX, 550 + rowOffset);
}

void drawNoteDurationPage(int32_t recordIndex, int32_t duration, int32_t& rowOffset) {
    drawDurationRow(recordIndex, duration, rowOffset, false);
}

void drawRestDurationPage(int32_t recordIndex, int32_t duration, int32_t& rowOffset) {
    drawDurationRow(recordIndex, duration, rowOffset, true);
}

}  // namespace vm::statistics_pages
