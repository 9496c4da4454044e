// What the note-recognition and interval-recognition option screens share on
// top of the option-screen frame: their set-up values, the time-limit and
// tempo fields, the rehear check box, the voice list of four voices, the
// count of chosen keys that Go checks, and the texts both screens draw.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "exercises/options/option_frame.h"
#include "exercises/options/option_keyboard.h"
#include "exercises/options/option_preview.h"
#include "userdata/users_file.h"

namespace vm {

// The recognition exercises' own switch: rehear buttons for the answer.
// Program-wide, on at program start, never reset by a set-up.
struct RecognitionChoices {
    uint8_t rehearButtons = 1;
};
extern RecognitionChoices recognitionChoices;

// Field numbers (the fields' styles) and the actions that open them.
inline constexpr int32_t kTimeLimitField = 1;
inline constexpr int32_t kTempoField = 2;
inline constexpr int32_t kOpenTimeLimitField = 37;
inline constexpr int32_t kOpenTempoField = 39;

inline constexpr std::string_view kTimeLimitPrompt = "Enter the new ExerciseTimeLimit (beats per minute)";
inline constexpr std::string_view kTempoPrompt = "Enter the new Tempo (beats per minute)";
inline constexpr std::string_view kTimeLimitReset = "-- !!! ExerciseTimeLimit reset to Default !!!! --";
inline constexpr std::string_view kTempoReset = "-- !!! Tempo reset to Default !!!! --";
inline constexpr std::string_view kNoKeyAlert = "At least on note must be selected";

// The voice list: "mute", "flute", "sinus", then "male" in trainings mode.
inline constexpr std::array<std::string_view, 5> kRecognitionVoiceCaptions{"mute", "flute", "sinus", "male",
                                                                           "female"};
inline constexpr std::array<int32_t, 5> kRecognitionVoiceOfItem{0, 1, 3, 2, 4};

// The set-up's share of the current options: the lesson's recognition copy
// (lesson 0 or above 102 stops the program, 7751), the tempo entry 60, the
// time limit from the beat in force, and trainings mode off.
void setUpRecognitionValues();

// The widgets both screens begin with, in their order: Go, the voice list,
// the trainings-mode check box, the time-limit and the tempo field. Go's
// predecessor is `last`, the screen's last widget, which closes the ring.
void defineRecognitionFrameWidgets(OptionScreen& screen, Widget& timeLimitField, Widget& tempoField, Widget& last);

// The time limit the time-limit field falls back on: one capture block
// (2048 / 44100 s) longer than the one the set-up gives.
int32_t defaultTimeLimitEntry();
// A finished entry in the time-limit field: the typed number + 46 ms within
// 30..4000, else the default; the confirmation or reset line.
void applyTimeLimitEntry(std::string_view text);
// A finished entry in the tempo field: 30..200 beats per minute, else 60;
// the tempo and the song timing follow.
void applyTempoEntry(std::string_view text);

// The rehear check box switched, with recognitionChoices.rehearButtons.
void switchRehearToggle(Widget& toggle);

// Go outside trainings mode puts back tempo 60, its timing and its time limit.
void resetRegularTiming();

// Go's check of the half in use: no key counted shows the alert and refuses;
// otherwise the count goes to the message area.
bool checkChosenKeys(NoteSelectionRecord& record);

// The voice list of these screens: three voices, four in trainings mode.
void openRecognitionVoiceList(OptionScreen& screen);
void chooseRecognitionVoice(int32_t owner, int32_t item);

// The action switch of these screens: the frame's (option_frame.h), with
// their time-limit and tempo fields and their voice list; `own` brings the
// screen's Go, reload after the trainings-mode switch, codes and keys.
void runRecognitionAction(OptionScreen& screen, Widget& timeLimitField, Widget& tempoField, OptionActions own,
                          int32_t action);
// A finished entry in the time-limit or the tempo field.
bool applyRecognitionField(OptionScreen& screen, int32_t field);

// The unit of a recognition screen: the frame's hooks bound to `screen`
// (entering loads the key faces first), around its own action switch and page.
template <OptionScreen& screen, void (*go)(), void (*loadFaces)()>
ScreenUnit makeRecognitionUnit(void (*runAction)(int32_t action), void (*drawContent)()) {
    ScreenUnit unit;
    unit.hooks.runAction = runAction;
    unit.hooks.runTemplateCode = releaseFocusBeforeTemplateCode;
    unit.hooks.applyListItem = chooseRecognitionVoice;
    unit.hooks.applyField = [](int32_t field) { return applyRecognitionField(screen, field); };
    unit.hooks.keyboard = [](unsigned char key) { optionScreenKeyboard(screen, key); };
    unit.hooks.enter = [] {
        loadFaces();
        enterOptionScreen(screen, go);
    };
    unit.hooks.drawContent = drawContent;
    unit.hooks.afterFrame = tickOptionPreview;
    return unit;
}

// The hit-test entries both screens begin with: Go, the trainings-mode box,
// the voice list and, in trainings mode, the time-limit and tempo fields.
void addRecognitionFrameEntries(OptionScreen& screen, Widget& timeLimitField, Widget& tempoField);
// The keys' entries: tested in trainings mode, drawn by the screen itself
// (those switched off tinted), each with its help line.
void addRecognitionKeyEntries(ScreenUnit& unit, std::span<Widget, kOptionKeyCount> keys,
                              std::string (*purpose)(int32_t k));

// The octave presets: "Excl. Octave" (60..63) and "Only C Major" (64..67)
// of octaves 2..5; true when the action was one of them.
bool runPresetAction(const KeyboardSelection& keyboard, std::span<Widget, 4> excludeOctaveButtons,
                     std::span<Widget, 4> cMajorButtons, int32_t action);
// Their buttons, in rows beside the keyboard's octaves, after `previous`;
// and their hit-test entries with their help lines.
void definePresetButtons(std::span<Widget, 4> excludeOctaveButtons, std::span<Widget, 4> cMajorButtons,
                         Widget* previous);
void addPresetEntries(ScreenUnit& unit, std::span<Widget, 4> excludeOctaveButtons, std::span<Widget, 4> cMajorButtons,
                      bool (*shown)());

// Whether the widgets of trainings mode are on the screen.
bool inTrainingsMode();

// The texts and frames both screens draw: the rule, the instruction, the
// keyboard's frame, the labels and the control box. The time-limit and tempo
// labels stand at labelY.
void drawRecognitionTexts(std::string_view instruction, int32_t labelY);

}  // namespace vm
