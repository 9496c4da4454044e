// Lesson 102's own picture sets: the keyboard ("Images40"), the icons and
// the large pictures of its talk ("Images45"), the waveforms, spectra and
// divided strings of the overtone topics ("Images46", "Images35"), the
// interval characteristic symbols ("Images47") and the two views of the
// timeline statistics ("Images48"). The order and the sizes come from the
// program's own tables (lessons/inside_our_methods/lesson_media.h). The
// pictures are plain labelled illustrations: each says what it stands for.
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "drawing.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "pictures.h"
#include "written_music.h"

namespace vm::datakit {

namespace {

namespace io = inside_our_methods;


// Text with its baseline starting at (x, y).
void textAt(cairo_t* cr, Font font, const std::string& text, double x, double y, double size) {
    selectFont(cr, font, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// Text whose baseline ends at (x, y).
void rightAlignedText(cairo_t* cr, Font font, const std::string& text, double x, double y, double size) {
    selectFont(cr, font, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, x - e.x_advance, y);
    cairo_show_text(cr, text.c_str());
}

// A window point of a picture drawn with its lower left corner at
// (pictureX, pictureY) is the picture's column x - pictureX and row
// pictureY + side - y: the lesson's diagrams place their marks in window
// pixels, so the pictures put what those marks point at in the same terms.
struct Placement {
    double pictureX, pictureY, side;
    double column(double windowX) const { return windowX - pictureX; }
    double row(double windowY) const { return pictureY + side - windowY; }
};

// ---- the waves and spectra of a sine and a flute playing C3 ----

constexpr double kC3Hertz = 130.81;
// The flute's partials, strongest first: the overtones fade with their number.
constexpr std::array<double, 11> kFlutePartials{1.0, 0.52, 0.36, 0.24, 0.16, 0.11, 0.075, 0.05, 0.035, 0.025, 0.018};

double fluteSample(double t) {
    double y = 0;
    for (std::size_t n = 0; n < kFlutePartials.size(); ++n)
        y += kFlutePartials[n] * std::sin(2 * std::numbers::pi * kC3Hertz * (n + 1) * t + 0.6 * n);
    return y / 1.6;
}

void panel(cairo_t* cr, double x, double y, double w, double h) {
    roundedRectangle(cr, x, y, w, h, 10);
    setColour(cr, palette::paper, 0.92);
    cairo_fill_preserve(cr);
    setColour(cr, palette::grey);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// The sine wave is shown at (30, 160), the flute's at (620, 160): below the
// staves (their lowest line at y 360), so the panel keeps to window y
// 168..345.
void wavePicture(cairo_t* cr, bool flute) {
    const Placement at{0, 160, 512};
    const double top = at.row(345), bottom = at.row(168), axis = (top + bottom) / 2 + 8;
    panel(cr, 8, top, 496, bottom - top);
    setColour(cr, palette::ink);
    textAt(cr, Font::SansBold, flute ? "Flute C3: the wave" : "Sine C3: the wave", 22, top + 20, 15);
    // The time axis: 30 ms, about four periods of 131 Hz.
    const double left = 40, right = 490, msToPx = (right - left) / 30.0;
    setColour(cr, palette::grey);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, left, axis);
    cairo_line_to(cr, right, axis);
    cairo_stroke(cr);
    for (int ms = 0; ms <= 30; ms += 10) {
        setColour(cr, palette::ink);
        drawCentredText(cr, Font::SansBold, std::to_string(ms) + " ms", left + ms * msToPx, bottom - 12, 11);
    }
    setColour(cr, flute ? palette::green : palette::jacket);
    cairo_set_line_width(cr, 3);
    const double amplitude = (bottom - top) * 0.3;
    for (double x = left; x <= right; x += 1) {
        const double t = (x - left) / msToPx / 1000.0;
        const double y = flute ? fluteSample(t) : std::sin(2 * std::numbers::pi * kC3Hertz * t);
        if (x == left) cairo_move_to(cr, x, axis - y * amplitude);
        else cairo_line_to(cr, x, axis - y * amplitude);
    }
    cairo_stroke(cr);
}

// The spectra stand at (10, 110) (sine) and (600, 110) (flute). The series
// diagram sets its small magnifier over the flute's first five peaks at
// window x 653, 693, 733, 772 and 811 (39 wide) and y 120..157: so partial n
// peaks at column 33 + 39.5 n, and the axis with the peaks' frequencies
// runs through the magnifier's rows. The panel keeps below window y 300,
// where the brackets' labels begin.
constexpr double kSpectrumZeroColumn = 33.0, kSpectrumPartialStep = 39.5;
double spectrumColumn(double hertz) { return kSpectrumZeroColumn + kSpectrumPartialStep * hertz / kC3Hertz; }

void spectrumPicture(cairo_t* cr, bool flute) {
    const Placement at{0, 110, 512};
    const double top = at.row(298), bottom = at.row(113), axis = at.row(148);
    panel(cr, 4, top, 504, bottom - top);
    setColour(cr, palette::ink);
    textAt(cr, Font::SansBold, flute ? "Flute C3: the spectrum" : "Sine C3: the spectrum", 150, top + 20, 15);
    setColour(cr, palette::grey);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, kSpectrumZeroColumn, axis);
    cairo_line_to(cr, 500, axis);
    cairo_move_to(cr, kSpectrumZeroColumn, axis);
    cairo_line_to(cr, kSpectrumZeroColumn, top + 8);
    cairo_stroke(cr);
    setColour(cr, palette::ink);
    textAt(cr, Font::SansBold, "Hz", 478, axis - 5, 11);
    const double tallest = axis - (top + 30);
    const std::size_t partials = flute ? kFlutePartials.size() : 1;
    for (std::size_t n = 0; n < partials; ++n) {
        const double hertz = kC3Hertz * static_cast<double>(n + 1);
        const double x = spectrumColumn(hertz), height = tallest * kFlutePartials[n];
        // A sharp peak: a narrow bell.
        setColour(cr, flute ? palette::green : palette::jacket);
        cairo_move_to(cr, x - 7, axis);
        for (double dx = -7; dx <= 7; dx += 0.5)
            cairo_line_to(cr, x + dx, axis - height * std::exp(-dx * dx / 4.0));
        cairo_close_path(cr);
        cairo_fill(cr);
        // The peak's frequency under the axis, where the magnifier looks.
        setColour(cr, palette::ink);
        if (n < 5 || !flute)
            drawCentredText(cr, Font::SansBold, std::to_string(static_cast<int>(std::lround(hertz))), x, axis + 16, 11);
    }
    if (!flute) drawCentredText(cr, Font::SansBold, "one peak at 131 Hz", spectrumColumn(kC3Hertz) + 120, axis - 70, 14);
}

// ---- the vibrating string ----

// The string pictures stand at (0, 220). The overtone series measures the
// string with arrows at window x 308 from y 269 to 565, marks the division
// with a line from x 100 to 331 at y 418 (halves), 368 (thirds), 342
// (quarters) or 328 (fifths), and writes the fractions at x 273: so the
// string runs upright at x 190 between its ends at those heights, and its
// lowest part, a 1/n of it, ends at the division.
constexpr double kStringX = 190, kStringLow = 269, kStringHigh = 565;
double divisionHeight(int parts) {
    switch (parts) {
        case 2: return 418;
        case 3: return 368;
        case 4: return 342;
        case 5: return 328;
        default: return kStringLow + (kStringHigh - kStringLow) / parts;
    }
}

// One standing-wave loop between two nodes (window heights), bulging out to
// both sides of the string.
void loop(cairo_t* cr, const Placement& at, double fromY, double toY, Colour colour) {
    const double length = toY - fromY, bulge = std::min(34.0, 0.2 * length);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, at.column(kStringX), at.row(fromY));
        for (int k = 1; k <= 40; ++k) {
            const double f = k / 40.0;
            cairo_line_to(cr, at.column(kStringX) + side * bulge * std::sin(std::numbers::pi * f),
                          at.row(fromY + f * length));
        }
    }
    setColour(cr, colour, 0.85);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void stringPicture(cairo_t* cr, int parts) {
    const Placement at{0, 220, 512};
    // The clamps at both ends.
    for (double y : {kStringLow, kStringHigh}) {
        roundedRectangle(cr, at.column(kStringX - 45), at.row(y) + (y == kStringLow ? 0 : -8), 90, 8, 3);
        fillAndOutline(cr, palette::hair, 1.5);
    }
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, at.column(kStringX), at.row(kStringLow));
    cairo_line_to(cr, at.column(kStringX), at.row(kStringHigh));
    cairo_stroke(cr);
    // The lowest part swings alone; the rest in parts - 1 loops of the same length.
    const double division = divisionHeight(parts);
    loop(cr, at, kStringLow, parts == 1 ? kStringHigh : division, palette::jacket);
    for (int k = 1; k < parts; ++k) {
        const double from = division + (kStringHigh - division) * (k - 1) / (parts - 1);
        const double to = division + (kStringHigh - division) * k / (parts - 1);
        loop(cr, at, from, to, palette::green);
        if (k > 1) {
            setColour(cr, palette::grey);
            ellipse(cr, at.column(kStringX), at.row(from), 3.5, 3.5);
            cairo_fill(cr);
        }
    }
    if (parts > 1) {
        setColour(cr, palette::red);
        ellipse(cr, at.column(kStringX), at.row(division), 5.5, 5.5);
        cairo_fill(cr);
    }
    // What the string sounds, above it.
    static constexpr std::array<const char*, 8> kNotes{"C3", "C4", "G4", "C5", "E5", "G5", "B\u266d5", "C6"};
    const std::string caption = std::to_string(static_cast<int>(std::lround(kC3Hertz * parts))) + " Hz: " +
                                kNotes[static_cast<std::size_t>(parts - 1)];
    setColour(cr, palette::ink);
    drawCentredText(cr, Font::SansBold, caption, at.column(kStringX), at.row(kStringHigh + 30), 16);
    drawCentredText(cr, Font::SansBold, parts == 1 ? "the whole string" : "in " + std::to_string(parts) + " parts",
                    at.column(kStringX), at.row(kStringLow - 22), 14);
}

// ---- the interval characteristic symbols ----

// A symbol is drawn at a card's corner (x, y) (card x - 2..x + 85, y - 30..y
// + 100, its label below y) and the lower row lays several symbols on one
// card: each is a circle with its points joined, centred in the card's part
// of the picture, transparent elsewhere, its own colour per point count.
void symbolPicture(cairo_t* cr, int points) {
    const double cx = 42, cy = 128 - 50, r = 33;
    setColour(cr, palette::ink, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
    if (points == 0) return;
    const double hue = std::fmod(points * 0.38, 1.0);
    const Colour colour{0.5 + 0.45 * std::cos(2 * std::numbers::pi * hue), 0.45 + 0.4 * std::cos(2 * std::numbers::pi * (hue - 0.33)),
                        0.5 + 0.45 * std::cos(2 * std::numbers::pi * (hue - 0.67))};
    auto point = [&](int k) {
        const double a = 2 * std::numbers::pi * k / points - std::numbers::pi / 2;
        return std::pair{cx + r * std::cos(a), cy + r * std::sin(a)};
    };
    setColour(cr, colour);
    cairo_set_line_width(cr, 2.5);
    if (points >= 2) {
        for (int k = 0; k < points; ++k) {
            const auto [x, y] = point(k);
            if (k == 0) cairo_move_to(cr, x, y);
            else cairo_line_to(cr, x, y);
        }
        if (points > 2) cairo_close_path(cr);
        cairo_stroke(cr);
    }
    for (int k = 0; k < points; ++k) {
        const auto [x, y] = point(k);
        ellipse(cr, x, y, 3.2, 3.2);
        cairo_fill(cr);
    }
}

// ---- the statistics timeline ----

// Both views stand at (10, 120), so only their lowest 645 rows are seen.
// Below, (x, y) are offsets from the picture's lower left corner, y up, as
// the lesson's outlines give them: the graphic view's ratio bars fill cells
// 7 wide at x 226 + 11c (exercise c, the columns the outlines at x 225..233
// and 533..541 frame) and 5 high at y 5 + 5d (day d, the rows the outlines
// at y 4..10 and 179..185 frame), up to day 90 at y 460.
constexpr int kTimelineDays = 91, kTimelineExercises = 54, kExercisesPerPrecision = 9;
constexpr double kCellLeft = 226, kCellPitch = 11, kCellWidth = 7, kDayBottom = 5, kDayHeight = 5;
constexpr std::array<int, 6> kPrecisionCents{480, 240, 100, 33, 20, 10};
// The cell the enlarged view shows: three notes at 33 cents, the 36th day.
constexpr int kEnlargedExercise = 28, kEnlargedDay = 35;

double timelineRow(double y) { return 1024 - y; }

// The share of correct answers of exercise c on day d, or a negative value
// before the student reached it: each exercise starts a little later than
// the one before and grows from mostly red to green, with a day's ups and
// downs.
double correctShare(int exercise, int day) {
    if (exercise == kEnlargedExercise && day == kEnlargedDay) return 0.6;
    const double start = exercise * 0.9;
    if (day < start) return -1;
    const unsigned mix = static_cast<unsigned>(exercise * 7919 + day * 104729) % 1000u;
    const double wobble = (static_cast<double>(mix) / 1000.0 - 0.5) * 0.35;
    return std::clamp(0.05 + (day - start) / 36.0 + wobble, 0.0, 1.0);
}

std::string dayName(int day) {
    // Day 0 is April 26th, so day 35 is May 31st.
    static constexpr std::array<const char*, 4> kMonths{"Apr", "May", "Jun", "Jul"};
    static constexpr std::array<int, 4> kDays{30, 31, 30, 31};
    int month = 0, date = 26 + day;
    while (date > kDays[static_cast<std::size_t>(month)]) date -= kDays[static_cast<std::size_t>(month++)];
    return std::string(kMonths[static_cast<std::size_t>(month)]) + " " + std::to_string(date);
}

void timelineFrame(cairo_t* cr, const std::string& title) {
    roundedRectangle(cr, 2, timelineRow(640), 1000, 640, 12);
    setColour(cr, palette::white, 0.95);
    cairo_fill_preserve(cr);
    setColour(cr, palette::grey);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    setColour(cr, palette::ink);
    textAt(cr, Font::SansBold, title, 24, timelineRow(606), 22);
}

void precisionHeadings(cairo_t* cr, double groupLeft, double groupWidth, double y) {
    for (std::size_t g = 0; g < kPrecisionCents.size(); ++g) {
        const double cx = groupLeft + groupWidth * (static_cast<double>(g) + 0.5);
        setColour(cr, palette::ink);
        drawCentredText(cr, Font::SansBold, std::to_string(kPrecisionCents[g]) + " cents", cx, timelineRow(y + 34), 12);
        drawCentredText(cr, Font::SansBold, "precision", cx, timelineRow(y + 20), 11);
        setColour(cr, palette::grey);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, groupLeft + groupWidth * static_cast<double>(g) + 2, timelineRow(y + 8));
        cairo_line_to(cr, groupLeft + groupWidth * static_cast<double>(g + 1) - 6, timelineRow(y + 8));
        cairo_stroke(cr);
    }
}

void graphicTimeline(cairo_t* cr) {
    timelineFrame(cr, "Timeline statistics: Singing Notes (graphic view)");
    precisionHeadings(cr, kCellLeft - 2, kCellPitch * kExercisesPerPrecision, 478);
    // The notes of each exercise over its column, small.
    for (int c = 0; c < kTimelineExercises; ++c) {
        setColour(cr, palette::ink, 0.8);
        drawCentredText(cr, Font::SansBold, std::to_string(2 + c % kExercisesPerPrecision),
                        kCellLeft + kCellPitch * c + kCellWidth / 2, timelineRow(472), 7.5);
    }
    // Every third day named on the left.
    for (int d = 0; d < kTimelineDays; d += 3) {
        setColour(cr, palette::ink);
        rightAlignedText(cr, Font::SansBold, dayName(d), 188, timelineRow(kDayBottom + kDayHeight * d) - 0.5, 9);
    }
    for (int c = 0; c < kTimelineExercises; ++c)
        for (int d = 0; d < kTimelineDays; ++d) {
            const double share = correctShare(c, d);
            if (share < 0) continue;
            const double x = kCellLeft + kCellPitch * c, top = timelineRow(kDayBottom + kDayHeight * (d + 1));
            const double green = std::round(kDayHeight * share);
            setColour(cr, palette::current);
            cairo_rectangle(cr, x, top, kCellWidth, green);
            cairo_fill(cr);
            setColour(cr, palette::red);
            cairo_rectangle(cr, x, top + green, kCellWidth, kDayHeight - green);
            cairo_fill(cr);
        }
}

// The numerical view: the dates on the left, and for each exercise the
// correct and missed answers of the day.
void numericalTimeline(cairo_t* cr) {
    timelineFrame(cr, "Timeline statistics: Singing Notes (numerical view)");
    constexpr int kColumns = 6, kRows = 28;
    constexpr double kLeft = 226, kWidth = 110, kRowHeight = 15;
    precisionHeadings(cr, kLeft - 2, kWidth, 478);
    for (int c = 0; c < kColumns; ++c) {
        setColour(cr, palette::ink);
        drawCentredText(cr, Font::SansBold, "3 notes", kLeft + kWidth * (c + 0.5) - 4, timelineRow(466), 10);
    }
    for (int r = 0; r < kRows; ++r) {
        const int day = kRows - 1 - r;
        const double baseline = timelineRow(20 + kRowHeight * day);
        if (r % 2 == 0) {
            setColour(cr, palette::sky, 0.25);
            cairo_rectangle(cr, 20, baseline - 11, 870, kRowHeight);
            cairo_fill(cr);
        }
        setColour(cr, palette::ink);
        rightAlignedText(cr, Font::SansBold, dayName(day), 188, baseline, 11);
        for (int c = 0; c < kColumns; ++c) {
            const double share = correctShare(c * kExercisesPerPrecision + 1, day * 3);
            if (share < 0) continue;
            const int asked = 20 + (c * 3 + day) % 7;
            const int correct = static_cast<int>(std::lround(asked * share));
            const double x = kLeft + kWidth * c + 20;
            setColour(cr, palette::green);
            rightAlignedText(cr, Font::SansBold, std::to_string(correct), x + 20, baseline, 11);
            setColour(cr, palette::ink);
            textAt(cr, Font::SansBold, "/", x + 24, baseline, 11);
            setColour(cr, palette::red);
            textAt(cr, Font::SansBold, std::to_string(asked - correct), x + 32, baseline, 11);
        }
    }
}

// ---- the icons and pictures of the talk ----

void line(cairo_t* cr, double x0, double y0, double x1, double y1, Colour c, double width) {
    setColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Colour c, double width) {
    line(cr, x0, y0, x1, y1, c, width);
    const double a = std::atan2(y1 - y0, x1 - x0), head = 4 * width + 6;
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x1 - head * std::cos(a - 0.45), y1 - head * std::sin(a - 0.45));
    cairo_line_to(cr, x1 - head * std::cos(a + 0.45), y1 - head * std::sin(a + 0.45));
    cairo_close_path(cr);
    cairo_fill(cr);
}

// A word in a rounded box.
void tag(cairo_t* cr, const std::string& text, double cx, double cy, double size, Colour fill) {
    const InkBox box = textInkBox(cr, Font::SansBold, text, size);
    roundedRectangle(cr, cx - box.width / 2 - size * 0.6, cy - size * 0.9, box.width + size * 1.2, size * 1.8, size * 0.5);
    fillAndOutline(cr, fill, 2);
    setColour(cr, palette::ink);
    drawCentredText(cr, Font::SansBold, text, cx, cy, size);
}

// A plain figure standing with its feet at (x, footY).
void figure(cairo_t* cr, double x, double footY, double height, Colour body) {
    const double head = height * 0.13;
    ellipse(cr, x, footY - height + head, head, head);
    fillAndOutline(cr, palette::skin, 2);
    roundedRectangle(cr, x - height * 0.14, footY - height + 2 * head + 2, height * 0.28, height * 0.42, height * 0.06);
    fillAndOutline(cr, body, 2);
    for (int side : {-1, 1}) {
        line(cr, x + side * height * 0.07, footY - height * 0.34, x + side * height * 0.1, footY, palette::trousers,
             height * 0.07);
        line(cr, x + side * height * 0.14, footY - height + 2.3 * head, x + side * height * 0.24, footY - height * 0.45,
             body, height * 0.06);
    }
}

// A speech or thought bubble with its tail towards (tailX, tailY).
void bubble(cairo_t* cr, const std::string& text, double cx, double cy, double size, double tailX, double tailY) {
    const InkBox box = textInkBox(cr, Font::SansBold, text, size);
    const double w = box.width + size * 1.6, h = size * 2.2;
    cairo_move_to(cr, cx - w * 0.12, cy + h / 2 - 1);
    cairo_line_to(cr, tailX, tailY);
    cairo_line_to(cr, cx + w * 0.08, cy + h / 2 - 1);
    cairo_close_path(cr);
    roundedRectangle(cr, cx - w / 2, cy - h / 2, w, h, h / 2);
    fillAndOutline(cr, palette::white, 2);
    setColour(cr, palette::ink);
    drawCentredText(cr, Font::SansBold, text, cx, cy, size);
}

void noteHead(cairo_t* cr, double x, double y, double size, Colour c) {
    setColour(cr, c);
    ellipse(cr, x, y, size, size * 0.72, -0.35);
    cairo_fill(cr);
    line(cr, x + size * 0.92, y - size * 0.2, x + size * 0.92, y - size * 3.5, c, size * 0.22);
}

// The icons stand with their lowest row at y 520 or 220 (or 449): the page
// title's rule at y 697 crosses the first ones' top rows, so each keeps to
// the picture's lower 170 rows; and they stand 200 apart, where the one
// drawn before hides the first 56 columns, so each keeps to its last 200.
void iconPicture(cairo_t* cr, int which) {
    cairo_translate(cr, 58, 88);
    cairo_scale(cr, 0.95, 0.95);
    cairo_translate(cr, -28, -88);
    const double cx = 128, cy = 170;
    roundedRectangle(cr, 28, 88, 200, 160, 24);
    fillAndOutline(cr, palette::paper, 3);
    switch (which) {
        case 0: {  // a sung "La"
            ellipse(cr, 88, cy, 40, 40);
            fillAndOutline(cr, palette::skin, 2.5);
            ellipse(cr, 96, cy + 14, 13, 10);
            fillAndOutline(cr, palette::bowTie, 2);
            setColour(cr, palette::ink);
            ellipse(cr, 76, cy - 12, 4, 4);
            cairo_fill(cr);
            drawCentredText(cr, Font::SerifBold, "La", 170, cy - 22, 38);
            noteHead(cr, 168, cy + 48, 9, palette::jacket);
            break;
        }
        case 1: {  // hearing: an ear and the sound coming to it
            cairo_move_to(cr, 112, cy + 52);
            cairo_curve_to(cr, 60, cy + 40, 60, cy - 70, 118, cy - 58);
            cairo_curve_to(cr, 170, cy - 48, 150, cy + 10, 126, cy + 18);
            cairo_curve_to(cr, 112, cy + 24, 122, cy + 48, 112, cy + 52);
            fillAndOutline(cr, palette::skin, 3);
            setColour(cr, palette::jacket);
            cairo_set_line_width(cr, 5);
            for (int k = 1; k <= 3; ++k) {
                cairo_arc(cr, 130, cy - 8, 28 + 18 * k, -0.5, 0.5);
                cairo_stroke(cr);
            }
            break;
        }
        case 2:  // "as"
            setColour(cr, palette::ink);
            drawCentredText(cr, Font::SerifBold, "as", cx, cy, 70);
            break;
        case 3: {  // the note A (A4) on a treble staff
            setColour(cr, palette::ink);
            cairo_set_line_width(cr, 2);
            const Staff staff = drawStaff(cr, 48, 208, cy + 40, 18, 2, "icon");
            drawTrebleClef(cr, staff, 52);
            noteHead(cr, 128, drawStaffNote(cr, staff, 128, 9, false, {12, 12 * 0.72, -0.35}, palette::ink).y, 12,
                     palette::ink);
            setColour(cr, palette::red);
            drawCentredText(cr, Font::SerifBold, "A", 178, cy - 46, 34);
            break;
        }
        case 4: {  // the goal: a target with a flag in its middle
            for (int ring = 3; ring >= 1; --ring) {
                ellipse(cr, cx, cy + 8, 22.0 * ring, 22.0 * ring);
                fillAndOutline(cr, ring % 2 ? palette::red : palette::white, 2);
            }
            line(cr, cx, cy + 8, cx, cy - 62, palette::ink, 4);
            cairo_move_to(cr, cx, cy - 62);
            cairo_line_to(cr, cx + 44, cy - 48);
            cairo_line_to(cr, cx, cy - 34);
            cairo_close_path(cr);
            fillAndOutline(cr, palette::yellow, 2);
            break;
        }
        case 5: {  // the progress: a chart whose bars grow
            line(cr, 52, cy + 62, 210, cy + 62, palette::ink, 3);
            line(cr, 52, cy + 62, 52, cy - 68, palette::ink, 3);
            for (int b = 0; b < 6; ++b) {
                const double h = 18 + 19.0 * b;
                cairo_rectangle(cr, 64 + 24 * b, cy + 60 - h, 16, h);
                fillAndOutline(cr, b < 2 ? palette::red : palette::green, 1.5);
            }
            arrow(cr, 70, cy - 2, 196, cy - 70, palette::jacket, 4);
            break;
        }
        default: {  // "Chinese": a word in a language one does not know yet
            bubble(cr, "? ? ?", cx, cy - 30, 30, cx - 30, cy + 20);
            setColour(cr, palette::ink);
            drawCentredText(cr, Font::SansBold, "Chinese", cx, cy + 50, 30);
            break;
        }
    }
}

// The large pictures stand at (80, 250), (130, 110), (130, 120), (100, 110),
// (30, 210) or (130, 300): only their lowest 515 to 655 rows are ever seen,
// with the teacher and his balloons in front, so each keeps to its rows from
// 560 down.
void titleOf(cairo_t* cr, const std::string& text, double y) {
    setColour(cr, palette::ink);
    drawCentredText(cr, Font::SansBold, text, 480, y, 30);
}

// A light panel over the part of the picture that is seen.
void backdrop(cairo_t* cr, const Placement& at) {
    const double right = std::min(1014.0, at.column(1110)), top = at.row(685), bottom = std::min(1014.0, at.row(125));
    roundedRectangle(cr, 10, top, right - 10, bottom - top, 24);
    setColour(cr, palette::paper, 0.9);
    cairo_fill_preserve(cr);
    setColour(cr, palette::grey);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// A large picture at (x, y) on its panel, under its title.
Placement framedPicture(cairo_t* cr, double x, double y, const std::string& title) {
    const Placement at{x, y, 1024};
    backdrop(cr, at);
    titleOf(cr, title, at.row(655));
    return at;
}

// A child learns to speak, picture 0 at (80, 250): the lesson writes
// "lifelong" at (330, 450), "continuous" at (790, 345) and "care" at
// (570, 415) over it, so the middle stays clear for them.
void childLearningToSpeak(cairo_t* cr) {
    const Placement at = framedPicture(cr, 80, 250, "How a child learns to speak");
    figure(cr, 130, at.row(270), 320, palette::jacket);  // the mother
    figure(cr, 930, at.row(270), 170, palette::yellow);  // the child
    bubble(cr, "Look, a dog!", 330, at.row(600), 22, 200, at.row(570));
    bubble(cr, "Mama!", 900, at.row(520), 26, 915, at.row(470));
    // The clear places of the three words, lightly marked.
    for (const auto& [x, y] : {std::pair{330.0, 450.0}, std::pair{790.0, 345.0}, std::pair{570.0, 415.0}}) {
        roundedRectangle(cr, at.column(x) - 12, at.row(y) - 34, 150, 48, 14);
        setColour(cr, palette::sky, 0.35);
        cairo_fill(cr);
    }
    setColour(cr, palette::green);
    drawCentredText(cr, Font::SansBold, "years of listening every day", at.column(560), at.row(300), 20);
    arrow(cr, at.column(250), at.row(280), at.column(860), at.row(280), palette::green, 4);
}

// Word associations around one word.
void associations(cairo_t* cr, const std::string& title, const std::string& word, const std::vector<std::string>& around,
                  Colour fill) {
    const Placement at = framedPicture(cr, 130, 110, title);
    const double cx = 420, cy = at.row(420);
    for (std::size_t k = 0; k < around.size(); ++k) {
        const double a = 2 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(around.size());
        const double x = cx + 330 * std::cos(a), y = cy + 190 * std::sin(a);
        line(cr, cx, cy, x, y, palette::grey, 3);
        tag(cr, around[k], x, y, 20, fill);
    }
    tag(cr, word, cx, cy, 34, palette::yellow);
}

void bridge(cairo_t* cr) {
    const Placement at = framedPicture(cr, 130, 110, "A bridge between the words");
    const double river = at.row(300), deck = at.row(420);
    cairo_rectangle(cr, 0, river, 840, 60);
    setColour(cr, palette::sky);
    cairo_fill(cr);
    for (double x : {40.0, 640.0}) {
        cairo_rectangle(cr, x, deck, 200, river - deck + 60);
        fillAndOutline(cr, palette::green, 2);
    }
    cairo_move_to(cr, 240, deck);
    cairo_curve_to(cr, 340, deck - 110, 540, deck - 110, 640, deck);
    setColour(cr, palette::hair);
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
    tag(cr, "house", 140, deck - 40, 26, palette::yellow);
    tag(cr, "la maison", 740, deck - 40, 26, palette::lavender);
}

void livingAbroad(cairo_t* cr) {
    const Placement at = framedPicture(cr, 130, 110, "Living abroad");
    ellipse(cr, 300, at.row(430), 160, 160);
    fillAndOutline(cr, palette::sky, 3);
    setColour(cr, palette::green);
    ellipse(cr, 250, at.row(470), 70, 45, 0.4);
    cairo_fill(cr);
    ellipse(cr, 360, at.row(380), 60, 40, -0.3);
    cairo_fill(cr);
    figure(cr, 620, at.row(200), 240, palette::orange);
    bubble(cr, "Bonjour!", 700, at.row(520), 24, 640, at.row(460));
    bubble(cr, "thinking in French", 420, at.row(600), 20, 560, at.row(470));
}

void mapWithLandmarks(cairo_t* cr) {
    const Placement at = framedPicture(cr, 130, 120, "Finding the way: blocks or landmarks");
    const double top = at.row(620), bottom = at.row(170);
    roundedRectangle(cr, 20, top, 860, bottom - top, 16);
    fillAndOutline(cr, palette::paper, 2);
    for (int k = 0; k < 5; ++k) {  // the streets
        line(cr, 60 + 190.0 * k, top + 10, 60 + 190.0 * k, bottom - 10, palette::grey, 16);
        if (k < 4) line(cr, 30, top + 70 + 110.0 * k, 870, top + 70 + 110.0 * k, palette::grey, k == 2 ? 6 : 16);
    }
    tag(cr, "church", 250, top + 125, 18, palette::yellow);
    tag(cr, "railway crossing", 440, top + 235, 18, palette::orange);
    tag(cr, "warehouse", 650, top + 345, 18, palette::lavender);
    tag(cr, "Main Street", 780, top + 70, 16, palette::white);
    arrow(cr, 60, bottom - 20, 60, top + 290, palette::red, 6);
    arrow(cr, 60, top + 290, 420, top + 290, palette::red, 6);
}

// The funnel: wide at the start, where singing within two whole tones
// scores, narrowing level by level to a few cents.
void funnel(cairo_t* cr) {
    const Placement at = framedPicture(cr, 100, 110, "The singing funnel");
    const double cx = 420, top = at.row(620), bottom = at.row(200);
    cairo_move_to(cr, cx - 330, top);
    cairo_line_to(cr, cx + 330, top);
    cairo_line_to(cr, cx + 40, bottom - 80);
    cairo_line_to(cr, cx + 40, bottom);
    cairo_line_to(cr, cx - 40, bottom);
    cairo_line_to(cr, cx - 40, bottom - 80);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::sky, 3);
    static constexpr std::array<const char*, 5> kLevels{"+/- 400 cents", "+/- 200 cents", "+/- 100 cents",
                                                        "+/- 50 cents", "+/- 25 cents"};
    for (std::size_t k = 0; k < kLevels.size(); ++k) {
        const double y = top + 40 + 75.0 * static_cast<double>(k);
        setColour(cr, palette::ink);
        drawCentredText(cr, Font::SansBold, kLevels[k], cx, y, 20 - 1.5 * static_cast<double>(k));
    }
    noteHead(cr, cx, bottom - 20, 12, palette::green);
}

// The anchors, picture 7 at (100, 110): the lesson draws the voice range's
// arrows at x 345 from y 520 to 634 and lets the teacher climb at x 300
// from y 346 to 462 in steps of 29, so the range's band stands at x 345
// between those heights and the ladder's rungs at the teacher's steps.
void anchors(cairo_t* cr) {
    const Placement at = framedPicture(cr, 100, 110, "Anchor pitches: the Cs");
    static constexpr std::array<std::pair<const char*, double>, 5> kCs{
        {{"C2", 180}, {"C3", 290}, {"C4", 400}, {"C5", 510}, {"C6", 620}}};
    for (const auto& [name, y] : kCs) {
        line(cr, at.column(150), at.row(y), at.column(760), at.row(y), palette::jacket, 4);
        setColour(cr, palette::ink);
        drawCentredText(cr, Font::SansBold, name, at.column(800), at.row(y), 26);
        // A small anchor on the line.
        const double ax = at.column(700), ay = at.row(y);
        line(cr, ax, ay - 4, ax, ay - 30, palette::ink, 4);
        cairo_arc(cr, ax, ay - 22, 14, 0.2, std::numbers::pi - 0.2);
        cairo_stroke(cr);
    }
    // The voice range.
    cairo_rectangle(cr, at.column(320), at.row(634), 50, at.row(520) - at.row(634));
    setColour(cr, palette::green, 0.45);
    cairo_fill(cr);
    setColour(cr, palette::ink);
    rightAlignedText(cr, Font::SansBold, "your voice range", at.column(310), at.row(577) + 7, 20);
    // The ladder the teacher climbs.
    for (double x : {400.0, 470.0}) line(cr, at.column(x), at.row(330), at.column(x), at.row(640), palette::hair, 6);
    for (double y = 346; y <= 640; y += 29) line(cr, at.column(400), at.row(y), at.column(470), at.row(y), palette::hair, 5);
}

// The overtone tower: the overtones of C3 stacked, each with its interval.
void overtoneTower(cairo_t* cr) {
    const Placement at = framedPicture(cr, 100, 110, "The overtones of C3");
    static constexpr std::array<std::pair<const char*, const char*>, 6> kFloors{
        {{"C3", ""}, {"C4", "P8"}, {"G4", "P5"}, {"C5", "P4"}, {"E5", "M3"}, {"G5", "m3"}}};
    for (std::size_t k = 0; k < kFloors.size(); ++k) {
        const double w = 360 - 40.0 * static_cast<double>(k), y = at.row(190 + 70.0 * static_cast<double>(k));
        roundedRectangle(cr, 420 - w / 2, y - 66, w, 62, 8);
        fillAndOutline(cr, k == 0 ? palette::orange : palette::yellow, 2.5);
        setColour(cr, palette::ink);
        drawCentredText(cr, Font::SansBold, kFloors[k].first, 420, y - 35, 26);
        if (*kFloors[k].second) {
            setColour(cr, palette::red);
            drawCentredText(cr, Font::SansBold, kFloors[k].second, 420 + w / 2 + 40, y - 4, 22);
        }
    }
}

void memoryMuscleImitation(cairo_t* cr) {
    const Placement at = framedPicture(cr, 30, 210, "Memory, muscles and imitation");
    static constexpr std::array<std::pair<const char*, double>, 3> kParts{
        {{"muscle activity", 190}, {"imitation", 560}, {"memory", 900}}};
    for (const auto& [name, x] : kParts) {
        ellipse(cr, at.column(x), at.row(470), 120, 95);
        fillAndOutline(cr, palette::lavender, 3);
        setColour(cr, palette::ink);
        drawCentredText(cr, Font::SansBold, name, at.column(x), at.row(470), 24);
    }
    arrow(cr, at.column(320), at.row(470), at.column(430), at.row(470), palette::jacket, 5);
    arrow(cr, at.column(690), at.row(470), at.column(770), at.row(470), palette::jacket, 5);
    cairo_move_to(cr, at.column(900), at.row(565));
    cairo_curve_to(cr, at.column(800), at.row(625), at.column(300), at.row(625), at.column(200), at.row(565));
    setColour(cr, palette::jacket);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

// Pitch feedback: the sung pitch against the note it aims at.
void pitchFeedback(cairo_t* cr) {
    const Placement at = framedPicture(cr, 130, 300, "Feedback on your pitch");
    const double left = 300, right = 880, top = at.row(625), bottom = at.row(420);
    roundedRectangle(cr, left, top, right - left, bottom - top, 14);
    fillAndOutline(cr, palette::ink, 3);
    const double target = (top + bottom) / 2;
    cairo_rectangle(cr, left + 20, target - 14, right - left - 40, 28);
    setColour(cr, palette::green, 0.5);
    cairo_fill(cr);
    setColour(cr, palette::yellow);
    cairo_set_line_width(cr, 4);
    for (double x = left + 20; x <= right - 20; x += 4) {
        const double f = (x - left - 20) / (right - left - 40);
        const double y = target + 70 * std::exp(-4 * f) * std::cos(14 * f);
        if (x == left + 20) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_stroke(cr);
    figure(cr, 170, at.row(310), 230, palette::jacket);
    noteHead(cr, 250, at.row(560), 10, palette::jacket);
}

}  // namespace

PictureSet imageSet45() {
    PictureSet set = pictureSetFromTable(io::media.imageSet45);
    using Draw = void (*)(cairo_t*);
    static constexpr std::array<Draw, 11> kLarge{
        childLearningToSpeak,
        [](cairo_t* cr) {
            associations(cr, "What \"house\" brings to mind", "house",
                         {"home", "roof", "family", "garden", "door", "warm", "childhood"}, palette::white);
        },
        [](cairo_t* cr) {
            associations(cr, "Experiences with a house", "house",
                         {"moving in", "Christmas", "rain on the roof", "my room", "friends over"}, palette::lavender);
        },
        bridge, livingAbroad, mapWithLandmarks, funnel, anchors, overtoneTower, memoryMuscleImitation, pitchFeedback};
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        if (i < 7) {
            const int which = static_cast<int>(i);
            set.pictures[i].draw = [which](cairo_t* cr) { iconPicture(cr, which); };
        } else {
            set.pictures[i].draw = kLarge[i - 7];
        }
    }
    return set;
}

PictureSet imageSet46() {
    // The sine's and the flute's waves, the flute's and the sine's spectra,
    // and the whole string.
    PictureSet set = pictureSetFromTable(io::media.imageSet46);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        set.pictures[i].draw = [i](cairo_t* cr) {
            if (i <= 1) wavePicture(cr, i == 1);
            else if (i <= 3) spectrumPicture(cr, i == 2);
            else stringPicture(cr, 1);
        };
    }
    return set;
}

PictureSet imageSet35() {
    // Archive pictures 4, 1, 2, 3 divide the string in halves, thirds,
    // quarters and fifths; 5..7 in six, seven and eight parts.
    static constexpr std::array<int, 7> kParts{3, 4, 5, 2, 6, 7, 8};
    PictureSet set = pictureSetFromTable(io::media.imageSet35);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const int parts = kParts[i];
        set.pictures[i].draw = [parts](cairo_t* cr) { stringPicture(cr, parts); };
    }
    return set;
}

PictureSet imageSet47() {
    PictureSet set = pictureSetFromTable(io::media.imageSet47);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const int points = static_cast<int>(i);
        set.pictures[i].draw = [points](cairo_t* cr) { symbolPicture(cr, points); };
    }
    return set;
}

PictureSet imageSet48() {
    PictureSet set = pictureSetFromTable(io::media.imageSet48);
    set.pictures[0].draw = numericalTimeline;
    set.pictures[1].draw = graphicTimeline;
    return set;
}

}  // namespace vm::datakit
