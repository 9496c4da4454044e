// Lesson 77's large pictures ("Images40" to "Images43"), each 1024 x 1024
// and drawn behind the page's own figures, so everything on them lines up
// with what the lesson draws over them: the semitone ladder's lines
// (y = 531 - 30.4k), the pitch bars (from x 243), the chart staff (from
// x 600) and the step strips (x 575..605). A picture's origin on the page
// is where the lesson puts it: window (x, y) is picture column x - originX
// and row 1024 - (y - originY) counted from the top.
#include <cairo.h>

#include <array>
#include <string>

#include "drawing.h"
#include "lessons/intervals_intro/figures.h"
#include "lessons/intervals_intro/lesson_media.h"
#include "pictures.h"
#include "written_music.h"

namespace vm::datakit {

namespace {

constexpr int kSide = 1024;

struct Origin {
    double x, y;
    double column(double windowX) const { return windowX - x; }
    double row(double windowY) const { return kSide - (windowY - y); }
};
constexpr Origin kLeftSlide{-140, -4};
constexpr Origin kRightSlide{351, -4};
constexpr Origin kOverlay{50, 240};
// Slide picture 12 also stands at x -260 (the left picture), and its copy at 351.
constexpr Origin kLeftPicture{-260, -4};

PictureSet squareSet(const LessonPictureSet& table) {
    PictureSet set{std::string(table.archive), {}};
    for (std::size_t i = 0; i < table.pictures.size(); ++i)
        set.pictures.push_back({static_cast<int>(i), table.pictures[i].width, table.pictures[i].height, {}});
    return set;
}

constexpr std::array<const char*, 13> kNoteNames{"C4",  "C#4", "D4",  "D#4", "E4",  "F4", "F#4",
                                                 "G4",  "G#4", "A4",  "A#4", "B4",  "C5"};
constexpr std::array<bool, 13> kBlackKey{false, true, false, true, false, false, true,
                                         false, true, false, true, false, false};

// One octave of a keyboard standing upright, each key at its ladder line
// (line 0 at the top is C5, line 12 at the bottom C4), its name left of it
// where the worked example rings A4 and D4 (the staff takes the right).
void uprightKeyboard(cairo_t* cr, const Origin& o, bool named) {
    for (int k = 0; k <= 12; ++k) {
        const auto note = static_cast<std::size_t>(12 - k);
        const double y = o.row(intervals_intro::ladderLineY(k));
        const double left = o.column(kBlackKey[note] ? 160 : 120), right = o.column(225);
        roundedRectangle(cr, left, y - 13, right - left, 26, 4);
        fillAndOutline(cr, kBlackKey[note] ? palette::ink : palette::paper, 1.5);
        if (named) {
            setColour(cr, palette::ink);
            drawCentredText(cr, Font::SansBold, kNoteNames[note], o.column(104), y, 15);
        }
    }
}

// The five lines of the chart staff (y 480..560) from window x 600 on. Where
// the page draws its own staff and clef over them (the slides at x -140) they
// need none of their own; the turning pictures at x 351 carry theirs, right
// of the step strip.
void staffLines(cairo_t* cr, const Origin& o, const std::string& part) {
    setColour(cr, palette::grey, 0.8);
    if (o.x < 0) {
        drawStaffUnderThePage(cr, o.column(600), kSide, o.row(480), 20, 1.5, part,
                              "the slide page draws its own staff and clef over it from x 600");
        return;
    }
    const Staff staff = drawStaff(cr, o.column(600), kSide, o.row(480), 20, 1.5, part);
    setColour(cr, palette::ink);
    drawTrebleClef(cr, staff, o.column(612));
}

// The half steps of an octave from C4 up as a strip of boxes at x 575..605
// between the ladder's lines, the first `lit` of them coloured.
void stepStrip(cairo_t* cr, const Origin& o, int lit) {
    for (int step = 0; step < 12; ++step) {
        const double bottom = o.row(intervals_intro::ladderLineY(12 - step));
        const double top = o.row(intervals_intro::ladderLineY(11 - step));
        cairo_rectangle(cr, o.column(575), top, 30, bottom - top);
        const bool black = kBlackKey[static_cast<std::size_t>(step + 1)];
        fillAndOutline(cr, step < lit ? (black ? palette::lavender : palette::sky) : palette::white, 1.0);
    }
}

void caption(cairo_t* cr, const Origin& o, const std::string& text, double windowX, double windowY) {
    setColour(cr, palette::jacket);
    drawCentredText(cr, Font::SansBold, text, o.column(windowX), o.row(windowY), 26);
}

// The intervals of 0 to 6 half steps above C4 in order, each written as a
// musician writes it (the lower note, then the upper one, the black keys as
// flats) with its half-step count below: the left picture under "Here are all
// intervals depicted in half-steps up to 6 half-steps.". Everything stands in
// the columns both of its places show (window x 0..513 of the left picture).
void halfStepIntervals(cairo_t* cr) {
    const Origin& o = kLeftPicture;
    // Each interval in a bar of its own, the upper note right of the lower.
    constexpr double kGap = 14, kFirst = 80, kEach = 62, kUpper = 34, kBarAfter = 46;
    setColour(cr, palette::ink);
    const Staff staff = drawStaff(cr, o.column(6), o.column(kFirst + 6 * kEach + kBarAfter), o.row(486), kGap, 1.5,
                                  "intervals");
    drawTrebleClef(cr, staff, o.column(10));
    for (int h = 0; h <= 6; ++h) {
        const double x = o.column(kFirst + kEach * h);
        drawStaffNote(cr, staff, x, 0, true, {8.5, 6.5, -0.35}, palette::ink);
        drawStaffNote(cr, staff, x + kUpper, h, true, {8.5, 6.5, -0.35}, palette::ink);
        setColour(cr, palette::ink);
        const double bar = x + kBarAfter;
        cairo_set_line_width(cr, h == 6 ? 3.0 : 1.5);
        cairo_move_to(cr, bar, staff.yOf(8));
        cairo_line_to(cr, bar, staff.yOf(0));
        cairo_stroke(cr);
        recordElement("a bar line", {bar - 1.5, staff.yOf(8), bar + 1.5, staff.yOf(0)}, "intervals", staff.index);
        setColour(cr, palette::jacket);
        drawNotedText(cr, Font::SansBold, std::to_string(h), x + kUpper / 2, staff.yOf(-2) + 2.6 * kGap, 18,
                      "intervals");
    }
    setColour(cr, palette::jacket);
    drawNotedText(cr, Font::SansBold, "half-steps", o.column(40), staff.yOf(-2) + 2.6 * kGap, 13, "intervals");
}

}  // namespace

PictureSet imageSet40() {
    PictureSet set = squareSet(intervals_intro::media.imageSet40);
    for (std::size_t i = 0; i < set.pictures.size(); ++i)
        set.pictures[i].draw = [i](cairo_t* cr) { uprightKeyboard(cr, kLeftSlide, i == 1); };
    return set;
}

PictureSet imageSet41() {
    PictureSet set = squareSet(intervals_intro::media.imageSet41);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const int halfSteps = static_cast<int>(i) + 1;
        set.pictures[i].draw = [halfSteps](cairo_t* cr) {
            staffLines(cr, kLeftSlide, "slide");
            caption(cr, kLeftSlide, std::to_string(halfSteps) + " + " + std::to_string(12 - halfSteps) + " = 12",
                    850, 640);
        };
    }
    return set;
}

PictureSet imageSet42() {
    PictureSet set = squareSet(intervals_intro::media.imageSet42);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const int lit = static_cast<int>(i % 12) + 1;
        if (i == 0) {
            set.pictures[i].draw = [](cairo_t* cr) {
                stepStrip(cr, kRightSlide, 1);
                halfStepIntervals(cr);
            };
            continue;
        }
        set.pictures[i].draw = [lit](cairo_t* cr) {
            stepStrip(cr, kRightSlide, lit);
            staffLines(cr, kRightSlide, "turning");
        };
    }
    return set;
}

PictureSet imageSet43() {
    PictureSet set = squareSet(intervals_intro::media.imageSet43);
    set.pictures[0].draw = [](cairo_t* cr) {
        // Soft grounds behind the two answer areas: narrow 0..5, wide 7..12.
        setColour(cr, palette::green, 0.12);
        cairo_rectangle(cr, kOverlay.column(527), kOverlay.row(417), 268, 150);
        cairo_fill(cr);
        setColour(cr, palette::sky, 0.25);
        cairo_rectangle(cr, kOverlay.column(842), kOverlay.row(417), 268, 150);
        cairo_fill(cr);
    };
    return set;
}

}  // namespace vm::datakit
