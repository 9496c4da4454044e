// The cartoon teacher: a round-headed conductor in a blue jacket and a red bow
// tie, facing right (towards the coming notes) with his baton in his right
// hand. Each pose family is a 27-picture loop of small movements around one
// pose; the beating figure moves his baton from the beat (down) to the top.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "drawing.h"
#include "pictures.h"

namespace vm::datakit {

namespace {

constexpr double kPi = std::numbers::pi;
double radians(double degrees) { return degrees * kPi / 180.0; }

struct Pose {
    double sway = 0;        // degrees, leaning right when positive
    double bob = 0;         // pixels up
    double mouthOpen = 0.2; // 0 closed smile .. 1 wide open
    bool roundMouth = false;
    double eyesOpen = 1.0;  // 0 closed (happy arcs) .. 1 open
    double brows = 0;       // pixels raised
    double batonUpper = 20, batonFore = -25;  // right arm: degrees from the +x axis, y down
    double otherUpper = 100, otherFore = 80;  // left arm
    double kick = 0;        // degrees the front leg swings forward
    bool motionLines = false;
    double notesPhase = -1; // 0..1 floating notes from the mouth; negative: none
    double restPhase = -1;  // 0..1 a floating rest sign; negative: none
    double baseY = 0;       // offset of the whole figure downwards
    TeacherPart part = TeacherPart::whole;
    bool openMouth = false;  // a body with a hole where its mouth pictures go
};

void limb(cairo_t* cr, double x0, double y0, double angle1, double length1, double angle2, double length2,
          Colour sleeve, double* handX, double* handY) {
    double x1 = x0 + length1 * std::cos(radians(angle1)), y1 = y0 + length1 * std::sin(radians(angle1));
    double x2 = x1 + length2 * std::cos(radians(angle2)), y2 = y1 + length2 * std::sin(radians(angle2));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 13);
    cairo_stroke_preserve(cr);
    setColour(cr, sleeve);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    *handX = x2;
    *handY = y2;
}

void floatingNote(cairo_t* cr, double x, double y, double size, Colour colour) {
    ellipse(cr, x, y, 4.2 * size, 3.2 * size, -0.4);
    fillAndOutline(cr, colour, 1.2);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 1.6 * size);
    cairo_move_to(cr, x + 3.6 * size, y - 1 * size);
    cairo_line_to(cr, x + 3.6 * size, y - 15 * size);
    cairo_curve_to(cr, x + 6 * size, y - 11 * size, x + 11 * size, y - 10 * size, x + 9 * size, y - 4 * size);
    cairo_stroke(cr);
}

// The mouth alone, where the head of drawFigure puts it.
void drawMouth(cairo_t* cr, const Pose& p) {
    const double hx = 82, hy = 80;
    const double mx = hx + 12, my = hy + 14;
    if (p.part == TeacherPart::mouth) {
        // A mouth picture brings the skin around the mouth with it, so that it
        // also fills a body that leaves its mouth open (see drawFigure).
        cairo_save(cr);
        ellipse(cr, mx, my + 1, 11, 8);
        cairo_clip(cr);
        cairo_arc(cr, hx, hy, 30, 0, 2 * kPi);
        setColour(cr, palette::skin);
        cairo_fill(cr);
        ellipse(cr, hx + 22, hy + 10, 5, 3);
        setColour(cr, palette::cheek);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    if (p.roundMouth) {
        ellipse(cr, mx, my, 4 + 2 * p.mouthOpen, 4 + 4 * p.mouthOpen);
        fillAndOutline(cr, Colour{0.55, 0.12, 0.15}, 1.6);
    } else if (p.mouthOpen < 0.15) {
        cairo_arc(cr, mx, my - 5, 8, radians(30), radians(150));
        setColour(cr, palette::ink);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    } else {
        double open = 3 + 9 * p.mouthOpen;
        cairo_move_to(cr, mx - 9, my - 2);
        cairo_curve_to(cr, mx - 6, my + open, mx + 6, my + open, mx + 9, my - 2);
        cairo_close_path(cr);
        fillAndOutline(cr, Colour{0.55, 0.12, 0.15}, 1.6);
    }
}

void drawFigure(cairo_t* cr, const Pose& p) {
    const bool body = p.part != TeacherPart::mouth;
    const bool mouth = p.part != TeacherPart::body;
    cairo_save(cr);
    cairo_translate(cr, 0, p.baseY);
    // Lean around the feet.
    cairo_translate(cr, 80, 203);
    cairo_rotate(cr, radians(p.sway));
    cairo_translate(cr, -80, -203 - p.bob);
    if (!body) {
        drawMouth(cr, p);
        cairo_restore(cr);
        return;
    }

    // Legs and shoes: the back leg stands, the front leg may kick.
    auto leg = [&](double hipX, double angle) {
        double footX = hipX + 34 * std::sin(radians(angle)), footY = 168 + 34 * std::cos(radians(angle));
        cairo_move_to(cr, hipX, 166);
        cairo_line_to(cr, footX, footY);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        setColour(cr, palette::ink);
        cairo_set_line_width(cr, 14);
        cairo_stroke_preserve(cr);
        setColour(cr, palette::trousers);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
        ellipse(cr, footX + 5, footY + 1, 10, 5, radians(angle) * -0.8);
        fillAndOutline(cr, palette::ink, 1.5);
    };
    leg(70, 0);
    leg(90, p.kick);

    // The far arm goes behind the body.
    double handX, handY;
    limb(cr, 60, 122, p.otherUpper, 26, p.otherFore, 23, palette::jacket, &handX, &handY);
    cairo_arc(cr, handX, handY, 5.5, 0, 2 * kPi);
    fillAndOutline(cr, palette::skin, 1.5);

    // Body: a pear-shaped jacket with a white shirt front and the bow tie.
    cairo_move_to(cr, 62, 112);
    cairo_curve_to(cr, 44, 125, 46, 160, 54, 170);
    cairo_line_to(cr, 106, 170);
    cairo_curve_to(cr, 114, 160, 116, 125, 98, 112);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::jacket);
    cairo_move_to(cr, 72, 114);
    cairo_line_to(cr, 80, 150);
    cairo_line_to(cr, 88, 114);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::white, 1.5);
    cairo_move_to(cr, 80, 117);
    cairo_line_to(cr, 70, 111);
    cairo_line_to(cr, 70, 123);
    cairo_close_path(cr);
    cairo_move_to(cr, 80, 117);
    cairo_line_to(cr, 90, 111);
    cairo_line_to(cr, 90, 123);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::bowTie, 1.5);
    cairo_arc(cr, 80, 117, 2.6, 0, 2 * kPi);
    fillAndOutline(cr, palette::bowTie, 1.2);
    setColour(cr, palette::ink);
    for (double y : {138.0, 152.0}) {
        cairo_arc(cr, 97, y, 1.8, 0, 2 * kPi);
        cairo_fill(cr);
    }

    // Head: face, ears, hair tuft, eyes, cheeks, mouth.
    const double hx = 82, hy = 80;
    cairo_arc(cr, hx - 29, hy + 3, 7, 0, 2 * kPi);
    fillAndOutline(cr, palette::skin);
    cairo_arc(cr, hx, hy, 30, 0, 2 * kPi);
    fillAndOutline(cr, palette::skin);
    cairo_move_to(cr, hx - 24, hy - 14);
    cairo_curve_to(cr, hx - 22, hy - 40, hx + 8, hy - 42, hx + 14, hy - 27);
    cairo_curve_to(cr, hx + 10, hy - 40, hx + 24, hy - 38, hx + 26, hy - 20);
    cairo_curve_to(cr, hx + 14, hy - 28, hx - 8, hy - 26, hx - 24, hy - 14);
    cairo_close_path(cr);
    fillAndOutline(cr, palette::hair);
    // Eyes look to the right.
    for (double ex : {hx + 2.0, hx + 19.0}) {
        double ey = hy - 4;
        if (p.eyesOpen > 0.5) {
            ellipse(cr, ex, ey, 5, 6.5 * p.eyesOpen);
            fillAndOutline(cr, palette::white, 1.5);
            cairo_arc(cr, ex + 2, ey + 0.5, 2.6, 0, 2 * kPi);
            setColour(cr, palette::ink);
            cairo_fill(cr);
        } else {
            cairo_arc(cr, ex, ey + 1, 4.5, radians(200), radians(340));
            setColour(cr, palette::ink);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, ex - 5, ey - 10 - p.brows);
        cairo_curve_to(cr, ex - 2, ey - 13 - p.brows, ex + 2, ey - 13 - p.brows, ex + 5, ey - 10 - p.brows);
        setColour(cr, palette::hair);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    ellipse(cr, hx + 22, hy + 10, 5, 3);
    setColour(cr, palette::cheek);
    cairo_fill(cr);
    ellipse(cr, hx - 6, hy + 10, 5, 3);
    cairo_fill(cr);
    if (mouth) drawMouth(cr, p);
    if (p.openMouth) {
        // Drawn in front of its mouths, this body lets them show through a
        // hole where the mouth goes.
        cairo_save(cr);
        ellipse(cr, hx + 12, hy + 15, 10, 7);
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_restore(cr);
    }

    // Baton arm in front, with the baton continuing the forearm.
    limb(cr, 100, 122, p.batonUpper, 26, p.batonFore, 23, palette::jacket, &handX, &handY);
    double bx = handX + 34 * std::cos(radians(p.batonFore)), by = handY + 34 * std::sin(radians(p.batonFore));
    cairo_move_to(cr, handX, handY);
    cairo_line_to(cr, bx, by);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke(cr);
    cairo_move_to(cr, handX, handY);
    cairo_line_to(cr, bx, by);
    setColour(cr, palette::white);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_arc(cr, handX, handY, 6, 0, 2 * kPi);
    fillAndOutline(cr, palette::skin, 1.5);
    if (p.motionLines) {
        setColour(cr, palette::orange);
        cairo_set_line_width(cr, 2.5);
        for (int k = 0; k < 3; ++k) {
            double r = 50 + 7 * k;
            cairo_arc(cr, 100, 122, r, radians(p.batonFore - 75), radians(p.batonFore - 45));
            cairo_stroke(cr);
        }
    }
    cairo_restore(cr);

    // Things in the air do not lean with the figure.
    if (p.notesPhase >= 0) {
        for (int k = 0; k < 2; ++k) {
            double t = std::fmod(p.notesPhase + 0.5 * k, 1.0);
            double x = 112 + 60 * t, y = 92 + p.baseY - 70 * t - 8 * std::sin(t * 2 * kPi);
            floatingNote(cr, x, y, 1.0 - 0.35 * t, k == 0 ? palette::orange : palette::green);
        }
    }
    if (p.restPhase >= 0) {
        double y = 48 + p.baseY - 6 * std::sin(p.restPhase * 2 * kPi);
        setColour(cr, palette::jacket);
        drawFittedText(cr, Font::Serif, "\U0001D13D", 128, y - 22, 22, 44);
        setColour(cr, palette::ink);
        drawCentredText(cr, Font::SansBold, "z", 160, y - 20, 13);
        drawCentredText(cr, Font::SansBold, "z", 170, y - 32, 10);
    }
}

}  // namespace

void drawTeacherPose(cairo_t* cr, TeacherFamily family, int frame) {
    double phase = frame / 27.0;
    double wave = std::sin(2 * kPi * phase);
    Pose p;
    switch (family) {
        case TeacherFamily::Sing:
            p.sway = 3 * wave;
            p.bob = 1.5 + 1.5 * std::sin(4 * kPi * phase);
            p.mouthOpen = 0.55 + 0.35 * std::sin(4 * kPi * phase);
            p.eyesOpen = 1;
            p.brows = 2;
            p.batonUpper = 25 + 6 * wave;
            p.batonFore = -20 + 10 * wave;
            p.otherUpper = 135;
            p.otherFore = 170 - 10 * wave;
            p.notesPhase = phase;
            break;
        case TeacherFamily::Prepare:
            p.sway = -4 + 1.0 * wave;
            p.bob = 1 + 1.0 * wave;
            p.mouthOpen = 0.3 + 0.1 * wave;
            p.roundMouth = true;
            p.brows = 4;
            p.batonUpper = -50 + 4 * wave;
            p.batonFore = -100 + 4 * wave;
            p.otherUpper = 125;
            p.otherFore = 150;
            break;
        case TeacherFamily::Onset:
            p.sway = 6 + 1.0 * wave;
            p.bob = 3 + 1.0 * wave;
            p.mouthOpen = 0.9 + 0.1 * wave;
            p.brows = 3;
            p.batonUpper = 35 + 3 * wave;
            p.batonFore = 45 + 3 * wave;
            p.otherUpper = 165;
            p.otherFore = 195;
            p.kick = 40 + 4 * wave;
            p.motionLines = true;
            break;
        case TeacherFamily::Rest:
            p.sway = 0;
            p.bob = 0.8 * wave;
            p.mouthOpen = 0;
            p.eyesOpen = 0;
            p.batonUpper = 80;
            p.batonFore = 70;
            p.otherUpper = 100;
            p.otherFore = 85;
            p.restPhase = phase;
            break;
    }
    drawFigure(cr, p);
}

namespace {

// The lesson teacher's arms by pose: baton arm (upper, fore), other arm.
// Poses 1, 10 and 11 share one head position, since figures 6 and 7 (poses
// 10 and 11) talk with figure 1's mouths.
struct LessonArms {
    double batonUpper, batonFore, otherUpper, otherFore, sway, bob, brows;
};
constexpr std::array<LessonArms, kLessonTeacherPoses> kLessonArms{{
    {15, -35, 100, 80, 0, 0, 1},      // 0 explaining, baton raised a little
    {20, -20, 200, 235, 0, 0, 3},     // 1 pointing back to the staff
    {-20, -60, 160, 200, 1, 1, 4},    // 2 arms open
    {80, 70, 135, 250, -2, 0, 2},     // 3 hand to the chin, thinking
    {40, 10, 110, 100, 3, -1, 0},     // 4 leaning forward
    {-40, -80, 220, 260, 0, 2, 5},    // 5 cheering (a whole picture)
    {60, 60, 100, 80, 0, 0, 0},       // 6 resting
    {-10, -45, 150, 120, 2, 0, 2},    // 7 presenting
    {30, -60, 200, 160, -1, 1, 3},    // 8 beckoning
    {0, -90, 100, 80, 0, 0, 4},       // 9 baton straight up
    {20, -20, 120, 60, 0, 0, 2},      // 10 hand on the chest
    {20, -20, 175, 140, 0, 0, 5},     // 11 surprised, arm thrown up
}};

double mouthOpening(int mouth) {
    switch (mouth) {
        case 0: return 0.3;
        case 1: return 0.6;
        case 2: return 0.95;
        case 4: return 0.7;
        default: return 0.0;
    }
}

}  // namespace

void drawLessonTeacher(cairo_t* cr, int pose, TeacherPart part, int mouth) {
    const LessonArms& a = kLessonArms[static_cast<std::size_t>(std::clamp(pose, 0, kLessonTeacherPoses - 1))];
    Pose p;
    p.sway = a.sway;
    p.bob = a.bob;
    p.brows = a.brows;
    p.batonUpper = a.batonUpper;
    p.batonFore = a.batonFore;
    p.otherUpper = a.otherUpper;
    p.otherFore = a.otherFore;
    p.mouthOpen = mouthOpening(mouth);
    p.roundMouth = mouth == 4;
    p.eyesOpen = pose == 5 ? 0 : 1;
    p.part = part;
    p.openMouth = part == TeacherPart::body && (pose == 10 || pose == 11);
    drawFigure(cr, p);
}

void drawWalkingTeacher(cairo_t* cr, int frame) {
    Pose p;
    p.mouthOpen = 0;
    p.brows = 1;
    if (frame < 20) {
        // Twenty steps in: the legs swing in turn, the body bobs with them.
        const double step = std::sin(frame * kPi / 2.5);
        p.kick = 28 * step;
        p.bob = 3 * std::fabs(step);
        p.sway = 2 * step;
        p.otherUpper = 100 - 25 * step;
        p.otherFore = 80 - 20 * step;
        p.batonUpper = 60 + 25 * step;
        p.batonFore = 60 + 20 * step;
    } else {
        // Arrived: settles, then lifts the baton to the pose he talks in.
        const double t = std::min(1.0, (frame - 20) / 15.0);
        p.batonUpper = 60 + (15 - 60) * t;
        p.batonFore = 60 + (-35 - 60) * t;
        p.otherUpper = 100;
        p.otherFore = 80;
        p.bob = frame < 26 ? 1.5 * std::sin((frame - 20) * kPi / 6) : 0;
    }
    drawFigure(cr, p);
}

void drawBeatingTeacher(cairo_t* cr, int phase, int height) {
    double t = phase / 11.0;  // 0 on the beat (baton down) .. 1 at the top
    double eased = 0.5 - 0.5 * std::cos(kPi * t);
    Pose p;
    p.baseY = height - 210;
    p.mouthOpen = 0;
    p.eyesOpen = 1;
    p.brows = 2 * eased;
    p.bob = 2 * (1 - eased);
    p.batonUpper = 30 - 85 * eased;
    p.batonFore = 40 - 125 * eased;
    p.otherUpper = 110 + 15 * eased;
    p.otherFore = 90 + 40 * eased;
    drawFigure(cr, p);
}

}  // namespace vm::datakit
