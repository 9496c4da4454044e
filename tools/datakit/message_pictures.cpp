// The 14 pictures of the message area (119 x 82): a rounded card in a soft
// colour with one simple icon that says what the screen wants the user to do.
#include <cmath>
#include <numbers>

#include "drawing.h"
#include "pictures.h"

namespace vm::datakit {

namespace {

constexpr double kPi = std::numbers::pi;

void card(cairo_t* cr, Colour background) {
    roundedRectangle(cr, 2, 2, 115, 78, 12);
    fillAndOutline(cr, background);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Colour c) {
    setColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
}

void eighthNote(cairo_t* cr, double x, double y, double s, Colour c) {
    ellipse(cr, x, y, 5 * s, 3.8 * s, -0.4);
    setColour(cr, c);
    cairo_fill(cr);
    line(cr, x + 4.3 * s, y - 1 * s, x + 4.3 * s, y - 19 * s, 1.8 * s, c);
    cairo_move_to(cr, x + 4.3 * s, y - 19 * s);
    cairo_curve_to(cr, x + 7 * s, y - 14 * s, x + 13 * s, y - 13 * s, x + 10 * s, y - 5 * s);
    cairo_set_line_width(cr, 1.8 * s);
    cairo_stroke(cr);
}

void checkMark(cairo_t* cr, double x, double y, double s, Colour c) {
    setColour(cr, c);
    cairo_set_line_width(cr, 4 * s);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, x - 6 * s, y);
    cairo_line_to(cr, x - 1 * s, y + 5 * s);
    cairo_line_to(cr, x + 8 * s, y - 6 * s);
    cairo_stroke(cr);
}

void alert(cairo_t* cr) {
    card(cr, Colour{1.0, 0.93, 0.88});
    cairo_move_to(cr, 59.5, 12);
    cairo_line_to(cr, 92, 68);
    cairo_line_to(cr, 27, 68);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::orange, 2.5);
    setColour(cr, palette::ink);
    drawFittedText(cr, Font::SansBold, "!", 53, 30, 13, 32);
}

void hourglass(cairo_t* cr) {
    card(cr, Colour{0.92, 0.95, 1.0});
    line(cr, 42, 13, 78, 13, 4, palette::hair);
    line(cr, 42, 69, 78, 69, 4, palette::hair);
    cairo_move_to(cr, 46, 15);
    cairo_curve_to(cr, 46, 32, 57, 36, 57, 41);
    cairo_curve_to(cr, 57, 46, 46, 50, 46, 67);
    cairo_line_to(cr, 74, 67);
    cairo_curve_to(cr, 74, 50, 63, 46, 63, 41);
    cairo_curve_to(cr, 63, 36, 74, 32, 74, 15);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::white);
    cairo_move_to(cr, 51, 27);
    cairo_curve_to(cr, 55, 33, 60, 36, 60, 40);
    cairo_curve_to(cr, 60, 36, 65, 33, 69, 27);
    cairo_close_path(cr);
    cairo_move_to(cr, 49, 65);
    cairo_curve_to(cr, 52, 56, 57, 55, 60, 52);
    cairo_curve_to(cr, 63, 55, 68, 56, 71, 65);
    cairo_close_path(cr);
    setColour(cr, palette::yellow);
    cairo_fill(cr);
    line(cr, 60, 42, 60, 52, 1.5, palette::orange);
}

void gear(cairo_t* cr) {
    card(cr, Colour{0.93, 0.97, 0.92});
    const double cx = 52, cy = 41;
    cairo_new_path(cr);
    for (int k = 0; k < 16; ++k) {
        double a = k * kPi / 8;
        double r = k % 2 == 0 ? 27 : 20;
        double a0 = a - kPi / 16 * 0.8, a1 = a + kPi / 16 * 0.8;
        cairo_line_to(cr, cx + r * std::cos(a0), cy + r * std::sin(a0));
        cairo_line_to(cr, cx + r * std::cos(a1), cy + r * std::sin(a1));
    }
    cairo_close_path(cr);
    fillAndOutline(cr, palette::grey);
    cairo_arc(cr, cx, cy, 8, 0, 2 * kPi);
    fillAndOutline(cr, palette::paper);
    cairo_arc(cr, 88, 56, 14, 0, 2 * kPi);
    fillAndOutline(cr, palette::green);
    checkMark(cr, 88, 56, 1.0, palette::white);
}

void book(cairo_t* cr) {
    card(cr, Colour{1.0, 0.97, 0.88});
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 59.5, 20);
        cairo_curve_to(cr, 59.5 + side * 14, 12, 59.5 + side * 30, 13, 59.5 + side * 44, 16);
        cairo_line_to(cr, 59.5 + side * 44, 64);
        cairo_curve_to(cr, 59.5 + side * 30, 61, 59.5 + side * 14, 61, 59.5, 69);
        cairo_close_path(cr);
        fillAndOutline(cr, palette::white);
        for (int k = 0; k < 5; ++k)
            line(cr, 59.5 + side * 8, 27 + 8 * k, 59.5 + side * 37, 25 + 8 * k, 1.5, palette::grey);
    }
    eighthNote(cr, 78, 56, 0.8, palette::jacket);
}

void choosing(cairo_t* cr) {
    card(cr, Colour{0.95, 0.93, 1.0});
    for (int k = 0; k < 3; ++k) {
        double y = 15 + 19 * k;
        roundedRectangle(cr, 18, y, 13, 13, 3);
        fillAndOutline(cr, palette::white, 1.5);
        line(cr, 38, y + 6.5, 80 - 10 * (k % 2), y + 6.5, 3, palette::grey);
        if (k == 1) checkMark(cr, 24.5, y + 6.5, 0.75, palette::green);
    }
    // Pointer arrow.
    cairo_move_to(cr, 78, 38);
    cairo_line_to(cr, 78, 68);
    cairo_line_to(cr, 85, 61);
    cairo_line_to(cr, 91, 73);
    cairo_line_to(cr, 96, 71);
    cairo_line_to(cr, 90, 59);
    cairo_line_to(cr, 100, 59);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::white);
}

void headphones(cairo_t* cr) {
    card(cr, Colour{0.90, 0.96, 1.0});
    cairo_arc(cr, 59.5, 46, 27, kPi, 2 * kPi);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_arc(cr, 59.5, 46, 27, kPi, 2 * kPi);
    setColour(cr, palette::grey);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int side : {-1, 1}) {
        roundedRectangle(cr, 59.5 + side * 27 - 9, 40, 18, 28, 7);
        fillAndOutline(cr, palette::jacket);
    }
    eighthNote(cr, 55, 52, 0.9, palette::orange);
}

void metronome(cairo_t* cr) {
    card(cr, Colour{1.0, 0.95, 0.90});
    cairo_move_to(cr, 50, 12);
    cairo_line_to(cr, 69, 12);
    cairo_line_to(cr, 80, 70);
    cairo_line_to(cr, 39, 70);
    cairo_close_path(cr);
    fillAndOutline(cr, Colour{0.72, 0.45, 0.25});
    cairo_move_to(cr, 50, 44);
    cairo_line_to(cr, 69, 44);
    cairo_line_to(cr, 73, 64);
    cairo_line_to(cr, 46, 64);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::paper, 1.5);
    line(cr, 59.5, 58, 74, 20, 2.5, palette::ink);
    roundedRectangle(cr, 67, 28, 9, 7, 2);
    fillAndOutline(cr, palette::yellow, 1.2);
    for (int k = 0; k < 2; ++k) {
        cairo_arc(cr, 59.5, 58, 42 + 6 * k, -kPi / 2 + 0.25, -kPi / 2 + 0.55);
        setColour(cr, palette::orange);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void microphone(cairo_t* cr) {
    card(cr, Colour{0.95, 1.0, 0.92});
    roundedRectangle(cr, 38, 10, 22, 36, 11);
    fillAndOutline(cr, palette::grey);
    for (int k = 0; k < 3; ++k) line(cr, 42, 20 + 7 * k, 56, 20 + 7 * k, 1.2, palette::ink);
    cairo_arc(cr, 49, 34, 17, 0, kPi);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    line(cr, 49, 51, 49, 64, 3, palette::ink);
    line(cr, 39, 66, 59, 66, 4, palette::ink);
    eighthNote(cr, 78, 40, 1.0, palette::orange);
    eighthNote(cr, 95, 26, 0.8, palette::green);
}

void clapping(cairo_t* cr) {
    card(cr, Colour{1.0, 0.95, 0.93});
    for (int side : {-1, 1}) {
        cairo_save(cr);
        cairo_translate(cr, 59.5 + side * 10, 50);
        cairo_rotate(cr, side * 0.32);
        // Palm with four fingers and a thumb.
        cairo_move_to(cr, -11, 20);
        cairo_line_to(cr, -11, -10);
        for (int f = 0; f < 4; ++f) {
            double x0 = -11 + 5.5 * f, top = -26 + (f == 1 || f == 2 ? -3 : 0);
            cairo_line_to(cr, x0, top + 3);
            cairo_arc(cr, x0 + 2.75, top + 3, 2.75, 3.14159, 0);
        }
        cairo_line_to(cr, 11, 20);
        cairo_close_path(cr);
        fillAndOutline(cr, palette::skin, 1.8);
        ellipse(cr, side > 0 ? -12 : 12, 6, 4, 9, side * -0.5);
        fillAndOutline(cr, palette::skin, 1.8);
        cairo_restore(cr);
    }
    setColour(cr, palette::orange);
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = -1; k <= 1; ++k) {
        double a = -kPi / 2 + k * 0.6;
        cairo_move_to(cr, 59.5 + 24 * std::cos(a), 22 + 10 * std::sin(a));
        cairo_line_to(cr, 59.5 + 34 * std::cos(a), 22 + 14 * std::sin(a));
        cairo_stroke(cr);
    }
}

void waltz(cairo_t* cr) {
    card(cr, Colour{0.96, 0.92, 1.0});
    setColour(cr, palette::ink);
    const char* counts[] = {"1", "2", "3"};
    for (int k = 0; k < 3; ++k) drawCentredText(cr, Font::SansBold, counts[k], 26 + 33 * k, 19, k == 0 ? 17 : 13);
    setColour(cr, palette::jacket);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, 12, 52);
    for (int x = 12; x <= 107; ++x) cairo_line_to(cr, x, 52 - 9 * std::sin((x - 12) / 95.0 * 3 * kPi));
    cairo_stroke(cr);
    eighthNote(cr, 30, 70, 0.7, palette::orange);
    eighthNote(cr, 62, 70, 0.7, palette::green);
    eighthNote(cr, 94, 70, 0.7, palette::orange);
}

void axes(cairo_t* cr) {
    line(cr, 16, 12, 16, 68, 2, palette::ink);
    line(cr, 16, 68, 104, 68, 2, palette::ink);
}

void analyse(cairo_t* cr) {
    card(cr, Colour{0.92, 0.97, 1.0});
    axes(cr);
    setColour(cr, palette::green);
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, 18, 50);
    for (int x = 18; x <= 100; ++x) cairo_line_to(cr, x, 44 - 14 * std::sin(x / 9.0) * std::exp(-(x - 18) / 60.0));
    cairo_stroke(cr);
    cairo_arc(cr, 72, 40, 17, 0, 2 * kPi);
    fillAndOutline(cr, Colour{0.85, 0.93, 1.0}, 3);
    line(cr, 84, 52, 98, 66, 6, palette::hair);
}

void progressCheck(cairo_t* cr) {
    card(cr, Colour{0.93, 1.0, 0.93});
    axes(cr);
    const double heights[] = {14, 22, 31, 42};
    for (int k = 0; k < 4; ++k) {
        cairo_rectangle(cr, 24 + 16 * k, 67 - heights[k], 11, heights[k]);
        fillAndOutline(cr, k == 3 ? palette::green : palette::sky, 1.5);
    }
    cairo_arc(cr, 94, 24, 13, 0, 2 * kPi);
    fillAndOutline(cr, palette::green);
    checkMark(cr, 94, 24, 0.9, palette::white);
}

void trends(cairo_t* cr) {
    card(cr, Colour{1.0, 0.97, 0.90});
    axes(cr);
    const double ys[] = {58, 50, 54, 40, 44, 30, 24};
    setColour(cr, palette::jacket);
    cairo_set_line_width(cr, 2.5);
    for (int k = 0; k < 7; ++k) cairo_line_to(cr, 22 + 12 * k, ys[k]);
    cairo_stroke(cr);
    for (int k = 0; k < 7; ++k) {
        cairo_arc(cr, 22 + 12 * k, ys[k], 2.8, 0, 2 * kPi);
        fillAndOutline(cr, palette::sky, 1.2);
    }
    line(cr, 22, 62, 96, 18, 3, palette::orange);
    cairo_move_to(cr, 104, 13);
    cairo_line_to(cr, 92, 14);
    cairo_line_to(cr, 99, 24);
    cairo_close_path(cr);
    setColour(cr, palette::orange);
    cairo_fill(cr);
}

void calendar(cairo_t* cr) {
    card(cr, Colour{0.95, 0.95, 0.98});
    roundedRectangle(cr, 22, 12, 75, 60, 6);
    fillAndOutline(cr, palette::white);
    cairo_save(cr);
    roundedRectangle(cr, 22, 12, 75, 60, 6);
    cairo_clip(cr);
    cairo_rectangle(cr, 22, 12, 75, 13);
    setColour(cr, palette::red);
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRectangle(cr, 22, 12, 75, 60, 6);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col) {
            double x = 31 + 14 * col, y = 34 + 13 * row;
            if (row * 5 + col < 9)
                checkMark(cr, x, y, 0.55, palette::green);
            else {
                cairo_arc(cr, x, y, 1.8, 0, 2 * kPi);
                setColour(cr, palette::grey);
                cairo_fill(cr);
            }
        }
}

}  // namespace

void drawMessagePicture(cairo_t* cr, int index) {
    switch (index) {
        case 0: alert(cr); break;
        case 1: hourglass(cr); break;
        case 2: gear(cr); break;
        case 3: book(cr); break;
        case 4: choosing(cr); break;
        case 5: headphones(cr); break;
        case 6: metronome(cr); break;
        case 7: microphone(cr); break;
        case 8: clapping(cr); break;
        case 9: waltz(cr); break;
        case 10: analyse(cr); break;
        case 11: progressCheck(cr); break;
        case 12: trends(cr); break;
        case 13: calendar(cr); break;
        default: drawNeutralFrame(cr, 119, 82); break;
    }
}

}  // namespace vm::datakit
