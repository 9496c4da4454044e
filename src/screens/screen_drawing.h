// The look the start and navigation screens share: texts in the 9 by 15 font,
// rules, group frames and white panels in a few fixed colours, each at its
// fixed depth so that drawing order does not matter.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/widget_drawing.h"

namespace vm {

inline constexpr Rgba kBlackText{0.0f, 0.0f, 0.0f, 0.4f};
inline constexpr Rgba kPanelText{0.0f, 0.0f, 0.0f, 0.5f};
inline constexpr Rgba kOliveRule{0.5f, 0.5f, 0.1f, 0.4f};
inline constexpr Rgba kGroupGreen{0.1f, 0.5f, 0.1f, 0.4f};
inline constexpr Rgba kWhitePanel{1.0f, 1.0f, 1.0f, 0.5f};

inline constexpr float kDepthLines = -6.0f;
inline constexpr float kDepthPanel = -11.0f;

void setDrawColour(const Rgba& colour);
// Text in the 9 by 15 font in the given colour.
void drawScreenText(const Rgba& colour, std::string_view text, int32_t x, int32_t y);
void drawRule(const Rgba& colour, int32_t x0, int32_t y0, int32_t x1, int32_t y1, float z = kDepthLines);
// A closed outline from left..right by bottom..top.
void drawFrame(const Rgba& colour, int32_t left, int32_t right, int32_t bottom, int32_t top,
               float z = kDepthLines);
// A group label with its frame, both in the group colour.
void drawGroup(std::string_view label, int32_t textX, int32_t textY, int32_t left, int32_t right, int32_t bottom,
               int32_t top);
void drawPanel(const Rgba& colour, int32_t left, int32_t right, int32_t bottom, int32_t top,
               float z = kDepthPanel);

// The name of a tessitura and a lesson's folder name; empty outside their tables.
std::string_view tessituraText(int32_t tessitura);
std::string_view lessonFolderText(int32_t lesson);

// "User:", "Tessitura:" and "Lesson:" (by its folder name) of the signed-in
// user and the current lesson, and the rule below them.
void drawUserAndLessonHeader();

}  // namespace vm
