#include "lessons/inside_our_methods/pages.h"

#include <GL/gl.h>

#include <array>
#include <cmath>

#include "core/program_state.h"
#include "core/utilities.h"
#include "lessons/inside_our_methods/first_topics.h"
#include "lessons/inside_our_methods/later_topics.h"
#include "lessons/inside_our_methods/lesson.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "lessons/inside_our_methods/quiz_topics.h"
#include "lessons/inside_our_methods/sprites.h"
#include "lessons/inside_our_methods/step_by_step_topic.h"
#include "lessons/inside_our_methods/timelines.h"
#include "lessons/lesson_drawing.h"
#include "lessons/shell/short_text.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "ui/gl_shapes.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"

namespace vm::inside_our_methods {

namespace {

// ---- Titles ----

struct StateTexts {
    std::string_view title;
    std::string_view heading;
    int32_t picture;
};
constexpr int32_t kPictureQuestion = kPictureChoosing;
constexpr std::array<StateTexts, 29> kStateTexts{{
    {"", "Please wait: Initializing", kPictureWaiting},
    {"", "", 0},
    {"Comparing the Acquisition of Absolute Pitch to the Acquisition of a Foreign Language",
     "Absolute and Relative Pitch Recognition Skills", kPictureReading},
    {"", "", 0},
    {"", "", 0},
    {"Introduction: Learning a Foreign Language", "Foreign Language Acquisition Skills", kPictureReading},
    {"Introduction: Motivation and Progress", "Language Acquisition Skills", kPictureReading},
    {"Introduction: Learning Absolute Pitch Like A Foreign Language", "Pitch Acquisition Skills", kPictureReading},
    {"Introduction: Improving Your Ear With Our Methods", "Setting a Goal and Tracking Progress", kPictureReading},
    {"Introduction: The Dererar Ezerar Method Explained", "Using Muscle-Memory to Immitate and Recognize Pitch",
     kPictureReading},
    {"Introduction: The Anchor Pitches Method Explained", "Building a Grid to Sort Out Pitches", kPictureReading},
    {"Introduction: Intervals and Melody Beginnings", "Using Melodies to Recognize Intervals", kPictureReading},
    {"Introduction: Prepare Interval To Melody Match Exercise", "Relax and Prepare", kPictureWaiting},
    {"Introduction: Interval To Melody Match Exercise", "Answer the Question in the Box!", kPictureQuestion},
    {"Introduction: Interval To Melody Match Feedback", "Melodies contain many hints: not only pitch",
     kPictureReading},
    {"Introduction: Prepare Click The Song Exercise", "Relax and Prepare", kPictureWaiting},
    {"Introduction: Click The Song Exercise", "Answer the Question in the Box!", kPictureQuestion},
    {"Introduction: Click The Song Exercise Feedback", "Making the Connection Melody to Interval Name",
     kPictureReading},
    {"Introduction: Prepare Click The Song Interval Exercise", "Relax and Prepare", kPictureWaiting},
    {"Introduction: Characteristics of Intervals", "Answer the Question in the Box!", kPictureQuestion},
    {"Introduction: Click The Song Interval Exercise Feedback", "Make Your Own List of Interval Songs",
     kPictureReading},
    {"Introduction: Interval Learning Box", "Overtones generate Harmonic Intervals", kPictureReading},
    {"Introduction: Interval Overtone Development", "Following the Overtones to easier differentiate",
     kPictureReading},
    {"Introduction: Visualize the Overtone Series", "Proposed Learning Order f. Interval Characteristics",
     kPictureReading},
    {"Introduction: Use Interval P5, P4 and M3 Combinations", "Combinations of P5, P4 and M3 to build Intervals",
     kPictureReading},
    {"Introduction: Visualize Overtone Relationships", "Resemblance of Interval Characteristics Visualized",
     kPictureReading},
    {"Introduction: Method Differences", "Recognizing by Exclusion requires comparing sounds", kPictureReading},
    {"Introduction: Tracking The Progress", "Seeing Progress is what keeps us going", kPictureReading},
    {"", "", 0},
}};

const StateTexts& textsOf(int32_t state) {
    static constexpr StateTexts kNone{"", "", 0};
    if (state < 0 || state >= static_cast<int32_t>(kStateTexts.size())) return kNone;
    return kStateTexts[static_cast<std::size_t>(state)];
}

// The quiz pages draw the title rule in their tail, the others with their title.
bool ruleInTail(int32_t state) {
    return state == intervalToMelodyMatchExercise || state == intervalToMelodyMatchFeedback ||
           state == clickTheSongExercise || state == clickTheSongExerciseFeedback ||
           state == clickTheSongIntervalExercise || state == clickTheSongIntervalExerciseFeedback;
}

// ---- The scripts ----

PageRow questionPage(int32_t state, int32_t start) {
    return {.state = state,
            .topic = state,
            .startFrame = start,
            .kind = PageKind::question,
            .held = true,
            .gate = atOnceAndEndTheFrame(),
            .stopsNarration = true,
            .advancesAfterMove = true,
            .hooks = quizQuestionHooks()};
}

PageRow topicPage(int32_t state, int32_t start, GateRule gate) {
    return {.state = state,
            .topic = state,
            .startFrame = start,
            .held = true,
            .gate = gate,
            .stopsNarration = true,
            .advancesAfterMove = true,
            .script = topicScript(state)};
}

bool laterTopic(int32_t state) { return state >= intervalOvertoneDevelopment && state <= trackingTheProgress; }

void drawTeacher(const PageRow& page, const ScriptRow& row, int32_t frame) {
    Place place = laterTopic(page.state)                     ? laterTeacherPlace(page.state, row, frame)
                  : page.state == simulateIntervalStepByStep ? stepByStepTeacherPlace(row, frame)
                                                             : teacherPlaceAt(page.state, row, frame);
    quizTeacherPlace(page.state, frame, place);
    if (!showsTeacher(place)) return;
    const TeacherCue cue = teacherCueAt(page.state, row, frame);
    if (cue.frame <= kLastEarlyTeacherFrame)
        drawTeacherTimeline(place.x, place.y, cue.frame);
    else
        drawTeacherTimelineLate(place.x, place.y, cue.frame);
}

// The row's scene, its teacher, then its balloon.
void drawScriptRow(const PageRow& page, int32_t frame) {
    const ScriptRow* row = findScriptRow(page.script.rows, frame, verdictHolds);
    if (!row) return;
    const bool teacherFirst = teacherDrawnFirst(page.state, frame);
    if (teacherFirst) drawTeacher(page, *row, frame);
    if (laterTopic(page.state))
        drawLaterTopicScene(page.state, frame);
    else if (page.state == simulateIntervalStepByStep)
        drawStepByStepScene(frame);
    else
        drawFirstTopicScene(page.state, frame);
    if (!teacherFirst) drawTeacher(page, *row, frame);
    glDisable(GL_TEXTURE_2D);
    const BalloonCue b = balloonAt(page, frame);
    if (b.width > 0)
        drawSpeechBalloon(b.tail, b.place.x, b.place.y, b.width, b.height, b.tailOffset, b.lines[0], b.lines[1],
                          b.lines[2]);
}

}  // namespace

BalloonCue balloonAt(const PageRow& page, int32_t frame) {
    const ScriptRow* row = findScriptRow(page.script.rows, frame, verdictHolds);
    return row ? laterBalloon(page.state, *row, frame) : BalloonCue{};
}

std::vector<PageRow> pageTable() {
    PageRow welcomePage = topicPage(welcome, kWelcomeStart, fromFrame(11));
    welcomePage.stopsNarration = false;
    return {
        welcomePage,
        topicPage(learningAForeignLanguage, 3378, fromFrame(3449)),
        topicPage(motivationAndProgress, 5967, fromFrame(5972)),
        topicPage(absolutePitchLikeAForeignLanguage, 7839, fromFrame(7879)),
        topicPage(introducingOurMethod, 12391, fromFrame(12391)),
        topicPage(theFunnelMethodExplained, 13111, fromFrame(13151)),
        topicPage(theAnchorPitchesMethodExplained, 17856, fromFrame(17896)),
        topicPage(intervalToMelodyMatchIntro, 24533, atOnceAndEndTheFrame()),
        topicPage(prepareIntervalToMelodyMatchExercise, 26181, fromFrameGoingOn(26221)),
        questionPage(intervalToMelodyMatchExercise, 26261),
        topicPage(intervalToMelodyMatchFeedback, 26301, fromFrame(26341)),
        topicPage(prepareClickTheSongExercise, 27522, atOnceAndEndTheFrame()),
        questionPage(clickTheSongExercise, 0),
        topicPage(clickTheSongExerciseFeedback, 27622, fromFrame(27662)),
        topicPage(prepareClickTheSongIntervalExercise, 28289, atOnceAndEndTheFrame()),
        questionPage(clickTheSongIntervalExercise, 0),
        topicPage(clickTheSongIntervalExerciseFeedback, 28389, fromFrame(28429)),
        topicPage(simulateIntervalStepByStep, 29157, fromFrame(29217)),
        topicPage(intervalOvertoneDevelopment, 33708, fromFrame(33729)),
        topicPage(visualizeOvertoneSeries, 35408, fromFrame(35448)),
        topicPage(continuingWithCombinations, 38220, fromFrame(38260)),
        topicPage(visualizeOvertoneRelationship, 42293, fromFrame(42346)),
        topicPage(methodDifferences, 48193, fromFrame(48193)),
        topicPage(trackingTheProgress, 52219, fromFrame(52219)),
        {.topic = kLeavingTopic, .kind = PageKind::leaving},
    };
}

NarratedScript topicScript(int32_t state) {
    const std::span<const ScriptRow> rows = timelineRows(state);
    switch (state) {
        case welcome:
        case learningAForeignLanguage:
        case motivationAndProgress:
        case absolutePitchLikeAForeignLanguage:
        case introducingOurMethod:
        case theFunnelMethodExplained:
        case theAnchorPitchesMethodExplained: return {rows, firstTopicEvents(state)};
        case intervalToMelodyMatchIntro:
        case prepareIntervalToMelodyMatchExercise:
        case intervalToMelodyMatchFeedback:
        case prepareClickTheSongExercise:
        case clickTheSongExerciseFeedback:
        case prepareClickTheSongIntervalExercise:
        case clickTheSongIntervalExerciseFeedback: return {rows, quizTopicEvents(state)};
        case simulateIntervalStepByStep: return {rows, stepByStepEvents()};
        case intervalOvertoneDevelopment:
        case visualizeOvertoneSeries:
        case continuingWithCombinations:
        case visualizeOvertoneRelationship:
        case methodDifferences:
        case trackingTheProgress: return {rows, laterTopicEvents(state)};
        default: return {};
    }
}

std::string_view pageTitle(int32_t state) { return textsOf(state).title; }

MessageHeading messageHeading(int32_t state) {
    const StateTexts& t = textsOf(state);
    return {t.heading, t.picture};
}

void drawPageFrame(const PageRow& page, int32_t frame) {
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    if (frame < 1 || headingNamesTheState(page.state, frame)) {
        ShortText heading("Introduction: ");
        heading.append(session.lessonProgressName);
        const RuleSpan rule = laterTopic(page.state) ? titleRuleSpan(page.state) : RuleSpan{1, 1116};
        drawUnderlinedTitle(20, rule.x1, rule.x2, heading.view());
    } else {
        const RuleSpan rule = titleRuleSpan(page.state);
        drawUnderlinedTitle(20, rule.x1, rule.x2, pageTitle(page.state));
    }
    if (!ruleInTail(page.state)) drawTitleRule();
    drawNavigationLegend();
    glDisable(GL_TEXTURE_2D);
    drawScriptRow(page, frame);
    drawQuizScene(page.state, frame);
    if (ruleInTail(page.state)) drawTitleRule();
    const MessageHeading heading = messageHeading(page.state);
    drawNarrationMessageArea(heading.picture, heading.title);
    drawNavigationButtons(lesson);
}

}  // namespace vm::inside_our_methods
