// The frame every exercise option screen is built on (sing-the-note,
// note-recognition and interval-recognition options): Go, Exit and
// ChangeLesson, the trainings-mode check box, the voice list, the number
// fields and their key filter, the keys that start the exercise, and the
// song timing after a new tempo. A screen owns one OptionScreen, defines its
// widgets in its own order and hands its unit to the screen template with
// the hooks below; what differs (its fields, toggles, keys and checks) stays
// in the screen's own unit.
//
// A screen that is not to be shown (the lesson menu's "Show Options" is off)
// runs its Go on the entering frame and is never drawn.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "ui/screen_template.h"
#include "ui/widgets.h"

namespace vm {

// Action codes of the frame, the same on every option screen.
inline constexpr int32_t kOptionGo = 27;
inline constexpr int32_t kOptionExit = 50;
inline constexpr int32_t kOptionVoiceList = 54;       // on the left press
inline constexpr int32_t kOptionTrainingsMode = 58;
inline constexpr int32_t kOptionChangeLesson = 59;

inline constexpr int32_t kVoiceListOwner = 3;
inline constexpr int32_t kOptionsFrameCounterLimit = 190;  // 38 animation pictures, 5 frames each

// Stops of the option screens.
inline constexpr int32_t kStopNoExerciseScreen = 7752;

// The parts every option screen has.
struct OptionScreen {
    ScreenUnit unit;
    Widget goButton;
    Widget voiceList;
    Widget trainingsModeToggle;
    Widget exitButton;
    Widget changeLessonButton;
};

// ---- Song timing ----

// The timing of the current tempo, worked out in extended precision:
// beatDurationMs = 60 / tempo * 1000, halfBeatMs, markerSpeed, pixelsPerMs
// (kept as a float) and viewTimeSpan = nearest(1280 / pixelsPerMs); then the
// loaded song is timed anew.
void songTimingFromTempo();

// The answer time limit the recognition screens start from:
// nearest(4 * beatDurationMs + 1000), 5000 at 60 beats per minute.
int32_t timeLimitFromBeat();

// ---- Go, Exit and ChangeLesson ----

// The exercise screen of a lesson: lesson + 19 for 3..76 and 79..101, 140 for
// 103, 0 for a lesson without one.
int32_t exerciseScreenOfLesson(int32_t lesson);

// The Go routine: leaves for the exercise screen of currentLesson; a lesson
// without one stops the program (7752).
void startExercise(OptionScreen& screen);

// Leaves the screen for another (the entering step runs again next time).
void leaveOptionScreen(OptionScreen& screen, int32_t nextScreen);

// Exit (the program quits) and ChangeLesson (back to the lesson menu, no
// lesson chosen). True when the action was one of them.
bool runExitOrChangeLesson(OptionScreen& screen, int32_t action);

// ---- The action switch ----

// A number field a screen opens with an action, and the prompt it shows.
struct FieldOpener {
    int32_t action;
    Widget* field;
    std::string_view prompt;
};

// What one screen brings to the frame's action switch.
struct OptionActions {
    void (*go)() = nullptr;  // Go; it ends the action itself
    std::span<const FieldOpener> fields{};
    void (*openVoiceList)(OptionScreen& screen) = nullptr;
    void (*trainingsModeSwitched)() = nullptr;  // reloads what depends on the mode
    bool (*runOwn)(int32_t action) = nullptr;   // the screen's own codes; true when it was one
    void (*switchKey)(int32_t k) = nullptr;     // a key of the keyboard released
};

// The hooks.runAction of an option screen. Go runs the screen's Go; a field's
// code opens the field and the voice list's code the list, both leaving the
// action to the template's edit and list steps. The trainings-mode box,
// Exit, ChangeLesson, the screen's own codes and its keys end the action:
// the prompt and the pending action are cleared.
void runOptionAction(OptionScreen& screen, const OptionActions& actions, int32_t action);

// ---- Trainings mode and the voice list ----

// Switches the check box and trainingsMode; the screen then reloads what
// depends on the mode.
void switchTrainingsMode(OptionScreen& screen);

// Opens the voice list under voiceList with the given captions ("Choose
// Assistance voice").
void openVoiceList(OptionScreen& screen, std::span<const std::string_view> captions);

// ---- Number fields ----

// A number field's text as the option screens read it: an optional "+" and then digits
// only, as a 64-bit value; nothing for any other text (empty, "+" alone,
// letters, a value beyond 64 bits).
std::optional<int64_t> readFieldNumber(std::string_view text);

// The keys a number field takes: the editing keys, the digits, and "+" only
// while the field is empty.
bool isNumberFieldKey(unsigned char key);

// Opens a field for typing with the caret at the clicked character.
void openNumberField(OptionScreen& screen, Widget& field, std::string_view prompt);

// After a field's value is taken: an entry ended with Return or Tab leaves
// the focus on Go, so a second Return starts the exercise.
void finishNumberEntry(OptionScreen& screen);

// A field's reset or confirmation line: the alert's middle line alone.
void showFieldLine(std::string_view line);

// ---- Hooks for the screen template ----

// The entering frame: the focus on Go; with the option screens switched off
// the screen's Go runs at once.
void enterOptionScreen(OptionScreen& screen, void (*go)());

// Keys: an open field takes the number keys; otherwise Return on Go starts
// the exercise and any other key shows how to.
void optionScreenKeyboard(OptionScreen& screen, unsigned char key);

// Codes 3 and 4 (a click beside the list or the field) also release the
// focus; the template does the rest.
bool releaseFocusBeforeTemplateCode(int32_t action);

// The unit's settings every option screen shares: the frame counter's
// limit, the restarted frame grid, the choosing picture and the title.
void setUpOptionUnit(OptionScreen& screen, std::string_view title);

// The hit-test entries every screen ends with: Exit and ChangeLesson.
void addExitEntries(OptionScreen& screen);

}  // namespace vm
