/*
 * Draws staves, clefs, notes and texts with cairo and, while a picture is being recorded, writes
 * down the same things as data. recordPicture points the thread's recording at a new description
 * for the length of the drawing; outside it the same functions only paint. A staff has to be drawn
 * before its clef and notes, which find it again by index. The description is in picture pixels,
 * so notationFaults can later check it without the drawing, both against the rules of notation and
 * against what each page view shows.
 */
#include "written_music.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace vm::datakit {

namespace {

// The description being written while a picture is drawn (one picture at a
// time on a thread; the data kit draws sets on several threads).
thread_local WrittenMusic* recording = nullptr;

// Indexed by half steps above C: the scale step from C = 0 to B = 6, or -1 for a black key, which
// has no step of its own.
constexpr std::array<int, 12> kNaturalStep{0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};

// Rounds down for negative a too, where plain division rounds towards zero: -1 by 12 gives -1, so
// the B below C4 falls into the octave below. b must be positive.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

bool inside(const Box& inner, const Box& outer) {
    constexpr double kSlack = 0.5;
    return inner.left >= outer.left - kSlack && inner.right <= outer.right + kSlack && inner.top >= outer.top - kSlack &&
           inner.bottom <= outer.bottom + kSlack;
}

// The description holds picture pixels, whatever the drawing's transform.
Box onPicture(cairo_t* cr, Box b) {
    // Two opposite corners are enough for a transform that shifts, scales or mirrors. They are
    // sorted again afterwards because a mirrored axis swaps them.
    double x0 = b.left, y0 = b.top, x1 = b.right, y1 = b.bottom;
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    return {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}
double yOnPicture(cairo_t* cr, double y) {
    double x = 0;
    cairo_user_to_device(cr, &x, &y);
    return y;
}

std::string describe(const Box& b) {
    std::ostringstream out;
    out << "(" << std::lround(b.left) << ", " << std::lround(b.top) << ")..(" << std::lround(b.right) << ", "
        << std::lround(b.bottom) << ")";
    return out.str();
}

}  // namespace

Box unite(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

RecordedPicture recordPicture(int width, int height, const std::function<void(cairo_t*)>& draw) {
    RecordedPicture picture;
    // The previous target is put back at the end, so a picture recorded inside another one's
    // drawing gets its own description and the outer one then carries on. The draw function has to
    // run on this thread, because recording is thread-local.
    WrittenMusic* outer = recording;
    recording = &picture.music;
    picture.rgba = renderRgba(width, height, draw);
    recording = outer;
    return picture;
}

// Steps count lines and spaces upwards from the lowest staff line, E4 = 0, which puts C4 at -2.
// For h = 6 the result is 1 (F4, to be raised) with sharps and 2 (G4, to be lowered) with flats.
int trebleStep(int h, bool flats) {
    const int octave = floorDiv(h, 12);
    const int within = h - 12 * octave;
    int step = kNaturalStep[static_cast<std::size_t>(within)];
    // Both neighbours of a black key within the octave are white, so neither lookup leaves the
    // table or meets another -1.
    if (step < 0) step = flats ? kNaturalStep[static_cast<std::size_t>(within + 1)] : kNaturalStep[static_cast<std::size_t>(within - 1)];
    return step + 7 * octave - 2;
}

// The way back from a step to its pitch without an accidental: step 0 is 4 half steps above C4,
// and step -3 is -1, the B below.
int naturalHalfSteps(int step) {
    static constexpr std::array<int, 7> kNaturalHalfSteps{0, 2, 4, 5, 7, 9, 11};
    const int fromC4 = step + 2;
    const int octave = floorDiv(fromC4, 7);
    return kNaturalHalfSteps[static_cast<std::size_t>(fromC4 - 7 * octave)] + 12 * octave;
}

std::string neededAccidental(int h, int step) {
    // The natural pitch of the step, in half steps above C4.
    static constexpr std::array<int, 7> kNaturalHalfSteps{0, 2, 4, 5, 7, 9, 11};
    const int fromC4 = step + 2;
    const int octave = floorDiv(fromC4, 7);
    const int natural = kNaturalHalfSteps[static_cast<std::size_t>(fromC4 - 7 * octave)] + 12 * octave;
    // For h = 6, step 2 has the natural 7 and needs a flat, while step 1 has the natural 5 and
    // needs a sharp. A pitch further away gives "?", which notationFaults reports as not writable.
    if (h == natural - 1) return "flat";
    if (h == natural + 1) return "sharp";
    return h == natural ? "" : "?";
}

Staff drawStaff(cairo_t* cr, double left, double right, double bottomLine, double gap, double lineWidth,
                const std::string& part) {
    cairo_set_line_width(cr, lineWidth);
    for (int l = 0; l < 5; ++l) {
        cairo_move_to(cr, left, bottomLine - l * gap);
        cairo_line_to(cr, right, bottomLine - l * gap);
    }
    cairo_stroke(cr);
    // The index stays -1 when nothing is recorded, and the clef functions test for that. Positions
    // here stay in drawing units; only the recorded copy is converted.
    Staff staff{-1, left, right, bottomLine, gap, part};
    if (recording) {
        WrittenStaff s;
        // A stroke lies half its width on either side of its path, so the outer lines add that
        // much above and below.
        s.lines = onPicture(cr, {left, bottomLine - 4 * gap - lineWidth / 2, right, bottomLine + lineWidth / 2});
        s.bottomLine = yOnPicture(cr, bottomLine);
        // Taken as a difference of two converted heights, so the transform's scale goes in and its
        // shift cancels out.
        s.gap = s.bottomLine - yOnPicture(cr, bottomLine - gap);
        s.part = part;
        recording->staves.push_back(s);
        // An index stays valid when the vector grows, where a pointer to the staff would not.
        staff.index = static_cast<int>(recording->staves.size()) - 1;
    }
    return staff;
}

Staff drawStaffUnderThePage(cairo_t* cr, double left, double right, double bottomLine, double gap, double lineWidth,
                            const std::string& part, const std::string& because) {
    const Staff staff = drawStaff(cr, left, right, bottomLine, gap, lineWidth, part);
    // The reason given here is what lets a staff without a clef pass notationFaults.
    if (recording && staff.index >= 0) recording->staves[static_cast<std::size_t>(staff.index)].noClefBecause = because;
    return staff;
}

void drawTrebleClef(cairo_t* cr, const Staff& staff, double x) {
    // From a space below the lowest line to one and a half above the top one.
    const Box box{x, staff.bottomLine - 5.5 * staff.gap, x + 2.6 * staff.gap, staff.bottomLine + 1.5 * staff.gap};
    drawFittedText(cr, Font::Serif, "\U0001D11E", box.left, box.top, box.right - box.left, box.bottom - box.top);
    if (recording && staff.index >= 0) {
        WrittenStaff& s = recording->staves[static_cast<std::size_t>(staff.index)];
        s.clef = "treble";
        // This is the space the sign is fitted into; notationFaults compares note heads with its
        // right edge.
        s.clefBox = onPicture(cr, box);
    }
}

WrittenNote drawStaffNote(cairo_t* cr, const Staff& staff, double x, int h, bool flats, const Head& head,
                          Colour colour) {
    WrittenNote n;
    n.staff = staff.index;
    n.halfStepsFromC4 = h;
    n.step = trebleStep(h, flats);
    n.x = x;
    n.y = staff.yOf(n.step);
    n.head = {x - head.rx, n.y - head.ry, x + head.rx, n.y + head.ry};
    setColour(cr, colour);
    // Ledger lines through or under the head, below the staff or above it.
    const double half = head.rx * 1.6;
    cairo_set_line_width(cr, std::max(1.0, staff.gap / 6));
    // Even steps are lines and the staff itself holds 0 to 8, so the first ledger lines are -2 and
    // 10. A note at step -3 hangs below line -2 and gets just that one, and notes at -1 or 9 get
    // none.
    for (int s = -2; s >= n.step; s -= 2) n.ledgerLines.push_back(staff.yOf(s));
    for (int s = 10; s <= n.step; s += 2) n.ledgerLines.push_back(staff.yOf(s));
    for (double y : n.ledgerLines) {
        cairo_move_to(cr, x - half, y);
        cairo_line_to(cr, x + half, y);
    }
    cairo_stroke(cr);
    n.accidental = neededAccidental(h, n.step);
    if (!n.accidental.empty()) {
        // The flat's belly sits on the note's line or space, the sharp centred on it.
        const double g = staff.gap;
        // The sign ends a quarter of a gap to the left of the head, so a wider head pushes it
        // further out.
        const double right = x - head.rx - 0.25 * g;
        n.accidentalBox = n.accidental == "flat" ? Box{right - 0.9 * g, n.y - 1.9 * g, right, n.y + 0.6 * g}
                                                 : Box{right - 0.9 * g, n.y - 1.3 * g, right, n.y + 1.3 * g};
        const Box& b = n.accidentalBox;
        drawFittedText(cr, Font::Serif, n.accidental == "flat" ? "\u266D" : "\u266F", b.left, b.top, b.right - b.left,
                       b.bottom - b.top);
    }
    ellipse(cr, x, n.y, head.rx, head.ry, head.angle);
    cairo_fill(cr);
    if (recording) {
        // The copy is converted to picture pixels while the returned note stays in drawing units,
        // so the caller can go on drawing with it.
        WrittenNote described = n;
        // A box without size serves to convert a single point.
        const Box centre = onPicture(cr, {n.x, n.y, n.x, n.y});
        described.x = centre.left;
        described.y = centre.top;
        described.head = onPicture(cr, n.head);
        described.accidentalBox = onPicture(cr, n.accidentalBox);
        // The ledger lines have to be in the same units as the recorded staff, because
        // notationFaults compares the two within half a pixel.
        for (double& y : described.ledgerLines) y = yOnPicture(cr, y);
        recording->notes.push_back(described);
    }
    return n;
}

// There is no cairo context here to convert with, so box must already be in picture pixels.
void recordElement(const std::string& what, const Box& box, const std::string& part, int staff) {
    if (recording) recording->elements.push_back({what, box, staff, part});
}

void drawNotedText(cairo_t* cr, Font font, const std::string& text, double cx, double cy, double size,
                   const std::string& part) {
    drawCentredText(cr, font, text, cx, cy, size);
    const InkBox ink = textInkBox(cr, font, text, size);
    // The measured ink is taken as centred on (cx, cy). The quotes mark the element as a text in a
    // fault message.
    recordElement("\"" + text + "\"",
                  onPicture(cr, {cx - ink.width / 2, cy - ink.height / 2, cx + ink.width / 2, cy + ink.height / 2}), part);
}

// Gives the part of a square picture that the window shows, in picture pixels from the top, when
// its lower left corner stands at (x, y) with y counted upwards. At (50, 410) only 355 pixels of
// height are left above the corner, so rows 669 to 1024 show. At (-260, -4) the view runs from 260
// to 1024 across and from 255 to 1020 down.
Box visiblePart(int side, double x, double y) {
    constexpr double kWindowWidth = 1124, kWindowHeight = 765;
    return {std::max(0.0, -x), std::max(0.0, side - (kWindowHeight - y)), std::min<double>(side, kWindowWidth - x),
            std::min<double>(side, side + y)};
}

const std::vector<PictureView>& pictureViews() {
    // The pages' own places: lessons 2 and 77 draw the "Silent Night" scores
    // with their lower left corner at (50, 410), the C4 score also 295 lower
    // under the G4 one (whose band then covers the excerpt below); lesson 102
    // draws the C4 score at (50, 0) with its cursor. Lesson 77 draws slide
    // picture 12 at x -260 and a copy of it at 351.
    static const std::vector<PictureView> kViews{
        {"Images38", 10, "lessons 2 and 77, the C4 score alone", visiblePart(1024, 50, 410), {"score"}, {"excerpt"}},
        {"Images38", 10, "lessons 2 and 77, under the G4 score", visiblePart(1024, 50, 115), {"score"}, {"excerpt"}},
        {"Images38", 10, "lesson 102 topic 8, with its cursor", visiblePart(1024, 50, 0), {"score", "excerpt"}},
        {"Images38", 11, "lessons 2 and 77, the G4 score", visiblePart(1024, 50, 410), {"score"}},
        {"Images42", 0, "lesson 77 topic 17, the left picture", visiblePart(1024, -260, -4), {"intervals"}},
        {"Images42", 0, "lesson 77 topic 17, the copy on the right", visiblePart(1024, 351, -4), {"intervals"}},
    };
    static const std::vector<PictureView> kAll = [] {
        // The views written out by hand come first, and the regular series are added once, when
        // the function is first called.
        std::vector<PictureView> views = kViews;
        // The slides at x -140 under the page's staff, the turning pictures at 351.
        for (int k = 0; k < 12; ++k)
            views.push_back({"Images41", k, "lesson 77, the inversion slides", visiblePart(1024, -140, -4), {"slide"}});
        // Picture 0 of this set is left out because it stands among the views above with the part
        // "intervals".
        for (int k = 1; k < 18; ++k)
            views.push_back({"Images42", k, "lesson 77 topic 17, turning the notes", visiblePart(1024, 351, -4),
                             {"turning"}});
        return views;
    }();
    return kAll;
    return kViews;
}

// Each fault is one sentence and an empty result means none was found. The first two loops check
// the music itself and the last one checks each view, so the same misplaced thing can be reported
// once for every page that shows it.
std::vector<std::string> notationFaults(const WrittenMusic& music, const std::vector<PictureView>& views) {
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < music.staves.size(); ++i) {
        const WrittenStaff& s = music.staves[i];
        const std::string staff = "staff " + std::to_string(i) + " " + describe(s.lines);
        if (s.clef.empty() && s.noClefBecause.empty()) faults.push_back(staff + ": no clef");
        if (!s.clef.empty()) {
            if (s.clefBox.left < s.lines.left - 1 || s.clefBox.right > s.lines.right)
                faults.push_back(staff + ": the clef " + describe(s.clefBox) + " is not at the staff");
            // A head counts as standing in the clef as soon as its left edge lies before the clef
            // box's right one.
            for (const WrittenNote& n : music.notes)
                if (n.staff == static_cast<int>(i) && n.head.left < s.clefBox.right)
                    faults.push_back(staff + ": a note at x " + std::to_string(std::lround(n.x)) + " stands in the clef");
        }
        if (s.timeSignature && !s.metred) faults.push_back(staff + ": a time signature on music without metre");
    }
    for (const WrittenNote& n : music.notes) {
        const std::string note = "the note " + std::to_string(n.halfStepsFromC4) + " half steps above C4 at x " +
                                 std::to_string(std::lround(n.x));
        if (n.staff < 0 || n.staff >= static_cast<int>(music.staves.size())) {
            faults.push_back(note + ": on no staff");
            continue;
        }
        const WrittenStaff& s = music.staves[static_cast<std::size_t>(n.staff)];
        // Every line between the staff and the note, each at its own height.
        std::vector<double> needed;
        // The lines are worked out again from the step instead of being taken from the note. With
        // the bottom line at 200 and a gap of 10, a note at step -4 needs lines at 210 and 220.
        // Only missing lines are reported, not extra ones.
        for (int step = -2; step >= n.step; step -= 2) needed.push_back(s.bottomLine - step * s.gap / 2);
        for (int step = 10; step <= n.step; step += 2) needed.push_back(s.bottomLine - step * s.gap / 2);
        for (double y : needed)
            if (std::none_of(n.ledgerLines.begin(), n.ledgerLines.end(), [y](double l) { return std::abs(l - y) < 0.5; }))
                faults.push_back(note + ": no ledger line at y " + std::to_string(std::lround(y)));
        // Half a pixel allows for rounding; neighbouring steps lie half a gap apart.
        if (std::abs(n.y - (s.bottomLine - n.step * s.gap / 2)) > 0.5) faults.push_back(note + ": off its step");
        const std::string accidental = neededAccidental(n.halfStepsFromC4, n.step);
        // "?" has to be caught first, or the message would ask for an accidental of that name.
        if (accidental == "?") faults.push_back(note + ": not writable on its step");
        else if (accidental != n.accidental)
            faults.push_back(note + ": needs " + (accidental.empty() ? "no accidental" : "a " + accidental) + ", has " +
                             (n.accidental.empty() ? "none" : n.accidental));
    }
    // Everything a page means to show lies inside what it shows.
    for (const PictureView& v : views) {
        auto shown = [&v](const std::string& part) {
            return std::find(v.parts.begin(), v.parts.end(), part) != v.parts.end();
        };
        auto check = [&](const std::string& what, const Box& b, const std::string& part) {
            // Parts that the view does not list are passed over, so one picture can hold material
            // for several pages.
            if (shown(part) && !inside(b, v.visible))
                faults.push_back(v.page + ": " + what + " " + describe(b) + " is outside " + describe(v.visible));
        };
        for (const WrittenStaff& s : music.staves) {
            // A staff may run on past the window's edge; it starts inside it.
            check("a staff's start", {s.lines.left, s.lines.top, s.lines.left + 1, s.lines.bottom}, s.part);
            if (!s.clef.empty()) check("a clef", s.clefBox, s.part);
        }
        for (const WrittenNote& n : music.notes) {
            const std::string& part = music.staves[static_cast<std::size_t>(n.staff)].part;
            check("a note head", n.head, part);
            if (!n.accidental.empty()) check("an accidental", n.accidentalBox, part);
        }
        for (const WrittenElement& e : music.elements) check(e.what, e.box, e.part);
        // A part meant for another page stays out of this one's view.
        auto away = [&](const std::string& what, const Box& b, const std::string& part) {
            const bool hidden = std::find(v.hidden.begin(), v.hidden.end(), part) != v.hidden.end();
            // Boxes that merely touch the edge count as apart. There is no slack here as there is
            // in the inside test, so a hidden part that reaches even slightly into the view is
            // reported.
            const bool apart = b.right <= v.visible.left || b.left >= v.visible.right || b.bottom <= v.visible.top ||
                               b.top >= v.visible.bottom;
            if (hidden && !apart) faults.push_back(v.page + ": " + what + " " + describe(b) + " meant for another page shows");
        };
        for (const WrittenStaff& s : music.staves) {
            away("a staff", s.lines, s.part);
            if (!s.clef.empty()) away("a clef", s.clefBox, s.part);
        }
        for (const WrittenNote& n : music.notes) {
            const std::string& part = music.staves[static_cast<std::size_t>(n.staff)].part;
            away("a note head", n.head, part);
            // A ledger line is recorded as a height only, so it gets a box one pixel high and as
            // wide as the head.
            for (double y : n.ledgerLines) away("a ledger line", {n.head.left, y - 0.5, n.head.right, y + 0.5}, part);
        }
        for (const WrittenElement& e : music.elements) away(e.what, e.box, e.part);
    }
    return faults;
}

}  // namespace vm::datakit
