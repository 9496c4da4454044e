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

// The five lines of the chart staff (y 480..560) from window x 600 on.
void staffLines(cairo_t* cr, const Origin& o) {
    setColour(cr, palette::grey, 0.8);
    cairo_set_line_width(cr, 1.5);
    for (int y = 480; y <= 560; y += 20) {
        cairo_move_to(cr, o.column(600), o.row(y));
        cairo_line_to(cr, kSide, o.row(y));
    }
    cairo_stroke(cr);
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

}  // namespace

PictureSet imageSet40() {
    PictureSet set = squareSet(intervals_intro::imageSet40);
    for (std::size_t i = 0; i < set.pictures.size(); ++i)
        set.pictures[i].draw = [i](cairo_t* cr) { uprightKeyboard(cr, kLeftSlide, i == 1); };
    return set;
}

PictureSet imageSet41() {
    PictureSet set = squareSet(intervals_intro::imageSet41);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const int halfSteps = static_cast<int>(i) + 1;
        set.pictures[i].draw = [halfSteps](cairo_t* cr) {
            staffLines(cr, kLeftSlide);
            caption(cr, kLeftSlide, std::to_string(halfSteps) + " + " + std::to_string(12 - halfSteps) + " = 12",
                    850, 640);
        };
    }
    return set;
}

PictureSet imageSet42() {
    PictureSet set = squareSet(intervals_intro::imageSet42);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const int lit = static_cast<int>(i % 12) + 1;
        set.pictures[i].draw = [lit](cairo_t* cr) {
            stepStrip(cr, kRightSlide, lit);
            staffLines(cr, kRightSlide);
        };
    }
    return set;
}

PictureSet imageSet43() {
    PictureSet set = squareSet(intervals_intro::imageSet43);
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
