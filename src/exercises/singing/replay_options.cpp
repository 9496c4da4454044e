/*
 * Runs the options screen shown before a take is replayed. setUpReplayOptions copies the lesson's
 * settings, defines the widgets from them and fills the unit's entry list; after that the hooks
 * from makeUnit do the work. runAction carries out action numbers, while list choices come in
 * through applyListItem and typed numbers through applyField. Choices are written to the options
 * at once, and the widgets hold a second copy of that state, so both have to change together. The
 * visit ends when leave, or enter for a direct start, sets session.currentScreen.
 */
#include "exercises/singing/replay_options.h"

#include <GL/gl.h>

#include <cmath>
#include <optional>
#include <span>

#include "core/lesson_kinds.h"
#include "core/ids.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "core/vocabulary.h"
#include "exercises/singing/recording_export.h"
#include "exercises/singing/replay_screen.h"
#include "music/exercise_parts.h"
#include "music/lesson_settings.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "music/transposition.h"
#include "platform/file_dialogs.h"
#include "platform/paths.h"
#include "song/render/corner_animation.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"
#include "ui/text_editing.h"
#include "ui/widget_drawing.h"

namespace vm::replay_options {

Widgets widgets;
// Counts for one visit: enter() reads it and clears it before doing anything that depends on it.
// When set, the focus starts on the replay button, or the replay starts at once if option screens
// are off.
bool replayFromScoreOverview = false;

namespace {

constexpr Rgba kBlack{0.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba kSection{0.1f, 0.5f, 0.1f, 0.4f};
constexpr Rgba kRule{0.5f, 0.5f, 0.1f, 0.4f};
constexpr float kFrameDepth = -6.0f;
constexpr std::size_t kLabelWidth = 31;
constexpr std::string_view kTeacherName = "Tuvko";

// An optional sign and digits, as a 64-bit value; nothing for any other text.
std::optional<int64_t> readSignedNumber(std::string_view text) {
    if (!text.empty() && text.front() == '-') {
        const auto magnitude = readFieldNumber(text.substr(1));
        // Refuses "-+5" here, whatever readFieldNumber makes of "+5", so that no second sign can
        // stand between the minus and the digits.
        if (!magnitude || (text.size() > 1 && text[1] == '+')) return std::nullopt;
        return -*magnitude;
    }
    return readFieldNumber(text);
}

// An entry read into a range: empty counts as emptyText; a value outside the
// range (or no number at all) takes the reset.
FieldCommit commitInRange(std::string_view text, std::string_view emptyText, int64_t low, int64_t high,
                          int32_t reset, std::string_view resetLine, std::string_view changedLine) {
    // An empty entry is replaced by emptyText and then checked like a typed one, so it ends with
    // the changed line and not with the reset line.
    const std::string entry(text.empty() ? emptyText : text);
    const auto value = readSignedNumber(entry);
    // The comparison is made in 64 bits, before the narrowing below, so that a long entry is
    // refused instead of wrapping round into the range.
    if (!value || *value < low || *value > high)
        return {reset, std::to_string(reset), std::string(resetLine)};
    const auto taken = static_cast<int32_t>(*value);
    // The text goes back as it was typed, not rebuilt from the number. An empty changedLine, as
    // for tempo and transposition, gives an empty message.
    return {taken, entry, changedLine.empty() ? std::string() : std::string(changedLine) + std::to_string(taken)};
}

void setColour(const Rgba& c) { glColor4f(c.r, c.g, c.b, c.a); }

void text(const Rgba& c, std::string_view s, int32_t x, int32_t y) {
    setColour(c);
    drawTextAt(screen.unit.font, s, static_cast<float>(x), static_cast<float>(y));
}

void outline(int32_t left, int32_t right, int32_t bottom, int32_t top) {
    setColour(kSection);
    glBegin(GL_LINE_LOOP);
    glVertex3f(static_cast<float>(left), static_cast<float>(bottom), kFrameDepth);
    glVertex3f(static_cast<float>(right), static_cast<float>(bottom), kFrameDepth);
    glVertex3f(static_cast<float>(right), static_cast<float>(top), kFrameDepth);
    glVertex3f(static_cast<float>(left), static_cast<float>(top), kFrameDepth);
    glEnd();
}

struct Label {
    std::string_view text;
    int32_t x, y;
};
struct Box {
    std::string_view title;
    int32_t titleX, titleY, left, right, bottom, top;
};

constexpr Box kBoxes[] = {
    {"Replay Overview:", 30, 595, 25, 452, 515, 588}, {"Replay Options:", 30, 485, 25, 452, 233, 478},
    {"Display Options:", 470, 595, 465, 928, 430, 588}, {"Sound Options:", 470, 397, 465, 928, 233, 390},
    {"Control:", 470, 187, 465, 928, 110, 180},
};

// The y values pair with the widget rows of defineWidgets: "Rhythm-Kick" at 414 has its toggle
// from 414 to 432. A row moved in one place has to move in the other. The right-hand row at 436 is
// not in this table because teacherLabel builds its text.
constexpr Label kLabels[] = {
    {"You may listen to your exercise as many times", 30, 568},
    {"as you wish. By changing the sensitivity", 30, 546},
    {"option, you can see the score at that setting.", 30, 524},
    {"Rhythm-Kick ....................", 30, 414},
    {"Blind-Exercise .................", 30, 392},
    {"CountOff .......................", 30, 326},
    {"Pitch Sensitivity ..............", 30, 260},
    {"Beat Accuracy ..................", 30, 238},
    {"Pitch progression .............", 470, 568},
    {"Pitch with AmplitudeEnvelope ..", 470, 546},
    {"Amplitude Progression .........", 470, 524},
    {"OnBeat Hints ..................", 470, 502},
    {"Counting Hints ................", 470, 480},
    {"Scope .........................", 470, 458},
    {"SongPart Voice ................", 470, 370},
    {"Play GuitarChords .............", 470, 348},
    {"BeatClicks ....................", 470, 326},
    {"Play Accompaignment ...........", 470, 304},
    {"Replay Exercise ...............", 470, 160},
    {"Exit Replay ...................", 470, 138},
    {"Recording .....................", 470, 116},
};

std::string_view typeLine(int32_t type) {
    switch (type) {
        case pitchExercise: return "Exercise Type: Pitch";
        case rhythmExercise: return "Exercise Type: Rhythm";
        case loudnessExercise: return "Exercise Type: Loudness";
        case noteOkExercise: return "Exercise Type: NoteOk";
        case songExercise: return "Exercise Type: Song";
        case intervalFirstExercise:
        case intervalLastExercise: return "Exercise Type: Interval";
        default: return {};
    }
}

void drawContent() {
    drawCornerAnimation(screen.unit.frameCounter / 5);
    // Lesson 0, the value kQuit sets, is accepted as an index besides the lesson numbers; any
    // other value gives an empty title instead of being used as an index.
    const std::string_view title =
        (session.currentLesson == 0 || isLessonNumber(session.currentLesson)) ? lessonFolderNames[static_cast<std::size_t>(session.currentLesson)]
                                                            : std::string_view{};
    text(kBlack, std::string("Exercise Title: ") + std::string(title), 30, 630);
    text(kBlack, typeLine(songPlayhead.exerciseType), 470, 630);
    setColour(kRule);
    glBegin(GL_LINES);
    glVertex3f(25, 623, kFrameDepth);
    glVertex3f(930, 623, kFrameDepth);
    glEnd();
    for (const Box& box : kBoxes) {
        text(kSection, box.title, box.titleX, box.titleY);
        outline(box.left, box.right, box.bottom, box.top);
    }
    for (const Label& label : kLabels) text(kBlack, label.text, label.x, label.y);
    text(kBlack, teacherLabel(), 470, 436);
}

// ---- Options behind the widgets ----

int32_t onOffValue(bool option) { return option ? 0 : 1; }

// Toggles an on/off item and gives the option's new state.
bool toggle(Widget& item) {
    // On is stored as 0 and off as 1, the reverse of the usual reading and the same as in
    // onOffValue. A value of 1 becomes 0 here and the answer is true: the option is now on.
    item.value = item.value == 0 ? 1 : 0;
    item.state = WidgetState::idle;
    return item.value == 0;
}

// The numbers are those given in addEntries; 41 to 47 stand for displayToggles 0 to 6 in that
// order. The item is flipped first and the option takes the item's new state, so the two stay
// equal as long as defineWidgets started them equal. An unknown number changes nothing.
void toggleAction(int32_t action) {
    auto& d = widgets.displayToggles;
    switch (action) {
        case 56: songOptions.rhythmKick = toggle(widgets.rhythmKickToggle); break;
        case 57: songOptions.blindExercise = toggle(widgets.blindExerciseToggle); break;
        case 33: songOptions.playGuitarChords = toggle(widgets.guitarChordsToggle) ? 1 : 0; break;
        case 41: songOptions.showPitchProgression = toggle(d[0]); break;
        case 42: songOptions.showPitchWithAmplitude = toggle(d[1]); break;
        case 43: songOptions.showAmplitudeProgression = toggle(d[2]); break;
        case 44: songOptions.onBeatHints = toggle(d[3]); break;
        case 45: songOptions.countingHints = toggle(d[4]); break;
        case 46: songOptions.showScope = toggle(d[5]); break;
        case 47: songOptions.showTeacher = toggle(d[6]); break;
        case 49: songOptions.playAccompaniment = toggle(widgets.accompanimentToggle); break;
        default: break;
    }
}

template <std::size_t N>
std::span<const std::string_view> firstNames(const std::array<std::string_view, N>& names, std::size_t count) {
    // count is not checked against N, so a caller must not ask for more names than the array has.
    return std::span<const std::string_view>(names.data(), count);
}

// The way out for both replay and quit. setUpReplay runs while this is still the current screen;
// then focus and screen phase are reset, and the switch itself comes last. enter() takes the same
// steps for a direct start, except for the event frame.
void leave(int32_t next) {
    if (next == replayScreen) replay_screen::setUpReplay();
    frameClock.eventFrame = false;
    dropFocus();
    screen.unit.screenPhase = 0;
    session.currentScreen = next;
}

void runAction(int32_t action) {
    ScreenUnit& unit = screen.unit;
    switch (action) {
        case kReplay:
            frameClock.eventFrame = false;
            // The same test as in setUpReplayOptions, but a lesson that fails it here just keeps
            // the screen open instead of stopping the program.
            if (isLessonNumber(session.currentLesson) && !isFavouriteSongLesson(session.currentLesson)) leave(replayScreen);
            break;
        case kQuit:
            session.currentLesson = 0;
            leave(lessonMenuScreen);
            break;
        case kExport: {
            frameClock.eventFrame = false;
            std::string path;
            // A cancelled dialog leaves path empty, and the export then does nothing.
            chooseWavSaveFile(programFolder, path);
            exportTakeAsWav(path);
            break;
        }
        // This case and the others that open a list or a field return at once. They skip the
        // clean-up after the switch, which would empty the input prompt and the pending action
        // when the list or field has just been opened.
        case kSongPartVoiceList:
            openDropDownList(unit, kSongPartVoiceOwner, screen.voiceList, firstNames(voiceNames, 4), "Choose voice");
            return;
        case kBeatClicksList:
            openDropDownList(unit, kBeatClicksOwner, widgets.beatClicksList, firstNames(clickModeNames, 6),
                             "Choose Beat Clicks");
            return;
        case kCountOffList:
            openDropDownList(unit, kCountOffOwner, widgets.countOffList, firstNames(countOffModeNames, 5),
                             "Choose the Count-Off type");
            return;
        case kOpenPitchSensitivity:
            openNumberField(screen, widgets.pitchSensitivityField, "Enter the new pitch sensitivity");
            return;
        case kOpenBeatAccuracy:
            openNumberField(screen, widgets.beatAccuracyField, "Enter the new BeatAccuracy");
            return;
        default:
            toggleAction(action);
            break;
    }
    toolkit.inputPrompt.clear();
    unit.pendingAction = 0;
}

// item is stored as it comes and later used by defineWidgets, through nameOf, as an index into the
// same name table. The order of the names therefore fixes the meaning of a stored option. An
// unknown owner changes nothing.
void applyListItem(int32_t owner, int32_t item) {
    if (owner == kSongPartVoiceOwner) songOptions.songPartVoice = item;
    else if (owner == kBeatClicksOwner) songOptions.beatClicks = item;
    else if (owner == kCountOffOwner) songOptions.countOffMode = item;
}

// Applies a new sensitivity to the song already loaded. The cents value is stored first and the
// windows are set next; slurs get a pass of their own, so that widenSlurWindow finds all windows
// already renewed. Both passes include the entry at melodyNoteCount.
void resizePitchWindows() {
    pitchWindowCents = songOptions.PitchSensitivity;
    for (int32_t i = 0; i <= melodyNoteCount; ++i) setPitchWindow(i);
    for (int32_t i = 0; i <= melodyNoteCount; ++i) widenSlurWindow(i);
}

// Takes over a typed number. The commit functions give a value within their range whatever was
// typed, so after a bad entry the option holds the reset value and the caption is overwritten to
// match. Without an edited widget the option still changes and just the caption is left out.
// finishNumberEntry comes last, after the entry and its saved text have been read.
bool applyField(int32_t field) {
    Widget* edited = toolkit.editedWidget;
    const std::string entry = editText();
    switch (field) {
        case kTempoField: {
            const FieldCommit c = commitTempo(entry);
            tempo = c.value;
            if (edited) edited->caption = c.text;
            songTimingFromTempo();
            break;
        }
        case kTranspositionField: {
            const FieldCommit c = commitTransposition(entry);
            songOptions.transposition = c.value;
            if (edited) edited->caption = c.text;
            transposeSong();
            break;
        }
        case kPitchSensitivityField:
            // With waitTillHit on, the entry is dropped: the caption goes back to the saved text,
            // and neither the option nor the pitch windows change.
            if (songOptions.waitTillHit) {
                if (edited) edited->caption = toolkit.editSavedText;
                showFieldLine("Wait til Hit disables pitch sensitivity changes in replay");
            } else {
                const FieldCommit c = commitPitchSensitivity(entry);
                songOptions.PitchSensitivity = c.value;
                if (edited) edited->caption = c.text;
                resizePitchWindows();
                showFieldLine(c.line);
            }
            toolkit.inputPrompt.clear();
            break;
        case kBeatAccuracyField: {
            const FieldCommit c = commitBeatAccuracy(entry);
            songOptions.BeatAccuracy = c.value;
            if (edited) edited->caption = c.text;
            showFieldLine(c.line);
            toolkit.inputPrompt.clear();
            break;
        }
        default:
            break;
    }
    finishNumberEntry(screen);
    return true;
}

void keyboard(unsigned char key) {
    ScreenUnit& unit = screen.unit;
    // While a field is being edited it has the keyboard to itself. A key it does not take is
    // swallowed, so Return cannot start the replay or quit from inside a field.
    if (toolkit.activeInputField != 0) {
        if (toolkit.editedWidget && fieldTakesKey(toolkit.activeInputField, key, toolkit.editLength))
            toolkit.editedWidget->caption = applyEditKey(key);
        return;
    }
    if (key == kReturnKey && toolkit.focusedWidget == &screen.goButton) {
        unit.pendingAction = kReplay;
        return;
    }
    if (key == kReturnKey && toolkit.focusedWidget == &screen.exitButton) {
        unit.pendingAction = kQuit;
        return;
    }
    if (key == kReturnKey) setAlertText("Click \"Go\" to start replay", "or \"Quit\" to select new lesson", "");
    else setAlertText("Click \"Go\" or hit <Return>", "to start replay", "or \"Quit\" to select new lesson");
    toolkit.alertKind = 0;
}

void enter() {
    clearAlertLines();
    const bool fromOverview = replayFromScoreOverview;
    replayFromScoreOverview = false;
    toolkit.alertKind = 0;
    if (fromOverview && !songOptions.showOptionScreens) {
        // The replay starts at once with the lesson's options.
        dropFocus();
        screen.unit.screenPhase = 0;
        replay_screen::setUpReplay();
        session.currentScreen = replayScreen;
        return;
    }
    // The focus decides what Return does in keyboard(): after the score overview it starts the
    // replay, otherwise it quits to the lesson menu.
    moveFocus(fromOverview ? &screen.goButton : &screen.exitButton);
}

// Ties widgets to action numbers and hint texts. The list is cleared first, so setting the screen
// up again does not double the entries. A number given here needs a case in runAction or
// toggleAction, or the click has no effect.
void addEntries(ScreenUnit& unit) {
    auto& d = widgets.displayToggles;
    unit.widgets.clear();
    unit.widgets.emplace_back(&screen.goButton, kReplay, "start the exercice with the selected options");
    unit.widgets.emplace_back(&widgets.rhythmKickToggle, 56, "set Tuvko kicking the baton when a new note starts");
    unit.widgets.emplace_back(&widgets.blindExerciseToggle, 57,
                              "play the exercise from heart (no notes are shown)");
    WidgetEntry countOff(&widgets.countOffList, 0, "choose from the count off possibilities");
    // A list has 0 as its ordinary action and opens through leftPressAction instead.
    countOff.leftPressAction = kCountOffList;
    unit.widgets.push_back(countOff);
    WidgetEntry voice(&screen.voiceList, 0, "choose the voice of the melody team-player");
    voice.leftPressAction = kSongPartVoiceList;
    unit.widgets.push_back(voice);
    unit.widgets.emplace_back(&widgets.guitarChordsToggle, 33, "activate guitar chord accompaniment");
    WidgetEntry clicks(&widgets.beatClicksList, 0, "choose accompanying click counting");
    clicks.leftPressAction = kBeatClicksList;
    unit.widgets.push_back(clicks);
    unit.widgets.emplace_back(&widgets.accompanimentToggle, 49, "have an accompaniment playing along with you");
    unit.widgets.emplace_back(&widgets.pitchSensitivityField, kOpenPitchSensitivity,
                              "set the pitch sensitivity (Pitch deviation still counted as correct)");
    unit.widgets.emplace_back(&widgets.beatAccuracyField, kOpenBeatAccuracy,
                              "set beat accuracy (on beat deviation still counted as correct)");
    unit.widgets.emplace_back(&d[0], 41, "set the display to plot your pitch");
    unit.widgets.emplace_back(&d[1], 42, "set the display to plot the loudness around the pitch",
                              "set the display to plot the loudness around the pitch curve");
    unit.widgets.emplace_back(&d[2], 43, "show the amplitude progression",
                              "show the amplitude progression curve");
    unit.widgets.emplace_back(&d[3], 44, "show On-Beat feedback (correct, too early, too late)");
    unit.widgets.emplace_back(&d[4], 45, "display how to count the notes");
    unit.widgets.emplace_back(&d[5], 46, "see a scope-like loudness curve");
    unit.widgets.emplace_back(&d[6], 47, "hide Tuvko");
    unit.widgets.emplace_back(&screen.exitButton, kQuit, "return to the lessons choice menu");
    unit.widgets.emplace_back(&widgets.exportButton, kExport, "export the recording of this exercise");
}

ScreenUnit makeUnit() {
    ScreenUnit unit;
    unit.hooks.runAction = runAction;
    unit.hooks.runTemplateCode = releaseFocusBeforeTemplateCode;
    unit.hooks.applyListItem = applyListItem;
    unit.hooks.applyField = applyField;
    unit.hooks.keyboard = keyboard;
    unit.hooks.enter = enter;
    unit.hooks.drawContent = drawContent;
    return unit;
}

// An index below 0 or past the table gives an empty caption instead of a read outside the array.
std::string_view nameOf(std::span<const std::string_view> names, int32_t index) {
    return index >= 0 && index < static_cast<int32_t>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                      : std::string_view{};
}

// Reads captions and toggle values from songOptions and tempo, so the lesson's settings have to be
// in place before. The last argument of a call is the widget defined before it, which links them
// into a chain; the first has none, and the final step joins it to the export button. A widget
// added in the middle must name its predecessor and be named by its successor, or the ring loses a
// part.
void defineWidgets() {
    Widgets& w = widgets;
    auto& d = w.displayToggles;
    constexpr auto idle = WidgetState::idle;
    defineWidget(0, w.listenButton, WidgetKind::button, 330, 395, 568, 586, idle, 1, "Listen", nullptr);
    defineWidget(0, w.infoButton, WidgetKind::button, 330, 395, 546, 564, idle, 1, "Info", &w.listenButton);
    defineWidget(0, screen.goButton, WidgetKind::button, 750, 813, 160, 178, idle, 1, "Replay", &w.infoButton);
    defineWidget(0, w.referenceNoteList, WidgetKind::dropDown, 330, 450, 458, 476, idle, 1,
                 nameOf(referenceNoteModeNames, songOptions.referenceNoteMode), &screen.goButton);
    defineWidget(0, w.assistanceVoiceList, WidgetKind::dropDown, 330, 450, 436, 454, idle, 1,
                 nameOf(voiceNames, songOptions.assistanceVoice), &w.referenceNoteList);
    defineWidget(0, w.rhythmKickToggle, WidgetKind::radioItem, 330, 355, 414, 432, idle, onOffValue(songOptions.rhythmKick), "",
                 &w.assistanceVoiceList);
    defineWidget(0, w.blindExerciseToggle, WidgetKind::radioItem, 330, 355, 392, 410, idle,
                 onOffValue(songOptions.blindExercise), "", &w.rhythmKickToggle);
    defineWidget(0, w.waitTillHitToggle, WidgetKind::radioItem, 330, 355, 370, 388, idle, onOffValue(songOptions.waitTillHit),
                 "", &w.blindExerciseToggle);
    defineWidget(0, w.repeatToggle, WidgetKind::radioItem, 330, 355, 348, 366, idle,
                 onOffValue(songOptions.repeatUntilAccepted), "", &w.waitTillHitToggle);
    defineWidget(0, w.countOffList, WidgetKind::dropDown, 330, 450, 326, 344, idle, 1,
                 nameOf(countOffModeNames, songOptions.countOffMode), &w.repeatToggle);
    defineWidget(0, screen.voiceList, WidgetKind::dropDown, 750, 830, 370, 388, idle, 1,
                 nameOf(voiceNames, songOptions.songPartVoice), &w.countOffList);
    defineWidget(0, w.guitarChordsToggle, WidgetKind::radioItem, 750, 775, 348, 366, idle,
                 onOffValue(songOptions.playGuitarChords != 0), "", &screen.voiceList);
    defineWidget(0, w.beatClicksList, WidgetKind::dropDown, 750, 920, 326, 344, idle, 1,
                 nameOf(clickModeNames, songOptions.beatClicks), &w.guitarChordsToggle);
    defineWidget(0, w.accompanimentToggle, WidgetKind::radioItem, 750, 775, 304, 322, idle,
                 onOffValue(songOptions.playAccompaniment), "", &w.beatClicksList);
    defineWidget(kTranspositionField, w.transpositionField, WidgetKind::textField, 330, 370, 282, 300, idle, 1,
                 std::to_string(songOptions.transposition), &w.accompanimentToggle);
    defineWidget(kTempoField, w.tempoField, WidgetKind::textField, 330, 370, 304, 322, idle, 1,
                 std::to_string(tempo), &w.transpositionField);
    defineWidget(kPitchSensitivityField, w.pitchSensitivityField, WidgetKind::textField, 330, 370, 260, 278, idle, 1,
                 std::to_string(songOptions.PitchSensitivity), &w.tempoField);
    defineWidget(kBeatAccuracyField, w.beatAccuracyField, WidgetKind::textField, 330, 370, 238, 256, idle, 1,
                 std::to_string(songOptions.BeatAccuracy), &w.pitchSensitivityField);
    // Follows the order of actions 41 to 47 and of the labels from y 568 down. The loop below runs
    // over displayToggles, so that array must not be longer than these seven flags.
    const bool flags[7] = {songOptions.showPitchProgression, songOptions.showPitchWithAmplitude, songOptions.showAmplitudeProgression, songOptions.onBeatHints,
                           songOptions.countingHints, songOptions.showScope, songOptions.showTeacher};
    Widget* previous = &w.beatAccuracyField;
    for (std::size_t i = 0; i < d.size(); ++i) {
        // Rows are 22 apart and 18 high: for i = 3 the top is 520 and the bottom 502, the y of the
        // "OnBeat Hints" label.
        const int32_t top = 586 - 22 * static_cast<int32_t>(i);
        defineWidget(0, d[i], WidgetKind::radioItem, 750, 775, top - 18, top, idle, onOffValue(flags[i]), "",
                     previous);
        previous = &d[i];
    }
    defineWidget(0, screen.exitButton, WidgetKind::button, 750, 813, 138, 156, idle, 1, "Quit", previous);
    defineWidget(0, w.exportButton, WidgetKind::button, 750, 870, 116, 134, idle, 1, "Export", &screen.exitButton);
    // One ring: the first after the last.
    w.listenButton.next = &w.exportButton;
}

}  // namespace

OptionScreen screen{makeUnit(), {}, {}, {}, {}, {}};

// 40 and 200 are still taken; 39, 201 and an empty entry all become 80.
FieldCommit commitTempo(std::string_view text) { return commitInRange(text, "80", 40, 200, 80, "", ""); }

FieldCommit commitTransposition(std::string_view text) { return commitInRange(text, "0", -12, 12, 0, "", ""); }

// Takes 1 to 500. An empty entry gives 10 with the changed line, while 0, 501 or an unreadable
// text gives 50 with the reset line.
FieldCommit commitPitchSensitivity(std::string_view text) {
    return commitInRange(text, "10", 1, 500, 50, "-- !!! Pitch Sensitivity reset to default !!!! --",
                         "pitch sensitivity changed to ");
}

// The empty entry and the reset agree on 12 here, but the lines differ: empty reports a change, 25
// a reset.
FieldCommit commitBeatAccuracy(std::string_view text) {
    return commitInRange(text, "12", -20, 20, 12, "-- !!! BeatAccuracy reset to default !!!! --",
                         "BeatAccuracy changed to ");
}

// Editing keys pass at any length. A sign passes just as the first character, and a minus is kept
// for the transposition: "-5" can be typed there, while in the other fields the minus is refused
// and the 5 taken.
bool fieldTakesKey(int32_t field, unsigned char key, int32_t length) {
    if (isEditControlKey(key)) return true;
    if (key >= '0' && key <= '9') return true;
    if (length != 0) return false;
    return key == '+' || (key == '-' && field == kTranspositionField);
}

// "Tuvko " has 6 characters and gets 25 dots. A name that already fills the width would be left
// without dots.
std::string teacherLabel() {
    std::string label = std::string(kTeacherName) + " ";
    while (label.size() < kLabelWidth) label += '.';
    return label;
}

// The lesson is checked before any state changes. The settings are copied before defineWidgets
// reads them; in the other order the widgets would show the options of whatever was loaded before,
// and the first toggle would work from that old value.
void setUpReplayOptions() {
    if (!isLessonNumber(session.currentLesson) || isFavouriteSongLesson(session.currentLesson)) stopProgram(0, kStopNoLessonForReplay);
    copyCurrentLessonSettings(LessonCopy::replay);
    beginWidgetSetUp(screen.unit);
    setUpOptionUnit(screen, "Choose the options with which you want to replay the exercise");
    defineWidgets();
    addEntries(screen.unit);
    screen.unit.defaultHint = "Click \"Replay\" to start the replay";
}

}  // namespace vm::replay_options
