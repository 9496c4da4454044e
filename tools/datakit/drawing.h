// The drawing style shared by every generated picture: one palette, rounded
// shapes with a dark outline, and glyphs from the FreeSerif font (which
// carries the musical symbols).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vm::datakit {

struct Colour {
    double r, g, b;
};

namespace palette {
inline constexpr Colour ink{0.18, 0.19, 0.26};
inline constexpr Colour paper{0.98, 0.97, 0.92};
inline constexpr Colour skin{0.99, 0.84, 0.69};
inline constexpr Colour cheek{0.97, 0.62, 0.58};
inline constexpr Colour hair{0.45, 0.28, 0.15};
inline constexpr Colour jacket{0.22, 0.42, 0.76};
inline constexpr Colour trousers{0.27, 0.27, 0.38};
inline constexpr Colour bowTie{0.86, 0.20, 0.25};
inline constexpr Colour white{1.0, 1.0, 1.0};
inline constexpr Colour orange{0.96, 0.56, 0.12};
inline constexpr Colour green{0.24, 0.64, 0.33};
inline constexpr Colour sky{0.55, 0.78, 0.95};
inline constexpr Colour grey{0.62, 0.62, 0.66};
inline constexpr Colour lavender{0.80, 0.76, 0.94};
inline constexpr Colour yellow{1.0, 0.85, 0.25};
inline constexpr Colour red{0.88, 0.24, 0.20};
// The note progress colours of the song screens: coming, current, sung.
inline constexpr Colour coming{0.353, 0.353, 0.353};
inline constexpr Colour current{0.549, 0.776, 0.247};
inline constexpr Colour sung{0.0, 0.678, 0.937};
inline constexpr Colour fourthVoice{0.85, 0.40, 0.10};
}  // namespace palette

inline constexpr double kOutline = 2.0;

void setColour(cairo_t* cr, Colour c, double alpha = 1.0);
void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius);
// Fills the current path with the colour and strokes it with the ink outline.
void fillAndOutline(cairo_t* cr, Colour fill, double outline = kOutline);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);

enum class Font { Serif, SerifBold, SansBold };
// Draws text (UTF-8) with its ink box centred on (cx, cy), at a font size.
void drawCentredText(cairo_t* cr, Font font, const std::string& text, double cx, double cy, double size);
// Draws text with its ink box fitted into the rectangle, keeping proportions
// and centring it.
void drawFittedText(cairo_t* cr, Font font, const std::string& text, double x, double y, double w, double h);
// The ink box of text at a font size: x, y (offsets from the origin), width, height.
struct InkBox {
    double x, y, width, height;
};
InkBox textInkBox(cairo_t* cr, Font font, const std::string& text, double size);
void selectFont(cairo_t* cr, Font font, double size);

// A picture that no screen describes: a neutral frame of the same style.
void drawNeutralFrame(cairo_t* cr, int width, int height);

// Runs draw on a transparent canvas and returns its pixels as straight
// (not premultiplied) RGBA, top row first.
std::vector<uint8_t> renderRgba(int width, int height, const std::function<void(cairo_t*)>& draw);

}  // namespace vm::datakit
