#include "drawing.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <mutex>
#include <numbers>
#include <stdexcept>

namespace vm::datakit {

namespace {

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/truetype/freefont/FreeSerif.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSerifBold.ttf",
    "/usr/share/fonts/truetype/freefont/FreeSansBold.ttf",
};

std::once_flag fontsLoaded;
cairo_font_face_t* fontFaces[3] = {nullptr, nullptr, nullptr};

void loadFonts() {
    FT_Library library;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
    for (int i = 0; i < 3; ++i) {
        FT_Face face;
        if (FT_New_Face(library, kFontFiles[i], 0, &face) != 0)
            throw std::runtime_error(std::string("missing font ") + kFontFiles[i] +
                                     " (Debian package fonts-freefont-ttf)");
        fontFaces[i] = cairo_ft_font_face_create_for_ft_face(face, 0);
    }
    // The faces live for the whole run, like the library.
}

}  // namespace

void selectFont(cairo_t* cr, Font font, double size) {
    std::call_once(fontsLoaded, loadFonts);
    cairo_set_font_face(cr, fontFaces[static_cast<int>(font)]);
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

void setColour(cairo_t* cr, Colour c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double radius) {
    const double pi = std::numbers::pi;
    radius = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -pi / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, pi / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, pi / 2, pi);
    cairo_arc(cr, x + radius, y + radius, radius, pi, 3 * pi / 2);
    cairo_close_path(cr);
}

void fillAndOutline(cairo_t* cr, Colour fill, double outline) {
    setColour(cr, fill);
    cairo_fill_preserve(cr);
    setColour(cr, palette::ink);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

InkBox textInkBox(cairo_t* cr, Font font, const std::string& text, double size) {
    selectFont(cr, font, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    return {e.x_bearing, e.y_bearing, e.width, e.height};
}

void drawCentredText(cairo_t* cr, Font font, const std::string& text, double cx, double cy, double size) {
    InkBox box = textInkBox(cr, font, text, size);
    cairo_move_to(cr, cx - box.x - box.width / 2, cy - box.y - box.height / 2);
    cairo_show_text(cr, text.c_str());
}

void drawFittedText(cairo_t* cr, Font font, const std::string& text, double x, double y, double w, double h) {
    InkBox unit = textInkBox(cr, font, text, 100);
    if (unit.width <= 0 || unit.height <= 0) return;
    double size = 100 * std::min(w / unit.width, h / unit.height);
    drawCentredText(cr, font, text, x + w / 2, y + h / 2, size);
}

void drawNeutralFrame(cairo_t* cr, int width, int height) {
    roundedRectangle(cr, 3, 3, width - 6, height - 6, std::min(width, height) * 0.12);
    fillAndOutline(cr, palette::paper);
    // A small eighth note in the middle says "picture of this program".
    double s = std::min(width, height) / 100.0;
    double cx = width / 2.0, cy = height / 2.0;
    setColour(cr, palette::grey);
    ellipse(cr, cx - 6 * s, cy + 12 * s, 7 * s, 5 * s, -0.35);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2.2 * s);
    cairo_move_to(cr, cx + 0.5 * s, cy + 11 * s);
    cairo_line_to(cr, cx + 0.5 * s, cy - 16 * s);
    cairo_curve_to(cr, cx + 4 * s, cy - 8 * s, cx + 14 * s, cy - 8 * s, cx + 10 * s, cy + 2 * s);
    cairo_stroke(cr);
}

std::vector<uint8_t> renderRgba(int width, int height, const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    std::vector<uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            uint8_t* out = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            auto straight = [a](uint32_t c) { return a == 0 ? 0u : std::min(255u, (c * 255 + a / 2) / a); };
            out[0] = static_cast<uint8_t>(straight((p >> 16) & 0xff));
            out[1] = static_cast<uint8_t>(straight((p >> 8) & 0xff));
            out[2] = static_cast<uint8_t>(straight(p & 0xff));
            out[3] = static_cast<uint8_t>(a);
        }
    }
    cairo_surface_destroy(surface);
    return rgba;
}

}  // namespace vm::datakit
