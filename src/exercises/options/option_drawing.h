// Texts, lines and outlines of the option screens, each in its colour at the
// depth the screens draw them (texts -5, lines -6 unless given).
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "ui/widget_drawing.h"

namespace vm {

inline constexpr Rgba kOptionGreen{0.1f, 0.5f, 0.1f, 0.4f};
inline constexpr Rgba kOptionBlack{0.0f, 0.0f, 0.0f, 0.4f};
inline constexpr Rgba kOptionRule{0.5f, 0.5f, 0.1f, 0.4f};

void drawOptionText(const Rgba& colour, std::string_view text, int32_t x, int32_t y);
void drawOptionLine(const Rgba& colour, int32_t x0, int32_t y0, int32_t x1, int32_t y1, float z = -6.0f);
// The outline of the rectangle left..right by bottom..top.
void drawOptionOutline(const Rgba& colour, int32_t left, int32_t right, int32_t bottom, int32_t top);
// A closed outline through the points.
void drawOptionPolygon(const Rgba& colour, std::initializer_list<std::pair<int32_t, int32_t>> points);

}  // namespace vm
