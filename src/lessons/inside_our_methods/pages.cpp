/*
 * Builds the lesson's table of pages and draws whichever page is current. Each row of the table
 * joins a state with its texts, its gate, its narrated script or quiz hooks, and the picture sets
 * it uses. The drawing functions take such a row and a frame, look up the script row that holds
 * for that frame, and pass the work on to the early topics, the step-by-step topic, the later
 * topics or the quiz. Scene, teacher and words are separate calls that share no stored result:
 * each repeats the row lookup with the same verdict test, so they agree on the row as long as they
 * get the same page and frame.
 */
#include "lessons/inside_our_methods/pages.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <initializer_list>
#include <span>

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
#include "lessons/shell/narrated_frame.h"
#include "lessons/shell/page_chrome.h"
#include "lessons/shell/short_text.h"
#include "media/media_tables.h"
#include "music/song_options.h"
#include "ui/gl_shapes.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"

namespace vm::inside_our_methods {

namespace {

// ---- What a page says about itself ----

constexpr int32_t kPictureQuestion = kPictureChoosing;

// A page's name as the heading shows it while it names the state, its title,
// and its message area's heading and picture.
struct PageTexts {
    // The views own no text, so they must point at strings that outlive the table, as the literals
    // in pageTable do. The picture may be left out, which gives the reading one; preparing and
    // question pages name their own.
    std::string_view name, title, heading;
    int32_t picture = kPictureReading;
};

// Two of the fields are easily confused: title is what adjustPageChrome puts at the top of the
// page, while heading goes to the message area as messageTitle.
PageRow withTexts(PageRow page, const PageTexts& texts) {
    page.name = texts.name;
    page.title = texts.title;
    page.messageTitle = texts.heading;
    page.messagePicture = texts.picture;
    return page;
}

// The quiz pages draw the title rule in their tail, the others with their title.
bool ruleInTail(int32_t state) {
    // Only the exercise and feedback states count here. The quiz's intro and its preparing pages
    // keep the rule with their title, so a new quiz page has to be added by hand if its rule
    // belongs in the tail.
    return state == intervalToMelodyMatchExercise || state == intervalToMelodyMatchFeedback ||
           state == clickTheSongExercise || state == clickTheSongExerciseFeedback ||
           state == clickTheSongIntervalExercise || state == clickTheSongIntervalExerciseFeedback;
}

// ---- The scripts ----

PageRow questionPage(int32_t state, int32_t start, const PageTexts& texts) {
    // A question page gets hooks and an explicit start frame where a topic page gets a script.
    // Having no script, it is drawn through drawQuizScene and not through the row-based scene
    // functions.
    return withTexts({.state = state,
            .topic = state,
            .startFrame = start,
            .kind = PageKind::question,
            .held = true,
            .gate = atOnceAndEndTheFrame(),
            .stopsNarration = true,
            .advancesAfterMove = true,
            .hooks = quizQuestionHooks()}, texts);
}

// A narrated topic starts at its first row's frame.
PageRow topicPage(int32_t state, GateRule gate, const PageTexts& texts) {
    // The script comes from topicScript, so a state must have a case there before it can be a
    // topic page; otherwise the page is built with an empty script.
    return withTexts({.state = state,
                      .topic = state,
                      .startFrame = kAtFirstRow,
                      .held = true,
                      .gate = gate,
                      .stopsNarration = true,
                      .advancesAfterMove = true,
                      .script = topicScript(state)},
                     texts);
}
PageRow topicPage(int32_t state, GateRule gate, const PageTexts& texts, int32_t previous, int32_t next) {
    // Builds the plain topic page first and then overwrites its two neighbours. Callers that want
    // to fix only one direction pass kPagingDefault for the other.
    PageRow page = topicPage(state, gate, texts);
    page.previous = previous;
    page.next = next;
    return page;
}

// The test takes the states as a range, so it is right only while the later topics' values lie
// together between these two bounds. A state inserted between them is treated as a later topic by
// the teacher, the scene and the heading's rule alike.
bool laterTopic(int32_t state) { return state >= intervalOvertoneDevelopment && state <= trackingTheProgress; }

void drawTeacher(const PageRow& page, const ScriptRow& row, int32_t frame) {
    // Three sources know where the teacher stands, split the same way as the scenes in
    // drawPageScene; a topic moved from one group to another must be moved in both.
    Place place = laterTopic(page.state)                     ? laterTeacherPlace(page.state, row, frame)
                  : page.state == simulateIntervalStepByStep ? stepByStepTeacherPlace(row, frame)
                                                             : teacherPlaceAt(page.state, row, frame);
    // This comes after the topic's own place is chosen and before the visibility test, so whatever
    // the quiz changes in the place counts for both the test and the drawing.
    quizTeacherPlace(page.state, frame, place);
    if (!showsTeacher(place)) return;
    // The cue has a frame of its own, which picks the teacher's pose and is not the page's frame.
    const TeacherCue cue = teacherCueAt(page.state, row, frame);
    // Two functions share the teacher's timeline. The limit frame itself still belongs to the
    // first, so the late one starts one frame after it.
    if (cue.frame <= kLastEarlyTeacherFrame)
        drawTeacherTimeline(place.x, place.y, cue.frame);
    else
        drawTeacherTimelineLate(place.x, place.y, cue.frame);
}

// ---- The picture sets each page draws ----

// "Images45": icons 0..6 in slots 0..6, pictures 0..10 in slots 7..17;
// "Images38": its second wide score in slot 10; "Images40": the keyboard
// picture in slot 0; "Images44": the three icons in slots 0..2.
constexpr uint64_t slots(std::initializer_list<int32_t> list) {
    // Turns slot numbers into a bit mask: slots({0, 3, 6}) gives 1 + 8 + 64 = 73. A slot must lie
    // in 0..63, and the 64-bit one keeps shifts beyond bit 31 defined.
    uint64_t bits = 0;
    for (int32_t slot : list) bits |= uint64_t{1} << slot;
    return bits;
}
// Sets the lowest count bits, so icons45(4) is 15 and covers slots 0 to 3. The count must stay
// below 64, since a shift by the full width is undefined.
constexpr uint64_t icons45(int32_t count) { return (uint64_t{1} << count) - 1; }
// Takes picture numbers, not slots, and moves them past the seven icons: pictures45({6, 7, 8})
// sets bits 13, 14 and 15. An icon therefore has to be named through slots or icons45.
constexpr uint64_t pictures45(std::initializer_list<int32_t> pictures) {
    uint64_t bits = 0;
    for (int32_t picture : pictures) bits |= uint64_t{1} << (picture + 7);
    return bits;
}

// One page's picture needs. The spans only refer to the arrays below, which have static lifetime,
// so the rows built from them stay valid after pageTable returns.
struct PageSets {
    int32_t state;
    std::span<LessonPictureSet* const> draws;     // loaded by earlier pages
    std::span<LessonPictureSet* const> loadsItself;
    std::span<const DrawnPictures> pictures;
};

LessonPictureSet* const kWelcomeLoads[] = {&media.imageSet45, &media.imageSet38, &media.imageSet40};
// The first mask is 15 for the four icons plus 128 for picture 0 in slot 7, which makes 143.
const DrawnPictures kWelcomePictures[] = {{&media.imageSet45, icons45(4) | pictures45({0})},
                                          {&media.imageSet38, slots({10})},
                                          {&media.imageSet40, slots({0})}};
LessonPictureSet* const kSet45[] = {&media.imageSet45};
const DrawnPictures kForeignLanguagePictures[] = {{&media.imageSet45, pictures45({1, 2, 3, 4})}};
const DrawnPictures kMotivationPictures[] = {{&media.imageSet45, pictures45({0})}};
LessonPictureSet* const kSets45And40[] = {&media.imageSet45, &media.imageSet40};
// Slots 0, 3 and 6 are icons picked one by one, because icons45 can only give a run starting at 0;
// picture 5 adds slot 12.
const DrawnPictures kPitchLanguagePictures[] = {{&media.imageSet45, slots({0, 3, 6}) | pictures45({5})},
                                                {&media.imageSet40, slots({0})}};
LessonPictureSet* const kSets45And38[] = {&media.imageSet45, &media.imageSet38};
const DrawnPictures kOurMethodPictures[] = {{&media.imageSet45, icons45(6) | pictures45({6, 7, 8})},
                                            {&media.imageSet38, slots({10})}};
// Picture 8 is left out here, so the mask holds slots 0, 3, 13, 14, 16 and 17.
const DrawnPictures kFunnelPictures[] = {{&media.imageSet45, slots({0, 3}) | pictures45({6, 7, 9, 10})}};
const DrawnPictures kAnchorPictures[] = {{&media.imageSet45, pictures45({7, 8})}};
const DrawnPictures kLearningBoxPicture[] = {{&media.imageSet45, pictures45({8})}};
LessonPictureSet* const kSets44And45[] = {&media.imageSet44, &media.imageSet45};
const DrawnPictures kStepByStepPictures[] = {{&media.imageSet44, slots({0, 1, 2})}, {&media.imageSet45, pictures45({8})}};
LessonPictureSet* const kOvertoneSets[] = {&media.imageSet46, &media.imageSet35};
LessonPictureSet* const kSymbolSets[] = {&media.imageSet47};
LessonPictureSet* const kTimelineSets[] = {&media.imageSet48};
const DrawnPictures kMethodDifferencesPictures[] = {{&media.imageSet44, slots({1, 2})},
                                                    {&media.imageSet45, pictures45({6, 7, 8})}};

// The pages that draw pictures; the quiz's other pages draw none.
const PageSets kPageSets[] = {
    {welcome, {}, kWelcomeLoads, kWelcomePictures},
    {learningAForeignLanguage, kSet45, {}, kForeignLanguagePictures},
    {motivationAndProgress, kSet45, {}, kMotivationPictures},
    {absolutePitchLikeAForeignLanguage, kSets45And40, {}, kPitchLanguagePictures},
    {introducingOurMethod, kSets45And38, {}, kOurMethodPictures},
    {theFunnelMethodExplained, kSet45, {}, kFunnelPictures},
    {theAnchorPitchesMethodExplained, kSet45, {}, kAnchorPictures},
    {intervalToMelodyMatchIntro, kSet45, {}, kLearningBoxPicture},
    {simulateIntervalStepByStep, kSets44And45, {}, kStepByStepPictures},
    {intervalOvertoneDevelopment, {}, kOvertoneSets, {}},
    {visualizeOvertoneSeries, kOvertoneSets, {}, {}},
    {continuingWithCombinations, kOvertoneSets, {}, {}},
    {visualizeOvertoneRelationship, {}, kSymbolSets, {}},
    {methodDifferences, kSets44And45, {}, kMethodDifferencesPictures},
    {trackingTheProgress, {}, kTimelineSets, {}},
};

// Copies the sets of the entry with the page's state into the page. A page without an entry comes
// back unchanged, which is how pages without pictures are handled. The loop does not stop at a
// match, so if a state were entered twice the later entry would win.
PageRow withSets(PageRow page) {
    for (const PageSets& sets : kPageSets)
        if (sets.state == page.state) {
            page.pictureSets = sets.draws;
            page.setsItLoads = sets.loadsItself;
            page.picturesDrawn = sets.pictures;
        }
    return page;
}

}  // namespace

// The engine draws the page in its order: the row's scene (after its
// teacher, on the rows that draw him first), the teacher, then the words the
// scene queued, the balloon and the quiz's boxes, buttons and questions.
void drawPageScene(const PageRow& page, int32_t frame) {
    // The row is looked up with verdictHolds, so the choice can depend on the quiz's verdict as
    // well as on the frame.
    const ScriptRow* row = findScriptRow(page.script.rows, frame, verdictHolds);
    if (!row) return;
    // drawPageTeacher makes the same test with the opposite sense, so that a frame's teacher is
    // drawn either here, beneath the scene, or there, on top of it, but not twice. Change the two
    // together.
    if (teacherDrawnFirst(page.state, frame)) drawTeacher(page, *row, frame);
    if (laterTopic(page.state))
        drawLaterTopicScene(page.state, frame);
    else if (page.state == simulateIntervalStepByStep)
        drawStepByStepScene(frame);
    else
        drawFirstTopicScene(page.state, frame);
}

// Meant to run after drawPageScene for the same page and frame; it does nothing on rows whose
// teacher that call has already drawn.
void drawPageTeacher(const PageRow& page, int32_t frame) {
    const ScriptRow* row = findScriptRow(page.script.rows, frame, verdictHolds);
    if (row && !teacherDrawnFirst(page.state, frame)) drawTeacher(page, *row, frame);
}

void drawPageWords(const PageRow& page, int32_t frame) {
    // The balloon is a plain shape, and texturing left on by the pictures would colour it with the
    // bound texture. Texturing is not switched on again here, so code that draws pictures
    // afterwards has to enable it itself.
    glDisable(GL_TEXTURE_2D);
    if (findScriptRow(page.script.rows, frame, verdictHolds)) {
        // A width of zero or less means that the row shows no balloon.
        const BalloonCue b = balloonAt(page, frame);
        // As the engine shows a row's balloon: one that keeps its width
        // breaks its lines instead of widening.
        if (b.width > 0) drawBalloonShown(balloonShown(b, b.place.x, b.place.y));
    }
    // Stands outside the row test because question pages have no script and would otherwise lose
    // their boxes and buttons.
    drawQuizScene(page.state, frame);
}

// Fills in the heading and the moment its rule is drawn. Before frame 1, and on frames that name
// the state, the heading is "Introduction: " followed by the session's progress name; otherwise it
// is the page's title.
void adjustPageChrome(const PageRow& page, int32_t frame, PageChrome& chrome) {
    if (frame < 1 || headingNamesTheState(page.state, frame)) {
        ShortText heading("Introduction: ");
        heading.append(session.lessonProgressName);
        // While the state is named, the early topics use a fixed rule from 1 to 1116, whereas the
        // later ones keep the span that belongs to their title.
        const RuleSpan rule = laterTopic(page.state) ? titleRuleSpan(page.state) : RuleSpan{1, 1116};
        chrome.heading = HeadingShown{heading, 20, rule.x1, rule.x2};
    } else {
        const RuleSpan rule = titleRuleSpan(page.state);
        chrome.heading = HeadingShown{ShortText(page.title), 20, rule.x1, rule.x2};
    }
    chrome.titleRuleAfterScene = ruleInTail(page.state);
}

// laterBalloon is asked for every state, not just for those laterTopic accepts. Without a row the
// result is an empty cue, which drawPageWords does not reach because it tests for the row first.
BalloonCue balloonAt(const PageRow& page, int32_t frame) {
    const ScriptRow* row = findScriptRow(page.script.rows, frame, verdictHolds);
    return row ? laterBalloon(page.state, *row, frame) : BalloonCue{};
}

// Lists the pages in the order the lesson runs, with the topics' start gates at rising frames.
// Rows that need a field the helpers do not take are built ahead of the list and then placed in
// it.
std::vector<PageRow> pageTable() {
    constexpr std::string_view kRelax = "Relax and Prepare";
    constexpr std::string_view kAnswer = "Answer the Question in the Box!";
    PageRow welcomePage = topicPage(
        welcome, fromFrame(11),
        {"Welcome", "Comparing the Acquisition of Absolute Pitch to the Acquisition of a Foreign Language",
         "Absolute and Relative Pitch Recognition Skills"},
        kPagingDefault, learningAForeignLanguage);
    // topicPage sets this to true for its pages, so welcome has to clear it afterwards; it is the
    // one topic page that does not stop the narration.
    welcomePage.stopsNarration = false;
    PageRow answerQuestion = questionPage(intervalToMelodyMatchExercise, 26261,
                                          {"IntervalToMelodyMatchExercise",
                                           "Introduction: Interval To Melody Match Exercise", kAnswer, kPictureQuestion});
    // Going back from this question leads to the intro and passes over the preparing page that
    // stands between them in the table. The feedback page in turn goes back to the preparing page,
    // not straight to the question.
    answerQuestion.previous = intervalToMelodyMatchIntro;
    std::vector<PageRow> pages{
        welcomePage,
        topicPage(learningAForeignLanguage, fromFrame(3449),
                  {"LearningAForeignLanguage", "Introduction: Learning a Foreign Language",
                   "Foreign Language Acquisition Skills"},
                  welcome, kPagingDefault),
        topicPage(motivationAndProgress, fromFrame(5972),
                  {"MotivationAndProgress", "Introduction: Motivation and Progress", "Language Acquisition Skills"}),
        topicPage(absolutePitchLikeAForeignLanguage, fromFrame(7879),
                  {"AbsolutePitchLikeAForeignLanguage", "Introduction: Learning Absolute Pitch Like A Foreign Language",
                   "Pitch Acquisition Skills"}),
        topicPage(introducingOurMethod, fromFrame(12391),
                  {"IntroducingOurMethod", "Introduction: Improving Your Ear With Our Methods",
                   "Setting a Goal and Tracking Progress"}),
        topicPage(theFunnelMethodExplained, fromFrame(13151),
                  {"TheFunnelMethodExplained", "Introduction: The Dererar Ezerar Method Explained",
                   "Using Muscle-Memory to Immitate and Recognize Pitch"}),
        topicPage(theAnchorPitchesMethodExplained, fromFrame(17896),
                  {"TheAnchorPitchesMethodExplained", "Introduction: The Anchor Pitches Method Explained",
                   "Building a Grid to Sort Out Pitches"}),
        topicPage(intervalToMelodyMatchIntro, atOnceAndEndTheFrame(),
                  {"IntervalToMelodyMatchIntro", "Introduction: Intervals and Melody Beginnings",
                   "Using Melodies to Recognize Intervals"}),
        topicPage(prepareIntervalToMelodyMatchExercise, fromFrameGoingOn(26221),
                  {"PrepareIntervalToMelodyMatchExercise", "Introduction: Prepare Interval To Melody Match Exercise",
                   kRelax, kPictureWaiting}),
        answerQuestion,
        topicPage(intervalToMelodyMatchFeedback, fromFrame(26341),
                  {"IntervalToMelodyMatchFeedback", "Introduction: Interval To Melody Match Feedback",
                   "Melodies contain many hints: not only pitch"},
                  prepareIntervalToMelodyMatchExercise, kPagingDefault),
        topicPage(prepareClickTheSongExercise, atOnceAndEndTheFrame(),
                  {"PrepareClickTheSongExercise", "Introduction: Prepare Click The Song Exercise", kRelax,
                   kPictureWaiting}),
        questionPage(clickTheSongExercise, 0,
                     {"ClickTheSongExercise", "Introduction: Click The Song Exercise", kAnswer, kPictureQuestion}),
        topicPage(clickTheSongExerciseFeedback, fromFrame(27662),
                  {"ClickTheSongExerciseFeedback", "Introduction: Click The Song Exercise Feedback",
                   "Making the Connection Melody to Interval Name"}),
        topicPage(prepareClickTheSongIntervalExercise, atOnceAndEndTheFrame(),
                  {"PrepareClickTheSongIntervalExercise", "Introduction: Prepare Click The Song Interval Exercise",
                   kRelax, kPictureWaiting}),
        questionPage(clickTheSongIntervalExercise, 0,
                     {"ClickTheSongIntervalExercise", "Introduction: Characteristics of Intervals", kAnswer,
                      kPictureQuestion}),
        topicPage(clickTheSongIntervalExerciseFeedback, fromFrame(28429),
                  {"ClickTheSongIntervalExerciseFeedback", "Introduction: Click The Song Interval Exercise Feedback",
                   "Make Your Own List of Interval Songs"}),
        topicPage(simulateIntervalStepByStep, fromFrame(29217),
                  {"SimulateIntervalStepByStep", "Introduction: Interval Learning Box",
                   "Overtones generate Harmonic Intervals"}),
        topicPage(intervalOvertoneDevelopment, fromFrame(33729),
                  {"IntervalOvertoneDevelopment", "Introduction: Interval Overtone Development",
                   "Following the Overtones to easier differentiate"}),
        topicPage(visualizeOvertoneSeries, fromFrame(35448),
                  {"VisualizeOvertoneSeries", "Introduction: Visualize the Overtone Series",
                   "Proposed Learning Order f. Interval Characteristics"}),
        topicPage(continuingWithCombinations, fromFrame(38260),
                  {"ContinuingWithCombinations", "Introduction: Use Interval P5, P4 and M3 Combinations",
                   "Combinations of P5, P4 and M3 to build Intervals"}),
        topicPage(visualizeOvertoneRelationship, fromFrame(42346),
                  {"VisualizeOvertoneRelationship", "Introduction: Visualize Overtone Relationships",
                   "Resemblance of Interval Characteristics Visualized"}),
        topicPage(methodDifferences, fromFrame(48193),
                  {"MethodDifferences", "Introduction: Method Differences",
                   "Recognizing by Exclusion requires comparing sounds"}),
        topicPage(trackingTheProgress, fromFrame(52219),
                  {"TrackingTheProgress", "Introduction: Tracking The Progress",
                   "Seeing Progress is what keeps us going"}),
        // The last topic's NextPage leads here, and ends the lesson.
        {.topic = kLeavingTopic, .kind = PageKind::leaving, .next = kPageStays},
    };
    // The loop variable must be a reference, or the picture sets would be written to copies and
    // lost. Doing this once at the end spares each row above from naming its sets.
    for (PageRow& page : pages) page = withSets(page);
    return pages;
}

// Joins a topic's rows with its events. The rows come from one source for all states; only the
// events differ by group, so each case list decides which module answers for the topic.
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
        // The question states end up here and get an empty script, as does a new topic that has
        // not been added to a case above, even if its rows exist.
        default: return {};
    }
}

}  // namespace vm::inside_our_methods
