/*
 * Describes the lesson to the engine as data: a page table, buttons, the buttons each state tests,
 * a loading plan and callbacks. definition() gathers all of it and createLessonButtons hands it
 * over; from then on the engine calls the stored functions. The answer action, the settling step
 * and the judgement's enter function work together through lessonState.question, which holds the
 * right and the chosen interval. The lookups near the end read the table back from the created
 * lesson, so they are useful only after createLessonButtons.
 */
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

// The button list keeps pointers to the widgets in this object, so it is reset by assignment in
// place and must not be moved or replaced.
LessonState lessonState;
Lesson lesson;

namespace {

// Button indexes in the lesson's list: the three navigation buttons, then
// the three interval buttons.
enum Button : int32_t { previousPage, nextPage, quit, firstInterval, secondInterval, thirdInterval };

// ---- The lesson's own actions ----

bool runOwnAction(int32_t code) {
    // The three codes must stay consecutive, because the interval number is worked out from the
    // distance to the first: code 57 gives 57 - 56 + 1 = 2. False tells the caller that the code
    // was not one of these.
    if (code < kFirstIntervalAction || code > kThirdIntervalAction) return false;
    const int32_t number = code - kFirstIntervalAction + 1;
    Widget& button = intervalButton(number);
    // A release toggles the button: 0 becomes 1, and any other value becomes 0.
    button.value = button.value == 0 ? 1 : 0;
    // The choice is stored before the jump to the judgement frame below, so it is in place when
    // the page moves on.
    lessonState.question.chosenIntervalNumber = number;
    finishButtonAction(lesson, button);
    // An answer is judged at once, even while the question is still spoken
    // (the buttons take clicks only in the question's state).
    if (lesson.shell.lessonprogress == getIntervalNoChosen) enterState(lesson, getIntervalNoChosen, kJudgementFrame);
    return true;
}

// ---- Preparation and the wait after it ----

// Once the frame timer paces the frames again, the examples play on the
// flute from C4 up an octave, the second interval is the odd one, and the
// Welcome follows.
void settleAfterPreparation() {
    songOptions.assistanceVoice = 1;
    setUpIntervalVoices(27, 12, false);
    // This is the number a click is compared with, and also the one enterJudgement copies when the
    // user pages past the question.
    lessonState.question.targetIntervalNumber = 2;
}

// The flag is ignored: the frame grid restarts whichever way the wait is entered.
void enterWaiting(bool) { lesson.output.restartFrameGrid(); }

// Reaching the judgement by paging counts as the right answer.
void enterJudgement(bool byUser) {
    // When the page is reached without paging, the clicked choice stays as it is, so a click on
    // interval 1 is still 1 here while the target is 2.
    if (byUser) lessonState.question.chosenIntervalNumber = lessonState.question.targetIntervalNumber;
}

// ---- The page table ----

constexpr std::string_view kSemitones = "Using semitones to describe the distance";
// These views point at string literals, which live as long as the program, so page rows can share
// and keep them.
constexpr std::string_view kHowItWorks = "Learn how the program works";
constexpr std::string_view kOverview = "introduction: Interval Exercise Overview";

// A narrated page: its state's name, its topic, its heading and message
// title, and the first frame on which a waiting click is acted on. It starts
// where its script's first row does.
PageRow narratedPage(int32_t state, std::string_view name, int32_t topic, std::string_view heading,
                     std::string_view title, int32_t actedOnFrom) {
    // Members not listed keep their defaults, among them the paging links and the enter function,
    // which the wrappers below fill in where a page needs them. The message area is chosen by
    // comparing state numbers: states 2 to 8 get the narration area and 9 to 14 the lesson area,
    // so renumbering the states would change the layout.
    return {.state = state,
            .name = name,
            .topic = topic,
            .startFrame = kAtFirstRow,
            .held = true,
            .gate = fromFrame(actedOnFrom),
            .stopsNarration = true,
            .advancesAfterMove = true,
            .script = pageScript(state),
            .title = heading,
            // The pages of the options and the exercise show the lessons' shorter message area.
            .messageArea = state >= introIntervalOptions ? MessageAreaKind::lesson : MessageAreaKind::narration,
            .messagePicture = 3,
            .messageTitle = title};
}

// These wrappers take the row by value and return the changed copy, so they can be nested around
// narratedPage inside the table.
PageRow pagingBackTo(PageRow page, int32_t topic) {
    page.previous = topic;
    return page;
}
PageRow pagingOnTo(PageRow page, int32_t topic) {
    page.next = topic;
    return page;
}
// The function receives true when the user paged to the state, which is what enterJudgement
// depends on.
PageRow enteredBy(PageRow page, void (*enter)(bool byUser)) {
    page.enter = enter;
    return page;
}

// The states named but never entered: a frame in one stops the program.
PageRow neverEntered(int32_t state, std::string_view name) {
    // The states built here share stop number 19079, so the number alone does not tell which of
    // them was met.
    return {.state = state, .name = name, .kind = PageKind::stops, .stopNumber = kStopBase + 79};
}

// For the narrated pages the topic equals the state number, which is why a state name can serve as
// a paging target. Explicit links bridge the gaps: topics 3 and 4 have no row, so 2 and 5 point at
// each other, and 14 leads on to 20. Topic 20 belongs to the leaving row, not to the state finish,
// whose number is also 20 but which stops the program.
std::vector<PageRow> pageTable() {
    return {
        {.state = preparation, .name = "preparation", .kind = PageKind::preparation},
        {.state = waitInitialisation,
         .name = "waitInitialisation",
         .topic = 1,
         .kind = PageKind::waiting,
         .previous = kPageStays,
         .next = kPageStays,
         .held = true,
         .enter = enterWaiting},
        pagingOnTo(narratedPage(welcome, "Welcome", 2, "Introduction: Characteristics of Intervals",
                                "Intervals: A relative Concept", 4),
                   presentThreeIntervals),
        pagingBackTo(narratedPage(presentThreeIntervals, "PresentThreeIntervals", 5,
                                  "Introduction: Interval Descriptions", "How to describe intervals", 2399),
                     2),
        narratedPage(getIntervalNoChosen, "GetIntervalNoChosen", 6,
                     "Introduction: The Semitone - the smallest distance", kSemitones, 2945),
        enteredBy(narratedPage(congratulationsIntervalProperties, "CongratulationsIntervalProperties", 7,
                               "Introduction: Unison or Octave Feedback", kSemitones, 3338),
                  enterJudgement),
        narratedPage(learningIntervals, "LearningIntervals", 8, "Introduction: Learning Intervals", kSemitones, 3860),
        narratedPage(introIntervalOptions, "IntroIntervalOptions", 9, "introduction: Interval Exercise Options",
                     kHowItWorks, 7144),
        narratedPage(introIntervalExercise, "IntroIntervalExercise", 10, kOverview, kHowItWorks, 8920),
        narratedPage(simulateStartIntervalExercise, "SimulateStartIntervalExercise", 11,
                     "introduction: Interval Exercise Overview (Simulation)", kHowItWorks, 9969),
        narratedPage(feedbackCycle, "FeedbackCycle", 12, "introduction: Interval Exercise Overview (Feedback)",
                     kHowItWorks, 10333),
        narratedPage(playAscendingDemoSong, "PlayAscendingDemoSong", 13,
                     "introduction: Interval Exercise Overview (Feedback Samplesong)", kHowItWorks, 11980),
        pagingOnTo(narratedPage(initSingTraining, "initSingTraining", 14,
                                "introduction: Interval Exercise Overview (Feedback Singing Training)", kHowItWorks,
                                12821),
                   kLeavingTopic),
        neverEntered(prepareBarCountOff, "PrepareBarCountOff"),
        neverEntered(barCountOff, "BarCountOff"),
        neverEntered(prepareChord, "PrepareChord"),
        neverEntered(animation1, "animation1"),
        neverEntered(showPitchCurve, "showPitchCurve"),
        neverEntered(finish, "finish"),
        {.topic = kLeavingTopic, .kind = PageKind::leaving},
    };
}

LessonButton withTexts(LessonButton button, std::string_view hover, std::string_view drag) {
    button.hoverText = hover;
    button.dragText = drag;
    return button;
}

// Each button is 150 px wide, so left edges of 130, 310 and 490 give 130 to 280, 310 to 460 and
// 490 to 640, with 30 px between them. The widget is kept by address and must outlive the
// definition.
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
    const std::array<LessonButton, 3> navigation =
        navigationButtons(lessonState.previousPage, lessonState.nextPage, lessonState.quit);
    // The order must match the Button enum, because the hit sets below name buttons by their index
    // in this list.
    d.buttons = {
        withTexts(navigation[0], "Click to repeat previous topic", "Release Button to repeat previous topic"),
        withTexts(navigation[1], "Click to leave current topic and continue",
                  "Release Button to leave current topic and continue"),
        navigation[2],
        answerButton(lessonState.firstInterval, "First Interval", 130, kFirstIntervalAction,
                     "Click to choose the first interval", "Release Button to choose the first interval"),
        answerButton(lessonState.secondInterval, "Second Interval", 310, kSecondIntervalAction,
                     "Click to choose the second interval", "Release Button to choose the second interval"),
        answerButton(lessonState.thirdInterval, "Third Interval", 490, kThirdIntervalAction,
                     "Click to choose the third interval", "Release Button to choose the third interval"),
    };
    // The answer buttons are listed for the question state alone, which keeps an answer from being
    // given on another page. waitInitialisation stands in neither set.
    d.hitSets = {
        {{preparation, welcome, 3, 4, presentThreeIntervals, congratulationsIntervalProperties, learningIntervals,
          introIntervalOptions, introIntervalExercise, simulateStartIntervalExercise, feedbackCycle,
          playAscendingDemoSong, initSingTraining},
         {previousPage, nextPage, quit}},
        {{getIntervalNoChosen}, {previousPage, nextPage, firstInterval, secondInterval, thirdInterval, quit}},
    };
    d.lastReturnState = finish;
    d.initialTopic = 0;
    // A state name used as a topic number; both are 2 for this page.
    d.firstTopic = welcome;
    d.pages = pageTable();
    d.runOwnAction = runOwnAction;
    d.stopVoices = stopAllVoices;
    d.release = {.sets = {&media.imageSet14, &media.imageSet44}, .images0 = &media.imageSet0};
    d.editEndLine = "Click \"Quit\" to finish Introduction";
    d.stopNumberBase = kStopBase;
    // States 3 and 4 have no name: a frame in them stops the program.
    d.unknownStateNumberLast = true;
    d.variantHolds = variantHolds;
    d.narratedWork = runPageWork;
    d.cueClip = cueClip;
    d.cueClips = cueClips;
    // The pages draw no magenta rule over their message strip.
    d.pageChrome.titleRule = false;
    d.adjustChrome = adjustChrome;
    d.drawScene = drawScene;
    d.drawTeacher = drawTeacher;
    // The narration range of steps 66 to 76 is eleven steps, one for each batch, so the two have
    // to change together.
    d.preparation.plan = {.pictureSets = {{2, &media.imageSet14}},
                          .images0 = &media.imageSet0,
                          .batches = kNarrationBatches,
                          .narration = {{66, 76, 0}},
                          .oggStop = 48,
                          .wavStop = 48};
    // The steps run on to 89 while the bar is full at 80, so it stands full during the last nine.
    d.preparation.lastStep = kLastPreparationStep;
    d.preparation.barFullAt = kPreparationBarFull;
    d.preparation.narrationArea = true;
    d.settle = settleAfterPreparation;
    d.narration = &media.narration;
    d.narrationLines = narrationLines();
    return d;
}

}  // namespace

// A topic without a row, such as 3, gives 0 instead of failing.
int32_t topicStartFrame(int32_t topic) {
    const PageRow* page = findTopic(lesson, topic);
    return page ? page->startFrame : 0;
}

// The gate's frame is the last number passed to narratedPage, so the question state gives 2945. A
// state that is not in the table gives 0.
int32_t firstScriptFrame(int32_t state) {
    const PageRow* page = findPage(lesson, state);
    return page ? page->gate.frame : 0;
}

// Any number other than 1 or 2 yields the third button, so callers keep to 1..3, as runOwnAction
// does by checking the code first.
Widget& intervalButton(int32_t number) {
    if (number == 1) return lessonState.firstInterval;
    if (number == 2) return lessonState.secondInterval;
    return lessonState.thirdInterval;
}

void createLessonButtons() {
    // The reset comes first, since it would wipe whatever the later calls set up in the widgets;
    // the menu demo's state lives in this object too.
    lessonState = {};
    // The lesson is passed as a template argument, which requires an object with static storage,
    // so it has to stay a global.
    createLesson<lesson>(definition());
    createMenuDemoWidgets();
}

}  // namespace vm::intervals_instructions
