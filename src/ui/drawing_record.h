// What a frame draws where, for the tests that check a page's layout: every
// text's glyph boxes and every opaque shape or picture, in window pixels,
// with its depth and its place in the drawing order. The drawing routines
// note what they draw only while a test has set `recording`; the program
// never sets it, so each routine pays one pointer test and nothing more.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vm::drawing_record {

struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;
};

// One character's cell: its advance wide, from under its descender (or its
// base line) up to the top of its ascenders.
struct Glyph {
    Box box;
    float depth = 0;  // the window depth, 0 near .. 1 far
    bool depthTested = true;
    bool winsTies = false;  // drawn with GL_LEQUAL: what was drawn before at its depth does not keep it out
    int32_t order = 0;
    int32_t text = 0;  // its text's index
};

struct Text {
    std::string words;
    int32_t frameBox = -1;  // the box it is written in (a balloon); -1 none
    std::string what;       // who drew it (the label current when it was drawn)
    float x = 0, y = 0;     // where its base line starts, in window pixels
};

// A shape or picture that hides what lies behind it. A picture hides where
// its texel's alpha (times the colour's) passes the alpha test, or where it
// is nearly opaque when blended; its whole rectangle still takes the depth
// unless the alpha test leaves texels out.
struct Cover {
    Box box;
    float depth = 0;
    bool depthTested = true;
    bool winsTies = false;  // drawn with GL_LEQUAL: it paints over what lies at its own depth
    int32_t order = 0;
    GLuint texture = 0;  // 0: a plain shape
    float uLeft = 0, uRight = 1, vBottom = 1, vTop = 0;
    bool alphaTested = false;
    float alphaRef = 0;
    bool blended = false;
    float colourAlpha = 1;
    std::string what;
};

struct FrameDrawing {
    std::vector<Text> texts;
    std::vector<Glyph> glyphs;
    std::vector<Cover> covers;
    std::vector<Box> frameBoxes;
    int32_t order = 0;
    int32_t openFrameBox = -1;
    std::string label;  // names what is drawn now ("teacher", "balloon", ...)
    void clear() {
        texts.clear();
        glyphs.clear();
        covers.clear();
        frameBoxes.clear();
        order = 0;
        openFrameBox = -1;
        label.clear();
    }
};

// Set by a test for the frames it looks at; null in the program.
extern FrameDrawing* recording;

void recordText(int32_t font, std::string_view text, float x, float y, float z);
// The rectangle x1..x2 by y1..y2 at z, in the current transform; textured
// when GL_TEXTURE_2D is enabled, mapped from u 0..1 and v vBottom..vTop.
void recordQuad(float x1, float y1, float x2, float y2, float z, float vBottom = 1, float vTop = 0);
void recordFrameBox(float x1, float y1, float x2, float y2);

inline void noteText(int32_t font, std::string_view text, float x, float y, float z) {
    if (recording) recordText(font, text, x, y, z);
}
inline void noteQuad(float x1, float y1, float x2, float y2, float z, float vBottom = 1, float vTop = 0) {
    if (recording) recordQuad(x1, y1, x2, y2, z, vBottom, vTop);
}
// The texts drawn until closeFrameBox are written inside this rectangle.
inline void openFrameBox(float x1, float y1, float x2, float y2) {
    if (recording) recordFrameBox(x1, y1, x2, y2);
}
inline void closeFrameBox() {
    if (recording) recording->openFrameBox = -1;
}

// Names what the routines draw until it goes out of scope.
class Label {
public:
    explicit Label(const char* name) {
        if (recording) {
            saved_ = recording->label;
            recording->label = name;
        }
    }
    ~Label() {
        if (recording) recording->label = saved_;
    }
    Label(const Label&) = delete;
    Label& operator=(const Label&) = delete;

private:
    std::string saved_;
};

}  // namespace vm::drawing_record
