// Image set 7: the staff and note sprites of the song screens. Geometry
// follows where the screens place each sprite: a note sprite's head centre
// lies 20 px below its reference height (row 53 of 67, column 20), its stem
// on column 27 reaches the beam height (row 4); a rest sits around the middle
// of its sprite. Variants 0, 1, 2 are the coming, current and sung colours.
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "drawing.h"
#include "pictures.h"

namespace vm::datakit {

namespace {

constexpr double kPi = std::numbers::pi;

constexpr std::array<Colour, 4> kVariantColours = {palette::coming, palette::current, palette::sung,
                                                   palette::fourthVoice};

// --- Clefs, key and time signatures -------------------------------------

void trebleClef(cairo_t* cr) {
    setColour(cr, palette::ink);
    drawFittedText(cr, Font::Serif, "\U0001D11E", 6, 2, 74, 132);
}

void bassClef(cairo_t* cr) {
    setColour(cr, palette::ink);
    drawFittedText(cr, Font::Serif, "\U0001D122", 4, 6, 62, 60);
}

// Key signatures: how many sharps (positive) or flats (negative) a picture
// shows, and the screen height its sprite is drawn at (upper staff).
struct KeyPicture {
    int accidentals;
    double spriteY;
};
constexpr std::array<KeyPicture, 15> kKeyPictures = {{
    {0, 490},   // 2: C major (no accidentals; never drawn)
    {2, 487},   // 3: D
    {-5, 467},  // 4: D flat
    {4, 490},   // 5: E
    {-3, 470},  // 6: E flat
    {-1, 470},  // 7: F
    {1, 490},   // 8: G
    {-6, 470},  // 9: G flat
    {3, 490},   // 10: A
    {-4, 470},  // 11: A flat
    {5, 490},   // 12: B
    {-2, 470},  // 13: B flat
    {7, 490},   // 14: C sharp
    {6, 490},   // 15: F sharp
    {-7, 470},  // 16: C flat
}};

void keySignature(cairo_t* cr, const KeyPicture& key) {
    // Staff lines on screen: E4 480 ... F5 560 (10 px per step); sharps on
    // F5 C5 G5 D5 A4 E5 B4, flats on B4 E5 A4 D5 G4 C5 F4.
    constexpr std::array<double, 7> sharpHeights = {560, 530, 570, 540, 510, 550, 520};
    constexpr std::array<double, 7> flatHeights = {520, 550, 510, 540, 500, 530, 490};
    int count = std::abs(key.accidentals);
    setColour(cr, palette::ink);
    for (int k = 0; k < count; ++k) {
        double screenY = key.accidentals > 0 ? sharpHeights[k] : flatHeights[k];
        double row = key.spriteY + 115 - screenY;
        double x = 4 + 12.5 * k;
        if (key.accidentals > 0)
            drawFittedText(cr, Font::Serif, "\u266F", x, row - 14, 11, 28);
        else
            drawFittedText(cr, Font::Serif, "\u266D", x, row - 21, 10, 27);  // the belly sits on the height
    }
}

void timeSignature(cairo_t* cr, const std::string& top, const std::string& bottom) {
    setColour(cr, palette::ink);
    // Upper number between rows 30 and 70, lower between 70 and 110.
    drawFittedText(cr, Font::SerifBold, top, 30 - 14.0 * top.size(), 31, 28.0 * top.size(), 38);
    drawFittedText(cr, Font::SerifBold, bottom, 30 - 14.0 * bottom.size(), 71, 28.0 * bottom.size(), 38);
}

// --- Notes and rests --------------------------------------------------------

constexpr double kHeadX = 20, kHeadY = 53, kStemX = 27.2, kStemTop = 4;

enum class Head { Filled, Hollow, Whole };

void note(cairo_t* cr, Head head, int flags, bool dotted, bool stem, Colour c) {
    setColour(cr, c);
    if (head == Head::Whole) {
        ellipse(cr, kHeadX, kHeadY, 10, 7);
        ellipse(cr, kHeadX, kHeadY, 4.2, 6.2, 0.9);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
    } else {
        ellipse(cr, kHeadX, kHeadY, 8.3, 6.2, -0.35);
        if (head == Head::Hollow) ellipse(cr, kHeadX, kHeadY, 6.4, 2.8, -0.5);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    if (stem) {
        cairo_rectangle(cr, kStemX - 1.1, kStemTop, 2.2, kHeadY - 2 - kStemTop);
        cairo_fill(cr);
    }
    for (int f = 0; f < flags; ++f) {
        double y = kStemTop + 9 * f;
        cairo_move_to(cr, kStemX + 1, y);
        cairo_curve_to(cr, kStemX + 3, y + 9, kStemX + 15, y + 11, kStemX + 11, y + 24);
        cairo_curve_to(cr, kStemX + 12, y + 14, kStemX + 6, y + 11, kStemX + 1, y + 9);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    if (dotted) {
        cairo_arc(cr, kHeadX + 15, kHeadY - 3, 2.6, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

enum class RestKind { Sixteenth, Eighth, Quarter, Half, Whole };

void rest(cairo_t* cr, RestKind kind, bool dotted, Colour c) {
    setColour(cr, c);
    switch (kind) {
        case RestKind::Whole:  // hangs from a line
            cairo_rectangle(cr, 11, 34, 18, 8);
            cairo_fill(cr);
            break;
        case RestKind::Half:  // sits on a line
            cairo_rectangle(cr, 11, 46, 18, 8);
            cairo_fill(cr);
            break;
        case RestKind::Quarter:
            drawFittedText(cr, Font::Serif, "\U0001D13D", 11, 24, 18, 42);
            break;
        case RestKind::Eighth:
            drawFittedText(cr, Font::Serif, "\U0001D13E", 11, 34, 18, 28);
            break;
        case RestKind::Sixteenth:  // the screens draw it 12 px lower
            drawFittedText(cr, Font::Serif, "\U0001D13F", 10, 18, 20, 38);
            break;
    }
    if (dotted) {
        cairo_arc(cr, 34, 40, 2.6, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

// --- Beams, arcs, accidentals and the hidden-note cover ------------------------

void stemExtension(cairo_t* cr, Colour c) {
    // The beam runs 24..29 px above the reference height: rows 6..11. The
    // stem stops at row 55, 20 px below that height: at the centre of a head
    // that lies on the beam's line, so that it never shows below a head.
    setColour(cr, c);
    cairo_rectangle(cr, kStemX - 1.1, 8, 2.2, 47);
    cairo_fill(cr);
}

void arc(cairo_t* cr, Colour c) {
    setColour(cr, c);
    cairo_move_to(cr, 3, 5);
    cairo_curve_to(cr, 16, 31, 57, 31, 70, 5);
    cairo_curve_to(cr, 56, 22, 17, 22, 3, 5);
    cairo_close_path(cr);
    cairo_fill(cr);
}

enum class Sign { Sharp, Flat, Natural, LoudAccent, SoftAccent };

void sign(cairo_t* cr, Sign s, Colour c) {
    // The screens centre the sprite 19 px below the note's reference height,
    // one pixel above the head's centre: row 15 of 28 is the head's height.
    setColour(cr, c);
    switch (s) {
        case Sign::Sharp: drawFittedText(cr, Font::Serif, "\u266F", 3, 1, 14, 27); break;
        case Sign::Flat: drawFittedText(cr, Font::Serif, "\u266D", 4, 0, 12, 24); break;
        case Sign::Natural: drawFittedText(cr, Font::Serif, "\u266E", 5, 1, 10, 27); break;
        case Sign::LoudAccent:
            cairo_set_line_width(cr, 3);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
            cairo_move_to(cr, 3, 7);
            cairo_line_to(cr, 17, 14);
            cairo_line_to(cr, 3, 21);
            cairo_stroke(cr);
            break;
        case Sign::SoftAccent: drawFittedText(cr, Font::SerifBold, "p", 4, 6, 12, 18); break;
    }
}

void cover(cairo_t* cr, bool lit) {
    roundedRectangle(cr, 4, 4, 42, 191, 12);
    if (lit) {
        setColour(cr, palette::orange);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
    }
    fillAndOutline(cr, lit ? palette::yellow : palette::lavender);
    setColour(cr, lit ? palette::orange : palette::paper);
    for (int k = 0; k < 6; ++k) {
        cairo_arc(cr, 25, 25 + 30 * k, 3, 0, 2 * kPi);
        cairo_fill(cr);
    }
    setColour(cr, palette::ink);
    drawFittedText(cr, Font::SansBold, "?", 14, 84, 22, 32);
}

}  // namespace

PictureSet imageSet7() {
    PictureSet set{"Images7", {}};
    auto add = [&](int entry, int w, int h, std::function<void(cairo_t*)> draw) {
        set.pictures.push_back({entry, w, h, std::move(draw)});
    };
    add(0, 86, 144, trebleClef);
    add(1, 70, 70, bassClef);
    for (int e = 2; e <= 16; ++e) {
        KeyPicture key = kKeyPictures[static_cast<std::size_t>(e - 2)];
        add(e, 95, 115, [key](cairo_t* cr) { keySignature(cr, key); });
    }
    // Time signatures 17..37 in the order the screens choose them; 35 is
    // shown for meters without a picture of their own.
    static const std::array<std::pair<const char*, const char*>, 21> meters = {{
        {"2", "2"}, {"3", "2"}, {"4", "2"}, {"6", "2"}, {"9", "2"}, {"12", "2"},
        {"2", "4"}, {"3", "4"}, {"4", "4"}, {"6", "4"}, {"9", "4"}, {"12", "4"},
        {"2", "8"}, {"3", "8"}, {"4", "8"}, {"6", "8"}, {"9", "8"}, {"12", "8"},
        {"X", ""}, {"5", "4"}, {"8", "4"},
    }};
    for (int e = 17; e <= 37; ++e) {
        auto [top, bottom] = meters[static_cast<std::size_t>(e - 17)];
        if (bottom[0] == '\0')
            add(e, 60, 140, [](cairo_t* cr) {
                setColour(cr, palette::ink);
                drawFittedText(cr, Font::SerifBold, "X", 12, 47, 36, 46);  // free meter
            });
        else
            add(e, 60, 140, [top, bottom](cairo_t* cr) { timeSignature(cr, top, bottom); });
    }
    auto noteEntry = [&](int entry, Head head, int flags, bool dotted, bool stem, int variant) {
        Colour c = kVariantColours[static_cast<std::size_t>(variant)];
        add(entry, 50, 67, [=](cairo_t* cr) { note(cr, head, flags, dotted, stem, c); });
    };
    // 61..64: sixteenth (three variants), dotted sixteenth (coming only; its
    // other two variants are never loaded).
    for (int v = 0; v < 3; ++v) noteEntry(61 + v, Head::Filled, 2, false, true, v);
    noteEntry(64, Head::Filled, 2, true, true, 0);
    // 67..87: eighth, dotted eighth, quarter, dotted quarter, half, dotted half, whole.
    struct NoteKind {
        Head head;
        int flags;
        bool dotted, stem;
    };
    constexpr std::array<NoteKind, 7> kinds = {{{Head::Filled, 1, false, true},
                                                {Head::Filled, 1, true, true},
                                                {Head::Filled, 0, false, true},
                                                {Head::Filled, 0, true, true},
                                                {Head::Hollow, 0, false, true},
                                                {Head::Hollow, 0, true, true},
                                                {Head::Whole, 0, false, false}}};
    for (int k = 0; k < 7; ++k)
        for (int v = 0; v < 3; ++v)
            noteEntry(67 + 3 * k + v, kinds[k].head, kinds[k].flags, kinds[k].dotted, kinds[k].stem, v);
    // 89..115: rests of 4, 6, 8, 12, 16, 24, 32, 48, 64 units.
    constexpr std::array<std::pair<RestKind, bool>, 9> rests = {{{RestKind::Sixteenth, false},
                                                                 {RestKind::Sixteenth, true},
                                                                 {RestKind::Eighth, false},
                                                                 {RestKind::Eighth, true},
                                                                 {RestKind::Quarter, false},
                                                                 {RestKind::Quarter, true},
                                                                 {RestKind::Half, false},
                                                                 {RestKind::Half, true},
                                                                 {RestKind::Whole, false}}};
    for (int k = 0; k < 9; ++k)
        for (int v = 0; v < 3; ++v) {
            Colour c = kVariantColours[static_cast<std::size_t>(v)];
            auto [kind, dotted] = rests[static_cast<std::size_t>(k)];
            add(89 + 3 * k + v, 50, 67, [=](cairo_t* cr) { rest(cr, kind, dotted, c); });
        }
    for (int v = 0; v < 3; ++v) {
        Colour c = kVariantColours[static_cast<std::size_t>(v)];
        add(38 + v, 50, 67, [c](cairo_t* cr) { stemExtension(cr, c); });
    }
    for (int v = 0; v < 3; ++v) {
        Colour c = kVariantColours[static_cast<std::size_t>(v)];
        add(41 + v, 73, 30, [c](cairo_t* cr) { arc(cr, c); });
    }
    constexpr std::array<Sign, 5> signs = {Sign::Sharp, Sign::Flat, Sign::Natural, Sign::LoudAccent,
                                           Sign::SoftAccent};
    for (int s = 0; s < 5; ++s)
        for (int v = 0; v < 3; ++v) {
            Colour c = kVariantColours[static_cast<std::size_t>(v)];
            Sign which = signs[static_cast<std::size_t>(s)];
            add(44 + 3 * s + v, 20, 28, [=](cairo_t* cr) { sign(cr, which, c); });
        }
    add(59, 50, 199, [](cairo_t* cr) { cover(cr, false); });
    add(60, 50, 199, [](cairo_t* cr) { cover(cr, true); });
    noteEntry(88, Head::Whole, 0, false, false, 3);
    return set;
}

}  // namespace vm::datakit

namespace vm::datakit {

namespace {

// Paints a straight-RGBA picture into a screen rectangle given in the
// program's window coordinates (y up), like the screens' textured quads.
void paintSprite(cairo_t* cr, const std::vector<uint8_t>& rgba, int w, int h, double x, double y,
                 double drawW, double drawH, double windowTop) {
    cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_surface_flush(picture);
    unsigned char* data = cairo_image_surface_get_data(picture);
    int stride = cairo_image_surface_get_stride(picture);
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            const uint8_t* s = &rgba[(static_cast<std::size_t>(py) * w + px) * 4];
            // The screens cut what the alpha test rejects and draw the rest opaque.
            uint32_t a = s[3] * 0.4 > 0.1 * 255 ? 255u : 0u;
            reinterpret_cast<uint32_t*>(data + py * stride)[px] =
                a ? (a << 24 | uint32_t(s[0]) << 16 | uint32_t(s[1]) << 8 | s[2]) : 0u;
        }
    cairo_surface_mark_dirty(picture);
    cairo_save(cr);
    cairo_translate(cr, x, windowTop - (y + drawH));
    cairo_scale(cr, drawW / w, drawH / h);
    cairo_set_source_surface(cr, picture, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
}

}  // namespace

void writeStaffPreview(const std::string& path, const PictureSet& set,
                       const std::vector<std::vector<uint8_t>>& rgbaPictures) {
    const double top = 620, bottom = 320;  // window rows shown
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1194, static_cast<int>(top - bottom));
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.9, 0.9, 0.9);
    cairo_paint(cr);
    auto sprite = [&](int entry, double x, double y, double w, double h) {
        for (std::size_t i = 0; i < set.pictures.size(); ++i)
            if (set.pictures[i].entry == entry)
                paintSprite(cr, rgbaPictures[i], set.pictures[i].width, set.pictures[i].height, x, y, w, h, top);
    };
    auto lineAt = [&](double x0, double y0, double x1, double y1) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_set_line_width(cr, 1);
        cairo_move_to(cr, x0, top - y0);
        cairo_line_to(cr, x1, top - y1);
        cairo_stroke(cr);
    };
    for (double y : {480.0, 500.0, 520.0, 540.0, 560.0, 360.0, 380.0, 400.0, 420.0, 440.0}) lineAt(1, y, 1193, y);
    sprite(0, 20, 445, 90, 150.698);
    sprite(1, 29, 377.5, 70, 70);
    sprite(10, 100, 490, 95, 115);  // A major
    sprite(10, 100, 350, 95, 115);
    sprite(25, 185, 450, 60, 140);  // 4/4
    sprite(25, 185, 330, 60, 140);
    // Notes at x with their reference height y = step + 300 (head 20 below).
    struct Shown {
        int entry;
        double x, step;
        int accidental;  // sprite or -1
    };
    const Shown notes[] = {{73, 260, 180, 44}, {67, 310, 200, -1}, {61, 350, 220, 47}, {79, 400, 240, -1},
                           {85, 450, 260, 50}, {76, 510, 280, -1}, {74, 560, 230, -1}, {75, 600, 250, -1},
                           {88, 650, 210, -1}, {64, 700, 290, -1}, {70, 750, 190, -1}, {82, 800, 270, -1}};
    for (const Shown& n : notes) {
        double y = n.step + 300;
        if (n.step <= 180) lineAt(n.x + 4, 460, n.x + 34, 460);  // ledger line of C4
        sprite(n.entry, n.x - 2, y - 34, 50, 67);
        if (n.accidental >= 0) sprite(n.accidental, n.x - 7, y - 33, 20, 28);
    }
    // Rests on the middle line (B4), arcs, a stem extension and the cover.
    int restEntry = 89;
    for (int k = 0; k < 9; ++k, restEntry += 3) {
        double x = 850 + 34 * k, y = 540;
        double drop = k == 0 || k == 1 ? 12 : 0;
        if (k >= 6 && static_cast<int>((y - 300) / 5) % 2 != 0) drop += 10;
        sprite(restEntry, x - 2, y - 33 - drop, 50, 67);
    }
    sprite(41, 260 + 15, 180 + 300 - 42, 310 - 260, 20);
    sprite(53, 400 + 17, 540 + 25, 20, 30);
    sprite(59, 1150 - 2, 365, 50, 199);
    cairo_destroy(cr);
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

}  // namespace vm::datakit
