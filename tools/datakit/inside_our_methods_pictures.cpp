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

#include "drawing.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "pictures.h"

namespace vm::datakit {

namespace {

namespace io = inside_our_methods;


// A frame with a caption across its middle.
void captioned(cairo_t* cr, int w, int h, const std::string& caption, Colour fill) {
    roundedRectangle(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, w * 0.04);
    setColour(cr, fill, 0.85);
    cairo_fill_preserve(cr);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, std::max(2.0, w / 128.0));
    cairo_stroke(cr);
    setColour(cr, palette::ink);
    drawFittedText(cr, Font::SansBold, caption, w * 0.12, h * 0.4, w * 0.76, h * 0.2);
}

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

constexpr std::array<const char*, 7> kIcons{"La", "hear", "=", "A", "goal", "progress", "Chinese"};
constexpr std::array<const char*, 11> kLargePictures{
    "A child learns to speak", "house: home, roof, family", "Experiences", "A bridge",
    "Living abroad",           "A map with landmarks",      "The singing funnel",  "Anchor pitches",
    "Intervals and overtones", "Memory, muscles, imitation", "Pitch feedback"};

}  // namespace

PictureSet imageSet45() {
    PictureSet set = pictureSetFromTable(io::imageSet45);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const int w = set.pictures[i].width, h = set.pictures[i].height;
        const std::string caption = i < kIcons.size() ? kIcons[i] : kLargePictures[i - kIcons.size()];
        set.pictures[i].draw = [caption, w, h, i](cairo_t* cr) {
            captioned(cr, w, h, caption, i < kIcons.size() ? palette::yellow : palette::sky);
        };
    }
    return set;
}

PictureSet imageSet46() {
    // The sine's and the flute's waves, the flute's and the sine's spectra,
    // and the whole string.
    PictureSet set = pictureSetFromTable(io::imageSet46);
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
    PictureSet set = pictureSetFromTable(io::imageSet35);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const int parts = kParts[i];
        set.pictures[i].draw = [parts](cairo_t* cr) { stringPicture(cr, parts); };
    }
    return set;
}

PictureSet imageSet47() {
    PictureSet set = pictureSetFromTable(io::imageSet47);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const int points = static_cast<int>(i);
        set.pictures[i].draw = [points](cairo_t* cr) { symbolPicture(cr, points); };
    }
    return set;
}

PictureSet imageSet48() {
    PictureSet set = pictureSetFromTable(io::imageSet48);
    set.pictures[0].draw = numericalTimeline;
    set.pictures[1].draw = graphicTimeline;
    return set;
}

}  // namespace vm::datakit
