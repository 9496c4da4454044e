// Contents:
//   The note exercise's introduction
//   The relative-pitch pages
//   Worked out without a window
//   Drawing
#include "lessons/instructions/later_pages.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <string>

#include "core/program_state.h"
#include "exercises/recognition/recognition_exercise.h"
#include "exercises/singing/singing_lesson.h"
#include "lessons/instructions/guess_exercise.h"
#include "lessons/instructions/lesson.h"
#include "lessons/instructions/lesson_media.h"
#include "lessons/instructions/lesson_state.h"
#include "lessons/instructions/narration_table.h"
#include "lessons/instructions/pages.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "song/engine/voice_players.h"
#include "song/render/arrow_lines.h"
#include "song/render/grand_staff_sprites.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"
#include "userdata/user_management.h"

namespace vm::instructions {


namespace {

// The options the pages leave behind: those of the first lessons.
void backToFirstLessonsOptions(uint8_t trainingsMode) {
    // The caller chooses the trainings mode: the introduction passes 0, because the teacher's
    // click on the box switches it on later, and the relative-pitch pages pass 1, so that the
    // screen behind the teacher goes on using the training list and its counters. The other
    // options end the same for both.
    exercisePoints[singing_lesson::kLearningBoxPointsEntry] = 0;
    songOptions.trainingsMode = trainingsMode;
    songOptions.AcceptMinimum = 75;
    songOptions.countOffMode = 2;
    lesson.output.restartFrameGrid();
}

// ---- The note exercise's introduction ----

// Every visit starts the embedded exercise from a stored selection with
// every note switched on.
void setUpGuessIntroduction(int32_t) {
    // The order below matters. The stored record is read first so that its counters survive, then
    // both exclusion lists are emptied and the record is written back, and only then are the
    // exercise's controls created, since that step reads the stored record again. The options page
    // is built after the controls because it copies the trainings mode and the time limit that
    // they set.
    loadNoteKeyFaces();
    NoteSelectionRecord& record = demos.exerciseDemo.noteSelection;
    readNoteSelectionRecord(session.currentUserNumber, kExerciseCategory, record);
    // Only a clean start: createGuessExerciseButtons further down selects every key and then takes
    // out those the stored record excludes, which by then are none.
    demos.guess.noteSelected.fill(0);
    record.excluded.fill(0);
    record.trainingExcluded.fill(0);
    // Has to come before createGuessExerciseButtons. That function clears the lists in memory and
    // reloads them from the user's record, so without this write any earlier exclusions would come
    // back and the teacher's demonstration would begin with keys already dimmed.
    lesson.output.writeNoteSelection(kExerciseCategory, record);
    createGuessExerciseButtons();
    createRecognitionOptionsDemo();
    // Replaces layout 0, which createGuessExerciseButtons has just set. In layout 1 the thirteenth
    // key ends at 575 + 36 = 611, clear of the octave buttons that begin at 640, and the rows
    // begin 30 below the bottom edges of those buttons.
    placeNoteAnswerButtons(1);
    backToFirstLessonsOptions(0);
}

// The teacher's clicks: hovered from `hover`, pressed from `press` (the
// mouse click sounds), released at `release`; a note key sounds its note
// one frame after its release.
enum class Clicked : uint8_t { trainingsMode, key, octave, go };
// One click of the demonstration. The three frames must rise in the order hover, press, release,
// since each one is the frame of its own event and sets the widget's state until the next event
// changes it. The index has no use for the training-mode box and the Go button, which carry 0.
struct IntroClick {
    int32_t hover, press, release;
    Clicked what;
    int32_t index;  // the key, or the octave
};
// The position in this table is part of its meaning: 0 is the training-mode box, 1 is C#4, 2 to 5
// are the octave buttons from the top row down and 6 to 10 the five Cs. The event table, the
// cutting of click sounds and introOctaveRowsAt pick entries by these positions, so a new click in
// between shifts them all. The frames share the clock of kIntroGuessRows: C2 is hovered at 12642,
// the first frame of the row that names it, so a row that moves has to take its click along.
constexpr std::array<IntroClick, 11> kIntroClicks{{
    {11639, 11676, 11679, Clicked::trainingsMode, 0},
    {12251, 12316, 12319, Clicked::key, 25},  // C#4
    {12416, 12423, 12426, Clicked::octave, 5},
    {12431, 12438, 12441, Clicked::octave, 4},
    {12446, 12453, 12456, Clicked::octave, 3},
    {12461, 12468, 12471, Clicked::octave, 2},
    {12642, 12661, 12664, Clicked::key, 0},   // C2
    {12694, 12713, 12716, Clicked::key, 12},  // C3
    {12746, 12766, 12769, Clicked::key, 24},  // C4
    {12799, 12820, 12823, Clicked::key, 36},  // C5
    {12853, 12877, 12880, Clicked::key, 48},  // C6
}};
// Kept apart from the table and reached as click 11 through introClick. Its hover begins with the
// row at 13177, and its release at 13240 falls before that row ends at 13247, so the button is
// idle again when the exercise screen replaces the options page at 13248.
constexpr IntroClick kGoClick{13177, 13237, 13240, Clicked::go, 0};
// The last frame of the script row that begins at 12416, in which the four octave buttons are
// clicked. It ends the repeated exclusion of octave 2, the cutting of the click sounds and the
// teacher's walk along the button rows, so it has to follow that row if the row changes.
constexpr int32_t kOctaveButtonsEnd = 12485;
// The last frame of the script row that begins at 11639, where the training-mode box is clicked.
// cutClickSound also uses it as the border between its two cases.
constexpr int32_t kTrainingsRowEnd = 11694;

// Finds the real widget behind a click, so the handlers change the same objects that the options
// page draws. Octaves count from 2 while the button array counts from 0: octave 5 is button 3. A
// key leaves the switch and is looked up among the answer keys below it.
Widget& introWidget(const IntroClick& c) {
    RecognitionOptionsDemo& demo = demos.recognitionOptionsDemo;
    switch (c.what) {
        case Clicked::trainingsMode: return demo.trainingsModeToggle;
        case Clicked::octave: return demo.excludeOctaveButtons[static_cast<std::size_t>(c.index - 2)];
        case Clicked::go: return demo.goButton;
        case Clicked::key: break;
    }
    return buttons.noteKeys[static_cast<std::size_t>(c.index)];
}
// Gives the twelve clicks one numbering: 0 to 10 come from the table and any index past it, in
// practice 11, is the Go button. If the table grows by an entry, the Go button's number grows too,
// and the calls with 11 in the event table have to change with it.
constexpr const IntroClick& introClick(std::size_t i) { return i < kIntroClicks.size() ? kIntroClicks[i] : kGoClick; }

// The click number is a template argument because an event row holds a plain handler that is given
// only the frame. Each number makes a function of its own, which knows its click without any
// stored state. The same holds for the press, release and sound handlers below.
template <std::size_t i>
void hoverIntro(int32_t) {
    introWidget(introClick(i)).state = WidgetState::hovered;
}
// The click sound is played as a narration, so it uses the narration source. That is why the
// handlers that end it, cutClickSound and soundIntroNote, stop that source.
template <std::size_t i>
void pressIntro(int32_t) {
    introWidget(introClick(i)).state = WidgetState::leftPressed;
    lesson.output.playNarration(lesson, kMouseClickNarration);
}
// Lets the widget go and carries out what the click stands for. An octave button and the Go button
// only return to idle here: the rows of keys are taken out by excludeOctave, and the change to the
// exercise screen comes from the script row and the event at frame 13248.
template <std::size_t i>
void releaseIntro(int32_t) {
    const IntroClick& c = introClick(i);
    Widget& w = introWidget(c);
    w.state = WidgetState::idle;
    // The mode is held in two places and both are set, together with the box itself, where value 0
    // means on. From this frame, 11679, trainingsOn() is true, so the octave exclusions from 12426
    // onwards land in the training list that the exercise reads later.
    if (c.what == Clicked::trainingsMode) {
        songOptions.trainingsMode = 1;
        demos.exerciseDemo.trainingsMode = true;
        w.value = 0;
    }
    if (c.what == Clicked::key) {
        const auto key = static_cast<std::size_t>(c.index);
        // C#4 is left out; the five Cs are chosen.
        const bool chosen = c.index % 12 == 0;
        // Key 25 gives 25 % 12 = 1 and is dimmed; keys 0, 12, 24, 36 and 48 give 0 and are chosen.
        // The widget's value runs opposite to noteSelected, as in selectKey: 0 is a chosen key and
        // 1 one left out.
        demos.guess.noteSelected[key] = chosen ? 1 : 0;
        w.value = chosen ? 0 : 1;
        // The octave buttons have put every key into the training list by now, so a chosen C has
        // to be taken out again here. For C#4 only the look of the key changes; its entry in the
        // list follows when octave 4 is excluded.
        if (chosen) demos.exerciseDemo.noteSelection.trainingExcluded[key] = 0;
    }
}
// The chosen note sounds one frame after its key is let go.
template <std::size_t i>
void soundIntroNote(int32_t) {
    // Ends the mouse click that pressIntro started four frames earlier, so that it does not sound
    // into the note.
    lesson.output.stopSource(kNarrationSource);
    // Notes are numbered 3 above the keys: key 0 plays note 3, which is C2, and key 48 plays note
    // 51, which is C6.
    lesson.output.playFluteNote(introClick(i).index + 3);
}
// Each octave button takes its row out on every frame after its release.
template <int32_t kOctave>
void excludeOctave(int32_t) {
    // Repeating this over several frames is harmless, since it sets the same 13 keys to the same
    // state again. The four octaves together cover all 52 keys: 48 from the rows, C6 at the end of
    // the top row and the three repeated Cs. That leaves an empty selection, from which the
    // teacher then picks the five Cs.
    setOctaveIncluded(kOctave, false);
}
// The click sounds of the training-mode box and the octave buttons last one frame.
void cutClickSound(int32_t frame) {
    // One handler serves two stretches of frames, and the frame tells which one is running. In the
    // first, 11677 to 11694, the source is stopped on every frame, from the one after the press to
    // the end of the row.
    if (frame <= kTrainingsRowEnd) {
        lesson.output.stopSource(kNarrationSource);
        return;
    }
    // Entries 2 to 5 are the octave buttons. Only the frames strictly between press and release
    // count: octave 5 is pressed at 12423 and released at 12426, so the source is stopped at 12424
    // and 12425. The press frame is left alone, otherwise the click would not be heard.
    for (std::size_t i = 2; i <= 5; ++i)
        if (frame > kIntroClicks[i].press && frame < kIntroClicks[i].release) lesson.output.stopSource(kNarrationSource);
}
// Readies what the exercise screen shows behind the teacher: the score box reads exercisesToDo,
// and the keys move from layout 1 to their place right of the staff. It sets fixed values, so it
// can run twice, and the event table does call it at 13248 and again at 13261, the first frames of
// the first two rows with that screen.
void exerciseScreenOnce(int32_t) {
    demos.guess.exercisesToDo = kQuestionsPerLesson;
    placeNoteAnswerButtons(kExerciseLayout);
}

// Each row gives its first and last frame, what is spoken, the balloon, the scene behind and where
// the teacher stands. The rows join without a gap, every one starting on the frame after the last
// of the row before, from 11535 to 14137; a longer row therefore pushes all later ones and the
// frames in kIntroClicks with them. The options page is the scene from 11575 to 13247 and the
// exercise screen from 13248, which is where exerciseScreenOnce runs. Rows with kStopOnly have no
// balloon and fill the time between two sentences.
constexpr ScriptRow kIntroGuessRows[] = {
    scriptRow(11535, 11574, 0, kNoBalloon, scene::loadingBar, at(810, 370)),
    scriptRow(11575, 11638, 121, down(at(760, 585), 175, 50, 60, "The exercise:", "Recognize the Note"), scene::recognitionOptions, at(750, 420)),
    scriptRow(11639, 11694, 122, up(at(45, 443), 255, 30, 40, "has also a \"Training mode\"."), scene::recognitionOptions, at(0, 460)),
    scriptRow(11695, 11774, 123, up(at(910, 395), 205, 70, 40, "As a beginner", "you should really use", "this mode extensively."), scene::recognitionOptions, at(900, 480)),
    scriptRow(11775, 11904, 124, up(at(800, 408), 310, 70, 150, "In customary tests", "you are presented a note randomly", "within the range of C2 to C6."), scene::recognitionOptions, at(900, 480)),
    scriptRow(11905, 11986, 125, up(at(800, 408), 210, 70, 150, "If you have had", "little formal training", "in recognizing notes,"), scene::recognitionOptions, at(900, 480)),
    scriptRow(11987, 12055, 126, up(at(860, 415), 255, 50, 90, "you would likely fail", "at these recognition tests."), scene::recognitionOptions, at(900, 480)),
    scriptRow(12056, 12250, 127, up(at(660, 408), 448, 70, 290, "Therefore, in our method we exclude single notes,", "giving you ease of recognition at first,", "and building skills by adding notes gradually."), scene::recognitionOptions, at(900, 480)),
    scriptRow(12251, 12328, 128, down(at(140, 482), 165, 50, 20, "For example, ", "starting with C#4,"), scene::recognitionOptions, at(57, 320)),
    scriptRow(12329, 12415, 129, up(at(740, 418), 335, 50, 250, "or, even better,", "excluding whole octaves at the start"), scene::recognitionOptions, at(900, 480)),
    scriptRow(12416, 12485, kStopOnly, kNoBalloon, scene::recognitionOptions, at(900, 401)),
    scriptRow(12486, 12595, 130, up(at(810, 408), 305, 70, 140, "In our first test,", "we will include only a few notes,", "an octave apart:"), scene::recognitionOptions, at(900, 480)),
    scriptRow(12596, 12641, 131, up(at(910, 435), 175, 30, 40, "That is: we select "), scene::recognitionOptions, at(900, 480)),
    scriptRow(12642, 12693, 132, down(at(110, 412), 60, 30, 20, "C2, "), scene::recognitionOptions, at(8, 250)),
    scriptRow(12694, 12745, 133, down(at(110, 412), 60, 30, 20, "C3"), scene::recognitionOptions, at(8, 250)),
    scriptRow(12746, 12798, 134, down(at(110, 495), 60, 30, 20, "C4"), scene::recognitionOptions, at(8, 320)),
    scriptRow(12799, 12852, 135, down(at(110, 565), 60, 30, 20, "C5"), scene::recognitionOptions, at(8, 401)),
    scriptRow(12853, 12913, 136, beside(at(380, 575), 75, 30, 18, "and C6."), scene::recognitionOptions, at(420, 455)),
    scriptRow(12914, 13037, 137, up(at(740, 408), 360, 70, 210, "With these settings,", "the following exercise will present you", "with these five notes only."), scene::recognitionOptions, at(900, 480)),
    scriptRow(13038, 13119, 138, up(at(850, 408), 230, 70, 100, "You should very soon", "recognize all five notes", "with ease"), scene::recognitionOptions, at(900, 480)),
    scriptRow(13120, 13176, 139, up(at(850, 415), 160, 50, 100, "since they are", "fairly far apart."), scene::recognitionOptions, at(900, 480)),
    scriptRow(13177, 13247, 140, down(at(860, 240), 215, 50, 30, "Okay, let's look at", "how the exercise works."), scene::recognitionOptions, at(780, 75)),
    scriptRow(13248, 13260, kStopOnly, kNoBalloon, scene::exerciseScreen, at(860, 210)),
    scriptRow(13261, 13333, 141, up(at(840, 165), 200, 50, 70, "A lesson presents you ", "with 25 exercises."), scene::exerciseScreen, at(860, 210)),
    scriptRow(13334, 13442, 142, up(at(820, 145), 240, 70, 90, "If you restart a lesson,", "you will continue scoring", "from where you left."), scene::exerciseScreen, at(860, 210)),
    scriptRow(13443, 13503, 143, up(at(560, 130), 220, 50, 40, "Each note contains ", "a counter in the corner"), scene::exerciseScreen, at(520, 167)),
    scriptRow(13504, 13596, 144, up(at(560, 130), 345, 50, 40, "This counter tells you how many times", "you have hit the note correctly."), scene::exerciseScreen, at(520, 167)),
    scriptRow(13597, 13685, 145, up(at(525, 130), 270, 50, 40, "Similar to the Learning Box, ", "the counter resets to 0"), scene::exerciseScreen, at(520, 167)),
    scriptRow(13686, 13726, 146, up(at(525, 150), 200, 30, 40, "if you make an error."), scene::exerciseScreen, at(520, 167)),
    scriptRow(13727, 13864, 147, up(at(525, 130), 520, 50, 40, "If you have identified a note correctly 7 times in a row,", "the count will not increase further."), scene::exerciseScreen, at(520, 167)),
    scriptRow(13865, 13981, 148, up(at(800, 405), 310, 70, 180, "Thus,", "if you reach a total of 35 points", "for all 5 notes in this test,"), scene::exerciseScreen, at(900, 465)),
    scriptRow(13982, 14063, 149, up(at(820, 400), 270, 70, 130, "you have reached the maximum ", "number of points possible.", "(5 * 7 = 35)"), scene::exerciseScreen, at(900, 460)),
    scriptRow(14064, 14136, 150, up(at(820, 420), 250, 50, 130, "Now it is your turn: ", "Click on the note you hear!"), scene::exerciseScreen, at(900, 460)),
    scriptRow(14137, 14137, kStopOnly, kNoBalloon, scene::exerciseScreen, at(900, 460)),
};

// Turns one click into its three events, so the frames are written down once, in the click table.
// With i = 11 introClick returns the Go button, which gets its events the same way.
template <std::size_t i>
constexpr std::array<EventRow, 3> clickEvents() {
    const IntroClick& c = introClick(i);
    return {on(c.hover, hoverIntro<i>), on(c.press, pressIntro<i>), on(c.release, releaseIntro<i>)};
}

// A table of fixed size that can be filled at compile time, with the number of rows in use beside
// it. The rows past count are empty placeholders and must not reach the engine, so
// introGuessScript hands out only the first count of them.
struct IntroEvents {
    std::array<EventRow, 64> rows{};
    std::size_t count = 0;
};
// Built by a lambda at compile time, because the click events come in groups of three and cannot
// be written as one plain list. It fills 53 of the 64 places: 5 rows before the clicks, 36 for the
// twelve clicks, 4 for the octaves, 5 for the notes and 3 at the end. A row beyond the 64th would
// be an access outside the array, which a constant expression does not allow, so the build would
// stop.
constexpr IntroEvents kIntroGuessEvents = [] {
    IntroEvents events;
    auto add = [&events](EventRow e) { events.rows[events.count++] = e; };
    // The start-up work is spread over three frames in a row: sound is stopped on the first, the
    // pictures are loaded on the second and the exercise is set up on the third. All three lie in
    // the loading row at the start of the script, before the options page is shown.
    add(on(kIntroGuessStart, stopSpeechAndTune));
    add(on(kIntroGuessStart + 1, loadBoxPictures));
    add(on(kIntroGuessStart + 2, setUpGuessIntroduction));
    // Both stretches begin on the frame after a press, 11677 and 12424, so the sound that the
    // press starts is heard for that one frame before it is cut.
    add(during(kIntroClicks[0].press + 1, kTrainingsRowEnd, cutClickSound));
    add(during(kIntroClicks[2].press + 1, kOctaveButtonsEnd, cutClickSound));
    for (const EventRow& e : clickEvents<0>()) add(e);
    for (const EventRow& e : clickEvents<1>()) add(e);
    for (const EventRow& e : clickEvents<2>()) add(e);
    for (const EventRow& e : clickEvents<3>()) add(e);
    for (const EventRow& e : clickEvents<4>()) add(e);
    for (const EventRow& e : clickEvents<5>()) add(e);
    // Each octave is taken out from the release of its button until the frame before the next
    // button is hovered: octave 5 from 12426 to 12430, octave 4 from 12441 to 12445. Octave 2 has
    // no following button and runs to 12485. All of this must be over before C2 is released at
    // 12664, because an exclusion that still ran would switch the chosen Cs off again on the next
    // frame.
    add(during(kIntroClicks[2].release, kIntroClicks[3].hover - 1, excludeOctave<5>));
    add(during(kIntroClicks[3].release, kIntroClicks[4].hover - 1, excludeOctave<4>));
    add(during(kIntroClicks[4].release, kIntroClicks[5].hover - 1, excludeOctave<3>));
    add(during(kIntroClicks[5].release, kOctaveButtonsEnd, excludeOctave<2>));
    for (const EventRow& e : clickEvents<6>()) add(e);
    // One frame after the release, here 12665: the release chooses the key, and its note follows.
    // Only the five Cs get such a row; the C#4 click at entry 1 has none and stays without a note.
    add(on(kIntroClicks[6].release + 1, soundIntroNote<6>));
    for (const EventRow& e : clickEvents<7>()) add(e);
    add(on(kIntroClicks[7].release + 1, soundIntroNote<7>));
    for (const EventRow& e : clickEvents<8>()) add(e);
    add(on(kIntroClicks[8].release + 1, soundIntroNote<8>));
    for (const EventRow& e : clickEvents<9>()) add(e);
    add(on(kIntroClicks[9].release + 1, soundIntroNote<9>));
    for (const EventRow& e : clickEvents<10>()) add(e);
    add(on(kIntroClicks[10].release + 1, soundIntroNote<10>));
    for (const EventRow& e : clickEvents<11>()) add(e);
    // The same set-up is asked for on the first frame of the screen and again when the teacher
    // starts to speak over it.
    add(on(13248, exerciseScreenOnce));
    add(on(13261, exerciseScreenOnce));
    add(toTopic(kIntroGuessEnd, guessExercise));
    return events;
}();

// ---- The relative-pitch pages ----

void stopEverything(int32_t) {
    // The page can be reached from the middle of the exercise by Quit as well as after the last
    // question, so notes may still be sounding from the voices or from one of the three sources.
    // All are silenced before the teacher speaks.
    stopAllVoices();
    lesson.output.stopSource(kNarrationSource);
    lesson.output.stopSource(kMelodySource);
    lesson.output.stopSource(kAccompanimentSource);
}
// Repeats the set-up of the keys instead of relying on the exercise having left them in place.
// Trainings mode 1 makes drawAnswerKeys show the training counters, which are the ones the
// exercise has just raised, and keeps the faces of the keys normal; with 0 the other half of the
// record would appear behind the teacher.
void setUpRelativePitch(int32_t) {
    loadNoteKeyFaces();
    placeNoteAnswerButtons(kExerciseLayout);
    backToFirstLessonsOptions(1);
}

// From 14487 on the rows join frame to frame up to 20906. Some of them are tied to code further
// down by their frames. The rows with kDropsDown begin at 16325, 16411 and 16489, and
// droppedTeacherY looks them up by exactly these numbers; the wideScroll row, 15591 to 15652, is
// the stretch for which wideScrollDy has its fixed frame 15615. Moving one of these rows means
// changing those numbers as well. On the rows with readouts the picture number climbs from 1 to 3
// as 1043, 1041 and 1046.5 Hz are spoken of, the order of the readout table.
constexpr ScriptRow kRelativePitchRows[] = {
    scriptRow(kRelativePitchStart, kRelativePitchStart + 4, 0, kNoBalloon, scene::emptyBar),
    scriptRow(14487, 14559, 151, up(at(760, 415), 240, 50, 40, "Remember that if tomorrow", "you repeat the exercise,"), scene::exerciseScreen, at(750, 460)),
    scriptRow(14560, 14611, 152, up(at(760, 415), 190, 50, 40, "you may likely", "miss the first note,"), scene::exerciseScreen, at(750, 460)),
    scriptRow(14612, 14764, 153, up(at(670, 395), 390, 70, 130, "but after that you will begin to recognize", "these 5 notes more easily,", "even after a substantial break."), scene::exerciseScreen, at(750, 460)),
    scriptRow(14765, 14899, 154, up(at(680, 395), 395, 70, 120, "This is because your brain quickly switches", "to identifying notes", "using its sense of relative pitch."), scene::exerciseScreen, at(750, 460)),
    scriptRow(14900, 15023, 155, up(at(760, 395), 325, 70, 40, "Thus giving the correct answer", "based on relating the sounded note", "to a previously sounded note."), scene::exerciseScreen, at(750, 460)),
    scriptRow(15024, 15039, kStopOnly, kNoBalloon, scene::exerciseScreen, at(750, 460)),
    scriptRow(15040, 15122, 157, up(at(760, 395), 220, 70, 40, "Let me demonstrate", "relative pitch", "with a well-known song:"), scene::exerciseScreen, at(750, 460)),
    scriptRow(15123, 15176, 160, down(at(890, 625), 205, 50, 40, "Do you recognize ", "the following melody?"), scene::widePicture1, at(850, 460)),
    scriptRow(15177, 15401, 158, kNoBalloon, scene::widePicture1, at(850, 460)),
    scriptRow(15402, 15458, 161, down(at(790, 625), 240, 50, 130, "I will assume", "that to most Western ears"), scene::widePicture1, at(850, 460)),
    scriptRow(15459, 15513, 162, up(at(170, 230), 280, 30, 40, "the melody is recognizable as:"), scene::widePicture1, at(130, 250)),
    scriptRow(15514, 15590, 163, up(at(155, 200), 220, 50, 40, "Silent Night", "a traditional carol"), scene::widePicture1, at(150, 240)),
    scriptRow(15591, 15652, 164, down(at(870, 625), 150, 50, 60, "Listen again to ", "the same melody."), scene::wideScroll, at(850, 460)),
    scriptRow(15653, 15877, 159, kNoBalloon, scene::bothWidePictures, at(850, 460)),
    scriptRow(15878, 15916, 165, down(at(880, 625), 145, 50, 45, "Is something ", "different here?"), scene::bothWidePictures, at(850, 460)),
    scriptRow(15917, 15983, 166, down(at(780, 625), 325, 50, 140, "Would you say", "the melody is still \"Silent Night\"?"), scene::bothWidePictures, at(850, 460)),
    scriptRow(15984, 16062, 167, down(at(880, 625), 220, 70, 45, "If you did then you are ", "correct. The only ", "difference is that"), scene::bothWidePictures, at(850, 460)),
    scriptRow(16063, 16154, 168, up(at(195, 345), 230, 70, 10, "the second sample starts", "on G4", "instead from C4."), scene::bothWidePictures, at(130, 400)),
    scriptRow(16155, 16265, 169, up(at(170, 345), 340, 70, 10, "In both cases", "you easily could recognize and label", "the melody as Silent Night,"), scene::bothWidePictures, at(130, 400)),
    scriptRow(16266, 16324, 170, up(at(195, 365), 265, 50, 10, "because the notes", "following the starting pitch"), scene::bothWidePictures, at(130, 400)),
    scriptRow(16325, 16410, 171, up(at(240, 365), 290, 50, 10, "have the same relative distance", "to that pitch,"), scene::bothWidePictures, at(175, 400)).moving(kDropsDown),
    scriptRow(16411, 16488, 172, up(at(260, 385), 352, 30, 10, "and respectively to the previous note."), scene::bothWidePictures, at(193, 400)).moving(kDropsDown),
    scriptRow(16489, 16602, 173, up(at(230, 305), 275, 70, 10, "The red numbers", "- showing the changes -", "all correspond to each other."), scene::bothWidePictures, at(175, 360)).moving(kDropsDown),
    scriptRow(16603, 16684, 174, down(at(790, 625), 250, 50, 130, "No complex math was needed", "to recognize the melody,"), scene::bothWidePictures, at(850, 460)),
    scriptRow(16685, 16795, 175, down(at(670, 625), 440, 50, 250, "which proves that the brain works well", "in identifying melodies through relative pitch."), scene::bothWidePictures, at(850, 460)),
    scriptRow(16796, 16869, 176, down(at(790, 625), 305, 50, 130, "The absolute pitches of the notes ", "do not pertain to"), scene::bothWidePictures, at(850, 460)),
    scriptRow(16870, 16945, 177, down(at(840, 625), 220, 50, 80, "the recognition process ", "of a melody."), scene::bothWidePictures, at(850, 460)),
    scriptRow(16946, 16983, 178, up(at(755, 435), 180, 30, 40, "Where is the crux?"), scene::exerciseScreen, at(750, 460)),
    scriptRow(16984, 17114, 179, up(at(675, 395), 400, 70, 125, "The main problem is", "that when you start an exercise", "and have correctly matched the first tones,"), scene::exerciseScreen, at(750, 460)),
    scriptRow(17115, 17218, 180, up(at(760, 395), 260, 70, 40, "most likely you will detect", "the next notes", "using relative pitch skills."), scene::exerciseScreen, at(750, 460)),
    scriptRow(17219, 17291, 181, up(at(760, 415), 250, 50, 40, "And thereby improve", "your relative pitch skills,"), scene::exerciseScreen, at(750, 460)),
    scriptRow(17292, 17322, 182, up(at(760, 435), 135, 30, 40, "which is good!"), scene::exerciseScreen, at(750, 460)),
    scriptRow(17323, 17387, 183, up(at(670, 415), 335, 50, 130, "Because", "- as we have pointed out elsewhere -"), scene::exerciseScreen, at(750, 460)),
    scriptRow(17388, 17463, 184, up(at(760, 415), 305, 50, 40, "relative pitch is more important ", "than absolute pitch."), scene::exerciseScreen, at(750, 460)),
    scriptRow(17464, 17575, 185, up(at(705, 395), 370, 70, 95, "For example,", "if an out-of-tune piano is accompanying", "or giving the pitches,"), scene::exerciseScreen, at(750, 460)),
    scriptRow(17576, 17586, kStopOnly, kNoBalloon, scene::exerciseScreen, at(750, 460)),
    scriptRow(17587, 17646, 186, up(at(760, 395), 150, 70, 40, "you should tune", "your instrument", "to that tuning,"), scene::exerciseScreen, at(750, 460)),
    scriptRow(17647, 17659, kStopOnly, kNoBalloon, scene::exerciseScreen, at(750, 460)),
    scriptRow(17660, 17745, 187, up(at(760, 415), 275, 50, 40, "otherwise the combined sounds", "will not be in harmony!"), scene::exerciseScreen, at(750, 460)),
    scriptRow(17746, 17826, 188, up(at(760, 415), 260, 50, 40, "This preference of harmony", "is probably also the reason"), scene::exerciseScreen, at(750, 460)),
    scriptRow(17827, 17898, 189, up(at(760, 415), 230, 50, 40, "why in the Western world", "absolute pitch is rare:"), scene::exerciseScreen, at(750, 460)),
    scriptRow(17899, 18000, 190, up(at(760, 395), 250, 70, 40, "Our intelligent brain", "did not find a good reason", "to learn absolute pitch."), scene::exerciseScreen, at(750, 460)),
    scriptRow(18001, 18102, 191, up(at(760, 395), 180, 70, 40, "Unless, as a child,", "you were exposed", "to pitch exercises"), scene::exerciseScreen, at(750, 460)),
    scriptRow(18103, 18155, 192, up(at(760, 415), 180, 50, 40, "or musical training ", "in some form,"), scene::exerciseScreen, at(750, 460)),
    scriptRow(18156, 18279, 193, up(at(760, 395), 280, 70, 40, "there is nothing to reward you  ", "- in childhood -", "for having absolute pitch."), scene::exerciseScreen, at(750, 460)),
    scriptRow(18280, 18381, 194, down(at(730, 465), 390, 50, 40, "Absolute pitch is nothing more than", "a relation between a frequency and a name,"), scene::frequencyTable, at(650, 300)),
    scriptRow(18382, 18527, 195, down(at(720, 465), 335, 70, 40, "as, for example the frequency 440 Hz  ", "is called:", "concert pitch A4."), scene::frequencyTable, at(640, 300)),
    scriptRow(18528, 18654, 196, down(at(680, 625), 415, 50, 250, "In contrast, using relative pitch", "we notice harmonic and melodic relationships."), scene::bothWidePictures, at(850, 460)),
    scriptRow(18655, 18765, 197, down(at(720, 625), 370, 50, 200, "Your brain likes to generalize concepts ", "and apply these concepts afterwards."), scene::bothWidePictures, at(850, 460)),
    scriptRow(18766, 18833, 198, down(at(790, 625), 190, 50, 130, "For example a child  ", "goes through a stage"), scene::bothWidePictures, at(850, 460)),
    scriptRow(18834, 18909, 199, down(at(830, 625), 285, 50, 130, "in which he or she generalizes ", "grammatical rules."), scene::bothWidePictures, at(850, 460)),
    scriptRow(18910, 19004, 200, up(at(440, 215), 240, 50, 40, "Saying, for example, ", "My brother goed to school"), scene::sentencePanel, at(400, 260)).withPicture(1),
    scriptRow(19005, 19073, 201, up(at(440, 215), 240, 50, 40, "instead of ", "My brother went to school"), scene::sentencePanel, at(400, 260)).withPicture(2),
    scriptRow(19074, 19148, 202, up(at(415, 215), 290, 50, 40, "The brain must learn exceptions ", "in a separate effort."), scene::sentencePanel, at(400, 260)).withPicture(2),
    scriptRow(19149, 19243, 203, down(at(750, 625), 365, 50, 170, "Relative pitch is a general concept ", "that is prevalent throughout the world."), scene::widePicture1, at(850, 460)),
    scriptRow(19244, 19383, 204, down(at(670, 625), 445, 50, 250, "The starting frequency - in fact the key -", "determines the overtones: the other frequencies,"), scene::widePicture1, at(850, 460)),
    scriptRow(19384, 19445, 205, down(at(790, 625), 305, 30, 90, "which harmonize with a given key."), scene::widePicture1, at(850, 460)),
    scriptRow(19446, 19504, 206, down(at(760, 525), 200, 50, 40, "To detect a frequency ", "and give it a name"), scene::frequencyTable, at(750, 360)),
    scriptRow(19505, 19562, 207, down(at(760, 525), 300, 30, 40, "is simply an assignment process."), scene::frequencyTable, at(750, 360)),
    scriptRow(19563, 19617, 208, down(at(760, 525), 305, 50, 40, "Nothing else need be done with it ", "in terms"), scene::frequencyTable, at(750, 360)),
    scriptRow(19618, 19667, 209, down(at(760, 525), 145, 50, 40, "of a relation ", "to other notes."), scene::frequencyTable, at(750, 360)),
    scriptRow(19668, 19781, 210, down(at(760, 525), 285, 70, 40, "It is an isolated ", "- albeit, highly specialized -", "detection skill."), scene::frequencyTable, at(750, 360)),
    scriptRow(19782, 19886, 211, up(at(510, 415), 410, 50, 40, "Let us assume you can detect ", "the frequencies to a precision of one Hertz."), scene::staff, at(500, 460)),
    scriptRow(19887, 19945, 212, up(at(510, 415), 185, 50, 40, "Then no need arises ", "for note names:"), scene::staff, at(500, 460)),
    scriptRow(19946, 20046, 213, up(at(510, 395), 350, 70, 40, "You could answer questions about pitch", "with the physical unit:", "the frequency."), scene::staff, at(500, 460)),
    scriptRow(20047, 20145, 214, up(at(375, 460), 235, 50, 40, "Assume you hear a sound ", "that swings with 1043 Hz"), scene::staff | scene::readouts, at(365, 505)).withPicture(1),
    scriptRow(20146, 20234, 215, up(at(375, 440), 235, 50, 40, "and then another ", "that swings with 1041 Hz."), scene::staff | scene::readouts, at(365, 475)).withPicture(2),
    scriptRow(20235, 20295, 216, up(at(410, 415), 230, 50, 40, "If you can differentiate  ", "these two sounds"), scene::staff | scene::readouts, at(400, 460)).withPicture(2),
    scriptRow(20296, 20359, 217, up(at(410, 415), 305, 50, 40, "- played for you an hour apart -, ", "then:"), scene::staff | scene::readouts, at(400, 460)).withPicture(2),
    scriptRow(20360, 20434, 218, up(at(410, 415), 200, 50, 40, "Well Congratulations: ", "That's very good!"), scene::staff | scene::readouts, at(400, 460)).withPicture(2),
    scriptRow(20435, 20494, 219, up(at(410, 415), 265, 50, 40, "A person with absolute pitch ", "might answer:"), scene::staff | scene::readouts, at(400, 460)).withPicture(2),
    scriptRow(20495, 20548, 220, up(at(210, 405), 240, 30, 40, "that it sounds like a C6."), scene::staff | scene::c6 | scene::readouts, at(175, 420)).withPicture(2),
    scriptRow(20549, 20608, 221, down(at(350, 625), 260, 30, 40, "Even so, the exact frequency "), scene::staff | scene::c6 | scene::readouts, at(350, 460)).withPicture(2),
    scriptRow(20609, 20658, 222, down(at(350, 625), 330, 30, 40, "in the equal-tempered tuning system "), scene::staff | scene::c6 | scene::readouts, at(350, 460)).withPicture(2),
    scriptRow(20659, 20751, 223, up(at(405, 520), 195, 30, 40, "for C6 is 1046.5 Hz."), scene::staff | scene::c6 | scene::readouts, at(365, 535)).withPicture(3),
    scriptRow(20752, 20845, 224, up(at(370, 495), 260, 50, 40, "So, assigning a frequency", "to a note name is not exact,"), scene::toleranceDiagram(5) | scene::staff | scene::c6, at(330, 530)),
    scriptRow(20846, 20905, 225, up(at(370, 490), 190, 50, 30, "but good enough", "for most situations."), scene::toleranceDiagram(5) | scene::staff | scene::c6, at(350, 530)),
    scriptRow(20906, 20906, kStopOnly, kNoBalloon, scene::toleranceDiagram(5) | scene::staff | scene::c6, at(350, 530)),
};
// The same three steps on three frames as in the introduction: silence, pictures, set-up. They
// fall within the script's first row, which covers five frames and shows an empty bar without a
// balloon, so the keys are in place before the exercise screen appears at 14487.
constexpr EventRow kRelativePitchEvents[] = {
    on(kRelativePitchStart, stopEverything),
    on(kRelativePitchStart + 1, loadBoxPictures),
    on(kRelativePitchStart + 2, setUpRelativePitch),
    toTopic(kRelativePitchEnd, relativePitchToTheCent),
};

// Again one unbroken run of frames, from 20926 to 28006. In the part about the flute, spoken rows
// alternate with silent ones marked kCycleRuns, in which the picture moves. Those silent rows last
// 72 or 80 frames, longer than the 60 steps that flutePhase counts, so the movement finishes
// before the speech goes on. From 21734 the spoken flute rows carry kCycleEnd, which keeps the
// picture at the end of its movement; without it flutePhase would return 0 and the picture would
// jump back to its start. The final row has no balloon and lets the last picture stand for 101
// frames.
constexpr ScriptRow kToTheCentRows[] = {
    scriptRow(20926, 21026, 226, up(at(760, 395), 225, 70, 40, "Ear training to the cent", "is very helpful", "for relative pitch too:"), scene::exerciseScreen, at(750, 460)),
    scriptRow(21027, 21085, 227, up(at(760, 415), 200, 50, 40, "Let's assume a flute", "plays the lead melody"), scene::exerciseScreen, at(750, 460)),
    scriptRow(21086, 21149, 228, up(at(760, 415), 250, 50, 40, "which you are accompanying", "with your guitar."), scene::exerciseScreen, at(750, 460)),
    scriptRow(21150, 21200, 229, up(at(760, 415), 190, 50, 40, "Let's say", "it's a very hot day."), scene::exerciseScreen, at(750, 460)),
    scriptRow(21201, 21270, 231, down(at(810, 625), 280, 70, 20, "The flute is tuned ", "for normal room temperature", "(approximately 21 degrees C.)"), scene::fluteCycle | scene::maskTo488, at(750, 460)),
    scriptRow(21271, 21342, kStopOnly, kNoBalloon, scene::fluteCycle | scene::maskTo488, at(750, 460)).withStep(kCycleRuns),
    scriptRow(21343, 21471, 230, down(at(810, 445), 300, 70, 20, "The increase of air speed with ", "the temperature causes the flute ", "to produce higher frequencies."), scene::fluteCycle | scene::maskTo305, at(750, 280)),
    scriptRow(21472, 21543, kStopOnly, kNoBalloon, scene::fluteCycle | scene::maskTo305, at(750, 280)).withStep(kCycleRuns),
    scriptRow(21544, 21661, 232, down(at(810, 245), 300, 70, 20, "The length expansion caused by ", "the high temperature compensates ", "for that effect a bit,"), scene::fluteCycle, at(750, 80)),
    scriptRow(21662, 21733, kStopOnly, kNoBalloon, scene::fluteCycle, at(750, 80)).withStep(kCycleRuns),
    scriptRow(21734, 21768, 233, down(at(810, 245), 150, 30, 20, "but not enough."), scene::fluteCycle, at(750, 80)).withStep(kCycleEnd),
    scriptRow(21769, 21848, kStopOnly, kNoBalloon, scene::fluteCycle | scene::fluteTopPicture, at(750, 80)).withStep(kCycleRuns),
    scriptRow(21849, 21931, 234, down(at(810, 625), 305, 70, 20, "Therefore the flute deviates ", "from the perfect ", "equal-tempered tuning"), scene::fluteCycle | scene::fluteTopPicture, at(750, 460)).withStep(kCycleEnd),
    scriptRow(21932, 22045, 235, down(at(810, 625), 280, 70, 20, "to slightly higher frequencies.", "That is the flute will be ", "a few cents sharp."), scene::fluteCycle | scene::fluteTopPicture, at(750, 460)).withStep(kCycleEnd),
    scriptRow(22046, 22249, 236, down(at(810, 625), 300, 70, 20, "A temperature increase of 5, 10,", "or 20 degree corresponds to", " 14, 29, or 57 cents."), scene::fluteCycle | scene::fluteTopPicture, at(750, 460)).withStep(kCycleEnd),
    scriptRow(22250, 22318, 237, up(at(760, 415), 260, 50, 40, "The high temperature alters ", "all notes of the flute"), scene::exerciseScreen, at(750, 460)),
    scriptRow(22319, 22390, 238, up(at(760, 415), 290, 50, 40, "so it still sounds harmonically", "for itself."), scene::exerciseScreen, at(750, 460)),
    scriptRow(22391, 22457, 239, up(at(760, 415), 240, 50, 40, "If your ear is trained  ", "to hear small differences"), scene::exerciseScreen, at(750, 460)),
    scriptRow(22458, 22538, 240, up(at(715, 415), 360, 50, 85, "and you recognize ", "such subtle relative pitch differences,"), scene::exerciseScreen, at(750, 460)),
    scriptRow(22539, 22626, 241, up(at(735, 415), 340, 50, 65, "you would tune your guitar ", "to the frequencies of the lead flute."), scene::exerciseScreen, at(750, 460)),
    scriptRow(22627, 22710, 242, up(at(760, 395), 225, 70, 40, "In this way your guitar", "or instrument", "would harmonize well."), scene::exerciseScreen, at(750, 460)),
    scriptRow(22711, 22805, 243, up(at(760, 395), 250, 70, 40, "It makes little sense", "to keep to perfect  ", "equal-tempered frequencies."), scene::exerciseScreen, at(750, 460)),
    scriptRow(22806, 22873, 244, up(at(760, 415), 255, 50, 40, "It is more important ", "to harmonize with the flute"), scene::exerciseScreen, at(750, 460)),
    scriptRow(22874, 22976, 245, up(at(705, 415), 370, 50, 95, "than to isolate the instrument", "tuned perfectly using equal temperament."), scene::exerciseScreen, at(750, 460)),
    scriptRow(22977, 23087, 246, up(at(730, 395), 345, 70, 70, "Of course,", "- if there is no extreme situation -, ", "it will sound okay,"), scene::exerciseScreen, at(750, 460)),
    scriptRow(23088, 23129, 247, up(at(760, 435), 280, 30, 40, "but if it's in perfect harmony"), scene::exerciseScreen, at(750, 460)),
    scriptRow(23130, 23174, 248, up(at(760, 435), 215, 30, 40, "it will sound awesome!!"), scene::exerciseScreen, at(750, 460)),
    scriptRow(23175, 23225, 249, up(at(760, 435), 305, 30, 40, "Let's return to our ear training:"), scene::exerciseScreen, at(750, 460)),
    scriptRow(23226, 23283, 250, up(at(760, 415), 165, 50, 40, "Sooner or later, ", "you will discover"), scene::exerciseScreen, at(750, 460)),
    scriptRow(23284, 23404, 251, up(at(700, 395), 360, 70, 100, "that your ear can retain the five notes  ", "in the example exercise", "until to the next day,"), scene::exerciseScreen, at(750, 460)),
    scriptRow(23405, 23560, 252, up(at(670, 395), 400, 70, 130, "or even longer after some training,", "by concentrating on the recognition process,", "rather than simply guessing."), scene::exerciseScreen, at(750, 460)),
    scriptRow(23561, 23621, 253, up(at(760, 415), 200, 50, 40, "If you are successful ", "with these five notes"), scene::exerciseScreen, at(750, 460)),
    scriptRow(23622, 23715, 254, up(at(760, 395), 260, 70, 40, "then you can say ", "that you are a step nearer ", "to acquiring absolute pitch."), scene::exerciseScreen, at(750, 460)),
    scriptRow(23716, 23813, 255, up(at(490, 370), 245, 50, 30, "Albeit, with an inaccuracy ", "of 1200 cents."), scene::toleranceDiagram(6) | scene::exerciseScreenNoMarker | scene::timeSignature | scene::octaveDiagram, at(440, 415)),
    scriptRow(23814, 23982, 256, up(at(760, 415), 310, 50, 40, "In other words, you can recognize ", "the notes C2, C3, C4, C5 and C6"), scene::toleranceDiagram(6) | scene::exerciseScreenNoMarker | scene::timeSignature | scene::octaveDiagram, at(750, 460)),
    scriptRow(23983, 24030, 257, up(at(760, 435), 260, 30, 40, "if they are played in tune."), scene::toleranceDiagram(6) | scene::exerciseScreenNoMarker | scene::timeSignature | scene::octaveDiagram, at(750, 460)),
    scriptRow(24031, 24090, 258, up(at(760, 415), 185, 50, 40, "Now, you can start ", "adding other notes "), scene::toleranceDiagram(6) | scene::exerciseScreenNoMarker | scene::timeSignature | scene::octaveDiagram, at(750, 460)),
    scriptRow(24091, 24168, 259, up(at(760, 415), 260, 50, 40, "and slowly improve ", "your absolute pitch ability."), scene::toleranceDiagram(6) | scene::exerciseScreenNoMarker | scene::timeSignature | scene::octaveDiagram, at(750, 460)),
    scriptRow(24169, 24250, 260, up(at(760, 395), 210, 70, 40, "Remember, ", "the ultimate goal", "is not absolute pitch:"), scene::toleranceDiagram(6) | scene::exerciseScreenNoMarker | scene::timeSignature | scene::octaveDiagram, at(750, 460)),
    scriptRow(24251, 24335, 261, up(at(760, 415), 250, 50, 40, "best is to use ear training ", "to improve relative pitch."), scene::toleranceDiagram(6) | scene::exerciseScreenNoMarker | scene::timeSignature | scene::octaveDiagram, at(750, 460)),
    scriptRow(24336, 24426, 262, up(at(760, 415), 250, 50, 40, "However, to set the goal", "to acquire absolute pitch,"), scene::toleranceDiagram(6) | scene::exerciseScreenNoMarker | scene::timeSignature | scene::octaveDiagram, at(750, 460)),
    scriptRow(24427, 24512, 263, up(at(760, 395), 235, 70, 40, "helps you to track", "the progress", "of your listening skills."), scene::toleranceDiagram(6) | scene::exerciseScreenNoMarker | scene::timeSignature | scene::octaveDiagram, at(750, 460)),
    scriptRow(24513, 24609, 264, up(at(735, 415), 340, 50, 65, "Even as the program allows you", "to train in acquiring absolute pitch,"), scene::toleranceDiagram(6) | scene::exerciseScreenNoMarker | scene::timeSignature | scene::octaveDiagram, at(750, 460)),
    scriptRow(24610, 24693, 265, up(at(760, 415), 295, 50, 40, "most of the time you will train", "to improve relative pitch."), scene::exerciseScreen, at(750, 460)),
    scriptRow(24694, 24773, 266, up(at(760, 415), 275, 50, 40, "To do absolute pitch training ", "can be labor-intensive,"), scene::exerciseScreen, at(750, 460)),
    scriptRow(24774, 24853, 267, up(at(760, 415), 245, 50, 40, "as you have to take breaks", "- of about 15 minutes -"), scene::exerciseScreen, at(750, 460)),
    scriptRow(24854, 24986, 268, up(at(650, 415), 425, 50, 150, "in order to clear your ear of known pitches,", "perhaps doing some non-music related activity."), scene::exerciseScreen, at(750, 460)),
    scriptRow(24987, 24996, kStopOnly, kNoBalloon, scene::exerciseScreen, at(750, 460)),
    scriptRow(24997, 25124, 269, up(at(725, 395), 350, 70, 75, "Otherwise after a few successful notes", "you will most likely be using", "your relative pitch."), scene::exerciseScreen, at(750, 460)),
    scriptRow(25125, 25248, 270, up(at(635, 395), 440, 70, 165, "On the other hand,  ", "- as explained above -", "you really want to improve your relative pitch."), scene::exerciseScreen, at(750, 460)),
    scriptRow(25249, 25346, 271, up(at(750, 415), 325, 50, 50, "So, you are invited to be impatient", "in pursuing that goal."), scene::exerciseScreen, at(750, 460)),
    scriptRow(25347, 25512, 272, up(at(635, 395), 440, 70, 165, "Absolute pitch may become less important for you ", "to acquire once you fully realize", "the advantages of relative pitch."), scene::exerciseScreen, at(750, 460)),
    scriptRow(25513, 25597, 273, up(at(680, 415), 280, 50, 40, "If you train on a daily basis, ", "with the Dererar Ezerar method"), scene::frozenTake, at(670, 460)),
    scriptRow(25598, 25688, 274, up(at(680, 395), 250, 70, 40, "which forces you  ", "to conceptualize the notes", "with your inner ear,"), scene::frozenTake, at(670, 460)),
    scriptRow(25689, 25790, 275, up(at(680, 415), 310, 50, 40, "you may acquire absolute pitch,", "without specifically pursuing it."), scene::frozenTake, at(670, 460)),
    scriptRow(25791, 25930, 276, up(at(580, 395), 445, 70, 140, "Not a surprising outcome,", "given that your skill in differentiating pitches", "becomes more and more precise."), scene::frozenTake, at(670, 460)),
    scriptRow(25931, 25994, 277, up(at(380, 365), 335, 30, 30, "Consequently, you become more secure"), scene::toleranceDiagram(1) | scene::frozenTake, at(330, 390)),
    scriptRow(25995, 26127, 278, up(at(380, 325), 315, 70, 30, "that a particular note lies  ", "within the tolerance required", "to be assigned a particular name."), scene::toleranceDiagram(2) | scene::frozenTake, at(330, 390)),
    scriptRow(26128, 26175, 279, up(at(380, 345), 80, 50, 30, "And Bam!", "Bingo!"), scene::toleranceDiagram(3) | scene::frozenTake, at(330, 390)),
    scriptRow(26176, 26235, 280, up(at(520, 345), 220, 50, 40, "- you can name the note ", "with confidence."), scene::toleranceDiagram(3) | scene::frozenTake, at(510, 390)),
    scriptRow(26236, 26290, 281, up(at(680, 415), 240, 50, 40, "As a musician ", "you should train your ear"), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(26291, 26408, 282, up(at(680, 395), 270, 70, 40, "in order to attain precision,", "distinguishing between subtle ", "frequency differences."), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(26409, 26531, 283, up(at(680, 395), 260, 70, 40, "Hence the program allows you  ", "to train up to a precision", "of 7 cents."), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(26532, 26630, 284, up(at(680, 415), 350, 50, 40, "A fact: absolute pitch", "is acquired most quickly in childhood:"), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(26631, 26684, 285, up(at(680, 435), 300, 30, 40, "when we first listen to language"), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(26685, 26727, 286, up(at(680, 435), 240, 30, 40, "and begin to utter sounds."), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(26728, 26824, 287, up(at(570, 415), 290, 50, 150, "Thus, a close relationship lies", "between speaking and listening."), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(26825, 26942, 288, up(at(680, 395), 275, 70, 40, "Or more specifically,", "the child learns to control", "the vocal cords by listening."), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(26943, 27080, 289, up(at(570, 395), 400, 70, 150, "The Dererar Ezerar method also does this: ", "it brings you back to a similar environment", "for learning."), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(27081, 27177, 290, up(at(580, 395), 325, 70, 140, "That's why this method", "for improving your listening skills", "is more effective"), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(27178, 27238, 291, up(at(680, 435), 265, 30, 40, "than any note-guessing game."), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(27239, 27318, 292, up(at(680, 415), 310, 50, 40, "One more tip", "if you strive for absolute pitch,"), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(27319, 27420, 293, up(at(620, 415), 360, 50, 100, "use scale-degree numbers", "for learning scales and doing warm-ups."), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(27421, 27500, 294, up(at(680, 395), 300, 70, 40, "Scale-degree numbers", "represent the function of a note", "better "), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(27501, 27553, 295, up(at(680, 435), 215, 30, 40, "than solfege syllables."), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(27554, 27718, 296, up(at(620, 395), 375, 70, 100, "Use the Fixed-Do system for ear training", "as it helps associate specific sounds", "to unvarying note-names."), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(27719, 27789, 297, up(at(680, 415), 235, 50, 40, "Have fun with the program  ", "Velmaroc"), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(27790, 27905, 298, up(at(680, 395), 295, 70, 40, "and find out ", "how well and accurately you can ", "remember the notes."), scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
    scriptRow(27906, 28006, 0, kNoBalloon, scene::toleranceDiagram(3) | scene::frozenTake, at(670, 460)),
};

// Played to its end, the lesson is done and the menu offers the next one.
void lessonDone(int32_t) { lesson.output.recordLastLesson(kNextLesson); }

// Both rows fall on the same frame, kLessonEnd, so the lesson is recorded as done in the frame
// that leaves it. A user who quits before that frame does not pass through lessonDone.
constexpr EventRow kToTheCentEvents[] = {on(kLessonEnd, lessonDone), toTopic(kLessonEnd, kLeavingTopic)};

}  // namespace

// The span is cut to count, which keeps the unused places of the 64 away from the engine. It
// points into a table that lives as long as the program, so the script may be returned by value
// and kept.
NarratedScript introGuessScript() {
    return {kIntroGuessRows, std::span<const EventRow>(kIntroGuessEvents.rows.data(), kIntroGuessEvents.count)};
}
// These two tables are plain arrays without spare places, so they are handed over whole and need
// no count.
NarratedScript relativePitchScript() { return {kRelativePitchRows, kRelativePitchEvents}; }
NarratedScript toTheCentScript() { return {kToTheCentRows, kToTheCentEvents}; }

// ---- Worked out without a window ----

bool introOctaveRowsAt(int32_t frame, int32_t& teacherY) {
    // The teacher's heights in the order in which the buttons are clicked, top row first, matching
    // entries 2 to 5 of kIntroClicks. The first, 401, is also the height in the script row for
    // these frames, so the teacher does not jump when the walk begins.
    constexpr std::array<int32_t, 4> kRowY{401, 320, 223, 138};
    // Outside 12416 to 12485 the answer is false and teacherY is left untouched, so a caller has
    // to keep its own value in that case.
    if (frame < kIntroClicks[2].hover || frame > kOctaveButtonsEnd) return false;
    std::size_t row = 0;
    // The last button whose hover has begun wins. At frame 12450 the hovers at 12416, 12431 and
    // 12446 are past and the one at 12461 is not, so row becomes 2 and the height 223. The loop
    // relies on the hover frames rising through the table.
    for (std::size_t i = 0; i < kRowY.size(); ++i)
        if (frame >= kIntroClicks[2 + i].hover) row = i;
    teacherY = kRowY[row];
    return true;
}

int32_t introTeacherLift(int32_t frame) {
    // Compares for equality, so the result is 1 on the single frame of a press and 0 on the frames
    // around it. The Go button is tested separately because it is not in the table. For the C2
    // click that means 1 at 12661 and 0 again at 12662.
    const bool click = std::any_of(kIntroClicks.begin(), kIntroClicks.end(),
                                   [frame](const IntroClick& c) { return c.press == frame; }) ||
                       kGoClick.press == frame;
    return click ? 1 : 0;
}

int32_t droppedTeacherY(int32_t rowFirst, int32_t frame, int32_t y) {
    // Each drop belongs to one script row, named by its first frame, and takes effect at a later
    // frame inside that row.
    struct Drop {
        int32_t rowFirst, from, y;
    };
    // Down to the message strip, no lower: the message area's title stays readable.
    constexpr Drop kDrops[] = {{16325, 16381, 100}, {16411, 16458, 100}, {16489, 16548, 100}};
    // Both tests are needed. At frame 16420 the first drop's frame 16381 is already past, but the
    // row now starts at 16411 and has to wait for its own drop at 16458; with the frame test alone
    // the teacher would be down from the row's first frame. The change is made in one step: in row
    // 16325 the height is y at 16380 and 100 at 16381. For rows not listed, y comes back
    // unchanged.
    for (const Drop& d : kDrops)
        if (d.rowFirst == rowFirst && frame >= d.from) return d.y;
    return y;
}

int32_t flutePhase(int8_t step, int32_t rowFirst, int32_t frame) {
    // The phase runs from 0 to 60. The script alternates between letting it run and holding it, so
    // the picture follows the speech.
    switch (step) {
        // Counts the frames since the row began and stops at 60: in the row that starts at 21271
        // the phase is 0 at 21271, 30 at 21301 and 60 from 21331 to the end of the row. Counting
        // from the row's own first frame lets the movement start again in each row that asks for
        // it.
        case kCycleRuns: return std::min(frame - rowFirst, 60);
        case kCycleEnd: return 60;
        default: return 0;
    }
}

// Twelve units for every frame after 15615, downwards: frame 15620 gives 5 * -12 = -60. There is
// no lower limit here; the scroll ends because its script row ends at 15652, where the offset has
// reached 37 * -12 = -444. The factor and the fixed frame have to be adjusted together with that
// row.
int32_t wideScrollDy(int32_t frame) { return frame < kWideScrollStart ? 0 : (frame - 15615) * -12; }

// ---- Drawing ----

namespace {

constexpr Rgba kDarkGreen{0.1f, 0.5f, 0.1f, 0.4f};
constexpr Rgba kBlackText{0, 0, 0, 0.4f};
constexpr Rgba kInk{0, 0, 0, 0.9f};
constexpr Rgba kWhitePanel{1, 1, 1, 0.9f};

// Gives the buttons of this page one height, 18, and the idle state, so that a call only names
// place, caption and the widget it is linked to.
void button(Widget& w, int32_t xLeft, int32_t xRight, int32_t yBottom, std::string_view caption, Widget* next) {
    defineWidget(0, w, WidgetKind::button, xLeft, xRight, yBottom, yBottom + 18, WidgetState::idle, 1, caption, next);
}

}  // namespace

// The widgets are linked as a chain, each given the address of the one defined before it. The Go
// button is the end, with nullptr, and the last "Only C Major" button is the head. They are
// therefore defined from the tail forwards, and a widget added in between needs its own link and a
// change to the one after it. The links point into demos, whose demo object has to stay where it
// is.
void createRecognitionOptionsDemo() {
    RecognitionOptionsDemo& demo = demos.recognitionOptionsDemo;
    button(demo.goButton, 730, 793, 140, "Go", nullptr);
    defineWidget(0, demo.voiceList, WidgetKind::dropDown, 155, 275, 229, 247, WidgetState::idle, 1, "flute",
                 &demo.goButton);
    // The value is 0 when the mode is on and 1 when it is off, the same reversed sense as on the
    // note keys. The introduction builds the page with the mode off, so the box starts at 1, and
    // releaseIntro sets it to 0 when the teacher clicks it.
    defineWidget(0, demo.trainingsModeToggle, WidgetKind::radioItem, 30, 55, 660, 678, WidgetState::idle,
                 songOptions.trainingsMode != 0 ? 0 : 1, "", &demo.voiceList);
    // The text is made once from the time limit of that moment and does not follow later changes,
    // so the limit has to be worked out before the page is built. With a beat of 1000 ms the field
    // reads 5000.
    defineWidget(3, demo.timeLimitField, WidgetKind::textField, 580, 620, 229, 247, WidgetState::idle, 1,
                 std::to_string(demos.guess.timeLimitMs), &demo.trainingsModeToggle);
    defineWidget(4, demo.tempoField, WidgetKind::textField, 380, 420, 229, 247, WidgetState::idle, 1, "60",
                 &demo.timeLimitField);
    defineWidget(0, demo.rehearToggle, WidgetKind::radioItem, 250, 275, 209, 227, WidgetState::idle, 1, "",
                 &demo.tempoField);
    constexpr std::array<int32_t, 4> kRows{300, 390, 480, 570};
    Widget* previous = &demo.rehearToggle;
    // Adds two buttons for each octave row, lowest octave first, so entry r belongs to octave r +
    // 2, which introWidget undoes by taking off 2. previous carries the chain from row to row: the
    // exclusion button is linked to the row before it and the "Only C Major" button to the
    // exclusion button beside it.
    for (std::size_t r = 0; r < kRows.size(); ++r) {
        button(demo.excludeOctaveButtons[r], 640, 760, kRows[r], "Excl. Octave", previous);
        // The third "Only C Major" stands one pixel further right.
        const int32_t left = r == 2 ? 776 : 775;
        button(demo.onlyCMajorButtons[r], left, left + 120, kRows[r], "Only C Major", &demo.excludeOctaveButtons[r]);
        previous = &demo.onlyCMajorButtons[r];
    }
    // Set last, so that drawRecognitionOptionsDemo knows the widgets are there and does not build
    // them a second time, which would put the training-mode box and the time field back to freshly
    // made values.
    demo.created = true;
}

void drawRecognitionOptionsDemo() {
    RecognitionOptionsDemo& demo = demos.recognitionOptionsDemo;
    // Covers a visit on which the page is drawn before the introduction's set-up event has built
    // it.
    if (!demo.created) createRecognitionOptionsDemo();
    const std::string_view heading = songOptions.trainingsMode == 0
                                         ? "To change the range of tested notes, click on Trainingsmode"
                                         : "Select the notes to exclude in the test by clicking on the desired notes: ";
    recognition::text(kDarkGreen, heading, 30, 635);
    recognition::outline(kBlackText, 30, 620, 262, 628);
    recognition::outline(kBlackText, 25, 928, 203, 652);
    recognition::text(kDarkGreen, "Trainings mode: ", 70, 665);
    recognition::text(kBlackText, "Instrument....", 35, 229);
    recognition::text(kBlackText, "Time limit...", 460, 229);
    recognition::text(kBlackText, "Show Rehear Buttons.......", 35, 209);
    recognition::text(kBlackText, "Tempo....", 300, 229);
    recognition::text(kDarkGreen, "Control:", 470, 167);
    recognition::outline(kDarkGreen, 465, 928, 110, 160);
    recognition::text(kBlackText, "Start Exercise ................ ", 470, 140);
    // Renewed on every drawing because the mode changes while the page is up: until the teacher's
    // click the second face of each key is the lit one, afterwards both are normal. It has to run
    // before drawAnswerKeys, which draws the widgets with the textures set here.
    setNoteButtonFaces(songOptions.trainingsMode != 0);
    drawWidget(demo.goButton);
    drawWidget(demo.trainingsModeToggle);
    // The rest of the options come with training mode.
    if (songOptions.trainingsMode != 0) {
        for (Widget* w : {&demo.voiceList, &demo.timeLimitField, &demo.tempoField, &demo.rehearToggle}) drawWidget(*w);
        for (std::size_t r = 0; r < 4; ++r) {
            drawWidget(demo.excludeOctaveButtons[r]);
            drawWidget(demo.onlyCMajorButtons[r]);
        }
    }
    // Without counters, since this page is about which notes are asked. Keys left out are dimmed,
    // so the effect of the octave buttons and of the five chosen Cs shows at once.
    drawAnswerKeys(false);
}

void drawNoteFrequencyTable() {
    constexpr std::array<std::string_view, 13> kLines{
        "C4  = 261.63 Hz", "C#4 = 277.18 Hz", "D4  = 293.67 Hz", "D#4 = 311.13 Hz", "E4  = 329,63 Hz",
        "F4  = 349.23 Hz", "F#4 = 369.99 Hz", "G4  = 392.00 Hz", "G#4 = 415.30 Hz", "A4  = 440.00 Hz",
        "A#4 = 466.16 Hz", "B4  = 493.88 Hz", "C5  = 523.25 Hz"};
    // The panel is sized for the thirteen lines: the lowest starts at 243, 20 above the bottom
    // edge, and the highest at 243 + 12 * 25 = 543, 40 below the top edge. More lines need a
    // taller panel.
    gl::quad(kWhitePanel, 475, 695, 223, 583, -9.0f);
    gl::setColour(kInk);
    for (std::size_t k = 0; k < kLines.size(); ++k)
        drawLargeTextAt(kLines[k], 495, static_cast<float>(243 + 25 * static_cast<int32_t>(k)));
}

void drawHertzReadouts(int32_t count) {
    // The panel and the text are placed separately, and the arrow runs from a height beside the
    // text to its own target height, so that arrows from different panels do not have to be
    // parallel.
    struct Readout {
        int32_t panelBottom;
        std::string_view text;
        int32_t textY, arrowFromY, arrowToY;
    };
    // Listed in the order the teacher mentions them, not by height: a count of 2 shows 1043 and
    // 1041 Hz, and the third step adds 1046.5 Hz. The panels are 21 high and do not overlap: 533
    // to 554, 565 to 586 and 595 to 616. The arrow of the third is level, at 600, the height of
    // the red point.
    constexpr std::array<Readout, 3> kReadouts{{{565, "1043 Hz", 570, 575, 595},
                                                {533, "1041 Hz", 538, 543, 592},
                                                {595, "1046.5 Hz", 600, 600, 600}}};
    // With nothing to show it leaves before any drawing state is touched, so the red point is
    // missing too.
    if (count <= 0) return;
    glEnable(GL_POINT_SMOOTH);
    glPointSize(3.0f);
    gl::setColour({1, 0, 0, 0.4f});
    glBegin(GL_POINTS);
    glVertex3f(218, 600, -9.0f);
    glEnd();
    // Point size and smoothing are put back, as is the line width after each arrow, so that what
    // is drawn next does not inherit them.
    glPointSize(1.0f);
    glDisable(GL_POINT_SMOOTH);
    // A count above 3 is held to the three readouts there are.
    for (int32_t i = 0; i < std::min(count, 3); ++i) {
        const Readout& r = kReadouts[static_cast<std::size_t>(i)];
        gl::quad({1, 1, 1, 0.5f}, 290, 375, static_cast<float>(r.panelBottom), static_cast<float>(r.panelBottom + 21), -9.0f);
        gl::setColour({0, 0, 0, 0.5f});
        drawTextAt(session.lessonTextFont, r.text, 295, static_cast<float>(r.textY));
        glLineWidth(3.0f);
        drawSmallArrow(1, 288, r.arrowFromY, 238, r.arrowToY, 3);
        glLineWidth(1.0f);
    }
}

void drawSentencePanel(int32_t sentence) {
    gl::quad(kWhitePanel, 275, 615, 423, 483, -9.0f);
    gl::setColour(kInk);
    // Sentence 1 is the child's form; any other number gives the correct one. The rows with the
    // sentence panel ask for 1 while the teacher quotes the mistake and for 2 from frame 19005,
    // when the correct sentence is spoken.
    drawLargeTextAt(sentence == 1 ? "My brother goed to the school" : "My brother went to the school", 295, 443);
}

void drawC6OnItsLedgerLines() {
    drawLedgerLines(2, 200, 580);
    drawNoteSprite(64, 0, 0, 200, 620, 100);
}

}  // namespace vm::instructions
