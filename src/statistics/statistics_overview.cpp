/*
 * Draws a user's timeline as a grid of red and green cells and serves the screen's one button.
 * createStatisticsOverviewWidgets hands the functions below to the screen unit as hooks.
 * drawScreen then draws header, grid and navigation; drawGrid goes through the columns and calls
 * drawOverviewGraph day by day, which calls drawSuccessBar cell by cell. Return on the focused
 * button puts kQuit into pendingAction, and runOwnAction carries it out. The user's record is read
 * here but not changed.
 */
#include "statistics/statistics_overview.h"

#include "core/program_state.h"
#include "core/stop.h"
#include "statistics/overview_grid.h"
#include "statistics/statistics_look.h"
#include "statistics/timeline_counters.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"
#include "ui/widget_drawing.h"
#include "userdata/user_management.h"

namespace vm::statistics_overview {

ScreenUnit unit;
Widget quitButton;

namespace {

using namespace statistics_look;

constexpr Rgba kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Rgba kGreen{0.0f, 1.0f, 0.0f, 1.0f};

bool isFocused(const Widget& widget) { return toolkit.focusedWidget == &widget && widget.focused; }

void showKeyAlert(std::string_view firstLine) {
    setAlertText(firstLine, "to end exercise", "");
    toolkit.alertKind = 0;
}

// The match is on a column's first category alone. Another category, even one inside the column,
// gives nullptr, and drawOverviewGraph then draws no cells.
const OverviewColumn* columnOf(int32_t categoryBase) {
    for (const OverviewColumn& column : kOverviewColumns)
        if (column.firstCategory == categoryBase) return &column;
    return nullptr;
}

void drawLabels(const UserRecord& record) {
    // A grid row is 6 pixels high and the font 15, so labels fit only beside every third row: 3 *
    // 6 = 18.
    for (int32_t d = 0; d < kTimelineDays; d += 3) {
        const TimelineDay& day = record.timeline[static_cast<std::size_t>(d)];
        if (isFreeEntry(day)) continue;
        const OverviewLabel label = overviewLabel(day);
        const int32_t y = overviewRowY(d);
        drawText(kFigures, label.date, 35, y);
        drawText(kFigures, label.hits, 125, y);
        drawText(kFigures, label.misses, 185, y);
    }
}

void drawGrid() {
    drawText(kText, "Date:", 35, 710);
    drawText(kText, "Total Attempts", kOverviewTotalsHeaderX, 730);
    drawText(kText, "Succ", 125, 710);
    drawText(kText, "Miss", 185, 710);
    // Without a record (no user signed in) the grid stays empty.
    const UserRecord* record = userRecordOf(session.currentUserNumber);
    const int32_t recordIndex = record ? static_cast<int32_t>(record - users.data()) : -1;
    const bool hasRecord = recordIndex >= 0;
    // The labels are the same in every column's pass; they are drawn once.
    if (hasRecord) drawLabels(users[static_cast<std::size_t>(recordIndex)]);
    for (std::size_t c = 0; c < kOverviewColumns.size(); ++c) {
        const OverviewColumn& column = kOverviewColumns[c];
        drawText(kText, column.upper, column.x, 730);
        drawText(kText, column.lower, column.x, 710);
        if (hasRecord) {
            // Starts at 0 again for each column, since drawOverviewGraph raises it by 6 per day;
            // carried over, it would put the second column's rows above those of the first.
            int32_t rowOffset = 0;
            for (int32_t d = 0; d < kTimelineDays; ++d)
                drawOverviewGraph(recordIndex, column.firstCategory, column.x, d, rowOffset);
        }
        drawLine(kSeparator, column.x - 6, overviewRowY(0), column.x - 6, separatorTop(c), kDepthFront);
    }
    drawLine(kSeparator, kOverviewClosingLineX, overviewRowY(0), kOverviewClosingLineX, 705, kDepthFront);
}

void drawScreen() {
    drawUserHeader(755);
    drawGrid();
    drawText(kGroupGreen, "Navigation:", 625, 55);
    drawOutline(kGroupGreen, 620, 18, kOverviewNavigationRight, 48, kDepthLines);
    drawText(kText, "Quit Statistcs:", 625, 30);
}

void overviewKeyboard(unsigned char key) {
    if (toolkit.activeInputField != 0) return;
    if (key != kReturnKey) showKeyAlert("Click \"Quit\" or hit <Return>");
    else if (isFocused(quitButton)) unit.pendingAction = kQuit;
    else showKeyAlert("Click \"Quit\"");
}

// The template's end of an edit (a click away from the field): the screen
// has no text field, and an edit somehow open here cannot be ended the way
// its own screen would.
bool endEditing(int32_t action) {
    if ((action == clickOutsideList || action == clickOutsideField) && toolkit.textEditActive && toolkit.activeInputField != 0)
        stopProgram(0, 9512);
    return false;
}

// Codes other than kQuit have no effect of their own, but the prompt and the pending code are
// cleared for them too, so that nothing stays queued.
void runOwnAction(int32_t action) {
    if (action == kQuit) {
        quitButton.state = WidgetState::idle;
        dropFocus();
        unit.screenPhase = 0;
        session.currentScreen = lessonMenuScreen;
    }
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

}  // namespace

void createStatisticsOverviewWidgets() {
    beginWidgetSetUp(unit);
    defineWidget(0, quitButton, WidgetKind::button, 775, 839, 26, 44, WidgetState::idle, 1, "Quit", nullptr);
    unit.widgets = {{&quitButton, kQuit, "return to the lessons choice menu"}};
    unit.runningPhase = kRunningPhase;
    unit.frameCounterLimit = kFrameCounterLimit;
    unit.hooks = {};
    unit.hooks.runAction = runOwnAction;
    unit.hooks.runTemplateCode = endEditing;
    unit.hooks.keyboard = overviewKeyboard;
    // With the focus on Quit from the start, Return alone leaves the screen.
    unit.hooks.enter = [] { moveFocus(&quitButton); };
    unit.hooks.drawContent = drawScreen;
    unit.messageArea = MessageAreaVariant::overview;
    unit.pictureIndex = kPictureTrackProgress;
    unit.title = "Track Progress";
    unit.entryHint = {};
    unit.keyHint = {};
}

// rowOffset is raised before the checks, so an invalid or unused day leaves a blank row and later
// days keep their height: day 0 lies at y 100, day 10 at 160. Cells stand 8 pixels apart, so cell
// 2 of a column at x 300 starts at 316.
void drawOverviewGraph(int32_t recordIndex, int32_t categoryBase, int32_t x, int32_t day, int32_t& rowOffset) {
    const int32_t y = 100 + rowOffset;
    rowOffset += 6;
    const OverviewColumn* column = columnOf(categoryBase);
    if (!column || recordIndex < 0 || recordIndex >= kUserRecordsSearched || day < 0 || day >= kTimelineDays) return;
    const TimelineDay& entry = users[static_cast<std::size_t>(recordIndex)].timeline[static_cast<std::size_t>(day)];
    if (isFreeEntry(entry)) return;
    for (int32_t k = 0; k < column->cells; ++k)
        drawSuccessBar(x + 8 * k, y, categoryMisses(entry, categoryBase + k), categoryHits(entry, categoryBase + k));
}

// Red lies at the bottom and green on top of it, meeting at split. With a red height of 2 in the 5
// pixel cell at y 100, red fills 100 to 102 and green 102 to 105; a height of 0 or 5 leaves out
// one of the two.
void drawSuccessBar(int32_t x, int32_t y, int32_t misses, int32_t hits) {
    const SuccessCell cell = successCell(misses, hits);
    if (!cell.drawn) return;
    const int32_t split = y + cell.redHeight;
    if (cell.redHeight > 0) fillRectangle(kRed, x, y, x + kOverviewCellWidth, split, kDepthCells);
    if (cell.redHeight < kOverviewCellHeight)
        fillRectangle(kGreen, x, split, x + kOverviewCellWidth, y + kOverviewCellHeight, kDepthCells);
}

}  // namespace vm::statistics_overview
