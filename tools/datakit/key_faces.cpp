// "Images36" (note keys and the learning-box pictures) and "Images39" (the
// interval keys). A key is a 36 x 80 widget, but its picture is a 128 x 128
// quad drawn from the key's lower-left corner, so the face fills the lower
// left 36 x 80 of the picture and the rest stays transparent.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "drawing.h"
#include "pictures.h"

namespace vm::datakit {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kFace = 128;
// The key inside the picture (cairo's y grows downwards).
constexpr double kKeyX = 0.5, kKeyY = 48.5, kKeyW = 35, kKeyH = 79;

bool isBlackKey(int noteNumber) {
    const int pc = (noteNumber + 9) % 12;  // NoteNumber 0 is A
    return pc == 1 || pc == 3 || pc == 6 || pc == 8 || pc == 10;
}

std::string sharpNoteName(int noteNumber) {
    static constexpr std::array<const char*, 12> names = {"C", "C#", "D", "D#", "E", "F",
                                                          "F#", "G", "G#", "A", "A#", "B"};
    const int midi = noteNumber + 33;
    return std::string(names[static_cast<std::size_t>(midi % 12)]) + std::to_string(midi / 12 - 1);
}

void keyShape(cairo_t* cr) { roundedRectangle(cr, kKeyX, kKeyY, kKeyW, kKeyH, 5); }

// A note key: white or black like the piano key, the note's name near its
// foot; lit keys glow yellow (white keys) or orange (black keys).
void drawNoteKey(cairo_t* cr, int noteNumber, bool lit) {
    const bool black = isBlackKey(noteNumber);
    const Colour plain = black ? Colour{0.16, 0.16, 0.2} : palette::white;
    const Colour glow = black ? palette::orange : palette::yellow;
    keyShape(cr);
    fillAndOutline(cr, lit ? glow : plain, 1.5);
    // A light stripe down the key's left edge gives it some depth.
    setColour(cr, palette::white, black && !lit ? 0.18 : 0.0);
    cairo_rectangle(cr, 3, 51, 3, 50);
    cairo_fill(cr);
    setColour(cr, black && !lit ? palette::white : palette::ink);
    drawFittedText(cr, Font::SansBold, sharpNoteName(noteNumber), 4, 100, 28, 14);
}

const std::array<const char*, 12> kIntervalNames = {"P1", "m2", "M2", "m3", "M3", "P4",
                                                    "TT", "P5", "m6", "M6", "m7", "M7"};

// An interval key: the simple interval's name and, below it, the number of
// half steps; every octave row has its own tint.
void drawIntervalKey(cairo_t* cr, int halfSteps, bool lit) {
    static constexpr std::array<Colour, 5> rows = {{{0.86, 0.93, 1.0}, {0.88, 0.97, 0.88}, {1.0, 0.93, 0.86},
                                                    {0.95, 0.9, 1.0}, {0.93, 0.93, 0.93}}};
    const Colour plain = rows[static_cast<std::size_t>(std::min(halfSteps / 12, 4))];
    keyShape(cr);
    fillAndOutline(cr, lit ? palette::yellow : plain, 1.5);
    const std::string name = halfSteps > 0 && halfSteps % 12 == 0 ? "P8" : kIntervalNames[static_cast<std::size_t>(halfSteps % 12)];
    setColour(cr, palette::ink);
    drawFittedText(cr, Font::SansBold, name, 5, 60, 26, 18);
    setColour(cr, palette::jacket);
    drawFittedText(cr, Font::SansBold, std::to_string(halfSteps), 8, 100, 20, 12);
}

// The learning box's shooter on the singing screen: pictures 0..5 a bow drawn
// further step by step, 6..8 the arrow (straight for a hit, sinking for too
// low, rising for too high), 9 the target the arrow flies to.
void drawBow(cairo_t* cr, int stage) {
    const double pull = 4.0 * stage;  // how far the string is drawn back
    const double bx = 72, top = 22, bottom = 106, mid = 64;
    cairo_move_to(cr, bx - 6, top);
    cairo_curve_to(cr, bx + 26, top + 18, bx + 26, bottom - 18, bx - 6, bottom);
    cairo_set_line_width(cr, 6);
    setColour(cr, palette::hair);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    setColour(cr, palette::ink);
    cairo_stroke(cr);
    cairo_move_to(cr, bx - 6, top);
    cairo_line_to(cr, bx - 6 - pull, mid);
    cairo_line_to(cr, bx - 6, bottom);
    cairo_set_line_width(cr, 1.2);
    setColour(cr, palette::ink);
    cairo_stroke(cr);
    // The grip.
    roundedRectangle(cr, bx + 12, mid - 8, 8, 16, 3);
    fillAndOutline(cr, palette::bowTie, 1.2);
}

void drawArrow(cairo_t* cr, double tilt, Colour fletching) {
    cairo_save(cr);
    cairo_translate(cr, 64, 64);
    cairo_rotate(cr, tilt);
    cairo_move_to(cr, -52, 0);
    cairo_line_to(cr, 44, 0);
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::hair);
    cairo_stroke(cr);
    cairo_move_to(cr, 58, 0);
    cairo_line_to(cr, 42, -7);
    cairo_line_to(cr, 42, 7);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::grey, 1.2);
    for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, -52, 0);
        cairo_line_to(cr, -40, 0);
        cairo_line_to(cr, -46, side * 9);
        cairo_line_to(cr, -58, side * 9);
        cairo_close_path(cr);
        fillAndOutline(cr, fletching, 1.0);
    }
    cairo_restore(cr);
}

// The target at the end of the singing screen's line (which meets the
// picture's left edge 55 pixels above its foot), with a pitch scale beside it.
void drawTarget(cairo_t* cr) {
    const double cx = 30, cy = 73;
    const std::array<Colour, 4> rings = {palette::white, palette::red, palette::white, palette::red};
    for (int k = 0; k < 4; ++k) {
        cairo_arc(cr, cx, cy, 28 - 7.0 * k, 0, 2 * kPi);
        fillAndOutline(cr, rings[static_cast<std::size_t>(k)], 1.2);
    }
    cairo_arc(cr, cx, cy, 3, 0, 2 * kPi);
    setColour(cr, palette::yellow);
    cairo_fill(cr);
    // The scale: higher above, lower below, the note's window in green.
    roundedRectangle(cr, 68, 18, 14, 110, 3);
    fillAndOutline(cr, palette::paper, 1.2);
    cairo_rectangle(cr, 69, cy - 8, 12, 16);
    setColour(cr, palette::green, 0.8);
    cairo_fill(cr);
    for (int k = 0; k <= 10; ++k) {
        const double y = 22 + 10.2 * k;
        cairo_move_to(cr, 68, y);
        cairo_line_to(cr, k % 5 == 0 ? 78 : 74, y);
    }
    cairo_set_line_width(cr, 1);
    setColour(cr, palette::ink);
    cairo_stroke(cr);
    setColour(cr, palette::ink);
    drawCentredText(cr, Font::SansBold, "+", 95, 24, 14);
    drawCentredText(cr, Font::SansBold, "-", 95, 120, 14);
}

// The learning box of the options page: five compartments, cards moving
// right as they are learned. The page draws the 512 x 512 picture from
// (650, 340): its top 87 rows lie above the window, the title rule crosses
// row 155 and the grid of chosen cards begins 300 px in, so the box keeps to
// the picture's lower left 290 x 345 and the rest stays clear.
void drawLearningBox(cairo_t* cr) {
    const double x0 = 6, y0 = 208, w = 282, h = 250;
    setColour(cr, palette::ink);
    drawCentredText(cr, Font::SansBold, "Learning Box", x0 + w / 2, 184, 30);
    roundedRectangle(cr, x0, y0, w, h, 14);
    fillAndOutline(cr, Colour{0.80, 0.62, 0.40}, 3);
    const double inner = (w - 20) / 5;
    for (int c = 0; c < 5; ++c) {
        const double x = x0 + 10 + inner * c;
        roundedRectangle(cr, x + 2, y0 + 14, inner - 4, h - 28, 6);
        fillAndOutline(cr, Colour{0.93, 0.84, 0.68}, 1.5);
        const int cards = 5 - c;
        for (int k = 0; k < cards; ++k) {
            roundedRectangle(cr, x + 7 + 3 * k, y0 + 34 + 10 * k, inner - 22, 80, 4);
            fillAndOutline(cr, palette::white, 1);
        }
        setColour(cr, palette::ink);
        drawCentredText(cr, Font::SansBold, std::to_string(c + 1), x + inner / 2, y0 + h - 30, 20);
    }
    for (int c = 0; c < 4; ++c) {
        const double x = x0 + 10 + inner * (c + 1);
        cairo_move_to(cr, x - 12, y0 + h + 20);
        cairo_line_to(cr, x + 12, y0 + h + 20);
        cairo_line_to(cr, x + 4, y0 + h + 14);
        cairo_move_to(cr, x + 12, y0 + h + 20);
        cairo_line_to(cr, x + 4, y0 + h + 26);
    }
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::green);
    cairo_stroke(cr);
}

}  // namespace

PictureSet imageSet36() {
    PictureSet set{"Images36", {}};
    for (int lit = 0; lit < 2; ++lit)
        for (int n = 3; n <= 51; ++n)
            set.pictures.push_back(
                {n - 3 + 49 * lit, kFace, kFace, [n, lit](cairo_t* cr) { drawNoteKey(cr, n, lit != 0); }});
    // Learning-box pictures: table entries 98 + k in archive order.
    for (int stage = 0; stage < 6; ++stage)
        set.pictures.push_back({98 + stage, kFace, kFace, [stage](cairo_t* cr) { drawBow(cr, stage); }});
    set.pictures.push_back({104, kFace, kFace, [](cairo_t* cr) { drawArrow(cr, 0.0, palette::green); }});
    set.pictures.push_back({105, kFace, kFace, [](cairo_t* cr) { drawArrow(cr, 0.25, Colour{1, 0, 1}); }});
    set.pictures.push_back({106, kFace, kFace, [](cairo_t* cr) { drawArrow(cr, -0.25, Colour{0.8, 0.8, 0}); }});
    set.pictures.push_back({107, kFace, kFace, [](cairo_t* cr) { drawTarget(cr); }});
    set.pictures.push_back({108, 512, 512, [](cairo_t* cr) { drawLearningBox(cr); }});
    return set;
}

PictureSet imageSet39() {
    PictureSet set{"Images39", {}};
    // Plain faces of keys 0..48, lit faces of keys 0..48, then plain and lit
    // faces of the second keys 49..51 (12, 24 and 36 half steps).
    auto add = [&](int key, bool lit) {
        const int halfSteps = key <= 48 ? key : 12 * (key - 48);
        set.pictures.push_back(
            {key + (lit ? 52 : 0), kFace, kFace, [halfSteps, lit](cairo_t* cr) { drawIntervalKey(cr, halfSteps, lit); }});
    };
    for (int key = 0; key <= 48; ++key) add(key, false);
    for (int key = 0; key <= 48; ++key) add(key, true);
    for (int key = 49; key <= 51; ++key) add(key, false);
    for (int key = 49; key <= 51; ++key) add(key, true);
    return set;
}

}  // namespace vm::datakit
