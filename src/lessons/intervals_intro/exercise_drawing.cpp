// What the narrow/wide exercise's pages draw: the exercise screen (the staff
// with the hidden interval, the elapsed time, the score, the answer areas
// and the interval buttons with their streak counters) and the feedback's
// marks around it.
#include <GL/gl.h>

#include <cstdio>

#include "core/program_state.h"
#include "lessons/intervals_intro/exercise.h"
#include "lessons/shell/sequenced_highlight.h"
#include "lessons/intervals_intro/figures.h"
#include "lessons/intervals_intro/lesson.h"
#include "lessons/lesson_drawing.h"
#include "lessons/shell/page_chrome.h"
#include "lessons/shell/scene_words.h"
#include "media/shared_image_sets.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "song/engine/voice_sequencer.h"
#include "song/render/grand_staff.h"
#include "song/render/markers.h"
#include "song/render/song_panels.h"
#include "song/render/staff_sprites.h"
#include "song/render/staff_voices.h"
#include "ui/gl_shapes.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"

namespace vm::intervals_intro {

namespace {

constexpr Rgba kBarDark{0.5f, 0.0f, 0.3f, 0.9f};
constexpr Rgba kBarBright{1.0f, 0.0f, 0.3f, 0.9f};
constexpr Rgba kScoreColour{0.0f, 0.6f, 0.6f, 0.4f};
constexpr Rgba kGreen{0.0f, 0.5333334f, 0.0f, 0.8f};
constexpr Rgba kRed{1.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba kBlack{0.0f, 0.0f, 0.0f, 0.4f};

// The longest value, -2147483648, takes 12 characters with its end mark, so any int32_t fits the
// 16.
void numberText(char (&text)[16], int32_t value) { std::snprintf(text, sizeof text, "%d", value); }

void outlineStrip(const Rgba& c, float x1, float x2, float y1, float y2, float depth, float width = 1) {
    gl::outline(c, x1, x2, y1, y2, depth, width);
}

// What the engine draws around each of the exercise's screens. The set-up
// and the pause are still introduction pages (rules and the topics' legend);
// the answer and the feedback are the exercise screen itself, with its own
// navigation box, drawn over the screen on the answer page.
struct ExerciseChrome {
    std::string_view title;
    // One flag for the whole family of settings: chromeOf derives the title rule, the navigation
    // box and the place of the message area from it.
    bool exerciseScreen;
    int32_t messagePicture;
    std::string_view message;
    bool boxOverScreen = false;
};
constexpr ExerciseChrome kSetUpChrome{"Exercise: Narrow and Wide Intervals Setup", false, kPictureReading,
                                      "Learn how the program works"};
constexpr ExerciseChrome kPauseChrome{"Exercise: Narrow and Wide Intervals Attention", false, kPictureReading,
                                      "Learn how the program works"};
constexpr ExerciseChrome kAnswerChrome{"Exercise: Narrow and Wide Interval", true, kPictureChoosing,
                                       "Choose Narrow or Wide Intervals", true};
constexpr ExerciseChrome kFeedbackChrome{"Exercise: Narrow and Wide Interval Feedback", true, kPictureReading,
                                         "See the answer"};

// An introduction page gets the title rule and no exercise navigation; an exercise screen gets the
// reverse, and its message area comes after the buttons. The order of the legend hangs on
// boxOverScreen instead, which the answer page alone sets.
PageChrome chromeOf(const ExerciseChrome& e) {
    PageChrome chrome;
    chrome.heading = HeadingShown{ShortText(e.title), 20, 1, 1116, !e.exerciseScreen};
    chrome.titleRule = !e.exerciseScreen;
    chrome.exerciseNavigation = e.exerciseScreen;
    chrome.legendAfterScene = e.boxOverScreen;
    chrome.area = MessageAreaKind::lesson;
    chrome.messagePicture = e.messagePicture;
    chrome.messageTitle = ShortText(e.message);
    chrome.messageAreaAfterButtons = e.exerciseScreen;
    return chrome;
}

void drawButtonPair() {
    drawWidget(lessonState.narrowArea);
    drawWidget(lessonState.wideArea);
}

// Leaves black as the current colour for what is drawn next.
void drawExerciseFrame() {
    outlineStrip({0.8f, 0.0f, 0.0f, 0.4f}, 135, 390, 312, 620, -6.0f);
    gl::setColour(kBlack);
}

void drawStaff() {
    drawGrandStaffSegment(1, 420, 0);
    drawClefSprites();
    drawKeySignature();
}

// The highlights are cleared first so that a voice lit by an earlier frame, such as one of the
// replay, does not stay lit; only voice 1 can be lit while the interval is hidden.
void drawHiddenItem() {
    clearVoiceHighlights();
    if (lessonState.exercise.followSequencerHighlight) highlightVoice(1);
    drawHiddenChordMarker(252);
}

// The left heading turns green or red with the user's answer, the right one is green in both
// cases. No answer counts as not correct, so its heading is red.
void drawAnswerLegend(bool correct) {
    gl::setColour(correct ? kGreen : kRed);
    drawTextAt(session.lessonTextFont, "Your", 165, 650);
    drawTextAt(session.lessonTextFont, "Answer", 165, 630);
    gl::setColour(kGreen);
    drawTextAt(session.lessonTextFont, "Correct", 295, 650);
    drawTextAt(session.lessonTextFont, "Answer", 295, 630);
}

// The frame runs one unit outside the button's left and bottom edges and is 38 wide and 82 high;
// it is measured from those two edges, not from the widget's right and top.
void drawAnswerFrame(const Widget& button) {
    outlineStrip({0.0f, 1.0f, 0.0f, 1.0f}, static_cast<float>(button.xLeft - 1), static_cast<float>(button.xLeft + 37),
                 static_cast<float>(button.yBottom - 1), static_cast<float>(button.yBottom + 81), -6.0f, 3);
}

// The bar grows from x 215 to 470 in proportion to the time used: at half the limit it ends at 215
// + 127.5 = 342.5. The dark track lies deeper (-9) than the bright part (-6).
void drawElapsedBar(int32_t elapsedFrames) {
    gl::setColour(kBarDark);
    drawTextAt(session.lessonTextFont, "Elapsed Time:", 90, 263);
    gl::quad(kBarDark, 215, 470, 259, 279, -9.0f);
    const double elapsedMs = kScriptFrameMs * elapsedFrames;
    const double limit = lessonState.exercise.answerTimeLimitMs;
    // The comparison comes before the division: it holds the bar at 470 once the limit has passed,
    // and a limit of 0 takes this branch too, so nothing is divided by zero.
    const double end = limit <= elapsedMs ? 470.0 : 215.0 + 255.0 * (elapsedMs / limit);
    gl::quad(kBarBright, 215, static_cast<float>(end), 259, 279, -6.0f);
}

void drawScoreBox() {
    const bool trainings = songOptions.trainingsMode != 0;
    const int32_t total = totalPoints(lessonState.exercise.narrowWideSelection, trainings);
    // Drawing the box also stores the total in the shared points table, so entry 16 is refreshed
    // with each frame that shows the score.
    exercisePoints[16] = total;
    outlineStrip(kScoreColour, 870, 1115, 473, 528, -6.0f);
    gl::setColour(kScoreColour);
    drawTextAt(session.lessonTextFont, "Total Points", 880, 513);
    char text[16];
    const ScorePlace place = scorePlace(total, trainings);
    if (trainings) {
        gl::setColour(kRed);
        std::snprintf(text, sizeof text, "T  %d", total);
    } else {
        numberText(text, total);
    }
    drawLargeTextAt(text, static_cast<float>(place.x), 483);
    outlineStrip(kScoreColour, 715, 865, 473, 528, -6.0f);
    gl::setColour(kScoreColour);
    drawTextAt(session.lessonTextFont, "Exercises To Do", 725, 513);
    numberText(text, lessonState.exercise.itemsLeft);
    drawLargeTextAt(text, 785, 483);
}

// Draws the button's picture tinted red in place of the widget. The alpha test drops texels of
// alpha 0.1 or less, and the three GL switches are turned off again so that the plain shapes drawn
// later are not textured or blended by them.
void drawExcludedButton(const Widget& button, int32_t slot) {
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
    gl::tintedTexture(intervalButtonTextures[static_cast<std::size_t>(slot)], {1.0f, 0.0f, 0.0f, 0.6f},
                      static_cast<float>(button.xLeft), static_cast<float>(button.yBottom), 128, 128, -6.0f);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

void drawIntervalButtons() {
    const bool trainings = songOptions.trainingsMode != 0;
    const auto& counts = trainings ? lessonState.exercise.narrowWideSelection.trainingCounts : lessonState.exercise.narrowWideSelection.counts;
    for (int32_t k = 0; k < kIntervalButtons; ++k) {
        // Buttons are numbered by half steps, but flags and textures by slot: 0 to 11 are the same
        // in both, while the octave, k = 12, is slot 49.
        const int32_t slot = slotOfHalfSteps(k);
        const Widget& button = lessonState.intervalButtons[static_cast<std::size_t>(k)];
        if (lessonState.exercise.intervalNoteSelected[static_cast<std::size_t>(slot)]) drawWidget(button);
        else drawExcludedButton(button, slot);
    }
    // The counters take a second pass, after all the buttons: an excluded button's picture is 128
    // wide, far more than the step from one button to the next, and would otherwise be drawn after
    // its left neighbour's counter. Excluded intervals get no counter.
    for (int32_t k = 0; k < kIntervalButtons; ++k) {
        const int32_t slot = slotOfHalfSteps(k);
        if (lessonState.exercise.intervalNoteSelected[static_cast<std::size_t>(slot)])
            drawAnswerCounter(lessonState.intervalButtons[static_cast<std::size_t>(k)], counts[static_cast<std::size_t>(k)]);
    }
}

// The texts, the score and the buttons of the screen (all but the staff's item).
void drawScreenRest() {
    drawScoreBox();
    drawTempo();
    outlineStrip({0.0f, 0.0f, 0.8f, 0.4f}, 520, 1116, 260, 450, -6.0f);
    // This colour is for the large words below; the queued words carry their own, since they are
    // written later.
    gl::setColour(kBlack);
    // Where the pages show this screen the teacher may stand in front of it
    // with no free place left: the engine writes these words over him.
    queueSceneWords(session.lessonTextFont, "Click", 530, 494, kBlack);
    queueSceneWords(session.lessonTextFont, "Narrow Interval", 530, 476, kBlack);
    queueSceneWords(session.lessonTextFont, "or Wide Interval", 530, 458, kBlack);
    queueSceneWords(session.lessonTextFont,
                    "Simple Interval Halfsteps:  0    1    2    3    4    5    6    7    8    9   10   11   12", 294,
                    240, kBlack);
    drawLargeTextAt("Narrow", 540, 390);
    drawLargeTextAt("Intervals", 540, 365);
    drawLargeTextAt("Wide", 855, 390);
    drawLargeTextAt("Intervals", 855, 365);
    drawIntervalButtons();
}

// The shared body of the set-up, pause and answer pages and of the feedback's first part. The
// feedback passes false for elapsedBar, as no time is running there, and its elapsedFrames then
// goes unused.
void drawNarrowWideExercise(int32_t elapsedFrames, bool elapsedBar) {
    drawExerciseFrame();
    drawStaff();
    drawHiddenItem();
    if (elapsedBar) drawElapsedBar(elapsedFrames);
    drawScreenRest();
}

// The fraction is not clamped, so callers must keep it within 0 to 1; 0.5 ends the bright part at
// x 740.
void drawLoadingBar(double fraction) {
    gl::quad(kBarDark, 615, 865, 100, 120, -9.0f);
    gl::quad(kBarBright, 615, static_cast<float>(615 + 250 * fraction), 100, 120, -6.0f);
}

void drawTimeLimitReached(int32_t frame) {
    // A cycle of 24 frames: the first 13 (offsets 0 to 12) are paler, the other 11 stronger. The
    // caller draws this only from kMarksStart on, so the remainder is not negative.
    const bool bright = (frame - kMarksStart) % 24 < 13;
    gl::setColour({1.0f, bright ? 0.7f : 0.5f, bright ? 0.7f : 0.5f, 0.4f});
    drawLargeTextAt("Time-Limit", 145, 481);
    drawLargeTextAt("Reached", 166, 456);
}

// The replayed interval's notes beside the staff, with its half-step bracket.
void drawReplayedNotes() {
    // The voices are rebuilt in each frame from the item: item 10 gives 10 - 3 = 7 half steps.
    // This must come before the x positions, which are set on the voices it prepares.
    setUpIntervalVoices(lessonState.exercise.intervalLowNote, lessonState.exercise.intervalPick - kFirstItem, lessonState.exercise.descendingInterval);
    // The two interval notes stand 45 apart, so that they can be told from each other even when
    // they are close in pitch.
    exerciseVoices[1].x = 297;
    exerciseVoices[2].x = 342;
    exerciseVoices[3].x = 312;
    exerciseVoices[4].x = 312;
    clearVoiceHighlights();
    if (lessonState.exercise.followSequencerHighlight) highlightSequencedVoice(voiceSequencer.sequencerState);
    drawVoiceNotes(true, 0, 0, 0, 0);
    // The side-by-side places serve the drawing above only; all four voices share one x again
    // afterwards.
    for (int32_t v = 1; v <= 4; ++v) exerciseVoices[static_cast<std::size_t>(v)].x = 332;
    drawHalfStepsBox();
    const ExerciseVoice& low = exerciseVoices[1];
    const ExerciseVoice& high = exerciseVoices[2];
    drawHalfStepBracket(0, 1, 1, 458, low.spelledStep + 20, high.spelledStep - low.spelledStep, low.note, high.note);
}

// The box stands under "Your Answer" and has two halves: narrow fills the lower, wide the upper.
// It is green when right and yellow when wrong.
void drawAnswerBox(bool right) {
    const Rgba colour = right ? Rgba{0.0f, 0.533f, 0.0f, 0.8f} : Rgba{1.0f, 1.0f, 0.0f, 0.4f};
    // The else means wide only because the caller draws no box when there is no answer.
    if (lessonState.exercise.narrowWideAnswer == kNarrowAnswer) gl::quad(colour, 152, 232, 455, 495, -6.0f);
    else gl::quad(colour, 152, 232, 495, 535, -6.0f);
    outlineStrip(colour, 152, 232, 455, 535, -6.0f, 3);
}

// The exercise's screens draw as their frame's work runs, where its figures
// are at hand, inside the chrome each states.
void drawSetUp(int32_t frame) {
    drawPageAround(lesson, chromeOf(kSetUpChrome), frame, [frame] {
        drawButtonPair();
        drawNarrowWideExercise(frame, true);
        if (frame <= kSetUpFrame) {
            // The bar of the narrated pages' second half goes on: from the
            // inversion page's first frame, full at the set-up's end.
            const int32_t from = findPage(lesson, introIntervalInversion)->startFrame;
            // The inversion page needs a row in the page table, as its pointer is used unchecked.
            // The bar is drawn up to kSetUpFrame only, so it is still short of full when it
            // disappears.
            drawLoadingBar((frame - from) / static_cast<double>(kSetUpEnd - from));
        }
    });
}

void drawPause(int32_t frame) {
    drawPageAround(lesson, chromeOf(kPauseChrome), frame, [frame] {
        drawButtonPair();
        drawNarrowWideExercise(frame, true);
    });
}

void drawAnswer(int32_t frame) {
    drawPageAround(lesson, chromeOf(kAnswerChrome), frame, [frame] {
        drawButtonPair();
        drawNarrowWideExercise(frame, true);
    });
}

// Three stretches by frame: up to 23862 the item stays hidden and a bar fills; from 23863 the
// marks appear; from 23903 the notes, the user's answer and the right button are shown.
void drawFeedbackScreen(int32_t frame) {
    const bool answered = lessonState.exercise.narrowWideAnswer != 0;
    const bool right = answerIsRight(lessonState.exercise.narrowWideAnswer, lessonState.exercise.intervalPick);
    drawButtonPair();
    if (frame < kMarksStart) {
        drawAnswerLegend(right);
        drawNarrowWideExercise(frame, false);
        // Runs from 0 at frame 23823 to 39/40 at 23862, the last frame of this branch.
        drawLoadingBar((frame - kFeedbackStart) / 40.0);
    } else {
        drawExerciseFrame();
        drawAnswerLegend(right);
        if (frame >= kReplayStart && answered) drawAnswerBox(right);
        drawStaff();
        if (!answered) drawTimeLimitReached(frame);
        if (frame >= kReplayStart) {
            drawReplayedNotes();
        } else {
            clearVoiceHighlights();
            // Without an answer the time-limit words are shown instead of the marker, until the
            // replay.
            if (answered) drawHiddenChordMarker(252);
            drawHalfStepsBox();
        }
        drawScreenRest();
        // Comes after drawScreenRest so that the buttons are not drawn over the frame.
        if (frame >= kReplayStart) drawAnswerFrame(lessonState.exercise.correctAnswerButton);
    }
}

void drawFeedback(int32_t frame) {
    drawPageAround(lesson, chromeOf(kFeedbackChrome), frame, [frame] { drawFeedbackScreen(frame); });
}

}  // namespace

// A longer number starts further left: 7 at x 940, 42 at 925, 120 at 910. Trainings mode moves
// each 30 further left to make room for the "T".
ScorePlace scorePlace(int32_t total, bool trainings) {
    const int32_t shift = trainings ? 30 : 0;
    if (total < 10) return {(trainings ? 910 : 940)};
    if (total < 100) return {925 - shift};
    return {910 - shift};
}

// The order must follow the members of ExerciseDrawing: all four have the same type, so the
// compiler would accept a swap.
ExerciseDrawing realExerciseDrawing() { return {drawSetUp, drawPause, drawAnswer, drawFeedback}; }

// The same body as the set-up page's, without page chrome or loading bar, as the calling page has
// its own.
void drawExerciseScreen(int32_t frame) {
    drawButtonPair();
    drawNarrowWideExercise(frame, true);
}

}  // namespace vm::intervals_intro
