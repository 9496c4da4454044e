// Contents:
//   The Welcome: the learning box
//   The options page: choosing the notes to sing
//   The singing screen's overview
//   The demonstration's states
//   Planning a frame
//   Drawing a frame
#include "lessons/instructions/pages.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "core/program_state.h"
#include "exercises/singing/singing_lesson.h"
#include "lessons/instructions/lesson.h"
#include "lessons/instructions/guess_exercise.h"
#include "lessons/instructions/later_pages.h"
#include "lessons/instructions/lesson_media.h"
#include "lessons/instructions/lesson_state.h"
#include "lessons/instructions/mock_panels.h"
#include "lessons/instructions/narration_table.h"
#include "lessons/instructions/sing_demo.h"
#include "lessons/instructions/teacher.h"
#include "lessons/lesson_drawing.h"
#include "lessons/shell/short_text.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "music/song_tables.h"
#include "song/render/song_panels.h"
#include "song/render/song_screens.h"
#include "song/render/staff_sprites.h"
#include "ui/gl_shapes.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"

namespace vm::instructions {

// Runs as the first event of the four narrated pages laid out below, so that speech or
// accompaniment from a page the user has left does not run on into the next. The melody's source
// is not touched here; silenceNote stops that one. The unnamed parameter is the frame that event
// handlers are called with.
void stopSpeechAndTune(int32_t) {
    lesson.output.stopSource(kNarrationSource);
    lesson.output.stopSource(kAccompanimentSource);
}

// The set-up handlers of the options page, the overview and the feedback call this before they
// create or check the demo's buttons.
void loadNoteKeyFaces() {
    // The program-wide faces alone: the page's own picture sets were made sure of as it began.
    static const PageRow kNoteKeysOnly{.drawsNoteButtons = true};
    // The row sets a single flag and leaves its other members at their defaults, so it asks for
    // the note buttons' pictures and no page's own sets. It is static and so built on the first
    // call only.
    loadMissingPictures(lesson, kNoteKeysOnly);
}

// The second event of the Welcome, the options page and the feedback. Each page loads the set for
// itself, because a user may come to it without having passed through the one before.
void loadBoxPictures(int32_t) { lesson.output.loadPictureSet(media.imageSet38); }

namespace {

// The teacher walks along the bins while he says the answers must go
// through all of them again.
constexpr uint8_t kWalkAlongTheBins = 1;

// ---- The Welcome: the learning box ----

void loadWelcomeTeacher(int32_t) {
    lesson.output.loadPictureSet(media.imageSet1);
    // Restarted after the loading, never before it, so that the grid starts from the end of the
    // load. The other three set-up handlers also keep this as their last step.
    lesson.output.restartFrameGrid();
}

// The rows follow one another without a gap from frame 1 to 2946, so planPage finds a row for each
// frame in between; moving the end of one means moving the start of the next. Clip 9, the page
// flip, has a row of its own between clips 7 and 8, without a balloon, while the card turns. The
// long row from 871 to 2535 carries no words: there the cards run through the bins by themselves,
// with the steps taken from kFastSteps.
constexpr ScriptRow kWelcomeRows[] = {
    scriptRow(1, 3, 0, kNoBalloon, scene::loadingBar),
    scriptRow(4, 15, 0, kNoBalloon, scene::demoPicture, kNoTeacher),
    scriptRow(16, 83, 4, down(at(760, 622), 220, 50, 60, "Acquire absolute pitch ", "using a Learning Box."), scene::demoPicture, at(750, 460)),
    scriptRow(84, 180, 5, down(at(760, 622), 220, 70, 60, "The Learning Box is ", "used to memorize words", "in a foreign language,"), scene::cardBox, at(750, 460)),
    scriptRow(181, 254, 6, down(at(480, 362), 280, 50, 60, "where native words are written", "on one side of the card."), scene::cardBox | scene::wordCard, at(430, 200)),
    scriptRow(255, 289, 7, down(at(480, 362), 200, 30, 60, "And on the other side"), scene::cardBox | scene::wordCard, at(430, 200)),
    scriptRow(290, 309, 9, kNoBalloon, scene::cardBox | scene::wordCard, at(430, 200)),
    scriptRow(310, 364, 8, down(at(480, 362), 180, 50, 60, "their translations", "are written."), scene::cardBox | scene::wordCard, at(430, 200)),
    scriptRow(365, 497, 10, up(at(188, 282), 475, 70, 60, "The student translates the foreign word on one side", "and then checks", "for the correct answer on the back."), scene::cardBox, at(170, 340)),
    scriptRow(498, 577, 11, up(at(211, 315), 395, 30, 40, "Any cards that he or she correctly answers"), scene::cardBox, at(170, 330)),
    scriptRow(578, 652, 12, beside(at(90, 382), 285, 50, 10, "are moved to the last position,", "in the next bin"), scene::cardBox, at(290, 330)),
    scriptRow(653, 692, 13, beside(at(40, 405), 190, 50, 10, "If the student makes", "an error,"), scene::cardBox, at(175, 330)),
    scriptRow(693, 790, 14, beside(at(58, 365), 232, 70, 15, "the card stays in the ", "first bin, but is placed", "at the end of the stack."), scene::cardBox, at(210, 330)),
    scriptRow(791, 841, 15, up(at(590, 435), 270, 30, 40, "The task is to move all cards"), scene::cardBox, at(580, 460)),
    scriptRow(842, 870, 16, up(at(590, 435), 155, 30, 70, "to the last bin."), scene::cardBox, at(580, 460)),
    scriptRow(871, 2535, kStopOnly, kNoBalloon, scene::cardBox, at(580, 460)),
    scriptRow(2536, 2592, 17, up(at(590, 435), 335, 30, 40, "Because incorrectly remembered words "), scene::cardBox, at(580, 460)),
    scriptRow(2593, 2643, 18, beside(at(130, 385), 170, 50, 10, "are returned ", "to the first bin,"), scene::cardBox, at(210, 340)),
    scriptRow(2644, 2733, 19, beside(at(45, 365), 250, 70, 10, "you repeat words more often", "if you fail ", "to remember them correctly,"), scene::cardBox, at(210, 340)),
    scriptRow(2734, 2850, 20, beside(at(35, 365), 260, 70, 10, "since the incorrect answers", "must work through all bins ", "again. Make sense?"), scene::cardBox, at(210, 340)).moving(kWalkAlongTheBins),
    scriptRow(2851, 2945, 21, down(at(660, 625), 390, 50, 170, "Instead of words the Velmaroc", "uses musical notes."), scene::cardBox, at(750, 460)),
    scriptRow(2946, 2946, kStopOnly, kNoBalloon, scene::cardBox, at(750, 460)),
};

// Loading is spread over frames 1, 2 and 3, the frames for which the loading bar is shown. The
// jumpBy entry covers the fast stretch and takes its target from fastStretchCounter; its last
// frame is kFastStretchEnd - 1, matching the half-open test in teacherAt.
constexpr EventRow kWelcomeEvents[] = {
    on(1, stopSpeechAndTune),
    on(2, loadBoxPictures),
    on(3, loadWelcomeTeacher),
    jumpBy(kFastStretchStart, kFastStretchEnd - 1, fastStretchCounter),
    toTopic(kWelcomeEnd, selectNotesToSing),
};

// The fast stretch: steps 10..86 of the card animation, each from its first frame.
struct StepStart {
    // A step has no end of its own: it lasts until the next entry's frame.
    int32_t step, frame;
};
// Must stay sorted by frame, since boxStepAt takes the last entry that is not later than the
// current frame. Most steps last 20 frames and some 30: step 19 runs from 1051 to 1070, step 20
// from 1071 to 1100. The last one, step 86, goes on to 2535, where the next row begins.
constexpr StepStart kFastSteps[] = {
    {10, 871}, {11, 891}, {12, 911}, {13, 931}, {14, 951}, {15, 971}, {16, 991}, {17, 1011}, {18, 1031}, {19, 
    1051}, {20, 1071}, {21, 1101}, {22, 1121}, {23, 1141}, {24, 1161}, {25, 1191}, {26, 1211}, {27, 1231}, {28, 
    1251}, {29, 1271}, {30, 1291}, {31, 1311}, {32, 1331}, {33, 1351}, {34, 1371}, {35, 1391}, {36, 1411}, {37, 
    1441}, {38, 1461}, {39, 1481}, {40, 1501}, {41, 1531}, {42, 1551}, {43, 1571}, {44, 1591}, {45, 1621}, {46, 
    1641}, {47, 1661}, {48, 1681}, {49, 1701}, {50, 1721}, {51, 1741}, {52, 1761}, {53, 1781}, {54, 1801}, {55, 
    1821}, {56, 1841}, {57, 1871}, {58, 1891}, {59, 1911}, {60, 1931}, {61, 1961}, {62, 1981}, {63, 2001}, {64, 
    2021}, {65, 2051}, {66, 2071}, {67, 2091}, {68, 2111}, {69, 2131}, {70, 2151}, {71, 2171}, {72, 2191}, {73, 
    2211}, {74, 2231}, {75, 2251}, {76, 2271}, {77, 2301}, {78, 2321}, {79, 2341}, {80, 2361}, {81, 2391}, {82, 
    2411}, {83, 2431}, {84, 2451}, {85, 2481}, {86, 2511}
};

// ---- The options page: choosing the notes to sing ----

// The teacher operates the page's widgets: each is hovered from its row's
// first frame, pressed with a mouse click, and released; a note key puts its
// note on the next chosen card when pressed and sounds it when released.
struct ScriptedClick {
    // All four are absolute frames of the page, in rising order where they are set. The 0 in
    // silence is not used as a frame: no event is made for it in kSelectNotesEvents.
    int32_t hover, press, release, silence;  // silence: the note stops (0: no note)
    int32_t note;                            // 0: not a note key
    // Index into chosenNotes, counted from 1; it means nothing when note is 0.
    int32_t card;
};
// Each hover is the first frame of the row that speaks about the widget, and each press falls
// inside that row, which the row table relies on when it splits the row there. Releases follow 6
// frames after the press, 12 for "Go", and a note sounds for 20 frames: C4 is pressed at 3268,
// released at 3274 and silenced at 3294.
constexpr std::array<ScriptedClick, 7> kClicks{{
    {3248, 3268, 3274, 3294, 27, 1},
    {3301, 3319, 3325, 3345, 29, 2},
    {3352, 3369, 3375, 3395, 31, 3},
    {3402, 3423, 3429, 3449, 32, 4},
    {3464, 3510, 3516, 0, 0, 0},  // "Training mode"
    {3528, 3569, 3575, 0, 0, 0},  // the pitch progression
    {3657, 3725, 3737, 0, 0, 0},  // "Go"
}};
// Positions in kClicks, so reordering that table means changing these. The enum is unscoped so
// that its values compare directly with the template index; indices 0 to 3 are the note keys.
enum ClickIndex : std::size_t { trainingsModeClick = 4, pitchProgressionClick = 5, goClick = 6 };

// Maps a click to the widget it works on. The default case serves the note keys, whose array
// starts at note 3: the first click's note 27 is noteKeys[24]. It relies on the three named cases
// catching the clicks whose note is 0, which would otherwise give a negative index.
Widget& clickedWidget(std::size_t i) {
    SingOptionsDemo& demo = demos.singOptionsDemo;
    switch (i) {
        case trainingsModeClick: return demo.trainingModeRadio;
        case pitchProgressionClick: return demo.pitchProgressionToggle;
        case goClick: return demo.goButton;
        default: return buttons.noteKeys[static_cast<std::size_t>(kClicks[i].note - 3)];
    }
}

// The click's index is a template argument because an event handler receives nothing but the
// frame. Each hover<0> to hover<6> is thus a plain function of its own that fits into the event
// table.
template <std::size_t i>
void hover(int32_t) {
    clickedWidget(i).state = WidgetState::hovered;
}

// Does the work of a mouse press without a mouse: it shows the widget pressed, sounds the click
// and, for a note key, records the choice. The note itself is not played until the release.
template <std::size_t i>
void press(int32_t) {
    Widget& w = clickedWidget(i);
    w.state = WidgetState::leftPressed;
    // Played through the narration, so it ends the words of the current row; the rows are split at
    // this frame to match.
    lesson.output.playNarration(lesson, kMouseClickNarration);
    const ScriptedClick& c = kClicks[i];
    // The training mode, the pitch progression and "Go" choose no note; the first two take effect
    // in release.
    if (c.note == 0) return;
    // For the first click this marks note 27 as selected, sets its key's value to 0 and writes 27
    // into chosenNotes[1]. The next three fill cards 2 to 4 with 29, 31 and 32.
    demos.singOptionsDemo.noteSelected[static_cast<std::size_t>(c.note)] = 1;
    w.value = 0;
    demos.singOptionsDemo.chosenNotes[static_cast<std::size_t>(c.card)] = c.note;
}

// Training mode brings the options of the trainings with it: the accept
// minimum shows 30 while the demonstration judges at 75.
void releaseTrainingsMode() {
    // Called from release of click 4, at frame 3516.
    SingOptionsDemo& demo = demos.singOptionsDemo;
    for (Widget* w : {&demo.pitchProgressionToggle, &demo.loudnessToggle, &demo.scopeToggle, &demo.noAnimationPauseToggle})
        w->value = 1;
    // Off for the moment: the next scripted click turns it on again at 3575. The two releases must
    // keep this order, or this assignment would undo the other.
    songOptions.showPitchProgression = false;
    songOptions.showScope = true;
    songOptions.scopeChoice = true;
    songOptions.showAmplitudeProgression = false;
    songOptions.shortPause = false;
    demo.acceptMinimumField.caption = "30";
    // This is the number that takeVariantHolds compares the take's points with; the caption above
    // is only text.
    songOptions.AcceptMinimum = 75;
    songOptions.trainingsMode = 1;
    demo.trainingModeRadio.value = 0;
}

// Switches on what releaseTrainingsMode has just switched off, and sets the toggle to 0 to go with
// it. The option and its widget are separate values, so both have to be written here.
void releasePitchProgression() {
    demos.singOptionsDemo.pitchProgressionToggle.value = 0;
    songOptions.showPitchProgression = true;
    songOptions.shortPause = false;
}

// Ends a scripted click: the widget goes idle, a note key sounds its note, and the two option
// clicks apply their settings. "Go" does nothing beyond going idle; the page is left by the
// toTopic event at its end.
template <std::size_t i>
void release(int32_t) {
    clickedWidget(i).state = WidgetState::idle;
    const ScriptedClick& c = kClicks[i];
    if (c.note != 0) {
        // Stops what the narration's source still plays, the mouse click included, before the
        // flute note starts, so that the note is heard alone.
        lesson.output.stopSource(kNarrationSource);
        lesson.output.playFluteNote(c.note);
    }
    // The index is known when the template is compiled, so in each instance at most one of these
    // two tests can hold.
    if (i == trainingsModeClick) releaseTrainingsMode();
    if (i == pitchProgressionClick) releasePitchProgression();
}

// Ends the flute note 20 frames after its key was released. Only the four note keys have this
// event.
void silenceNote(int32_t) { lesson.output.stopSource(kMelodySource); }

// Puts the options page into the state from which the scripted clicks start. The buttons are
// created anew each time, without asking whether they exist, so that someone coming back to the
// page does not find the choices of the last run.
void setUpOptionsPage(int32_t) {
    loadNoteKeyFaces();
    createSingOptionsDemoButtons();
    exercisePoints[singing_lesson::kLearningBoxPointsEntry] = 0;
    // Training mode starts switched off, because the demonstration turns it on itself at frame
    // 3516.
    songOptions.trainingsMode = 0;
    songOptions.AcceptMinimum = 75;
    songOptions.countOffMode = 1;
    songOptions.playAccompaniment = false;
    lesson.output.restartFrameGrid();
}

// A row whose words end before its last frame: they end at `cut`, and its
// balloon and teacher stay on from there to the row's end without a clip. A
// scripted press sounds the mouse click on the narration's source, which cuts
// the words of the row it falls in.
constexpr ScriptRow wordsUntil(ScriptRow row, int32_t cut) {
    // The row is passed by value, so the constant it was made from stays whole for quietFrom. The
    // C4 row, 3248 to 3300 with its press at 3268, becomes 3248 to 3267: 20 frames. The narration
    // table takes the clip's limit from this shortened row.
    row.last = cut - 1;
    return row;
}
// The second half of the split: for C4 it runs from 3268 to 3300 with the same balloon, scene and
// teacher. Both halves must be given the same cut, since a difference would leave a gap or an
// overlap between them.
constexpr ScriptRow quietFrom(ScriptRow row, int32_t cut) {
    row.first = cut;
    // Without this the clip would belong to both halves, and the shorter of the two would set its
    // limit.
    row.narration = 0;
    return row;
}

// The options page fills the window but for the empty right half of the
// chosen notes' panel, where the teacher stands talking about the page, and
// the strip between the learning box and the options, where his words go:
// on the widgets he would hide their labels.
constexpr Place kBesideTheOptions = at(930, 190);

// The rows the clicks fall in, whole.
constexpr ScriptRow kSayC4 =
    scriptRow(3248, 3300, 25, down(at(100, 490), 60, 30, 10, "C4,"), scene::optionsPage, at(10, 330));
// Starts on the frame after the C4 row ends and on the second click's hover, so the balloon moves
// on together with the widget.
constexpr ScriptRow kSayD4 =
    scriptRow(3301, 3351, 26, down(at(180, 485), 60, 30, 10, "D4,"), scene::optionsPage, at(90, 330));
// Clip 299 stands between 26 and 27: it is the last entry of the narration table, the one WAV
// clip, and is loaded in a batch of its own.
constexpr ScriptRow kSayE4 =
    scriptRow(3352, 3401, 299, down(at(270, 485), 60, 30, 10, "E4,"), scene::optionsPage, at(180, 330));
// Lasts until 3463, past the silencing of the note at 3449, so the fourth note has ended before
// the options are talked about.
constexpr ScriptRow kSayF4 =
    scriptRow(3402, 3463, 27, down(at(315, 485), 70, 30, 20, "and F4.,"), scene::optionsPage, at(225, 330));
// The spoken words stop before the quoted name, while the balloon shows it.
constexpr ScriptRow kSayTrainingMode =
    scriptRow(3464, 3527, 28, beside(at(767, 290), 200, 50, 28, "I will also select", "the \"Training mode\""), scene::optionsPage, kBesideTheOptions);
// The press comes at 3569, which leaves clip 29 the 41 frames from 3528 to 3568.
constexpr ScriptRow kSayPitchProgression =
    scriptRow(3528, 3587, 29, beside(at(752, 290), 215, 50, 28, "so you can see", "the pitch progression."), scene::optionsPage, kBesideTheOptions);
// Its last frame, 3737, is also the release of "Go"; the closing row and the end of the page
// follow at once.
constexpr ScriptRow kSayGo =
    scriptRow(3657, 3737, 31, beside(at(657, 300), 310, 30, 18, "click \"Go\" to start the exercise."), scene::optionsPage, kBesideTheOptions).figured(1);

// Covers 2986 to 3738 without a gap. The seven rows with a click go in as pairs, words first and
// silence after, both cut at the press taken from kClicks, so a press moved there moves the split
// along with it. The card box still stands behind the loading bar in the first row, which joins
// the page to the end of the Welcome.
constexpr ScriptRow kSelectNotesRows[] = {
    scriptRow(2986, 3025, 0, kNoBalloon, scene::loadingBar | scene::cardBox, at(750, 460)),
    scriptRow(3026, 3129, 22, beside(at(717, 290), 250, 50, 28, "First you select up to 18,", "(out of 48) notes."), scene::optionsPage, kBesideTheOptions),
    scriptRow(3130, 3200, 23, beside(at(687, 290), 280, 50, 28, "Start with a few notes", "that you can sing comfortably."), scene::optionsPage, kBesideTheOptions),
    scriptRow(3201, 3247, 24, beside(at(717, 300), 250, 30, 18, "For this demo we will use:"), scene::optionsPage, kBesideTheOptions),
    wordsUntil(kSayC4, kClicks[0].press),
    quietFrom(kSayC4, kClicks[0].press),
    wordsUntil(kSayD4, kClicks[1].press),
    quietFrom(kSayD4, kClicks[1].press),
    wordsUntil(kSayE4, kClicks[2].press),
    quietFrom(kSayE4, kClicks[2].press),
    wordsUntil(kSayF4, kClicks[3].press),
    quietFrom(kSayF4, kClicks[3].press),
    wordsUntil(kSayTrainingMode, kClicks[4].press),
    quietFrom(kSayTrainingMode, kClicks[4].press),
    wordsUntil(kSayPitchProgression, kClicks[5].press),
    quietFrom(kSayPitchProgression, kClicks[5].press),
    scriptRow(3588, 3656, 30, beside(at(662, 290), 305, 50, 28, "When you have finished selecting", "your notes and options,"), scene::optionsPage, kBesideTheOptions),
    wordsUntil(kSayGo, kClicks[6].press),
    quietFrom(kSayGo, kClicks[6].press),
    scriptRow(3738, 3738, kStopOnly, kNoBalloon, scene::optionsPage, kBesideTheOptions),
};

// The frames come from kClicks, so the timing of a click is changed in one place. Only clicks 0 to
// 3 have a silencing event, because the others sound no note. Setting up two frames after the
// start leaves the first two frames to stopping the sound and loading the pictures.
constexpr EventRow kSelectNotesEvents[] = {
    on(kSelectNotesStart, stopSpeechAndTune),
    on(kSelectNotesStart + 1, loadBoxPictures),
    on(kSelectNotesStart + 2, setUpOptionsPage),
    on(kClicks[0].hover, hover<0>),
    on(kClicks[0].press, press<0>),
    on(kClicks[0].release, release<0>),
    on(kClicks[0].silence, silenceNote),
    on(kClicks[1].hover, hover<1>),
    on(kClicks[1].press, press<1>),
    on(kClicks[1].release, release<1>),
    on(kClicks[1].silence, silenceNote),
    on(kClicks[2].hover, hover<2>),
    on(kClicks[2].press, press<2>),
    on(kClicks[2].release, release<2>),
    on(kClicks[2].silence, silenceNote),
    on(kClicks[3].hover, hover<3>),
    on(kClicks[3].press, press<3>),
    on(kClicks[3].release, release<3>),
    on(kClicks[3].silence, silenceNote),
    on(kClicks[4].hover, hover<4>),
    on(kClicks[4].press, press<4>),
    on(kClicks[4].release, release<4>),
    on(kClicks[5].hover, hover<5>),
    on(kClicks[5].press, press<5>),
    on(kClicks[5].release, release<5>),
    on(kClicks[6].hover, hover<6>),
    on(kClicks[6].press, press<6>),
    on(kClicks[6].release, release<6>),
    toTopic(kSelectNotesEnd, introSingExerciseIntro),
};

// True on the single frame of a press and not while the button is held; teacherAt uses it to let
// the teacher dip by one unit at that moment.
bool pressedNow(int32_t frame) {
    return std::any_of(kClicks.begin(), kClicks.end(), [frame](const ScriptedClick& c) { return c.press == frame; });
}

// ---- The singing screen's overview ----

void loadOverviewPictures(int32_t) {
    // Loads set 38 again, besides its own set 44, for a user who has skipped the pages that load
    // it.
    lesson.output.loadPictureSet(media.imageSet38);
    lesson.output.loadPictureSet(media.imageSet44);
}

// Sets the options again that the scripted clicks would have set, so that the overview looks the
// same whether or not the options page was played to its end.
void setUpOverview(int32_t) {
    loadNoteKeyFaces();
    // A user who paged past the options page still finds its copy set up.
    if (!demos.singOptionsDemo.created) createSingOptionsDemoButtons();
    // The value appears on the screen too: drawSongScreenScene prints it after "Bull's eye: +/-".
    // The balloon at 4046 names the deviation as 50 cents in fixed text, so the two have to agree.
    pitchWindowCents = kDemoToleranceCents;
    exercisePoints[singing_lesson::kLearningBoxPointsEntry] = 0;
    songOptions.trainingsMode = 1;
    songOptions.AcceptMinimum = 75;
    songOptions.countOffMode = 2;
    lesson.output.restartFrameGrid();
}

// Gives buildDemoSong the signature of an event handler. It runs at kSongBuildFrame, the same
// frame from which songScreenBehind lets the song screen fill the window.
void buildOverviewSong(int32_t) { buildDemoSong(); }

// Runs without a gap from 3778 to 6927. The clips go in the order of their numbers but for 156,
// "Then sing the note.", which falls between 38 and 39. Rows with arrowPictures need a withPicture
// number of 1 to 3, because 0 would make drawSongScreenScene draw its ordinary overlay instead.
// The bull's eye line is shown only up to 4150, while the deviation is being talked about.
constexpr ScriptRow kIntroSingRows[] = {
    scriptRow(3778, 3817, 0, kNoBalloon, scene::loadingBar | scene::optionsPage),
    scriptRow(3818, 3898, 32, down(at(760, 535), 315, 50, 130, "When the exercise starts", "the following screen is presented:"), scene::songScreen | scene::bullsEye, at(810, 370)),
    scriptRow(3899, 3944, 33, up(at(235, 145), 330, 30, 80, "Depending on the lesson you started"), scene::songScreen | scene::bullsEye, at(235, 163)),
    scriptRow(3945, 4045, 34, up(at(235, 105), 290, 70, 80, "you will hit the bull\"s eye", "when you match the pitch within", "the displayed deviation."), scene::songScreen | scene::bullsEye, at(235, 163)),
    scriptRow(4046, 4150, 35, up(at(235, 125), 315, 50, 80, "For this demo we have selected ", "an accuracy deviation of 50 cents."), scene::songScreen | scene::bullsEye, at(235, 163)),
    scriptRow(4151, 4200, 36, up(at(460, 290), 180, 50, 40, "Here are", "our selected notes."), scene::songScreen, at(420, 330)),
    scriptRow(4201, 4265, 37, up(at(220, 353), 250, 50, 78, "The first note ", "is also shown on the staff."), scene::songScreen, at(220, 390)),
    scriptRow(4266, 4367, 38, down(at(760, 535), 210, 70, 120, "After a moment,", "I will start counting:", "Three, Four."), scene::songScreen, at(810, 370)),
    scriptRow(4368, 4403, 156, down(at(760, 535), 180, 30, 120, "Then sing the note."), scene::songScreen, at(810, 370)),
    scriptRow(4404, 4517, 39, down(at(760, 535), 345, 50, 120, "To remember the sounds more easily,", "we recommend using solfege syllables."), scene::songScreen, at(810, 370)),
    scriptRow(4518, 4543, 40, up(at(217, 184), 300, 50, 40, "That is: "), scene::songScreen, at(175, 223)),
    scriptRow(4544, 4696, 41, up(at(217, 184), 300, 50, 40, "That is: Do (Doh),", "Re (Ray), Mi (Mee), Fa (Fah) ..."), scene::songScreen, at(175, 223)),
    scriptRow(4697, 4799, 42, down(at(710, 535), 370, 50, 170, "Since for absolute pitch it is important", "to have the sound correct in your mind"), scene::songScreen, at(810, 370)),
    scriptRow(4800, 4880, 43, down(at(710, 535), 260, 70, 170, "we recommend that you start ", "singing your note", "during the count-off."), scene::songScreen, at(810, 370)),
    scriptRow(4881, 5023, 44, down(at(710, 535), 370, 70, 170, "This allows you to adjust your voice,", "in case the tension and resulting pitch ", "is not what you expected."), scene::songScreen, at(810, 370)),
    scriptRow(5024, 5135, 45, down(at(690, 535), 420, 50, 190, "Essentially you will put your vocal cords", "in a position to match the sound you remember."), scene::songScreen, at(810, 370)),
    scriptRow(5136, 5208, 46, down(at(710, 535), 310, 50, 170, "In this way ", "when the actual evaluation starts"), scene::songScreen, at(810, 370)),
    scriptRow(5209, 5347, 47, down(at(690, 535), 415, 70, 190, "you are not hindered", "by mechanics of executing the pitch,", "and your inner ear is tested more accurately."), scene::songScreen, at(810, 370)),
    scriptRow(5348, 5506, 48, up(at(300, 443), 600, 70, 40, "The first pitch evaluated", "also sets the direction of the arrow", "showing whether the note sung is below or above the written pitch."), scene::songScreen, at(260, 500)),
    scriptRow(5507, 5596, 49, up(at(300, 463), 245, 50, 40, "So, if you start too high, ", "the arrow points down"), scene::songScreen, at(260, 500)),
    scriptRow(5597, 5659, 50, up(at(300, 463), 195, 50, 40, "if you start too low ", "the arrow points up"), scene::songScreen, at(260, 500)),
    scriptRow(5660, 5765, 51, up(at(300, 463), 525, 50, 40, "and if your sung pitch lies within the lesson's tolerance", "the arrow will be straight."), scene::songScreen, at(260, 500)),
    scriptRow(5766, 5839, 52, down(at(710, 535), 280, 50, 170, "This initial expression of", "your inner ear is so important"), scene::songScreen, at(810, 370)),
    scriptRow(5840, 5938, 53, down(at(710, 535), 375, 50, 170, "that this direction of the arrow", "will be kept until the target is reached."), scene::songScreen, at(810, 370)),
    scriptRow(5939, 6019, 54, up(at(147, 355), 350, 50, 110, "As long as you stay ", "within the selected deviation in cents"), scene::songScreen | scene::arrowPictures, at(180, 390)).withPicture(1),
    scriptRow(6020, 6085, 55, up(at(400, 463), 250, 50, 70, "the arrow will go straight ", "towards the target."), scene::songScreen | scene::arrowPictures, at(390, 500)).withPicture(1),
    scriptRow(6086, 6131, 56, up(at(200, 248), 205, 30, 70, "If you miss that goal"), scene::songScreen | scene::arrowPictures, at(190, 265)).withPicture(2),
    scriptRow(6132, 6193, 57, up(at(640, 463), 285, 50, 70, "the arrow will  ", "move away from the centerline."), scene::songScreen | scene::arrowPictures, at(630, 500)).withPicture(2),
    scriptRow(6194, 6275, 58, up(at(600, 463), 380, 50, 110, "You won't be able to bring the arrow back ", "to the center line,"), scene::songScreen | scene::arrowPictures, at(630, 500)).withPicture(2),
    scriptRow(6276, 6336, 59, up(at(260, 255), 210, 50, 110, "by changing your pitch", "going up or down,"), scene::songScreen | scene::arrowPictures, at(290, 290)).withPicture(3),
    scriptRow(6337, 6413, 60, up(at(850, 425), 265, 50, 180, "because the arrow line shows ", "the cumulated error."), scene::songScreen | scene::arrowPictures, at(950, 460)).withPicture(3),
    scriptRow(6414, 6535, 61, up(at(250, 213), 445, 70, 50, "To see the deviation", "from the target pitch", "you have to refer to the pitch line on the staff."), scene::songScreen | scene::arrowPictures, at(220, 270)).withPicture(3),
    scriptRow(6536, 6632, 62, up(at(250, 233), 380, 50, 50, "Keep in mind that the realtime pitch line ", "is only shown in \"Training mode\"."), scene::songScreen | scene::arrowPictures, at(220, 270)).withPicture(3),
    scriptRow(6633, 6706, 63, down(at(710, 535), 190, 50, 170, "Now it is your turn: ", "Sing the note C4."), scene::songScreen, at(810, 370)),
    scriptRow(6707, 6761, 64, down(at(710, 535), 250, 50, 170, "Do not worry", "if you cannot hit the note:"), scene::songScreen, at(810, 370)),
    scriptRow(6762, 6884, 65, down(at(710, 535), 295, 70, 170, "in the exercises of this method", "you will be able to choose notes", "that better fit your voice."), scene::songScreen, at(810, 370)),
    scriptRow(6885, 6926, 66, down(at(760, 535), 135, 30, 120, "Okay, lets go!"), scene::songScreen, at(810, 370)),
    scriptRow(6927, 6927, kStopOnly, kNoBalloon, scene::songScreen, at(750, 460)),
};

// The song is built by an event of its own, apart from the loading in the first three frames. The
// end leads to demoSingExercise, where the user sings.
constexpr EventRow kIntroSingEvents[] = {
    on(kIntroSingStart, stopSpeechAndTune),
    on(kIntroSingStart + 1, loadOverviewPictures),
    on(kIntroSingStart + 2, setUpOverview),
    on(kSongBuildFrame, buildOverviewSong),
    toTopic(kIntroSingEnd, demoSingExercise),
};

// ---- The demonstration's states ----

// The singing demonstration moves between its states within one topic: the next state starts at its frame 0 (the frame's own
// advance takes the counter there).
template <int32_t kState>
void enterState(int32_t) {
    // The vm:: prefix is needed to reach the outer function and not this template, which has the
    // same name. With -1 as the counter the next advance gives 0, so the new state's frame 0 is
    // not skipped.
    vm::enterState(lesson, kState, -1);
}

// How long the demonstration's listening part lasts, in frames.
constexpr int32_t kTakeFrames = 80;

// Each page runs from its start to its end with the page frame only.
constexpr ScriptRow stub(int32_t first, int32_t last) { return scriptRow(first, last, 0, kNoBalloon, 0); }

// The listening part of a take with a reference note (the demonstration
// itself never plays one).
constexpr ScriptRow kTakeRows[] = {stub(0, kTakeFrames)};
// Fires on the last frame of the part's single row, so the row and the event must both use
// kTakeFrames.
constexpr EventRow kTakeEvents[] = {on(kTakeFrames, enterState<statistics>)};
// The feedback talks about the take just sung: each case first hears its
// own comment, then the other case's, cut short where it would repeat.
constexpr int32_t kResultRowsStart = 7047;
// The two comments meet here. After a failed take clip 67 starts at 7047 and is left at 7159 for
// this frame, where clip 69 goes on to 7491. After a successful one clip 68 keeps its whole row up
// to 7278, and clip 70 then runs from here until it is left at 7437.
constexpr int32_t kSecondResultRow = 7279;
// Used only after a failed take; it skips the rest of clip 67's row, 120 frames.
constexpr int32_t kFailureCut = 7159;
// Used only after a successful take, to go straight to the part that both cases share.
constexpr int32_t kSuccessCut = 7437;
// The first frame at which the rows no longer depend on the result; the row after the pairs starts
// with the same number written out, so the two change together.
constexpr int32_t kToleranceStart = 7492;
// From this frame planPage shows the second heading. It lies in the row of clip 113, where the
// sung take's screen has gone and the next exercise is announced.
constexpr int32_t kWholeRangeTitleFrame = 10847;
// Between 7047 and 7491 two rows cover the same frames, one for each result, and takeVariantHolds
// decides which of them applies; exactly one does, so there is no gap and no doubt. From 7492 on
// there is a single row for each frame. The tolerance diagrams go from 1 to 4 as the talk moves to
// narrower bands, and from 10846 the scene is 0, which leaves only the teacher and his words.
constexpr ScriptRow kSingFeedbackRows[] = {
    scriptRow(kSingFeedbackStart, kResultRowsStart - 1, 0, kNoBalloon, scene::frozenTake | scene::loadingBar),
    scriptRow(kResultRowsStart, kSecondResultRow - 1, 67, down(at(660, 535), 325, 70, 220, "Did you notice that after ", "an incorrectly sung pitch ", "the correct pitch was played twice?"), scene::frozenTake, at(810, 370)).when(kTakeFailed),
    scriptRow(kResultRowsStart, kSecondResultRow - 1, 68, down(at(660, 535), 450, 70, 220, "Did you notice that after a successful pitch match,", "or if you stayed within the deviation,", "an arpeggiated Major triad is played along with the tested note as the root?").keepingWidth(), scene::frozenTake, at(810, 370)).when(kTakeSucceeded),
    scriptRow(kSecondResultRow, kToleranceStart - 1, 69, down(at(640, 535), 460, 70, 220, "If you successfully match a pitch, or if you stay ", "within the deviation, an arpeggiated Major triad ", "is played along with the tested note as the root."), scene::frozenTake, at(810, 370)).when(kTakeFailed),
    scriptRow(kSecondResultRow, kToleranceStart - 1, 70, down(at(660, 535), 460, 70, 220, "In case of an incorrectly sung pitch,", "a failure-sound is played, followed by the correct pitch", "played twice."), scene::frozenTake, at(810, 370)).when(kTakeSucceeded),
    scriptRow(7492, 7597, 71, down(at(760, 535), 325, 50, 120, "In the first lesson, the program  ", "will accept a very large tolerance:"), scene::frozenTake, at(810, 370)),
    scriptRow(7598, 7662, 72, down(at(760, 535), 220, 50, 120, "allowing you to be more", "than a whole tone off."), scene::frozenTake, at(810, 370)),
    scriptRow(7663, 7836, 73, down(at(620, 535), 480, 70, 260, "With this larger tolorance, a note sung a whole step", "or even farther away from the targeted pitch", "will be evaluated as correct."), scene::frozenTake, at(810, 370)),
    scriptRow(7837, 7896, 74, down(at(760, 535), 180, 50, 120, "This will show you", "- in broad terms -,"), scene::frozenTake, at(810, 370)),
    scriptRow(7897, 7957, 75, down(at(760, 535), 340, 30, 120, "how to sing using your aural memory."), scene::frozenTake, at(810, 370)),
    scriptRow(7958, 8023, 76, down(at(760, 535), 280, 50, 120, "By relaxing", "and remembering approximately"), scene::frozenTake, at(810, 370)),
    scriptRow(8024, 8074, 77, down(at(760, 535), 165, 50, 120, "how you placed", "your vocal cords,"), scene::frozenTake, at(810, 370)),
    scriptRow(8075, 8128, 78, down(at(760, 535), 295, 30, 120, "- i.e., when you were correct -"), scene::frozenTake, at(810, 370)),
    scriptRow(8129, 8175, 79, down(at(760, 535), 280, 30, 120, "you will repeat the same sound "), scene::frozenTake, at(810, 370)),
    scriptRow(8176, 8254, 80, down(at(760, 535), 320, 50, 120, "and get a hit ", "or near-hit for the note you sang."), scene::frozenTake, at(810, 370)),
    scriptRow(8255, 8394, 81, down(at(710, 535), 370, 70, 170, "The larger tolerance allowed, ", "will accept it as a match,", "even if it's more than a whole tone off."), scene::frozenTake, at(810, 370)),
    scriptRow(8395, 8479, 82, down(at(760, 535), 330, 50, 120, "Notes accepted as correctly matched", "will travel to the right."), scene::frozenTake, at(810, 370)),
    scriptRow(8480, 8576, 83, beside(at(750, 390), 310, 70, 10, "The goal is", "to get all the notes you selected", "to the right-most bin."), scene::frozenTake, at(980, 370)),
    scriptRow(8577, 8608, 84, down(at(820, 535), 100, 30, 60, "Confused?"), scene::frozenTake, at(810, 370)),
    scriptRow(8609, 8720, 85, down(at(650, 535), 450, 50, 230, "You might ask why a note is evaluated as correct", "when it was sung a whole note off?"), scene::frozenTake, at(810, 370)),
    scriptRow(8721, 8787, 86, down(at(710, 535), 285, 50, 170, "Simply,", "to show you that you can match,"), scene::frozenTake, at(810, 370)),
    scriptRow(8788, 8836, 87, down(at(710, 535), 300, 30, 170, "- or in this case nearly match -"), scene::frozenTake, at(810, 370)),
    scriptRow(8837, 8889, 88, down(at(710, 535), 280, 30, 170, "a note from your aural memory."), scene::frozenTake, at(810, 370)),
    scriptRow(8890, 8975, 89, up(at(370, 355), 380, 50, 40, "If you succeeded in remembering the notes ", "in this wide tolerance,"), scene::frozenTake | scene::toleranceDiagram1, at(330, 390)),
    scriptRow(8976, 9041, 90, up(at(370, 355), 225, 50, 40, "you can move on", "to a narrower tolerance."), scene::frozenTake | scene::toleranceDiagram2, at(330, 390)),
    scriptRow(9042, 9134, 91, down(at(710, 535), 310, 50, 170, "Lesson 2 still accepts notes sang", "more than a whole tone away."), scene::frozenTake | scene::toleranceDiagram2, at(810, 370)),
    scriptRow(9135, 9253, 92, down(at(710, 535), 305, 70, 170, "However, in each lesson", "you must remember more precisely", "than the previous lesson."), scene::frozenTake | scene::toleranceDiagram2, at(810, 370)),
    scriptRow(9254, 9290, 93, down(at(760, 535), 190, 30, 120, "During this process, "), scene::frozenTake | scene::toleranceDiagram2, at(810, 370)),
    scriptRow(9291, 9344, 94, down(at(760, 535), 190, 50, 120, "you will discover", "that for some notes"), scene::frozenTake | scene::toleranceDiagram2, at(810, 370)),
    scriptRow(9345, 9418, 95, down(at(700, 535), 370, 50, 170, "you have fewer problems than for others", "matching the pitch."), scene::frozenTake | scene::toleranceDiagram2, at(810, 370)),
    scriptRow(9419, 9433, kStopOnly, kNoBalloon, scene::frozenTake | scene::toleranceDiagram2, at(810, 370)),
    scriptRow(9434, 9518, 96, down(at(760, 535), 305, 50, 120, "The Learning Box helps you ", "to improve these uncertain notes."), scene::frozenTake | scene::toleranceDiagram2, at(810, 370)),
    scriptRow(9519, 9574, 97, down(at(760, 535), 220, 50, 120, "At the same time ", "your brain will develop"), scene::frozenTake | scene::toleranceDiagram2, at(810, 370)),
    scriptRow(9575, 9652, 98, down(at(760, 535), 280, 50, 120, "new techniques and tricks ", "for remembering a note better."), scene::frozenTake | scene::toleranceDiagram2, at(810, 370)),
    scriptRow(9653, 9727, 99, down(at(760, 535), 180, 70, 120, "Your ability", "to imagine a sound", "will improve."), scene::frozenTake | scene::toleranceDiagram2, at(810, 370)),
    scriptRow(9728, 9819, 100, down(at(760, 535), 280, 70, 120, "When you have reached", "the goal of your near-hits", "at a narrower tolerance range,"), scene::frozenTake | scene::toleranceDiagram2, at(810, 370)),
    scriptRow(9820, 9930, 101, up(at(370, 345), 475, 50, 40, "go to the next level, ", "which will have an even narrower band of tolerance."), scene::frozenTake | scene::toleranceDiagram3, at(330, 390)),
    scriptRow(9931, 10054, 102, down(at(760, 535), 240, 70, 120, "To acquire absolute pitch,", "you must do exercises", "for smaller tolerances."), scene::frozenTake | scene::toleranceDiagram3, at(810, 370)),
    scriptRow(10055, 10124, 103, down(at(760, 535), 245, 50, 120, "Since you may sing pitches", "in between the semitones"), scene::frozenTake | scene::toleranceDiagram3, at(810, 370)),
    scriptRow(10125, 10243, 104, down(at(760, 535), 345, 70, 120, "this will force you  ", "to better memorize the note", "and get hits with smaller tolerances."), scene::frozenTake | scene::toleranceDiagram3, at(810, 370)),
    scriptRow(10244, 10322, 105, up(at(370, 355), 270, 50, 40, "If you can hit all the notes ", "with a precision of 7 cents"), scene::frozenTake | scene::toleranceDiagram4, at(330, 390)),
    scriptRow(10323, 10399, 106, up(at(370, 355), 320, 50, 40, "then you are a professional singer ", "and have perfect pitch."), scene::frozenTake | scene::toleranceDiagram4, at(330, 390)),
    scriptRow(10400, 10484, 107, down(at(760, 535), 270, 50, 120, "To get such good results ", "also involves voice training."), scene::frozenTake | scene::toleranceDiagram4, at(810, 370)),
    scriptRow(10485, 10581, 108, down(at(760, 535), 295, 50, 120, "However, a precision of 33 cents", "is perfectly acceptable,"), scene::frozenTake, at(810, 370)),
    scriptRow(10582, 10648, 109, down(at(760, 535), 285, 50, 120, "and attainable ", "without special voice training."), scene::frozenTake, at(810, 370)),
    scriptRow(10649, 10713, 110, down(at(760, 535), 215, 50, 120, "If you reach this goal,", "you can also argue,"), scene::frozenTake, at(810, 370)),
    scriptRow(10714, 10757, 111, down(at(760, 535), 270, 30, 120, "that you have absolute pitch."), scene::frozenTake, at(810, 370)),
    scriptRow(10758, 10845, 112, down(at(760, 535), 300, 50, 120, "You even know to which precision ", "you can hit the notes."), scene::frozenTake, at(810, 370)),
    scriptRow(10846, 10992, 113, down(at(695, 535), 415, 50, 195, "Next, we'll do another activity. Most likely,", "you do not have a voice range of 4 octaves,"), 0, at(810, 370)),
    scriptRow(10993, 11064, 114, down(at(760, 535), 240, 50, 120, "therefore we have created ", "another exercise,"), 0, at(810, 370)),
    scriptRow(11065, 11141, 115, down(at(760, 535), 275, 50, 120, "in which you have only", "to identify the sounded note."), 0, at(810, 370)),
    scriptRow(11142, 11184, 116, down(at(760, 535), 215, 30, 120, "No singing is required."), 0, at(810, 370)),
    scriptRow(11185, 11295, 117, down(at(760, 535), 320, 70, 120, "However,", "the Rerede Ruvavo Vurudez method", "is far less effective for learning"), 0, at(810, 370)),
    scriptRow(11296, 11337, 118, down(at(760, 535), 285, 30, 120, "than the Dererar Ezerar method."), 0, at(810, 370)),
    scriptRow(11338, 11417, 119, down(at(760, 535), 290, 50, 120, "With the Dererar Ezerar method, ", "you must conceptualize the note"), 0, at(810, 370)),
    scriptRow(11418, 11494, 120, down(at(760, 535), 345, 50, 120, "with your inner ear ", "and thus you will build tonal memory."), 0, at(810, 370)),
    scriptRow(kSingFeedbackEnd, kSingFeedbackEnd, kStopOnly, kNoBalloon, 0, at(810, 370)),
};
// The feedback's loading stretch: the sung take's screen stays while the
// pictures and the options' copy are made sure of, and the options go back
// to those of the first lessons.
void setUpFeedback(int32_t) {
    // The faces are made sure of before the buttons, in the same order as on the options page and
    // the overview.
    loadNoteKeyFaces();
    if (!demos.singOptionsDemo.created) createSingOptionsDemoButtons();
    exercisePoints[singing_lesson::kLearningBoxPointsEntry] = 0;
    songOptions.trainingsMode = 0;
    // Written two frames after the page's start and thus before 7047, where the first row that
    // depends on the result begins. takeVariantHolds compares with this value from then on, so a
    // different number here would change which comment the singer hears.
    songOptions.AcceptMinimum = 75;
    songOptions.countOffMode = 2;
    lesson.output.restartFrameGrid();
}

// The two jumps carry opposite conditions, so at most one of them is taken in a run. Each leads to
// the start of a row, never into the middle of one, so that the clip there begins with its first
// word.
constexpr EventRow kSingFeedbackEvents[] = {
    on(kSingFeedbackStart, stopSpeechAndTune),
    on(kSingFeedbackStart + 1, loadBoxPictures),
    on(kSingFeedbackStart + 2, setUpFeedback),
    jump(kFailureCut, kSecondResultRow, kTakeFailed),
    jump(kSuccessCut, kToleranceStart, kTakeSucceeded),
    toTopic(kSingFeedbackEnd, introGuessExercise),
};
// ---- Planning a frame ----

int32_t barEnd(double fraction) { return 615 + static_cast<int32_t>(250.0 * std::clamp(fraction, 0.0, 1.0)); }

// Turns the progress of a page's loading stretch into the right end of the bar, between 615 and
// 865. On the options page, 20 frames after the start the fraction is 0.5 and the bar ends at 740;
// after 39 frames it ends at 858. States without a loading stretch get 0, which drawScene takes as
// no bar.
int32_t loadingBarEnd(int32_t state, int32_t frame) {
    switch (state) {
        // The Welcome has only three loading frames, counted from 1: the bar ends at 615, 698 and
        // 781. The divisor has to be floating point, or the fraction would be 0 until the end.
        case welcome: return barEnd((frame - 1) / 3.0);
        case selectNotesToSing: return barEnd((frame - kSelectNotesStart) / 40.0);
        case introSingExerciseIntro: return barEnd((frame - kIntroSingStart) / 40.0);
        case singExerciseFeedBack: return barEnd((frame - kSingFeedbackStart) / 40.0);
        case introGuessExercise: return barEnd((frame - kIntroGuessStart) / 40.0);
        default: return 0;
    }
}

// Gives a state's fixed title, or the lesson's progress name when the state is outside the table
// or its title is empty. The result is a view, which planPage copies into a ShortText at once.
std::string_view pageTitle(int32_t state) {
    // The lower bound is tested before the cast, because a negative state would turn into a large
    // index.
    if (state >= 0 && state < static_cast<int32_t>(std::size(kPageFacts))) {
        const std::string_view title = kPageFacts[static_cast<std::size_t>(state)].title;
        if (!title.empty()) return title;
    }
    return session.lessonProgressName;
}

// The relative-pitch pages' headings change with their topics.
struct Heading {
    // A heading holds from this frame, inclusive, until a later one of the same state takes over.
    int32_t state, from;
    std::string_view title;
    // Where the title starts. The value 300 also makes planPage set the ends of the rule, 295 and
    // 800.
    int32_t x;
};
// Within a state the entries must rise by frame, and the one with 0 ensures that there is a
// heading from the first frame.
constexpr Heading kLaterHeadings[] = {
    {relativePitchIsMoreImportant, 0, "introduction: Remember yesterday?", 20},
    {relativePitchIsMoreImportant, 14765, "introduction: Relative Pitch is more Important", 20},
    {relativePitchToTheCent, 0, "introduction: Ear Training to the Cent", 20},
    {relativePitchToTheCent, 23175, "introduction: Making Progress", 20},
    {relativePitchToTheCent, 25513, "introduction: Why the Singing Method is more Effective", 300},
    {relativePitchToTheCent, 27719, "introduction: Try it Yourself", 300},
};
// The last match wins. For relativePitchToTheCent at frame 24000 the entries from 0 and from 23175
// both fit, so the heading is "Making Progress". Other states get null and keep the title chosen
// before.
const Heading* laterHeading(int32_t state, int32_t frame) {
    const Heading* found = nullptr;
    for (const Heading& h : kLaterHeadings)
        if (h.state == state && frame >= h.from) found = &h;
    return found;
}

// Starts from the row's fixed place and adds the movements that depend on the frame. The order
// counts: the introduction's octave rows replace the height before the lift is added to it, and
// the drop works last, on the height that results.
TeacherAt teacherAt(int32_t state, const ScriptRow& row, int32_t frame) {
    TeacherAt t{row.teacher.x, row.teacher.y, frame};
    // One place of 87 to the right every ten frames, four at most. In the row from 2734 he stands
    // at 210, at 2754 he is two places on, at 384, and from 2774 he stays at 558. boxStepAt uses
    // the same division for its steps 87 to 91, so he and the cards move together.
    if (row.move == kWalkAlongTheBins) t.x += 87 * std::min((frame - row.first) / 10, 4);
    // Only the frame handed to his animation is changed; his place is still worked out from the
    // real one.
    if (state == welcome && frame >= kFastStretchStart && frame < kFastStretchEnd) t.frame = fastStretchCounter(frame);
    if (state == selectNotesToSing && pressedNow(frame)) t.y += 1;
    if (state == introGuessExercise) {
        int32_t y = 0;
        if (introOctaveRowsAt(frame, y)) t.y = y;
        t.y += introTeacherLift(frame);
    }
    if (row.move == kDropsDown) t.y = droppedTeacherY(row.first, frame, t.y);
    return t;
}

}  // namespace

// The one place where a state is tied to its rows and events. Both planPage and the start-up of
// the narration table read it, so a page's pictures and its clips' limits come from the same rows.
// A state without a script gets an empty one, for which planPage returns little more than a
// heading.
NarratedScript pageScript(int32_t state) {
    switch (state) {
        case welcome: return {kWelcomeRows, kWelcomeEvents};
        case selectNotesToSing: return {kSelectNotesRows, kSelectNotesEvents};
        case introSingExerciseIntro: return {kIntroSingRows, kIntroSingEvents};
        case demoExercisePart1: return {kTakeRows, kTakeEvents};
        case singExerciseFeedBack: return {kSingFeedbackRows, kSingFeedbackEvents};
        case introGuessExercise: return introGuessScript();
        case relativePitchIsMoreImportant: return relativePitchScript();
        case relativePitchToTheCent: return toTheCentScript();
        default: return {};
    }
}

// Finds which step of the card animation is shown and how many frames it has run. The default
// result stands for no box, since drawScene skips step 0.
BoxStep boxStepAt(int32_t state, int32_t frame) {
    if (state == selectNotesToSing) {
        // Step 92 is also the last one of the Welcome, so the box stays in its final position
        // while the options page loads.
        if (frame >= kSelectNotesStart && frame < kSelectNotesStart + 40) return {92, frame - kSelectNotesStart};
        return {};
    }
    if (state != welcome) return {};
    // Both ends are inclusive; from is the frame at which the step's own time is 0, and it need
    // not be the same as first.
    struct Stretch {
        int32_t first, last, step, from;
    };
    // Three stretches count from the frame before their first one: 599 is already at time 1 of
    // step 4, since 598 still belongs to step 3. Step 86 is played three times, for clips 17, 18
    // and 19, each time from 0 again.
    constexpr Stretch kStretches[] = {
        {84, 497, 1, 84},     {498, 577, 2, 498},   {578, 598, 3, 578},   {599, 652, 4, 598},
        {653, 692, 5, 653},   {693, 713, 6, 693},   {714, 753, 7, 713},   {754, 790, 8, 753},
        {791, 870, 9, 791},   {2536, 2592, 86, 2536}, {2593, 2643, 86, 2593}, {2644, 2733, 86, 2644},
        {2851, kWelcomeEnd, 92, 2851},
    };
    for (const Stretch& s : kStretches)
        if (frame >= s.first && frame <= s.last) return {s.step, frame - s.from};
    // The step changes every ten frames, but the time runs on from 2734 without a restart: frame
    // 2760 gives step 89 at time 26. From 2774 it is step 91 until the row ends.
    if (frame >= 2734 && frame <= 2850) return {87 + std::min((frame - 2734) / 10, 4), frame - 2734};
    if (frame >= kFastStretchStart && frame <= 2535) {
        // Starting from the first entry means the pointer is never null. At frame 1100 the search
        // ends at step 20, which began at 1071, so its time is 29.
        const StepStart* current = &kFastSteps[0];
        for (const StepStart& s : kFastSteps)
            if (s.frame <= frame) current = &s;
        return {current->step, frame - current->frame};
    }
    return {};
}

// Gives the counter to go to from a frame of the fast stretch, 8 to 13 frames ahead. Each test
// looks at the value already raised by the ones before, so the thresholds are not plain frame
// numbers and the lines cannot be reordered. Frame 1202 gives 1210, but 1203 becomes 1211, then
// 1213, and the last test makes it 1214. Frame 2060 passes all of them and gives 2073. Below 871
// nothing is added.
int32_t fastStretchCounter(int32_t frame) {
    int32_t c = frame;
    if (c >= 871) c += 8;
    if (c >= 1211) c += 2;
    if (c >= 1641) c += 1;
    if (c >= 2071) c += 1;
    if (c >= 1211) c += 1;
    return c;
}

// Works out all that a frame shows without drawing or changing anything. The hooks for the
// heading, the scene, the teacher and the words each call it again for the same frame, so it must
// stay free of side effects, or the parts of one frame would no longer fit together.
PageFrame planPage(int32_t state, int32_t frame) {
    PageFrame p;
    p.state = state;
    p.frame = frame;
    // Below frame 0 the page's own title is not used, and the tests further down leave out the
    // headings that depend on the frame for the same reason.
    if (frame >= 0) {
        p.heading = ShortText(pageTitle(state));
    } else {
        p.heading = ShortText("introduction: ");
        p.heading.append(session.lessonProgressName);
    }
    p.titleX = state == introSingExerciseIntro ? 300 : 20;
    // The feedback's heading changes within the page, so it replaces the title from the table,
    // together with its place.
    if (state == singExerciseFeedBack && frame >= 0) {
        const bool broad = frame < kWholeRangeTitleFrame;
        p.heading = ShortText(broad ? "introduction: Going from broad to fine tuning" : "introduction: Testing the whole range");
        p.titleX = broad ? 300 : 30;
    }
    // Comes last of the headings, so it wins over those set above.
    if (const Heading* h = frame >= 0 ? laterHeading(state, frame) : nullptr) {
        p.heading = ShortText(h->title);
        p.titleX = h->x;
        if (h->x == 300) {
            p.ruleLeft = 295;
            p.ruleRight = 800;
        }
    }
    const NarratedScript script = pageScript(state);
    // The predicate settles which row counts where two cover the same frame, as in the feedback.
    p.row = findScriptRow(script.rows, frame, takeVariantHolds);
    // Without a row the heading is kept and the other members stay at their defaults.
    if (!p.row) return p;
    const ScriptRow& row = *p.row;
    p.scene = row.scene;
    p.picture = row.picture;
    if (row.scene & scene::loadingBar) p.loadingBarEnd = loadingBarEnd(state, frame);
    // An empty bar ends at 615, which is not 0, so its frame is still drawn. Being tested after
    // loadingBar, it would win if a row had both flags.
    if (row.scene & scene::emptyBar) p.loadingBarEnd = barEnd(0.0);
    if (row.scene & scene::fluteCycle) p.fluteFrame = flutePhase(row.step, row.first, frame);
    if (row.scene & scene::wideScroll) p.wideDy = wideScrollDy(frame);
    if (row.scene & scene::cardBox) p.box = boxStepAt(state, frame);
    if (row.scene & scene::wordCard) {
        p.showsWord = true;
        p.word = turningWordCard(frame);
    }
    // The number is passed on only with the flag, because other scenes use the same field of the
    // row for their own pictures.
    if (row.scene & scene::arrowPictures) p.arrowPictureKind = row.picture;
    // A width of 0 marks a row without a balloon, so the optional stays empty and drawPageWords
    // draws nothing.
    if (row.balloon.width > 0) p.balloon = balloonShown(row.balloon, row.balloon.place.x, row.balloon.place.y);
    if (showsTeacher(row.teacher)) {
        const TeacherAt t = teacherAt(state, row, frame);
        p.teacher = TeacherShown{0, t.x, t.y, t.frame};
    }
    return p;
}

// ---- Drawing a frame ----

namespace {

// Draws what the overview adds on top of the song screen. The arrow pictures take the place of the
// ordinary overlay, so exactly one of the two is shown.
void drawSongScreenScene(const PageFrame& p) {
    drawDemoLearningBox();
    drawLearningBoxSprite(6, 165, 631);
    if (p.arrowPictureKind != 0) {
        drawSmallLessonPicture(143, 445, p.arrowPictureKind);
        drawLargeLessonPicture(290, 627, p.arrowPictureKind);
    } else {
        drawLearningBoxOverlay(1, 161, 640);
    }
    if (p.scene & scene::bullsEye) {
        ShortText line("Bull's eye: +/- ");
        // Rounds to the nearest whole number before the cast, which alone would cut off the
        // fraction: 49.9 is shown as 50 and not as 49.
        line.append(static_cast<int32_t>(std::nearbyint(pitchWindowCents))).append(" cents");
        glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
        drawLargeTextAt(line.view(), 10, 230);
    }
}

// What the note exercise's introduction and the relative-pitch pages show.
void drawLaterScene(const PageFrame& p) {
    // The flags are independent and a row may set several, so these are separate tests and not a
    // chain of else branches. Parts are drawn in the order written here, whatever the order of the
    // flags in the row.
    const uint64_t s = p.scene;
    if (s & scene::recognitionOptions) drawRecognitionOptionsDemo();
    if (s & scene::exerciseScreen) drawNoteRecognitionDemo(true);
    if (s & scene::exerciseScreenNoMarker) drawNoteRecognitionDemo(false);
    if (s & scene::timeSignature) drawTimeSignature();
    if (s & scene::octaveDiagram) drawOctaveCentsScale();
    if (s & scene::widePicture1) drawScrollPicture(1, 0);
    if (s & scene::wideScroll) {
        // Until kBothWideFrom the first picture moves with wideDy; from then on it rests at -295
        // with the second one at 0. That is the same position that bothWidePictures draws, so a
        // following row with that flag goes on without a jump.
        if (p.frame < kBothWideFrom) {
            drawScrollPicture(1, p.wideDy);
        } else {
            drawScrollPicture(1, -295);
            drawScrollPicture(2, 0);
        }
    }
    if (s & scene::bothWidePictures) {
        drawScrollPicture(1, -295);
        drawScrollPicture(2, 0);
    }
    if (s & scene::frequencyTable) drawNoteFrequencyTable();
    // The row's picture number selects the sentence here and the readouts further down, so a row
    // with both flags would give the same number to both.
    if (s & scene::sentencePanel) drawSentencePanel(p.picture);
    if (s & scene::staff) {
        drawShortGrandStaffLines();
        drawClefSprites();
        drawKeySignature();
        drawTimeSignature();
        drawTempo();
    }
    if (s & scene::c6) drawC6OnItsLedgerLines();
    if (s & scene::readouts) drawHertzReadouts(p.picture);
    // The flag for the top picture has an effect only together with fluteCycle.
    if (s & scene::fluteCycle) drawSweepAnimation(p.fluteFrame, (s & scene::fluteTopPicture) != 0);
    // The white mask hides the picture sequence from its foot up to its edge.
    if (s & scene::maskTo488) gl::quad({1, 1, 1, 1}, 50, 785, 120, 488, -5.0f);
    // The masks have to come after the picture sequence, or it would be drawn over them.
    if (s & scene::maskTo305) gl::quad({1, 1, 1, 1}, 50, 785, 120, 305, -5.0f);
}

// Draws the plan's parts in a fixed order, with the loading bar last. Several tests look at values
// that planPage has worked out and not at the row's flags, so a card box whose step is 0 is
// skipped even if the row asks for one.
void drawScene(const PageFrame& p) {
    if (p.scene & scene::demoPicture) drawDemoPicture(200, 130);
    if (p.box.step != 0) drawCardBoxStep(p.box.step, p.box.t);
    if (p.showsWord) drawWordPanel(p.word.label, p.word.word, p.word.cover);
    if (p.scene & scene::optionsPage) drawSingOptionsDemo();
    if (p.scene & scene::songScreen) drawSongScreenScene(p);
    if (p.scene & scene::frozenTake) drawSingDemoScreen();
    // Turns each number from 1 to 6 into its flag. The feedback's rows use 1 to 4, never two at a
    // time.
    for (int32_t kind = 1; kind <= 6; ++kind)
        if (p.scene & scene::toleranceDiagram(kind)) drawPitchBandDiagram(kind);
    drawLaterScene(p);
    if (p.loadingBarEnd != 0) drawLessonLoadingBar(p.loadingBarEnd);
}

}  // namespace

// Decides between the feedback's two versions. Reaching the minimum exactly counts as a success:
// with a minimum of 75, 75 points succeed and 74 fail. The answer is worked out anew at each call
// and not remembered, so the points and the minimum must not change while those rows are running,
// or the comment would switch in the middle.
bool takeVariantHolds(Variant variant) {
    const bool success = exercisePoints[pitchHitPoints] >= songOptions.AcceptMinimum;
    if (variant == kTakeSucceeded) return success;
    if (variant == kTakeFailed) return !success;
    // Any other variant is not decided by the take and does not hold here.
    return false;
}

// The engine draws the page in its order; each hook draws its part of the
// frame's plan. From the song's build on, the introduction to the singing
// exercise talks over the song screen, which paints the whole window.
bool songScreenBehind(int32_t state, int32_t frame) { return state == introSingExerciseIntro && frame >= kSongBuildFrame; }

// Passes the plan's heading and rule to the page's frame, along with the legend for the state.
void adjustPageChrome(const PageRow& page, int32_t frame, PageChrome& chrome) {
    const PageFrame p = planPage(page.state, frame);
    chrome.heading = HeadingShown{p.heading, p.titleX, p.ruleLeft, p.ruleRight};
    chrome.legend = legendQuitOf(page.state);
    // Clearing is left out in the overview from kSongBuildFrame on, where the song screen covers
    // the window anyway; before that frame, and on the other pages, the window is cleared.
    chrome.clearsWindow = !songScreenBehind(page.state, frame);
}

// Takes neither the page nor the frame into account; what it shows depends on the song's own
// playhead.
void drawSongScreenBehind(const PageRow&, int32_t) { drawPlainSongScreen(0, songPlayhead.melodyCursor); }

void drawPageScene(const PageRow& page, int32_t frame) { drawScene(planPage(page.state, frame)); }

// Draws the teacher apart from the scene and the words, so that the engine can place him between
// or around them.
void drawPageTeacher(const PageRow& page, int32_t frame) {
    const PageFrame p = planPage(page.state, frame);
    if (p.teacher) drawTeacherTimeline(p.teacher->x, p.teacher->y, p.teacher->frame);
    // Stands outside the test on purpose of order: texturing is off after this hook whether or not
    // a teacher was drawn, so what follows starts from the same state.
    glDisable(GL_TEXTURE_2D);
}

// The balloon is shown by the row alone and not by the sound, so it also stays in the quiet half
// of a split row, after the click has ended the speech.
void drawPageWords(const PageRow& page, int32_t frame) {
    const PageFrame p = planPage(page.state, frame);
    if (p.balloon) drawBalloonShown(*p.balloon);
}

}  // namespace vm::instructions
