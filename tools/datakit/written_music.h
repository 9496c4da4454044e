// Generated pictures that hold written music draw it through these routines,
// which also describe what they drew: the staves with their clefs, the notes
// with their ledger lines and accidentals, and the other marks. The data
// kit's notation check reads that description (and the pixels) the way a
// musician reads the page: a clef on every staff, ledger lines for every note
// off it, the accidentals the spelling needs, a time signature only for
// metred music, and everything inside the part of the picture a page shows.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "drawing.h"

namespace vm::datakit {

// Picture pixels, rows counted from the top.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};
Box unite(const Box& a, const Box& b);

struct WrittenStaff {
    Box lines;
    double bottomLine = 0, gap = 0;  // the lowest line's y; between two lines
    std::string clef;                // "treble", or empty
    Box clefBox;
    std::string noClefBecause;  // why a staff stands without a clef of its own
    bool timeSignature = false;
    bool metred = false;
    std::string part;  // which part of the picture it belongs to
};

struct WrittenNote {
    int staff = 0;
    int halfStepsFromC4 = 0;  // the pitch it writes
    int step = 0;             // staff steps above the lowest line (C4 is -2 on a treble staff)
    double x = 0, y = 0;      // the head's centre
    Box head;
    std::vector<double> ledgerLines;  // the y of each ledger line drawn through or under it
    std::string accidental;           // "flat", "sharp" or empty
    Box accidentalBox;
};

struct WrittenElement {
    std::string what;
    Box box;
    int staff = -1;
    std::string part;
};

struct WrittenMusic {
    std::vector<WrittenStaff> staves;
    std::vector<WrittenNote> notes;
    std::vector<WrittenElement> elements;
};

// Draws a picture on a transparent canvas, noting what the routines below
// draw; its pixels too (straight RGBA, top row first).
struct RecordedPicture {
    WrittenMusic music;
    std::vector<uint8_t> rgba;
};
RecordedPicture recordPicture(int width, int height, const std::function<void(cairo_t*)>& draw);

// A treble staff: five lines `gap` apart from left to right, the lowest (E4)
// at bottomLine. Returns its number in the picture's description.
struct Staff {
    int index = -1;
    double left = 0, right = 0, bottomLine = 0, gap = 0;
    std::string part;
    double yOf(int step) const { return bottomLine - step * gap / 2; }
};
Staff drawStaff(cairo_t* cr, double left, double right, double bottomLine, double gap, double lineWidth,
                const std::string& part);
// A staff whose clef the page draws over the picture (its reason noted).
Staff drawStaffUnderThePage(cairo_t* cr, double left, double right, double bottomLine, double gap, double lineWidth,
                            const std::string& part, const std::string& because);
// The treble clef with its left end at x, curling round G4's line.
void drawTrebleClef(cairo_t* cr, const Staff& staff, double x);

// A note head at x writing the pitch halfStepsFromC4, black keys spelled as
// the flat of the note above (or the sharp of the one below): its ledger
// lines (half as wide again as the head on each side), its accidental left of
// the head, then the head.
struct Head {
    double rx, ry, angle;
};
WrittenNote drawStaffNote(cairo_t* cr, const Staff& staff, double x, int halfStepsFromC4, bool flats, const Head& head,
                          Colour colour);

// Any other mark, with the box it takes.
void recordElement(const std::string& what, const Box& box, const std::string& part, int staff = -1);
// A centred text, drawn and noted.
void drawNotedText(cairo_t* cr, Font font, const std::string& text, double cx, double cy, double size,
                   const std::string& part);

// The pitch of the natural note on a staff step (0: E4 of a treble staff).
int naturalHalfSteps(int step);
// The staff step a pitch is written on (0: E4, the lowest line of a treble staff).
int trebleStep(int halfStepsFromC4, bool flats);
// The accidental a pitch written on a step needs, without a key signature.
std::string neededAccidental(int halfStepsFromC4, int step);

// Where a page shows a picture: the part of it inside the window, and which
// of its parts the page means to show there.
struct PictureView {
    std::string set;
    int picture = 0;  // archive order
    std::string page;
    Box visible;
    std::vector<std::string> parts;
    std::vector<std::string> hidden = {};  // parts meant for another page, wholly outside this one's view
};
// A picture of side `side` drawn with its lower left corner at window (x, y)
// in the 1124 x 765 window.
Box visiblePart(int side, double x, double y);
const std::vector<PictureView>& pictureViews();

// What a musician would stop at in a picture's description, one line each.
std::vector<std::string> notationFaults(const WrittenMusic& music, const std::vector<PictureView>& views);

}  // namespace vm::datakit
