// The corner animation: a ball hops along five notes of a rising scale on a
// little staff; a note turns from grey (coming) to green (current) when the
// ball lands on it and to blue (sung) when it leaves, like the song screen's
// notes. 38 pictures, one hop every 7.6 pictures, the fifth hop back to the
// start, so the loop is seamless. The screens draw the 230 x 100 picture
// with its top edge at y 200 and put labels and frames just above y 185
// (the sing-the-note options: "Random note every" at 189, its panel's edge at
// 185), so the card leaves the picture's top 18 rows clear.
#include <cmath>
#include <numbers>

#include "drawing.h"
#include "pictures.h"

namespace vm::datakit {

void drawCornerAnimationFrame(cairo_t* cr, int frame) {
    constexpr double kPi = std::numbers::pi;
    constexpr int kFrames = 38;
    constexpr int kNotes = 5;
    roundedRectangle(cr, 3, 19, 224, 78, 12);
    fillAndOutline(cr, palette::paper);

    const double staffTop = 46, gap = 8;  // five lines, 8 px apart
    setColour(cr, palette::grey);
    cairo_set_line_width(cr, 1.2);
    for (int k = 0; k < 5; ++k) {
        cairo_move_to(cr, 16, staffTop + k * gap);
        cairo_line_to(cr, 214, staffTop + k * gap);
        cairo_stroke(cr);
    }
    setColour(cr, palette::ink);
    drawFittedText(cr, Font::Serif, "\U0001D11E", 12, staffTop - 12, 24, 4 * gap + 24);

    // Notes C4 D4 E4 F4 G4 (C4 on a ledger line below the staff).
    auto noteX = [](int n) { return 62.0 + n * 34.0; };
    auto noteY = [&](int n) { return staffTop + 4 * gap + gap - n * gap / 2.0; };
    double position = frame * kNotes / static_cast<double>(kFrames);  // 0..5
    int landed = static_cast<int>(std::floor(position + 0.15)) % kNotes;
    double hop = position - std::floor(position);
    for (int n = 0; n < kNotes; ++n) {
        Colour c = palette::coming;
        if (n == landed) c = palette::current;
        else if (n < landed) c = palette::sung;
        double x = noteX(n), y = noteY(n);
        if (n == 0) {
            setColour(cr, palette::grey);
            cairo_move_to(cr, x - 9, y);
            cairo_line_to(cr, x + 9, y);
            cairo_stroke(cr);
        }
        ellipse(cr, x, y, 6, 4.5, -0.35);
        setColour(cr, c);
        cairo_fill(cr);
        cairo_move_to(cr, x + 5.4, y - 1);
        cairo_line_to(cr, x + 5.4, y - 24);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }

    // The ball: from note i to note i + 1 (the last hop goes back to note 0).
    int from = static_cast<int>(std::floor(position)) % kNotes;
    int to = (from + 1) % kNotes;
    double x0 = noteX(from), x1 = noteX(to);
    double y0 = noteY(from) - 34, y1 = noteY(to) - 34;
    double height = to == 0 ? 18 : 12;
    double bx = x0 + (x1 - x0) * hop;
    double by = y0 + (y1 - y0) * hop - height * std::sin(kPi * hop);
    double squash = hop < 0.12 || hop > 0.88 ? 0.8 : 1.0;
    ellipse(cr, bx, by, 6.5 / squash, 6.5 * squash);
    fillAndOutline(cr, palette::orange, 1.5);
    ellipse(cr, bx - 2, by - 2, 1.8, 1.8);
    setColour(cr, palette::white);
    cairo_fill(cr);
}

}  // namespace vm::datakit
