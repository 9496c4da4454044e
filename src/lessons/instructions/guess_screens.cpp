// The embedded note exercise's screens: the answer page with the hidden note
// and its time bar, the comparison page with the answer and the asked note
// on the staff, and the pause after it; the same screen without title and
// navigation serves the narrated pages as their backdrop.
#include <GL/gl.h>

#include <string_view>

#include "core/program_state.h"
#include "exercises/recognition/pitch_identification.h"
#include "exercises/recognition/recognition_exercise.h"
#include "lessons/instructions/guess_exercise.h"
#include "lessons/instructions/lesson_state.h"
#include "lessons/instructions/mock_panels.h"
#include "lessons/lesson_drawing.h"
#include "lessons/shell/page_chrome.h"
#include "music/exercise_voices.h"
#include "music/song_options.h"
#include "song/render/grand_staff.h"
#include "song/render/markers.h"
#include "song/render/song_panels.h"
#include "song/render/staff_sprites.h"
#include "song/render/staff_voices.h"
#include "ui/gl_shapes.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"

namespace vm::instructions {

namespace {

namespace rc = recognition;
namespace pi = pitch_identification;

constexpr Rgba kBlack{0, 0, 0, 0.4f};
// The note-recognition exercise's entry of the exercise points, which the
// score box keeps up to date.
constexpr int32_t kNoteRecognitionPoints = 15;
void drawStaff() {
    glDisable(GL_TEXTURE_2D);
    drawGrandStaffSegment(pi::kStaffLeft, pi::kStaffRight, 0);
    drawClefSprites();
    drawKeySignature();
}

void drawNoteVoices(int32_t note, int32_t x, bool highlighted) {
    drawVoiceNoteMarks(pi::noteVoiceMarks(note, x, highlighted));
}

void drawScoreBoxOfLesson() {
    const NoteSelectionRecord& record = demos.exerciseDemo.noteSelection;
    const int32_t sum = rc::answerPointSum(record, songOptions.trainingsMode);
    exercisePoints[kNoteRecognitionPoints] = sum;
    rc::outline(rc::kTeal, 870, 1115, 633, 688);
    rc::text(rc::kTeal, "Total Points", 880, 673);
    gl::setColour(rc::kTeal);
    drawLargeTextAt(std::to_string(sum), static_cast<float>(scoreBoxX(sum)), 643);
    rc::outline(rc::kTeal, 715, 865, 633, 688);
    rc::text(rc::kTeal, "Exercises To Do", 725, 673);
    gl::setColour(rc::kTeal);
    drawLargeTextAt(std::to_string(demos.guess.exercisesToDo), 785, 643);
}

}  // namespace

void drawAnswerKeys(bool withCounters) {
    const NoteSelectionRecord& record = demos.exerciseDemo.noteSelection;
    const auto& counts = songOptions.trainingsMode != 0 ? record.trainingCounts : record.counts;
    for (int32_t key = 0; key < kNoteKeys; ++key) {
        const Widget& w = buttons.noteKeys[static_cast<std::size_t>(key)];
        if (!demos.guess.noteSelected[static_cast<std::size_t>(key)]) {
            drawNoteButton(w);
            continue;
        }
        drawWidget(w);
        // The second C keys show the counters of their notes.
        const int32_t counted = key <= 48 ? key : 12 * (key - 48);
        if (withCounters) drawAnswerCounter(w, counts[static_cast<std::size_t>(counted)]);
    }
}

namespace {

// The blue frame around the keys and its two lines above them.
void drawKeyPanel() {
    const Widget& c2 = buttons.noteKeys[0];
    const Widget& c6 = buttons.noteKeys[48];
    rc::outline(rc::kPanelBlue, static_cast<float>(c2.xLeft - 10), static_cast<float>(c6.xRight + 10),
                static_cast<float>(c2.yBottom - 10), static_cast<float>(c6.yTop + 10));
    rc::text(kBlack, "Click the Note", static_cast<float>(c2.xLeft), static_cast<float>(c6.yTop + 34));
    rc::text(kBlack, "you heard", static_cast<float>(c2.xLeft), static_cast<float>(c6.yTop + 16));
    drawWidget(buttons.resetCounts);
    drawAnswerKeys(true);
}

void drawAnswerBox() {
    rc::outline(rc::kDarkRed, 215, 470, 312, 620);
    rc::text(rc::kDarkRed, "left", 175, 590);
    rc::text(rc::kDarkRed, "right", 475, 590);
}

// Lit and shaken while the asked note sounds.
void drawHiddenNote(bool sounding) {
    const HiddenMarker marker = pi::questionMarker(sounding);
    drawImageSet7Sprite(marker.picture, marker.left, marker.bottom, 50, 199, -9);
}

bool answeredNow() { return demos.exerciseDemo.clickedNote != kNoAnswer; }

// The comparison: the answer at x 252, with the asked note at 392 and the
// green frames once it has sounded.
void drawComparison(bool withAskedNote) {
    drawAnswerBox();
    rc::drawAnswerLegend(demos.exerciseDemo.clickedNote == demos.guess.testNote, 245);
    drawStaff();
    if (answeredNow()) drawNoteVoices(demos.exerciseDemo.clickedNote, pi::kAnswerNoteX, demos.guess.answerVoiceHighlight);
    if (withAskedNote) drawNoteVoices(demos.guess.testNote, pi::kCorrectNoteX, demos.guess.testVoiceHighlight);
    drawTempo();
    drawScoreBoxOfLesson();
    drawKeyPanel();
    if (answeredNow() && (!withAskedNote || demos.exerciseDemo.clickedNote != demos.guess.testNote))
        drawAnswerFrame(0, demos.exerciseDemo.lastClickedButton);
    if (!withAskedNote) return;
    const int32_t key = demos.guess.correctKey;
    const bool hasDuplicate = key == 12 || key == 24 || key == 36;
    if (!hasDuplicate || demos.guess.noteSelected[static_cast<std::size_t>(key)])
        drawAnswerFrame(2, buttons.noteKeys[static_cast<std::size_t>(key)]);
    if (hasDuplicate) {
        const auto duplicate = static_cast<std::size_t>(49 + key / 12 - 1);
        if (demos.guess.noteSelected[duplicate]) drawAnswerFrame(2, buttons.noteKeys[duplicate]);
    }
}

// The exercise's pages draw as their frame's work runs, where its figures
// are at hand, inside their page rows' chrome.
void drawAnswerPage(int32_t frame, double elapsedShare) {
    drawPageAround(lesson, frame, [elapsedShare] {
        drawAnswerBox();
        drawStaff();
        clearVoiceHighlights();
        if (demos.guess.testVoiceHighlight) highlightVoice(1);
        drawHiddenNote(demos.guess.testVoiceHighlight);
        rc::drawElapsedTime(elapsedShare);
        drawScoreBoxOfLesson();
        drawTempo();
        drawKeyPanel();
    });
}

void drawComparisonPage(int32_t frame, bool withAskedNote, double barShare) {
    drawPageAround(lesson, frame, [withAskedNote, barShare] {
        drawComparison(withAskedNote);
        if (barShare > 0) rc::drawProgressBar(static_cast<float>(barShare));
    });
}

void drawRehearPage(int32_t frame) {
    drawPageAround(lesson, frame, [] { drawComparison(true); });
}

}  // namespace

GuessDrawing realGuessDrawing() { return {drawAnswerPage, drawComparisonPage, drawRehearPage}; }

void drawNoteRecognitionDemo(bool showMarker) {
    drawAnswerBox();
    drawStaff();
    // Behind the teacher no question sounds.
    if (showMarker) drawHiddenNote(false);
    rc::text(rc::kBarBack, "Elapsed Time:", 90, 263);
    gl::quad(rc::kBarBack, 215, 470, 259, 279, rc::kBack);
    gl::quad(rc::kBarFront, 215, 470, 259, 279, rc::kFront);
    drawScoreBoxOfLesson();
    drawTempo();
    setNoteButtonFaces(songOptions.trainingsMode != 0);
    drawKeyPanel();
}

}  // namespace vm::instructions
