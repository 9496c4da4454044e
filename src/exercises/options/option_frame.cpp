/*
 * Carries out what the option screens have in common, from a pending action or a key to the next
 * screen. Return on the Go button only sets pendingAction, so keyboard and mouse meet in
 * runOptionAction. There Go, the fields and the voice list return early, while the other codes run
 * on to one step that clears the prompt and the action. Exits go through leaveOptionScreen, which
 * drops the focus and resets the phase along with the change of screen.
 */
#include "exercises/options/option_frame.h"

#include <cmath>
#include <limits>

#include "core/lesson_kinds.h"
#include "core/ids.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "exercises/options/option_keyboard.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "music/transposition.h"
#include "ui/message_area.h"
#include "ui/text_editing.h"

namespace vm {

// ---- Song timing ----

void songTimingFromTempo() {
    // At tempo 120 with meterDenominator 4 and exerciseValue 1, a beat is 500 ms, half a beat 250
    // ms, markerSpeed 0.12, pixelsPerMs 0.1428 and viewTimeSpan 8964. Neither tempo nor
    // exerciseValue may be 0, as both end up in a divisor.
    const long double beat = 60.0L / tempo * 1000.0L;
    const long double halfBeat = beat / 2.0L;
    songTiming.beatDurationMs = static_cast<double>(beat);
    songTiming.halfBeatMs = static_cast<double>(halfBeat);
    songTiming.markerSpeed = static_cast<double>(30.0L / halfBeat * (meterDenominator / 4.0L));
    songTiming.pixelsPerMs = static_cast<float>(2100.0L / beat * 0.034L * songPlayhead.exerciseValue);
    // Divides by the float just stored, not by the extended value, so the span matches the speed
    // kept in songTiming.
    viewTimeSpan = static_cast<int32_t>(std::nearbyint(1280.0L / songTiming.pixelsPerMs));
    rescaleSongTempo();
}

int32_t timeLimitFromBeat() { return static_cast<int32_t>(std::nearbyint(4.0 * songTiming.beatDurationMs + 1000.0)); }

// ---- Go, Exit and ChangeLesson ----

int32_t exerciseScreenOfLesson(int32_t lesson) {
    if (hasExerciseScreen(lesson)) return lesson - kFirstSingingLesson + firstSingLessonScreen;
    if (isFavouriteSongLesson(lesson)) return spareLessonOptionsScreen;
    return 0;
}

void leaveOptionScreen(OptionScreen& screen, int32_t nextScreen) {
    frameClock.eventFrame = false;
    dropFocus();
    screen.unit.screenPhase = 0;
    session.currentScreen = nextScreen;
}

void startExercise(OptionScreen& screen) {
    const int32_t next = exerciseScreenOfLesson(session.currentLesson);
    // Checked before leaving, so 0 never becomes the current screen.
    if (next == 0) stopProgram(0, kStopNoExerciseScreen);
    leaveOptionScreen(screen, next);
}

bool runExitOrChangeLesson(OptionScreen& screen, int32_t action) {
    if (action == kOptionExit) {
        leaveOptionScreen(screen, quitProgram);
        return true;
    }
    if (action == kOptionChangeLesson) {
        session.currentLesson = 0;
        leaveOptionScreen(screen, lessonMenuScreen);
        return true;
    }
    return false;
}

// ---- The action switch ----

void runOptionAction(OptionScreen& screen, const OptionActions& actions, int32_t action) {
    if (action == kOptionGo) {
        actions.go();
        return;
    }
    for (const FieldOpener& opener : actions.fields) {
        if (opener.action != action) continue;
        // Returns without the clearing below, because openNumberField has just set pendingAction
        // to editInProgress and clearing it would lose the open edit.
        openNumberField(screen, *opener.field, opener.prompt);
        return;
    }
    if (action == kOptionVoiceList) {
        actions.openVoiceList(screen);
        return;
    }
    if (action == kOptionTrainingsMode) {
        // The mode changes first, since the screen's reload depends on the new trainingsMode.
        switchTrainingsMode(screen);
        actions.trainingsModeSwitched();
    } else if (!runExitOrChangeLesson(screen, action) && !(actions.runOwn && actions.runOwn(action))) {
        // Reached only when no other handler took the code; a code that is no key's gives -1 and
        // is simply cleared.
        if (const int32_t k = keyOfAction(action); k >= 0) actions.switchKey(k);
    }
    toolkit.inputPrompt.clear();
    screen.unit.pendingAction = 0;
}

// ---- Trainings mode and the voice list ----

void switchTrainingsMode(OptionScreen& screen) {
    Widget& toggle = screen.trainingsModeToggle;
    // The box's value runs opposite to the mode: 0 stands for trainings mode on, 1 for off.
    if (toggle.value == 0) {
        toggle.value = 1;
        songOptions.trainingsMode = 0;
    } else {
        toggle.value = 0;
        songOptions.trainingsMode = 1;
    }
    toggle.state = WidgetState::idle;
}

void openVoiceList(OptionScreen& screen, std::span<const std::string_view> captions) {
    openDropDownList(screen.unit, kVoiceListOwner, screen.voiceList, captions, "Choose Assistance voice");
}

// ---- Number fields ----

std::optional<int64_t> readFieldNumber(std::string_view text) {
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const int64_t digit = c - '0';
        // Tests before multiplying, so value * 10 + digit cannot overflow. With value
        // 922337203685477580 the digit 7 still fits and gives the largest 64-bit number, while 8
        // lowers the limit to 922337203685477579 and the text is refused.
        if (value > (std::numeric_limits<int64_t>::max() - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

bool isNumberFieldKey(unsigned char key) {
    if (isEditControlKey(key)) return true;
    if (key >= '0' && key <= '9') return true;
    return key == '+' && toolkit.editLength == 0;
}

void openNumberField(OptionScreen& screen, Widget& field, std::string_view prompt) {
    // The text starts 4 pixels inside the field and each character is 9 wide, so a click at relX
    // 31 puts the caret after 3 characters, and one at 36 rounds up to 4.
    beginFieldEdit(field, static_cast<int32_t>(std::nearbyint((field.relX - 4) / 9.0)));
    moveFocus(&field);
    toolkit.inputPrompt = shortString(prompt);
    screen.unit.pendingAction = editInProgress;
}

void finishNumberEntry(OptionScreen& screen) {
    if (toolkit.lastEditKey == kReturnKey || toolkit.lastEditKey == kTabKey) moveFocus(&screen.goButton);
}

void showFieldLine(std::string_view line) { setAlertText("", line, ""); }

// ---- Hooks ----

void enterOptionScreen(OptionScreen& screen, void (*go)()) {
    moveFocus(&screen.goButton);
    if (!songOptions.showOptionScreens && go) go();
}

void optionScreenKeyboard(OptionScreen& screen, unsigned char key) {
    // An open field swallows every key, even those it doesn't take, so Return cannot start the
    // exercise in the middle of an entry.
    if (toolkit.activeInputField != 0) {
        if (toolkit.editedWidget && isNumberFieldKey(key)) toolkit.editedWidget->caption = applyEditKey(key);
        return;
    }
    if (key == kReturnKey && toolkit.focusedWidget == &screen.goButton) {
        screen.unit.pendingAction = kOptionGo;
        return;
    }
    if (key == kReturnKey) setAlertText("Click \"Go\"", "to start exercise", "or \"Quit\" to return");
    else setAlertText("Click \"Go\" or hit <Return>", "to start exercise", "or \"Quit\" to return");
    toolkit.alertKind = 0;
}

bool releaseFocusBeforeTemplateCode(int32_t action) {
    if (action == clickOutsideList || action == clickOutsideField) dropFocus();
    return false;
}

void setUpOptionUnit(OptionScreen& screen, std::string_view title) {
    ScreenUnit& unit = screen.unit;
    unit.runningPhase = 1;
    unit.frameCounterLimit = kOptionsFrameCounterLimit;
    unit.restartsFrameGrid = true;
    unit.messageArea = MessageAreaVariant::standard;
    unit.pictureIndex = kPictureChoosing;
    unit.title = std::string(title);
    unit.entryHint = {};
    unit.keyHint = {};
}

void addExitEntries(OptionScreen& screen) {
    screen.unit.widgets.emplace_back(&screen.exitButton, kOptionExit, "exit the program");
    screen.unit.widgets.emplace_back(&screen.changeLessonButton, kOptionChangeLesson,
                                     "return to the select lesson menu");
}

}  // namespace vm
