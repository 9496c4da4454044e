/*
 * Supplies what two option screens have in common: starting values, the time-limit and tempo
 * fields, the voice list, the octave presets and the labels. The starting values have to be set
 * before the widgets are defined, because captions and field texts are read from songOptions at
 * that moment. Afterwards a numbered action passes through runRecognitionAction, which can open a
 * field or the voice list, and the finished entry returns through applyRecognitionField or
 * chooseRecognitionVoice into songOptions. Widgets are linked by naming a predecessor, so the
 * order of definition matters, and trainingsMode decides which fields, keys and voices are
 * offered.
 */
#include "exercises/options/recognition_options.h"

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "exercises/options/option_drawing.h"
#include "exercises/options/option_keyboard.h"
#include "music/lesson_settings.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "ui/message_area.h"

namespace vm {

RecognitionChoices recognitionChoices;

namespace {

constexpr int32_t kDefaultTempo = 60;
constexpr int32_t kEntryAddedMs = 46;  // the typed limit is lengthened by about one capture block
// Both limits are compared after kEntryAddedMs is added. The largest number that can be typed is
// therefore 3954 (3954 + 46 = 4000); 3955 gives 4001 and falls back to the default.
constexpr int64_t kShortestLimit = 30;
constexpr int32_t kLongestLimit = 4000;
constexpr int32_t kSlowestTempo = 30;
constexpr int32_t kFastestTempo = 200;

// A voice number outside voiceNames gives an empty caption instead of an index past the array.
std::string_view voiceCaption(int32_t voice) {
    if (voice < 0 || voice >= static_cast<int32_t>(voiceNames.size())) return {};
    return voiceNames[static_cast<std::size_t>(voice)];
}

}  // namespace

void setUpRecognitionValues() {
    copyCurrentLessonSettings(LessonCopy::recognition);
    // Written after the copy, so these values stand whatever the copy put there. The tempo entry
    // becomes 60, but tempo itself is not assigned here; the limit on the next line follows the
    // beat already in force.
    songOptions.optionsTempoEntry = kDefaultTempo;
    songOptions.ExerciseTimeLimit = timeLimitFromBeat();
    songOptions.trainingsMode = 0;
}

void defineRecognitionFrameWidgets(OptionScreen& screen, Widget& timeLimitField, Widget& tempoField, Widget& last) {
    defineWidget(0, screen.goButton, WidgetKind::button, 730, 793, 140, 158, WidgetState::idle, 1, "Go", &last);
    defineWidget(0, screen.voiceList, WidgetKind::dropDown, 155, 275, 702, 720, WidgetState::idle, 1,
                 voiceCaption(songOptions.assistanceVoice), &screen.goButton);
    // Value 1 is the unchecked state, in step with the trainingsMode of 0 that
    // setUpRecognitionValues leaves.
    defineWidget(0, screen.trainingsModeToggle, WidgetKind::radioItem, 35, 60, 660, 678, WidgetState::idle, 1, "",
                 &screen.voiceList);
    defineWidget(kTimeLimitField, timeLimitField, WidgetKind::textField, 312, 352, 229, 247, WidgetState::idle, 1,
                 std::to_string(songOptions.ExerciseTimeLimit), &screen.trainingsModeToggle);
    // Last link of this part of the chain: the widget a screen defines next has to name tempoField
    // as its predecessor.
    defineWidget(kTempoField, tempoField, WidgetKind::textField, 112, 152, 229, 247, WidgetState::idle, 1,
                 std::to_string(songOptions.optionsTempoEntry), &timeLimitField);
}

// Four beats, one second and one capture block, rounded to whole milliseconds. With a beat of 1000
// ms that is 4000 + 1000 + 46.4, so 5046. The range check for typed numbers is not applied to this
// result, and it moves with the song timing.
int32_t defaultTimeLimitEntry() {
    return static_cast<int32_t>(std::nearbyint(4.0 * songTiming.beatDurationMs + 1000.0 + kBlockPeriodMs));
}

void applyTimeLimitEntry(std::string_view text) {
    const std::optional<int64_t> typed = readFieldNumber(text);
    // The comparison comes before the addition because a number near the int64_t maximum would
    // overflow. Such a number, like text that gives no number, becomes -1, which lies below the
    // shortest limit and so takes the reset path. A typed 1000 becomes 1046, and 1046 is also what
    // the confirmation shows.
    const int64_t limit = typed && *typed <= std::numeric_limits<int64_t>::max() - kEntryAddedMs ? *typed + kEntryAddedMs : -1;
    if (limit < kShortestLimit || limit > kLongestLimit) {
        songOptions.ExerciseTimeLimit = defaultTimeLimitEntry();
        showFieldLine(kTimeLimitReset);
        return;
    }
    songOptions.ExerciseTimeLimit = static_cast<int32_t>(limit);
    showFieldLine("ExerciseTimeLimit set to " + std::to_string(songOptions.ExerciseTimeLimit));
}

void applyTempoEntry(std::string_view text) {
    const std::optional<int64_t> typed = readFieldNumber(text);
    // The range is tested on the 64-bit number, so the narrowing cast sees nothing outside
    // 30..200.
    if (typed && *typed >= kSlowestTempo && *typed <= kFastestTempo) {
        songOptions.optionsTempoEntry = static_cast<int32_t>(*typed);
        showFieldLine("Tempo set to " + std::to_string(songOptions.optionsTempoEntry));
    } else {
        songOptions.optionsTempoEntry = kDefaultTempo;
        showFieldLine(kTempoReset);
    }
    // Runs for an accepted entry and for a reset alike. songTimingFromTempo takes no argument, so
    // tempo must hold the new value before the call. ExerciseTimeLimit is not assigned here.
    tempo = songOptions.optionsTempoEntry;
    songTimingFromTempo();
}

// The box holds the negation of its option: value 0 means the rehear buttons are on. Both sides
// are written together so that they cannot drift apart.
void switchRehearToggle(Widget& toggle) {
    if (toggle.value == 0) {
        toggle.value = 1;
        recognitionChoices.rehearButtons = 0;
    } else {
        toggle.value = 0;
        recognitionChoices.rehearButtons = 1;
    }
    toggle.state = WidgetState::idle;
}

void resetRegularTiming() {
    // In trainings mode the tempo and limit entered by the user stay in force. Otherwise the three
    // steps below depend on each other: the timing follows the tempo, and the limit follows the
    // beat.
    if (songOptions.trainingsMode != 0) return;
    tempo = kDefaultTempo;
    songTimingFromTempo();
    songOptions.ExerciseTimeLimit = timeLimitFromBeat();
}

bool checkChosenKeys(NoteSelectionRecord& record) {
    // The mode is part of the count, so one record can pass in one mode and be refused in the
    // other.
    const int32_t count = countIncludedKeys(record, songOptions.trainingsMode);
    if (count == 0) {
        setAlertText(kNoKeyAlert, "Please select one or more note(s)", "");
        return false;
    }
    setAlertText("", "No of Notes selected: " + std::to_string(count), "");
    return true;
}

void openRecognitionVoiceList(OptionScreen& screen) {
    // The caption array has five names, but at most the first four are offered, so "female" does
    // not appear in this list.
    const std::size_t count = songOptions.trainingsMode != 0 ? 4 : 3;
    openVoiceList(screen, std::span(kRecognitionVoiceCaptions).first(count));
}

// `own` is taken by value, so the caller's copy stays as it was; its fields and voice-list opener
// are replaced here. The local array lives until runOptionAction has returned.
void runRecognitionAction(OptionScreen& screen, Widget& timeLimitField, Widget& tempoField, OptionActions own,
                          int32_t action) {
    const std::array<FieldOpener, 2> fields{{{kOpenTimeLimitField, &timeLimitField, kTimeLimitPrompt},
                                             {kOpenTempoField, &tempoField, kTempoPrompt}}};
    own.fields = fields;
    own.openVoiceList = openRecognitionVoiceList;
    runOptionAction(screen, own, action);
}

bool applyRecognitionField(OptionScreen& screen, int32_t field) {
    if (field == kTimeLimitField) applyTimeLimitEntry(editText());
    else if (field == kTempoField) applyTempoEntry(editText());
    // Runs after the text has been read and applied, and also for a field number that matches
    // neither case.
    finishNumberEntry(screen);
    return true;
}

void chooseRecognitionVoice(int32_t owner, int32_t item) {
    if (owner != kVoiceListOwner || item < 0 || item >= static_cast<int32_t>(kRecognitionVoiceOfItem.size())) return;
    // List order and voice numbers differ, so the item is translated: item 2, "sinus", is voice 3
    // and item 3, "male", is voice 2. Captions and this table must keep the same order.
    songOptions.assistanceVoice = kRecognitionVoiceOfItem[static_cast<std::size_t>(item)];
}

// The offset within each group of four selects both the button and the octave, which is offset +
// 2: the third action of a group presses button 2 for octave 4. A false result leaves the action
// to the caller.
bool runPresetAction(const KeyboardSelection& keyboard, std::span<Widget, 4> excludeOctaveButtons,
                     std::span<Widget, 4> cMajorButtons, int32_t action) {
    if (action >= kFirstExcludeOctaveAction && action < kFirstExcludeOctaveAction + 4) {
        const int32_t i = action - kFirstExcludeOctaveAction;
        pressExcludeOctaveButton(keyboard, excludeOctaveButtons[static_cast<std::size_t>(i)], i + 2);
        return true;
    }
    if (action >= kFirstCMajorAction && action < kFirstCMajorAction + 4) {
        const int32_t i = action - kFirstCMajorAction;
        pressCMajorButton(keyboard, cMajorButtons[static_cast<std::size_t>(i)], i + 2);
        return true;
    }
    return false;
}

void definePresetButtons(std::span<Widget, 4> excludeOctaveButtons, std::span<Widget, 4> cMajorButtons,
                         Widget* previous) {
    for (std::size_t i = 0; i < 4; ++i) {
        // Rows start 90 apart at 300, 390, 480 and 570. Both loops use the same formula, so the
        // two buttons of an octave stand side by side.
        const int32_t yBottom = 300 + 90 * static_cast<int32_t>(i);
        defineWidget(0, excludeOctaveButtons[i], WidgetKind::button, 640, 760, yBottom, yBottom + 18,
                     WidgetState::idle, 1, "Excl. Octave", previous);
        previous = &excludeOctaveButtons[i];
    }
    for (std::size_t i = 0; i < 4; ++i) {
        const int32_t yBottom = 300 + 90 * static_cast<int32_t>(i);
        const int32_t xLeft = i == 2 ? 776 : 775;
        defineWidget(0, cMajorButtons[i], WidgetKind::button, xLeft, xLeft + 120, yBottom, yBottom + 18,
                     WidgetState::idle, 1, "Only C Major", previous);
        // Each button becomes the predecessor of the next, and the second column continues from
        // the first. Whatever follows must name cMajorButtons[3].
        previous = &cMajorButtons[i];
    }
}

void addPresetEntries(ScreenUnit& unit, std::span<Widget, 4> excludeOctaveButtons, std::span<Widget, 4> cMajorButtons,
                      bool (*shown)()) {
    for (int32_t i = 0; i < 4; ++i)
        unit.widgets.emplace_back(&excludeOctaveButtons[static_cast<std::size_t>(i)], kFirstExcludeOctaveAction + i,
                                  "exclude Octave" + std::to_string(i + 2), "", shown);
    for (int32_t i = 0; i < 4; ++i)
        unit.widgets.emplace_back(&cMajorButtons[static_cast<std::size_t>(i)], kFirstCMajorAction + i,
                                  "limit the test to C Major notes", "", shown);
}

bool inTrainingsMode() { return songOptions.trainingsMode != 0; }

void addRecognitionFrameEntries(OptionScreen& screen, Widget& timeLimitField, Widget& tempoField) {
    std::vector<WidgetEntry>& entries = screen.unit.widgets;
    entries.emplace_back(&screen.goButton, kOptionGo, "start the exercice with the selected options");
    entries.emplace_back(&screen.trainingsModeToggle, kOptionTrainingsMode, "play the exercise in trainingsmode");
    WidgetEntry voice(&screen.voiceList, 0, "choose the voice");
    // The list opens on the press of the left button; its ordinary action is 0.
    voice.leftPressAction = kOptionVoiceList;
    entries.push_back(voice);
    // The condition is passed as a function, so the entry does not freeze the mode that held when
    // it was added.
    entries.emplace_back(&timeLimitField, kOpenTimeLimitField, "set a new ExerciseTimeLimit (between 30 and 200 ms)",
                         "", inTrainingsMode);
    entries.emplace_back(&tempoField, kOpenTempoField, "set the tempo (between 30 and 200 beats per minute)", "",
                         inTrainingsMode);
}

void addRecognitionKeyEntries(ScreenUnit& unit, std::span<Widget, kOptionKeyCount> keys,
                              std::string (*purpose)(int32_t k)) {
    for (int32_t k = 0; k < kOptionKeyCount; ++k) {
        WidgetEntry key(&keys[static_cast<std::size_t>(k)], keyPlace(k).releaseAction, purpose(k), "",
                        inTrainingsMode);
        // Keeps the unit from drawing the key, while the entry still carries its action and help
        // line.
        key.drawn = [] { return false; };
        unit.widgets.push_back(key);
    }
}

// The positions are fixed numbers that must move together with those in
// defineRecognitionFrameWidgets: the Instrument label at 702, for example, shares its height with
// the voice list. labelY shifts just the two field labels.
void drawRecognitionTexts(std::string_view instruction, int32_t labelY) {
    drawOptionLine(kOptionRule, 15, 737, 1100, 737, -11.0f);
    drawOptionText(kOptionGreen, instruction, 30, 635);
    drawOptionOutline(kOptionGreen, 30, 620, 262, 628);
    drawOptionText(kOptionGreen, "Trainings mode: ", 70, 665);
    drawOptionOutline(kOptionGreen, 25, 928, 203, 652);
    drawOptionText(kOptionBlack, "Instrument....", 35, 702);
    drawOptionText(kOptionBlack, "Time limit...", 192, labelY);
    drawOptionText(kOptionBlack, "Show Rehear Buttons.....", 355, 702);
    drawOptionText(kOptionBlack, "Tempo....", 32, labelY);
    drawOptionText(kOptionGreen, "Control:", 470, 167);
    drawOptionPolygon(kOptionGreen, {{465, 160}, {928, 160}, {928, 110}, {465, 110}});
    drawOptionText(kOptionBlack, "Start Exercise ................ ", 470, 140);
    drawOptionText(kOptionBlack, "Change Lesson ................. ", 470, 116);
}

}  // namespace vm
