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
#include "ui/message_area.h"

namespace vm::intervals_intro {

LessonState lessonState;
Lesson lesson;

namespace {

// Button indexes in the lesson's list: the three navigation buttons, then
// the two answer areas.
enum Button : int32_t { previousPage, nextPage, quit, narrow, wide };

// ---- The lesson's own actions ----

void answerWith(Widget& area, int32_t answer) {
    area.value = area.value == 0 ? 1 : 0;
    lessonState.exercise.narrowWideAnswer = answer;
    area.state = WidgetState::idle;
    toolkit.inputPrompt.clear();
    lesson.unit.pendingAction = 0;
}

bool runOwnAction(int32_t code) {
    if (code == kNarrowAction) {
        answerWith(lessonState.narrowArea, kNarrowAnswer);
        return true;
    }
    if (code == kWideAction) {
        answerWith(lessonState.wideArea, kWideAnswer);
        return true;
    }
    return false;
}

// ---- Preparation and the wait after it ----

// Once the frame timer paces the frames again, the examples play on the
// flute from C4 up an octave, and the Welcome follows.
void settleAfterPreparation() {
    songOptions.assistanceVoice = 1;
    setUpIntervalVoices(27, 12, false);
}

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
    const std::array<LessonButton, 3> navigation = navigationButtons(lessonState.previousPage, lessonState.nextPage, lessonState.quit);
    d.buttons = {
        withTexts(navigation[0], "Click to repeat previous topic", "Release Button to repeat previous topic"),
        withTexts(navigation[1], "Click to leave current topic and continue",
                  "Release Button to leave current topic and continue"),
        navigation[2],
        answerArea(lessonState.narrowArea, 527, kNarrowAction, "Click to select narrow interval",
                   "Release Button to select narrow interval"),
        answerArea(lessonState.wideArea, 842, kWideAction, "Click to select wide interval", "Release Button to select wide interval"),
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
    d.pages.assign(pageRows().begin(), pageRows().end());
    // The slides and side pictures (up to 120 MB of textures) are held only
    // while a page that shows them runs.
    d.pagesNameEverySet = true;
    d.runOwnAction = runOwnAction;
    d.stopVoices = stopAllVoices;
    // Images39 to Images43 go with every other set the lesson loaded.
    d.release = {.sets = {&media.imageSet38, &media.imageSet14}, .images0 = &media.imageSet0};
    d.editEndLine = "Click \"Quit\" to finish Introduction";
    d.stopNumberBase = kStopBase;
    d.unknownStateNumberLast = true;
    d.pageChrome.messagePicture = kPictureReading;
    d.adjustChrome = adjustChrome;
    d.drawScene = drawScene;
    d.drawTeacher = drawTeacher;
    d.drawWords = drawWords;
    d.preparation.plan = {.pictureSets = {{2, &media.imageSet14}},
                          .images0 = &media.imageSet0,
                          .batches = kNarrationBatches,
                          .narration = {{66, 88, 0}, {kLastPreparationStep, kLastPreparationStep, 23}}};
    d.preparation.lastStep = kLastPreparationStep;
    d.preparation.barFullAt = kPreparationBarFull;
    d.preparation.narrationArea = true;
    d.settle = settleAfterPreparation;
    d.narration = &media.narration;
    d.narrationLines = narrationLines();
    return d;
}

}  // namespace

// The exercise's record starts as a run's set-up leaves it, in both halves,
// so that every item it can give lies within the voices' range.
void createLessonButtons() {
    createLesson<lesson>(definition());
    lessonState.exercise = {};
    resetNarrowWideExercise();
    lessonState.exercise.narrowWideSelection.excluded = lessonState.exercise.narrowWideSelection.trainingExcluded;
}

}  // namespace vm::intervals_intro
