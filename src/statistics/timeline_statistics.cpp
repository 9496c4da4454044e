/*
 * Shows the signed-in user's daily hits and misses as a paged table, and a form that exports the
 * totals with some personal details to a text file. timelineScreenMode switches between the two
 * and decides which widgets, keys and drawing code are active. Work is passed on through
 * unit.pendingAction: a handler stores a code, and runOwnAction or runListAndEditCode carries it
 * out and may store the next. Text edits live in the shared toolkit, so one has to be ended before
 * another begins. Export in the table opens the form; Export in the form writes the file.
 */
#include "statistics/timeline_statistics.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/program_state.h"
#include "core/stop.h"
#include "platform/file_dialogs.h"
#include "platform/paths.h"
#include "song/render/corner_animation.h"
#include "statistics/export_form.h"
#include "statistics/statistics_export.h"
#include "statistics/statistics_look.h"
#include "statistics/timeline_table.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"
#include "ui/widget_drawing.h"
#include "userdata/timeline.h"
#include "userdata/user_management.h"

namespace vm::timeline_statistics {

ScreenUnit unit;
// Has three states: kEntering until the enter hook runs, then table or form. Neither view counts
// as shown while entering, so acceptsInput answers false.
int32_t timelineScreenMode = kEntering;
int32_t timelinePage = 1;
int32_t timelineDateView = 1;
Widget previousPageButton, nextPageButton, previousDatesButton, nextDatesButton, quitButton, exportButton;
Widget maleToggle, femaleToggle, ageField, instrumentList, yearsField;
std::array<Widget, 4> reportItems;
std::array<Widget, 6> reasonItems;
int32_t experienceInstrumentIndex = 0;
int64_t exportTrainingDays = 0, exportTotalHits = 0, exportTotalMisses = 0;

namespace {

using namespace statistics_look;

// Zero means chosen here, so a plain test such as if (value) would read the choice backwards.
constexpr int32_t kNoChoice = 1;  // value of a toggle or radio item that is not chosen
constexpr int32_t kChosen = 0;

// Both the toolkit's pointer and the widget's own flag must agree, so a flag left set on another
// widget does not count as focus.
bool isFocused(const Widget& widget) { return toolkit.focusedWidget == &widget && widget.focused; }
bool tableShown() { return timelineScreenMode == kTableView; }
bool formShown() { return timelineScreenMode == kExportForm; }

void showAlert(std::string_view line1, std::string_view line2, std::string_view line3) {
    setAlertText(line1, line2, line3);
    toolkit.alertKind = 0;
}

// ---- Text fields ----

// Ends an edit without examining it; the field keeps the text it shows.
void endEditUnchecked() {
    // The caption is taken from the edit before the buffer is zeroed; the other way round the
    // field would lose its text. No range check happens, so the text may be empty, a case that
    // exportStatistics allows for in the years field.
    if (toolkit.editedWidget) {
        toolkit.editedWidget->caption = editText();
        toolkit.editedWidget->state = WidgetState::idle;
    }
    toolkit.textEditActive = false;
    toolkit.activeInputField = 0;
    toolkit.editFinished = true;
    toolkit.editBuffer.fill(0);
    toolkit.editLength = 0;
    toolkit.caretLine.x = 0;
}

void startEdit(Widget& field, int32_t caret, std::string_view prompt) {
    beginFieldEdit(field, caret);
    moveFocus(&field);
    toolkit.inputPrompt = shortString(prompt);
    // The pending code keeps runListAndEditCode at work on the edit: it shows the text and stores
    // the code again until editFinished is set.
    unit.pendingAction = editInProgress;
}

// Starts an edit of `field` with the text "0"; Escape brings back what the
// field held before.
void startEditFromZero(Widget& field, std::string_view prompt) {
    // The old text is kept aside because the caption is overwritten with "0" before the edit
    // begins. It goes into editSavedText only after beginFieldEdit, when the caption no longer
    // holds it. Caret 1 stands behind the single digit.
    const std::string previous = field.caption;
    field.caption = "0";
    beginFieldEdit(field, 1);
    toolkit.editSavedText = previous;
    moveFocus(&field);
    toolkit.helpLine.clear();
    toolkit.inputPrompt = shortString(prompt);
    clearAlertLines();
    unit.pendingAction = editInProgress;
}

// Unlike endEditUnchecked, this leaves caption and editFinished alone; examineEntry has already
// stored the text it examined.
void stopEditing() {
    toolkit.textEditActive = false;
    toolkit.activeInputField = 0;
    toolkit.editBuffer.fill(0);
    toolkit.editLength = 0;
}

// ---- The instrument list ----

void closeInstrumentList() {
    // A value of 1 is the closed list, 2 the open one. The open flag has to fall together with it,
    // because endEditOrCloseList and leaveScreen decide by that flag whether a list is left to
    // close.
    toolkit.dropDownOpen = false;
    toolkit.openListOwner = 0;
    instrumentList.value = 1;
    instrumentList.state = WidgetState::idle;
}

void openInstrumentList() {
    instrumentList.value = 2;
    instrumentList.state = WidgetState::idle;
    openDropDownList(unit, kInstrumentListOwner, instrumentList, experienceInstrumentNames,
                     "Choose your Instrument from the menu");
    moveFocus(&instrumentList);
}

bool isListItem(int32_t item) { return item >= 0 && item < static_cast<int32_t>(experienceInstrumentNames.size()); }

// List items follow the same rule as radio items, 0 for the chosen one. An item outside the names
// changes neither the instrument nor the caption, but the list closes all the same. The
// comparisons with kListItemCapacity keep the marking inside dropDownItems even if there are more
// names than places.
void chooseInstrument(int32_t item) {
    for (int32_t i = 0; i < toolkit.dropDownItemCount && i < kListItemCapacity; ++i)
        toolkit.dropDownItems[static_cast<std::size_t>(i)].value = 1;
    if (isListItem(item)) {
        if (item < kListItemCapacity) toolkit.dropDownItems[static_cast<std::size_t>(item)].value = 0;
        experienceInstrumentIndex = item;
        instrumentList.caption = experienceInstrumentNames[static_cast<std::size_t>(item)];
    }
    toolkit.dropDownChosenItem = kNoListItem;
    closeInstrumentList();
}

// ---- Choices ----

void toggleGender(Widget& pressed, Widget& other) {
    // Starting with neither chosen, pressing Male gives 0 for Male and 1 for Female; pressing it
    // again swaps them. After the first press exactly one is therefore chosen, until
    // openExportForm clears both.
    const bool chosen = pressed.value == kChosen;
    pressed.value = chosen ? kNoChoice : kChosen;
    other.value = chosen ? kChosen : kNoChoice;
}

// Pressing the chosen item again keeps it, so a group once answered cannot be emptied by clicking.
template <std::size_t N>
void chooseItem(std::array<Widget, N>& items, std::size_t k) {
    if (items[k].value == kChosen) return;
    for (Widget& item : items) item.value = kNoChoice;
    items[k].value = kChosen;
}

// Numbers start at 1, so that 0 can stand for no choice: the third item gives 3.
template <std::size_t N>
int32_t chosenNumber(const std::array<Widget, N>& items) {
    for (std::size_t k = 0; k < N; ++k)
        if (items[k].value == kChosen) return static_cast<int32_t>(k) + 1;
    return 0;
}

Gender chosenGender() {
    if (maleToggle.value == kChosen) return Gender::male;
    if (femaleToggle.value == kChosen) return Gender::female;
    return Gender::none;
}

// ---- Views ----

// The message area and the alert rule follow the view: in the table an alert
// left by a rejected form entry needs two releases.
void showTableView() {
    timelineScreenMode = kTableView;
    unit.pictureIndex = kPictureTrackProgress;
    unit.title = "Track Progress";
    unit.twoReleaseAlertKind = 1;
}

void showExportForm() {
    timelineScreenMode = kExportForm;
    unit.pictureIndex = kPictureChoosing;
    unit.title = "Enter Additional Information";
    unit.twoReleaseAlertKind = 0;
}

void openExportForm() {
    startEditFromZero(ageField, "Please type your age and press <Return>");
    // Only age and gender start afresh; report type, reason, instrument and years keep what was
    // entered before.
    maleToggle.value = femaleToggle.value = kNoChoice;
    showExportForm();
}

void leaveScreen() {
    // Quit cannot be reached while an edit or the list is open; should it be,
    // neither is left behind for the next screen.
    if (toolkit.textEditActive) endEditUnchecked();
    if (toolkit.dropDownOpen) closeInstrumentList();
    quitButton.state = WidgetState::idle;
    dropFocus();
    // With kEntering, acceptsInput answers false until the enter hook shows the table at the next
    // visit.
    timelineScreenMode = kEntering;
    unit.screenPhase = 0;
    session.currentScreen = lessonMenuScreen;
}

// ---- Export ----

void exportStatistics() {
    const Gender gender = chosenGender();
    const int32_t reportType = chosenNumber(reportItems);
    const int32_t reason = chosenNumber(reasonItems);
    // The checks run before the file dialog opens, and a refusal leaves the form in place so that
    // the entry can be corrected. An empty refusal means the data is accepted.
    if (const std::string_view refusal = exportRefusal(gender, ageField.caption, reportType, reason); !refusal.empty()) {
        setAlertText(refusal, "", "");
        return;
    }
    std::string path;
    chooseSaveFile(programFolder, "VMCStats.txt", "txt", "Save TimeLineStatistics-File as", "Text Files (*.txt)",
                   path);
    if (path.empty()) {
        setAlertText("Export canceled", "", "");
    } else {
        ExportTotals totals;
        sumTrainingTotals(session.currentUserNumber, totals.days, totals.hits, totals.misses);
        ExportProfile profile;
        profile.gender = gender == Gender::male ? "Male" : "Female";
        profile.age = ageField.caption;
        profile.instrument = experienceInstrumentNames[static_cast<std::size_t>(
            isListItem(experienceInstrumentIndex) ? experienceInstrumentIndex : 0)];
        // A years field left empty by the arrow keys was never examined; empty means 0.
        profile.years = yearsField.caption.empty() ? "0" : yearsField.caption;
        profile.reportType = reportType;
        profile.reason = reason;
        if (writeStatisticsExport(path, totals, profile))
            setAlertText("File exported successfully to " + path, "", "");
        else
            setAlertText("File could not be written to " + path, "", "");
    }
    // Reached whether the export was cancelled, written or failed; only a refusal keeps the form.
    showTableView();
}

// ---- Examining a finished entry (action 6) ----

void examineEntry() {
    // There are three ways out. Escape is recognised by a field number that is neither age nor
    // years, and nothing is examined; a number out of range stops the edit; a good one moves the
    // focus on, depending on the key that ended the edit. An empty entry is examined as the text
    // "0".
    const int32_t field = toolkit.activeInputField;
    const unsigned char endKey = toolkit.lastEditKey;
    if (field != kAgeFieldNumber && field != kYearsFieldNumber) {
        // Escape ended the edit and put the field's earlier text back.
        setAlertText("", "Click \"Next\" or \"Previous\" to view all statistics",
                     "or click \"Quit\" to return to the lesson selection menu");
        toolkit.alertKind = 0;
        focusNextField();
        toolkit.inputPrompt.clear();
        return;
    }
    const bool age = field == kAgeFieldNumber;
    Widget& widget = age ? ageField : yearsField;
    std::string text = editText();
    if (text.empty()) text = "0";
    widget.caption = text;
    widget.state = WidgetState::idle;
    const bool valid = age ? ageInRange(text) : yearsInRange(text);
    if (!valid) {
        setAlertText(age ? "Age must be between 1 and 200" : "No of years must be between 0 and 200", "", "");
        stopEditing();
        toolkit.alertKind = 1;
        return;
    }
    setAlertText("", (age ? "Age set to: " : "No of years set to: ") + text, "");
    toolkit.inputPrompt.clear();
    // Return and Tab lead through the form: after the age comes the instrument list, and after the
    // years the Export button. The list is opened through a pending code, so it takes the same
    // path through runOwnAction as a press on the list. An edit ended in another way, such as by a
    // click, goes to the next field instead.
    if (endKey == kReturnKey || endKey == kTabKey) {
        stopEditing();
        if (age) {
            moveFocus(&instrumentList);
            toolkit.inputPrompt = "Select your musical experience";
            unit.pendingAction = kOpenInstrumentList;
        } else {
            moveFocus(&exportButton);
        }
        return;
    }
    focusNextField();
    toolkit.inputPrompt.clear();
}

// Actions 3 and 4: a click away from the edited field or the open list.
void endEditOrCloseList() {
    dropFocus();
    // A click away ends an edit in two steps. Here the caption is fetched with key 0, editFinished
    // is set and editInProgress stored; the next pass through runListAndEditCode then reaches
    // examineEntry. lastEditKey is zeroed so that an earlier Return or Tab is not taken for the
    // end of this edit, which would open the list or jump to Export.
    if (toolkit.textEditActive) {
        if (toolkit.activeInputField != 0 && toolkit.activeInputField != kAgeFieldNumber && toolkit.activeInputField != kYearsFieldNumber)
            stopProgram(0, 9512);
        if (toolkit.editedWidget && toolkit.activeInputField != 0) toolkit.editedWidget->caption = applyEditKey(0);
        toolkit.editFinished = true;
        if (toolkit.editedWidget) toolkit.editedWidget->state = WidgetState::idle;
        toolkit.lastEditKey = 0;
        unit.pendingAction = editInProgress;
    } else if (toolkit.dropDownOpen) {
        closeInstrumentList();
    }
}

int32_t clickedCaret(const Widget& field) {
    // Text starts 4 pixels inside the field and a character is 9 wide. A click at relX 33 gives 29
    // / 9.0 = 3.2, so the caret goes behind the third character; dividing by 9.0 keeps the
    // fraction that the rounding to the nearest gap needs.
    return static_cast<int32_t>(std::nearbyint((field.relX - 4) / 9.0));
}

// The list and edit codes 1..6, which the form treats its own way.
bool runListAndEditCode(int32_t action) {
    // Cleared up front, so that the cases below can store a follow-up code; endEditOrCloseList and
    // an unfinished edit both put editInProgress back.
    unit.pendingAction = 0;
    switch (action) {
        case listItemChosen:
            chooseInstrument(isListItem(toolkit.dropDownChosenItem) ? toolkit.dropDownChosenItem : toolkit.dropDownHoverItem);
            break;
        case listFramePressed:
            closeInstrumentList();
            break;
        case clickOutsideList:
        case clickOutsideField:
            endEditOrCloseList();
            return true;
        case editInProgress:
            if (!toolkit.editFinished) {
                if (toolkit.editedWidget) showEditText(*toolkit.editedWidget, unit.frameCounter);
                unit.pendingAction = editInProgress;
            } else {
                examineEntry();
            }
            return true;
        default:
            return true;
    }
    toolkit.inputPrompt.clear();
    return true;
}

void runOwnAction(int32_t action) {
    // Cleared before the switch, because starting an edit stores a new code that a later clearing
    // would lose. The cases that open something return at once for a similar reason: the last line
    // would wipe the prompt an edit has just set.
    unit.pendingAction = 0;
    switch (action) {
        case kOpenInstrumentList:
            openInstrumentList();
            return;
        case kPreviousPage:
            if (timelinePage > 1) --timelinePage;
            previousPageButton.state = WidgetState::idle;
            break;
        case kNextPage:
            if (timelinePage < kTimelinePages) ++timelinePage;
            nextPageButton.state = WidgetState::idle;
            break;
        case kPreviousDates:
            if (timelineDateView > 1) --timelineDateView;
            previousDatesButton.state = WidgetState::idle;
            break;
        case kNextDates:
            if (timelineDateView < kTimelineDateViews) ++timelineDateView;
            nextDatesButton.state = WidgetState::idle;
            break;
        case kQuit:
            leaveScreen();
            break;
        case kExport:
            exportButton.state = WidgetState::idle;
            dropFocus();
            // One button has two meanings: in the table it opens the form, in the form it exports.
            // The early return keeps the age prompt that openExportForm has just set.
            if (timelineScreenMode == kTableView) {
                openExportForm();
                return;
            }
            toolkit.inputPrompt.clear();
            exportStatistics();
            return;
        case kMale:
            toggleGender(maleToggle, femaleToggle);
            maleToggle.state = WidgetState::idle;
            break;
        case kFemale:
            toggleGender(femaleToggle, maleToggle);
            femaleToggle.state = WidgetState::idle;
            break;
        case kEditAge:
            startEdit(ageField, clickedCaret(ageField), "Type your age");
            return;
        case kEditYears:
            startEdit(yearsField, clickedCaret(yearsField), "Type the number of years of experience");
            return;
        default:
            // A code's position in kReportActions or kReasonActions is also the position of its
            // item, so the tables and the item arrays must keep the same order. A code in neither
            // table selects nothing.
            for (std::size_t k = 0; k < kReportActions.size(); ++k)
                if (action == kReportActions[k]) {
                    chooseItem(reportItems, k);
                    reportItems[k].state = WidgetState::idle;
                }
            for (std::size_t k = 0; k < kReasonActions.size(); ++k)
                if (action == kReasonActions[k]) {
                    chooseItem(reasonItems, k);
                    reasonItems[k].state = WidgetState::idle;
                }
            break;
    }
    toolkit.inputPrompt.clear();
}

// ---- Keys ----

void tableKeyboard(unsigned char key) {
    if (key != kReturnKey) showAlert("Click \"Quit\" or hit <Return>", "to to return exercise", "");
    else if (isFocused(quitButton)) unit.pendingAction = kQuit;
    else if (isFocused(exportButton)) unit.pendingAction = kExport;
    else showAlert("Click \"Quit\"", "to return to exercise", "");
}

void formKeyboard(unsigned char key) {
    // While a field is being edited no key gets past this block, so Return cannot trigger a
    // button; keys that isDigitKey refuses are dropped without an alert.
    if (toolkit.activeInputField == kAgeFieldNumber || toolkit.activeInputField == kYearsFieldNumber) {
        if (toolkit.editedWidget && isDigitKey(key)) toolkit.editedWidget->caption = applyEditKey(key);
        return;
    }
    if (key == kReturnKey) {
        if (isFocused(quitButton)) {
            unit.pendingAction = kQuit;
        } else if (isFocused(exportButton)) {
            unit.pendingAction = kExport;
        } else if (isFocused(instrumentList) && isListItem(toolkit.dropDownHoverItem)) {
            // Choosing with Return goes straight on to the years, while a choice through
            // listItemChosen only closes the list.
            chooseInstrument(toolkit.dropDownHoverItem);
            startEditFromZero(yearsField, "Please enter your number of years of experience");
        }
        return;
    }
    if (key == kEscapeKey && isFocused(instrumentList)) {
        closeInstrumentList();
        dropFocus();
        return;
    }
    showAlert("Set your gender and age", "and click \"Export\"", "or \"Quit\" to return");
}

void timelineKeyboard(unsigned char key) {
    if (timelineScreenMode == kTableView) tableKeyboard(key);
    else formKeyboard(key);
}

void formSpecialKey(int key) {
    const bool editingAge = toolkit.activeInputField == kAgeFieldNumber;
    const bool editingYears = toolkit.activeInputField == kYearsFieldNumber;
    if (!editingAge && !editingYears) return;
    if (key == kKeyLeft || key == kKeyRight) {
        if (toolkit.editedWidget) toolkit.editedWidget->caption = applyEditCursorKey(key);
        return;
    }
    // Up and Down walk a ring of age, years and Export: from the age, Down goes to the years and
    // Up to Export; from the years, Up goes to the age and Down to Export. Without an edited field
    // the arrows do nothing.
    const bool towardsExport = (editingAge && key == kKeyUp) || (editingYears && key == kKeyDown);
    const bool towardsOtherField = (editingAge && key == kKeyDown) || (editingYears && key == kKeyUp);
    if (!towardsExport && !towardsOtherField) return;
    // Must come before startEdit, as both work on the toolkit's single edit; run afterwards it
    // would end the new edit instead of the old one.
    endEditUnchecked();
    if (towardsExport) {
        moveFocus(&exportButton);
        toolkit.inputPrompt.clear();
        // endEditUnchecked has set editFinished, so a pending editInProgress would make the next
        // pass examine an edit without a field number, the case kept for Escape, and show its
        // alert.
        unit.pendingAction = 0;
    } else if (editingAge) {
        startEdit(yearsField, static_cast<int32_t>(yearsField.caption.size()), "Type your number of experience");
    } else {
        startEdit(ageField, static_cast<int32_t>(ageField.caption.size()), "Type your age");
    }
}

// ---- Drawing ----

void drawTable() {
    const TimelinePageLayout page = timelinePageLayout(timelinePage);
    drawText(kGroupGreen, "Timeline Statistics:", 30, 677);
    drawOutline(kGroupGreen, 25, 192, page.rightEdge, 670, kDepthLines);
    const int32_t headerY = timelineHeaderY(page);
    drawText(kText, "Date:", kTimelineDateX, headerY);
    drawText(kText, "Total Attempts", 105, 650);
    drawText(kText, "Succ", kTimelineTotalHitsX, headerY);
    drawText(kText, "Miss", kTimelineTotalMissesX, headerY);
    for (int32_t c = 0; c < page.columns; ++c) {
        drawText(kText, statisticsCategoryLabel(timelinePage, c), timelineHitsX(page, c), timelineLabelY(page, c));
        drawText(kText, "Succ", timelineHitsX(page, c), headerY);
        drawText(kText, "Miss", timelineMissesX(page, c), headerY);
    }
    // The table fills from the bottom upwards, because drawTimelineDayRow raises this offset by 20
    // each time. The first day of the view is therefore the lowest row.
    int32_t rowOffset = 0;
    for (int32_t k = 0; k < kTimelineRowsPerView; ++k)
        drawTimelineDayRow(page.firstCategory, firstDayOfView(timelineDateView) + k, rowOffset);
    drawLine(kSeparator, 245, 200, 245, 665, kDepthFront);
    drawText(kGroupGreen, "Navigation:", 315, 155);
    drawOutline(kGroupGreen, 310, 98, 983, 148, kDepthLines);
    drawText(kText, "Quit Statistcs:", 315, 130);
    drawText(kText, "Export Statistcs:", 315, 110);
    drawText(kText, "Change Page:", 550, 130);
    drawText(kText, "Change Date:", 550, 110);
}

// A label and its value right after it at x 35 (the font is 9 pixels a character).
void drawLabelled(std::string_view label, std::string_view value, int32_t y) {
    // The value starts where the label ends: "UserName: " has 10 characters, so its value stands
    // at 35 + 90 = 125.
    drawText(kText, label, 35, y);
    drawText(kText, value, 35 + 9 * static_cast<int32_t>(label.size()), y);
}

void drawForm() {
    drawText(kGroupGreen, "Timeline Export:", 30, 677);
    drawOutline(kGroupGreen, 25, 192, 983, 670, kDepthLines);
    sumTrainingTotals(session.currentUserNumber, exportTrainingDays, exportTotalHits, exportTotalMisses);
    drawLabelled("UserName: ", session.currentUserName, 630);
    drawLabelled("Number of training days in statics file: ", std::to_string(exportTrainingDays), 610);
    drawLabelled("Total number of successful moves: ", std::to_string(exportTotalHits), 590);
    drawLabelled("Total number of missed moves: ", std::to_string(exportTotalMisses), 570);
    drawText(kText, "Gender: ", 35, 530);
    drawText(kText, "Age: ", 35, 510);
    drawText(kText, "Musical experience with: ", 35, 470);
    drawText(kText, "No of years: ", 465, 470);
    drawText(kText, "Report Type: ", 35, 420);
    // These heights repeat those of the radio items in createTimelineStatisticsWidgets, where the
    // four report items stand at 400 to 340 and the six reasons at 320 to 220. Change both places
    // together, or the captions slip away from their buttons.
    for (std::size_t k = 0; k < reportTypeCaptions.size(); ++k)
        drawText(kText, reportTypeCaptions[k], 83, 400 - 20 * static_cast<int32_t>(k));
    for (std::size_t k = 0; k < givingUpReasonCaptions.size(); ++k)
        drawText(kText, givingUpReasonCaptions[k], 113, 320 - 20 * static_cast<int32_t>(k));
    drawText(kGroupGreen, "Navigation:", 315, 155);
    drawOutline(kGroupGreen, 310, 98, 983, 148, kDepthLines);
    drawText(kText, "Cancel .........", 315, 130);
    drawText(kText, "Save and export:", 315, 110);
}

// The entering frame: page 1, dates 1, the focus on Quit, the table view.
void enterTable() {
    timelinePage = 1;
    timelineDateView = 1;
    moveFocus(&quitButton);
    showTableView();
}

void drawScreen() {
    drawCornerAnimation(unit.frameCounter / 5);
    drawUserHeader(705);
    // A mode other than the form draws the table, kEntering included.
    if (timelineScreenMode == kExportForm) drawForm();
    else drawTable();
}

}  // namespace

void createTimelineStatisticsWidgets() {
    beginWidgetSetUp(unit);
    auto button = [](Widget& w, std::string_view caption, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
        defineWidget(0, w, WidgetKind::button, x0, x1, y0, y1, WidgetState::idle, 1, caption, nullptr);
    };
    button(previousPageButton, "Previous Page", 670, 810, 126, 144);
    button(nextPageButton, "Next Page", 820, 960, 126, 144);
    button(previousDatesButton, "Previous Dates", 670, 810, 106, 124);
    button(nextDatesButton, "Next Dates", 820, 960, 106, 124);
    button(quitButton, "Quit", 465, 529, 126, 144);
    button(exportButton, "Export", 465, 529, 106, 124);
    defineWidget(0, maleToggle, WidgetKind::toggle, 105, 170, 526, 544, WidgetState::idle, 1, "Male", nullptr);
    defineWidget(0, femaleToggle, WidgetKind::toggle, 190, 255, 526, 544, WidgetState::idle, 1, "Female", nullptr);
    // The two fields carry their field numbers, which editing reports in toolkit.activeInputField.
    defineWidget(kAgeFieldNumber, ageField, WidgetKind::textField, 105, 170, 506, 524, WidgetState::idle, 1, "0",
                 nullptr);
    defineWidget(0, instrumentList, WidgetKind::dropDown, 255, 455, 466, 484, WidgetState::idle, 1, "None", nullptr);
    defineWidget(kYearsFieldNumber, yearsField, WidgetKind::textField, 580, 644, 466, 484, WidgetState::idle, 1,
                 "0", nullptr);
    for (std::size_t k = 0; k < reportItems.size(); ++k) {
        const int32_t bottom = 400 - 20 * static_cast<int32_t>(k);
        defineWidget(0, reportItems[k], WidgetKind::radioItem, 55, 73, bottom, bottom + 18, WidgetState::idle, 1, "",
                     nullptr);
    }
    for (std::size_t k = 0; k < reasonItems.size(); ++k) {
        const int32_t bottom = 320 - 20 * static_cast<int32_t>(k);
        defineWidget(0, reasonItems[k], WidgetKind::radioItem, 85, 103, bottom, bottom + 18, WidgetState::idle, 1,
                     "", nullptr);
    }
    experienceInstrumentIndex = 0;

    // One list for both views, in the hit-test order of each: a widget of the
    // other view is neither tested nor hinted.
    unit.widgets = {{&previousPageButton, kPreviousPage, "get to the previous statistics page", {}, tableShown},
                    {&nextPageButton, kNextPage, "get to the next statistics page", {}, tableShown},
                    {&previousDatesButton, kPreviousDates, "see previous dates", {}, tableShown},
                    {&nextDatesButton, kNextDates, "see more dates", {}, tableShown},
                    {&maleToggle, kMale, "set your gender to male", {}, formShown},
                    {&femaleToggle, kFemale, "set your gender to female", {}, formShown},
                    {&ageField, kEditAge, "set your age", {}, formShown},
                    {&instrumentList, 0, "select the field of your longest musical experience ",
                     "select the field of your longest musical experience", formShown},
                    {&yearsField, kEditYears, "set the number of years of experience", {}, formShown}};
    // These positions depend on the order of the list above: 0 to 3 are the paging buttons and 7
    // is the instrument list. Items appended below do not shift them, but an insertion further up
    // would.
    unit.widgets[0].drawn = [] { return timelinePage > 1; };
    unit.widgets[1].drawn = [] { return timelinePage < kTimelinePages; };
    unit.widgets[2].drawn = [] { return timelineDateView > 1; };
    unit.widgets[3].drawn = [] { return timelineDateView < kTimelineDateViews; };
    unit.widgets[7].leftPressAction = kOpenInstrumentList;
    for (std::size_t k = 0; k < reportItems.size(); ++k)
        unit.widgets.emplace_back(&reportItems[k], kReportActions[k], "choose this report type", std::string{},
                                  formShown);
    for (std::size_t k = 0; k < reasonItems.size(); ++k)
        unit.widgets.emplace_back(&reasonItems[k], kReasonActions[k], "choose this reason for giving up",
                                  std::string{}, formShown);
    // These two carry no view condition, so they serve both views: Quit leaves from the form as
    // well.
    unit.widgets.emplace_back(&exportButton, kExport, "export and save your progress statistics");
    unit.widgets.emplace_back(&quitButton, kQuit, "return to the lessons choice menu");
    unit.frameCounterLimit = kFrameCounterLimit;
    unit.runningPhase = 1;
    unit.hooks = {};
    unit.hooks.acceptsInput = [] { return tableShown() || formShown(); };
    unit.hooks.runAction = runOwnAction;
    unit.hooks.runTemplateCode = runListAndEditCode;
    unit.hooks.keyboard = timelineKeyboard;
    unit.hooks.specialKey = [](int key) {
        if (formShown()) formSpecialKey(key);
    };
    unit.hooks.enter = enterTable;
    unit.hooks.drawContent = drawScreen;
    showTableView();
    timelineScreenMode = kEntering;  // until the first frame enters the screen
    unit.entryHint = {};
    unit.keyHint = {};
}

void drawTimelineDayRow(int32_t firstCategory, int32_t day, int32_t& rowOffset) {
    (void)firstCategory;  // the page gives the first category and the number of columns
    // The height is taken before the offset rises, so the first row lies at 200 and the second at
    // 220. Both come before the checks: a blank day still uses up its row, and a day keeps its
    // height on each page.
    const int32_t y = rowOffset + 200;
    rowOffset += 20;
    const UserRecord* record = userRecordOf(session.currentUserNumber);
    if (!record || day < 0 || day >= kTimelineDays) return;
    // Both the row's texts and the layout below are asked for the same timelinePage, so the
    // figures land under the headers that drawTable placed.
    const TimelineRow row = timelineRow(record->timeline[static_cast<std::size_t>(day)], timelinePage);
    if (row.blank) return;
    drawText(kFigures, row.date, kTimelineDateX, y);
    drawText(kFigures, row.totalHits, kTimelineTotalHitsX, y);
    drawText(kFigures, row.totalMisses, kTimelineTotalMissesX, y);
    const TimelinePageLayout page = timelinePageLayout(timelinePage);
    for (int32_t c = 0; c < row.columns; ++c) {
        drawText(kFigures, row.hits[static_cast<std::size_t>(c)], timelineHitsX(page, c), y);
        drawText(kFigures, row.misses[static_cast<std::size_t>(c)], timelineMissesX(page, c), y);
    }
}

}  // namespace vm::timeline_statistics
