// The look of every widget kind and state, the one drop-down list and the
// text caret. All drawing is immediate-mode OpenGL in window pixels with the
// depth test on; the layers are the depths of screen_text.h.
#pragma once

#include "ui/gl_shapes.h"
#include "ui/widgets.h"

namespace vm {

inline constexpr Rgba kDarkColour{0.1f, 0.1f, 0.1f, 0.4f};
inline constexpr Rgba kRedColour{1.0f, 0.0f, 0.0f, 0.4f};
inline constexpr Rgba kYellowFill{1.0f, 1.0f, 0.0f, 0.4f};
inline constexpr Rgba kGreenFill{0.0f, 0.53333336f, 0.0f, 0.8f};
inline constexpr Rgba kListBackingColour{0.6f, 0.3f, 0.5f, 0.4f};
inline constexpr Rgba kEditFrameColour{0.6f, 0.6f, 0.9f, 0.4f};
inline constexpr Rgba kCaretColour{0.0f, 0.0f, 0.0f, 0.4f};

// The fill of a widget's state quad.
Rgba statePaletteColour(WidgetState state);
// The colour of a markerArea and the tint of an imageToggle by state.
Rgba markerAreaColour(WidgetState state);
Rgba imageToggleTint(WidgetState state);

void drawWidget(const Widget& widget);
void drawListItem(const ListItem& item);
void drawOpenList();  // nothing while the list is closed
void drawCaret();     // draws and consumes the caret that showEditText set

}  // namespace vm
