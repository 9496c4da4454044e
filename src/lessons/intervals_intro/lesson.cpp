#include "lessons/intervals_intro/lesson.h"

#include <array>
#include <string>

#include "core/program_state.h"
#include "lessons/intervals_intro/exercise.h"
#include "lessons/intervals_intro/lesson_media.h"
#include "lessons/intervals_intro/narration_table.h"
#include "lessons/intervals_intro/pages.h"
#include "music/song_options.h"
#include "song/engine/voice_players.h"
#include "song/render/markers.h"

namespace vm::intervals_intro {

Widget previousPageButton, nextPageButton, quitButton;
Lesson lesson;

namespace {

// Button indexes in the lesson's list: the three navigation buttons, then
// the two answer areas.
enum Button : int32_t { previousPage, nextPage, quit, narrow, wide };

constexpr std::string_view kStateNames[] = {"preparation",
                                            "waitInitialisation",
                                            "Welcome",
                                            "ShowSummeryIntervalIsRelative",
                                            "ImportanceOfIntervals",
                                            "prepareBarCountOff",
                                            "BarCountOff",
                                            "PrepareChord",
                                            "animation1",
                                            "DemoExercisePart1",
                                            "statistics",
                                            "SummaryBasicBuildingBlocks",
                                            "TermsRelatedToIntervals",
                                            "SemitoneOrHalfstep",
                                            "SummeryRelationshipPitchesAndHalfsteps",
                                            "IntroMajorIntervals",
                                            "IntroIntervalInversion",
                                            "IntroducingPerfectIntervals",
                                            "IntroducingMinorIntervals",
                                            "IntroducingTritone",
                                            "ChromaticIntervals",
                                            "NarrowWideExercise",
                                            "PrepareUserWideExercise",
                                            "GetExerciseAnswer",
                                            "ExerciseFeedback",
                                            "PayAttentionToRelative",
                                            "finish"};

// ---- Topics and paging ----

// Topic -> its first frame, for topics 0..25; 0 for the topics never entered
// (5..10) and for topic 23, whose counter starts at 0.
constexpr std::array<int32_t, 26> kStartFrames{0,     0,     1,     2412,  2718,  0,     0,     0,     0,
                                               0,     0,     5500,  5860,  6829,  10636, 11096, 12973, 14337,
                                               17629, 19429, 21387, 23703, 23783, 0,     23823, 24003};

// Topic -> topic, for topics 0..26; -1: no entry, the topic stays.
constexpr std::array<int32_t, 27> kPreviousTopics{-1, 1,  1,  2,  3,  -1, -1, -1, -1, -1, -1, 4,  11, 12,
                                                  13, 14, 15, 16, 17, 18, 19, 20, 20, 20, 21, 21, 25};
constexpr std::array<int32_t, 27> kNextTopics{-1, 2,  3,  4,  11, -1, -1, -1, -1, -1, -1, 12, 13, 14,
                                              15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 25, 26, 26};

int32_t pageBy(const std::array<int32_t, 27>& table, int32_t topic) {
    if (topic < 0 || topic >= static_cast<int32_t>(table.size())) return topic;
    const int32_t to = table[static_cast<std::size_t>(topic)];
    return to < 0 ? topic : to;
}

// ---- The lesson's own actions ----

void answerWith(Widget& area, int32_t answer) {
    area.value = area.value == 0 ? 1 : 0;
    exercise.narrowWideAnswer = answer;
    area.state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    lesson.unit.pendingAction = 0;
}

bool runOwnAction(int32_t code) {
    if (code == kNarrowAction) {
        answerWith(narrowArea, kNarrowAnswer);
        return true;
    }
    if (code == kWideAction) {
        answerWith(wideArea, kWideAnswer);
        return true;
    }
    return false;
}

// ---- Preparation and the wait after it ----

void startPreparation(int32_t) {
    lesson.shell.currentTopic = 0;
    beginLessonLoading(lesson);
}

void finishPreparation(int32_t) {
    loadWavNarration();
    lesson.shell.currentTopic = 1;
    endLessonLoading(lesson);
}

// Once the frame timer paces the frames again, the examples play on the
// flute from C4 up an octave, and the Welcome follows.
void settleAfterPreparation() {
    songOptions.assistanceVoice = 1;
    setUpIntervalVoices(27, 12, false);
    lesson.shell.currentTopic = welcome;
}

void enterWaiting(bool) { lesson.output.restartFrameGrid(); }

// ---- The page table ----

PageRow narratedPage(int32_t state, int32_t topic) {
    return {.state = state,
            .topic = topic,
            .startFrame = topicStartFrame(topic),
            .held = true,
            .stopsNarration = true,
            .script = pageScript(topic)};
}

PageRow exercisePage(int32_t state, int32_t topic, PageHooks hooks, bool held = true) {
    return {.state = state,
            .topic = topic,
            .startFrame = topicStartFrame(topic),
            .kind = PageKind::question,
            .held = held,
            .stopsNarration = true,
            .hooks = hooks};
}

// Where the exercise's pages go on by themselves: set-up -> pause -> item ->
// feedback -> the next pause, or the lesson's next page after the last item.
constexpr int32_t kSetUpLeadsTo[] = {kPauseTopic};
constexpr int32_t kPauseLeadsTo[] = {kAnswerTopic};
constexpr int32_t kAnswerLeadsTo[] = {kFeedbackTopic};
constexpr int32_t kFeedbackLeadsTo[] = {kPauseTopic, kRelativeTopic};

LessonButton withTexts(LessonButton button, std::string_view hover, std::string_view drag) {
    button.hoverText = hover;
    button.dragText = drag;
    return button;
}

LessonButton answerArea(Widget& area, int32_t xLeft, int32_t action, std::string_view hover, std::string_view drag) {
    return {.widget = &area,
            .caption = "",
            .xLeft = xLeft,
            .xRight = xLeft + 268,
            .yBottom = 267,
            .yTop = 417,
            .releaseAction = action,
            .hoverText = hover,
            .dragText = drag,
            .kind = WidgetKind::markerArea};
}

LessonDefinition definition() {
    LessonDefinition d;
    const std::array<LessonButton, 3> navigation = navigationButtons(previousPageButton, nextPageButton, quitButton);
    d.buttons = {
        withTexts(navigation[0], "Click to repeat previous topic", "Release Button to repeat previous topic"),
        withTexts(navigation[1], "Click to leave current topic and continue",
                  "Release Button to leave current topic and continue"),
        navigation[2],
        answerArea(narrowArea, 527, kNarrowAction, "Click to select narrow interval",
                   "Release Button to select narrow interval"),
        answerArea(wideArea, 842, kWideAction, "Click to select wide interval", "Release Button to select wide interval"),
    };
    std::vector<int32_t> pagingStates{preparation};
    for (int32_t state = welcome; state <= prepareUserWideExercise; ++state) pagingStates.push_back(state);
    pagingStates.push_back(payAttentionToRelative);
    d.hitSets = {
        {pagingStates, {previousPage, nextPage, quit}},
        {{getExerciseAnswer, exerciseFeedback}, {previousPage, nextPage, narrow, wide, quit}},
    };
    d.lastReturnState = finish;
    d.initialTopic = 0;
    d.firstTopic = welcome;
    d.pages = {
        {.state = preparation, .kind = PageKind::preparation},
        {.state = waitInitialisation, .topic = 1, .kind = PageKind::waiting, .held = true, .enter = enterWaiting},
        narratedPage(welcome, 2),
        narratedPage(showSummeryIntervalIsRelative, 3),
        narratedPage(importanceOfIntervals, 4),
    };
    for (int32_t topic = summaryBasicBuildingBlocks; topic <= chromaticIntervals; ++topic)
        d.pages.push_back(narratedPage(topic, topic));
    PageRow setUp = exercisePage(narrowWideExercise, kSetUpTopic, {.frame = runSetUpFrame});
    setUp.leadsTo = kSetUpLeadsTo;
    PageRow pause = exercisePage(prepareUserWideExercise, kPauseTopic, {.frame = runPauseFrame});
    pause.leadsTo = kPauseLeadsTo;
    PageRow answer =
        exercisePage(getExerciseAnswer, kAnswerTopic, {.everyFrame = startItemOnce, .frame = runAnswerFrame}, false);
    answer.enter = enterAnswerPage;
    answer.leadsTo = kAnswerLeadsTo;
    PageRow feedback = exercisePage(exerciseFeedback, kFeedbackTopic, {.frame = runFeedbackFrame});
    feedback.leadsTo = kFeedbackLeadsTo;
    d.pages.insert(d.pages.end(), {setUp, pause, answer, feedback});
    d.pages.push_back(narratedPage(payAttentionToRelative, kRelativeTopic));
    d.pages.push_back({.topic = kLeavingTopic, .kind = PageKind::leaving});
    d.previousTopic = previousTopic;
    d.nextTopic = nextTopic;
    d.runOwnAction = runOwnAction;
    d.stopVoices = stopAllVoices;
    d.freeLessonMedia = freeLessonMedia;
    d.editEndLine = "Click \"Quit\" to finish Introduction";
    d.stopNumberBase = 19000;
    d.stateNames = kStateNames;
    d.unknownStateNumberLast = true;
    // The states named but never entered have no script.
    d.stateStops = {{prepareBarCountOff, statistics, 19079}, {finish, finish, 19079}};
    d.drawNarrated = drawPageFrame;
    d.preparation = {preparationSteps(), kLastPreparationStep, nullptr, kPreparationBarFull};
    d.preparation.narrationArea = true;
    d.settle = settleAfterPreparation;
    d.narration = &narration;
    return d;
}

}  // namespace

int32_t topicStartFrame(int32_t topic) {
    if (topic < 0 || topic >= static_cast<int32_t>(kStartFrames.size())) return 0;
    return kStartFrames[static_cast<std::size_t>(topic)];
}

int32_t previousTopic(int32_t topic) { return pageBy(kPreviousTopics, topic); }
int32_t nextTopic(int32_t topic) { return pageBy(kNextTopics, topic); }

std::vector<PreparationStep> preparationSteps() {
    return {
        {0, 0, startPreparation},
        {2, 2, [](int32_t) { lesson.output.loadPictureSet(imageSet14); }},
        {3, 64, loadImageSet0Step},
        {65, 65, [](int32_t) { beginLoadingSounds(lesson); }},
        {66, 88, [](int32_t step) { loadNarrationBatch(step - 66); }},
        {kLastPreparationStep, kLastPreparationStep, finishPreparation},
    };
}

// The exercise's record starts as a run's set-up leaves it, in both halves,
// so that every item it can give lies within the voices' range.
void createLessonButtons() {
    createLesson<lesson>(definition());
    exercise = {};
    resetNarrowWideExercise();
    exercise.narrowWideSelection.excluded = exercise.narrowWideSelection.trainingExcluded;
}

}  // namespace vm::intervals_intro
