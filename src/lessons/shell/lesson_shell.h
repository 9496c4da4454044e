// The lesson engine: the one shell every narrated lesson runs on. A narrated
// lesson is a state machine of pages that its script plays frame by frame;
// the engine owns that frame (pending action -> page hook -> plan -> draw ->
// advance -> swap), the page table and the paging between topics, the
// preparation that loads the lesson behind its loading screen, the wait for
// the frame timer after it, and the executor of the pending action. Its
// screen is a unit on the screen template (ui/screen_template.h): the lesson's
// buttons are template widgets, its hit sets say which of them are live in
// which state, and a click or key only records a pending action, which the
// page's gate hands to the executor at the start of a frame.
//
// A new lesson is a folder of tables and a few hooks, one row in the
// narrated lessons' list and one in the screen registry, and nothing else.
// tests/lessons/shell/fixture_lesson.h is a whole small lesson written this
// way; in outline:
//
//   namespace vm::example_lesson {
//   enum State : int32_t { preparation, waitInitialisation, welcome, question, finish };
//   struct LessonState { Widget previousPage, nextPage, quit, answer; bool answered = false; };
//   LessonState state;                                              // all it changes: a visit resets it at once
//   Lesson lesson;
//
//   constexpr ScriptRow kWelcomeRows[] = {                          // what is said and shown, by frame
//       scriptRow(1, 40, 1, down(at(720, 620), 200, 30, 100, "Hello!"), kStaff, at(750, 460)),
//       scriptRow(41, 90, 2, down(at(720, 620), 260, 30, 100, "Which note is it?"), kStaff),
//   };
//   constexpr EventRow kWelcomeEvents[] = {on(1, [](int32_t) { stopNarration(); }), nextTopic(90)};
//   constexpr TrackRow kCardX[] = {moving(1, 40, -200, 300), held(41, 90, 300)};  // a move, by frame
//
//   constexpr NarrationLine kLines[] = {saysBalloon("ExampleHello.ogg"),      // each clip says its row's balloon,
//                                       says("ExampleWhich.ogg", "Which note is it, then?")};  // or words of its own
//   // narrationClips: buildNarrationTable(clips, words, kLines, pages, nullptr): limits from the rows
//
//   LessonDefinition definition() {
//       LessonDefinition d;
//       d.buttons = {...};                                            // PreviousPage, NextPage, Quit first
//       d.hitSets = {{{preparation, welcome}, {0, 1, 2}}, {{question}, {0, 1, 3, 2}}};
//       d.pages = {                                                   // the page table: each state once
//           {.state = preparation, .name = "preparation", .kind = PageKind::preparation},
//           {.state = waitInitialisation, .name = "waitInitialisation", .kind = PageKind::waiting},
//           {.state = welcome, .name = "Welcome", .topic = 1, .startFrame = kAtFirstRow,
//            .script = {kWelcomeRows, kWelcomeEvents}, .title = "Welcome to the Example"},
//           {.state = question, .name = "Question", .topic = 2, .kind = PageKind::question, .previous = kPageStays,
//            .hooks = {.start = startQuestion, .frame = askQuestion, .moveOn = answered, .drawScene = drawQuestion},
//            .messagePicture = kPictureChoosing, .messageTitle = "Choose the answer", .buttons = kAnswerButtons},
//           {.state = finish, .name = "finish", .kind = PageKind::stops, .stopNumber = 7079},
//           {.topic = 3, .kind = PageKind::leaving},
//       };
//       d.pageChrome = {.area = MessageAreaKind::narration, .messagePicture = kPictureReading};
//       d.drawScene = drawWelcomeScene;                               // the page's own pictures; the engine
//       d.drawTeacher = drawExampleTeacher;                           // draws the chrome, then these, then the
//                                                                     // row's balloon (words last)
//       d.preparation.plan = {.pictureSets = {{2, &lessonPictures.images14}}, .images0 = &lessonPictures.images0,
//                             .batches = kNarrationBatches, .narration = {{66, 80, 0}}};
//       d.preparation.lastStep = 81;
//       d.release = {.sets = {&lessonPictures.images14}, .images0 = &lessonPictures.images0};
//       d.runOwnAction = [](int32_t code) { ... };                    // the lesson's own buttons
//       d.stopNumberBase = 7000;                                      // stops are base + offset (lessonStopNumber)
//       d.narration = &narration;
//       return d;
//   }
//   void createLessonButtons() { state = {}; createLesson<lesson>(definition()); }  // the registry row's set-up
//   }
//
// A page's kind says which frame it runs. A narrated page finds its script
// row, makes the lesson's calls for the frame (narratedWork), runs its event
// rows, starts the row's clip on its first frame, has the engine draw the
// page (page_chrome.h: the chrome from the page table, the lesson's scene,
// teacher and words hooks), shows it, and jumps, changes the page or
// advances. A question page, a live take and a simulated screen run their
// hooks: start (the first frame of a visit, nothing drawn), everyFrame
// (before the gate), frame (the work), drawScene (drawn inside the engine's
// chrome), afterDrawing (upkeep that follows the drawing, before the frame
// is shown) and moveOn (after the counter moved: the topic to go to). Both
// draw through the lesson's output (ScriptOutput::drawPage), which tests
// record. A screen drawn in the course of its frame's work, where the
// frame's figures are at hand (an exercise played inside a lesson), is drawn
// by drawPageAround (page_chrome.h), which puts the engine's chrome of the
// page around it: the page row's, or a PageChrome the lesson states. Every
// page's gate says when a pending action runs: at once (the frame ends), from
// frame N (the frame ends when the action left the page), or from N with the
// frame going on. A lesson moves between states and topics only through the
// engine (enterState, jumpToTopic, the event rows), never by writing its
// counters.
//
// What else a lesson reaches for, each in one place:
//   - rows of one stretch that differ by a result: ScriptRow::when(variant),
//     event rows that jump `when` a variant holds, and the lesson's
//     variantHolds; a clip chosen by a result: a narration code below
//     kStopOnly with cueClip (the clip now) and cueClips (every clip it may
//     be), and rowCut for a row that ends when its clip has been said;
//   - a hit set's own texts for a button in those states ({button, hover,
//     drag}) and buttons that only show texts (LessonButton::hintsOnly);
//   - keyframes (moves, fades, counters, flags) as TrackRow tables read by
//     trackAt (shell/tracks.h), rounded half to even;
//   - the teacher's timeline from the rows and the generated clips' spoken
//     lengths, with the rows the lesson is given (teacher_timelines.h);
//   - the archives the lessons share and their layouts (lessonPictures:
//     images0, images14, ... in lessons/lesson_media.h), a picture set loaded a
//     step a frame (loadPictureSetStep), a page's sets loaded at its first
//     frame when a user paged past their loading (PageRow::pictureSets);
//   - the narration table's limits and words from the rows
//     (buildNarrationTable), so the data kit fits every clip to the rows that
//     play it;
//   - a scene's labels and names: queueSceneWords (scene_words.h), written by the engine over the teacher;
//   - Lesson::output, the recording seam its tests replace.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "lessons/lesson_media.h"
#include "lessons/shell/page_chrome.h"
#include "lessons/shell/script_output.h"
#include "lessons/shell/script_rows.h"
#include "ui/screen_template.h"
#include "ui/widgets.h"

namespace vm {

// Action codes every lesson handles (besides the toolkit's 1 to 6).
inline constexpr int32_t kPreviousPageAction = 53;
inline constexpr int32_t kNextPageAction = 54;
inline constexpr int32_t kQuitAction = 55;

// The screen every lesson returns to.
inline constexpr int32_t kLessonMenuScreen = 6;

// ---- Buttons and hit sets ----

struct LessonButton {
    Widget* widget = nullptr;
    std::string_view caption;
    int32_t xLeft = 0, xRight = 0, yBottom = 0, yTop = 0;
    int32_t releaseAction = 0;
    std::string_view hoverText;  // while the mouse rests on it ("Click to ...")
    std::string_view dragText;   // while the left button is held on it ("Release Button to ...")
    bool idledByHitTest = true;  // the hit test returns it to idle when another is hit
    bool (*live)() = nullptr;    // tested only while it returns true; none: always
    WidgetKind kind = WidgetKind::button;
    int32_t value = 1;
    bool hintsOnly = false;      // shows its texts when hovered or held, never takes a click
    bool definedByLesson = false;  // the lesson's own set-up defines and places it
};

// A button of a hit set, with the texts it shows in those states when they
// differ from its own.
struct HitButton {
    HitButton(int32_t button_, std::string_view hoverText_ = {}, std::string_view dragText_ = {})  // NOLINT
        : button(button_), hoverText(hoverText_), dragText(dragText_) {}
    int32_t button;  // index into the lesson's buttons
    std::string_view hoverText;
    std::string_view dragText;
};

// The buttons one group of states tests, in hit-test order. States in no
// group ignore the mouse.
struct HitSet {
    std::vector<int32_t> states;
    std::vector<HitButton> buttons;
    bool keepsFocusOnDismiss = false;  // an alert dismissed by a click leaves the focus where it is
};

// ---- The page table ----

enum class PageKind : uint8_t {
    preparation,      // one loader step a frame behind the loading screen
    waiting,          // waitInitialisation: nothing drawn until the frame timer settles
    narrated,         // script rows and event rows
    question,         // a listening or question page: its hooks
    liveTake,         // the microphone, one block a frame: its hooks
    simulatedScreen,  // a program screen played inside the lesson: its hooks
    leaving,          // the topic after the last one: the lesson ends
    stops,            // a state named but never entered: a frame in it stops the program (stopNumber)
};

// Paging from a page: its topic's own previous or next topic.
inline constexpr int32_t kPagingDefault = INT32_MIN;  // one back (never below 1), one on
inline constexpr int32_t kPageStays = -1;              // the page stays where it is
// A page that starts at the first frame of its first script row.
inline constexpr int32_t kAtFirstRow = INT32_MIN;

// When a pending action runs.
enum class Gate : uint8_t {
    atOnce,       // whenever one waits; the frame ends without drawing
    from,         // from frame N on; the frame ends if the action left the page's state
    fromGoingOn,  // from frame N on; the frame goes on in any case
};
struct GateRule {
    Gate gate = Gate::atOnce;
    int32_t frame = 0;
};
constexpr GateRule atOnceAndEndTheFrame() { return {Gate::atOnce, 0}; }
constexpr GateRule fromFrame(int32_t frame) { return {Gate::from, frame}; }
constexpr GateRule fromFrameGoingOn(int32_t frame) { return {Gate::fromGoingOn, frame}; }

// How a drawn frame moves the counter on.
enum class Counting : uint8_t {
    held,    // advanceFrameCounter: a jump set in the frame is shown next
    direct,  // + 1 whatever was set
};

// A page's own work; each hook may be left empty.
struct PageHooks {
    void (*start)() = nullptr;       // the first frame of a visit: the page sets itself up, nothing is drawn
    void (*everyFrame)() = nullptr;  // each later frame, before the gate
    void (*frame)() = nullptr;       // the frame's work and drawing; the engine shows it
    int32_t (*moveOn)() = nullptr;   // after the counter moved: the topic to go to, 0 to stay
    bool (*shown)() = nullptr;       // false: the frame drew nothing to show (no swap); none: always shown
    // The page's scene, which the engine draws inside the page's chrome after
    // `frame` did the frame's work; none: `frame` draws the whole window.
    void (*drawScene)() = nullptr;
    // Once the page is drawn, before it is shown: the song engine's upkeep
    // that reads what the frame drew.
    void (*afterDrawing)() = nullptr;
};

struct PageRow {
    int32_t state = 0;
    std::string_view name{};         // the state's name (lessonProgressName); empty: the lesson's stateNames
    int32_t topic = 0;               // 0: a state without a topic of its own
    // For the leaving row: the counter it leaves behind; kAtFirstRow: the
    // first frame of the page's first script row.
    int32_t startFrame = 0;
    PageKind kind = PageKind::narrated;
    int32_t previous = kPagingDefault;  // PreviousPage from this page's topic
    int32_t next = kPagingDefault;      // NextPage from it
    int32_t stopNumber = 0;             // a stops row: the frame's stop
    bool held = false;               // entered through setFrameCounter (the start survives its frame's advance)
    Counting counting = Counting::held;
    GateRule gate{};
    bool stopsNarration = false;     // entering stops the narration and accompaniment sources once more
    // The frame whose event moves the script on to the next page still counts
    // one on, so that page starts one frame after its start frame (its first
    // frame's work is left out); paging still starts it at its start frame.
    bool countsPastNextStart = false;
    // The frame that changes the page by its script still ends with its
    // advance: a page entered at a held start frame shows it once, and a
    // hooked page moves on before that advance.
    bool advancesAfterMove = false;
    // A state the script enters while this topic runs (a part of one longer
    // page): the script moves into it directly, so no move enters its own topic.
    int32_t insideTopic = 0;
    void (*enter)(bool byUser) = nullptr;  // the page's own resets, before its frame is set
    NarratedScript script{};
    PageHooks hooks{};
    // The picture sets the page draws. A user who pages quickly may skip the
    // frames that load them, so the first frame of the state loads each one
    // that is not loaded (the program-wide note-key faces too, when it draws them).
    std::span<LessonPictureSet* const> pictureSets{};
    // The sets the page draws that its own event rows load, on their own
    // frames (the engine leaves them to those rows).
    std::span<LessonPictureSet* const> setsItLoads{};
    // Of those sets, the ones the page draws in part, with the pictures it
    // draws; a set not listed is drawn whole. The engine holds no others.
    std::span<const DrawnPictures> picturesDrawn{};
    bool drawsNoteButtons = false;
    std::span<const int32_t> leadsTo{};  // the topics a hooked page's own work moves to

    // ---- What the engine draws around the page's scene (page_chrome.h) ----
    std::string_view title{};            // the heading; empty: "Introduction: " and the state's name
    std::optional<MessageAreaKind> messageArea{};  // none: the lesson's
    int32_t messagePicture = -1;         // -1: the lesson's
    std::string_view messageTitle{};     // empty: the lesson's
    std::optional<LegendQuit> legend{};  // none: the lesson's
    std::span<const int32_t> buttons{};  // the lesson's buttons shown besides PreviousPage, NextPage and Quit
    bool messageAreaAfterButtons = false;  // the message area over the buttons where they meet
    bool openList = false;                 // a list the page's buttons open stays in front of everything
};

// Frames in these states stop the program (states that are named but never entered).
struct StateStop {
    int32_t first = 0;
    int32_t last = 0;
    int32_t stopNumber = 0;
};

// ---- The preparation ----

// Steps first..last of the loader run `run` with the step number.
struct PreparationStep {
    int32_t first = 0;
    int32_t last = 0;
    void (*run)(int32_t step) = nullptr;
};
// The preparation every narrated lesson runs, as a table: step 0 begins
// (topic 0, the lesson's own resets, the loading tune), whole picture sets
// load at their steps, "Images0" over steps 3..64, the sounds begin at step
// 65, narration batches load one a step, and the last step ends (the
// lesson's own last loads, topic 1, the tune stopped, the wait next).
struct PictureSetStep {
    int32_t step = 0;
    LessonPictureSet* set = nullptr;
};
// Steps first..last load batches firstBatch, firstBatch + 1, ...
struct NarrationSteps {
    int32_t first = 0;
    int32_t last = 0;
    int32_t firstBatch = 0;
};
struct PreparationPlan {
    int32_t loadingTopic = 0;              // currentTopic while the lesson loads (1 from the last step)
    void (*begin)() = nullptr;             // the lesson's own resets, before the loading begins
    std::vector<PictureSetStep> pictureSets;
    LessonPictureSet* images0 = nullptr;   // steps 3..64
    std::span<const NarrationBatch> batches;  // the narration table's batches
    std::vector<NarrationSteps> narration;
    // The narration's decoding stops: base + these for an Ogg and a WAV clip.
    int32_t oggStop = 48;
    int32_t wavStop = 49;
    void (*finish)() = nullptr;            // the lesson's own last loads, before the loading ends
};

struct Preparation {
    // The lesson's own steps; none: the plan's.
    std::vector<PreparationStep> steps;
    int32_t lastStep = 0;             // the loading screen's bar is full at this step
    int32_t barFullAt = 0;            // the bar is full at this step instead, running past its frame after it
    std::string_view (*heading)(int32_t frame) = nullptr;  // the loading screen's heading; none: "introduction: " + state
    int32_t ruleEnd = 1116;           // where the rule under the loading screen's heading ends
    bool narrationArea = false;       // the loading screen shows the narrated lessons' longer message area
    PreparationPlan plan{};           // the steps, where the lesson gives no steps of its own
};

// ---- Leaving ----

// What a lesson frees when it is left, in this order: its picture sets (their
// flags cleared), the program-wide note buttons when it drew them, the
// "Images0" textures (loaded on every entry; its archive closed first when
// the lesson was left in the middle of reading it), the sources it may have
// used (base + 1..3) and its narration buffers (base + 4). Every other set
// the lesson loaded goes with the narration buffers.
struct LessonRelease {
    std::vector<LessonPictureSet*> sets;
    bool noteButtons = false;
    LessonPictureSet* images0 = nullptr;
};

// ---- The lesson ----

struct LessonDefinition {
    std::vector<LessonButton> buttons;  // PreviousPage, NextPage and Quit first, in this order
    std::vector<HitSet> hitSets;
    int32_t lastReturnState = 0;        // Return on a focused NextPage pages on in states 2..this
    std::vector<PageRow> pages;
    int32_t initialTopic = 0;           // currentTopic at set-up
    int32_t firstTopic = 1;             // the page the wait after the preparation starts (at frame 0)
    bool pagingTogglesValue = false;    // PreviousPage, NextPage and Quit flip their value when acted on
    // The lesson's own action codes; true when the code was the lesson's.
    // Asked first, so a lesson may also give Quit a meaning of its own.
    bool (*runOwnAction)(int32_t code) = nullptr;
    void (*stopVoices)() = nullptr;     // a further silencing step of every topic jump
    // Every page names every set it draws (pictureSets and setsItLoads), so a
    // set the pages name is held only while a page that draws it runs: a
    // change of page frees the others and loads again those the new page
    // draws that an earlier page had loaded (holdOnlyDrawnSets), of a set
    // only the pictures the page draws (picturesDrawn). Sets no page names
    // stay for the whole visit.
    bool pagesNameEverySet = false;
    // What the lesson frees when it is left; none: releaseLessonMedia with `release`.
    void (*freeLessonMedia)() = nullptr;
    LessonRelease release{};
    std::string_view editEndLine;       // the hint shown when a text entry ends
    // + 5: topic outside the table; + 6, + 7: Quit's OpenAL checks; + 42: a state without a name.
    int32_t stopNumberBase = 0;
    // The states' names where the page rows do not give them; an empty name:
    // the state stops the program.
    std::span<const std::string_view> stateNames;
    // How the shown name of such a state reads: its number, then "unknown
    // lessonprogress"; or the other way round.
    bool unknownStateNumberLast = false;
    std::vector<StateStop> stateStops;
    // An event frame (the timer's extra frame for a song event) in this state
    // runs the state anyway; none: event frames draw nothing.
    bool (*eventFrameRuns)(int32_t state) = nullptr;

    // ---- Narrated pages ----
    VariantTest variantHolds = nullptr;
    // The frame's own work before the event rows (with the frame's row).
    void (*narratedWork)(int32_t frame, const ScriptRow* row) = nullptr;
    // A row its clip cuts short: the frames it lasts (the counter jumps past the
    // row once they are over); below 0 for a row that runs to its end.
    int32_t (*rowCut)(const ScriptRow& row) = nullptr;
    int32_t (*cueClip)(int32_t narration) = nullptr;   // the clip of the lesson's own cue; 0 none
    ClipRange (*cueClips)(int32_t narration) = nullptr;  // every clip that cue may play

    // ---- Drawing a page (page_chrome.h) ----
    PageChrome pageChrome{};  // what a page row leaves to the lesson: its message area, picture, title, legend
    // The frame's changes to its page's chrome (a heading that names the state, a message that changes).
    void (*adjustChrome)(const PageRow& page, int32_t frame, PageChrome& chrome) = nullptr;
    void (*drawScene)(const PageRow& page, int32_t frame) = nullptr;
    // A frame whose chrome does not clear the window: what paints all of it
    // first, under the heading (a song screen the page talks over).
    void (*drawBackdrop)(const PageRow& page, int32_t frame) = nullptr;
    void (*drawTeacher)(const PageRow& page, int32_t frame) = nullptr;
    // The frame's words (balloons, labels); none: the balloon of the frame's script row.
    void (*drawWords)(const PageRow& page, int32_t frame) = nullptr;
    // After a narrated frame is shown, before the counter moves: the lesson's
    // upkeep of the frame's tail (the voice sequencer, say).
    void (*frameTail)(int32_t state) = nullptr;

    // ---- Preparation and the wait after it ----
    Preparation preparation;
    void (*settle)() = nullptr;         // the wait's resets once the frame timer settles
    // The wait makes firstTopic the current topic as it starts its page; a
    // lesson whose wait leaves the topic as paging left it says false.
    bool settleSetsFirstTopic = true;
    NarrationMedia* narration = nullptr;
    // The narration table as the lesson writes it (buildNarrationTable makes
    // the clips from these lines and the pages), for the checks that every
    // clip's words and limits come from its rows.
    std::span<const NarrationLine> narrationLines{};
};

// The lesson's position; start values written once.
struct LessonShellState {
    int32_t lessonprogress = 0;
    int32_t currentTopic = 0;
    int32_t frameCounter = 0;
    bool frameHold = false;
    bool pageStarted = false;  // the page of a visit has run its start
    int32_t picturesCheckedState = -1;  // the state whose picture sets were last made sure of
};

struct Lesson {
    LessonDefinition definition;
    LessonShellState shell;
    ScreenUnit unit;  // its widgets and its pending and deferred actions
    ScriptOutput output = realScriptOutput();
    std::vector<std::vector<LiveWidget>> liveWidgets;  // per hit set, made at set-up
};

// ---- Set-up ----
// Defines the lesson's buttons (chained in their order) and its screen unit,
// sets currentTopic to the lesson's initial topic and lessonprogress to 0,
// and the lesson text font to the 9 by 15 font. Once, at start-up.
void createLessonButtons(Lesson& lesson);
void bindLessonHooks(Lesson& lesson, const ScreenHooks& hooks);

// ---- The frame ----
// The lesson's display routine: the state's name, then one frame of its page.
void runLessonFrame(Lesson& lesson);
// The gate of a page's frame; true when the frame ends here.
bool passGate(Lesson& lesson, GateRule rule);
void setFrameCounter(Lesson& lesson, int32_t frame);  // the next advance keeps the value once
void advanceFrameCounter(Lesson& lesson);

// ---- Input (the unit's hooks on the template's handlers) ----
// The hit set of the current state; none while input is ignored.
const HitSet* currentHitSet(const Lesson& lesson);
bool lessonAcceptsInput(const Lesson& lesson);
std::span<const LiveWidget> liveWidgetsNow(const Lesson& lesson);
bool alertKeepsFocus(const Lesson& lesson);
void lessonKeyboard(Lesson& lesson, unsigned char key);

// ---- Pages, topics and actions ----
// The row of a state (not the leaving row); none for a state without a page.
const PageRow* findPage(const Lesson& lesson, int32_t state);
// The row of a topic; none outside the table.
const PageRow* findTopic(const Lesson& lesson, int32_t topic);
// The scripts of a page table's narrated pages, in its order: what the
// narration table's limits and words are taken from.
std::vector<NarratedScript> narratedScripts(std::span<const PageRow> pages);
// Loads the page's picture sets (and the note-key faces) that are not loaded.
void loadMissingPictures(Lesson& lesson, const PageRow& page);
// Makes currentTopic the running page; byUser when the user paged. A topic
// outside the table stops the program (stop base + 5).
void gotoTopic(Lesson& lesson, bool byUser);
bool actionPending(const Lesson& lesson);
// The end of a button's action: the button idle, the prompt cleared, no action pending.
void finishButtonAction(Lesson& lesson, Widget& widget);
// Runs the pending action (a release's deferred one first).
void executePendingAction(Lesson& lesson);
void runLessonAction(Lesson& lesson, int32_t code);
bool runLessonEditCode(Lesson& lesson, int32_t code);
// Quit: the lesson ends from whatever it was doing and the lesson menu follows.
void quitLesson(Lesson& lesson);
// The topic PreviousPage (or NextPage) goes to from `topic`.
int32_t pagedTopic(const Lesson& lesson, int32_t topic, bool previous);
// The script moves into `state` at `frame`, within what the user sees as one
// page (a part of a longer page, a result's page): nothing is stopped, no
// page's enter runs, the counter is not held. The topic changes too, unless
// it is kTopicStays.
inline constexpr int32_t kTopicStays = INT32_MIN;
void enterState(Lesson& lesson, int32_t state, int32_t frame, int32_t topic = kTopicStays);
// The page changes to `topic` as the script changes it (through the
// recording layer's seam): its sources stop, its enter runs, it starts at
// its start frame.
void jumpToTopic(Lesson& lesson, int32_t topic);
// The stop number `offset` above the lesson's base.
int32_t lessonStopNumber(const Lesson& lesson, int32_t offset);
// The state's name: its page row's, else the lesson's stateNames; empty for
// a state without one.
std::string_view stateName(const Lesson& lesson, int32_t state);

// ---- The preparation ----
// The loader's step from the lesson's step table.
void runPreparationStep(Lesson& lesson, int32_t step);
// The last step's end: the wait follows, NextPage has the focus.
void endPreparation(Lesson& lesson);
// The loading screen: heading, panel and texts, legend, buttons, the open
// list, the message area and the progress bar (no swap).
void drawPreparationScreen(const Lesson& lesson, int32_t frame);
// The bar's filled part ends here: 615 + frame / lastStep x 250, rounded
// half to even (a page's own bar, filling over its first frames, too).
int32_t preparationBarEnd(int32_t frame, int32_t lastStep);
// The loading bar under the page, filled from 615 to `filledTo` (of 865): the
// preparation's, and the one a page shows while its own pictures load.
void drawLessonLoadingBar(int32_t filledTo);
// The tune that plays on the accompaniment source while a lesson loads:
// the source is stopped (stop base + 44) and emptied (+ 45), the tune is
// decoded (a missing file: + 46) and started.
void startLoadingMusic(int32_t stopNumberBase);
// The loader's common steps. The first: narration buffers still held are
// released (+ 4: every exit releases them), the frame count restarts, the
// help line and prompt are emptied, the alert says the pictures load, and
// the tune starts. The sounds' step: the alert says so, the narration's
// buffers are made (+ 47) and the spoken lengths of its clips read (+ 50).
// The last: the tune stops (+ 51), the alert clears, and the preparation ends.
void beginLessonLoading(Lesson& lesson);
void beginLoadingSounds(Lesson& lesson);
void endLessonLoading(Lesson& lesson);
// Stops the accompaniment source (the loading tune, a song); an OpenAL error
// stops the program with stopNumber.
void stopAccompaniment(int32_t stopNumber);

// ---- Drawing ----
void drawNavigationButtons(const Lesson& lesson);
void drawLessonButtons(const Lesson& lesson, std::span<const int32_t> buttons);

// PreviousPage, NextPage and Quit as every lesson places them, with their texts.
std::array<LessonButton, 3> navigationButtons(Widget& previousPage, Widget& nextPage, Widget& quit);

// Frees what the lesson's release names (LessonRelease).
void releaseLessonMedia(Lesson& lesson);

// The lesson's buttons by their role.
Widget& previousPageButton(Lesson& lesson);
Widget& nextPageButton(Lesson& lesson);
Widget& quitButton(Lesson& lesson);

// ---- Binding a lesson ----
// The lesson's definition and its unit's hooks, bound to this lesson: the
// registry row's set-up calls it once.
template <Lesson& lesson>
void createLesson(LessonDefinition definition) {
    lesson.definition = std::move(definition);
    ScreenHooks hooks;
    hooks.runFrame = [] { runLessonFrame(lesson); };
    hooks.acceptsInput = [] { return lessonAcceptsInput(lesson); };
    hooks.liveWidgets = [] { return liveWidgetsNow(lesson); };
    hooks.alertKeepsFocus = [] { return alertKeepsFocus(lesson); };
    hooks.keyboard = [](unsigned char key) { lessonKeyboard(lesson, key); };
    hooks.specialKey = [](int) {};
    hooks.runAction = [](int32_t code) { runLessonAction(lesson, code); };
    hooks.runTemplateCode = [](int32_t code) { return runLessonEditCode(lesson, code); };
    bindLessonHooks(lesson, hooks);
    createLessonButtons(lesson);
}

}  // namespace vm
