/*
 * Puts strings on the screen as GLUT bitmap characters at a given position and depth. Most drawing
 * routines pass through drawHideable, which drops a string that starts under the open drop-down
 * list, and then drawCharacters, which sets the raster position and draws. Text on top and
 * underscores go straight to drawCharacters. The list's geometry and the draw-at-once flag come
 * from the shared toolkit state.
 */
#include "ui/screen_text.h"

#include <GL/freeglut.h>

#include "core/glut_calls.h"
#include "ui/drawing_record.h"
#include "ui/widgets.h"

namespace vm {

namespace {

// Texturing is still disabled on return, so a caller that draws pictures next has to enable it.
// glRasterPos3f latches the current colour, so the colour must be set before this call.
void drawCharacters(int32_t font, std::string_view text, float x, float y, float z) {
    glDisable(GL_TEXTURE_2D);
    glRasterPos3f(x, y, z);
    drawing_record::noteText(font, text, x, y, z);
    void* glutFont = bitmapFont(font);
    for (char c : text) callGlutBitmapCharacter(glutFont, static_cast<unsigned char>(c));
    // An empty clear draws the gathered bitmaps now, with nothing but the
    // words in use.
    if (toolkit.wordsDrawnAtOnce) glClear(0);
}

// Only the starting point is tested: text that begins left of the list and runs under it is passed
// on whole.
void drawHideable(int32_t font, std::string_view text, float x, float y, float z) {
    if (hiddenUnderOpenList(x, y)) return;
    drawCharacters(font, text, x, y, z);
}

}  // namespace

// Keeping the earlier value lets these objects nest: when an inner one ends, the flag stays on for
// the outer.
WordsDrawnAtOnce::WordsDrawnAtOnce() : before(toolkit.wordsDrawnAtOnce) { toolkit.wordsDrawnAtOnce = true; }
WordsDrawnAtOnce::~WordsDrawnAtOnce() { toolkit.wordsDrawnAtOnce = before; }

void* bitmapFont(int32_t font) {
    return font == kFontTimesRoman24 ? GLUT_BITMAP_TIMES_ROMAN_24 : GLUT_BITMAP_9_BY_15;
}

int32_t textWidth(int32_t font, std::string_view text) {
    if (font != kFontTimesRoman24) return 9 * static_cast<int32_t>(text.size());
    int32_t width = 0;
    for (char c : text) width += glutBitmapWidth(GLUT_BITMAP_TIMES_ROMAN_24, static_cast<unsigned char>(c));
    return width;
}

bool hiddenUnderOpenList(float x, float y) {
    if (!toolkit.dropDownOpen || toolkit.dropDownItemCount < 1) return false;
    // Three items give index 2; a full or larger count gives kListItemCapacity - 1, so the index
    // stays below the capacity.
    const int32_t last = toolkit.dropDownItemCount < kListItemCapacity ? toolkit.dropDownItemCount - 1 : kListItemCapacity - 1;
    const float left = static_cast<float>(toolkit.dropDownFrame.xLeft - 2);
    const float right = static_cast<float>(toolkit.dropDownFrame.xRight + 2);
    const float bottom = static_cast<float>(toolkit.dropDownItems[static_cast<std::size_t>(last)].yBottom - 2);
    const float top = static_cast<float>(toolkit.dropDownFrame.yBottom - 2);
    return left < x && x < right && bottom < y && y < top;
}

void drawTextAt(int32_t font, std::string_view text, float x, float y) {
    drawHideable(font, text, x, y, kDepthWidgetFrame);
}

void drawTextBehindAt(int32_t font, std::string_view text, float x, float y) {
    drawHideable(font, text, x, y, kDepthBehindWidgets);
}

void drawLargeTextAt(std::string_view text, float x, float y) {
    drawHideable(kFontTimesRoman24, text, x, y, kDepthWidgetFrame);
}

void drawLargeTextAtDepth(std::string_view text, int32_t z, float x, float y) {
    drawHideable(kFontTimesRoman24, text, x, y, static_cast<float>(z));
}

void drawTextAtDepth(int32_t font, std::string_view text, float z, float x, float y) {
    drawHideable(font, text, x, y, z);
}

void drawTextOnTop(int32_t font, std::string_view text, float x, float y) {
    drawCharacters(font, text, x, y, kDepthOnTop);
}

void drawUnderscores(int32_t font, int32_t count, float x, float y) {
    // A negative count would turn into a huge size in the cast below.
    if (count <= 0) return;
    drawCharacters(font, std::string(static_cast<std::size_t>(count), '_'), x, y, kDepthWidgetFrame);
}

}  // namespace vm
