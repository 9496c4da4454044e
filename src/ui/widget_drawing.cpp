#include "ui/widget_drawing.h"

#include <GL/gl.h>

#include "ui/drawing_record.h"
#include "ui/screen_text.h"
#include "ui/gl_shapes.h"

namespace vm {

namespace {

void setColour(const Rgba& c) { glColor4f(c.r, c.g, c.b, c.a); }

void vertex(int32_t x, int32_t y, float z) {
    glVertex3f(static_cast<float>(x), static_cast<float>(y), z);
}

void fillBounds(const Widget& w, const Rgba& colour, float z) {
    glDisable(GL_TEXTURE_2D);
    setColour(colour);
    drawing_record::noteQuad(static_cast<float>(w.xLeft), static_cast<float>(w.yBottom), static_cast<float>(w.xRight),
                             static_cast<float>(w.yTop), z);
    glBegin(GL_QUADS);
    vertex(w.xLeft, w.yBottom, z);
    vertex(w.xRight, w.yBottom, z);
    vertex(w.xRight, w.yTop, z);
    vertex(w.xLeft, w.yTop, z);
    glEnd();
}

void outline(int32_t left, int32_t bottom, int32_t right, int32_t top, float z) {
    glBegin(GL_LINE_STRIP);
    vertex(left, bottom, z);
    vertex(right, bottom, z);
    vertex(right, top, z);
    vertex(left, top, z);
    vertex(left, bottom, z);
    glEnd();
}

// The inner frame of a button: two pixels in at the left, bottom and top,
// three at the right.
void buttonFrame(const Widget& w, const Rgba& colour, float z) {
    setColour(colour);
    outline(w.xLeft + 2, w.yBottom + 2, w.xRight - 3, w.yTop - 2, z);
}

void markerOutline(const Widget& w) {
    setColour(kDarkColour);
    outline(w.xLeft, w.yBottom, w.xRight, w.yTop + 1, kDepthWidgetFrame);
}

void drawCaption(const Widget& w) {
    if (w.caption.empty()) return;
    setColour(kDarkColour);
    drawTextAt(toolkit.widgetFont, w.caption, static_cast<float>(w.xLeft + 4), static_cast<float>(w.yBottom + 4));
}

void drawKindFrame(const Widget& w) {
    const float z = kDepthWidgetFrame;
    switch (w.kind) {
        case WidgetKind::button:
            buttonFrame(w, w.focused ? kRedColour : kDarkColour, z);
            break;
        case WidgetKind::radioItem:
            setColour(w.focused ? kRedColour : kDarkColour);
            glBegin(GL_LINES);
            if (w.value == 0) {
                vertex(w.xLeft, w.yBottom, z);
                vertex(w.xRight, w.yTop, z);
                vertex(w.xRight, w.yBottom, z);
                vertex(w.xLeft, w.yTop, z);
            } else {
                vertex(w.xLeft + 2, w.yBottom, z);
                vertex(w.xLeft + 2, w.yTop, z);
                vertex(w.xRight - 3, w.yBottom, z);
                vertex(w.xRight - 3, w.yTop, z);
            }
            glEnd();
            break;
        case WidgetKind::toggle:
            setColour(w.value == 0 ? Rgba{0.2f, 0.4f, 0.8f, 0.4f} : Rgba{0.6f, 0.8f, 1.0f, 0.4f});
            glBegin(GL_LINE_STRIP);
            vertex(w.xLeft + 2, w.yBottom + 2, z);
            vertex(w.xRight - 1, w.yBottom + 2, z);
            vertex(w.xRight - 1, w.yTop - 1, z);
            vertex(w.xLeft + 2, w.yTop - 1, z);
            vertex(w.xLeft + 2, w.yBottom + 2, z);
            vertex(w.xLeft + 1, w.yBottom + 1, z);
            vertex(w.xRight, w.yBottom + 1, z);
            vertex(w.xRight, w.yTop, z);
            vertex(w.xLeft + 1, w.yTop, z);
            vertex(w.xLeft + 1, w.yBottom + 1, z);
            glEnd();
            break;
        case WidgetKind::cursorStrip:
            setColour({0.3f, 0.3f, 0.3f, 0.4f});
            glBegin(GL_LINES);
            vertex(w.xLeft + w.relX, w.yBottom - 3, z);
            vertex(w.xLeft + w.relX, w.yTop + 3, z);
            glEnd();
            break;
        case WidgetKind::dropDown:
            setColour({0.6f, 0.6f, 0.9f, 0.4f});
            glBegin(GL_TRIANGLES);
            vertex(w.xRight - 12, w.yTop - 2, z);
            vertex(w.xRight - 6, w.yBottom + 2, z);
            vertex(w.xRight - 2, w.yTop - 2, z);
            glEnd();
            break;
        case WidgetKind::textField:
        case WidgetKind::passwordField:
            setColour(w.focused ? kRedColour : kEditFrameColour);
            glBegin(GL_LINES);
            vertex(w.xLeft, w.yBottom, z);
            vertex(w.xRight, w.yBottom, z);
            vertex(w.xLeft, w.yTop, z);
            vertex(w.xRight, w.yTop, z);
            vertex(w.xLeft, w.yBottom, z);
            vertex(w.xLeft, w.yTop, z);
            vertex(w.xRight, w.yBottom, z);
            vertex(w.xRight, w.yTop, z);
            glEnd();
            break;
        default:
            break;
    }
}

void drawImageToggle(const Widget& w) {
    setColour(imageToggleTint(w.state));
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, w.value == 0 ? w.image0Texture : w.image1Texture);
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GREATER, 0.1f);
    // The picture's first row is its top; the quad always has image 0's size.
    const float z = kDepthWidgetFill;
    texturedQuad(static_cast<float>(w.xLeft), static_cast<float>(w.yBottom), static_cast<float>(w.image0Width),
                 static_cast<float>(w.image0Height), z);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
}

}  // namespace

Rgba statePaletteColour(WidgetState state) {
    switch (state) {
        case WidgetState::hovered: return {0.6f, 0.8f, 0.9f, 0.4f};
        case WidgetState::leftPressed: return {0.6f, 0.8f, 0.3f, 0.4f};
        case WidgetState::editing: return {0.6f, 0.6f, 0.9f, 0.4f};
        default: return {0.6f, 0.8f, 0.5f, 0.4f};  // idle, released and right-pressed alike
    }
}

Rgba markerAreaColour(WidgetState state) {
    switch (state) {
        case WidgetState::idle:
        case WidgetState::hovered:
        case WidgetState::leftPressed:
        case WidgetState::leftReleased:
        case WidgetState::editing:
            return statePaletteColour(state);
        default:
            return {1.0f, 1.0f, 1.0f, 1.0f};
    }
}

Rgba imageToggleTint(WidgetState state) {
    if (state == WidgetState::idle) return {1.0f, 1.0f, 1.0f, 1.0f};
    return markerAreaColour(state);
}

void drawWidget(const Widget& w) {
    switch (w.kind) {
        case WidgetKind::yellowButton:
        case WidgetKind::greenButton:
            fillBounds(w, w.kind == WidgetKind::yellowButton ? kYellowFill : kGreenFill, kDepthWidgetFill);
            buttonFrame(w, kDarkColour, kDepthWidgetFrame);
            break;
        case WidgetKind::imageToggle:
            drawImageToggle(w);
            break;
        case WidgetKind::markerArea:
        case WidgetKind::yellowMarkerArea:
        case WidgetKind::greenMarkerArea: {
            const Rgba fill = w.kind == WidgetKind::markerArea      ? markerAreaColour(w.state)
                              : w.kind == WidgetKind::yellowMarkerArea ? kYellowFill
                                                                        : kGreenFill;
            fillBounds(w, fill, kDepthMarkers);
            markerOutline(w);
            break;
        }
        default:
            fillBounds(w, statePaletteColour(w.state), kDepthWidgetFill);
            if (w.kind == WidgetKind::cursorStrip &&
                (w.state == WidgetState::leftPressed || w.state == WidgetState::leftReleased)) {
                setColour(w.state == WidgetState::leftPressed ? Rgba{0.5f, 0.5f, 1.0f, 0.4f}
                                                              : Rgba{0.0f, 0.0f, 0.0f, 1.0f});
                glBegin(GL_LINES);
                vertex(w.mouseX, w.yBottom - 20, kDepthWidgetFrame);
                vertex(w.mouseX, w.yTop + 40, kDepthWidgetFrame);
                glEnd();
            }
            drawKindFrame(w);
            break;
    }
    drawCaption(w);
}

void drawListItem(const ListItem& item) {
    fillBounds(item, statePaletteColour(item.state), kDepthListFill);
    buttonFrame(item, kDarkColour, kDepthOnTop);
    if (!item.caption.empty()) {
        setColour(kDarkColour);
        drawTextOnTop(toolkit.widgetFont, item.caption, static_cast<float>(item.xLeft + 4),
                      static_cast<float>(item.yBottom + 4));
    }
}

void drawOpenList() {
    if (!toolkit.dropDownOpen || toolkit.dropDownItemCount < 1) return;
    const int32_t count = toolkit.dropDownItemCount < kListItemCapacity ? toolkit.dropDownItemCount : kListItemCapacity;
    const ListItem& last = toolkit.dropDownItems[static_cast<std::size_t>(count - 1)];
    glDisable(GL_TEXTURE_2D);
    setColour(kListBackingColour);
    const float z = kDepthListBacking;
    glBegin(GL_QUADS);
    vertex(toolkit.dropDownFrame.xLeft - 2, last.yBottom - 2, z);
    vertex(toolkit.dropDownFrame.xRight + 2, last.yBottom - 2, z);
    vertex(toolkit.dropDownFrame.xRight + 2, toolkit.dropDownFrame.yTop + 2, z);
    vertex(toolkit.dropDownFrame.xLeft - 2, toolkit.dropDownFrame.yTop + 2, z);
    glEnd();
    if (!toolkit.dropDownFrame.caption.empty()) {
        setColour(kDarkColour);
        drawTextOnTop(toolkit.widgetFont, toolkit.dropDownFrame.caption, static_cast<float>(toolkit.dropDownFrame.xLeft + 4),
                      static_cast<float>(toolkit.dropDownFrame.yBottom + 4));
    }
    for (int32_t i = 0; i < count; ++i) drawListItem(toolkit.dropDownItems[static_cast<std::size_t>(i)]);
}

void drawCaret() {
    if (toolkit.caretLine.x == 0) return;
    setColour(kCaretColour);
    glBegin(GL_LINES);
    vertex(toolkit.caretLine.x, toolkit.caretLine.yBottom, kDepthOnTop);
    vertex(toolkit.caretLine.x, toolkit.caretLine.yTop, kDepthOnTop);
    glEnd();
    toolkit.caretLine.x = 0;
}

}  // namespace vm
