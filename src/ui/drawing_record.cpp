#include "ui/drawing_record.h"

#include <algorithm>
#include <array>

#include "ui/widgets.h"
#include "ui/screen_text.h"

namespace vm::drawing_record {

FrameDrawing* recording = nullptr;

namespace {

bool depthFuncIsLessOrEqual() {
    GLint func = GL_LESS;
    glGetIntegerv(GL_DEPTH_FUNC, &func);
    return func == GL_LEQUAL;
}

struct WindowPoint {
    float x, y, depth;
};

// Object coordinates to window pixels and depth, as GL does it: modelview,
// projection, the viewport and the default depth range.
struct Transform {
    std::array<GLfloat, 16> modelview{}, projection{};
    std::array<GLint, 4> viewport{};
    Transform() {
        glGetFloatv(GL_MODELVIEW_MATRIX, modelview.data());
        glGetFloatv(GL_PROJECTION_MATRIX, projection.data());
        glGetIntegerv(GL_VIEWPORT, viewport.data());
    }
    static std::array<double, 4> times(const std::array<GLfloat, 16>& m, const std::array<double, 4>& v) {
        std::array<double, 4> r{};
        for (int row = 0; row < 4; ++row)
            for (int k = 0; k < 4; ++k) r[static_cast<std::size_t>(row)] += m[static_cast<std::size_t>(k * 4 + row)] * v[static_cast<std::size_t>(k)];
        return r;
    }
    WindowPoint at(float x, float y, float z) const {
        const std::array<double, 4> clip = times(projection, times(modelview, {x, y, z, 1.0}));
        const double w = clip[3] == 0 ? 1 : clip[3];
        return {static_cast<float>(viewport[0] + (clip[0] / w + 1) * 0.5 * viewport[2]),
                static_cast<float>(viewport[1] + (clip[1] / w + 1) * 0.5 * viewport[3]),
                static_cast<float>((clip[2] / w + 1) * 0.5)};
    }
};

bool hasDescender(char c) { return c == 'g' || c == 'j' || c == 'p' || c == 'q' || c == 'y' || c == ',' || c == ';'; }

}  // namespace

void recordText(int32_t font, std::string_view text, float x, float y, float z) {
    FrameDrawing& f = *recording;
    const Transform t;
    const WindowPoint p = t.at(x, y, z);
    const bool large = font == kFontTimesRoman24;
    const float capHeight = large ? 17.0f : 11.0f;
    const float descent = large ? 5.0f : 3.0f;
    const auto index = static_cast<int32_t>(f.texts.size());
    f.texts.push_back({std::string(text), f.openFrameBox, f.label, p.x, p.y});
    const bool depthTested = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    const bool winsTies = depthFuncIsLessOrEqual();
    const int32_t order = f.order++;
    float left = p.x;
    for (char c : text) {
        const auto advance = static_cast<float>(textWidth(font, std::string_view(&c, 1)));
        if (c != ' ')
            f.glyphs.push_back({{left, hasDescender(c) ? p.y - descent : p.y, left + advance, p.y + capHeight},
                                p.depth,
                                depthTested,
                                winsTies,
                                order,
                                index});
        left += advance;
    }
}

void recordQuad(float x1, float y1, float x2, float y2, float z, float vBottom, float vTop) {
    FrameDrawing& f = *recording;
    const Transform t;
    const WindowPoint a = t.at(x1, y1, z);
    const WindowPoint b = t.at(x2, y2, z);
    Cover c;
    c.box = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    c.depth = a.depth;
    c.depthTested = glIsEnabled(GL_DEPTH_TEST) == GL_TRUE;
    c.winsTies = depthFuncIsLessOrEqual();
    c.order = f.order++;
    if (glIsEnabled(GL_TEXTURE_2D) == GL_TRUE) {
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        c.texture = static_cast<GLuint>(bound);
        // A quad drawn from right to left shows its picture mirrored.
        c.uLeft = a.x <= b.x ? 0.0f : 1.0f;
        c.uRight = 1.0f - c.uLeft;
        c.vBottom = a.y <= b.y ? vBottom : vTop;
        c.vTop = a.y <= b.y ? vTop : vBottom;
    }
    c.alphaTested = glIsEnabled(GL_ALPHA_TEST) == GL_TRUE;
    glGetFloatv(GL_ALPHA_TEST_REF, &c.alphaRef);
    c.blended = glIsEnabled(GL_BLEND) == GL_TRUE;
    std::array<GLfloat, 4> colour{};
    glGetFloatv(GL_CURRENT_COLOR, colour.data());
    c.colourAlpha = colour[3];
    c.what = f.label.empty() ? (c.texture != 0 ? "picture" : "shape") : f.label;
    f.covers.push_back(std::move(c));
}

void recordFrameBox(float x1, float y1, float x2, float y2) {
    FrameDrawing& f = *recording;
    const Transform t;
    const WindowPoint a = t.at(x1, y1, 0);
    const WindowPoint b = t.at(x2, y2, 0);
    f.openFrameBox = static_cast<int32_t>(f.frameBoxes.size());
    f.frameBoxes.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
}

}  // namespace vm::drawing_record
