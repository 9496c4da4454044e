/*
 * Drives the walk-through part of the lesson as timed pages: options screen, exercise screen,
 * question, feedback, sample song and singing training. Each page pairs a row table (narration,
 * balloon, teacher position by frame range) with an event table that calls functions at given
 * frames, and walkThroughScript hands out the pair for a topic. The event functions change only
 * shared state, chiefly lessonState.walkThrough, songOptions and songClock, or call sound and
 * loading code. Simulated clicks just animate a widget; what the click achieves is a separate
 * event at or shortly after the press. Pages lean on earlier set-up: prepareIntervalExercise fills
 * the melody name table that the exercise page and the sample song read.
 */
#include "lessons/intervals_instructions/walk_through.h"

#include <AL/al.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/program_state.h"
#include "exercises/recognition/interval_identification.h"
#include "exercises/recognition/interval_melody_cache.h"
#include "exercises/recognition/interval_sing_training.h"
#include "exercises/recognition/melody_names.h"
#include "lessons/narration_clips.h"
#include "lessons/song_staff.h"
#include "music/generated_songs.h"
#include "music/song_copies.h"
#include "music/transposition.h"
#include "song/engine/song_clock.h"
#include "lessons/intervals_instructions/lesson.h"
#include "lessons/intervals_instructions/lesson_media.h"
#include "lessons/intervals_instructions/narration_table.h"
#include "lessons/intervals_instructions/pages.h"
#include "media/media_tables.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/engine/voice_players.h"
#include "exercises/options/option_keyboard.h"
#include "exercises/options/recognition_options.h"
#include "exercises/singing/learning_box.h"
#include "media/shared_image_sets.h"
#include "userdata/user_management.h"
#include "core/vocabulary.h"

namespace vm::intervals_instructions {

void readLessonMelodyNameFile(MelodyNameTable& table) { readMelodyNameTable(table, kLessonMelodyNameStops); }
// The set-up reads the names through this pointer, so another reader can be put in its place; it
// starts out as the file reader above and must not be null when prepareIntervalExercise runs.
void (*readLessonMelodyNames)(MelodyNameTable& table) = readLessonMelodyNameFile;

namespace {

// Notes are numbered in half steps, so adding an interval is plain addition: C4 is 15 + 12 = 27,
// and the octave above it is 27 + 12 = 39.
constexpr int32_t kC3 = 15;
constexpr int32_t kC4 = 27;
constexpr int32_t kOctave = 12;
constexpr int32_t kClickNarration = 2;
constexpr int32_t kFirstRowKey7 = 7;

// ---- The simulated clicks ----

Widget& trainingsBox() { return lessonState.walkThrough.trainingsModeBox; }
// The click table stores these accessors and not widgets, so each use reaches the widget as it
// currently stands in lessonState, even after a set-up has assigned it anew.
Widget& key26() { return lessonState.walkThrough.intervalKeys[26]; }
Widget& unisonKey() { return lessonState.walkThrough.intervalKeys[0]; }
Widget& optionsGo() { return lessonState.walkThrough.optionsGo; }
Widget& harmonicToggle() { return lessonState.walkThrough.harmonicToggle; }
Widget& correctAnswer() { return lessonState.walkThrough.correctAnswerButton; }
Widget& ascendingMelody() { return lessonState.walkThrough.ascendingMelodyButton; }
Widget& minus() { return lessonState.walkThrough.minusButton; }
Widget& singGo() { return lessonState.walkThrough.singGoButton; }

// Each entry gives a widget and the frames at which it is pointed at, pressed and released. The
// first click on key 26, for example, hovers at 7579, goes down at 7599 and comes up at 7605.
// These frames must also appear in the page's event table with simulateClick, since nothing else
// acts on them; change a number in one place and the other has to follow.
constexpr SimulatedClick kClicks[] = {
    {trainingsBox, 7455, 7482, 7485},          {key26, 7579, 7599, 7605},
    {key26, 7766, 7773, 7779},                 {optionsGo, 8813, 8833, 8839},
    {unisonKey, 10044, 10064, 10070},          {harmonicToggle, 11422, 11442, 11448},
    {correctAnswer, 11492, 11512, 11518},      {ascendingMelody, 11873, 11893, 11899},
    {minus, 12568, 12578, 12585},              {minus, 12588, 12598, 12605},
    {minus, 12608, 12628, 12634},              {singGo, 12746, 12756, 12763},
};

// The pointer moves onto a widget, presses it (the click sound) and lets go.
void simulateClick(int32_t frame) {
    // The whole table is searched without stopping at a match, because one widget may have several
    // entries: the Minus button has three and key 26 has two. Frames are compared for equality, so
    // a call on a frame that is not listed changes nothing.
    for (const SimulatedClick& c : kClicks) {
        Widget& w = c.widget();
        if (frame == c.pointed) w.state = WidgetState::hovered;
        if (frame == c.pressed) {
            w.state = WidgetState::leftPressed;
            // The click sound goes out as a narration clip, so it uses the same path as the
            // teacher's words.
            lesson.output.playNarration(lesson, kClickNarration);
        }
        if (frame == c.released) w.state = WidgetState::idle;
    }
}

// ---- The set-ups ----

void place(Widget& w, int32_t xLeft, int32_t xRight, int32_t yBottom, int32_t yTop) {
    // Coordinates are given as left, right, bottom, top, with y growing upwards. State, value and
    // caption are left as they were, so a widget can be moved without losing its selection.
    w.xLeft = xLeft;
    w.xRight = xRight;
    w.yBottom = yBottom;
    w.yTop = yTop;
}

// The 52 keys are four rows of twelve (0 to 47) and four more in a thirteenth column (48 to 51).
// Only their rectangles change here; intervalKeyPlace does the arithmetic.
void moveKeys(int32_t layout) {
    for (int32_t k = 0; k < 52; ++k) {
        const KeyPlace p = intervalKeyPlace(k, layout);
        place(lessonState.walkThrough.intervalKeys[static_cast<std::size_t>(k)], p.xLeft, p.xRight, p.yBottom, p.yTop);
    }
}

// The interval keys' faces, loaded in one go.
void loadIntervalKeys() {
    // The loader works in steps and returns true once it has finished. The limit of 200 ends the
    // loop after at most 201 calls should it never do so, and the set-up then carries on with
    // whatever has been loaded.
    for (int32_t step = 0; step <= 200 && !lesson.output.loadIntervalButtonStep(step); ++step) {
    }
}

// The first row's key 7: selected (a lit key shows value 0) or not.
void selectFirstRowKey7(bool selected) {
    // The selection is held in three places that have to agree: the walk-through's own flag, the
    // mock exercise's selection array (1 for selected) and the key's value, which runs the other
    // way round (0 for selected).
    lessonState.walkThrough.firstRowKey7Selected = selected;
    lessonState.exerciseMock.intervalNoteSelected[kFirstRowKey7] = selected ? 1 : 0;
    lessonState.walkThrough.intervalKeys[kFirstRowKey7].value = selected ? 0 : 1;
}

// Every page of the walk-through starts from a quiet lesson with the first
// row's key 7 shown unselected.
// A click cut short by paging leaves no widget pointed at or pressed.
void startPage(int32_t) {
    // Both sources are stopped because a sample song started by playDemoSong would otherwise sound
    // on into the next page.
    lesson.output.stopSource(kNarrationSource);
    lesson.output.stopSource(kAccompanimentSource);
    // Widgets with several entries are simply reset more than once. Without this reset, leaving a
    // page between a press and its release would leave the button drawn as pressed, since the
    // release frame is then never reached.
    for (const SimulatedClick& c : kClicks) c.widget().state = WidgetState::idle;
    selectFirstRowKey7(false);
}

// The options picture's widgets as the set-up creates them; the layouts move
// them (placeIntervalAnswerButtons).
void defineOptionWidgets(bool trainings) {
    WalkThrough& w = lessonState.walkThrough;
    using enum WidgetKind;
    // Turns a flag into a widget value, where 0 means on: a flag of 1 gives 0, and a flag of 0
    // gives 1.
    const auto off = [](uint8_t flag) { return flag != 0 ? 0 : 1; };
    w.optionsGo = picturedWidget(button, 730, 793, 140, 158, 1, "Go");
    // The remainder keeps the index inside the table of voice names whatever number the option
    // holds.
    w.voiceList = picturedWidget(dropDown, 155, 275, 702, 720, 1,
                                 voiceNames[static_cast<std::size_t>(songOptions.assistanceVoice) % voiceNames.size()]);
    w.trainingsModeBox = picturedWidget(radioItem, 35, 60, 660, 678, trainings ? 0 : 1, "");
    w.timeLimitField = picturedWidget(textField, 312, 352, 229, 247, 1, std::to_string(lessonState.exerciseMock.timeLimit));
    w.timeLimitField.style = 3;
    w.tempoField = picturedWidget(textField, 112, 152, 229, 247, 1, std::to_string(lessonState.exerciseMock.tempo));
    w.tempoField.style = 4;
    w.showNotesBox = picturedWidget(radioItem, 592, 617, 229, 247, 1, "");
    w.rehearBox = picturedWidget(radioItem, 570, 595, 702, 720, off(recognitionChoices.rehearButtons), "");
    // The three toggles are built from the play mode flags as they stand now, so a caller that
    // wants another mode has to set the flags before the set-up runs.
    w.playModeOptions = {picturedWidget(toggle, 212, 312, 205, 223, off(w.harmonicInterval), "Harmonic"),
                         picturedWidget(toggle, 322, 422, 205, 223, off(w.ascendingInterval), "Ascending"),
                         picturedWidget(toggle, 432, 542, 205, 223, off(w.descendingInterval), "Descending")};
    // One pair of buttons for each of the four key rows, 90 apart: bottoms at 300, 390, 480 and
    // 570. The third row's C major button sits one pixel further right, which is why the later
    // move keeps its x values.
    for (int32_t r = 0; r < 4; ++r) {
        const int32_t y = 300 + 90 * r;
        const int32_t x = r == 2 ? 776 : 775;
        w.excludeOctaveButtons[static_cast<std::size_t>(r)] = picturedWidget(button, 640, 760, y, y + 18, 1, "Excl. Octave");
        w.onlyCMajorButtons[static_cast<std::size_t>(r)] = picturedWidget(button, x, x + 120, y, y + 18, 1, "Only C Major");
    }
}

}  // namespace

// Puts the options, the mock exercise and its widgets into one known state. The order matters:
// tempo and voice are set before defineOptionWidgets, which copies them into captions, and the
// selection array is filled before the keys take their values from it. It leaves the keys in
// layout 0 with lit faces, so callers place the widgets and choose the faces afterwards.
void prepareIntervalExercise(bool trainings, bool withKey26) {
    singing::learningBox.counts.fill(0);
    noteKeys.noteSelected.fill(0);
    songOptions.randomPickFromAllBins = 12;
    lessonState.exerciseMock.tempo = 60;
    songOptions.showPitchWithAmplitude = false;
    singing::learningBox.singLessonIndex = 24;
    songOptions.assistanceVoice = 1;
    songOptions.showAmplitudeProgression = false;
    songOptions.showScope = true;
    songOptions.scopeChoice = true;
    loadIntervalKeys();
    auto& selected = lessonState.exerciseMock.intervalNoteSelected;
    lessonState.walkThrough.key26Selected = withKey26;
    // Only entries 0, 26 and 49 are written. The other entries keep what they had, and key 7 in
    // particular is cleared by startPage and not here.
    selected[0] = 1;
    selected[49] = 1;
    selected[26] = withKey26 ? 1 : 0;
    defineOptionWidgets(trainings);
    // Layout 0 is the position before the move, with the lowest keys at y 270.
    // placeIntervalAnswerButtons then puts them into layout 1 or 2.
    moveKeys(0);
    for (int32_t k = 0; k < 52; ++k) {
        Widget& key = lessonState.walkThrough.intervalKeys[static_cast<std::size_t>(k)];
        key.kind = WidgetKind::imageToggle;
        // A selected key gets value 0. With withKey26 true, keys 0, 26 and 49 have an entry of 1
        // and so a value of 0.
        key.value = selected[static_cast<std::size_t>(k)] != 0 ? 0 : 1;
        key.state = WidgetState::idle;
    }
    setNoteButtonFaces(false);
    session.lessonTextFont = 2;
    // The table is read again at each set-up. setUpExercisePage and loadDemoSong index into it
    // later, so they depend on this call having been made.
    readLessonMelodyNames(media.melodyNames);
}

namespace {

void commonExerciseSettings(int32_t layout) {
    // Trainings mode is 0 while the set-up runs and 1 when this function returns. The options page
    // puts it back to 0 at frame 7144 with trainingsOff, until the simulated click on the box
    // turns it on.
    songOptions.trainingsMode = 0;
    prepareIntervalExercise(false, false);
    // Has to follow prepareIntervalExercise, which creates the widgets and puts the keys into
    // layout 0; called earlier, its placement would be overwritten.
    placeIntervalAnswerButtons(layout);
    // Only the exercise screen, layout 2, gets plain faces here; the options page keeps the lit
    // ones until includeTrainings changes them.
    if (layout == 2) setNoteButtonFaces(true);
    lessonState.exerciseMock.learningBoxPoints = 0;
    songOptions.trainingsMode = 1;
    songOptions.AcceptMinimum = 75;
    songOptions.countOffMode = 1;
    songOptions.playAccompaniment = false;
}

void setUpOptions(int32_t) {
    commonExerciseSettings(1);
    lesson.output.restartFrameGrid();
}
void trainingsOff(int32_t) { songOptions.trainingsMode = 0; }

// The effect of the click on the trainings box, at its release. The mode flags are set before
// prepareIntervalExercise because the toggles are built from them: with ascending at 1, the
// Harmonic, Ascending and Descending toggles get the values 1, 0 and 1.
void includeTrainings(int32_t) {
    songOptions.trainingsMode = 1;
    lessonState.walkThrough.harmonicInterval = 0;
    lessonState.walkThrough.ascendingInterval = 1;
    lessonState.walkThrough.descendingInterval = 0;
    prepareIntervalExercise(true, false);
    placeIntervalAnswerButtons(1);
    // Must come after prepareIntervalExercise, which gives all keys lit faces.
    setNoteButtonFaces(true);
}

// Changes only the key's picture, at the press on frame 7599. The selection array and
// key26Selected follow at the release on 7605, when includeKey26 runs the set-up again with the
// key taken in.
void showKey26Selected(int32_t) { lessonState.walkThrough.intervalKeys[26].value = 0; }

// Key 26 taken in: the interval from C3 up 26 half steps is heard.
void includeKey26(int32_t) {
    songOptions.trainingsMode = 1;
    prepareIntervalExercise(true, true);
    placeIntervalAnswerButtons(1);
    setNoteButtonFaces(true);
    setUpFourVoiceChord(kC4);
    // Starts at note 15 and goes up 26 half steps to note 41. The page's stopVoices event silences
    // it at 7693, the frame on which the next narration begins.
    playMelodicExample(kC3, 26, false);
}

// The second click on key 26 takes it out again.
void excludeKey26(int32_t) {
    // Running the set-up again with withKey26 false is what clears entry 26 and gives the key
    // value 1; no separate step undoes the selection.
    songOptions.trainingsMode = 1;
    prepareIntervalExercise(true, false);
    placeIntervalAnswerButtons(1);
    setNoteButtonFaces(true);
}

// Wraps the plain call in the form an event needs, a function taking the frame.
void stopVoices(int32_t) { stopAllVoices(); }
void restartGrid(int32_t) { lesson.output.restartFrameGrid(); }

// The exercise page pictures the first lesson, and the singing demonstration
// takes the octave from the song that begins with it.
void setUpExercisePage(int32_t) {
    // Comes first because it reads the melody name table that the next lines take the octave's
    // starting note from.
    commonExerciseSettings(2);
    WalkThrough& w = lessonState.walkThrough;
    const MelodyNameRecord& octave = media.melodyNames[kOctave];
    w.singIntervalSteps = kOctave;
    // The second note lies twelve half steps below the first for a descending interval and twelve
    // above it otherwise. A start note of 20, for instance, would give 8 or 32.
    if (w.descendingInterval != 0) {
        w.singFirstNote = octave.descendingStartNote;
        w.singSecondNote = w.singFirstNote - kOctave;
    } else {
        w.singFirstNote = octave.ascendingStartNote;
        w.singSecondNote = w.singFirstNote + kOctave;
    }
    w.exercisesToDoCount = 25;
}

// The question: C4 up to C5, with the answer time running.
void askQuestion(int32_t) {
    lessonState.walkThrough.pauseButton.value = 1;
    // The chord is set up before the example is played, here and in the other playing events; keep
    // the two calls in this order.
    setUpFourVoiceChord(kC4);
    playMelodicExample(kC4, kOctave, false);
    lessonState.walkThrough.pointsToEarn = 20;
    // Minus one stands for no answer yet. Zero would not do, since 0 is the unison key that
    // answerUnison records as the choice.
    lessonState.walkThrough.chosenAnswerKey = -1;
    lessonState.walkThrough.mockExampleActive = false;
    lessonState.exampleActive = true;
}

void answerUnison(int32_t) {
    lessonState.walkThrough.chosenAnswerKey = 0;
    // Sounds at the release on frame 10070, six frames after the click sound of the press.
    lesson.output.playNarration(lesson, kDingDongNarration);
}

// oneLessToDo lowers the count to 24 later on the feedback page, so the page sets 25 again at its
// start; otherwise entering it a second time would show the lowered count from the beginning.
void twentyFiveToDo(int32_t) { lessonState.walkThrough.exercisesToDoCount = 25; }
void notesShown(int32_t) { lessonState.walkThrough.showNotesOnStaff = 1; }
void notesHidden(int32_t) { lessonState.walkThrough.showNotesOnStaff = 0; }

void playChosenUnison(int32_t) {
    setUpFourVoiceChord(kC4);
    // Zero half steps: both notes of the example are C4, the unison that was clicked as the
    // answer.
    playMelodicExample(kC4, 0, false);
}
// Sets the flags only. The toggles on the screen follow 68 frames later, in playCorrectOctave.
void ascendingMode(int32_t) {
    lessonState.walkThrough.harmonicInterval = 0;
    lessonState.walkThrough.ascendingInterval = 1;
    lessonState.walkThrough.descendingInterval = 0;
}
// A toggle shows on with value 0.
void playCorrectOctave(int32_t) {
    lessonState.walkThrough.ascendingToggle.value = 0;
    lessonState.walkThrough.harmonicToggle.value = 1;
    setUpFourVoiceChord(kC4);
    playMelodicExample(kC4, kOctave, false);
}
void oneLessToDo(int32_t) { lessonState.walkThrough.exercisesToDoCount = 24; }
// Changes the toggles and the flags together so that the picture and the mode agree. Exactly one
// of the three flags is left at 1.
void harmonicMode(int32_t) {
    lessonState.walkThrough.harmonicToggle.value = 0;
    lessonState.walkThrough.ascendingToggle.value = 1;
    lessonState.walkThrough.harmonicInterval = 1;
    lessonState.walkThrough.ascendingInterval = 0;
    lessonState.walkThrough.descendingInterval = 0;
    lessonState.walkThrough.pauseButton.value = 0;
}
void playHarmonicOctave(int32_t) {
    setUpFourVoiceChord(kC4);
    // Takes the first note and the half steps above it, so the two pitches are 27 and 39, the same
    // as in the melodic example.
    playHarmonicExample(kC4, kOctave);
}

// The song page: the song that begins with the octave starts (its sound and
// staff come from the song's own files), and the Pause button takes the keys.
void startSong(int32_t) {
    WalkThrough& w = lessonState.walkThrough;
    // The button changes over at each start, so its value after this line depends on what it was
    // before.
    w.ascendingMelodyButton.value = w.ascendingMelodyButton.value == 0 ? 1 : 0;
    stopAllVoices();
    // Song codes are the interval's half steps plus 3: the octave gives 12 + 3 = 15. demoSongBase
    // and loadDemoSong take the 3 off again, so the offset has to be the same in all three places.
    w.demoSongIntervalCode = kOctave + 3;
    // Loading replaces the current song and comes before play, which starts whatever the
    // accompaniment source then holds. The voices have been stopped above, so no example sounds
    // over the song.
    demoSongSound.load(w.demoSongIntervalCode);
    lesson.output.restartFrameGrid();
    demoSongSound.play();
    lessonState.exampleActive = false;
    w.mockExampleActive = false;
    w.songDisplayOn = true;
    // The two counters and the note index of -1, before the first note, are the starting point for
    // demoSongReveal. All three must be reset together, or the staff would take up the previous
    // run where it stopped.
    w.revealFrames = 0;
    w.revealedNote = 0;
    songClock.currentNoteIndex = -1;
    w.pauseButton.value = 0;
    moveFocus(&w.pauseButton);
    w.ascendingMelodyButton.state = WidgetState::idle;
    toolkit.inputPrompt.clear();
}

void revealSong(int32_t) {
    // Called on each frame from 11980 to 12079. The flag is set by startSong, so without a started
    // song the counters stay as they are.
    if (lessonState.walkThrough.songDisplayOn) revealDemoSongFrame();
}

// Each press on the Minus button lowers the interval to sing by a half step.
void lowerSingInterval(int32_t) {
    WalkThrough& w = lessonState.walkThrough;
    // The first note moves and the second is worked out from it, so the distance between them
    // stays the same. After the three presses on this page both notes are three half steps lower;
    // setUpSingTraining later writes C4 and C5 over them.
    --w.singFirstNote;
    w.singSecondNote = w.singFirstNote + w.singIntervalSteps;
}

// The singing page runs at 60 beats a minute on C4 and C5, whatever the
// pages before made of the demonstration's interval. Its picture shows a
// take about to start, so the song clock starts over as a take's would: the
// song page's song left it past its notes.
void setUpSingTraining(int32_t) {
    // Comes before everything else here, so that the page turn values and the two-pitch song set
    // below are not undone by the reset.
    resetSongClockAndPlayers();
    lesson.output.restartFrameGrid();
    tempo = 60;
    // Must follow the tempo and precede the page turn: the page span is computed from
    // songTiming.pixelsPerMs, and the turn time from that span.
    setSongTimingForTempo(tempo);
    PageTurn& turn = songClock.pageTurn;
    turn.pageSpanMs = interval_sing_training::pageSpanMs(songTiming.pixelsPerMs);
    turn.turnTimeMs = interval_sing_training::pageTurnMs(turn.pageSpanMs);
    songOptions.blindExercise = false;
    songOptions.repeatUntilAccepted = false;
    songOptions.showPitchProgression = true;
    songOptions.showPitchWithAmplitude = false;
    songOptions.playAccompaniment = false;
    lessonState.walkThrough.exercisePoints = 0;
    lessonState.walkThrough.singFirstNote = kC4;
    lessonState.walkThrough.singSecondNote = kC4 + kOctave;
    // The song the singing screen shows: C4 and C5 three times, the view
    // just wide enough for all six.
    makeTwoPitchSong(noteNumberToStep(kC4), noteNumberToStep(kC4 + kOctave), 0);
    // Entries 0 to 5 are the six notes, so the start of entry 6 is the moment the sixth note ends.
    // This line needs the song built just above; read earlier, it would give the previous song's
    // timing.
    viewTimeSpan = melodyNotes[6].startMs;
    stopAllVoices();
    clearVoiceHighlights();
}
void showPitchPoints(int32_t) { lessonState.walkThrough.exercisePoints = 136; }
void yourTurn(int32_t) {
    lessonState.walkThrough.exercisesToDoCount = 25;
    // Shows key 7 as selected for the closing words. startPage takes the selection back when a
    // page is entered again.
    selectFirstRowKey7(true);
}
void lessonDone(int32_t) {
    // Silences the narration before the next lesson is recorded. The event table lists this
    // function ahead of the topic change on the same frame.
    lesson.output.stopSource(kNarrationSource);
    lesson.output.recordLastLesson(kNextLesson);
}

// ---- Rows ----

constexpr int16_t lineHeight(std::string_view l2, std::string_view l3) {
    // Gives 30 for one line, 50 for two and 70 for three. The third line is tested first, so any
    // text in it makes the balloon 70 high, even with an empty second line.
    return l3.empty() ? (l2.empty() ? 30 : 50) : 70;
}
// A, D and S take the same arguments and differ only in the balloon they build: up, down or
// beside. The height is worked out from the number of lines, so adding a line to a row needs no
// new height.
constexpr BalloonCue A(int16_t x, int16_t y, int16_t w, int16_t t, std::string_view l1, std::string_view l2 = {},
                       std::string_view l3 = {}) {
    return up(at(x, y), w, lineHeight(l2, l3), t, l1, l2, l3);
}
constexpr BalloonCue D(int16_t x, int16_t y, int16_t w, int16_t t, std::string_view l1, std::string_view l2 = {},
                       std::string_view l3 = {}) {
    return down(at(x, y), w, lineHeight(l2, l3), t, l1, l2, l3);
}
constexpr BalloonCue S(int16_t x, int16_t y, int16_t w, int16_t t, std::string_view l1, std::string_view l2 = {},
                       std::string_view l3 = {}) {
    return beside(at(x, y), w, lineHeight(l2, l3), t, l1, l2, l3);
}

// Fills in the argument that is 0 for all rows of this walk-through; tx and ty are where the
// teacher stands. The figure is chosen afterwards by calling figured on the result.
constexpr ScriptRow row(int32_t first, int32_t last, int32_t narration, BalloonCue balloon, int16_t tx, int16_t ty) {
    return scriptRow(first, last, narration, balloon, 0, at(tx, ty));
}
// A row without words or balloon. The pages use it for set-up frames, for simulated clicks and to
// leave room for an example to be heard.
constexpr ScriptRow quiet(int32_t first, int32_t last, int16_t tx, int16_t ty) {
    return row(first, last, kStopOnly, kNoBalloon, tx, ty);
}

// Right of the options screen nothing is written: there the teacher talks
// about the options, his balloons to his left, between the rows of the
// octave and C major buttons.
constexpr int16_t kRightColumnX = 940;
constexpr int16_t kRightColumnY = 200;

// The frame ranges follow one another without a gap, and each starts one frame after the previous
// one ends: 7144 to 7258, then 7259. Keep that when changing a boundary. The closing row is a
// single frame, the one on which the event table moves to the next topic.
constexpr ScriptRow kOptionsRows[] = {
    quiet(7104, 7143, 260, 210),
    row(7144, 7258, 69, A(640, 210, 350, 190, "The interval exercises look similar to", "the Rerede Ruvavo Vurudez exercises."), 780, 250),
    row(7259, 7365, 70, A(670, 190, 240, 160, "Before we start a lesson,", "we have the possibility", "to set some options"), 780, 250),
    row(7366, 7454, 71, A(640, 190, 220, 190, "These options allow us", "to do special training", "if desired."), 780, 250),
    row(7455, 7495, 72, A(80, 414, 290, 10, "If you select \"Trainings Mode\","), 10, 430).figured(4),
    row(7496, 7578, 73, A(180, 222, 200, 10, "then you can include ", "individual intervals", "you wish to practice,"), 110, 270).figured(4),
    quiet(7579, 7692, 110, 270).figured(4),
    row(7693, 7802, 74, A(180, 222, 265, 10, "and exclude", "individual intervals", "you do not wish to practice."), 110, 270).figured(4),
    row(7803, 7849, 75, S(672, 309, 290, 10, "You can also set the test mode"), kRightColumnX, kRightColumnY).figured(1),
    row(7850, 7942, 76, S(652, 299, 310, 10, "to play an interval as ascending, ", "descending or harmonic,"), kRightColumnX, kRightColumnY).figured(1),
    row(7943, 7997, 77, S(692, 309, 270, 10, "and change other parameters."), kRightColumnX, kRightColumnY),
    row(7998, 8067, 78, S(682, 299, 280, 10, "As we have said in", "the Introduction to intervals,"), kRightColumnX, kRightColumnY),
    row(8068, 8148, 79, S(692, 299, 270, 10, "the lessons will start with", "melodic ascending intervals."), kRightColumnX, kRightColumnY),
    row(8149, 8222, 80, S(767, 289, 195, 10, "This makes it easier", "to recall", "an interval property"), kRightColumnX, kRightColumnY),
    row(8223, 8300, 81, S(712, 299, 250, 10, "since you can associate", "melodies to the intervals."), kRightColumnX, kRightColumnY),
    row(8301, 8369, 82, S(692, 299, 270, 10, "This approach also improves ", "your tonal memory"), kRightColumnX, kRightColumnY),
    row(8370, 8434, 83, S(652, 299, 310, 10, "since you must remember the pitch", "of the first note"), kRightColumnX, kRightColumnY),
    row(8435, 8537, 84, S(662, 289, 300, 10, "until the second note is played, ", "in order to hear the change ", "of the pitches;"), kRightColumnX, kRightColumnY),
    row(8538, 8623, 85, S(692, 299, 270, 10, "or better yet, to hear", "the interval characteristic."), kRightColumnX, kRightColumnY),
    row(8624, 8739, 86, S(637, 289, 325, 10, "For detailed parameter descriptions", "see the ", "Velmaroc user's manual."), kRightColumnX, kRightColumnY),
    row(8740, 8839, 87, S(637, 299, 325, 10, "When you are done with the options,", "click \"Go\" to begin the lesson."), kRightColumnX, kRightColumnY).figured(1),
    quiet(8840, 8840, kRightColumnX, kRightColumnY).figured(1),
};
// The set-up is done on the first frames, and the jump from 7106 to 7144 then skips the rest of
// the quiet row so that the narration starts at once. Where a click and its effect share a frame,
// as at 7485 or 7605, the click is listed first.
constexpr EventRow kOptionsEvents[] = {
    on(7104, startPage),
    on(7106, setUpOptions),
    jump(7106, 7144),
    on(7144, trainingsOff),
    on(7455, simulateClick),
    on(7482, simulateClick),
    on(7485, simulateClick),
    on(7485, includeTrainings),
    on(7579, simulateClick),
    on(7599, simulateClick),
    on(7599, showKey26Selected),
    on(7605, simulateClick),
    on(7605, includeKey26),
    on(7693, stopVoices),
    on(7766, simulateClick),
    on(7773, simulateClick),
    on(7779, simulateClick),
    on(7779, excludeKey26),
    on(8813, simulateClick),
    on(8833, simulateClick),
    on(8839, simulateClick),
    toTopic(8840, introIntervalExercise),
};

// Under the keys' half-step line and over the navigation box the exercise
// screen writes nothing until its panels show: there the teacher stands,
// his balloons to his left.
constexpr int16_t kUnderKeysX = 930;
constexpr int16_t kUnderKeysY = 72;
// There too, under the unison key, between the message's title and the
// navigation box, his feet behind the message area.
constexpr int16_t kBetweenMessagesX = 430;
constexpr int16_t kBetweenMessagesY = 64;

// Narrations 88 to 96 run in order over frames 8920 to 9848. The first row covers only the set-up,
// most of which is skipped by the jump to 8920.
constexpr ScriptRow kExerciseRows[] = {
    quiet(8880, 8919, kUnderKeysX, kUnderKeysY),
    row(8920, 9122, 88, S(596, 130, 372, 10, "To explain the exercises, we have chosen", "the settings for the first lesson:", "Recognize Ascending P1+P8."), kUnderKeysX, kUnderKeysY),
    row(9123, 9267, 89, A(280, 160, 390, 50, "We did not choose \"Show Notes on Staff\",", "therefore we will only see question-marks", "on the staff."), 260, 262).figured(4),
    row(9268, 9349, 90, A(280, 180, 290, 50, "The program will start to play", "the interval in question."), 290, 250),
    row(9350, 9454, 91, A(280, 180, 435, 50, "Your task is to click on the interval you heard", "by pressing the corresponding button."), 290, 250),
    row(9455, 9533, 92, S(305, 130, 175, 10, "In this exercise", "it will either be", "the Perfect Unison,"), kBetweenMessagesX, kBetweenMessagesY).figured(4),
    row(9534, 9587, 93, S(955, 150, 185, 10, "or", "the Perfect Octave"), 1060, 100).figured(4),
    row(9588, 9654, 94, S(20, 130, 250, 10, "You must make your choice ", "within the given timeframe."), 150, 98).figured(4),
    row(9655, 9785, 95, S(647, 150, 321, 10, "For melodic intervals the countdown", "will be displayed as soon as", "the second note starts playing."), kUnderKeysX, kUnderKeysY),
    row(9786, 9848, 96, S(638, 160, 330, 10, "Okay, let's go through the exercise."), kUnderKeysX, kUnderKeysY),
    quiet(9849, 9849, kUnderKeysX, kUnderKeysY),
};
// This page has no simulated clicks: it sets the screen up, restarts the frame grid once that work
// is done and lets the narration run. The question itself is asked on the next page.
constexpr EventRow kExerciseEvents[] = {
    on(8880, startPage),
    on(8880, setUpExercisePage),
    on(8882, restartGrid),
    jump(8882, 8920),
    toTopic(9849, simulateStartIntervalExercise),
};

// Nearly the whole page is quiet so that the example can be heard. The question starts at 9969,
// the pointer reaches the unison key 75 frames later, and the words about the choice begin at
// 10084, after the release at 10070.
constexpr ScriptRow kQuestionRows[] = {
    quiet(9909, 9968, kUnderKeysX, kUnderKeysY),
    quiet(9969, 10013, kUnderKeysX, kUnderKeysY),
    quiet(10014, 10043, kUnderKeysX, kUnderKeysY),
    quiet(10044, 10083, kBetweenMessagesX, kBetweenMessagesY).figured(4),
    row(10084, 10168, 97, S(190, 120, 290, 10, "When you have made your choice", "the selected interval", "gets a yellow frame."), kBetweenMessagesX, kBetweenMessagesY),
    quiet(10169, 10169, kBetweenMessagesX, kBetweenMessagesY),
};
// The jump lands exactly on 9969, the frame that asks the question. If either number is changed
// alone, the jump could pass over the question.
constexpr EventRow kQuestionEvents[] = {
    on(9909, startPage),
    on(9911, restartGrid),
    jump(9911, 9969),
    on(9969, askQuestion),
    on(10044, simulateClick),
    on(10064, simulateClick),
    on(10070, simulateClick),
    on(10070, answerUnison),
    toTopic(10169, feedbackCycle),
};

// Once the exercise screen shows its panels it has no free place left: the
// teacher stands over the panels (their words stay in front of him), clear
// of the message area and the navigation box under them, and his balloons
// stand over the keys, above their half-step line.
constexpr int16_t kOverPanelsY = 92;

// The quiet rows beside the narration are listening time: 10434 to 10553 for the chosen unison and
// 10622 to 10741 for the correct octave, 120 frames each, and 11519 to 11564 for the harmonic
// octave. The events that play them sit on the first frame of each row.
constexpr ScriptRow kFeedbackRows[] = {
    quiet(10251, 10332, 550, 90),
    row(10333, 10433, 98, A(240, 160, 370, 15, "The feedback cycle starts by displaying", "and playing", "your selected interval."), 180, 250).figured(4),
    quiet(10434, 10553, 180, 250).figured(4),
    row(10554, 10621, 99, A(360, 160, 270, 15, "After that the correct answer", "is displayed", "and played."), 300, 250).figured(4),
    quiet(10622, 10741, 300, 250).figured(4),
    row(10742, 10862, 100, S(245, 255, 360, 10, "The score for the interval in question,", "as well as the interval clicked", "get updated."), 520, 160).figured(4),
    row(10863, 11002, 101, S(320, 255, 285, 10, "In this case, a wrong answer,", "the scoring for both intervals", "will be reset to zero."), 520, 160).figured(4),
    row(11003, 11127, 102, A(95, 330, 435, 305, "If you do nothing,", "then after about a second the program continues", "with the next question."), 340, 390).figured(1),
    row(11128, 11276, 103, D(840, 355, 370, 310, "Otherwise, you have the option", "to hear your answer again,", "and/or the correct answer."), 1040, 115).figured(1),
    row(11277, 11418, 104, D(600, 275, 480, 30, "You can even choose to hear the interval as a", "harmonic, melodic ascending, or descending interval."), 530, 115).figured(1),
    quiet(11419, 11448, 220, 115).figured(1),
    quiet(11449, 11488, 250, 115),
    quiet(11489, 11518, 960, 115).figured(1),
    quiet(11519, 11564, 990, 115),
    row(11565, 11617, 105, D(750, 275, 340, 310, "To more easily remember the interval,"), 990, 115),
    row(11618, 11695, 106, D(830, 275, 260, 230, "You also have the option", "to listen to a sample song."), 990, 115),
    row(11696, 11754, 107, D(620, 262, 390, 70, "that begins with the interval in question."), 580, kOverPanelsY).figured(1),
    row(11755, 11869, 108, D(320, 262, 380, 70, "Click either:", "<Ascending Melody> or <Descending Melody>", "to start the sample song."), 270, kOverPanelsY).figured(1),
    quiet(11870, 11899, 270, kOverPanelsY).figured(1),
    quiet(11900, 11900, 270, kOverPanelsY).figured(1),
};
// The notes are shown for the comparison, hidden from 11003 to 11127 while the teacher describes
// doing nothing, and shown again from 11128. The mode becomes harmonic when the toggle is released
// at 11448, but the octave is played only at 11519, one frame after the Correct Answer click is
// released.
constexpr EventRow kFeedbackEvents[] = {
    on(10251, startPage),
    on(10251, twentyFiveToDo),
    on(10253, restartGrid),
    jump(10253, 10333),
    on(10333, notesShown),
    on(10434, playChosenUnison),
    on(10554, ascendingMode),
    on(10622, playCorrectOctave),
    on(10742, oneLessToDo),
    on(11003, notesHidden),
    on(11128, notesShown),
    on(11422, simulateClick),
    on(11442, simulateClick),
    on(11448, simulateClick),
    on(11448, harmonicMode),
    on(11492, simulateClick),
    on(11512, simulateClick),
    on(11518, simulateClick),
    on(11519, playHarmonicOctave),
    on(11873, simulateClick),
    on(11893, simulateClick),
    on(11899, simulateClick),
    toTopic(11900, playAscendingDemoSong),
};

// The first hundred frames after the jump, 11980 to 12079, belong to the song and its notes on the
// staff. Narration 109 starts on the next frame, so a longer reveal would need both the row and
// the event range moved.
constexpr ScriptRow kSongRows[] = {
    quiet(11940, 11979, 270, kOverPanelsY).figured(1),
    quiet(11980, 12079, 220, 150).figured(4),
    row(12080, 12137, 109, D(620, 262, 200, 70, "We strongly believe", "in learning by doing."), 610, kOverPanelsY),
    row(12138, 12195, 110, D(620, 262, 330, 70, "Doing means activity using muscles."), 610, kOverPanelsY),
    row(12196, 12397, 111, D(576, 262, 490, 274, "Therefore, we make it possible to quickly learn and feel", "the placement of the vocal muscles of an interval ", "characteristic by actively singing the interval.").keepingWidth(), 730, kOverPanelsY).figured(1),
    row(12398, 12467, 112, D(820, 262, 245, 250, "You can bring the interval", "in a range that suits you"), 960, kOverPanelsY).figured(1),
    row(12468, 12518, 113, D(776, 262, 289, 265, "by clicking on the Plus button,"), 1020, kOverPanelsY).figured(1),
    row(12519, 12554, 114, D(800, 262, 190, 70, "or the Minus button."), 760, kOverPanelsY).figured(1),
    quiet(12555, 12634, 760, kOverPanelsY).figured(1),
    quiet(12635, 12664, 790, kOverPanelsY),
    row(12665, 12740, 115, D(705, 262, 360, 345, "Clicking Go brings you to", "the training for interval singing"), 1060, kOverPanelsY).figured(1),
    quiet(12741, 12766, 1060, kOverPanelsY).figured(1),
};
// Loading happens at 11941, and the frame grid is restarted again one frame later, before the
// jump. Each press on Minus lowers the interval on its pressed frame (12578, 12598, 12628), not on
// the release.
constexpr EventRow kSongEvents[] = {
    on(11940, startPage),
    on(11941, startSong),
    on(11942, restartGrid),
    jump(11942, 11980),
    during(11980, 12079, revealSong),
    on(12568, simulateClick),
    on(12578, simulateClick),
    on(12578, lowerSingInterval),
    on(12585, simulateClick),
    on(12588, simulateClick),
    on(12598, simulateClick),
    on(12598, lowerSingInterval),
    on(12605, simulateClick),
    on(12608, simulateClick),
    on(12628, simulateClick),
    on(12628, lowerSingInterval),
    on(12634, simulateClick),
    on(12746, simulateClick),
    on(12756, simulateClick),
    on(12763, simulateClick),
    toTopic(12766, initSingTraining),
};

// Narrations 116 to 145 follow one another without a quiet row between them. The balloons move
// with the picture being discussed, so a row's position belongs to its frames as well as to its
// words.
constexpr ScriptRow kSingingRows[] = {
    quiet(12781, 12860, 350, 110),
    row(12861, 12973, 116, S(40, 170, 360, 15, "The Singing Training", "will start with a countoff", "to let you synchronize with the notes."), 350, 110),
    row(12974, 13024, 117, S(85, 210, 315, 15, "As with all our singing exercises"), 350, 110),
    row(13025, 13138, 118, S(20, 190, 370, 15, "a realtime visual feedback will help you", "to identify the interval correctly."), 350, 110),
    row(13139, 13197, 119, A(200, 223, 200, 70, "The pitch line", "shows you", "if you are on track,"), 190, 280).figured(4),
    row(13198, 13226, 120, A(283, 320, 120, 70, "or too low"), 273, 335).figured(4),
    row(13227, 13259, 121, A(440, 320, 120, 70, "or too high"), 430, 335).figured(4),
    row(13260, 13365, 122, S(105, 170, 285, 15, "After about 4 seconds", "the program will return to the ", "replay screen."), 350, 110),
    row(13366, 13430, 123, D(740, 262, 255, 100, "Here you can continue", "with the singing training,"), 760, 70),
    row(13431, 13500, 124, D(740, 262, 300, 100, "or listen to a song associated ", "with the interval,"), 760, 70),
    row(13501, 13574, 125, D(800, 262, 275, 40, "or continue", "with the recognition exercise."), 760, 70),
    row(13575, 13623, 126, D(740, 262, 330, 100, "A remark about the singing training:"), 760, 70),
    row(13624, 13745, 127, D(740, 262, 307, 100, "Unfortunately, the first interval", "we learn to differentiate", "is the Octave from the Unison."), 760, 70),
    row(13746, 13852, 128, D(740, 262, 350, 100, "To sing an Octave may not be easy,", "since the pitches are an octave apart."), 760, 70),
    row(13853, 13955, 129, D(740, 262, 330, 100, "Thus, the muscle movements to bring", "the voice up or down an Octave", "are large."), 760, 70),
    row(13956, 14048, 130, D(740, 262, 360, 100, "Therefore, if you are not yet a singer", "that has a range of an Octave,"), 760, 70),
    row(14049, 14161, 131, D(650, 262, 390, 190, "we recommend skipping the singing training", "until the distance between the pitches", "of the intervals,"), 760, 70),
    row(14162, 14264, 132, D(740, 262, 280, 100, "is small enough", "to achieve the muscle movement", "without any stress."), 760, 70),
    row(14265, 14361, 133, A(320, 350, 365, 100, "Continuing the lesson", "will play another interval to identify."), 340, 390).figured(1),
    row(14362, 14461, 134, A(750, 430, 300, 100, "This cycle continues until", "25 interval exercises are given."), 770, 470).figured(4),
    row(14462, 14580, 135, A(750, 410, 240, 100, "After these 25 exercises", "the program summarizes", "the score for this lesson"), 800, 470),
    row(14581, 14657, 136, A(320, 332, 415, 100, "and proposes to continue with the next leson."), 340, 352).figured(1),
    row(14658, 14771, 137, A(320, 320, 420, 100, "If you feel that you have not yet mastered ", "how to distinguish the Unison from the Octave"), 370, 352),
    row(14772, 14826, 138, A(320, 352, 370, 100, "we recommend that you repeat the lesson."), 340, 372).figured(1),
    row(14827, 14919, 139, A(320, 332, 465, 100, "Otherwise, continue with the next proposed lesson."), 340, 352).figured(1),
    row(14920, 15022, 140, A(320, 320, 370, 100, "This next lesson adds the Perfect Fifth", "to the Unison and Octave"), 340, 352).figured(1),
    row(15023, 15088, 141, A(320, 370, 380, 100, "Now it is your turn to do the exercises."), 370, 390),
    row(15089, 15171, 142, A(320, 370, 465, 100, "Expand your interval recognition repertoire slowly."), 370, 390),
    row(15172, 15259, 143, A(320, 350, 405, 100, "Feel the confidence", "of having mastered a step toward your goal."), 370, 390),
    row(15260, 15413, 144, A(215, 330, 310, 205, "In case of setbacks,", "remember you have succeeded once,", "so you can do it again - faster."), 370, 390),
    row(15414, 15468, 145, A(320, 370, 260, 100, "Enjoy the progress you make."), 370, 390),
    quiet(15469, 15469, 370, 390),
};
// Unlike the other pages, the jump does not land on the first words: 12821 lies inside the opening
// quiet row, which leaves 40 frames before narration 116 at 12861.
constexpr EventRow kSingingEvents[] = {
    on(12781, startPage),
    on(12781, setUpSingTraining),
    on(12783, restartGrid),
    jump(12783, 12821),
    on(13025, showPitchPoints),
    // The pictures from here on show the question's notes hidden, whatever
    // a page before left.
    during(14265, kNaturalEndFrame, notesHidden),
    on(15023, yourTurn),
    on(kNaturalEndFrame, lessonDone),
    toTopic(kNaturalEndFrame, kLeavingTopic),
};

}  // namespace

// Builds a widget from its kind, rectangle, value and caption. Fields not passed in, such as state
// and style, keep the defaults of Widget, so text fields get their style set after the call.
Widget picturedWidget(WidgetKind kind, int32_t xLeft, int32_t xRight, int32_t yBottom, int32_t yTop, int32_t value,
                      std::string_view caption) {
    Widget w;
    w.kind = kind;
    w.xLeft = xLeft;
    w.xRight = xRight;
    w.yBottom = yBottom;
    w.yTop = yTop;
    w.value = value;
    w.caption = caption;
    return w;
}

// Gives other code a view of the click table. The table lives as long as the program, so the view
// stays valid.
std::span<const SimulatedClick> simulatedClicks() { return kClicks; }

namespace {

void loadDemoSong(int32_t songIntervalCode) {
    // Takes off the 3 that startSong added: code 15 becomes 12 half steps, which melodyNumber
    // turns into the index of the names record. The names must have been read before this, as
    // prepareIntervalExercise does.
    const int32_t n = interval_identification::melodyNumber(songIntervalCode - 3);
    const MelodyNameRecord& names = media.melodyNames[static_cast<std::size_t>(n)];
    // The base name says which melody and the record's ascending song number which song. The three
    // calls below work on the song loaded here, so they must stay after it.
    loadCachedMelody(demoSongBase(songIntervalCode), names.ascendingSongNumber, {kSongSourceStop, kSongDetachStop});
    makeAtLoadCopies();
    rescaleSongTempo();
    copyLoadedNotes();
}

void playDemoSong() {
    // Starts the same source that startPage stops, which is how leaving the song page ends the
    // music. Reading the error afterwards also clears it, so a failed start is not taken for the
    // failure of a later OpenAL call.
    alSourcePlay(soundSources[kAccompanimentSource]);
    (void)alGetError();  // a song that does not start leaves the page as it is
}

}  // namespace

// The song page loads and plays through this pair of functions, so both can be exchanged together.
// The starting value only collects two function addresses and needs no other global to be ready.
DemoSongSound demoSongSound = realDemoSongSound();
DemoSongSound realDemoSongSound() { return {loadDemoSong, playDemoSong}; }

std::string demoSongBase(int32_t songIntervalCode) {
    return interval_identification::melodyBaseName(songIntervalCode - 3, true);
}

// Gathers the reveal's state from its two homes: the counters in the walk-through and the note
// index in the song clock.
SongReveal demoSongReveal() {
    return {lessonState.walkThrough.revealFrames, lessonState.walkThrough.revealedNote, songClock.currentNoteIndex};
}

void revealDemoSongFrame() {
    // Computes one frame's progress from the present state and writes all three results back. Each
    // call moves the display by one frame, so it should run once per frame; leaving out one of the
    // fields would make the next frame start from an old value.
    const SongReveal next = revealSongFrame(demoSongReveal(), kDemoSongStaff);
    lessonState.walkThrough.revealFrames = next.ticks;
    lessonState.walkThrough.revealedNote = next.shown;
    songClock.currentNoteIndex = next.currentNoteIndex;
}

// Gives every key its plain or its lit texture, whatever its selection. Both images of a key get
// the same texture, so the face does not change with the key's value. The textures have to be
// loaded first, which is why the set-up calls loadIntervalKeys before this.
void setNoteButtonFaces(bool plainFaces) {
    for (std::size_t k = 0; k < lessonState.walkThrough.intervalKeys.size(); ++k) {
        Widget& key = lessonState.walkThrough.intervalKeys[k];
        const GLuint face = plainFaces ? intervalButtonTextures[k] : intervalButtonLitTextures[k];
        key.image0Texture = face;
        key.image1Texture = face;
        key.image0Width = key.image0Height = key.image1Width = key.image1Height = 128;
    }
}

// Works out a key's row, column and rectangle. Key 26 is row 2, column 2; in layout 1 that gives x
// = 35 + 90 = 125 and y = 240 + 180 = 420, so the key spans 125 to 161 and 420 to 500.
KeyPlace intervalKeyPlace(int32_t key, int32_t layout) {
    int32_t row = key / 12;
    int32_t column = key % 12;
    if (key >= 48) {
        // The extra keys stand in column 12, but key 48 goes to row 3 while 49, 50 and 51 go to
        // rows 0, 1 and 2. Key 48 in layout 2 is thus at x = 535 + 540 = 1075 and y = 270 + 270 =
        // 540.
        row = key == 48 ? 3 : key - 49;
        column = 12;
    }
    const int32_t x = (layout == 2 ? 535 : 35) + 45 * column;
    const int32_t y = (layout == 1 ? 240 : 270) + 90 * row;
    return {row, column, x, x + 36, y, y + 80};
}

// Moves the widgets that defineOptionWidgets created, so it has to run after it. Most of them end
// up 30 lower than created; the trainings box goes from 660 to 630. The targets are fixed numbers,
// so repeated calls do not push anything further down.
void placeIntervalAnswerButtons(int32_t layout) {
    // Any other layout is ignored entirely: neither the widgets nor answerLayout change.
    if (layout != 1 && layout != 2) return;
    WalkThrough& w = lessonState.walkThrough;
    w.answerLayout = layout;
    moveKeys(layout);
    // In layout 2 the Go button stays at its created height of 140; only layout 1 lowers it, to
    // 110.
    const int32_t goY = layout == 1 ? 110 : 140;
    place(w.optionsGo, 730, 793, goY, goY + 18);
    place(w.trainingsModeBox, 35, 60, 630, 648);
    place(w.voiceList, 155, 275, 672, 690);
    place(w.rehearBox, 570, 595, 672, 690);
    place(w.timeLimitField, 312, 352, 199, 217);
    place(w.tempoField, 112, 152, 199, 217);
    place(w.showNotesBox, 592, 617, 199, 217);
    for (std::size_t i = 0; i < 3; ++i) {
        Widget& mode = w.playModeOptions[i];
        // Passes the widget's own x values back in, so only the height changes and the three
        // toggles keep their different columns.
        place(mode, mode.xLeft, mode.xRight, 175, 193);
    }
    for (std::size_t r = 0; r < 4; ++r) {
        const int32_t y = 270 + 90 * static_cast<int32_t>(r);
        place(w.excludeOctaveButtons[r], 640, 760, y, y + 18);
        Widget& cMajor = w.onlyCMajorButtons[r];
        place(cMajor, cMajor.xLeft, cMajor.xRight, y, y + 18);
    }
}

// The returned script refers to the constant tables above and copies nothing. A topic that is not
// part of the walk-through gets an empty script, which lets a caller tell that its rows belong
// elsewhere.
NarratedScript walkThroughScript(int32_t state) {
    switch (state) {
        case introIntervalOptions: return {kOptionsRows, kOptionsEvents};
        case introIntervalExercise: return {kExerciseRows, kExerciseEvents};
        case simulateStartIntervalExercise: return {kQuestionRows, kQuestionEvents};
        case feedbackCycle: return {kFeedbackRows, kFeedbackEvents};
        case playAscendingDemoSong: return {kSongRows, kSongEvents};
        case initSingTraining: return {kSingingRows, kSingingEvents};
        default: return {};
    }
}

}  // namespace vm::intervals_instructions
