// Lesson 102's own picture sets: the keyboard ("Images40"), the icons and
// the large pictures of its talk ("Images45"), the waveforms, spectra and
// divided strings of the overtone topics ("Images46", "Images35"), the
// interval characteristic symbols ("Images47") and the two views of the
// timeline statistics ("Images48"). The order and the sizes come from the
// program's own tables (lessons/inside_our_methods/lesson_media.h). The
// pictures are plain labelled illustrations: each says what it stands for.
#include <cairo.h>

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "drawing.h"
#include "lessons/inside_our_methods/lesson_media.h"
#include "pictures.h"

namespace vm::datakit {

namespace {

namespace io = inside_our_methods;


// A frame with a caption across its middle.
void captioned(cairo_t* cr, int w, int h, const std::string& caption, Colour fill) {
    roundedRectangle(cr, w * 0.04, h * 0.04, w * 0.92, h * 0.92, w * 0.04);
    setColour(cr, fill, 0.85);
    cairo_fill_preserve(cr);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, std::max(2.0, w / 128.0));
    cairo_stroke(cr);
    setColour(cr, palette::ink);
    drawFittedText(cr, Font::SansBold, caption, w * 0.12, h * 0.4, w * 0.76, h * 0.2);
}

// A wave over the picture's middle: a sine, or one with overtones.
void wave(cairo_t* cr, int w, int h, bool withOvertones) {
    captioned(cr, w, h, withOvertones ? "flute" : "sine", palette::paper);
    setColour(cr, palette::jacket);
    cairo_set_line_width(cr, 4);
    for (int x = 0; x <= w; x += 4) {
        const double t = 4 * std::numbers::pi * x / w;
        double y = std::sin(t);
        if (withOvertones) y = 0.7 * y + 0.25 * std::sin(2 * t) + 0.12 * std::sin(3 * t + 0.5);
        if (x == 0) cairo_move_to(cr, x, h * 0.75 - y * h * 0.15);
        else cairo_line_to(cr, x, h * 0.75 - y * h * 0.15);
    }
    cairo_stroke(cr);
}

// A spectrum: one peak, or a peak with smaller ones above it.
void spectrum(cairo_t* cr, int w, int h, int peaks) {
    captioned(cr, w, h, peaks == 1 ? "131 Hz" : "131 Hz and overtones", palette::paper);
    setColour(cr, palette::red);
    for (int p = 0; p < peaks; ++p) {
        const double x = w * (0.15 + 0.12 * p), height = h * 0.3 / (1 + p);
        cairo_rectangle(cr, x, h * 0.9 - height, w * 0.02, height);
    }
    cairo_fill(cr);
}

// A string held at both ends, divided into `parts`.
void string(cairo_t* cr, int w, int h, int parts) {
    captioned(cr, w, h, "1/" + std::to_string(parts), palette::paper);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, w * 0.1, h * 0.75);
    cairo_line_to(cr, w * 0.9, h * 0.75);
    cairo_stroke(cr);
    setColour(cr, palette::red);
    for (int k = 1; k < parts; ++k) {
        cairo_arc(cr, w * (0.1 + 0.8 * k / parts), h * 0.75, 8, 0, 2 * std::numbers::pi);
        cairo_fill(cr);
    }
}

// An interval characteristic: a circle with `points` points joined.
void symbol(cairo_t* cr, int w, int h, int points) {
    const double cx = w / 2.0, cy = h / 2.0, r = w * 0.38;
    cairo_set_line_width(cr, 3);
    setColour(cr, palette::ink);
    cairo_arc(cr, cx, cy, r, 0, 2 * std::numbers::pi);
    cairo_stroke(cr);
    setColour(cr, palette::jacket);
    for (int k = 0; k < points; ++k) {
        const double a = 2 * std::numbers::pi * k / std::max(points, 1) - std::numbers::pi / 2;
        if (k == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    if (points > 2) cairo_close_path(cr);
    cairo_stroke(cr);
}

constexpr std::array<const char*, 7> kIcons{"La", "hear", "=", "A", "goal", "progress", "Chinese"};
constexpr std::array<const char*, 11> kLargePictures{
    "A child learns to speak", "house: home, roof, family", "Experiences", "A bridge",
    "Living abroad",           "A map with landmarks",      "The singing funnel",  "Anchor pitches",
    "Intervals and overtones", "Memory, muscles, imitation", "Pitch feedback"};

}  // namespace

PictureSet imageSet45() {
    PictureSet set = pictureSetFromTable(io::imageSet45);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const int w = set.pictures[i].width, h = set.pictures[i].height;
        const std::string caption = i < kIcons.size() ? kIcons[i] : kLargePictures[i - kIcons.size()];
        set.pictures[i].draw = [caption, w, h, i](cairo_t* cr) {
            captioned(cr, w, h, caption, i < kIcons.size() ? palette::yellow : palette::sky);
        };
    }
    return set;
}

PictureSet imageSet46() {
    PictureSet set = pictureSetFromTable(io::imageSet46);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const int w = set.pictures[i].width, h = set.pictures[i].height;
        set.pictures[i].draw = [i, w, h](cairo_t* cr) {
            if (i <= 1) wave(cr, w, h, i == 1);
            else if (i <= 3) spectrum(cr, w, h, i == 2 ? 6 : 1);
            else string(cr, w, h, 1);
        };
    }
    return set;
}

PictureSet imageSet35() {
    // Archive pictures 4, 1, 2, 3 divide the string in halves, thirds,
    // quarters and fifths; 5..7 in six, seven and eight parts.
    static constexpr std::array<int, 7> kParts{3, 4, 5, 2, 6, 7, 8};
    PictureSet set = pictureSetFromTable(io::imageSet35);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const int w = set.pictures[i].width, h = set.pictures[i].height, parts = kParts[i];
        set.pictures[i].draw = [w, h, parts](cairo_t* cr) { string(cr, w, h, parts); };
    }
    return set;
}

PictureSet imageSet47() {
    PictureSet set = pictureSetFromTable(io::imageSet47);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const int w = set.pictures[i].width, h = set.pictures[i].height, points = static_cast<int>(i);
        set.pictures[i].draw = [w, h, points](cairo_t* cr) { symbol(cr, w, h, points); };
    }
    return set;
}

PictureSet imageSet48() {
    PictureSet set = pictureSetFromTable(io::imageSet48);
    for (std::size_t i = 0; i < set.pictures.size(); ++i) {
        const int w = set.pictures[i].width, h = set.pictures[i].height;
        set.pictures[i].draw = [i, w, h](cairo_t* cr) {
            captioned(cr, w, h, i == 0 ? "Timeline: numerical view" : "Timeline: 480 cents precision",
                      palette::paper);
        };
    }
    return set;
}

}  // namespace vm::datakit
