// Lesson 1's picture sets. The order and the sizes come from the program's
// own tables (lessons/absolute_pitch/lesson_media.h), so the archives hold
// exactly what the lesson's loaders read.
#include <cairo.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "drawing.h"
#include "lessons/absolute_pitch/lesson_media.h"
#include "pictures.h"
#include "written_music.h"

namespace vm::datakit {

namespace {

constexpr double kPi = std::numbers::pi;

PictureSet setFromTable(const LessonPictureSet& table) {
    PictureSet set{std::string(table.archive), {}};
    for (std::size_t i = 0; i < table.pictures.size(); ++i)
        set.pictures.push_back({static_cast<int>(i), table.pictures[i].width, table.pictures[i].height, {}});
    return set;
}

// Talking shapes 0, 1, 2 and the closed mouth of rest kind 3.
constexpr int kMouthOfEntry[4] = {0, 1, 2, 3};

void microphone(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0;
    // Stand, then the grille on top.
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, cx, h * 0.55);
    cairo_line_to(cr, cx, h * 0.92);
    cairo_stroke(cr);
    ellipse(cr, cx, h * 0.94, w * 0.32, h * 0.04);
    fillAndOutline(cr, palette::grey);
    cairo_arc(cr, cx, h * 0.5, w * 0.3, 0, kPi);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    roundedRectangle(cr, cx - w * 0.2, h * 0.06, w * 0.4, h * 0.5, w * 0.2);
    fillAndOutline(cr, palette::grey);
    setColour(cr, palette::ink, 0.5);
    cairo_set_line_width(cr, 1.2);
    for (int k = 1; k < 6; ++k) {
        cairo_move_to(cr, cx - w * 0.17, h * (0.1 + 0.07 * k));
        cairo_line_to(cr, cx + w * 0.17, h * (0.1 + 0.07 * k));
        cairo_stroke(cr);
    }
}

// A strip of printed music: a staff with a clef and a run of notes.
void musicStrip(cairo_t* cr, int w, int h) {
    roundedRectangle(cr, 2, 2, w - 4, h - 4, 6);
    fillAndOutline(cr, palette::paper);
    const double top = h * 0.22, gap = h * 0.12;
    setColour(cr, palette::ink);
    const Staff staff = drawStaff(cr, 10, w - 10, top + 4 * gap, gap, 1.2, "strip");
    drawTrebleClef(cr, staff, 12);
    const int notes = std::max(4, w / 40);
    for (int k = 0; k < notes; ++k) {
        const double x = 60 + k * (w - 80.0) / notes;
        const int step = k * 5 % 9;  // on the staff, from E4 to F5
        const double y = staff.yOf(step);
        drawStaffNote(cr, staff, x, naturalHalfSteps(step), false, {gap * 0.62, gap * 0.45, -0.35}, palette::ink);
        cairo_set_line_width(cr, 1.2);
        cairo_move_to(cr, x + gap * 0.55, y);
        cairo_line_to(cr, x + gap * 0.55, y - gap * 3.2);
        cairo_stroke(cr);
        if (k % 4 == 3) {
            cairo_move_to(cr, x + 22, top);
            cairo_line_to(cr, x + 22, top + 4 * gap);
            cairo_stroke(cr);
        }
    }
}

void magnifier(cairo_t* cr, int w, int h) {
    const double r = std::min(w, h) * 0.3;
    cairo_move_to(cr, w * 0.58, h * 0.58);
    cairo_line_to(cr, w * 0.9, h * 0.9);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 9);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    cairo_arc(cr, w * 0.4, h * 0.4, r, 0, 2 * kPi);
    setColour(cr, palette::sky, 0.55);
    cairo_fill_preserve(cr);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

// A ring drawn round a word or a number to pick it out, open in the middle
// so that what it rings shows through.
void highlightRing(cairo_t* cr, int w, int h) {
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, (w - 12) / 2.0, (h - 10) / 2.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    setColour(cr, palette::red);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void lessonPicture(cairo_t* cr, int index, int w, int h) {
    switch (index) {
        case 1: microphone(cr, w, h); return;
        case 2:
        case 9: musicStrip(cr, w, h); return;
        case 14: highlightRing(cr, w, h); return;
        case 16: magnifier(cr, w, h); return;
        default: drawNeutralFrame(cr, w, h); return;
    }
}

// The title card the archive opens with.
void titleCard(cairo_t* cr, int w, int h) {
    roundedRectangle(cr, 4, 4, w - 8, h - 8, 18);
    fillAndOutline(cr, palette::paper, 3);
    setColour(cr, palette::jacket);
    drawCentredText(cr, Font::SerifBold, "Velmaroc", w / 2.0, h * 0.4, 64);
    setColour(cr, palette::ink);
    drawCentredText(cr, Font::Serif, "Absolute and relative pitch", w / 2.0, h * 0.62, 28);
}

// ---- "Images37" ----

// The vertical pitch ladder of the large pictures: x positions of the
// ladder and the heights of its steps (picture coordinates, y down).
void ladder(cairo_t* cr, double x, double yBottom, double yTop, int steps, bool labels19) {
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x, yBottom);
    cairo_line_to(cr, x, yTop);
    cairo_stroke(cr);
    static const char* twelve[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B", "C"};
    static const char* nineteen[] = {"C",  "C#", "Db", "D",  "D#", "Eb", "E", "E#", "F",  "F#",
                                     "Gb", "G",  "G#", "Ab", "A",  "A#", "Bb", "B", "B#", "C"};
    for (int k = 0; k <= steps; ++k) {
        const double y = yBottom + (yTop - yBottom) * k / steps;
        const bool extra = labels19 && std::string(nineteen[k]).size() > 1;
        setColour(cr, extra ? palette::red : palette::jacket);
        cairo_set_line_width(cr, 2);
        cairo_move_to(cr, x - 40, y);
        cairo_line_to(cr, x + 40, y);
        cairo_stroke(cr);
        setColour(cr, palette::ink);
        drawCentredText(cr, Font::SansBold, labels19 ? nineteen[k] : twelve[k], x + 80, y, 20);
    }
}

void octaveDivision(cairo_t* cr, int w, int h, int steps) {
    // The visible part of a background picture is its lower left; the
    // ladder stands there.
    ladder(cr, 220, h - 60, h - 700, steps, steps == 19);
    setColour(cr, palette::ink);
    drawCentredText(cr, Font::SansBold,
                    steps == 12 ? "12 equal half steps in an octave" : "19 equal steps in an octave", 520, h - 730,
                    26);
    (void)w;
}

void octaveSpan(cairo_t* cr, int w, int h) {
    // A bracket spanning the picture's height: one octave.
    setColour(cr, palette::orange);
    cairo_set_line_width(cr, 8);
    cairo_move_to(cr, w * 0.3, 10);
    cairo_line_to(cr, w * 0.15, 10);
    cairo_line_to(cr, w * 0.15, h - 10);
    cairo_line_to(cr, w * 0.3, h - 10);
    cairo_stroke(cr);
    setColour(cr, palette::ink);
    drawCentredText(cr, Font::SansBold, "1 octave", w * 0.62, h / 2.0, 34);
}

// Bands of the large pictures, in picture coordinates of the visible part:
// the picture is drawn at (50, 100), so window height y is row 1124 - y.
double row(double windowY) { return 1124.0 - windowY; }

void band(cairo_t* cr, double yLow, double yHigh, Colour colour, double alpha, const std::string& name) {
    cairo_rectangle(cr, 100, row(yHigh), 650, row(yLow) - row(yHigh));
    setColour(cr, colour, alpha);
    cairo_fill(cr);
    setColour(cr, palette::ink);
    drawCentredText(cr, Font::SansBold, name, 820, (row(yLow) + row(yHigh)) / 2, 26);
}

void pitchLine(cairo_t* cr, double y, const std::string& label) {
    setColour(cr, palette::red);
    cairo_set_line_width(cr, 5);
    cairo_move_to(cr, 140, row(y));
    cairo_line_to(cr, 720, row(y));
    cairo_stroke(cr);
    setColour(cr, palette::red);
    drawCentredText(cr, Font::SansBold, label, 430, row(y) - 22, 22);
}

void noteLine(cairo_t* cr, double y) {
    setColour(cr, palette::ink, 0.7);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 100, row(y));
    cairo_line_to(cr, 750, row(y));
    cairo_stroke(cr);
}

void bandsPicture(cairo_t* cr, int kind) {
    // C4 at window height 300, C#4 at 460; the border between them at 380.
    switch (kind) {
        case 1:  // a pitch just above the border belongs to C#4
            band(cr, 220, 380, palette::sky, 0.6, "C4");
            band(cr, 380, 540, palette::yellow, 0.6, "C#4");
            noteLine(cr, 300);
            noteLine(cr, 460);
            pitchLine(cr, 386, "the sounded pitch");
            return;
        case 2:  // the yellow band of C#4
            band(cr, 380, 540, palette::yellow, 0.8, "C#4");
            noteLine(cr, 300);
            noteLine(cr, 460);
            pitchLine(cr, 386, "the sounded pitch");
            return;
        case 3:  // quarter-tone bands
            band(cr, 220, 340, palette::sky, 0.6, "C4");
            band(cr, 340, 420, palette::green, 0.5, "between C and C#");
            band(cr, 420, 540, palette::yellow, 0.6, "C#4");
            noteLine(cr, 300);
            noteLine(cr, 380);
            noteLine(cr, 460);
            return;
        case 4:  // a pitch exactly in the middle
            band(cr, 220, 380, palette::sky, 0.6, "C4");
            band(cr, 380, 540, palette::yellow, 0.6, "C#4");
            noteLine(cr, 300);
            noteLine(cr, 460);
            pitchLine(cr, 380, "exactly in the middle");
            return;
        case 5:  // a keyboard tuned in half steps
            for (int k = 0; k < 14; ++k) {
                cairo_rectangle(cr, 100 + k * 50, row(560), 48, 260);
                fillAndOutline(cr, palette::white, 2);
            }
            for (int k = 0; k < 13; ++k) {
                if (k % 7 == 2 || k % 7 == 6) continue;
                cairo_rectangle(cr, 134 + k * 50, row(560), 30, 160);
                fillAndOutline(cr, palette::ink, 1);
            }
            setColour(cr, palette::ink);
            drawCentredText(cr, Font::SansBold, "tuned in half steps", 450, row(250), 28);
            return;
        default:  // narrowed bands around the notes
            band(cr, 270, 330, palette::sky, 0.7, "C4");
            band(cr, 430, 490, palette::yellow, 0.7, "C#4");
            noteLine(cr, 300);
            noteLine(cr, 460);
            return;
    }
}

void productPicture(cairo_t* cr, int w, int h) {
    roundedRectangle(cr, 20, 40, w - 40, h - 80, 30);
    fillAndOutline(cr, palette::jacket, 4);
    roundedRectangle(cr, 50, 80, w - 100, h - 220, 16);
    fillAndOutline(cr, palette::paper, 3);
    setColour(cr, palette::jacket);
    drawCentredText(cr, Font::SerifBold, "Velmaroc", w / 2.0, h * 0.36, 72);
    setColour(cr, palette::ink);
    drawCentredText(cr, Font::Serif, "ear and singing training", w / 2.0, h * 0.52, 30);
    setColour(cr, palette::white);
    drawCentredText(cr, Font::SansBold, "absolute and relative pitch", w / 2.0, h * 0.82, 28);
}

}  // namespace

PictureSet imageSet0() {
    PictureSet set = setFromTable(absolute_pitch::media.imageSet0);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        PictureSpec& p = set.pictures[i];
        const int w = p.width, h = p.height;
        if (i == 0) {
            p.draw = [w, h](cairo_t* cr) { titleCard(cr, w, h); };
        } else if (i <= 25) {
            // Figure f: its body, then its four mouths.
            const int figure = static_cast<int>(i - 1) / 5, k = static_cast<int>(i - 1) % 5;
            p.draw = [figure, k](cairo_t* cr) {
                if (k == 0) drawLessonTeacher(cr, figure, TeacherPart::body, 3);
                else drawLessonTeacher(cr, figure, TeacherPart::mouth, kMouthOfEntry[k - 1]);
            };
        } else if (i <= 30) {
            // Whole pictures: #30 is figure 5; #26..#29 four further poses.
            const int pose = i == 30 ? 5 : static_cast<int>(i) - 20;
            p.draw = [pose](cairo_t* cr) { drawLessonTeacher(cr, pose, TeacherPart::whole, pose == 5 ? 2 : 3); };
        } else {
            const int index = static_cast<int>(i) - 31;
            p.draw = [index, w, h](cairo_t* cr) { lessonPicture(cr, index, w, h); };
        }
    }
    return set;
}

PictureSet imageSet1() {
    PictureSet set = setFromTable(absolute_pitch::media.imageSet1);
    for (std::size_t i = 0; i < set.pictures.size(); ++i)
        set.pictures[i].draw = [i](cairo_t* cr) { drawWalkingTeacher(cr, static_cast<int>(i)); };
    return set;
}

PictureSet imageSet14() {
    PictureSet set = setFromTable(absolute_pitch::media.imageSet14);
    set.pictures[0].draw = [](cairo_t* cr) { drawLessonTeacher(cr, 10, TeacherPart::body, 3); };
    set.pictures[1].draw = [](cairo_t* cr) { drawLessonTeacher(cr, 11, TeacherPart::body, 3); };
    set.pictures[2].draw = [](cairo_t* cr) { drawLessonTeacher(cr, 10, TeacherPart::mouth, 4); };
    return set;
}

PictureSet imageSet37() {
    PictureSet set = setFromTable(absolute_pitch::media.imageSet37);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        PictureSpec& p = set.pictures[i];
        const int w = p.width, h = p.height;
        if (i == 0 || i == 1) p.draw = [i, w, h](cairo_t* cr) { octaveDivision(cr, w, h, i == 0 ? 12 : 19); };
        else if (i == 2) p.draw = [w, h](cairo_t* cr) { octaveSpan(cr, w, h); };
        else if (i == 9) p.draw = [w, h](cairo_t* cr) { productPicture(cr, w, h); };
        else p.draw = [i](cairo_t* cr) { bandsPicture(cr, static_cast<int>(i) - 2); };
    }
    return set;
}

}  // namespace vm::datakit
