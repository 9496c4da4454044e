#include "lessons/inside_our_methods/lesson.h"

#include <climits>
#include <string>

#include "core/program_state.h"
#include "core/vocabulary.h"
#include "lessons/inside_our_methods/first_topics.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "lessons/inside_our_methods/narration_table.h"
#include "lessons/inside_our_methods/pages.h"
#include "lessons/inside_our_methods/quiz_topics.h"
#include "lessons/inside_our_methods/timelines.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "song/engine/voice_players.h"
#include "song/render/markers.h"

namespace vm::inside_our_methods {

Widget previousPageButton, nextPageButton, quitButton;
TemplateWidgets templateWidgets;
std::array<Widget, kSongButtons> songAnswerButtons{};
Lesson lesson;
QuizState quiz;

namespace {

// Button indexes in the lesson's list: the three navigation buttons, then
// the thirteen song buttons in interval order.
enum Button : int32_t { previousPage, nextPage, quit, firstSong };

// The lesson's stops are numbered from here.

// ---- The buttons ----

bool songButtonsLive() { return quiz.songButtonsCreated; }

// The song buttons stand in one column, 28 px apart from the top; the
// quiz's topic makes them (its captions come with it), and only the eight
// Perfect and Major ones answer.
LessonButton songButton(int32_t interval) {
    return {.widget = &songAnswerButtons[static_cast<std::size_t>(interval)],
            .caption = kSongIntervalNames[static_cast<std::size_t>(interval)],
            .xLeft = 620,
            .xRight = 920,
            .yBottom = 540 - 28 * interval,
            .yTop = 560 - 28 * interval,
            .releaseAction = kFirstSongAction + interval,
            .hoverText = "Click to select this song as answer",
            .dragText = "Release Button to select this song as answer",
            .live = songButtonsLive};
}

struct TemplateRow {
    Widget* widget;
    std::string_view caption;
    WidgetKind kind;
    int32_t xLeft, xRight, yBottom, yTop, value;
    Widget* after;
};

// The simulated screens' widgets, each linked after the one its row names.
void defineTemplateWidgets() {
    TemplateWidgets& t = templateWidgets;
    constexpr WidgetKind b = WidgetKind::button;
    const TemplateRow rows[] = {
        {&t.firstInterval, "First Interval", b, 130, 280, 313, 331, 1, &quitButton},
        {&t.secondInterval, "Second Interval", b, 310, 460, 313, 331, 1, &t.firstInterval},
        {&t.thirdInterval, "Third Interval", b, 490, 640, 313, 331, 1, &t.secondInterval},
        {&t.quitSingTraining, "Quit Sing Training", b, 830, 1010, 46, 66, 1, &quitButton},
        {&t.resetCounts, "Reset Counts", b, 970, 1095, 640, 658, 1, &t.quitSingTraining},
        {&t.yourAnswer, "Your Answer", b, 785, 900, 178, 196, 1, &quitButton},
        {&t.correctAnswer, "Correct Answer", b, 905, 1040, 178, 196, 1, &quitButton},
        {&t.harmonic, "Harmonic", WidgetKind::toggle, 120, 255, 178, 196, 0, &quitButton},
        {&t.ascending, "Ascending", WidgetKind::toggle, 265, 400, 178, 196, 1, &quitButton},
        {&t.descending, "Descending", WidgetKind::toggle, 410, 545, 178, 196, 1, &quitButton},
        {&t.ascendingMelody, "Ascending Melody", b, 120, 290, 134, 152, 1, &quitButton},
        {&t.descendingMelody, "Descending Melody", b, 120, 290, 114, 132, 1, &quitButton},
        {&t.minus, " -", b, 755, 790, 126, 144, 0, &quitButton},
        {&t.plus, " +", b, 1025, 1060, 126, 144, 0, &quitButton},
        {&t.go, "Go", b, 1065, 1100, 126, 144, 0, &quitButton},
        {&t.pause, "Pause", b, 810, 900, 53, 71, 1, nullptr},
    };
    for (const TemplateRow& r : rows)
        defineWidget(0, *r.widget, r.kind, r.xLeft, r.xRight, r.yBottom, r.yTop, WidgetState::idle, r.value,
                     r.caption, r.after);
    // The first page of the lesson menu, as the menu shows it.
    constexpr std::array<int32_t, kLessonRows> kRowBottoms{568, 546, 524, 502, 480, 458, 438, 416};
    Widget* after = nullptr;
    for (std::size_t k = 0; k < kLessonRows; ++k) {
        const int32_t y = kRowBottoms[k];
        defineWidget(0, t.lessonTitles[k], b, 30, 290, y, y + 18, WidgetState::idle, 1, lessonTitles[k + 1], after);
        defineWidget(0, t.lessonIntros[k], WidgetKind::radioItem, 300, 400, y, y + 18, WidgetState::idle, 1,
                     "Intro", &t.lessonTitles[k]);
        after = &t.lessonIntros[k];
    }
    defineWidget(0, t.listPreviousPage, b, 30, 150, 354, 372, WidgetState::idle, 1, "PreviousPage",
                 &t.lessonIntros[kLessonRows - 1]);
    defineWidget(0, t.listNextPage, b, 170, 290, 354, 372, WidgetState::idle, 1, "NextPage", &t.listPreviousPage);
    // Crossed (0) while the option screens are shown, like the menu's own mark.
    defineWidget(0, t.showOptionsMark, WidgetKind::radioItem, 505, 525, 303, 321, WidgetState::idle,
                 songOptions.showOptionScreens ? 0 : 1, "", &t.listNextPage);
    defineWidget(0, t.statistics, b, 30, 290, 252, 270, WidgetState::idle, 1, "Statistics", &t.showOptionsMark);
    defineWidget(0, t.exit, b, 800, 849, 158, 176, WidgetState::idle, 1, "Exit", &t.statistics);
    defineWidget(0, t.changeUser, b, 800, 905, 136, 154, WidgetState::idle, 1, "ChangeUser", &quitButton);
}

// ---- The lesson's own actions ----

bool runOwnAction(int32_t code) {
    const int32_t song = songOfAction(code);
    if (song == 0) return false;
    Widget& button = songAnswerButtons[static_cast<std::size_t>(code - kFirstSongAction)];
    button.value = button.value == 0 ? 1 : 0;
    quiz.songAnswer = song;
    button.state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    lesson.unit.pendingAction = 0;
    return true;
}

// Every topic jump silences the exercise voices and lets the next topic set
// itself up afresh.
void silenceVoices() {
    stopAllVoices();
    quiz.topicInitialised = false;
}

// ---- Preparation and the wait after it ----

// Once the frame timer paces the frames again, the interval voices sound C4
// and its octave, and the Welcome follows.
void settleAfterPreparation() {
    buildTeacherTimelines();
    setUpIntervalVoices(27, 12, false);
}

// Topic 1 restarts the time base once more.
void enterWaiting(bool) { lesson.output.restartFrameGrid(); }

// Paged into, a feedback page shows the quiz answered right.
void enterFeedback(bool byUser) {
    if (byUser) quiz.songAnswer = quiz.correctSong;
}

bool eventFrameRuns(int32_t) { return !quiz.topicInitialised; }

// The loading screen says what it loads: the pictures up to step 64, then the sounds.
std::string_view loadingHeading(int32_t frame) {
    return frame <= 64 ? "Preparation: Loading Images" : "Preparation: Loading Sounds";
}

LessonDefinition definition() {
    LessonDefinition d;
    // The engine's navigation buttons, their texts speaking of topics.
    const std::array<LessonButton, 3> navigation = navigationButtons(previousPageButton, nextPageButton, quitButton);
    d.buttons.assign(navigation.begin(), navigation.end());
    d.buttons[previousPage].hoverText = "Click to repeat previous topic";
    d.buttons[previousPage].dragText = "Release Button to repeat previous topic";
    d.buttons[nextPage].hoverText = "Click to leave current topic and continue";
    d.buttons[nextPage].dragText = "Release Button to leave current topic and continue";
    for (int32_t interval = 0; interval < kSongButtons; ++interval) d.buttons.push_back(songButton(interval));
    std::vector<HitButton> quizSet{previousPage, nextPage};
    for (int32_t interval : kAnswerIntervals) quizSet.emplace_back(firstSong + interval);
    quizSet.emplace_back(quit);
    std::vector<int32_t> general{preparation, welcome};
    for (int32_t state = learningAForeignLanguage; state <= trackingTheProgress; ++state)
        if (state != intervalToMelodyMatchExercise && state != clickTheSongExercise &&
            state != clickTheSongIntervalExercise)
            general.push_back(state);
    d.hitSets = {
        {general, {previousPage, nextPage, quit}},
        {{intervalToMelodyMatchExercise, clickTheSongExercise, clickTheSongIntervalExercise}, quizSet},
    };
    d.lastReturnState = finish;
    d.initialTopic = 0;
    d.firstTopic = welcome;
    d.pages = pageTable();
    d.pages.insert(d.pages.begin(),
                   {{.state = preparation, .name = "preparation", .kind = PageKind::preparation},
                    {.state = waitInitialisation, .name = "waitInitialisation", .topic = 1, .kind = PageKind::waiting,
                     .held = true, .enter = enterWaiting}});
    // finish is never entered: no move of the lesson leads there.
    d.pages.push_back({.state = finish, .name = "finish", .kind = PageKind::stops, .stopNumber = kStopBase + 79});
    for (PageRow& page : d.pages)
        if (page.state == intervalToMelodyMatchFeedback || page.state == clickTheSongExerciseFeedback ||
            page.state == clickTheSongIntervalExerciseFeedback)
            page.enter = enterFeedback;
        else if (page.state == prepareIntervalToMelodyMatchExercise)
            page.enter = enterQuestionTopic;
    d.pagesNameEverySet = true;
    d.pagingTogglesValue = true;
    d.runOwnAction = runOwnAction;
    d.stopVoices = silenceVoices;
    // "Images35", "Images40", "Images47", "Images48" and the interval keys go
    // with every other set the lesson loaded.
    d.release = {.sets = {&media.imageSet38, &media.imageSet14, &media.imageSet44, &media.imageSet45, &media.imageSet46},
                 .noteButtons = true,
                 .images0 = &media.imageSet0};
    d.editEndLine = "Click \"Quit\" to finish introduction";
    d.stopNumberBase = kStopBase;
    d.unknownStateNumberLast = true;
    d.eventFrameRuns = eventFrameRuns;
    d.variantHolds = verdictHolds;
    d.narratedWork = quizFrameWork;
    d.adjustChrome = adjustPageChrome;
    d.drawScene = drawPageScene;
    d.drawTeacher = drawPageTeacher;
    d.drawWords = drawPageWords;
    d.frameTail = frameUpkeep;
    d.preparation.plan = {.pictureSets = {{2, &media.imageSet14}},
                          .images0 = &media.imageSet0,
                          .batches = kNarrationBatches,
                          .narration = {{66, 89, 0}}};
    d.preparation.lastStep = 89;
    d.preparation.barFullAt = 80;
    d.preparation.heading = loadingHeading;
    d.preparation.narrationArea = true;
    d.settle = settleAfterPreparation;
    d.narration = &media.narration;
    d.narrationLines = narrationLines();
    return d;
}

}  // namespace

int32_t songOfAction(int32_t code) {
    for (int32_t interval : kAnswerIntervals)
        if (code == kFirstSongAction + interval) return 3 + interval;
    return 0;
}

void createLessonButtons() {
    createLesson<lesson>(definition());
    defineTemplateWidgets();
    quiz = {};
}

}  // namespace vm::inside_our_methods
