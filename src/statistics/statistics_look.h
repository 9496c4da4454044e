// The look the three statistics screens share: 9 by 15 texts in a few fixed
// colours, lines and outlines, and the user header at the top. Every shape is
// placed at a fixed depth (a more negative depth lies further back), so the
// drawing order does not matter.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/widget_drawing.h"

namespace vm::statistics_look {

inline constexpr Rgba kText{0.0f, 0.0f, 0.0f, 0.4f};
inline constexpr Rgba kFigures{0.0f, 0.0f, 0.0f, 0.9f};      // the rows of a table
inline constexpr Rgba kGroupGreen{0.1f, 0.5f, 0.1f, 0.4f};   // group labels and their frames
inline constexpr Rgba kOliveRule{0.5f, 0.5f, 0.1f, 0.4f};    // the rule under the header
inline constexpr Rgba kSeparator{0.2f, 0.1f, 0.3f, 0.9f};    // zero lines, column separators, markers

inline constexpr float kDepthText = -5.0f;
inline constexpr float kDepthFront = -5.0f;
inline constexpr float kDepthLines = -6.0f;
inline constexpr float kDepthBarBackground = -9.0f;
inline constexpr float kDepthCells = -12.0f;

void setColour(const Rgba& colour);
// Text in the 9 by 15 font from its start point on the base line.
void drawText(const Rgba& colour, std::string_view text, int32_t x, int32_t y);
void drawLine(const Rgba& colour, double x0, double y0, double x1, double y1, float z);
// A closed outline through (left, bottom)..(right, top).
void drawOutline(const Rgba& colour, int32_t left, int32_t bottom, int32_t right, int32_t top, float z);
void fillRectangle(const Rgba& colour, double left, double bottom, double right, double top, float z);
// A quad whose colour runs from `leftColour` at its left edge to `rightColour` at its right.
void fillGradient(const Rgba& leftColour, const Rgba& rightColour, double left, double bottom, double right,
                  double top, float z);

// "User:", the user's name, "Tessitura:" and the tessitura's name at height y,
// and the olive rule from x 25 to 980 eight pixels below.
void drawUserHeader(int32_t y);

}  // namespace vm::statistics_look
