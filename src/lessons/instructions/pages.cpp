#include "lessons/instructions/pages.h"

#include <GL/gl.h>

#include "core/program_state.h"
#include "lessons/instructions/lesson.h"
#include "lessons/lesson_drawing.h"
#include "lessons/shell/short_text.h"
#include "ui/gl_shapes.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"

namespace vm::instructions {

namespace {

// The singing demonstration and the note exercise move between their states
// within one topic: the next state starts at its frame 0 (the frame's own
// advance takes the counter there).
template <int32_t kState>
void enterState(int32_t) {
    lesson.shell.lessonprogress = kState;
    lesson.shell.frameCounter = -1;
    lesson.shell.frameHold = false;
}

// The end of the exercise: the relative-pitch page follows at its start
// frame, which the frame's advance passes.
void leaveExercise(int32_t) {
    lesson.shell.lessonprogress = relativePitchIsMoreImportant;
    lesson.shell.currentTopic = kRelativePitchTopic;
    lesson.shell.frameCounter = kRelativePitchStart;
    lesson.shell.frameHold = false;
}

// Played to its end, the lesson is done and the menu offers the next one.
void lessonDone(int32_t) { lesson.output.recordLastLesson(kNextLesson); }

// How long the states without a page of their own of the demonstration and
// the exercise last, in frames.
constexpr int32_t kRelaxFrames = 52;
constexpr int32_t kCountOffFrames = 40;
constexpr int32_t kTakeFrames = 80;
constexpr int32_t kCardFrames = 242;
constexpr int32_t kAnswerFrames = 108;
constexpr int32_t kComparisonEnd = 14341;
constexpr int32_t kRehearFrames = 100;

// Each page runs from its start to its end with the page frame only.
constexpr ScriptRow stub(int32_t first, int32_t last) { return scriptRow(first, last, 0, kNoBalloon, 0); }

constexpr ScriptRow kWelcomeRows[] = {stub(kWelcomeStart, kWelcomeEnd)};
constexpr EventRow kWelcomeEvents[] = {toTopic(kWelcomeEnd, selectNotesToSing)};
constexpr ScriptRow kSelectNotesRows[] = {stub(kSelectNotesStart, kSelectNotesEnd)};
constexpr EventRow kSelectNotesEvents[] = {toTopic(kSelectNotesEnd, introSingExerciseIntro)};
constexpr ScriptRow kIntroSingRows[] = {stub(kIntroSingStart, kIntroSingEnd)};
constexpr EventRow kIntroSingEvents[] = {toTopic(kIntroSingEnd, demoSingExercise)};
constexpr ScriptRow kRelaxRows[] = {stub(kDemoSingStart, kDemoSingStart + kRelaxFrames)};
constexpr EventRow kRelaxEvents[] = {toTopic(kDemoSingStart + kRelaxFrames, prepareBarCountOff)};
// Paged into from the relax page, whose frame goes on after the action, the
// state's first frame is 1.
constexpr ScriptRow kPrepareCountOffRows[] = {stub(0, 1)};
constexpr EventRow kPrepareCountOffEvents[] = {during(0, 1, enterState<barCountOff>)};
constexpr ScriptRow kCountOffRows[] = {stub(0, kCountOffFrames)};
constexpr EventRow kCountOffEvents[] = {on(kCountOffFrames, enterState<animation1>)};
constexpr ScriptRow kTakeRows[] = {stub(0, kTakeFrames)};
constexpr EventRow kTakeEvents[] = {on(kTakeFrames, enterState<statistics>)};
constexpr ScriptRow kCardRows[] = {stub(0, kCardFrames)};
constexpr EventRow kCardEvents[] = {toTopic(kCardFrames, singExerciseFeedBack)};
constexpr ScriptRow kSingFeedbackRows[] = {stub(kSingFeedbackStart, kSingFeedbackEnd)};
constexpr EventRow kSingFeedbackEvents[] = {toTopic(kSingFeedbackEnd, introGuessExercise)};
constexpr ScriptRow kIntroGuessRows[] = {stub(kIntroGuessStart, kIntroGuessEnd)};
constexpr EventRow kIntroGuessEvents[] = {toTopic(kIntroGuessEnd, guessExercise)};
// The exercise's set-up takes one frame and draws nothing.
constexpr ScriptRow kGuessRows[] = {stub(0, 0)};
constexpr EventRow kGuessEvents[] = {leaveAt(0, getExerciseAnswer)};
constexpr ScriptRow kAnswerRows[] = {stub(0, kAnswerFrames)};
constexpr EventRow kAnswerEvents[] = {toTopic(kAnswerFrames, exerciseFeedback)};
constexpr ScriptRow kComparisonRows[] = {stub(kExerciseFeedbackStart, kComparisonEnd)};
constexpr EventRow kComparisonEvents[] = {toTopic(kComparisonEnd, letUserRehear)};
constexpr ScriptRow kRehearRows[] = {stub(0, kRehearFrames)};
constexpr EventRow kRehearEvents[] = {on(kRehearFrames, leaveExercise)};
constexpr ScriptRow kRelativePitchRows[] = {stub(kRelativePitchStart, kRelativePitchEnd)};
constexpr EventRow kRelativePitchEvents[] = {toTopic(kRelativePitchEnd, relativePitchToTheCent)};
constexpr ScriptRow kToTheCentRows[] = {stub(kToTheCentStart, kLessonEnd)};
constexpr EventRow kToTheCentEvents[] = {on(kLessonEnd, lessonDone), toTopic(kLessonEnd, kLeavingTopic)};

}  // namespace

NarratedScript stubScript(int32_t state) {
    switch (state) {
        case welcome: return {kWelcomeRows, kWelcomeEvents};
        case selectNotesToSing: return {kSelectNotesRows, kSelectNotesEvents};
        case introSingExerciseIntro: return {kIntroSingRows, kIntroSingEvents};
        case demoSingExercise: return {kRelaxRows, kRelaxEvents};
        case prepareBarCountOff: return {kPrepareCountOffRows, kPrepareCountOffEvents};
        case barCountOff: return {kCountOffRows, kCountOffEvents};
        case animation1:
        case demoExercisePart1: return {kTakeRows, kTakeEvents};
        case statistics: return {kCardRows, kCardEvents};
        case singExerciseFeedBack: return {kSingFeedbackRows, kSingFeedbackEvents};
        case introGuessExercise: return {kIntroGuessRows, kIntroGuessEvents};
        case guessExercise: return {kGuessRows, kGuessEvents};
        case getExerciseAnswer: return {kAnswerRows, kAnswerEvents};
        case exerciseFeedback: return {kComparisonRows, kComparisonEvents};
        case letUserRehear: return {kRehearRows, kRehearEvents};
        case relativePitchIsMoreImportant: return {kRelativePitchRows, kRelativePitchEvents};
        case relativePitchToTheCent: return {kToTheCentRows, kToTheCentEvents};
        default: return {};
    }
}

void drawPageFrame(const PageRow&, int32_t frame) {
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    if (frame >= 0) {
        drawTextAt(session.lessonTextFont, session.lessonProgressName, 20, 702);
    } else {
        ShortText heading("introduction: ");
        heading.append(session.lessonProgressName);
        drawTextAt(session.lessonTextFont, heading.view(), 20, 702);
    }
    gl::line({0.5f, 0.5f, 0.1f, 0.4f}, 15, 697, 1116, 697, -11.0f);
    drawTitleRule();
    drawNavigationLegend();
    glDisable(GL_TEXTURE_2D);
    drawLessonMessageArea(kPictureReading, "Learn how the program works");
    drawNavigationButtons(lesson);
}

}  // namespace vm::instructions
