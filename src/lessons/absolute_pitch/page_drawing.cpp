// Contents:
//   Lines, quads and note names
//   The parts every page has
//   The notes of the humming and comparing pages
//   The staff, the preparation screen and the pages
#include "lessons/absolute_pitch/page_drawing.h"

#include <GL/gl.h>

#include <array>
#include <cmath>

#include "audio_input/frequency_height.h"
#include "core/program_state.h"
#include "lessons/absolute_pitch/lesson.h"
#include "lessons/absolute_pitch/lesson_graphics.h"
#include "lessons/lesson_drawing.h"
#include "lessons/lesson_graphics.h"
#include "lessons/shell/page_chrome.h"
#include "core/vocabulary.h"
#include "media/media_tables.h"
#include "music/transposition.h"
#include "song/render/arrow_lines.h"
#include "song/render/corner_animation.h"
#include "song/render/grand_staff_sprites.h"
#include "ui/message_area.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"

namespace vm::absolute_pitch {

namespace {

using namespace scene;

// ---- Lines, quads and note names ----

constexpr int32_t kRedArrow = 1;
// Two groups of five lines, 20 apart: 480 to 560 for the upper staff and 360 to 440 for the lower.
// The gap between the groups is 40, which leaves 460 free for middle C, where the answer arrows
// start.
constexpr std::array<int32_t, 10> kStaffLineHeights{480, 500, 520, 540, 560, 360, 380, 400, 420, 440};

// Heights of the two-note system's lines and of the played semitone notes.
constexpr double kMiddleC = 261.626;
// Two octaves below middle C: 261.626 / 4 = 65.4065.
constexpr double kLowNote = 65.4064;
// Two octaves above middle C: 261.626 * 4 = 1046.5.
constexpr double kHighNote = 1046.5;
// One equal-tempered semitone up, 261.626 * 2^(1/12); the next constant divides by the same
// factor.
constexpr double kSemitoneAbove = 277.183;
constexpr double kSemitoneBelow = 246.942;

// Adds the 300 that separates heights and steps from screen positions. The heights in PageFrame
// and HummingFrame come without it, so code that draws a line or text at one of those adds 300
// itself.
float heightOf(double frequency) { return frequencyToHeight(frequency) + 300.0f; }

// The colour is GL state that lasts until the next glColor call, so the drawing functions call
// this again after a sung note and before their labels instead of counting on the earlier setting.
void black() { glColor4f(0.0f, 0.0f, 0.0f, 0.4f); }

void line(float x0, float y0, float x1, float y1, float depth) {
    glBegin(GL_LINES);
    glVertex3f(x0, y0, depth);
    glVertex3f(x1, y1, depth);
    glEnd();
}

// The width has to be set before line() opens its glBegin, where glLineWidth isn't allowed, and
// goes back to 1 afterwards so that later lines stay thin. The colour is not put back.
void wideLine(float r, float g, float b, float a, float x0, float x1, float y) {
    glColor4f(r, g, b, a);
    glLineWidth(3.0f);
    line(x0, y, x1, y, -6.0f);
    glLineWidth(1.0f);
}

void label(std::string_view text, float x, float y) { drawLargeTextAt(text, x, y); }
void labelAt(std::string_view text, int32_t depth, float x, float y) { drawLargeTextAtDepth(text, depth, x, y); }

// Reads the shared exercise state, so the labels built from it name the same recognised note. The
// text is returned by value: a view of the temporary is good until the end of the full expression,
// which covers passing it straight to a draw call but not storing it.
ShortText noteAndOctave() {
    ShortText t;
    t.append(exercise.recognizedNote.name).append(exercise.recognizedNote.octave);
    return t;
}

// ---- The parts every page has ----

void drawInstructionBox(float left, std::string_view text) {
    // The right edge is fixed at 1060, so left alone sets the width: 750 gives a box 310 wide, 820
    // one of 240. The text isn't clipped or wrapped here and has to fit.
    glColor4f(0.0f, 0.0f, 0.8f, 0.4f);
    glBegin(GL_LINE_LOOP);
    glVertex3f(left, 660.0f, -6.0f);
    glVertex3f(1060.0f, 660.0f, -6.0f);
    glVertex3f(1060.0f, 620.0f, -6.0f);
    glVertex3f(left, 620.0f, -6.0f);
    glEnd();
    drawTextAt(session.lessonTextFont, text, left + 5, 630);
}

// ---- The notes of the humming and comparing pages ----

// A note's ledger lines and sharp at x, where the marker's head is drawn.
void drawNotation(int32_t x, const NoteNotation& n) {
    if (n.ledgerCount > 0) drawLedgerLines(n.ledgerCount, x, n.ledgerY);
    // A blank accidental means none. The sign goes at the spelled step, beside the note as
    // written, and not at the raw step between two notes.
    if (n.accidental != ' ') drawAccidentalSprite(x, n.spelledStep + 300, n.accidental, 0);
}

// A note of the lesson's own at its staff place.
void drawLessonNote(int32_t x, int32_t noteNumber) {
    drawNotation(x, noteNotationOfStep(noteNumberToStep(noteNumber)));
    drawStaffNoteMarker(0, x, noteNumber);
}

// Not a note but the marker waiting below the staff for a pitch.
void drawWaitingNote() { drawStaffNoteMarker(0, 600, 0); }

void drawFirstNoteLeft(float height) {
    drawSungNote(500, 1, height);
    black();
    label("Initially", 460, 620);
    label("Sung Note", 460, 595);
}

void drawRecognizedLeft(float height) {
    drawSungNote(500, 1, height);
    black();
    labelAt("Initial Note", -10, 460, 645);
    labelAt("Recognized", -10, 460, 620);
    ShortText as("as ");
    as.append(noteAndOctave().view());
    labelAt(as.view(), -10, 460, 595);
}

void drawYourNote(const PageFrame& p, int32_t depth) {
    drawSungNote(600, 0, p.secondHeight);
    black();
    labelAt("Your Note", depth, 580, 620);
    labelAt(noteAndOctave().view(), depth, 580, 595);
}

void drawTomorrowBounce(const PageFrame& p) {
    drawGrandStaffNote(500, p.staffStep, exercise.recognizedNote.noteNumber, 64, exercise.recognizedNote.accidental);
    black();
    labelAt("Official", -9, 460, 620);
    ShortText note("Note ");
    note.append(noteAndOctave().view());
    labelAt(note.view(), -9, 460, 595);
    // An offset of 20 is the rest position. The marker and the question marks at the end both add
    // the bounce and so move together, while the labels stay still.
    const float bounce = static_cast<float>(p.tomorrowOffset - 20);
    drawSungNote(600, 0, p.secondHeight + bounce);
    black();
    labelAt("Your Note tomorrow?", -9, 580, 620);
    ShortText asked = noteAndOctave();
    asked.append(" ?");
    labelAt(asked.view(), -9, 580, 595);
    label("??", 638, p.secondHeight + 300 - 8 + bounce);
}

void arrow(int32_t x0, int32_t y0, int32_t x1, int32_t y1) { drawArrow(kRedArrow, x0, y0, x1, y1, 3); }

// The answer pages' arrows: from middle C towards the right answer's side
// (up for the high note), or towards the other side.
void drawAnswerArrows(const PageFrame& p) {
    // Both ends lie 160 from middle C's 460: 460 + 160 = 620 and 460 - 160 = 300.
    const int32_t toAnswer = p.highAnswer ? 620 : 300;
    const int32_t toOther = p.highAnswer ? 300 : 620;
    // Growth is timed from the first frame of the current row. Without a row the current frame
    // stands in, so no time has passed and the arrow is at its start.
    const int32_t first = p.row ? p.row->first : p.frame;
    if (p.scene & answerArrowGrows) arrow(500, 460, 500, growingArrowTip(460, toAnswer, p.frame, first));
    if (p.scene & answerArrow) arrow(500, 460, 500, toAnswer);
    if (p.scene & otherArrowGrows) arrow(500, 460, 500, growingArrowTip(460, toOther, p.frame, first));
    if (p.scene & otherArrow) arrow(500, 460, 500, toOther);
    if (p.scene & arrowsToMiddle) {
        // The tips stop 5 short of 460 on either side, so the two arrowheads don't touch.
        arrow(500, 600, 500, 465);
        arrow(500, 320, 500, 455);
    }
    if (p.scene & arrowUpGrows) arrow(500, 460, 500, growingArrowTip(460, 620, p.frame, first));
    if (p.scene & arrowDownGrows) arrow(500, 460, 500, growingArrowTip(460, 300, p.frame, first));
    if (p.scene & arrowsMeet) {
        const std::array<int32_t, 2> tips = meetingArrowTips(p.frame);
        arrow(500, 600, 500, tips[0]);
        arrow(500, 320, 500, tips[1]);
    }
}

void drawDecisionLines(const PageFrame& p) {
    constexpr float kPurple[4] = {0.5f, 0.0f, 0.3f, 0.9f};
    auto purple = [&](float x0, float x1, float y) { wideLine(kPurple[0], kPurple[1], kPurple[2], kPurple[3], x0, x1, y); };
    // The right end stays fixed while the left end is worked out from the frame, here and for the
    // low and high lines. The flag without Grows draws the same line at its full length.
    if (p.scene & separationGrows) purple(static_cast<float>(separationLineLeft(p.frame)), 750, heightOf(kMiddleC));
    if (p.scene & separation) purple(183, 750, heightOf(kMiddleC));
    if (p.scene & lowLineGrows) purple(static_cast<float>(noteLineLeft(p.frame, 19630)), 590, heightOf(kLowNote));
    if (p.scene & lowLine) purple(191, 590, heightOf(kLowNote));
    if (p.scene & highLineGrows) purple(static_cast<float>(noteLineLeft(p.frame, 19677)), 590, heightOf(kHighNote));
    if (p.scene & highLine) purple(191, 590, heightOf(kHighNote));
    if (p.scene & pitchLine)
        wideLine(0, 0, 1, 1, 470, 617, heightOf(p.highAnswer ? kSemitoneAbove : kSemitoneBelow));
}

// Each scene bit is tested on its own, so a page is put together by combining bits, and the order
// of the tests is the drawing order. With blended colours that order matters: moving a test can
// change what shows through what.
void drawSceneOf(const PageFrame& p) {
    const uint64_t s = p.scene;
    if (s & bands) drawPitchBands();
    if (s & staff) drawLessonStaff();
    if (s & staffSegment) drawLessonStaffSegment(1, 280);
    if (s & loadingBar) drawLessonLoadingBar(p.loadingBarEnd);
    if (s & noteZero) drawWaitingNote();
    if (s & firstOrZero) {
        // Without a measurement there is no height to show, so the waiting marker takes the note's
        // place. The repeatedNote and yourNoteMaybe bits do the same, while sungNote and yourNote
        // draw the height unconditionally.
        if (p.outcomeMeasured) drawSungNote(600, 0, p.firstHeight);
        else drawWaitingNote();
    }
    if (s & sungNote) drawSungNote(600, 0, p.firstHeight);
    if (s & slidingNote) drawSungNote(p.slidingNoteX, 0, p.firstHeight);
    if (s & initialNote) drawFirstNoteLeft(p.firstHeight);
    if (s & repeatedNote) {
        if (p.outcomeMeasured) {
            drawSungNote(600, 0, p.secondHeight);
            black();
            label("Repeated", 580, 620);
            label("Note", 580, 595);
        } else {
            drawWaitingNote();
        }
    }
    if (s & recognized) drawRecognizedLeft(p.firstHeight);
    if (s & yourNoteMaybe) {
        if (p.outcomeMeasured) drawYourNote(p, -5);
        else drawWaitingNote();
    }
    if (s & yourNote) drawYourNote(p, -5);
    if (s & officialNote) {
        drawSungNote(500, 1, p.writtenHeight);
        black();
        labelAt("Official", -10, 460, 620);
        ShortText as("as ");
        as.append(noteAndOctave().view());
        labelAt(as.view(), -10, 460, 595);
        // Passes the depth of the official labels above, so both captions lie in the same plane;
        // on its own, your note's caption is drawn at -5.
        drawYourNote(p, -10);
    }
    if (s & comparison)
        drawNoteComparison(p.staffStep, exercise.recognizedNote.noteNumber, exercise.recognizedNote.accidental,
                           exercise.results.secondHummedFrequency);
    // The green line ends at x 570, where the blue one begins, so the step between them at that
    // point is the deviation. Equal heights give one unbroken line from 520 to 617.
    if (s & greenLine) wideLine(0.0f, 0.549f, 0.0f, 1.0f, 520, 570, p.writtenHeight + 300);
    if (s & blueLine) wideLine(0.0f, 0.0f, 1.0f, 1.0f, 570, 617, p.secondHeight + 300);
    if (s & deviation) {
        black();
        ShortText text("Deviation ");
        text.append(p.deviationCents).append(" cents");
        label(text.view(), 640, p.writtenHeight + 295);
    }
    if (s & definition) drawAbsolutePitchDefinition(p.step);
    if (s & tomorrow) drawNoteComparisonTomorrow(p.step == 1, exercise.results.secondHummedFrequency);
    if (s & tomorrowBounce) drawTomorrowBounce(p);
    if (s & twoNotes) {
        // Notes 3 and 51 lie 24 on either side of the middle note, 27: two octaves each way, as
        // with kLowNote and kHighNote.
        drawLessonNote(600, 3);
        drawLessonNote(600, 51);
    }
    if (s & middleNote) drawLessonNote(600, 27);
    if (s & octaves)
        for (const Point& at : octaveStack(p.picture)) drawPicture256(at.x, at.y);
    if (s & backgroundPicture) drawBackgroundPicture(p.picture);
    // The bit alone isn't enough here: before frame 8443 nothing is drawn. The lower banner has no
    // such condition.
    if ((s & bannerHigh) && p.frame >= 8443) drawBannerPicture(170, 311);
    if (s & bannerLow) drawBannerPicture(170, 271);
    // The cast drops the fraction before 260 is added, so a height of 163.7 puts the picture at
    // 163 + 260 = 423, about 40 below the written note's line.
    if (s & smallPicture) drawSmallPicture(529, static_cast<int32_t>(p.writtenHeight) + 260);
    if (s & playedNote) drawLessonNote(600, p.playedNote);
    if (s & largePicture) drawLargePicture(p.picture);
    // Called without a test, as this and the arrows check their own bits.
    drawDecisionLines(p);
    drawAnswerArrows(p);
    if (s & singing) {
        const SingingScene scene = singingScene(s, p.frame);
        drawLearningBoxSprite(scene.boxKind, 165, 481);
        drawLearningBoxIcon(1, 635, 471);
        drawLearningBoxOverlay(scene.noteKind, scene.noteX, scene.noteY);
    }
    if (s & picture512) drawPicture512(200, 130);
}

}  // namespace

// ---- The staff, the preparation screen and the pages ----

NoteNotation noteNotationOfStep(int32_t rawStep) {
    NoteNotation n;
    n.rawStep = rawStep;
    n.spelledStep = rawStep;
    // The pages name notes with sharps: a step between two notes' is the
    // lower one's, sharpened.
    if (rawStep % 2 != 0) {
        // Natural notes lie on even steps, 10 apart, and a sharp halfway between, on an odd one:
        // 165 becomes 160 with a sharp. Testing for != 0 also catches negative steps, where -5 % 2
        // is -1.
        n.spelledStep = rawStep - 5;
        n.accidental = '^';
    }
    int32_t ledgerStep = 0;
    // Takes the spelled step, since ledger lines belong to the note as written. The count and step
    // come back through the last two arguments, and drawNotation uses ledgerY only when the count
    // is above 0.
    setLedgerLines(n.spelledStep, n.ledgerCount, ledgerStep);
    n.ledgerY = ledgerStep + 300;
    return n;
}

// A height of 0 or less stands for no pitch: it gets no sharp or ledger lines, but the marker is
// still drawn.
void drawSungNote(int32_t x, int32_t kind, float height) {
    if (height > 0) drawNotation(x, noteNotationOfHeight(height));
    drawPitchNoteMarker(x, kind, height);
}

NoteNotation noteNotationOfHeight(float height) {
    // A marker at height h stands where a note of step h + 20 stands.
    const float step = height + 20.0f;
    // Starts from note 0 and compares with the rest, so there is a result for any height; one
    // beyond the range gets the nearest end note.
    int32_t nearest = noteNumberToStep(0);
    for (int32_t note = 1; note < kNoteCount; ++note) {
        const int32_t s = noteNumberToStep(note);
        // The strict < keeps the lower-numbered note on a tie. A height of 137 looks for step 157:
        // step 155 is 2 away and 160 is 3, so 155 wins and is spelled as 150 with a sharp.
        if (std::fabs(static_cast<float>(s) - step) < std::fabs(static_cast<float>(nearest) - step)) nearest = s;
    }
    return noteNotationOfStep(nearest);
}

void drawLessonStaff() {
    black();
    glBegin(GL_LINES);
    for (int32_t y : kStaffLineHeights) {
        glVertex3f(1.0f, static_cast<float>(y), -11.0f);
        glVertex3f(1193.0f, static_cast<float>(y), -12.0f);
    }
    // The line batch must be closed before the pictures, because textures can't be bound between
    // glBegin and glEnd.
    glEnd();
    drawPictureQuad(imageSet7Textures[0], 20, 445, 90, 150.698f, -11, PictureBlend::alphaTested);
    drawPictureQuad(imageSet7Textures[1], 29, 377.5f, 70, 70, -11, PictureBlend::alphaTested);
}

// Uses the same heights as the full staff, so the segment lines up with it, but leaves out the two
// pictures at the left.
void drawLessonStaffSegment(int32_t x0, int32_t x1) {
    black();
    glBegin(GL_LINES);
    for (int32_t y : kStaffLineHeights) {
        glVertex3f(static_cast<float>(x0), static_cast<float>(y), -11.0f);
        glVertex3f(static_cast<float>(x1), static_cast<float>(y), -12.0f);
    }
    glEnd();
}

void adjustPageChrome(const PageFrame& p, PageChrome& chrome) {
    // The heading is used without a test, so the caller must hand over chrome that has one. The
    // buttons are replaced only when the page asks for the pair; otherwise the caller's stay.
    chrome.heading->text = p.heading;
    if (p.scene & buttonPair) chrome.buttons = kAnswerButtons;
}

void drawPageScene(const PageFrame& p) { drawSceneOf(p); }

void drawPageTeacherOf(const PageFrame& p) {
    if (p.teacher)
        drawPageTeacher(static_cast<Teacher>(p.teacher->teacher), p.teacher->x, p.teacher->y, p.teacher->frame);
}

void drawPageWords(const PageFrame& p) {
    // A frame with no balloon draws nothing. Otherwise the three lines are passed as views into p,
    // which has to outlive the call.
    if (!p.balloon) return;
    const BalloonShown& b = *p.balloon;
    drawSpeechBalloon(b.tail, b.x, b.y, b.width, b.height, b.tailOffset, b.lines[0].view(), b.lines[1].view(),
                      b.lines[2].view());
}

void adjustHummingChrome(const HummingFrame& h, PageChrome& chrome) {
    chrome.heading->text = ShortText(h.title);
    chrome.heading->x = kExerciseHeadingX;
    chrome.messagePicture = kPictureSinging;
    chrome.messageTitle = ShortText(h.message);
}

void drawHummingScene(const HummingFrame& h) {
    drawInstructionBox(750, h.instruction.view());
    drawLessonStaff();
    // The first note, at x 500, is the reference for the live pitch at x 600; its caption depends
    // on the topic.
    if (h.showFirstNote) {
        drawSungNote(500, 1, h.firstHeight);
        black();
        if (h.topic == 4) {
            label("Initially", 460, 620);
            label("Sung Note", 460, 595);
        } else {
            labelAt("Initial Note", -10, 460, 645);
            labelAt("Recognized", -10, 460, 620);
            labelAt(h.recognizedLabel.view(), -10, 460, 595);
        }
    }
    if (h.pitched) {
        drawSungNote(600, 0, h.pitchHeight);
        if (h.showFirstNote) {
            black();
            label("Actual", 580, 620);
            label(h.topic == 4 ? "Pitch" : "Note", 580, 595);
            // The target line runs at the first note's height across the gap between the two
            // notes, and its colour gives the verdict: 1 magenta, 2 green, 3 yellow. Another value
            // draws no line.
            const float target = h.firstHeight + 300;
            if (h.targetVerdict == 1) wideLine(1.0f, 0.0f, 1.0f, 1.0f, 520, 595, target);
            if (h.targetVerdict == 2) wideLine(0.0f, 0.549f, 0.0f, 1.0f, 520, 595, target);
            if (h.targetVerdict == 3) wideLine(0.8f, 0.8f, 0.0f, 1.0f, 520, 595, target);
        }
    } else {
        drawWaitingNote();
    }
    drawMicrophonePicture();
}

void adjustQuestionChrome(const QuestionFrame& q, PageChrome& chrome) {
    chrome.heading->text = ShortText(q.title);
    chrome.heading->x = kExerciseHeadingX;
    chrome.messagePicture = kPictureChoosing;
    chrome.messageTitle = ShortText(q.message);
    chrome.buttons = kAnswerButtons;
}

// The frame isn't needed, as the picture is the same for each question; what varies goes into the
// chrome.
void drawQuestionScene(const QuestionFrame&) {
    drawInstructionBox(820, "Click the note you hear");
    drawPitchBands();
    drawLessonStaff();
}

}  // namespace vm::absolute_pitch
