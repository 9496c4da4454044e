/*
 * Defines the thirteen song buttons from the melody name table, draws them with labels and
 * highlight, and animates them by rewriting their coordinates. An interval's number is also its
 * index in songAnswerButtons, in the names and in the melody table. Both animations calculate from
 * saved starting places rather than from the previous frame, so rounding errors do not add up. The
 * buttons must exist before they are moved, and startAnswerShuffle must run before
 * stepAnswerShuffle.
 */
#include "lessons/inside_our_methods/illustrations/song_buttons.h"

#include <cmath>

#include "lessons/inside_our_methods/lesson.h"
#include "ui/gl_shapes.h"
#include "ui/screen_text.h"
#include "ui/widget_drawing.h"

namespace vm::inside_our_methods {

MelodyNameTable insideOurMethodsMelodyNames;
AnswerShuffle answerShuffle;

namespace {

constexpr int32_t kButtonLeft = 620;
constexpr int32_t kButtonRight = 920;
constexpr int32_t kFirstRow = 540;
constexpr int32_t kRowPitch = 28;
constexpr int32_t kButtonHeight = 20;
constexpr int32_t kLabelOffset = 160;

// Rounds to the nearest whole pixel; under the default rounding mode halves go to the even number,
// so 2.5 gives 2 and 3.5 gives 4.
int32_t rounded(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

Widget& songButton(int32_t interval) { return songAnswerButtons[static_cast<std::size_t>(interval)]; }

// Takes its place from the button at the time of drawing, so a label travels with a button that is
// being moved.
void drawButtonLabel(int32_t interval) {
    const Widget& button = songButton(interval);
    drawLargeTextAt(kSongIntervalNames[static_cast<std::size_t>(interval)],
                    static_cast<float>(button.xLeft - kLabelOffset), static_cast<float>(button.yBottom));
}

}  // namespace

void readMelodyNames() { readMelodyNameTable(insideOurMethodsMelodyNames, kMelodyNameStops); }

void createSongAnswerButtons() {
    // Must come first, since the captions below are taken from this table.
    readMelodyNames();
    // Rows go downwards with a gap of 8 between buttons: interval 0 spans 540 to 560, interval 12
    // spans 204 to 224.
    for (int32_t i = 0; i < kSongButtons; ++i)
        defineWidget(0, songButton(i), WidgetKind::button, kButtonLeft, kButtonRight, kFirstRow - kRowPitch * i,
                     kFirstRow + kButtonHeight - kRowPitch * i, WidgetState::idle, 1,
                     insideOurMethodsMelodyNames[static_cast<std::size_t>(i)].ascendingSongName, &quitButton);
    // Set once all buttons are defined; ensureSongAnswerButtons checks it to avoid defining them
    // again.
    quiz.songButtonsCreated = true;
}

void ensureSongAnswerButtons() {
    if (!quiz.songButtonsCreated) createSongAnswerButtons();
}

// Changes captions only; places and states stay as they are.
void labelAnswerButtons(bool withIntervalNames) {
    for (std::size_t i = 0; i < kSongButtons; ++i)
        songAnswerButtons[i].caption = withIntervalNames ? std::string(kSongIntervalNames[i])
                                                         : insideOurMethodsMelodyNames[i].ascendingSongName;
}

void drawIntervalAnswerButtons(bool onlyPerfectAndMajor, bool withLabels) {
    for (int32_t interval : kAnswerButtonIntervals) drawWidget(songButton(interval));
    if (!onlyPerfectAndMajor)
        for (int32_t interval : kOtherButtonIntervals) drawWidget(songButton(interval));
    if (!withLabels) return;
    for (int32_t interval : kAnswerButtonIntervals) drawButtonLabel(interval);
    if (!onlyPerfectAndMajor)
        for (int32_t interval : kOtherButtonIntervals) drawButtonLabel(interval);
}

// A button at 620 to 920 and 540 to 560 gets a frame from 613 to 927 and 537 to 563; with the
// label the left edge is 453.
HighlightFrame buttonHighlightFrame(const Widget& button, bool withLabel) {
    return {button.xLeft - (withLabel ? 7 + kLabelOffset : 7), button.yBottom - 3, button.xRight + 7,
            button.yTop + 3};
}

void drawButtonHighlight(const Widget& button, bool withLabel) {
    const HighlightFrame f = buttonHighlightFrame(button, withLabel);
    constexpr float z = -6.0f;
    glColor4f(1.0f, 0.0f, 0.0f, 0.4f);
    // A strip does not close itself, so the first corner is repeated at the end.
    glBegin(GL_LINE_STRIP);
    glVertex3f(static_cast<float>(f.left), static_cast<float>(f.bottom), z);
    glVertex3f(static_cast<float>(f.right), static_cast<float>(f.bottom), z);
    glVertex3f(static_cast<float>(f.right), static_cast<float>(f.top), z);
    glVertex3f(static_cast<float>(f.left), static_cast<float>(f.top), z);
    glVertex3f(static_cast<float>(f.left), static_cast<float>(f.bottom), z);
    glEnd();
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
}

// Nine phases of five steps, each moving one button along one axis. The other axis keeps what
// earlier phases left, so the steps must run in order and the last step of a phase must not be
// skipped. The copies must stay unchanged throughout.
void computeMovingBox(Widget& first, Widget& second, const Widget& firstCopy, const Widget& secondCopy,
                      int32_t step) {
    if (step < 1 || step > kSwapSteps) return;
    const int32_t phase = (step - 1) / 5 + 1;
    // Runs from 0.2 to 1 within a phase. Step 7 is in phase 2 with f = 2 / 5 = 0.4, so out is 120
    // and in is -180.
    const double f = (step - 5 * (phase - 1)) / 5.0;
    const int32_t out = rounded(300 * f);
    const int32_t in = out - 300;
    auto moved = [f](int32_t distance) { return rounded(f * distance); };
    auto shift = [](Widget& w, const Widget& from, int32_t by) {
        w.xLeft = from.xLeft + by;
        w.xRight = from.xRight + by;
    };
    switch (phase) {
        case 1: shift(first, firstCopy, -out); break;
        case 2: {
            const int32_t m = moved(firstCopy.yBottom - kParkingRow);
            first.yBottom = firstCopy.yBottom - m;
            first.yTop = firstCopy.yTop - m;
            break;
        }
        case 3: shift(first, firstCopy, in); break;
        case 4: shift(second, secondCopy, -out); break;
        case 5: {
            // The distance is signed, so this works whichever button is higher. From row 484 to
            // row 540 at step 23, f is 0.6, m is 34 and the button stands at 518.
            const int32_t m = moved(firstCopy.yBottom - secondCopy.yBottom);
            second.yBottom = secondCopy.yBottom + m;
            second.yTop = secondCopy.yTop + m;
            break;
        }
        case 6: shift(second, secondCopy, in); break;
        // From here the first button takes its x from secondCopy, as it is heading for that
        // button's place.
        case 7: shift(first, secondCopy, -out); break;
        case 8:
            first.yBottom = kParkingRow + moved(secondCopy.yBottom - kParkingRow);
            first.yTop = first.yBottom + kButtonHeight;
            break;
        default: shift(first, secondCopy, in); break;
    }
}

// Takes the position among the eight answers, not the interval: P8 is answer 7, so 540 - 28 * 7 =
// 344.
int32_t orderedAnswerRow(int32_t answer) { return kFirstRow - kRowPitch * answer; }

// Call this once before the movement; calling it midway would take the half-moved rows as the new
// start. P8 in its created row 204 gets the distance 344 - 204 = 140.
void startAnswerShuffle() {
    for (std::size_t k = 0; k < kAnswerButtonIntervals.size(); ++k) {
        const int32_t start = songButton(kAnswerButtonIntervals[k]).yBottom;
        answerShuffle.shuffleStartRows[k] = start;
        answerShuffle.shuffleDistances[k] = orderedAnswerRow(static_cast<int32_t>(k)) - start;
    }
}

void stepAnswerShuffle(double factor) {
    for (std::size_t k = 0; k < kAnswerButtonIntervals.size(); ++k) {
        Widget& button = songButton(kAnswerButtonIntervals[k]);
        // Factor 0 gives the start row and 1 exactly the ordered row; P8 starting at 204 stands at
        // 274 when the factor is 0.5.
        button.yBottom = answerShuffle.shuffleStartRows[k] + rounded(answerShuffle.shuffleDistances[k] * factor);
        button.yTop = button.yBottom + kButtonHeight;
    }
}

}  // namespace vm::inside_our_methods
