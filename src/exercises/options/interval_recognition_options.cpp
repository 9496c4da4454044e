/*
 * Runs the options screen of the interval lessons. The set-up gives the choices their starting
 * values, loads the user's stored selection, defines the widgets and lists them with their action
 * numbers. runAction hands an action to the shared recognition handling together with this
 * screen's own functions: go, switchIntervalKey, runOwnAction and the reload of the selection.
 * These work on two shared objects, widgets for what is seen and choice for what the exercise
 * reads, so a toggle has to change both. Go stores the selection first and starts the exercise
 * only if the key check passes.
 */
#include "exercises/options/interval_recognition_options.h"

#include <span>
#include <string>

#include "core/lesson_kinds.h"
#include "core/program_state.h"
#include "exercises/options/option_drawing.h"
#include "exercises/options/option_keyboard.h"
#include "exercises/options/recognition_options.h"
#include "media/shared_image_sets.h"
#include "music/song_options.h"
#include "song/render/corner_animation.h"
#include "ui/text_editing.h"
#include "ui/widget_drawing.h"
#include "userdata/user_management.h"

namespace vm::interval_recognition_options {

Widgets widgets;
Choice choice;

namespace {

constexpr int32_t kNotesOnStaffAction = 40;
constexpr int32_t kRehearAction = 45;
// Takes three numbers, 47 to 49, one for each play mode; another action must not use 48 or 49.
constexpr int32_t kFirstPlayModeAction = 47;  // Harmonic, Ascending, Descending

// Ties together the buttons, the flags by key and the stored record, so that the shared keyboard
// functions can work on this screen's keys.
KeyboardSelection keyboard() {
    return {widgets.intervalButtons, choice.intervalNoteSelected, choice.intervalRecognitionSelection};
}

// Every interval key has faces of its own, the closing keys too.
GLuint intervalFace(int32_t k, bool lit) {
    const auto face = static_cast<std::size_t>(k);
    return lit ? intervalButtonLitTextures[face] : intervalButtonTextures[face];
}

// Runs the stepwise loader to its end in one call: step rises from 0 until
// loadIntervalButtonImages returns true, which is the only way out of the loop.
void loadFaces() {
    for (int32_t step = 0; !loadIntervalButtonImages(step); ++step) {
    }
}

void go() {
    resetRegularTiming();
    // Stored before the check: a refused Go keeps the user's choice.
    if (const int32_t slot = intervalSelectionSlot(session.currentLesson); slot != 0)
        writeNoteSelectionRecord(session.currentUserNumber, slot, choice.intervalRecognitionSelection);
    if (checkChosenKeys(choice.intervalRecognitionSelection)) startExercise(screen);
    // Cleared whether or not the exercise was started, so the same Go is not left pending after a
    // refusal.
    toolkit.inputPrompt.clear();
    screen.unit.pendingAction = 0;
}

// The preview sounds only when switchKey returns true, and in the play mode chosen at that moment.
void switchIntervalKey(int32_t k) {
    if (switchKey(keyboard(), k)) previewInterval(previewLowNote(k), keyHalfSteps(k), chosenPlayMode());
}

// A toggle's value runs opposite to the choice it shows: value 0 goes with showNotesOnStaff 1,
// value 1 with 0. The set-up follows the same rule.
void switchNotesOnStaff() {
    Widget& toggle = widgets.notesOnStaffToggle;
    if (toggle.value == 0) {
        toggle.value = 1;
        choice.showNotesOnStaff = 0;
    } else {
        toggle.value = 0;
        choice.showNotesOnStaff = 1;
    }
    toggle.state = WidgetState::idle;
}

// Keeps exactly one of the three flags set. The flags stand in the order of the buttons and of the
// action numbers, with chosen from 0 to 2: for 1 the ascending flag becomes 1 and the button
// values become 1, 0, 1.
void choosePlayMode(int32_t chosen) {
    std::array<uint8_t*, 3> flags{&choice.harmonicInterval, &choice.ascendingInterval, &choice.descendingInterval};
    for (int32_t i = 0; i < 3; ++i) {
        const bool on = i == chosen;
        widgets.testIntervalModeButtons[static_cast<std::size_t>(i)].value = on ? 0 : 1;
        *flags[static_cast<std::size_t>(i)] = on ? 1 : 0;
    }
    widgets.testIntervalModeButtons[static_cast<std::size_t>(chosen)].state = WidgetState::idle;
}

// This screen's own numbers are tried first; what is left goes to the preset buttons, whose result
// becomes the answer.
bool runOwnAction(int32_t action) {
    switch (action) {
        case kNotesOnStaffAction: switchNotesOnStaff(); return true;
        case kRehearAction: switchRehearToggle(widgets.rehearToggle); return true;
        case kFirstPlayModeAction:
        case kFirstPlayModeAction + 1:
        case kFirstPlayModeAction + 2: choosePlayMode(action - kFirstPlayModeAction); return true;
        default: return runPresetAction(keyboard(), widgets.excludeOctaveButtons, widgets.cMajorButtons, action);
    }
}

// Switching trainings mode reloads the selection, with the mode's new value serving as the half to
// show.
void runAction(int32_t action) {
    runRecognitionAction(screen, widgets.timeLimitField, widgets.tempoField,
                         {.go = go,
                          .trainingsModeSwitched = [] { loadIntervalSelection(songOptions.trainingsMode); },
                          .runOwn = runOwnAction,
                          .switchKey = switchIntervalKey},
                         action);
}

void drawContent() {
    drawCornerAnimation(screen.unit.frameCounter / 5);
    drawRecognitionTexts(songOptions.trainingsMode != 0
                             ? "Select the intervals to exclude in the test by clicking on the desired notes: "
                             : "To change the range of tested intervals, click on Trainingsmode",
                         233);
    drawOptionText(kOptionBlack, "Show Notes on Staff....", 382, 233);
    drawOptionText(kOptionBlack, "Play test interval: ", 32, 209);
    // The play mode stays on view outside trainings mode, where it cannot be changed.
    if (songOptions.trainingsMode == 0)
        for (const Widget& button : widgets.testIntervalModeButtons) drawWidget(button);
    setKeyFaces(widgets.intervalButtons, intervalFace, songOptions.trainingsMode != 0);
    drawKeys(widgets.intervalButtons, choice.intervalNoteSelected, intervalFace);
}

// The second keys get the same text as the keys they repeat: key 49 reads "12 half steps", just as
// key 12 does.
std::string keyPurpose(int32_t k) {
    const int32_t halfSteps = keyHalfSteps(k);
    return "include/exclude the interval of " + std::to_string(halfSteps) + (halfSteps == 1 ? " half step" : " half steps");
}

// The list is emptied first because each set-up fills it again; otherwise the entries would
// double. It holds pointers into widgets and screen, which live as long as the program.
void addEntries() {
    std::vector<WidgetEntry>& entries = screen.unit.widgets;
    entries.clear();
    addRecognitionFrameEntries(screen, widgets.timeLimitField, widgets.tempoField);
    // Tested only where it is drawn.
    entries.emplace_back(&widgets.notesOnStaffToggle, kNotesOnStaffAction,
                         "show the notes of the test interval on the staff", "", inTrainingsMode);
    entries.emplace_back(&widgets.rehearToggle, kRehearAction, "get rehear buttons for your answer");
    constexpr std::array<const char*, 3> kModePurposes{"set Harmonic", "set Melodic Ascending",
                                                       "set Melodic Descending"};
    // Button i gets action 47 + i, which runOwnAction turns back into i.
    for (int32_t i = 0; i < 3; ++i)
        entries.emplace_back(&widgets.testIntervalModeButtons[static_cast<std::size_t>(i)], kFirstPlayModeAction + i,
                             kModePurposes[static_cast<std::size_t>(i)], "", inTrainingsMode);
    addPresetEntries(screen.unit, widgets.excludeOctaveButtons, widgets.cMajorButtons, inTrainingsMode);
    addRecognitionKeyEntries(screen.unit, widgets.intervalButtons, keyPurpose);
    addExitEntries(screen);
}

// screen is a template argument here, so the declaration in the header is enough, although screen
// itself is defined below with the result of this function.
ScreenUnit makeUnit() { return makeRecognitionUnit<screen, go, loadFaces>(runAction, drawContent); }

}  // namespace

OptionScreen screen{makeUnit(), {}, {}, {}, {}, {}};

// The slots follow on without a gap: 75 for the instructions lesson, then 79 - 3 = 76 up to 100 -
// 3 = 97. Callers take 0 as a sign to neither read nor write a record.
int32_t intervalSelectionSlot(int32_t lesson) {
    if (lesson == kInstructionsLesson) return 75;
    if (isIntervalRecognitionLesson(lesson)) return lesson - 3;
    return 0;
}

// Key 48 is still 48 half steps; from 49 on the count starts again in octaves, so key 51 gives 12
// * 3 = 36.
int32_t keyHalfSteps(int32_t k) { return k <= 48 ? k : 12 * (k - 48); }

// Notes count from A1 = 0, so 27, 15 and 3 are C4, C3 and C2. Key 48 would begin a fifth row and
// is put in the fourth; keys 49 to 51 use rows 0 to 2. Key 30 is in row 2 and sounds 15 and 45;
// key 48 sounds 3 and 51, which is C6, the upper limit.
int32_t previewLowNote(int32_t k) {
    static constexpr std::array<int32_t, 4> kLowNoteOfRow{27, 27, 15, 3};
    const int32_t row = k < 48 ? k / 12 : k == 48 ? 3 : k - 49;
    return kLowNoteOfRow[static_cast<std::size_t>(row)];
}

// Harmonic is also the answer when no flag is set, as before the first set-up.
IntervalPlayMode chosenPlayMode() {
    if (choice.ascendingInterval != 0) return IntervalPlayMode::ascending;
    if (choice.descendingInterval != 0) return IntervalPlayMode::descending;
    return IntervalPlayMode::harmonic;
}

// Both halves are cleared first, because a lesson without a slot reads nothing and would otherwise
// keep the exclusions of the lesson before. showSelectionHalf comes last, since it works from the
// finished record.
void loadIntervalSelection(uint8_t half) {
    NoteSelectionRecord& record = choice.intervalRecognitionSelection;
    record.excluded.fill(0);
    record.trainingExcluded.fill(0);
    if (const int32_t slot = intervalSelectionSlot(session.currentLesson); slot != 0)
        readNoteSelectionRecord(session.currentUserNumber, slot, record);
    showSelectionHalf(keyboard(), half);
}

// The values come before the widgets, because the widgets take their first look from them: the
// mode flags, the rehear choice and the key flags set by loadIntervalSelection.
void setUpIntervalRecognitionOptions() {
    beginWidgetSetUp(screen.unit);
    setUpOptionUnit(screen, "Choose the options with which you want to do the exercise and click \"Go\"");
    setUpRecognitionValues();
    const bool intervalLesson = isIntervalRecognitionLesson(session.currentLesson);
    // Interval lessons begin with ascending, other lessons shown here with harmonic, so one flag
    // is set either way.
    choice.ascendingInterval = intervalLesson ? 1 : 0;
    choice.descendingInterval = 0;
    choice.harmonicInterval = intervalLesson ? 0 : 1;
    choice.showNotesOnStaff = 0;
    loadIntervalSelection(0);

    // The last argument of each defineWidget call names the widget before it. The frame widgets
    // are given changeLessonButton, the end of that chain, although it is defined only further
    // down. A widget put in between needs the one after it pointed at it.
    defineRecognitionFrameWidgets(screen, widgets.timeLimitField, widgets.tempoField, screen.changeLessonButton);
    defineWidget(0, widgets.notesOnStaffToggle, WidgetKind::radioItem, 592, 617, 229, 247, WidgetState::idle, 1, "",
                 &widgets.tempoField);
    defineWidget(0, widgets.rehearToggle, WidgetKind::radioItem, 570, 595, 702, 720, WidgetState::idle,
                 recognitionChoices.rehearButtons != 0 ? 0 : 1, "", &widgets.notesOnStaffToggle);
    struct ModeButton {
        const char* caption;
        int32_t xLeft, xRight;
        uint8_t flag;
    };
    const std::array<ModeButton, 3> modes{{{"Harmonic", 212, 312, choice.harmonicInterval},
                                           {"Ascending", 322, 422, choice.ascendingInterval},
                                           {"Descending", 432, 542, choice.descendingInterval}}};
    Widget* previous = &widgets.rehearToggle;
    for (std::size_t i = 0; i < modes.size(); ++i) {
        defineWidget(0, widgets.testIntervalModeButtons[i], WidgetKind::toggle, modes[i].xLeft, modes[i].xRight, 205,
                     223, WidgetState::idle, modes[i].flag != 0 ? 0 : 1, modes[i].caption, previous);
        previous = &widgets.testIntervalModeButtons[i];
    }
    definePresetButtons(widgets.excludeOctaveButtons, widgets.cMajorButtons, previous);
    Widget* last = defineKeys(widgets.intervalButtons, choice.intervalNoteSelected, intervalFace,
                              &widgets.cMajorButtons[3]);
    defineWidget(0, screen.exitButton, WidgetKind::button, 855, 918, 116, 134, WidgetState::idle, 1, "Exit", last);
    defineWidget(0, screen.changeLessonButton, WidgetKind::button, 730, 850, 116, 134, WidgetState::idle, 1,
                 "ChangeLesson", &screen.exitButton);
    addEntries();
}

}  // namespace vm::interval_recognition_options
