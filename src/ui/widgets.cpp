#include "ui/widgets.h"

#include "core/program_state.h"

namespace vm {

WidgetToolkit toolkit;

void defineWidget(int32_t style, Widget& widget, WidgetKind kind, int32_t xLeft, int32_t xRight,
                  int32_t yBottom, int32_t yTop, WidgetState state, int32_t value, std::string_view caption,
                  Widget* previous) {
    widget.kind = kind;
    widget.xLeft = xLeft;
    widget.xRight = xRight;
    widget.yBottom = yBottom;
    widget.yTop = yTop;
    widget.state = state;
    widget.value = value;
    widget.caption = shortString(caption);
    widget.style = style;
    widget.focused = false;
    if (previous) previous->next = &widget;
    else widget.next = nullptr;
    toolkit.widgetFont = kFont9By15;
}

void defineListItem(int32_t index, WidgetKind kind, int32_t xLeft, int32_t xRight, int32_t yBottom,
                    int32_t yTop, WidgetState state, int32_t value, std::string_view caption) {
    if (index < 0 || index >= kListItemCapacity) return;
    ListItem& item = toolkit.dropDownItems[static_cast<std::size_t>(index)];
    const int32_t offset = (index + 1) * 22;
    item.kind = kind;
    item.xLeft = xLeft;
    item.xRight = xRight;
    item.yBottom = yBottom - offset;
    item.yTop = yTop - offset;
    item.state = state;
    item.value = value;
    item.caption = shortString(caption);
}

void initWidgetUnit() {
    toolkit.editBuffer.fill(0);
    toolkit.editLength = 0;
    toolkit.caretLine.x = 0;
    toolkit.focusedWidget = nullptr;
}

void resetWidgetToolkit() { toolkit = {}; }

void moveFocus(Widget* widget) {
    if (toolkit.focusedWidget) toolkit.focusedWidget->focused = false;
    toolkit.focusedWidget = widget;
    if (widget) widget->focused = true;
}

void dropFocus() { moveFocus(nullptr); }

namespace {

void recordPosition(Widget& widget, int32_t x, int32_t yUp) {
    widget.mouseX = x;
    widget.mouseY = yUp;
    widget.relX = x - widget.xLeft;
    widget.relY = yUp - widget.yBottom;
}

}  // namespace

bool widgetHit(const Widget& widget, int32_t x, int32_t y) {
    const int32_t yUp = windowState.windowHeight - y;
    return widget.xLeft < x && x < widget.xRight && widget.yBottom < yUp && yUp < widget.yTop;
}

bool handleWidgetClick(int32_t button, int32_t state, int32_t x, int32_t y, Widget& widget,
                       int32_t leftPressAction, int32_t rightPressAction, int32_t leftReleaseAction,
                       int32_t rightReleaseAction, int32_t& outAction) {
    if (!widgetHit(widget, x, y)) return false;
    const int32_t yUp = windowState.windowHeight - y;
    if (state == 0) {
        if (button == 0) {
            toolkit.mouseButtonDown = 1;
            widget.state = WidgetState::leftPressed;
            recordPosition(widget, x, yUp);
            widget.action = leftPressAction;
        } else if (button != 1) {
            toolkit.mouseButtonDown = 2;
            widget.state = WidgetState::rightPressed;
            recordPosition(widget, x, yUp);
            widget.action = rightPressAction;
        }
        return true;
    }
    toolkit.mouseButtonDown = 0;
    if (button == 0) {
        widget.state = WidgetState::leftReleased;
        recordPosition(widget, x, yUp);
        widget.action = leftReleaseAction;
        outAction = leftReleaseAction;
    } else if (button != 1) {
        widget.state = WidgetState::rightReleased;
        recordPosition(widget, x, yUp);
        widget.action = rightReleaseAction;
        outAction = rightReleaseAction;
    }
    return true;
}

bool handleWidgetDrag(int32_t x, int32_t y, Widget& widget, int32_t leftDragAction, int32_t rightDragAction) {
    if (!widgetHit(widget, x, y)) {
        widget.state = WidgetState::idle;
        return false;
    }
    if (toolkit.mouseButtonDown == 1) {
        widget.state = WidgetState::leftPressed;
        widget.action = leftDragAction;
    } else {
        widget.state = WidgetState::rightPressed;
        widget.action = rightDragAction;
    }
    recordPosition(widget, x, windowState.windowHeight - y);
    return true;
}

bool handleWidgetHover(int32_t x, int32_t y, Widget& widget, int32_t hoverAction) {
    if (!widgetHit(widget, x, y)) {
        widget.state = WidgetState::idle;
        return false;
    }
    widget.state = WidgetState::hovered;
    recordPosition(widget, x, windowState.windowHeight - y);
    widget.action = hoverAction;
    return true;
}

}  // namespace vm
