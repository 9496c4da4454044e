// Lesson 78's pictures of "Images44": the three learning-box cards that stand
// over the names chart's columns, and the interval singing screen that the
// lesson lays over its singing prompt at (146, 286).
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "drawing.h"
#include "pictures.h"

namespace vm::datakit {

namespace {

// The card keeps to the top of its picture: drawn at y 482 over the chart, it
// then sits above the staff and leaves the note heads of the columns seen.
constexpr double kCardLeft = 26, kCardTop = 4, kCardWidth = 76, kCardHeight = 46;

void rightArrow(cairo_t* cr, double x0, double x1, double y) {
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1 - 8, y);
    cairo_stroke(cr);
    cairo_move_to(cr, x1, y);
    cairo_line_to(cr, x1 - 12, y - 8);
    cairo_line_to(cr, x1 - 12, y + 8);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void checkMark(cairo_t* cr, double x, double y, double size) {
    setColour(cr, palette::white);
    cairo_set_line_width(cr, 5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + size * 0.35, y + size * 0.35);
    cairo_line_to(cr, x + size, y - size * 0.45);
    cairo_stroke(cr);
}

// ---- The singing screen ----

// The picture shows only its lower-left 978 x 479 pixels in the window; its
// point (x, y) stands at window x + 146 and window y 1310 - y.
constexpr double kShownWidth = 978, kShownTop = 1024 - 479;
constexpr double pictureX(double windowX) { return windowX - 146; }
constexpr double pictureY(double windowY) { return 1310 - windowY; }

// The notes to sing, low C and the C an octave above, as bars across the
// time they last, and where the sung line strays: below the low C where the
// teacher says "or too low" (standing at x 273 and pointing right of
// himself) and above the high C where he says "or too high" (at x 430).
constexpr double kLowTarget = pictureY(430), kHighTarget = pictureY(490);
constexpr double kJumpAt = pictureX(480);
constexpr double kLowCentre = pictureX(448), kHighCentre = pictureX(605);
constexpr double kStray = 28, kStrayWidth = 16;
constexpr double kLineStart = pictureX(170), kNowAt = pictureX(705);

struct TargetBar {
    double x0, x1, y;
    const char* name;
};
constexpr TargetBar kTargets[] = {{pictureX(160), pictureX(478), kLowTarget, "C4"},
                                  {pictureX(488), pictureX(760), kHighTarget, "C5"},
                                  {pictureX(770), pictureX(1088), kLowTarget, "C4"},
                                  {pictureX(1098), kShownWidth + 20, kHighTarget, "C5"}};

// The sung pitch at x: a little scoop up into the first note, then on the
// target but for the two strays and a slight wobble.
double sungY(double x) {
    const auto bump = [](double x, double centre) {
        const double d = (x - centre) / kStrayWidth;
        return std::exp(-d * d);
    };
    const double wobble = 1.5 * std::sin(x / 6.0);
    if (x < kJumpAt) {
        const double scoop = 5 * std::exp(-(x - kLineStart) / 8.0);
        return kLowTarget + scoop + kStray * bump(x, kLowCentre) + wobble;
    }
    const double rise = std::min(1.0, (x - kJumpAt) / 12.0);
    const double target = kLowTarget + (kHighTarget - kLowTarget) * rise;
    return target - kStray * bump(x, kHighCentre) + wobble;
}

}  // namespace

void drawIntervalSingingScreen(cairo_t* cr) {
    roundedRectangle(cr, 2, kShownTop + 2, kShownWidth - 4, 1024 - kShownTop - 4, 14);
    fillAndOutline(cr, palette::paper);
    // A faint grid, a line every two half steps (five pixels each).
    setColour(cr, palette::grey, 0.35);
    cairo_set_line_width(cr, 1);
    for (double y = kHighTarget - 60; y <= kLowTarget + 60; y += 10) {
        cairo_move_to(cr, 10, y + 0.5);
        cairo_line_to(cr, kShownWidth - 10, y + 0.5);
    }
    cairo_stroke(cr);
    for (const TargetBar& t : kTargets) {
        const double x1 = std::min(t.x1, kShownWidth - 10);
        roundedRectangle(cr, t.x0, t.y - 6, x1 - t.x0, 12, 6);
        setColour(cr, palette::green, 0.35);
        cairo_fill(cr);
        setColour(cr, palette::ink);
        drawCentredText(cr, Font::SansBold, t.name, t.x0 + 16, t.y - 16, 13);
    }
    // The sung line, red where it strays from the note to sing.
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x = kLineStart; x < kNowAt; x += 2) {
        const double y0 = sungY(x), y1 = sungY(x + 2);
        const double target = x < kJumpAt ? kLowTarget : kHighTarget;
        const bool strays = std::abs(y0 - target) > 6 && (x < kJumpAt - 2 || x > kJumpAt + 14);
        setColour(cr, strays ? palette::red : palette::sung);
        cairo_move_to(cr, x, y0);
        cairo_line_to(cr, x + 2, y1);
        cairo_stroke(cr);
    }
    // Where the take has got to.
    setColour(cr, palette::lavender);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, kNowAt + 4, kHighTarget - 50);
    cairo_line_to(cr, kNowAt + 4, kLowTarget + 50);
    cairo_stroke(cr);
}

void drawLearningBoxCard(cairo_t* cr, int kind) {
    roundedRectangle(cr, kCardLeft, kCardTop, kCardWidth, kCardHeight, 6);
    const double midY = kCardTop + kCardHeight / 2;
    switch (kind) {
        case 2:  // moved on
            fillAndOutline(cr, palette::yellow, 1.5);
            rightArrow(cr, kCardLeft + 16, kCardLeft + kCardWidth - 14, midY);
            break;
        case 3:  // mastered
            fillAndOutline(cr, palette::green, 1.5);
            checkMark(cr, kCardLeft + 24, midY, 28);
            break;
        default:  // new: an unwritten card
            fillAndOutline(cr, palette::paper, 1.5);
            setColour(cr, palette::grey);
            cairo_set_line_width(cr, 2);
            for (double y : {midY - 8, midY, midY + 8}) {
                cairo_move_to(cr, kCardLeft + 12, y);
                cairo_line_to(cr, kCardLeft + kCardWidth - 12, y);
            }
            cairo_stroke(cr);
            break;
    }
}

}  // namespace vm::datakit
