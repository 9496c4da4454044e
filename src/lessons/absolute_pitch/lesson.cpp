#include "lessons/absolute_pitch/lesson.h"

#include <array>

#include "lessons/absolute_pitch/lesson_media.h"
#include "lessons/absolute_pitch/narration_table.h"
#include "lessons/absolute_pitch/page_drawing.h"
#include "lessons/absolute_pitch/script.h"
#include "ui/widget_drawing.h"

namespace vm::absolute_pitch {

Buttons buttons;
Lesson lesson;
Exercise exercise;

namespace {

// Button indexes in the lesson's list.
enum Button : int32_t { previousPage, nextPage, quit, lowNote, highNote };
static_assert(kAnswerButtons[0] == lowNote && kAnswerButtons[1] == highNote);

// The names of the states, as the headings show them and the page table
// names its rows: an empty name for the values without one.
constexpr std::array<std::string_view, 25> kProgressNames{
    "preparation",
    "waitInitialisation",
    "Welcome",
    "ListenToMovingBall",
    "ListenToMovingBallFeedback",
    "ListenToMovingBallRepeat",
    "ListenToMovingBallRepeatFeedback",
    "ListenToMovingBallScaleNote",
    "ListenToMovingBallScaleNoteFeedback",
    "GetAnswerLowOrHighNote",
    "GetAnswerLowOrHighNoteFeedback",
    "GetAnswerOctaveLowOrHighNote",
    "GetAnswerOctaveLowOrHighNoteFeedback",
    "GetAnswerSemitoneLowOrHighNote",
    "GetAnswerSemitoneLowOrHighNoteFeedback",
    "BarCountOff",
    "animation1",
    "DemoExercisePart1",
    "ExercisePart1",
    "DemoExercisePart2",
    "DemoExercisePart3",
    "statistics",
    "",
    "",
    "finish",
};

// A feedback page the user pages into comments on a result that does not
// exist; it gets a placeholder the page recognises (1.0 Hz), or the right
// answer as the user's.
void enterFirstHumFeedback(bool byUser) {
    if (byUser) exercise.results.firstHummedFrequency = 1.0;
}
void enterSecondHumFeedback(bool byUser) {
    if (byUser) exercise.results.secondHummedFrequency = 1.0;
}
void enterAnswerFeedback(bool byUser) {
    if (byUser) exercise.results.lowHighAnswer = exercise.results.lowHighCorrectAnswer;
}

// Past the last page, whether the script got there or the user paged: the
// lesson is done, and the menu offers the instructions lesson next.
constexpr int32_t kNextLesson = 2;
void enterLessonEnd(bool) { lesson.output.recordLastLesson(kNextLesson); }

bool runOwnAction(int32_t code) {
    if (code != kLowNoteAction && code != kHighNoteAction) return false;
    exercise.results.lowHighAnswer = code == kLowNoteAction ? 1 : 2;
    Widget& button = code == kLowNoteAction ? buttons.lowNote : buttons.highNote;
    button.state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    lesson.unit.pendingAction = 0;
    return true;
}

// A humming or question page: a page of its own hooks, counted frame by
// frame, that silences the narration when it is entered.
PageRow testPage(int32_t state, int32_t topic, PageKind kind, PageHooks hooks) {
    return {.state = state,
            .topic = topic,
            .kind = kind,
            .counting = Counting::direct,
            .stopsNarration = true,
            .hooks = hooks};
}

PageRow feedbackPage(int32_t state, int32_t topic, int32_t start, void (*enter)(bool), Page page) {
    return {.state = state, .topic = topic, .startFrame = start, .enter = enter, .script = narratedScript(page)};
}

LessonDefinition definition() {
    LessonDefinition d;
    const std::array<LessonButton, 3> navigation = navigationButtons(buttons.previousPage, buttons.nextPage, buttons.quit);
    d.buttons = {
        navigation[0],
        navigation[1],
        navigation[2],
        // The hit test leaves the answer buttons as they are: the answer
        // pages mark the pressed one.
        {&buttons.lowNote, "LowNote", 650, 740, 313, 331, kLowNoteAction,
         "Click if you think a LowNote is playing the melody",
         "Release Button if you think a LowNote is playing the melody", false},
        {&buttons.highNote, "HighNote", 650, 740, 593, 611, kHighNoteAction,
         "Click if you think a HighNote is playing the melody",
         "Release Button if you think a HighNote is playing the melody", false},
    };
    d.initialTopic = kFirstTopic;
    d.firstTopic = kFirstTopic;
    d.settleSetsFirstTopic = false;
    d.hitSets = {
        {{preparation, welcome, listenToMovingBall, listenToMovingBallFeedback, listenToMovingBallRepeat,
          listenToMovingBallRepeatFeedback, listenToMovingBallScaleNote, listenToMovingBallScaleNoteFeedback,
          getAnswerLowOrHighNoteFeedback, getAnswerOctaveLowOrHighNoteFeedback,
          getAnswerSemitoneLowOrHighNoteFeedback},
         {previousPage, nextPage, quit}},
        {{getAnswerLowOrHighNote, getAnswerOctaveLowOrHighNote, getAnswerSemitoneLowOrHighNote},
         {previousPage, nextPage, lowNote, highNote, quit}},
    };
    d.lastReturnState = finish;
    const PageHooks humming = hummingPageHooks();
    const PageHooks question = questionPageHooks();
    d.pages = {
        {.state = preparation, .kind = PageKind::preparation},
        {.state = waitInitialisation, .kind = PageKind::waiting},
        {.state = welcome,
         .topic = 1,
         .startFrame = kWelcomeStart,
         .counting = Counting::direct,
         .script = narratedScript(Page::welcome)},
        testPage(listenToMovingBall, 2, PageKind::liveTake, humming),
        feedbackPage(listenToMovingBallFeedback, 3, kFirstHumStart, enterFirstHumFeedback, Page::firstHum),
        testPage(listenToMovingBallRepeat, 4, PageKind::liveTake, humming),
        feedbackPage(listenToMovingBallRepeatFeedback, 5, kRepeatedHumStart, enterSecondHumFeedback,
                     Page::repeatedHum),
        testPage(listenToMovingBallScaleNote, 6, PageKind::liveTake, humming),
        feedbackPage(listenToMovingBallScaleNoteFeedback, 7, kCriteriaStart, enterSecondHumFeedback, Page::criteria),
        testPage(getAnswerLowOrHighNote, 8, PageKind::question, question),
        feedbackPage(getAnswerLowOrHighNoteFeedback, 9, kAnswerStart, enterAnswerFeedback, Page::lowOrHigh),
        testPage(getAnswerOctaveLowOrHighNote, 10, PageKind::question, question),
        feedbackPage(getAnswerOctaveLowOrHighNoteFeedback, 11, kAnswerStart, enterAnswerFeedback, Page::octave),
        testPage(getAnswerSemitoneLowOrHighNote, 12, PageKind::question, question),
        feedbackPage(getAnswerSemitoneLowOrHighNoteFeedback, 13, kAnswerStart, enterAnswerFeedback, Page::semitone),
        // The lesson is left with the counter at -1, which the loader's next
        // entry reads as "no step" until it starts again at 0.
        {.topic = kLeavingTopic, .startFrame = -1, .kind = PageKind::leaving, .enter = enterLessonEnd},
    };
    d.runOwnAction = runOwnAction;
    d.release = {.sets = {&media.imageSet37, &media.imageSet1, &media.imageSet14}, .noteButtons = true, .images0 = &media.imageSet0};
    d.editEndLine = "Click \"Quit\" to finish introduction";
    d.stopNumberBase = kStopBase;
    d.stateNames = progressNames();
    // Named states no page of the lesson enters.
    d.stateStops = {{17, 17, 7069}, {18, 20, 7079}};
    d.variantHolds = currentVariantHolds;
    d.narratedWork = narratedWork;
    d.rowCut = spokenNameCut;
    d.cueClip = cueClip;
    d.cueClips = cueClips;
    HeadingShown heading;
    heading.ruleRight = kHeadingRuleEnd;
    d.pageChrome.heading = heading;
    d.pageChrome.legendPlace = kLoweredLegendPlace;
    d.pageChrome.area = MessageAreaKind::lesson;
    d.pageChrome.messagePicture = kPictureReading;
    d.pageChrome.messageTitle = ShortText("Learn how the program works");
    d.pageChrome.messageAreaAfterButtons = true;
    d.adjustChrome = adjustChromeOfFrame;
    d.drawScene = drawNarratedScene;
    d.drawTeacher = drawNarratedTeacher;
    d.drawWords = drawNarratedWords;
    d.preparation.plan = preparationPlan();
    d.preparation.lastStep = 80;
    d.preparation.ruleEnd = kHeadingRuleEnd;  // as under the titles of its pages
    d.settle = settleAfterPreparation;
    d.narration = &media.narration;
    d.narrationLines = narrationLines();
    return d;
}

}  // namespace

std::span<const std::string_view> progressNames() { return kProgressNames; }

std::string_view progressName(int32_t state) {
    if (state < 0 || state >= static_cast<int32_t>(kProgressNames.size())) return {};
    return kProgressNames[static_cast<std::size_t>(state)];
}

void createLessonButtons() {
    createLesson<lesson>(definition());
    exercise = {};
}


}  // namespace vm::absolute_pitch
