/*
 * Runs the screen on which a singer picks notes and options before a singing exercise.
 * setUpSingTheNoteOptions loads the learning box for the current user, lesson and mode, builds the
 * list of chosen notes from it and defines the widgets; entering the screen then loads the key
 * pictures and may start the exercise at once. Key clicks change just the list and the key flags,
 * and go later carries the list into the box, saves it and checks the number of cards. The unit's
 * hooks lead here from makeUnit, and they share songOptions, the learning box, `widgets` and
 * `choice`.
 */
#include "exercises/options/sing_the_note_options.h"

#include <GL/gl.h>

#include <numeric>
#include <span>
#include <string>

#include "core/lesson_kinds.h"
#include "core/program_state.h"
#include "core/stop.h"
#include "core/vocabulary.h"
#include "exercises/options/option_drawing.h"
#include "exercises/options/option_preview.h"
#include "media/shared_image_sets.h"
#include "music/lesson_settings.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/render/corner_animation.h"
#include "ui/gl_shapes.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"
#include "ui/text_editing.h"
#include "userdata/user_management.h"

namespace vm::sing_the_note_options {

Widgets widgets;
ChosenNotes choice;

namespace {

constexpr std::string_view kTitle = "Choose the options with which you want to do the exercise and click \"Go\"";
// The position of a caption is its voice number, so chooseVoice can store the item as it is. A
// change of order here would change the voice chosen.
constexpr std::array<std::string_view, 4> kVoiceCaptions{"mute", "flute", "male", "sinus"};
constexpr int32_t kLearningBoxPoints = 14;  // the points entry of the "LearningBox" exercise type
constexpr int32_t kLargeBoxPicture = 10;
constexpr float kPictureDepth = -12.0f;
constexpr int32_t kRegularTempo = 60;
constexpr int32_t kRegularAcceptMinimum = 75;

// The lesson's title line, made at set-up: the screen's own text, with
// nothing a screen before it left behind.
std::string lessonTitle;

// Screen keys count from 0 and key numbers from 3, so the view starts at element 3: key 12 of the
// screen is key number 15, C3.
std::span<uint8_t, kOptionKeyCount> keyFlags() {
    return std::span<uint8_t, kOptionKeyCount>(noteKeys.noteSelected.data() + 3, kOptionKeyCount);
}

// The second keys of C3, C4 and C5 wear the faces of their notes.
GLuint noteFace(int32_t k, bool lit) {
    // Keys 49, 50 and 51 are the second keys and borrow faces 12, 24 and 36: for key 50, 12 * (50
    // - 48) = 24.
    const auto face = static_cast<std::size_t>(k <= 48 ? k : 12 * (k - 48));
    return lit ? noteButtonLitTextures[face] : noteButtonTextures[face];
}

// The other key of the same note (C3, C4, C5 have two), or -1.
int32_t twinKey(int32_t k) {
    // Key 24 gives 48 + 2 = 50, and key 50 gives 12 * 2 = 24, so the two cases undo each other.
    if (k == 12 || k == 24 || k == 36) return 48 + k / 12;
    if (k >= 49 && k <= 51) return 12 * (k - 48);
    return -1;
}

// Sets a key and its twin together, so both keys of C3, C4 or C5 show the same choice. The two
// records have opposite senses: a chosen key has value 0, while its flag is 1.
void showKeyChosen(int32_t k, bool chosen) {
    for (const int32_t key : {k, twinKey(k)}) {
        if (key < 0) continue;
        widgets.noteButtons[static_cast<std::size_t>(key)].value = chosen ? 0 : 1;
        keyFlags()[static_cast<std::size_t>(key)] = chosen ? 1 : 0;
    }
}

// The faces load when the screen is entered, after the set-up that
// defined the keys, so the keys take their pictures then.
void loadFaces() {
    // The images come in numbered steps; the loop repeats until the loader reports that it is
    // done, and the faces are read after that.
    for (int32_t step = 0; !loadNoteButtonImages(step); ++step) {
    }
    for (int32_t k = 0; k < kOptionKeyCount; ++k) {
        Widget& key = widgets.noteButtons[static_cast<std::size_t>(k)];
        // Picture 0 is the lit one because a chosen key has value 0.
        key.image0Texture = noteFace(k, true);
        key.image1Texture = noteFace(k, false);
    }
}

// Counts the cards in the box, not the notes in the list. The two can differ until go has synced
// them.
int32_t totalCards() {
    const auto& counts = singing::learningBox.counts;
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// Both ways out of go, the refusal and the start, end with this.
void finishAction() {
    toolkit.inputPrompt.clear();
    screen.unit.pendingAction = 0;
}

// ---- Actions ----

void go() {
    const bool singing = isSingingLesson(session.currentLesson);
    // Stored before the count is checked: a refused Go keeps the new box.
    if (singing && syncLearningBox(singing::learningBox.grid, singing::learningBox.counts, choice.chosenNotesAtSetUp,
                                   choice.chosenNotes))
        saveLearningBox(session.currentUserNumber, singing::learningBox.singLessonIndex, songOptions.trainingsMode, singing::learningBox.grid);
    // Outside trainings mode the exercise runs with fixed values: tempo 60, an AcceptMinimum of 75
    // and neither pitch plot nor scope, whatever was set in trainings mode. The tempo is assigned
    // before the timing is worked out from it.
    if (songOptions.trainingsMode == 0) {
        tempo = kRegularTempo;
        songTimingFromTempo();
        songOptions.showPitchProgression = false;
        songOptions.showScope = false;
        songOptions.AcceptMinimum = kRegularAcceptMinimum;
    }
    if (singing) {
        // The remainder is the lesson's place among the six note counts: index 14 gives 2, which
        // calls for 5 notes.
        const int32_t k = singing::learningBox.singLessonIndex % 6;
        if (!noteCountRulePasses(totalCards(), k, songOptions.trainingsMode)) {
            const auto alert = noteCountAlert(k, songOptions.trainingsMode);
            setAlertText(alert[0], alert[1], "");
            // The box already holds these notes. Without this line the next Go would compare with
            // the older list and give the added notes second cards.
            choice.chosenNotesAtSetUp = choice.chosenNotes;
            finishAction();
            return;
        }
    }
    clearAlertLines();
    startExercise(screen);
    finishAction();
}

// The list is edited before a new key is lit, so a full list leaves the key dark and shows an
// alert instead. A note sounds just when it is added. A lit key whose note is missing from the
// list means that keys and list disagree, and the program stops.
void switchNoteKey(int32_t k) {
    Widget& key = widgets.noteButtons[static_cast<std::size_t>(k)];
    const int32_t note = keyNote(k);
    if (key.value == 0) {
        showKeyChosen(k, false);
        if (!removeChosenNote(choice, note)) stopProgram(0, kStopChosenNoteMissing);
    } else if (!addChosenNote(choice, note)) {
        setAlertText(kTooManyNotesAlert, "", "");
    } else {
        showKeyChosen(k, true);
        previewNote(note);
    }
    key.state = WidgetState::idle;
}

// A toggle holds the negation of its option: value 0 is on.
bool flipToggle(Widget& toggle) {
    // Read before the flip: a nonzero value was off, so the option is now on and true is returned
    // for the caller to store.
    const bool on = toggle.value != 0;
    toggle.value = on ? 0 : 1;
    toggle.state = WidgetState::idle;
    return on;
}

// A false result tells the caller that the action is not one of this screen's toggles.
bool runOwnAction(int32_t action) {
    switch (action) {
        case kPitchPlotAction: songOptions.showPitchProgression = flipToggle(widgets.pitchPlotToggle); return true;
        // The choice is stored twice: go switches showScope off outside trainings mode but leaves
        // scopeChoice as it is.
        case kScopeAction: songOptions.showScope = songOptions.scopeChoice = flipToggle(widgets.scopeToggle); return true;
        case kShortPauseAction: songOptions.shortPause = flipToggle(widgets.shortPauseToggle); return true;
        case kAmplitudePlotAction: songOptions.showAmplitudeProgression = flipToggle(widgets.amplitudePlotToggle); return true;
        default: return false;
    }
}

// Joins each opening action to its field and prompt. The prompts come from the same rules that
// later check the entry.
const std::array<FieldOpener, 3> kFields{
    {{kOpenAcceptMinimumField, &widgets.acceptMinimumField, singFieldRule(SingField::acceptMinimum).prompt},
     {kOpenRandomPickField, &widgets.randomPickField, singFieldRule(SingField::randomPick).prompt},
     {kOpenTempoField, &widgets.tempoField, singFieldRule(SingField::tempo).prompt}}};

void runAction(int32_t action) {
    runOptionAction(screen,
                    {.go = go,
                     .fields = kFields,
                     .openVoiceList = [](OptionScreen& s) { openVoiceList(s, kVoiceCaptions); },
                     // The other mode has a box of its own; what was chosen since
                     // the last Go is dropped and nothing is stored.
                     .trainingsModeSwitched = setUpSingTheNoteOptions,
                     .runOwn = runOwnAction,
                     .switchKey = switchNoteKey},
                    action);
}

// An item from another list or outside the captions is ignored, and the voice stays as it was.
void chooseVoice(int32_t owner, int32_t item) {
    if (owner != kVoiceListOwner || item < 0 || item >= static_cast<int32_t>(kVoiceCaptions.size())) return;
    songOptions.assistanceVoice = item;
}

bool applyField(int32_t field) {
    // The field number is the style given in defineScreenWidgets, where 1, 2 and 3 match the
    // SingField values. A rejected text comes back as the fallback, so the value is stored in
    // either case, and entry.line tells the user which it was.
    const SingFieldEntry entry = readSingField(static_cast<SingField>(field), editText());
    switch (static_cast<SingField>(field)) {
        case SingField::acceptMinimum:
            songOptions.AcceptMinimum = entry.value;
            break;
        case SingField::randomPick:
            songOptions.randomPickFromAllBins = entry.value;
            break;
        case SingField::tempo:
            songOptions.optionsTempoEntry = entry.value;
            // The timing is worked out from tempo, so tempo must be assigned first.
            tempo = songOptions.optionsTempoEntry;
            songTimingFromTempo();
            break;
    }
    showFieldLine(entry.line);
    finishNumberEntry(screen);
    return true;
}

bool runTemplateCode(int32_t action) {
    // An entry left with Escape has its old text back and no field to apply.
    if (action == editInProgress && toolkit.editFinished && toolkit.activeInputField == 0)
        setAlertText("", "Click \"Go\" to start the lesson", "with the selected options");
    return releaseFocusBeforeTemplateCode(action);
}

// ---- Entering ----

void enter() {
    // Loaded before the early return and before a possible start, so the keys have their pictures
    // whichever way this method ends.
    loadFaces();
    moveFocus(&screen.goButton);
    if (songOptions.showOptionScreens) return;
    // Options switched off: the screen shows only when the stored box does
    // not suit the lesson.
    if (!isSingingLesson(session.currentLesson) || boxSuitsLesson()) startExercise(screen);
}

// ---- Drawing ----

void drawPicture(GLuint texture, int32_t x, int32_t y, bool alphaTested) {
    // The shift to x, y is undone by the matching pop, so it does not move what is drawn next.
    glPushMatrix();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0f);
    // Full white leaves the picture's own colours untinted when the texture is multiplied with it.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (alphaTested) {
        glEnable(GL_ALPHA_TEST);
        // Drops pixels with an alpha of 0.1 or less entirely, where blending alone would still
        // write their depth.
        glAlphaFunc(GL_GREATER, 0.1f);
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    // The size follows from the texture itself: the large learning-box picture is 512 units square
    // and any other picture 128.
    const float size = texture == learningBoxTextures[kLargeBoxPicture] ? 512.0f : 128.0f;
    texturedQuad(0, 0, size, size, kPictureDepth);
    if (alphaTested) glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    // Culling stays off for the screens that follow, whose shapes are not
    // all wound the same way.
    glDisable(GL_CULL_FACE);
    glPopMatrix();
}

// The labels share their heights with the widgets of defineScreenWidgets: "Play Note" at 229
// belongs to the voice list at 229. A widget that moves needs its label moved as well.
void drawPanels() {
    drawOptionLine(kOptionRule, 15, 697, 1100, 697, -11.0f);
    drawOptionText(kOptionGreen, "Select the notes to include in the test by clicking on the desired notes: ", 30, 665);
    drawOptionOutline(kOptionGreen, 25, 615, 292, 658);
    drawOptionText(kOptionGreen, "Trainings mode: ", 70, 265);
    drawOptionOutline(kOptionGreen, 25, 928, 185, 252);
    drawOptionText(kOptionBlack, "Show Pitch Progression ...", 30, 229);
    drawOptionText(kOptionBlack, "Show Scope ...............", 30, 209);
    drawOptionText(kOptionBlack, "Random note every ........", 30, 189);
    drawOptionText(kOptionBlack, "Play Note ...............", 340, 229);
    drawOptionText(kOptionBlack, "Accept as correct mimimum", 340, 209);
    drawOptionText(kOptionBlack, "No Animation Pause ......", 340, 189);
    drawOptionText(kOptionBlack, "Show loudness ...", 720, 229);
    drawOptionText(kOptionBlack, "Tempo ...........", 720, 209);
    drawOptionText(kOptionGreen, "Control:", 470, 167);
    drawOptionPolygon(kOptionGreen, {{465, 160}, {928, 160}, {928, 110}, {465, 110}});
    drawOptionText(kOptionBlack, "Start Exercise ................ ", 470, 140);
    drawOptionText(kOptionBlack, "Change Lesson ................. ", 470, 116);
}

void drawContent() {
    // Dividing the frame counter by 5 holds each animation step for five frames.
    drawCornerAnimation(screen.unit.frameCounter / 5);
    drawOptionText(kOptionBlack, lessonTitle, 20, 702);
    drawPanels();
    // All 18 slots are passed on; drawChosenNoteCard leaves out those that hold 74.
    for (int32_t slot = 1; slot <= kMostChosenNotes; ++slot)
        drawChosenNoteCard(choice.chosenNotes[static_cast<std::size_t>(slot)], slot);
    constexpr Rgba kGrey{0.5f, 0.5f, 0.5f, 0.4f};
    drawOptionLine(kGrey, 950, 187, 1093, 187, -11.0f);
    drawOptionLine(kGrey, 1093, 187, 1093, 687, -11.0f);
    drawOptionLine(kGrey, 1093, 687, 950, 687, -11.0f);
    drawOptionLine(kGrey, 950, 687, 950, 187, -11.0f);
    drawLearningBoxPicture();
}

// ---- Widgets ----

bool inTrainingsMode() { return songOptions.trainingsMode != 0; }

void addEntries(ScreenUnit& unit) {
    // The set-up runs again when trainings mode is switched, so the old entries go first;
    // otherwise each widget would be entered twice.
    unit.widgets.clear();
    unit.widgets.emplace_back(&screen.goButton, kOptionGo, "start the exercice with the selected options");
    unit.widgets.emplace_back(&screen.trainingsModeToggle, kOptionTrainingsMode, "activate trainingsmode options");
    WidgetEntry voice(&screen.voiceList, 0, "choose the voice", "", inTrainingsMode);
    // Opens on the press of the left button, while the ordinary action given above is 0.
    voice.leftPressAction = kOptionVoiceList;
    unit.widgets.push_back(voice);
    unit.widgets.emplace_back(&widgets.acceptMinimumField, kOpenAcceptMinimumField,
                              "set a new AcceptMinimum (between 30 and 200)", "", inTrainingsMode);
    unit.widgets.emplace_back(&widgets.randomPickField, kOpenRandomPickField,
                              "set Random pick from all bins (between 30 and 200)",
                              "set random pick from all bins (between 30 and 200)", inTrainingsMode);
    unit.widgets.emplace_back(&widgets.tempoField, kOpenTempoField,
                              "set the tempo (between 30 and 200 beats per minute)", "", inTrainingsMode);
    unit.widgets.emplace_back(&widgets.pitchPlotToggle, kPitchPlotAction, "set the display to plot your pitch", "",
                              inTrainingsMode);
    unit.widgets.emplace_back(&widgets.amplitudePlotToggle, kAmplitudePlotAction,
                              "set the display to plot your amplitude", "set the display to plot your amplitudeh",
                              inTrainingsMode);
    unit.widgets.emplace_back(&widgets.scopeToggle, kScopeAction, "see a scope-like loudness curve", "",
                              inTrainingsMode);
    unit.widgets.emplace_back(&widgets.shortPauseToggle, kShortPauseAction, "shorten time to next exercise",
                              "shorten the time between exercises", inTrainingsMode);
    for (int32_t k = 0; k < kOptionKeyCount; ++k)
        unit.widgets.emplace_back(&widgets.noteButtons[static_cast<std::size_t>(k)], singKeyPlace(k).releaseAction,
                                  "include/exclude the note " + keyNoteName(k));
    addExitEntries(screen);
}

std::string_view voiceCaption(int32_t voice) {
    if (voice < 0 || voice >= static_cast<int32_t>(voiceNames.size())) return {};
    return voiceNames[static_cast<std::size_t>(voice)];
}

// Turns the option into the toggle's inverted value: on is 0, the same sense flipToggle uses.
void defineToggle(Widget& toggle, int32_t x, int32_t y, bool on, Widget* previous) {
    defineWidget(0, toggle, WidgetKind::radioItem, x, x + 25, y, y + 18, WidgetState::idle, on ? 0 : 1, "", previous);
}

void defineField(int32_t style, Widget& field, int32_t x, int32_t y, int32_t value, Widget* previous) {
    defineWidget(style, field, WidgetKind::textField, x, x + 40, y, y + 18, WidgetState::idle, 1, std::to_string(value),
                 previous);
}

void defineScreenWidgets() {
    // Go names a button that is defined at the very end; that closes the chain into a ring, and
    // just its address is needed here. The values, texts and key flags are read while the widgets
    // are defined, so the options and the note list must be complete before this call.
    defineWidget(0, screen.goButton, WidgetKind::button, 730, 793, 140, 158, WidgetState::idle, 1, "Go",
                 &screen.changeLessonButton);
    defineWidget(0, screen.voiceList, WidgetKind::dropDown, 570, 690, 229, 247, WidgetState::idle, 1,
                 voiceCaption(songOptions.assistanceVoice), &screen.goButton);
    defineToggle(screen.trainingsModeToggle, 30, 260, songOptions.trainingsMode != 0, &screen.voiceList);
    defineField(1, widgets.acceptMinimumField, 570, 209, songOptions.AcceptMinimum, &screen.trainingsModeToggle);
    defineField(2, widgets.randomPickField, 270, 189, songOptions.randomPickFromAllBins, &widgets.acceptMinimumField);
    defineField(3, widgets.tempoField, 872, 209, songOptions.optionsTempoEntry, &widgets.randomPickField);
    defineToggle(widgets.pitchPlotToggle, 270, 229, songOptions.showPitchProgression, &widgets.tempoField);
    defineToggle(widgets.amplitudePlotToggle, 872, 229, songOptions.showAmplitudeProgression, &widgets.pitchPlotToggle);
    defineToggle(widgets.scopeToggle, 270, 209, songOptions.showScope, &widgets.amplitudePlotToggle);
    defineToggle(widgets.shortPauseToggle, 570, 189, songOptions.shortPause, &widgets.scopeToggle);
    // The returned widget ends the chain of keys, and Exit follows it.
    Widget* previous = defineKeys(widgets.noteButtons, keyFlags(), noteFace, &widgets.shortPauseToggle, singKeyPlace);
    defineWidget(0, screen.exitButton, WidgetKind::button, 855, 918, 116, 134, WidgetState::idle, 1, "Exit", previous);
    defineWidget(0, screen.changeLessonButton, WidgetKind::button, 730, 850, 116, 134, WidgetState::idle, 1,
                 "ChangeLesson", &screen.exitButton);
}

ScreenUnit makeUnit() {
    ScreenUnit unit;
    unit.hooks.runAction = runAction;
    unit.hooks.runTemplateCode = runTemplateCode;
    unit.hooks.applyListItem = chooseVoice;
    unit.hooks.applyField = applyField;
    // The lambda names `screen`, which is itself still being built from this unit; that works
    // because the body runs later, when a key is pressed.
    unit.hooks.keyboard = [](unsigned char key) { optionScreenKeyboard(screen, key); };
    unit.hooks.enter = enter;
    unit.hooks.drawContent = drawContent;
    unit.hooks.afterFrame = tickOptionPreview;
    return unit;
}

}  // namespace

OptionScreen screen{makeUnit(), {}, {}, {}, {}, {}};

// Moves each key 5 to the left and 30 up from the common keyboard. The action number is left
// alone, so clicks are handled as on other screens.
KeyPlace singKeyPlace(int32_t k) {
    KeyPlace place = keyPlace(k);
    place.xLeft -= 5;
    place.xRight -= 5;
    place.yBottom += 30;
    place.yTop += 30;
    return place;
}

CardPlace chosenCardPlace(int32_t slot) {
    // Three cards to a row, rows going down, with slots counted from 1: slot 5 gives column 1 and
    // row 1, so x = 960 + 45 = 1005 and y = 604 - 83 = 521. Slot 18 ends at y = 189, just above
    // the frame's lower line at 187.
    return {960 + 45 * ((slot - 1) % 3), 604 - 83 * ((slot - 1) / 3)};
}

bool boxSuitsLesson() {
    if (!isSingingLesson(session.currentLesson)) return false;
    return noteCountRulePasses(totalCards(), singing::learningBox.singLessonIndex % 6, songOptions.trainingsMode);
}

void setUpSingTheNoteOptions() {
    beginWidgetSetUp(screen.unit);
    setUpOptionUnit(screen, kTitle);
    copyCurrentLessonSettings(LessonCopy::singTheNote);
    // listBoxNotes adds to the list, counts and flags, so all three are emptied first. When the
    // mode is switched, this also drops the notes of the other mode.
    choice = {};
    singing::learningBox.counts = {};
    noteKeys.noteSelected.fill(0);
    songOptions.randomPickFromAllBins = 10;
    songOptions.optionsTempoEntry = kRegularTempo;
    songOptions.showAmplitudeProgression = true;

    const int32_t lesson = session.currentLesson;
    lessonTitle = singTheNoteTitle(lesson);  // none for a lesson outside 3..68
    // Must come before the box is loaded, because the index selects the stored box. Without a
    // result the earlier index stays.
    if (const std::optional<int32_t> index = singLessonIndexOf(songOptions.PitchSensitivity, lesson))
        singing::learningBox.singLessonIndex = *index;
    // Only a singing lesson has a learning box; for any other lesson the
    // screen lists no notes and stores nothing.
    if (isSingingLesson(lesson)) {
        loadLearningBox(session.currentUserNumber, singing::learningBox.singLessonIndex, songOptions.trainingsMode, singing::learningBox.grid);
        listBoxNotes(singing::learningBox.grid, choice, singing::learningBox.counts, noteKeys.noteSelected);
    }
    // Taken after the list is built, so a Go without edits finds no difference and saves nothing.
    choice.chosenNotesAtSetUp = choice.chosenNotes;
    exercisePoints[kLearningBoxPoints] = learningBoxPoints(singing::learningBox.counts);

    // Comes after the options and flags are final, since the widgets take their texts and states
    // from them.
    defineScreenWidgets();
    addEntries(screen.unit);
    session.lessonTextFont = kFont9By15;
}

void drawLearningBoxPicture() { drawPicture(learningBoxTextures[kLargeBoxPicture], 650, 340, false); }

void drawChosenNoteCard(int32_t note, int32_t slot, bool alphaTested) {
    // The 74 of an empty slot falls outside 3..51 and draws nothing; the check also keeps the
    // index below within the faces of the notes.
    if (note < 3 || note > 51) return;
    const CardPlace place = chosenCardPlace(slot);
    // Faces count from 0 and notes from 3, so note 15 shows face 12, the unlit picture of the C3
    // key.
    drawPicture(noteButtonTextures[static_cast<std::size_t>(note - 3)], place.x, place.y, alphaTested);
}

}  // namespace vm::sing_the_note_options
