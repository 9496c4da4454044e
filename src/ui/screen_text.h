// All text of the program is GLUT bitmap text at a raster position. The
// routines differ in font, depth and whether the open drop-down list hides
// them. x and y are window pixels (y up) of the left end of the base line;
// the text takes the colour that is current when the routine is called.
#pragma once

#include <cstdint>
#include <string_view>

namespace vm {

// Depth layers of the drawing (a larger z lies nearer the viewer).
inline constexpr float kDepthMarkers = -12.0f;
inline constexpr float kDepthBehindWidgets = -11.0f;
inline constexpr float kDepthWidgetFill = -6.0f;
inline constexpr float kDepthWidgetFrame = -5.0f;
inline constexpr float kDepthListBacking = -4.0f;
inline constexpr float kDepthListFill = -3.0f;
inline constexpr float kDepthOnTop = -2.0f;

// The GLUT font of a font number: 5 is Times Roman 24, every other number the
// 9 by 15 font (number 2).
void* bitmapFont(int32_t font);

// The advance of the text in pixels: 9 a character in the 9 by 15 font; the
// Times Roman font's widths come from GLUT (so only with GLUT running).
int32_t textWidth(int32_t font, std::string_view text);

// True while the open list covers the point: strictly inside the area from the
// list frame's left - 2 to its right + 2 and from the last item's bottom - 2 to
// the frame's bottom - 2. Text in the opener's own row stays visible.
bool hiddenUnderOpenList(float x, float y);

void drawTextAt(int32_t font, std::string_view text, float x, float y);        // z -5, hidden under the list
void drawTextBehindAt(int32_t font, std::string_view text, float x, float y);  // z -11, hidden under the list
void drawLargeTextAt(std::string_view text, float x, float y);                 // Times Roman 24, z -5, hidden
void drawLargeTextAtDepth(std::string_view text, int32_t z, float x, float y); // Times Roman 24, hidden
void drawTextAtDepth(int32_t font, std::string_view text, float z, float x, float y);  // hidden under the list
void drawTextOnTop(int32_t font, std::string_view text, float x, float y);     // z -2, never hidden
void drawUnderscores(int32_t font, int32_t count, float x, float y);           // z -5, never hidden

// While one lives, each text call puts its words on the screen at once. The
// software GL otherwise gathers them and draws them with the next drawing
// call, and drawn there they kept the storage of pictures deleted later
// (lesson 102 left 15 MB behind each visit). The lessons, which delete their
// pages' pictures, draw under one; the song screens keep the gathering,
// which spares them a draw per text.
struct WordsDrawnAtOnce {
    WordsDrawnAtOnce();
    ~WordsDrawnAtOnce();
    WordsDrawnAtOnce(const WordsDrawnAtOnce&) = delete;
    WordsDrawnAtOnce& operator=(const WordsDrawnAtOnce&) = delete;
    bool before;
};

}  // namespace vm
