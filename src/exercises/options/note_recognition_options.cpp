/*
 * Runs the options screen of the note recognition lessons, built on the same shared recognition
 * functions as the interval screen. The set-up loads the user's stored selection, defines the
 * widgets and lists their actions; runAction then passes an action to the shared handling, which
 * is given this screen's own functions to call. The flags by key are not kept here but in
 * noteKeys, while the stored record is in selection. Go writes the record, checks it, hands the
 * choices to the pitch identification and starts the exercise, in that order.
 */
#include "exercises/options/note_recognition_options.h"

#include <span>
#include <string>

#include "core/lesson_kinds.h"
#include "core/program_state.h"
#include "exercises/options/option_keyboard.h"
#include "exercises/options/option_preview.h"
#include "exercises/options/recognition_options.h"
#include "exercises/recognition/pitch_identification.h"
#include "media/shared_image_sets.h"
#include "music/song_options.h"
#include "song/render/corner_animation.h"
#include "ui/text_editing.h"
#include "userdata/user_management.h"

namespace vm::note_recognition_options {

Widgets widgets;
Selection selection;

namespace {

// Action numbers belong to one screen: 47 is the first play mode on the interval screen.
constexpr int32_t kRehearAction = 47;

// The flags are kept by note, counted from A1 = 0, while the keys begin at C2, which is note 3.
// Key k therefore works on entry k + 3, and noteSelected needs at least kOptionKeyCount + 3
// entries.
KeyboardSelection keyboard() {
    return {widgets.noteButtons, std::span<uint8_t, kOptionKeyCount>(noteKeys.noteSelected.data() + 3, kOptionKeyCount),
            selection.noteRecognitionSelection};
}

// The same entries as in keyboard(), for reading only. Both must keep the same offset, or the keys
// would be drawn with the state of other notes.
std::span<const uint8_t, kOptionKeyCount> keySelection() {
    return std::span<const uint8_t, kOptionKeyCount>(noteKeys.noteSelected.data() + 3, kOptionKeyCount);
}

// The second keys of C3, C4 and C5 wear the faces of their notes.
GLuint noteFace(int32_t k, bool lit) {
    // Keys 49, 50 and 51 give faces 12, 24 and 36.
    const auto face = static_cast<std::size_t>(k <= 48 ? k : 12 * (k - 48));
    return lit ? noteButtonLitTextures[face] : noteButtonTextures[face];
}

// Loads the images in one call, raising step until the loader reports that it is done.
void loadFaces() {
    for (int32_t step = 0; !loadNoteButtonImages(step); ++step) {
    }
}

void go() {
    resetRegularTiming();
    // Stored before the check: a refused Go keeps the user's choice.
    const int32_t category = noteSelectionCategory(session.currentLesson);
    // A lesson with category 0 has no record, so nothing is written for it.
    if (category != 0) writeNoteSelectionRecord(session.currentUserNumber, category, selection.noteRecognitionSelection);
    if (checkChosenKeys(selection.noteRecognitionSelection)) {
        // The pitch identification asks only the keys switched on here.
        if (category != 0)
            pitch_identification::takeChoices(selection.noteRecognitionSelection, noteKeys.noteSelected,
                                              recognitionChoices.rehearButtons);
        // Comes after takeChoices, so the choices are handed over before the exercise starts.
        // Lessons without a category start too, but without handing anything over.
        startExercise(screen);
    }
    toolkit.inputPrompt.clear();
    screen.unit.pendingAction = 0;
}

// Previews the note only when switchKey returns true.
void switchNoteKey(int32_t k) {
    if (switchKey(keyboard(), k)) previewNote(keyNote(k));
}

bool runOwnAction(int32_t action) {
    if (action == kRehearAction) switchRehearToggle(widgets.rehearToggle);
    else return runPresetAction(keyboard(), widgets.excludeOctaveButtons, widgets.cMajorButtons, action);
    return true;
}

// After a switch of trainings mode the selection is loaded again for the half that the new mode
// names.
void runAction(int32_t action) {
    runRecognitionAction(screen, widgets.timeLimitField, widgets.tempoField,
                         {.go = go,
                          .trainingsModeSwitched = [] { loadNoteSelection(songOptions.trainingsMode); },
                          .runOwn = runOwnAction,
                          .switchKey = switchNoteKey},
                         action);
}

void drawContent() {
    drawCornerAnimation(screen.unit.frameCounter / 5);
    drawRecognitionTexts(songOptions.trainingsMode != 0
                             ? "Select the notes to exclude in the test by clicking on the desired notes: "
                             : "To change the range of tested notes, click on Trainingsmode",
                         229);
    setKeyFaces(widgets.noteButtons, noteFace, songOptions.trainingsMode != 0);
    drawKeys(widgets.noteButtons, keySelection(), noteFace);
}

std::string keyPurpose(int32_t k) { return "include/exclude the note " + keyNoteName(k); }

// Emptied before it is filled, since each set-up calls this again.
void addEntries() {
    screen.unit.widgets.clear();
    addRecognitionFrameEntries(screen, widgets.timeLimitField, widgets.tempoField);
    screen.unit.widgets.emplace_back(&widgets.rehearToggle, kRehearAction, "get rehear buttons for your answer");
    addPresetEntries(screen.unit, widgets.excludeOctaveButtons, widgets.cMajorButtons, inTrainingsMode);
    addRecognitionKeyEntries(screen.unit, widgets.noteButtons, keyPurpose);
    addExitEntries(screen);
}

ScreenUnit makeUnit() { return makeRecognitionUnit<screen, go, loadFaces>(runAction, drawContent); }

}  // namespace

OptionScreen screen{makeUnit(), {}, {}, {}, {}, {}};

// Used as a slot in the same record functions as intervalSelectionSlot, so the results must stay
// clear of that function's 75 to 97.
int32_t noteSelectionCategory(int32_t lesson) { return isNoteRecognitionLesson(lesson) ? lesson - 2 : 0; }

// Clearing comes first so that a lesson without a record shows all keys included, not what the
// lesson before left behind.
void loadNoteSelection(uint8_t half) {
    NoteSelectionRecord& record = selection.noteRecognitionSelection;
    record.excluded.fill(0);
    record.trainingExcluded.fill(0);
    if (const int32_t category = noteSelectionCategory(session.currentLesson); category != 0)
        readNoteSelectionRecord(session.currentUserNumber, category, record);
    showSelectionHalf(keyboard(), half);
}

void setUpNoteRecognitionOptions() {
    beginWidgetSetUp(screen.unit);
    setUpOptionUnit(screen, "Choose the options with which you want to do the exercise and click \"Go\"");
    setUpRecognitionValues();
    // Has to come before defineKeys, which reads the flags that this sets.
    loadNoteSelection(0);

    defineRecognitionFrameWidgets(screen, widgets.timeLimitField, widgets.tempoField, screen.changeLessonButton);
    // Value 0 shows the toggle as on, so the rehear choice is turned round here.
    defineWidget(0, widgets.rehearToggle, WidgetKind::radioItem, 570, 595, 702, 720, WidgetState::idle,
                 recognitionChoices.rehearButtons != 0 ? 0 : 1, "", &widgets.tempoField);
    definePresetButtons(widgets.excludeOctaveButtons, widgets.cMajorButtons, &widgets.rehearToggle);
    // defineKeys returns the widget that the Exit button follows; the chain ends with
    // changeLessonButton, which was already given to the frame widgets above.
    Widget* last = defineKeys(widgets.noteButtons, keySelection(), noteFace, &widgets.cMajorButtons[3]);
    defineWidget(0, screen.exitButton, WidgetKind::button, 855, 918, 116, 134, WidgetState::idle, 1, "Exit", last);
    defineWidget(0, screen.changeLessonButton, WidgetKind::button, 730, 850, 116, 134, WidgetState::idle, 1,
                 "ChangeLesson", &screen.exitButton);
    addEntries();
}

}  // namespace vm::note_recognition_options
