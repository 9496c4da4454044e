// Contents:
//   Rows, focus and paging
//   Actions of the widgets
//   Score colours and fixed texts
//   Keyboard and the screen unit
//   Entry
//   Actions
//   Drawing
#include "screens/lesson_menu.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/lesson_kinds.h"
#include "core/program_state.h"
#include "core/vocabulary.h"
#include "exercises/recognition/interval_identification.h"
#include "exercises/recognition/pitch_identification.h"
#include "exercises/recognition/triad_quality.h"
#include "music/song_options.h"
#include "core/stop.h"
#include "exercises/options/interval_recognition_options.h"
#include "exercises/options/note_recognition_options.h"
#include "exercises/options/sing_the_note_options.h"
#include "exercises/singing/singing_lesson.h"
#include "screens/lesson_loader.h"
#include "screens/screen_drawing.h"
#include "song/render/corner_animation.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"
#include "ui/widget_drawing.h"
#include "userdata/score_file.h"
#include "userdata/user_management.h"

namespace vm::lesson_menu {

// Pages count from 1 and hold eight lessons each. lessonMenuFirstLesson is derived from the page
// in defineLessonMenuPage, so after a page change it is stale until the page is defined again.
int32_t lessonMenuPage = 1;
int32_t lessonMenuFirstLesson = 1;
// Indexed by row number 1 to 8; entry 0 is not used. A 1 means the overview is skipped, the
// reverse of the toggle widget's value, where 1 shows "Intro".
std::array<uint8_t, kRowCount + 1> lessonRowSkipFlags{};
std::array<LessonRow, kRowCount> rows;
Widget previousPageButton, nextPageButton, showOptionsToggle, statisticsButton, timeLineGraphButton,
    timeLineNumbersButton, exitButton, changeUserButton;

namespace {

// ---- Rows, focus and paging ----

constexpr std::array<int32_t, kRowCount> kRowBaselines{568, 546, 524, 502, 480, 458, 438, 416};
constexpr int32_t kLastNextPage = 12;  // "NextPage" turns and shows on pages 1..12

constexpr Rgba kScoreBlue{0.0f, 0.0f, 1.0f, 0.4f};
constexpr Rgba kScoreGreen{0.0f, 0.752941f, 0.0f, 0.4f};
constexpr Rgba kScoreYellow{0.65f, 0.65f, 0.0f, 0.4f};
constexpr Rgba kScoreRed{1.0f, 0.0f, 0.0f, 0.4f};

LessonRow& row(int32_t k) { return rows[static_cast<std::size_t>(k - 1)]; }
// The spacing is not even: rows 6 and 7 lie 20 apart, the other neighbours 22. A row's height
// therefore has to come from the table and not from a formula.
int32_t rowBaseline(int32_t k) { return kRowBaselines[static_cast<std::size_t>(k - 1)]; }
// Rows past the last lesson still get their widgets defined, so their lesson number is capped to
// keep the title lookup within its table. rowListed is what keeps such rows from being used.
int32_t cappedLesson(int32_t lesson) { return std::min(lesson, kLastListedLesson); }

// The widget entries take a plain function pointer without arguments, so the row number cannot be
// passed or captured at run time. It is baked in as a template argument, which gives each row its
// own function.
template <int32_t K>
bool rowIsListed() {
    return rowListed(K);
}

// The sequence runs from 0 to 7 and K + 1 turns it into rows 1 to 8, so entry k - 1 of the array
// belongs to row k.
template <int32_t... K>
constexpr std::array<bool (*)(), kRowCount> makeRowPredicates(std::integer_sequence<int32_t, K...>) {
    return {&rowIsListed<K + 1>...};
}
constexpr auto kRowListed = makeRowPredicates(std::make_integer_sequence<int32_t, kRowCount>{});

// Looks at the lesson buttons alone; with the focus on a skip toggle the result is 0, as with no
// focus at all. Both the toolkit's pointer and the widget's own flag must agree.
int32_t focusedRow() {
    for (int32_t k = 1; k <= kRowCount; ++k)
        if (toolkit.focusedWidget == &row(k).lesson && row(k).lesson.focused) return k;
    return 0;
}

bool isFocused(const Widget& widget) { return toolkit.focusedWidget == &widget && widget.focused; }

// A pending action is dropped along with the prompt, so an action chosen before the focus moved is
// not carried out afterwards.
void focusOn(Widget& widget) {
    moveFocus(&widget);
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

// Up from row 1 and Down from row 8 reach the paging button that is shown.
Widget& upperPagingButton() { return lessonMenuPage > 1 ? previousPageButton : nextPageButton; }
// On page 13 NextPage is no longer drawn, so Down from the last listed row lands on PreviousPage
// there.
Widget& lowerPagingButton() { return lessonMenuPage <= kLastNextPage ? nextPageButton : previousPageButton; }

// The nearest listed row above (step -1) or below (step +1) row k, 0 when none.
int32_t listedRowFrom(int32_t k, int32_t step) {
    // k itself is not tested and may lie just outside the rows: 0 with step 1 starts at row 1, and
    // 9 with step -1 starts at row 8.
    for (int32_t j = k + step; j >= 1 && j <= kRowCount; j += step)
        if (rowListed(j)) return j;
    return 0;
}

// Resetting screenPhase makes the menu define its page anew when it is shown again, so skip flags,
// captions and focus are then rebuilt from the stored user data.
void leaveFor(int32_t screen) {
    dropFocus();
    unit.screenPhase = 0;
    session.currentScreen = screen;
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

void showKeyAlert(std::string_view firstLine) {
    setAlertText(firstLine, "to start the lesson", "or \"Quit\" to return");
    toolkit.alertKind = 0;
}

// currentLesson must be set before setUpChosenLesson and rememberChosenLesson, since both read it
// from the session instead of taking an argument. A row without a lesson clears the pending action
// and changes nothing else.
void startLessonOfRow(int32_t k) {
    const int32_t lesson = rowLesson(k);
    if (!rowListed(k) || lesson < 1) {
        unit.pendingAction = 0;
        return;
    }
    session.currentLesson = lesson;
    skipLessonOverview = lessonRowSkipFlags[static_cast<std::size_t>(k)] != 0;
    setUpChosenLesson();
    leaveFor(lessonLoaderScreen);
    rememberChosenLesson();
}

// Keeps three things in step: the toggle's value and caption, the row's flag and the stored
// setting of this user and lesson. The flag must be current because startLessonOfRow hands it to
// the loader without reading the stored setting again.
void toggleSkipOfRow(int32_t k) {
    unit.pendingAction = 0;
    if (!rowListed(k)) return;
    Widget& toggle = row(k).skip;
    uint8_t& flag = lessonRowSkipFlags[static_cast<std::size_t>(k)];
    if (toggle.value == 0) {
        toggle.value = 1;
        toggle.caption = "Intro";
        flag = 0;
    } else {
        toggle.value = 0;
        toggle.caption = "skip";
        flag = 1;
    }
    toggle.state = WidgetState::idle;
    setSkipIntro(rowLesson(k), session.currentUserNumber, flag);
    toolkit.inputPrompt.clear();
}

// The toggle's value is the inverse of the option: 1 stands for showOptionScreens being false.
// defineLessonMenuPage uses the same mapping, so a change here has to be made there too.
void switchShowOptions() {
    if (showOptionsToggle.value == 0) {
        showOptionsToggle.value = 1;
        songOptions.showOptionScreens = false;
    } else {
        showOptionsToggle.value = 0;
        songOptions.showOptionScreens = true;
    }
    showOptionsToggle.state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

// The page is defined anew on the next frame, also when it stays the same.
void turnPage(Widget& button, int32_t page) {
    lessonMenuPage = page;
    unit.screenPhase = 0;
    button.state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

// Buttons are 18 units high. The previous argument links each widget to the one defined before it;
// nullptr marks the start of the chain.
void defineButton(Widget& widget, std::string_view caption, int32_t xLeft, int32_t xRight, int32_t yBottom,
                  Widget* previous) {
    defineWidget(0, widget, WidgetKind::button, xLeft, xRight, yBottom, yBottom + 18, WidgetState::idle, 1, caption,
                 previous);
}

// ---- Score colours and fixed texts ----

const Rgba* levelColour(ScoreLevel level) {
    // A null result means that the level has no colour of its own, and setLevelColour then leaves
    // the caller's colour alone.
    switch (level) {
        case 0:
        case 1:
            return &kScoreBlue;
        case 2:
            return &kScoreGreen;
        case 3:
            return &kScoreYellow;
        case 4:
            return &kScoreRed;
        default:
            return nullptr;
    }
}

// The grade's colour; a level of 5 cannot happen, any other unknown level
// keeps the colour as it was.
void setLevelColour(ScoreLevel level, int32_t stopNumber, const Rgba*& current) {
    if (level == 5) stopProgram(0, stopNumber);
    if (const Rgba* colour = levelColour(level)) current = colour;
}

void drawFixedTexts() {
    drawScreenText(kBlackText, "Select Lesson / Exercise ", 20, 702);
    drawRule(kOliveRule, 15, 697, 1100, 697, kDepthPanel);
    drawScreenText(kBlackText, "User:", 30, 650);
    drawScreenText(kBlackText, session.currentUserName, 90, 650);
    drawScreenText(kBlackText, "Tessitura:", 300, 650);
    drawScreenText(kBlackText, tessituraText(session.currentUserTessitura), 400, 650);
    drawRule(kOliveRule, 25, 643, 985, 643);
    drawGroup("Select Lesson: ", 30, 617, 25, 979, 409, 610);
    // The x positions repeat those of the columns below: 30 and 300 for the row widgets, 420 and
    // 550 in drawPersonalScores, 650, 740 and 830 in drawHighScores. Moving a column means
    // changing both places.
    constexpr std::array<std::pair<std::string_view, int32_t>, 7> heads{
        {{"Lesson", 30}, {"skipIntro", 300}, {"PersonalScore", 420}, {"Tessit.", 550}, {"HighScore ", 650},
         {"Tessit. ", 740}, {"Who: ", 830}}};
    for (const auto& [text, x] : heads) drawScreenText(kBlackText, text, x, 590);
    drawGroup("Navigate: ", 30, 381, 25, 979, 351, 374);
    drawGroup("Options: ", 30, 330, 25, 979, 300, 323);
    drawScreenText(kBlackText, "Show Exercise Options before starting the exercise ..", 30, 305);
    drawGroup("Display Statistics: ", 30, 279, 25, 979, 249, 272);
    drawGroup("Control:", 470, 185, 465, 983, 130, 178);
    drawScreenText(kBlackText, "Quit Program .....", 470, 158);
    drawScreenText(kBlackText, "Change User ......", 470, 136);
}

// ---- Actions of the widgets ----

void runOwnAction(int32_t action) {
    // An action number carries its row as the offset from the base, 1 to 8. The base itself is no
    // row, hence the strict comparison.
    if (action > kStartLessonBase && action <= kStartLessonBase + kRowCount) {
        startLessonOfRow(action - kStartLessonBase);
        return;
    }
    if (action > kToggleSkipBase && action <= kToggleSkipBase + kRowCount) {
        toggleSkipOfRow(action - kToggleSkipBase);
        return;
    }
    switch (action) {
        case kStatistics:
            leaveFor(statisticsPagesScreen);
            break;
        case kTimeLineGraph:
            leaveFor(statisticsOverviewScreen);
            break;
        case kTimeLineNumbers:
            leaveFor(timelineStatisticsScreen);
            break;
        case kShowOptions:
            switchShowOptions();
            break;
        case kPreviousPage:
            // PreviousPage takes clicks on page 1 too, where it is not drawn, so the page number
            // is held at 1 here. NextPage is held at page 13 in the same way.
            turnPage(previousPageButton, lessonMenuPage > 1 ? lessonMenuPage - 1 : lessonMenuPage);
            break;
        case kNextPage:
            turnPage(nextPageButton, lessonMenuPage <= kLastNextPage ? lessonMenuPage + 1 : lessonMenuPage);
            break;
        case kExit:
            leaveFor(quitProgram);
            break;
        case kChangeUser:
            leaveFor(userScreen);
            break;
        default:
            unit.pendingAction = 0;
            break;
    }
}

// ---- Keyboard and the screen unit ----

void lessonMenuKeyboard(unsigned char key) {
    // While an input field is active, its typing must not start lessons or raise alerts here.
    if (toolkit.activeInputField != 0) return;
    if (key != kReturnKey) {
        showKeyAlert("Click a lesson or hit <Return>");
        return;
    }
    if (const int32_t k = focusedRow(); k != 0) {
        // A row beyond the last lesson starts nothing.
        if (rowListed(k)) unit.pendingAction = kStartLessonBase + k;
    } else if (isFocused(previousPageButton)) {
        // The key sets the same action number as a click on the widget would, so keyboard and
        // mouse share the code in runOwnAction.
        unit.pendingAction = kPreviousPage;
    } else if (isFocused(nextPageButton)) {
        unit.pendingAction = kNextPage;
    } else {
        showKeyAlert("Click a leeson");
    }
}

void lessonMenuSpecialKey(int key) {
    if (toolkit.activeInputField != 0) return;
    if (key != kKeyUp && key != kKeyDown) return;
    const int32_t step = key == kKeyUp ? -1 : 1;
    if (const int32_t k = focusedRow(); k != 0) {
        // When no listed row is left in that direction, the focus leaves the list for a paging
        // button. From there the arrows lead back into the list, so the keyboard can go round
        // without the mouse.
        if (const int32_t j = listedRowFrom(k, step); j != 0) focusOn(row(j).lesson);
        else focusOn(step < 0 ? upperPagingButton() : lowerPagingButton());
    } else if (isFocused(previousPageButton) || isFocused(nextPageButton)) {
        // Up goes to the last row shown, Down to the first.
        const int32_t j = listedRowFrom(step < 0 ? kRowCount + 1 : 0, step);
        if (j != 0) focusOn(row(j).lesson);
    } else if (rowListed(1)) {
        // With the focus on neither a lesson button nor a paging button, for example on a skip
        // toggle, both arrows start at row 1.
        focusOn(row(1).lesson);
    }
}

void drawMenuContent() {
    // The division slows the animation to one step per five counts: counts 10 to 14 all show step
    // 2.
    drawCornerAnimation(unit.frameCounter / 5);
    drawFixedTexts();
    drawPersonalScores();
    drawHighScores();
}

// Ties the widgets, their action numbers and the hooks together. The entries keep pointers to the
// global widgets, so those must stay in place for as long as the unit is used.
ScreenUnit lessonMenuUnit() {
    ScreenUnit menu;
    menu.runningPhase = kRunningPhase;
    menu.frameCounterLimit = kFrameCounterLimit;
    menu.hooks.runAction = runOwnAction;
    menu.hooks.afterActions = [] { songOptions.trainingsMode = 0; };  // whatever the menu did
    menu.hooks.keyboard = lessonMenuKeyboard;
    menu.hooks.specialKey = lessonMenuSpecialKey;
    menu.hooks.enter = defineLessonMenuPage;
    menu.hooks.drawContent = drawMenuContent;
    menu.restartsFrameGrid = true;
    menu.pictureIndex = kPictureChoosing;
    menu.title = "Select a lesson";
    // Both widgets of a row share one predicate, so a row past the last lesson drops out as a
    // whole. The action numbers must stay within the ranges that runOwnAction decodes.
    for (int32_t k = 1; k <= kRowCount; ++k) {
        bool (*listed)() = kRowListed[static_cast<std::size_t>(k - 1)];
        menu.widgets.emplace_back(&row(k).lesson, kStartLessonBase + k, "select lesson", "", listed);
        menu.widgets.emplace_back(&row(k).skip, kToggleSkipBase + k, "toggle intro <--> skip for this lesson", "",
                                  listed);
    }
    menu.widgets.emplace_back(&showOptionsToggle, kShowOptions, "set ShowOptions", "set Show Options");
    menu.widgets.emplace_back(&statisticsButton, kStatistics, "display statistics");
    menu.widgets.emplace_back(&timeLineGraphButton, kTimeLineGraph, "display TimeLineGraph");
    menu.widgets.emplace_back(&timeLineNumbersButton, kTimeLineNumbers, "display TimeLineNumbers");
    // Both paging buttons take clicks on every page, also where they are not drawn.
    WidgetEntry previous(&previousPageButton, kPreviousPage, "select previous lessons");
    previous.drawn = [] { return lessonMenuPage > 1; };
    menu.widgets.push_back(previous);
    WidgetEntry next(&nextPageButton, kNextPage, "select further lessons");
    next.drawn = [] { return lessonMenuPage <= kLastNextPage; };
    menu.widgets.push_back(next);
    menu.widgets.emplace_back(&exitButton, kExit, "exit the program", "ext program");
    menu.widgets.emplace_back(&changeUserButton, kChangeUser, "select another User",
                              "return to the User selection dialog");
    return menu;
}

}  // namespace

// Defined after the rows and buttons because objects in one source file are initialised in order
// of definition; the widgets therefore exist before lessonMenuUnit stores their addresses.
ScreenUnit unit = lessonMenuUnit();

// On page 3 the first lesson is 17, so row 4 is lesson 20 and row 8 is lesson 24.
int32_t rowLesson(int32_t k) { return lessonMenuFirstLesson + k - 1; }

// Row numbers outside 1 to 8 yield false, so callers may pass a computed row without checking it
// first.
bool rowListed(int32_t k) { return k >= 1 && k <= kRowCount && rowLesson(k) <= kLastListedLesson; }

// ---- Entry ----

void openLessonMenuForUser() {
    // Lessons 1 to 8 give page 1, lesson 9 gives page 2 and lesson 20 gives 19 / 8 + 1 = 3. A last
    // lesson of 0 also gives page 1, because integer division rounds -1 / 8 to 0.
    lessonMenuPage = (getLastLesson(session.currentUserNumber) - 1) / 8 + 1;
    session.currentLesson = 0;
    unit.screenPhase = 0;
    unit.font = kFont9By15;
}

void defineLessonMenuPage() {
    // Checked before anything is derived from the page, since the first lesson and the title
    // lookups below depend on it.
    if (lessonMenuPage < 1 || lessonMenuPage > 16) stopProgram(0, kStopPageOutOfRange);
    lessonMenuFirstLesson = 8 * (lessonMenuPage - 1) + 1;

    for (int32_t k = 1; k <= kRowCount; ++k) {
        const int32_t lesson = cappedLesson(rowLesson(k));
        const int32_t y = rowBaseline(k);
        LessonRow& current = row(k);
        // The chain runs lesson button, skip toggle, next row's lesson button and so on; the
        // paging buttons join on after row 8. A widget added in between needs the predecessor of
        // its follower changed as well.
        defineButton(current.lesson, lessonTitles[static_cast<std::size_t>(lesson)], 30, 290, y,
                     k == 1 ? nullptr : &row(k - 1).skip);
        uint8_t& flag = lessonRowSkipFlags[static_cast<std::size_t>(k)];
        // Read again for the current user each time the page is defined, so flags of another page
        // or user do not linger.
        flag = getSkipIntro(lesson, session.currentUserNumber);
        defineWidget(0, current.skip, WidgetKind::radioItem, 300, 400, y, y + 18, WidgetState::idle, flag ? 0 : 1,
                     flag ? "skip" : "Intro", &current.lesson);
    }
    defineButton(previousPageButton, "PreviousPage", 30, 150, 354, &row(kRowCount).skip);
    defineButton(nextPageButton, "NextPage", 170, 290, 354, &previousPageButton);
    defineWidget(0, showOptionsToggle, WidgetKind::radioItem, 505, 525, 303, 321, WidgetState::idle,
                 songOptions.showOptionScreens ? 0 : 1, "", &nextPageButton);
    defineButton(statisticsButton, "Statistics", 30, 290, 252, &showOptionsToggle);
    defineButton(timeLineGraphButton, "TimeLineGraph", 310, 570, 252, &statisticsButton);
    defineButton(timeLineNumbersButton, "TimeLineNumbers", 590, 850, 252, &timeLineGraphButton);
    defineButton(exitButton, "Exit", 650, 699, 158, &timeLineNumbersButton);
    defineButton(changeUserButton, "ChangeUser", 650, 755, 136, &exitButton);

    frameClock.captureRunning = false;

    // The row of the last lesson keeps the focus, whichever page is shown.
    const int32_t r = (getLastLesson(session.currentUserNumber) - 1) % 8;
    if (r >= 0 && r < kRowCount && rowListed(r + 1)) moveFocus(&row(r + 1).lesson);
    else dropFocus();
}

// ---- Actions ----

void setUpChosenLesson() {
    // Each lesson family's exercise set-up runs first and its option screen's
    // set-up second: singing 3..68, note recognition 69..76, interval
    // recognition 79..100, triad quality 101 (on the note-recognition
    // options); the narrated lessons and 103 have none.
    const int32_t lesson = session.currentLesson;
    if (isSingingLesson(lesson)) {
        singing_lesson::setUpSingingLesson();
        sing_the_note_options::setUpSingTheNoteOptions();
    }
    if (isNoteRecognitionLesson(lesson)) pitch_identification::setUpNoteRecognition();
    if (isIntervalRecognitionLesson(lesson)) interval_identification::setUpIntervalRecognition();
    if (isTriadQualityLesson(lesson)) triad_quality::setUpTriadQuality();
    if (usesNoteRecognitionOptions(lesson)) note_recognition_options::setUpNoteRecognitionOptions();
    else if (isIntervalRecognitionLesson(lesson)) interval_recognition_options::setUpIntervalRecognitionOptions();
}

// The stored number decides which page openLessonMenuForUser opens and which row
// defineLessonMenuPage focuses next time.
void rememberChosenLesson() { setLastLesson(session.currentUserNumber, session.currentLesson); }

// ---- Drawing ----

void drawPersonalScores() {
    // The loop may end at the first unlisted row because lesson numbers rise with k, so the rows
    // after it are unlisted too.
    for (int32_t k = 1; k <= kRowCount && rowListed(k); ++k) {
        const int32_t y = rowBaseline(k);
        int32_t tessitura = 0;
        ScoreLevel level = 0;
        const int32_t score = getPersonalScoreWithLevel(rowLesson(k), session.currentUserNumber, tessitura, level);
        // Starts at blue again for each row, so a level without a colour shows blue and not the
        // colour of the row above.
        const Rgba* colour = &kScoreBlue;
        // The row number is added to the base, so the stop number tells which row had the bad
        // level.
        setLevelColour(level, kStopPersonalLevelBase + k, colour);
        drawScreenText(*colour, std::to_string(score), 420, y);
        drawScreenText(kScoreBlue, tessituraText(tessitura), 550, y);
    }
}

void drawHighScores() {
    for (int32_t k = 1; k <= kRowCount && rowListed(k); ++k) {
        const int32_t y = rowBaseline(k);
        int32_t holder = 0;
        int32_t holderTessitura = 0;
        std::string holderName;
        ScoreLevel level = 0;
        // The lookup fills in the holder's number, voice, name and level through its reference
        // arguments and returns the score itself.
        const int32_t highScore = getHighScoreWithLevel(rowLesson(k), holder, holderTessitura, holderName, level);
        const Rgba* colour = &kScoreBlue;
        setLevelColour(level, kStopHighLevelBase + k, colour);
        drawScreenText(*colour, std::to_string(highScore), 650, y);
        drawScreenText(kScoreBlue, tessituraText(holderTessitura), 740, y);
        // The current user's own name stands out in black; another holder's name takes the colour
        // of the score's level.
        drawScreenText(holder == session.currentUserNumber ? kBlackText : *colour, holderName, 830, y);
    }
    // The rows may end on black or a level colour; this leaves a fixed drawing colour behind
    // whichever row came last.
    setDrawColour(kScoreBlue);
}

}  // namespace vm::lesson_menu
