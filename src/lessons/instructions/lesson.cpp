#include "lessons/instructions/lesson.h"

#include <climits>
#include <string>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "lessons/instructions/demo_states.h"
#include "lessons/instructions/guess_exercise.h"
#include "lessons/instructions/lesson_media.h"
#include "lessons/instructions/lesson_state.h"
#include "lessons/instructions/narration_table.h"
#include "lessons/instructions/pages.h"
#include "lessons/instructions/sing_demo.h"
#include "lessons/instructions/teacher.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "song/engine/song_clock.h"
#include "song/engine/song_players.h"
#include "song/render/markers.h"

namespace vm::instructions {

Buttons buttons;
Lesson lesson;
Demonstrations demos;
ScreenOutputs outputs;

namespace {

// Button indexes in the lesson's list: the three navigation buttons, the
// rehear toggle, Reset Counts, then the 52 answer keys.
enum Button : int32_t { previousPage, nextPage, quit, rehear, resetCounts, firstKey };

// ---- The pages by state ----

// A page row with its state's name and its topic's paging.
PageRow withFacts(PageRow row) {
    const auto at = [](int32_t state) -> const PageFacts& { return kPageFacts[static_cast<std::size_t>(state)]; };
    if (row.kind != PageKind::leaving) row.name = at(row.state).name;
    if (row.kind != PageKind::stops) {
        row.previous = at(row.topic).previous;
        row.next = at(row.topic).next;
    }
    return row;
}

// ---- The answer keys ----

// Each key's texts name its own note ("C2", "G#2" .. "C6").
struct KeyTexts {
    std::array<std::string, kNoteKeys> hover;
    std::array<std::string, kNoteKeys> drag;
};
const KeyTexts kKeyTexts = [] {
    KeyTexts texts;
    for (int32_t key = 0; key < kNoteKeys; ++key) {
        const std::string note(noteNames[static_cast<std::size_t>(noteOfKey(key))]);
        texts.hover[static_cast<std::size_t>(key)] = "Click to choose " + note + " as answer";
        texts.drag[static_cast<std::size_t>(key)] = "Release Button to choose " + note + " as answer";
    }
    return texts;
}();

// The keys stand in four rows of twelve, C..B of one octave each, 45 px
// apart from x 30; a thirteenth column at x 570 holds the C that opens the
// next row (C3, C4, C5 once more) and, in the top row, C6.
constexpr int32_t kKeyWidth = 36;
constexpr int32_t kKeyHeight = 80;
int32_t keyLeft(int32_t key) {
    if (key >= 48) return 570;
    return 30 + key % 12 * 45;
}
int32_t keyBottom(int32_t key) {
    if (key >= 48) return 300 + (key == 48 ? 3 : key - 49) * 90;
    return 300 + key / 12 * 90;
}

bool resetCountsLive() { return demos.exerciseDemo.rehearEnabled; }

// ---- The lesson's own actions ----

void answerWithKey(int32_t key) {
    Widget& button = buttons.noteKeys[static_cast<std::size_t>(key)];
    button.value = button.value == 0 ? 1 : 0;
    demos.exerciseDemo.clickedNote = noteOfKey(key);
    demos.exerciseDemo.lastClickedButton = button;
    finishButtonAction(lesson, button);
}

// The counters of the mode the exercise runs in start again from 0; the
// user's stored record is left as it is.
void resetModeCounts() {
    NoteSelectionRecord& record = demos.exerciseDemo.noteSelection;
    (demos.exerciseDemo.trainingsMode ? record.trainingCounts : record.counts).fill(0);
    finishButtonAction(lesson, buttons.resetCounts);
}

// Quit inside the note exercise closes the exercise: the user's selection
// and counts are kept, and the lesson goes on with the relative-pitch pages.
void closeExercise() {
    buttons.quit.value = buttons.quit.value == 0 ? 1 : 0;
    lesson.output.stopSource(kNarrationSource);
    stopAccompaniment(kStopBase + 6);
    dropFocus();
    lesson.output.writeNoteSelection(kExerciseCategory, demos.exerciseDemo.noteSelection);
    enterState(lesson, relativePitchIsMoreImportant, kRelativePitchStart, kRelativePitchTopic);
    finishButtonAction(lesson, buttons.quit);
}

bool runOwnAction(int32_t code) {
    if (code == kQuitAction) {
        const int32_t topic = lesson.shell.currentTopic;
        if (topic < kFirstExerciseTopic || topic > kLastExerciseTopic) return false;
        closeExercise();
        return true;
    }
    if (code == kResetCountsAction) {
        resetModeCounts();
        return true;
    }
    const int32_t key = keyOfAction(code);
    if (key < 0) return false;
    answerWithKey(key);
    return true;
}

// ---- Preparation and the wait after it ----

// The song's players and the take start afresh on every visit.
void resetSongPositions() {
    songPlayers.melodySourceSample = 0;
    songPlayers.chordSourceSample = 0;
    songClock.takeBlockIndex = 0;
}

// Once the frame timer paces the frames again, the song position starts
// afresh, the interval voices sound C4 and its octave, and the Welcome
// follows.
void settleAfterPreparation() {
    setUpIntervalVoices(27, 12, false);
}

// Topic 1 restarts the time base once more.
void enterWaiting(bool) { lesson.output.restartFrameGrid(); }

// ---- The page table ----

// The picture sets each part of the lesson draws.
LessonPictureSet* const kWelcomeSets[] = {&media.imageSet38, &media.imageSet1};
LessonPictureSet* const kBoxSets[] = {&media.imageSet38};
LessonPictureSet* const kArrowSets[] = {&media.imageSet38, &media.imageSet44};

PageRow drawing(PageRow row) {
    if (row.state == welcome) {
        row.pictureSets = kWelcomeSets;
        return row;
    }
    const bool arrows = (row.state >= introSingExerciseIntro && row.state <= singExerciseFeedBack) ||
                        row.state >= relativePitchIsMoreImportant;
    row.pictureSets = arrows ? std::span<LessonPictureSet* const>(kArrowSets) : kBoxSets;
    row.drawsNoteButtons = true;
    return row;
}

// A page of the script: its state is its topic.
PageRow page(int32_t state, int32_t start, bool held, Counting counting) {
    return {.state = state,
            .topic = state,
            .startFrame = start,
            .held = held,
            .counting = counting,
            .stopsNarration = true,
            .countsPastNextStart = counting == Counting::direct,
            .script = pageScript(state)};
}

// A state of the singing demonstration's topic, entered by its neighbours.
PageRow demonstrationState(int32_t state) {
    return {.state = state,
            .topic = state,
            .stopsNarration = true,
            .insideTopic = state == prepareBarCountOff ? 0 : prepareBarCountOff,
            .script = pageScript(state)};
}

// A state of the demonstration that runs its own frames.
PageRow liveState(int32_t state, PageHooks hooks) {
    PageRow row = demonstrationState(state);
    row.kind = PageKind::liveTake;
    row.script = {};
    row.hooks = hooks;
    row.pictureSets = kArrowSets;
    row.drawsNoteButtons = true;
    return row;
}

constexpr int32_t kCardMoveLeadsTo[] = {singExerciseFeedBack};
// The exercise's pages go on by themselves: set-up -> question -> comparison
// (its pause is a state of the comparison's topic) -> the next question, or
// the relative-pitch page after the last.
constexpr int32_t kGuessSetUpLeadsTo[] = {getExerciseAnswer};
constexpr int32_t kAnswerLeadsTo[] = {exerciseFeedback};
constexpr int32_t kComparisonLeadsTo[] = {letUserRehear};
constexpr int32_t kRehearLeadsTo[] = {getExerciseAnswer, kRelativePitchTopic};

// A page of the embedded exercise: its hooks draw it.
// What the exercise's screens show in the message area, which they draw
// over the buttons, as the exercise itself does.
struct ExerciseMessage {
    int32_t picture = -1;
    std::string_view title{};
    bool openList = false;  // the answer screen's lists stay in front of the keys until closed
};

PageRow exercisePage(int32_t state, int32_t start, bool held, PageHooks hooks, std::span<const int32_t> leadsTo,
                     ExerciseMessage message = {}) {
    PageRow row = page(state, start, held, Counting::held);
    row.kind = PageKind::question;
    row.script = {};
    row.hooks = hooks;
    row.leadsTo = leadsTo;
    row.messagePicture = message.picture;
    row.messageTitle = message.title;
    row.messageAreaAfterButtons = true;
    row.openList = message.openList;
    return row;
}
constexpr int32_t kRelaxLeadsTo[] = {prepareBarCountOff};

// Pending actions wait while the card moves.
constexpr GateRule kNoActionsHere = fromFrame(INT_MAX);

bool eventFrameRuns(int32_t state) {
    return state == barCountOff || state == animation1 || state == demoExercisePart1;
}

LessonDefinition definition() {
    LessonDefinition d;
    const std::array<LessonButton, 3> navigation = navigationButtons(buttons.previousPage, buttons.nextPage, buttons.quit);
    d.buttons = {
        navigation[0],
        navigation[1],
        navigation[2],
        {.widget = &buttons.rehearToggle,
         .caption = "",
         .xLeft = 250,
         .xRight = 275,
         .yBottom = 209,
         .yTop = 227,
         .hoverText = "Click to enable Rehear buttons",
         .dragText = "Release Button to enable Rehear buttons",
         .kind = WidgetKind::radioItem,
         .hintsOnly = true},
        {.widget = &buttons.resetCounts,
         .caption = "Reset Counts",
         .xLeft = 970,
         .xRight = 1095,
         .yBottom = 640,
         .yTop = 658,
         .releaseAction = kResetCountsAction,
         .hoverText = "Click to Reset all counts",
         .dragText = "Release Button to Reset all counts",
         .live = resetCountsLive},
    };
    for (int32_t key = 0; key < kNoteKeys; ++key) {
        const auto k = static_cast<std::size_t>(key);
        d.buttons.push_back({.widget = &buttons.noteKeys[k],
                             .caption = "",
                             .xLeft = keyLeft(key),
                             .xRight = keyLeft(key) + kKeyWidth,
                             .yBottom = keyBottom(key),
                             .yTop = keyBottom(key) + kKeyHeight,
                             .releaseAction = key < 49 ? kFirstNoteKeyAction + key : kFirstRowEndAction + key - 49,
                             .hoverText = kKeyTexts.hover[k],
                             .dragText = kKeyTexts.drag[k],
                             .kind = WidgetKind::imageToggle});
    }
    std::vector<HitButton> answerSet{previousPage, nextPage, rehear, resetCounts};
    for (int32_t key = 0; key < kNoteKeys; ++key) answerSet.emplace_back(firstKey + key);
    answerSet.emplace_back(quit);
    d.hitSets = {
        {{preparation, welcome, selectNotesToSing, introSingExerciseIntro, demoSingExercise, prepareBarCountOff,
          barCountOff, prepareChord, animation1, demoExercisePart1, statistics, singExerciseFeedBack,
          introGuessExercise, guessExercise, exerciseFeedback, relativePitchIsMoreImportant, relativePitchToTheCent},
         {previousPage, nextPage, quit}},
        {{getExerciseAnswer}, answerSet, true},
        {{letUserRehear},
         {{resetCounts, "Click to enable Rehear buttons", "Release Button to enable Rehear buttons"}, quit},
         true},
    };
    d.lastReturnState = finish;
    d.initialTopic = 0;
    d.firstTopic = welcome;
    PageRow relax = liveState(demoSingExercise, {.frame = relaxFrame, .moveOn = relaxMoveOn, .shown = demoFrameShown});
    relax.startFrame = kDemoSingStart;
    relax.held = true;
    relax.insideTopic = 0;
    relax.gate = fromFrameGoingOn(0);
    relax.enter = enterRelaxPage;
    relax.leadsTo = kRelaxLeadsTo;
    PageRow countOffSetUp = liveState(prepareBarCountOff, {.frame = countOffSetUpFrame, .shown = demoFrameShown});
    countOffSetUp.enter = setUpSingDemo;
    countOffSetUp.gate = kNoActionsHere;
    PageRow countOff = liveState(barCountOff, {.frame = countOffFrame, .shown = demoFrameShown});
    PageRow take = liveState(animation1, {.start = takeStartFrame, .frame = takeFrame, .shown = demoFrameShown});
    PageRow movingCard =
        liveState(statistics, {.frame = cardMoveFrame, .moveOn = cardMoveOn, .shown = demoFrameShown});
    movingCard.gate = kNoActionsHere;
    movingCard.leadsTo = kCardMoveLeadsTo;
    PageRow singFeedback = page(singExerciseFeedBack, kSingFeedbackStart, true, Counting::held);
    singFeedback.enter = enterSingFeedback;
    const PageRow exerciseStart = exercisePage(guessExercise, 0, false,
                                               {.frame = runGuessSetUpFrame, .moveOn = guessMoveOn,
                                                .shown = guessFrameShown},
                                               kGuessSetUpLeadsTo);
    d.pages = {
        {.state = preparation, .kind = PageKind::preparation},
        {.state = waitInitialisation, .topic = 1, .kind = PageKind::waiting, .held = true, .enter = enterWaiting},
        {.state = welcome,
         .topic = 2,
         .startFrame = kWelcomeStart,
         .held = true,
         .counting = Counting::direct,
         .countsPastNextStart = true,
         .script = pageScript(welcome)},
        page(selectNotesToSing, kSelectNotesStart, true, Counting::direct),
        page(introSingExerciseIntro, kIntroSingStart, true, Counting::direct),
        relax,
        countOffSetUp,
        countOff,
        take,
        liveState(demoExercisePart1, {.start = listenStartFrame, .frame = listenFrame, .shown = demoFrameShown}),
        movingCard,
        singFeedback,
        page(introGuessExercise, kIntroGuessStart, true, Counting::direct),
        exerciseStart,
        exercisePage(getExerciseAnswer, 0, false,
                     {.everyFrame = startQuestionOnce, .frame = runAnswerFrame}, kAnswerLeadsTo,
                     {4, "Choose the position", true}),
        exercisePage(exerciseFeedback, kExerciseFeedbackStart, true, {.frame = runComparisonFrame}, kComparisonLeadsTo,
                     {3, "See the answer"}),
        exercisePage(letUserRehear, 0, false, {.frame = runRehearFrame, .moveOn = guessMoveOn}, kRehearLeadsTo,
                     {1, "Memorize note"}),
        page(relativePitchIsMoreImportant, kRelativePitchStart, true, Counting::held),
        page(relativePitchToTheCent, kToTheCentStart, true, Counting::direct),
        {.topic = kLeavingTopic, .kind = PageKind::leaving},
        // PrepareChord has no body, and finish is never entered.
        {.state = prepareChord, .kind = PageKind::stops, .stopNumber = kStopBase + 79},
        {.state = finish, .kind = PageKind::stops, .stopNumber = kStopBase + 79},
    };
    for (PageRow& row : d.pages) {
        row = withFacts(row);
        if (row.kind == PageKind::narrated || (row.state >= guessExercise && row.state <= letUserRehear))
            row = drawing(row);
    }
    d.pagesNameEverySet = true;
    d.variantHolds = takeVariantHolds;
    d.pagingTogglesValue = true;
    d.runOwnAction = runOwnAction;
    // "Images44" stays for the next visit.
    d.release = {.sets = {&media.imageSet38, &media.imageSet1, &media.imageSet14}, .noteButtons = true, .images0 = &media.imageSet0};
    d.editEndLine = "Click \"Quit\" to finish introduction";
    d.stopNumberBase = kStopBase;
    d.unknownStateNumberLast = true;
    d.eventFrameRuns = eventFrameRuns;
    d.pageChrome.area = MessageAreaKind::lesson;
    d.pageChrome.messagePicture = kPictureReading;
    d.pageChrome.messageTitle = ShortText("Learn how the program works");
    d.adjustChrome = adjustPageChrome;
    d.drawBackdrop = drawSongScreenBehind;
    d.drawScene = drawPageScene;
    d.drawTeacher = drawPageTeacher;
    d.drawWords = drawPageWords;
    // The WAV clip last, then the teacher's timeline from the clips as loaded.
    d.preparation.plan = {.begin = resetSongPositions,
                          .pictureSets = {{1, &media.imageSet1}, {2, &media.imageSet14}},
                          .images0 = &media.imageSet0,
                          .batches = kNarrationBatches,
                          .narration = {{66, 78, 0}, {80, 80, kWavBatch}},
                          .finish = buildTeacherTimeline};
    d.preparation.lastStep = 80;
    d.settle = settleAfterPreparation;
    d.narration = &media.narration;
    d.narrationLines = narrationLines();
    return d;
}

}  // namespace


int32_t noteOfKey(int32_t key) {
    constexpr int32_t kC2 = 3;
    if (key >= 49) return kC2 + (key - 48) * 12;
    return kC2 + key;
}

int32_t keyOfAction(int32_t code) {
    if (code >= kFirstNoteKeyAction && code <= kFirstNoteKeyAction + 48) return code - kFirstNoteKeyAction;
    if (code >= kFirstRowEndAction && code <= kFirstRowEndAction + 2) return 49 + code - kFirstRowEndAction;
    return -1;
}

void createLessonButtons() {
    createLesson<lesson>(definition());
    demos = {};
}

}  // namespace vm::instructions
