// Lesson 2's own picture sets: the learning box of its Welcome page and the
// two "Silent Night" scores ("Images38"), and the arrow and flute pictures
// ("Images44", whose first four pictures are lesson 78's). The order and the
// sizes come from the program's own tables (lessons/instructions/
// lesson_media.h), so the archives hold exactly what the lesson's loaders
// read.
#include <cairo.h>

#include <array>
#include <cmath>
#include <string>

#include "drawing.h"
#include "lessons/instructions/lesson_media.h"
#include "narration.h"
#include "pictures.h"
#include "written_music.h"

namespace vm::datakit {

namespace {


// ---- "Images38" ----

// One card of the learning box.
void card(cairo_t* cr, double x, double y, double w, double h, Colour colour) {
    roundedRectangle(cr, x, y, w, h, w * 0.08);
    fillAndOutline(cr, colour, 1.5);
}

// The box of five bins, seen from the front, with `cards[b]` cards standing
// in bin b; stage 0 is the closed box of the opening picture.
void learningBox(cairo_t* cr, int w, int h, const std::array<int, 5>& cards, bool withLid) {
    const double left = w * 0.06, right = w * 0.94, bottom = h * 0.80, top = h * 0.45;
    const double bin = (right - left) / 5;
    for (int b = 0; b < 5; ++b) {
        for (int c = 0; c < cards[static_cast<std::size_t>(b)]; ++c) {
            const double x = left + b * bin + bin * 0.12 + c * bin * 0.1;
            card(cr, x, top - h * 0.12 + c * 3, bin * 0.5, h * 0.3, c % 2 ? palette::paper : palette::yellow);
        }
    }
    roundedRectangle(cr, left, top, right - left, bottom - top, 8);
    fillAndOutline(cr, palette::orange, 3);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    for (int b = 1; b < 5; ++b) {
        cairo_move_to(cr, left + b * bin, top);
        cairo_line_to(cr, left + b * bin, bottom);
    }
    cairo_stroke(cr);
    for (int b = 0; b < 5; ++b)
        drawCentredText(cr, Font::SansBold, std::to_string(b + 1), left + (b + 0.5) * bin, (top + bottom) / 2, 28);
    if (withLid) {
        roundedRectangle(cr, left - 6, top - h * 0.10, right - left + 12, h * 0.10, 6);
        fillAndOutline(cr, palette::jacket, 3);
        setColour(cr, palette::white);
        drawCentredText(cr, Font::SansBold, "Learning Box", w / 2.0, top - h * 0.05, 30);
    }
}

// The nine backgrounds of the card animation. The program draws them at
// (130, 221) and its cards (blue lines from (x, 497) to (x + 30, 587))
// over them, so a window point (x, y) is the picture's column x - 130 and
// row 733 - y: the box's floor lies at window y 497, and compartment c holds
// the card places x 210 + 84(c - 1) .. 250 + 84(c - 1). Each background
// marks the compartment the story is about (kind 4 is never shown).
double columnOf(double windowX) { return windowX - 130.0; }
double rowOf(double windowY) { return 733.0 - windowY; }

void cardBoxBackground(cairo_t* cr, int kind) {
    constexpr double kFloor = 497, kBack = 575, kFront = 440;
    const int focus = kind <= 4 ? (kind == 2 ? 2 : 1) : std::min(kind - 3, 5);
    for (int c = 1; c <= 5; ++c) {
        const double left = columnOf(204 + 84 * (c - 1)), right = columnOf(288 + 84 * (c - 1));
        // The compartment's back wall, lit for the one the story is about.
        cairo_rectangle(cr, left, rowOf(kBack), right - left, rowOf(kFloor) - rowOf(kBack));
        setColour(cr, c == focus ? palette::yellow : palette::paper, c == focus ? 0.7 : 0.9);
        cairo_fill(cr);
        // The front below the floor with the compartment's number.
        cairo_rectangle(cr, left, rowOf(kFloor), right - left, rowOf(kFront) - rowOf(kFloor));
        setColour(cr, palette::orange);
        cairo_fill_preserve(cr);
        setColour(cr, palette::ink);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        drawCentredText(cr, Font::SansBold, std::to_string(c), (left + right) / 2, (rowOf(kFloor) + rowOf(kFront)) / 2,
                        24);
    }
    // The floor and the dividers.
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, columnOf(204), rowOf(kFloor));
    cairo_line_to(cr, columnOf(624), rowOf(kFloor));
    for (int d = 0; d <= 5; ++d) {
        cairo_move_to(cr, columnOf(204 + 84 * d), rowOf(kBack));
        cairo_line_to(cr, columnOf(204 + 84 * d), rowOf(kFront));
    }
    cairo_stroke(cr);
    // The rule the step shows: right answers move on, a wrong one goes back.
    const char* caption = kind == 2 ? "correct: into the next bin" : kind == 3 ? "error: back to the end" : nullptr;
    if (kind == 9) caption = "all cards learned";
    if (caption) {
        setColour(cr, kind == 3 ? palette::red : palette::green);
        drawCentredText(cr, Font::SansBold, caption, columnOf(414), rowOf(410), 22);
    }
}

// The score pictures stand with their foot at y 410, so only their lowest
// 355 rows lie in the window (the first slides 295 down to make room for the
// second): the band sits in those rows, below the page's title.
constexpr double kScoreBandTop = 764;

// A score band of the "Silent Night" phrase starting on C4 or G4: a treble
// staff with its clef, the notes spaced as the clip plays them (3.19 px a
// frame) with ledger lines below the staff where they need them, and the
// half steps between neighbours in red. Transparent but for the bands.
void scoreBand(cairo_t* cr, double yTop, int firstHalfSteps, double width) {
    struct Step {
        int halfSteps;  // from the previous note
        double eighths;
    };
    static constexpr std::array<Step, 14> kPhrase{{{0, 1.5}, {2, 0.5}, {-2, 1}, {-3, 3}, {3, 1.5}, {2, 0.5}, {-2, 1},
                                                   {-3, 3}, {10, 2}, {0, 1}, {-3, 3}, {1, 2}, {0, 1}, {-5, 3}}};
    const double spacing = 8.0;  // between staff lines
    const double bottomLine = yTop + 80;
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_rectangle(cr, 0, yTop - 10, width, 112);
    cairo_fill(cr);
    setColour(cr, palette::ink);
    const Staff staff = drawStaff(cr, 20, width - 20, bottomLine, spacing, 1.5, "score");
    drawTrebleClef(cr, staff, 24);
    // An eighth lasts about 8.6 frames of the clip (0.4 s).
    const double pxPerEighth = 3.19 * 8.6;
    double x = 60;
    int pitch = firstHalfSteps;
    for (const Step& s : kPhrase) {
        pitch += s.halfSteps;
        drawStaffNote(cr, staff, x, pitch, false, {6.5, 4.8, -0.35}, palette::ink);
        if (s.halfSteps != 0) {
            setColour(cr, palette::red);
            drawNotedText(cr, Font::SansBold, std::to_string(s.halfSteps), x, yTop + 2, 14, "score");
        }
        x += s.eighths * pxPerEighth;
    }
}

// Lesson 102 shows the C4 score at (50, 0) while the clip plays and runs a
// cursor up from y 450 to 650 at x 160 + 3.19 per frame since the clip's
// start (46.44 ms frames). Its own band under that cursor spaces each note
// by when the clip sounds it, so the cursor meets every note as it is heard;
// the clip is timed by its strictest row, as the narration makes it.
// Lessons 2 and 77 show this picture from y 410 and from y 115 under the G4
// score, which it would cover (it is drawn first): so the band keeps to the
// rows only lesson 102 shows, just above the cursor's top (y 651..694 there,
// under the page title's rule), the cursor pointing up at the note it plays.
constexpr double kCursorScoreLeft = 50, kCursorStart = 160, kCursorPixelsPerFrame = 3.19;
constexpr double kFrameSeconds = 0.0464399;
double cursorColumn(double seconds) {
    return kCursorStart + kCursorPixelsPerFrame * seconds / kFrameSeconds - kCursorScoreLeft;
}
double cursorRow(double windowY) { return 1024.0 - windowY; }

void cursorScoreBand(cairo_t* cr) {
    const double limit = narrationLimitSeconds("SilentNightC4.ogg");
    const double eighth = silentNightEighthSeconds(limit);
    constexpr double kBottomLine = 665, kStep = 2.5;  // E4's line; a staff step
    const double right = cursorColumn(silentNightLengthSeconds(limit)) + 10;
    cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
    cairo_rectangle(cr, 5, cursorRow(694), right + 5, cursorRow(651) - cursorRow(694));
    cairo_fill(cr);
    setColour(cr, palette::ink);
    drawNotedText(cr, Font::SansBold, "Silent Night", 46, cursorRow(kBottomLine + 4 * kStep), 11, "excerpt");
    const Staff staff = drawStaff(cr, 84, right, cursorRow(kBottomLine), 2 * kStep, 1.2, "excerpt");
    drawTrebleClef(cr, staff, 86);
    double at = 0, sinceBar = 0;
    for (const SilentNightNote& n : silentNightPhrase()) {
        const double x = cursorColumn(at), y = staff.yOf(trebleStep(n.fromFirst, false));
        // How long it sounds, behind the head.
        setColour(cr, palette::sky, 0.8);
        const double length = cursorColumn(at + n.eighths * eighth * 0.95) - x;
        cairo_rectangle(cr, x, y - 1.5, length, 3);
        cairo_fill(cr);
        recordElement("a length bar", {x, y - 1.5, x + length, y + 1.5}, "excerpt", staff.index);
        drawStaffNote(cr, staff, x, n.fromFirst, false, {3.2, 2.3, -0.35}, palette::ink);
        at += n.eighths * eighth;
        sinceBar += n.eighths;
        if (sinceBar >= 6 && at < silentNightLengthSeconds(limit) - 0.5) {  // six eighths a bar
            sinceBar -= 6;
            setColour(cr, palette::ink);
            cairo_set_line_width(cr, 1.2);
            cairo_move_to(cr, cursorColumn(at) - 2, staff.yOf(0));
            cairo_line_to(cr, cursorColumn(at) - 2, staff.yOf(8));
            cairo_stroke(cr);
            recordElement("a bar line", {cursorColumn(at) - 3, staff.yOf(8), cursorColumn(at) - 1, staff.yOf(0)},
                          "excerpt", staff.index);
        }
    }
}

// ---- "Images44" ----

// The bull's-eye target with the arrow's path to it: kind 1 straight
// within the tolerance, 2 moving away from the centre line, 3 the distance
// kept as the cumulated error. The small picture shows the whole target;
// of the large one only the lowest 138 rows lie inside the window, so its
// path runs there.
void arrowPath(cairo_t* cr, double x0, double x1, double centre, double span, int kind) {
    // The tolerance about the centre line.
    setColour(cr, palette::green, 0.25);
    cairo_rectangle(cr, x0, centre - span * 0.12, x1 - x0, span * 0.24);
    cairo_fill(cr);
    setColour(cr, palette::grey);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, x0, centre);
    cairo_line_to(cr, x1, centre);
    cairo_stroke(cr);
    const double away = kind == 1 ? 0.0 : -span * 0.45;
    const double bend = x0 + (x1 - x0) * 0.35;
    if (kind == 3) {
        setColour(cr, palette::red, 0.3);
        cairo_move_to(cr, bend, centre);
        cairo_line_to(cr, x1, centre + away);
        cairo_line_to(cr, x1, centre);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    setColour(cr, kind == 1 ? palette::green : palette::red);
    cairo_set_line_width(cr, std::max(3.0, span / 14));
    cairo_move_to(cr, x0, centre);
    cairo_line_to(cr, bend, centre);
    cairo_line_to(cr, x1, centre + away);
    cairo_stroke(cr);
    // The arrow head.
    const double head = span * 0.12;
    cairo_move_to(cr, x1, centre + away);
    cairo_line_to(cr, x1 - head, centre + away - head * 0.6);
    cairo_line_to(cr, x1 - head, centre + away + head * 0.6);
    cairo_close_path(cr);
    cairo_fill(cr);
}

void target(cairo_t* cr, double cx, double cy, double r) {
    for (int ring = 4; ring >= 1; --ring) {
        ellipse(cr, cx, cy, r * ring / 4, r * ring / 4);
        fillAndOutline(cr, ring % 2 ? palette::red : palette::white, 2);
    }
}

void smallArrowPicture(cairo_t* cr, int w, int h, int kind) {
    target(cr, w * 0.82, h * 0.5, w * 0.14);
    arrowPath(cr, w * 0.05, w * 0.7, h * 0.5, h * 0.5, kind);
}

void largeArrowPicture(cairo_t* cr, int w, int h, int kind) {
    const double top = h - 138.0;  // the rows the window shows
    const double centre = top + 69.0;
    target(cr, w * 0.6, centre, 50);
    arrowPath(cr, 10, w * 0.55, centre, 120, kind);
    if (kind == 3) {
        setColour(cr, palette::red);
        drawCentredText(cr, Font::SansBold, "cumulated error", w * 0.75, centre, 26);
    }
}

// The flute on a hot day, picture k of 8: six phases of the flute as the sun
// grows and the pipe grows a little longer, then the top picture and the
// overlay.
void flutePicture(cairo_t* cr, int w, int h, int k) {
    if (k <= 6) {
        const double heat = (k - 1) / 5.0;
        setColour(cr, palette::yellow, 0.9);
        ellipse(cr, w * 0.85, h * 0.15, w * (0.05 + 0.05 * heat), w * (0.05 + 0.05 * heat));
        cairo_fill(cr);
        roundedRectangle(cr, w * 0.1, h * 0.5, w * (0.6 + 0.02 * heat), h * 0.04, h * 0.02);
        fillAndOutline(cr, palette::grey, 3);
        for (int hole = 0; hole < 6; ++hole) {
            setColour(cr, palette::ink);
            ellipse(cr, w * (0.3 + hole * 0.06), h * 0.52, w * 0.008, w * 0.008);
            cairo_fill(cr);
        }
    } else if (k == 7) {
        setColour(cr, palette::sky, 0.6);
        cairo_rectangle(cr, w * 0.05, h * 0.05, w * 0.9, h * 0.2);
        cairo_fill(cr);
        setColour(cr, palette::ink);
        drawCentredText(cr, Font::SansBold, "A hot day", w / 2.0, h * 0.15, 48);
    } else {
        setColour(cr, palette::red, 0.8);
        cairo_set_line_width(cr, 6);
        roundedRectangle(cr, w * 0.08, h * 0.45, w * 0.7, h * 0.14, 12);
        cairo_stroke(cr);
    }
}

}  // namespace

PictureSet imageSet38() {
    PictureSet set = pictureSetFromTable(instructions::media.imageSet38);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        PictureSpec& p = set.pictures[i];
        const int w = p.width, h = p.height;
        if (i == 0) {
            p.draw = [w, h](cairo_t* cr) { learningBox(cr, w, h, {3, 0, 0, 0, 0}, true); };
        } else if (i <= 9) {
            p.draw = [i](cairo_t* cr) { cardBoxBackground(cr, static_cast<int>(i)); };
        } else if (i == 10) {
            // From C4, and the excerpt lesson 102's cursor runs over.
            p.draw = [w](cairo_t* cr) {
                scoreBand(cr, kScoreBandTop, 0, w);
                cursorScoreBand(cr);
            };
        } else {
            p.draw = [w](cairo_t* cr) { scoreBand(cr, kScoreBandTop, 7, w); };  // from G4
        }
    }
    return set;
}

PictureSet imageSet44() {
    PictureSet set = pictureSetFromTable(instructions::media.imageSet44);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        PictureSpec& p = set.pictures[i];
        const int w = p.width, h = p.height;
        if (i <= 2) {
            p.draw = [i](cairo_t* cr) { drawLearningBoxCard(cr, static_cast<int>(i) + 1); };
        } else if (i == 3) {
            p.draw = drawIntervalSingingScreen;
        } else if (i <= 6) {
            const int kind = static_cast<int>(i) - 3;
            p.draw = [w, h, kind](cairo_t* cr) { smallArrowPicture(cr, w, h, kind); };
        } else if (i <= 9) {
            const int kind = static_cast<int>(i) - 6;
            p.draw = [w, h, kind](cairo_t* cr) { largeArrowPicture(cr, w, h, kind); };
        } else {
            const int k = static_cast<int>(i) - 9;
            p.draw = [w, h, k](cairo_t* cr) { flutePicture(cr, w, h, k); };
        }
    }
    return set;
}

}  // namespace vm::datakit
