#include "lessons/intervals_instructions/lesson.h"

#include <array>
#include <string>

#include "core/program_state.h"
#include "lessons/intervals_instructions/lesson_media.h"
#include "lessons/intervals_instructions/mock_pictures.h"
#include "lessons/intervals_instructions/narration_table.h"
#include "lessons/intervals_instructions/pages.h"
#include "music/song_options.h"
#include "song/engine/voice_players.h"
#include "song/render/markers.h"

namespace vm::intervals_instructions {

Question question;
ExerciseMock exerciseMock;
Widget previousPageButton, nextPageButton, quitButton;
Widget firstIntervalButton, secondIntervalButton, thirdIntervalButton;
Lesson lesson;

namespace {

// Button indexes in the lesson's list: the three navigation buttons, then
// the three interval buttons.
enum Button : int32_t { previousPage, nextPage, quit, firstInterval, secondInterval, thirdInterval };

// The states 3 and 4 have no name: a frame in them stops the program.
constexpr std::string_view kStateNames[] = {"preparation",
                                            "waitInitialisation",
                                            "Welcome",
                                            "",
                                            "",
                                            "PresentThreeIntervals",
                                            "GetIntervalNoChosen",
                                            "CongratulationsIntervalProperties",
                                            "LearningIntervals",
                                            "IntroIntervalOptions",
                                            "IntroIntervalExercise",
                                            "SimulateStartIntervalExercise",
                                            "FeedbackCycle",
                                            "PlayAscendingDemoSong",
                                            "initSingTraining",
                                            "PrepareBarCountOff",
                                            "BarCountOff",
                                            "PrepareChord",
                                            "animation1",
                                            "showPitchCurve",
                                            "finish"};

// ---- Topics and paging ----

// Topic -> its first frame, for topics 0..14 (0 for the topics outside the table).
constexpr std::array<int32_t, 15> kStartFrames{0,    0,    1,    0,    0,    2379,  2940, 3298,
                                               3860, 7104, 8880, 9909, 10251, 11940, 12781};

int32_t pageBy(int32_t topic, int32_t step) {
    switch (topic) {
        case 2: return step < 0 ? 1 : 5;
        case 5: return step < 0 ? 2 : 6;
        case 14: return step < 0 ? 13 : kLeavingTopic;
        default: break;
    }
    if (topic >= 6 && topic <= 13) return topic + step;
    return topic;
}

// ---- The lesson's own actions ----

bool runOwnAction(int32_t code) {
    if (code < kFirstIntervalAction || code > kThirdIntervalAction) return false;
    const int32_t number = code - kFirstIntervalAction + 1;
    Widget& button = intervalButton(number);
    button.value = button.value == 0 ? 1 : 0;
    question.chosenIntervalNumber = number;
    button.state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    lesson.unit.pendingAction = 0;
    // An answer is judged at once, even while the question is still spoken
    // (the buttons take clicks only in the question's state).
    if (lesson.shell.lessonprogress == getIntervalNoChosen) lesson.shell.frameCounter = kJudgementFrame;
    return true;
}

// ---- Preparation and the wait after it ----

void startPreparation(int32_t) {
    lesson.shell.currentTopic = 0;
    beginLessonLoading(lesson);
}

void finishPreparation(int32_t) {
    lesson.shell.currentTopic = 1;
    endLessonLoading(lesson);
}

// Once the frame timer paces the frames again, the examples play on the
// flute from C4 up an octave, the second interval is the odd one, and the
// Welcome follows.
void settleAfterPreparation() {
    songOptions.assistanceVoice = 1;
    setUpIntervalVoices(27, 12, false);
    question.targetIntervalNumber = 2;
    lesson.shell.currentTopic = welcome;
}

void enterWaiting(bool) { lesson.output.restartFrameGrid(); }

// Reaching the judgement by paging counts as the right answer.
void enterJudgement(bool byUser) {
    if (byUser) question.chosenIntervalNumber = question.targetIntervalNumber;
}

// ---- The page table ----

PageRow narratedPage(int32_t state, int32_t topic) {
    return {.state = state,
            .topic = topic,
            .startFrame = topicStartFrame(topic),
            .held = true,
            .gate = fromFrame(firstScriptFrame(state)),
            .stopsNarration = true,
            .advancesAfterMove = true,
            .script = pageScript(state)};
}

LessonButton withTexts(LessonButton button, std::string_view hover, std::string_view drag) {
    button.hoverText = hover;
    button.dragText = drag;
    return button;
}

LessonButton answerButton(Widget& widget, std::string_view caption, int32_t xLeft, int32_t action,
                          std::string_view hover, std::string_view drag) {
    return {.widget = &widget,
            .caption = caption,
            .xLeft = xLeft,
            .xRight = xLeft + 150,
            .yBottom = 313,
            .yTop = 331,
            .releaseAction = action,
            .hoverText = hover,
            .dragText = drag};
}

LessonDefinition definition() {
    LessonDefinition d;
    const std::array<LessonButton, 3> navigation = navigationButtons(previousPageButton, nextPageButton, quitButton);
    d.buttons = {
        withTexts(navigation[0], "Click to repeat previous topic", "Release Button to repeat previous topic"),
        withTexts(navigation[1], "Click to leave current topic and continue",
                  "Release Button to leave current topic and continue"),
        navigation[2],
        answerButton(firstIntervalButton, "First Interval", 130, kFirstIntervalAction,
                     "Click to choose the first interval", "Release Button to choose the first interval"),
        answerButton(secondIntervalButton, "Second Interval", 310, kSecondIntervalAction,
                     "Click to choose the second interval", "Release Button to choose the second interval"),
        answerButton(thirdIntervalButton, "Third Interval", 490, kThirdIntervalAction,
                     "Click to choose the third interval", "Release Button to choose the third interval"),
    };
    d.hitSets = {
        {{preparation, welcome, 3, 4, presentThreeIntervals, congratulationsIntervalProperties, learningIntervals,
          introIntervalOptions, introIntervalExercise, simulateStartIntervalExercise, feedbackCycle,
          playAscendingDemoSong, initSingTraining},
         {previousPage, nextPage, quit}},
        {{getIntervalNoChosen}, {previousPage, nextPage, firstInterval, secondInterval, thirdInterval, quit}},
    };
    d.lastReturnState = finish;
    d.initialTopic = 0;
    d.firstTopic = welcome;
    d.pages = {
        {.state = preparation, .kind = PageKind::preparation},
        {.state = waitInitialisation, .topic = 1, .kind = PageKind::waiting, .held = true, .enter = enterWaiting},
    };
    d.pages.push_back(narratedPage(welcome, 2));
    for (int32_t state = presentThreeIntervals; state <= initSingTraining; ++state)
        d.pages.push_back(narratedPage(state, state));
    for (PageRow& page : d.pages)
        if (page.state == congratulationsIntervalProperties) page.enter = enterJudgement;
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
    d.stateStops = {{prepareBarCountOff, finish, 19079}};
    d.variantHolds = variantHolds;
    d.narratedWork = runPageWork;
    d.cueClip = cueClip;
    d.cueClips = cueClips;
    d.drawNarrated = drawPage;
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

Widget& intervalButton(int32_t number) {
    if (number == 1) return firstIntervalButton;
    if (number == 2) return secondIntervalButton;
    return thirdIntervalButton;
}

int32_t previousTopic(int32_t topic) { return pageBy(topic, -1); }
int32_t nextTopic(int32_t topic) { return pageBy(topic, 1); }

std::vector<PreparationStep> preparationSteps() {
    return {
        {0, 0, startPreparation},
        {2, 2, [](int32_t) { lesson.output.loadPictureSet(imageSet14); }},
        {3, 64, loadImageSet0Step},
        {65, 65, [](int32_t) { beginLoadingSounds(lesson); }},
        {66, 76, [](int32_t step) { loadNarrationBatch(step - 66); }},
        {kLastPreparationStep, kLastPreparationStep, finishPreparation},
    };
}

void createLessonButtons() {
    createLesson<lesson>(definition());
    question = {};
    exerciseMock = {};
    createMenuDemoWidgets();
}

}  // namespace vm::intervals_instructions
